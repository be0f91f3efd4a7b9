#pragma once

#include "platform/commandline.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kdo {

// What the batch command's line asks for. Any thread.
struct BatchOptions {
    // The frame size: the one stored for the format in the settings, the source's own, or given.
    enum class Size { Stored, Original, Custom };
    // What the command does: convert, print the extensions a folder scan takes, or merge result files.
    enum class Mode { Convert, ListExtensions, Summarize };
    // One share of the sorted inputs: the ones whose place modulo `count` is `index` (0-based).
    struct Shard {
        int index = 0;
        int count = 1;
    };

    // Go, or a start that ends here: Help and Version print `text` on standard output, Refused on
    // standard error.
    CommandStart::Outcome outcome = CommandStart::Outcome::Go;
    QString text;
    Mode mode = Mode::Convert;

    std::optional<int> format; // an output format index; none: the settings' format
    QString outputFolder;      // absolute; empty: the settings' output folder
    Size size = Size::Stored;
    int width = 0;
    int height = 0;
    std::optional<double> begin; // seconds
    std::optional<double> end;
    int jobs = 1;
    QString settingsPath; // absolute; empty: the user's settings file
    QString logPath;      // absolute; empty: no log file
    bool verbose = false; // the media libraries' messages on standard error
    bool quiet = false;
    bool json = false;
    QString jsonFile; // absolute; empty: the records go to standard output alone (under --json)
    bool skipExisting = false;
    bool keepStopped = false; // a stopped job's shorter file stays
    std::optional<bool>
        keep;          // copy the streams that fit (--keep) or encode all (--no-keep); none: the settings' choice
    QString filesFrom; // absolute, or "-" for standard input; empty: none
    bool nulSeparated = false; // the --files-from list is separated by NUL bytes, not lines
    std::optional<Shard> shard;
    QString mirrorRoot;   // absolute; empty: every output goes straight into the output folder
    QStringList paths;    // absolute, in the order given; under Summarize the result files
    bool pending = false; // Summarize: print the sources still to convert instead of the records

    // The exit status of a start that ends here: 0 for help and version, 2 for a refused line.
    int exitCode() const { return outcome == CommandStart::Outcome::Refused ? 2 : 0; }
};

// Reads the arguments (the program's name first). Relative paths are resolved against
// `workingFolder`; --jobs defaults to `defaultJobs`.
BatchOptions parseBatchOptions(const QStringList& arguments, const QString& workingFolder, int defaultJobs);

} // namespace kdo
