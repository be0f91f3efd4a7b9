/*
 * Maps each job status to its English key through one table that both lookups scan in order. The
 * texts are only marked for translation here, so the saved list stores them untranslated while the
 * status cell can still translate them.
 */
#include "core/jobstatus.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace kdo {

namespace {

constexpr std::array<std::pair<JobStatus, const char*>, 9> kKeys{{
    {JobStatus::Ready, QT_TRANSLATE_NOOP("kdo::JobList", "Ready")},
    {JobStatus::Playing, QT_TRANSLATE_NOOP("kdo::JobList", "Playing")},
    {JobStatus::Pause, QT_TRANSLATE_NOOP("kdo::JobList", "Pause")},
    {JobStatus::Converting, QT_TRANSLATE_NOOP("kdo::JobList", "Converting")},
    {JobStatus::Finish, QT_TRANSLATE_NOOP("kdo::JobList", "Finish")},
    {JobStatus::Failed, QT_TRANSLATE_NOOP("kdo::JobList", "Failed")},
    {JobStatus::Missing, QT_TRANSLATE_NOOP("kdo::JobList", "Missing")},
    {JobStatus::Interrupted, QT_TRANSLATE_NOOP("kdo::JobList", "Interrupted")},
    {JobStatus::Stopped, QT_TRANSLATE_NOOP("kdo::JobList", "Stopped")},
}};

} // namespace

QString jobStatusKey(JobStatus status)
{
    for (const auto& [value, key] : kKeys)
        if (value == status)
            return QString::fromLatin1(key);
    return {};
}

// Matching is exact and case-sensitive, so "ready" is no key.
std::optional<JobStatus> jobStatusFromKey(const QString& key)
{
    for (const auto& [value, text] : kKeys)
        if (key == QLatin1String(text))
            return value;
    return std::nullopt;
}

} // namespace kdo
