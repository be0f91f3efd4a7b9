/*
 * Turns each typed key into the IniFile call for its type, passing section and name as Latin-1
 * and, on reads, the key's default.
 */
#include "settings/settingkeys.h"

#include "settings/inifile.h"

namespace kdo {

// A null QString, so a text key with no entry reads as empty.
QString emptyText()
{
    return {};
}

int readSetting(const IniFile& ini, const IntKey& key)
{
    return ini.readInteger(QLatin1String(key.section), QLatin1String(key.name), key.defaultValue);
}

bool readSetting(const IniFile& ini, const BoolKey& key)
{
    return ini.readBool(QLatin1String(key.section), QLatin1String(key.name), key.defaultValue);
}

QString readSetting(const IniFile& ini, const TextKey& key)
{
    // Calls the key's default function on every read, so a folder-dependent default is computed at
    // that moment.
    return ini.readString(QLatin1String(key.section), QLatin1String(key.name), key.defaultValue());
}

void writeSetting(IniFile& ini, const IntKey& key, int value)
{
    ini.writeInteger(QLatin1String(key.section), QLatin1String(key.name), value);
}

void writeSetting(IniFile& ini, const BoolKey& key, bool value)
{
    ini.writeBool(QLatin1String(key.section), QLatin1String(key.name), value);
}

void writeSetting(IniFile& ini, const TextKey& key, const QString& value)
{
    ini.writeString(QLatin1String(key.section), QLatin1String(key.name), value);
}

} // namespace kdo
