/*
 * Runs the seven-day window: a row of days, a row of tabs and the content of the chosen tab.
 * Control flows one way: a day toggle leads to ShowDay, which starts ReselectTab, which leads to
 * ShowTab, which fills the ranking, the half-price view or the goal list. _currentDaySelectedIndex
 * and _currentTabSelectedIndex carry the selection between these steps and count from 0, while the
 * model counts days from 1. Notices from SevendaysAwardProxy enter through SevendaysDataUpdate and
 * DailyRefresh, which redraw from the model. Awake must have filled the part lists before Start
 * calls Init.
 */
#include "economy/sevendays/SevendaysAwardView.h"

#include <algorithm>

#include "economy/activity/ActivityPages.h"
#include "economy/sevendays/SevenDayHelpView.h"
#include "economy/sevendays/SevenDayPreviewView.h"
#include "economy/sevendays/SevenDayRankHelpView.h"
#include "economy/sevendays/SevenDaysRankData.h"
#include "economy/sevendays/SevendaysAwardController.h"
#include "economy/sevendays/SevendaysAwardHalfSaleView.h"
#include "economy/sevendays/SevendaysAwardInfo.h"
#include "economy/sevendays/SevendaysAwardInfoView.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "economy/sevendays/SevendaysAwardRankView.h"
#include "economy/sevendays/SevendaysAwardUtil.h"
#include "economy/sevendays/SevendaysTabsData.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::SevendaysAward::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::SevendaysAwardProxy;

namespace {
constexpr const char* CountdownTask = "SevendaysAwardView.Countdown";
constexpr const char* RankHelpPath = "ui/sevendays_award/seven_day_rank_help_view";

// Show and Text accept null, since parts are looked up by path and a layout may lack some of them.
void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}
void Text(Engine::UILabel* l, std::string t) {
    if (l)
        l->text(std::move(t));
}
}  // namespace

void SevendaysAwardView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    titleMultiLabelTransform = gameObject()->Find("core/title");
    // An entry is added even when a part is not found, so the lists stay parallel and index i
    // means the same day in each of them. Later code relies on this when it indexes them up to
    // DayCount without checking their size. Index 0 is day 1.
    for (int32_t i = 0; i < DayCount; ++i) {
        const std::string path = "core/days/day" + std::to_string(i);
        m_dayListToggle.emplace_back(parts.TryGet<Engine::UIToggle>(path));
        m_daysLabels.emplace_back(parts.TryGet<Engine::UILabel>(path + "/Label"));
        m_daysTipsIcon.emplace_back(gameObject()->Find(path + "/reminder"));
        m_daysSlectSprite.emplace_back(parts.TryGet<Engine::UISprite>(path + "/selected"));
        m_daysUnSelectSprite.emplace_back(parts.TryGet<Engine::UISprite>(path + "/unselected"));
        dayStarSpriteList.emplace_back(parts.TryGet<Engine::UISprite>(path + "/star"));
        dayCount.emplace_back(parts.TryGet<Engine::UILabel>(path + "/dayCount"));
        // A tap switches the toggle, which reports the change.
        if (auto* t = m_dayListToggle.back().get())
            t->onChange.Add(this, &SevendaysAwardView::ClickDaysToggleHandler);
    }
    // The tab lists follow the same rule: a missing tab leaves a null entry, so positions such as
    // RankTab and HalfSaleTab stay valid as indices.
    for (int32_t p = 0; p < TabCount; ++p) {
        const std::string path = "core/tabs/tab" + std::to_string(p);
        m_tabListToggle.emplace_back(parts.TryGet<Engine::UIToggle>(path));
        m_tabLabels.emplace_back(parts.TryGet<Engine::UILabel>(path + "/Label"));
        m_tabTipsIcon.emplace_back(gameObject()->Find(path + "/reminder"));
        if (auto* t = m_tabListToggle.back().get())
            t->onChange.Add(this, &SevendaysAwardView::ClickTabToggleHandler);
    }
    m_scrollView = gameObject()->Find("core/scrollView");
    m_grid = gameObject()->Find("core/scrollView/grid");
    m_Template = gameObject()->Find("core/template");
    m_halfSaleView = parts.TryGet<SevendaysAwardHalfSaleView>("core/halfSale");
    m_rankView = parts.TryGet<SevendaysAwardRankView>("core/rank");
    unactivedTitleLabel = parts.TryGet<Engine::UILabel>("core/unactivedTitle");
    unactivedTimeLabel = parts.TryGet<Engine::UILabel>("core/unactivedTime");
    closeTitleLabel = parts.TryGet<Engine::UILabel>("core/closeTitle");
    closeTimeLabel = parts.TryGet<Engine::UILabel>("core/closeTime");
    currDayNum = parts.TryGet<Engine::UILabel>("core/currDayNum");
    helpBtn = gameObject()->Find("core/helpBtn");
    player = parts.TryGet<Engine::UITexture>("core/player");
    npcBackGround = parts.TryGet<Engine::UITexture>("core/npcBackGround");
    backGround = parts.TryGet<Engine::UISprite>("core/backGround");
    bg = parts.TryGet<Engine::UITexture>("core/bg");
    bgTop = parts.TryGet<Engine::UITexture>("core/bgTop");
    if (auto* b = parts.TryGet<Engine::UIButton>("core/helpBtn"))
        b->onClick.Add(this, &SevendaysAwardView::ClickHelpHandler);
    if (auto* b = parts.TryGet<Engine::UIButton>("core/rankHelpBtn"))
        b->onClick.Add(this, &SevendaysAwardView::ClickRankHelp);
    if (auto* b = parts.TryGet<Engine::UIButton>("core/closeBtn"))
        b->onClick.Add(this, &SevendaysAwardView::ClickClose);
    // ClickClose passes this same name to the closing animation, so the two strings must stay
    // equal or the window would not close after the animation.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Does the one-time setup that depends on viewType, which must therefore be set by now. Whatever
// has to be repeated on a daily refresh belongs in Init instead.
void SevendaysAwardView::Start() {
    const bool personal = IsIndividuality(viewType);
    Activity::View::ActivityPages::ShowTexture(bg.get(), BG_TEXTURE);
    Activity::View::ActivityPages::ShowTexture(bgTop.get(), BG_TOP_TEXTURE);
    UI::UIUtil::SetText(titleMultiLabelTransform.get(),
                        Language::GetLanguageById(personal ? WordTitleIndividuality : WordTitleServer));
    // Other kinds skip this block and keep the figure and background that the layout gives them.
    // Index 0 of both arrays is the server event, index 1 the personal ones.
    if (viewType == SevenDayType::Server || personal) {
        const size_t kind = personal ? 1 : 0;
        Activity::View::ActivityPages::ShowHeroFigure(player.get(), NPC_BODYS[kind]);
        if (backGround)
            backGround->spriteName(BACKGROUNDS[kind]);
    }
    if (viewType == SevenDayType::Server)
        if (Controller::SevendaysAwardController* c = Controller::SevendaysAwardController::Instance())
            c->GetSevenDayRank();
    // The toggle is cleared before it is hidden, so that a hidden tab does not remain the selected
    // one.
    if (personal && m_tabListToggle[RankTab]) {
        m_tabListToggle[RankTab]->Set(false, false);
        m_tabListToggle[RankTab]->gameObject()->SetActive(false);
    }
    UI::ViewParts::LanguageMaterial(npcBackGround.get(), NPC_GLOW);
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    if (SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance()) {
        proxy->sevendaysDataUpdate.Add(this, &SevendaysAwardView::SevendaysDataUpdate);
        proxy->DailyRefreshHandler.Add(this, &SevendaysAwardView::DailyRefresh);
        // Remembers that the handlers were added, so OnDestroy removes them only in that case.
        m_hooked = true;
    }
    m_started = true;
    Init();
}

// The proxy is a separate component and would go on calling into a destroyed view if the handlers
// stayed registered. It is fetched again here because it may already be gone.
void SevendaysAwardView::OnDestroy() {
    if (m_hooked)
        if (SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance()) {
            proxy->sevendaysDataUpdate.Remove(this, &SevendaysAwardView::SevendaysDataUpdate);
            proxy->DailyRefreshHandler.Remove(this, &SevendaysAwardView::DailyRefresh);
        }
}

// Brings the window to its opening state for the current day. It runs from Start and again on each
// daily refresh, so its steps must bear repeating; handlers are added elsewhere for that reason.
void SevendaysAwardView::Init() {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    Show(helpBtn.get(), proxy->GetChooseHero(viewType).has_value());
    // cur counts from 1 and the lists from 0. On day 3, cells 0 to 2 get the normal colour and
    // cell 2 is selected. The clamp further down keeps the selection on an existing cell: a cur of
    // 0 gives cell 0, and one above DayCount gives the last cell.
    const int32_t cur = static_cast<int32_t>(proxy->GetCurrentDay(viewType));
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int dayGroup = ui ? ui->ToggleGroupIndex() : 0;
    // The seven labels' words have consecutive ids, so only the first is looked up; day 3 uses
    // base + 2.
    const uint32_t base = IsIndividuality(viewType)
                              ? proxy->GetLabelWordsIdByIndex(static_cast<int32_t>(viewType) - 1)
                              : WordDayBase;
    for (int32_t i = 0; i < DayCount; ++i) {
        Text(m_daysLabels[static_cast<size_t>(i)].get(),
             Language::GetLanguageById(base + static_cast<uint32_t>(i)));
        if (auto* t = m_dayListToggle[static_cast<size_t>(i)].get()) {
            // Clearing the toggle without a report makes the selection below a real change, even
            // when Init runs again and the same day was already selected.
            t->Set(false, false);
            t->group = dayGroup;
        }
        // Days reached in the normal colour, the others grey.
        const Engine::Color& look = i < cur ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor;
        for (auto* sprite : {m_daysUnSelectSprite[static_cast<size_t>(i)].get(),
                             m_daysSlectSprite[static_cast<size_t>(i)].get()})
            if (sprite)
                sprite->color(look);
    }
    // The window always opens on the current day; the selection reports and shows that day.
    if (auto* t = m_dayListToggle[static_cast<size_t>(std::clamp(cur - 1, 0, DayCount - 1))].get())
        t->value(true);
    // Tabs ask for a group of their own, apart from the days, since a tab and a day have to be
    // selected at the same time.
    const int tabGroup = ui ? ui->ToggleGroupIndex() : 0;
    for (const auto& t : m_tabListToggle)
        if (t)
            t->group = tabGroup;
    // Here j is the day number itself, so j > cur greys the same days as i < cur leaves grey
    // above: with cur 3, day 4 is the first grey star.
    for (size_t j = 1; j <= dayCount.size(); ++j) {
        Text(dayCount[j - 1].get(), std::to_string(j));
        if (j - 1 < dayStarSpriteList.size())
            if (auto* star = dayStarSpriteList[j - 1].get())
                star->color(static_cast<int32_t>(j) > cur ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor);
    }
    Text(closeTitleLabel.get(), Language::GetLanguageById(WordCloseTitle));
    Text(unactivedTitleLabel.get(), Language::GetLanguageById(WordUnactivedTitle));
    if (m_Template)
        m_Template->SetActive(false);
    // The view is passed as a parameter, not captured. A coroutine keeps its parameters in its own
    // frame, but captures would live in the temporary lambda, which is gone after this statement
    // while the loop still runs. Restarting under a fixed name keeps a repeated Init from adding a
    // second loop.
    RestartCoroutine(
        [](SevendaysAwardView* self) -> Engine::Task {
            for (;;) {
                self->UpdateCountdowns();
                co_await Engine::WaitSeconds(CountdownStep);
            }
        }(this),
        CountdownTask);
}

// Both labels count down from the same elapsed time: with a period of 604800 and 600000 seconds
// elapsed, 4800 seconds are shown. The proxy's flags decide when the closing word replaces the
// time, not the sign of the remainder.
void SevendaysAwardView::UpdateCountdowns() {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    const int64_t elapsed = proxy->GetOpenServerTime(viewType);
    const int64_t period = Game::GameData::GetGameData().sevenDayActiveTime;
    Text(unactivedTimeLabel.get(), proxy->IsUnactived(viewType)
                                       ? Language::GetLanguageById(WordOver)
                                       : UI::TimeUtil::FormatTimeToDHMSCN(period - elapsed));
    Text(closeTimeLabel.get(),
         proxy->IsClosed(viewType)
             ? Language::GetLanguageById(WordOver)
             : UI::TimeUtil::FormatTimeToDHMSCN(int64_t{proxy->GetRewardTime(viewType)} - elapsed));
}

void SevendaysAwardView::ClickDaysToggleHandler(Engine::UIToggle* toggle) {
    // The toggle that loses the selection reports too; only the one now switched on matters.
    if (!toggle || !toggle->value())
        return;
    // The first selection comes from Init, not from a tap, so it makes no sound and only sets the
    // flag.
    if (_hasChosenDefaultDayTab) {
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
        _hasChosenDefaultTypeTab = false;  // the tab refresh that follows is silent
    } else {
        _hasChosenDefaultDayTab = true;
    }
    const auto it = std::find(m_dayListToggle.begin(), m_dayListToggle.end(), toggle);
    if (it == m_dayListToggle.end())
        return;
    ShowDay(static_cast<int32_t>(it - m_dayListToggle.begin()));
}

// Puts the mark back on the day still shown after a tap on a later one. It sets the toggle without
// a report, because a report would run ShowDay again and rebuild the content for nothing.
void SevendaysAwardView::ResetDayToggle() {
    if (_currentDaySelectedIndex < 0 ||
        _currentDaySelectedIndex >= static_cast<int32_t>(m_dayListToggle.size()))
        return;
    if (auto* t = m_dayListToggle[static_cast<size_t>(_currentDaySelectedIndex)].get())
        t->Set(true, false);
}

void SevendaysAwardView::ShowDay(int32_t index) {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    const int32_t cur = static_cast<int32_t>(proxy->GetCurrentDay(viewType));
    // index counts from 0 and cur from 1, so equality already means a future day: with cur 3,
    // index 2 is today and index 3 is day 4. The stored index is untouched on this path, which is
    // what lets ResetDayToggle find the old day.
    if (index >= cur) {
        // A day not yet reached shows its preview; the selection goes back and nothing else changes.
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* preview = ui ? ui->Open<SevenDayPreviewView>(SevenDayPreviewView::PATH) : nullptr)
            preview->SetData(static_cast<uint32_t>(index + 1), viewType);
        else
            MDebug::Log("seven-day preview of day " + std::to_string(index + 1) + " not shown");
        ResetDayToggle();
        return;
    }
    index = std::max(index, 0);
    const uint32_t day = static_cast<uint32_t>(index + 1);
    Text(currDayNum.get(), Language::GetLanguageById(WordCurrentDay, day));
    // Stored before UpdateTipsIcon and ReselectTab, as both work on the stored day and not on a
    // parameter.
    _currentDaySelectedIndex = index;
    const auto tabs = Model::SevendaysTabsData::GetSevendaysDataByDay(day, proxy->GetTypeId(viewType));
    for (size_t p = 0; p < tabs.size() && p < m_tabLabels.size(); ++p)
        Text(m_tabLabels[p].get(), Language::GetLanguageById(tabs[p]->tabNameUIWord));
    // A day with a ranking row shows the ranking tab, whatever the kind: a personal event hides it only
    // when the window opens.
    auto rank = Model::SevenDaysRankData::GetSevendaysAwardData(day);
    // This comes after the label loop, so the ranking row's name wins at this position.
    if (auto* t = m_tabListToggle[RankTab].get()) {
        // A hidden toggle leaves its group: it must not stay on there.
        if (!rank)
            t->Set(false, false);
        t->gameObject()->SetActive(rank != nullptr);
        if (rank)
            Text(m_tabLabels[RankTab].get(), Language::GetLanguageById(rank->tabName));
    }
    UpdateTipsIcon();
    // The tab position is kept from day to day, except that the ranking cannot be kept on a day
    // without one. This has to happen before ReselectTab reads the position.
    if (_currentTabSelectedIndex == RankTab && !rank)
        _currentTabSelectedIndex = 0;
    // The fixed name means that quick taps on several days leave one pending reselection, the
    // latest.
    RestartCoroutine(ReselectTab(), "SevendaysAwardView.ReselectTab");
}

// Selects the kept tab position for the shown day and, at the end of the frame, shows it, also when its
// toggle was already selected.
Engine::Task SevendaysAwardView::ReselectTab() {
    const Engine::Ref<Engine::UIToggle> toggle =
        m_tabListToggle[static_cast<size_t>(_currentTabSelectedIndex)];
    if (toggle)
        toggle->value(true);
    // The content is shown after the frame's toggle changes have settled. The direct call below is
    // needed because selecting an already selected toggle brings no report, yet the day behind the
    // tab has changed.
    co_await Engine::EndOfFrame();
    isFrist = false;  // the opening's own tab event, if the engine reported one, has passed
    if (toggle)
        ClickTabToggleHandler(toggle.get());
    else
        ShowTab(_currentTabSelectedIndex);
}

void SevendaysAwardView::ClickTabToggleHandler(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    // Dropping this one report loses nothing, since ReselectTab shows the tab itself at the end of
    // the frame.
    if (isFrist) {
        isFrist = false;
        return;
    }
    if (_hasChosenDefaultTypeTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    else
        _hasChosenDefaultTypeTab = true;
    const auto it = std::find(m_tabListToggle.begin(), m_tabListToggle.end(), toggle);
    if (it != m_tabListToggle.end())
        ShowTab(static_cast<int32_t>(it - m_tabListToggle.begin()));
}

// Builds the tab's content straight from the model; it never selects a toggle that would call back into it.
void SevendaysAwardView::ShowTab(int32_t p) {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    // Stored for SevendaysDataUpdate and the next day change, which show this position again. The
    // three panels exclude one another: half-price, ranking, or the scrolling goal list.
    _currentTabSelectedIndex = p;
    if (m_halfSaleView)
        m_halfSaleView->gameObject()->SetActive(p == HalfSaleTab);
    if (m_rankView)
        m_rankView->gameObject()->SetActive(p == RankTab);
    Show(m_scrollView.get(), p != HalfSaleTab && p != RankTab);
    const uint32_t day = static_cast<uint32_t>(_currentDaySelectedIndex + 1);
    const int32_t typeId = proxy->GetTypeId(viewType);
    const auto tabs = Model::SevendaysTabsData::GetSevendaysDataByDay(day, typeId);
    const uint32_t cur = proxy->GetCurrentDay(viewType);
    // The ranking needs no tab row, only a ranking row for the day. The player list may be null,
    // and the ranking view then shows an empty grid.
    if (p == RankTab) {
        auto row = Model::SevenDaysRankData::GetSevendaysAwardData(day);
        if (m_rankView && row)
            m_rankView->SetData(proxy->GetSevenDayRankDataByDay(day), *row, day);
        return;
    }
    if (p == HalfSaleTab) {
        if (static_cast<size_t>(p) < tabs.size()) {
            const auto goals =
                Model::SevendaysAwardData::GetSevendaysAwardDataByTabId(tabs[3]->tabId, typeId);
            // The half-price view takes a single goal, so a tab with no goal or with several does
            // not reach SetData.
            if (goals.size() == 1 && m_halfSaleView)
                m_halfSaleView->SetData(goals.front(), day <= cur, viewType);
        }
        return;
    }
    // A position the day has no tab for clears the list, so goals of the day shown before do not
    // linger.
    if (static_cast<size_t>(p) < tabs.size())
        CreateAwardItems(tabs[static_cast<size_t>(p)]->tabId);
    else
        DestroyAwardItems();
}

// Rows and map are cleared together, so that a later status notice cannot look up a row that has
// been removed.
void SevendaysAwardView::DestroyAwardItems() {
    if (m_grid)
        UI::TransformUtil::ClearChildren(m_grid.get(), true);
    _sevendaysAwardInfoViewDic.clear();
}

void SevendaysAwardView::CreateAwardItems(uint32_t tabId) {
    DestroyAwardItems();
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy || !m_grid || !m_Template)
        return;
    std::vector<Model::SevendaysAwardInfo> infos;
    for (const auto& row :
         Model::SevendaysAwardData::GetSevendaysAwardDataByTabId(tabId, proxy->GetTypeId(viewType)))
        infos.emplace_back(row);
    // The three-way result becomes the "comes before" test a sort expects; equal rows give false
    // in both directions. Statuses are read during the sort, so claiming a reward moves its row
    // the next time the list is built.
    Engine::SafeSort(infos, [](const Model::SevendaysAwardInfo& a, const Model::SevendaysAwardInfo& b) {
        return SevendaysAwardUtil::SortingAwardItems(a, b) < 0;
    });
    const uint32_t day = static_cast<uint32_t>(_currentDaySelectedIndex + 1);
    const bool isOpen = day <= proxy->GetCurrentDay(viewType);
    for (const Model::SevendaysAwardInfo& info : infos) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(m_Template.get(), m_grid.get());
        o->name("goal" + std::to_string(info.Data()->sevendaysAwardId));
        // Init hid the template, so the copy has to be switched on.
        o->SetActive(true);
        auto* row = o->GetComponent<SevendaysAwardInfoView>();
        if (!row)
            continue;
        // Keyed by the same id that sevendaysDataUpdate delivers, which lets a notice find its row
        // directly.
        _sevendaysAwardInfoViewDic[info.Data()->sevendaysAwardId] = Engine::Ref<SevendaysAwardInfoView>(row);
        row->SetData(info.Data(), isOpen, proxy->IsEndBySevendaysAwardData(viewType, *info.Data()), viewType);
    }
    // The rows are laid out before the scroll view is reset, so the reset works with their new
    // places.
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
    if (auto* scroll = m_scrollView ? m_scrollView->GetComponent<Engine::UIScrollView>() : nullptr)
        scroll->ResetPosition();
}

// Each bit stands for one position, lowest first: tab bits of 5, binary 101, light positions 0 and
// 2. Tab marks stay dark for a day not yet reached, while day marks follow the proxy's bits alone.
void SevendaysAwardView::UpdateTipsIcon() {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    const uint8_t dayBits = proxy->GetTipsDays(viewType);
    const uint32_t day = static_cast<uint32_t>(_currentDaySelectedIndex + 1);
    const uint8_t tabBits = proxy->GetTipsTagsByDayId(day, viewType);
    const bool beyond = day > proxy->GetCurrentDay(viewType);
    for (int32_t p = 0; p < TabCount; ++p)
        Show(m_tabTipsIcon[static_cast<size_t>(p)].get(), !beyond && (tabBits >> p & 1) != 0);
    for (int32_t i = 0; i < DayCount; ++i)
        Show(m_daysTipsIcon[static_cast<size_t>(i)].get(), (dayBits >> i & 1) != 0);
}

void SevendaysAwardView::SevendaysDataUpdate(uint32_t id) {
    // The iterator must not be used after this check: showing the tab again can rebuild the list,
    // which clears the map. An id without a shown row is normal, and the tab and the marks are
    // still refreshed.
    auto it = _sevendaysAwardInfoViewDic.find(id);
    if (it != _sevendaysAwardInfoViewDic.end() && it->second)
        it->second->UpdateSevendaysAwardData();
    // The shown tab is selected again, as a tap would (with its sound).
    if (auto* t = m_tabListToggle[static_cast<size_t>(_currentTabSelectedIndex)].get(); t && t->value())
        ClickTabToggleHandler(t);
    else
        ShowTab(_currentTabSelectedIndex);
    UpdateTipsIcon();
}

// Running Init again moves the window to the new current day, even if the player was looking at
// another one.
void SevendaysAwardView::DailyRefresh() {
    Init();
}

void SevendaysAwardView::ClickHelpHandler() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* help = ui ? ui->Open<SevenDayHelpView>(SevenDayHelpView::PATH) : nullptr)
        help->SetData(viewType);
    else
        MDebug::Log("seven-day help not shown");
}

void SevendaysAwardView::ClickRankHelp() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* help = ui ? ui->Open<SevenDayRankHelpView>(RankHelpPath) : nullptr)
        help->Day(static_cast<uint32_t>(_currentDaySelectedIndex + 1));
    else
        MDebug::Log("seven-day ranking help not shown");
}

// Without core there is no animation to send the closing message, so the window closes at once.
void SevendaysAwardView::ClickClose() {
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void SevendaysAwardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::SevendaysAward::View
