#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kdo {

class DVideoEdit;

struct BatchSource {
    QString path;
    double seconds = 0; // as the probe gave it
};

struct IntakeRefusal {
    QString path;
    QString reason;
    // This machine could not read it (permission, a missing copy): another machine, or a later
    // run, may convert it. Otherwise the refusal is final: converting it again gives the same.
    bool retry = false;
};

struct BatchIntake {
    std::vector<BatchSource> accepted;
    std::vector<IntakeRefusal> refused;
    QStringList notProbed; // left when a stop came during the intake
};

// Takes `files` (see expandInputs) as the window's intake does: a source is taken when `prober`
// gives it at least kShortestAccepted seconds, else refused with the reason. A file this user
// cannot open is refused for that (retry) before any probe; a folder in the list (one that gave
// no files) is refused as unreadable (retry) or as holding no media. `stopRequested`, when given,
// is asked before each file: once it says yes, the rest are left unprobed. Thread of the prober.
BatchIntake takeSources(const QStringList& files, DVideoEdit& prober, const std::function<bool()>& stopRequested = {});

} // namespace kdo
