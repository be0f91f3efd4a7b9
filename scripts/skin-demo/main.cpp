// skin-demo SKINFILE [hint]: shows the main window's skin section with stand-in controls where the
// real window places its list, video, format, radio and size controls, filled with sample values;
// with "hint", the wait window's section with a sample message.
#include "engine/skin/surfaceskin.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWidget>

namespace {

// Coordinates are in pixels of the fixed 702 x 444 window, matching where the skin expects the
// list.
void placeList(QWidget& window)
{
    auto* list = new QTreeWidget(&window);
    list->setGeometry(26, 150, 348, 232);
    list->setFrameShape(QFrame::NoFrame);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({"File Name", "Begin time - End time", "Time", "Status"});
    // The four column widths add up to 345, which fits within the list's width of 348.
    const int widths[] = {105, 112, 58, 70};
    for (int i = 0; i < 4; ++i)
        list->header()->resizeSection(i, widths[i]);
    const char* rows[][4] = {
        {"holiday", "00:00:00 - 00:12:41", "00:12:41", "Finish"},
        {"interview", "00:01:05 - 00:20:00", "00:18:55", "Converting"},
        {"concert clip", "00:00:00 - 00:04:13", "00:04:13", "Ready"},
        {"lecture 3", "00:00:00 - 01:02:05", "01:02:05", "Ready"},
    };
    for (const auto& row : rows)
        new QTreeWidgetItem(list, {row[0], row[1], row[2], row[3]});
    // Making the second row current shows the skin's selection colours on a row whose status is
    // Converting.
    list->setCurrentItem(list->topLevelItem(1));
}

// The edit is returned so the caller can set its alignment or read-only state.
QLineEdit* placeEdit(QWidget& window, const QRect& bounds, const QString& text)
{
    auto* edit = new QLineEdit(text, &window);
    edit->setGeometry(bounds);
    edit->setFrame(false);
    return edit;
}

void placeControls(QWidget& window)
{
    placeList(window);
    placeEdit(window, QRect(392, 175, 206, 14), "MPEG-4 (*.mp4)")->setReadOnly(true);
    auto* original = new QRadioButton(&window);
    original->setGeometry(390, 218, 57, 17);
    auto* custom = new QRadioButton(&window);
    custom->setGeometry(459, 218, 58, 17);
    // The two radio buttons share one parent and so exclude each other, which leaves exactly one
    // of them checked.
    custom->setChecked(true);
    placeEdit(window, QRect(529, 220, 44, 14), "320")->setAlignment(Qt::AlignCenter);
    placeEdit(window, QRect(590, 220, 44, 14), "240")->setAlignment(Qt::AlignCenter);
}

// Works only on elements that exist once a section has been applied. The bar is narrowed to 62 %
// of its width: with left 10 and right 210 the new right edge is 10 + 200 * 62 / 100 = 134.
void showSampleProgress(kdo::SkinElement& root)
{
    kdo::SkinElement* pb = root.findElement("pb");
    const kdo::SkinRect full = pb->getRect();
    pb->setRect({full.left, full.top, full.left + (full.right - full.left) * 62 / 100, full.bottom});
    root.findElement("pbpos")->setText("62%");
    root.findElement("bar")->setPosition(3400);
    root.findElement("time")->setText("00:06:26");
    root.findElement("begintime")->setText("00:01:05");
    root.findElement("endtime")->setText("00:20:00");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // "hint" counts only as the second argument, so it needs a skin file given before it.
    const bool hint = argc > 2 && QString::fromLocal8Bit(argv[2]) == "hint";
    QWidget window;
    window.setWindowTitle(hint ? "Hint" : "Kiv Dezud Oriduzaze");
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    window.setFont(font);
    kdo::SurfaceSkin skin;
    // Without an argument the skin is read from the default file name.
    skin.loadSkinFile(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("vi3duz.dll"));
    if (hint) {
        // The window gets its fixed size before the section is applied, so the section is laid out
        // on a window that already has its final size.
        window.setFixedSize(374, 45);
        skin.applySection(&window, "hint");
        kdo::SkinElement* shint = skin.windowRoot(&window)->findElement("Shint");
        shint->setVisible(true);
        shint->setText("Processing the output file. please wait.....");
    } else {
        window.setFixedSize(702, 444);
        placeControls(window);
        skin.applySection(&window, "ipod");
        showSampleProgress(*skin.windowRoot(&window));
    }
    // Placing the window at the screen's corner keeps it in the same spot on every run.
    window.move(0, 0);
    window.show();
    return app.exec();
}
