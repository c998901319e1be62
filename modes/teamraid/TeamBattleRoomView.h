#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "battle/team/TeamBattleProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}
namespace Zel::TeamBattle::View {

// One member slot of the room: the member's name, power, figure, captain mark and (for the leader) the kick
// button; an empty slot shows the invitation button instead.
class TeamMemberTempletView final : public Engine::Component {
    ZEL_COMPONENT(TeamMemberTempletView)
public:
    static constexpr uint32_t WordPower = 10161016, WordEmpty = 14500215, WordInvite = 14500217;
    // The sorting order of the member figures' model effects.
    static constexpr int FigureEffectOrder = 110;

    void setMemberData(const std::optional<Model::TeamBattlePlayerInfo>& member);
    void ClickClear();
    void ClickHelpHandler();

    uint64_t CharId() const { return charId; }
    // The hero whose figure the slot shows, 0 for none.
    uint32_t ShownFigure() const;
    uint32_t ShownNation() const { return m_nation; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    uint64_t charId = 0;
    uint32_t m_nation = 0;
    Engine::Ref<Engine::SceneObject> m_heroModelTransfrom, m_captainMark;
    Engine::Ref<Engine::UIButton> m_clearBtn, m_btnHelp;
    Engine::Ref<Engine::UILabel> m_memberName, m_fightingCapacity, m_helpLabel;
    // The member's flag; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;
};

// The raid room ("ui/team_battle/team_battle_room_view"): one slot per place of the raid, the leader's start
// and kick buttons, leaving. Closing it does not leave the room.
class TeamBattleRoomView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleRoomView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/team_battle_room_view";
    static constexpr uint32_t WordExitLeader = 14500208, WordExitMember = 14500207, WordStart = 14500212,
                              WordStartAsk = 14500213, WordExitAskLeader = 14500210,
                              WordExitAskMember = 14500211;

    void InitUI();
    void CreateMemberItems();
    void AddMemberToList(const Model::TeamBattlePlayerInfo& member);
    void RemoveMemberToList(uint64_t charId);
    void ClickClearMemberBtn(uint64_t charId);
    void ClickStartBtn();
    void StartHandler();
    void ClickExitBtn();
    void ConfirmHandler();
    void ClickCloseBtn();
    void DisposeRoomHandler();
    void CloseHandler();

    const std::map<int32_t, Engine::Ref<TeamMemberTempletView>>& Slots() const { return _memberTempViewDic; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::map<int32_t, Engine::Ref<TeamMemberTempletView>> _memberTempViewDic;
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UIButton> m_btnStart;
    Engine::Ref<TeamMemberTempletView> m_templet;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UILabel> m_lbExitBtn, m_lbStart;
    Engine::Ref<Engine::UITexture> texture_bg;
    bool m_subscribed = false;
};

}  // namespace Zel::TeamBattle::View
