#include "main/keyhook.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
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
    KeyHook hook{[this] { ++f1; }, [this] { ++del; }};

    void SetUp() override { QApplication::instance()->installEventFilter(&hook); }
    void TearDown() override { QApplication::instance()->removeEventFilter(&hook); }
};

TEST_P(KeyHookTest, FOneAndDeleteActOnceEachAndStillReachTheFocusedControl)
{
    const KeyCase c = GetParam();
    std::unique_ptr<QWidget> window;
    QLineEdit* edit = nullptr;
    const QString kind = c.window;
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
        edit->setCursorPosition(1);
    }

    for (Qt::Key key : {Qt::Key_F1, Qt::Key_Delete}) {
        if (c.throughWindow)
            QTest::keyClick(window->windowHandle(), key);
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key);
    }
    EXPECT_EQ(f1, 1);
    EXPECT_EQ(del, 1);
    if (edit) {
        EXPECT_EQ(edit->text(), "ac") << "the edit field gets Delete too";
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
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &repeat);
    QTest::keyClick(&window, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_F2);
    QTest::keyRelease(&window, Qt::Key_Delete);
    QApplication::instance()->removeEventFilter(&hook);
    EXPECT_EQ(acts, 0);
}

} // namespace
