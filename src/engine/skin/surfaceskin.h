#pragma once

#include "engine/skin.h"
#include "engine/skin/skinmodel.h"

#include <optional>

namespace kdo {

class SkinSurface;

// Our skin component: reads a skin file and paints each attached window with a SkinSurface child
// beneath its controls. Mouse actions of every attached window arrive as this object's signals; a
// press on no named element reports the empty name, and a release names the element that took the
// press. GUI thread only.
class SurfaceSkin final : public Skin {
    Q_OBJECT
public:
    explicit SurfaceSkin(QObject* parent = nullptr);

    // Reads and checks the whole file; on error the previously loaded file stays in force.
    void loadSkinFile(const QString& path) override;
    void attachWindow(QWidget* window) override;
    void applySection(QWidget* window, const QString& section) override;
    SkinElement* windowRoot(QWidget* window) override;
    SkinSizing sizing(QWidget* window) override;
    QString namedColor(const QString& name) const override;

private:
    static SkinSurface* surfaceOf(QWidget* window);

    std::optional<SkinDocument> m_document;
};

} // namespace kdo
