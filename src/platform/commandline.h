#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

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

// The start of every command of the program: -h/--help and -v/--version are added to `parser`,
// which has its other options, and the line is parsed. Help and Version carry the text for
// standard output, Refused the error and the usage for standard error; `program` names the
// command in them. Any thread.
struct CommandStart {
    enum class Outcome { Go, Help, Version, Refused };
    Outcome outcome = Outcome::Go;
    QString text;
};
CommandStart startCommand(QCommandLineParser& parser, const QStringList& arguments, const QString& program);

// A problem of a parsed line's values, for standard error: "program: problem", then the usage.
// Any thread.
QString refusalText(const QCommandLineParser& parser, const QString& program, const QString& problem);

// Reads the arguments (the program's name first): -h/--help, -v/--version, and paths or file://
// URLs of files and folders. Relative paths are resolved against `workingFolder`; URLs of other
// schemes are skipped with a warning.
CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder);

} // namespace kdo
