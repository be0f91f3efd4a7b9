#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kdo {

class ActivityLog;

// "Show Log": the activity log in a read-only window, read anew each time the window is shown,
// with "Copy" (the whole log to the clipboard, for a bug report) and "Close". Not modal, so the
// log can stay open beside the main window. GUI thread only.
class LogWindow final : public QDialog {
    Q_OBJECT
public:
    LogWindow(const ActivityLog& log, QWidget* mainWindow);

    // Reads the log again and shows it scrolled to its newest line.
    void reload();
    // Puts the whole log text on the clipboard.
    void copyToClipboard();

    QPlainTextEdit* text() const { return m_text; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ActivityLog& m_log;
    QPlainTextEdit* m_text;
};

} // namespace kdo
