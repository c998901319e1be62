#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIDragDropItem.h"
#include "ui/BaseDraggableView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::ServerTeamWar::View {

// A seat's draggable member: dropped onto another seat it asks its room to move; dropped anywhere else (or
// on its own seat) nothing is sent.
class PlayerDragDropItem final : public Engine::UIDragDropItem {
    ZEL_COMPONENT(PlayerDragDropItem)

public:
    UI::BaseDraggableView* abstractHeroDragDropOwner = nullptr;
    // The seat of the container the item or the surface lies in; -1 for none.
    static int32_t SeatOf(Engine::SceneObject* object);
    void OnDragDropRelease(Engine::SceneObject* surface) override;
};

// One seat of the room: the member's figure, name, power, VIP and title, the ready mark, or the invite
// button.
class ArrangePlayerItemSubNode final : public Engine::Component {
    ZEL_COMPONENT(ArrangePlayerItemSubNode)

public:
    static constexpr const char* HALO_TEXTURE = "guanka_chuzhan_guangquan";

    void SetModel(uint32_t heroId, uint64_t playerId);
    uint64_t PlayerId() const { return _playerId; }
    uint32_t HeroId() const { return _heroId; }
    PlayerDragDropItem* Item() const;
    std::string Text(const char* part) const;
    bool Shows(const char* part) const;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    uint64_t _playerId = 0;
    uint32_t _heroId = 0;
    Engine::Ref<Engine::SceneObject> btnInvite, infoNode, figure;
    Engine::Ref<Engine::UILabel> lbName, lbVip, lbPower, lbReady;
};

// The team war's room "ui/server_team_war/server_team_main_view": outside a team create, search, ranking and
// shop; inside it the five seats the leader rearranges by dragging, ready, fight and the start countdown once
// every seat is ready.
class ServerTeamMainView final : public UI::BaseDraggableView {
    ZEL_COMPONENT(ServerTeamMainView)

public:
    static constexpr const char* PrefabPath = "ui/server_team_war/server_team_main_view";
    static constexpr uint32_t WordReady = 14831010, WordNotReady = 14831011, WordCountDown = 14830906,
                              WordTeamBonus = 14831018, WordRemainTimes = 14831014, WordLeave = 14830901;

    void ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) override;
    void RemoveHeroSeat(int32_t seat) override;
    void ClickClose() override;

    void EnterTeam();
    void LeaveTeam();
    void RefreshInTeamStat();
    void RefreshMembers();
    void RefreshReadyStat();
    void RefreshLeaderStat();
    void RefreshRemainTimes();
    void RefreshAllReadyStat(bool ready);
    void DoCountDown();

    bool IsInTeam() const { return _isInTeam; }
    bool AllReady() const { return _allReady; }
    int CountDown() const { return _countDown; }
    bool CountDownShown() const;
    ArrangePlayerItemSubNode* Seat(int index) const;
    std::string Text(const char* part) const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void Update() override;

private:
    void Bind();
    bool m_bound = false, m_hooked = false;
    std::vector<Engine::Ref<ArrangePlayerItemSubNode>> _seatNodes;
    bool _isInTeam = false, _allReady = false;
    int _countDown = 0;
    double m_nextTick = -1;  // the countdown's next second on the frame clock; < 0: none
    Engine::Ref<Engine::SceneObject> notInTeamNode, inTeamNode, btnReady, btnFight, btnInviteAll;
    Engine::Ref<Engine::UILabel> lbCountDown, lbTeamBonus, lbRemainTimes, lbReady;
};

}  // namespace Zel::ServerTeamWar::View
