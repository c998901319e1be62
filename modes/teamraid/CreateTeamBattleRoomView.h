#pragma once

#include <cstdint>

#include "battle/team/TeamBattleProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::TeamBattle::View {

// The create screen ("ui/team_battle/create_team_battle_room_view"): browse the raids of "config/raid" with
// the arrows (no wrapping), see the level needed, the description, up to four rewards and the boss, and make
// a room for the raid shown.
class CreateTeamBattleRoomView final : public Engine::Component {
    ZEL_COMPONENT(CreateTeamBattleRoomView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/create_team_battle_room_view";
    static constexpr uint32_t WordTargetTitle = 14500201, WordRewardTitle = 14500204, WordCreate = 14500206,
                              WordLevelMet = 14500202, WordLevelShort = 14500203, WordResidue = 14500101;
    static constexpr size_t MaxRewards = 4;

    void UpdateUI(uint32_t index);
    void SetCombineInfo();
    void ClickLeftHandler();
    void ClickRightHandler();
    void ClickCreateHandler();
    void ClickBackHandler();
    void CloseHandler();
    void CreateRoomView(const Model::TeamBattleProxy::MemberDic& members);
    // A reward icon's tap: the resource tips of its type and id.
    void ClickGameResBigView(UI::GameResBigView* icon);

    // The arrows, the create button and the back button.
    Engine::Ref<Engine::UIButton> m_btnLeft, m_btnRight, m_btnSure, m_btnBack;

    uint32_t CurrentBattleIndex() const { return currentBattleIndex; }
    // The hero whose figure stands for the raid's boss; 0 for none.
    uint32_t ShownFigure() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateItems(const std::vector<Game::GameResData>& rewards);
    void CreateHeroSoldier(uint32_t heroId);
    void OnBaseRes(Game::EBaseResType type, uint32_t before, uint32_t after);

    uint32_t currentBattleIndex = 0;
    Engine::Ref<Engine::SceneObject> core, m_heroModelRoot;
    Engine::Ref<Engine::UILabel> m_lbTargetTitle, m_lbBattleName, m_lbDescription, m_lbRewardTitle,
        m_lbNeedLevel, m_lbResidueTimes, m_lbSureBtn;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UITexture> heroLight, texture_bg;
    bool m_subscribed = false;
};

}  // namespace Zel::TeamBattle::View
