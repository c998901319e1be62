#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/territory/TerritoryInfo.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Territory::View {

// One manor tile of the territory screen: name, picture, marks and the patrol countdown, which runs on the
// tile's own one-second timer.
class TerritoryTemplate final : public Engine::Component {
    ZEL_COMPONENT(TerritoryTemplate)

public:
    static constexpr uint32_t WordPatrolEnd = 139100049, WordUnderSurrect = 139100050;

    void Init(int32_t index, std::shared_ptr<Model::TerritoryInfo> info);
    void RefreshStatus();
    void ShowPatrolCountDwon();
    int32_t Index() const { return m_index; }
    const std::shared_ptr<Model::TerritoryInfo>& Info() const { return mInfo; }
    int64_t RemainSecondsToPatrolEnd() const { return mRemainSecondsToPatrolEnd; }

protected:
    void Awake() override;
    void OnDestroy() override { CancelInvoke(); }

private:
    void Bind();
    bool m_bound = false;
    int32_t m_index = 0;
    std::shared_ptr<Model::TerritoryInfo> mInfo;
    int64_t mRemainSecondsToPatrolEnd = 0;
    Engine::Ref<Engine::UITexture> texIcon;
    Engine::Ref<Engine::UILabel> lbName, lbSkillLevel, lbUnderSurrectHint, lbPatrolEndHint,
        lbRemainSecondsToPatrolEnd;
    Engine::Ref<Engine::SceneObject> goNextTargetMark, goSealMark, goNoPatrolHeroMark, goUnderSurrectMark,
        goSkillNode;
};

// The territory screen ("ui/territory/territory_main_view"): a tile per manor, the player's own or a visited
// friend's, with the skill list, the visit and return buttons and the claim of every finished patrol.
class TerritoryMainView final : public UI::BaseView {
    ZEL_COMPONENT(TerritoryMainView)

public:
    static constexpr const char* PrefabPath = "ui/territory/territory_main_view";
    static constexpr uint32_t WordTitle = 139100001, WordSkillBtn = 139100019, WordVisitBtn = 139100020,
                              WordReturnBtn = 139100033, WordReceiveAllBtn = 139100053,
                              WordSuppressTimes = 139100021;

    // Set by the battle's exit: closing the screen then loads the home scene.
    bool whenExitLoadHome = false;

    void ClickTerritory(int32_t index);
    void ClickTerritorySkill();
    void ClickVisitFriendTerritory();
    void ClickReturnToMyTerritory();
    void ClickReceiveAllRewards();
    void RefreshTerritories();
    void RefreshTerritoryStatus(uint32_t manorId);
    void RefreshSupressTimes();
    void SwitchButtons();
    const std::vector<Engine::Ref<TerritoryTemplate>>& Tiles() const { return mTerritories; }
    void RealClose() override;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnDestroy() override;

private:
    void InitTerritories();

    std::vector<Engine::Ref<TerritoryTemplate>> mTerritories;
    // One anchor per tile: anchor i holds the manor with id i + 1.
    std::vector<Engine::Ref<Engine::SceneObject>> territoryPositions;
    Engine::Ref<Engine::UILabel> lbTitle, lbRemainSurrectTimes;
    Engine::Ref<Engine::UITexture> texBg;
    Engine::Ref<Engine::UILabel> lbTerritorySkillBtn, lbVisitFriendTerritoryBtn, lbReturnToMyTerritoryBtn,
        lbReceiveAllRewardsBtn;
    Engine::Ref<Engine::SceneObject> territoryTemplate, goTerritorySkillBtn, goReturnToMyTerritoryBtn,
        goReceiveAllRewardsBtn, goVisitBtn;
    bool m_hooked = false;
};

}  // namespace Zel::Territory::View
