/*
 * Shows one city of the city war: its holder, yield, hold clock, reward chests and the buttons
 * that fit the player's relation to it. SetInfo is the centre; it stores the city and its bonus
 * value, fills the widgets and keeps the harvest rate and hold start that later calls read. Button
 * messages registered in Awake check the stored city and pass requests to the controller, while
 * proxy and game events bring changes back into the refresh methods. Update only moves the two
 * running clocks. SetInfo has to run before the buttons do anything, since most click handlers
 * return at once without a city.
 */
#include "crossserver/centercity/CenterCityDetailView.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "crossserver/centercity/CenterCityController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::CenterCity::View {

using Controller::CenterCityController;
using GameBase::Language::Language;
using Model::CenterCityProxy;
using UI::ViewParts::Label;
using UI::ViewParts::ResIcon;
using UI::ViewParts::Show;

namespace {
CenterCityController* Cities() {
    return CenterCityController::Instance();
}
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me ? me->charId : 0;
}
void FlyWord(const std::string& text) {
    UI::Alert::FlyWordErr(text);
}
}  // namespace

// Bind comes first so that an event arriving after the subscriptions finds the widgets in place.
// m_hooked and m_gameHooked record which subscriptions were really made, for OnDestroy to undo.
void CenterCityDetailView::Awake() {
    Bind();
    if (CenterCityProxy* proxy = CenterCityProxy::Instance()) {
        m_hooked = true;
        proxy->RefreshCenterCityDetailViewHandler.Add(this, &CenterCityDetailView::RefreshHoldTime);
        proxy->ShowDetectCityHandler.Add(this,
                                         [this](const Protocol::CenterCity& c) { ShowDetectCityInfo(c); });
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->refreshPurchaseTimesDelegate.Add(this, &CenterCityDetailView::RefreshRemainDetectTimes);
        m_gameHooked = true;
    }
    // Maps a message name to a member function and drops the message argument. The names must
    // match what the scene's buttons send, and "RealClose" must also match the name ClickClose
    // hands to the closing animation.
    auto on = [this](const char* name, void (CenterCityDetailView::*act)()) {
        RegisterMessage(name, [this, act](const Engine::MessageArg&) { (this->*act)(); });
    };
    on("ClickHoldBtn", &CenterCityDetailView::ClickHoldBtn);
    on("ClickExtendBtn", &CenterCityDetailView::ClickExtendBtn);
    on("ClickGiveUpHoldBtn", &CenterCityDetailView::ClickGiveUpHoldBtn);
    on("ClickDetectBtn", &CenterCityDetailView::ClickDetectBtn);
    on("ClickCloseDetectView", &CenterCityDetailView::ClickCloseDetectView);
    on("ClickClose", &CenterCityDetailView::ClickClose);
    on("RealClose", &CenterCityDetailView::RealClose);
    on("ClickRelease", &CenterCityDetailView::ClickRelease);
    RegisterMessage("ClickPress", [this](const Engine::MessageArg& a) {
        // The argument has to be a non-negative int; a -1 cast to uint32_t would otherwise become
        // 4294967295.
        if (const int* i = std::get_if<int>(&a); i && *i >= 0)
            ClickPress(static_cast<uint32_t>(*i));
    });
}

// The handlers hold a pointer to this view, so they must be gone before it is. The singletons are
// looked up again instead of being remembered, because either may have ended before the view.
void CenterCityDetailView::OnDestroy() {
    if (m_hooked)
        if (CenterCityProxy* proxy = CenterCityProxy::Instance()) {
            proxy->RefreshCenterCityDetailViewHandler.Remove(this);
            proxy->ShowDetectCityHandler.Remove(this);
        }
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->refreshPurchaseTimesDelegate.Remove(this, &CenterCityDetailView::RefreshRemainDetectTimes);
}

// Runs once. A second pass would append the three chests to the lists again, giving six entries
// where SetInfo expects three. Later code tests the parts for null before using them directly.
void CenterCityDetailView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    auto label = [&](const char* path) { return b.TryGet<Engine::UILabel>(path); };
    auto sprite = [&](const char* path) { return b.TryGet<Engine::UISprite>(path); };
    core = r->Find("core");
    masterObj = r->Find("core/masterObj");
    spUserIcon = sprite("core/masterObj/spUserIcon");
    lbHolder = label("core/masterObj/lbHolder");
    lbMasterName = label("core/masterObj/lbMasterName");
    lbFightValue = label("core/masterObj/lbFightValue");
    lbTitle = label("core/lbTitle");
    lbHarvest = label("core/harvest/lbHarvest");
    spHarvest = sprite("core/harvest/spHarvest");
    lbHarvestCount = label("core/harvest/lbHarvestCount");
    lbReward = label("core/reward/lbReward");
    lbRewardTime = label("core/reward/lbRewardTime");
    spReward = sprite("core/reward/spReward");
    lbRewardCount = label("core/reward/lbRewardCount");
    lbRewardTitle = label("core/reward/lbRewardTitle");
    lbHoldTimeTitle = label("core/lbHoldTimeTitle");
    lbHoldTime = label("core/lbHoldTime");
    jifenSlider = b.TryGet<Engine::UIProgressBar>("core/jifenSlider");
    containerMiddleObj = r->Find("core/containerMiddleObj");
    // Both lists grow together, so one index names the label and the picture of the same chest.
    for (int i = 0; i < 3; ++i) {
        const std::string chest = "core/containerMiddleObj/chest" + std::to_string(i);
        m_chestLabelList.emplace_back(b.TryGet<Engine::UILabel>(chest + "/label"));
        m_chestPicList.emplace_back(b.TryGet<Engine::UISprite>(chest + "/pic"));
    }
    BoxTips = r->Find("core/containerMiddleObj/BoxTips");
    boxGetLabel = label("core/containerMiddleObj/BoxTips/boxGetLabel");
    boxSprite = sprite("core/containerMiddleObj/BoxTips/boxSprite");
    holdObj = r->Find("core/holdObj");
    lbHold = label("core/holdObj/btn/lbHold");
    spHoldCost = sprite("core/holdObj/spHoldCost");
    lbHoldCost = label("core/holdObj/lbHoldCost");
    holdedObj = r->Find("core/holdedObj");
    giveUpBtn = r->Find("core/holdedObj/giveUpBtn");
    lbGiveUpHold = label("core/holdedObj/giveUpBtn/lbGiveUpHold");
    extendObj = r->Find("core/holdedObj/extendObj");
    lbExtend = label("core/holdedObj/extendObj/lbExtend");
    spExtendCost = sprite("core/holdedObj/extendObj/spExtendCost");
    lbExtendCost = label("core/holdedObj/extendObj/lbExtendCost");
    lbCost = label("core/holdedObj/extendObj/lbCost");
    detectBtn = r->Find("core/detectBtn");
    lbRemainDetectTimes = label("core/lbRemainDetectTimes");
    DetectInfoObj = r->Find("core/DetectInfoObj");
    lbDetectTitle = label("core/DetectInfoObj/lbDetectTitle");
    lbDetectHodTiem = label("core/DetectInfoObj/lbDetectHodTiem");
    lbDetectNowRewardTitle = label("core/DetectInfoObj/lbDetectNowRewardTitle");
    lbDetectNowRewardCount = label("core/DetectInfoObj/lbDetectNowRewardCount");
    lbDetectCanGetTitle = label("core/DetectInfoObj/lbDetectCanGetTitle");
    lbDetectCanGetCount = label("core/DetectInfoObj/lbDetectCanGetCount");
    spDetectReward = sprite("core/DetectInfoObj/spDetectReward");
    spDetectReward2 = sprite("core/DetectInfoObj/spDetectReward2");
    lbDetectOkBtn = label("core/DetectInfoObj/btnOk/lbDetectOkBtn");
}

// Writes only the captions that do not depend on the city; SetInfo and ShowDetectCityInfo write
// the rest. The animation needs core, which Awake has already bound.
void CenterCityDetailView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    const std::pair<Engine::UILabel*, uint32_t> words[] = {
        {lbHolder.get(), 19380014},      {lbHarvest.get(), 19380015},       {lbReward.get(), 19380016},
        {lbRewardTitle.get(), 19380017}, {lbHoldTimeTitle.get(), 19380018}, {lbHold.get(), 19380019},
        {lbGiveUpHold.get(), 19380021},  {lbCost.get(), 10140040},
    };
    for (const auto& [part, word] : words) Label(part, Language::GetLanguageById(word));
}

// Returns "" both for a missing part or label and for a label that is empty, so the result alone
// does not tell them apart.
std::string CenterCityDetailView::Text(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

bool CenterCityDetailView::Shows(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    return o && o->activeSelf();
}

std::string CenterCityDetailView::Sprite(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string();
}

// Signed on purpose: with a server time of 1000 and a begin of 1010 the result is -10, where
// unsigned arithmetic would wrap to a huge time. Callers clamp it before showing it. Without a
// game proxy it is 0.
int64_t CenterCityDetailView::Elapsed(uint32_t begin) const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() - int64_t{begin} : 0;
}

// A true result guarantees that curCity and its master are not null; SetInfo and ClickExtendBtn
// dereference the master on the strength of it.
bool CenterCityDetailView::Mine() const {
    const Protocol::CenterCityMaster* m = curCity ? curCity->Master() : nullptr;
    return m && m->charid() == MyCharId();
}

// Returns the index of the next extension, which is also its index in the cost list and in
// SetInfo's thresholds. Only exact totals match: with a hold time of 100 and an addition of 50, a
// total of 100 offers 1, 150 offers 2, and 120 or 200 offers nothing. The sum is taken in 64 bits
// so that it cannot wrap.
std::optional<uint32_t> CenterCityDetailView::OfferedExtension(uint32_t totalTime, uint32_t holdTime,
                                                               uint32_t holdTimeAdd) {
    const uint64_t t2 = uint64_t{holdTime} + holdTimeAdd;
    if (totalTime == holdTime)
        return 1u;
    if (totalTime == t2)
        return 2u;
    return std::nullopt;
}

// Looser than OfferedExtension: each total below the full length gives a step. With 100 and 50 the
// full length is 200, so 100 and 120 both give 1, 150 gives 2, and 200 or more gives none.
std::optional<uint32_t> CenterCityDetailView::RequestedExtension(uint32_t totalTime, uint32_t holdTime,
                                                                 uint32_t holdTimeAdd) {
    const uint64_t t2 = uint64_t{holdTime} + holdTimeAdd, t3 = t2 + holdTimeAdd;
    if (totalTime >= t3)
        return std::nullopt;
    return totalTime == t2 ? 2u : 1u;
}

// The city and bonus are stored even when the check below fails. A null city therefore leaves the
// widgets as they were, and the click handlers then find no city to act on.
void CenterCityDetailView::SetInfo(Model::CityPtr city, uint32_t add) {
    curCity = std::move(city);
    curAddValue = add;
    if (!curCity || !curCity->Data())
        return;
    const Model::CenterCityData& row = *curCity->Data();
    const Game::GameData& gd = Game::GameData::GetGameData();
    const Protocol::CenterCityMaster* master = curCity->Master();
    // The configured hold time stands in for the length until the master's own total, which may
    // include extensions, replaces it. The expected reward below is worked out over this length.
    uint32_t length = gd.HoldTime;
    Show(masterObj, master != nullptr);
    if (master) {
        UI::UIUtil::SetHeroPhoto(spUserIcon.get(), master->photo());
        Label(lbMasterName, master->charname() + "." + master->servername());
        Label(lbFightValue, Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(master->effect())));
        if (master->has_hold_info())
            length = master->hold_info().totaltime();
    }
    Label(lbTitle, Language::GetLanguageById(19380013, row.StarLV));
    ResIcon(spHarvest.get(), row.RewardRes);
    ResIcon(spReward.get(), row.RewardRes);
    // Kept as a member because ShowDetectCityInfo computes the gathered amount from it. Its
    // fraction is cut only for display: at 10.5 per period, 6 periods an hour and 4 hours, the
    // reward shows 252, not the 240 that a rate of 10 would give.
    harvestCount = CenterCityProxy::HarvestRate(row.RewardRes.count, add);
    Label(lbHarvestCount, std::to_string(static_cast<int64_t>(harvestCount)) + "   / " +
                              Language::GetLanguageById(10040406, TimePerMin));
    const uint32_t hours = CenterCityProxy::HourCount(length);
    Label(lbRewardTime, Language::GetLanguageById(10040405, hours));
    Label(lbRewardCount, std::to_string(static_cast<int64_t>(harvestCount * static_cast<float>(hours) *
                                                             static_cast<float>(60 / TimePerMin))));
    // The longest possible hold, the base time plus two additions, widened to 64 bits before
    // adding. It is the full length of the progress bar and the threshold of the third chest.
    const uint64_t t3 = uint64_t{gd.HoldTime} + 2ull * gd.HoldTimeAdd;
    int64_t elapsed = 0;
    // Cleared first so that a city without a hold does not go on counting from the previous city's
    // start time.
    m_holdTicker.reset();
    if (master && master->has_hold_info()) {
        elapsed = Elapsed(master->hold_info().holdbegintime());
        m_holdTicker = master->hold_info().holdbegintime();
        // Writes the clock now instead of leaving the old text up until the next Update.
        TickHoldTime();
    } else {
        Label(lbHoldTime, UI::TimeUtil::FormatTimeToHMS(0));
    }
    // The fraction stays between 0 and 1, and a full length of 0 gives an empty bar instead of a
    // division by zero. With a full length of 200, 50 elapsed seconds give 0.25. The bar is set
    // here and not in Update, so it shows the moment of this call.
    if (Engine::UIProgressBar* bar = jifenSlider.get())
        bar->value(t3 == 0 ? 0.0f
                           : std::min(1.0f, static_cast<float>(std::max<int64_t>(elapsed, 0)) /
                                                static_cast<float>(t3)));
    // Index 0 is the base hold, 1 and 2 the hold after one and two extensions. With 100 and 50
    // these are 100, 150 and 200, so at 150 elapsed seconds the first two chests have reached
    // theirs.
    const uint64_t thresholds[3] = {gd.HoldTime, uint64_t{gd.HoldTime} + gd.HoldTimeAdd, t3};
    for (size_t i = 0; i < 3 && i < m_chestLabelList.size(); ++i) {
        Label(m_chestLabelList[i],
              Language::GetLanguageById(10040405, CenterCityProxy::HourCount(thresholds[i])));
        // The test for a negative elapsed time must come before the cast, since a negative value
        // turned unsigned would pass each threshold. Sprite names count from 1, the lists from 0.
        if (Engine::UISprite* sprite = m_chestPicList[i].get())
            sprite->spriteName((elapsed >= 0 && static_cast<uint64_t>(elapsed) >= thresholds[i]
                                    ? "icon_baoxiang_kai"
                                    : "icon_baoxiang_guan") +
                               std::to_string(i + 1));
    }
    // Entry 0 prices taking the city, entries 1 and 2 the extensions. The helper answers 0 for an
    // entry the row lacks, so a short list is not read past its end.
    const std::vector<Game::GameResData> costs = row.CostResArr();
    auto cost = [&](size_t k) { return k < costs.size() ? costs[k].count : 0u; };
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    // The player's own city shows the extend and give-up controls and returns here, before the
    // attack and detect widgets are handled.
    if (Mine()) {
        Show(holdObj, false);
        Show(holdedObj, true);
        // A master without hold info counts as holding for the base time, which makes step 1 the
        // one on offer.
        const uint32_t total = master->has_hold_info() ? master->hold_info().totaltime() : gd.HoldTime;
        const auto step = OfferedExtension(total, gd.HoldTime, gd.HoldTimeAdd);
        Show(extendObj, step.has_value());
        if (step) {
            if (*step < costs.size())
                ResIcon(spExtendCost.get(), costs[*step]);
            Label(lbExtendCost, std::to_string(cost(*step)));
            // Shows the total hold length after the extension, not the added time: step 1 reads
            // thresholds[1].
            Label(lbExtend,
                  Language::GetLanguageById(19380020, CenterCityProxy::HourCount(thresholds[*step])));
        } else if (Engine::SceneObject* giveUp = giveUpBtn.get()) {
            // With no extension to offer, the give-up button moves to the middle of its row; its
            // height is kept.
            Engine::Vector3 p = giveUp->localPosition();
            giveUp->localPosition({0, p.y, 0});
        }
        return;
    }
    // A player who already holds a city gets no button to take this one. Without the proxy the
    // player counts as holding none.
    const bool holdsOther = proxy && proxy->MyCity();
    Show(holdedObj, false);
    Show(holdObj, !holdsOther);
    if (!holdsOther) {
        if (!costs.empty())
            ResIcon(spHoldCost.get(), costs[0]);
        Label(lbHoldCost, std::to_string(cost(0)));
    }
    // For a city someone else holds, the count of attacks left is brought up to date before its
    // label appears, and the chest area is hidden.
    if (master) {
        RefreshRemainDetectTimes();
        Show(lbRemainDetectTimes, true);
        Show(containerMiddleObj, false);
    }
    Show(detectBtn, master != nullptr);
}

// Despite its name this counts attacks: bought plus daily minus used, so 2 bought, 5 daily and 3
// used leave 4. Signed 64-bit arithmetic gives a negative number instead of wrapping if more were
// used. It also runs whenever the game proxy reports changed purchase counts.
void CenterCityDetailView::RefreshRemainDetectTimes() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    const uint32_t daily = Game::GameData::GetGameData().Dailyattackcitytimes;
    const int64_t left = int64_t{game->GetBuyTimes(Game::ERefershType::AttackCity)} + daily -
                         int64_t{game->GetRefreshCount(Game::ERefershType::AttackCity)};
    Label(lbRemainDetectTimes, Language::GetLanguageById(WordAttacksLeft) +
                                   Language::GetLanguageById(WordAttacksOfDay, left, daily));
}

// The index comes from the pressed widget, so it is checked against the rewards the row really
// has; a chest without a reward opens no tip.
void CenterCityDetailView::ClickPress(uint32_t index) {
    if (!curCity || !curCity->Data() || index >= curCity->Data()->ExtraRewardArr.size())
        return;
    const Game::GameResData& reward = curCity->Data()->ExtraRewardArr[index];
    Engine::SceneObject* tips = BoxTips.get();
    if (!tips)
        return;
    // Moves the tip beside the pressed chest: x is 170, 330 or 490 for index 0, 1 or 2.
    tips->localPosition({static_cast<float>(index) * 160.0f + 170.0f, -78.0f, 0.0f});
    Label(boxGetLabel, std::to_string(reward.count));
    ResIcon(boxSprite.get(), reward);
    tips->SetActive(true);
}

void CenterCityDetailView::ClickRelease() {
    Show(BoxTips, false);
}

// Rebuilds the screen from the proxy's own-city entry, not from curCity, and reuses the last bonus
// value. Nothing changes while the player holds no city.
void CenterCityDetailView::RefreshHoldTime() {
    if (CenterCityProxy* p = CenterCityProxy::Instance(); p && p->MyCity())
        SetInfo(p->MyCity(), curAddValue);
}

// Does nothing without a running hold, so the zero time written by SetInfo stays. A start time
// ahead of the server clock shows as zero.
void CenterCityDetailView::TickHoldTime() {
    if (!m_holdTicker)
        return;
    Label(lbHoldTime, UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, Elapsed(*m_holdTicker))));
}

void CenterCityDetailView::Update() {
    TickHoldTime();
    // Set only while the detect panel is open, so the hidden label is not rewritten.
    if (m_detectTicker)
        Label(lbDetectHodTiem,
              Language::GetLanguageById(19380040) +
                  UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, Elapsed(*m_detectTicker))));
}

// The checks run in a fixed order, upper limit, lower limit, then resources, and the first to fail
// shows its word and ends the click. Nothing is sent until all have passed.
void CenterCityDetailView::ClickHoldBtn() {
    if (!curCity || !curCity->Data())
        return;
    const Model::CenterCityData& row = *curCity->Data();
    uint32_t level = 0;
    if (!CenterCityProxy::CheckLimit(row.restrictDicMax, true, level)) {
        FlyWord(Language::GetLanguageById(WordAboveLimit) + std::to_string(level));
        return;
    }
    if (!CenterCityProxy::CheckLimit(row.restrictDicMin, false, level)) {
        FlyWord(Language::GetLanguageById(WordBelowLimit) + std::to_string(level));
        return;
    }
    // Priced again at the click, so a change in the player's power since SetInfo counts. Only the
    // first entry is compared with what the player owns.
    const std::vector<Game::GameResData> costs = row.CostResArr();
    if (!costs.empty() && UI::GameResUtil::GetGameResCount(costs[0]) < costs[0].count) {
        FlyWord(Language::GetLanguageById(WordLacking));
        return;
    }
    CenterCityController* c = Cities();
    if (!c)
        return;
    // A city with a master is attacked, a free one is held; both requests carry the row's ID.
    if (const Protocol::CenterCityMaster* master = curCity->Master()) {
        const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
        const auto* mine = guilds ? guilds->MyGuildInfo().get() : nullptr;
        // Written before the request goes out and renewed at each attack, so a value from an
        // earlier target does not linger. The test for 0 keeps two players without a guild, both
        // with id 0, from counting as guild mates.
        if (CenterCityProxy* proxy = CenterCityProxy::Instance())
            proxy->IsAttackSameGuildMember = mine && mine->id != 0 && mine->id == master->guildid();
        c->SendMsg_AttackCity(row.ID);
    } else {
        c->SendMsg_HoldCity(row.ID);
    }
}

void CenterCityDetailView::ClickExtendBtn() {
    const Protocol::CenterCityMaster* master = curCity ? curCity->Master() : nullptr;
    // Mine() has to be tested first: it is what proves the master pointer usable for the next
    // condition, and curCity for the one after.
    if (!Mine() || !master->has_hold_info() || !curCity->Data())
        return;
    const Game::GameData& gd = Game::GameData::GetGameData();
    const auto step = RequestedExtension(master->hold_info().totaltime(), gd.HoldTime, gd.HoldTimeAdd);
    if (!step)
        return;
    const std::vector<Game::GameResData> costs = curCity->Data()->CostResArr();
    // A step without an entry in the cost list skips the resource check, in line with the price of
    // 0 that SetInfo shows for it.
    if (*step < costs.size() && UI::GameResUtil::GetGameResCount(costs[*step]) < costs[*step].count) {
        FlyWord(Language::GetLanguageById(WordLacking));
        return;
    }
    if (CenterCityController* c = Cities())
        c->SendMsg_AddHoldTime(curCity->Data()->ID, *step);
}

void CenterCityDetailView::ClickGiveUpHoldBtn() {
    if (curCity && curCity->Data())
        if (CenterCityController* c = Cities())
            c->SendMsg_DropCity(curCity->Data()->ID);
}

// Only starts the request. The answer comes back through the proxy's ShowDetectCityHandler, which
// opens the panel in ShowDetectCityInfo.
void CenterCityDetailView::ClickDetectBtn() {
    if (curCity && curCity->Data())
        if (CenterCityController* c = Cities())
            c->SendMsg_DetectCity(curCity->Data()->ID);
}

void CenterCityDetailView::ClickCloseDetectView() {
    Show(DetectInfoObj, false);
    // Stops Update from writing the elapsed time into the panel that was just hidden.
    m_detectTicker.reset();
}

// Combines the hold start and power from the reply with the harvest rate and reward icon left by
// SetInfo, so the screen must already be filled for the same city.
void CenterCityDetailView::ShowDetectCityInfo(const Protocol::CenterCity& city) {
    if (!city.has_master() || !city.master().has_hold_info()) {
        // Nothing gathered to show for a city without a hold.
        return;
    }
    const uint32_t begin = city.master().hold_info().holdbegintime();
    // Adding begin back to the elapsed time restores the current server time: begin 1000 and 600
    // elapsed give 1600. Without a game proxy the sum equals begin, as if no time had passed.
    const int32_t got = CenterCityProxy::Gathered(harvestCount, Elapsed(begin) + int64_t{begin}, begin);
    const int64_t take =
        CenterCityProxy::Takeable(got, CenterCityProxy::GetCitybattleProportion(city.master().effect()));
    Label(lbDetectOkBtn, Language::GetLanguageById(10010001));
    Label(lbDetectTitle, Language::GetLanguageById(19380039));
    Label(lbDetectNowRewardTitle, Language::GetLanguageById(19380041));
    Label(lbDetectCanGetTitle, Language::GetLanguageById(19380042));
    if (curCity && curCity->Data()) {
        ResIcon(spDetectReward.get(), curCity->Data()->RewardRes);
        // The second icon copies the first, so ResIcon must have run before this. Both show the
        // same resource, once for the gathered amount and once for the takeable one.
        if (Engine::UISprite* copy = spDetectReward2.get(); copy && spDetectReward) {
            copy->atlas(spDetectReward->atlas());
            copy->spriteName(spDetectReward->spriteName());
        }
    }
    Label(lbDetectNowRewardCount, std::to_string(got));
    Label(lbDetectCanGetCount, std::to_string(take));
    Show(DetectInfoObj, true);
    // From here on Update writes the panel's hold time, which this method does not fill itself.
    m_detectTicker = begin;
}

// Only starts the animation. It is given this object and the message name "RealClose", whose
// handler does the actual closing, so the view stays alive while the animation plays.
void CenterCityDetailView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityDetailView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::CenterCity::View
