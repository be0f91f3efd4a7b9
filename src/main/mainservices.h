#pragma once

namespace kdo {

class ActivityLog;
class DVideoEdit;
class Dialogs;
class IVideoFile;
class Skin;

// The services the main window drives, injected by the process entry (the real engine, file
// server, dialogs, skin and activity log) or by a test (scripted doubles). They outlive the window.
struct MainServices {
    DVideoEdit& videoEdit;
    IVideoFile& videoFileRead;
    IVideoFile& videoFileWrite;
    Dialogs& dialogs;
    Skin& skin;
    ActivityLog& log;
};

} // namespace kdo
