#pragma once

// Runs the real batch command as a script would: its own settings and cache folders, no display,
// the --json records and the summary object parsed from standard output.

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace kdo::test {

struct BatchRun {
    int exitCode = -1;
    std::vector<QJsonObject> results; // the --json records, one per input
    QJsonObject summary;              // the --json summary object
    QString err;
};

class BatchCommandFixture : public ::testing::Test {
protected:
    // A user without a display: no DISPLAY, no Qt platform, settings and cache of this test only.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        return env;
    }

    void start(QProcess& process, const QStringList& arguments) const
    {
        process.setProcessEnvironment(environment());
        process.start(KDO_BATCH_EXE, arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    static BatchRun finish(QProcess& process)
    {
        BatchRun run;
        if (!process.waitForFinished(300000)) {
            process.kill();
            process.waitForFinished();
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.value("summary").toBool())
                run.summary = object;
            else if (!line.isEmpty())
                run.results.push_back(object);
        }
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    BatchRun batch(const QStringList& arguments) const
    {
        QProcess process;
        start(process, arguments);
        return finish(process);
    }

    // The files in `folder`, hidden ones (partial files, name claims) included, but not the records
    // of which source made each output, which stay beside the outputs.
    static QStringList filesIn(const QString& folder)
    {
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeIf([](const QString& name) { return name.startsWith(".kdo-made-"); });
        return files;
    }

    QStringList outputs() const { return filesIn(out); }

    QTemporaryDir home;
    QString out = home.filePath("out");
};

} // namespace kdo::test
