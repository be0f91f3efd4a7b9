#include "main/windowlayout.h"

#include "dialogs/placement.h"
#include "main/joblistcolumns.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/progressdisplay.h"
#include "main/skinbinding.h"
#include "main/windowstate.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>

namespace kdo {

namespace {

// How often, 50 ms apart, a kept window state waits for the window to be on the screen.
constexpr int kStateTries = 60;

// Asks for `state` once `window` is exposed (its window manager has shown it), or when the tries
// run out.
void askStateOnceExposed(QWidget* window, Qt::WindowStates state, int triesLeft)
{
    QTimer::singleShot(triesLeft == kStateTries ? 0 : 50, window, [window, state, triesLeft] {
        const QWindow* handle = window->windowHandle();
        if (triesLeft > 0 && (!handle || !handle->isExposed())) {
            askStateOnceExposed(window, state, triesLeft - 1);
            return;
        }
        window->setWindowState(window->windowState() | state);
    });
}

// Each ordinary control and the skin element it lies over.
struct ControlHost {
    const char* control;
    const char* host;
};

constexpr ControlHost kControlHosts[] = {
    {"LV", "listframe"},          {"VideoEdit1", "screen"},
    {"ed_format", "formatfield"}, {"rb_original", "original"},
    {"rb_custom", "custom"},      {"ed_width", "widthfield"},
    {"ed_height", "heightfield"}, {"ed_outputfolder", "folderfield"},
};

QRect followed(const QRect& control, const SkinRect& hostThen, const SkinRect& hostNow)
{
    return QRect(QPoint(control.left() + hostNow.left - hostThen.left, control.top() + hostNow.top - hostThen.top),
                 QPoint(control.right() + hostNow.right - hostThen.right,
                        control.bottom() + hostNow.bottom - hostThen.bottom));
}

} // namespace

WindowLayout::WindowLayout(QWidget* window, Services services)
    : QObject(window)
    , m_window(window)
    , m_services(std::move(services))
    , m_columns(new JobListColumns(m_services.list))
{
}

QSize WindowLayout::openingSize(const SkinSizing& sizing, const QRect& available)
{
    return sizeOnScreen(QSize(kOpeningWidth, kOpeningHeight), QSize(sizing.width, sizing.height), available);
}

void WindowLayout::start()
{
    const SkinSizing sizing = m_services.skin.sizing(m_window);
    const WindowState kept = readWindowState(m_services.stateFilePath);
    if (sizing.width > 0) {
        // The controls' places are the skin's at its own size; they are measured there.
        m_window->setFixedSize(sizing.width, sizing.height);
        captureFollowers();
    }
    if (sizing.resizable) {
        m_window->setMinimumSize(sizing.width, sizing.height);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // A fixed window gets back its place only; its size stays the skin's.
    const bool restored = !kept.geometry.isEmpty() && m_window->restoreGeometry(kept.geometry);
    if (sizing.resizable) {
        if (!restored)
            growToOpeningSize();
        else
            fitOnScreen();
        m_started = true;
        relayout();
        m_columns->fitAndFollow();
        bindFullScreenKeys();
        restoreState(kept);
    }
    m_columns->restore(kept.columnWidths);
}

// F11, and the desktop's own full-screen key where it has another (Ctrl+Shift+F on KDE).
void WindowLayout::bindFullScreenKeys()
{
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen))
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    auto* fullScreen = new QShortcut(m_window);
    fullScreen->setObjectName(QStringLiteral("fullScreenKeys"));
    fullScreen->setKeys(keys);
    fullScreen->setContext(Qt::WindowShortcut);
    connect(fullScreen, &QShortcut::activated, this, &WindowLayout::toggleFullScreen);
}

// The window manager takes the maximised or full-screen state once it has put the window on the
// screen; asked before, while the first show is still under way, the request is lost.
void WindowLayout::restoreState(const WindowState& kept)
{
    const Qt::WindowStates state = kept.fullScreen ? Qt::WindowFullScreen
                                 : kept.maximized  ? Qt::WindowMaximized
                                                   : Qt::WindowNoState;
    if (state == Qt::WindowNoState)
        return;
    askStateOnceExposed(m_window, state, kStateTries);
}

// A size kept from a larger screen shrinks to this one's free area; one that fits it, as a window
// grown to the whole screen without a window manager's frame does, stays.
void WindowLayout::fitOnScreen()
{
    const QScreen* screen = m_window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    if (m_window->width() <= available.width() && m_window->height() <= available.height())
        return;
    m_window->resize(sizeOnScreen(m_window->size(), m_window->minimumSize(), available));
}

// Where the window manager puts the window is its own choice: only the size is given.
void WindowLayout::growToOpeningSize()
{
    const QScreen* screen = m_window->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    m_window->resize(openingSize(m_services.skin.sizing(m_window), available));
}

void WindowLayout::captureFollowers()
{
    m_followers.clear();
    const SkinRect bar = m_services.elements.pb().layoutRect();
    m_barWidthAtSkinSize = bar.right - bar.left;
    SkinElement* root = m_services.skin.windowRoot(m_window);
    if (!root)
        return;
    for (const ControlHost& pair : kControlHosts) {
        auto* control = m_window->findChild<QWidget*>(QString::fromLatin1(pair.control));
        SkinElement* host = root->findElement(QString::fromLatin1(pair.host));
        if (control && host)
            m_followers.append(Follower{control, host, control->geometry(), host->layoutRect()});
    }
}

void WindowLayout::relayout()
{
    if (!m_started)
        return;
    for (const Follower& f : std::as_const(m_followers)) {
        f.control->setGeometry(followed(f.controlAtSkinSize, f.hostAtSkinSize, f.host->layoutRect()));
        if (f.control == static_cast<QWidget*>(m_services.formats.ed_format()))
            m_services.formats.setFormatListShift(f.control->pos() - f.controlAtSkinSize.topLeft());
    }
    // A list left open at the old size would hang beside its field.
    m_services.formats.hideFormatList();
    if (m_services.elements.isBound(QStringLiteral("pb"))) {
        const SkinRect bar = m_services.elements.pb().layoutRect();
        m_services.state.progressBarRect = bar;
        m_services.progress.setFullWidth(ProgressDisplay::kFullBarWidth + (bar.right - bar.left)
                                         - m_barWidthAtSkinSize);
        m_services.progress.showAgain();
    }
}

void WindowLayout::save() const
{
    const Qt::WindowStates state = m_window->windowState();
    writeWindowState(m_services.stateFilePath,
                     WindowState{m_window->saveGeometry(), m_columns->widths(), bool(state & Qt::WindowMaximized),
                                 bool(state & Qt::WindowFullScreen)});
}

void WindowLayout::toggleFullScreen()
{
    m_window->setWindowState(m_window->windowState() ^ Qt::WindowFullScreen);
}

} // namespace kdo
