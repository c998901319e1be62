#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <optional>

#include "battle/team/TeamBattleProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::TeamBattle::View {

class TeamBattleMainView;

// One room of the lobby list: members, mean power, target raid, level needed and the raid's rewards. Its join
// button hands its room to the lobby.
class TeamRoomTempletView final : public Engine::Component {
    ZEL_COMPONENT(TeamRoomTempletView)
public:
    static constexpr uint32_t WordWaiting = 14500116, WordCount = 14500102, WordGathering = 14500106,
                              WordFighting = 14500107, WordPower = 14500103, WordTarget = 14500105,
                              WordLevel = 14500104;
    static constexpr float RewardIconScale = 60;

    void SetData(const Model::TeamBattleRoomInfo& room);
    const std::optional<Model::TeamBattleRoomInfo>& Room() const { return roomDataTemp; }
    void ClickJoin();
    // A reward icon's tap: the resource tips of its type and id.
    void ClickGameResBigView(UI::GameResBigView* icon);

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    std::optional<Model::TeamBattleRoomInfo> roomDataTemp;
    Engine::Ref<Engine::UILabel> m_lbTeamCount, m_lbTeamFightcacpcity, m_lbTarget, m_lbNeedLevel, m_lbWaiting;
    Engine::Ref<Engine::UIGrid> m_rewardGrid;
    Engine::Ref<Engine::UIScrollView> m_rewardScroll;
};

// The raid lobby ("ui/team_battle/team_battle_main_view"): the open rooms, the raids left today, refresh,
// create and close. Entering a gathering room closes it and opens the room screen.
class TeamBattleMainView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleMainView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/team_battle_main_view";
    static constexpr uint32_t WordCreate = 14500111, WordTitle = 14500113, WordRefresh = 10151001,
                              WordResidue = 14500101, WordJoinAsk = 14500114;

    void AddRoomListHandler(const Model::TeamBattleProxy::RoomDic& rooms);
    void UpdateRoomFromList(const Model::TeamBattleRoomInfo& room);
    void CreateRoomView(const Model::TeamBattleProxy::MemberDic& members);
    void SetResidueTimes();
    void ClickRefreshHandler();
    void ClickEnterIntoTeamHandler(const Model::TeamBattleRoomInfo& room);
    void EnterBattleHandler(uint64_t leaderId);
    void ClickCreateRoomHandler();
    void ClickCloseHandler();
    void RealClose();

    const tsl::ordered_map<uint64_t, Engine::Ref<TeamRoomTempletView>>& RoomRows() const {
        return teamBattleRoomViewDic;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddRoomToList(const Model::TeamBattleRoomInfo& room);
    void OnBaseRes(Game::EBaseResType type, uint32_t before, uint32_t after);

    tsl::ordered_map<uint64_t, Engine::Ref<TeamRoomTempletView>> teamBattleRoomViewDic;
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<TeamRoomTempletView> m_templet;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UILabel> m_lbResidueTimes, m_lbCreateBtn, m_lbTitle, m_lbRefresh;
    Engine::Ref<Engine::UITexture> texture_bg;
    bool m_subscribed = false;
};

}  // namespace Zel::TeamBattle::View
