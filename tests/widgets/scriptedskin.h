#pragma once

#include "doubles/calllog.h"
#include "engine/skin.h"

#include <QHash>
#include <map>

#include <memory>
#include <vector>

namespace kdo::test {

// One element of the skin double: keeps its facets so tests read them back, and records the calls
// that change them ("pb.setRect(10,20,30,40)").
class ScriptedSkinElement final : public SkinElement {
public:
    ScriptedSkinElement(CallLog& log, QString name, SkinRect rect)
        : m_log(log)
        , m_name(std::move(name))
        , m_rect(rect)
    {
    }

    QString elementName() const override { return m_name; }
    SkinElement* findElement(const QString& name) override;
    void setText(const QString& text) override;
    QString text() const override { return m_text; }
    SkinRect getRect() const override { return m_rect; }
    void setRect(const SkinRect& rect) override;
    void setVisible(bool visible) override;
    bool isVisible() const override { return m_visible; }
    void redraw() override { m_log.add(m_name + ".redraw"); }
    int getPosition() const override { return m_position; }
    void setPosition(int position) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }

    ScriptedSkinElement& addChild(const QString& name, SkinRect rect = {});

private:
    CallLog& m_log;
    QString m_name;
    SkinRect m_rect;
    QString m_text;
    bool m_visible = true;
    int m_position = 0;
    bool m_enabled = true;
    std::vector<std::unique_ptr<ScriptedSkinElement>> m_children;
};

// A skin double: sections are declared by the test (section name -> elements); applySection makes
// that section's root the window's root. Tests raise the events themselves (emit skin.OnClick("play")).
class ScriptedSkin final : public Skin {
    Q_OBJECT
public:
    explicit ScriptedSkin(CallLog& log, QObject* parent = nullptr)
        : Skin(parent)
        , m_log(log)
    {
    }

    bool failLoad = false;

    // Declares an element of a section; returns it so the test can inspect it later.
    ScriptedSkinElement& addElement(const QString& section, const QString& name, SkinRect rect = {});
    // The element of that name in the section last applied to `window`, or null.
    ScriptedSkinElement* element(QWidget* window, const QString& name);

    void loadSkinFile(const QString& path) override;
    void attachWindow(QWidget* window) override;
    void applySection(QWidget* window, const QString& section) override;
    SkinElement* windowRoot(QWidget* window) override;

private:
    ScriptedSkinElement& root(const QString& section);

    CallLog& m_log;
    std::map<QString, std::unique_ptr<ScriptedSkinElement>> m_sections;
    QHash<QWidget*, QString> m_applied;
};

} // namespace kdo::test
