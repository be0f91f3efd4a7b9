#pragma once

#include <QString>
#include <QStringList>

namespace kdo {

class DVideoEdit;
class IniFile;

// One engine job: the span of a source (seconds; the end may be kClipToSourceEnd) and its output.
struct EngineJob {
    QString source;
    double begin = 0;
    double end = 0;
    QString output;
};

// Selects the engine's audio Windows Media profile whose name contains the entry of `wmaFormats`
// that [WMA] Format names; false when none does. Empties the engine's clip list. Thread of the engine.
bool selectWmaProfile(DVideoEdit& engine, const IniFile& ini, const QStringList& wmaFormats);

// Starts the conversion of `job` into `format` on an engine that FormatSetup has set up: video
// formats and M4A through ConvertToFile, MP3, WMA and WAV with the values of their sections (WMA
// after selectWmaProfile). True when the engine has started, and then exactly one OnComplete
// follows. Thread of the engine.
bool startEngineConversion(DVideoEdit& engine, const IniFile& ini, int format, const EngineJob& job);

} // namespace kdo
