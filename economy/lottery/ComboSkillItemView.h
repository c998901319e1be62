#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::Hero::Model {
class ComboSkillData;
class HeroData;
}  // namespace Zel::Hero::Model

namespace Zel::Lottery::View {

// One combo-skill description row: the skill's name and its description at level 1.
class ComboSkillItemView final : public Engine::Component {
    ZEL_COMPONENT(ComboSkillItemView)

public:
    static constexpr uint32_t WordRow = 10100545;

    void SetInfo(const Hero::Model::ComboSkillData* combo);

    Engine::Ref<Engine::UILabel> comboSkillDesLabel;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// The combo skills of a hero template: a description row each, with a background as tall as the rows, and
// the hero set of each skill; "no combo skill" when it has none.
class ComboSkillPreviewView final : public Engine::Component {
    ZEL_COMPONENT(ComboSkillPreviewView)

public:
    static constexpr uint32_t WordTitle = 139000401;
    static constexpr uint32_t WordHeroSetTitle = 139000402;
    static constexpr uint32_t WordNone = 139000505;

    void SetData(const Hero::Model::HeroData* hero);
    int32_t BackgroundHeight() const { return m_backgroundHeight; }

    Engine::Ref<Engine::UILabel> title, heroSetTitle, prompt;
    Engine::Ref<Engine::SceneObject> comboTable, comboSkillItemTemplate, comboSkillItemsBG, heroSetTemplate;
    Engine::Ref<Engine::SceneObject> comboSkillItemTable, heroSetGrid;
    // The scroll area the combo table lies in (the table's own or the nearest above it).
    Engine::Ref<Engine::UIScrollView> comboScrollView;

protected:
    void Awake() override { Bind(); }
    void Start() override;

private:
    void Bind();
    void RepositionTable();
    bool m_bound = false;
    int32_t m_backgroundHeight = 0;
};

}  // namespace Zel::Lottery::View
