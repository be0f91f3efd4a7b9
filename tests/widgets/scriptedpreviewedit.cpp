#include "widgets/scriptedpreviewedit.h"

namespace kdo::test {

ScriptedPreviewEdit::~ScriptedPreviewEdit()
{
    if (m_surface && !m_surface->parent())
        delete m_surface.data();
}

QWidget* ScriptedPreviewEdit::previewSurface()
{
    if (!m_surface)
        m_surface = new QWidget; // deleted by its new parent, or by this double when never parented
    return m_surface;
}

QWidget* ScriptedPreviewEdit::newPreviewView()
{
    return new QWidget; // owned by the caller
}

} // namespace kdo::test
