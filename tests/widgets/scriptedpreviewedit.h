#pragma once

#include "doubles/scriptedvideoedit.h"

#include <QPointer>
#include <QWidget>

namespace kdo::test {

// The video engine double with the preview's widgets, which the main window places: plain widgets,
// since no frames are shown. GUI thread only.
class ScriptedPreviewEdit final : public ScriptedVideoEdit {
public:
    using ScriptedVideoEdit::ScriptedVideoEdit;
    ~ScriptedPreviewEdit() override;

    QWidget* previewSurface() override;
    QWidget* newPreviewView() override;

private:
    QPointer<QWidget> m_surface;
};

} // namespace kdo::test
