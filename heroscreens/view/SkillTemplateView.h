#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "heroscreens/view/TemplateView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITable;
}  // namespace Engine

namespace Zel::Hero::Model {
class SkillData;
}

namespace Zel::Hero::View {

// The text of a skill at a level: its name with the level, then its description with the level's number.
std::string SkillText(const Model::SkillData& skill, uint32_t level);

// One row of a skill list: the icon of the skill's kind and its text. Parts: "skillIcon", "skillDesc".
class SkillInfoTemplate final : public Engine::Component {
    ZEL_COMPONENT(SkillInfoTemplate)

public:
    static constexpr const char* NORMAL_SKILL = "icon_pugong";
    static constexpr const char* UNIQUE_SKILL = "icon_bisha";
    static constexpr const char* COMBINE_SKILL = "icon_zuheji";
    static constexpr const char* ADDTITION_SKILL = "icon_jineng";

    void SetInfo(const Model::SkillData& skill, uint32_t level);

    Engine::Ref<Engine::UISprite> skillIcon;
    Engine::Ref<Engine::UILabel> skillDesc;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// The pop-up that describes skills: one text a skill, its background as high as the text. Parts:
// "skillDesc", "bg".
class SkillDescribe final : public Engine::Component {
    ZEL_COMPONENT(SkillDescribe)

public:
    static constexpr int BgMargin = 18;

    void SetInfo(const std::vector<const Model::SkillData*>& skills, uint32_t level);

    Engine::Ref<Engine::UILabel> skillDesc;
    Engine::Ref<Engine::UISprite> bg;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// A block listing a hero's skills (all but the break skills) and then its combo skills, one row each, cloned
// from the row template. Parts: "title", "sit" (the row template), "root" (the rows' parent, with the table).
class SkillTemplateView final : public TemplateView {
    ZEL_COMPONENT(SkillTemplateView)

public:
    static constexpr uint32_t WordTitle = 10013020;

    using TemplateView::SetInfo;
    // Clears the rows of an earlier call first.
    void SetInfo(const std::vector<uint32_t>& skillIds, const std::vector<uint32_t>& comboIds,
                 uint32_t level);

    Engine::Ref<Engine::SceneObject> sit, root;
    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::UITable> table;
    std::vector<Engine::Ref<SkillInfoTemplate>> temList;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
