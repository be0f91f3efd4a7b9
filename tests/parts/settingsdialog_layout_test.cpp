// The settings dialog's window and pages: every control fits its place and shows its text whole, in
// every language the program has.
// With KDO_SCREENSHOT_DIR set, the AVI/RM and MP4/M4A pages are also saved there as
// settings-avi.png and settings-mp4.png.
#include "dialogs/tfm_dir.h"
#include "doubles/scripteddialogs.h"
#include "doubles/scriptedvideoedit.h"
#include "doubles/scriptedvideofile.h"
#include "settings/enginelists.h"
#include "settings/inifile.h"
#include "settings/outputformats.h"
#include "settings/outputformattarget.h"
#include "settings/settingkeys.h"
#include "settings/settingsrecord.h"
#include "dialogs/tfm_set.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kdo {
namespace {

// Stands in for the main window's format panel with no behaviour: it only remembers the index the
// dialog selects, and checkSizeRadio and applyOutputFormat do nothing, so nothing a page applies
// can change what these layout checks measure.
class FixedFormat final : public OutputFormatTarget {
public:
    // Starts at 0; selectedOutputFormat reports 0 until the dialog calls selectOutputFormat.
    int format = 0;
    void selectOutputFormat(int index) override { format = index; }
    int selectedOutputFormat() const override { return format; }
    void checkSizeRadio(bool) override {}
    void applyOutputFormat() override {}
};

// The members are built before this constructor body runs, dlg last of all. The body then fills
// the engine's names and the lists, and SetUp shows the dialog only after that.
class SettingsDialogLayout : public ::testing::Test {
protected:
    SettingsDialogLayout()
    {
        // Names as long as the engine's own, so that clipping would show.
        engine.videoCompressorNames = {"Xvid MPEG-4 Codec", "MPEG-4 Part 2 Video", "HuffYUV Lossless Video"};
        engine.audioCompressorNames = {"MPEG Layer-3 (MP3)", "AC-3 Audio"};
        // Sixteen video profiles whose rates run from 256 to 271, each flagged false, followed by
        // one audio profile flagged true.
        for (int i = 0; i < 16; ++i)
            engine.wmvProfiles.append(
                {QStringLiteral("Windows Media Video 8 for Local Area Network (%1 Kbps)").arg(256 + i), false});
        engine.wmvProfiles.append({"Windows Media Audio 8 for CD Quality (128 kbps, 44 kHz, stereo)", true});
        // Twenty-four RealMedia profiles, with rates from 100 up to 100 + 50 × 23 = 1250 Kbps.
        for (int i = 0; i < 24; ++i)
            writer.rmProfiles << QStringLiteral("RealVideo 2.0 %1 Kbps, up to 30 fps + AC-3 44.1 kHz stereo 64 Kbps")
                                     .arg(100 + 50 * i);
        // Builds the dialog's lists from the scripted engine and writer; SetUp reads the first AVI
        // entries from the result.
        fillEngineLists(lists, engine, writer);
        // A settings file in the temporary folder, so each test starts without stored keys.
        record.settingsIni = std::make_unique<IniFile>(dir.filePath("roradurezadadez.ini"));
        // Only the in-memory folder is set here; nothing is written to the settings file.
        record.outputFolder = QDir::homePath() + "/My Video";
    }

    // Writes the first AVI compressor names, sizes and shows the main window, then shows the
    // dialog and waits until it is exposed, so that the geometries the tests read come from a
    // laid-out window.
    void SetUp() override
    {
        // The stored names are taken from the lists themselves, so each one matches an entry of
        // its list.
        writeSetting(record.ini(), key::AviVcStr, lists.avicb_vc[0]);
        writeSetting(record.ini(), key::AviAcStr, lists.avicb_ac[0]);
        mainWindow.setGeometry(200, 150, 702, 444);
        mainWindow.show();
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }

    // The dialog holds only one QStackedWidget, so it is found without a name.
    QStackedWidget* pages() { return dlg.findChild<QStackedWidget*>(); }

    // Every control of every page fits its panel without overlapping another, and every text of the
    // dialog shows whole.
    void expectEveryTextWhole()
    {
        // Brings each page to the front by its index, so that currentWidget below is that page's
        // panel and its controls count as visible.
        for (int node = 0; node < pages()->count(); ++node) {
            dlg.showSettingsPage(node);
            QWidget* panel = pages()->currentWidget();
            // Each panel is treated as a QFrame; contentsRect leaves out the frame's border, so a
            // control that touches the border fails the check.
            const QRect inside = static_cast<QFrame*>(panel)->contentsRect();
            // findChildren searches recursively, so controls nested in group boxes are checked as
            // well.
            const QList<QWidget*> controls = panel->findChildren<QWidget*>();
            ASSERT_FALSE(controls.isEmpty()) << node;
            for (QWidget* w : controls) {
                // Controls hidden on this page, and pop-ups that are windows of their own, have no
                // place in the panel to check.
                if (!w->isVisibleTo(panel) || w->isWindow())
                    continue;
                const QString where = QStringLiteral("page %1 %2 %3")
                                          .arg(node)
                                          .arg(w->metaObject()->className(), w->objectName());
                // Maps the control's origin through all of its parents, e.g. a control at (5, 5)
                // in a group box placed at (10, 20) lands at (15, 25) in the panel.
                const QRect place(w->mapTo(panel, QPoint(0, 0)), w->size());
                EXPECT_TRUE(inside.contains(place)) << where.toStdString();
                expectWholeText(w, where);
                // Siblings do not overlap.
                for (QWidget* other : controls) {
                    // geometry() is in parent coordinates, so only controls with the same parent
                    // can be compared.
                    if (other != w && other->parentWidget() == w->parentWidget() && other->isVisibleTo(panel)
                        && !other->isWindow()) {
                        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                            << where.toStdString() << " and " << other->objectName().toStdString();
                    }
                }
            }
        }
        // A second pass covers everything outside the pages, such as the tree, the folder group
        // and the buttons. These controls are checked for whole text only, and each is named by
        // its objectName, or by its class name when it has none.
        for (QWidget* w : dlg.findChildren<QWidget*>()) {
            if (w->isVisibleTo(&dlg) && !w->isWindow() && !pages()->isAncestorOf(w))
                expectWholeText(w, w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
        }
        expectEveryFormatInTheTree();
    }

    // Every node of the format tree shows whole without scrolling, and the tree is named.
    void expectEveryFormatInTheTree()
    {
        auto* tree = dlg.findChild<QTreeWidget*>("tv");
        // Scrolls to the top so that each row's visualItemRect is measured from the first row.
        tree->scrollToTop();
        // Compared with the translation in the Tfm_set context, so the check holds under any
        // installed translator.
        EXPECT_EQ(tree->accessibleName(), QCoreApplication::translate("kdo::Tfm_set", "Output formats"));
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = tree->topLevelItem(row);
            // Each top-level row must lie inside the viewport, and its size hint must be no wider
            // than the viewport.
            EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualItemRect(item))) << item->text(0).toStdString();
            EXPECT_LE(tree->sizeHintForIndex(tree->model()->index(row, 0)).width(), tree->viewport()->width())
                << item->text(0).toStdString();
        }
        EXPECT_FALSE(tree->verticalScrollBar()->isVisible());
        // right() is left + width − 1, so with the tree at (7, 9, 115 × 203) its right edge is
        // 121, one pixel left of the pages at x = 122.
        EXPECT_LE(tree->geometry().right(), pages()->geometry().left());
    }

    // A control's text is clipped when it is given less width than it needs. A push button's
    // size hint holds the style's minimum width, which a "..." button does not need.
    static void expectWholeText(QWidget* w, const QString& where)
    {
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            // Requires the width to exceed the text's advance by more than 6 pixels, e.g. a button
            // whose text is 20 pixels wide must be at least 27 pixels wide.
            EXPECT_GT(w->width(), w->fontMetrics().horizontalAdvance(button->text()) + 6) << where.toStdString();
        } else if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            // Labels and the other buttons, such as check boxes and radio buttons, must get at
            // least the full width of their size hint.
            EXPECT_GE(w->width(), w->sizeHint().width()) << where.toStdString();
        }
        // Every widget, whatever its kind, must be at least as tall as its minimum size hint.
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << where.toStdString();
    }

    // Declaration order is construction order: dlg comes last because it takes references to
    // everything above it. mainWindow is declared before fm_dir and dlg, so both are destroyed
    // before their parent.
    QTemporaryDir dir;
    test::CallLog log;
    test::ScriptedVideoEdit engine{log};
    test::ScriptedVideoFile writer{log, "write"};
    test::ScriptedDialogs dialogs{log};
    FixedFormat panel;
    QWidget mainWindow;
    Tfm_dir fm_dir{&mainWindow};
    SettingsRecord record;
    EngineLists lists;
    // The last argument runs each guarded body directly, so any exception thrown from it reaches
    // the test.
    Tfm_set dlg{&mainWindow, record, lists, engine,
                dialogs,     fm_dir, panel, [](const std::function<void()>& body) { body(); }};
};

TEST_F(SettingsDialogLayout, WindowHoldsTreePagesFolderGroupAndButtons)
{
    // Exact pixel sizes: the tree and the pages sit side by side under a 355 × 328 window.
    EXPECT_EQ(dlg.size(), QSize(355, 328));
    EXPECT_EQ(dlg.findChild<QTreeWidget*>("tv")->geometry(), QRect(7, 9, 115, 203));
    EXPECT_EQ(pages()->geometry(), QRect(122, 9, 220, 204));
    EXPECT_EQ(pages()->count(), 14);

    auto* output = dlg.findChild<QLineEdit*>("ed_output");
    auto* group = qobject_cast<QGroupBox*>(output->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "File Output Path:");
    EXPECT_EQ(dlg.findChild<QPushButton*>("Button4")->text(), "...");
    EXPECT_EQ(dlg.findChild<QAbstractButton*>("ck_ap")->text(), "Auto Open");

    // Starting at −1 lets the first button sit at any x ≥ 0; each later button must start right of
    // the previous button's right edge, so the buttons read left to right without overlapping.
    int left = -1;
    for (const auto& [name, text] :
         {std::pair{"Button1", "OK"}, std::pair{"Button2", "Default"}, std::pair{"Button3", "Cancel"}}) {
        auto* button = dlg.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), text);
        EXPECT_GT(button->x(), left) << name;
        EXPECT_TRUE(dlg.rect().contains(button->geometry())) << name;
        left = button->geometry().right();
    }
    // The folder group's own controls are checked here because the page loop covers only the
    // stacked pages.
    for (QWidget* w : group->findChildren<QWidget*>())
        expectWholeText(w, w->objectName());
    EXPECT_TRUE(dlg.rect().contains(group->geometry()));
}

TEST_F(SettingsDialogLayout, EveryControlOfEveryPageFitsItsPanel)
{
    expectEveryTextWhole();

    // Without the variable the test ends after the layout checks; with it, two pages are grabbed
    // into that folder.
    const QString shots = qEnvironmentVariable("KDO_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    dlg.findChild<QComboBox*>("avicb_vc")->setCurrentIndex(1);
    for (const auto& [format, file] :
         {std::pair{FormatAvi, "settings-avi.png"}, std::pair{FormatMpeg4, "settings-mp4.png"}}) {
        // selectPageForFormat brings up the page for that format, and grab renders the whole
        // dialog as it now looks.
        dlg.selectPageForFormat(format);
        EXPECT_TRUE(dlg.grab().save(QDir(shots).filePath(QLatin1String(file)))) << file;
    }
}

// The dialog in each language the program has, its texts translated as it is made.
class LanguageInstalled {
protected:
    // Listed first among the bases of SettingsDialogInLanguage, so this constructor runs before
    // SettingsDialogLayout builds dlg, and the dialog's texts are translated as they are made.
    // GetParam is static in WithParamInterface, so it can be called before that base exists.
    LanguageInstalled()
    {
        // The parameter is a translation file name, loaded from the ":/i18n" resource folder.
        EXPECT_TRUE(m_translator.load(::testing::WithParamInterface<QString>::GetParam(), ":/i18n"));
        QCoreApplication::installTranslator(&m_translator);
    }
    // Bases are destroyed in reverse order, so the dialog is already gone when the translator is
    // removed.
    ~LanguageInstalled() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

// The order of the bases matters: LanguageInstalled first, so its translator is installed before
// SettingsDialogLayout is built.
class SettingsDialogInLanguage : private LanguageInstalled,
                                 public SettingsDialogLayout,
                                 public ::testing::WithParamInterface<QString> {};

TEST_P(SettingsDialogInLanguage, EveryTextShowsWhole)
{
    expectEveryTextWhole();
}

// Instantiates the suite once for each matching .qm file in the resources; each instance is named
// after the file's name without its last suffix.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsDialogInLanguage,
                         ::testing::ValuesIn(QDir(":/i18n").entryList({"kivdezud_*.qm"}, QDir::Files)),
                         [](const auto& info) { return QFileInfo(info.param).completeBaseName().toStdString(); });

} // namespace
} // namespace kdo
