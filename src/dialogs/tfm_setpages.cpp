/*
 * Builds the stack of settings pages for the settings dialog. Each page is a QFrame appended in
 * the constructor's order, so a page's index in the stack is its build position, and panel(node)
 * looks a page up by that index. The anonymous-namespace helpers create the named lists, check
 * boxes, radios and groups with shared margins. Each page builder stacks its groups in the page's
 * vertical layout and ends with a stretch. Lists hold translated texts for display and keep each
 * untranslated entry as item data; setListEntries, currentListEntry and selectListEntry fill, read
 * and select them, and every list starts with nothing selected.
 */
#include "dialogs/tfm_setpages.h"

#include "settings/encodingchoice.h"
#include "settings/valuelists.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace kdo {

namespace {

// Red 238, green 237, blue 246: the background of the tree and the pages.
const QColor kPageColour(238, 237, 246);

QComboBox* newList(QWidget* parent, const char* name, const QStringList& entries = {})
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    // Long entries (presets, profiles) must not widen the page: the drop-down shows them whole.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With AdjustToMinimumContentsLengthWithIcon, the list's size hint covers only four
    // characters, so the layout, not the entries, decides the list's width.
    list->setMinimumContentsLength(4);
    // An entry wider than the list stays readable in full as the list's tool tip.
    QObject::connect(list, &QComboBox::currentTextChanged, list, &QWidget::setToolTip);
    // Lists created without entries stay empty here and are given entries later through
    // setListEntries.
    setListEntries(list, entries);
    return list;
}

QCheckBox* newCheck(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QLatin1String(name));
    check->setToolTip(tip);
    return check;
}

QRadioButton* newRadio(QWidget* parent, const char* name, const QString& text)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

QGroupBox* newGroup(QWidget* panel, const QString& title)
{
    auto* group = new QGroupBox(title, panel);
    // The panel must already have a layout, as addPanel gives it; each new group is appended below
    // the groups added before it.
    panel->layout()->addWidget(group);
    return group;
}

// A group whose rows are a label and a list.
QFormLayout* formOf(QGroupBox* group)
{
    auto* form = new QFormLayout(group);
    form->setContentsMargins(6, 2, 6, 4);
    form->setVerticalSpacing(3);
    form->setHorizontalSpacing(6);
    // Fields grow to fill the row, so the lists take all the width left of the label column.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

QComboBox* addListRow(QFormLayout* form, const QString& label, const char* name, const QStringList& entries)
{
    QComboBox* list = newList(form->parentWidget(), name, entries);
    form->addRow(label, list);
    return list;
}

// A group holding one list over its whole width.
QComboBox* listGroup(QWidget* panel, const QString& title, const char* name)
{
    QGroupBox* group = newGroup(panel, title);
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(6, 2, 6, 4);
    QComboBox* list = newList(group, name);
    box->addWidget(list);
    return list;
}

// Two family radios, one under the other, over a list, in one group.
QComboBox* familyGroup(QWidget* panel, const QString& title, QRadioButton* first, QRadioButton* second,
                       const char* listName)
{
    QGroupBox* group = newGroup(panel, title);
    first->setParent(group);
    second->setParent(group);
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(6, 2, 6, 4);
    box->setSpacing(3);
    box->addWidget(first);
    box->addWidget(second);
    QComboBox* list = newList(group, listName);
    box->addWidget(list);
    return list;
}

// Lines up the lists of several groups on one page: every label column gets the widest label.
void alignLabelColumns(std::initializer_list<QFormLayout*> forms)
{
    // Each row of every form passed here must have a label widget. Only the MPEG pages use this,
    // and their forms have only label rows. Example: if the video group's widest label is 80 px
    // and the audio group's is 65 px, every label gets a minimum width of 80, so both groups'
    // lists start at the same x.
    int widest = 0;
    for (QFormLayout* form : forms)
        for (int row = 0; row < form->rowCount(); ++row)
            widest = std::max(widest, form->itemAt(row, QFormLayout::LabelRole)->widget()->sizeHint().width());
    for (QFormLayout* form : forms)
        for (int row = 0; row < form->rowCount(); ++row)
            form->itemAt(row, QFormLayout::LabelRole)->widget()->setMinimumWidth(widest);
}

// Keeps the groups at the top of their page.
void endPanel(QFrame* panel)
{
    // The static_cast relies on addPanel having given every page a QVBoxLayout.
    static_cast<QVBoxLayout*>(panel->layout())->addStretch();
}

} // namespace

void setListEntries(QComboBox* list, const QStringList& entries)
{
    list->clear();
    // The entry text is looked up in the "kdo::ValueLists" translation context for display, and
    // the untranslated entry is kept as item data. Stored and compared values therefore do not
    // change with the interface language.
    for (const QString& entry : entries)
        list->addItem(QCoreApplication::translate("kdo::ValueLists", entry.toUtf8().constData()), entry);
    // Nothing is selected until the dialog loads a stored entry number; this also clears the tool
    // tip through currentTextChanged.
    list->setCurrentIndex(-1);
    QAbstractItemView* view = list->view();
    // The list itself stays narrow, so its drop-down is widened to the widest entry, both frame
    // sides and 4 pixels. Example: a widest entry of 180 px with a 1 px frame gives 180 + 2 + 4 =
    // 186. An empty list gets no minimum.
    view->setMinimumWidth(entries.isEmpty() ? 0 : view->sizeHintForColumn(0) + 2 * view->frameWidth() + 4);
}

QString currentListEntry(const QComboBox* list)
{
    // Returns the untranslated entry stored as item data, not the displayed text. With no
    // selection, the invalid QVariant gives an empty QString.
    return list->currentData().toString();
}

void selectListEntry(QComboBox* list, int entry)
{
    // Any number from 0 to count-1 selects that entry. Any other number, such as -1, or 5 on a
    // list of five entries, leaves nothing selected.
    list->setCurrentIndex(entry >= 0 && entry < list->count() ? entry : -1);
}

SetPages::SetPages(QWidget* parent)
    : QStackedWidget(parent)
{
    // The build order fixes each page's index: AVI/RM 0, MPEG-1 1, MPEG-2 2, MP4/M4A 3, WMV/WMA 4,
    // 3GP 5, FLV 6, MP3 7, WAV 8, H.265 9, MKV 10, WebM 11, FLAC 12, Opus 13.
    buildAviPage();
    // Both MPEG pages share one builder, which returns the lists in the order frame rate, video
    // bitrate, channels, audio bitrate and sample rate.
    const auto [fr1, vb1, ac1, ab1, ar1] = buildMpegPage("pl_mp1", QStringLiteral("mp1"));
    mp1cb_fr = fr1;
    mp1cb_vb = vb1;
    mp1cb_ac = ac1;
    mp1cb_ab = ab1;
    mp1cb_ar = ar1;
    const auto [fr2, vb2, ac2, ab2, ar2] = buildMpegPage("pl_mp2", QStringLiteral("mp2"));
    mp2cb_fr = fr2;
    mp2cb_vb = vb2;
    mp2cb_ac = ac2;
    mp2cb_ab = ab2;
    mp2cb_ar = ar2;
    buildMp4Page();
    buildWmvPage();
    build3gpPage();
    buildFlvPage();
    buildMp3Page();
    buildWavPage();
    // Empty codec lists skip the Video Codec and Audio Codec rows: the H.265 page gets neither and
    // the WebM page gets no audio codec row.
    hevc = buildEncodedVideoPage("pl_hevc", tr("H.265/HEVC MP4 Settings"), QStringLiteral("hevc"), {}, {});
    mkv = buildEncodedVideoPage("pl_mkv", tr("MKV Settings"), QStringLiteral("mkv"), mkvVideoCodecList(),
                                mkvAudioCodecList());
    webm = buildEncodedVideoPage("pl_webm", tr("WebM Settings"), QStringLiteral("webm"), webmVideoCodecList(), {});
    buildFlacPage();
    buildOpusPage();
}

QFrame* SetPages::panel(int node) const
{
    // Returns null when `node` is outside the stack, because widget() then gives null and
    // qobject_cast passes it on.
    return qobject_cast<QFrame*>(widget(node));
}

QFrame* SetPages::addPanel(const char* name)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Plain);
    QPalette colours = panel->palette();
    // The Window colour is painted only because auto-fill is switched on; without it the page
    // would show the parent's background.
    colours.setColor(QPalette::Window, kPageColour);
    panel->setPalette(colours);
    panel->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 3, 4, 4);
    column->setSpacing(4);
    // Appending makes the page's index equal to the number of pages built before it.
    addWidget(panel);
    return panel;
}

void SetPages::buildAviPage()
{
    QFrame* panel = addPanel("pl_avi");

    QGroupBox* avi = newGroup(panel, tr("AVI Settings "));
    auto* grid = new QGridLayout(avi);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    avibt_vc = new QPushButton(tr("Configure..."), avi);
    avibt_vc->setObjectName(QStringLiteral("avibt_vc"));
    // Without this, the button would become the dialog's default while it has focus, and Return
    // would open the compressor configuration instead of pressing the dialog's default button.
    avibt_vc->setAutoDefault(false);
    avicb_vc = newList(avi, "avicb_vc");
    avicb_ac = newList(avi, "avicb_ac");
    grid->addWidget(new QLabel(tr("Video Codec:"), avi), 0, 0);
    grid->addWidget(avibt_vc, 0, 1, Qt::AlignRight);
    // The label and the Configure button share row 0, and the video list spans both columns on row
    // 1 below them; the audio label and list follow the same pattern on rows 2 and 3.
    grid->addWidget(avicb_vc, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Audio Codec:"), avi), 2, 0);
    grid->addWidget(avicb_ac, 3, 0, 1, 2);

    rmcb_format = listGroup(panel, tr("RM Settings"), "rmcb_format");
    endPanel(panel);
}

std::array<QComboBox*, 5> SetPages::buildMpegPage(const char* panelName, const QString& prefix)
{
    QFrame* panel = addPanel(panelName);
    // For prefix "mp1", name("cb_fr") gives "mp1cb_fr". The returned byte array is a temporary, so
    // its constData pointer is valid only during the call it is passed to; setObjectName copies
    // the text.
    const auto name = [&prefix](const char* suffix) { return (prefix + QLatin1String(suffix)).toLatin1(); };

    QFormLayout* video = formOf(newGroup(panel, tr("Video Format")));
    QComboBox* fr = addListRow(video, tr("FrameRate:"), name("cb_fr").constData(), mpegFrameRateList());
    QComboBox* vb = addListRow(video, tr("VideoBitrate:"), name("cb_vb").constData(), mpegVideoBitrateList());

    QFormLayout* audio = formOf(newGroup(panel, tr("Audio Format")));
    QComboBox* ac = addListRow(audio, tr("Cnannels:"), name("cb_ac").constData(), channelList());
    QComboBox* ab = addListRow(audio, tr("Bitrate:"), name("cb_ab").constData(), mpegAudioBitrateList());
    QComboBox* ar = addListRow(audio, tr("Frequency:"), name("cb_ar").constData(), sampleRateList());
    alignLabelColumns({video, audio});
    endPanel(panel);
    return {fr, vb, ac, ab, ar};
}

void SetPages::buildMp4Page()
{
    QFrame* panel = addPanel("pl_mp4");
    mp4rb_mp4 = newRadio(panel, "mp4rb_mp4", tr("MPEG-4 Code"));
    mp4rb_h264 = newRadio(panel, "mp4rb_h264", tr("H.264 Code"));
    mp4cb_format = familyGroup(panel, tr("MP4 Settings"), mp4rb_mp4, mp4rb_h264, "mp4cb_format");

    // Two columns filled top to bottom: 48K and 96K on the left, 128K and 256K on the right.
    QGroupBox* m4a = newGroup(panel, tr("M4A Settings:"));
    m4a->setObjectName(QStringLiteral("m4acb_format"));
    auto* grid = new QGridLayout(m4a);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    m4acb_format = new QButtonGroup(m4a);
    const QStringList texts = m4aFormatList();
    // Rounds up, so the first column holds the extra rate when there is an odd number. With four
    // rates, perColumn is 2, and entry i goes to row i % 2 and column i / 2: 0→(0,0), 1→(1,0),
    // 2→(0,1), 3→(1,1).
    const int perColumn = int(texts.size() + 1) / 2;
    for (int i = 0; i < texts.size(); ++i) {
        auto* radio = new QRadioButton(texts[i], m4a);
        // Each button's id is its entry number in m4aFormatList, so an entry number picks a radio
        // directly.
        m4acb_format->addButton(radio, i);
        grid->addWidget(radio, i % perColumn, i / perColumn);
    }
    // The stereo choice beside the rates keeps the page's height for the keep choice below them.
    grid->setContentsMargins(4, 2, 4, 4);
    m4ack_stereo = newCheck(m4a, "m4ack_stereo", tr("Stereo"), stereoTip());
    grid->addWidget(m4ack_stereo, 0, 2);
    m4ack_keep = newKeepCheck(m4a, "m4ack_keep");
    // The keep choice goes on the first row below the rates and spans all three columns, including
    // the stereo column.
    grid->addWidget(m4ack_keep, perColumn, 0, 1, 3);
    endPanel(panel);
}

void SetPages::buildWmvPage()
{
    QFrame* panel = addPanel("pl_wmv");
    wmvrb_w8 = newRadio(panel, "wmvrb_w8", tr("WMV8"));
    wmvrb_w9 = newRadio(panel, "wmvrb_w9", tr(" WMV9"));
    wmvcb_format = familyGroup(panel, tr("WMV Settings"), wmvrb_w8, wmvrb_w9, "wmvcb_format");
    wmacb_format = listGroup(panel, tr("WMA Settings"), "wmacb_format");
    endPanel(panel);
}

void SetPages::build3gpPage()
{
    QFrame* panel = addPanel("pl_3gp");
    QFormLayout* form = formOf(newGroup(panel, tr("3GP Settings")));
    cb_3gpvc = addListRow(form, tr("Video Codec: "), "cb_3gpvc", threeGpVideoCodecList());
    cb3gp_vb = addListRow(form, tr("Video Bitrate: "), "cb3gp_vb", bitrateList());
    cb3gp_ac = addListRow(form, tr("Audio Codec:"), "cb3gp_ac", threeGpAudioCodecList());
    cb3gp_as = addListRow(form, tr("Audio Sample:"), "cb3gp_as", sampleRateList());
    endPanel(panel);
}

void SetPages::buildFlvPage()
{
    QFrame* panel = addPanel("pl_flv");
    QFormLayout* form = formOf(newGroup(panel, tr("FLV Settings")));
    flvcb_vb = addListRow(form, tr("Video Bitrate:"), "flvcb_vb", flvVideoBitrateList());
    flvcb_ac = addListRow(form, tr("Audio Channel: "), "flvcb_ac", channelList());
    flvcb_ab = addListRow(form, tr("Audio Bitrate: "), "flvcb_ab", bitrateList());
    flvcb_as = addListRow(form, tr("Audio Sample:"), "flvcb_as", sampleRateList());
    endPanel(panel);
}

void SetPages::buildMp3Page()
{
    QFrame* panel = addPanel("Pl_mp3");
    QFormLayout* form = formOf(newGroup(panel, tr("MP3 Settings")));
    form->setContentsMargins(4, 2, 4, 4);
    mp3cb_fr = addListRow(form, tr("Frequency:"), "mp3cb_fr", sampleRateList());
    mp3cb_bt = addListRow(form, tr("Bitrate:: "), "mp3cb_bt", bitrateList());
    mp3cb_nc = addListRow(form, tr("nChannels: "), "mp3cb_nc", channelList());
    mp3ck_keep = newKeepCheck(form->parentWidget(), "mp3ck_keep");
    // A single-widget row spans the whole form width, so the check box has no label cell.
    form->addRow(mp3ck_keep);
    endPanel(panel);
}

void SetPages::buildWavPage()
{
    QFrame* panel = addPanel("Pl_wav");
    QFormLayout* form = formOf(newGroup(panel, tr("WAV Settings")));
    wavcb_sr = addListRow(form, tr("Sample Rate:"), "wavcb_sr", sampleRateList());
    wavcb_bs = addListRow(form, tr("Bits per sample: "), "wavcb_bs", wavSampleSizeList());
    wavcb_wc = addListRow(form, tr("WAV Channels: "), "wavcb_wc", channelList());
    endPanel(panel);
}

SetPages::EncodedVideoControls SetPages::buildEncodedVideoPage(const char* panelName, const QString& title,
                                                               const QString& prefix, const QStringList& videoCodecs,
                                                               const QStringList& audioCodecs)
{
    QFrame* panel = addPanel(panelName);
    const auto name = [&prefix](const char* suffix) { return (prefix + QLatin1String(suffix)).toLatin1(); };
    // Eight rows on the Matroska page: they fit the page only this close together, straight on the
    // page without a group's frame and title (the dialog's own title names the page).
    auto* rows = new QWidget(panel);
    rows->setObjectName(prefix + QStringLiteral("_settings"));
    // With no visible group title, the accessible name carries the page title to assistive tools.
    rows->setAccessibleName(title);
    panel->layout()->addWidget(rows);
    // Lays out the rows directly on the plain widget: rows for any codec lists, CRF, bitrate,
    // speed, audio bitrate, the two check boxes and keep. That gives 8 rows on MKV, 7 on WebM and
    // 6 on H.265.
    auto* form = new QFormLayout(rows);
    form->setContentsMargins(2, 0, 2, 0);
    form->setVerticalSpacing(1);
    form->setHorizontalSpacing(6);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EncodedVideoControls c;
    if (!videoCodecs.isEmpty())
        c.videoCodec = addListRow(form, tr("Video Codec:"), name("cb_vc").constData(), videoCodecs);
    // The CRF and bitrate radios act as row labels. Both have the same parent widget, so as
    // auto-exclusive radio buttons they are mutually exclusive without a button group.
    c.quality = newRadio(form->parentWidget(), name("rb_crf").constData(), tr("Quality (CRF):"));
    c.crf = newList(form->parentWidget(), name("cb_crf").constData(), crfList());
    form->addRow(c.quality, c.crf);
    c.bitrate = newRadio(form->parentWidget(), name("rb_vb").constData(), tr("Bitrate:"));
    c.videoBitrate = newList(form->parentWidget(), name("cb_vb").constData(), encodedVideoBitrateList());
    form->addRow(c.bitrate, c.videoBitrate);
    c.speed = addListRow(form, tr("Speed:"), name("cb_speed").constData(), encoderSpeedList());
    if (!audioCodecs.isEmpty())
        c.audioCodec = addListRow(form, tr("Audio Codec:"), name("cb_ac").constData(), audioCodecs);
    c.audioBitrate = addListRow(form, tr("Audio Bitrate:"), name("cb_ab").constData(), bitrateList());
    // Both choices share one row over the whole width.
    auto* choices = new QWidget(form->parentWidget());
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    c.stereo = newCheck(choices, name("ck_stereo").constData(), tr("Stereo"), stereoTip());
    c.sdr = newCheck(choices, name("ck_sdr").constData(), tr("HDR to SDR"),
                     tr("Convert HDR video to SDR instead of keeping it HDR"));
    row->addWidget(c.stereo);
    row->addWidget(c.sdr);
    row->addStretch();
    form->addRow(choices);
    c.keep = newKeepCheck(form->parentWidget(), name("ck_keep").constData());
    form->addRow(c.keep);
    endPanel(panel);
    return c;
}

QCheckBox* SetPages::newKeepCheck(QWidget* parent, const char* name)
{
    // Shared by the M4A, MP3, encoded-video, FLAC and Opus pages, so all keep choices read the
    // same.
    return newCheck(parent, name, tr("Keep streams that already fit"),
                    tr("Copy the source's video and audio that this format holds as they are, without encoding "
                       "them again; a cut is encoded only around its marks"));
}

QString SetPages::stereoTip()
{
    // Shared by the M4A, encoded-video, FLAC and Opus stereo check boxes.
    return tr("Mix surround sound down to stereo instead of keeping up to 7.1");
}

void SetPages::buildFlacPage()
{
    QFrame* panel = addPanel("pl_flac");
    QFormLayout* form = formOf(newGroup(panel, tr("FLAC Settings")));
    form->setContentsMargins(4, 2, 4, 4);
    flaccb_level = addListRow(form, tr("Compression Level:"), "flaccb_level", flacLevelList());
    flacck_stereo = newCheck(form->parentWidget(), "flacck_stereo", tr("Stereo"), stereoTip());
    // The stereo and keep choices are spanning rows below the level list.
    form->addRow(flacck_stereo);
    flacck_keep = newKeepCheck(form->parentWidget(), "flacck_keep");
    form->addRow(flacck_keep);
    endPanel(panel);
}

void SetPages::buildOpusPage()
{
    QFrame* panel = addPanel("pl_opus");
    QFormLayout* form = formOf(newGroup(panel, tr("Opus Settings")));
    form->setContentsMargins(4, 2, 4, 4);
    opuscb_ab = addListRow(form, tr("Bitrate:"), "opuscb_ab", bitrateList());
    opusck_stereo = newCheck(form->parentWidget(), "opusck_stereo", tr("Stereo"), stereoTip());
    // The Opus page has the FLAC page's layout, with a bitrate list in place of the compression
    // level.
    form->addRow(opusck_stereo);
    opusck_keep = newKeepCheck(form->parentWidget(), "opusck_keep");
    form->addRow(opusck_keep);
    endPanel(panel);
}

} // namespace kdo
