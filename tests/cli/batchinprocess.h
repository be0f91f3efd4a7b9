#pragma once

#include "batch/batchreport.h"
#include "batch/batchrunner.h"
#include "platform/activitylog.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace kdo::test {

// Runs a batch in this process through the batch command's runner, on `makeEngines` (empty: the
// real engines), and returns its records, one object per source. `started` runs once the runner
// exists, before the batch starts (to schedule a stop, say).
inline QList<QJsonObject> runBatchInProcess(const BatchSettings& settings, const std::vector<BatchSource>& sources,
                                            const BatchRunner::Plan& plan, const QString& logPath,
                                            JobEnginesFactory makeEngines = {},
                                            const std::function<void(BatchRunner&)>& started = {})
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    QList<QJsonObject> records;
    {
        ActivityLog log(logPath);
        BatchReport report({out, err, false}, false, true, log);
        BatchRunner runner(settings, 1, report, &log, std::move(makeEngines));
        if (started)
            started(runner);
        runner.run(plan, sources);
    }
    std::rewind(out);
    QByteArray text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        text.append(buffer, qsizetype(got));
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty())
            records << QJsonDocument::fromJson(line).object();
    std::fclose(out);
    std::fclose(err);
    return records;
}

} // namespace kdo::test
