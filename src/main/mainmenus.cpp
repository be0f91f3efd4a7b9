#include "main/mainmenus.h"

#include "main/commanddispatch.h"
#include "main/maincommands.h"

#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace kdo {

namespace {

// An item's text with the key shown beside it, named as the language names it ("Entf", "Suppr").
QString withKey(const QString& text, Qt::Key key)
{
    return text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

MainMenus::MainMenus(QWidget* window, MainCommands& commands, HandlerGuard guard)
    : QObject(window)
    , m_window(window)
    , m_commands(commands)
    , m_guard(std::move(guard))
    , m_popupMenu1(new QMenu(window))
    , m_popupMenuFile(new QMenu(window))
    , m_popupMenuHelp(new QMenu(window))
{
    m_popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    m_popupMenuFile->setObjectName(QStringLiteral("PopupMenu_file"));
    m_popupMenuHelp->setObjectName(QStringLiteral("PopupMenu_help"));
    buildJobListMenu();
    buildFileMenu();
    buildHelpMenu();
    activateShortcuts();
    // A closed menu keeps its last item active, which screen readers take for the focused one.
    for (QMenu* menu : {m_popupMenu1, m_popupMenuFile, m_popupMenuHelp})
        connect(menu, &QMenu::aboutToHide, this, [menu] {
            QMetaObject::invokeMethod(
                menu,
                [menu] {
                if (!menu->isVisible())
                    menu->setActiveAction(nullptr);
                },
                Qt::QueuedConnection);
        });
}

QAction* MainMenus::addItem(QMenu* menu, const QString& text, const char* handlerName, void (*command)(MainCommands&))
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(handlerName));
    connect(action, &QAction::triggered, this, [this, command] { m_guard([this, command] { command(m_commands); }); });
    return action;
}

// Shortcuts of items in menus that only pop up act only once the window carries the item too; the
// "file" and "help" menus' items are the ones it carries, so no key has two items to choose from.
void MainMenus::activateShortcuts()
{
    for (QMenu* menu : {m_popupMenuFile, m_popupMenuHelp})
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty())
                m_window->addAction(action);
}

// The job items that both the job list's menu and the "file" menu begin with. Delete is shown
// beside "Remove Files" but left to the key hook, which acts on it in every window.
void MainMenus::addJobItems(QMenu* m)
{
    addItem(m, tr("&Add File"), "AddFile1Click", [](MainCommands& c) {
        c.addFiles();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(m, tr("Add &Directory"), "AddDirctory1Click", [](MainCommands& c) {
        c.addFolder();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    m->addSeparator();
    addItem(m, withKey(tr("&Remove Files"), Qt::Key_Delete), "RemoveFiles1Click",
            [](MainCommands& c) { c.removeJobs(); });
    addItem(m, tr("&Clear List"), "ClearFiles1Click", [](MainCommands& c) { c.clearJobs(); });
    m->addSeparator();
}

void MainMenus::addConversionItems(QMenu* m)
{
    addItem(m, tr("Co&nvert"), "Convert1Click", [](MainCommands& c) {
        convertByFormat(c);
    })->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    addItem(m, tr("&Stop"), "Stop3Click", [](MainCommands& c) {
        c.stopConversion();
    })->setShortcut(QKeySequence(Qt::Key_Escape));
    // After "Stop", so "Convert" and "Stop" stay side by side as the window always had them.
    QAction* convertFailed = addItem(m, tr("Convert &Failed and Interrupted Files"), "ConvertFailed1Click",
                                     [](MainCommands& c) { c.convertFailedAndInterrupted(); });
    // Offered only while some row failed or was interrupted.
    convertFailed->setEnabled(false);
    connect(m, &QMenu::aboutToShow, this,
            [this, convertFailed] { convertFailed->setEnabled(m_commands.hasFailedOrInterruptedJobs()); });
}

void MainMenus::buildJobListMenu()
{
    QMenu* m = m_popupMenu1;
    addJobItems(m);
    addItem(m, tr("&Play"), "Play1Click", [](MainCommands& c) { c.play(); });
    addItem(m, tr("Pa&use"), "Pause1Click", [](MainCommands& c) { c.pause(); });
    addItem(m, tr("St&op"), "Stop2Click", [](MainCommands& c) { c.stopPreview(); });
    // Only this menu has the item, so the window takes its shortcut from here.
    QAction* previewWindow = addItem(m, tr("Preview &Window"), "PreviewWindow1Click",
                                     [](MainCommands& c) { c.showPreviewWindow(); });
    previewWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_window->addAction(previewWindow);
    m->addSeparator();
    addItem(m, tr("Set &Begin time"), "Converter1Click", [](MainCommands& c) { c.setBegin(); });
    addItem(m, tr("Set &End time"), "Stop1Click", [](MainCommands& c) { c.setEnd(); });
    m->addSeparator();
    addConversionItems(m);
}

// The settings item, which the skin's "settings" element also opens, comes before "Exit".
void MainMenus::buildFileMenu()
{
    QMenu* m = m_popupMenuFile;
    addJobItems(m);
    addConversionItems(m);
    m->addSeparator();
    addItem(m, tr("Se&ttings"), "Settings1Click", [](MainCommands& c) {
        c.showSettings();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    addItem(m, tr("E&xit"), "Exit1Click", [](MainCommands& c) {
        c.exitProgram();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// F1 is shown beside "Keys" but left to the key hook, which acts on it in every window.
void MainMenus::buildHelpMenu()
{
    QMenu* m = m_popupMenuHelp;
    addItem(m, tr("&Content"), "N6Click", [](MainCommands& c) { c.openHelpContents(); });
    addItem(m, withKey(tr("&Keys"), Qt::Key_F1), "Keys1Click", [](MainCommands& c) { c.openKeyHelp(); });
    addItem(m, tr("Contact &us "), "Countus1Click", [](MainCommands& c) { c.openContactPage(); });
    m->addSeparator();
    addItem(m, tr("&About"), "About1Click", [](MainCommands& c) { c.showAbout(); });
    addItem(m, tr("Show &Log"), "ShowLog1Click", [](MainCommands& c) { c.showLog(); });
}

void MainMenus::popupJobListMenu(QPoint globalPos)
{
    m_popupMenu1->popup(globalPos);
}

void MainMenus::popupFileMenu(int buttonLeft)
{
    m_popupMenuFile->popup(m_window->frameGeometry().topLeft() + QPoint(buttonLeft, kFileMenuOffset.y()));
}

void MainMenus::popupHelpMenu(int buttonLeft)
{
    m_popupMenuHelp->popup(m_window->frameGeometry().topLeft() + QPoint(buttonLeft, kHelpMenuOffset.y()));
}

void MainMenus::setItemEnabled(const QString& handlerName, bool enabled)
{
    for (QMenu* menu : {m_popupMenu1, m_popupMenuFile, m_popupMenuHelp})
        if (QAction* action = item(menu, handlerName))
            action->setEnabled(enabled);
}

QAction* MainMenus::item(QMenu* menu, const QString& handlerName)
{
    for (QAction* action : menu->actions())
        if (action->objectName() == handlerName)
            return action;
    return nullptr;
}

} // namespace kdo
