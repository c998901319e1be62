/*
 * Drives the seven-day gift page: a row of day cells, and a detail area for the selected day.
 * OnStartProc builds the cells from the fund table and selects the current day; a tap on a cell
 * comes back through ClickDayHandler, and both end in SetInfo, which redraws the details and moves
 * the highlight. Claiming sends a request through the controller, and the proxy's reward event
 * then refreshes the page and shows what was won. The selected day is the state that ties these
 * steps together.
 */
#include "economy/welfare/SevenDayView.h"

#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/DiaoChanRewardTables.h"
#include "economy/welfare/RewardIcons.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "items/rewards/GetAwardController.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;
using Model::DiaoChanRewardProxy;
using Model::SevenfundData;

namespace {
constexpr Engine::Color kGreen{0, 1, 0, 1};

// Lets callers write to labels that the layout may not contain.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void SevenDayView::RegisterDelegates() {
    if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance()) {
        p->getSevenRewardHandler.Add(this, &SevenDayView::GetSevenReward);
        // Lets UnregisterDelegates skip the removal when no proxy was there to subscribe to.
        m_hooked = true;
    }
}

void SevenDayView::UnregisterDelegates() {
    if (m_hooked)
        if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance())
            p->getSevenRewardHandler.Remove(this, &SevenDayView::GetSevenReward);
}

void SevenDayView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    grid = gameObject()->Find("scrollView/grid");
    templateDay = gameObject()->Find("template");
    awardRoot = gameObject()->Find("awardRoot");
    getBtn = gameObject()->Find("getBtn");
    goChosenBg = gameObject()->Find("chosenBg");
    weapon = gameObject()->Find("weapon");
    bg = gameObject()->Find("bg");
    scrollView = parts.TryGet<Engine::UIScrollView>("scrollView");
    dayName = parts.TryGet<Engine::UILabel>("dayName");
    dayCountDesc = parts.TryGet<Engine::UILabel>("dayCountDesc");
    getDesc = parts.TryGet<Engine::UILabel>("getDesc");
    giftDesc = parts.TryGet<Engine::UILabel>("giftDesc");
    desc = parts.TryGet<Engine::UILabel>("desc");
    getBtnLabel = parts.TryGet<Engine::UILabel>("getBtn/Label");
    getBtnSprite = parts.TryGet<Engine::UISprite>("getBtn");
    gotState = parts.TryGet<Engine::UILabel>("gotState");
    RegisterMessage("GetAwardHandler", [this](const Engine::MessageArg&) { GetAwardHandler(); });
}

void SevenDayView::OnStartProc() {
    if (templateDay)
        templateDay->SetActive(false);
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    dayList.clear();
    // Without a proxy the selection is 0, which stands for no day: it matches no cell and cannot
    // be claimed.
    _currSelectDay = p ? p->CurrDay() : 0;
    if (grid && templateDay) {
        UI::TransformUtil::ClearChildren(grid.get(), true);
        const uint32_t n = static_cast<uint32_t>(SevenfundData::GetSevenfundDic().size());
        // Ids are taken as running from 1 to the table's size. Cells are later found at position
        // day - 1, so a gap in the ids would shift every cell behind it.
        for (uint32_t id = 1; id <= n; ++id) {
            auto row = SevenfundData::GetSevenfundData(id);
            if (!row)
                continue;
            Engine::SceneObject* o = Engine::SceneObject::Instantiate(templateDay.get(), grid.get());
            o->SetActive(true);
            if (auto* t = o->GetComponent<SevenDayTemplate>()) {
                // Works even if the copy's Awake has not run yet, because the cell binds its own
                // parts on demand.
                t->SetInfo(*row, _currSelectDay);
                dayList.push_back(t);
            }
        }
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
        if (scrollView)
            scrollView->ResetPosition();
    }
    // Comes last because it highlights a cell from dayList, which must be filled by then.
    SetInfo(_currSelectDay);
}

// Texts and rewards follow the argument, while claim state and highlight follow _currSelectDay, so
// callers set both to the same day. A day without a table row changes nothing on the page.
void SevenDayView::SetInfo(uint32_t day) {
    auto row = SevenfundData::GetSevenfundData(day);
    if (!row)
        return;
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    SetText(dayName.get(), Language::GetLanguageById(row->name));
    SetText(dayCountDesc.get(), Language::GetLanguageById(WordDayCount, day));
    SetText(getDesc.get(), Language::GetLanguageById(WordGet));
    SetText(giftDesc.get(), Language::GetLanguageById(WordGift));
    SetText(desc.get(), Language::GetLanguageById(WordDesc));
    SetText(getBtnLabel.get(), Language::GetLanguageById(WordGetBtn));
    FillRewardIcons(awardRoot.get(), row->awardArray, 70);
    resBigView = nullptr;
    // Keeps the last icon in the container, or null if there is none.
    if (awardRoot && awardRoot->childCount() > 0)
        resBigView = awardRoot->GetChild(awardRoot->childCount() - 1)->GetComponent<UI::GameResBigView>();
    SetText(gotState.get(), "");
    const uint32_t s = _currSelectDay;
    // With current day 3, a claimed day 1 loses its button, an unclaimed day 2 shows it in normal
    // colours, and day 5 shows it greyed. Without a proxy every day counts as still to come.
    const bool got = p && p->IsSevenDayGot(s);
    const bool later = !p || s > p->CurrDay();
    if (getBtn)
        getBtn->SetActive(!got);
    if (got) {
        SetText(gotState.get(), Language::GetLanguageById(WordGot));
    } else {
        if (getBtnSprite)
            getBtnSprite->color(later ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor);
        if (getBtnLabel)
            getBtnLabel->color(later ? UI::UIUtil::DarkColor : UI::UIUtil::NormalColor);
    }
    // The old highlight is cleared before the new one is set. When the same day is selected again
    // both are the same cell, and the reverse order would leave it dark.
    if (SevenDayTemplate* previous = mCurrentChosenDay.get())
        previous->Reset();
    mCurrentChosenDay = nullptr;
    // Day 0 has to be excluded first, since s - 1 is unsigned and would wrap; the upper bound
    // keeps the index inside the list.
    if (s >= 1 && s <= dayList.size()) {
        mCurrentChosenDay = dayList[s - 1];
        dayList[s - 1]->Focus();
        if (goChosenBg)
            goChosenBg->SetParent(dayList[s - 1]->gameObject());
    }
}

void SevenDayView::ClickDayHandler(uint32_t day) {
    // Has to be set before SetInfo, which reads it for the claim state and the highlight.
    _currSelectDay = day;
    SetInfo(day);
}

void SevenDayView::GetAwardHandler() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    const uint32_t s = _currSelectDay;
    // The button stays active for days still to come, only greyed, so the tap itself must be
    // refused here. Days already claimed and day 0 are turned away too.
    if (!p || p->IsSevenDayGot(s) || s > p->CurrDay() || s == 0)
        return;
    if (auto* c = Controller::DiaoChanRewardController::Instance())
        c->DoSevenGifts(s);
}

void SevenDayView::GetSevenReward(const std::vector<Game::GameResData>& rewards) {
    const uint32_t s = _currSelectDay;
    SetInfo(s);
    if (s >= 1 && s <= dayList.size())
        dayList[s - 1]->RefreshInfo();
    // An empty list still refreshes the page but opens no award display.
    if (!rewards.empty())
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
}

// --- one day

void SevenDayTemplate::Bind() {
    // The cell's methods call this first, so whichever runs earliest does the lookup and later
    // calls return at once.
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    dayBg = gameObject()->Find("dayBg");
    dayIndex = parts.TryGet<Engine::UILabel>("dayIndex");
    getState = parts.TryGet<Engine::UILabel>("getState");
    dayName = parts.TryGet<Engine::UILabel>("dayName");
    box = parts.TryGet<Engine::UISprite>("box");
}

void SevenDayTemplate::Awake() {
    Bind();
    RegisterMessage("ClickDayHandler", [this](const Engine::MessageArg&) {
        // The day is read when the tap arrives, so it is the one from the latest SetInfo.
        if (auto* view = gameObject()->GetComponentInParent<SevenDayView>())
            view->ClickDayHandler(dayCurrIndex);
    });
}

std::string SevenDayTemplate::GetDayIndex(uint32_t day) {
    // The names of the seven days have consecutive word ids: day 3 uses WordFirstDay + 2. Any
    // other day gives an empty text.
    return day >= 1 && day <= 7 ? Language::GetLanguageById(WordFirstDay + day - 1) : std::string();
}

void SevenDayTemplate::SetInfo(const SevenfundData& data, uint32_t selectDay) {
    Bind();
    // The layout's own label colours are saved once, on the first fill. RefreshInfo paints with
    // them, so it must not run before this.
    if (!isInit) {
        isInit = true;
        if (dayIndex)
            dayIndexColor = dayIndex->color();
        if (dayName)
            dayNameColor = dayName->color();
    }
    SetText(dayIndex.get(), GetDayIndex(data.day));
    // Stored before the highlight and RefreshInfo below, which both depend on it.
    dayCurrIndex = data.day;
    SetText(dayName.get(), Language::GetLanguageById(data.name));
    if (dayBg)
        dayBg->SetActive(selectDay == dayCurrIndex);
    RefreshInfo();
}

void SevenDayTemplate::RefreshInfo() {
    Bind();
    if (dayIndex)
        dayIndex->color(dayIndexColor);
    if (dayName)
        dayName->color(dayNameColor);
    if (box)
        box->color(UI::UIUtil::NormalColor);
    Engine::UILabel* state = getState.get();
    SetText(state, "");
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    if (!p || !state)
        return;
    // Three outcomes: a claimed day says so in green, a day already reached offers its gift, and a
    // later day keeps the empty text set above.
    if (p->IsSevenDayGot(dayCurrIndex)) {
        state->text(Language::GetLanguageById(SevenDayView::WordGot));
        state->color(kGreen);
    } else if (dayCurrIndex <= p->CurrDay()) {
        state->text(Language::GetLanguageById(SevenDayView::WordGet));
    }
}

// Removes only the highlight; texts and colours stay as RefreshInfo left them.
void SevenDayTemplate::Reset() {
    Bind();
    if (dayBg)
        dayBg->SetActive(false);
}

void SevenDayTemplate::Focus() {
    Bind();
    if (dayBg)
        dayBg->SetActive(true);
}

}  // namespace Zel::Welfare::View
