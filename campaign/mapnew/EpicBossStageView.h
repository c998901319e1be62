#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::UI {
class CommonCoinUI;
}

namespace Zel::MapNew::View {

// One epic boss: picture, dialogue, stamina cost, exp, gold and item rewards, fight and formation buttons.
class EpicBossStageView final : public UI::BaseView {
    ZEL_COMPONENT(EpicBossStageView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/epic_boss_stage_view";
    static constexpr uint32_t WordExp = 14844016;                // exp
    static constexpr uint32_t WordExpWithGuildBonus = 14844015;  // exp, guild bonus

    void SetData(int32_t index);
    void RefreshUI();
    void ClickClose() override;
    void ClickFight();
    void ClickSetFormation();
    // Exp, gold and the other rewards of a reward row, with the player level's multipliers.
    static void SplitRewards(uint32_t rewardId, Game::GameResData& exp, Game::GameResData& gold,
                             std::vector<Game::GameResData>& others);

    int32_t mIndex = -1;
    float animationSpeed = 0.25f;
    Engine::Ref<Engine::UILabel> lbTitle, lbSetFormationBtn, lbCloseBtn, lbFightBtn, lbClearRewardWord,
        lbAdditionalRewardWord, lbBossName, lbBossDialog, lbEnergyCost;
    Engine::Ref<Engine::SceneObject> enemyNode;
    Engine::Ref<UI::CommonCoinUI> baseReward1, baseReward2;
    Engine::Ref<Engine::UIGrid> gdRewards;

protected:
    void Awake() override;
    void InitFixedObjects() override;
};

}  // namespace Zel::MapNew::View
