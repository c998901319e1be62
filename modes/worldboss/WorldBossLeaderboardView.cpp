/*
 * Draws the world boss's leaderboard, with two live rankings and a fixed reward table, and the
 * list of players to befriend. Each screen asks a controller for data as it starts and draws
 * nothing from the call itself: the reply arrives later through a proxy's event, and the handler
 * rebuilds the rows. A row is a copy of a hidden template, put under a grid, named, made active
 * and then filled by the component it carries. After rows change, the grid is laid out again and
 * its scroll view put back to the start. Event handlers are added with the view as owner, so that
 * one RemoveAll per event takes them off again.
 */
#include "modes/worldboss/WorldBossLeaderboardView.h"

#include <algorithm>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/EFriendLookType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/worldboss/WorldBossData.h"
#include "modes/worldboss/WorldBossLeaderboardController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "modes/worldboss/WorldBossViewUtil.h"
#include "social/friend/EFriendType.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::WorldBoss::View {

using GameBase::Language::Language;
using Model::WorldBossLeaderboardProxy;
using Model::WorldBossRankRewardData;

namespace {
// All paths start at the view's own object. Both ranking grids lie directly under their scroll
// view, which Reposition relies on when it looks at a grid's parent.
constexpr const char* kExploitGrid = "core/leaderboard0/exploitRankingScrollView/exploitRankingGrid";
constexpr const char* kHarmGrid = "core/leaderboard1/harmRankingScrollView/harmRankingGrid";
constexpr const char* kRewardGrid = "core/leaderboard2/rankingRewardGrid";
// The templates lie outside the grids, so clearing a grid does not remove the object its next rows
// are copied from.
constexpr const char* kRankTemplate = "core/rankingItemViewPrefab";
constexpr const char* kRewardTemplate = "core/worldBossRankingRewardItemViewPrefab";

// Gives 0 while there is no game proxy or no player record. Callers compare the result with a
// row's charid, so in that state a row with a real id counts as another player's.
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* player = game ? game->playerInfo() : nullptr;
    return player ? player->charId : 0;
}
// Lays the rows out first and resets the scroll view second, so that the reset works on the rows'
// new places. The scroll view is looked for on the grid's direct parent only; the reward grid lies
// straight under its panel, so it is just laid out unless that panel has a scroll view itself.
void Reposition(Engine::SceneObject* grid) {
    if (!grid)
        return;
    if (auto* g = grid->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (Engine::SceneObject* parent = grid->parent())
        if (auto* scroll = parent->GetComponent<Engine::UIScrollView>())
            scroll->ResetPosition();
}
}  // namespace

// --- ranking row

void RankingItemView::Awake() {
    RegisterMessage("ClickCharInfo", [this](const Engine::MessageArg&) { ClickCharInfo(); });
    Bind();
    UI::ViewParts::Label(inspectLabel, Language::GetLanguageById(WordInspect));
}

// Called from both Awake and Fill, so the references are in place whichever runs first. The flag
// turns the later call into a plain return.
void RankingItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder p(self);
    // These four are only shown or hidden, so the scene object is enough; the parts below are
    // written to and need their component.
    championSprite = self->Find("championSprite");
    secondPlaceSprite = self->Find("secondPlaceSprite");
    thirdPlaceSprite = self->Find("thirdPlaceSprite");
    viewDetailsButton = self->Find("viewDetailsButton");
    playerAvatarSprite = p.TryGet<Engine::UISprite>("playerAvatarSprite");
    rankingLabel = p.TryGet<Engine::UILabel>("rankingLabel");
    playerVipLevelLabel = p.TryGet<Engine::UILabel>("playerVipLevelLabel");
    playerLevelLabel = p.TryGet<Engine::UILabel>("playerLevelLabel");
    playerNameLabel = p.TryGet<Engine::UILabel>("playerNameLabel");
    combatForcesLabel = p.TryGet<Engine::UILabel>("combatForcesLabel");
    rankingValueLabel = p.TryGet<Engine::UILabel>("rankingValueLabel");
    // The label is a child of the details button, so it disappears with the button on the player's
    // own row.
    inspectLabel = p.TryGet<Engine::UILabel>("viewDetailsButton/inspectLabel");
}

void RankingItemView::SetAsExploitRankingItem(const Protocol::ClientRank& rank) {
    Fill(rank, true);
}

void RankingItemView::SetAsHarmRankingItem(const Protocol::ClientRank& rank) {
    Fill(rank, false);
}

// Shared by both rankings. The flag decides two things: how the player's power is written and
// which word goes with the ranking value.
void RankingItemView::Fill(const Protocol::ClientRank& rank, bool exploits) {
    Bind();
    // A copy is kept because a click comes long after the reply that held this entry has been
    // handled.
    _clientRank = rank;
    using UI::ViewParts::Label;
    // Places 1 to 3 show their own sprite and no number; 0 and everything from 4 up show the
    // number label instead. Place 2 therefore shows only secondPlaceSprite, while place 7 hides
    // all three sprites and writes 7 into the WordRank text.
    const uint32_t place = rank.rank();
    UI::ViewParts::Show(championSprite, place == 1);
    UI::ViewParts::Show(secondPlaceSprite, place == 2);
    UI::ViewParts::Show(thirdPlaceSprite, place == 3);
    UI::ViewParts::Show(rankingLabel, place > 3 || place == 0);
    if (place > 3 || place == 0)
        Label(rankingLabel, Language::GetLanguageById(WordRank, place));
    if (Engine::UISprite* photo = playerAvatarSprite.get())
        UI::UIUtil::SetHeroPhoto(photo, rank.photo());
    // VIP level 0 writes an empty text instead of skipping the label, so no template text or
    // earlier value is left standing.
    Label(playerVipLevelLabel, rank.viplev() != 0 ? Language::GetLanguageById(WordVip) : std::string());
    Label(playerLevelLabel, std::to_string(rank.playerlev()));
    Label(playerNameLabel, rank.playername());
    // The exploit ranking passes the power through ParseResCount, while the harm ranking prints
    // the full digits.
    Label(combatForcesLabel,
          Language::GetLanguageById(WordPower, exploits ? UI::UIUtil::ParseResCount(rank.effect())
                                                        : std::to_string(rank.effect())));
    Label(rankingValueLabel, Language::GetLanguageById(exploits ? WordExploits : WordHarm, rank.value()));
    UI::ViewParts::Show(viewDetailsButton, rank.charid() != MyCharId());
}

void RankingItemView::ClickCharInfo() {
    // Fill already hides the button on the player's own row; the same test here stops the request
    // if the message comes in some other way.
    if (_clientRank.charid() == MyCharId())
        return;
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->RequestTargetUserInfo(_clientRank.charid(), Game::EFriendLookType::LookDetail);
}

// --- reward row

void WorldBossRankingRewardItemView::Awake() {
    Bind();
}

// Same pattern as the ranking row: setInfo calls it too, so it does not depend on Awake having
// run.
void WorldBossRankingRewardItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    rankingRangeLabel = p.TryGet<Engine::UILabel>("rankingRangeLabel");
    exploitRewardLabel = p.TryGet<Engine::UILabel>("exploitRewardLabel");
    harmRewardLabel = p.TryGet<Engine::UILabel>("harmRewardLabel");
    bgSprite = gameObject()->Find("bgSprite");
}

// The exploit band supplies the rank range for the whole row. The harm band may be null, which
// leaves its reward text empty, and the index serves only to stripe the table.
void WorldBossRankingRewardItemView::setInfo(int index, const WorldBossRankRewardData& exploit,
                                             const WorldBossRankRewardData* harm) {
    Bind();
    using UI::ViewParts::Label;
    // A band that starts and ends on the same rank gets the single form: 1 to 1 shows just 1,
    // whereas 4 to 10 passes both ends to the range text.
    Label(rankingRangeLabel,
          exploit.openRank == exploit.finishRank
              ? Language::GetLanguageById(WordSingle, exploit.openRank)
              : Language::GetLanguageById(WordRange, exploit.openRank, exploit.finishRank));
    auto reward = [](const Game::GameResData& r) {
        return Language::GetLanguageById(WordReward, UI::GameResUtil::GetGameResName(r), r.count);
    };
    Label(exploitRewardLabel, reward(exploit.rewardGameResData));
    Label(harmRewardLabel, harm ? reward(harm->rewardGameResData) : std::string());
    // Rows 0, 2, 4 and so on show the background and the odd ones hide it, which gives alternating
    // stripes.
    UI::ViewParts::Show(bgSprite, index % 2 == 0);
}

// --- leaderboard

void WorldBossLeaderboardView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    // Emptied first because the position in these vectors is the tab number; a second run that
    // appended would push panel and tab apart.
    toggles.clear();
    leaderboards.clear();
    for (int i = 0; i < 3; ++i) {
        // A lookup that finds nothing still takes its slot, so later tabs keep their number. The
        // empty slot is tested for where it is used.
        toggles.emplace_back(self->Find("core/toggles/toggle" + std::to_string(i)));
        leaderboards.emplace_back(self->Find("core/leaderboard" + std::to_string(i)));
    }
    exploitRankingGrid = self->Find(kExploitGrid);
    harmRankingGrid = self->Find(kHarmGrid);
    rankingRewardGrid = self->Find(kRewardGrid);
    exploitRankingScrollView =
        parts.TryGet<Engine::UIScrollView>("core/leaderboard0/exploitRankingScrollView");
    harmRankingScrollView = parts.TryGet<Engine::UIScrollView>("core/leaderboard1/harmRankingScrollView");
    rankingItemViewPrefab = self->Find(kRankTemplate);
    worldBossRankingRewardItemViewPrefab = self->Find(kRewardTemplate);
    myExploitRankingLabel = parts.TryGet<Engine::UILabel>("core/leaderboard0/myExploitRankingLabel");
    myHarmRankingLabel = parts.TryGet<Engine::UILabel>("core/leaderboard1/myHarmRankingLabel");
    exploitRankingTipsLabel = parts.TryGet<Engine::UILabel>("core/leaderboard0/exploitRankingTipsLabel");
    harmRankingTipsLabel = parts.TryGet<Engine::UILabel>("core/leaderboard1/harmRankingTipsLabel");
    rankingRangeTitleLabel = parts.TryGet<Engine::UILabel>("core/leaderboard2/rankingRangeTitleLabel");
    exploitRewardTitleLabel = parts.TryGet<Engine::UILabel>("core/leaderboard2/exploitRewardTitleLabel");
    harmRewardTitleLabel = parts.TryGet<Engine::UILabel>("core/leaderboard2/harmRewardTitleLabel");
    rankingRewardTipsLabel = parts.TryGet<Engine::UILabel>("core/leaderboard2/rankingRewardTipsLabel");
    // In tab order, matching toggles and leaderboards: exploit ranking, harm ranking, rewards.
    const uint32_t tabs[] = {WordTab1, WordTab2, WordTab3};
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Fetched once, before the loop, because the three toggles must share one group number to
    // switch each other off.
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* o = toggles[i].get();
        SetText(o, "label", Language::GetLanguageById(tabs[i]));
        if (o)
            if (auto* toggle = o->GetComponent<Engine::UIToggle>()) {
                toggle->group = group;
                // A tab change is reported by the toggle going off as well as by the one going on,
                // and only the latter may act. Going from tab 0 to tab 1, toggle 0 reports false
                // and is ignored, and toggle 1 reports true and shows panel 1. The index is
                // captured by value, since the loop variable is gone by then.
                toggle->onChange.Add(this, [this, i](Engine::UIToggle* t) {
                    if (t && t->value())
                        ClickToggleButton(i);
                });
            }
    }
    UI::ViewParts::Label(exploitRankingTipsLabel, Language::GetLanguageById(WordRankTips));
    UI::ViewParts::Label(harmRankingTipsLabel, Language::GetLanguageById(WordRankTips));
    // With the templates hidden, their copies have to be made active one by one, as the fill loops
    // do.
    Show(rankingItemViewPrefab.get(), false);
    Show(worldBossRankingRewardItemViewPrefab.get(), false);
}

// A proxy that does not exist is passed over, and the flag is set all the same;
// UnregisterDelegates looks up each proxy again for itself.
void WorldBossLeaderboardView::RegisterDelegates() {
    if (Model::WorldBossProxy* boss = Model::WorldBossProxy::Instance())
        boss->DailyRefreshHandler.Add(this, &WorldBossLeaderboardView::DailyRefresh);
    if (WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance())
        board->receiveRankInfoHandler.Add(this, &WorldBossLeaderboardView::ReceiveRankInfo);
    m_subscribed = true;
}

// The flag makes a second call, or a call without an earlier registration, do nothing. RemoveAll
// goes by owner, so it matches the pointer given to Add.
void WorldBossLeaderboardView::UnregisterDelegates() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (Model::WorldBossProxy* boss = Model::WorldBossProxy::Instance())
        boss->DailyRefreshHandler.RemoveAll(this);
    if (WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance())
        board->receiveRankInfoHandler.RemoveAll(this);
}

// The reward table comes from local data and is complete at once. The two rankings stay empty
// until their replies reach ReceiveRankInfo, one request and one reply for each kind.
void WorldBossLeaderboardView::OnStartProc() {
    FillRewards();
    // Selects the first panel directly, so the opening state does not hinge on a toggle reporting
    // a change.
    ClickToggleButton(0);
    if (auto* c = Controller::WorldBossLeaderboardController::Instance()) {
        c->RequestRankData(WorldBossLeaderboardProxy::RankExploits);
        c->RequestRankData(WorldBossLeaderboardProxy::RankHarm);
    }
    // Animates the core object where there is one, otherwise the whole view.
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
}

void WorldBossLeaderboardView::FillRewards() {
    UI::ViewParts::Label(rankingRangeTitleLabel, Language::GetLanguageById(WordRangeTitle));
    UI::ViewParts::Label(exploitRewardTitleLabel, Language::GetLanguageById(WordExploitRewardTitle));
    UI::ViewParts::Label(harmRewardTitleLabel, Language::GetLanguageById(WordHarmRewardTitle));
    Engine::SceneObject* grid = rankingRewardGrid.get();
    Engine::SceneObject* templ = worldBossRankingRewardItemViewPrefab.get();
    // Clearing first means that a second run replaces the table instead of doubling it.
    ClearChildren(grid);
    if (grid && templ) {
        int index = 0;
        // One row for each exploit band. The harm reward is looked up by the band's first rank, so
        // a harm band that starts at another rank is not found for this row.
        for (const auto& band : WorldBossRankRewardData::GetExploitRankRewardDataList()) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, grid);
            row->name("reward" + std::to_string(index));
            row->SetActive(true);
            // The harm band is handed over as a raw pointer out of a temporary, which lives until
            // the setInfo call ends. setInfo must therefore use it during the call and not keep
            // it.
            if (auto* item = row->GetComponent<WorldBossRankingRewardItemView>())
                item->setInfo(
                    index, *band,
                    WorldBossRankRewardData::GetHarmRankDataRewardDataByOpenRange(band->openRank).get());
            ++index;
        }
        Reposition(grid);
    }
    UI::ViewParts::Label(rankingRewardTipsLabel, Language::GetLanguageById(WordRewardTips));
}

// The kind picks the label, the grid and the row format. Any kind other than harm and exploits is
// dropped before the screen changes.
void WorldBossLeaderboardView::ReceiveRankInfo(const Protocol::ClientRankList& list, uint32_t kind) {
    const bool harm = kind == WorldBossLeaderboardProxy::RankHarm;
    if (!harm && kind != WorldBossLeaderboardProxy::RankExploits)
        return;
    // Rank 0 means not ranked; a rank of 12 goes into the WordMyRank text. This is written before
    // the grid is checked, so the player's own rank updates even when no rows can be built.
    UI::ViewParts::Label(harm ? myHarmRankingLabel : myExploitRankingLabel,
                         list.myrank() == 0 ? Language::GetLanguageById(WordNotRanked)
                                            : Language::GetLanguageById(WordMyRank, list.myrank()));
    Engine::SceneObject* grid = harm ? harmRankingGrid.get() : exploitRankingGrid.get();
    Engine::SceneObject* templ = rankingItemViewPrefab.get();
    // Tested before the clearing, so rows already shown stay if the template is missing.
    if (!grid || !templ)
        return;
    // Each reply is the whole list: a repeated one replaces the rows rather than adding to them.
    ClearChildren(grid);
    int k = 0;
    for (const Protocol::ClientRank& entry : list.items()) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, grid);
        // The name counts positions in the reply from 0, while the place shown comes from the
        // entry. The first row is rank0 even though its place is normally 1.
        row->name("rank" + std::to_string(k++));
        row->SetActive(true);
        if (auto* item = row->GetComponent<RankingItemView>()) {
            if (harm)
                item->SetAsHarmRankingItem(entry);
            else
                item->SetAsExploitRankingItem(entry);
        }
    }
    // Runs once after the loop, when all rows are present, and also takes the list back to its
    // start.
    Reposition(grid);
    UI::ViewParts::Label(harm ? harmRankingTipsLabel : exploitRankingTipsLabel,
                         Language::GetLanguageById(WordRankTips));
}

// Shows the panel with this index and hides the others. An index outside 0 to 2, such as -1, hides
// all the panels and lays out no grid.
void WorldBossLeaderboardView::ClickToggleButton(int index) {
    for (size_t i = 0; i < leaderboards.size(); ++i)
        Show(leaderboards[i].get(), static_cast<int>(i) == index);
    // Must be in the same order as leaderboards, since one index picks from both.
    Engine::SceneObject* grids[] = {exploitRankingGrid.get(), harmRankingGrid.get(), rankingRewardGrid.get()};
    // Done after the panel is shown; as Reposition also resets the scroll view, a ranking starts
    // at the top each time its tab is chosen.
    if (index >= 0 && index < 3)
        Reposition(grids[index]);
}

// Empties both rankings for the new day and leaves the reward table alone. Rows return with the
// next reply that reaches ReceiveRankInfo.
void WorldBossLeaderboardView::DailyRefresh() {
    ClearChildren(exploitRankingGrid.get());
    ClearChildren(harmRankingGrid.get());
    Reposition(exploitRankingGrid.get());
    Reposition(harmRankingGrid.get());
}

size_t WorldBossLeaderboardView::RowCount(const char* list) const {
    // Made a std::string so that the comparisons below look at the text and not at the pointers.
    // The argument must not be null, and any name other than the two tested counts the reward
    // table.
    const std::string which = list;
    Engine::SceneObject* grid = which == "exploit" ? exploitRankingGrid.get()
                                : which == "harm"  ? harmRankingGrid.get()
                                                   : rankingRewardGrid.get();
    return grid ? grid->childCount() : 0;
}

// --- friends

void WorldBossFriendItemView::Awake() {
    RegisterMessage("ClickAdd", [this](const Engine::MessageArg&) { ClickAdd(); });
}

void WorldBossFriendItemView::ClickAdd() {
    // charId is 0 until the friend list fills the row, so a click before that sends nothing.
    if (auto* c = Controller::WorldBossFriendController::Instance(); c && charId != 0)
        c->RequestAddFriendById(charId);
}

namespace {
constexpr const char* kFriendGrid = "core/scrollView/grid";
constexpr const char* kFriendTemplate = "core/friendInfoTemplatePrefab";
}  // namespace

void WorldBossFriendView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    grid = gameObject()->Find(kFriendGrid);
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    friendInfoTemplatePrefab = gameObject()->Find(kFriendTemplate);
    noFriendHintLabel = parts.TryGet<Engine::UILabel>("core/noFriendHintLabel");
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    UI::ViewParts::Label(labelTitle, Language::GetLanguageById(WordTitle));
    // The hint gets its text now but stays hidden, so an empty list is not announced before the
    // reply has come. Settle decides later whether to show it.
    if (Engine::UILabel* hint = noFriendHintLabel.get()) {
        hint->text(Language::GetLanguageById(WordNoFriend));
        Show(hint->gameObject(), false);
    }
    Show(friendInfoTemplatePrefab.get(), false);
}

void WorldBossFriendView::RegisterDelegates() {
    // Both events belong to the same proxy, so here the flag is set only if that proxy exists.
    if (auto* proxy = Model::WorldBossFriendProxy::Instance()) {
        proxy->receivedRecommendFriendListDelegate.Add(this,
                                                       &WorldBossFriendView::RefreshRecommendFriendList);
        proxy->removeFriendInfoDelegate.Add(this, &WorldBossFriendView::RemoveFirendInfo);
        m_subscribed = true;
    }
}

void WorldBossFriendView::UnregisterDelegates() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (auto* proxy = Model::WorldBossFriendProxy::Instance()) {
        proxy->receivedRecommendFriendListDelegate.RemoveAll(this);
        proxy->removeFriendInfoDelegate.RemoveAll(this);
    }
}

void WorldBossFriendView::OnStartProc() {
    // Only sends the request; the list comes back through receivedRecommendFriendListDelegate to
    // RefreshRecommendFriendList.
    if (auto* c = Controller::WorldBossFriendController::Instance())
        c->RequestRecommendFriendList();
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
}

void WorldBossFriendView::RefreshRecommendFriendList(const std::vector<Protocol::ClientFriendInfo>& list) {
    Engine::SceneObject* grid = this->grid.get();
    Engine::SceneObject* templ = friendInfoTemplatePrefab.get();
    ClearChildren(grid);
    if (!grid || !templ)
        return;
    // The event hands out a const list, so the sorting is done on a copy. The stable sort keeps
    // players that OfflineTimeBefore does not tell apart in the order they were received.
    std::vector<Protocol::ClientFriendInfo> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), Friend::FriendUtil::OfflineTimeBefore);
    for (const Protocol::ClientFriendInfo& info : sorted) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, grid);
        row->name("friend" + std::to_string(info.charid()));
        row->SetActive(true);
        if (auto* t = row->GetComponent<Friend::View::FriendInfoTemplate>()) {
            t->SetFriendInfo(&info, Game::EFriendType::RecommandFriend);
            // The row keeps what this list gave it; the friend feature's state notices are not about it.
            t->needRefresh = false;
        }
        // This id is what the add button sends and what RemoveFirendInfo later searches for, so a
        // row without it could be neither used nor removed.
        if (auto* add = row->GetComponent<WorldBossFriendItemView>())
            add->charId = info.charid();
    }
    Settle();
}

// The event carries the id as a signed number and the rows hold it unsigned, hence the cast before
// comparing. An id that no row has removes nothing.
void WorldBossFriendView::RemoveFirendInfo(int64_t charId) {
    if (Engine::SceneObject* list = grid.get())
        for (const auto& child : list->children())
            if (auto* add = child->GetComponent<WorldBossFriendItemView>();
                add && add->charId == static_cast<uint64_t>(charId)) {
                // Destroyed on the spot because Settle counts the grid's children right
                // afterwards, and a row still waiting to go would keep the hint hidden.
                Engine::SceneObject::DestroyImmediate(child.get());
                // Leaves the loop at once, so it does not go on walking the children after one of
                // them has been destroyed.
                break;
            }
    Settle();
}

// Last step after rows are added or removed: it shows the hint exactly when no row is left and
// closes the gaps in the grid.
void WorldBossFriendView::Settle() {
    if (Engine::UILabel* hint = noFriendHintLabel.get())
        Show(hint->gameObject(), RowCount() == 0);
    Reposition(grid.get());
}

// A missing grid counts as no rows, which makes Settle show the hint.
size_t WorldBossFriendView::RowCount() const {
    return grid ? grid->childCount() : 0;
}

}  // namespace Zel::WorldBoss::View
