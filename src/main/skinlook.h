#pragma once

#include <QPalette>

namespace kdo {

class Skin;

// The look of the program's ordinary windows (the preview's own window, the settings dialog, the
// message boxes, the folder chooser and the file dialog Qt draws itself) taken from the skin that
// paints the main window: Qt's Fusion style in a palette of the skin's colours, so that the program
// looks like one program on every desktop. GUI thread only.

// `base` with the skin's colours in the roles they stand for; a colour the skin does not name
// leaves its roles as they were.
QPalette skinPalette(const Skin& skin, QPalette base);
// Gives the application the Fusion style and the skin's palette; a skin without named colours
// changes nothing.
void applySkinLook(const Skin& skin);

} // namespace kdo
