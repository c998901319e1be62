#include "crossserver/teamwar/ServerTeamMainView.h"

#include "campaign/map/HeroDragDropContainer.h"
#include "crossserver/teamwar/ServerTeamWarController.h"
#include "crossserver/teamwar/ServerTeamWarProxy.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "modes/teamraid/TeamBattleFriendHelpView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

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
}  // namespace

// --- dragged member

int32_t PlayerDragDropItem::SeatOf(Engine::SceneObject* object) {
    for (Engine::SceneObject* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Container>())
            return c->seatIndex >= 0 && c->seatIndex < ServerTeamWarProxy::SeatCount ? c->seatIndex : -1;
    return -1;
}

void PlayerDragDropItem::OnDragDropRelease(Engine::SceneObject* surface) {
    Engine::Vector3 p = gameObject()->localPosition();
    gameObject()->localPosition({p.x, p.y, 0});
    const int32_t source = SeatOf(gameObject()->parent());
    int32_t target = SeatOf(surface);
    if (target < 0)
        target = source;
    if (source >= 0 && source != target && abstractHeroDragDropOwner)
        abstractHeroDragDropOwner->ChangeHeroSeat(source, target);
}

// --- seat

void ArrangePlayerItemSubNode::Awake() {
    Bind();
}

void ArrangePlayerItemSubNode::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    btnInvite = gameObject()->Find("invite");
    infoNode = gameObject()->Find("info");
    figure = gameObject()->Find("seat/item/figure");
    lbName = p.TryGet<Engine::UILabel>("info/name");
    lbVip = p.TryGet<Engine::UILabel>("info/vip");
    lbPower = p.TryGet<Engine::UILabel>("info/power");
    lbReady = p.TryGet<Engine::UILabel>("ready");
}

PlayerDragDropItem* ArrangePlayerItemSubNode::Item() const {
    Engine::SceneObject* item = gameObject()->Find("seat/item");
    return item ? item->GetComponent<PlayerDragDropItem>() : nullptr;
}

void ArrangePlayerItemSubNode::SetModel(uint32_t heroId, uint64_t playerId) {
    Bind();
    ServerTeamWarProxy* team = Team();
    const ServerTeamWarProxy::Member* member = team && playerId ? team->GetPlayerById(playerId) : nullptr;
    if (playerId != 0 && member && Hero::Model::HeroData::GetHeroData(heroId)) {
        _playerId = playerId;
        _heroId = heroId;
        Show(figure.get(), true);
        Show(btnInvite.get(), false);
        const auto& b = member->battle_player();
        SetText(lbReady.get(), Language::GetLanguageById(member->isleader() ? 14831102 : 14831101));
        if (lbReady)
            lbReady->gameObject()->SetActive(member->isready() || member->isleader());
        SetText(lbName.get(), b.charname());
        SetText(lbPower.get(), Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(b.effect64())));
        SetText(lbVip.get(), ServerTeamWarProxy::GetVipAndRank(b.viplevel(), b.steamwin()));
        Show(infoNode.get(), true);
        return;
    }
    _playerId = 0;
    _heroId = 0;
    Show(figure.get(), false);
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

bool ArrangePlayerItemSubNode::Shows(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    return o && o->activeSelf();
}

// --- room

void ServerTeamMainView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    for (int k = 0; k < ServerTeamWarProxy::SeatCount; ++k)
        _seatNodes.emplace_back(
            p.TryGet<ArrangePlayerItemSubNode>("core/inTeam/seats/seat" + std::to_string(k)));
    notInTeamNode = gameObject()->Find("core/notInTeam");
    inTeamNode = gameObject()->Find("core/inTeam");
    btnReady = gameObject()->Find("core/inTeam/btnReady");
    btnFight = gameObject()->Find("core/inTeam/btnFight");
    btnInviteAll = gameObject()->Find("core/inTeam/btnInviteAll");
    lbCountDown = p.TryGet<Engine::UILabel>("core/inTeam/countDown");
    lbTeamBonus = p.TryGet<Engine::UILabel>("core/inTeam/teamBonus");
    lbRemainTimes = p.TryGet<Engine::UILabel>("core/remainTimes");
    lbReady = p.TryGet<Engine::UILabel>("core/inTeam/btnReady/label");
    for (auto& seat : _seatNodes)
        if (seat)
            if (PlayerDragDropItem* item = seat->Item())
                item->abstractHeroDragDropOwner = this;
    auto on = [this](const char* name, std::function<void()> act) {
        RegisterMessage(name, [act](const Engine::MessageArg&) { act(); });
    };
    on("ClickCreateTeam", [] {
        if (auto* c = Wars())
            c->TryCreateTeam();
    });
    on("ClickSearchTeam", [] {
        if (auto* c = Wars())
            c->TryJoinTeam(0);
    });
    on("ClickReady", [] {
        if (auto* c = Wars())
            c->TryReady();
    });
    on("ClickFight", [this] {
        m_nextTick = -1;
        Show(lbCountDown ? lbCountDown->gameObject() : nullptr, false);
        if (auto* c = Wars())
            c->TryBeginFight();
    });
    on("ClickInviteAll", [] {
        ServerTeamWarProxy* team = Team();
        if (auto* c = Wars(); c && team && team->IsLeader())
            c->TryInviteAll();
    });
    on("ClickRanking", [] {
        if (auto* c = Wars())
            c->SendRetrieveHonorRankRequest(true);
    });
    on("ClickBuyTimes", [] {
        if (auto* c = Wars())
            c->TryBuyTimes();
    });
    on("ClickShop", [] {
        if (auto* game = Game::GameProxy::Instance())
            game->OpenFunctionWindow(Game::FunctionType::ServerTeamWarShop);
    });
    on("ClickHelp", [] { UI::Alert::Help(900008002); });
    on("ClickInviteFriend", [] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* help = ui->Open<TeamBattle::View::TeamBattleFriendHelpView>(
                    TeamBattle::View::TeamBattleFriendHelpView::PrefabPath))
                help->SetFunc(Game::FunctionType::ServerTeamWar);
    });
}

void ServerTeamMainView::InitFixedObjects() {
    Bind();
    if (auto* c = Wars()) {
        _isInTeam = c->IsInTeam();
        c->SendRetrieveHonorRankRequest(false);
    }
    RefreshInTeamStat();
    RefreshMembers();
    RefreshRemainTimes();
}

void ServerTeamMainView::RegisterDelegates() {
    ServerTeamWarController* c = Wars();
    if (!c || m_hooked)
        return;
    m_hooked = true;
    c->enterTeamDelegate.Add(this, &ServerTeamMainView::EnterTeam);
    c->leaveTeamDelegate.Add(this, &ServerTeamMainView::LeaveTeam);
    c->refreshMembersDelegate.Add(this, &ServerTeamMainView::RefreshMembers);
    c->refreshMyReadyStatDelegate.Add(this, &ServerTeamMainView::RefreshReadyStat);
}

void ServerTeamMainView::UnregisterDelegates() {
    ServerTeamWarController* c = Wars();
    if (!c || !m_hooked)
        return;
    m_hooked = false;
    c->enterTeamDelegate.Remove(this, &ServerTeamMainView::EnterTeam);
    c->leaveTeamDelegate.Remove(this, &ServerTeamMainView::LeaveTeam);
    c->refreshMembersDelegate.Remove(this, &ServerTeamMainView::RefreshMembers);
    c->refreshMyReadyStatDelegate.Remove(this, &ServerTeamMainView::RefreshReadyStat);
}

void ServerTeamMainView::ClickClose() {
    if (!_isInTeam) {
        BaseView::ClickClose();
        return;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordLeave),
                                [] {
                                    if (auto* c = Wars())
                                        c->TryQuitTeam();
                                },
                                {});
}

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
    for (auto& seat : _seatNodes)
        if (seat)
            seat->SetModel(0, 0);
    _isInTeam = false;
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

void ServerTeamMainView::RefreshLeaderStat() {
    ServerTeamWarProxy* team = Team();
    const bool leader = team && team->IsLeader();
    Show(btnFight.get(), leader);
    Show(btnInviteAll.get(), leader);
    Show(btnReady.get(), !leader);
    for (auto& seat : _seatNodes)
        if (seat)
            if (PlayerDragDropItem* item = seat->Item())
                item->interactable = leader;
}

void ServerTeamMainView::RefreshReadyStat() {
    ServerTeamWarProxy* team = Team();
    SetText(lbReady.get(), Language::GetLanguageById(team && team->ImReady() ? WordNotReady : WordReady));
}

void ServerTeamMainView::RefreshRemainTimes() {
    ServerTeamWarProxy* team = Team();
    SetText(lbRemainTimes.get(),
            Language::GetLanguageById(WordRemainTimes, team ? team->GetRemainRewardTimes() : 0u));
}

void ServerTeamMainView::RefreshMembers() {
    ServerTeamWarProxy* team = Team();
    uint32_t joined = 0;
    bool allReady = true;
    for (int k = 0; k < static_cast<int>(_seatNodes.size()); ++k) {
        ArrangePlayerItemSubNode* seat = Seat(k);
        const ServerTeamWarProxy::Member* m =
            team ? team->GetPlayerAtPos(static_cast<uint8_t>(k + 1)) : nullptr;
        if (seat)
            seat->SetModel(m ? m->battle_player().photo() : 0, m ? m->battle_player().charid() : 0);
        if (!m) {
            allReady = false;
            continue;
        }
        if (!m->isrobot() && !m->isleader())
            ++joined;
        if (!m->isready() && !m->isleader())
            allReady = false;
    }
    const bool ready = allReady && _seatNodes.size() > 4;
    if (ready != _allReady)
        RefreshAllReadyStat(ready);
    RefreshLeaderStat();
    SetText(lbTeamBonus.get(),
            Language::GetLanguageById(WordTeamBonus,
                                      Game::GameData::GetGameData().serverTeamSourceBonusPerMember * joined));
}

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
    if (lbCountDown)
        lbCountDown->gameObject()->SetActive(true);
    DoCountDown();
}

void ServerTeamMainView::DoCountDown() {
    if (--_countDown <= 0) {
        m_nextTick = -1;
        ServerTeamWarProxy* team = Team();
        if (team && team->IsLeader())
            if (auto* c = Wars())
                c->TryBeginFight();
        RefreshAllReadyStat(false);
        return;
    }
    SetText(lbCountDown.get(), Language::GetLanguageById(WordCountDown, _countDown));
    m_nextTick = Engine::Time::time() + 1.0;
}

void ServerTeamMainView::Update() {
    if (m_nextTick >= 0 && Engine::Time::time() >= m_nextTick)
        DoCountDown();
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
    if (!from || !to)
        return;
    MDebug::LogWarning(std::to_string(seatFrom) + "," + std::to_string(from->PlayerId()) + " - " +
                       std::to_string(seatTo) + "," + std::to_string(to->PlayerId()));
    if (auto* c = Wars())
        c->SendChangePosRequest(static_cast<uint32_t>(seatFrom), from->PlayerId(),
                                static_cast<uint32_t>(seatTo), to->PlayerId());
    const uint32_t hero = from->HeroId();
    const uint64_t player = from->PlayerId();
    from->SetModel(to->HeroId(), to->PlayerId());
    to->SetModel(hero, player);
}

void ServerTeamMainView::RemoveHeroSeat(int32_t seat) {
    if (ArrangePlayerItemSubNode* s = Seat(seat))
        s->SetModel(0, 0);
}

}  // namespace Zel::ServerTeamWar::View
