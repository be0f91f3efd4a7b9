/*
 * Checks KeyHook, an event filter built from one callback for F1 and one for Delete and installed
 * on the whole application. Each test installs it, shows a window with some focus, sends keys the
 * way a real keyboard does or straight to a widget, and counts the callbacks. The filter can see
 * one press at both the window and the focused widget, so the tests require one call per press,
 * that an editable text field keeps Delete and its edit, and that menus, the file dialog, repeats,
 * Alt and other keys act not at all.
 */
#include "main/keyhook.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kdo;

struct KeyCase {
    const char* window;
    bool throughWindow; // as a real key arrives: the window first, then the focus widget
};

class KeyHookTest : public ::testing::TestWithParam<KeyCase> {
protected:
    int f1 = 0;
    int del = 0;
    // The first callback counts F1 presses, the second Delete presses; declared after the counters
    // that its lambdas update.
    KeyHook hook{[this] { ++f1; }, [this] { ++del; }};

    // Installed on the application, not a widget, so keys in every window pass through it;
    // TearDown removes it before the member hook is destroyed.
    void SetUp() override { QApplication::instance()->installEventFilter(&hook); }
    void TearDown() override { QApplication::instance()->removeEventFilter(&hook); }
};

TEST_P(KeyHookTest, FOneAndDeleteActOnceEachAndStillReachTheFocusedControl)
{
    const KeyCase c = GetParam();
    std::unique_ptr<QWidget> window;
    QLineEdit* edit = nullptr;
    const QString kind = c.window;
    // A message box gets no line edit, so edit stays null and Delete is expected to reach the
    // hook.
    if (kind == "message box") {
        auto box = std::make_unique<QMessageBox>(QMessageBox::Information, "Information", "text",
                                                 QMessageBox::Yes | QMessageBox::No);
        box->setModal(true);
        window = std::move(box);
    } else {
        window = kind == "modal dialog" ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        if (kind != "window without focus") {
            edit = new QLineEdit("abc", window.get());
            (new QVBoxLayout(window.get()))->addWidget(edit);
        }
        if (kind == "modal dialog")
            window->setWindowModality(Qt::ApplicationModal);
    }
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    if (edit) {
        edit->setFocus();
        // The cursor sits after the a of abc, so a Delete that the field keeps removes the b and
        // leaves ac.
        edit->setCursorPosition(1);
    }

    for (Qt::Key key : {Qt::Key_F1, Qt::Key_Delete}) {
        // Through the QWindow, Qt delivers the key to the focused widget after the window, so the
        // hook may see one press more than once; sent to the widget, it sees it once.
        if (c.throughWindow)
            QTest::keyClick(window->windowHandle(), key);
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key);
    }
    EXPECT_EQ(f1, 1);
    if (edit) {
        EXPECT_EQ(del, 0) << "Delete in a text field is the field's alone";
        EXPECT_EQ(edit->text(), "ac");
    } else {
        EXPECT_EQ(del, 1);
    }

    // A second press acts again.
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(f1, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyHookTest,
                         ::testing::Values(KeyCase{"main window", true}, KeyCase{"main window", false},
                                           KeyCase{"window without focus", true},
                                           KeyCase{"window without focus", false}, KeyCase{"modal dialog", true},
                                           KeyCase{"modal dialog", false}, KeyCase{"message box", true},
                                           KeyCase{"message box", false}));

struct FocusCase {
    const char* focus;
    bool deleteActs;
};

class KeyHookFocus : public ::testing::TestWithParam<FocusCase> {};

// The focused control decides: any field that takes typed text keeps Delete; lists, buttons and
// read-only fields leave it to the job list.
TEST_P(KeyHookFocus, DeleteActsOnlyOutsideEditableTextFields)
{
    const FocusCase c = GetParam();
    int del = 0;
    KeyHook hook{[] {}, [&] { ++del; }};
    QApplication::instance()->installEventFilter(&hook);
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    const QString kind = c.focus;
    QWidget* focus = nullptr;
    if (kind.startsWith("line edit")) {
        auto* edit = new QLineEdit("abc");
        edit->setReadOnly(kind.endsWith("read-only"));
        focus = edit;
    } else if (kind == "spin box") {
        focus = new QSpinBox;
    } else if (kind.startsWith("combo box")) {
        auto* combo = new QComboBox;
        combo->addItems({"a", "b"});
        combo->setEditable(kind.endsWith("editable"));
        focus = combo;
    } else if (kind == "text edit") {
        focus = new QTextEdit("abc");
    } else if (kind == "plain text edit") {
        focus = new QPlainTextEdit("abc");
    } else if (kind == "list") {
        focus = new QListWidget;
    } else {
        focus = new QPushButton("OK");
    }
    layout->addWidget(focus);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());
    // Sent through the window handle, as a real press arrives, whatever widget has the focus.
    QTest::keyClick(window.windowHandle(), Qt::Key_Delete);
    QApplication::instance()->removeEventFilter(&hook);
    EXPECT_EQ(del, c.deleteActs ? 1 : 0) << c.focus;
}

INSTANTIATE_TEST_SUITE_P(Table, KeyHookFocus,
                         ::testing::Values(FocusCase{"line edit", false}, FocusCase{"line edit read-only", true},
                                           FocusCase{"spin box", false}, FocusCase{"combo box editable", false},
                                           FocusCase{"combo box fixed", true}, FocusCase{"text edit", false},
                                           FocusCase{"plain text edit", false}, FocusCase{"list", true},
                                           FocusCase{"button", true}));

TEST(KeyHookKeys, KeysInAnOpenMenuOrTheFileDialogDoNotAct)
{
    int acts = 0;
    KeyHook hook{[&] { ++acts; }, [&] { ++acts; }};
    QApplication::instance()->installEventFilter(&hook);
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenu menu(&window);
    menu.addAction("Item");
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_F1);
    menu.hide();
    EXPECT_EQ(acts, 0) << "in the menu";

    QFileDialog files(&window);
    // A Qt-drawn dialog, so the keys are delivered to its widgets inside this process where the
    // filter can see them.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setWindowModality(Qt::ApplicationModal);
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&files));
    QTest::keyClick(files.windowHandle(), Qt::Key_Delete);
    QTest::keyClick(files.windowHandle(), Qt::Key_F1);
    files.hide();
    QApplication::instance()->removeEventFilter(&hook);
    EXPECT_EQ(acts, 0) << "in the file dialog";
}

TEST(KeyHookKeys, AutoRepeatAltAndOtherKeysDoNotAct)
{
    int acts = 0;
    KeyHook hook{[&] { ++acts; }, [&] { ++acts; }};
    QApplication::instance()->installEventFilter(&hook);
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The final true marks the key press as an auto-repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &repeat);
    QTest::keyClick(&window, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_F2);
    // A release alone, with no press before it.
    QTest::keyRelease(&window, Qt::Key_Delete);
    QApplication::instance()->removeEventFilter(&hook);
    EXPECT_EQ(acts, 0);
}

} // namespace
