#pragma once

#include <QStringList>

namespace kdo {

class DVideoEdit;
class IVideoFile;

// The first entry of both AVI compressor lists: no compression.
inline constexpr char kFullUncompressed[] = QT_TRANSLATE_NOOP("kdo::ValueLists", "Full Uncompressed");

// The value lists filled from the engines, named after the settings-dialog lists that show them.
// They live from start-up to exit.
struct EngineLists {
    QStringList avicb_vc;     // "Full Uncompressed", then the engine's video compressors
    QStringList avicb_ac;     // "Full Uncompressed", then the engine's audio compressors
    QStringList rmcb_format;  // the file writer's RealMedia profiles
    QStringList wmacb_format; // the audio Windows Media profiles, names without their first 26 characters
    QStringList wmvcb_format; // the WMV8 profiles (fillWmv8ProfileList)
};

// Fills the compressor, RealMedia and WMA lists from the engine and the file writer; the WMV8 list
// is left alone. Thread of the engine and the writer (a job worker's in the batch command).
void fillEngineLists(EngineLists& lists, DVideoEdit& videoEdit, const IVideoFile& videoFileWriter);

// Refills wmvcb_format with every Windows Media profile: profiles 0..23 without the first 26
// characters of their names, profiles from 24 on without the first 16. Thread of the engine.
void fillWmv8ProfileList(EngineLists& lists, DVideoEdit& videoEdit);

} // namespace kdo
