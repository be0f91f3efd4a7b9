#pragma once

#include "jobs/jobworker.h"

namespace kdo {

class ActivityLog;
class DVideoEdit;
class Dialogs;
class IVideoFile;
class Skin;

// The services the main window drives, injected by the process entry (the real engine, file
// server, dialogs, skin, activity log and the jobs' engines) or by a test (scripted doubles). They outlive the window.
struct MainServices {
    DVideoEdit& videoEdit;
    // The file server's writer, asked only for its profile list: the jobs read and write with
    // their own engines.
    IVideoFile& videoFileWrite;
    Dialogs& dialogs;
    Skin& skin;
    ActivityLog& log;
    // The engines each file converting at once runs on, made on its job's thread; empty makes none
    // (a window that never converts).
    JobEnginesFactory jobEngines = {};
};

} // namespace kdo
