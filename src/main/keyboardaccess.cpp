#include "main/keyboardaccess.h"

#include "engine/skin.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainwindowaccessible.h"
#include "main/outputformatpanel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace kdo {

const QStringList KeyboardAccess::kTabOrder = {
    "addfile",   "addfolder", "remove",      "clear",     "LV",       "ed_format", "format",
    "cb_format", "set",       "rb_original", "rb_custom", "ed_width", "ed_height", "ed_outputfolder",
    "browse",    "convert",   "stop",        "play",      "pause",    "playstop",  "bardown",
    "bar",       "barup",     "timestop",    "begin",     "end",      "file",      "settings",
    "help",      "website"};

KeyboardAccess::KeyboardAccess(QWidget* window, JobList& jobs, OutputFormatPanel& formats)
    : QObject(window)
    , m_window(window)
    , m_jobs(jobs)
    , m_formats(formats)
    , m_formatList(formats.cb_format())
{
    nameControls();
    m_formatList->installEventFilter(this);
}

// Object names for finding the controls by the names the window's code gives them; accessible
// names for screen readers.
void KeyboardAccess::nameControls()
{
    installMainWindowAccessibility();
    for (const QString& name : kTabOrder)
        if (QWidget* c = control(name))
            c->setObjectName(name);
    m_jobs.LV()->setAccessibleName(tr("Source files"));
    m_formats.ed_format()->setAccessibleName(tr("Output format"));
    m_formats.cb_format()->setAccessibleName(tr("Output formats"));
    m_formats.rb_original()->setAccessibleName(tr("Original frame size"));
    m_formats.rb_custom()->setAccessibleName(tr("Custom frame size"));
    m_formats.ed_width()->setAccessibleName(tr("Width"));
    m_formats.ed_height()->setAccessibleName(tr("Height"));
}

QWidget* KeyboardAccess::control(const QString& name) const
{
    if (name == QLatin1String("LV"))
        return m_jobs.LV();
    if (name == QLatin1String("ed_format"))
        return m_formats.ed_format();
    if (name == QLatin1String("cb_format"))
        return m_formats.cb_format();
    if (name == QLatin1String("rb_original"))
        return m_formats.rb_original();
    if (name == QLatin1String("rb_custom"))
        return m_formats.rb_custom();
    if (name == QLatin1String("ed_width"))
        return m_formats.ed_width();
    if (name == QLatin1String("ed_height"))
        return m_formats.ed_height();
    if (name == QLatin1String("ed_outputfolder"))
        return m_window->findChild<QWidget*>(name);
    return nullptr;
}

void KeyboardAccess::arrange(SkinElement& root)
{
    SkinElement* format = root.findElement(QStringLiteral("format"));
    m_formatCommand = format ? format->keyboardWidget() : nullptr;
    QList<QWidget*> stops;
    for (const QString& name : kTabOrder) {
        QWidget* stop = control(name);
        if (!stop)
            if (SkinElement* element = root.findElement(name))
                stop = element->keyboardWidget();
        if (stop)
            stops << stop;
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    // The window opens with its content, the job list, in focus.
    m_jobs.LV()->setFocus(Qt::OtherFocusReason);
}

// Space or Enter on the format list chooses the current format as a click on it does, Escape
// closes it; either way the focus goes back to the command that opened it. A list that opened
// while the skin's "format" command had the focus takes the focus over.
bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    QListWidget* list = m_formatList;
    if (watched != list)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show)
        focusFormatList();
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!keyEvent)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool choose = (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentItem();
    if (!choose && key != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    // Taking the override keeps Escape from the window's "Stop" shortcut while the list has the focus.
    event->accept();
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    if (choose)
        emit list->itemClicked(list->currentItem());
    m_formats.hideFormatList();
    if (m_formatCommand)
        m_formatCommand->setFocus(Qt::OtherFocusReason);
    return true;
}

void KeyboardAccess::focusFormatList()
{
    if (!m_formatCommand || m_window->focusWidget() != m_formatCommand)
        return;
    QListWidget* list = m_formats.cb_format();
    const int selected = m_formats.selectedOutputFormat();
    list->setCurrentRow(selected < 0 ? 0 : selected);
    list->setFocus(Qt::TabFocusReason);
}

} // namespace kdo
