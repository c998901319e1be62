/*
 * Runs the raid room screen: its member slots, the kick, start and leave requests, and its opening
 * and closing. Start sets the texts, subscribes to the proxy's member and disposal events and then
 * builds one slot per place of the raid; later events refill or empty those slots and add none.
 * Clicks arrive as messages registered in Awake. Requests go out through Opt with the room
 * leader's id, and the click handlers change no slot themselves: the proxy's events do that.
 * Character id 0 marks a free slot, which both filling and emptying depend on.
 */
#include "modes/teamraid/TeamBattleRoomView.h"

#include "battle/team/TeamBattleData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "modes/teamraid/TeamBattleFriendHelpView.h"
#include "modes/teamraid/TeamRaidCommon.h"
#include "modes/teamraid/TeamRaidFigure.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/NationalSpriteTemp.h"

using GameBase::Language::Language;

namespace Zel::TeamBattle::View {

using namespace Raid;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
}  // namespace

// --- a member slot

void TeamMemberTempletView::Awake() {
    RegisterMessage("ClickClear", [this](const Engine::MessageArg&) { ClickClear(); });
    RegisterMessage("ClickHelpHandler", [this](const Engine::MessageArg&) { ClickHelpHandler(); });
    Bind();
}

// Looks the widgets up once, whichever of Awake and setMemberData comes first; m_bound turns the
// later call into a no-op.
void TeamMemberTempletView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    if (Engine::SceneObject* o = gameObject()->Find("figure"))
        m_heroModelTransfrom = o;
    if (Engine::SceneObject* o = gameObject()->Find("captain"))
        m_captainMark = o;
    m_clearBtn = p.TryGet<Engine::UIButton>("btnClear");
    m_btnHelp = p.TryGet<Engine::UIButton>("btnHelp");
    m_memberName = p.TryGet<Engine::UILabel>("name");
    m_fightingCapacity = p.TryGet<Engine::UILabel>("power");
    m_helpLabel = p.TryGet<Engine::UILabel>("btnHelp/label");
    nationalSprite = p.TryGet<PlayerInfoMsg::View::NationalSpriteTemp>("nationalSprite");
}

// Shows a member or, given nullopt, turns the slot back into a free place. Slots are reused as
// members come and go, so both branches set the captain mark and both buttons; a state set in only
// one of them would outlast the occupant it belonged to.
void TeamMemberTempletView::setMemberData(const std::optional<Model::TeamBattlePlayerInfo>& member) {
    Bind();
    if (!member) {
        // The last occupant's model hangs under this root and has to go, or it would stand in a
        // slot marked empty.
        if (Engine::SceneObject* root = m_heroModelTransfrom.get())
            UI::TransformUtil::ClearChildren(root, true);
        Label(m_memberName, Language::GetLanguageById(WordEmpty));
        Label(m_fightingCapacity, Language::GetLanguageById(WordPower, 0));
        Show(m_captainMark, false);
        Show(m_clearBtn, false);
        Show(m_btnHelp, true);
        Label(m_helpLabel, Language::GetLanguageById(WordInvite));
        // Id 0 is what AddMemberToList looks for when it needs a free slot. Without this reset the
        // place would stay taken after its member left.
        charId = 0;
        m_nation = 0;
        if (nationalSprite)
            nationalSprite->setInfo(0, false);
        return;
    }
    const Protocol::ClientRaidTeamInfo& m = member->crti;
    const Model::TeamBattleProxy* raid = Proxy();
    Label(m_memberName, m.charname());
    Label(m_fightingCapacity, Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(m.effect())));
    Show(m_captainMark, raid && raid->IsCaptain(m.charid()));
    Show(m_clearBtn, raid && raid->GetClearBtnVisible(m.charid()));
    ShowFigure(m_heroModelTransfrom.get(), FigureEffectOrder, m.photo());
    charId = m.charid();
    // The player's own flag comes from the player's state, whatever the room's entry says.
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // While no player state is loaded, the own slot falls back to the nation in the room's entry.
    m_nation =
        m.charid() == MyId() && game && game->playerInfo() ? game->playerInfo()->nationalID : m.nationalid();
    if (nationalSprite)
        nationalSprite->setInfo(m_nation, false);
    Show(m_btnHelp, false);
}

uint32_t TeamMemberTempletView::ShownFigure() const {
    return FigureHero(m_heroModelTransfrom.get());
}

// The slot only knows whom it shows, so the kick goes through the open room view, which adds the
// leader's id. With no room view open the click does nothing.
void TeamMemberTempletView::ClickClear() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* room = ui ? ui->Get<TeamBattleRoomView>(TeamBattleRoomView::PrefabPath) : nullptr)
        room->ClickClearMemberBtn(charId);
}

void TeamMemberTempletView::ClickHelpHandler() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // The list is told which function it serves before SetFriendInfo is called on it.
    if (auto* list = ui->Open<TeamBattleFriendHelpView>(TeamBattleFriendHelpView::PrefabPath)) {
        list->FuncType(Game::FunctionType::TeamBattle);
        list->SetFriendInfo();
    }
}

// --- the room

void TeamBattleRoomView::Awake() {
    RegisterMessage("ClickStartBtn", [this](const Engine::MessageArg&) { ClickStartBtn(); });
    RegisterMessage("ClickExitBtn", [this](const Engine::MessageArg&) { ClickExitBtn(); });
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
    // ClickCloseBtn hands this message name to the closing animation, so the two strings have to
    // stay equal.
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    Engine::UIBinder p(gameObject());
    if (Engine::SceneObject* o = gameObject()->Find("core"))
        core = o;
    m_templet = p.TryGet<TeamMemberTempletView>("core/template");
    m_btnStart = p.TryGet<Engine::UIButton>("core/btnStart");
    m_grid = p.TryGet<Engine::UIGrid>("core/grid");
    m_lbExitBtn = p.TryGet<Engine::UILabel>("core/btnExit/label");
    m_lbStart = p.TryGet<Engine::UILabel>("core/btnStart/label");
    texture_bg = p.TryGet<Engine::UITexture>("core/texture_bg");
}

// InitUI goes first: it hides the template and subscribes, then the slots are built from the
// member list as it stands now.
void TeamBattleRoomView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    InitUI();
    CreateMemberItems();
}

void TeamBattleRoomView::InitUI() {
    Show(m_templet, false);
    LoadTexture(texture_bg.get(), TEXTURE_BG);
    const Model::TeamBattleProxy* raid = Proxy();
    // Leadership is read at this point and picks the wording of the exit button as well as whether
    // the start button shows.
    const bool leader = raid && raid->ImLeader();
    Label(m_lbExitBtn, Language::GetLanguageById(leader ? WordExitLeader : WordExitMember));
    Label(m_lbStart, Language::GetLanguageById(WordStart));
    Show(m_btnStart, leader);
    // InitUI is public and may run again; the flag keeps each handler from being added twice,
    // which would handle every event twice.
    if (Model::TeamBattleProxy* r = Proxy(); r && !m_subscribed) {
        r->addMemberHandler.Add(this, &TeamBattleRoomView::AddMemberToList);
        r->removeMemberHandler.Add(this, &TeamBattleRoomView::RemoveMemberToList);
        r->disposeRoomHandler.Add(this, &TeamBattleRoomView::DisposeRoomHandler);
        m_subscribed = true;
    }
}

// Takes back the same three object and method pairs that InitUI added. The proxy is shared with
// the other raid screens and would otherwise keep calls to a destroyed view.
void TeamBattleRoomView::OnDestroy() {
    if (Model::TeamBattleProxy* r = Proxy(); r && m_subscribed) {
        r->addMemberHandler.Remove(this, &TeamBattleRoomView::AddMemberToList);
        r->removeMemberHandler.Remove(this, &TeamBattleRoomView::RemoveMemberToList);
        r->disposeRoomHandler.Remove(this, &TeamBattleRoomView::DisposeRoomHandler);
    }
}

// Rebuilds the slots from nothing, so it can be called repeatedly. The raid row sets the number of
// places and the proxy's list fills them from the front: with 3 places and 2 members, slots 0 and
// 1 show members and slot 2 gets nullopt and the invitation button.
void TeamBattleRoomView::CreateMemberItems() {
    Engine::UIGrid* grid = m_grid.get();
    Engine::SceneObject* templ = m_templet ? m_templet->gameObject() : nullptr;
    if (!grid || !templ)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    // The map refers to the children just cleared, so it is emptied along with them.
    _memberTempViewDic.clear();
    const Model::TeamBattleProxy* raid = Proxy();
    auto row = raid ? Model::TeamBattleData::GetTeamBattleDataByid(raid->RoomId()) : nullptr;
    if (!row) {
        GameBase::MDebug::LogWarning("raid room: no raid row; no slots");
        return;
    }
    // A row can only have been found through a proxy, so raid is not null from here on.
    const std::vector<Protocol::ClientRaidTeamInfo> members = raid->GetFriendList();
    for (uint32_t k = 0; k < row->team; ++k) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid->gameObject());
        copy->name("slot" + std::to_string(k));
        // The template was hidden by InitUI, so the copy is switched on explicitly.
        copy->SetActive(true);
        copy->localPosition(Engine::Vector3::zero());
        copy->localScale(Engine::Vector3::one());
        copy->localRotation(Engine::Quaternion::identity());
        auto* slot = copy->GetComponent<TeamMemberTempletView>();
        if (!slot)
            continue;
        // The key is the place number. The map is ordered, so searches for a free slot run from
        // the lowest place up.
        _memberTempViewDic[static_cast<int32_t>(k)] = slot;
        std::optional<Model::TeamBattlePlayerInfo> member;
        // Places beyond the list keep an empty optional; members beyond the raid's places get no
        // slot.
        if (k < members.size())
            member = Model::TeamBattlePlayerInfo::From(members[k]);
        slot->setMemberData(member);
    }
    // The copies all sit at the origin until the grid lays them out, hence one call after the
    // loop.
    grid->Reposition();
}

void TeamBattleRoomView::AddMemberToList(const Model::TeamBattlePlayerInfo& member) {
    // A member takes the first free slot (or the slot already showing it): the member count minus one can
    // name a filled slot once someone other than the last has left.
    TeamMemberTempletView* target = nullptr;
    for (auto& [k, ref] : _memberTempViewDic)
        if (TeamMemberTempletView* slot = ref.get(); slot && slot->CharId() == member.crti.charid()) {
            target = slot;
            break;
        }
    // Searched only if no slot shows the member yet, so a repeated event refreshes that slot and
    // does not fill a second one. With ids 7, 0, 9 in the slots and member 12 joining, the count
    // minus one is 2, where 9 sits; this search finds slot 1.
    if (!target)
        for (auto& [k, ref] : _memberTempViewDic)
            if (TeamMemberTempletView* slot = ref.get(); slot && slot->CharId() == 0) {
                target = slot;
                break;
            }
    if (!target) {
        GameBase::MDebug::LogWarning("raid room: no free slot for " + std::to_string(member.crti.charid()));
        return;
    }
    target->setMemberData(member);
    if (Engine::UIGrid* grid = m_grid.get())
        grid->Reposition();
}

// Empties the slot where it is; the others don't move up, so gaps can arise between members. An id
// that no slot shows changes nothing.
void TeamBattleRoomView::RemoveMemberToList(uint64_t charId) {
    for (auto& [k, ref] : _memberTempViewDic)
        if (TeamMemberTempletView* slot = ref.get(); slot && slot->CharId() == charId)
            slot->setMemberData(std::nullopt);
}

void TeamBattleRoomView::ClickClearMemberBtn(uint64_t charId) {
    Opt(Protocol::RTO_KICK_PERSON, charId, RoomLeader());
}

void TeamBattleRoomView::ClickStartBtn() {
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordStartAsk), [this] { StartHandler(); }, {});
}

// Asks for the countdown, not for the battle: RTO_BATTLE_START is sent by the timer view once the
// time has run out.
void TeamBattleRoomView::StartHandler() {
    Opt(Protocol::RTO_BATTLE_TIMER, MyId(), RoomLeader());
}

void TeamBattleRoomView::ClickExitBtn() {
    const Model::TeamBattleProxy* raid = Proxy();
    const bool leader = raid && raid->ImLeader();
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(leader ? WordExitAskLeader : WordExitAskMember),
                                [this] { ConfirmHandler(); }, {});
}

// CanQuit is asked after the confirmation, since the countdown may begin while the question is
// still open. The view isn't closed here; that is left to DisposeRoomHandler.
void TeamBattleRoomView::ConfirmHandler() {
    const Model::TeamBattleProxy* raid = Proxy();
    if (raid && !raid->CanQuit())
        return;  // the countdown has begun: nobody leaves now
    Opt(Protocol::RTO_CANCEL, MyId(), RoomLeader());
}

// Closes in two steps: the animation is given this object and the message name, and CloseHandler
// then removes the view. It sends no request, so the player stays in the room.
void TeamBattleRoomView::ClickCloseBtn() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "CloseHandler",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void TeamBattleRoomView::DisposeRoomHandler() {
    ClickCloseBtn();
}

void TeamBattleRoomView::CloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::TeamBattle::View
