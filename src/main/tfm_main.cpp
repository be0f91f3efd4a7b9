#include "main/tfm_main.h"

#include "dialogs/logwindow.h"
#include "core/makerpages.h"
#include "dialogs/tfm_about.h"
#include "dialogs/tfm_dir.h"
#include "dialogs/tfm_hint.h"
#include "engine/videoedit.h"
#include "main/batchstatusdisplay.h"
#include "main/commanddispatch.h"
#include "main/controlavailability.h"
#include "main/conversiondriver.h"
#include "main/dropintake.h"
#include "main/joblist.h"
#include "main/joblistsession.h"
#include "main/joblistview.h"
#include "main/keyboardaccess.h"
#include "main/keyhook.h"
#include "main/mainmenus.h"
#include "main/outputfolderpanel.h"
#include "main/outputformatpanel.h"
#include "main/previewplayer.h"
#include "main/previewwindow.h"
#include "main/skinlook.h"
#include "main/progressdisplay.h"
#include "main/waitwindowtimer.h"
#include "main/windowlayout.h"
#include "main/windowstate.h"
#include "platform/activitylog.h"
#include "platform/desktopnotifier.h"
#include "platform/dialogs.h"
#include "platform/joblistmove.h"
#include "platform/paths.h"
#include "settings/enginelists.h"
#include "settings/settingsstore.h"
#include "dialogs/tfm_set.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

#include <exception>
#include <utility>

namespace kdo {

namespace {

const QString kKeyHelpPage = QStringLiteral("help/Daderevozorovedur.html");
const QString kContentsPage = QStringLiteral("help/ruriruvorod.html");

// The batch's outcome with the reason of each failed job, the engine's own text included.
void logBatchEnd(ActivityLog& log, const ConversionDriver::BatchSummary& summary)
{
    log.write(QStringLiteral("batch %1: %2 converted, %3 cut short, %4 failed")
                  .arg(summary.stopped ? QStringLiteral("stopped") : QStringLiteral("ended"))
                  .arg(summary.converted)
                  .arg(summary.keptShorter)
                  .arg(summary.failed));
    for (const QString& failure : summary.failures)
        log.write(QStringLiteral("failed ") + failure);
}

} // namespace

Tfm_main::Tfm_main(MainServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("fm_main"));
    setWindowTitle(BatchStatusDisplay::programTitle());
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    // The skin sets the size at the first show; the window manager chooses the place.
    setFixedSize(702, 444);
    createParts();
    createWindows();
    connectSkin();
}

// The job list's rows go with its view while the window's children are destroyed; by then the
// controls they would update are gone.
Tfm_main::~Tfm_main()
{
    disconnect(m_jobList->LV()->model(), nullptr, this, nullptr);
}

void Tfm_main::createParts()
{
    const HandlerGuard handlerGuard = [this](const std::function<void()>& body) { guard(body); };
    m_formatPanel = new OutputFormatPanel(this, m_state.settings, handlerGuard);
    m_progress = std::make_unique<ProgressDisplay>(m_state, m_skinElements, *m_formatPanel);
    m_jobList = new JobList(
        this, m_state,
        JobList::Services{m_services.videoEdit, m_services.dialogs,
                          [this](const QString& caption, const QString& start) { return chooseFolder(caption, start); },
                          m_skinElements, [this] { m_formatPanel->hideFormatList(); }, handlerGuard});
    m_outputFolder = new OutputFolderPanel(this, m_state.settings,
                                           [this](const QString& caption, const QString& start) {
        return chooseFolder(caption, start);
    });
    m_menus = new MainMenus(this, *this, handlerGuard);
    connect(m_jobList->LV(), &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { m_menus->popupJobListMenu(m_jobList->LV()->viewport()->mapToGlobal(pos)); });
    m_keyHook = new KeyHook([this] { guard([this] { openKeyHelp(); }); }, [this] { guard([this] { removeJobs(); }); },
                            this);
    QCoreApplication::instance()->installEventFilter(m_keyHook);
    m_keyboard = new KeyboardAccess(this, *m_jobList, *m_formatPanel);
    new DropIntake(this, m_state, [this](const QStringList& paths) {
        guard([this, paths] { runIntake([this, paths] { m_jobList->addPaths(paths); }); });
    });

    m_videoEdit1 = m_services.videoEdit.previewSurface();
    m_videoEdit1->setParent(this);
    m_videoEdit1->setObjectName(QStringLiteral("VideoEdit1"));
    m_videoEdit1->setGeometry(80, 248, 100, 50);
    m_player = new PreviewPlayer(this, m_state,
                                 PreviewPlayer::Services{m_services.videoEdit, m_videoEdit1, *m_jobList, m_skinElements,
                                                         *m_formatPanel, *m_progress, handlerGuard});
}

// In this order after the main window; each is hidden until it is shown.
void Tfm_main::createWindows()
{
    m_fmDir = new Tfm_dir(this);
    m_fmHint = new Tfm_hint(m_services.skin, this);
    m_fmAbout = new Tfm_about(m_services.dialogs, this);
    m_fmSet = new Tfm_set(this, m_state.settings, m_state.valueLists, m_services.videoEdit, m_services.dialogs,
                          *m_fmDir, *m_formatPanel, [this](const std::function<void()>& body) { guard(body); });
    m_logWindow = new LogWindow(m_services.log, this);
    createConversion();
}

// The conversion driver shows its wait window through the main window's Timer1.
void Tfm_main::createConversion()
{
    const HandlerGuard handlerGuard = [this](const std::function<void()>& body) { guard(body); };
    m_timer1 = new WaitWindowTimer(this, m_state, *m_fmHint, handlerGuard);
    m_driver = new ConversionDriver(
        this, m_state,
        ConversionDriver::Services{m_services.videoEdit, m_services.jobEngines, m_services.dialogs, *m_jobList,
                                   [this](int value) { m_progress->showJobProgress(value); }, *m_formatPanel, *m_timer1,
                                   [this] { stopPreview(); }, handlerGuard, &m_services.log});
    moveJobListFromVersionedFolder();
    m_jobListSession = new JobListSession(this, *m_jobList, m_state, m_services.dialogs, jobListFilePath());
    m_layout = new WindowLayout(this, WindowLayout::Services{m_services.skin, m_state, m_skinElements, *m_progress,
                                                             *m_formatPanel, *m_jobList->LV(), windowStateFilePath()});
    m_batchStatus = std::make_unique<BatchStatusDisplay>(this, m_skinElements);
    connect(m_driver, &ConversionDriver::batchStarted, this, [this] {
        m_services.log.write(QStringLiteral("batch started: %1 rows").arg(m_jobList->rowCount()));
        showControlStates();
    });
    connect(m_driver, &ConversionDriver::batchMoved, this,
            [this](const ConversionDriver::BatchPlace& place) { m_batchStatus->showPlace(place); });
    connect(m_driver, &ConversionDriver::batchStopping, this, [this] {
        m_services.log.write(QStringLiteral("batch stopping"));
        m_batchStatus->showStopping();
        showControlStates();
    });
    connect(m_driver, &ConversionDriver::batchEnded, this, [this](const ConversionDriver::BatchSummary& summary) {
        m_batchStatus->showEnded(summary);
        logBatchEnd(m_services.log, summary);
        batchEnded(batchEndText(summary), summary.stopped);
    });
    // Controls follow the rows: with no job nothing can be removed, converted or previewed.
    QAbstractItemModel* rows = m_jobList->LV()->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { showControlStates(); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { showControlStates(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { showControlStates(); });
}

// The look of every control whose command cannot act now; the commands keep their own checks.
void Tfm_main::showControlStates()
{
    const bool batch = m_state.converting;
    const bool jobs = m_jobList->rowCount() > 0;
    for (const ControlNeed& control : menuItemNeeds())
        m_menus->setItemEnabled(QString::fromLatin1(control.name), commandCanAct(control.need, batch, jobs));
    // Stop also ends an intake of files.
    const bool intake = m_runningIntakes > 0;
    if (intake)
        m_menus->setItemEnabled(QStringLiteral("Stop3Click"), true);
    SkinElement* root = skinRoot();
    if (!root)
        return;
    for (const ControlNeed& control : skinElementNeeds())
        if (SkinElement* element = root->findElement(QString::fromLatin1(control.name)))
            element->setEnabled(commandCanAct(control.need, batch, jobs));
    if (SkinElement* stop = root->findElement(QStringLiteral("stop")); stop && intake)
        stop->setEnabled(true);
}

// A user who turned to another window (or minimised this one) learns of the end from the desktop;
// a batch that the window's close stopped ends silently, and the close goes on.
void Tfm_main::batchEnded(const QString& endText, bool stopped)
{
    showControlStates();
    if (m_state.closing) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    if (isVisible() && !isActiveWindow())
        DesktopNotifier::notify(stopped ? tr("Conversion stopped") : tr("Conversion finished"), endText);
}

void Tfm_main::convertWithEngine()
{
    m_driver->convertWithEngine();
}

void Tfm_main::convertWithFileServer()
{
    m_driver->convertWithFileServer();
}

void Tfm_main::stopConversion()
{
    stopIntake();
    m_driver->stopConversion();
}

// Stop and the close end an intake of files before its next file, as they end a batch; the
// request lasts until the outermost intake has ended, so nested intakes end too.
void Tfm_main::runIntake(const std::function<void()>& intake)
{
    struct Running {
        Tfm_main& window;
        explicit Running(Tfm_main& w)
            : window(w)
        {
            ++window.m_runningIntakes;
            window.showControlStates();
        }
        ~Running()
        {
            if (--window.m_runningIntakes == 0)
                window.m_state.stopIntakeRequested = false;
            window.showControlStates();
        }
    } running(*this);
    intake();
}

void Tfm_main::stopIntake()
{
    if (m_runningIntakes > 0)
        m_state.stopIntakeRequested = true;
}

void Tfm_main::convertFailedAndInterrupted()
{
    if (convertsWithFileServer(selectedOutputFormat()))
        m_driver->convertFailedWithFileServer();
    else
        m_driver->convertFailedWithEngine();
}

// A running batch keeps them for after it ends.
bool Tfm_main::hasFailedOrInterruptedJobs() const
{
    return !m_state.converting && m_driver->hasFailedOrInterruptedJobs();
}

void Tfm_main::play()
{
    m_player->play();
}
void Tfm_main::pause()
{
    m_player->pause();
}
void Tfm_main::stopPreview()
{
    m_player->stopPreview();
}
void Tfm_main::setBegin()
{
    m_player->setBegin();
}
void Tfm_main::setEnd()
{
    m_player->setEnd();
}
void Tfm_main::stepBack()
{
    m_player->stepBack();
}
void Tfm_main::stepForward()
{
    m_player->stepForward();
}
void Tfm_main::showPreviewWindow()
{
    if (!m_previewWindow)
        m_previewWindow = new PreviewWindow(
            *m_player, *m_jobList, m_services.videoEdit.newPreviewView(), m_services.videoEdit.overview(),
            [this](const std::function<void()>& body) { guard(body); }, this);
    m_previewWindow->show();
    m_previewWindow->raise();
    m_previewWindow->activateWindow();
}

void Tfm_main::connectSkin()
{
    connect(&m_services.skin, &Skin::OnClick, this,
            [this](const QString& source) { guard([this, source] { Skin1Click(source); }); });
    connect(&m_services.skin, &Skin::OnMouseDown, this,
            [this](const QString& source) { guard([this, source] { Skin1MouseDown(source); }); });
    connect(&m_services.skin, &Skin::OnMouseUp, this,
            [this](const QString& source) { guard([this, source] { m_player->Skin1MouseUp(source); }); });
    connect(&m_services.skin, &Skin::OnScrollTrack, this,
            [this](const QString& source) { guard([this, source] { m_player->Skin1ScrollTrack(source); }); });
}

void Tfm_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_firstShowDone)
        return;
    m_firstShowDone = true;
    guard([this] { FormShow(); });
}

// A running batch is stopped first; the window stays, saying it is stopping, until its jobs have
// wound down, and then closes.
void Tfm_main::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    guard([this, &canClose] { canClose = FormCloseQuery(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void Tfm_main::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_layout)
        guard([this] { m_layout->relayout(); });
}

// First show: value lists, settings (which restore the format panel), flags, skin, controls.
void Tfm_main::FormShow()
{
    fillEngineLists(m_state.valueLists, m_services.videoEdit, m_services.videoFileWrite);

    const QString path = settingsFilePath();
    // A link that leads nowhere is there, only unreadable: the load says so, as for a named pipe.
    if (const QFileInfo entry(path); entry.exists() || entry.isSymLink())
        loadSettings(m_state.settings, path, *m_formatPanel, m_services.dialogs);
    else
        createDefaultSettings(m_state.settings, path, *m_formatPanel, m_state.valueLists);

    m_state.resetAtFirstShow();
    bindSkinElements(m_services.skin, this, m_skinElements, m_state, *m_progress);
    applySkinLook(m_services.skin);
    placeControlsAtFirstShow();
    m_layout->start();
    if (SkinElement* root = m_services.skin.windowRoot(this))
        m_keyboard->arrange(*root);
    m_jobListSession->restoreAtStart();
    showControlStates();
}

void Tfm_main::placeControlsAtFirstShow()
{
    m_jobList->placeAtFirstShow();
    m_videoEdit1->hide();
    m_videoEdit1->setGeometry(387, 245, 247, 121);
    m_formatPanel->placeAtFirstShow();
    if (SkinElement* root = skinRoot())
        for (const auto& [control, caption] :
             {std::pair{m_formatPanel->rb_original(), "original"}, std::pair{m_formatPanel->rb_custom(), "custom"}})
            if (SkinElement* element = root->findElement(QString::fromLatin1(caption)))
                new SkinCaptionLink(control, *element);
    m_formatPanel->showLastUsedFrameSize(m_state.settings.outputWidth, m_state.settings.outputHeight);
    m_outputFolder->showFolder();
}

// Work in progress stops before the settings and the job list are saved, so the saved state is the
// final one: a batch's jobs wind down first (false: the close waits for the batch's end).
bool Tfm_main::FormCloseQuery()
{
    stopIntake();
    if (m_state.converting) {
        m_state.closing = true;
        stopConversion();
    }
    if (m_state.previewActive)
        stopPreview();
    if (m_state.stopping)
        return false;
    m_jobListSession->saveAtClose();
    m_layout->save();
    if (m_state.settings.settingsIni)
        m_formatPanel->storeFrameSize();
    saveSettings(m_state.settings, *m_formatPanel);
    return true;
}

void Tfm_main::guard(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        m_services.log.write(QStringLiteral("error: ") + QString::fromUtf8(error.what()));
        ApplicationEvents1Exception();
    } catch (...) {
        m_services.log.write(QStringLiteral("error: of an unknown kind"));
        ApplicationEvents1Exception();
    }
}

// The error's own text is never shown: the user is offered a restart instead.
void Tfm_main::ApplicationEvents1Exception()
{
    // Errors of the close that a chosen restart runs are dropped: the restart is under way.
    if (m_restarting)
        return;
    const Dialogs::Button answer = m_services.dialogs.messageBox(
        Dialogs::Icon::Information, tr("Information"), tr("A system error occurs,do you want to restart this program?"),
        Dialogs::Button::Yes | Dialogs::Button::No, Dialogs::Button::Yes);
    if (answer == Dialogs::Button::No)
        return;
    m_restarting = true;
    close();
    emit restartStarting();
    m_services.dialogs.startProgram(QCoreApplication::applicationFilePath(), {});
    // Ends every running event loop, modal ones included, so the process ends even when the
    // error came from inside a dialog.
    QCoreApplication::quit();
}

void Tfm_main::Skin1Click(const QString& source)
{
    dispatchElementClick(source, *this);
}

void Tfm_main::Skin1MouseDown(const QString& source)
{
    m_player->Skin1MouseDown(source);
}

QString Tfm_main::chooseFolder(const QString& caption, const QString& startFolder)
{
    return kdo::chooseFolder(m_services.dialogs, *m_fmDir, caption, startFolder);
}

void Tfm_main::openPaths(const QStringList& paths)
{
    showNormal();
    raise();
    activateWindow();
    m_jobListSession->afterRestore(
        [this, paths] { guard([this, paths] { runIntake([this, paths] { m_jobList->addPaths(paths); }); }); });
}

void Tfm_main::addFiles()
{
    runIntake([this] { m_jobList->addFiles(); });
}
void Tfm_main::addFolder()
{
    runIntake([this] { m_jobList->addFolder(); });
}
void Tfm_main::removeJobs()
{
    m_jobList->removeJobs();
}
void Tfm_main::clearJobs()
{
    m_jobList->clearJobs();
}

int Tfm_main::selectedOutputFormat() const
{
    return m_formatPanel->selectedOutputFormat();
}

void Tfm_main::showSettings()
{
    m_fmSet->showModal();
    m_outputFolder->showFolder();
}

void Tfm_main::chooseOutputFolder()
{
    if (!m_state.converting)
        m_outputFolder->browse();
}
void Tfm_main::showAbout()
{
    m_fmAbout->exec();
}
void Tfm_main::showLog()
{
    if (m_logWindow->isVisible())
        m_logWindow->reload();
    m_logWindow->show();
    m_logWindow->raise();
    m_logWindow->activateWindow();
}
void Tfm_main::popupFileMenu()
{
    m_menus->popupFileMenu(skinElementLeft(QStringLiteral("file"), MainMenus::kFileMenuOffset.x()));
}
void Tfm_main::popupHelpMenu()
{
    m_menus->popupHelpMenu(skinElementLeft(QStringLiteral("help"), MainMenus::kHelpMenuOffset.x()));
}
int Tfm_main::skinElementLeft(const QString& name, int otherwise)
{
    SkinElement* root = skinRoot();
    SkinElement* element = root ? root->findElement(name) : nullptr;
    return element ? element->layoutRect().left : otherwise;
}
SkinElement* Tfm_main::skinRoot()
{
    return m_firstShowDone ? m_services.skin.windowRoot(this) : nullptr;
}
void Tfm_main::openHomePage()
{
    m_services.dialogs.openUrl(QString::fromLatin1(kMakerHomePage));
}
void Tfm_main::openContactPage()
{
    m_services.dialogs.openUrl(QString::fromLatin1(kMakerContactPage));
}

void Tfm_main::openHelpContents()
{
    m_services.dialogs.openPath(dataFolder() + QLatin1Char('/') + kContentsPage);
}

// The key help is looked for in the current folder first, as a program started from its own
// folder finds it; a program started from elsewhere finds it in its data folder.
void Tfm_main::openKeyHelp()
{
    const QString local = QDir::current().absoluteFilePath(kKeyHelpPage);
    m_services.dialogs.openPath(QFileInfo::exists(local) ? local : dataFolder() + QLatin1Char('/') + kKeyHelpPage);
}

void Tfm_main::exitProgram()
{
    close();
}

} // namespace kdo
