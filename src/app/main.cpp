// Process entry: the command line, the hand-over to a program already running, then the
// application, the real engine, file server, dialogs and skin, and the main window they are wired
// into. The main window makes the program's other windows after itself.
#include "dialogs/appicon.h"
#include "engine/convert/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/application.h"
#include "main/tfm_main.h"
#include "platform/commandline.h"
#include "platform/instancechannel.h"
#include "platform/paths.h"
#include "platform/pump.h"
#include "platform/qtdialogs.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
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
    // The translations are embedded in the program; English needs none.
    kdo::installTranslations(app, QLocale::system(), QStringLiteral(":/i18n"));
    kdo::Application::setApplicationName(QStringLiteral("KIV Dezud Oriduzaze V1.00"));
    kdo::Application::setDesktopFileName(QString::fromLatin1(kdo::kApplicationId));
    kdo::Application::setWindowIcon(kdo::applicationIcon());

    if (kdo::InstanceChannel::handOver(line.paths))
        return 0;
    kdo::InstanceChannel channel;
    channel.listen();

    kdo::FfmpegVideoEdit videoEdit;
    kdo::FfmpegVideoFile videoFileRead{kdo::pumpMessages};
    kdo::FfmpegVideoFile videoFileWrite;
    kdo::QtDialogs dialogs;
    kdo::SurfaceSkin skin;

    kdo::Tfm_main fm_main({videoEdit, videoFileRead, videoFileWrite, dialogs, skin});
    dialogs.setParent(&fm_main);
    app.setErrorHandler([&fm_main] { fm_main.ApplicationEvents1Exception(); });
    QObject::connect(
        &channel, &kdo::InstanceChannel::pathsReceived, &fm_main,
        [&fm_main](const QStringList& paths) { fm_main.openPaths(paths); }, Qt::QueuedConnection);
    fm_main.show();
    // The first show has run; the paths go in once the window is on the screen.
    QTimer::singleShot(0, &fm_main, [&fm_main, paths = line.paths] { fm_main.openPaths(paths); });
    return kdo::Application::exec();
}
