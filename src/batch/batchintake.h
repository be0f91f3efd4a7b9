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
};

struct BatchIntake {
    std::vector<BatchSource> accepted;
    std::vector<IntakeRefusal> refused;
    QStringList notProbed; // left when a stop came during the intake
};

// Takes `files` (see expandInputs) as the window's intake does: a source is taken when `prober`
// gives it at least kShortestAccepted seconds, else refused with the reason. `stopRequested`, when
// given, is asked before each file: once it says yes, the rest are left unprobed. Thread of the
// prober.
BatchIntake takeSources(const QStringList& files, DVideoEdit& prober, const std::function<bool()>& stopRequested = {});

} // namespace kdo
