// The real file-open dialog behind the dialogs service.
#include "platform/qtdialogs.h"
#include "widgets/modal.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// The names the dialog's file list shows, once its folder has been read.
QStringList listedNames(QFileDialog& dialog, int expected)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    EXPECT_NE(view, nullptr);
    QStringList names;
    const QDeadlineTimer deadline(5000);
    while (view && !deadline.hasExpired()) {
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
        if (names.size() >= expected)
            break;
        QTest::qWait(20);
    }
    names.sort();
    return names;
}

TEST(QtDialogsOpenFiles, AsksForTheDesktopsDialogListsHiddenFilesAndReturnsTheChosenOne)
{
    QTemporaryDir folder;
    for (const char* name : {".hidden clip.avi", "shown.avi"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QtDialogs dialogs;
    QStringList listed;
    test::answerNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // The desktop's dialog is asked for; without a platform that has one, Qt's shows.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All File(*.*) (*)"});
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        listed = listedNames(*dialog, 2);
        // Typed as a user would: selectFile() leaves the name field alone while it has the focus,
        // which the shown dialog gives it at a moment that depends on the load.
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameField, nullptr);
        nameField->setText(QStringLiteral(".hidden clip.avi"));
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which checks the choice
        if (dialog->isVisible())                 // a choice the dialog refused
            dialog->reject();
    });
    const QStringList chosen = dialogs.openFiles("Open", folder.path(), {"All File(*.*) (*)"}, QPoint(10, 10));
    EXPECT_EQ(listed.join("|"), ".hidden clip.avi|shown.avi");
    EXPECT_EQ(chosen.join("|"), folder.filePath(".hidden clip.avi"));
}

} // namespace
