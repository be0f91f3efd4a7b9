#pragma once

#include <QString>

namespace kdo {

// A caption or tool tip of the skin file in the user's language: the texts of the shipped skin are
// translated like the program's own, any other text stays as the skin file has it. Any thread.
QString translatedSkinText(const QString& text);

} // namespace kdo
