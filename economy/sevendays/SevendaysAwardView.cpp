#include "economy/sevendays/SevendaysAwardView.h"

#include <algorithm>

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
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::SevendaysAward::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::SevendaysAwardProxy;

namespace {
constexpr const char* CountdownTask = "SevendaysAwardView.Countdown";
constexpr const char* RankHelpPath = "ui/sevendays_award/seven_day_rank_help_view";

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
    m_core = gameObject()->Find("core");
    titleLabel = parts.TryGet<Engine::UILabel>("core/title");
    for (int32_t i = 0; i < DayCount; ++i) {
        const std::string path = "core/days/day" + std::to_string(i);
        m_dayListToggle.emplace_back(parts.TryGet<Engine::UIToggle>(path));
        m_daysLabels.emplace_back(parts.TryGet<Engine::UILabel>(path + "/Label"));
        m_daysTipsIcon.emplace_back(gameObject()->Find(path + "/reminder"));
        if (auto* b = parts.TryGet<Engine::UIButton>(path))
            b->onClick.Add(this, [this, i] { ClickDaysToggleHandler(i); });
    }
    for (int32_t p = 0; p < TabCount; ++p) {
        const std::string path = "core/tabs/tab" + std::to_string(p);
        m_tabListToggle.emplace_back(parts.TryGet<Engine::UIToggle>(path));
        m_tabLabels.emplace_back(parts.TryGet<Engine::UILabel>(path + "/Label"));
        m_tabTipsIcon.emplace_back(gameObject()->Find(path + "/reminder"));
        if (auto* b = parts.TryGet<Engine::UIButton>(path))
            b->onClick.Add(this, [this, p] { ClickTabToggleHandler(p); });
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
    if (auto* b = parts.TryGet<Engine::UIButton>("core/helpBtn"))
        b->onClick.Add(this, &SevendaysAwardView::ClickHelpHandler);
    if (auto* b = parts.TryGet<Engine::UIButton>("core/rankHelpBtn"))
        b->onClick.Add(this, &SevendaysAwardView::ClickRankHelp);
    if (auto* b = parts.TryGet<Engine::UIButton>("core/closeBtn"))
        b->onClick.Add(this, &SevendaysAwardView::ClickClose);
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void SevendaysAwardView::Start() {
    const bool personal = IsIndividuality(viewType);
    Text(titleLabel.get(), Language::GetLanguageById(personal ? WordTitleIndividuality : WordTitleServer));
    if (viewType == SevenDayType::Server)
        if (Controller::SevendaysAwardController* c = Controller::SevendaysAwardController::Instance())
            c->GetSevenDayRank();
    if (personal && m_tabListToggle[RankTab])
        m_tabListToggle[RankTab]->gameObject()->SetActive(false);
    if (m_core)
        UI::UIUtil::PlayOpenViewAni(m_core.get(), UI::UIUtil::EViewAniType::NormalView);
    if (SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance()) {
        proxy->sevendaysDataUpdate.Add(this, &SevendaysAwardView::SevendaysDataUpdate);
        proxy->DailyRefreshHandler.Add(this, &SevendaysAwardView::DailyRefresh);
        m_hooked = true;
    }
    m_started = true;
    Init();
}

void SevendaysAwardView::OnDestroy() {
    if (m_hooked)
        if (SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance()) {
            proxy->sevendaysDataUpdate.Remove(this, &SevendaysAwardView::SevendaysDataUpdate);
            proxy->DailyRefreshHandler.Remove(this, &SevendaysAwardView::DailyRefresh);
        }
}

void SevendaysAwardView::Init() {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    Show(helpBtn.get(), proxy->GetChooseHero(viewType).has_value());
    const int32_t cur = static_cast<int32_t>(proxy->GetCurrentDay(viewType));
    const uint32_t base = IsIndividuality(viewType)
                              ? proxy->GetLabelWordsIdByIndex(static_cast<int32_t>(viewType) - 1)
                              : WordDayBase;
    for (int32_t i = 0; i < DayCount; ++i) {
        Text(m_daysLabels[static_cast<size_t>(i)].get(),
             Language::GetLanguageById(base + static_cast<uint32_t>(i)));
        if (auto* t = m_dayListToggle[static_cast<size_t>(i)].get())
            t->value(false);
    }
    Text(closeTitleLabel.get(), Language::GetLanguageById(WordCloseTitle));
    Text(unactivedTitleLabel.get(), Language::GetLanguageById(WordUnactivedTitle));
    if (m_Template)
        m_Template->SetActive(false);
    if (_defaultTabSelectedIndex >= 0 && _defaultTabSelectedIndex < TabCount) {
        _currentTabSelectedIndex = _defaultTabSelectedIndex;
        _defaultTabSelectedIndex = -1;
    }
    int32_t day = cur - 1;
    if (_defaultDaySelectedIndex >= 0 && _defaultDaySelectedIndex < cur)
        day = _defaultDaySelectedIndex;
    _defaultDaySelectedIndex = -1;
    ShowDay(day);
    RestartCoroutine(
        [](SevendaysAwardView* self) -> Engine::Task {
            for (;;) {
                self->UpdateCountdowns();
                co_await Engine::WaitSeconds(CountdownStep);
            }
        }(this),
        CountdownTask);
}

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

void SevendaysAwardView::ClickDaysToggleHandler(int32_t index) {
    if (index < 0 || index >= DayCount)
        return;
    ShowDay(index);
}

void SevendaysAwardView::ShowDay(int32_t index) {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    const int32_t cur = static_cast<int32_t>(proxy->GetCurrentDay(viewType));
    if (index >= cur) {
        // A day not yet reached shows its preview; the selection stays.
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* preview = ui ? ui->Open<SevenDayPreviewView>(SevenDayPreviewView::PATH) : nullptr)
            preview->SetData(static_cast<uint32_t>(index + 1), viewType);
        else
            MDebug::Log("seven-day preview of day " + std::to_string(index + 1) + " not shown");
        return;
    }
    index = std::max(index, 0);
    for (int32_t i = 0; i < DayCount; ++i)
        if (auto* t = m_dayListToggle[static_cast<size_t>(i)].get())
            t->value(i == index);
    const uint32_t day = static_cast<uint32_t>(index + 1);
    Text(currDayNum.get(), Language::GetLanguageById(WordCurrentDay, day));
    _currentDaySelectedIndex = index;
    const auto tabs = Model::SevendaysTabsData::GetSevendaysDataByDay(day, proxy->GetTypeId(viewType));
    for (size_t p = 0; p < tabs.size() && p < static_cast<size_t>(RankTab); ++p)
        Text(m_tabLabels[p].get(), Language::GetLanguageById(tabs[p]->tabNameUIWord));
    auto rank = Model::SevenDaysRankData::GetSevendaysAwardData(day);
    if (auto* t = m_tabListToggle[RankTab].get()) {
        t->gameObject()->SetActive(rank != nullptr && !IsIndividuality(viewType));
        if (rank)
            Text(m_tabLabels[RankTab].get(), Language::GetLanguageById(rank->tabName));
    }
    UpdateTipsIcon();
    int32_t tab = _currentTabSelectedIndex;
    if (tab == RankTab && (!rank || IsIndividuality(viewType)))
        tab = 0;
    ShowTab(tab);
}

void SevendaysAwardView::ClickTabToggleHandler(int32_t position) {
    if (position < 0 || position >= TabCount)
        return;
    ShowTab(position);
}

// Builds the tab's content straight from the model; it never selects a toggle that would call back into it.
void SevendaysAwardView::ShowTab(int32_t p) {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    _currentTabSelectedIndex = p;
    for (int32_t i = 0; i < TabCount; ++i)
        if (auto* t = m_tabListToggle[static_cast<size_t>(i)].get())
            t->value(i == p);
    if (m_halfSaleView)
        m_halfSaleView->gameObject()->SetActive(p == HalfSaleTab);
    if (m_rankView)
        m_rankView->gameObject()->SetActive(p == RankTab);
    Show(m_scrollView.get(), p != HalfSaleTab && p != RankTab);
    const uint32_t day = static_cast<uint32_t>(_currentDaySelectedIndex + 1);
    const int32_t typeId = proxy->GetTypeId(viewType);
    const auto tabs = Model::SevendaysTabsData::GetSevendaysDataByDay(day, typeId);
    const uint32_t cur = proxy->GetCurrentDay(viewType);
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
            if (goals.size() == 1 && m_halfSaleView)
                m_halfSaleView->SetData(goals.front(), day <= cur, viewType);
        }
        return;
    }
    if (static_cast<size_t>(p) < tabs.size())
        CreateAwardItems(tabs[static_cast<size_t>(p)]->tabId);
    else
        DestroyAwardItems();
}

void SevendaysAwardView::DestroyAwardItems() {
    if (m_grid)
        UI::TransformUtil::ClearChildren(m_grid.get(), true);
    _rows.clear();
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
    Engine::SafeSort(infos, [](const Model::SevendaysAwardInfo& a, const Model::SevendaysAwardInfo& b) {
        return SevendaysAwardUtil::SortingAwardItems(a, b) < 0;
    });
    const uint32_t day = static_cast<uint32_t>(_currentDaySelectedIndex + 1);
    const bool isOpen = day <= proxy->GetCurrentDay(viewType);
    for (const Model::SevendaysAwardInfo& info : infos) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(m_Template.get(), m_grid.get());
        o->name("goal" + std::to_string(info.Data()->sevendaysAwardId));
        o->SetActive(true);
        auto* row = o->GetComponent<SevendaysAwardInfoView>();
        if (!row)
            continue;
        _rows[info.Data()->sevendaysAwardId] = Engine::Ref<SevendaysAwardInfoView>(row);
        row->SetData(info.Data(), isOpen, proxy->IsEndBySevendaysAwardData(viewType, *info.Data()), viewType);
    }
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
    if (auto* scroll = m_scrollView ? m_scrollView->GetComponent<Engine::UIScrollView>() : nullptr)
        scroll->ResetPosition();
}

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
    auto it = _rows.find(id);
    if (it != _rows.end() && it->second)
        it->second->UpdateSevendaysAwardData();
    ShowTab(_currentTabSelectedIndex);
    UpdateTipsIcon();
}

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

void SevendaysAwardView::ClickClose() {
    if (m_core)
        UI::UIUtil::PlayCloseViewAni(m_core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void SevendaysAwardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::SevendaysAward::View
