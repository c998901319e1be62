/*
 * Lists the challenge chapters in two modes, activity and god challenge, the latter split over
 * four tabs. SwitchMapType sets the mode, then RefreshUI shows the matching nodes and
 * RefreshChapters rebuilds the buttons from the activity table. m_dictChapterBtns holds the
 * buttons of the list now shown and is emptied with each rebuild. The chosen tab is kept in
 * MapController::NearestGodChallenge, outside the view, and read back through getNearestTab. A
 * click on a chapter passes the checks in ClickChapterBtn before the info view opens.
 */
#include "campaign/hub/SelectChallengeChapterView.h"

#include <stdexcept>
#include <string>

#include "campaign/hub/ActivityChapterInfoView.h"
#include "campaign/mapnew/ActivityData.h"
#include "campaign/mapnew/ActivityInfo.h"
#include "campaign/mapnew/ChapterBtnView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

using Game::EMapSubType;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Accepts null, so a layout that lacks the label just goes without the text.
void SetLabel(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void SelectChallengeChapterView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &SelectChallengeChapterView::Proc_PlayerLvUp);
        game->refreshPurchaseTimesDelegate.Add(this,
                                               &SelectChallengeChapterView::BuyTotalTimesSuccessHandler);
        // Set only when the GameProxy was there to subscribe to; UnregisterDelegates does nothing
        // otherwise.
        m_hooked = true;
    }
}

void SelectChallengeChapterView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Remove(this, &SelectChallengeChapterView::Proc_PlayerLvUp);
        game->refreshPurchaseTimesDelegate.Remove(this,
                                                  &SelectChallengeChapterView::BuyTotalTimesSuccessHandler);
    }
}

// Looks the parts up by path, so a node renamed or moved in the layout has to be changed here too.
// A part that isn't found stays null, and the code that uses it tests for that.
void SelectChallengeChapterView::Bind() {
    Engine::UIBinder parts(gameObject());
    goActivityNode = gameObject()->Find("core/activity");
    goGodChallengeNode = gameObject()->Find("core/godChallenge");
    goChapterTemplate = gameObject()->Find("core/goChapterTemplate");
    svActivityChapters = parts.TryGet<Engine::UIScrollView>("core/activity/sv");
    gdActivityChapters = parts.TryGet<Engine::UIGrid>("core/activity/sv/grid");
    svGodChallengeChapters = parts.TryGet<Engine::UIScrollView>("core/godChallenge/sv");
    gdGodChallengeChapters = parts.TryGet<Engine::UIGrid>("core/godChallenge/sv/grid");
    trsGoActivityBtn = gameObject()->Find("core/btnGoActivity");
    trsGoGodChallengeBtn = gameObject()->Find("core/btnGoGodChallenge");
    lbGoActivityBtn = parts.TryGet<Engine::UILabel>("core/btnGoActivity/Label");
    lbGoGodChallengeBtn = parts.TryGet<Engine::UILabel>("core/btnGoGodChallenge/Label");
    m_TotalRemainTimesGroup = gameObject()->Find("core/remainTimes");
    trsChosenToggleMark = gameObject()->Find("core/godChallenge/trsChosenToggleMark");
    buyTimesBtn = gameObject()->Find("core/buyTimesBtn");
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbTotalRemainTimesWord = parts.TryGet<Engine::UILabel>("core/remainTimes/lbTotalRemainTimesWord");
    m_TotalRemainTimesLabel = parts.TryGet<Engine::UILabel>("core/remainTimes/m_TotalRemainTimesLabel");
    texBg = parts.TryGet<Engine::UITexture>("texBg");
    labelWeiT = gameObject()->Find("core/godChallenge/tabs/tab1/labelWeiT");
    labelShuT = gameObject()->Find("core/godChallenge/tabs/tab2/labelShuT");
    labelWuT = gameObject()->Find("core/godChallenge/tabs/tab3/labelWuT");
    labelQunxiongT = gameObject()->Find("core/godChallenge/tabs/tab4/labelQunxiongT");
    // The list is rebuilt from empty, so binding again can't leave eight entries where Tab expects
    // four.
    godChallengeToggles.clear();
    // A missing tab still gets an entry, a null one, so that tab i stays at index i - 1 and the
    // later tabs keep their numbers.
    for (int32_t i = 1; i <= 4; ++i)
        godChallengeToggles.emplace_back(
            parts.TryGet<Engine::UIToggle>("core/godChallenge/tabs/tab" + std::to_string(i)));
}

void SelectChallengeChapterView::InitFixedObjects() {
    // Has to come first: the texts and handlers below are attached to the parts it finds.
    Bind();
    if (lbGoActivityBtn)
        lbGoActivityBtn->text(Language::GetLanguageById(14000003));
    if (lbGoGodChallengeBtn)
        lbGoGodChallengeBtn->text(Language::GetLanguageById(14000009));
    SetLabel(lbTotalRemainTimesWord.get(), Language::GetLanguageById(10171009));
    if (texBg)
        UI::UIUtil::SetLanguageTexture(texBg.get(), "texture/huodongbeijing");
    RegisterMessage("ClickGoActivityChapter",
                    [this](const Engine::MessageArg&) { ClickGoActivityChapter(); });
    RegisterMessage("ClickGoGodChallengeChapter",
                    [this](const Engine::MessageArg&) { ClickGoGodChallengeChapter(); });
    RegisterMessage("ClickBuyTimes", [this](const Engine::MessageArg&) { ClickBuyTimes(); });
    RegisterMessage("ClickBackToHome", [this](const Engine::MessageArg&) { ClickBackToHome(); });
    // The four tabs share one handler, which works out from the toggle it receives which tab was
    // meant.
    for (int32_t i = 1; i <= 4; ++i)
        if (Engine::UIToggle* tab = Tab(i))
            tab->onChange.Add(this, &SelectChallengeChapterView::ClickGodChallengeTag);
}

void SelectChallengeChapterView::OnStartProc() {
    // The order is that of the tabs, since the text id is computed from the position: labelWeiT
    // gets 100100511 + 0 and labelQunxiongT gets 100100511 + 3 = 100100514.
    const Engine::Ref<Engine::SceneObject>* captions[] = {&labelWeiT, &labelShuT, &labelWuT, &labelQunxiongT};
    for (uint32_t i = 0; i < 4; ++i)
        if (Engine::SceneObject* o = captions[i]->get())
            UI::UIUtil::SetText(o, Language::GetLanguageById(100100511 + i));
    _godChallengeCurrentIndex = getNearestTab();
}

void SelectChallengeChapterView::OnDestroy() {
    BaseView::OnDestroy();
    Game::GameController* gc = Game::GameController::Instance();
    // Leaving the view leads back to the home scene, except when a battle is about to be entered.
    if (gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

// Turns the stored tab into one that exists: 3 stays 3, while 0, 5 or a missing controller give 1.
int32_t SelectChallengeChapterView::getNearestTab() {
    const Controller::MapController* c = Controller::MapController::Instance();
    const int32_t nearest = c ? c->NearestGodChallenge : 0;
    return nearest < 1 || nearest > 4 ? 1 : nearest;
}

// Tabs are numbered from 1. The lower bound is needed because 0 would pass the size test and then
// read index -1. A number out of range gives null, as does a tab that wasn't found in the layout.
Engine::UIToggle* SelectChallengeChapterView::Tab(int32_t index) const {
    return index >= 1 && static_cast<size_t>(index) <= godChallengeToggles.size()
               ? godChallengeToggles[index - 1].get()
               : nullptr;
}

// Moves the mark by world position. The mark hangs under godChallenge and the toggles under
// godChallenge/tabs, so a local position copied from one to the other would be measured from a
// different parent.
void SelectChallengeChapterView::SetChosenMarkPosition(Engine::UIToggle* toggle) {
    Engine::SceneObject* mark = trsChosenToggleMark.get();
    if (!toggle || !mark)
        return;
    const Engine::Vector3 w = toggle->gameObject()->position();
    const Engine::Vector3 l = toggle->gameObject()->localPosition();
    MDebug::Log("chosen tab at " + std::to_string(w.x) + "," + std::to_string(w.y) + ":" +
                std::to_string(l.x) + "," + std::to_string(l.y));
    mark->position(w);
}

// The order counts here: RefreshUI and RefreshChapters both read the subtype, and RefreshChapters
// also filters by the tab index, so both are set first.
void SelectChallengeChapterView::SwitchMapType(EMapSubType type) {
    m_eCurMapSubType = type;
    _godChallengeCurrentIndex = getNearestTab();
    SetChosenMarkPosition(Tab(_godChallengeCurrentIndex));
    RefreshUI();
    RefreshChapters();
    // The mark is placed a second time one frame later, when the nodes that RefreshUI has just
    // switched on have had a frame to settle. Restarting by name replaces a run that is still
    // waiting from an earlier switch.
    RestartCoroutine(updateChosenPos(), "updateChosenPos");
}

Engine::Task SelectChallengeChapterView::updateChosenPos() {
    co_await Engine::NextFrame();
    // The tab is read again after the wait, because the player may have chosen another one in the
    // meantime.
    _godChallengeCurrentIndex = getNearestTab();
    SetChosenMarkPosition(Tab(_godChallengeCurrentIndex));
}

void SelectChallengeChapterView::RefreshUI() {
    const bool god = m_eCurMapSubType == EMapSubType::GodChallenge;
    if (goActivityNode)
        goActivityNode->SetActive(!god);
    if (goGodChallengeNode)
        goGodChallengeNode->SetActive(god);
    SetLabel(lbTitle.get(), Language::GetLanguageById(god ? 14000009 : 14000003));
    // The button of the current mode is drawn at full size and the other at 0.7, so the two scales
    // always swap together.
    if (trsGoGodChallengeBtn)
        trsGoGodChallengeBtn->localScale(Engine::Vector3{1, 1, 1} * (god ? 1.0f : 0.7f));
    if (trsGoActivityBtn)
        trsGoActivityBtn->localScale(Engine::Vector3{1, 1, 1} * (god ? 0.7f : 1.0f));
    ResetTotalRemainTimes();
}

// Without a proxy `show` stays false and the group is hidden. The numbers are written only when
// the group is visible: with 3 of 5 attempts left, the text receives 3 and 5. The buy button is
// switched on in either case.
void SelectChallengeChapterView::ResetTotalRemainTimes() {
    uint32_t remain = 0, total = 0;
    bool show = false;
    if (const Model::MapProxy* proxy = Model::MapProxy::Instance())
        proxy->CalTotalRemainTimes(m_eCurMapSubType, remain, total, show);
    if (m_TotalRemainTimesGroup)
        m_TotalRemainTimesGroup->SetActive(show);
    if (Engine::SceneObject* buy = buyTimesBtn.get())
        buy->SetActive(true);
    if (show)
        SetLabel(m_TotalRemainTimesLabel.get(), Language::GetLanguageById(10171007, remain, total));
}

// Empties one grid and, with it, the shared dictionary, even when the grid is null. Its entries
// point at the buttons removed here, so they mustn't outlast them. The other mode's grid keeps its
// children until it is refreshed itself; meanwhile its node is hidden.
void SelectChallengeChapterView::ClearUIGridChildren(Engine::UIGrid* grid, Engine::UIScrollView* scrollView) {
    if (grid) {
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
        grid->Reposition();
    }
    if (scrollView)
        scrollView->ResetPosition();
    m_dictChapterBtns.clear();
}

// Throws when the chapter's info, its data or the template is missing, before anything is
// instantiated. Callers need to catch this, as RefreshChapters does for each row. `position` is
// the button's place in the shown list, from which SetTempletValue can stagger the opening
// animation together with the delay unit.
void SelectChallengeChapterView::CloneChapterBtn(Engine::SceneObject* parent, Engine::SceneObject* templ,
                                                 std::shared_ptr<Model::ActivityInfo> info,
                                                 int32_t position) {
    if (!info || !info->data || !templ)
        throw std::runtime_error("Clone chapter btn failed: null activity info.");
    const uint32_t festivityId = info->data->festivityID;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, parent);
    copy->name("chapter" + std::to_string(festivityId));
    auto* button = copy->GetComponent<ChapterBtnView>();
    if (!button)
        return;
    button->SetTempletValue(info, position, tweenScaleDelayUnitTimer);
    // The click handler holds Refs to the view and the button instead of raw pointers, and
    // ClickChapterBtn accepts a null button, so a click that arrives after either is gone does
    // nothing.
    if (auto* press = copy->GetComponent<Engine::UIButton>())
        press->onClick.Add(button, [self = Engine::Ref<SelectChallengeChapterView>(this),
                                    target = Engine::Ref<ChapterBtnView>(button)] {
            if (SelectChallengeChapterView* view = self.get())
                view->ClickChapterBtn(target.get());
        });
    // If two rows share a festivityID, both buttons are shown but the dictionary keeps the first.
    if (!m_dictChapterBtns.contains(festivityId))
        m_dictChapterBtns[festivityId] = button;
    // Switched on last, when the button already has its values and its click handler.
    copy->SetActive(true);
}

// Rebuilds the list of the current mode from scratch. Empty rows of the table are left out, and
// the rest are sorted by festivityID, so the order on screen doesn't depend on how the table is
// iterated.
void SelectChallengeChapterView::RefreshChapters() {
    const bool god = m_eCurMapSubType == EMapSubType::GodChallenge;
    Engine::UIGrid* grid = god ? gdGodChallengeChapters.get() : gdActivityChapters.get();
    ClearUIGridChildren(grid, god ? svGodChallengeChapters.get() : svActivityChapters.get());
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    std::vector<std::shared_ptr<const Model::ActivityData>> rows;
    for (const auto& [id, row] : Model::ActivityData::GetActivityDataDic())
        if (row)
            rows.push_back(row);
    Engine::SafeSort(rows, [](const auto& a, const auto& b) { return a->festivityID < b->festivityID; });
    int32_t position = 0;
    for (const auto& row : rows) {
        if (row->IsChallengeInfo() != god)
            continue;
        // A god challenge row belongs to the tab whose number equals its country; with tab 2
        // chosen, only rows of country 2 remain. Activity rows aren't split this way.
        if (god && row->country != _godChallengeCurrentIndex)
            continue;
        // The try block stands inside the loop, so one failing row is logged and the next is still
        // handled. A missing proxy gives a null info, which makes CloneChapterBtn throw for that
        // row.
        try {
            std::shared_ptr<Model::ActivityInfo> info =
                proxy ? proxy->GetActivityInfo(row->festivityID) : nullptr;
            if (!grid)
                continue;
            CloneChapterBtn(grid->gameObject(), goChapterTemplate.get(), info, position);
            // Advanced only after the clone succeeded, so a failed row leaves no gap. With rows 3,
            // 5 and 8, where 5 has no info, chapter 3 gets position 0 and chapter 8 gets position
            // 1.
            ++position;
        } catch (const std::exception& e) {
            // A chapter without its state (before the login bundle) can't be shown; the others still are.
            MDebug::LogError(std::string("challenge chapters: ") + e.what());
        }
    }
    // Laid out once, after all buttons are in place.
    if (grid)
        grid->Reposition();
}

// Entries whose button no longer exists are left out.
std::vector<uint32_t> SelectChallengeChapterView::ShownChapters() const {
    std::vector<uint32_t> ids;
    for (const auto& [id, ref] : m_dictChapterBtns)
        if (ref)
            ids.push_back(id);
    return ids;
}

// Does nothing when the activity list is already shown, which spares a rebuild.
void SelectChallengeChapterView::ClickGoActivityChapter() {
    if (m_eCurMapSubType == EMapSubType::GodChallenge)
        SwitchMapType(EMapSubType::Activity);
}

void SelectChallengeChapterView::ClickGoGodChallengeChapter() {
    if (m_eCurMapSubType != EMapSubType::Activity)
        return;
    SwitchMapType(EMapSubType::GodChallenge);
    Engine::UIToggle* tab = Tab(_godChallengeCurrentIndex);
    SetChosenMarkPosition(tab);
    // SwitchMapType has already chosen the tab from the stored value; this makes the toggle itself
    // agree with it.
    if (tab)
        tab->value(true);
    // Called directly as well, so the result doesn't hang on value(true) raising onChange, which
    // it need not do for a tab that was already on. A null tab is turned away at the handler's
    // first test.
    ClickGodChallengeTag(tab);
}

// Changing tabs alters two toggles, the one left and the one chosen. The value test drops the
// first, so the list is rebuilt for the chosen tab only.
void SelectChallengeChapterView::ClickGodChallengeTag(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    SetChosenMarkPosition(toggle);
    ClearUIGridChildren(gdGodChallengeChapters.get(), svGodChallengeChapters.get());
    // Finds the tab's number by comparing pointers. It has to be known before RefreshChapters,
    // which filters by it. It is also stored in the controller, because updateChosenPos reads it
    // from there and would otherwise move the mark back to the earlier tab.
    for (int32_t i = 1; i <= 4; ++i)
        if (Tab(i) == toggle) {
            _godChallengeCurrentIndex = i;
            if (Controller::MapController* c = Controller::MapController::Instance())
                c->NearestGodChallenge = i;
        }
    RefreshChapters();
}

// Runs its checks in a fixed order and stops at the first that fails: the chapter's data, a
// function row that is shown, the VIP level, the open state and, for activity chapters, the day of
// the week. A button without its data and a hidden function are passed over without a message.
void SelectChallengeChapterView::ClickChapterBtn(ChapterBtnView* button) {
    if (!button || !button->m_ActivityInfo || !button->m_ActivityInfo->data)
        return;
    const Model::ActivityData& chapter = *button->m_ActivityInfo->data;
    auto fn = Game::FunctionData::GetFunctionData(chapter.functionId);
    if (!fn || !fn->isShow)
        return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    // The VIP level counts only where VIP is shown at all. If the function asks for level 3, a
    // player at level 2 gets the message and stops here, and one at level 3 goes on.
    if (game->ShowVip() && game->GetBaseRes(Game::EBaseResType::VipLevel) < fn->vipLevel) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(136000009));
        return;
    }
    if (!game->FunctionIsOpen(static_cast<Game::FunctionType>(chapter.functionId), true))
        return;
    // God challenge chapters skip the weekday test. For the others the button's own open state is
    // updated too, so a list left standing past a change of day corrects itself on the click.
    if (!chapter.IsChallengeInfo()) {
        const bool open = Controller::MapController::ActivityChapterIsOpenDayOfWeek(chapter);
        button->IsOpening(open);
        if (!open) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(10171101));
            return;
        }
    }
    // The info view is opened first and given its chapter afterwards; if Open returns null,
    // nothing more happens.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<ActivityChapterInfoView>(ACTIVITY_CHAPTER_INFO_VIEW))
            view->SetActivityInfoAndType(button->m_ActivityInfo,
                                         Model::MapProxy::GetRefershTypeById(chapter.festivityID));
}

// Works through a coroutine, because the caller may ask for a chapter before the list has been
// built.
void SelectChallengeChapterView::OpenChapterWithFunc(Game::FunctionType func) {
    StartCoroutine(DelayOpenSpecificChapter(func), "DelayOpenSpecificChapter");
}

Engine::Task SelectChallengeChapterView::DelayOpenSpecificChapter(Game::FunctionType func) {
    while (m_dictChapterBtns.empty()) co_await Engine::NextFrame();
    // Looks only through the list now shown, so a function whose chapter belongs to the other mode
    // or another tab opens nothing. The match goes through ClickChapterBtn and thus meets the same
    // checks as a real click.
    for (const auto& [id, ref] : m_dictChapterBtns) {
        ChapterBtnView* button = ref.get();
        if (button && button->m_ActivityInfo && button->m_ActivityInfo->data &&
            button->m_ActivityInfo->data->functionId == static_cast<uint32_t>(func)) {
            ClickChapterBtn(button);
            // Leaves at once after the click, so the loop doesn't go on over a dictionary that the
            // click may have changed.
            co_return;
        }
    }
}

void SelectChallengeChapterView::ClickBuyTimes() {
    // The current mode decides which kind of attempts is bought.
    if (Controller::MapController* c = Controller::MapController::Instance())
        c->ShowBuyMapCount(m_eCurMapSubType, nullptr);
}

// Closes the whole PanelMin layer, whereas RealClose takes down this view alone.
void SelectChallengeChapterView::ClickBackToHome() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UI::EUILayer::PanelMin);
}

// A new level can change which chapters are open, so the list is rebuilt. Changes of other
// resources, exp among them, are ignored, which avoids a rebuild on each gain.
void SelectChallengeChapterView::Proc_PlayerLvUp(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Level)
        RefreshChapters();
}

void SelectChallengeChapterView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::MapNew::View
