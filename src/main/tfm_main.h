#pragma once

#include "main/maincommands.h"
#include "main/mainservices.h"
#include "core/mainstate.h"
#include "main/skinbinding.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace kdo {

class BatchStatusDisplay;
class ConversionDriver;
class JobList;
class JobListSession;
class KeyHook;
class KeyboardAccess;
class LogWindow;
class MainMenus;
class OutputFolderPanel;
class OutputFormatPanel;
class PreviewPlayer;
class PreviewWindow;
class ProgressDisplay;
class Tfm_about;
class Tfm_dir;
class Tfm_hint;
class Tfm_set;
class WaitWindowTimer;
class WindowLayout;

// The main window fm_main: creates the program's other windows, runs the first-show steps (value
// lists, settings, flags, skin, control placement), routes skin clicks, menu items and the F1 and
// Delete keys to their operations, applies the error policy, and stops work and saves the settings
// on close. The parts (job list, progress display, output format panel, menus) are its children
// and share its state. GUI thread only.
class Tfm_main : public QWidget, public MainCommands {
    Q_OBJECT
public:
    // `services` must outlive the window. The folder chooser, wait window, about box and settings
    // dialog are made here, after the main window, and live as long as it does.
    explicit Tfm_main(MainServices services, QWidget* parent = nullptr);
    ~Tfm_main() override;

    MainState& state() { return m_state; }
    OutputFormatPanel& formatPanel() { return *m_formatPanel; }
    OutputFolderPanel& outputFolderPanel() { return *m_outputFolder; }
    JobList& jobList() { return *m_jobList; }
    ProgressDisplay& progressDisplay() { return *m_progress; }
    MainMenus& menus() { return *m_menus; }
    const BoundSkinElements& skinElements() const { return m_skinElements; }
    Tfm_dir& fm_dir() { return *m_fmDir; }
    Tfm_hint& fm_hint() { return *m_fmHint; }
    Tfm_about& fm_about() { return *m_fmAbout; }
    Tfm_set& fm_set() { return *m_fmSet; }
    LogWindow& logWindow() { return *m_logWindow; }
    QWidget* VideoEdit1() const { return m_videoEdit1; }
    ConversionDriver& conversionDriver() { return *m_driver; }
    PreviewPlayer& previewPlayer() { return *m_player; }
    // The preview's own window; null until it was first opened.
    PreviewWindow* previewWindow() const { return m_previewWindow; }

    // Files and folders from outside the window (the command line, a later start of the program):
    // the window comes to the front and the job list takes them as "Add files" and "Add folder" do.
    void openPaths(const QStringList& paths);

    // Runs an event handler's body; an error it raises is written to the log and goes to the error
    // policy.
    void guard(const std::function<void()>& body);
    // The error policy: asks whether to restart; No leaves everything as it is, any other answer
    // closes this window (stopping work, saving the settings) and starts the program anew.
    void ApplicationEvents1Exception();
    // A restart was chosen: this window is closing and the program starts anew.
    bool restartChosen() const { return m_restarting; }

    // A click on a skin element, by name.
    void Skin1Click(const QString& source);
    // A press on a skin element: the format list closes, "format" opens it, and "bar" holds the
    // preview's slider.
    void Skin1MouseDown(const QString& source);

    // MainCommands.
    void addFiles() override;
    void addFolder() override;
    void removeJobs() override;
    void clearJobs() override;
    int selectedOutputFormat() const override;
    void showSettings() override;
    void chooseOutputFolder() override;
    void showAbout() override;
    void showLog() override;
    void popupFileMenu() override;
    void popupHelpMenu() override;
    void openHomePage() override;
    void openContactPage() override;
    void openHelpContents() override;
    void openKeyHelp() override;
    void exitProgram() override;
    void play() override;
    void pause() override;
    void stopPreview() override;
    void setBegin() override;
    void setEnd() override;
    void stepBack() override;
    void stepForward() override;
    void showPreviewWindow() override;
    void convertWithEngine() override;
    void convertWithFileServer() override;
    void stopConversion() override;
    void convertFailedAndInterrupted() override;
    bool hasFailedOrInterruptedJobs() const override;

signals:
    // A restart was chosen and the new program is about to start: whatever would let the new
    // program hand its files to this one must end now.
    void restartStarting();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createParts();
    void createWindows();
    void createConversion();
    void connectSkin();
    void FormShow();
    void placeControlsAtFirstShow();
    // Where the skin's element `name` lies now (its left edge in the window), or `otherwise`.
    int skinElementLeft(const QString& name, int otherwise);
    // The root of the skin's elements once the first show has applied the section, else null.
    SkinElement* skinRoot();
    bool FormCloseQuery();
    void showControlStates();
    void batchEnded(const QString& endText, bool stopped);
    QString chooseFolder(const QString& caption, const QString& startFolder);
    void runIntake(const std::function<void()>& intake);
    void stopIntake();

    MainServices m_services;
    MainState m_state;
    BoundSkinElements m_skinElements;
    OutputFormatPanel* m_formatPanel = nullptr;
    OutputFolderPanel* m_outputFolder = nullptr;
    std::unique_ptr<ProgressDisplay> m_progress;
    JobList* m_jobList = nullptr;
    MainMenus* m_menus = nullptr;
    KeyHook* m_keyHook = nullptr;
    KeyboardAccess* m_keyboard = nullptr;
    QWidget* m_videoEdit1 = nullptr;
    PreviewPlayer* m_player = nullptr;
    PreviewWindow* m_previewWindow = nullptr; // made when first opened
    Tfm_dir* m_fmDir = nullptr;
    Tfm_hint* m_fmHint = nullptr;
    Tfm_about* m_fmAbout = nullptr;
    Tfm_set* m_fmSet = nullptr;
    LogWindow* m_logWindow = nullptr;
    WaitWindowTimer* m_timer1 = nullptr;
    ConversionDriver* m_driver = nullptr;
    std::unique_ptr<BatchStatusDisplay> m_batchStatus;
    JobListSession* m_jobListSession = nullptr;
    WindowLayout* m_layout = nullptr;
    int m_runningIntakes = 0; // intakes under way, nested ones counted
    bool m_firstShowDone = false;
    bool m_restarting = false;
};

} // namespace kdo
