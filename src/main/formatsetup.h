#pragma once

#include <QString>

namespace kdo {

class DVideoEdit;
class Dialogs;
class IVideoFile;
class OutputFormatPanel;
struct MainState;

// Turns the chosen output format, the stored settings and the value lists into the current
// output's extension and the video engine's properties, or, for MPEG-1, MPEG-2 and RealMedia, into
// the file writer's configuration from the reader's values. GUI thread only.
class FormatSetup {
public:
    struct Services {
        DVideoEdit& videoEdit;
        IVideoFile& videoFileRead;
        IVideoFile& videoFileWrite;
        Dialogs& dialogs;
    };

    // The nine Windows Media profile files of the "Profiles" data folder, by [WMV9] Format; empty
    // for any other value. Any thread.
    static QString wmv9ProfileFileName(int format);

    // `state` and `panel` must outlive the setup. GUI thread.
    FormatSetup(MainState& state, OutputFormatPanel& panel, Services services);

    // The selected output format (an index of the format table), -1 when none is selected. GUI thread.
    int formatIndex() const;

    // Reads the frame-size fields, then sets outputExt and every engine property or writer call of
    // the selected format for a job on `sourcePath`. For MPEG-1, MPEG-2 and RealMedia the reader
    // must have the source open. Raises IniWriteError when a repaired compressor choice cannot be
    // stored, and std::invalid_argument for an MPEG frame rate or video bitrate text that is no
    // number. GUI thread.
    void applyFormatSettings(const QString& sourcePath);

    // The engine set up for the temporary AVI of a two-pass job: the AVI compressors (one that is
    // gone becomes "Full Uncompressed" without a message), outputExt ".avi", and the frame size of
    // the source or of the last read size fields. GUI thread.
    void applyTemporaryAviSettings(const QString& sourcePath);

private:
    void readFrameSizeFields();
    void applyAvi(const QString& sourcePath);
    void applyAviCompressors(bool reportMissing);
    void applyFrameSize(const QString& sourcePath);
    void applyMp4();
    void applyM4a();
    void apply3gp(const QString& sourcePath);
    void applyWmv();
    void applyFlv(const QString& sourcePath);
    void applyEncodedVideo(int format, const QString& sourcePath);
    void applyMpegWriter(int mpegType);
    void applyRealMediaWriter();

    MainState& m_state;
    OutputFormatPanel& m_panel;
    Services m_services;
};

} // namespace kdo
