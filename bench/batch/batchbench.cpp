// batchbench FORMAT OUTPUT_FOLDER SOURCE...: converts the sources as one batch in output format
// FORMAT (0..16) with the settings a first start stores, through the conversion driver, the real
// engine and the real file server, as the program does, with BENCH_FILES_AT_ONCE files at once
// (the [Video] FilesAtOnce value; default 1); prints the wall and CPU time, the rows' statuses
// and the longest times the event loop went without running while the batch ran (how long the
// window could not react), the wait window's deliberate pauses left out.
#include "app/ffmpegjobengines.h"
#include "dialogs/tfm_hint.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/skinbinding.h"
#include "main/waitwindowtimer.h"
#include "platform/qtdialogs.h"
#include "settings/enginelists.h"
#include "settings/outputformats.h"
#include "settings/settingsstore.h"

#include "../cputime.h"
#include "../gapmeter.h"

#include <QApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

// Answers the file dialog of the intake with the sources; everything else as the real dialogs do.
class SourceDialogs final : public kdo::Dialogs {
public:
    explicit SourceDialogs(QStringList sources)
        : m_sources(std::move(sources))
    {
    }
    Button messageBox(Icon, const QString&, const QString& text, Buttons, Button defaultButton) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return defaultButton;
    }
    QStringList openFiles(const QString&, const QString&, const QStringList&, QPoint) override { return m_sources; }
    void openUrl(const QString&) override {}
    void openPath(const QString&) override {}
    void startProgram(const QString&, const QStringList&) override {}

private:
    QStringList m_sources;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: batchbench FORMAT OUTPUT_FOLDER SOURCE...\n");
        return 2;
    }
    const int format = QString::fromLocal8Bit(argv[1]).toInt();
    QStringList sources;
    for (int i = 3; i < argc; ++i)
        sources << QString::fromLocal8Bit(argv[i]);

    QTemporaryDir config;
    kdo::FfmpegVideoEdit videoEdit;
    kdo::FfmpegVideoFile videoFileWrite;
    SourceDialogs dialogs(sources);
    kdo::SurfaceSkin skin;
    skin.loadSkinFile(kdo::skinFilePath());
    QWidget host;
    kdo::MainState state;
    kdo::BoundSkinElements elements;
    const kdo::HandlerGuard guard = [](const std::function<void()>& body) { body(); };

    kdo::OutputFormatPanel panel(&host, state.settings, guard);
    kdo::fillEngineLists(state.valueLists, videoEdit, videoFileWrite);
    kdo::createDefaultSettings(state.settings, config.filePath("roradurezadadez.ini"), panel, state.valueLists);
    state.settings.outputFolder = QString::fromLocal8Bit(argv[2]);
    panel.selectOutputFormat(format);
    panel.applyOutputFormat();

    kdo::JobList jobs(
        &host, state,
        {videoEdit, dialogs, [](const QString&, const QString&) { return QString(); }, elements, {}, guard});
    kdo::Tfm_hint hint(skin, &host);
    kdo::WaitWindowTimer timer1(nullptr, state, hint, guard);
    kdo::ConversionDriver driver(
        nullptr, state,
        {videoEdit, kdo::FfmpegJobEngines::factory(), dialogs, jobs, [](int) {}, panel, timer1, {}, guard});
    jobs.addFiles();
    state.settings.ini().writeInteger(QStringLiteral("Video"), QStringLiteral("FilesAtOnce"),
                                      qEnvironmentVariableIntValue("BENCH_FILES_AT_ONCE") > 0
                                          ? qEnvironmentVariableIntValue("BENCH_FILES_AT_ONCE")
                                          : 1);

    // The wait-window timer's 2 s pause blocks on purpose; it tells where it begins and ends.
    GapMeter meter;
    QObject::connect(&timer1, &kdo::WaitWindowTimer::pauseStarted, [&] { meter.pauseStarted(); });
    QObject::connect(&timer1, &kdo::WaitWindowTimer::pauseEnded, [&] { meter.pauseEnded(); });

    QEventLoop untilEnded;
    QObject::connect(&driver, &kdo::ConversionDriver::batchEnded, &untilEnded, &QEventLoop::quit, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuSeconds();
    meter.start();
    const kdo::OutputFormatInfo* info = kdo::outputFormatInfo(format);
    if (info && info->road == kdo::FormatRoad::FileServer)
        driver.convertWithFileServer();
    else
        driver.convertWithEngine();
    if (state.converting)
        untilEnded.exec();
    const qint64 elapsed = clock.elapsed();
    const double cpu = cpuSeconds() - cpuBefore;
    meter.stop();

    QStringList statuses;
    for (int row = 0; row < jobs.rowCount(); ++row)
        statuses << jobs.LV()->topLevelItem(row)->text(3);
    meter.print();
    std::printf("rows %d\nwall_ms %lld\ncpu_s %.2f\nstatuses %s\n", jobs.rowCount(), static_cast<long long>(elapsed),
                cpu, qPrintable(statuses.join(' ')));
    std::printf("avi_compressors %s / %s\n",
                qPrintable(state.valueLists.avicb_vc.value(state.settings.ini().readInteger("AVI", "VC", 0))),
                qPrintable(state.valueLists.avicb_ac.value(state.settings.ini().readInteger("AVI", "AC", 0))));
    return statuses.count(QStringLiteral("Finish")) == jobs.rowCount() ? 0 : 1;
}
