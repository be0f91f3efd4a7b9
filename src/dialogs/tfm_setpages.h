#pragma once

#include <QStackedWidget>
#include <QStringList>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace kdo {

// The page panels of the settings dialog, stacked at one place, and every per-format control
// on them with its label. The fixed value lists are filled here; the engine-filled lists are left
// empty for the dialog to fill. Controls carry their names as object names. GUI thread only.
class SetPages final : public QStackedWidget {
    Q_OBJECT
public:
    static constexpr int kPageCount = 14;

    // The controls of an H.265 MP4, Matroska or WebM page. The two radios choose constant quality
    // (the CRF list) or an average bitrate (the bitrate list).
    struct EncodedVideoControls {
        QComboBox* videoCodec = nullptr; // null where the format's video codec is fixed
        QRadioButton* quality = nullptr;
        QComboBox* crf = nullptr;
        QRadioButton* bitrate = nullptr;
        QComboBox* videoBitrate = nullptr;
        QComboBox* speed = nullptr;
        QComboBox* audioCodec = nullptr; // null where the format's audio codec is fixed
        QComboBox* audioBitrate = nullptr;
        QCheckBox* stereo = nullptr; // mix surround sound down to stereo
        QCheckBox* sdr = nullptr;    // tone-map an HDR source to SDR
        QCheckBox* keep = nullptr;   // copy the streams the format holds as they are
    };

    // Builds every page on `parent`'s stack. GUI thread only.
    explicit SetPages(QWidget* parent);

    // The panel of tree node `node` (0..kPageCount - 1). GUI thread only.
    QFrame* panel(int node) const;

    // Page 0: AVI and RealMedia.
    QComboBox* avicb_vc = nullptr;
    QPushButton* avibt_vc = nullptr;
    QComboBox* avicb_ac = nullptr;
    QComboBox* rmcb_format = nullptr;
    // Pages 1 and 2: MPEG-1 and MPEG-2.
    QComboBox* mp1cb_fr = nullptr;
    QComboBox* mp1cb_vb = nullptr;
    QComboBox* mp1cb_ac = nullptr;
    QComboBox* mp1cb_ab = nullptr;
    QComboBox* mp1cb_ar = nullptr;
    QComboBox* mp2cb_fr = nullptr;
    QComboBox* mp2cb_vb = nullptr;
    QComboBox* mp2cb_ac = nullptr;
    QComboBox* mp2cb_ab = nullptr;
    QComboBox* mp2cb_ar = nullptr;
    // Page 3: MP4 and M4A; the M4A buttons have the ids 0..3.
    QRadioButton* mp4rb_mp4 = nullptr;
    QRadioButton* mp4rb_h264 = nullptr;
    QComboBox* mp4cb_format = nullptr;
    QButtonGroup* m4acb_format = nullptr;
    QCheckBox* m4ack_stereo = nullptr;
    QCheckBox* m4ack_keep = nullptr;
    // Page 4: WMV and WMA.
    QRadioButton* wmvrb_w8 = nullptr;
    QRadioButton* wmvrb_w9 = nullptr;
    QComboBox* wmvcb_format = nullptr;
    QComboBox* wmacb_format = nullptr;
    // Page 5: 3GP.
    QComboBox* cb_3gpvc = nullptr;
    QComboBox* cb3gp_vb = nullptr;
    QComboBox* cb3gp_ac = nullptr;
    QComboBox* cb3gp_as = nullptr;
    // Page 6: FLV.
    QComboBox* flvcb_vb = nullptr;
    QComboBox* flvcb_ac = nullptr;
    QComboBox* flvcb_ab = nullptr;
    QComboBox* flvcb_as = nullptr;
    // Page 7: MP3.
    QComboBox* mp3cb_fr = nullptr;
    QComboBox* mp3cb_bt = nullptr;
    QComboBox* mp3cb_nc = nullptr;
    QCheckBox* mp3ck_keep = nullptr;
    // Page 8: WAV.
    QComboBox* wavcb_sr = nullptr;
    QComboBox* wavcb_bs = nullptr;
    QComboBox* wavcb_wc = nullptr;
    // Pages 9..13: H.265 MP4, Matroska, WebM, FLAC, Opus.
    EncodedVideoControls hevc;
    EncodedVideoControls mkv;
    EncodedVideoControls webm;
    QComboBox* flaccb_level = nullptr;
    QCheckBox* flacck_stereo = nullptr;
    QCheckBox* flacck_keep = nullptr;
    QComboBox* opuscb_ab = nullptr;
    QCheckBox* opusck_stereo = nullptr;
    QCheckBox* opusck_keep = nullptr;

private:
    QFrame* addPanel(const char* name);
    void buildAviPage();
    // The five lists of an MPEG page: frame rate, video bitrate, channels, audio bitrate, frequency.
    std::array<QComboBox*, 5> buildMpegPage(const char* panelName, const QString& prefix);
    void buildMp4Page();
    void buildWmvPage();
    void build3gpPage();
    void buildFlvPage();
    void buildMp3Page();
    void buildWavPage();
    // `prefix` names the controls ("mkv" gives mkvcb_vc, mkvrb_crf, ...); the codec lists are
    // built where their entries are given.
    EncodedVideoControls buildEncodedVideoPage(const char* panelName, const QString& title, const QString& prefix,
                                               const QStringList& videoCodecs, const QStringList& audioCodecs);
    void buildFlacPage();
    void buildOpusPage();
    // The tool tip of every page's stereo choice.
    static QString stereoTip();
    // Every page's "Keep streams that already fit" choice.
    static QCheckBox* newKeepCheck(QWidget* parent, const char* name);
};

// Replaces the entries of `list` with `entries`, leaving it without a selection, and widens its
// drop-down so the longest entry shows whole. Each entry shows in the user's language and keeps its
// own text, which is what is stored and compared, as its data. GUI thread only.
void setListEntries(QComboBox* list, const QStringList& entries);
// The entry text of the selected entry, whatever language it shows in; empty without a selection.
// GUI thread only.
QString currentListEntry(const QComboBox* list);
// Selects entry `entry`; a number outside the list leaves it without a selection. GUI thread only.
void selectListEntry(QComboBox* list, int entry);

} // namespace kdo
