#pragma once

#include <QString>

namespace kdo {

class MainCommands;

// The convert command: MPEG-1, MPEG-2 and RealMedia go through the video file server, every other
// format (and no selection) through the video engine. GUI thread only.
void convertByFormat(MainCommands& commands);
// Whether output format `format` is converted through the video file server.
bool convertsWithFileServer(int format);

// A click on the skin element `elementName`: the first exactly equal (case-sensitive) name of the
// click table runs its one operation; any other name does nothing. GUI thread only.
void dispatchElementClick(const QString& elementName, MainCommands& commands);

} // namespace kdo
