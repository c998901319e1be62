/*
 * Keeps one number in resultNum and moves it by steps or by a held button. The host passes start
 * number, callback and limit through Init; the step handlers and the delayed jump then end in
 * Changed, which redraws the label and calls back. The fields isMax and isDo carry a press from
 * Hold to the timer, and ClickRelease ends it.
 */
#include "items/itembag/SelectNumView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "game/GameData.h"

namespace Zel::Item::View {

void SelectNumView::Awake() {
    Bind();
    RegisterMessage("ClickAddOne", [this](const Engine::MessageArg&) { ClickAddtionMultipeHandler(m_one); });
    RegisterMessage("ClickAddTen", [this](const Engine::MessageArg&) { ClickAddtionMultipeHandler(m_ten); });
    RegisterMessage("ClickMinusOne", [this](const Engine::MessageArg&) { ClickMinusMultipeHandler(m_one); });
    RegisterMessage("ClickMinusTen", [this](const Engine::MessageArg&) { ClickMinusMultipeHandler(m_ten); });
    RegisterMessage("ClickMaxPress", [this](const Engine::MessageArg&) { ClickMaxPress(); });
    RegisterMessage("ClickMinPress", [this](const Engine::MessageArg&) { ClickMinPress(); });
    RegisterMessage("ClickRelease", [this](const Engine::MessageArg&) { ClickRelease(); });
}

// Awake and Init both call this, so either may come first. The flag is raised before the lookup,
// which therefore runs once; a label missing then is not searched for again.
void SelectNumView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    lbAddBtn = parts.TryGet<Engine::UILabel>("btnAddTen/Label");
    lbReduceBtn = parts.TryGet<Engine::UILabel>("btnMinusTen/Label");
    lbCurrNum = parts.TryGet<Engine::UILabel>("lbCurrNum");
}

void SelectNumView::Init(int32_t start, std::function<void(int32_t)> change, int32_t limit, uint32_t id) {
    Bind();
    resultNum = start;
    numChangeAction = std::move(change);
    mid = id;
    if (lbAddBtn)
        lbAddBtn->text("+" + std::to_string(m_ten));
    if (lbReduceBtn)
        lbReduceBtn->text("-" + std::to_string(m_ten));
    if (lbCurrNum)
        lbCurrNum->text(std::to_string(resultNum));
    maxLimit = limit;
}

// resultNum is already stored when the callback runs, so the host finds the same value in the
// field and in the argument.
void SelectNumView::Changed() {
    if (lbCurrNum)
        lbCurrNum->text(std::to_string(resultNum));
    if (numChangeAction)
        numChangeAction(resultNum);
}

void SelectNumView::ClickAddtionMultipeHandler(int32_t step) {
    const Game::GameData& g = Game::GameData::GetGameData();
    // The rob-protection items are counted one purchase at a time.
    if (mid != 0 && (mid == g.normalRobAvoidItem.subId || mid == g.highRobAvoidItem.subId))
        return;
    // The 64-bit sum cannot overflow before the cut: 95 + 10 with a limit of 99 gives 99. A start
    // number above the limit is also pulled down here.
    resultNum = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(resultNum) + step, maxLimit));
    Changed();
}

void SelectNumView::ClickMinusMultipeHandler(int32_t step) {
    const int64_t next = static_cast<int64_t>(resultNum) - step;
    // 5 - 10 gives -5 and is stored as 1.
    resultNum = next < 1 ? 1 : static_cast<int32_t>(next);
    Changed();
}

void SelectNumView::Hold(bool toMax) {
    isMax = toMax;
    isDo = true;
    // Drops a jump still pending, so a new press starts the full delay again, in its own
    // direction.
    CancelInvoke("HoldJump");
    Invoke("HoldJump", HOLD_SECONDS, [this] {
        if (!isDo)
            return;
        resultNum = isMax ? maxLimit : 1;
        Changed();
    });
}

void SelectNumView::ClickMaxPress() {
    Hold(true);
}
void SelectNumView::ClickMinPress() {
    Hold(false);
}

void SelectNumView::ClickRelease() {
    // Cancels the jump; the cleared flag also stops the lambda should it still run.
    isDo = false;
    CancelInvoke("HoldJump");
}

}  // namespace Zel::Item::View
