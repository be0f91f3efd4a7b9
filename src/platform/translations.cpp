#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

#include <memory>

namespace kdo {

namespace {

const QString kProgramFile = QStringLiteral("kivdezud_");

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" (no language chosen) -> "en".
QString languageOfLocaleName(const QString& name)
{
    QString language = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
    if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return QStringLiteral("en");
    return language.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The language of the program's translation that serves `language` among `available` (the
// languages that have a file), or empty.
QString servingLanguage(const QString& language, const QStringList& available)
{
    if (available.contains(language))
        return language;
    const QString alone = language.section(QLatin1Char('_'), 0, 0);
    if (available.contains(alone))
        return alone;
    if (alone == language)
        for (const QString& other : available)
            if (other.startsWith(alone + QLatin1Char('_')))
                return other;
    return {};
}

// The languages that have a translation of the program in `folder`.
QStringList availableLanguages(const QString& folder)
{
    QStringList languages;
    for (const QString& file : QDir(folder).entryList({kProgramFile + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.mid(kProgramFile.size()).chopped(3);
    return languages;
}

// Loads `file` (a .qm name without its suffix) from `folder` and hands it to the application;
// false when there is none. QTranslator falls back from "qtbase_pt_BR" to "qtbase_pt" by itself.
bool install(QCoreApplication& app, const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return false;
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

QStringList desktopLanguages(const QProcessEnvironment& environment)
{
    QStringList languages;
    for (const QString& name :
         environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages << languageOfLocaleName(name);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = environment.value(QString::fromLatin1(variable));
        if (!name.isEmpty()) {
            languages << languageOfLocaleName(name);
            break;
        }
    }
    languages.removeAll(QString());
    languages.removeDuplicates();
    return languages;
}

QString installTranslations(QCoreApplication& app, const QStringList& languages, const QString& folder)
{
    const QStringList available = availableLanguages(folder);
    QString chosen;
    for (const QString& language : languages) {
        chosen = servingLanguage(language, available);
        if (!chosen.isEmpty())
            break;
    }
    if (chosen.isEmpty())
        chosen = QStringLiteral("en");
    if (!install(app, kProgramFile + chosen, folder))
        return {};
    // Qt's texts in the language the program speaks, so that one dialog never mixes two.
    if (chosen != QLatin1String("en"))
        install(app, QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return chosen;
}

} // namespace kdo
