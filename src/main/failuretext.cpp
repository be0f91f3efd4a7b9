/*
 * Turns a job's error text into a sentence for the user by trying five cases in order: an empty
 * text, the driver's own English reasons, the truncated-source pattern, a table of known
 * fragments, and a catch-all. The table and the catch-all put the technical text in brackets after
 * the words; the earlier cases return the words alone.
 */
#include "main/failuretext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace kdo {

namespace {

// One known fragment and the user's words for it. The words are marked for translation in the
// kdo::FailureText context and are translated only when their entry is chosen.
struct KnownFailure {
    const char* fragment; // found in the technical text, case-insensitive
    const char* words;
};

// Most specific first: the system's error texts (strerror) and our engine's own phrases.
constexpr std::array kKnownFailures{
    KnownFailure{"No space left on device", QT_TRANSLATE_NOOP("kdo::FailureText", "No space left on the output disk")},
    KnownFailure{"Disk quota exceeded", QT_TRANSLATE_NOOP("kdo::FailureText", "No space left on the output disk")},
    KnownFailure{"File too large",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The output file grew larger than the file system allows")},
    KnownFailure{"File name too long",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The file name is too long for the file system")},
    KnownFailure{"Read-only file system",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The output folder cannot be written: the disk is read-only")},
    KnownFailure{"Permission denied",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The output folder cannot be written: permission denied")},
    KnownFailure{"Operation not permitted",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The output folder cannot be written: permission denied")},
    KnownFailure{"already exists", QT_TRANSLATE_NOOP("kdo::FailureText", "An output file of that name already exists")},
    KnownFailure{"became shorter while it was read",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The source file became shorter while it was converted")},
    KnownFailure{"breaks off",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The source is damaged: its data breaks off before its end")},
    KnownFailure{"cannot be read to its end",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The source is damaged: it cannot be read to its end")},
    KnownFailure{"no decoder",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The source uses a codec the program cannot decode")},
    KnownFailure{"No picture can be decoded",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The source's pictures cannot be decoded")},
    KnownFailure{"no audio or video that this output can hold",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The source has nothing this output format can hold")},
    KnownFailure{"has no video", QT_TRANSLATE_NOOP("kdo::FailureText", "The source has no video stream")},
    KnownFailure{"gave nothing to convert",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The source gave nothing to convert")},
    KnownFailure{"Input/output error",
                 QT_TRANSLATE_NOOP("kdo::FailureText", "The disk reported a read or write error")},
};

// "The source's data ends at 3.1 s, but the file says it lasts 10.5 s."
QString truncatedSourceText(const QString& technical)
{
    // Being static, the pattern is compiled once. It may match anywhere in the text, and both
    // numbers are carried over as written, not parsed.
    static const QRegularExpression pattern(
        QStringLiteral("data ends at ([0-9.]+) s, but the file says it lasts ([0-9.]+) s"));
    const QRegularExpressionMatch match = pattern.match(technical);
    // No match gives an empty string, which userFailureText reads as "try the next case".
    if (!match.hasMatch())
        return {};
    return QCoreApplication::translate("kdo::FailureText", "The source is damaged: its data ends at %1 s of %2 s")
        .arg(match.captured(1), match.captured(2));
}

QString withTechnicalText(const QString& words, const QString& technical)
{
    // Example: the words "The source has no video stream" and the technical text " has no video\n"
    // give "The source has no video stream (has no video)".
    return words + QStringLiteral(" (") + technical.trimmed() + QLatin1Char(')');
}

} // namespace

QString userFailureText(const QString& technical)
{
    const QString trimmed = technical.trimmed();
    // A text of only whitespace counts as empty too, since it is trimmed first.
    if (trimmed.isEmpty())
        return QCoreApplication::translate("kdo::FailureText", "The conversion failed for an unknown reason");
    // The driver's own reasons are already in the user's words, kept in English.
    if (trimmed.startsWith(QLatin1String("The end mark")) || trimmed.startsWith(QLatin1String("No free output")))
        return QCoreApplication::translate("kdo::ConversionDriver", trimmed.toUtf8().constData());
    const QString truncated = truncatedSourceText(trimmed);
    // Example: "data ends at 3.1 s, but the file says it lasts 10.5 s" becomes "The source is
    // damaged: its data ends at 3.1 s of 10.5 s", with no bracket.
    if (!truncated.isEmpty())
        return truncated;
    for (const KnownFailure& known : kKnownFailures)
        if (trimmed.contains(QLatin1String(known.fragment), Qt::CaseInsensitive))
            return withTechnicalText(QCoreApplication::translate("kdo::FailureText", known.words), trimmed);
    // A text that no case recognises still reaches the user, whole, in brackets.
    return withTechnicalText(QCoreApplication::translate("kdo::FailureText", "The conversion failed"), trimmed);
}

} // namespace kdo
