/*
 * Runs the team-war room screen: it draws five seats and the controls around them, and turns taps
 * and drags into requests to the controller. State comes back the other way: the controller, game,
 * friend and shop objects raise delegates, and each handler reads the singletons anew and redraws
 * its part. The seats hold only a hero id and a player id; their words are looked up in the
 * proxy's member list. Two timers driven by Update, the start countdown and the invite cooldown,
 * share one convention: a negative due time means idle. Child nodes are looked up once by Bind,
 * and a missing node is skipped wherever it is used.
 */
#include "crossserver/teamwar/ServerTeamMainView.h"

#include "campaign/map/HeroDragDropContainer.h"
#include "crossserver/teamwar/ServerTeamWarController.h"
#include "crossserver/teamwar/ServerTeamWarProxy.h"
#include "economy/shop/ShopController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "modes/teamraid/TeamBattleFriendHelpView.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendInfoView.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/FriendUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::ServerTeamWar::View {

using Controller::ServerTeamWarController;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ServerTeamWarProxy;
using Container = Map::View::ArrangeHelper::HeroDragDropContainer;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
void Show(Engine::SceneObject* o, bool shown) {
    if (o)
        o->SetActive(shown);
}
ServerTeamWarController* Wars() {
    return ServerTeamWarController::Instance();
}
ServerTeamWarProxy* Team() {
    return ServerTeamWarProxy::Instance();
}
// The half-body picture of a hero on a figure's picture; false when the hero or its picture is missing.
bool ShowBody(Engine::UITexture* picture, uint32_t heroId) {
    // On a false return the picture keeps the material it had, because it is changed only after
    // both the hero row and its body material are found.
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    if (!picture || !row || !Hero::Model::HeroUtil::LoadHeroBodyMat(row.get()))
        return false;
    picture->material("texture_hero/" + row->halfBody + "/b0_m");
    return true;
}
}  // namespace

// --- dragged member

int32_t PlayerDragDropItem::SeatOf(Engine::SceneObject* object) {
    // Climbs from the object itself to the root and lets the nearest container decide. A container
    // whose index is outside 0 to SeatCount - 1 yields -1 at once, without trying containers
    // further up.
    for (Engine::SceneObject* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Container>())
            return c->seatIndex >= 0 && c->seatIndex < ServerTeamWarProxy::SeatCount ? c->seatIndex : -1;
    return -1;
}

void PlayerDragDropItem::OnDragDropStart() {
    Engine::UIDragDropItem::OnDragDropStart();
    // The base class may refuse the drag; the figure is then left at its normal depth.
    if (!m_dragging)
        return;
    // Only the depth changes, so the figure stays under the finger while it is drawn in front of
    // the other seats.
    Engine::Vector3 p = gameObject()->localPosition();
    gameObject()->localPosition({p.x, p.y, LIFT_DEPTH});
}

void PlayerDragDropItem::OnDragDropRelease(Engine::SceneObject* surface) {
    // The home seat has to be worked out before the base release runs, because that call may hang
    // the item under the surface it was dropped on.
    Engine::SceneObject* self = gameObject();
    // Dropped without a drag start (a tap the toolkit turned into a release) the item still has its seat.
    Engine::SceneObject* home = originalParent() ? originalParent() : self->parent();
    const int32_t source = SeatOf(home);
    // The toolkit's own release turns the collider back on and ends the drag, so the figure takes taps and
    // drags again.
    Engine::UIDragDropItem::OnDragDropRelease(surface);
    // After the base release the item's parent tells where it landed. A parent outside the seats
    // gives -1, which is turned into the source seat so that the test at the end sees no move.
    int32_t target = SeatOf(self->parent());
    if (target < 0)
        target = source;
    // The seats swap what they show, not their figures: each seat keeps its own item at its origin.
    if (home && self->parent() != home)
        self->SetParent(home, false);
    // Also takes back the lift given at the drag start.
    self->localPosition({0, 0, 0});
    // Runs last, with the figure already home, so the owner redraws two seats that hold their own
    // items. An item lifted from seat 1 and dropped on seat 3 gives source 1 and target 3, hence
    // ChangeHeroSeat(1, 3); dropped on seat 1 again, both are 1 and nothing is called.
    if (source >= 0 && source != target && abstractHeroDragDropOwner)
        abstractHeroDragDropOwner->ChangeHeroSeat(source, target);
}

// --- seat

void ArrangePlayerItemSubNode::Awake() {
    Bind();
    if (Engine::UITexture* ring = halo.get())
        ring->mainTexture(std::string("texture/") + HALO_TEXTURE);
}

// Called from both Awake and SetModel, since the room may fill a seat before it has woken. The
// flag makes the later call free.
void ArrangePlayerItemSubNode::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    halo = p.TryGet<Engine::UITexture>("halo");
    btnInvite = gameObject()->Find("invite");
    infoNode = gameObject()->Find("info");
    figure = gameObject()->Find("seat/item/figure");
    figurePicture = p.TryGet<Engine::UITexture>("seat/item/figure/heroModelRoot");
    lbName = p.TryGet<Engine::UILabel>("info/name");
    lbVip = p.TryGet<Engine::UILabel>("info/vip");
    lbPower = p.TryGet<Engine::UILabel>("info/power");
    lbReady = p.TryGet<Engine::UILabel>("ready");
    nationalSprite = p.TryGet<PlayerInfoMsg::View::NationalSpriteTemp>("info/nationalSprite");
}

// Only a successful lookup is kept: while the item is missing, each call searches again.
PlayerDragDropItem* ArrangePlayerItemSubNode::Item() const {
    if (!dragItem)
        dragItem = Engine::UIBinder(gameObject()).TryGet<PlayerDragDropItem>("seat/item");
    return dragItem.get();
}

// Draws a member or, for anything else, a free seat. Being occupied takes both a non-zero player
// id and a known hero row, so a player whose hero is not in the table is shown as a free seat and
// both stored ids become 0.
void ArrangePlayerItemSubNode::SetModel(uint32_t heroId, uint64_t playerId) {
    Bind();
    ServerTeamWarProxy* team = Team();
    const ServerTeamWarProxy::Member* member = team && playerId ? team->GetPlayerById(playerId) : nullptr;
    if (playerId != 0 && Hero::Model::HeroData::GetHeroData(heroId)) {
        // Stored before the member record is needed, because the room's seat swap reads these ids
        // back from the seat.
        _playerId = playerId;
        _heroId = heroId;
        Show(figure.get(), true);
        ShowBody(figurePicture.get(), heroId);
        Show(btnInvite.get(), false);
        // The seat's words come from the member's record; a figure without one shows its picture only.
        if (!member)
            return;
        const auto& b = member->battle_player();
        // The leader and the ready members share one label with different words. The leader's mark
        // is shown whatever the ready flag says, a member's only once that member is ready.
        SetText(lbReady.get(), Language::GetLanguageById(member->isleader() ? 14831102 : 14831101));
        if (lbReady)
            lbReady->gameObject()->SetActive(member->isready() || member->isleader());
        SetText(lbName.get(), b.charname());
        SetText(lbPower.get(), Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(b.effect64())));
        SetText(lbVip.get(), ServerTeamWarProxy::GetVipAndRank(b.viplevel(), b.steamwin()));
        if (nationalSprite)
            nationalSprite->setInfo(b.nationalid(), false);
        Show(infoNode.get(), true);
        return;
    }
    // The ids are cleared along with the picture, so a free seat reports player 0 when it takes
    // part in a swap.
    _playerId = 0;
    _heroId = 0;
    Show(figure.get(), false);
    if (figurePicture)
        figurePicture->material("");
    Show(btnInvite.get(), true);
    Show(infoNode.get(), false);
    if (lbReady)
        lbReady->gameObject()->SetActive(false);
}

std::string ArrangePlayerItemSubNode::Text(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

// Tests the part's own switch only; a part counts as shown even while the seat or the room above
// it is hidden.
bool ArrangePlayerItemSubNode::Shows(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    return o && o->activeSelf();
}

// --- room

void ServerTeamMainView::Bind() {
    // A second run would append the seats again and register every button message twice.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    // A seat missing from the layout still takes its slot as an empty reference, which keeps the
    // index in the list equal to the seat number. That is why loops over the list test each entry.
    for (int k = 0; k < ServerTeamWarProxy::SeatCount; ++k)
        _seatNodes.emplace_back(
            p.TryGet<ArrangePlayerItemSubNode>("core/inTeam/seats/seat" + std::to_string(k)));
    notInTeamNode = gameObject()->Find("core/notInTeam");
    inTeamNode = gameObject()->Find("core/inTeam");
    btnReady = gameObject()->Find("core/inTeam/btnReady");
    btnFight = gameObject()->Find("core/inTeam/btnFight");
    btnInviteAll = gameObject()->Find("core/inTeam/btnInviteAll");
    shopBtn = gameObject()->Find("core/shopBtn");
    lbCountDown = p.TryGet<Engine::UILabel>("core/inTeam/countDown");
    lbTeamBonus = p.TryGet<Engine::UILabel>("core/inTeam/teamBonus");
    lbRemainTimes = p.TryGet<Engine::UILabel>("core/remainTimes");
    lbReady = p.TryGet<Engine::UILabel>("core/inTeam/btnReady/label");
    lbInviteCd = p.TryGet<Engine::UILabel>("core/inTeam/inviteCd");
    roomToggle = p.TryGet<Engine::UIToggle>("core/inTeam/roomToggle");
    readyButton = p.TryGet<Engine::UIButton>("core/inTeam/btnReady");
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbRankingBtn = p.TryGet<Engine::UILabel>("core/btnRanking/label");
    lbSearchBtn = p.TryGet<Engine::UILabel>("core/notInTeam/btnSearch/label");
    lbCreateBtn = p.TryGet<Engine::UILabel>("core/notInTeam/btnCreate/label");
    lbSearchDesc = p.TryGet<Engine::UILabel>("core/notInTeam/searchDesc");
    lbCreateDesc = p.TryGet<Engine::UILabel>("core/notInTeam/createDesc");
    lbShopBtn = p.TryGet<Engine::UILabel>("core/shopBtn/label");
    lbInviteAllBtn = p.TryGet<Engine::UILabel>("core/inTeam/btnInviteAll/label");
    lbFightBtn = p.TryGet<Engine::UILabel>("core/inTeam/btnFight/label");
    lbRoomToggle = p.TryGet<Engine::UILabel>("core/inTeam/roomToggle/label");
    lbHint = p.TryGet<Engine::UILabel>("core/hint");
    lbPlayerName = p.TryGet<Engine::UILabel>("core/notInTeam/me/name");
    lbPlayerVip = p.TryGet<Engine::UILabel>("core/notInTeam/me/vip");
    lbPlayerPower = p.TryGet<Engine::UILabel>("core/notInTeam/me/power");
    lbPoints = p.TryGet<Engine::UILabel>("core/points");
    lbHonour = p.TryGet<Engine::UILabel>("core/honour");
    myFigure = p.TryGet<Engine::UITexture>("core/notInTeam/me/figure/heroModelRoot");
    bgTexture = p.TryGet<Engine::UITexture>("bg");
    // Without an owner a dropped figure would go home and the room would hear nothing of the move.
    for (auto& seat : _seatNodes)
        if (seat)
            if (PlayerDragDropItem* item = seat->Item())
                item->abstractHeroDragDropOwner = this;
    // Adapts handlers that take no argument to the message signature. The action is copied into
    // the registered callback because this local helper is gone by the time a button is pressed.
    auto on = [this](const char* name, std::function<void()> act) {
        RegisterMessage(name, [act](const Engine::MessageArg&) { act(); });
    };
    on("ClickCreateTeam", [this] { ClickCreateTeam(); });
    on("ClickSearchTeam", [this] { ClickSearchTeam(); });
    on("ClickReady", [this] { ClickReady(); });
    on("ClickFight", [this] { ClickFight(); });
    on("ClickInviteAll", [this] { ClickInviteAll(); });
    on("ClickRanking", [this] { ClickRanking(); });
    on("ClickBuyTimes", [this] { ClickBuyTimes(); });
    on("ClickShop", [this] { ClickShop(); });
    on("ClickHelp", [this] { ClickHelp(); });
    on("ToggleRoomStat", [this] { ToggleRoomStat(); });
    // The pressed button is read when the message arrives; its object leads to the seat through
    // its parents.
    on("ClickShowPlayerDetail", [this] {
        if (Engine::UIButton* b = Engine::UIButton::current())
            ClickShowPlayerDetail(b->gameObject());
    });
    on("ClickInviteFriend", [this] {
        Engine::UIButton* b = Engine::UIButton::current();
        ClickInviteFriend(b ? b->gameObject() : nullptr);
    });
}

// Sends the wish only. The screen changes sides when the controller raises enterTeamDelegate, not
// on the tap.
void ServerTeamMainView::ClickCreateTeam() {
    if (auto* c = Wars())
        c->TryCreateTeam();
}

void ServerTeamMainView::ClickSearchTeam() {
    if (auto* c = Wars())
        c->TryJoinTeam(0);
}

void ServerTeamMainView::ClickReady() {
    if (auto* c = Wars())
        c->TryReady();
}

void ServerTeamMainView::ClickFight() {
    // The timer is stopped first, or Update would run the countdown to its end and ask for the
    // fight a second time. _allReady stays as it is, so a member refresh that still finds everyone
    // ready does not start a new countdown.
    m_nextTick = -1;
    Show(lbCountDown ? lbCountDown->gameObject() : nullptr, false);
    if (auto* c = Wars())
        c->TryBeginFight();
}

void ServerTeamMainView::ClickInviteAll() {
    ServerTeamWarProxy* team = Team();
    // The leader test is repeated here although RefreshLeaderStat already hides the button from
    // the others.
    if (auto* c = Wars(); c && team && team->IsLeader())
        c->TryInviteAll();
}

// The seat is ignored: the friend list opens the same way from any free seat, told only which mode
// it serves.
void ServerTeamMainView::ClickInviteFriend(Engine::SceneObject*) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* help = ui->Open<TeamBattle::View::TeamBattleFriendHelpView>(
                TeamBattle::View::TeamBattleFriendHelpView::PrefabPath))
            help->SetFunc(Game::FunctionType::ServerTeamWar);
}

void ServerTeamMainView::ClickRanking() {
    if (auto* c = Wars())
        c->SendRetrieveHonorRankRequest(true);
}

void ServerTeamMainView::ClickBuyTimes() {
    if (auto* c = Wars())
        c->TryBuyTimes();
}

void ServerTeamMainView::ClickShop() {
    if (auto* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::ServerTeamWarShop);
}

void ServerTeamMainView::ClickHelp() {
    UI::Alert::Help(900008002);
}

void ServerTeamMainView::InitFixedObjects() {
    Bind();
    // Kept with its placeholder unfilled, since the cooldown fills in a new time every second.
    mHintStringTemplate = Language::GetLanguageById(WordInviteAgain);
    SetText(lbInviteCd.get(), "");
    for (auto [label, word] : {std::pair{&lbTitle, 14830001u}, std::pair{&lbRankingBtn, 14831001u},
                               std::pair{&lbSearchBtn, 14831002u}, std::pair{&lbCreateBtn, 14831003u},
                               std::pair{&lbSearchDesc, 14831004u}, std::pair{&lbCreateDesc, 14831005u},
                               std::pair{&lbShopBtn, 14831007u}, std::pair{&lbInviteAllBtn, 14831008u},
                               std::pair{&lbFightBtn, 14831009u}, std::pair{&lbRoomToggle, 14831015u}})
        SetText(label->get(), Language::GetLanguageById(word));
    SetText(lbHint.get(), Language::GetLanguageById(
                              WordHint, Game::GameData::GetGameData().ServerTeamWarHonorDoubleTimeDisp));
    if (Engine::UITexture* bg = bgTexture.get()) {
        Language::Load("texture/panjun_bg");
        bg->material("texture/panjun_bg");
    }
    // Set before the switch is moved, so a ToggleRoomStat caused by that move finds the value it
    // already has and sends nothing.
    m_roomOpen = true;
    if (roomToggle)
        roomToggle->Set(true, false);
    if (auto* c = Wars()) {
        // The room can be opened while a team already exists, in which case no enter notice need
        // follow; the starting side is therefore taken from the controller.
        _isInTeam = c->IsInTeam();
        c->SendRetrieveHonorRankRequest(false);
    }
    // This order matters: RefreshInTeamStat hides the countdown label, and RefreshMembers may
    // start a countdown and show it. The other way round, a countdown started here would run
    // unseen.
    RefreshInTeamStat();
    RefreshMembers();
}

void ServerTeamMainView::RegisterDelegates() {
    Bind();
    ServerTeamWarController* c = Wars();
    // Hooking twice would make each notice run its handler twice. With no controller nothing is
    // hooked and the flag stays false, so a later call can still do the whole job.
    if (!c || m_hooked)
        return;
    m_hooked = true;
    c->enterTeamDelegate.Add(this, &ServerTeamMainView::EnterTeam);
    c->leaveTeamDelegate.Add(this, &ServerTeamMainView::LeaveTeam);
    c->refreshMembersDelegate.Add(this, &ServerTeamMainView::RefreshMembers);
    c->refreshMyReadyStatDelegate.Add(this, &ServerTeamMainView::RefreshReadyStat);
    c->refreshTeamOpenStatDelegate.Add(this, &ServerTeamMainView::RefreshTeamOpenStat);
    c->refreshMyRankingDelegate.Add(this, &ServerTeamMainView::RefreshPointAndRenown);
    c->refreshNextInviteAllCdDelegate.Add(this, &ServerTeamMainView::RefreshNextInviteAllCD);
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->openFriendDetailDelegate.Add(this, &ServerTeamMainView::ShowMemberDetail);
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->refreshPurchaseTimesDelegate.Add(this, &ServerTeamMainView::RefreshRemainTimes);
        game->setRefreshCountHandler.Add(this, &ServerTeamMainView::SetRefreshCountHandler);
        game->refreshServerTeamWinTimesHandler.Add(this, &ServerTeamMainView::RefreshPlayerInfo);
    }
    if (auto* shop = Shop::Controller::ShopController::Instance())
        shop->refreshPurchaseGoodsHandler.Add(this, &ServerTeamMainView::RefreshPurchaseGoodsHandler);
    // Values may have changed while nothing was subscribed, so these parts are read once now and
    // by notice from here on.
    RefreshPlayerInfo();
    RefreshRemainTimes();
    RefreshPointAndRenown();
}

// Takes off every handler added by RegisterDelegates; a delegate added there needs its counterpart
// here, or it would go on calling a view that no longer listens. The flag is reset so the view can
// be hooked again.
void ServerTeamMainView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    m_hooked = false;
    if (ServerTeamWarController* c = Wars()) {
        c->enterTeamDelegate.Remove(this, &ServerTeamMainView::EnterTeam);
        c->leaveTeamDelegate.Remove(this, &ServerTeamMainView::LeaveTeam);
        c->refreshMembersDelegate.Remove(this, &ServerTeamMainView::RefreshMembers);
        c->refreshMyReadyStatDelegate.Remove(this, &ServerTeamMainView::RefreshReadyStat);
        c->refreshTeamOpenStatDelegate.Remove(this, &ServerTeamMainView::RefreshTeamOpenStat);
        c->refreshMyRankingDelegate.Remove(this, &ServerTeamMainView::RefreshPointAndRenown);
        c->refreshNextInviteAllCdDelegate.Remove(this, &ServerTeamMainView::RefreshNextInviteAllCD);
    }
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->openFriendDetailDelegate.Remove(this, &ServerTeamMainView::ShowMemberDetail);
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->refreshPurchaseTimesDelegate.Remove(this, &ServerTeamMainView::RefreshRemainTimes);
        game->setRefreshCountHandler.Remove(this, &ServerTeamMainView::SetRefreshCountHandler);
        game->refreshServerTeamWinTimesHandler.Remove(this, &ServerTeamMainView::RefreshPlayerInfo);
    }
    if (auto* shop = Shop::Controller::ShopController::Instance())
        shop->refreshPurchaseGoodsHandler.Remove(this, &ServerTeamMainView::RefreshPurchaseGoodsHandler);
}

void ServerTeamMainView::ClickClose() {
    if (!_isInTeam) {
        BaseView::ClickClose();
        return;
    }
    // Inside a team, closing only asks whether to leave. Confirming quits the team and leaves the
    // window open; LeaveTeam then switches it to the other side when the notice arrives.
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordLeave),
                                [] {
                                    // Captures nothing and fetches the controller when confirmed,
                                    // so the answer does not depend on this view still existing.
                                    if (auto* c = Wars())
                                        c->TryQuitTeam();
                                },
                                {});
}

// Null both for an index outside the list and for a seat the layout lacks, so callers need one
// test.
ArrangePlayerItemSubNode* ServerTeamMainView::Seat(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _seatNodes.size()
               ? _seatNodes[static_cast<size_t>(index)].get()
               : nullptr;
}

void ServerTeamMainView::EnterTeam() {
    _isInTeam = true;
    RefreshInTeamStat();
}

void ServerTeamMainView::LeaveTeam() {
    // The seats are emptied here because RefreshInTeamStat only hides their node, and old figures
    // would otherwise show for a moment in the next team.
    for (auto& seat : _seatNodes)
        if (seat)
            seat->SetModel(0, 0);
    _isInTeam = false;
    // Ends a running countdown, which would otherwise go on ticking behind the hidden team side.
    RefreshAllReadyStat(false);
    RefreshInTeamStat();
}

void ServerTeamMainView::RefreshInTeamStat() {
    Show(notInTeamNode.get(), !_isInTeam);
    Show(inTeamNode.get(), _isInTeam);
    if (!_isInTeam)
        return;
    RefreshLeaderStat();
    RefreshReadyStat();
    if (lbCountDown)
        lbCountDown->gameObject()->SetActive(false);
}

// Splits the controls by role: the leader gets fight, invite-all and the room switch, the others
// get ready. Without a proxy the player is treated as an ordinary member.
void ServerTeamMainView::RefreshLeaderStat() {
    ServerTeamWarProxy* team = Team();
    const bool leader = team && team->IsLeader();
    RefreshOpenRoomToggle();
    Show(btnFight.get(), leader);
    Show(btnInviteAll.get(), leader);
    Show(btnReady.get(), !leader);
    // Dragging is open to the leader alone; ChangeHeroSeat relies on this and does not check the
    // role itself.
    for (auto& seat : _seatNodes)
        if (seat)
            if (PlayerDragDropItem* item = seat->Item())
                item->interactable = leader;
}

void ServerTeamMainView::RefreshReadyStat() {
    ServerTeamWarProxy* team = Team();
    const bool ready = team && team->ImReady();
    // The button offers the opposite of the present state: a player who is ready sees WordNotReady
    // on the Not_ready_btn sprite, one who is not sees WordReady on Ready_btn.
    SetText(lbReady.get(), Language::GetLanguageById(ready ? WordNotReady : WordReady));
    if (readyButton)
        readyButton->normalSprite(ready ? Not_ready_btn : Ready_btn);
}

void ServerTeamMainView::RefreshPlayerInfo() {
    Bind();
    Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    if (!game || !me)
        return;
    SetText(lbPlayerName.get(), me->FullName());
    // The win count picks the title beside the VIP level, through the same helper the seats use,
    // so a player reads alike on both sides.
    SetText(lbPlayerVip.get(), ServerTeamWarProxy::GetVipAndRank(
                                   game->GetBaseRes(Game::EBaseResType::VipLevel),
                                   game->GetRefreshCount(Game::ERefershType::ServerTeamWarWinTimes)));
    SetText(lbPlayerPower.get(),
            Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(me->PlayerEffect)));
    ShowBody(myFigure.get(), static_cast<uint32_t>(game->GetBaseRes(Game::EBaseResType::AvatarId)));
}

void ServerTeamMainView::SetRefreshCountHandler(Game::ERefershType type, uint32_t) {
    // The notice comes for every refresh counter; only the one for rewarded fights changes the
    // label. The win counter reaches RefreshPlayerInfo through a handler of its own.
    if (type == Game::ERefershType::ServerTeamWarCanGetRewardTimes)
        RefreshRemainTimes();
}

void ServerTeamMainView::RefreshPointAndRenown() {
    Bind();
    Game::GameProxy* game = Game::GameProxy::Instance();
    ServerTeamWarProxy* team = Team();
    if (!game)
        return;
    SetText(lbPoints.get(),
            Language::GetLanguageById(WordPoints, game->GetBaseRes(Game::EBaseResType::ServerTeamScore)));
    // Without a proxy the honour is still shown, with an empty ranking.
    SetText(lbHonour.get(),
            Language::GetLanguageById(WordHonour, game->GetBaseRes(Game::EBaseResType::ServerTeamHonor),
                                      team ? team->GetMyRanking() : std::string()));
}

void ServerTeamMainView::RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo&,
                                                     const std::vector<Game::GameResData>&) {
    // What was bought does not matter here: the balances are read again from GameProxy.
    RefreshPointAndRenown();
}

void ServerTeamMainView::RefreshOpenRoomToggle() {
    ServerTeamWarProxy* team = Team();
    if (roomToggle)
        roomToggle->gameObject()->SetActive(team && team->IsLeader());
}

// The notice speaks of closed and the switch of open, so the value is inverted: closed = true
// gives m_roomOpen = false and the switch off. The field comes first for the same reason as in
// InitFixedObjects.
void ServerTeamMainView::RefreshTeamOpenStat(bool closed) {
    m_roomOpen = !closed;
    if (roomToggle)
        roomToggle->Set(!closed, false);
}

void ServerTeamMainView::ToggleRoomStat() {
    ServerTeamWarProxy* team = Team();
    if (!roomToggle || roomToggle->value() == m_roomOpen)
        return;  // the switch's own start, or a value the room already has
    // A refused change puts the switch back to the known state, so it does not show a setting
    // nobody asked the server for.
    if (!_isInTeam || !team || !team->IsLeader()) {
        roomToggle->Set(m_roomOpen, false);
        return;
    }
    // The switch shows what was asked; the server's notice confirms it.
    m_roomOpen = roomToggle->value();
    // In an open room, switching off gives value false against m_roomOpen true; m_roomOpen becomes
    // false and the request carries closed = true.
    if (auto* c = Wars())
        c->SendTeamCloseRequest(!m_roomOpen);
}

void ServerTeamMainView::RefreshNextInviteAllCD(uint32_t nextTime) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    // nextTime is a moment in server seconds, turned here into a remaining time: at 1000 a
    // nextTime of 1060 gives 60, and 990 gives 0. The signed 64-bit comparison keeps a moment
    // already past from wrapping round to a huge wait.
    mNextInviteAllCd = now < int64_t{nextTime} ? static_cast<uint32_t>(int64_t{nextTime} - now) : 0;
    // Drops the step still due from an earlier cooldown; the call below draws the new time at once
    // and schedules its own.
    m_nextInviteTick = -1;
    InviteAllCdTick();
}

// Shows the remaining time first and lowers it afterwards, so the field is one less than the
// label. Starting from 3 the label reads 3, 2 and 1 seconds, and the fourth run finds 0, clears it
// and stops.
void ServerTeamMainView::InviteAllCdTick() {
    if (mNextInviteAllCd == 0) {
        SetText(lbInviteCd.get(), "");
        m_nextInviteTick = -1;
        return;
    }
    std::string text;
    try {
        text = Zel::Format(mHintStringTemplate, UI::TimeUtil::FormatTimeToHMS(mNextInviteAllCd));
    } catch (const Zel::FormatError&) {
        text = mHintStringTemplate;  // a broken word shows as it is
    }
    SetText(lbInviteCd.get(), text);
    --mNextInviteAllCd;
    // Counted from the frame that ran this step, so after a long frame the steps move later
    // instead of catching up in a burst.
    m_nextInviteTick = Engine::Time::time() + 1.0;
}

void ServerTeamMainView::ClickShowPlayerDetail(Engine::SceneObject* item) {
    ServerTeamWarProxy* team = Team();
    const int32_t seat = PlayerDragDropItem::SeatOf(item);
    // Seats count from 0 and team positions from 1: seat 0 holds the member at position 1.
    const ServerTeamWarProxy::Member* member =
        team && seat >= 0 ? team->GetPlayerAtPos(static_cast<uint8_t>(seat + 1)) : nullptr;
    auto* friends = Friend::Controller::FriendController::Instance();
    if (!member || !friends)
        return;
    // A copy is kept because the answer comes later, when the member list may have changed.
    // Another tap before the answer replaces it.
    _checkingPlayer = *member;
    if (auto* proxy = Friend::Model::FriendProxy::Instance())
        proxy->CurrentClientFriendInfo(nullptr);
    friends->RequestFriendRelationship(member->battle_player().charid());
}

void ServerTeamMainView::ShowMemberDetail(bool isFriend, bool isBlack, bool isApply) {
    // Other screens ask relationships too: only the card this room asked for opens here.
    if (!_checkingPlayer)
        return;
    const Protocol::ClientFriendInfo info =
        Friend::FriendUtil::ConvertServerTeamPlayerToFriendInfo(*_checkingPlayer);
    // Reset only after the conversion has read the record, and before the card opens, so a second
    // answer to the same question opens nothing.
    _checkingPlayer.reset();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* card =
                ui->Open<Friend::View::FriendInfoView>(Friend::View::FriendInfoView::m_strPrefabPath))
            card->SetServerTeamMemberInfo(&info, isFriend, isBlack, isApply);
}

void ServerTeamMainView::RefreshRemainTimes() {
    ServerTeamWarProxy* team = Team();
    SetText(lbRemainTimes.get(),
            Language::GetLanguageById(WordRemainTimes, team ? team->GetRemainRewardTimes() : 0u));
}

// Redraws every seat from the proxy's list and in the same pass works out the bonus and whether
// all are ready. The list overrides whatever a seat showed before, including a swap drawn ahead by
// ChangeHeroSeat.
void ServerTeamMainView::RefreshMembers() {
    ServerTeamWarProxy* team = Team();
    uint32_t joined = 0;
    bool allReady = true;
    for (int k = 0; k < static_cast<int>(_seatNodes.size()); ++k) {
        ArrangePlayerItemSubNode* seat = Seat(k);
        const ServerTeamWarProxy::Member* m =
            team ? team->GetPlayerAtPos(static_cast<uint8_t>(k + 1)) : nullptr;
        // With no member at the position both ids are 0, which turns the seat into a free one.
        if (seat)
            seat->SetModel(m ? m->battle_player().photo() : 0, m ? m->battle_player().charid() : 0);
        if (!m) {
            // One free seat is enough to hold back the countdown.
            allReady = false;
            continue;
        }
        // Only real players besides the leader raise the bonus. A team of the leader, two players
        // and two robots gives joined = 2, so the label shows twice the bonus per member.
        if (!m->isrobot() && !m->isleader())
            ++joined;
        // The leader has no ready button and is not waited for; robots must carry the ready flag
        // like anyone else.
        if (!m->isready() && !m->isleader())
            allReady = false;
    }
    // With no seats bound the loop leaves allReady true, so the size test keeps an empty or short
    // list from counting as a full team.
    const bool ready = allReady && _seatNodes.size() > 4;
    // Acting only on a change lets a running countdown go on through member refreshes; otherwise
    // each one would start it afresh.
    if (ready != _allReady)
        RefreshAllReadyStat(ready);
    // The lead may have passed to someone else along with the list, so buttons and dragging follow
    // it here.
    RefreshLeaderStat();
    SetText(lbTeamBonus.get(),
            Language::GetLanguageById(WordTeamBonus,
                                      Game::GameData::GetGameData().serverTeamSourceBonusPerMember * joined));
}

// Starts or ends the countdown. A step is due only while _allReady is true, so dropping it on a
// change of state is enough to stop the old count.
void ServerTeamMainView::RefreshAllReadyStat(bool ready) {
    if (ready != _allReady)
        m_nextTick = -1;
    _allReady = ready;
    if (!ready) {
        if (lbCountDown)
            lbCountDown->gameObject()->SetActive(false);
        return;
    }
    _countDown =
        static_cast<int>(std::max(1u, Game::GameData::GetGameData().ServerTeamWarCountDownAfterAllReady));
    SetText(lbCountDown.get(), Language::GetLanguageById(WordCountDown, _countDown));
    // The label is switched on before the first step, because with a setting of 1 that step
    // already ends the countdown and hides the label again.
    if (lbCountDown)
        lbCountDown->gameObject()->SetActive(true);
    // The first step is taken at once. A setting of 5 is lowered to 4 in this call, then goes down
    // by one each second, and the fight is asked for four seconds later.
    DoCountDown();
}

void ServerTeamMainView::DoCountDown() {
    if (--_countDown <= 0) {
        m_nextTick = -1;
        ServerTeamWarProxy* team = Team();
        // Every member's screen counts down, but only the leader's sends the request, so the fight
        // is asked for once.
        if (team && team->IsLeader())
            if (auto* c = Wars())
                c->TryBeginFight();
        // Puts _allReady back to false, so a later member refresh that finds everyone ready starts
        // a new countdown. The nested call returns early and does not come back here.
        RefreshAllReadyStat(false);
        return;
    }
    SetText(lbCountDown.get(), Language::GetLanguageById(WordCountDown, _countDown));
    m_nextTick = Engine::Time::time() + 1.0;
}

void ServerTeamMainView::Update() {
    // The two timers are independent, and each takes at most one step in a frame.
    if (m_nextTick >= 0 && Engine::Time::time() >= m_nextTick)
        DoCountDown();
    if (m_nextInviteTick >= 0 && Engine::Time::time() >= m_nextInviteTick)
        InviteAllCdTick();
}

bool ServerTeamMainView::Shows(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    // Asks about the whole chain of parents, unlike the seat's Shows: a part under a hidden team
    // side counts as not shown.
    return o && o->activeInHierarchy();
}

bool ServerTeamMainView::CountDownShown() const {
    return lbCountDown && lbCountDown->gameObject()->activeSelf();
}

std::string ServerTeamMainView::Text(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

void ServerTeamMainView::ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) {
    if (seatFrom == seatTo)
        return;
    ArrangePlayerItemSubNode* from = Seat(seatFrom);
    ArrangePlayerItemSubNode* to = Seat(seatTo);
    // Both seats must exist before anything is sent or redrawn, so a bad index leaves the room
    // untouched.
    if (!from || !to)
        return;
    MDebug::LogWarning(std::to_string(seatFrom) + "," + std::to_string(from->PlayerId()) + " - " +
                       std::to_string(seatTo) + "," + std::to_string(to->PlayerId()));
    // Sent before the swap, while each seat still reports the player it held. A free target seat
    // goes out with player 0.
    if (auto* c = Wars())
        c->SendChangePosRequest(static_cast<uint32_t>(seatFrom), from->PlayerId(),
                                static_cast<uint32_t>(seatTo), to->PlayerId());
    // Saved because the next SetModel overwrites these ids. Moving a member from seat 0 to free
    // seat 2 makes seat 0 show its invite button and seat 2 the member.
    const uint32_t hero = from->HeroId();
    const uint64_t player = from->PlayerId();
    // The swap is drawn without waiting for an answer. SetModel looks the words up by player id,
    // so name and power move with the player.
    from->SetModel(to->HeroId(), to->PlayerId());
    to->SetModel(hero, player);
}

void ServerTeamMainView::RemoveHeroSeat(int32_t seat) {
    // Clears the display only and sends no request; the next RefreshMembers draws the member again
    // if the list still has one there.
    if (ArrangePlayerItemSubNode* s = Seat(seat))
        s->SetModel(0, 0);
}

}  // namespace Zel::ServerTeamWar::View
