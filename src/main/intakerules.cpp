#include "main/intakerules.h"

#include "dialogs/makerpages.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cmath>

namespace kdo {

namespace {

struct DialogFilter {
    const char* label;
    const char* patterns;
};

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
    {"All File(*.*)", "*.*;"},
};

// In the order a scan tests them.
const QStringList kFolderExtensions = {".avi", ".mpg", ".vob", ".mpeg", ".3gp", ".mp4", ".flv",
                                       ".rm", ".m4v", ".rmvb", ".wmv", ".asf", ".qt", ".asx"};

const QString kPlayerDownloadPage = QStringLiteral("https://www.apple.com/quicktime/download");

} // namespace

QStringList openDialogFilters()
{
    QStringList filters;
    for (const DialogFilter& f : kDialogFilters) {
        // Qt reads the patterns from the last parentheses, blank-separated; "*.*" is "*" here so
        // that files without an extension show too.
        QStringList patterns = QString::fromLatin1(f.patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << QString::fromLatin1(f.label) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    return filters;
}

bool isFolderMediaExtension(const QString& extension)
{
    return kFolderExtensions.contains(extension);
}

QStringList folderMediaFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString name = QFileInfo(entries.next()).fileName();
        if (isFolderMediaExtension(fileExtension(name).toLower()))
            files << dir.filePath(name);
    }
    return files;
}

QString fileExtension(const QString& fileName)
{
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
    if (seconds > 0 && seconds < kShortestAccepted)
        return QStringLiteral("It lasts %1 seconds; files shorter than %2 seconds are not added.")
            .arg(QString::number(std::floor(seconds * 10) / 10, 'f', 1))
            .arg(kShortestAccepted);
    return probeError.isEmpty() ? QStringLiteral("It is not a file the program can read.") : probeError;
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
        return playerTypes.contains(extension) ? kPlayerDownloadPage : maker + QStringLiteral("/down/ffdshow.exe");
    }
    static const QStringList windowsMediaTypes = {".wmv", ".asx", ".asf"};
    return windowsMediaTypes.contains(extension) ? maker + QStringLiteral("/download/wmfdist.exe") : kPlayerDownloadPage;
}

} // namespace kdo
