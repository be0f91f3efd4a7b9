/*
 * Connects the parsed skin document to windows. Each window gets at most one SkinSurface child,
 * which is found again by a search of the window's direct children rather than through a stored
 * map. The surface's mouse signals are wired to this object's Skin signals. applySection looks the
 * section up in the loaded document, attaches the window if needed and hands the section to its
 * surface. The query methods return empty results for a window with no surface or with no section
 * applied.
 */
#include "engine/skin/surfaceskin.h"

#include "engine/engineerror.h"
#include "engine/skin/skinfileparser.h"
#include "engine/skin/skinsurface.h"

namespace kdo {

SurfaceSkin::SurfaceSkin(QObject* parent)
    : Skin(parent)
{
}

void SurfaceSkin::loadSkinFile(const QString& path)
{
    // Parsing finishes before the assignment, so when parseFile throws, m_document keeps the
    // previous file.
    m_document = SkinFileParser::parseFile(path);
}

void SurfaceSkin::attachWindow(QWidget* window)
{
    if (!window)
        throw EngineError("the skin cannot attach to a missing window");
    // Attaching the same window again returns here, so the surface and its four connections are
    // made only once.
    if (surfaceOf(window))
        return;
    // The window owns the surface as its child and destroys it with itself; no pointer is kept
    // here.
    auto* surface = new SkinSurface(window);
    connect(surface, &SkinSurface::clicked, this, &Skin::OnClick);
    connect(surface, &SkinSurface::mouseDown, this, &Skin::OnMouseDown);
    connect(surface, &SkinSurface::mouseUp, this, &Skin::OnMouseUp);
    connect(surface, &SkinSurface::scrollTrack, this, &Skin::OnScrollTrack);
}

void SurfaceSkin::applySection(QWidget* window, const QString& section)
{
    if (!m_document)
        throw EngineError(
            QStringLiteral("no skin file is loaded (section \"%1\" asked for)").arg(section).toStdString());
    const SkinSection* found = m_document->section(section);
    if (!found)
        throw EngineError(
            QStringLiteral("%1:0: the skin file has no section \"%2\"").arg(m_document->path, section).toStdString());
    // Both checks come first, so a failed request leaves the window without a new surface.
    attachWindow(window);
    surfaceOf(window)->applySection(*found);
}

SkinElement* SurfaceSkin::windowRoot(QWidget* window)
{
    SkinSurface* surface = window ? surfaceOf(window) : nullptr;
    return surface ? surface->root() : nullptr;
}

SkinSizing SurfaceSkin::sizing(QWidget* window)
{
    SkinSurface* surface = window ? surfaceOf(window) : nullptr;
    // A surface whose section name is empty counts as having no section applied and gives default
    // sizing.
    if (!surface || surface->sectionName().isEmpty())
        return {};
    const SkinSection& section = surface->section();
    return SkinSizing{section.width, section.height, section.resizable()};
}

QString SurfaceSkin::namedColor(const QString& name) const
{
    // An unknown name yields an invalid QColor, which becomes an empty string rather than a color
    // value.
    const QColor color = m_document ? m_document->colors.value(name) : QColor();
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

SkinSurface* SurfaceSkin::surfaceOf(QWidget* window)
{
    // Only direct children are searched, so a SkinSurface of a nested child widget is not taken
    // for this window's.
    return window->findChild<SkinSurface*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace kdo
