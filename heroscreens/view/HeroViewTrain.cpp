/*
 * Lets the player feed experience items to a hero, either by holding an item row or with one
 * button that plans a whole level. ClickItem starts a press and Hold feeds one item per round on
 * local copies of level, experience and gold, so the screen runs ahead of the server. Release then
 * sends the number fed as a single request. The automatic button builds its plan from needExp,
 * which UpdateExp sets at each redraw. The proxy's experience and level handlers bring in the real
 * values, and a refused request redraws them from m_heroInfo. Reload must run once before any of
 * these handlers are attached.
 */
#include "heroscreens/view/HeroViewTrain.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/EPropertyType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroExpData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewTrainItem.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EBaseResType;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

namespace {
// This function shares its name with the Game namespace. Game::GameProxy still resolves, because a
// name before :: is looked up among namespaces and types only.
Game::GameProxy* Game() {
    return Game::GameProxy::Instance();
}

// Without a game proxy every resource reads as 0.
uint32_t Res(EBaseResType type) {
    const Game::GameProxy* game = Game();
    return game ? game->GetBaseRes(type) : 0;
}

uint64_t OwnedItems(uint32_t itemId) {
    return UI::GameResUtil::GetGameResCount({Game::EGameResType::ITEM, itemId, 0});
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void HeroViewTrain::Awake() {
    Bind();
    // The template only serves as a source for copies; RebuildRows switches each copy on itself.
    if (heroViewTrainItemTemplate)
        heroViewTrainItemTemplate->SetActive(false);
    RegisterMessage("ClickAutoLevelUpBtn", [this](const Engine::MessageArg&) { ClickAutoLevelUpBtn(); });
}

void HeroViewTrain::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    expLabel = b.TryGet<Engine::UILabel>("expLabel");
    heroLevel = b.TryGet<Engine::UILabel>("heroLevel");
    expContentLabel = b.TryGet<Engine::UILabel>("expContentLabel");
    expSlider = b.TryGet<Engine::UIProgressBar>("expSlider");
    title = b.TryGet<Engine::UILabel>("title");
    noItemTip = b.TryGet<Engine::UILabel>("noItemTip");
    lbAutoLevelUp = b.TryGet<Engine::UILabel>("btnAutoLevelUp/lbAutoLevelUp");
    levelTip = b.TryGet<Engine::UILabel>("levelTip");
    currPhyAttack = b.TryGet<Engine::UILabel>("currPhyAttack");
    currHp = b.TryGet<Engine::UILabel>("currHp");
    currPhyDef = b.TryGet<Engine::UILabel>("currPhyDef");
    currMagicDef = b.TryGet<Engine::UILabel>("currMagicDef");
    // The template sits beside the grid, not in it, so it survives when RebuildRows destroys all
    // the grid's children.
    heroViewTrainItemTemplate = root->Find("scrollView/heroViewTrainItemTemplate");
    heroViewTrainItemParent = b.TryGet<Engine::UIGrid>("scrollView/heroViewTrainItemParent");
    scrollView = b.TryGet<Engine::UIScrollView>("scrollView");
}

// Before the first Reload there are no rows or captions to refresh; FirstShow does its own
// Refresh.
void HeroViewTrain::OnEnable() {
    if (m_firstShown)
        Refresh();
}

// Takes back what FirstShow attached, since those handlers point at this object. m_hooked skips
// this for a view that was destroyed before it was ever shown.
void HeroViewTrain::OnDestroy() {
    m_routes.Remove();
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setExpHandler.Remove(this, &HeroViewTrain::SetExpHandler);
        heroes->setLevelHandler.Remove(this, &HeroViewTrain::SetHeroLevelHandler);
    }
    HeroScreenLinks::StopFollowingItems(this);
    if (Game::GameProxy* game = Game())
        game->setBaseResHandler.Remove(this, &HeroViewTrain::SetBaseResHandler);
}

// The cap that stops feeding. Without a game proxy it is 0, so every hero counts as being at the
// cap and nothing can be fed.
uint32_t HeroViewTrain::LevelCap() const {
    const Game::GameProxy* game = Game();
    return game ? game->HeroLevelMax() : 0;
}

// The cap written in the level label, looked up from the player's own level. It is a separate
// source from LevelCap, which decides whether feeding may go on.
uint32_t HeroViewTrain::ShownCap() const {
    return Game::PlayerExpData::GetHeroLevelMax(Res(EBaseResType::Level));
}

void HeroViewTrain::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    Bind();
    tempGoldCount = Res(EBaseResType::Gold);
    // A press belongs to one hero. When the guid changes, or either hero is null, the hold is
    // stopped and its unsent count dropped, so items fed to one hero are never sent for another.
    // The same hero given again lets a running hold continue.
    if (!hero || !m_heroInfo || hero->guid != m_heroInfo->guid) {
        CancelInvoke();
        StopCoroutine(HoldName);
        ClearHold();
    }
    m_heroInfo = std::move(hero);
    if (!m_heroInfo)
        return;
    ShowAttributes();
    UpdateExp(m_heroInfo->level, m_heroInfo->exp);
}

// Either a zero trainItem or a false canLevelUp makes Release return at once, and a zero newCount
// ends Hold.
void HeroViewTrain::ClearHold() {
    trainItem = 0;
    m_heldRowItem = 0;
    canLevelUp = false;
    newCount = lastCount = 0;
}

// Builds the rows before FirstShow, whose Refresh walks them. Later calls rebuild the rows and do
// not attach the handlers again.
void HeroViewTrain::Reload() {
    Bind();
    if (m_heroInfo)
        SetText(heroLevel.get(), Language::GetLanguageById(WordLevel, m_heroInfo->level, ShownCap()));
    RebuildRows();
    if (!m_firstShown)
        FirstShow();
}

void HeroViewTrain::FirstShow() {
    m_firstShown = true;
    if (Engine::UILabel* tip = levelTip.get()) {
        if (auto* fade = tip->gameObject()->GetComponent<Engine::TweenAlpha>()) {
            fade->duration = 1.5f;
            fade->enabled(false);
        }
        // The tip starts fully transparent with its fade switched off, so setting its text here
        // shows nothing yet.
        Engine::Color c = tip->color();
        c.a = 0;
        tip->color(c);
        tip->text(Language::GetLanguageById(WordLevelTip));
    }
    SetText(expLabel.get(), Language::GetLanguageById(WordExpLabel));
    SetText(title.get(), Language::GetLanguageById(WordTitle));
    SetText(noItemTip.get(), Language::GetLanguageById(WordNoItem));
    SetText(lbAutoLevelUp.get(), Language::GetLanguageById(WordAutoLevelUp));
    Refresh();
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setExpHandler.Add(this, &HeroViewTrain::SetExpHandler);
        heroes->setLevelHandler.Add(this, &HeroViewTrain::SetHeroLevelHandler);
    }
    HeroScreenLinks::FollowItems(
        this, [this] { AddItemHandler(); }, [this] { RemoveItem(); });
    if (Game::GameProxy* game = Game())
        game->setBaseResHandler.Add(this, &HeroViewTrain::SetBaseResHandler);
    // Set only after the handlers are attached, as OnDestroy reads it to decide whether to remove
    // them.
    m_hooked = true;
    using Route = Observers::Route<HeroViewTrain>;
    // The table is shared by all instances: it holds member pointers, and Register gets the object
    // separately.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_USE_EXPITEM_RET),
         &HeroViewTrain::LOBBY2CLIENT_USE_EXPITEM_RET_Handler},
    };
    m_routes.Register(this, routes, "HeroViewTrain");
}

// Redraws from m_heroInfo and not from the simulated level and experience, so it also takes back
// what a hold has shown ahead of the server.
void HeroViewTrain::Refresh() {
    if (!m_heroInfo)
        return;
    UpdateExp(m_heroInfo->level, m_heroInfo->exp);
    for (const auto& row : m_rows)
        if (HeroViewTrainItem* r = row.get())
            r->UpdateShow();
}

// Throws away all rows and makes one for each training item the player owns, in the order of
// TrainingItemList. Items with a count of 0 get no row here, but a row that runs out later stays
// until the next rebuild.
void HeroViewTrain::RebuildRows() {
    Engine::UIGrid* grid = heroViewTrainItemParent.get();
    if (grid)
        for (const auto& child : grid->gameObject()->children()) Engine::SceneObject::Destroy(child.get());
    // The old entries refer to the children just destroyed, so they go before new rows are added.
    m_rows.clear();
    Engine::SceneObject* templ = heroViewTrainItemTemplate.get();
    if (grid && templ)
        for (const Game::GameResData& entry : Game::GameData::GetGameData().TrainingItemList) {
            if (OwnedItems(entry.subId) == 0)
                continue;
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid->gameObject());
            copy->name("item" + std::to_string(entry.subId));
            copy->SetActive(true);
            auto* row = copy->GetComponent<HeroViewTrainItem>();
            if (!row)
                continue;
            row->GameResData(entry);
            m_rows.emplace_back(row);
        }
    if (noItemTip)
        noItemTip->gameObject()->SetActive(m_rows.empty());
    // The grid lays out the new rows first; only then is the scroll position reset to match them.
    if (grid)
        grid->Reposition();
    if (Engine::UIScrollView* s = scrollView.get())
        s->ResetPosition();
    if (m_heroInfo)
        UpdateExp(m_heroInfo->level, m_heroInfo->exp);
}

// Gives each row its own entry again through the setter that RebuildRows uses, which replaces
// counts that a hold has lowered on screen. Row objects and scroll position stay as they are.
void HeroViewTrain::RebindRows() {
    for (const auto& row : m_rows)
        if (HeroViewTrainItem* r = row.get())
            r->GameResData(r->gameResData);
}

// Draws the level and experience it is given, real or simulated, and stores what is still needed
// for the next level. With 30 of 120, the bar is at 0.25, the text reads 30/120 and needExp is 90.
// The hero is needed only for its star level, which is part of the lookup.
void HeroViewTrain::UpdateExp(uint32_t level, uint32_t experience) {
    if (!m_heroInfo)
        return;
    m_shownLevel = level;
    m_shownExp = experience;
    expMax = Model::HeroExpData::GetHeroExp(level, m_heroInfo->StarLevel());
    SetText(heroLevel.get(), Language::GetLanguageById(WordLevel, level, ShownCap()));
    // A need of 0 shows a full bar and avoids dividing by zero.
    if (Engine::UIProgressBar* bar = expSlider.get())
        bar->value(expMax == 0 ? 1.0f : static_cast<float>(experience) / static_cast<float>(expMax));
    SetText(expContentLabel.get(), Zel::Format("{0}/{1}", std::min(expMax, experience), expMax));
    // Experience beyond the need (a simulated surplus at the cap) leaves nothing needed, not a wrapped need.
    needExp = expMax > experience ? expMax - experience : 0;
}

void HeroViewTrain::ShowAttributes() {
    const Game::PropertyData* pd = m_heroInfo && m_heroInfo->HeroPD() ? &*m_heroInfo->HeroPD() : nullptr;
    auto show = [&](Engine::UILabel* label, Game::EPropertyType type) {
        if (!label)
            return;
        const float value = pd ? pd->GetProperty(type) : 0.0f;
        // The cast cuts the fraction and keeps the sign: 12.9 shows as 12.
        label->text(Language::GetLanguageById(WordAttribute, UI::UIUtil::GetPropertyNameByType(type),
                                              static_cast<int64_t>(value)));
    };
    show(currPhyAttack.get(), Game::EPropertyType::PhyAtk);
    show(currHp.get(), Game::EPropertyType::HpMax);
    show(currPhyDef.get(), Game::EPropertyType::PhyDef);
    show(currMagicDef.get(), Game::EPropertyType::MagDef);
}

// Starts a press on a row: it checks the time gap, the stock and the level cap, then sets up the
// local copies that Hold works on.
void HeroViewTrain::ClickItem(HeroViewTrainItem* row) {
    Game::GameProxy* game = Game();
    if (!row || !m_heroInfo || !game)
        return;
    const int64_t now = game->ServerTimeTicks100NS();
    // A press too soon after the last accepted one is refused, and clearing canLevelUp makes its
    // Release send nothing. tempServerTme moves only when a press is accepted, so refused presses
    // do not lengthen the gap.
    if (tempServerTme != 0 && now - tempServerTme < PressGapTicks) {
        canLevelUp = false;
        return;
    }
    canLevelUp = true;
    const uint64_t owned = OwnedItems(row->gameResData.subId);
    if (owned == 0) {
        UI::UIUtil::ShowResTips(row->gameResData, Game::ResTipsType::Lack);
        return;
    }
    if (m_heroInfo->level >= LevelCap()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAtCap));
        return;
    }
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->SetClickItemServerTime();
    // The speed table is split into its start times, and index returns to the first stage, so each
    // press speeds up from the beginning.
    speeds = Game::GameData::GetGameData().GetLevelUpSpeed();
    keys.clear();
    for (const auto& [time, wait] : speeds) keys.push_back(time);
    index = 0;
    tempLevel = m_heroInfo->level;
    tempExp = m_heroInfo->exp;
    // Both counters start at the owned count. Hold raises only lastCount, so the difference is the
    // number fed: 20 owned and 3 fed gives 23 - 20 = 3. Unsigned subtraction keeps this right even
    // if lastCount wraps past the clamped maximum.
    newCount = lastCount = owned > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(owned);
    tempServerTme = now;
    tempGoldCount = Res(EBaseResType::Gold);
    m_heldRowItem = row->gameResData.subId;
    // One coroutine name is used for all rows, so a new press replaces a hold that is still
    // running.
    RestartCoroutine(Hold(Engine::Ref<HeroViewTrainItem>(row)), HoldName);
}

// Feeds one item per round until the row, the gold or the level cap ends it. The first item is fed
// before the first wait, so a short press can still feed one. The row is kept as a Ref and read
// again each round, because RebuildRows may destroy it during a wait.
Engine::Task HeroViewTrain::Hold(Engine::Ref<HeroViewTrainItem> rowRef) {
    bool first = true;
    while (true) {
        HeroViewTrainItem* row = rowRef.get();
        if (!row || !m_heroInfo)
            co_return;
        if (first) {
            trainItem = row->gameResData.subId;
            first = false;
        }
        if (tempLevel >= LevelCap())
            co_return;
        // Moves on by at most one speed stage per round, once the press has lasted as long as that
        // stage's start time. With times 0, 2 and 5, a press held for 3 is in the second stage.
        // After the last stage index equals the size, so at is clamped and the last wait stays in
        // use.
        if (!keys.empty()) {
            const size_t at = std::min<size_t>(static_cast<size_t>(index), keys.size() - 1);
            const Model::HeroProxy* heroes = Model::HeroProxy::instance;
            const uint32_t held = heroes ? heroes->GetPressDelay() : 0;
            if (static_cast<size_t>(index) < keys.size() && keys[at] <= static_cast<float>(held)) {
                levelUpSpeed = speeds[at].second;
                ++index;
            }
        }
        exp = row->exp;
        if (OwnedItems(trainItem) == 0 || newCount == 0)
            co_return;
        // Gold is checked against the local copy, since the real amount does not yet include what
        // this press has spent.
        if (tempGoldCount < row->costResCount) {
            UI::Alert::FlyWordErr(
                Language::GetLanguageById(WordNoGold, UI::GameResUtil::GetBaseResName(EBaseResType::Gold)));
            co_return;
        }
        if (row->itemNum == 0) {
            // Everything of the row is fed: send it without waiting for the finger.
            Release();
            co_return;
        }
        // From here the item counts as fed: gold, row count, fed count and experience change
        // together with no wait between them, so Release cannot see half a round.
        tempGoldCount -= row->costResCount;
        row->ItemNum(row->itemNum - 1);
        ++lastCount;
        SetMaxLevelUp(exp);
        if (tempLevel >= LevelCap())
            tempLevel = ShownCap();
        UpdateExp(tempLevel, tempExp);
        co_await Engine::WaitSeconds(levelUpSpeed);
    }
}

// Adds experience to the simulated hero and carries it over as many levels as it pays for. With 80
// held, 150 gained and needs of 100 and then 120, the total of 230 leaves 130 after the first
// level and 10 after the second. The sum is 64-bit so it cannot overflow, and at the cap the
// surplus stays in tempExp.
void HeroViewTrain::SetMaxLevelUp(uint32_t gained) {
    uint64_t total = static_cast<uint64_t>(tempExp) + gained;
    const uint32_t cap = LevelCap();
    while (tempLevel < cap) {
        const uint32_t need = Model::HeroExpData::GetHeroExp(tempLevel, m_heroInfo->StarLevel());
        if (total < need)
            break;
        total -= need;
        ++tempLevel;
    }
    tempExp = total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
}

// Ends a press and sends what it fed. Hold calls it as well, when the row runs empty.
void HeroViewTrain::Release() {
    if (trainItem == 0 || !canLevelUp)
        return;
    // The hold may be what calls this; stopping it here ends it after this step.
    if (!IsCoroutineRunning(HoldName) || lastCount != newCount)
        StopCoroutine(HoldName);
    // The cap is tested against the real level, not the simulated one: a press that has just
    // reached the cap on screen still has to be sent.
    if (lastCount == newCount || !m_heroInfo || m_heroInfo->level >= LevelCap())
        return;
    Controller::HeroController* controller = Controller::HeroController::instance;
    // Tested before the mask goes up, so the screen is not masked when no request can follow.
    if (!controller)
        return;
    P::ClientSource source;
    source.set_sourcetype(SourceItem);
    source.set_sourceid(trainItem);
    source.set_sourcenum(lastCount - newCount);
    UI::Alert::ShowMaskView();
    // Set before the request goes out, because the answer handler ignores any reply while this is
    // false.
    m_awaitingAnswer = true;
    controller->RequestTrainHero(*m_heroInfo, {source});
    // The fed count is sent: a later release of the same press sends nothing.
    lastCount = newCount;
}

void HeroViewTrain::ClickAddBtn(HeroViewTrainItem* row) {
    if (row)
        UI::UIUtil::ShowResTips(row->gameResData, Game::ResTipsType::Lack);
}

// Plans which items cover the need, taking the most valuable first and as many whole ones as fit.
// For a need of 130 with 100 x 2 and 20 x 5, it takes one 100, leaving 30, then one 20, leaving
// 10. The top-up adds another 20, for 140 in total. An empty result means the items on hand cannot
// reach the need.
std::map<uint32_t, uint32_t> HeroViewTrain::GetAutoLevelUpNum(uint32_t need) {
    struct Row {
        uint32_t item, value, owned, taken;
    };
    std::vector<Row> rows;
    // Rows with no items left have nothing to give, and a value of 0 would be a division by zero
    // below.
    for (const auto& ref : m_rows)
        if (const HeroViewTrainItem* r = ref.get(); r && r->itemNum != 0 && r->exp != 0)
            rows.push_back({r->gameResData.subId, r->exp, r->itemNum, 0});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
    std::map<uint32_t, uint32_t> plan;
    bool complete = false;
    uint64_t left = need;
    for (Row& r : rows) {
        const uint64_t b = left / r.value;
        if (b == 0)
            continue;
        // Too few to cover the need: all of them are taken, and the rest is left to the less
        // valuable rows.
        if (r.owned < b) {
            r.taken = r.owned;
            left -= static_cast<uint64_t>(r.value) * r.owned;
        } else {
            r.taken = static_cast<uint32_t>(b);
            if (static_cast<uint64_t>(r.value) * b == left) {
                complete = true;
                break;
            }
            left -= static_cast<uint64_t>(r.value) * b;
        }
    }
    if (!complete) {
        // Top up with the smallest item that is still free, else one more of the smallest with items left.
        auto smallest = rows.rbegin();
        // Rows are sorted from high to low, so searching from the back finds the smallest first.
        // An untouched row was skipped because one of its items is worth more than what was left,
        // so a single one covers the rest.
        auto untouched = std::find_if(rows.rbegin(), rows.rend(), [](const Row& r) { return r.taken == 0; });
        if (untouched != rows.rend()) {
            untouched->taken = 1;
        } else {
            smallest =
                std::find_if(rows.rbegin(), rows.rend(), [](const Row& r) { return r.taken < r.owned; });
            // Every row is used up and the need is still not met, so there is no plan and eatExp
            // keeps its old value.
            if (smallest == rows.rend())
                return {};
            ++smallest->taken;
        }
    }
    eatExp = 0;
    for (const Row& r : rows)
        if (r.taken != 0) {
            plan[r.item] = r.taken;
            eatExp += r.value * r.taken;
        }
    return plan;
}

// Plans and sends in one step, with no local simulation; needExp is the need at the level and
// experience last drawn.
void HeroViewTrain::ClickAutoLevelUpBtn() {
    if (!m_heroInfo)
        return;
    if (m_heroInfo->level >= LevelCap()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAtCap));
        return;
    }
    const std::map<uint32_t, uint32_t> plan = GetAutoLevelUpNum(needExp);
    if (plan.empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoPlan));
        return;
    }
    std::vector<P::ClientSource> sources;
    // The sources follow the order of the rows on screen; the plan is a map and would give them in
    // order of item id.
    for (const auto& ref : m_rows) {
        const HeroViewTrainItem* r = ref.get();
        auto it = r ? plan.find(r->gameResData.subId) : plan.end();
        if (it == plan.end())
            continue;
        P::ClientSource& s = sources.emplace_back();
        s.set_sourcetype(SourceItem);
        s.set_sourceid(it->first);
        s.set_sourcenum(it->second);
    }
    if (sources.empty())
        return;
    if (Controller::HeroController* controller = Controller::HeroController::instance) {
        m_awaitingAnswer = true;
        controller->RequestTrainHero(*m_heroInfo, sources);
    }
}

// Reacts only when this view is waiting for an answer, so a reply to someone else's request is
// left alone. On success nothing is redrawn here; the experience, level and item handlers do that.
bool HeroViewTrain::LOBBY2CLIENT_USE_EXPITEM_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UseExpItemRet>(n);
    if (!msg || !m_awaitingAnswer)
        return false;
    m_awaitingAnswer = false;
    // A refused feed shows what the server holds again: the real level, experience and counts.
    if (msg->ret() != 0) {
        RebindRows();
        Refresh();
    }
    return false;
}

// Stores the new experience in the hero and draws it over any simulated value, then plays the
// sound. Events for other heroes are dropped by guid.
void HeroViewTrain::SetExpHandler(uint64_t guid, uint32_t, uint32_t newExp) {
    if (!m_heroInfo || guid != m_heroInfo->guid)
        return;
    m_heroInfo->exp = newExp;
    UpdateExp(m_heroInfo->level, newExp);
    for (const auto& row : m_rows)
        if (HeroViewTrainItem* r = row.get())
            r->UpdateShow();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayEff(ui->gameObject(), Game::GameData::GetGameData().soundUIupwin);
}

// Draws with the level from the event and does not write it to the hero, so it makes no assumption
// that m_heroInfo->level has already changed.
void HeroViewTrain::SetHeroLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                                        std::shared_ptr<const Model::HeroInfo>) {
    if (!m_heroInfo || guid != m_heroInfo->guid)
        return;
    RebindRows();
    SetText(heroLevel.get(), Language::GetLanguageById(WordLevel, newLevel, ShownCap()));
    UpdateExp(newLevel, m_heroInfo->exp);
}

void HeroViewTrain::AddItemHandler() {
    ThingsApplied();
}

void HeroViewTrain::RemoveItem() {
    ThingsApplied();
}

// Runs after items are added or removed and picks the lighter update that will do. Only an owned
// training item without a row forces a rebuild, which resets the scroll position; otherwise the
// rows are kept and read their counts again.
void HeroViewTrain::ThingsApplied() {
    bool missing = false;
    for (const Game::GameResData& entry : Game::GameData::GetGameData().TrainingItemList) {
        const bool hasRow = std::any_of(m_rows.begin(), m_rows.end(), [&](const auto& r) {
            return r && r->gameResData.subId == entry.subId;
        });
        if (OwnedItems(entry.subId) != 0 && !hasRow)
            missing = true;
    }
    if (missing) {
        RebuildRows();
        return;
    }
    RebindRows();
    if (noItemTip) {
        // Rows that ran out are still in the list, so the tip depends on all counts being 0 and
        // not on the list being empty. With no rows at all, all_of is true and the tip shows.
        const bool none = std::all_of(m_rows.begin(), m_rows.end(), [](const auto& r) {
            return !r || UI::GameResUtil::GetGameResCount(r->gameResData, true) == 0;
        });
        noItemTip->gameObject()->SetActive(none);
    }
}

void HeroViewTrain::SetBaseResHandler(EBaseResType type, uint32_t, uint32_t) {
    // Other resource changes are ignored. The level label is not redrawn here, so a changed cap
    // appears in it at the next UpdateExp.
    if (type == EBaseResType::Gold || type == EBaseResType::Level)
        RebindRows();
}

}  // namespace Zel::Hero::View
