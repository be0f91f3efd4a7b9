// The program in another language: a pseudo-translation turns every text of the program into
// "⟦text⟧", so a text that shows untranslated, or a translated text that reaches the settings file
// or the saved job list, is found. The translations of a locale are found in a folder of .qm files.
#include "dialogs/tfm_about.h"
#include "dialogs/tfm_dir.h"
#include "widgets/scriptedservices.h"
#include "engine/skin.h"
#include "engine/skin/surfaceskin.h"
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "platform/paths.h"
#include "platform/translations.h"
#include "dialogs/tfm_set.h"
#include "widgets/batchwait.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QProcessEnvironment>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

QString pseudo(const QString& text)
{
    return QStringLiteral("\u27e6") + text + QStringLiteral("\u27e7");
}

// Translates every text of the program (Qt's own texts stay, as without a Qt translation).
class PseudoTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (!source || !*source || !QByteArray(context).startsWith("kdo::"))
            return {};
        return pseudo(QString::fromUtf8(source));
    }
};

// Installed while it lives.
struct Language {
    PseudoTranslator translator;
    Language() { QCoreApplication::installTranslator(&translator); }
    ~Language() { QCoreApplication::removeTranslator(&translator); }
};

// One start of the program: the real window and skin with the engine and the dialogs scripted, in
// a configuration folder of its own, optionally in the pseudo-language.
struct Program : test::ScriptedServices {
    std::optional<Language> language;
    SurfaceSkin surface;
    std::unique_ptr<Tfm_main> window;

    explicit Program(bool translated)
    {
        if (translated)
            language.emplace();
    }
    ~Program() { window.reset(); }

    void start()
    {
        window = std::make_unique<Tfm_main>(MainServices{videoEdit, write, dialogs, surface, activityLog,
                                                         test::SharedJobEngines::factory(videoEdit, read, write)});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // A new start of the program in the same configuration; the old window closes first.
    void restart()
    {
        window->close();
        window.reset();
        start();
    }
    JobList& jobs() { return window->jobList(); }
    SkinElement* element(const char* name) { return surface.windowRoot(window.get())->findElement(name); }
    QStringList statusCells()
    {
        QStringList cells;
        for (int row = 0; row < jobs().rowCount(); ++row)
            cells << jobs().LV()->topLevelItem(row)->text(3);
        return cells;
    }
    QStringList statusKeys()
    {
        QStringList keys;
        for (int row = 0; row < jobs().rowCount(); ++row)
            keys << jobStatusKey(jobs().status(row).value_or(JobStatus::Ready));
        return keys;
    }
    // Real files, since a restored row compares its source's size with the saved one.
    void addFiles(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            const QString path = config.filePath(name);
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(1000, 'x'));
            paths << path;
            videoEdit.durations[path] = 30;
        }
        dialogs.fileSelections << paths;
        jobs().addFiles();
    }
    void convertAll(bool succeeding)
    {
        window->state().settings.outputFolder = config.filePath("out");
        videoEdit.jobSucceeds = succeeding;
        videoEdit.onConvert = [this] { QTimer::singleShot(0, &videoEdit, [this] { emit videoEdit.OnComplete(); }); };
        ASSERT_TRUE(test::runBatchToEnd(window->conversionDriver(), [this] { window->convertWithEngine(); }));
    }

    // The settings dialog as a user leaves it: a few choices changed, Default on one page, OK.
    void changeSettingsWithTheDialog()
    {
        Tfm_set& dlg = window->fm_set();
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        const auto list = [&](const char* name) { return dlg.findChild<QComboBox*>(QLatin1String(name)); };
        list("avicb_vc")->setCurrentIndex(0);
        list("avicb_ac")->setCurrentIndex(2);
        list("mp1cb_ac")->setCurrentIndex(0);
        list("mp3cb_bt")->setCurrentIndex(5);
        dlg.findChild<QRadioButton*>(QStringLiteral("mp4rb_h264"))->click();
        dlg.findChild<QRadioButton*>(QStringLiteral("wmvrb_w9"))->click();
        dlg.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        window->close();
    }
    QByteArray settingsFile() const
    {
        QFile file(settingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray jobListFile() const
    {
        QFile file(jobListFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST(Translation, TheWindowItsMenusListsDialogsAndSkinSpeakTheUsersLanguage)
{
    Program program(true);
    program.addBoundSkinElements();
    program.start();
    Tfm_main& window = *program.window;

    EXPECT_EQ(MainMenus::item(window.menus().PopupMenu_file(), "AddFile1Click")->text(), pseudo("&Add File"));
    EXPECT_EQ(MainMenus::item(window.menus().PopupMenu1(), "Play1Click")->text(), pseudo("&Play"));
    EXPECT_EQ(program.jobs().LV()->headerItem()->text(0), pseudo("File Name"));
    EXPECT_EQ(window.formatPanel().cb_format()->item(0)->text(), pseudo("AVI- Audio Video Interleaved (*.avi)"));
    EXPECT_EQ(window.fm_set().windowTitle(), pseudo("Settings"));
    EXPECT_EQ(window.fm_dir().windowTitle(), pseudo("Output Directory"));
    EXPECT_EQ(window.fm_about().windowTitle(), pseudo("About"));
    ASSERT_NE(program.element("addfile"), nullptr);
    EXPECT_EQ(program.element("addfile")->text(), pseudo("Add files"));
    ASSERT_NE(program.element("addfile")->keyboardWidget(), nullptr);
    EXPECT_EQ(program.element("addfile")->keyboardWidget()->accessibleDescription(),
              pseudo("Add video or audio files"));

    // A file that is taken shows its status translated but keeps it by its key; one that is
    // refused is asked about in the language, with the dialog's filters translated too.
    program.addFiles({"clip.avi"});
    program.dialogs.fileSelections << QStringList{program.config.filePath("short.avi")};
    program.dialogs.answers = {Dialogs::Button::No};
    program.jobs().addFiles();
    EXPECT_EQ(program.statusCells(), QStringList{pseudo("Ready")});
    EXPECT_EQ(program.statusKeys(), QStringList{"Ready"});
    EXPECT_TRUE(program.dialogs.lastFilters.first().startsWith(pseudo("All Support Format") + " (*.avi *.mpg"));
    EXPECT_EQ(program.dialogs.lastFilters.last(), pseudo("All File(*.*)") + " (*)");
    const QStringList refusal = program.log.matching("messageBox");
    ASSERT_EQ(refusal.size(), 1);
    EXPECT_TRUE(refusal[0].startsWith("messageBox(" + pseudo("Information") + "|\u27e6short.avi can not be supported"))
        << refusal[0].toStdString();
}

// Every caption of the menus and the program's dialogs is translated; only names that are the
// same in every language (the program's, the format families'), values and marks stay as they are,
// and so do the names of the controls.
TEST(Translation, NoCaptionOfTheMenusAndDialogsIsLeftInEnglish)
{
    Program program(true);
    program.addBoundSkinElements();
    program.start();
    Tfm_main& window = *program.window;
    const QStringList sameInEveryLanguage = {"Kiv Dezud Oriduzaze",
                                             "...",
                                             "AVI/RM",
                                             "MPEG-1",
                                             "MPEG-2",
                                             "MP4/M4A",
                                             "WMV/WMA",
                                             "3GP",
                                             "FLV",
                                             "MP3",
                                             "WAV",
                                             "48K",
                                             "96K",
                                             "128K",
                                             "256K"};
    QStringList untranslated;
    const auto check = [&](const QString& where, const QString& text) {
        if (!text.isEmpty() && !text.startsWith(QStringLiteral("\u27e6")) && !sameInEveryLanguage.contains(text))
            untranslated << where + ": " + text;
    };
    for (QMenu* menu : {window.menus().PopupMenu1(), window.menus().PopupMenu_file(), window.menus().PopupMenu_help()})
        for (QAction* action : menu->actions())
            check(QStringLiteral("menu"), action->text());
    for (QWidget* dialog : std::initializer_list<QWidget*>{&window.fm_set(), &window.fm_dir(), &window.fm_about()}) {
        check(dialog->objectName(), dialog->windowTitle());
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            check(button->objectName(), button->text());
        for (QLabel* label : dialog->findChildren<QLabel*>())
            check(label->objectName(), label->text());
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
            check(group->objectName(), group->title());
    }
    const QTreeWidget* pages = window.fm_set().findChild<QTreeWidget*>(QStringLiteral("tv"));
    ASSERT_NE(pages, nullptr);
    for (int i = 0; i < pages->topLevelItemCount(); ++i)
        check(QStringLiteral("tv"), pages->topLevelItem(i)->text(0));
    for (int column = 0; column < program.jobs().LV()->columnCount(); ++column)
        check(QStringLiteral("LV"), program.jobs().LV()->headerItem()->text(column));
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();

    // Names are what the program finds its controls by: never translated.
    QStringList translatedNames;
    for (QObject* object : window.findChildren<QObject*>() + window.fm_set().findChildren<QObject*>())
        if (object->objectName().startsWith(QStringLiteral("\u27e6")))
            translatedNames << object->objectName();
    EXPECT_TRUE(translatedNames.isEmpty()) << translatedNames.join('\n').toStdString();
}

// The settings file holds keys and the stored values of the lists, never a shown text: the same
// choices made in another language write the same bytes.
TEST(Translation, TheSettingsDialogWritesTheSameFileInEveryLanguage)
{
    QByteArray written[2];
    for (const bool translated : {false, true}) {
        Program program(translated);
        program.addBoundSkinElements();
        program.start();
        program.changeSettingsWithTheDialog();
        written[translated] = program.settingsFile();
        const auto* compressors = program.window->fm_set().findChild<QComboBox*>(QStringLiteral("avicb_vc"));
        EXPECT_EQ(compressors->itemText(0), translated ? pseudo("Full Uncompressed") : "Full Uncompressed");
        EXPECT_EQ(program.window->fm_set().windowTitle(),
                  translated ? pseudo("AVI and RM Settings") : "AVI and RM Settings");
    }
    ASSERT_FALSE(written[0].isEmpty());
    EXPECT_TRUE(written[0].contains("Full Uncompressed")) << written[0].toStdString();
    EXPECT_EQ(written[1], written[0]);
}

// Statuses are kept and compared by their keys: the saved job list is the same in every language,
// comes back with its statuses, and the failed rows are found again.
TEST(Translation, TheJobListIsSavedRestoredAndConvertedByItsStatusKeys)
{
    Program program(true);
    program.addBoundSkinElements();
    program.start();
    program.addFiles({"a.avi", "b.avi"});
    program.convertAll(true);
    EXPECT_EQ(program.statusCells(), (QStringList{pseudo("Finish"), pseudo("Finish")}));
    program.jobs().setStatus(1, JobStatus::Converting);
    program.log.clear();
    program.dialogs.answers = {Dialogs::Button::Yes};
    program.restart();

    EXPECT_EQ(program.log.matching("messageBox"),
              QStringList{"messageBox(" + pseudo("Confirm") + "|"
                          + pseudo("Restore the 2 file(s) of your last session?") + ")"});
    EXPECT_EQ(program.statusKeys(), (QStringList{"Finish", "Interrupted"}));
    EXPECT_EQ(program.statusCells(), (QStringList{pseudo("Finish"), pseudo("Interrupted")}));
    const QByteArray saved = program.jobListFile();
    EXPECT_TRUE(saved.contains("\"Finish\"")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("\u27e6")) << saved.toStdString();
    EXPECT_TRUE(program.window->hasFailedOrInterruptedJobs());

    program.dialogs.answers = {Dialogs::Button::Yes}; // the finished row converts again
    program.convertAll(false);
    EXPECT_EQ(program.statusKeys(), (QStringList{"Failed", "Failed"}));
    EXPECT_EQ(program.statusCells(), (QStringList{pseudo("Failed"), pseudo("Failed")}));
    EXPECT_TRUE(program.jobs().LV()->topLevelItem(0)->toolTip(3).startsWith("\u27e6"));
    EXPECT_TRUE(program.window->hasFailedOrInterruptedJobs());
}

// The translators a test installs, removed at its end, so that the English the test main installed
// is what the next test sees.
struct InstalledTranslators {
    const QList<QTranslator*> before = all();
    static QList<QTranslator*> all() { return qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly); }
    QList<QTranslator*> added() const
    {
        QList<QTranslator*> added = all();
        for (QTranslator* translator : before)
            added.removeAll(translator);
        return added;
    }
    ~InstalledTranslators() { qDeleteAll(added()); }
};

// The program's translation is found by the user's languages in a folder of kivdezud_<language>.qm
// files; English, the fallback, must be there too, or nothing is installed.
TEST(Translation, TheTranslationOfTheUsersLanguageIsInstalledWhenThereIsOne)
{
    {
        InstalledTranslators installed;
        EXPECT_EQ(installTranslations(*qApp, {"fr_FR", "de"}, QStringLiteral(":/test-i18n")), QString());
        EXPECT_TRUE(installed.added().isEmpty());
    }
    {
        InstalledTranslators installed;
        EXPECT_EQ(installTranslations(*qApp, {"fr_FR", "eo"}, QStringLiteral(":/test-i18n")), "eo");
        EXPECT_EQ(QCoreApplication::translate("kdo::JobList", "Ready"), "Preta");
        EXPECT_EQ(QCoreApplication::translate("kdo::JobList", "Finish"), "Finish") << "untranslated texts stay English";
    }
    EXPECT_EQ(QCoreApplication::translate("kdo::JobList", "Ready"), "Ready");
}

// The program's own languages: a language with a region falls back to the language, a language
// alone takes a region's file, and a list without any of them speaks English.
TEST(Translation, TheFirstOfTheUsersLanguagesThatIsTranslatedIsChosen)
{
    struct Case {
        QStringList languages;
        const char* chosen;
    };
    const Case cases[] = {
        {{"de_AT"}, "de"},       {{"pt"}, "pt_BR"},    {{"pt_BR"}, "pt_BR"}, {{"zh_TW", "ko", "ja_JP"}, "ja"},
        {{"en_GB", "de"}, "en"}, {{"ko", "eo"}, "en"}, {{}, "en"},
    };
    for (const Case& c : cases) {
        InstalledTranslators installed;
        EXPECT_EQ(installTranslations(*qApp, c.languages, QStringLiteral(":/i18n")), c.chosen)
            << c.languages.join(':').toStdString();
        if (QLatin1String(c.chosen) == QLatin1String("en")) {
            EXPECT_EQ(installed.added().size(), 1) << "Qt's own texts are English already";
        }
    }
}

// Counts take the plural form of the language: one, a few and many in Polish and Russian, one form
// in Japanese, French's singular for 0 and 1.
TEST(Translation, CountsTakeThePluralFormsOfTheLanguage)
{
    struct Case {
        const char* language;
        int count;
        const char* shown;
    };
    const Case cases[] = {
        {"en", 1, "Restore the 1 file of your last session?"},
        {"en", 12, "Restore the 12 files of your last session?"},
        {"de", 1, "Die 1 Datei der letzten Sitzung wiederherstellen?"},
        {"fr", 2, "Restaurer les 2 fichiers de votre derni\u00e8re session\u00a0?"},
        {"ru", 1,
         "\u0412\u043e\u0441\u0441\u0442\u0430\u043d\u043e\u0432\u0438\u0442\u044c 1 \u0444\u0430\u0439\u043b "
         "\u0438\u0437 \u043f\u0440\u043e\u0448\u043b\u043e\u0433\u043e \u0441\u0435\u0430\u043d\u0441\u0430?"},
        {"ru", 3,
         "\u0412\u043e\u0441\u0441\u0442\u0430\u043d\u043e\u0432\u0438\u0442\u044c 3 \u0444\u0430\u0439\u043b\u0430 "
         "\u0438\u0437 \u043f\u0440\u043e\u0448\u043b\u043e\u0433\u043e \u0441\u0435\u0430\u043d\u0441\u0430?"},
        {"ru", 11,
         "\u0412\u043e\u0441\u0441\u0442\u0430\u043d\u043e\u0432\u0438\u0442\u044c 11 "
         "\u0444\u0430\u0439\u043b\u043e\u0432 "
         "\u0438\u0437 \u043f\u0440\u043e\u0448\u043b\u043e\u0433\u043e \u0441\u0435\u0430\u043d\u0441\u0430?"},
        {"ru", 21,
         "\u0412\u043e\u0441\u0441\u0442\u0430\u043d\u043e\u0432\u0438\u0442\u044c 21 \u0444\u0430\u0439\u043b "
         "\u0438\u0437 \u043f\u0440\u043e\u0448\u043b\u043e\u0433\u043e \u0441\u0435\u0430\u043d\u0441\u0430?"},
        {"pl", 22, "Przywr\u00f3ci\u0107 22 pliki z ostatniej sesji?"},
        {"pl", 25, "Przywr\u00f3ci\u0107 25 plik\u00f3w z ostatniej sesji?"},
        {"ja", 5,
         "\u524d\u56de\u306e\u30bb\u30c3\u30b7\u30e7\u30f3\u306e 5 \u500b\u306e\u30d5\u30a1\u30a4\u30eb\u3092"
         "\u5fa9\u5143\u3057\u307e\u3059\u304b\uff1f"},
    };
    for (const Case& c : cases) {
        InstalledTranslators installed;
        ASSERT_EQ(installTranslations(*qApp, {c.language}, QStringLiteral(":/i18n")), c.language);
        EXPECT_EQ(QCoreApplication::translate("kdo::JobListSession", "Restore the %n file(s) of your last session?",
                                              nullptr, c.count),
                  QString::fromUtf8(c.shown))
            << c.language << ' ' << c.count;
    }
}

// The real window started in the desktop's language, as the program reads it from its environment,
// with Qt's own texts in the same language.
TEST(Translation, TheWindowStartsInTheDesktopsLanguage)
{
    struct Case {
        const char* language;
        const char* addFile;
        const char* exit;
        const char* play;
        const char* fileName;
        const char* qtCancel; // Qt's own text for the standard Cancel button
    };
    const Case cases[] = {
        {"de", "Datei &hinzuf\u00fcgen", "&Beenden", "&Abspielen", "Dateiname", "Abbrechen"},
        {"ja", "\u30d5\u30a1\u30a4\u30eb\u3092\u8ffd\u52a0(&A)", "\u7d42\u4e86(&X)", "\u518d\u751f(&P)",
         "\u30d5\u30a1\u30a4\u30eb\u540d", "\u30ad\u30e3\u30f3\u30bb\u30eb"},
    };
    for (const Case& c : cases) {
        qputenv("LANGUAGE", c.language);
        qputenv("LANG", "en_US.UTF-8");
        InstalledTranslators installed;
        installTranslations(*qApp, desktopLanguages(QProcessEnvironment::systemEnvironment()),
                            QStringLiteral(":/i18n"));
        Program program(false);
        program.addBoundSkinElements();
        program.start();
        const MainMenus& menus = program.window->menus();
        EXPECT_EQ(MainMenus::item(menus.PopupMenu_file(), "AddFile1Click")->text(), QString::fromUtf8(c.addFile));
        EXPECT_EQ(MainMenus::item(menus.PopupMenu_file(), "Exit1Click")->text(), QString::fromUtf8(c.exit));
        EXPECT_EQ(MainMenus::item(menus.PopupMenu1(), "Play1Click")->text(), QString::fromUtf8(c.play));
        EXPECT_EQ(program.jobs().LV()->headerItem()->text(0), QString::fromUtf8(c.fileName));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel))
            << "Qt's translations come with qt6-translations-l10n";
    }
    qunsetenv("LANGUAGE");
    qunsetenv("LANG");
}

} // namespace
