/*
 * Turns a batch's state into the text of the skin's batchinfo element and into the window title.
 * showPlace, showStopping and showEnded each pick a text through the free functions and set the
 * title, and showText writes the element only when its text changed. The free functions build
 * translated sentences: the batch's place with an optional time left, the time left rounded by its
 * size, and the end summary chosen by its counts.
 */
#include "main/batchstatusdisplay.h"

#include "main/skinbinding.h"

#include <QCoreApplication>
#include <QWidget>

namespace kdo {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Rounds a positive value up to the next multiple of step. For example, 23 with step 5 gives 25,
// and 25 stays 25.
int roundedUpTo(int value, int step)
{
    return (value + step - 1) / step * step;
}

} // namespace

BatchStatusDisplay::BatchStatusDisplay(QWidget* window, const BoundSkinElements& elements)
    : m_window(window)
    , m_elements(elements)
{
}

void BatchStatusDisplay::showPlace(const ConversionDriver::BatchPlace& place)
{
    showText(batchPlaceText(place));
    // The title reads the percent, an en dash, then the program title.
    m_window->setWindowTitle(QStringLiteral("%1 % \u2013 ").arg(place.percent) + programTitle());
}

void BatchStatusDisplay::showStopping()
{
    showText(batchStoppingText());
    m_window->setWindowTitle(batchStoppingText() + QStringLiteral(" \u2013 ") + programTitle());
}

void BatchStatusDisplay::showEnded(const ConversionDriver::BatchSummary& summary)
{
    showText(batchEndText(summary));
    // Once the batch has ended, the title drops its percent and shows only the program title.
    m_window->setWindowTitle(programTitle());
}

void BatchStatusDisplay::showText(const QString& text)
{
    SkinElement& info = m_elements.batchinfo();
    // Progress updates often repeat the same text, and this skips a redraw for them.
    if (info.text() == text)
        return;
    info.setText(text);
    info.redraw();
}

QString batchPlaceText(const ConversionDriver::BatchPlace& place)
{
    // A range shows when the last file number is past the first, as with several jobs at once. For
    // example, 3 and 4 of 12 read "Files 3–4 of 12".
    QString text = place.lastFileNumber > place.fileNumber
                     ? QCoreApplication::translate("kdo::BatchStatusDisplay", "Files %1–%2 of %3")
                           .arg(place.fileNumber)
                           .arg(place.lastFileNumber)
                           .arg(place.fileCount)
                     : QCoreApplication::translate("kdo::BatchStatusDisplay", "File %1 of %2")
                           .arg(place.fileNumber)
                           .arg(place.fileCount);
    // An empty estimate leaves out the time, so the text reads only the place.
    if (place.secondsLeft)
        text += QStringLiteral(" \u00b7 ") + timeLeftText(*place.secondsLeft);
    return text;
}

// Seconds in steps of 5 below a minute, of 10 below an hour, whole minutes above.
QString timeLeftText(int seconds)
{
    // Zero or a negative count reads "almost done", with no number.
    if (seconds <= 0)
        return QCoreApplication::translate("kdo::BatchStatusDisplay", "almost done");
    // For example, 42 s rounds up to 45 and reads "about 45 s left".
    if (seconds < kMinute)
        return QCoreApplication::translate("kdo::BatchStatusDisplay", "about %1 s left").arg(roundedUpTo(seconds, 5));
    if (seconds < kHour) {
        // For example, 75 rounds to 80 and reads "about 1 min 20 s left", while 115 rounds to 120
        // and reads "about 2 min left".
        const int rounded = roundedUpTo(seconds, 10);
        const int minutes = rounded / kMinute;
        const int rest = rounded % kMinute;
        return rest == 0 ? QCoreApplication::translate("kdo::BatchStatusDisplay", "about %1 min left").arg(minutes)
                         : QCoreApplication::translate("kdo::BatchStatusDisplay", "about %1 min %2 s left")
                               .arg(minutes)
                               .arg(rest);
    }
    // For example, 3601 rounds to 3660 and reads "about 1 h 1 min left", while 7190 rounds to 7200
    // and reads "about 2 h left".
    const int rounded = roundedUpTo(seconds, kMinute);
    const int hours = rounded / kHour;
    const int minutes = rounded % kHour / kMinute;
    return minutes == 0
             ? QCoreApplication::translate("kdo::BatchStatusDisplay", "about %1 h left").arg(hours)
             : QCoreApplication::translate("kdo::BatchStatusDisplay", "about %1 h %2 min left").arg(hours).arg(minutes);
}

QString batchStoppingText()
{
    return QCoreApplication::translate("kdo::BatchStatusDisplay", "Stopping…");
}

QString batchEndText(const ConversionDriver::BatchSummary& summary)
{
    // Whole sentences, so that a language can order the counts and inflect "file" by the number.
    const int converted = summary.converted;
    // Only a stop cuts files short.
    if (summary.keptShorter > 0 && summary.failed == 0)
        return QCoreApplication::translate("kdo::BatchStatusDisplay", "Stopped: %n file(s) converted, %1 cut short",
                                           nullptr, converted)
            .arg(summary.keptShorter);
    // Files cut short and failed files at once: both counts follow the converted count.
    if (summary.keptShorter > 0)
        return QCoreApplication::translate("kdo::BatchStatusDisplay",
                                           "Stopped: %n file(s) converted, %1 cut short, %2 failed", nullptr, converted)
            .arg(summary.keptShorter)
            .arg(summary.failed);
    // With no failures, the stop flag chooses between "Stopped" and "Done".
    if (summary.failed == 0)
        return summary.stopped ? QCoreApplication::translate("kdo::BatchStatusDisplay", "Stopped: %n file(s) converted",
                                                             nullptr, converted)
                               : QCoreApplication::translate("kdo::BatchStatusDisplay", "Done: %n file(s) converted",
                                                             nullptr, converted);
    // Failures without any file cut short: the wording again follows the stop flag, with the
    // failed count as %1.
    return (summary.stopped
                ? QCoreApplication::translate("kdo::BatchStatusDisplay", "Stopped: %n file(s) converted, %1 failed",
                                              nullptr, converted)
                : QCoreApplication::translate("kdo::BatchStatusDisplay", "Done: %n file(s) converted, %1 failed",
                                              nullptr, converted))
        .arg(summary.failed);
}

} // namespace kdo
