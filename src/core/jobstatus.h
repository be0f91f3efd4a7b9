#pragma once

#include <QString>

#include <optional>

namespace kdo {

// Where a job of the job list stands; its row shows it. Stopped: a stop ended the job and its
// valid, shorter file was kept.
enum class JobStatus { Ready, Playing, Pause, Converting, Finish, Failed, Missing, Interrupted, Stopped };

// The status's key: the English text the saved job list stores and the status cell translates
// ("Ready", "Finish"). Any thread.
QString jobStatusKey(JobStatus status);
// The status of a key; empty for a text that is no key. Any thread.
std::optional<JobStatus> jobStatusFromKey(const QString& key);

} // namespace kdo
