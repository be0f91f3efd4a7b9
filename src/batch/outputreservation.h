#pragma once

#include <QSet>
#include <QString>

namespace kdo {

// The output names of a batch whose jobs run at once: each name goes to one job only, and never
// is the name of a file on disk (the writers also refuse to replace a file that appears later).
// Thread of the batch's runner.
class OutputReservation {
public:
    // The first free name of freeOutputName for `caption` + `ext` in `folder` (ending in a
    // separator), where reserved names count as taken; reserves it. Empty when none is free.
    QString reserve(const QString& folder, const QString& caption, const QString& ext);
    // The job of `name` has ended: its file is on disk, or there is none.
    void release(const QString& name);

private:
    QSet<QString> m_reserved;
};

} // namespace kdo
