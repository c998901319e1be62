/*
 * Shows a list of either friends or guild members, built from copies of one template row. Awake
 * finds the widgets, fills the fixed texts and works out the remaining waterings; Start then hides
 * the template and opens the friends tab. A tab switch drops the old rows, makes or reuses one row
 * per character id, fills it through its FriendInfoTemplate and lays the list out again. Closing
 * runs in two steps, first the animation and then the message that removes the view.
 */
#include "modes/plant/PlantFriendView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/VipData.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantProxy.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendProxy.h"
#include "social/guild/GuildProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Plant::View {

using Friend::View::FriendInfoTemplate;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// Stops at 0, because an unsigned subtraction would wrap: allowance 5 with 3 used leaves 2, while
// 3 with 5 used would give 4294967294.
uint32_t Left(uint32_t allowance, uint32_t used) {
    return used >= allowance ? 0 : allowance - used;
}
}  // namespace

void PlantFriendView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("FriendTabClick", [this](const M&) { FriendTabClick(); });
    RegisterMessage("GuildFriendTabClick", [this](const M&) { GuildFriendTabClick(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    // The name must match the one ClickClose hands to the closing animation, or the view would
    // stay open after it.
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder p(self);
    core = self->Find("core");
    m_Template = self->Find("core/template");
    m_grid2 = self->Find("core/list/grid");
    m_scrollView2 = p.TryGet<Engine::UIScrollView>("core/list");
    m_recommandDrag = self->Find("core/dragArea");
    // Dragging on this area has to move the list, so it is tied to the scroll view, which must be
    // looked up before this step.
    if (Engine::SceneObject* area = m_recommandDrag.get())
        if (auto* drag = area->GetComponent<Engine::UIDragScrollView>())
            drag->scrollView = m_scrollView2;
    m_rootObject = self->Find("core/rootObject");
    m_NoFriend = self->Find("core/noFriend");
    m_helpWaterLabel = p.TryGet<Engine::UILabel>("core/helpWater");
    m_beHelpWaterLabel = p.TryGet<Engine::UILabel>("core/beHelpWater");
    npcTexture = p.TryGet<Engine::UITexture>("core/noFriend/npc");
    m_friendLabel = p.TryGet<Engine::UILabel>("core/tabFriend/Label");
    m_guildFriendLabel = p.TryGet<Engine::UILabel>("core/tabGuild/Label");
    m_noFriendsLabel = p.TryGet<Engine::UILabel>("core/noFriend/Label");
    // The order is fixed by the indexes the tabs pass to Highlight: 0 for friends, 1 for guild.
    m_clickSpr = {self->Find("core/tabFriend/highlight"), self->Find("core/tabGuild/highlight")};
    // The empty list's picture is hero 101's half body.
    Hero::Model::ShowHeroBodyMat(npcTexture.get(), Hero::Model::HeroData::GetHeroData(NpcHero).get());
    Label(m_friendLabel, Language::GetLanguageById(WordFriendsTab));
    Label(m_guildFriendLabel, Language::GetLanguageById(WordGuildTab));
    Label(m_noFriendsLabel, Language::GetLanguageById(WordNobody));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game proxy the level counts as 0. A level without a row gives an allowance of 0,
    // so both labels then show 0 left.
    auto vip = Game::VipData::GetVipData(game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0);
    const uint32_t give = Left(vip ? vip->helpwatertimes : 0,
                               game ? game->GetRefreshCount(Game::ERefershType::PlantHelpWaterTimes) : 0);
    const uint32_t take = Left(vip ? vip->behelpedwatertimes : 0,
                               game ? game->GetRefreshCount(Game::ERefershType::PlantBeHelpWaterTimes) : 0);
    // Both counts are written only here, so switching tabs does not update them.
    Label(m_helpWaterLabel, Language::GetLanguageById(WordHelpLeft, give));
    Label(m_beHelpWaterLabel, Language::GetLanguageById(WordBeHelpedLeft, take));
}

void PlantFriendView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // The template is only a source for copies and must not show as a row itself; Finish switches
    // each copy on.
    Show(m_Template, false);
    m_gameObjectsDict.clear();
    SetFriendsTab();
}

// Also false when the panel was not found in the prefab.
bool PlantFriendView::NobodyShown() const {
    const Engine::SceneObject* o = m_NoFriend.get();
    return o && o->activeSelf();
}

// Exactly one highlight stays on for a valid index; any other index turns them all off.
void PlantFriendView::Highlight(int index) {
    for (size_t i = 0; i < m_clickSpr.size(); ++i) Show(m_clickSpr[i], static_cast<int>(i) == index);
}

void PlantFriendView::ClearRows() {
    // Out of the grid first: destruction takes effect only at the end of the frame.
    for (auto& [id, row] : m_gameObjectsDict)
        if (Engine::SceneObject* r = row.get()) {
            r->SetParent(m_rootObject.get());
            Engine::SceneObject::Destroy(r);
        }
    // Emptied at once, so that Row cannot hand back an object that is waiting for its destruction.
    m_gameObjectsDict.clear();
}

// Gives the row of a character, cloning the template when the map has no living one. As both tabs
// call ClearRows first, a row is found only when an id comes twice in one list; it is then filled
// again and no second row appears. Returns null without a template or grid, and the callers skip
// that entry.
Engine::SceneObject* PlantFriendView::Row(uint64_t charId, bool& created) {
    created = false;
    if (auto it = m_gameObjectsDict.find(charId); it != m_gameObjectsDict.end() && it->second.get()) {
        Engine::SceneObject* row = it->second.get();
        row->SetParent(m_grid2.get());
        return row;
    }
    Engine::SceneObject* templ = m_Template.get();
    if (!templ || !m_grid2.get())
        return nullptr;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, m_grid2.get());
    row->name(std::to_string(charId));
    // Assigned and not emplaced, since the id may still be in the map with a dead reference that
    // has to be replaced.
    m_gameObjectsDict[charId] = row;
    created = true;
    return row;
}

// Runs after the row is filled, so it becomes visible with its data in place. The zero position is
// only a start; the grid sets the final one in ShowList.
void PlantFriendView::Finish(Engine::SceneObject* row) {
    row->localPosition(Engine::Vector3::zero());
    row->localScale({1, 1, 1});
    row->SetActive(true);
}

void PlantFriendView::SetFriendsTab() {
    const Friend::Model::FriendProxy* friends = Friend::Model::FriendProxy::Instance();
    // A missing proxy counts as no friends, which also keeps the loop below from using the null
    // pointer.
    const int32_t count = friends ? friends->GetFriendListCount(Game::EFriendType::Friend) : 0;
    Show(m_NoFriend, count <= 0);
    Highlight(0);
    ClearRows();
    for (int32_t i = 0; i < count; ++i) {
        const auto* info = friends->GetFrinedByIndex(i, Game::EFriendType::Friend);
        if (!info)
            continue;
        bool created = false;
        Engine::SceneObject* row = Row(info->charid(), created);
        if (!row)
            continue;
        if (auto* t = row->GetComponent<FriendInfoTemplate>())
            t->SetPlantFriendsInfo(info);
        Finish(row);
    }
    ShowList();
}

// Must come after the last row is added: the grid places the rows first, and only then is the
// scroll position reset against the finished layout.
void PlantFriendView::ShowList() {
    if (auto* grid = m_grid2.get() ? m_grid2->GetComponent<Engine::UIGrid>() : nullptr)
        grid->Reposition();
    // Each tab opens at the top of its list.
    if (Engine::UIScrollView* scroll = m_scrollView2.get()) {
        scroll->gameObject()->SetActive(true);
        scroll->ResetPosition();
    }
    Show(m_recommandDrag, true);
}

void PlantFriendView::SetGuildMemberTab() {
    const Guild::Model::GuildProxy* guild = Guild::Model::GuildProxy::Instance();
    // Turns the list into a plain pointer, null when there is no guild proxy or no list, so the
    // checks below need only one test.
    const auto* members = guild && guild->GuildMembersList() ? &*guild->GuildMembersList() : nullptr;
    Show(m_NoFriend, !members || members->empty());
    Highlight(1);
    ClearRows();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t me = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    if (members)
        for (const auto& member : *members) {
            // The player is a guild member too, but is left out of the farms to visit.
            if (member.charid() == me)
                continue;
            bool created = false;
            Engine::SceneObject* row = Row(member.charid(), created);
            if (!row)
                continue;
            if (auto* t = row->GetComponent<FriendInfoTemplate>()) {
                t->SetGuildMemberInfo(&member);
                // Only a fresh copy has needRefresh cleared, and only after its fill; a row met
                // again keeps the flag it has.
                if (created)
                    t->needRefresh = false;
            }
            Finish(row);
        }
    ShowList();
}

// Only starts the animation; the view goes away when "RealClose" arrives.
void PlantFriendView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void PlantFriendView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Plant::View
