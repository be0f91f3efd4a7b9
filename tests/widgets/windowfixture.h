#pragma once

#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/tfm_main.h"
#include "widgets/scriptedservices.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kdo::test {

// The real main window over scripted services: each test's fixture makes and shows `window` as its
// tests need it; jobs come in through the Add File dialog, as a user adds them, and a batch runs to
// its end in the event loop. GUI thread only.
class WindowFixture : public ::testing::Test, protected ScriptedServices {
protected:
    std::unique_ptr<Tfm_main> window;

    // Adds `paths` with "Add File", each of them probing `seconds` long.
    void addJobs(const QStringList& paths, double seconds = 10)
    {
        for (const QString& p : paths)
            videoEdit.durations[p] = seconds;
        dialogs.fileSelections << paths;
        window->jobList().addFiles();
    }
    // Presses "Convert", which returns at once, and waits in the event loop for the batch's end; a
    // batch that does not start, or does not end within ten seconds, fails the test.
    void convertToEnd()
    {
        bool ended = false;
        const auto connection = QObject::connect(&window->conversionDriver(), &ConversionDriver::batchEnded,
                                                 [&ended] { ended = true; });
        window->convertWithEngine();
        EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 10000));
        QObject::disconnect(connection);
    }
};

} // namespace kdo::test
