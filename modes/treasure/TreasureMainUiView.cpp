/*
 * Runs the treasure mode's main screen: a scrolling list of treasures, a panel with the selected
 * one's fragments, and buttons for combining, automatic robbing, protection and rewards. The
 * selection ties these together: picking a row fills the panel, marks the row and is stored in the
 * proxy, and combining and automatic robbing act on it. The list is built while the fixed objects
 * are set up, before the start step restores the last selection. Proxy events then keep rows,
 * fragment counts, timer and reminder up to date.
 */
#include "modes/treasure/TreasureMainUiView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/task/ETaskType.h"
#include "items/itembag/ItemMultiUseView.h"
#include "modes/treasure/TreasureAlertView.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureDebrisView.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureTempletView.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;
using Model::TreasureProxy;
using Task::Model::ETaskType;

namespace {
constexpr const char* kAvoidTask = "StartAvoidTime";
TreasureProxy* Proxy() {
    return TreasureProxy::Instance();
}
// Used to decide whether a button is shown. Without a game proxy the function counts as closed and
// its button stays hidden.
bool FunctionShown(Game::FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, false);
}
}  // namespace

void TreasureMainUiView::RegisterDelegates() {
    if (TreasureProxy* p = Proxy()) {
        p->removeTreasureFromList.Add(this, &TreasureMainUiView::RemoveTreasureFromList);
        p->addTreasureToList.Add(this, &TreasureMainUiView::AddTreasureHandler);
        p->updataDebrisHandler.Add(this, &TreasureMainUiView::UpdataDebrisNum);
        p->startAvoidTimeHandler.Add(this, &TreasureMainUiView::StartAvoidTimeHandler);
        p->endAvoidTimeHandler.Add(this, &TreasureMainUiView::EndAvoidTimeHandler);
        p->showCombineEffctHandler.Add(this, &TreasureMainUiView::ShowCombineEffctHandler);
        p->hideCombineEffctHandler.Add(this, &TreasureMainUiView::HideCombineEffctHandler);
        p->updateRewardStatusHandler.Add(this, &TreasureMainUiView::RefreshReminder);
        // Set once the proxy has been subscribed to, so teardown attempts no removals if there was
        // no proxy at the start.
        m_hooked = true;
    }
}

// Mirrors RegisterDelegates pair by pair; a handler added there needs its removal here, or the
// proxy would go on holding a callback to this screen. The return home sits here too, so it
// belongs to the teardown and not to the back button alone.
void TreasureMainUiView::UnregisterDelegates() {
    if (m_hooked)
        if (TreasureProxy* p = Proxy()) {
            p->removeTreasureFromList.Remove(this, &TreasureMainUiView::RemoveTreasureFromList);
            p->addTreasureToList.Remove(this, &TreasureMainUiView::AddTreasureHandler);
            p->updataDebrisHandler.Remove(this, &TreasureMainUiView::UpdataDebrisNum);
            p->startAvoidTimeHandler.Remove(this, &TreasureMainUiView::StartAvoidTimeHandler);
            p->endAvoidTimeHandler.Remove(this, &TreasureMainUiView::EndAvoidTimeHandler);
            p->showCombineEffctHandler.Remove(this, &TreasureMainUiView::ShowCombineEffctHandler);
            p->hideCombineEffctHandler.Remove(this, &TreasureMainUiView::HideCombineEffctHandler);
            p->updateRewardStatusHandler.Remove(this, &TreasureMainUiView::RefreshReminder);
        }
    // Leaving the mode returns home, unless a rob's battle is being entered.
    Game::GameController* gc = Game::GameController::Instance();
    if (gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

// The order matters: widgets are looked up first, then the timer title is loaded, and after that
// the list is built and the timer started, since both use what came before. Button messages are
// registered last.
void TreasureMainUiView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    if (Engine::SceneObject* debris = gameObject()->Find("core/debris"))
        m_treasureDebris = debris->GetComponent<TreasureDebrisView>();
    m_gridTreasure = p.TryGet<Engine::UIGrid>("core/scroll/grid");
    m_scrollTreasure = p.TryGet<Engine::UIScrollView>("core/scroll");
    m_textureBg = p.TryGet<Engine::UITexture>("core/bg");
    if (Engine::SceneObject* templ = gameObject()->Find("core/template"))
        m_tempTreasure = templ->GetComponent<TreasureTempletView>();
    m_btnAvoid = gameObject()->Find("core/btnAvoid");
    m_btnAutoTreasure = gameObject()->Find("core/btnAutoTreasure");
    m_btnReward = gameObject()->Find("core/btnReward");
    m_spriteReminder = gameObject()->Find("core/btnReward/reminder");
    transEffect = gameObject()->Find("core/effect");
    m_lbTitle = p.TryGet<Engine::UILabel>("core/title");
    m_lbCombine = p.TryGet<Engine::UILabel>("core/btnCombine/Label");
    m_lbFree = p.TryGet<Engine::UILabel>("core/btnAvoid/Label");
    m_lbReward = p.TryGet<Engine::UILabel>("core/btnReward/Label");
    m_lbAutoTreasure = p.TryGet<Engine::UILabel>("core/btnAutoTreasure/Label");
    m_lbFreeWarTimer = p.TryGet<Engine::UILabel>("core/freeWarTimer");
    Show(m_tempTreasure, false);
    _avoidTimeTitleStr = Language::GetLanguageById(WordAvoidTitle);
    Label(m_lbTitle, Language::GetLanguageById(WordTitle));
    Label(m_lbCombine, Language::GetLanguageById(WordCombine));
    Label(m_lbFree, Language::GetLanguageById(WordFree));
    Label(m_lbReward, Language::GetLanguageById(WordReward));
    Label(m_lbAutoTreasure, Language::GetLanguageById(WordAutoTreasure));
    // Decided once, while the screen is set up. ClickAutoTreasureBtn checks the function again at
    // the click.
    Show(m_btnAutoTreasure, FunctionShown(Game::FunctionType::AutoTreasure));
    Show(m_btnReward, FunctionShown(Game::FunctionType::TreasureReward));
    InitTreasureList();
    // The screen starts in its protected layout, with the timer shown and the protection button
    // hidden; EndAvoidTimeHandler swaps the two.
    StartAvoidTimeHandler();
    RefreshReminder();
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && transEffect)
        ui->AddEffect(transEffect.get(), "ui_treasure_nottriggger", gameObject(), false);
    RegisterMessage("ClickBackHandler", [this](const Engine::MessageArg&) { ClickBackHandler(); });
    RegisterMessage("ClickCombineHandler", [this](const Engine::MessageArg&) { ClickCombineHandler(); });
    RegisterMessage("ClickAutoTreasureBtn", [this](const Engine::MessageArg&) { ClickAutoTreasureBtn(); });
    // The protection and task buttons belong to the fragment panel.
    RegisterMessage("ClickFreeWarBtn", [this](const Engine::MessageArg&) {
        // The panel is looked at when the button is clicked, not when the message is registered,
        // so a panel that is missing or gone makes the click do nothing.
        if (TreasureDebrisView* debris = m_treasureDebris.get())
            debris->ClickFreeWarBtn();
    });
    RegisterMessage("ClickRewardHandler", [this](const Engine::MessageArg&) {
        if (TreasureDebrisView* debris = m_treasureDebris.get())
            debris->ClickRewardHandler();
    });
}

void TreasureMainUiView::OnStartProc() {
    UI::SetLanguagePicture(m_textureBg.get(), BgTexture);
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    // Opened from the battle's result the screen selects the last treasure itself.
    if (!_selectTreasureData)
        if (const TreasureProxy* p = Proxy())
            if (auto last = p->GetLastTreasureData())
                ClickTreasureBtnView(last);
}

// Adds a row for each treasure in the proxy's map and notes the default one. It does not remove
// existing rows, so a caller that rebuilds the list has to destroy them first, as
// AddTreasureHandler does.
void TreasureMainUiView::InitTreasureList() {
    TreasureProxy* proxy = Proxy();
    if (!proxy || !m_gridTreasure || !m_tempTreasure)
        return;
    // Holds the address of the map, not a copy of it, so it is valid just as long as that map
    // exists.
    _treasureList = &proxy->GetAllTreasureDic();
    const TreasureProxy::TreasureMap& list = *_treasureList;
    _defaultTreasureData = nullptr;
    size_t position = 0;
    for (const auto& [id, row] : list) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(m_tempTreasure->gameObject(), m_gridTreasure->gameObject());
        copy->name("treasure" + std::to_string(id));
        copy->SetActive(true);
        if (auto* templet = copy->GetComponent<TreasureTempletView>()) {
            templet->SetData(row);
            // Rows are kept by treasure id, which lets later events find the row for a treasure
            // without searching the scene.
            _treasureTempletDic[id] = templet;
        }
        // The default is the fourth treasure from the end: of six it is position 2, of four it is
        // position 0. The size test has to come first, because the subtraction is unsigned and
        // would wrap to a huge number for shorter lists.
        if (list.size() >= 4 && position == list.size() - 4)
            _defaultTreasureData = row;
        ++position;
    }
    m_gridTreasure->Reposition();
    if (Engine::UIScrollView* scroll = m_scrollTreasure.get())
        scroll->ResetPosition();
}

// Gives null both for an id that has no entry and for an entry whose row object no longer exists,
// so callers need a single check.
TreasureTempletView* TreasureMainUiView::RowOf(uint32_t treasureId) const {
    auto it = _treasureTempletDic.find(treasureId);
    return it == _treasureTempletDic.end() ? nullptr : it->second.get();
}

// The one place where a selection is made, used by restoring, removing and rebuilding as well.
// Null is ignored and leaves the current selection in place.
void TreasureMainUiView::ClickTreasureBtnView(const Row& treasure) {
    if (!treasure)
        return;
    if (TreasureDebrisView* debris = m_treasureDebris.get())
        debris->SetDebrisData(treasure);
    // The old mark is cleared before the new one is set, so choosing the treasure that is already
    // selected ends with its row still marked.
    if (_selectTreasureData)
        if (TreasureTempletView* old = RowOf(_selectTreasureData->id))
            old->SetSelected(false);
    _selectTreasureData = treasure;
    // The proxy keeps the choice, and OnStartProc and AddTreasureHandler read it back from there.
    if (TreasureProxy* p = Proxy())
        p->LastTreasureData(treasure);
    if (TreasureTempletView* row = RowOf(treasure->id))
        row->SetSelected(true);
}

// Takes the row out of the scene and the map, then selects a replacement, whichever treasure was
// selected before. If nothing is left to choose, the step that selects is skipped.
void TreasureMainUiView::RemoveTreasureFromList(const Row& treasure) {
    if (!treasure)
        return;
    auto it = _treasureTempletDic.find(treasure->id);
    if (it != _treasureTempletDic.end()) {
        // Destroyed at once and not at the end of the frame, so the Reposition below no longer
        // counts this row and leaves no gap for it.
        if (TreasureTempletView* row = it->second.get())
            Engine::SceneObject::DestroyImmediate(row->gameObject());
        // Erased before the replacement is searched for, so the loop below cannot come upon the
        // removed treasure.
        _treasureTempletDic.erase(it);
    }
    if (Engine::UIGrid* grid = m_gridTreasure.get())
        grid->Reposition();
    // Without a default (fewer than four treasures) the first row still listed is taken.
    Row next = _defaultTreasureData && _defaultTreasureData != treasure ? _defaultTreasureData : nullptr;
    if (!next)
        for (const auto& [id, row] : _treasureTempletDic)
            if (TreasureTempletView* templet = row.get(); templet && templet->treasureDataTmp) {
                next = templet->treasureDataTmp;
                break;
            }
    // Cleared before the next choice, so ClickTreasureBtnView does not try to unmark the destroyed
    // row. With no replacement the selection stays empty, and the combine and automatic rob
    // buttons then do nothing.
    if (_selectTreasureData == treasure)
        _selectTreasureData = nullptr;
    if (next)
        ClickTreasureBtnView(next);
}

// Rebuilds the whole list and does not use the treasure passed in, because an added one can shift
// both the order and the default counted from the end.
void TreasureMainUiView::AddTreasureHandler(const Row&) {
    // The old rows have to be gone before InitTreasureList runs, since it just appends and then
    // lays out what the grid holds.
    for (auto& [id, row] : _treasureTempletDic)
        if (TreasureTempletView* templet = row.get())
            Engine::SceneObject::DestroyImmediate(templet->gameObject());
    _treasureTempletDic.clear();
    InitTreasureList();
    // The new rows carry no selection mark, so the last treasure is chosen again to mark its row
    // and refill the panel.
    if (const TreasureProxy* p = Proxy())
        ClickTreasureBtnView(p->GetLastTreasureData());
}

void TreasureMainUiView::UpdataDebrisNum(const Row& treasure) {
    if (!treasure)
        return;
    // Compared by id, so an update that arrives as a new data object for the same treasure still
    // reaches the panel. The row below is refreshed whether or not it is selected.
    if (_selectTreasureData && _selectTreasureData->id == treasure->id)
        if (TreasureDebrisView* debris = m_treasureDebris.get())
            debris->SetDebrisData(treasure);
    if (TreasureTempletView* row = RowOf(treasure->id))
        row->SetData(treasure);
}

// Timer and protection button take turns: this shows the first and hides the second, and
// EndAvoidTimeHandler does the reverse.
void TreasureMainUiView::StartAvoidTimeHandler() {
    Show(m_btnAvoid, false);
    Show(m_lbFreeWarTimer, true);
    // A start event can arrive while the loop is running; stopping it first keeps a single loop
    // writing to the label.
    StopCoroutine(kAvoidTask);
    StartCoroutine(StartAvoidTime(), kAvoidTask);
}

void TreasureMainUiView::EndAvoidTimeHandler() {
    Show(m_btnAvoid, true);
    Show(m_lbFreeWarTimer, false);
    StopCoroutine(kAvoidTask);
}

// Reads the remaining time from the proxy once a second and holds no countdown of its own, so a
// changed end time shows on the next pass.
Engine::Task TreasureMainUiView::StartAvoidTime() {
    while (true) {
        TreasureProxy* p = Proxy();
        if (!p)
            co_return;
        const std::string left = p->GetAvoidTime();
        // An ended protection stopped this task from its handler; nothing more to show.
        if (left.empty())
            co_return;
        Label(m_lbFreeWarTimer, _avoidTimeTitleStr + left);
        co_await Engine::WaitSeconds(1.0);
    }
}

void TreasureMainUiView::ShowCombineEffctHandler() {
    if (TreasureDebrisView* debris = m_treasureDebris.get())
        debris->ShowUIEffect(true);
}

// Takes down the mask that composeItem put up for the combine request, along with the panel's
// effect.
void TreasureMainUiView::HideCombineEffctHandler() {
    UI::Alert::HideMaskView();
    if (TreasureDebrisView* debris = m_treasureDebris.get())
        debris->ShowUIEffect(false);
}

// One reminder mark stands for two kinds of task: it shows when the daily tasks, the achievements
// or both ask for it, and hides when there is no proxy.
void TreasureMainUiView::RefreshReminder() {
    const TreasureProxy* p = Proxy();
    Show(m_spriteReminder, p && (p->CanShowReminder(ETaskType::ETaskType_EverydayTask) ||
                                 p->CanShowReminder(ETaskType::ETaskType_Achievement)));
}

// The closing style is chosen before ClickClose, so it is already in place when closing begins.
void TreasureMainUiView::ClickBackHandler() {
    closeAniType = UI::UIUtil::EViewAniType::FullScreenView;
    ClickClose();
}

// Opens the picker for the number to combine, and does so just when the selected treasure has a
// first fragment. The request itself is sent later, from the picker's callback.
void TreasureMainUiView::ClickCombineHandler() {
    const TreasureProxy* p = Proxy();
    if (!_selectTreasureData || !_selectTreasureData->First() || !p)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* picker =
        ui ? ui->Open<Item::View::ItemMultiUseView>(Item::View::ItemMultiUseView::PrefabPath) : nullptr;
    if (!picker)
        return;
    // The picker may answer after this screen has been destroyed, so the callback holds a
    // reference it can test instead of a bare this pointer.
    Engine::Ref<TreasureMainUiView> self(this);
    picker->InitTreasure(
        _selectTreasureData,
        [self](const std::shared_ptr<const Model::TreasureData>& treasure, uint32_t count) {
            // If the screen is gone or no treasure came back, nothing is requested and the mask is
            // hidden.
            if (TreasureMainUiView* view = self.get(); view && treasure)
                view->composeItem(treasure->id, count);
            else
                UI::Alert::HideMaskView();
        },
        false);
}

// The treasure selected at this moment has priority over the one passed in: with 7 selected and 5
// passed, 7 is requested. The parameter counts just when there is no selection.
void TreasureMainUiView::composeItem(uint32_t treasureId, uint32_t count) {
    Controller::TreasureController* c = Controller::TreasureController::Instance();
    const uint32_t id = _selectTreasureData ? _selectTreasureData->id : treasureId;
    // The mask goes up after the request reports success. Raised for a request that was not sent,
    // it would wait for a combine event that nothing had set off.
    if (c && c->RequestTreasureCombine(id, count))
        UI::Alert::ShowMaskView();
    else
        UI::Alert::HideMaskView();
}

void TreasureMainUiView::ClickAutoTreasureBtn() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::AutoTreasure, true))
        return;
    const TreasureProxy* p = Proxy();
    // While protection is running the player has to confirm first, and the automatic rob dialog
    // opens from that confirmation; otherwise it opens directly. The reference again covers a
    // screen closed in the meantime.
    if (p && p->IsOpenAvoidTime()) {
        Engine::Ref<TreasureMainUiView> self(this);
        UI::Alert::ConfirmWithClose(
            "", Language::GetLanguageById(WordEndProtection),
            [self] {
                if (TreasureMainUiView* view = self.get())
                    view->ShowConfirmView();
            },
            nullptr);
        return;
    }
    ShowConfirmView();
}

// Checks the selection itself, because it can be reached from a confirmation that stayed open
// while RemoveTreasureFromList cleared the selection.
void TreasureMainUiView::ShowConfirmView() {
    if (!_selectTreasureData || !_selectTreasureData->First())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* alert = ui ? ui->Open<TreasureAlertView>(TreasureAlertView::PrefabPath) : nullptr;
    if (!alert)
        return;
    alert->Content(Language::GetLanguageById(
        WordAutoConfirm, UI::GameResUtil::GetGameResColorName(*_selectTreasureData->First())));
    // Captured now, so the answer applies to the treasure the dialog named even if another row is
    // selected before the player replies. The callback does not need this screen to exist any
    // more.
    Row treasure = _selectTreasureData;
    alert->CallBack([treasure](bool autoUse, bool) {
        if (Controller::TreasureController* c = Controller::TreasureController::Instance())
            c->RequestAutoTreasure(autoUse, false, *treasure);
    });
}

void TreasureMainUiView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Treasure::View
