// Process entry: the application, the real engine, file server, dialogs and skin, and the main
// window they are wired into. The main window makes the program's other windows after itself.
#include "engine/ffmpeg/ffmpegvideoedit.h"
#include "engine/ffmpeg/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/application.h"
#include "main/tfm_main.h"
#include "platform/qtdialogs.h"

int main(int argc, char** argv)
{
    kdo::Application app(argc, argv);
    kdo::Application::setApplicationName(QStringLiteral("KIV Dezud Oriduzaze V1.00"));

    kdo::FfmpegVideoEdit videoEdit;
    kdo::FfmpegVideoFile videoFileRead;
    kdo::FfmpegVideoFile videoFileWrite;
    kdo::QtDialogs dialogs;
    kdo::SurfaceSkin skin;

    kdo::Tfm_main fm_main({videoEdit, videoFileRead, videoFileWrite, dialogs, skin});
    dialogs.setParent(&fm_main);
    app.setErrorHandler([&fm_main] { fm_main.ApplicationEvents1Exception(); });
    fm_main.show();
    return kdo::Application::exec();
}
