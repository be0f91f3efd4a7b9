#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kdo {

namespace {

// Loads the translation of `name` for `locale` from `folder` and hands it to the application;
// null when there is none.
const QTranslator* install(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return nullptr;
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

} // namespace

bool installTranslations(QCoreApplication& app, const QLocale& locale, const QString& folder)
{
    const QTranslator* ours = install(app, locale, QStringLiteral("kivdezud"), folder);
    if (!ours)
        return false;
    // Qt's texts in the language the program was found in, so that one dialog never mixes two.
    install(app, QLocale(ours->language()), QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

} // namespace kdo
