#pragma once

#include "batch/batchoptions.h"
#include "engine/engineerror.h"
#include "settings/inifile.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace kdo {

// What every job of a batch shares: the output format, the frame size choice and a copy of the
// settings in memory (the settings file itself is never written). Copied into each worker.
struct BatchSettings {
    int format = 0;
    BatchOptions::Size size = BatchOptions::Size::Stored;
    int width = 0;
    int height = 0;
    IniFile ini{QString()};
    // There was no settings file: the first start's automatic compressor choice applies.
    bool firstStart = false;
};

// One source of the batch and the output name reserved for it.
struct BatchJob {
    int id = 0;
    QString source;
    QString output;
    std::optional<double> begin; // seconds
    std::optional<double> end;
};

// How a job ended; Refused: the intake did not take the source.
struct BatchJobOutcome {
    enum class Status { Converted, Failed, Stopped, Skipped, Refused };
    int id = 0;
    Status status = Status::Failed;
    FailureKind kind = FailureKind::None; // why it failed
    QString reason;                       // why it failed or was skipped, in words for the user; empty otherwise
    double seconds = 0;                   // wall time of the job
    QStringList kept;                     // "video", "audio": the kinds of stream copied as they were
    bool retry = false;                   // Refused: this machine could not read the source, another may
};

} // namespace kdo

Q_DECLARE_METATYPE(kdo::BatchJob)
Q_DECLARE_METATYPE(kdo::BatchJobOutcome)
