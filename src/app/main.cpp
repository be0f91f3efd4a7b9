// Process entry: the application, the real engine, file server and dialogs, and the main window
// they are wired into.
#include "engine/ffmpeg/ffmpegvideoedit.h"
#include "engine/ffmpeg/videofile.h"
#include "main/tfm_main.h"
#include "platform/qtdialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIV Dezud Oriduzaze V1.00"));

    kdo::FfmpegVideoEdit videoEdit;
    kdo::FfmpegVideoFile videoFileRead;
    kdo::FfmpegVideoFile videoFileWrite;
    kdo::QtDialogs dialogs;

    kdo::Tfm_main fm_main({videoEdit, videoFileRead, videoFileWrite, dialogs});
    dialogs.setParent(&fm_main);
    fm_main.show();
    return QApplication::exec();
}
