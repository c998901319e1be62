#include "home/mainui/FunctionOpenRewardView.h"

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
    RegisterMessage("ClickReceiveReward", [this](const Engine::MessageArg&) { ClickReceiveReward(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void FunctionOpenRewardView::Start() {
    SetLabel("lbTitle", Language::GetLanguageById(10021000));
    SetLabel("lbReceiveBtn", Language::GetLanguageById(10021002));
    ShowNextRewardInfo();
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->refreshFunctionRewardHandler.Add(this, &FunctionOpenRewardView::ShowNextRewardInfo);
        m_subscribed = true;
    }
}

void FunctionOpenRewardView::OnDestroy() {
    if (m_subscribed)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->refreshFunctionRewardHandler.Remove(this, &FunctionOpenRewardView::ShowNextRewardInfo);
}

void FunctionOpenRewardView::SetLabel(const char* name, const std::string& text) {
    if (Engine::SceneObject* o = gameObject()->FindDeep(name))
        if (auto* label = o->GetComponent<Engine::UILabel>())
            label->text(text);
}

void FunctionOpenRewardView::ShowNextRewardInfo() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    auto r = game ? game->NextFunctionOpenReward() : nullptr;
    if (!r) {
        RealClose();
        return;
    }
    functionId = r->functionId;
    if (Engine::SceneObject* o = gameObject()->FindDeep("sprFunctionIcon"))
        UI::SetFunctionIcon(o->GetComponent<Engine::UISprite>(), *r);
    SetLabel("lbName", Language::GetLanguageById(r->functionNameWordsId));
    SetLabel("lbDesc", Language::GetLanguageById(r->wordsId));
    SetLabel("lbConditionWord", Language::GetLanguageById(10021001, r->playerLevel));
    const uint32_t level = game->GetBaseRes(Game::EBaseResType::Level);
    if (Engine::SceneObject* b = gameObject()->FindDeep("btnGetReward"))
        b->SetActive(level >= r->playerLevel);
    if (Engine::SceneObject* c = gameObject()->FindDeep("lbConditionWord"))
        c->SetActive(level < r->playerLevel);
    Engine::SceneObject* table = gameObject()->FindDeep("tblRewards");
    if (!table)
        return;
    while (table->childCount() > 0) Engine::SceneObject::DestroyImmediate(table->GetChild(0));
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
    if (auto* layout = table->GetComponent<Engine::UITable>())
        layout->Reposition();
}

void FunctionOpenRewardView::ClickReceiveReward() {
    if (auto* controller = Game::GameController::Instance())
        controller->RequestGetPrize(static_cast<int32_t>(Game::EPrizeType::FunctionReward), functionId);
}

void FunctionOpenRewardView::ClickClose() {
    RealClose();
}

void FunctionOpenRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::MainUI
