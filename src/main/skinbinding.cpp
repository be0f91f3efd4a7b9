#include "main/skinbinding.h"

#include "core/mainstate.h"
#include "main/progressdisplay.h"
#include "platform/paths.h"

#include <QEvent>
#include <QWidget>

namespace kdo {

void BoundSkinElements::bind(Skin& skin, QWidget* window)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        SkinElement* root = skin.windowRoot(window);
        // With no root, every slot stays null and each accessor falls back to the inert element.
        m_elements[i] = root ? root->findElement(QString::fromLatin1(kNames[i])) : nullptr;
    }
}

bool BoundSkinElements::isBound(const QString& name) const
{
    // A name outside kNames gives false, as an unbound one does.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i]))
            return m_elements[i] != nullptr;
    return false;
}

SkinElement& BoundSkinElements::element(std::size_t index) const
{
    return m_elements[index] ? *m_elements[index] : m_inert;
}

QString skinFilePath()
{
    return dataFolder() + QStringLiteral("/vi3duz.dll");
}

void bindSkinElements(Skin& skin, QWidget* window, BoundSkinElements& elements, MainState& state,
                      ProgressDisplay& progress)
{
    skin.loadSkinFile(skinFilePath());
    skin.attachWindow(window);
    skin.applySection(window, QStringLiteral("ipod"));
    // Must follow applySection, because lookup goes through the applied section's root.
    elements.bind(skin, window);
    // Must follow bind; without a "pb" element the inert one yields a default rectangle.
    state.progressBarRect = elements.pb().getRect();
    progress.showProgress(0);
    elements.pbpos().setText(QString());
    elements.pbpos().redraw();
}

SkinCaptionLink::SkinCaptionLink(QWidget* control, SkinElement& caption)
    : QObject(control)
    , m_control(control)
    , m_caption(caption)
{
    control->installEventFilter(this);
    // Syncs at once, so the caption matches a control that is already disabled before any change
    // arrives.
    follow();
}

bool SkinCaptionLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control && event->type() == QEvent::EnabledChange)
        follow();
    // Returning false lets the event still reach the control.
    return false;
}

void SkinCaptionLink::follow()
{
    m_caption.setEnabled(m_control->isEnabled());
}

} // namespace kdo
