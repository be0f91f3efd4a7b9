#pragma once

#include "engine/skin.h"
#include "core/timerec.h"
#include "settings/enginelists.h"
#include "settings/settingsrecord.h"

#include <QString>

namespace kdo {

// The main window's shared state: one instance owned by Tfm_main and handed by reference to its
// parts. Each field is set by its owner part and read by the others. Each job worker holds one of
// its own for its format setup. Thread of its owner (the GUI thread for the window's), no locks.
struct MainState {
    // Conversion driver. A batch is converting from its start until every job of it has wound down;
    // a stopped batch is also stopping until then, and Convert and intake wait for its end.
    bool converting = false;
    bool stopping = false;
    int convertingRow = 0;
    int progressValue = 0; // also the preview slider's last value, 0..kProgressFull (progressscale.h)
    // Output format setup: the current output's extension with its dot.
    QString outputExt;
    // Main window: Stop or the close asked the running intake of files to end before its next file.
    bool stopIntakeRequested = false;
    // Main window: the close waits for a stopped batch's jobs to wind down and then closes.
    bool closing = false;
    // Preview player.
    bool previewActive = false;
    int previewRow = 0;
    // Settings store.
    SettingsRecord settings;
    // The value lists filled from the engines at first show.
    EngineLists valueLists;
    // The "pb" element's rectangle as the skin defines it.
    SkinRect progressBarRect;
    // The job records, record i belonging to row i of the job list.
    JobTable jobTable;

    // The flags the first show resets.
    void resetAtFirstShow()
    {
        previewActive = false;
        converting = false;
        stopping = false;
    }
};

} // namespace kdo
