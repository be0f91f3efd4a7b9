/*
 * Holds the source types the program accepts and derives from them the open dialog's filters, the
 * folder scan's extensions, and the question and page offered when a file is refused. The older
 * tables keep their labels and order. Each kCurrentSources entry is merged into both the dialog
 * filters and the scan list, so adding one entry there extends both.
 */
#include "main/intakerules.h"

#include "dialogs/makerpages.h"

#include <span>

namespace kdo {

namespace {

struct DialogFilter {
    const char* label;
    const char* patterns;
};

// The first entry's patterns are only the start of "All Support Format"; openDialogFilters adds
// the current sources to them.
constexpr DialogFilter kDialogFilters[] = {
    {"All Support Format", "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx;*.mov;*.dat;*.qt;*.vob;*.3gp;*.mp4;*.rm;*.rmvb;*.ram;*.flv;"},
    {"WMV Format(*.wmv;*.asf;*.asx;)", "*.wmv;*.asf;*.asx;"},
    {"MPEG Format(*.mpg;*.mpeg;)", "*.mpg;*.mpeg;"},
    {"AVI Format(*.avi;)", "*.avi;"},
    {"Quick Time Format(*.qt;*.mov;)", "*.qt;*.mov;"},
    {"VCD Format(*.dat;)", "*.dat;"},
    {"MP4 Format(*.mp4;*.m4v;*.m4a)", "*.mp4;*.m4v;*.m4a;"},
    {"DVD Format(*.vob)", "*.vob;"},
    {"3GP Format(*.3gp)", "*.3gp;"},
    {"RM Format(*.rm;*.rmvb;*.ram;)", "*.rm;*.rmvb;*.ram;"},
    {"FLV Format(*.flv;)", "*.flv;"},
};

constexpr DialogFilter kAllFilesFilter = {"All File(*.*)", "*.*;"};

// The extensions a folder scan takes from the start, in the order a scan tests them.
const QStringList kFolderExtensions = {".avi", ".mpg", ".vob", ".mpeg", ".3gp", ".mp4", ".flv",
                                       ".rm", ".m4v", ".rmvb", ".wmv", ".asf", ".qt", ".asx"};

// Today's camera, phone, web and music files. Each is one more pattern of "All Support Format",
// one more extension of the folder scan and, unless an older entry already names it (label empty),
// a filter entry of its own after the older entries and before "All File(*.*)".
struct CurrentSource {
    const char* extension;
    const char* label;
};

// An empty label marks a type that an older filter entry already names. Such a type still joins
// the all-supported patterns when they lack it, as .m4a does.
constexpr CurrentSource kCurrentSources[] = {
    {".mov", ""},
    {".mkv", "Matroska Format(*.mkv;)"},
    {".webm", "WebM Format(*.webm;)"},
    {".ts", "MPEG-TS Format(*.ts;)"},
    {".mts", "AVCHD Format(*.mts;)"},
    {".m2ts", "Blu-ray Format(*.m2ts;)"},
    {".ogv", "Ogg Video Format(*.ogv;)"},
    {".mp3", "MP3 Audio(*.mp3;)"},
    {".m4a", ""},
    {".aac", "AAC Audio(*.aac;)"},
    {".wav", "WAV Audio(*.wav;)"},
    {".flac", "FLAC Audio(*.flac;)"},
    {".ogg", "Ogg Audio(*.ogg;)"},
    {".opus", "Opus Audio(*.opus;)"},
    {".wma", "WMA Audio(*.wma;)"},
};

// Qt reads the patterns from the last parentheses, blank-separated; "*.*" is "*" here so that files
// without an extension show too.
QString qtNameFilter(const QString& label, const QString& patterns)
{
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Example: "All File(*.*)" with "*.*;" gives "All File(*.*) (*)", and "AVI Format(*.avi;)"
    // with "*.avi;" gives "AVI Format(*.avi;) (*.avi)".
    list.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
    return label + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
}

const QString kPlayerDownloadPage = QStringLiteral("https://www.apple.com/quicktime/download");

QString pattern(const CurrentSource& source)
{
    return QLatin1Char('*') + QLatin1String(source.extension);
}

} // namespace

QStringList openDialogFilters()
{
    QString allSupported = QString::fromLatin1(kDialogFilters[0].patterns);
    const QStringList olderPatterns = allSupported.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Only patterns missing from the first entry are appended: *.m4a is added, but *.mov is not,
    // because the older list already holds it.
    for (const CurrentSource& source : kCurrentSources)
        if (!olderPatterns.contains(pattern(source)))
            allSupported += pattern(source) + QLatin1Char(';');
    QStringList filters{qtNameFilter(QString::fromLatin1(kDialogFilters[0].label), allSupported)};
    // The first entry is skipped here because it was built above with the merged patterns.
    for (const DialogFilter& f : std::span(kDialogFilters).subspan(1))
        filters << qtNameFilter(QString::fromLatin1(f.label), QString::fromLatin1(f.patterns));
    for (const CurrentSource& source : kCurrentSources)
        if (*source.label)
            filters << qtNameFilter(QString::fromLatin1(source.label), pattern(source));
    filters << qtNameFilter(QString::fromLatin1(kAllFilesFilter.label), QString::fromLatin1(kAllFilesFilter.patterns));
    return filters;
}

QStringList folderMediaExtensions()
{
    QStringList extensions = kFolderExtensions;
    // The extensions are appended in table order, with no check against the older list.
    for (const CurrentSource& source : kCurrentSources)
        extensions << QString::fromLatin1(source.extension);
    return extensions;
}

bool isFolderMediaExtension(const QString& extension)
{
    // The list is built on the first call and reused. The match is exact, so the extension needs
    // its dot and the same case: ".AVI" does not match ".avi".
    static const QStringList extensions = folderMediaExtensions();
    return extensions.contains(extension);
}

QString fileExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The extension starts at the last dot and keeps it: "a.b.mp4" gives ".mp4". A name without a
    // dot gives an empty string.
    return dot < 0 ? QString() : fileName.mid(dot);
}

QString fileCaption(const QString& fileName)
{
    // "clip.avi" gives "clip", and a name without a dot comes back whole.
    return fileName.left(fileName.size() - fileExtension(fileName).size());
}

QString refusalQuestion(const QString& fileName)
{
    return fileName
         + QStringLiteral(" can not be supported, this problem may be solved by download and install free "
                          "video encode and reinstall our software . Will you download it?");
}

QString refusalPage(IntakeRoad road, const QString& extension)
{
    const QString maker = QString::fromLatin1(kMakerHomePage);
    if (road == IntakeRoad::AddFiles) {
        static const QStringList playerTypes = {".3gp", ".mp4", ".qt", ".mov"};
        // On the add-files road, .3gp, .mp4, .qt and .mov point to the player download page, and
        // every other type to an installer under the maker's home page.
        return playerTypes.contains(extension) ? kPlayerDownloadPage : maker + QStringLiteral("/down/ffdshow.exe");
    }
    static const QStringList windowsMediaTypes = {".wmv", ".asx", ".asf", ".wma"};
    // On any other road, .wmv, .asx, .asf and .wma point to an installer under the maker's home
    // page, and every other type to the player download page.
    return windowsMediaTypes.contains(extension) ? maker + QStringLiteral("/download/wmfdist.exe") : kPlayerDownloadPage;
}

} // namespace kdo
