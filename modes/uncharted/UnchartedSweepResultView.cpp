/*
 * Shows sweep results as rows in a grid, driven by three controller delegates. A refresh copies
 * the controller's result and adds one row at a time, then asks the controller to try its box
 * view. The bonus delegate adds chest and buff rows and calls TrySweep, and a further result comes
 * back in through the refresh delegate. The end delegate sets _endSweep, which the row coroutine
 * reads when it finishes, so the closing state does not overtake rows still being added. The
 * controller is looked up again where it is needed and may be null.
 */
#include "modes/uncharted/UnchartedSweepResultView.h"

#include "campaign/mapnew/ClearMapResultBtnView.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/uncharted/UnchartedViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Uncharted::View {

using Controller::UnchartedController;
using GameBase::Language::Language;

namespace {
UnchartedController* Ctl() {
    return UnchartedController::Instance();
}
}  // namespace

void UnchartedSweepResultView::RegisterDelegates() {
    if (UnchartedController* c = Ctl()) {
        c->refreshSweepResultDelegate.Add(this, &UnchartedSweepResultView::RefreshSweepResult);
        c->refreshSweepBoxAndBuffDelegate.Add(this, &UnchartedSweepResultView::ContinueSweepForBonus);
        c->sweepResultEndDelegate.Add(this, &UnchartedSweepResultView::EndSweep);
    }
}

// Mirrors RegisterDelegates pair by pair; a delegate added there must be removed here too, or it
// would keep pointing at this view.
void UnchartedSweepResultView::UnregisterDelegates() {
    if (UnchartedController* c = Ctl()) {
        c->refreshSweepResultDelegate.Remove(this, &UnchartedSweepResultView::RefreshSweepResult);
        c->refreshSweepBoxAndBuffDelegate.Remove(this, &UnchartedSweepResultView::ContinueSweepForBonus);
        c->sweepResultEndDelegate.Remove(this, &UnchartedSweepResultView::EndSweep);
    }
}

void UnchartedSweepResultView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbMaxReach = p.TryGet<Engine::UILabel>("core/maxReach");
    svSweepResult = p.TryGet<Engine::UIScrollView>("core/scroll");
    gdSweepResult = p.TryGet<Engine::UIGrid>("core/scroll/grid");
    // The centring component sits on the scroll view's own object, so without a scroll view there
    // is none to fetch.
    centerOn = svSweepResult ? svSweepResult->GetComponent<Engine::UICenterOnChild>() : nullptr;
    goSweepTemplate = gameObject()->Find("core/template");
    goMask = gameObject()->Find("inputMask");
    Show(goMask, true);
    Show(goSweepTemplate, false);
    // The first batch is started here from the result the controller already holds, without
    // waiting for a delegate. Template and grid must be bound by now, because AddRow drops a row
    // without a message when either is null.
    RefreshSweepResult();
    Label(lbTitle, Language::GetLanguageById(WordTitle));
    const UnchartedController* c = Ctl();
    Label(lbMaxReach, Language::GetLanguageById(WordMaxReach, c ? c->GetMaxPossibleFloorForSweep() : 0));
}

int32_t UnchartedSweepResultView::RowCount() const {
    return gdSweepResult ? static_cast<int32_t>(gdSweepResult->gameObject()->children().size()) : 0;
}

// Clones the template under the grid and places the copy by hand at the next free slot. Returns
// null when the template or the grid is missing, which TweenRow accepts, so the two calls can be
// nested.
Engine::SceneObject* UnchartedSweepResultView::AddRow(const std::string& text,
                                                      const std::vector<Game::GameResData>& rewards) {
    if (!goSweepTemplate || !gdSweepResult)
        return nullptr;
    Engine::SceneObject* row =
        Engine::SceneObject::Instantiate(goSweepTemplate.get(), gdSweepResult->gameObject());
    // The new row is already among the grid's children here, so the index is the count less one:
    // the third row is named "row2".
    row->name("row" + std::to_string(RowCount() - 1));
    if (auto* btn = row->GetComponent<MapNew::View::ClearMapResultBtnView>())
        btn->setData(text, rewards, 1, false);
    // The template is kept hidden, so the copy is filled first and switched on afterwards.
    row->SetActive(true);
    const float n = static_cast<float>(RowCount());
    // Rows run downwards from zero: with a cellHeight of 100 the first row sits at y 0 and the
    // third at (1 - 3) * 100 = -200.
    row->localPosition({0, (1 - n) * gdSweepResult->cellHeight, 0});
    ++_countForCurrentSweepRound;
    return row;
}

// The target comes from the current row count and not from the row itself, so it is the row's own
// slot only while that row is the last one.
void UnchartedSweepResultView::TweenRow(Engine::SceneObject* row) {
    if (!row || !gdSweepResult)
        return;
    const float n = static_cast<float>(RowCount());
    Engine::TweenPosition::Begin(row, m_animDuration, {0, (1 - n) * gdSweepResult->cellHeight, 0});
}

void UnchartedSweepResultView::RefreshSweepResult() {
    _countForCurrentSweepRound = 0;
    StartCoroutine(RefreshSweepResultCoroutine(), "RefreshSweepResultCoroutine");
}

Engine::Task UnchartedSweepResultView::RefreshSweepResultCoroutine() {
    // Only a batch that follows earlier rows pauses first; the first batch starts at once.
    if (RowCount() > 0)
        co_await Engine::WaitSeconds(1.0);
    // The items are copied because the loop waits between rows, and the controller's result could
    // be replaced or the controller gone before the loop ends.
    std::vector<Protocol::SweepSecretHoleInfo> items;
    if (const UnchartedController* c = Ctl(); c && c->SweepResult())
        items = *c->SweepResult();
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const std::string mark = UnchartedController::CritMark(item.source_crit());
        Engine::SceneObject* row =
            AddRow(Language::GetLanguageById(WordFloor, item.floor()),
                   UI::GameResUtil::ConvertGameResDataFromClientSource(&item.sources(), mark));
        // Three floors wait 1.0, 1.0 and 0.5 seconds, the shorter wait leading on to the box step.
        // An empty result skips the loop and goes straight there.
        co_await Engine::WaitSeconds(i + 1 == items.size() ? 0.5 : 1.0);
        TweenRow(row);
    }
    if (UnchartedController* c = Ctl())
        c->TryOpenBoxView(false);
    // Checked after TryOpenBoxView, so an end signalled during that call or during any earlier
    // wait is still drawn.
    if (_endSweep)
        ShowEndState();
}

void UnchartedSweepResultView::EndSweep() {
    _endSweep = true;
    // A running batch draws the end when its last row is out; with none running (the sweep refused, or the
    // chapter finished at a stop) nothing else would, and the masked screen could never be left.
    if (!IsCoroutineRunning("RefreshSweepResultCoroutine"))
        ShowEndState();
}

void UnchartedSweepResultView::ShowEndState() {
    Label(lbMaxReach, Language::GetLanguageById(WordEnd));
    // The finished list is the player's to scroll.
    if (Engine::UICenterOnChild* centre = centerOn.get())
        centre->enabled(false);
    Show(goMask, false);
}

void UnchartedSweepResultView::ContinueSweepForBonus() {
    StartCoroutine(BonusCoroutine(), "BonusCoroutine");
}

Engine::Task UnchartedSweepResultView::BonusCoroutine() {
    const UnchartedController* c = Ctl();
    // An empty reward list means no chest row; the waits and the next sweep follow all the same.
    if (c && !c->OpenBoxRewards().empty())
        TweenRow(AddRow(Language::GetLanguageById(WordChest), c->OpenBoxRewards()));
    co_await Engine::WaitSeconds(0.5);
    // Fetched again because the controller may have gone during the wait.
    c = Ctl();
    if (c && (c->ChooseBuffPropBaseValue() || c->ChooseBuffPropBasePercent())) {
        const auto& value = c->ChooseBuffPropBaseValue();
        const auto& percent = c->ChooseBuffPropBasePercent();
        // Either half of the buff may be absent, and the describing call then gets a null pointer
        // for it. The row itself carries no rewards, just the text.
        const std::string text =
            UI::UIUtil::GetPropertyDataDescribe(value ? &*value : nullptr, percent ? &*percent : nullptr);
        TweenRow(AddRow(Language::GetLanguageById(WordBuff, text), {}));
    }
    co_await Engine::WaitSeconds(0.5);
    if (UnchartedController* ctl = Ctl())
        ctl->TrySweep();
}

// Until _endSweep is set a click gives just a notice. The flag is set as soon as EndSweep runs,
// even if the last rows are still coming in.
void UnchartedSweepResultView::ClickClose() {
    if (_endSweep) {
        UI::BaseView::ClickClose();
        return;
    }
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordRunning));
}

void UnchartedSweepResultView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UnchartedController::SweepResultViewPath);
}

}  // namespace Zel::Uncharted::View
