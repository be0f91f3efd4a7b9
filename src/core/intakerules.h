#pragma once

#include <QString>
#include <QStringList>

namespace kdo {

// The fixed rules of the two intake roads: the file dialog's filters, the extensions a folder scan
// takes, and the page offered when a file is refused. Pure; any thread.

enum class IntakeRoad { AddFiles, AddFolder };

// The filters of the file-open dialog in order, "All Support Format" first and "All File(*.*)"
// last, as Qt name filters whose visible label is the one the user knows ("AVI Format(*.avi;)")
// followed by its patterns.
QStringList openDialogFilters();

// The lower-cased extensions, with their dots, that a folder scan takes, in the order it tests them.
QStringList folderMediaExtensions();
// Whether a folder scan takes a file with this extension (lower-cased, with its dot).
bool isFolderMediaExtension(const QString& extension);

// The files a folder scan takes from `folder`, one level deep, sorted by name as sortByName does.
// Any thread (looks at the file system).
QStringList folderMediaFiles(const QString& folder);
// Sorts file names as a person reads them: runs of digits by their value (clip2 before clip10),
// other characters without regard to case. Names that still tie (clip01, clip1) keep a fixed order
// by their characters. Any thread.
void sortByName(QStringList& names);

// The file name's extension: everything from its last "." on, dot included; empty without a dot.
QString fileExtension(const QString& fileName);
// The file name without that extension (clip.avi -> clip, a.b.mpg -> a.b).
QString fileCaption(const QString& fileName);

// Sources shorter than this many seconds are not taken.
inline constexpr double kShortestAccepted = 2.0;

// Why a source that the probe gave `seconds` (below kShortestAccepted, or 0 with the probe's own
// `probeError`) is refused.
QString shortSourceReason(double seconds, const QString& probeError);

// The question asked when a file is refused, for its name with the extension.
QString refusalQuestion(const QString& fileName);
// The download page offered for a refused file, by intake road and lower-cased extension.
QString refusalPage(IntakeRoad road, const QString& extension);

} // namespace kdo
