/*
 * Shows the month's sign-in calendar and the cumulative rewards for signed days, and sends sign,
 * make-up and claim requests. InitView builds the cells and tabs from templates; after that the
 * controller's events update them in place through UpdateSignView and RefreshRewardSelect. Signed
 * days come from SignInProxy, while the day count, claimed rewards and make-up cost come from
 * DiaoChanRewardProxy. The selected reward row, m_tabIndex, is shared by the tabs, the reward
 * panel and the claim button. Sign, make-up and claim clicks change no state here; they send a
 * request or show a message.
 */
#include "economy/welfare/NewSignView.h"

#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/DiaoChanRewardTables.h"
#include "economy/welfare/RewardIcons.h"
#include "economy/welfare/SignInProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/EPrizeType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "items/model/ItemProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;
using Model::DiaoChanRewardProxy;
using Model::NewSignRewardData;

namespace {

// One more than MAX_DAYS_GRID_COUNT, so indexing the list over the 38 cells stays in range for
// every month.
constexpr size_t kDayListLength = 39;

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

// Without a GameProxy the date is all zeros. Its tm_mday of 0 matches no day as today and puts no
// day in the past, so no cell offers a make-up.
std::tm ServerDate() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTime() : std::tm{};
}

// Also called with 0 for blank cells; UpdateData ignores the result for those.
bool DaySigned(uint32_t day) {
    const Model::SignInProxy* sign = Model::SignInProxy::Instance();
    return sign && sign->IsNewSignDay(day);
}

int SignedDays() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    return p ? p->GetCurrntMonthSignedDayCount() : 0;
}

bool RewardGot(uint32_t times) {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    return p && p->IsSignRewardGot(times);
}

// A missing proxy counts as signed, so the sign button stays hidden and ClickSign sends nothing.
bool TodaySigned() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    return !p || p->TodayIsSigned();
}

}  // namespace

// Measures the month between two UTC midnights, its 1st and the next month's 1st, so no daylight
// saving shift can disturb the division by 86400. For a 30-day month that starts on a Wednesday,
// tm_wday is 3: entries 0 to 2 are blank, 3 to 32 hold days 1 to 30, and 33 to 38 are blank again.
std::vector<uint32_t> NewSignView::GetDayIndexList(const std::tm& date) {
    std::tm first{};
    first.tm_year = date.tm_year;
    first.tm_mon = date.tm_mon;
    first.tm_mday = 1;
    const std::time_t start = timegm(&first);
    std::tm next = first;
    // In December tm_mon becomes 12, which timegm normalises to January of the next year.
    next.tm_mon += 1;
    const std::time_t end = timegm(&next);
    std::tm weekday{};
    gmtime_r(&start, &weekday);
    const auto days = static_cast<uint32_t>((end - start) / 86400);
    std::vector<uint32_t> list(static_cast<size_t>(weekday.tm_wday), 0);
    for (uint32_t d = 1; d <= days; ++d) list.push_back(d);
    // The longest layout is 6 blanks and 31 days, 37 entries, so this step only pads, and the 38
    // cells have room for every day.
    list.resize(std::max(list.size(), kDayListLength), 0);
    return list;
}

void NewSignView::RegisterDelegates() {
    // One flag covers both handlers because they are added together. A change of reward state
    // refreshes only the reward panel and the tabs' red dots; a sign-in change also refreshes the
    // calendar, the count and the sign button.
    if (auto* c = Controller::DiaoChanRewardController::Instance()) {
        c->updateSignChangeHandler.Add(this, &NewSignView::UpdateSignView);
        c->updateSignRewardStateHandler.Add(this, &NewSignView::RefreshRewardSelect);
        m_hooked = true;
    }
}

void NewSignView::UnregisterDelegates() {
    if (m_hooked)
        if (auto* c = Controller::DiaoChanRewardController::Instance()) {
            c->updateSignChangeHandler.Remove(this, &NewSignView::UpdateSignView);
            c->updateSignRewardStateHandler.Remove(this, &NewSignView::RefreshRewardSelect);
        }
}

void NewSignView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    gdTabs = gameObject()->Find("gdTabs");
    templateTabs = gameObject()->Find("templateTabs");
    gdNormalRewards = gameObject()->Find("gdNormalRewards");
    goGet = gameObject()->Find("goGet");
    goSign = gameObject()->Find("goSign");
    spSignRedPt = gameObject()->Find("goSign/spSignRedPt");
    gdDays = gameObject()->Find("gdDays");
    templateDays = gameObject()->Find("templateDays");
    lbSignCount = parts.TryGet<Engine::UILabel>("lbSignCount");
    lbGotRewardHint = parts.TryGet<Engine::UILabel>("lbGotRewardHint");
    lbAlreadySignHint = parts.TryGet<Engine::UILabel>("lbAlreadySignHint");
    lbMonth = parts.TryGet<Engine::UILabel>("lbMonth");
    lbSign = parts.TryGet<Engine::UILabel>("goSign/lbSign");
    lbGet = parts.TryGet<Engine::UILabel>("goGet/lbGet");
    lbSignDesc = parts.TryGet<Engine::UILabel>("lbSignDesc");
    // Gathers the seven labels so they can be bound by number: index 0 takes lbWeekDay1, index 6
    // takes lbWeekDay7.
    Engine::Ref<Engine::UILabel>* weekDays[] = {&lbWeekDay1, &lbWeekDay2, &lbWeekDay3, &lbWeekDay4,
                                                &lbWeekDay5, &lbWeekDay6, &lbWeekDay7};
    for (size_t i = 0; i < std::size(weekDays); ++i)
        *weekDays[i] = parts.TryGet<Engine::UILabel>("lbWeekDay" + std::to_string(i + 1));
    goPrivilegeEnableNode = gameObject()->Find("goPrivilegeEnableNode");
    goPrivilegeDisableNode = gameObject()->Find("goPrivilegeDisableNode");
    lbPrivilegeClosedHint = parts.TryGet<Engine::UILabel>("goPrivilegeDisableNode/lbPrivilegeClosedHint");
    lbPrivileged = parts.TryGet<Engine::UILabel>("goPrivilegeEnableNode/lbPrivileged");
    spBtnGotoPrivilege = gameObject()->Find("spBtnGotoPrivilege");
    lbBtnGotoPrivilege = parts.TryGet<Engine::UILabel>("lbBtnGotoPrivilege");
    lbTitlePrivilege = parts.TryGet<Engine::UILabel>("goPrivilegeEnableNode/lbTitlePrivilege");
    tabelLbPrivilege = gameObject()->Find("goPrivilegeEnableNode/tabelLbPrivilege");
    lbPrivilege1 = parts.TryGet<Engine::UILabel>("goPrivilegeEnableNode/tabelLbPrivilege/lbPrivilege1");
    lbPrivilege2_1 = parts.TryGet<Engine::UILabel>("goPrivilegeEnableNode/tabelLbPrivilege/lbPrivilege2_1");
    lbPrivilege2_2 = parts.TryGet<Engine::UILabel>("goPrivilegeEnableNode/tabelLbPrivilege/lbPrivilege2_2");
    lbPrivilege3_3 = parts.TryGet<Engine::UILabel>("goPrivilegeEnableNode/tabelLbPrivilege/lbPrivilege3_3");
    gdPrivilegedRewards = gameObject()->Find("goPrivilegeEnableNode/gdPrivilegedRewards");
    // Both templates stay hidden and are only cloned; each clone is switched on after it is made.
    Show(templateTabs.get(), false);
    Show(templateDays.get(), false);
    RegisterMessage("ClickSign", [this](const Engine::MessageArg&) { ClickSign(); });
    RegisterMessage("ClickGetReward", [this](const Engine::MessageArg&) { ClickGetReward(); });
    RegisterMessage("ClickGotoBuyPrivileg", [this](const Engine::MessageArg&) { ClickGotoBuyPrivileg(); });
}

void NewSignView::OnStartProc() {
    InitView();
}

// Sets the fixed texts, builds the calendar and the tabs, then runs the same refresh methods that
// later events use. The privilege section starts in its closed form.
void NewSignView::InitView() {
    Show(goPrivilegeEnableNode.get(), false);
    Show(goPrivilegeDisableNode.get(), true);
    SetText(lbPrivilegeClosedHint.get(), Language::GetLanguageById(WordPrivilegeClosed));
    SetText(lbSignDesc.get(), Language::GetLanguageById(WordSignDesc));
    const Engine::Ref<Engine::UILabel>* weekDays[] = {&lbWeekDay1, &lbWeekDay2, &lbWeekDay3, &lbWeekDay4,
                                                      &lbWeekDay5, &lbWeekDay6, &lbWeekDay7};
    // Weekday names are consecutive text ids: the first label takes 139400014 and the seventh
    // 139400020.
    for (uint32_t i = 0; i < std::size(weekDays); ++i)
        SetText(weekDays[i]->get(), Language::GetLanguageById(WordFirstWeekDay + i));
    SetText(lbSign.get(), Language::GetLanguageById(WordSign));
    SetText(lbAlreadySignHint.get(), Language::GetLanguageById(WordAlreadySigned));
    SetText(lbGet.get(), Language::GetLanguageById(WordGet));
    SetText(lbGotRewardHint.get(), Language::GetLanguageById(WordGot));
    InitMonthSignView();

    const auto& rows = NewSignRewardData::GetNewSignRewardDic();
    // The first reward row starts selected. This must be set before the tabs are built, because
    // SetData compares each tab's id with it.
    m_tabIndex = rows.empty() ? 0 : rows.begin()->first;
    // The list holds plain pointers to the cloned tabs, so it is emptied before those objects are
    // cleared.
    gdTabList.clear();
    if (gdTabs && templateTabs) {
        UI::TransformUtil::ClearChildren(gdTabs.get(), true);
        UI::UIMgr* ui = UI::UIMgr::Instance();
        // Taken once before the loop, so all tabs of this view share one toggle group.
        const int group = ui ? ui->ToggleGroupIndex() : 0;
        for (const auto& [id, row] : rows) {
            Engine::SceneObject* o = Engine::SceneObject::Instantiate(templateTabs.get(), gdTabs.get());
            o->SetActive(true);
            auto* tab = o->GetComponent<NewSignRewardTabTemplate>();
            if (!tab)
                continue;
            // Group and listener are in place before SetData, which may switch the toggle on.
            if (Engine::UIToggle* toggle = tab->toggle.get()) {
                toggle->group = group;
                toggle->onChange.Add(this, &NewSignView::OnTabToggle);
            }
            tab->SetData(row->id, row->times, m_tabIndex);
            // Added after SetData: should the preselection raise onChange, OnTabToggle finds no
            // match yet, and the refresh after the loop fills the panel instead.
            gdTabList.push_back(tab);
        }
        if (auto* grid = gdTabs->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    }
    RefreshRewardSelect();
    UpdateCurrentMonthTotalSignedCnt();
    UpdateSignBtn();
}

// Creates the same number of cells whatever the month's length; the leading blanks put the 1st
// under its weekday. UpdateMonthSignView depends on gdDayList keeping this order.
void NewSignView::InitMonthSignView() {
    gdDayList.clear();
    if (!gdDays || !templateDays)
        return;
    UI::TransformUtil::ClearChildren(gdDays.get(), true);
    const std::tm date = ServerDate();
    const std::vector<uint32_t> days = GetDayIndexList(date);
    for (size_t i = 0; i < MAX_DAYS_GRID_COUNT; ++i) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(templateDays.get(), gdDays.get());
        o->SetActive(true);
        auto* cell = o->GetComponent<NewSignDayTemplate>();
        if (!cell)
            continue;
        cell->SetData(days[i], static_cast<uint32_t>(date.tm_mday), DaySigned(days[i]));
        gdDayList.push_back(cell);
    }
    if (auto* grid = gdDays->GetComponent<Engine::UIGrid>())
        grid->Reposition();
    SetText(lbMonth.get(), UI::TimeUtil::GetMonthStr(date));
}

// Works out the date again and reuses the cells, so a new month renumbers them without new clones.
// Cell i takes entry i of the day list.
void NewSignView::UpdateMonthSignView() {
    const std::tm date = ServerDate();
    const std::vector<uint32_t> days = GetDayIndexList(date);
    for (size_t i = 0; i < gdDayList.size() && i < MAX_DAYS_GRID_COUNT; ++i)
        gdDayList[i]->UpdateData(days[i], static_cast<uint32_t>(date.tm_mday), DaySigned(days[i]));
    SetText(lbMonth.get(), UI::TimeUtil::GetMonthStr(date));
}

void NewSignView::UpdateCurrentMonthTotalSignedCnt() {
    SetText(lbSignCount.get(), std::to_string(SignedDays()));
}

// The sign button and the already-signed hint exclude each other, and the red dot follows the
// button.
void NewSignView::UpdateSignBtn() {
    const bool signedToday = TodaySigned();
    if (!signedToday)
        SetText(lbSign.get(), Language::GetLanguageById(WordSign));
    Show(goSign.get(), !signedToday);
    Show(spSignRedPt.get(), !signedToday);
    if (lbAlreadySignHint)
        lbAlreadySignHint->gameObject()->SetActive(signedToday);
}

// Puts the selected reward into one of three states. For a 7-day reward, 5 signed days hide the
// button and show the too-few-days hint; 7 days with the reward taken show the got hint; 7 days
// with it untaken show the button alone. If the selected row is missing, the panel and the red
// dots stay as they were.
void NewSignView::RefreshRewardSelect() {
    auto row = NewSignRewardData::GetNewSignRewardData(m_tabIndex);
    if (!row)
        return;
    const int n = SignedDays();
    const auto t = static_cast<int>(row->times);
    if (n < t) {
        Show(goGet.get(), false);
        if (lbGotRewardHint) {
            lbGotRewardHint->gameObject()->SetActive(true);
            lbGotRewardHint->text(Language::GetLanguageById(WordNotEnoughDays));
        }
    } else if (RewardGot(row->times)) {
        Show(goGet.get(), false);
        if (lbGotRewardHint) {
            lbGotRewardHint->gameObject()->SetActive(true);
            lbGotRewardHint->text(Language::GetLanguageById(WordGot));
        }
    } else {
        Show(goGet.get(), true);
        if (lbGotRewardHint)
            lbGotRewardHint->gameObject()->SetActive(false);
    }
    // Filled in all three states, so the player can look at rewards not yet earned or already
    // taken.
    FillRewardIcons(gdNormalRewards.get(), row->signRewrads, 70);
    // Each red dot is judged by the tab's own day count, not the selected one. With 7 days signed
    // and the 3-day reward taken, tabs for 3, 7 and 14 days show a dot only on 7.
    for (NewSignRewardTabTemplate* tab : gdTabList)
        tab->Reminder(n >= static_cast<int>(tab->NeedSignCount()) && !RewardGot(tab->NeedSignCount()));
}

void NewSignView::ClickSign() {
    if (TodaySigned()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordTodaySigned));
        return;
    }
    // The first argument matches EsignInDoType: 1 for today's sign-in, which passes 0 as the day,
    // and 2 for the make-up sent from ClickDay.
    if (auto* c = Controller::DiaoChanRewardController::Instance())
        c->RequestSign(1, 0);
}

// Handles a make-up: blank cells are ignored, then the cards are checked, then the player
// confirms. A cost of 2 with 1 card owned ends in the lack tip; with 2 owned the dialog opens.
void NewSignView::ClickDay(uint32_t dayIndex) {
    if (dayIndex == 0)
        return;
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    // With the month's make-ups used up the cost reads 0 and the server answers the request.
    const uint32_t cost = p ? p->GetPrivilegedSignCost() : 0;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    const uint32_t owned = items ? items->GetItemCount(MakeUpCard) : 0;
    // Owning exactly the cost is enough, and a cost of 0 passes even without cards.
    if (owned < cost) {
        Game::GameResData card;
        card.eGameResType = Game::EGameResType::ITEM;
        card.subId = MakeUpCard;
        card.count = cost;
        UI::UIUtil::ShowResTips(card, Game::ResTipsType::Lack);
        return;
    }
    // The callback copies the day and looks the controller up when it runs, so it needs neither
    // the cell nor this view to be alive by then.
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordMakeUpConfirm, cost),
                                [dayIndex] {
                                    if (auto* c = Controller::DiaoChanRewardController::Instance())
                                        c->RequestSign(2, dayIndex);
                                },
                                {});
}

// The event names only the toggle, so the owning tab is found by comparing pointers.
void NewSignView::OnTabToggle(Engine::UIToggle* toggle) {
    for (NewSignRewardTabTemplate* tab : gdTabList)
        if (tab->toggle.get() == toggle)
            ClickTab(tab);
}

// A toggle whose value is off is ignored, so a tab being switched off cannot take over the
// selection.
void NewSignView::ClickTab(NewSignRewardTabTemplate* tab) {
    if (!tab || !tab->toggle.get() || !tab->toggle.get()->value())
        return;
    m_tabIndex = tab->TabIndex();
    RefreshRewardSelect();
}

// Applies the same tests as RefreshRewardSelect, but on the proxy's data at the moment of the
// click, which may be newer than what the button was drawn from.
void NewSignView::ClickGetReward() {
    auto row = NewSignRewardData::GetNewSignRewardData(m_tabIndex);
    if (!row)
        return;
    if (SignedDays() < static_cast<int>(row->times)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordTooFewDays));
        return;
    }
    if (RewardGot(row->times)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAlreadyGot));
        return;
    }
    // The reward is requested by its number of days, the same key that RewardGot checks, and not
    // by the row id held in m_tabIndex.
    if (Game::GameController* game = Game::GameController::Instance())
        game->RequestGetPrize(static_cast<int32_t>(Game::EPrizeType::NewSignReward), row->times);
}

// Refreshes everything a sign-in can change without rebuilding cells or tabs, so the selected tab
// is kept.
void NewSignView::UpdateSignView() {
    if (lbPrivileged)
        Show(lbPrivileged->gameObject(), false);
    Show(spBtnGotoPrivilege.get(), true);
    if (lbBtnGotoPrivilege)
        Show(lbBtnGotoPrivilege->gameObject(), true);
    RefreshRewardSelect();
    UpdateMonthSignView();
    UpdateCurrentMonthTotalSignedCnt();
    UpdateSignBtn();
}

// --- calendar cell

void NewSignDayTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    lbDay = parts.TryGet<Engine::UILabel>("lbDay");
    lbToday = parts.TryGet<Engine::UILabel>("lbToday");
    lbPrivilege = parts.TryGet<Engine::UILabel>("lbPrivilege");
    goSigned = gameObject()->Find("goSigned");
    goSignBg = gameObject()->Find("goSignBg");
    bx = gameObject()->GetComponent<Engine::UIBoxCollider>();
}

void NewSignDayTemplate::Awake() {
    Bind();
    // The click is passed up to the nearest NewSignView among the parents, so a cell must stay
    // below the view in the hierarchy.
    RegisterMessage("ClickDay", [this](const Engine::MessageArg&) {
        if (!Clickable())
            return;
        if (auto* view = gameObject()->GetComponentInParent<NewSignView>())
            view->ClickDay(dayIndex);
    });
}

// Sets the two fixed texts and leaves the rest to UpdateData, which later refreshes call on its
// own.
void NewSignDayTemplate::SetData(uint32_t day, uint32_t today, bool isSigned) {
    Bind();
    SetText(lbToday.get(), Language::GetLanguageById(WordToday));
    SetText(lbPrivilege.get(), Language::GetLanguageById(WordMakeUp));
    UpdateData(day, today, isSigned);
}

// Chooses at most one mark for a day. With today at 10, an unsigned 9 offers the make-up, an
// unsigned 10 shows the today mark, and 11 shows only its number; a signed day shows just the
// signed mark. Day 0 hides everything, whatever isSigned says.
void NewSignDayTemplate::UpdateData(uint32_t day, uint32_t today, bool isSigned) {
    Bind();
    dayIndex = day;
    SetText(lbDay.get(), day ? std::to_string(day) : std::string());
    const bool blank = day == 0;
    if (lbDay)
        lbDay->gameObject()->SetActive(!blank);
    Show(goSignBg.get(), !blank);
    Show(goSigned.get(), !blank && isSigned);
    Show(lbToday ? lbToday->gameObject() : nullptr, !blank && !isSigned && day == today);
    const bool makeUp = !blank && !isSigned && day < today;
    Show(lbPrivilege ? lbPrivilege->gameObject() : nullptr, makeUp);
    // The collider also serves as the stored state that Clickable reads, so changing this
    // condition changes which days can be made up.
    if (bx)
        bx->enabled(makeUp);
}

// A cell without a collider counts as not clickable.
bool NewSignDayTemplate::Clickable() const {
    return bx && bx->enabled();
}

// --- cumulative reward tab

void NewSignRewardTabTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    lbName = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("lbName");
    goReminder = gameObject()->Find("goReminder");
    toggle = gameObject()->GetComponent<Engine::UIToggle>();
}

// Stores the row id and the days it needs, which ClickTab and RefreshRewardSelect read back later.
// The red dot starts off and is decided once all tabs exist.
void NewSignRewardTabTemplate::SetData(uint32_t id, uint32_t times, uint32_t selectedId) {
    Bind();
    tabIndex = id;
    needSignCount = times;
    SetText(lbName.get(), Language::GetLanguageById(WordNeedDays, times));
    Reminder(false);
    // Only the tab whose id equals the view's selection is switched on; the others keep their
    // toggle as cloned.
    if (id == selectedId && toggle)
        toggle->Set(true);
}

void NewSignRewardTabTemplate::Reminder(bool on) {
    Bind();
    Show(goReminder.get(), on);
}

}  // namespace Zel::Welfare::View
