#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QProcessEnvironment;

namespace kdo {

// The user's languages, most wanted first, in gettext's order: the colon list of LANGUAGE, then
// the first of LC_ALL, LC_MESSAGES and LANG that is set. Each comes without its encoding and
// modifier ("de_DE.UTF-8@euro" gives "de_DE"); "C" and "POSIX" give "en". Unlike gettext, LANGUAGE
// counts under the C locale too, so "LANGUAGE=ja kivdezud" speaks Japanese in a bare session.
// Any thread.
QStringList desktopLanguages(const QProcessEnvironment& environment);

// Installs on `app` the program's translation for the first of `languages` that has one in
// `folder` (files named kivdezud_<language>.qm, such as kivdezud_de.qm or kivdezud_pt_BR.qm; a
// language with a region falls back to the language alone, a language alone takes the file of one
// of its regions), and Qt's own texts (standard buttons, file dialogs) in the same language when
// they are installed. English is a language like the others: its file holds the English plural
// forms, and it is installed when no language of the list has a translation. Returns the language
// of the file installed ("de", "pt_BR", "en"), empty when not even English was found. GUI thread,
// before the first window is made.
QString installTranslations(QCoreApplication& app, const QStringList& languages, const QString& folder);

} // namespace kdo
