#include "engine/skin.h"

namespace kdo {

// An element without the availability facet stays enabled.
void SkinElement::setEnabled(bool) {}

bool SkinElement::isEnabled() const
{
    return true;
}

Skin::~Skin() = default;

SkinSizing Skin::sizing(QWidget*)
{
    return {};
}

QString Skin::namedColor(const QString&) const
{
    return {};
}

} // namespace kdo
