#pragma once

#include "main/conversiondriver.h"

#include <QString>

#include <optional>

class QWidget;

namespace kdo {

class BoundSkinElements;

// What the user reads about a batch beside the progress bar: its place and time left while it
// runs ("File 2 of 5 · about 1 min 20 s left", "Files 3–4 of 12" with two at once), that a stop is winding its jobs down
// ("Stopping…"), how it ended ("Done: 5 files converted"); and the window title carries its
// progress while it runs ("42 % – Kiv Dezud Oriduzaze") or says it is stopping. GUI thread only.
class BatchStatusDisplay {
public:
    static QString programTitle() { return QStringLiteral("Kiv Dezud Oriduzaze"); }

    // Both must outlive the display; the elements may be bound after it is made.
    BatchStatusDisplay(QWidget* window, const BoundSkinElements& elements);

    void showPlace(const ConversionDriver::BatchPlace& place);
    void showStopping();
    void showEnded(const ConversionDriver::BatchSummary& summary);

private:
    void showText(const QString& text);

    QWidget* m_window;
    const BoundSkinElements& m_elements;
};

// "File 2 of 5 · about 1 min 20 s left", "Files 3–4 of 12 · …" while several convert at once;
// without the time while it is not known.
QString batchPlaceText(const ConversionDriver::BatchPlace& place);
// "about 1 min 20 s left", rounded to what a person would say.
QString timeLeftText(int seconds);
// "Done: 3 files converted, 2 failed" (or "Stopped: …", with the files a stop cut short and kept).
QString batchEndText(const ConversionDriver::BatchSummary& summary);
// "Stopping…". Any thread.
QString batchStoppingText();

} // namespace kdo
