/*
 * Lists the open raid rooms and lets the player join one, refresh the list or go on to create a
 * room. Start subscribes to the raid proxy's events and then requests the list; a full list
 * rebuilds the rows, while a single room update refills its row or adds one. Rows are indexed by
 * the leader's id, which is also what a join request carries. A tapped row passes its room back to
 * the lobby, which asks for confirmation before sending. When the proxy reports a created room,
 * the lobby closes and the room screen opens.
 */
#include "modes/teamraid/TeamBattleMainView.h"

#include "battle/team/TeamBattleData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "items/model/ItemProxy.h"
#include "modes/teamraid/TeamRaidCommon.h"
#include "modes/teamraid/TeamRaidFigure.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

using GameBase::Language::Language;

namespace Zel::TeamBattle::View {

using namespace Raid;

namespace {
using UI::ViewParts::Label;
}  // namespace

// --- a room row

void TeamRoomTempletView::Awake() {
    RegisterMessage("ClickJoin", [this](const Engine::MessageArg&) { ClickJoin(); });
    Bind();
}

void TeamRoomTempletView::Bind() {
    // Awake and SetData both call this, so a row can be filled before or after its Awake. Later
    // calls return here.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    m_lbTeamCount = p.TryGet<Engine::UILabel>("count");
    m_lbTeamFightcacpcity = p.TryGet<Engine::UILabel>("power");
    m_lbTarget = p.TryGet<Engine::UILabel>("target");
    m_lbNeedLevel = p.TryGet<Engine::UILabel>("level");
    m_lbWaiting = p.TryGet<Engine::UILabel>("waiting");
    m_rewardGrid = p.TryGet<Engine::UIGrid>("rewards/grid");
    m_rewardScroll = p.TryGet<Engine::UIScrollView>("rewards");
}

void TeamRoomTempletView::SetData(const Model::TeamBattleRoomInfo& room) {
    Bind();
    // Kept as a copy for ClickJoin, which runs long after the caller's reference may have gone.
    roomDataTemp = room;
    auto row = Model::TeamBattleData::GetTeamBattleDataByid(room.index);
    if (Engine::UILabel* waiting = m_lbWaiting.get()) {
        // The waiting mark follows the room's apply state on each fill, so a later update can also
        // switch it off again.
        waiting->gameObject()->SetActive(room.appleType == Model::ApplyType::Waiting);
        waiting->text(Language::GetLanguageById(WordWaiting));
    }
    // A raid without a table row shows a team size of 0, since the player count is still drawn
    // below.
    const uint32_t size = row ? row->team : 0;
    // Only RTS_READY reads as gathering; any other status reads as fighting.
    Label(m_lbTeamCount,
          Language::GetLanguageById(
              WordCount, room.playerCount, size,
              Language::GetLanguageById(room.status == Protocol::RTS_READY ? WordGathering : WordFighting)));
    Label(m_lbTeamFightcacpcity,
          Language::GetLanguageById(WordPower, Model::TeamBattleProxy::GetFightingCacpcity(room.effctList)));
    // Target, level and rewards all come from the table row, so nothing further can be filled
    // without it.
    if (!row) {
        GameBase::MDebug::LogWarning("raid room of raid " + std::to_string(room.index) + " has no raid row");
        return;
    }
    Label(m_lbTarget, Language::GetLanguageById(WordTarget, Language::GetLanguageById(row->NameWordId())));
    Label(m_lbNeedLevel, Language::GetLanguageById(WordLevel, row->needlv));
    Engine::UIGrid* grid = m_rewardGrid.get();
    if (!grid)
        return;
    // SetData runs again for room updates, so the old icons are removed first or the rewards would
    // pile up.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    for (const Game::GameResData& reward : row->reward) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(grid->gameObject());
        if (!icon)
            continue;
        icon->isEnabledCollider = true;
        icon->isShowCount = true;
        icon->isShowResDrop = true;
        // The icon's callback holds a Ref and checks it when tapped, instead of relying on a raw
        // pointer to the row.
        Engine::Ref<TeamRoomTempletView> self(this);
        icon->onClickAction1 = [self](UI::GameResBigView* v) {
            if (TeamRoomTempletView* row = self.get())
                row->ClickGameResBigView(v);
        };
        icon->GameResData(reward);
        icon->Scale(RewardIconScale);
    }
    grid->Reposition();
    if (Engine::UIScrollView* scroll = m_rewardScroll.get())
        scroll->ResetPosition();
}

void TeamRoomTempletView::ClickJoin() {
    // Empty until SetData has run, so a tap on an unfilled row does nothing.
    if (!roomDataTemp)
        return;
    // The row has no link to its lobby and finds it through the UI manager by prefab path. If the
    // lobby is not open there, the tap has no effect.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* lobby = ui->Get<TeamBattleMainView>(TeamBattleMainView::PrefabPath))
            lobby->ClickEnterIntoTeamHandler(*roomDataTemp);
}

void TeamRoomTempletView::ClickGameResBigView(UI::GameResBigView* icon) {
    if (icon)
        UI::UIUtil::ShowResTips(icon->GameResData(), Game::ResTipsType::Normal);
}

// --- the lobby

void TeamBattleMainView::Awake() {
    RegisterMessage("ClickRefreshHandler", [this](const Engine::MessageArg&) { ClickRefreshHandler(); });
    RegisterMessage("ClickCreateRoomHandler",
                    [this](const Engine::MessageArg&) { ClickCreateRoomHandler(); });
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Engine::UIBinder p(gameObject());
    if (Engine::SceneObject* c = gameObject()->Find("core"))
        core = c;
    m_grid = p.TryGet<Engine::UIGrid>("core/rooms/grid");
    m_scrollView = p.TryGet<Engine::UIScrollView>("core/rooms");
    m_templet = p.TryGet<TeamRoomTempletView>("core/template");
    m_lbResidueTimes = p.TryGet<Engine::UILabel>("core/residue");
    m_lbCreateBtn = p.TryGet<Engine::UILabel>("core/btn_create/label");
    m_lbTitle = p.TryGet<Engine::UILabel>("core/title");
    m_lbRefresh = p.TryGet<Engine::UILabel>("core/btnRefresh/label");
    texture_bg = p.TryGet<Engine::UITexture>("core/texture_bg");
}

void TeamBattleMainView::Start() {
    LoadTexture(texture_bg.get(), TEXTURE_BG);
    // The flag records that the proxy was there to subscribe to, and OnDestroy removes the three
    // raid handlers only if it is set.
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->addRoomListHandler.Add(this, &TeamBattleMainView::AddRoomListHandler);
        raid->updateRoomHandler.Add(this, &TeamBattleMainView::UpdateRoomFromList);
        raid->createRoomHandler.Add(this, &TeamBattleMainView::CreateRoomView);
        m_subscribed = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &TeamBattleMainView::OnBaseRes);
    // SetResidueTimes is also run on this item event, so the count label is redrawn then as well
    // as on a base resource change.
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
        items->Event_CombineChipHandler.Add(this, &TeamBattleMainView::SetResidueTimes);
    Label(m_lbCreateBtn, Language::GetLanguageById(WordCreate));
    Label(m_lbTitle, Language::GetLanguageById(WordTitle));
    Label(m_lbRefresh, Language::GetLanguageById(WordRefresh));
    // The template sits in the screen as a real row, so it is hidden and only its copies are
    // shown.
    if (TeamRoomTempletView* t = m_templet.get())
        t->gameObject()->SetActive(false);
    // Must stay after the subscriptions above, because the rooms are delivered through
    // addRoomListHandler and a list arriving earlier would be missed.
    ClickRefreshHandler();
    SetResidueTimes();
}

// Mirrors Start: a handler left behind would still name this view after it is gone.
void TeamBattleMainView::OnDestroy() {
    if (Model::TeamBattleProxy* raid = Proxy(); raid && m_subscribed) {
        raid->addRoomListHandler.Remove(this, &TeamBattleMainView::AddRoomListHandler);
        raid->updateRoomHandler.Remove(this, &TeamBattleMainView::UpdateRoomFromList);
        raid->createRoomHandler.Remove(this, &TeamBattleMainView::CreateRoomView);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &TeamBattleMainView::OnBaseRes);
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
        items->Event_CombineChipHandler.Remove(this, &TeamBattleMainView::SetResidueTimes);
}

void TeamBattleMainView::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    // This handler hears about base resources of other types too, and only the raid count affects
    // the label.
    if (type == Game::EBaseResType::RaidTeamCount)
        SetResidueTimes();
}

void TeamBattleMainView::SetResidueTimes() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without the game proxy the label shows 0 attempts left.
    const uint32_t left = game ? game->GetBaseRes(Game::EBaseResType::RaidTeamCount) : 0;
    Label(m_lbResidueTimes, Language::GetLanguageById(WordResidue, left));
}

void TeamBattleMainView::ClickRefreshHandler() {
    if (Controller::TeamBattleController* c = Control())
        c->C2SGetRaidTeam();
}

void TeamBattleMainView::AddRoomListHandler(const Model::TeamBattleProxy::RoomDic& rooms) {
    // The index is emptied together with the grid, so it cannot lead to rows of the previous list.
    teamBattleRoomViewDic = {};
    if (Engine::UIGrid* grid = m_grid.get())
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    // The rows follow the dictionary's own order. Layout waits until all of them are added.
    for (const auto& [leader, room] : rooms) AddRoomToList(room);
    if (Engine::UIGrid* grid = m_grid.get())
        grid->Reposition();
    if (Engine::UIScrollView* scroll = m_scrollView.get())
        scroll->ResetPosition();
}

void TeamBattleMainView::AddRoomToList(const Model::TeamBattleRoomInfo& room) {
    // Does nothing without a template or a grid. The caller must reposition the grid afterwards,
    // which lets a full list do it once.
    Engine::SceneObject* templ = m_templet ? m_templet->gameObject() : nullptr;
    Engine::UIGrid* grid = m_grid.get();
    if (!templ || !grid)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid->gameObject());
    // The size is read before the new row is entered, so the first copy is room0 and the next
    // room1.
    copy->name("room" + std::to_string(teamBattleRoomViewDic.size()));
    copy->SetActive(true);
    copy->localPosition(Engine::Vector3::zero());
    copy->localScale(Engine::Vector3::one());
    auto* row = copy->GetComponent<TeamRoomTempletView>();
    if (!row) {
        GameBase::MDebug::LogError("raid lobby: the room template has no TeamRoomTempletView");
        return;
    }
    row->SetData(room);
    // The leader's id is the key that later updates look up. A second room with the same leader
    // would take over the entry.
    teamBattleRoomViewDic[room.leaderId] = row;
}

void TeamBattleMainView::UpdateRoomFromList(const Model::TeamBattleRoomInfo& room) {
    auto it = teamBattleRoomViewDic.find(room.leaderId);
    // An unknown leader and an entry whose row no longer exists both end up as null here and are
    // handled alike.
    TeamRoomTempletView* row = it != teamBattleRoomViewDic.end() ? it->second.get() : nullptr;
    if (!row) {
        // A room made after the last full list: it gets its row now.
        AddRoomToList(room);
        if (Engine::UIGrid* grid = m_grid.get())
            grid->Reposition();
        return;
    }
    // Refilling in place keeps the row's position and the player's scroll position.
    row->SetData(room);
}

void TeamBattleMainView::ClickEnterIntoTeamHandler(const Model::TeamBattleRoomInfo& room) {
    // The leader's name may be absent, in which case the question is asked with an empty name. The
    // id is copied into the callback because the answer comes later, when the room reference may
    // no longer be valid.
    const std::string name = room.leaderName.value_or("");
    const uint64_t leader = room.leaderId;
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordJoinAsk, name),
                                [this, leader] { EnterBattleHandler(leader); }, {});
}

void TeamBattleMainView::EnterBattleHandler(uint64_t leaderId) {
    // Sends only the request to enter, with the player's own id and the leader's id; no screen is
    // changed here.
    Opt(Protocol::RTO_ENTER, MyId(), leaderId);
}

void TeamBattleMainView::ClickCreateRoomHandler() {
    // The create screen is opened before this one starts its closing animation, and RealClose then
    // removes the lobby.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open("ui/team_battle/create_team_battle_room_view");
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void TeamBattleMainView::ClickCloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

// Reached by the message name that both closing paths pass to the animation, so the name
// registered in Awake must stay the same.
void TeamBattleMainView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// The members are not used here; the event itself is the signal to switch screens. This closes the
// lobby directly, without the animation.
void TeamBattleMainView::CreateRoomView(const Model::TeamBattleProxy::MemberDic&) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    ui->Close(PrefabPath);
    ui->Open(Controller::TeamBattleController::RoomViewPath);
}

}  // namespace Zel::TeamBattle::View
