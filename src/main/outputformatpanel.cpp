/*
 * Builds the output format controls on the host window and keeps them in step with the settings
 * record. The read-only ed_format field toggles the cb_format list. A change of the list's row
 * runs followSelection, which first stores the size of the format being left. It then shows the
 * new format through showOutputFormat, which sets the radios and size fields from the format's
 * stored section, from the MPEG-4 preset, or locks them. m_shownFormat names the format the size
 * controls belong to, so a store targets it rather than the newly selected row, and an event
 * filter lets only digits into the size fields.
 */
#include "main/outputformatpanel.h"

#include "main/boundsradiobutton.h"

#include "settings/integertext.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"
#include "settings/settingsrecord.h"
#include "settings/valuelists.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kdo {

namespace {

// These set where the list opens below the format field and the height of each entry, in window
// pixels; setFormatListShift moves the origin.
constexpr int kFormatListLeft = 387;
constexpr int kFormatListTop = 191;
constexpr int kFormatListWidth = 229;
constexpr int kFormatListLineHeight = 13;

QLineEdit* borderlessEdit(QWidget* host, const QRect& bounds, const QString& text)
{
    auto* edit = new QLineEdit(text, host);
    edit->setFrame(false);
    edit->setGeometry(bounds);
    return edit;
}

// Only ASCII 0 to 9 pass, so digits of other scripts are refused; an empty text returns true.
bool isDigitText(const QString& text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

OutputFormatPanel::OutputFormatPanel(QWidget* host, SettingsRecord& record, HandlerGuard guard)
    : QObject(host)
    , m_record(record)
    , m_guard(std::move(guard))
{
    createControls(host);
    connectControls();
}

void OutputFormatPanel::createControls(QWidget* host)
{
    m_edFormat = borderlessEdit(host, QRect(424, 72, 121, 21), QString());
    // It is read-only because the format is picked from the list, and the event filter turns a
    // press here into a toggle of that list.
    m_edFormat->setReadOnly(true);

    m_cbFormat = new QListWidget(host);
    m_cbFormat->setGeometry(216, 144, 233, 97);
    m_cbFormat->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < kOutputFormatCount; ++i) {
        auto* item = new QListWidgetItem(outputFormatText(i), m_cbFormat);
        // Rows follow format numbers, so row i is output format i, which selectOutputFormat and
        // selectedOutputFormat rely on.
        item->setSizeHint(QSize(0, kFormatListLineHeight));
    }

    // The skin paints the captions of the two radios.
    m_rbOriginal = new BoundsRadioButton(host);
    m_rbOriginal->setGeometry(390, 218, 76, 17);
    m_rbCustom = new BoundsRadioButton(host);
    m_rbCustom->setGeometry(470, 218, 66, 17);
    m_sizeRadios = new QButtonGroup(this);
    m_sizeRadios->addButton(m_rbOriginal);
    m_sizeRadios->addButton(m_rbCustom);

    // The fields show 320 x 240 until a format or the last used size fills them.
    m_edWidth = borderlessEdit(host, QRect(541, 220, 38, 14), QStringLiteral("320"));
    m_edHeight = borderlessEdit(host, QRect(595, 220, 38, 14), QStringLiteral("240"));
}

void OutputFormatPanel::connectControls()
{
    // currentRowChanged covers keys and drags, while itemClicked also closes the list. A click on
    // the current row only closes it, because followSelection ignores the shown format.
    connect(m_cbFormat, &QListWidget::currentRowChanged, this, [this](int row) { followSelection(row); });
    connect(m_cbFormat, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { cb_formatClick(m_cbFormat->row(item)); });
    // Only the radio that becomes checked acts; the other one's unchecking fires too and is
    // ignored.
    connect(m_rbOriginal, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rb_originalClick();
    });
    connect(m_rbCustom, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rb_customClick();
    });
    m_edFormat->installEventFilter(this);
    m_edWidth->installEventFilter(this);
    m_edHeight->installEventFilter(this);
}

bool OutputFormatPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Presses are never consumed, so the fields still get focus and the caret; only a key refused
    // by filterDigits is eaten.
    if (press && watched == m_edFormat)
        toggleFormatList();
    else if (press && (watched == m_edWidth || watched == m_edHeight))
        hideFormatList();
    else if (event->type() == QEvent::KeyPress && (watched == m_edWidth || watched == m_edHeight))
        return filterDigits(static_cast<QLineEdit*>(watched), event);
    return false;
}

// A typed character other than a digit reaches the field as a Backspace, so a letter erases the
// character before the caret. Keys that type nothing (arrows, Delete) and focus keys pass.
bool OutputFormatPanel::filterDigits(QLineEdit* field, QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    if (key->text().isEmpty() || isDigitText(key->text()) || code == Qt::Key_Backspace || code == Qt::Key_Delete
        || code == Qt::Key_Tab || code == Qt::Key_Backtab)
        return false;
    // sendEvent runs the field's filters, so this Backspace comes back through eventFilter and
    // passes there as an allowed key.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCoreApplication::sendEvent(field, &backspace);
    return true;
}

// A click picks: the selection it made is already shown, and the list closes.
void OutputFormatPanel::cb_formatClick(int index)
{
    followSelection(index);
    hideFormatList();
}

// Every move of the selection (a click, a press released on another entry, the arrow keys) stores
// the size of the format being left, then shows the selected one. A failed store still shows the
// selection, so the list, the format field and the size controls never disagree.
void OutputFormatPanel::followSelection(int format)
{
    // -1 means no row. Skipping the shown format stops a click on the current row from storing and
    // reloading.
    if (format < 0 || format == m_shownFormat)
        return;
    // The store runs under m_shownFormat, the format being left, and must come before
    // showOutputFormat moves m_shownFormat to `format`.
    m_guard([this] { storeFrameSize(m_shownFormat); });
    m_guard([this, format] { showOutputFormat(format); });
}

void OutputFormatPanel::rb_originalClick()
{
    // Only the record changes here; the format's section receives the value at the next
    // storeFrameSize.
    m_record.keepOriginalSize = true;
    m_edWidth->setEnabled(false);
    m_edHeight->setEnabled(false);
}

void OutputFormatPanel::rb_customClick()
{
    m_record.keepOriginalSize = false;
    m_edWidth->setEnabled(true);
    m_edHeight->setEnabled(true);
}

// Selects without the user's road: the caller applies the format when it wants its size controls.
void OutputFormatPanel::selectOutputFormat(int index)
{
    // Blocking the list's signals keeps followSelection from storing the old format's size or
    // changing the size controls.
    const QSignalBlocker quiet(m_cbFormat);
    m_cbFormat->setCurrentRow(index);
    m_edFormat->setText(outputFormatText(index));
    m_shownFormat = index;
}

int OutputFormatPanel::selectedOutputFormat() const
{
    return m_cbFormat->currentRow();
}

void OutputFormatPanel::checkSizeRadio(bool original)
{
    (original ? m_rbOriginal : m_rbCustom)->setChecked(true);
}

void OutputFormatPanel::applyOutputFormat()
{
    showOutputFormat(selectedOutputFormat());
    hideFormatList();
}

void OutputFormatPanel::showOutputFormat(int format)
{
    // A format with a size section gets its stored size and free controls, MPEG-4 gets the size
    // named by its preset, and every other format except RealMedia locks all size controls.
    const FrameSizeKeys* section = frameSizeSection(format);
    if (section)
        applyStoredFrameSize(*section);
    else if (format == FormatMpeg4)
        showMp4FrameSize();
    else if (format != FormatRealMedia) // RealMedia leaves the size controls as they are
        lockFrameSize();
    // RealMedia without a section leaves m_sizeFromSection as it was, just as it leaves the
    // fields.
    if (section || format != FormatRealMedia)
        m_sizeFromSection = section != nullptr;
    m_edFormat->setText(outputFormatText(format));
    m_shownFormat = format;
}

void OutputFormatPanel::applyStoredFrameSize(const FrameSizeKeys& section)
{
    m_edWidth->setEnabled(true);
    m_edHeight->setEnabled(true);
    m_rbOriginal->setEnabled(true);
    m_rbCustom->setEnabled(true);
    const IniFile& ini = m_record.ini();
    // The section's stored original-size flag becomes the record's too, so the radios and the
    // record agree.
    m_record.keepOriginalSize = readSetting(ini, section.original);
    setSizeMode(m_record.keepOriginalSize);
    setFrameSizeTexts(readSetting(ini, section.width), readSetting(ini, section.height));
}

void OutputFormatPanel::setSizeMode(bool original)
{
    (original ? m_rbOriginal : m_rbCustom)->setChecked(true);
    m_edWidth->setEnabled(!original);
    m_edHeight->setEnabled(!original);
}

void OutputFormatPanel::lockFrameSize()
{
    m_rbOriginal->setEnabled(false);
    m_rbCustom->setEnabled(false);
    m_edWidth->setEnabled(false);
    m_edHeight->setEnabled(false);
}

// Shows the size the chosen preset's own text names; an entry outside its list shows 320 x 240.
void OutputFormatPanel::showMp4FrameSize()
{
    m_rbCustom->setChecked(true);
    m_rbOriginal->setEnabled(false);
    m_edWidth->setEnabled(false);
    m_edHeight->setEnabled(false);
    const IniFile& ini = m_record.ini();
    // Mp4Mp4 chooses which preset list, and which index key, name the preset.
    const QString preset = readSetting(ini, key::Mp4Mp4)
                             ? entryText(mp4PresetList(), readSetting(ini, key::Mp4Format))
                             : entryText(h264PresetList(), readSetting(ini, key::H264Format));
    const QSize size = presetFrameSize(preset).value_or(QSize(320, 240));
    setFrameSizeTexts(size.width(), size.height());
}

void OutputFormatPanel::toggleFormatList()
{
    if (m_cbFormat->isVisible())
        hideFormatList();
    else
        showFormatList();
}

// Shown below the format field at a fixed width; its height stays as designed.
void OutputFormatPanel::showFormatList()
{
    // The place is the design point plus the shift: a shift of (10, 5) opens the list at 397, 196.
    m_cbFormat->setGeometry(kFormatListLeft + m_formatListShift.x(), kFormatListTop + m_formatListShift.y(),
                            kFormatListWidth, m_cbFormat->height());
    m_cbFormat->show();
    m_cbFormat->raise();
}

void OutputFormatPanel::hideFormatList()
{
    m_cbFormat->hide();
}

void OutputFormatPanel::placeAtFirstShow()
{
    m_edFormat->setGeometry(392, 175, 206, 14);
    m_cbFormat->hide();
    m_rbOriginal->setGeometry(390, 218, 76, 17);
    m_rbCustom->setGeometry(470, 218, 66, 17);
    m_edWidth->setGeometry(541, 220, 38, 14);
    m_edHeight->setGeometry(595, 220, 38, 14);
}

QString OutputFormatPanel::widthText() const
{
    return m_edWidth->text();
}

QString OutputFormatPanel::heightText() const
{
    return m_edHeight->text();
}

void OutputFormatPanel::setFrameSizeTexts(int width, int height)
{
    m_edWidth->setText(QString::number(width));
    m_edHeight->setText(QString::number(height));
}

void OutputFormatPanel::showLastUsedFrameSize(int width, int height)
{
    // Otherwise the last conversion's size would replace the section's size and be stored over it
    // at exit.
    if (!m_sizeFromSection)
        setFrameSizeTexts(width, height);
}

void OutputFormatPanel::storeFrameSize()
{
    storeFrameSize(selectedOutputFormat());
}

void OutputFormatPanel::storeFrameSize(int format)
{
    const FrameSizeKeys* section = frameSizeSection(format);
    // If either field fails to parse as an integer, nothing at all is written, so a half-typed
    // size never overwrites the section.
    const std::optional<int> width = parseDecimalInteger(m_edWidth->text());
    const std::optional<int> height = parseDecimalInteger(m_edHeight->text());
    if (!section || !width || !height)
        return;
    IniFile& ini = m_record.ini();
    writeSetting(ini, section->original, m_record.keepOriginalSize);
    writeSetting(ini, section->width, *width);
    writeSetting(ini, section->height, *height);
}

} // namespace kdo
