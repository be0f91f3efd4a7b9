#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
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

// The usage names the program as its users call it: Qt would name the running executable, or
// "<executable_name>" before the application object exists.
QString helpText(const QCommandLineParser& parser)
{
    const QRegularExpression usageName(QStringLiteral("^Usage: \\S+"));
    return parser.helpText().replace(usageName, QStringLiteral("Usage: kivdezud"));
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Converts video and audio files in batches."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Files and folders to add to the job list, as paths or file:// URLs."),
                                 QStringLiteral("[files...]"));

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Refuse;
        result.text = QStringLiteral("kivdezud: ") + parser.errorText() + QLatin1String("\n\n") + helpText(parser);
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.text = helpText(parser);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.text = QStringLiteral("kivdezud %1\n").arg(QLatin1String(kVersion));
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
