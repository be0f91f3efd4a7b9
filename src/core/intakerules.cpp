/*
 * Decides which files the program takes in and how it words a refusal. It builds the open dialog's
 * Qt name filters and the folder scan's extension list from two tables: the older fixed filters
 * and the newer kCurrentSources. openDialogFilters merges each newer extension into the first
 * filter unless that filter already names it, and gives each labelled newer entry a filter of its
 * own. folderMediaFiles keeps names whose lower-cased extension isFolderMediaExtension accepts,
 * then orders them with sortByName, whose comparison reads digit runs as numbers. The remaining
 * functions split names into caption and extension and build the messages and download pages for a
 * short or unreadable source.
 */
#include "core/intakerules.h"

#include "core/makerpages.h"
#include "platform/filenames.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <span>

namespace kdo {

namespace {

// The label is a translation key, translated only in qtNameFilter; the patterns are ';'-terminated
// globs.
struct DialogFilter {
    const char* label;
    const char* patterns;
};

// Entry 0 must stay the all-supported filter: openDialogFilters extends it and lists the rest
// starting from index 1.
constexpr DialogFilter kDialogFilters[] = {
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "All Support Format"),
     "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx;*.mov;*.dat;*.qt;*.vob;*.3gp;*.mp4;*.rm;*.rmvb;*.ram;*.flv;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "WMV Format(*.wmv;*.asf;*.asx;)"), "*.wmv;*.asf;*.asx;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "MPEG Format(*.mpg;*.mpeg;)"), "*.mpg;*.mpeg;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "AVI Format(*.avi;)"), "*.avi;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "Quick Time Format(*.qt;*.mov;)"), "*.qt;*.mov;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "VCD Format(*.dat;)"), "*.dat;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "MP4 Format(*.mp4;*.m4v;*.m4a)"), "*.mp4;*.m4v;*.m4a;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "DVD Format(*.vob)"), "*.vob;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "3GP Format(*.3gp)"), "*.3gp;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "RM Format(*.rm;*.rmvb;*.ram;)"), "*.rm;*.rmvb;*.ram;"},
    {QT_TRANSLATE_NOOP("kdo::IntakeRules", "FLV Format(*.flv;)"), "*.flv;"},
};

// Kept out of the table so that openDialogFilters can add it last, after the newer entries.
constexpr DialogFilter kAllFilesFilter = {QT_TRANSLATE_NOOP("kdo::IntakeRules", "All File(*.*)"), "*.*;"};

// The extensions a folder scan takes from the start, in the order a scan tests them.
const QStringList kFolderExtensions = {".avi", ".mpg", ".vob",  ".mpeg", ".3gp", ".mp4", ".flv",
                                       ".rm",  ".m4v", ".rmvb", ".wmv",  ".asf", ".qt",  ".asx"};

// Today's camera, phone, web and music files. Each extension is one more pattern of "All Support
// Format" and of the folder scan and, unless an older entry already names it (label empty), of a
// filter entry of its own after the older entries and before "All File(*.*)"; the sound-only kinds
// of a container (.mka, .weba, .oga) share its entry.
struct CurrentSource {
    // Each extension keeps its dot and has no '*'; patterns() adds the '*' and the closing ';'.
    const char* extensions; // separated by ';'
    const char* label;
};

// .mov and .m4a have empty labels, so neither gets a filter entry of its own. .mov is already in
// the all-supported patterns and is not added again; .m4a is not, so it is appended. Both are
// appended to the folder scan list.
constexpr CurrentSource kCurrentSources[] = {
    {".mov", ""},
    {".mkv;.mka", QT_TRANSLATE_NOOP("kdo::IntakeRules", "Matroska Format(*.mkv;*.mka;)")},
    {".webm;.weba", QT_TRANSLATE_NOOP("kdo::IntakeRules", "WebM Format(*.webm;*.weba;)")},
    {".ts", QT_TRANSLATE_NOOP("kdo::IntakeRules", "MPEG-TS Format(*.ts;)")},
    {".mts", QT_TRANSLATE_NOOP("kdo::IntakeRules", "AVCHD Format(*.mts;)")},
    {".m2ts", QT_TRANSLATE_NOOP("kdo::IntakeRules", "Blu-ray Format(*.m2ts;)")},
    {".ogv", QT_TRANSLATE_NOOP("kdo::IntakeRules", "Ogg Video Format(*.ogv;)")},
    {".mp3", QT_TRANSLATE_NOOP("kdo::IntakeRules", "MP3 Audio(*.mp3;)")},
    {".m4a", ""},
    {".aac", QT_TRANSLATE_NOOP("kdo::IntakeRules", "AAC Audio(*.aac;)")},
    {".wav", QT_TRANSLATE_NOOP("kdo::IntakeRules", "WAV Audio(*.wav;)")},
    {".flac", QT_TRANSLATE_NOOP("kdo::IntakeRules", "FLAC Audio(*.flac;)")},
    {".ogg;.oga", QT_TRANSLATE_NOOP("kdo::IntakeRules", "Ogg Audio(*.ogg;*.oga;)")},
    {".opus", QT_TRANSLATE_NOOP("kdo::IntakeRules", "Opus Audio(*.opus;)")},
    {".wma", QT_TRANSLATE_NOOP("kdo::IntakeRules", "WMA Audio(*.wma;)")},
};

// Qt reads the patterns from the last parentheses, blank-separated; "*.*" is "*" here so that files
// without an extension show too.
QString qtNameFilter(const char* label, const QString& patterns)
{
    // SkipEmptyParts drops the empty piece after the final ';'. Example: the FLV entry gives its
    // translated label followed by " (*.flv)".
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    list.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
    return QCoreApplication::translate("kdo::IntakeRules", label) + QStringLiteral(" (") + list.join(QLatin1Char(' '))
         + QLatin1Char(')');
}

const QString kPlayerDownloadPage = QStringLiteral("https://www.apple.com/quicktime/download");

QStringList extensionsOf(const CurrentSource& source)
{
    // There is no SkipEmptyParts here: the table's strings have no trailing ';', so every piece is
    // an extension.
    return QString::fromLatin1(source.extensions).split(QLatin1Char(';'));
}

// The entry's patterns, each followed by ';'.
QString patterns(const CurrentSource& source)
{
    // Example: ".mkv;.mka" gives "*.mkv;*.mka;".
    QString text;
    for (const QString& extension : extensionsOf(source))
        text += QLatin1Char('*') + extension + QLatin1Char(';');
    return text;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The run of digits, or of other characters, that starts at `from`.
QStringView runAt(QStringView name, qsizetype from)
{
    // from must lie inside the name; both callers pass positions below its size. Only ASCII 0 to 9
    // count as digits, so any other digit character sorts as text.
    const bool digits = isAsciiDigit(name[from]);
    qsizetype end = from + 1;
    while (end < name.size() && isAsciiDigit(name[end]) == digits)
        ++end;
    return name.mid(from, end - from);
}

// Digit runs by their value, whatever their leading zeros and length; other runs without regard to
// case. 0 when the names read alike.
int compareNames(QStringView a, QStringView b)
{
    // Example: "clip9" and "clip10" match on "clip", then compare 9 and 10 as numbers, so clip9
    // comes first; "a007" and "a7" read alike.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        QStringView left = runAt(a, i);
        QStringView right = runAt(b, j);
        i += left.size();
        j += right.size();
        if (isAsciiDigit(left[0]) && isAsciiDigit(right[0])) {
            // Leading zeros are stripped only when both runs are digits, and one zero is kept, so
            // "000" reads as "0". A shorter stripped run is the smaller number; equal lengths fall
            // to the character comparison, which orders them by value.
            while (left.size() > 1 && left[0] == QLatin1Char('0'))
                left = left.mid(1);
            while (right.size() > 1 && right[0] == QLatin1Char('0'))
                right = right.mid(1);
            if (left.size() != right.size())
                return left.size() < right.size() ? -1 : 1;
        }
        if (const int order = left.compare(right, Qt::CaseInsensitive))
            return order;
    }
    // Every run compared equal so far: the name with characters left sorts later, and the result
    // is 0 only when both names ended together.
    return (i < a.size()) - (j < b.size());
}

} // namespace

QStringList openDialogFilters()
{
    QString allSupported = QString::fromLatin1(kDialogFilters[0].patterns);
    // These patterns are taken before anything is appended, so the all-supported filter never
    // repeats an older extension.
    const QStringList olderPatterns = allSupported.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const CurrentSource& source : kCurrentSources)
        for (const QString& extension : extensionsOf(source))
            if (!olderPatterns.contains(QLatin1Char('*') + extension))
                allSupported += QLatin1Char('*') + extension + QLatin1Char(';');
    // Order of the list: the all-supported filter, the older filters, the labelled newer entries,
    // then "All File".
    QStringList filters{qtNameFilter(kDialogFilters[0].label, allSupported)};
    for (const DialogFilter& f : std::span(kDialogFilters).subspan(1))
        filters << qtNameFilter(f.label, QString::fromLatin1(f.patterns));
    for (const CurrentSource& source : kCurrentSources)
        if (*source.label)
            filters << qtNameFilter(source.label, patterns(source));
    filters << qtNameFilter(kAllFilesFilter.label, QString::fromLatin1(kAllFilesFilter.patterns));
    return filters;
}

QStringList folderMediaExtensions()
{
    // The older list comes first, then the newer extensions in table order. Matching is
    // case-sensitive, so callers must lower-case first, as folderMediaFiles does.
    QStringList extensions = kFolderExtensions;
    for (const CurrentSource& source : kCurrentSources)
        extensions << extensionsOf(source);
    return extensions;
}

bool isFolderMediaExtension(const QString& extension)
{
    // Built on the first call and kept; the initialization of a static local is thread-safe in
    // C++11 and later.
    static const QStringList extensions = folderMediaExtensions();
    return extensions.contains(extension);
}

// Listed by bytes: a name that is not valid UTF-8 is taken like any other, never passed over.
QStringList folderMediaFiles(const QString& folder)
{
    QStringList names;
    // The lower-cased extension is tested, so "CLIP.AVI" is taken. Names are sorted before being
    // joined to the folder, so their order depends on the names alone.
    for (const QString& name : folderEntryNames(folder))
        if (isFolderMediaExtension(fileExtension(name).toLower()))
            names << name;
    sortByName(names);
    const QDir dir(folder);
    QStringList files;
    for (const QString& name : std::as_const(names))
        files << dir.filePath(name);
    return files;
}

void sortByName(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = compareNames(a, b);
        // Names that compareNames reads alike, such as "a1" and "A01", fall back to QString's
        // operator<, which gives std::sort a strict order.
        return order != 0 ? order < 0 : a < b;
    });
}

QString fileExtension(const QString& fileName)
{
    // The last dot counts: "a.b.mp4" gives ".mp4", a name without a dot gives empty, and ".hidden"
    // is all extension. fileCaption removes exactly this part, so a name without a dot stays
    // whole.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot);
}

QString fileCaption(const QString& fileName)
{
    return fileName.left(fileName.size() - fileExtension(fileName).size());
}

// The probe's own reason, or the length when the file is merely short.
QString shortSourceReason(double seconds, const QString& probeError)
{
    // Only a known positive length under the limit gives the length message. The length is
    // floored, not rounded, to one decimal, so 2.99 shows as 2.9 and never reads as the limit
    // itself.
    if (seconds > 0 && seconds < kShortestAccepted)
        return QCoreApplication::translate("kdo::IntakeRules",
                                           "It lasts %1 seconds; files shorter than %2 seconds are not added.")
            .arg(QString::number(std::floor(seconds * 10) / 10, 'f', 1))
            .arg(kShortestAccepted);
    // Otherwise the probe's error is shown as given, or a generic text when the probe gave none.
    return probeError.isEmpty()
             ? QCoreApplication::translate("kdo::IntakeRules", "It is not a file the program can read.")
             : probeError;
}

QString refusalQuestion(const QString& fileName)
{
    return QCoreApplication::translate("kdo::IntakeRules",
                                       "%1 can not be supported, this problem may be solved by download and install "
                                       "free video encode and reinstall our software . Will you download it?")
        .arg(fileName);
}

QString refusalPage(IntakeRoad road, const QString& extension)
{
    const QString maker = QString::fromLatin1(kMakerHomePage);
    // For AddFiles, the listed container types get the player page and all others a download from
    // the maker's site. Every other road gets the maker's Windows Media download for those types
    // and the player page otherwise. Matching needs the extension in lower case, with its dot.
    if (road == IntakeRoad::AddFiles) {
        static const QStringList playerTypes = {".3gp", ".mp4", ".qt", ".mov"};
        return playerTypes.contains(extension) ? kPlayerDownloadPage : maker + QStringLiteral("/down/ffdshow.exe");
    }
    static const QStringList windowsMediaTypes = {".wmv", ".asx", ".asf", ".wma"};
    return windowsMediaTypes.contains(extension) ? maker + QStringLiteral("/download/wmfdist.exe")
                                                 : kPlayerDownloadPage;
}

} // namespace kdo
