/*
 * Shows the next unclaimed function reward and sends the claim for it. Start fills the view and
 * then subscribes ShowNextRewardInfo to GameProxy's refresh event, so the view moves on when that
 * event fires, not when the button is clicked. Each pass overwrites the labels, stores the
 * function id for the claim and rebuilds the reward icons; with no reward left it closes the view.
 */
#include "home/mainui/FunctionOpenRewardView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/EPrizeType.h"
#include "game/FunctionData.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/FunctionIcon.h"

namespace Zel::MainUI {

using GameBase::Language::Language;

void FunctionOpenRewardView::Awake() {
    const Engine::UIBinder bind(gameObject());
    bind.Bind(lbTitle, "lbTitle");
    bind.Bind(lbName, "lbName");
    bind.Bind(lbDesc, "lbDesc");
    bind.Bind(lbConditionWord, "lbConditionWord");
    bind.Bind(lbReceiveBtn, "btnGetReward/lbReceiveBtn");
    bind.Bind(sprFunctionIcon, "sprFunctionIcon");
    bind.Bind(btnGetReward, "btnGetReward");
    bind.Bind(tblRewards, "tblRewards");
    resRoot = gameObject()->Find("resRoot");
    // The handlers are reached by message name, so these strings must match what the layout's
    // buttons send.
    RegisterMessage("ClickReceiveReward", [this](const Engine::MessageArg&) { ClickReceiveReward(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void FunctionOpenRewardView::Start() {
    SetLabel(lbTitle.get(), Language::GetLanguageById(10021000));
    SetLabel(lbReceiveBtn.get(), Language::GetLanguageById(10021002));
    ShowNextRewardInfo();
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->refreshFunctionRewardHandler.Add(this, &FunctionOpenRewardView::ShowNextRewardInfo);
        m_subscribed = true;
    }
}

// Unsubscribes only if Start subscribed, so the event does not keep a handler into a destroyed
// view.
void FunctionOpenRewardView::OnDestroy() {
    if (m_subscribed)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->refreshFunctionRewardHandler.Remove(this, &FunctionOpenRewardView::ShowNextRewardInfo);
}

// A label missing from the layout is skipped, and the rest of the view still fills.
void FunctionOpenRewardView::SetLabel(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void FunctionOpenRewardView::ShowNextRewardInfo() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    auto r = game ? game->NextFunctionOpenReward() : nullptr;
    // Also taken when there is no GameProxy. Past this point game is not null, since r was
    // obtained through it.
    if (!r) {
        RealClose();
        return;
    }
    // ClickReceiveReward sends this id, so the claim names the function on display.
    functionId = r->functionId;
    if (Engine::UISprite* icon = sprFunctionIcon.get())
        UI::SetFunctionIcon(icon, *r);
    SetLabel(lbName.get(), Language::GetLanguageById(r->functionNameWordsId));
    SetLabel(lbDesc.get(), Language::GetLanguageById(r->wordsId));
    SetLabel(lbConditionWord.get(), Language::GetLanguageById(10021001, r->playerLevel));
    // The button and the condition text exclude each other. For an opening level of 15, a player
    // at 14 sees the condition and a player at 15 sees the button.
    const uint32_t level = game->GetBaseRes(Game::EBaseResType::Level);
    if (Engine::UIButton* b = btnGetReward.get())
        b->gameObject()->SetActive(level >= r->playerLevel);
    if (Engine::UILabel* c = lbConditionWord.get())
        c->gameObject()->SetActive(level < r->playerLevel);
    Engine::UITable* layout = tblRewards.get();
    // The texts, the id and the button are already set by now, so a layout without a table loses
    // only the icons.
    if (!layout)
        return;
    Engine::SceneObject* table = layout->gameObject();
    while (table->childCount() > 0) Engine::SceneObject::DestroyImmediate(table->GetChild(0));
    // The table was emptied just above with immediate destruction: the loop there ends on
    // childCount, and old icons must not be laid out beside the new ones.
    for (const Game::GameResData& reward : r->reward) {
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(table);
        if (!icon)
            continue;
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->isShowCount = true;
        icon->isShowName = false;
        icon->Scale(70);
        icon->GameResData(reward);
    }
    // Runs after all icons are added, so one pass arranges the full set.
    layout->Reposition();
}

// Only sends the request; the view keeps showing this function until the refresh event arrives.
void FunctionOpenRewardView::ClickReceiveReward() {
    if (auto* controller = Game::GameController::Instance())
        controller->RequestGetPrize(static_cast<int32_t>(Game::EPrizeType::FunctionReward), functionId);
}

void FunctionOpenRewardView::ClickClose() {
    RealClose();
}

// Closes by prefab path through UIMgr; the click, the message and an empty reward list all end
// here.
void FunctionOpenRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::MainUI
