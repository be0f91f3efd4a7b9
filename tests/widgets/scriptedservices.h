#pragma once

#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "doubles/scriptedvideofile.h"
#include "doubles/sharedjobengines.h"
#include "main/mainservices.h"
#include "main/skinbinding.h"
#include "platform/activitylog.h"
#include "widgets/scriptedpreviewedit.h"
#include "widgets/scriptedskin.h"

#include <QTemporaryDir>
#include <QtGlobal>

namespace kdo::test {

// Every service of the main window scripted, sharing one call log, with the settings file in a
// temporary configuration folder while the object lives. Fixtures derive from it so that their
// window, declared after it, is destroyed first.
struct ScriptedServices {
    QTemporaryDir config;
    CallLog log;
    ScriptedPreviewEdit videoEdit{log};
    ScriptedVideoFile read{log, "read"};
    ScriptedVideoFile write{log, "write"};
    ScriptedDialogs dialogs{log};
    ScriptedSkin skin{log};
    // The real log, in the temporary folder.
    ActivityLog activityLog{config.filePath("state/kivdezud.log")};

    ScriptedServices()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.filePath("data").toUtf8());
        qputenv("XDG_STATE_HOME", config.filePath("state").toUtf8());
    }
    ~ScriptedServices()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_STATE_HOME");
    }

    MainServices services()
    {
        return MainServices{videoEdit, write,       dialogs,
                            skin,      activityLog, SharedJobEngines::factory(videoEdit, read, write)};
    }

    // The six elements the main window binds, in its section, and the wait window's "Shint".
    void addBoundSkinElements()
    {
        for (const char* name : BoundSkinElements::kNames)
            skin.addElement("ipod", name, {26, 417, 377, 429});
        skin.addElement("hint", "Shint");
    }
};

} // namespace kdo::test
