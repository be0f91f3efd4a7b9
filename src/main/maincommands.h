#pragma once

namespace kdo {

// The operations that skin clicks, menu items and keys reach. The dispatch checks no state: each
// operation tests the shared flags itself and returns when it does not apply. GUI thread only.
class MainCommands {
public:
    virtual ~MainCommands() = default;

    // Job list.
    virtual void addFiles() = 0;
    virtual void addFolder() = 0;
    virtual void removeJobs() = 0;
    virtual void clearJobs() = 0;
    // Preview.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stopPreview() = 0;
    virtual void setBegin() = 0;
    virtual void setEnd() = 0;
    virtual void stepBack() = 0;
    virtual void stepForward() = 0;
    // The preview in a window of its own.
    virtual void showPreviewWindow() = 0;
    // Conversion.
    virtual int selectedOutputFormat() const = 0; // -1 when none is selected
    virtual void convertWithEngine() = 0;
    virtual void convertWithFileServer() = 0;
    virtual void stopConversion() = 0;
    // A batch of only the rows that failed or were interrupted, on the road of the chosen format.
    virtual void convertFailedAndInterrupted() = 0;
    virtual bool hasFailedOrInterruptedJobs() const = 0;
    // Windows, menus and pages.
    virtual void showSettings() = 0;
    // The folder chooser for the output folder, from the main window.
    virtual void chooseOutputFolder() = 0;
    virtual void showAbout() = 0;
    virtual void showLog() = 0;
    virtual void popupFileMenu() = 0;
    virtual void popupHelpMenu() = 0;
    virtual void openHomePage() = 0;
    virtual void openContactPage() = 0;
    virtual void openHelpContents() = 0;
    virtual void openKeyHelp() = 0;
    virtual void exitProgram() = 0;
};

} // namespace kdo
