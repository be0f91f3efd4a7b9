// The user's languages as the desktop states them in the environment, in the order gettext reads them.
#include "platform/translations.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace kdo;

TEST(DesktopLanguages, AreReadFromLanguageThenTheFirstLocaleVariableSet)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> variables;
        QStringList languages;
    };
    // LANGUAGE's colon list comes first, then one locale from LC_ALL, LC_MESSAGES or LANG, with
    // its codeset and @modifier cut and left out if already listed. An empty LC_ALL counts as
    // unset, and empty LANGUAGE entries are dropped. C and POSIX read as en, and nothing set gives
    // an empty list.
    const Case cases[] = {
        {{{"LANGUAGE", "de:fr"}, {"LANG", "ja_JP.UTF-8"}}, {"de", "fr", "ja_JP"}},
        {{{"LANGUAGE", "pt_BR:pt:en"}, {"LC_ALL", "pt_BR.UTF-8"}}, {"pt_BR", "pt", "en"}},
        {{{"LC_ALL", "pl_PL.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"pl_PL"}},
        {{{"LC_MESSAGES", "ru_RU.KOI8-R"}, {"LANG", "de_DE.UTF-8"}}, {"ru_RU"}},
        {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8@euro"}}, {"de_DE"}},
        {{{"LANGUAGE", "::zh_CN::"}, {"LANG", "zh_CN.UTF-8"}}, {"zh_CN"}},
        {{{"LANGUAGE", "sr@latin:de"}}, {"sr", "de"}},
        {{{"LANG", "C.UTF-8"}}, {"en"}},
        {{{"LC_ALL", "POSIX"}}, {"en"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // Starts empty, so only the case's variables are seen, not the test process's own.
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        EXPECT_EQ(desktopLanguages(environment), c.languages) << environment.toStringList().join(' ').toStdString();
    }
}

} // namespace
