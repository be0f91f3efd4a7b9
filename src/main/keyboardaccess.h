#pragma once

#include <QStringList>
#include <QObject>
#include <QPointer>

class QListWidget;
class QWidget;

namespace kdo {

class JobList;
class OutputFormatPanel;
class SkinElement;

// Keyboard and screen-reader access to the main window: the Tab order through the skin's commands
// and the window's controls in the order of work, the names of the controls, and the output format
// list chosen from the keyboard once the skin's "format" command opened it. GUI thread only.
class KeyboardAccess final : public QObject {
    Q_OBJECT
public:
    // The skin's element names in Tab order; "LV", "ed_format", "cb_format", "rb_original",
    // "rb_custom", "ed_width" and "ed_height" stand for the window's own controls.
    static const QStringList kTabOrder;

    // Names the controls at once; the Tab order follows when arrange() finds the skin applied.
    KeyboardAccess(QWidget* window, JobList& jobs, OutputFormatPanel& formats);

    // Links the Tab stops of the applied skin (`root`) and the controls in kTabOrder's order, and
    // gives the job list the focus.
    void arrange(SkinElement& root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameControls();
    QWidget* control(const QString& name) const;
    void focusFormatList();

    QWidget* m_window;
    JobList& m_jobs;
    OutputFormatPanel& m_formats;
    QPointer<QWidget> m_formatCommand; // the skin's "format" command, which opens the list
    // The format list itself: the window destroys it after the panel that owns its code, so the
    // filter tells it apart without asking the panel.
    QListWidget* m_formatList;
};

} // namespace kdo
