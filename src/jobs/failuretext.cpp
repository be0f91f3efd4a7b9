/*
 * Maps each failure kind to a short untranslated name for logs and to a translatable sentence for
 * users, both drawn from one lookup table. The user text may append the engine's own technical
 * message in brackets.
 */
#include "jobs/failuretext.h"

#include <QCoreApplication>

#include <array>

namespace kdo {

namespace {

// One row per kind. withTechnical decides whether userFailureText appends the technical message;
// it is false for None, Stopped, Stalled, NoFreeName and ProfileMissing.
struct KindWords {
    FailureKind kind;
    const char* name;   // for the log
    const char* words;  // for the user
    bool withTechnical; // the engine's text says more than the words
};

// QT_TRANSLATE_NOOP only marks the sentences for extraction under the context kdo::FailureText.
// Translation happens at lookup, so the context used there must match this one.
constexpr std::array kKindWords{
    KindWords{FailureKind::None, "none", "", false},
    KindWords{FailureKind::Unknown, "unknown", QT_TRANSLATE_NOOP("kdo::FailureText", "The conversion failed"), true},
    KindWords{FailureKind::SourceUnreadable, "source unreadable",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The source file cannot be opened or read"), true},
    KindWords{FailureKind::SourceDamaged, "source damaged",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The source is damaged: it cannot be read to its end"), true},
    KindWords{FailureKind::SourceTruncated, "source truncated",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The source is damaged: its data ends before its stated length"),
              true},
    KindWords{FailureKind::UnsupportedCodec, "unsupported codec",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The source uses a codec the program cannot decode"), true},
    KindWords{FailureKind::UnsupportedStream, "unsupported stream",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The source has nothing this output format can hold"), true},
    KindWords{FailureKind::OutputNotWritable, "output not writable",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The output folder cannot be written"), true},
    KindWords{FailureKind::DiskFull, "disk full",
              QT_TRANSLATE_NOOP("kdo::FailureText", "No space left on the output disk"), true},
    KindWords{FailureKind::FileTooLarge, "file too large",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The output file grew larger than the file system allows"), true},
    KindWords{FailureKind::NameTooLong, "name too long",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The file name is too long for the file system"), true},
    KindWords{FailureKind::NameTaken, "name taken",
              QT_TRANSLATE_NOOP("kdo::FailureText", "An output file of that name already exists"), true},
    KindWords{FailureKind::DiskError, "disk error",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The disk reported a read or write error"), true},
    KindWords{FailureKind::Stopped, "stopped",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The conversion was stopped before it made a file"), false},
    KindWords{FailureKind::Stalled, "stalled",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The conversion made no progress and was given up"), false},
    KindWords{FailureKind::EmptySpan, "empty span",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The marked span holds nothing to convert"), true},
    KindWords{FailureKind::NoFreeName, "no free name",
              QT_TRANSLATE_NOOP("kdo::FailureText", "No free output file name is left in the output folder"), false},
    KindWords{FailureKind::SettingsError, "settings error",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The settings name something the program does not have"), true},
    KindWords{FailureKind::ProfileMissing, "profile missing",
              QT_TRANSLATE_NOOP("kdo::FailureText", "WMA settings error. Please click settings window to reset."),
              false},
    KindWords{FailureKind::OutputMissing, "output missing",
              QT_TRANSLATE_NOOP("kdo::FailureText", "The converted file is missing from the output folder"), true},
};

// Searches the table in order. A kind without a row falls back to the second row, the Unknown
// kind, so callers always get an entry.
const KindWords& wordsOf(FailureKind kind)
{
    for (const KindWords& entry : kKindWords)
        if (entry.kind == kind)
            return entry;
    return kKindWords[1];
}

} // namespace

QString userFailureText(FailureKind kind, const QString& technical)
{
    const KindWords& entry = wordsOf(kind);
    const QString words = QCoreApplication::translate("kdo::FailureText", entry.words);
    // Technical text that is empty or only whitespace is dropped. DiskFull with " write failed "
    // gives "No space left on the output disk (write failed)", while Stalled always gives its
    // words alone.
    const QString trimmed = technical.trimmed();
    if (!entry.withTechnical || trimmed.isEmpty())
        return words;
    return words + QStringLiteral(" (") + trimmed + QLatin1Char(')');
}

QString failureKindName(FailureKind kind)
{
    // Uses the table's Latin-1 name as it stands, with no translation, so log and JSON text stay
    // the same in every language.
    return QString::fromLatin1(wordsOf(kind).name);
}

} // namespace kdo
