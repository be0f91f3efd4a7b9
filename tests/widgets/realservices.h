#pragma once

#include "app/ffmpegjobengines.h"
#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/mainservices.h"
#include "platform/activitylog.h"

#include <QTemporaryDir>
#include <QtGlobal>

namespace kdo::test {

// The main window's real engine, file servers and skin, with only the modal dialogs scripted, and
// the configuration and cache folders in a temporary home while the object lives. Fixtures derive
// from it so that their window, declared after it, is destroyed first.
struct RealServices {
    QTemporaryDir home;
    CallLog log;
    FfmpegVideoEdit engine;
    FfmpegVideoFile videoFileWrite;
    ScriptedDialogs dialogs{log};
    SurfaceSkin skin;
    ActivityLog activityLog{home.filePath("state/kivdezud.log")};

    RealServices()
    {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());
    }
    ~RealServices()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_STATE_HOME");
    }

    MainServices services()
    {
        return MainServices{engine, videoFileWrite, dialogs, skin, activityLog, FfmpegJobEngines::factory()};
    }
};

} // namespace kdo::test
