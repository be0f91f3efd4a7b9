#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace kdo {

namespace {

constexpr const char* kVersion = KDO_VERSION;

// A file:// URL becomes its local path; a path stays a path; another URL is not ours to open.
QString localPath(const QString& argument, const QDir& workingFolder, QString& warnings)
{
    QUrl url(argument);
    if (url.isLocalFile()) {
        // file://localhost/x is the local /x, not a share on a host.
        if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            url.setHost(QString());
        return QDir::cleanPath(url.toLocalFile());
    }
    // One letter before ':' would be a drive, not a scheme, where drives exist.
    if (url.isValid() && url.scheme().size() > 1 && argument.contains(QLatin1String("://"))) {
        warnings += QStringLiteral("kivdezud: only local files can be opened, skipped: %1\n").arg(argument);
        return {};
    }
    return QDir::cleanPath(workingFolder.absoluteFilePath(argument));
}

// The usage names the program as its users call it. Qt names it as it was started (the path as
// typed, blanks and all, or "<executable_name>" before the application object exists) after a
// "Usage" that a translation may word otherwise: the name is found by its value, not by that word.
QString helpText(const QCommandLineParser& parser, const QString& program)
{
    const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                         : QStringLiteral("<executable_name>");
    QString text = parser.helpText();
    const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
    if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, started.size(), program);
    return text;
}

} // namespace

CommandStart startCommand(QCommandLineParser& parser, const QStringList& arguments, const QString& program)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(arguments))
        return {CommandStart::Outcome::Refused, refusalText(parser, program, parser.errorText())};
    if (parser.isSet(help))
        return {CommandStart::Outcome::Help, helpText(parser, program)};
    if (parser.isSet(version))
        return {CommandStart::Outcome::Version, QStringLiteral("%1 %2\n").arg(program, QLatin1String(kVersion))};
    return {};
}

QString refusalText(const QCommandLineParser& parser, const QString& program, const QString& problem)
{
    return program + QStringLiteral(": ") + problem + QLatin1String("\n\n") + helpText(parser, program);
}

CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Converts video and audio files in batches."));
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Files and folders to add to the job list, as paths or file:// URLs."),
                                 QStringLiteral("[files...]"));

    CommandLine result;
    const CommandStart start = startCommand(parser, arguments, QStringLiteral("kivdezud"));
    if (start.outcome != CommandStart::Outcome::Go) {
        using enum CommandStart::Outcome;
        result.action = start.outcome == Refused ? CommandLine::Action::Refuse
                      : start.outcome == Help    ? CommandLine::Action::ShowHelp
                                                 : CommandLine::Action::ShowVersion;
        result.text = start.text;
        return result;
    }
    const QDir folder(workingFolder);
    for (const QString& argument : parser.positionalArguments()) {
        const QString path = localPath(argument, folder, result.text);
        if (!path.isEmpty())
            result.paths << path;
    }
    return result;
}

} // namespace kdo
