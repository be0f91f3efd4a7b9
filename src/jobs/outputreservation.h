#pragma once

#include <QSet>
#include <QString>

namespace kdo {

// The output names of jobs, the window's and the batch command's, held across processes and
// machines that write into one folder:
// a name goes to the job that first claims it on the file system, through a claim file beside it
// (".kdo-claim-" and a digest of the name) made by a hard link, which is atomic on local file
// systems and on NFS alike. A name is free when neither its file nor its claim exists; the claim
// is held until the job has ended (its output then holds the name, or there is none). A claim
// names its machine and process, so one left by a killed process of this machine is taken over;
// one of another machine holds its name until that machine clears it or an admin removes it.
// Thread of the scheduler that hands out the jobs (the window's GUI thread, the batch's runner).
class OutputReservation {
public:
    OutputReservation() = default;
    OutputReservation(const OutputReservation&) = delete;
    OutputReservation& operator=(const OutputReservation&) = delete;
    // Gives up the claims still held.
    ~OutputReservation();

    // The first free name of freeOutputName for `caption` + `ext` in `folder` (ending in a
    // separator), claimed for the caller; a taken name passes on to the next number, a name whose
    // claim was left by a process of this machine that no longer runs is taken. Empty when none
    // is free.
    QString reserve(const QString& folder, const QString& caption, const QString& ext);
    // The job of `name` has ended: its file is on disk, or there is none; the claim goes.
    void release(const QString& name);

    // The claim file of an output name. Any thread.
    static QString claimPath(const QString& name);
    // Removes the claims in `folder` made on this machine by processes that no longer run. Any
    // thread (looks at the file system).
    static void removeStaleClaims(const QString& folder);

private:
    bool claim(const QString& name);

    QSet<QString> m_reserved;
};

} // namespace kdo
