// Process entry: the command line, the hand-over to a program already running, then the
// application, the real engine, file server, dialogs and skin, and the main window they are wired
// into. The main window makes the program's other windows after itself.
#include "app/ffmpegjobengines.h"
#include "dialogs/appicon.h"
#include "engine/av/avlogroute.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/application.h"
#include "main/batchstatusdisplay.h"
#include "main/tfm_main.h"
#include "platform/activitylog.h"
#include "platform/commandline.h"
#include "platform/filenames.h"
#include "platform/instancechannel.h"
#include "platform/paths.h"
#include "platform/qtdialogs.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {

// libav's log callback carries no context: it reaches the log's lines through this, set while the
// window runs.
std::atomic<const kdo::av::LogLines*> g_libavLines{nullptr};

void forwardLibavMessage(void* context, int level, const char* format, va_list args)
{
    if (const kdo::av::LogLines* lines = g_libavLines.load())
        lines->receive(context, level, format, args);
}

// Paths as the system gave them: a name that is not valid UTF-8 keeps its bytes.
QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << kdo::fileNameFromBytes(argv[i]);
    return arguments;
}

// Prints and ends what the command line settles by itself; -1 when the program is to run.
int settleCommandLine(const kdo::CommandLine& line)
{
    std::FILE* out = line.action == kdo::CommandLine::Action::ShowHelp
                          || line.action == kdo::CommandLine::Action::ShowVersion
                       ? stdout
                       : stderr;
    std::fputs(line.text.toLocal8Bit().constData(), out);
    return line.action == kdo::CommandLine::Action::Run ? -1 : line.exitCode();
}

} // namespace

int main(int argc, char** argv)
{
    // Read before any window exists, so --help and --version need no display.
    const kdo::CommandLine line = kdo::parseCommandLine(argumentList(argc, argv), QDir::currentPath());
    if (const int code = settleCommandLine(line); code >= 0)
        return code;

    kdo::Application app(argc, argv);
    // The translations are embedded in the program; the desktop's language list chooses one.
    kdo::installTranslations(app, kdo::desktopLanguages(QProcessEnvironment::systemEnvironment()),
                             QStringLiteral(":/i18n"));
    // Screen readers name the application by this; it is the name the windows carry.
    kdo::Application::setApplicationName(kdo::BatchStatusDisplay::programTitle());
    kdo::Application::setDesktopFileName(QString::fromLatin1(kdo::kApplicationId));
    kdo::Application::setWindowIcon(kdo::applicationIcon());

    if (kdo::InstanceChannel::handOver(line.paths))
        return 0;

    kdo::ActivityLog log(kdo::ActivityLog::defaultFilePath());
    const kdo::av::LogRoute libavRoute(g_libavLines, forwardLibavMessage,
                                       kdo::av::LogLines(kdo::av::kLogLevelWarning,
                                                         [&log](int, const QString& line, Qt::HANDLE thread) {
        log.writeFor(thread, QStringLiteral("libav: ") + line);
                                       }));
    log.write(QStringLiteral("kivdezud started"));

    kdo::FfmpegVideoEdit videoEdit;
    kdo::FfmpegVideoFile videoFileWrite;
    kdo::QtDialogs dialogs;
    kdo::SurfaceSkin skin;

    kdo::Tfm_main fm_main({videoEdit, videoFileWrite, dialogs, skin, log, kdo::FfmpegJobEngines::factory()});
    dialogs.setParent(&fm_main);
    app.setErrorHandler([&fm_main] { fm_main.ApplicationEvents1Exception(); });
    fm_main.show();
    // An error in the first show may have chosen a restart: this process ends before it ever
    // listens, so the new one cannot hand its files back to it and runs on its own.
    if (fm_main.restartChosen())
        return 0;
    kdo::InstanceChannel channel;
    channel.listen();
    QObject::connect(&fm_main, &kdo::Tfm_main::restartStarting, &channel, &kdo::InstanceChannel::stopListening);
    QObject::connect(
        &channel, &kdo::InstanceChannel::pathsReceived, &fm_main,
        [&fm_main](const QStringList& paths) { fm_main.openPaths(paths); }, Qt::QueuedConnection);
    // The first show has run; the paths go in once the window is on the screen.
    QTimer::singleShot(0, &fm_main, [&fm_main, paths = line.paths] { fm_main.openPaths(paths); });
    return kdo::Application::exec();
}
