/*
 * Maps the name of a clicked skin element to a MainCommands call through a fixed table. It also
 * picks the conversion command by the road of the selected output format.
 */
#include "main/commanddispatch.h"

#include "main/maincommands.h"
#include "settings/outputformats.h"

#include <utility>

namespace kdo {

namespace {

using Action = void (*)(MainCommands&);

// Element names in the order they are compared; "dir" is named and does nothing.
const std::pair<const char*, Action> kClickTable[] = {
    {"play", [](MainCommands& c) { c.play(); }},
    {"pause", [](MainCommands& c) { c.pause(); }},
    {"addfile", [](MainCommands& c) { c.addFiles(); }},
    {"timestop", [](MainCommands& c) { c.stopPreview(); }},
    {"addfolder", [](MainCommands& c) { c.addFolder(); }},
    {"remove", [](MainCommands& c) { c.removeJobs(); }},
    {"clear", [](MainCommands& c) { c.clearJobs(); }},
    {"begin", [](MainCommands& c) { c.setBegin(); }},
    {"end", [](MainCommands& c) { c.setEnd(); }},
    {"convert", [](MainCommands& c) { convertByFormat(c); }},
    {"stop", [](MainCommands& c) { c.stopConversion(); }},
    {"playstop", [](MainCommands& c) { c.stopPreview(); }},
    {"dir", [](MainCommands&) {}},
    {"bardown", [](MainCommands& c) { c.stepBack(); }},
    {"barup", [](MainCommands& c) { c.stepForward(); }},
    {"website", [](MainCommands& c) { c.openHomePage(); }},
    {"file", [](MainCommands& c) { c.popupFileMenu(); }},
    {"settings", [](MainCommands& c) { c.showSettings(); }},
    {"set", [](MainCommands& c) { c.showSettings(); }},
    {"help", [](MainCommands& c) { c.popupHelpMenu(); }},
    {"browse", [](MainCommands& c) { c.chooseOutputFolder(); }},
};

} // namespace

// False when outputFormatInfo has no entry for the index, so such a format goes to the engine.
bool convertsWithFileServer(int format)
{
    const OutputFormatInfo* info = outputFormatInfo(format);
    return info && info->road == FormatRoad::FileServer;
}

void convertByFormat(MainCommands& commands)
{
    // The engine is the fallback for any format not marked for the file server.
    if (convertsWithFileServer(commands.selectedOutputFormat()))
        commands.convertWithFileServer();
    else
        commands.convertWithEngine();
}

void dispatchElementClick(const QString& elementName, MainCommands& commands)
{
    // The table is searched in order and the first match wins; a name not in it does nothing.
    // "settings" and "set" both open the settings, and "timestop" and "playstop" both stop the
    // preview.
    for (const auto& [name, action] : kClickTable) {
        if (elementName == QLatin1String(name)) {
            action(commands);
            return;
        }
    }
}

} // namespace kdo
