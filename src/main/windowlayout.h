#pragma once

#include "engine/skin.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QTreeWidget;
class QWidget;

namespace kdo {

class BoundSkinElements;
class JobListColumns;
class OutputFormatPanel;
class ProgressDisplay;
struct MainState;
struct WindowState;

// The main window's size and the places of its ordinary controls. A skin section without anchors
// keeps the window at exactly its size, as designed. A section with anchors makes its size the
// smallest: the window opens larger (or as it was left, within the screen), may be maximised or
// made full screen (F11, or the desktop's own full-screen key), and each control lies over the same
// skin element at every size (the job list over "listframe", the preview over "screen", the format
// and frame-size fields over theirs), so it grows and moves as that element does. The size, place,
// maximised or full-screen state and column widths are kept for the next start. GUI thread only.
class WindowLayout final : public QObject {
    Q_OBJECT
public:
    // The size the window opens at on a screen with room for it: on a 1280 x 800 screen the
    // default skin's preview is wider than 480 pixels.
    static constexpr int kOpeningWidth = 1120;
    static constexpr int kOpeningHeight = 700;

    struct Services {
        Skin& skin;
        MainState& state;
        const BoundSkinElements& elements;
        ProgressDisplay& progress;
        OutputFormatPanel& formats;
        QTreeWidget& list;
        QString stateFilePath; // where the window's size and columns are kept
    };

    // `window` owns the layout; every service must outlive it.
    WindowLayout(QWidget* window, Services services);

    // After the skin is applied and the controls are at their first-show places: sizes the window
    // by its skin and brings back what the last run kept.
    void start();
    // The window changed size: the controls and the progress bar follow their skin elements.
    void relayout();
    // Keeps the window's size, place and column widths for the next start.
    void save() const;

    // The opening size within the screen's free area `available`, never below the skin's size.
    static QSize openingSize(const SkinSizing& sizing, const QRect& available);

private:
    // A control and the skin element it lies over, with both their places at the skin's size.
    struct Follower {
        QWidget* control;
        SkinElement* host;
        QRect controlAtSkinSize;
        SkinRect hostAtSkinSize;
    };

    void captureFollowers();
    void growToOpeningSize();
    void fitOnScreen();
    void bindFullScreenKeys();
    void restoreState(const WindowState& kept);
    void toggleFullScreen();

    QWidget* m_window;
    Services m_services;
    JobListColumns* m_columns;
    QList<Follower> m_followers;
    int m_barWidthAtSkinSize = 0; // the progress bar's, which grows beyond its 351 pixels by as much
    bool m_started = false;
};

} // namespace kdo
