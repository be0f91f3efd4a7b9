// The main of every test executable that uses widgets: a QApplication (offscreen unless a platform
// is set) speaking the program's English, as the program does when no language of the user is
// translated, around GoogleTest. The linker takes it from this library as it takes gtest_main's.
#include "platform/translations.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// libx265 3.5 keeps a block it allocates in x265_encoder_open after the encoder is closed; the
// leak checker skips blocks allocated inside libx265 and still reports every allocation of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libx265.so\n";
}
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kdo::installTranslations(app, {QStringLiteral("en")}, QStringLiteral(":/i18n"));
    return RUN_ALL_TESTS();
}
