#pragma once

#include <QString>
#include <QStringList>

namespace kdo {

class Dialogs;
class IniFile;

// The automatic choice of the AVI compressors and the repair of a stored choice whose compressor
// moved or disappeared. Thread of the settings file and the engine lists (a job worker's in the
// batch command).

// The first entry of avicb_vc containing "divx", else the first containing "xvid" (both without
// regard to case), else 0.
int pickDefaultVideoCompressor(const QStringList& avicb_vc);
// The first entry of avicb_ac containing "wma", else "windows media audio", else "mp3", else 0.
int pickDefaultAudioCompressor(const QStringList& avicb_ac);

struct EngineLists;

// The first start's automatic choice of both AVI compressors, written into [AVI] VC, VCStr, AC
// and ACStr. Writes raise IniWriteError.
void writeDefaultCompressorChoice(IniFile& ini, const EngineLists& lists);

enum class CompressorKind { Video, Audio }; // [AVI] VC/VCStr with avicb_vc, or AC/ACStr with avicb_ac

// Keeps the stored entry number pointing at the stored compressor name: when entry VC no longer
// has the text VCStr, VC becomes the entry that has it; when none has it, the choice falls back to
// entry 0, "Full Uncompressed". Without a stored name (no [AVI] section) the choice becomes the
// first start's, pickDefault…Compressor's. Returns the stored number as it then reads. Writes raise
// IniWriteError.
int reconcileCompressorChoice(IniFile& ini, const QStringList& list, CompressorKind kind);
// The same, and a compressor that is gone (a name stored, not in the list) is reported once by `missingMessage`, a whole sentence
// with %1 for the compressor's name.
int reconcileCompressorChoice(IniFile& ini, const QStringList& list, CompressorKind kind, Dialogs& dialogs,
                              const QString& missingMessage);

} // namespace kdo
