/*
 * Picks default AVI video and audio compressors by searching the engine's list entries for known
 * name fragments, and keeps the stored entry number consistent with the stored compressor name.
 * Both public reconcile overloads go through one helper, which differs only in whether a missing
 * compressor is reported through a dialog. CompressorKind selects which pair of number and name
 * keys is read and written through the IniFile.
 */
#include "settings/compressorchoice.h"

#include "platform/dialogs.h"
#include "settings/enginelists.h"
#include "settings/inifile.h"
#include "settings/settingkeys.h"
#include "settings/valuelists.h"

#include <QCoreApplication>

#include <initializer_list>

namespace kdo {

namespace {

// Each needle is searched over the whole list before the next one is tried.
int firstContaining(const QStringList& list, std::initializer_list<const char*> needles)
{
    // Needle order is the priority: with the list {"Xvid MPEG-4", "DivX 6"}, "divx" is searched
    // first and gives 1, even though the Xvid entry comes earlier.
    for (const char* needle : needles)
        for (int i = 0; i < list.size(); ++i)
            if (list[i].toLower().contains(QLatin1String(needle)))
                return i;
    // When no needle is found, or the list is empty, the result is entry 0.
    return 0;
}

struct CompressorKeys {
    const IntKey& number;
    const TextKey& name;
};

CompressorKeys keysOf(CompressorKind kind)
{
    if (kind == CompressorKind::Video)
        return {key::AviVc, key::AviVcStr};
    return {key::AviAc, key::AviAcStr};
}

int reconcile(IniFile& ini, const QStringList& list, CompressorKind kind, Dialogs* dialogs,
              const QString& missingMessage)
{
    const CompressorKeys keys = keysOf(kind);
    const QString storedName = readSetting(ini, keys.name);
    // No name stored (a file without the section, or an older or hand-written one): the choice is
    // the first start's, made silently.
    if (storedName.isEmpty()) {
        const int chosen = kind == CompressorKind::Video ? pickDefaultVideoCompressor(list)
                                                         : pickDefaultAudioCompressor(list);
        writeSetting(ini, keys.number, chosen);
        writeSetting(ini, keys.name, entryText(list, chosen));
        return chosen;
    }
    // The stored number still points at an entry whose text equals the stored name, so nothing is
    // written.
    if (entryText(list, readSetting(ini, keys.number)) == storedName)
        return readSetting(ini, keys.number);

    bool found = false;
    // The loop does not stop at the first match, so when names are duplicated the last matching
    // index is the one stored.
    for (int i = 0; i < list.size(); ++i) {
        if (list[i] == storedName) {
            writeSetting(ini, keys.number, i);
            found = true;
        }
    }
    if (!found) {
        if (dialogs)
            dialogs->messageBox(Dialogs::Icon::Information,
                                QCoreApplication::translate("kdo::CompressorChoice", "Information"),
                                missingMessage.arg(storedName), int(Dialogs::Button::Ok), Dialogs::Button::Ok);
        // Both the number and the name are rewritten, so the stored pair no longer names the
        // vanished compressor.
        writeSetting(ini, keys.number, 0);
        writeSetting(ini, keys.name, QString::fromLatin1(kFullUncompressed));
    }
    // Read back after any writes, so the caller gets the repaired number as it now stands in the
    // file.
    return readSetting(ini, keys.number);
}

} // namespace

int pickDefaultVideoCompressor(const QStringList& avicb_vc)
{
    return firstContaining(avicb_vc, {"divx", "xvid"});
}

int pickDefaultAudioCompressor(const QStringList& avicb_ac)
{
    return firstContaining(avicb_ac, {"wma", "windows media audio", "mp3"});
}

int reconcileCompressorChoice(IniFile& ini, const QStringList& list, CompressorKind kind)
{
    return reconcile(ini, list, kind, nullptr, QString());
}

int reconcileCompressorChoice(IniFile& ini, const QStringList& list, CompressorKind kind, Dialogs& dialogs,
                              const QString& missingMessage)
{
    return reconcile(ini, list, kind, &dialogs, missingMessage);
}

void writeDefaultCompressorChoice(IniFile& ini, const EngineLists& lists)
{
    const int video = pickDefaultVideoCompressor(lists.avicb_vc);
    writeSetting(ini, key::AviVc, video);
    writeSetting(ini, key::AviVcStr, entryText(lists.avicb_vc, video));

    const int audio = pickDefaultAudioCompressor(lists.avicb_ac);
    writeSetting(ini, key::AviAc, audio);
    writeSetting(ini, key::AviAcStr, entryText(lists.avicb_ac, audio));
}

} // namespace kdo
