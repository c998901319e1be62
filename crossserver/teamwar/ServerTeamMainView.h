#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIDragDropItem.h"
#include "game/ERefershType.h"
#include "protocol/proto/cross_war.pb.h"
#include "ui/BaseDraggableView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace Engine
namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}
namespace Zel::Game {
class GameResData;
}
namespace Zel::Shop::Model {
class GoodsInfo;
}

namespace Zel::ServerTeamWar::View {

// A seat's draggable member: dropped onto another seat it asks its room to move; dropped anywhere else (or
// on its own seat) nothing is sent. Either way the figure goes back to its own seat, whose display the room
// swaps.
class PlayerDragDropItem final : public Engine::UIDragDropItem {
    ZEL_COMPONENT(PlayerDragDropItem)

public:
    // How far a lifted figure comes forward, above its neighbours.
    static constexpr float LIFT_DEPTH = -120;

    UI::BaseDraggableView* abstractHeroDragDropOwner = nullptr;
    // The toolkit's removal container; the room's seats take no removal, so the layout leaves it empty.
    Engine::Ref<Engine::SceneObject> heroDragDropContainerRemove;
    // The seat of the container the item or the surface lies in; -1 for none.
    static int32_t SeatOf(Engine::SceneObject* object);
    void OnDragDropStart() override;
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
    // Bound on first use: the layout may add the item's component after the seat woke.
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
    Engine::Ref<Engine::UITexture> halo;
    mutable Engine::Ref<PlayerDragDropItem> dragItem;
    Engine::Ref<Engine::SceneObject> btnInvite, infoNode, figure;
    Engine::Ref<Engine::UITexture> figurePicture;
    Engine::Ref<Engine::UILabel> lbName, lbVip, lbPower, lbReady;
    // The seat's flag; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;
};

// The team war's room "ui/server_team_war/server_team_main_view": outside a team create, search, ranking and
// shop with my figure, counters and points; inside it the five seats the leader rearranges by dragging, the
// member cards, the room-open switch and invite-all with its cooldown for the leader, ready for the members,
// fight and the start countdown once every seat is ready.
class ServerTeamMainView final : public UI::BaseDraggableView {
    ZEL_COMPONENT(ServerTeamMainView)

public:
    static constexpr const char* PrefabPath = "ui/server_team_war/server_team_main_view";
    static constexpr uint32_t WordReady = 14831010, WordNotReady = 14831011, WordCountDown = 14830906,
                              WordTeamBonus = 14831018, WordRemainTimes = 14831014, WordLeave = 14830901,
                              WordInviteAgain = 14831019, WordPoints = 14831012, WordHonour = 14831013,
                              WordHint = 14831006, WordPower = 14830002;
    static constexpr const char* Ready_btn = "bth_3_3";
    static constexpr const char* Not_ready_btn = "bth_3_2";

    void ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) override;
    void RemoveHeroSeat(int32_t seat) override;
    void ClickClose() override;

    // The layout's buttons.
    void ClickCreateTeam();
    void ClickSearchTeam();
    void ClickReady();
    // Stops the start countdown and starts the fight.
    void ClickFight();
    // The leader's invitation to every friend.
    void ClickInviteAll();
    // A free seat's invite button: the friends to invite.
    void ClickInviteFriend(Engine::SceneObject* seat);
    void ClickRanking();
    void ClickBuyTimes();
    void ClickShop();
    void ClickHelp();

    void EnterTeam();
    void LeaveTeam();
    void RefreshInTeamStat();
    void RefreshMembers();
    void RefreshReadyStat();
    void RefreshLeaderStat();
    void RefreshRemainTimes();
    void RefreshAllReadyStat(bool ready);
    void DoCountDown();
    void RefreshPlayerInfo();
    void RefreshPointAndRenown();
    void RefreshOpenRoomToggle();
    void RefreshTeamOpenStat(bool closed);
    void RefreshNextInviteAllCD(uint32_t nextTime);
    void SetRefreshCountHandler(Game::ERefershType type, uint32_t value);
    void RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo& goods,
                                     const std::vector<Game::GameResData>& awards);
    // The card of the member on the seat of `item` (anything inside a seat): the relationship is asked
    // first, the card opens with its answer.
    void ClickShowPlayerDetail(Engine::SceneObject* item);
    void ShowMemberDetail(bool isFriend, bool isBlack, bool isApply);
    // The room switch changed: an open room closed or a closed one opened, by the leader only.
    void ToggleRoomStat();

    bool IsInTeam() const { return _isInTeam; }
    bool AllReady() const { return _allReady; }
    int CountDown() const { return _countDown; }
    bool CountDownShown() const;
    ArrangePlayerItemSubNode* Seat(int index) const;
    std::string Text(const char* part) const;
    bool Shows(const char* part) const;
    uint32_t InviteAllCd() const { return mNextInviteAllCd; }
    const std::optional<Protocol::ClientServerTeamPlayer>& CheckingPlayer() const { return _checkingPlayer; }

    Engine::Ref<Engine::SceneObject> shopBtn;
    // The fixed captions, the hint and background, and my own name, VIP, power, figure, points and honour.
    Engine::Ref<Engine::UILabel> lbTitle, lbRankingBtn, lbSearchBtn, lbCreateBtn, lbSearchDesc, lbCreateDesc,
        lbShopBtn, lbInviteAllBtn, lbFightBtn, lbRoomToggle, lbHint;
    Engine::Ref<Engine::UILabel> lbPlayerName, lbPlayerVip, lbPlayerPower, lbPoints, lbHonour;
    Engine::Ref<Engine::UITexture> myFigure, bgTexture;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void Update() override;

private:
    void Bind();
    void InviteAllCdTick();
    bool m_bound = false, m_hooked = false;
    std::vector<Engine::Ref<ArrangePlayerItemSubNode>> _seatNodes;
    bool _isInTeam = false, _allReady = false;
    int _countDown = 0;
    double m_nextTick = -1;  // the countdown's next second on the frame clock; < 0: none
    std::optional<Protocol::ClientServerTeamPlayer> _checkingPlayer;
    uint32_t mNextInviteAllCd = 0;
    double m_nextInviteTick = -1;  // the cooldown label's next run on the frame clock; < 0: none
    std::string mHintStringTemplate;
    bool m_roomOpen = true;  // the room state last shown; the switch reports only changes from it
    Engine::Ref<Engine::SceneObject> notInTeamNode, inTeamNode, btnReady, btnFight, btnInviteAll;
    Engine::Ref<Engine::UILabel> lbCountDown, lbTeamBonus, lbRemainTimes, lbReady, lbInviteCd;
    Engine::Ref<Engine::UIToggle> roomToggle;
    Engine::Ref<Engine::UIButton> readyButton;
};

}  // namespace Zel::ServerTeamWar::View
