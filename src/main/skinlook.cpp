/*
 * Builds a QPalette from the skin's named colours. kRoles maps each palette role to a colour name.
 * skinPalette copies every valid colour into base, then sets white highlighted text and muted
 * disabled texts. applySkinLook installs Fusion and then that palette, built over the style's
 * standard palette.
 */
#include "main/skinlook.h"

#include "engine/skin.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace kdo {

namespace {

// Which of the skin's colours paints which role, in every state.
struct RoleColor {
    QPalette::ColorRole role;
    const char* color;
};

constexpr RoleColor kRoles[] = {
    {QPalette::Window, "window"},    {QPalette::WindowText, "text"},
    {QPalette::Base, "well"},        {QPalette::AlternateBase, "window2"},
    {QPalette::Text, "text"},        {QPalette::Button, "btn"},
    {QPalette::ButtonText, "text"},  {QPalette::Highlight, "accent"},
    {QPalette::Link, "accent"},      {QPalette::ToolTipBase, "well"},
    {QPalette::ToolTipText, "text"}, {QPalette::PlaceholderText, "muted"},
    {QPalette::Light, "well"},       {QPalette::Midlight, "window2"},
    {QPalette::Mid, "line"},         {QPalette::Dark, "muted"},
};

// Greyed texts take the skin's muted colour.
constexpr QPalette::ColorRole kGreyedTexts[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

QColor colorOf(const Skin& skin, const char* name)
{
    // Callers check isValid, so a name that yields no parseable colour leaves its roles untouched.
    return QColor(skin.namedColor(QString::fromLatin1(name)));
}

} // namespace

QPalette skinPalette(const Skin& skin, QPalette base)
{
    // Setting a role without a group writes all groups, Disabled included.
    for (const RoleColor& entry : kRoles)
        if (const QColor color = colorOf(skin, entry.color); color.isValid())
            base.setColor(entry.role, color);
    if (colorOf(skin, "accent").isValid())
        base.setColor(QPalette::HighlightedText, Qt::white);
    // Runs after the role loop, which would otherwise overwrite these Disabled entries with the
    // normal text colour.
    if (const QColor muted = colorOf(skin, "muted"); muted.isValid())
        for (QPalette::ColorRole role : kGreyedTexts)
            base.setColor(QPalette::Disabled, role, muted);
    return base;
}

void applySkinLook(const Skin& skin)
{
    // A skin without "window" keeps both the current style and the current palette.
    if (!colorOf(skin, "window").isValid())
        return;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // Read after setStyle, so the base is Fusion's palette; if Fusion could not be created, the
    // current style's palette is used.
    QApplication::setPalette(skinPalette(skin, QApplication::style()->standardPalette()));
}

} // namespace kdo
