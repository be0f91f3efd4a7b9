#pragma once

#include "platform/handlerguard.h"

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QWidget;

namespace kdo {

class MainCommands;

// The main window's three popup menus: the job list's context menu PopupMenu1, the "file" menu
// PopupMenu_file and the "help" menu PopupMenu_help. Items have mnemonics; the window's shortcuts
// (Ctrl+O, Ctrl+Shift+O, Ctrl+Return, Esc, Ctrl+comma, Ctrl+Q) are shown beside their items and act
// while the window is active. F1 and Delete are only shown: they stay the application's key hook's,
// which a shortcut would starve. GUI thread only.
class MainMenus final : public QObject {
    Q_OBJECT
public:
    // Screen offsets of the "file" and "help" menus from the window's outer top-left corner, where
    // their buttons lie in a window of the skin's own size.
    static constexpr QPoint kFileMenuOffset{366, 30};
    static constexpr QPoint kHelpMenuOffset{516, 30};

    // The menus are children of `window`; each item runs its command inside `guard`.
    MainMenus(QWidget* window, MainCommands& commands, HandlerGuard guard);

    QMenu* PopupMenu1() const { return m_popupMenu1; }
    QMenu* PopupMenu_file() const { return m_popupMenuFile; }
    QMenu* PopupMenu_help() const { return m_popupMenuHelp; }

    // Opens the menus where they belong; they stay open until an item is chosen or they are left.
    void popupJobListMenu(QPoint globalPos);
    // The "file" and "help" menus open below their buttons: `buttonLeft` is where the button's left
    // edge lies now, which moves as a grown window moves the button.
    void popupFileMenu(int buttonLeft = kFileMenuOffset.x());
    void popupHelpMenu(int buttonLeft = kHelpMenuOffset.x());

    // Enables or disables the items of every menu whose handler has that name.
    void setItemEnabled(const QString& handlerName, bool enabled);

    // The item of `menu` whose handler has that name ("AddFile1Click"), or null.
    static QAction* item(QMenu* menu, const QString& handlerName);

private:
    void buildJobListMenu();
    void buildFileMenu();
    void buildHelpMenu();
    void addJobItems(QMenu* menu);
    void addConversionItems(QMenu* menu);
    QAction* addItem(QMenu* menu, const QString& text, const char* handlerName, void (*command)(MainCommands&));
    void activateShortcuts();

    QWidget* m_window;
    MainCommands& m_commands;
    HandlerGuard m_guard;
    QMenu* m_popupMenu1;
    QMenu* m_popupMenuFile;
    QMenu* m_popupMenuHelp;
};

} // namespace kdo
