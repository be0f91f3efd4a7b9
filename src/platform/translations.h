#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

namespace kdo {

// Installs on `app` the program's translation for the first of `locale`'s languages that has one in
// `folder` (files named kivdezud_<language>.qm, such as kivdezud_de.qm), and then Qt's own texts
// (standard buttons, file dialogs) for the same language when they are installed. Without a
// translation of the program nothing is installed and the program speaks English. Returns whether
// one was installed. GUI thread, before the first window is made.
bool installTranslations(QCoreApplication& app, const QLocale& locale, const QString& folder);

} // namespace kdo
