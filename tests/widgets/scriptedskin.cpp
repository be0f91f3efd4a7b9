/*
 * Implements the skin double's behaviour. Elements store their facets and log each change to the
 * shared call log. Sections are trees of elements, built on demand and owned through unique_ptr. A
 * window gets a root only after applySection names a section that exists, and lookups through
 * element() and windowRoot() go through that mapping.
 */
#include "widgets/scriptedskin.h"

#include "engine/engineerror.h"

#include <QWidget>

#include <algorithm>

namespace kdo::test {

SkinElement* ScriptedSkinElement::findElement(const QString& name)
{
    for (auto& child : m_children)
        if (child->elementName() == name)
            return child.get();
    return nullptr;
}

void ScriptedSkinElement::setText(const QString& text)
{
    m_text = text;
    m_log.add(m_name + ".setText(" + text + ")");
}

void ScriptedSkinElement::setRect(const SkinRect& r)
{
    m_rect = r;
    m_log.add(QStringLiteral("%1.setRect(%2,%3,%4,%5)").arg(m_name).arg(r.left).arg(r.top).arg(r.right).arg(r.bottom));
}

void ScriptedSkinElement::setVisible(bool visible)
{
    m_visible = visible;
    m_log.add(QStringLiteral("%1.setVisible(%2)").arg(m_name).arg(visible));
}

// Like the real element: clamped to the slider's range, and a position it already has changes nothing.
void ScriptedSkinElement::setPosition(int position)
{
    // A position of 1500 with a 1000 maximum is stored as 1000, and an equal position logs
    // nothing, so tests see only real changes.
    position = std::clamp(position, 0, kSkinSliderMaximum);
    if (position == m_position)
        return;
    m_position = position;
    m_log.add(QStringLiteral("%1.setPosition(%2)").arg(m_name).arg(position));
}

ScriptedSkinElement& ScriptedSkinElement::addChild(const QString& name, SkinRect rect)
{
    // Children live in unique_ptr, so the returned reference stays valid while the vector grows.
    m_children.push_back(std::make_unique<ScriptedSkinElement>(m_log, name, rect));
    return *m_children.back();
}

ScriptedSkinElement& ScriptedSkin::root(const QString& section)
{
    // operator[] inserts an empty entry for a new section, which is then filled in on first use.
    auto& r = m_sections[section];
    if (!r)
        r = std::make_unique<ScriptedSkinElement>(m_log, section, SkinRect{});
    return *r;
}

ScriptedSkinElement& ScriptedSkin::addElement(const QString& section, const QString& name, SkinRect rect)
{
    return root(section).addChild(name, rect);
}

ScriptedSkinElement* ScriptedSkin::element(QWidget* window, const QString& name)
{
    SkinElement* r = windowRoot(window);
    // The cast holds because every element in a section tree is made by root() or addChild().
    return r ? static_cast<ScriptedSkinElement*>(r->findElement(name)) : nullptr;
}

void ScriptedSkin::loadSkinFile(const QString& path)
{
    // The call is logged before the throw, so a failed load still shows in the log.
    m_log.add("loadSkinFile(" + path + ")");
    if (failLoad)
        throw EngineError(path.toStdString() + ": cannot be read");
}

void ScriptedSkin::attachWindow(QWidget* window)
{
    m_log.add("attachWindow(" + window->objectName() + ")");
}

void ScriptedSkin::applySection(QWidget* window, const QString& section)
{
    m_log.add("applySection(" + window->objectName() + "," + section + ")");
    // An unknown section throws and leaves any earlier mapping for the window in place.
    if (m_sections.find(section) == m_sections.end())
        throw EngineError("no section " + section.toStdString());
    m_applied[window] = section;
}

SkinElement* ScriptedSkin::windowRoot(QWidget* window)
{
    const auto it = m_applied.constFind(window);
    // Any section stored in m_applied was checked in applySection, so this lookup does not insert
    // a new entry.
    return it == m_applied.cend() ? nullptr : m_sections[*it].get();
}

} // namespace kdo::test
