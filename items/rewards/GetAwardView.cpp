/*
 * Builds a cell for each reward up front, hides them a frame later and then reveals them through a
 * chain of timers. Start takes its list from GetAwardProxy, so that list has to be filled before
 * the pop-up starts. Clicks and the self-close timers both go through ClickClose, which asks the
 * UI manager to close the pop-up. The finishing action waits for OnDestroy, so it also runs when a
 * newer pop-up takes this one's place.
 */
#include "items/rewards/GetAwardView.h"

#include "engine/motion/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/templateAward.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::GetAward::View {

using GameBase::MDebug;
using GameBase::Language::Language;

void GetAwardView::Awake() {
    Engine::SceneObject* o = gameObject();
    core = o->Find("core");
    if (Engine::SceneObject* s = o->Find("core/scrollView"))
        scrollView = s->GetComponent<Engine::UIScrollView>();
    grid = o->Find("core/scrollView/grid");
    gridTitle = o->Find("core/gridTitle");
    templ = o->Find("core/template");
    titleLabelT = o->Find("core/titleLabelT");
    // The mask raised here stays up while the cells are built; FirstFrame lowers it after the
    // first reveal.
    UI::Alert::HideMaskView();
    UI::Alert::ShowMaskView();
    if (templ)
        templ->SetActive(false);
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

void GetAwardView::Start() {
    if (titleLabelT)
        UI::UIUtil::SetText(titleLabelT.get(), Language::GetLanguageById(WordTitle));
    // The vector is copied, so a later InitAward does not change what this pop-up shows.
    if (Model::GetAwardProxy* proxy = Model::GetAwardProxy::Instance())
        _listAward = proxy->GetAwardList();
    Invoke("CanClose", CAN_CLOSE_DELAY, [this] { _canClose = true; });
    if (grid) {
        // Detaching a child changes the grid's children, so the pointers are collected before the
        // loop that detaches them.
        std::vector<Engine::SceneObject*> old;
        for (const auto& child : grid->children()) old.push_back(child.get());
        for (Engine::SceneObject* child : old) {
            child->SetParent(nullptr);
            Engine::SceneObject::Destroy(child);
        }
    }
    // InitAward leaves either titles alone or no titles at all, so the first entry decides the
    // layout for the whole list.
    mIsPlayerTitleReward =
        !_listAward.empty() && _listAward.front()->eGameResType == Game::EGameResType::TITLE;
    Engine::SceneObject* parent = mIsPlayerTitleReward ? gridTitle.get() : grid.get();
    if (!parent)
        parent = gameObject();
    const std::string sound = Game::GameData::GetGameData().soundUIgetItem;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    for (const auto& reward : _listAward) {
        if (!templ) {
            MDebug::LogError("reward pop-up without its cell prototype");
            break;
        }
        Engine::SceneObject* cell = Engine::SceneObject::Instantiate(templ.get(), parent);
        // The cell stays hidden until its owner and data are set.
        cell->SetActive(false);
        transformList.emplace_back(cell);
        if (auto* t = cell->GetComponent<templateAward>()) {
            t->ownerView = gameObject();
            t->SetData(*reward);
            t->ShowUIEffect(true);
        }
        cell->SetActive(true);
        // The sound is played once per reward while the cells are built, not when each one is
        // revealed.
        if (ui && !sound.empty())
            UI::SoundMgr::PlayEff(ui->gameObject(), sound);
    }
    if (mIsPlayerTitleReward) {
        if (gridTitle)
            if (auto* g = gridTitle->GetComponent<Engine::UIGrid>())
                g->Reposition();
    } else {
        if (grid)
            if (auto* g = grid->GetComponent<Engine::UIGrid>())
                g->Reposition();
        if (scrollView)
            scrollView->ResetPosition();
    }
    StartCoroutine(FirstFrame(), "FirstFrame");
}

// Waits one frame with the cells active and laid out, then hides them all so that Reveal can bring
// them back in order.
Engine::Task GetAwardView::FirstFrame() {
    co_await Engine::NextFrame();
    for (const auto& cell : transformList)
        if (cell)
            cell->SetActive(false);
    if (transformList.empty()) {
        // Nothing to show: lift the mask and leave as soon as clicks would be taken.
        UI::Alert::HideMaskView();
        // This timer starts a frame after the equally long CanClose timer in Start, so closing is
        // already allowed when it fires.
        Invoke("SelfClose", CAN_CLOSE_DELAY, [this] { ClickClose(); });
        co_return;
    }
    Reveal(0);
    UI::Alert::HideMaskView();
}

// Shows one cell and arms the timer for the next. With three cells the reveals come at 0, 0.2 and
// 0.4 s, LastShown at 0.6 s and the self-close at 2.6 s. A cell that is gone is skipped but still
// counted, so the chain goes on to its end.
void GetAwardView::Reveal(size_t index) {
    if (index >= transformList.size())
        return;
    if (Engine::SceneObject* cell = transformList[index].get()) {
        cell->SetActive(true);
        cell->localScale({REVEAL_SCALE, REVEAL_SCALE, 1});
        if (auto* tween = Engine::TweenScale::Begin(cell, REVEAL_SECONDS, {1, 1, 1}))
            tween->from = {REVEAL_SCALE, REVEAL_SCALE, 1};
    }
    m_revealed = index + 1;
    if (index + 1 < transformList.size()) {
        Invoke("Reveal", NEXT_REVEAL_DELAY, [this, index] { Reveal(index + 1); });
        return;
    }
    Invoke("LastShown", NEXT_REVEAL_DELAY, [this] {
        UI::Alert::HideMaskView();
        Invoke("SelfClose", SELF_CLOSE_DELAY, [this] { ClickClose(); });
    });
}

void GetAwardView::ClickClose() {
    if (!_canClose)
        return;
    // A pop-up already replaced by a newer one must not close its successor.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

void GetAwardView::OnDestroy() {
    // A pop-up replaced by a newer one leaves the mask to its successor.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* current = ui ? ui->Get(PrefabPath) : nullptr;
    if (!current || current == gameObject())
        UI::Alert::HideMaskView();
    if (onFinishAction) {
        // The action is moved out and the member cleared before the call, so it cannot run a
        // second time from this view.
        auto act = std::move(onFinishAction);
        onFinishAction = nullptr;
        act();
    }
}

}  // namespace Zel::GetAward::View
