/*
 * Declares the skill list and the row component it clones for each manor. The list creates the
 * rows and gives each its skill through SetInfo; a row then works out its own locked, open or
 * top-level look. Both find their widgets once in Bind and hold them as Refs that are tested for
 * null before use, so a prefab lacking a part just leaves that part undrawn.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/territory/TerritoryInfo.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Game {
class GameResData;
}
namespace Zel::UI {
class CommonCoinUI;
}

namespace Zel::Territory::View {

// One manor's territory skill: level, what the next level needs, its multiplier and the unlock or upgrade
// button with its cost.
class TerritorySkillTemplate final : public Engine::Component {
    ZEL_COMPONENT(TerritorySkillTemplate)

public:
    // Ids of language texts. WordLevel, WordNextNeeds and WordFirstNeeds take one number;
    // WordMultiply and WordUnlockGives take the manor name and the multiplier.
    static constexpr uint32_t WordNotOpen = 139100038, WordMaxLevel = 139100039, WordLevel = 139100036,
                              WordUpgrade = 139100042, WordUnlock = 139100041, WordNotObtained = 139100044,
                              WordNextNeeds = 139100037, WordFirstNeeds = 139100045, WordMultiply = 139100040,
                              WordUnlockGives = 139100043;

    // Called without an argument, it redraws the skill the row already has.
    void SetInfo(std::shared_ptr<Model::TerritorySkillInfo> info = nullptr);
    // Manor ids start at 1, so 0 means that no skill or no table row is set.
    int32_t TerritoryId() const { return mInfo && mInfo->Data() ? mInfo->Data()->manorID : 0; }
    // The result of the last SetInfo that had a skill to draw; false before that.
    bool Locked() const { return m_locked; }
    bool ButtonShown() const;
    std::string Text(const char* part) const;

protected:
    void Awake() override;

private:
    void Bind();
    // The next level's cost; hidden when there is none.
    void ShowCost(const Game::GameResData* cost);
    bool m_bound = false;
    bool m_locked = false;
    // The same object as in the proxy's skill map, so a level changed there shows at the next
    // SetInfo.
    std::shared_ptr<Model::TerritorySkillInfo> mInfo;
    Engine::Ref<Engine::UITexture> texTerritoryIcon;
    Engine::Ref<Engine::UILabel> lbTerritoryName, lbSkillStat, lbUnlockNextLevelCondition, lbMultiply, lbBtn,
        lbNotOpenHintOnStatLabel, lbNotOpenHintOnButton, lbMaxLevelHint;
    Engine::Ref<Engine::SceneObject> goSealMark, goBtn;
    Engine::Ref<UI::CommonCoinUI> costUI;
};

// The territory skills ("ui/territory/territory_skill_list_view"), one row per manor.
class TerritorySkillListView final : public UI::BaseView {
    ZEL_COMPONENT(TerritorySkillListView)

public:
    static constexpr const char* PrefabPath = "ui/territory/territory_skill_list_view";
    void RealClose() override;
    static constexpr uint32_t WordTitle = 139100034, WordTotalHours = 139100035, WordHelp = 139109003;

    void RefreshSkills();
    // Redraws the matching row in place, leaving the other rows and the scroll position alone.
    void RefreshSkillLevel(int32_t manorId);
    void ClickPromoteSkill(int32_t manorId);
    TerritorySkillTemplate* RowAt(size_t index) const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void Bind();
    bool m_bound = false;
    // Set only when a controller was there to subscribe to.
    bool m_hooked = false;
    Engine::Ref<Engine::UIGrid> gdSkills;
    Engine::Ref<Engine::UIScrollView> svSkills;
    // The source of the row copies; not itself a row of the grid.
    Engine::Ref<Engine::SceneObject> skillTemplate;
    Engine::Ref<Engine::UILabel> lbTitle, lbTotalPatrolTime;
};

}  // namespace Zel::Territory::View
