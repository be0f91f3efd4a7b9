/*
 * Guards access to the open settings file, throwing instead of dereferencing null.
 */
#include "settings/settingsrecord.h"

#include <stdexcept>

namespace kdo {

IniFile& SettingsRecord::ini() const
{
    if (!settingsIni)
        throw std::logic_error("the settings file is not open");
    return *settingsIni;
}

} // namespace kdo
