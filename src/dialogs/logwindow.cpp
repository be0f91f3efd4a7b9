/*
 * Shows the activity log in a read-only, unwrapped, fixed-width text view, read from the log again
 * on each show, and copies the log's full text to the clipboard on request. The dialog keeps only
 * a reference to the log, so the log must outlive it.
 */
#include "dialogs/logwindow.h"

#include "dialogs/placement.h"
#include "platform/activitylog.h"
#include "platform/filenames.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kdo {

LogWindow::LogWindow(const ActivityLog& log, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_log(log)
    , m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("fm_log"));
    setWindowTitle(tr("Log"));
    resizeOnScreen(*this, QSize(720, 420));
    m_text->setObjectName(QStringLiteral("logText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setAccessibleName(tr("Log"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("btn_copy"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Close"));
    connect(copy, &QPushButton::clicked, this, &LogWindow::copyToClipboard);
    // The Close button has the reject role, so its click arrives through the box's rejected
    // signal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

void LogWindow::showEvent(QShowEvent* event)
{
    // Reloaded before the base show so the current text is in place when the window appears.
    reload();
    QDialog::showEvent(event);
}

void LogWindow::reload()
{
    const QString text = m_log.readAll();
    // A reported problem wins over any text that was read.
    if (!m_log.problem().isEmpty())
        m_text->setPlainText(tr("No log is kept: %1 is not a regular file.").arg(displayFileName(m_log.filePath())));
    else
        m_text->setPlainText(text.isEmpty() ? tr("The log is empty.") : text);
    // The maximum of the scroll bar puts the last, newest line in view.
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
}

void LogWindow::copyToClipboard()
{
    // Reads the log again rather than taking the view's text, so the placeholder messages never
    // reach the clipboard and lines written since the last show are included.
    QGuiApplication::clipboard()->setText(m_log.readAll());
}

} // namespace kdo
