#pragma once

#include <QString>
#include <QStringList>

namespace kdo {

// What the program's command line asks for. Any thread.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // Run: absolute local paths, in the order given. Refuse: empty.
    QStringList paths;
    // ShowHelp, ShowVersion: what to print on standard output. Refuse: the error and the usage
    // text for standard error. Run: warnings about arguments that were skipped, or empty.
    QString text;
    // The exit status of a start that ends here: 0 for help and version, 2 for a refused line.
    int exitCode() const { return action == Action::Refuse ? 2 : 0; }
};

// Reads the arguments (the program's name first): -h/--help, -v/--version, and paths or file://
// URLs of files and folders. Relative paths are resolved against `workingFolder`; URLs of other
// schemes are skipped with a warning.
CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder);

} // namespace kdo
