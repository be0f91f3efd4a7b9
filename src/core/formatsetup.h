#pragma once

#include <QString>

namespace kdo {

class DVideoEdit;
class Dialogs;
class IVideoFile;
struct MainState;

// What the setup reads of the chosen output format and frame size: the window's format panel, or
// the batch command's options. Thread of the setup.
class FormatChoice {
public:
    virtual ~FormatChoice() = default;
    // The chosen output format, -1 when none is.
    virtual int selectedOutputFormat() const = 0;
    // The texts of the width and height fields.
    virtual QString widthText() const = 0;
    virtual QString heightText() const = 0;
    // Shows the size the setup fell back to.
    virtual void setFrameSizeTexts(int width, int height) = 0;
};

// Turns the chosen output format, the stored settings and the value lists into the current
// output's extension and the video engine's properties, or, for MPEG-1, MPEG-2 and RealMedia, into
// the file writer's configuration from the reader's values. Thread of its engine and state (the GUI
// thread in the window).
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

    // `state` and `panel` must outlive the setup. Thread of the setup.
    FormatSetup(MainState& state, FormatChoice& panel, Services services);

    // The selected output format (an index of the format table), -1 when none is selected. Thread of
    // the setup.
    int formatIndex() const;

    // Reads the frame-size fields, then sets outputExt and every engine property or writer call of
    // the selected format for a job on `sourcePath`. For MPEG-1, MPEG-2 and RealMedia the reader
    // must have the source open. Raises IniWriteError when a repaired compressor choice cannot be
    // stored, and std::invalid_argument for an MPEG frame rate or video bitrate text that is no
    // number. Thread of the setup.
    void applyFormatSettings(const QString& sourcePath);

    // The engine set up for the temporary AVI of a two-pass job: the AVI compressors (one that is
    // gone becomes "Full Uncompressed" without a message), outputExt ".avi", and the frame size of
    // the source or of the last read size fields. Thread of the setup.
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
    FormatChoice& m_panel;
    Services m_services;
};

} // namespace kdo
