/*
 * Drives the secondary arena screens: the fast-fight results, the score chests, the new best rank
 * and the rules page. Each view finds its widgets by path below its own object and fills them from
 * ArenaProxy, GameData and the language table; claims go out through ArenaController. List rows
 * are copies of a hidden template and bind their widgets on first use, because they can be filled
 * before their Awake has run. The score screen then follows two proxy signals, one that refills a
 * single row and one that rebuilds the list. The best-rank screen writes its reward back to the
 * proxy on closing, so that it counts as shown.
 */
#include "modes/arena/ArenaScreens.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "modes/arena/ArenaController.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/arena/ArenaRewardData.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/component/RewardCards.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Arena::View {

using GameBase::Language::Language;
using Model::ArenaProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::LabelText;
using UI::ViewParts::Show;
// Read afresh at each call, so a row refilled later is judged by the score held at that time.
// Without a game proxy the score counts as 0.
uint32_t ArenaScore() {
    const Game::GameProxy* g = Game::GameProxy::Instance();
    return g ? g->GetBaseRes(Game::EBaseResType::ArenaScore) : 0;
}
std::string W(uint32_t id) {
    return Language::GetLanguageById(id);
}
// A base resource shows its base-resource icon; an item, a hero or a seed its config atlas and icon; any
// other kind keeps the template's look.
void ShowRewardSprite(Engine::UISprite& sprite, const Game::GameResData& r) {
    using T = Game::EGameResType;
    if (r.eGameResType != T::RES && r.eGameResType != T::ITEM && r.eGameResType != T::HERO &&
        r.eGameResType != T::Seed)
        return;
    // When no manager or no atlas is at hand the sprite keeps its present atlas, but the icon name
    // below is still set.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(r)))
            sprite.atlas(atlas);
    // For a base resource the subId is the resource type itself, hence the cast; the other kinds
    // hand the whole reward to the icon lookup.
    sprite.spriteName(r.eGameResType == T::RES
                          ? UI::GameResUtil::GetBaseResIcon(static_cast<Game::EBaseResType>(r.subId))
                          : UI::GameResUtil::GetGameResIcon(r));
}
}  // namespace

// --- fast-fight rows

// Also from SetData: a row is filled as soon as it is made.
void ArenaContinueFightTemplate::Bind() {
    if (m_bound)
        return;
    // Set before the lookups, so the search runs once even when a part is missing. Such a part
    // stays a null reference, which the users below have to allow for.
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    const auto label = [o](const char* path) -> Engine::Ref<Engine::UILabel> {
        Engine::SceneObject* part = o->Find(path);
        return part ? part->GetComponent<Engine::UILabel>() : nullptr;
    };
    const auto sprite = [o](const char* path) -> Engine::Ref<Engine::UISprite> {
        Engine::SceneObject* part = o->Find(path);
        return part ? part->GetComponent<Engine::UISprite>() : nullptr;
    };
    goldLabel = label("gold");
    coinLabel = label("coin");
    resultLabel = label("result");
    titleLabel = label("title");
    titleSprite = sprite("titleSprite");
    winLoseSprite = sprite("winLose");
    greyIcon = sprite("grey");
    resRoot = o->Find("resRoot");
}

void ArenaContinueFightTemplate::Awake() {
    Bind();
    Label(titleLabel, W(WordTitle));
}

// Can be called again on the same row: the amounts, the item flag and the icon are all set anew
// from the result.
void ArenaContinueFightTemplate::SetData(const Protocol::FastFightResult& result) {
    Bind();
    const bool won = result.iswin();
    Label(resultLabel, W(won ? WordWin : WordLose));
    if (Engine::UISprite* title = titleSprite.get())
        title->color(won ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::GrayColor);
    m_sprite = won ? "jjc_win" : "jjc_lose";
    if (Engine::UISprite* s = winLoseSprite.get())
        s->spriteName(m_sprite);
    // Points into the caller's result, so it must not be kept after this call; the icon below gets
    // a GameResData built from it.
    const Protocol::ClientSource* item = nullptr;
    // Both start from 0, so a result without gold or coins shows 0 and not the amounts of an
    // earlier fill. An entry's amount is assigned, not added up.
    m_gold = m_coin = 0;
    for (const Protocol::ClientSource& s : result.sources()) {
        if (s.sourceid() == static_cast<uint32_t>(Game::EBaseResType::Gold))
            m_gold = s.sourcenum();
        if (s.sourceid() == static_cast<uint32_t>(Game::EBaseResType::CoinJingJi))
            m_coin = s.sourcenum();
        if (s.sourcetype() == static_cast<uint32_t>(Game::EGameResType::ITEM))
            item = &s;
    }
    Show(greyIcon, false);
    Label(goldLabel, std::to_string(m_gold));
    Label(coinLabel, std::to_string(m_coin));
    // The resource root and the grey icon exclude each other: with an item the root is shown,
    // without one the grey icon takes its place.
    m_hasItem = item != nullptr;
    Show(resRoot, m_hasItem);
    if (item) {
        // A fresh icon each time: the root is emptied first.
        Engine::SceneObject* root = resRoot.get();
        // Dropped before the old icon is destroyed, so GameRes() gives null if no new icon can be
        // made.
        m_gameRes = nullptr;
        if (root) {
            UI::TransformUtil::ClearChildren(root, true);
            if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(root)) {
                icon->isShowCount = true;
                icon->isShowTip = true;
                icon->isEnabledCollider = true;
                icon->isShowName = true;
                icon->GameResData(Game::GameResData(*item));
                icon->Scale(RewardSize);
                m_gameRes = icon;
            }
        }
    } else {
        Show(greyIcon, true);
        if (Engine::UISprite* grey = greyIcon.get())
            grey->color(UI::UIUtil::GrayColor);
    }
}

void ArenaContinueFightView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    templateRow = gameObject()->Find("core/template");
    listRoot = gameObject()->Find("core/scroll/grid");
    grid = listRoot ? listRoot->GetComponent<Engine::UIGrid>() : nullptr;
    Engine::SceneObject* scroll = gameObject()->Find("core/scroll");
    scrollView = scroll ? scroll->GetComponent<Engine::UIScrollView>() : nullptr;
    // The template stays hidden as the pattern for the rows; Row() switches on each copy it makes.
    Show(templateRow, false);
}

void ArenaContinueFightView::OnStartProc() {
    // When the core part is not set, the whole screen object is animated instead.
    UI::UIUtil::PlayOpenViewAni(core.get() ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    // The controller opened this screen for its last run; a screen opened otherwise has nothing to list.
    if (!m_filled)
        if (const auto* c = Controller::ArenaController::Instance())
            SetFastFightResult(c->LastFastFight());
}

// Starts one coroutine per result, and they all run side by side. Setting m_filled first keeps
// OnStartProc from listing the controller's last run a second time when a caller has already
// handed in a reply.
void ArenaContinueFightView::SetFastFightResult(const Protocol::LOBBY2CLIENT_ArenaFastFight_Ret& reply) {
    m_filled = true;
    for (int i = 0; i < reply.items_size(); ++i) StartCoroutine(Row(static_cast<size_t>(i), reply.items(i)));
    // Asked for as soon as the coroutines are started, so the win view does not wait for the last
    // row to slide in.
    if (ArenaProxy* proxy = ArenaProxy::Instance())
        proxy->OpenWinView();
}

// The result is taken by value on purpose: the coroutine goes on after the caller has returned,
// and a reference into the reply could then point at nothing.
Engine::Task ArenaContinueFightView::Row(size_t i, Protocol::FastFightResult result) {
    // The index is the delay in seconds: row 0 waits 0, row 3 waits 3, which brings the rows in
    // one after another.
    co_await Engine::WaitSeconds(static_cast<double>(i));
    // Read after the wait, not before it, because the screen's objects may have gone in the
    // meantime; the row is then dropped.
    Engine::SceneObject* templ = templateRow.get();
    Engine::SceneObject* list = listRoot.get();
    if (!templ || !list)
        co_return;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, list);
    row->SetActive(true);
    // The grid's cell height spaces the rows, so a layout with taller rows keeps them apart.
    Engine::UIGrid* layout = grid.get();
    // The index is cast before the minus sign, as negating a size_t would wrap to a huge number.
    // With the default height of 110, row 2 sits at y = -220.
    const float y = -static_cast<float>(i) * (layout ? layout->cellHeight : CellHeight);
    row->localPosition({SlideFrom, y, 0.0f});
    row->localScale({1.0f, 1.0f, 1.0f});
    if (auto* t = row->GetComponent<ArenaContinueFightTemplate>())
        t->SetData(result);
    // The end point has the same y as the start, so the row moves sideways, from SlideFrom to 0.
    Engine::TweenPosition::Begin(row, SlideTime, {0.0f, y, 0.0f});
    if (layout)
        layout->Reposition();
    if (Engine::UIScrollView* sv = scrollView.get()) {
        sv->ResetPosition();
        // The first four rows (i = 0 to 3) leave the list at its start. From the fifth on it is
        // dragged to the end so that the newest row can be seen, and m_scrolledToEnd then stays
        // set.
        if (i > 3) {
            sv->SetDragAmount(1.0f, 1.0f, false);
            m_scrolledToEnd = true;
        }
    }
}

// Read from the list's children at each call. Children already marked for destruction are left
// out, since they can still hang under the list for a while.
std::vector<ArenaContinueFightTemplate*> ArenaContinueFightView::Rows() const {
    std::vector<ArenaContinueFightTemplate*> out;
    if (Engine::SceneObject* list = listRoot.get())
        for (const auto& child : list->children())
            if (auto* t = child->GetComponent<ArenaContinueFightTemplate>(); t && !child->destroying())
                out.push_back(t);
    return out;
}

// --- score chests

void ArenaScoreTemplate::Bind() {
    // SetHeader and SetData call this as well as Awake, so the order in which a new row wakes and
    // is filled does not matter for its widgets.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    rewardGrid = Part<Engine::UIGrid>(o, "score/scroll/rewards");
    rewardScroll = Part<Engine::UIScrollView>(o, "score/scroll");
    thresholdLabel = Part<Engine::UILabel>(o, "threshold");
    claimedLabel = Part<Engine::UILabel>(o, "claimed");
    cannotClaimLabel = Part<Engine::UILabel>(o, "cannotClaim");
    descriptionLabel = Part<Engine::UILabel>(o, "description");
    claimLabel = Part<Engine::UILabel>(o, "btnClaim/label");
    claimBtn = o->Find("btnClaim");
    scorePart = o->Find("score");
    marker = Part<Engine::UISprite>(o, "marker");
}

// Writes the texts that are the same in all rows, whatever their chest; what depends on the chest
// is left to SetData.
void ArenaScoreTemplate::Awake() {
    Bind();
    Label(claimedLabel, W(WordClaimed));
    Label(descriptionLabel, W(WordDescription));
    Label(cannotClaimLabel, W(WordCannotClaim));
    Label(claimLabel, W(WordClaim));
    Show(marker, false);
    RegisterMessage("ClickClaim", [this](const Engine::MessageArg&) { ClickClaim(); });
}

// The header is the row for score 0 at the top of the list. It shows the description where a chest
// row has its rewards.
void ArenaScoreTemplate::SetHeader() {
    Bind();
    m_state = State::Header;
    Label(thresholdLabel, "0");
    Show(scorePart, false);
    Show(descriptionLabel, true);
}

// Picks one of three states. With a record of 30, a score of 20 gives CannotClaim; a score of 30
// gives Claimable while got is 0, and Claimed once got is 1 or more.
void ArenaScoreTemplate::SetData(int32_t id, const Model::ArenaScoreInfo& info) {
    Bind();
    bid = static_cast<uint32_t>(id);
    Show(scorePart, true);
    Show(descriptionLabel, false);
    // Without a config row the record is 0, which no score is below, and the reward list handed on
    // is empty.
    const uint32_t record = info.arenaRewardData ? info.arenaRewardData->record : 0;
    Label(thresholdLabel, std::to_string(record));
    UI::FillRewardCards(
        rewardGrid.get() ? rewardGrid->gameObject() : nullptr,
        info.arenaRewardData ? info.arenaRewardData->RewardRes : std::vector<Game::GameResData>{},
        RewardSize);
    if (Engine::UIScrollView* sv = rewardScroll.get())
        sv->ResetPosition();
    // All three are hidden first because a row is refilled when its chest changes; otherwise the
    // claim button would stay on beside the claimed text.
    Show(claimedLabel, false);
    Show(claimBtn, false);
    Show(cannotClaimLabel, false);
    // A score equal to the record is enough; the chest is out of reach just below it.
    if (ArenaScore() < record) {
        Show(marker, false);
        Show(cannotClaimLabel, true);
        m_state = State::CannotClaim;
        return;
    }
    Show(marker, true);
    const bool claimable = info.got < 1;
    if (claimable)
        Show(claimBtn, true);
    else
        Show(claimedLabel, true);
    m_state = claimable ? State::Claimable : State::Claimed;
}

void ArenaScoreTemplate::ClickClaim() {
    if (auto* c = Controller::ArenaController::Instance())
        c->CanGetPrize(bid);
}

void ArenaScoreView::RegisterDelegates() {
    RegisterMessage("ClickClaimAll", [this](const Engine::MessageArg&) { ClickClaimAll(); });
    // m_hooked notes that the handlers were really added, so UnregisterDelegates knows whether
    // there is something to take off.
    if (ArenaProxy* proxy = ArenaProxy::Instance()) {
        proxy->refreshArenaScoreHandler.Add(this, &ArenaScoreView::OnScore);
        proxy->dailyRefreshArenaHandler.Add(this, &ArenaScoreView::OnDaily);
        m_hooked = true;
    }
}

void ArenaScoreView::UnregisterDelegates() {
    // The proxy is fetched again and tested, since it may be gone by the time the screen closes.
    if (m_hooked)
        if (ArenaProxy* proxy = ArenaProxy::Instance()) {
            proxy->refreshArenaScoreHandler.Remove(this, &ArenaScoreView::OnScore);
            proxy->dailyRefreshArenaHandler.Remove(this, &ArenaScoreView::OnDaily);
        }
}

void ArenaScoreView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    titleLabel = Part<Engine::UILabel>(o, "core/title");
    scoreLabel = Part<Engine::UILabel>(o, "core/score");
    claimAllLabel = Part<Engine::UILabel>(o, "core/btnClaimAll/label");
    templateRow = o->Find("core/template");
    grid = Part<Engine::UIGrid>(o, "core/scroll/grid");
    scrollView = Part<Engine::UIScrollView>(o, "core/scroll");
}

// Init has to come before Build: it empties the row table that Build fills, and hides the template
// that Build copies.
void ArenaScoreView::InitFixedObjects() {
    Bind();
    Init();
    Build();
}

void ArenaScoreView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core.get() ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
}

void ArenaScoreView::Init() {
    Bind();
    arenaScoreDic.clear();
    Label(titleLabel, W(WordTitle));
    Label(claimAllLabel, W(WordClaimAll));
    // The score text is written here, so it changes on opening and on the daily refresh, not when
    // a single chest row is refilled.
    Label(scoreLabel, Language::GetLanguageById(WordScore, ArenaScore()));
    Show(templateRow, false);
}

// Public and safe to repeat in that it first destroys the rows of the last build. Without a
// template or a grid it leaves the list as it is.
void ArenaScoreView::Build() {
    Bind();
    Engine::SceneObject* templ = templateRow.get();
    Engine::SceneObject* list = grid.get() ? grid->gameObject() : nullptr;
    if (!templ || !list)
        return;
    // The children are copied to a list of their own first, because destroying them while walking
    // children() could change the container under the loop.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : list->children()) old.push_back(child.get());
    for (Engine::SceneObject* child : old) Engine::SceneObject::Destroy(child);
    arenaScoreDic.clear();
    auto add = [&]() {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, list);
        row->SetActive(true);
        return row;
    };
    // The header is not entered in arenaScoreDic, so RowCount() counts chests and Row() cannot
    // return it.
    if (auto* header = add()->GetComponent<ArenaScoreTemplate>())
        header->SetHeader();
    if (const ArenaProxy* proxy = ArenaProxy::Instance())
        for (const auto& [id, info] : proxy->ScoreDic()) {
            Engine::SceneObject* row = add();
            if (auto* t = row->GetComponent<ArenaScoreTemplate>())
                t->SetData(id, info);
            // Keyed by chest id so that OnScore can find the one row to refill.
            arenaScoreDic[id] = row;
        }
    grid->Reposition();
    if (Engine::UIScrollView* sv = scrollView.get())
        sv->ResetPosition();
}

// Null for an unknown id, for a row whose object has been destroyed and for a row without the
// component.
ArenaScoreTemplate* ArenaScoreView::Row(int32_t id) const {
    auto it = arenaScoreDic.find(id);
    Engine::SceneObject* o = it == arenaScoreDic.end() ? nullptr : it->second.get();
    return o ? o->GetComponent<ArenaScoreTemplate>() : nullptr;
}

// Id 0 stands for all chests here, so a chest whose own id was 0 could not be claimed by itself.
void ArenaScoreView::ClickClaimAll() {
    if (auto* c = Controller::ArenaController::Instance())
        c->CanGetPrize(0);
}

// Refills the one row that changed and leaves the scroll position of the list alone. An id without
// a row, or a null info, is ignored.
void ArenaScoreView::OnScore(int32_t id, const Model::ArenaScoreInfo* info) {
    if (ArenaScoreTemplate* row = Row(id); row && info)
        row->SetData(id, *info);
}

// The signal's arguments are not used: the whole list is rebuilt, as the set of chests may differ
// after the daily refresh.
void ArenaScoreView::OnDaily(int32_t, const Model::ArenaScoreInfo*) {
    Init();
    Build();
}

// --- the new best rank

uint32_t ArenaWinView::PlacesRisen(uint32_t bestRank, uint32_t newRank, uint32_t maxRank) {
    // A best rank of 0 means no record yet, so the count starts from the bottom of the ladder.
    // Best 50 and new 30 give 20; best 0 and new 30 on a ladder of 1000 give 970. The signed
    // 64-bit sum lets best 30 and new 50 come out as -20, which is raised to 0, where unsigned
    // numbers would wrap.
    const int64_t from = bestRank == 0 ? maxRank : bestRank;
    return static_cast<uint32_t>(std::clamp<int64_t>(from - int64_t{newRank}, 0, from));
}

void ArenaWinView::InitFixedObjects() {
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    titleLabel = Part<Engine::UILabel>(o, "core/title");
    previousTip = Part<Engine::UILabel>(o, "core/previousTip");
    previousValue = Part<Engine::UILabel>(o, "core/previous");
    currentTip = Part<Engine::UILabel>(o, "core/currentTip");
    currentValue = Part<Engine::UILabel>(o, "core/current");
    risenValue = Part<Engine::UILabel>(o, "core/risen");
    awardTip = Part<Engine::UILabel>(o, "core/awardTip");
    awardValue = Part<Engine::UILabel>(o, "core/award/value");
    awardNotice = Part<Engine::UILabel>(o, "core/award/notice");
    confirmTip = Part<Engine::UILabel>(o, "core/confirmTip");
    noRankLabel = Part<Engine::UILabel>(o, "core/noRank");
    noAwardLabel = Part<Engine::UILabel>(o, "core/noAward");
    awardNode = o->Find("core/award");
    // The same object as noAwardLabel, here as a node, so hiding it hides the text too.
    noAwardNode = o->Find("core/noAward");
    effectNode = o->Find("core/effect");
    Label(titleLabel, W(WordTitle));
    Label(previousTip, W(WordPrevious));
    Label(currentTip, W(WordCurrent));
    Label(awardTip, W(WordAward));
    Label(awardNotice, W(WordAwardNotice));
    Label(confirmTip, W(WordConfirm));
    Label(noAwardLabel, W(WordNoAward));
    // The fixed texts are already in place at this point, so without a proxy the screen still has
    // its headings.
    const ArenaProxy* proxy = ArenaProxy::Instance();
    if (!proxy)
        return;
    const Model::ArenaReward& r = proxy->ChallengeArenaReward();
    Label(previousValue, std::to_string(r.bestRank));
    Label(currentValue, std::to_string(r.newRank));
    Label(risenValue,
          std::to_string(PlacesRisen(r.bestRank, r.newRank, Game::GameData::GetGameData().arenaMaxRank)));
    // Exactly one of the two nodes is shown, depending on whether diamonds were awarded.
    Show(awardNode, r.coinDiamond != 0);
    Show(noAwardNode, r.coinDiamond == 0);
    Label(awardValue, std::to_string(r.coinDiamond));
    // The no-rank text needs both ranks to be 0. On a first record, say best 0 and new 30, it
    // stays hidden and so does the previous value, which would otherwise read 0.
    Show(noRankLabel, r.bestRank == 0 && r.newRank == 0);
    Show(previousValue, r.bestRank != 0);
}

void ArenaWinView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core.get() ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIpvp, gameObject());
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->AddEffect(effectNode.get(), WinEffect, gameObject(), true);
}

// Changes isShow on a copy and stores the whole reward again, so the ranks and the diamonds stay
// as they were. This comes before the base class closes the screen.
void ArenaWinView::ClickClose() {
    if (ArenaProxy* proxy = ArenaProxy::Instance()) {
        Model::ArenaReward r = proxy->ChallengeArenaReward();
        r.isShow = false;
        proxy->SetChallengeArenaReward(r);
    }
    UI::BaseView::ClickClose();
}

std::string ArenaWinView::Text(const char* part) const {
    return LabelText(gameObject(), std::string("core/") + part);
}

bool ArenaWinView::Shown(const char* part) const {
    return UI::ViewParts::Shown(gameObject(), std::string("core/") + part);
}

}  // namespace Zel::Arena::View

namespace Zel::ArenaRegulation::View {

using namespace Zel::Arena::View;
namespace Model = Arena::Model;
using GameBase::Language::Language;
using Model::ArenaProxy;

void ArenaRegulationView::InitFixedObjects() {
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    titleLabel = Part<Engine::UILabel>(o, "core/title");
    descriptionLabel = Part<Engine::UILabel>(o, "core/description");
    rankLabel = Part<Engine::UILabel>(o, "core/rankTitle");
    rulesLabel = Part<Engine::UILabel>(o, "core/rulesTitle");
    contentLabel = Part<Engine::UILabel>(o, "core/rules");
    bestRankLabel = Part<Engine::UILabel>(o, "core/best");
    iconTemplate = Part<Engine::UISprite>(o, "core/icon");
    panel = o->Find("core/panel");
}

void ArenaRegulationView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core.get() ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    const ArenaProxy* proxy = ArenaProxy::Instance();
    const Model::ArenaInfo info = proxy ? proxy->GetArenaInfo() : Model::ArenaInfo{};
    uiCurRank = info.rank;
    Show(iconTemplate, false);
    Label(titleLabel, W(WordTitle));
    Label(rankLabel, W(WordRankTitle));
    Label(rulesLabel, W(WordRulesTitle));
    Label(contentLabel, W(WordContent));
    using Model::RankRewardData;
    // A row found for the rank itself comes first. Failing that, or with rank 0, the bracket
    // around the rank is looked up, and the same variable then feeds the icons below.
    auto row = RankRewardData::GetRankRewardData(uiCurRank);
    std::string description;
    if (uiCurRank != 0 && row) {
        description = Language::GetLanguageById(WordExact, uiCurRank);
    } else {
        const uint32_t min = RankRewardData::GetRankMin(uiCurRank),
                       max = RankRewardData::GetRankMax(uiCurRank);
        row = RankRewardData::GetRankRewardDataEX(uiCurRank);
        // The text names the ranks the row rewards: from the id below plus 1 to the row's own id.
        if (min == 0 || max == 0 || !row)
            description = W(WordNone);
        else if (!row->RewardRes.empty())
            description = Language::GetLanguageById(WordBracket, uiCurRank, min + 1, max + 1);
        else
            description = Language::GetLanguageById(WordFrom, uiCurRank, min + 1);
    }
    Label(descriptionLabel, description);
    // A best rank of 0 means there is none, and gets a text of its own instead of the number.
    Label(bestRankLabel,
          info.bestRank == 0 ? W(WordNoBest) : Language::GetLanguageById(WordBest, info.bestRank));
    Engine::SceneObject* templ = iconTemplate.get() ? iconTemplate->gameObject() : nullptr;
    m_icons = 0;
    // The rank is tested again because the bracket lookup also runs for rank 0; an unranked player
    // gets no icons whatever it returned.
    if (uiCurRank != 0 && row && templ && panel.get()) {
        // A copy takes over the template's active state, so the template is switched on for the
        // loop and hidden again after it.
        templ->SetActive(true);
        float x = templ->localPosition().x;
        for (const auto& r : row->RewardRes) {
            Engine::SceneObject* icon = Engine::SceneObject::Instantiate(templ, panel.get());
            icon->name(std::to_string(m_icons++));
            icon->localPosition({x, templ->localPosition().y, 0.0f});
            auto* sprite = icon->GetComponent<Engine::UISprite>();
            // The sprite and the count are set before the step to the next icon is worked out,
            // because that step is measured from them.
            if (sprite)
                ShowRewardSprite(*sprite, r);
            Label(icon, "count", std::to_string(r.count));
            auto* label = UI::ViewParts::Part<Engine::UILabel>(icon, "count");
            // The next icon starts after this one's sprite and printed count: at x = 0 with a
            // sprite 60 wide and a count 40 wide, it goes to 100. A part that is missing adds 0.
            x += static_cast<float>(sprite ? sprite->width() : 0) + (label ? label->printedSize().x : 0.0f);
        }
    }
    Show(iconTemplate, false);
}

std::string ArenaRegulationView::Text(const char* part) const {
    return LabelText(gameObject(), std::string("core/") + part);
}

}  // namespace Zel::ArenaRegulation::View
