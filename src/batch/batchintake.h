#pragma once

#include "batch/batchjob.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kdo {

class BatchReport;
class DVideoEdit;
class IniFile;
class StopSignals;

struct BatchSource {
    QString path;
    double seconds = 0; // as the probe gave it
};

struct IntakeRefusal {
    QString path;
    QString reason;
    // This machine could not read it (permission, a missing copy): another machine, or a later
    // run, may convert it. Otherwise the refusal is final: converting it again gives the same.
    bool retry = false;
};

struct BatchIntake {
    std::vector<BatchSource> accepted;
    std::vector<IntakeRefusal> refused;
    QStringList notProbed; // left when a stop came during the intake
};

// Takes `files` (see expandInputs) as the window's intake does: a source is taken when `prober`
// gives it at least kShortestAccepted seconds, else refused with the reason. A file this user
// cannot open is refused for that (retry) before any probe; a folder in the list (one that gave
// no files) is refused as unreadable (retry) or as holding no media. `stopRequested`, when given,
// is asked before each file: once it says yes, the rest are left unprobed. Thread of the prober.
BatchIntake takeSources(const QStringList& files, DVideoEdit& prober, const std::function<bool()>& stopRequested = {});

// The settings the batch converts with: the settings file at `path`, read once and kept as a copy
// in memory that is never written, with the command line's format, frame size and keep choice. A
// file that cannot be read, and a choice that does not apply to the format, are warned about on
// `report`. Main thread.
BatchSettings batchSettings(const BatchOptions& options, const QString& path, BatchReport& report);

// The folder the outputs go to: the command line's, else the settings', absolute and ending in a
// slash. Any thread.
QString batchOutputFolder(const BatchOptions& options, const IniFile& settings);

// Makes `folder` when it is missing; the problem in words when it cannot be written, empty when it
// can. By its bytes, so a name that is not UTF-8 is the very folder the outputs go to. Any thread.
QString prepareOutputFolder(const QString& folder);

// An output folder that cannot be written: warned about, and every one of `files` failed unprobed.
// Main thread.
void reportUnwritableFolder(const QString& folder, const QString& problem, const QStringList& files,
                            BatchReport& report);

// takeSources for the batch command: the refused and the unprobed are reported; a stop signal
// ends the probes at once. Main thread.
BatchIntake takeBatchSources(const QStringList& files, DVideoEdit& prober, const StopSignals& stopSignals,
                             BatchReport& report);

} // namespace kdo
