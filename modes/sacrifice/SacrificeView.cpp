/*
 * Draws the sacrifice screen and turns its taps into requests. The view reads all its figures from
 * SacrificeProxy and clones one SacrificeTemplate card per altar from a hidden template. Taps
 * change nothing locally: they check the price or the chest state and send through
 * SacrificeController, and the screen is redrawn when the proxy raises its events. Awake must have
 * bound the widgets before any of the Init methods fill them, and the event hooks are paired
 * through m_hooked.
 */
#include "modes/sacrifice/SacrificeView.h"

#include <algorithm>
#include <cmath>

#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/sacrifice/SacrificeController.h"
#include "modes/sacrifice/SacrificeProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Sacrifice {

using GameBase::Language::Language;

namespace {

using UI::ViewParts::Label;
using UI::ViewParts::ResIcon;
using UI::ViewParts::Show;
// Without a GameProxy the level counts as 0, so an altar with a level limit above 0 shows as
// locked.
uint32_t Level() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
}
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
// Pays when every entry is held; otherwise the tips of the first one lacking. False when nothing was sent.
bool Covered(const std::vector<Game::GameResData>& costs) {
    // Stops at the first shortage, so the player gets one tip even when several resources are
    // lacking. An empty list passes, which is why ClickOneKey tests for that case itself.
    for (const Game::GameResData& cost : costs)
        if (UI::GameResUtil::GetGameResCount(cost) < cost.count) {
            ResSystemTips::ResSystemTips::ShowResTips(cost, Game::ResTipsType::Lack, std::nullopt);
            return false;
        }
    return true;
}

}  // namespace

// --- altar card

void SacrificeTemplate::Awake() {
    // Binds the card's widgets by their path below the card's own object; SetInfo relies on these
    // references and on the locked and open halves found here.
    Engine::UIBinder b(gameObject());
    m_bg = b.TryGet<Engine::UITexture>("bg");
    m_title = b.TryGet<Engine::UILabel>("title");
    m_locked = b.root()->Find("locked");
    m_open = b.root()->Find("open");
    m_lock = b.TryGet<Engine::UISprite>("locked/lock");
    m_levelTips = b.TryGet<Engine::UILabel>("locked/levelTips");
    m_openTips = b.TryGet<Engine::UILabel>("locked/openTips");
    m_rewardIcon = b.TryGet<Engine::UISprite>("open/rewardIcon");
    m_reward = b.TryGet<Engine::UILabel>("open/reward");
    m_costLabel = b.TryGet<Engine::UILabel>("open/costLabel");
    m_costCount = b.TryGet<Engine::UILabel>("open/costCount");
    m_costIcon = b.TryGet<Engine::UISprite>("open/costIcon");
    m_button = b.TryGet<Engine::UILabel>("open/btnSacr/label");
    RegisterMessage("ClickSacr", [this](const Engine::MessageArg&) { ClickSacr(); });
}

// Chooses one of three looks in a fixed order: closed by the table, then locked by level, then
// open. The order matters because a closed altar must stay closed whatever the player's level, and
// ClickSacr trusts m_look afterwards.
void SacrificeTemplate::SetInfo(const SacrificeInfo& info) {
    m_tabId = info.tabId;
    // Both halves are hidden first, so each branch shows only the one it needs and an altar
    // without a row shows neither.
    Show(m_locked.get(), false);
    Show(m_open.get(), false);
    if (!info.tabData) {
        GameBase::MDebug::LogWarning("sacrifice: altar " + std::to_string(info.tabId) + " has no row");
        m_look = Look::Closed;
        return;
    }
    if (m_bg)
        m_bg->mainTexture("texture/" + info.tabData->bgRes);
    if (!info.tabData->isOpen) {
        m_look = Look::Closed;
        Label(m_title.get(), "");
        Show(m_locked.get(), true);
        Label(m_levelTips.get(), "");
        Label(m_openTips.get(), Language::GetLanguageById(WordNotOpen));
        // Grey marks an altar the table keeps shut; the level lock below sets the normal colour,
        // so the two locked looks differ.
        if (m_lock)
            m_lock->color(UI::UIUtil::GrayColor);
        return;
    }
    Label(m_title.get(), Language::GetLanguageById(info.tabData->nameID));
    // Reaching the limit exactly is enough: with a limit of 30, level 29 is locked and level 30 is
    // open.
    if (Level() < info.tabData->levelLimit) {
        m_look = Look::LevelLocked;
        Show(m_locked.get(), true);
        Label(m_levelTips.get(), Language::GetLanguageById(WordLevel, info.tabData->levelLimit));
        Label(m_openTips.get(), Language::GetLanguageById(WordLevelOpen));
        if (m_lock)
            m_lock->color(UI::UIUtil::NormalColor);
        return;
    }
    m_look = Look::Open;
    Show(m_open.get(), true);
    const SacrificeProxy* proxy = SacrificeProxy::Instance();
    // A multiplier of 1 leaves the award as the table gives it, and it also stands in when there
    // is no proxy.
    const uint32_t mul = proxy ? proxy->activityMul : 1;
    if (!info.AwardRes.empty()) {
        // Only the first reward of the group is shown. The product is taken in 64 bits, so a large
        // count times the multiplier does not wrap.
        const Game::GameResData& award = info.AwardRes.front();
        ResIcon(m_rewardIcon.get(), award);
        Label(m_reward.get(), Language::GetLanguageById(WordGain) +
                                  std::to_string(uint64_t{award.count} * mul) +
                                  UI::GameResUtil::GetGameResName(award));
    }
    // Once the table has no further row the card still looks open but its price is left blank
    // instead of reading 0; ClickSacr then refuses the tap.
    m_cost = info.sacrificeData ? info.sacrificeData->CostRes : Game::GameResData();
    Label(m_costLabel.get(), Language::GetLanguageById(WordCost));
    Label(m_costCount.get(), info.sacrificeData ? std::to_string(m_cost.count) : std::string());
    ResIcon(m_costIcon.get(), m_cost);
    Label(m_button.get(), Language::GetLanguageById(WordButton));
}

void SacrificeTemplate::ClickSacr() {
    if (m_look != Look::Open)
        return;
    // The altar is looked up again at the tap, so the check uses the proxy's current price and not
    // the one copied to the card when it was drawn.
    const SacrificeProxy* proxy = SacrificeProxy::Instance();
    const SacrificeInfo* info = nullptr;
    if (proxy)
        if (auto it = proxy->SacrificeInfoDic.find(m_tabId); it != proxy->SacrificeInfoDic.end())
            info = &it->second;
    if (!info || !info->sacrificeData) {
        // The table holds no price for another sacrifice here today.
        GameBase::MDebug::LogWarning("sacrifice: no row for the next sacrifice at altar " +
                                     std::to_string(m_tabId) + "; nothing sent");
        return;
    }
    // Covered has already shown the shortage tip when it returns false, so nothing more is
    // reported here.
    if (!Covered({info->sacrificeData->CostRes}))
        return;
    if (SacrificeController* c = SacrificeController::Instance())
        c->SendMsg_FairylandSacrifice(m_tabId);
}

// --- the screen

void SacrificeView::Awake() {
    // Binds the fixed parts of the screen and its button messages. The cards are not bound here,
    // since InitSacrList creates them later.
    Engine::UIBinder b(gameObject());
    m_banner = b.root()->Find("core/banner");
    m_lbBanner = b.TryGet<Engine::UILabel>("core/banner/label");
    lbActivity = b.TryGet<Engine::UILabel>("core/lbActivity");
    lbActivityTime = b.TryGet<Engine::UILabel>("core/lbActivityTime");
    m_lbToday = b.TryGet<Engine::UILabel>("core/today/count");
    m_nextChest = b.root()->Find("core/next");
    m_lbNext = b.TryGet<Engine::UILabel>("core/next/count");
    m_lbOneKeyCount = b.TryGet<Engine::UILabel>("core/btnOneKey/count");
    m_oneKeyIcon = b.TryGet<Engine::UISprite>("core/btnOneKey/icon");
    m_bar = b.TryGet<Engine::UIProgressBar>("core/chests/bar");
    m_grid = b.TryGet<Engine::UIGrid>("core/scroll/grid");
    m_scroll = b.TryGet<Engine::UIScrollView>("core/scroll");
    m_template = b.root()->Find("core/template");
    // Layout names count from 1 and the array from 0: "core/chests/box1" goes to chests[0].
    for (uint32_t k = 1; k <= SacrificeBoxData::ShownBoxes; ++k) {
        const std::string at = "core/chests/box" + std::to_string(k);
        ChestParts& chest = chests[k - 1];
        chest.box = b.root()->Find(at);
        chest.glow = b.root()->Find(at + "/glow");
        chest.label = b.TryGet<Engine::UILabel>(at + "/label");
        chest.icon = b.TryGet<Engine::UISprite>(at + "/icon");
    }
    // Gives the messages PressBox1 to PressBox3. The loop variable is captured by value, so each
    // handler keeps its own chest id after the loop ends.
    for (uint32_t k = 1; k <= SacrificeBoxData::ShownBoxes; ++k)
        RegisterMessage("PressBox" + std::to_string(k),
                        [this, k](const Engine::MessageArg&) { PressBox(k); });
    RegisterMessage("ClickOneKey", [this](const Engine::MessageArg&) { ClickOneKey(); });
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    UI::BaseView::Awake();
}

// Chest and total changes redraw the figures, altar changes rebuild the cards. A sacrifice raises
// both events in the proxy, the cards' one first.
void SacrificeView::RegisterDelegates() {
    if (SacrificeProxy* proxy = SacrificeProxy::Instance()) {
        proxy->UpdateBoxState.Add(this, &SacrificeView::InitTimesInfo);
        proxy->UpdateSacrificeInfoHandler.Add(this, &SacrificeView::InitSacrList);
        // Remembers that the hooks were really added, so that UnregisterDelegates does not remove
        // hooks that were never there.
        m_hooked = true;
    }
}

void SacrificeView::UnregisterDelegates() {
    // Stopped before the hook test, so the countdown ends even when no proxy was there to hook.
    // The name must match the one given to RestartCoroutine in InitActivity.
    StopCoroutine("StartCdTimer");
    if (!m_hooked)
        return;
    if (SacrificeProxy* proxy = SacrificeProxy::Instance()) {
        proxy->UpdateBoxState.Remove(this, &SacrificeView::InitTimesInfo);
        proxy->UpdateSacrificeInfoHandler.Remove(this, &SacrificeView::InitSacrList);
    }
    m_hooked = false;
}

// Fills in the texts that stay the same while the screen is open, then the parts that depend on
// the proxy.
void SacrificeView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    Engine::UIBinder b(gameObject());
    Label(b.TryGet<Engine::UILabel>("core/title"), Language::GetLanguageById(WordTitle));
    Label(b.TryGet<Engine::UILabel>("core/btnOneKey/label"), Language::GetLanguageById(WordOneKey));
    Label(b.TryGet<Engine::UILabel>("core/today/label"), Language::GetLanguageById(WordToday));
    Label(b.TryGet<Engine::UILabel>("core/next/label"), Language::GetLanguageById(WordNext));
    Label(b.TryGet<Engine::UILabel>("core/fullDay/label"), Language::GetLanguageById(WordFullDay));
    Label(b.TryGet<Engine::UILabel>("core/fullDay/tips"), Language::GetLanguageById(WordFullDayTips));
    // This row is not one of the drawn chests; its Times is used as the full-day figure, or 0 when
    // the row is missing.
    auto full = SacrificeBoxData::GetSacrificeBoxData(SacrificeBoxData::FullDayBox);
    Label(b.TryGet<Engine::UILabel>("core/fullDay/count"),
          Language::GetLanguageById(WordTimes, full ? full->Times : 0));
    // The background is replaced only if the texture loads; otherwise the layout keeps its own.
    if (auto* bg = b.TryGet<Engine::UITexture>("core/bg"); bg && Language::Load("texture/jisi_bg"))
        bg->mainTexture("texture/jisi_bg");
    // The template is only a source for clones and must not appear as a card itself.
    Show(m_template.get(), false);
    // Runs before the cards are built, because it puts an expired multiplier back to 1 and the
    // cards multiply their rewards by it.
    InitActivity();
    InitTimesInfo();
    InitSacrList();
}

void SacrificeView::HideBanner() {
    Label(lbActivity.get(), "");
    Label(lbActivityTime.get(), "");
    Show(m_banner.get(), false);
}

bool SacrificeView::BannerShown() const {
    return m_banner && m_banner->activeSelf();
}

// Shows the banner only while a multiplier other than 1 is running and its end time lies ahead.
void SacrificeView::InitActivity() {
    SacrificeProxy* proxy = SacrificeProxy::Instance();
    if (!proxy || proxy->activityMul == 1 || Now() >= proxy->activityTime) {
        // Clears the finished activity in the shared proxy, so cards drawn from now on show the
        // plain reward.
        if (proxy)
            proxy->activityMul = 1;
        HideBanner();
        return;
    }
    Show(m_banner.get(), true);
    Label(m_lbBanner.get(), Language::GetLanguageById(WordBanner) + std::to_string(proxy->activityMul));
    Label(lbActivity.get(), Language::GetLanguageById(WordActivity, ""));
    Label(lbActivityTime.get(), UI::TimeUtil::FormatTimeToDHMS(proxy->activityTime - Now()));
    // Restarted under a fixed name so that calling this again does not leave two countdowns
    // writing to the same label.
    RestartCoroutine(StartCdTimer(), "StartCdTimer");
}

// Rewrites the remaining time once a second until the end has passed. It waits first because
// InitActivity has already written the opening value.
Engine::Task SacrificeView::StartCdTimer() {
    for (;;) {
        co_await Engine::WaitSeconds(1.0);
        // Fetched again on each pass, since the proxy may have gone during the wait; a missing one
        // gives -1 and ends the countdown.
        const SacrificeProxy* proxy = SacrificeProxy::Instance();
        const int64_t left = proxy ? proxy->activityTime - Now() : -1;
        // A remainder of 0 is still displayed; the banner goes on the first tick after it.
        if (left < 0) {
            HideBanner();
            co_return;
        }
        Label(lbActivityTime.get(), UI::TimeUtil::FormatTimeToDHMS(left));
    }
}

// Redraws the one-key price, the day's count, the next chest, the bar and the three chests. Runs
// when the screen opens and again on each UpdateBoxState.
void SacrificeView::InitTimesInfo() {
    const SacrificeProxy* proxy = SacrificeProxy::Instance();
    if (!proxy)
        return;
    // The button has room for one resource, so only the first total is shown; ClickOneKey still
    // checks them all. Without a qualifying altar the count is blank.
    const std::optional<Game::GameResData> price = proxy->GetAllSacrCost();
    Label(m_lbOneKeyCount.get(), price ? std::to_string(price->count) : std::string());
    if (price)
        ResIcon(m_oneKeyIcon.get(), *price);
    const uint32_t today = proxy->TodaySacrificeTimes;
    Label(m_lbToday.get(), Language::GetLanguageById(WordTimes, today));
    if (auto next = proxy->GetNextOpenBox()) {
        Show(m_nextChest.get(), true);
        // The comparison guards an unsigned subtraction: with 7 made and a next chest at 5 the
        // result is 0, not a huge wrapped number. With 7 made and a chest at 10 it is 3.
        Label(m_lbNext.get(),
              Language::GetLanguageById(WordTimes, next->Times > today ? next->Times - today : 0));
    } else {
        Engine::UIBinder b(gameObject());
        Label(b.TryGet<Engine::UILabel>("core/next/label"), "");
        Label(m_lbNext.get(), "");
    }
    // The last drawn chest sets the scale for both the bar and the chest positions, so its own
    // place is the full BarWidth.
    auto last = SacrificeBoxData::GetSacrificeBoxData(SacrificeBoxData::ShownBoxes);
    const uint32_t lastTimes = last ? last->Times : 0;
    // Capped at 1 because the day's total can go past the last chest. A missing row or a zero
    // Times gives a full bar and avoids dividing by zero.
    if (m_bar)
        m_bar->value(lastTimes == 0 ? 1.0f : std::min(1.0f, static_cast<float>(today) / lastTimes));
    for (uint32_t k = 1; k <= SacrificeBoxData::ShownBoxes; ++k) {
        const ChestParts& chest = chests[k - 1];
        auto row = SacrificeBoxData::GetSacrificeBoxData(k);
        const uint32_t times = row ? row->Times : 0;
        Label(chest.label, Language::GetLanguageById(WordTimes, times));
        // The name joins the state and the chest number: chest 2 uses "icon_baoxiang_kai2" once
        // claimed and "icon_baoxiang_guan2" before.
        if (Engine::UISprite* icon = chest.icon.get())
            icon->spriteName((proxy->boxIsOpen(k) ? "icon_baoxiang_kai" : "icon_baoxiang_guan") +
                             std::to_string(k));
        if (Engine::SceneObject* box = chest.box.get()) {
            // The share is rounded to two decimals before scaling: 5 of 15 gives 0.33, so the
            // chest sits at 143.88 of 436.
            const double share =
                lastTimes == 0 ? 0.0 : std::round(static_cast<double>(times) / lastTimes * 100) / 100;
            box->localPosition({static_cast<float>(share * BarWidth), 2, 0});
        }
        Engine::SceneObject* glow = chest.glow.get();
        // The glow marks a chest that is reached but not claimed, the same state in which PressBox
        // sends a claim.
        const bool canOpen = proxy->GetBoxType(k) == SacrificeBoxType::CanOpen;
        Show(glow, canOpen);
        if (canOpen && glow)
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->AddEffect(glow, "ui_kelingbaoxiang", gameObject(), false);
    }
}

// Throws away the old cards and builds new ones in the proxy's map order, so a card never has to
// change from one altar to another.
void SacrificeView::InitSacrList() {
    const SacrificeProxy* proxy = SacrificeProxy::Instance();
    if (!proxy || !m_grid || !m_template)
        return;
    // The children are collected first, so destroying them cannot disturb the walk over the grid's
    // own list.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : m_grid->gameObject()->children()) old.push_back(child.get());
    for (Engine::SceneObject* child : old) Engine::SceneObject::Destroy(child);
    for (const auto& [id, info] : proxy->SacrificeInfoDic) {
        Engine::SceneObject* card = Engine::SceneObject::Instantiate(m_template.get(), m_grid->gameObject());
        card->name("altar" + std::to_string(id));
        // The template is kept hidden, so the clone is switched on explicitly.
        card->SetActive(true);
        if (auto* t = card->GetComponent<SacrificeTemplate>())
            t->SetInfo(info);
    }
    // Laid out only after all cards exist; the scroll then goes back to its start, which also
    // happens after each sacrifice.
    m_grid->Reposition();
    if (m_scroll)
        m_scroll->ResetPosition();
}

// A destroyed card can still hang on the grid for a while, so cards being destroyed are left out
// and only the current set is returned.
std::vector<SacrificeTemplate*> SacrificeView::Cards() const {
    std::vector<SacrificeTemplate*> out;
    if (m_grid)
        for (const auto& child : m_grid->gameObject()->children())
            if (auto* t = child->GetComponent<SacrificeTemplate>(); t && !child->destroying())
                out.push_back(t);
    return out;
}

// Claims a chest that is ready; a chest already claimed or not yet reached opens a preview of its
// reward instead.
void SacrificeView::PressBox(uint32_t boxId) {
    const SacrificeProxy* proxy = SacrificeProxy::Instance();
    if (!proxy)
        return;
    if (proxy->GetBoxType(boxId) == SacrificeBoxType::CanOpen) {
        if (SacrificeController* c = SacrificeController::Instance())
            c->SendMsg_GetSacrificeBox(boxId);
        return;
    }
    auto row = SacrificeBoxData::GetSacrificeBoxData(boxId);
    if (!row) {
        GameBase::MDebug::LogWarning("sacrifice: no chest " + std::to_string(boxId));
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using Preview = MapNew::View::ChapterChestPreviewView;
    if (auto* preview = ui ? ui->Open<Preview>(Preview::PrefabPath) : nullptr)
        preview->SetSacrificeBox(row->RewardRes, static_cast<int32_t>(boxId));
}

// Checks each resource of the discounted total before sending. The request names neither altars
// nor price, so the figures here only decide whether it is sent.
void SacrificeView::ClickOneKey() {
    const SacrificeProxy* proxy = SacrificeProxy::Instance();
    const std::vector<Game::GameResData> costs =
        proxy ? proxy->GetAllSacrCosts() : std::vector<Game::GameResData>();
    if (costs.empty() || !Covered(costs))
        return;
    if (SacrificeController* c = SacrificeController::Instance())
        c->SendMsg_OneKeyFairylandSacrifice();
}

void SacrificeView::ClickHelp() {
    UI::Alert::Help(WordHelp);
}

}  // namespace Zel::Sacrifice
