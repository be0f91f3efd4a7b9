#include "dialogs/tfm_set.h"

#include "dialogs/placement.h"
#include "dialogs/tfm_dir.h"
#include "engine/videoedit.h"
#include "platform/dialogs.h"
#include "settings/compressorchoice.h"
#include "settings/encodingchoice.h"
#include "settings/enginelists.h"
#include "settings/outputformats.h"
#include "settings/outputformattarget.h"
#include "settings/settingsrecord.h"
#include "dialogs/tfm_setpages.h"
#include "settings/valuelists.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace kdo {

namespace {

struct Page {
    const char* node;    // the tree node's text
    const char* caption; // the dialog's caption while the page shows
};
constexpr std::array<Page, SetPages::kPageCount> kPages{{
    {"AVI/RM", QT_TRANSLATE_NOOP("kdo::Tfm_set", "AVI and RM Settings")},
    {"MPEG-1", QT_TRANSLATE_NOOP("kdo::Tfm_set", "MPEG Settings")},
    {"MPEG-2", QT_TRANSLATE_NOOP("kdo::Tfm_set", "MPEG-2 Settings")},
    {"MP4/M4A", QT_TRANSLATE_NOOP("kdo::Tfm_set", "MPEG-4 Settings")},
    {"WMV/WMA", QT_TRANSLATE_NOOP("kdo::Tfm_set", "WMV and WMA Settings")},
    {"3GP", QT_TRANSLATE_NOOP("kdo::Tfm_set", "3GP Settings")},
    {"FLV", QT_TRANSLATE_NOOP("kdo::Tfm_set", "FLV Settings")},
    {"MP3", QT_TRANSLATE_NOOP("kdo::Tfm_set", "MP3 Settings")},
    {"WAV", QT_TRANSLATE_NOOP("kdo::Tfm_set", "WAV Settings")},
    {"MP4 HEVC", QT_TRANSLATE_NOOP("kdo::Tfm_set", "H.265/HEVC MP4 Settings")},
    {"MKV", QT_TRANSLATE_NOOP("kdo::Tfm_set", "MKV Settings")},
    {"WebM", QT_TRANSLATE_NOOP("kdo::Tfm_set", "WebM Settings")},
    {"FLAC", QT_TRANSLATE_NOOP("kdo::Tfm_set", "FLAC Settings")},
    {"Opus", QT_TRANSLATE_NOOP("kdo::Tfm_set", "Opus Settings")},
}};

// The message about a compressor that is gone, %1 being its name.
constexpr char kVideoCompressorMissing[] = QT_TRANSLATE_NOOP(
    "kdo::Tfm_set",
    "Can't find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI "
    "encoder. ");
constexpr char kAudioCompressorMissing[] = QT_TRANSLATE_NOOP(
    "kdo::Tfm_set",
    "Can't find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI "
    "encoder. ");

// Whether `text` names a folder the conversions can write into, creating it when it is missing
// and its parent exists (one level only). Relative paths are refused: where they lead would
// depend on the program's working folder. A path that names a file, a folder without write
// permission or a name the file system refuses is not usable.
bool makeOutputFolderUsable(const QString& text)
{
    if (text.isEmpty() || text.contains(QChar(0)) || QDir::isRelativePath(text))
        return false;
    const QFileInfo info(text);
    if (info.isDir())
        return info.isWritable();
    if (info.exists() || info.isSymLink())
        return false;
    return QDir().mkdir(text);
}

QPushButton* newButton(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    // Enter belongs to the folder field: no button takes it as the dialog's default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

Tfm_set::Tfm_set(QWidget* mainWindow, SettingsRecord& record, EngineLists& valueLists, DVideoEdit& videoEdit,
                 Dialogs& dialogs, Tfm_dir& fm_dir, OutputFormatTarget& formatPanel, HandlerGuard guard)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_mainWindow(mainWindow)
    , m_record(record)
    , m_lists(valueLists)
    , m_videoEdit(videoEdit)
    , m_dialogs(dialogs)
    , m_fmDir(fm_dir)
    , m_formatPanel(formatPanel)
    , m_guard(std::move(guard))
{
    buildWindow();
    bindListSettings();
    connectControls();
}

Tfm_set::~Tfm_set() = default;

void Tfm_set::buildWindow()
{
    setObjectName(QStringLiteral("fm_set"));
    setWindowTitle(tr("Settings"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    // The client area of a 363 x 355 window with a dialog frame.
    setFixedSize(355, 328);

    buildTree();
    m_pages = new SetPages(this);
    m_pages->setGeometry(122, 9, 220, 204);
    buildOutputGroup();
    buildFilesAtOnce();
    buildButtons();
    growForLongerTexts();
}

namespace {

// How much wider and taller a page laid out at `size` would have to be for each of its texts to show
// whole and each of its controls to get its smallest height. The page may never have been shown, so
// its layouts are run here, each box's before the boxes inside it.
QSize textShortfall(QWidget* page, QSize size)
{
    page->resize(size);
    const auto layOut = [](QWidget* w) {
        w->layout()->invalidate();
        w->layout()->activate();
    };
    layOut(page);
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->layout())
            layOut(w);
    QSize shortfall(0, 0);
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (w->isHidden() || w->window() != page->window()) // not a combo box's drop-down
            continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            shortfall.setWidth(std::max(shortfall.width(), w->sizeHint().width() - w->width()));
        shortfall.setHeight(std::max(shortfall.height(), w->minimumSizeHint().height() - w->height()));
    }
    return shortfall;
}

} // namespace

// The form is drawn for English texts. Where a language's texts need more room than the format
// tree, a page, the files-at-once row or the buttons have, the tree widens and grows down, the pages
// move right, grow to the right and down, the controls below them move down, the buttons widen and
// the dialog grows with them, so that no text is cut and every format shows in the tree.
void Tfm_set::growForLongerTexts()
{
    const QSize tree = treeShortfall();
    const QSize pages = pageGrowthForTexts();
    const int rowRoom = m_cbFilesAtOnce->geometry().right() + 1 - m_lbFilesAtOnce->x() + tree.width();
    const int rowNeed = m_lbFilesAtOnce->sizeHint().width() + 5 + m_cbFilesAtOnce->minimumSizeHint().width();
    const QList<QPushButton*> buttons = dialogButtons();
    const int buttonsRoom = buttons.last()->geometry().right() + 1 - buttons.first()->x() + tree.width();
    const int wider = std::max({pages.width(), rowNeed - rowRoom, buttonsWidth(buttons) - buttonsRoom});
    const int taller = std::max(pages.height(), tree.height());
    if (wider == 0 && taller == 0 && tree.width() == 0)
        return;

    const int dialogWider = tree.width() + wider;
    setFixedSize(width() + dialogWider, height() + taller);
    m_tv->resize(m_tv->width() + tree.width(), m_tv->height() + taller);
    m_pages->setGeometry(m_pages->x() + tree.width(), m_pages->y(), m_pages->width() + wider,
                         m_pages->height() + taller);
    QWidget* group = m_edOutput->parentWidget();
    group->setGeometry(group->geometry().translated(0, taller).adjusted(0, 0, dialogWider, 0));
    placeFilesAtOnceRow(dialogWider, taller);
    placeButtons(buttons, buttonsRoom - tree.width() + dialogWider, taller);
}

// How much wider and taller the tree would have to be to show every format's node whole, without
// scrolling: CJK fonts have taller lines than the tree was drawn for.
QSize Tfm_set::treeShortfall() const
{
    const int frame = 2 * m_tv->frameWidth();
    int height = frame;
    int width = 0;
    for (int row = 0; row < m_tv->topLevelItemCount(); ++row) {
        const QSize node = m_tv->sizeHintForIndex(m_tv->model()->index(row, 0));
        height += node.height();
        width = std::max(width, node.width() + frame);
    }
    return QSize(std::max(0, width - m_tv->width()), std::max(0, height - m_tv->height()));
}

// A page's layout shares out what it gains, so its texts may need a few rounds to fit.
QSize Tfm_set::pageGrowthForTexts() const
{
    QSize growth(0, 0);
    for (int round = 0; round < 4; ++round) {
        QSize shortfall(0, 0);
        for (int node = 0; node < m_pages->count(); ++node)
            shortfall = shortfall.expandedTo(textShortfall(m_pages->widget(node), m_pages->size() + growth));
        if (shortfall.isNull())
            break;
        growth += shortfall;
    }
    return growth;
}

// The label takes the width its text needs; the list takes the rest of the row, `wider` longer.
void Tfm_set::placeFilesAtOnceRow(int wider, int taller)
{
    const QRect label = m_lbFilesAtOnce->geometry();
    m_lbFilesAtOnce->setGeometry(label.x(), label.y() + taller,
                                 std::max(label.width(), m_lbFilesAtOnce->sizeHint().width()), label.height());
    const QRect list = m_cbFilesAtOnce->geometry();
    const int listLeft = m_lbFilesAtOnce->geometry().right() + 6;
    m_cbFilesAtOnce->setGeometry(listLeft, list.y() + taller, list.right() + 1 + wider - listLeft, list.height());
}

QList<QPushButton*> Tfm_set::dialogButtons() const
{
    return {findChild<QPushButton*>(QStringLiteral("Button1")), findChild<QPushButton*>(QStringLiteral("Button2")),
            findChild<QPushButton*>(QStringLiteral("Button3"))};
}

// A button keeps its width unless its text needs more.
int Tfm_set::buttonWidth(const QPushButton* button)
{
    return std::max(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 16);
}

// The width of the row of buttons, each as wide as its text needs, with their gaps.
int Tfm_set::buttonsWidth(const QList<QPushButton*>& buttons)
{
    int width = kButtonGap * int(buttons.size() - 1);
    for (const QPushButton* button : buttons)
        width += buttonWidth(button);
    return width;
}

// The buttons keep their order and gaps, centred in `room` pixels from the first one's place.
void Tfm_set::placeButtons(const QList<QPushButton*>& buttons, int room, int taller)
{
    int left = buttons.first()->x() + (room - buttonsWidth(buttons)) / 2;
    for (QPushButton* button : buttons) {
        button->setGeometry(left, button->y() + taller, buttonWidth(button), button->height());
        left += button->width() + kButtonGap;
    }
}

void Tfm_set::buildTree()
{
    m_tv = new QTreeWidget(this);
    m_tv->setObjectName(QStringLiteral("tv"));
    m_tv->setGeometry(7, 9, 115, 203);
    // Readers name the tree by its header, which is hidden.
    m_tv->setHeaderLabel(tr("Output formats"));
    m_tv->setAccessibleName(tr("Output formats"));
    m_tv->setHeaderHidden(true);
    m_tv->setIndentation(19);
    m_tv->setRootIsDecorated(false);
    m_tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tv->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette colours = m_tv->palette();
    colours.setColor(QPalette::Base, QColor(238, 237, 246));
    m_tv->setPalette(colours);
    for (const Page& page : kPages)
        new QTreeWidgetItem(m_tv, QStringList{tr(page.node)});
}

void Tfm_set::buildOutputGroup()
{
    auto* group = new QGroupBox(tr("File Output Path:"), this);
    group->setGeometry(7, 218, 335, 56);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(8, 4, 8, 8);
    row->setSpacing(4);

    m_edOutput = new QLineEdit(group);
    m_edOutput->setObjectName(QStringLiteral("ed_output"));
    m_button4 = newButton(group, "Button4", QStringLiteral("..."), {});
    m_button4->setFixedWidth(26);
    m_ckAp = new QCheckBox(tr("Auto Open"), group);
    m_ckAp->setObjectName(QStringLiteral("ck_ap"));

    row->addWidget(m_edOutput, 1);
    row->addWidget(m_button4);
    row->addSpacing(6);
    row->addWidget(m_ckAp);
    m_edOutput->installEventFilter(this);
}

// Between the output group and the buttons, which move down to make room. The entries stand for
// the key's values 1, 2, 3, 4 and, last, 0.
void Tfm_set::buildFilesAtOnce()
{
    m_lbFilesAtOnce = new QLabel(tr("Files converted at once:"), this);
    m_lbFilesAtOnce->setObjectName(QStringLiteral("lbl_filesatonce"));
    m_lbFilesAtOnce->setGeometry(15, 275, 150, 22);
    m_cbFilesAtOnce = new QComboBox(this);
    m_cbFilesAtOnce->setObjectName(QStringLiteral("cb_filesatonce"));
    m_cbFilesAtOnce->setGeometry(170, 275, 164, 22);
    for (int files = 1; files <= key::kMostFilesAtOnce; ++files)
        m_cbFilesAtOnce->addItem(QString::number(files));
    m_cbFilesAtOnce->addItem(tr("As many as cores"));
    m_lbFilesAtOnce->setBuddy(m_cbFilesAtOnce);
}

void Tfm_set::buildButtons()
{
    auto* ok = newButton(this, "Button1", tr("OK"), {53, 299, 75, 25});
    auto* defaults = newButton(this, "Button2", tr("Default"), {140, 299, 75, 25});
    auto* cancel = newButton(this, "Button3", tr("Cancel"), {227, 299, 75, 25});
    connect(ok, &QPushButton::clicked, this, [this] { m_guard([this] { Button1Click(); }); });
    connect(defaults, &QPushButton::clicked, this, [this] { m_guard([this] { Button2Click(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfm_set::connectControls()
{
    connect(m_tv, &QTreeWidget::currentItemChanged, this, &Tfm_set::tvChange);
    connect(m_button4, &QPushButton::clicked, this, &Tfm_set::Button4Click);
    connect(m_pages->avibt_vc, &QPushButton::clicked, this, [this] { m_guard([this] { avibt_vcClick(); }); });

    // A family radio that becomes checked shows its family's list with the entry stored for it.
    const auto onChecked = [this](QRadioButton* radio, std::function<void()> fill) {
        connect(radio, &QRadioButton::toggled, this, [this, fill](bool checked) {
            if (checked)
                m_guard(fill);
        });
    };
    onChecked(m_pages->mp4rb_mp4, [this] { fillMp4Presets(true); });
    onChecked(m_pages->mp4rb_h264, [this] { fillMp4Presets(false); });
    onChecked(m_pages->wmvrb_w8, [this] { fillWmvProfiles(true); });
    onChecked(m_pages->wmvrb_w9, [this] { fillWmvProfiles(false); });

    // activated: only a user's pick, never a selection made by the program.
    connect(m_pages->wmvcb_format, &QComboBox::activated, this, [this] { m_guard([this] { wmvcb_formatChange(); }); });
    connectEncodedVideoControls();
}

// A user's pick of a codec moves the quality or the audio bitrate to that codec's own default, as
// the scales differ between codecs; only the list of the chosen rate control takes a choice.
void Tfm_set::connectEncodedVideoControls()
{
    for (const EncodedPage& page : encodedPages()) {
        const SetPages::EncodedVideoControls& c = *page.controls;
        const int format = page.format;
        if (c.videoCodec)
            connect(c.videoCodec, &QComboBox::activated, this,
                    [c, format](int entry) { selectListEntry(c.crf, defaultCrf(listedVideoCodec(format, entry))); });
        if (c.audioCodec)
            connect(c.audioCodec, &QComboBox::activated, this, [c](int entry) {
                if (AudioCodec(entry) != AudioCodec::Flac)
                    selectListEntry(c.audioBitrate, defaultAudioBitrateEntry(AudioCodec(entry)));
            });
        if (c.audioCodec)
            connect(c.audioCodec, &QComboBox::currentIndexChanged, this,
                    [c](int entry) { c.audioBitrate->setEnabled(AudioCodec(entry) != AudioCodec::Flac); });
        connect(c.quality, &QRadioButton::toggled, this, [c](bool quality) {
            c.crf->setEnabled(quality);
            c.videoBitrate->setEnabled(!quality);
        });
    }
}

std::array<Tfm_set::EncodedPage, 3> Tfm_set::encodedPages() const
{
    return {{{FormatHevcMp4, &m_pages->hevc}, {FormatMkv, &m_pages->mkv}, {FormatWebm, &m_pages->webm}}};
}

void Tfm_set::bindListSettings()
{
    const SetPages& p = *m_pages;
    m_listsBeforeMp4 = {
        {p.rmcb_format, key::RmFormat}, {p.mp1cb_fr, key::Mp1Fr}, {p.mp1cb_vb, key::Mp1Vb}, {p.mp1cb_ac, key::Mp1Ac},
        {p.mp1cb_ab, key::Mp1Ab},       {p.mp1cb_ar, key::Mp1Ar}, {p.mp2cb_fr, key::Mp2Fr}, {p.mp2cb_vb, key::Mp2Vb},
        {p.mp2cb_ac, key::Mp2Ac},       {p.mp2cb_ab, key::Mp2Ab}, {p.mp2cb_ar, key::Mp2Ar},
    };
    m_listsAfterWmv = {
        {p.wmacb_format, key::WmaFormat}, {p.cb_3gpvc, key::ThreeGpVc}, {p.cb3gp_ac, key::ThreeGpAc},
        {p.cb3gp_vb, key::ThreeGpVb},     {p.cb3gp_as, key::ThreeGpAs}, {p.flvcb_vb, key::FlvVb},
        {p.flvcb_ac, key::FlvAc},         {p.flvcb_ab, key::FlvAb},     {p.flvcb_as, key::FlvAs},
        {p.mp3cb_fr, key::Mp3Fr},         {p.mp3cb_bt, key::Mp3Bt},     {p.mp3cb_nc, key::Mp3Nc},
        {p.wavcb_sr, key::WavSr},         {p.wavcb_bs, key::WavBs},     {p.wavcb_wc, key::WavWc},
    };
    for (const EncodedPage& page : encodedPages()) {
        const SetPages::EncodedVideoControls& c = *page.controls;
        const EncodedVideoKeys& keys = *encodedVideoKeys(page.format);
        if (c.videoCodec)
            m_encodedLists.append({c.videoCodec, *keys.videoCodec});
        m_encodedLists.append({{c.crf, keys.crf}, {c.videoBitrate, keys.videoBitrate}, {c.speed, keys.speed}});
        if (c.audioCodec)
            m_encodedLists.append({c.audioCodec, *keys.audioCodec});
        m_encodedLists.append({c.audioBitrate, keys.audioBitrate});
        m_checks.append({{c.stereo, keys.stereo}, {c.sdr, keys.sdr}, {c.keep, keys.keep}});
    }
    m_encodedLists.append({{p.flaccb_level, key::FlacLevel}, {p.opuscb_ab, key::OpusAb}});
    m_checks.append({{p.flacck_stereo, key::FlacStereo},
                     {p.opusck_stereo, key::OpusStereo},
                     {p.m4ack_stereo, key::M4aStereo},
                     {p.flacck_keep, key::FlacKeep},
                     {p.opusck_keep, key::OpusKeep},
                     {p.m4ack_keep, key::M4aKeep},
                     {p.mp3ck_keep, key::Mp3Keep}});
}

bool Tfm_set::showModal()
{
    return exec() == QDialog::Accepted;
}

void Tfm_set::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (m_mainWindow)
        move(centredOver(*this, *m_mainWindow));
    m_guard([this] { FormShow(); });
}

// Every show reloads every control from the settings file.
void Tfm_set::FormShow()
{
    const IniFile& ini = m_record.ini();
    fillEngineFilledLists();

    m_edOutput->setText(readSetting(ini, key::VideoOutput));
    m_ckAp->setChecked(readSetting(ini, key::VideoOpen));
    const int filesAtOnce = readSetting(ini, key::VideoFilesAtOnce);
    m_cbFilesAtOnce->setCurrentIndex(filesAtOnce >= 1 && filesAtOnce <= key::kMostFilesAtOnce ? filesAtOnce - 1
                                     : filesAtOnce == 0                                       ? key::kMostFilesAtOnce
                                                                                              : 0);

    loadCompressorChoice(m_pages->avicb_vc, m_lists.avicb_vc, key::AviVc, key::AviVcStr, CompressorKind::Video,
                         tr(kVideoCompressorMissing));
    loadCompressorChoice(m_pages->avicb_ac, m_lists.avicb_ac, key::AviAc, key::AviAcStr, CompressorKind::Audio,
                         tr(kAudioCompressorMissing));
    loadLists(m_listsBeforeMp4);
    showMp4Family(readSetting(ini, key::Mp4Mp4));
    selectM4aButton(readSetting(ini, key::M4aFormat));
    showWmvFamily(readSetting(ini, key::WmvW8));
    loadLists(m_listsAfterWmv);
    loadLists(m_encodedLists);
    for (const EncodedPage& page : encodedPages()) {
        checkRateControl(*page.controls, readSetting(ini, encodedVideoKeys(page.format)->rateControl) == 0);
        selectListEntry(page.controls->crf, readEncodingSettings(ini, page.format).crf);
    }
    for (const CheckSetting& setting : m_checks)
        setting.check->setChecked(readSetting(ini, setting.key));

    selectPageForFormat(m_formatPanel.selectedOutputFormat());
}

// The lists filled from the engines at start-up, which runs after this dialog is created.
void Tfm_set::fillEngineFilledLists()
{
    const std::pair<QComboBox*, const QStringList*> lists[] = {
        {m_pages->avicb_vc, &m_lists.avicb_vc},
        {m_pages->avicb_ac, &m_lists.avicb_ac},
        {m_pages->rmcb_format, &m_lists.rmcb_format},
        {m_pages->wmacb_format, &m_lists.wmacb_format},
    };
    for (const auto& [list, entries] : lists) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemData(i).toString();
        if (shown != *entries)
            setListEntries(list, *entries);
    }
}

// Selects the stored compressor; when that entry no longer has the stored name, the choice is
// repaired (with a message when the compressor is gone) and the repaired entry is selected.
void Tfm_set::loadCompressorChoice(QComboBox* list, const QStringList& entries, const IntKey& number,
                                   const TextKey& name, CompressorKind kind, const QString& missingMessage)
{
    IniFile& ini = m_record.ini();
    selectListEntry(list, readSetting(ini, number));
    if (currentListEntry(list) != readSetting(ini, name))
        selectListEntry(list, reconcileCompressorChoice(ini, entries, kind, m_dialogs, missingMessage));
}

void Tfm_set::loadLists(const QList<ListSetting>& settings)
{
    const IniFile& ini = m_record.ini();
    for (const ListSetting& setting : settings)
        selectListEntry(setting.list, readSetting(ini, setting.key));
}

void Tfm_set::showMp4Family(bool mpeg4)
{
    {
        const QSignalBlocker blockMp4(m_pages->mp4rb_mp4);
        const QSignalBlocker blockH264(m_pages->mp4rb_h264);
        (mpeg4 ? m_pages->mp4rb_mp4 : m_pages->mp4rb_h264)->setChecked(true);
    }
    fillMp4Presets(mpeg4);
}

void Tfm_set::fillMp4Presets(bool mpeg4)
{
    setListEntries(m_pages->mp4cb_format, mpeg4 ? mp4PresetList() : h264PresetList());
    selectListEntry(m_pages->mp4cb_format, readSetting(m_record.ini(), mpeg4 ? key::Mp4Format : key::H264Format));
}

void Tfm_set::showWmvFamily(bool wmv8)
{
    {
        const QSignalBlocker blockW8(m_pages->wmvrb_w8);
        const QSignalBlocker blockW9(m_pages->wmvrb_w9);
        (wmv8 ? m_pages->wmvrb_w8 : m_pages->wmvrb_w9)->setChecked(true);
    }
    fillWmvProfiles(wmv8);
}

// The WMV8 list is rebuilt from the engine every time, the WMV9 list is fixed.
void Tfm_set::fillWmvProfiles(bool wmv8)
{
    if (wmv8) {
        fillWmv8ProfileList(m_lists, m_videoEdit);
        setListEntries(m_pages->wmvcb_format, m_lists.wmvcb_format);
    } else {
        setListEntries(m_pages->wmvcb_format, wmv9ProfileList());
    }
    selectListEntry(m_pages->wmvcb_format, readSetting(m_record.ini(), wmv8 ? key::Wmv8Format : key::Wmv9Format));
}

// A negative entry checks no button; one past the last checks the last.
void Tfm_set::selectM4aButton(int entry)
{
    QButtonGroup* group = m_pages->m4acb_format;
    const QList<QAbstractButton*> buttons = group->buttons();
    if (entry >= 0) {
        group->button(std::min(entry, int(buttons.size()) - 1))->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton* button : buttons)
        button->setChecked(false);
    group->setExclusive(true);
}

int Tfm_set::selectedM4aButton() const
{
    return m_pages->m4acb_format->checkedId();
}

void Tfm_set::showSettingsPage(int node)
{
    if (node < 0 || node >= SetPages::kPageCount)
        return;
    m_pages->setCurrentIndex(node);
    setWindowTitle(tr(kPages[size_t(node)].caption));
}

void Tfm_set::selectPageForFormat(int outputFormat)
{
    if (const OutputFormatInfo* format = outputFormatInfo(outputFormat))
        m_tv->setCurrentItem(m_tv->topLevelItem(int(format->page)));
    showSettingsPage(m_tv->indexOfTopLevelItem(m_tv->currentItem()));
    m_tv->setFocus();
}

void Tfm_set::tvChange(QTreeWidgetItem* current)
{
    showSettingsPage(current ? m_tv->indexOfTopLevelItem(current) : -1);
}

// OK: every control is written, in a fixed order; a list without a selection writes -1. The WMV
// profile entry was written when it was picked.
void Tfm_set::Button1Click()
{
    IniFile& ini = m_record.ini();
    m_record.outputFolder = m_edOutput->text();
    writeSetting(ini, key::VideoOutput, m_record.outputFolder);
    writeSetting(ini, key::VideoOpen, m_ckAp->isChecked());
    const int filesEntry = m_cbFilesAtOnce->currentIndex();
    writeSetting(ini, key::VideoFilesAtOnce, filesEntry == key::kMostFilesAtOnce ? 0 : filesEntry + 1);
    writeAviCompressors();
    writeLists(m_listsBeforeMp4);

    const bool mpeg4 = m_pages->mp4rb_mp4->isChecked();
    writeSetting(ini, key::Mp4Mp4, mpeg4);
    writeSetting(ini, mpeg4 ? key::Mp4Format : key::H264Format, m_pages->mp4cb_format->currentIndex());
    writeSetting(ini, key::M4aFormat, selectedM4aButton());
    writeSetting(ini, key::WmvW8, m_pages->wmvrb_w8->isChecked());
    writeLists(m_listsAfterWmv);
    writeLists(m_encodedLists);
    for (const EncodedPage& page : encodedPages())
        writeSetting(ini, encodedVideoKeys(page.format)->rateControl, page.controls->quality->isChecked() ? 0 : 1);
    for (const CheckSetting& setting : m_checks)
        writeSetting(ini, setting.key, setting.check->isChecked());

    // A changed MP4 preset shows its frame size on the main window at once.
    m_formatPanel.applyOutputFormat();
    accept();
}

void Tfm_set::writeAviCompressors()
{
    IniFile& ini = m_record.ini();
    writeSetting(ini, key::AviVc, m_pages->avicb_vc->currentIndex());
    writeSetting(ini, key::AviVcStr, currentListEntry(m_pages->avicb_vc));
    writeSetting(ini, key::AviAc, m_pages->avicb_ac->currentIndex());
    writeSetting(ini, key::AviAcStr, currentListEntry(m_pages->avicb_ac));
}

void Tfm_set::writeLists(const QList<ListSetting>& settings)
{
    IniFile& ini = m_record.ini();
    for (const ListSetting& setting : settings)
        writeSetting(ini, setting.key, setting.list->currentIndex());
}

// Default: the controls only, nothing is written until OK. The compressors are chosen as at the
// first start; every other control takes its key's default. The folder and "Auto Open" stay.
void Tfm_set::Button2Click()
{
    selectListEntry(m_pages->avicb_vc, pickDefaultVideoCompressor(m_lists.avicb_vc));
    selectListEntry(m_pages->avicb_ac, pickDefaultAudioCompressor(m_lists.avicb_ac));
    defaultLists(m_listsBeforeMp4);
    m_pages->mp4rb_mp4->setChecked(true);
    selectListEntry(m_pages->mp4cb_format, key::Mp4Format.defaultValue);
    selectM4aButton(key::M4aFormat.defaultValue);
    m_pages->wmvrb_w8->setChecked(true);
    selectListEntry(m_pages->wmvcb_format, key::Wmv8Format.defaultValue);
    defaultLists(m_listsAfterWmv);
    defaultLists(m_encodedLists);
    for (const EncodedPage& page : encodedPages())
        checkRateControl(*page.controls, encodedVideoKeys(page.format)->rateControl.defaultValue == 0);
    for (const CheckSetting& setting : m_checks)
        setting.check->setChecked(setting.key.defaultValue);
}

// Any stored value other than constant quality chooses the bitrate.
void Tfm_set::checkRateControl(const SetPages::EncodedVideoControls& controls, bool quality)
{
    (quality ? controls.quality : controls.bitrate)->setChecked(true);
    controls.crf->setEnabled(quality);
    controls.videoBitrate->setEnabled(!quality);
}

void Tfm_set::defaultLists(const QList<ListSetting>& settings)
{
    for (const ListSetting& setting : settings)
        selectListEntry(setting.list, setting.key.defaultValue);
}

// Written at once, also when the dialog is then cancelled.
void Tfm_set::wmvcb_formatChange()
{
    const IntKey& stored = m_pages->wmvrb_w8->isChecked() ? key::Wmv8Format : key::Wmv9Format;
    writeSetting(m_record.ini(), stored, m_pages->wmvcb_format->currentIndex());
}

void Tfm_set::Button4Click()
{
    // Opens at the folder in the field, as the main window's "Browse" opens at the output folder.
    const QString chosen = chooseFolder(m_dialogs, m_fmDir, tr("Output Directory"), m_edOutput->text());
    if (!chosen.isEmpty())
        m_edOutput->setText(chosen);
}

// The engine's own compressor number: entry 0 ("Full Uncompressed") passes -1, no selection -2.
void Tfm_set::avibt_vcClick()
{
    m_videoEdit.VideoCompressors().Configure(m_pages->avicb_vc->currentIndex() - 1);
}

// The folder check: a folder that cannot be used or created is refused and the folder accepted
// last (by OK, or at start-up) comes back.
void Tfm_set::ed_outputExit()
{
    if (makeOutputFolderUsable(m_edOutput->text()))
        return;
    m_dialogs.messageBox(Dialogs::Icon::Information, tr("Information"), tr("Can't create this directory."),
                         int(Dialogs::Button::Ok), Dialogs::Button::Ok);
    m_edOutput->setText(m_record.outputFolder);
}

bool Tfm_set::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edOutput)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Focus that moves to another window (a message box, a drop-down) stays in this field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ed_outputExit();
    } else if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat())
            ed_outputExit();
    }
    return false;
}

} // namespace kdo
