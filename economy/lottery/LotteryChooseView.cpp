/*
 * Lets the player choose a single or a ten draw of one family and sends the choice to
 * LotteryController. Whoever opens the window passes the family to Type, which fills every label,
 * icon and button state from the proxy. A click runs CallLotteryHandler, which may stop at a
 * shortage tip. The window stays open until the proxy's openRewardHandler event opens the results
 * window, and then closes itself.
 */
#include "economy/lottery/LotteryChooseView.h"

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryRewardView.h"
#include "economy/lottery/LotteryUtil.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "items/tips/ResSystemTips.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;
using Model::eLotteryType;
using Model::LotteryProxy;
using U = LotteryViewUtil;

void LotteryChooseView::RegisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance())
        p->openRewardHandler.Add(this, &LotteryChooseView::OpenRewardHandler);
}

void LotteryChooseView::UnregisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance())
        p->openRewardHandler.Remove(this, &LotteryChooseView::OpenRewardHandler);
}

void LotteryChooseView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    labelDes = parts.TryGet<Engine::UILabel>("core/labelDes");
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    labelNeedNum = parts.TryGet<Engine::UILabel>("core/labelNeedNum");
    btnOneTimes = gameObject()->Find("core/btnOneTimes");
    btnTenTimes = gameObject()->Find("core/btnTenTimes");
    labelBtnLabelOne = parts.TryGet<Engine::UILabel>("core/btnOneTimes/labelBtnLabelOne");
    labelBtnLabelTen = parts.TryGet<Engine::UILabel>("core/btnTenTimes/labelBtnLabelTen");
    labelOnePrice = parts.TryGet<Engine::UILabel>("core/btnOneTimes/labelOnePrice");
    labelTenPrice = parts.TryGet<Engine::UILabel>("core/btnTenTimes/labelTenPrice");
    spriteOnePrice = parts.TryGet<Engine::UISprite>("core/btnOneTimes/spriteOnePrice");
    spriteTenPrice = parts.TryGet<Engine::UISprite>("core/btnTenTimes/spriteTenPrice");
    RegisterMessage("ClickOne", [this](const Engine::MessageArg&) { CallLotteryHandler(onceType); });
    RegisterMessage("ClickTen", [this](const Engine::MessageArg&) { CallLotteryHandler(tenType); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
}

// Animates the core node when it is set, otherwise the whole window; CloseHandler makes the same
// choice so that both animations move the same node.
void LotteryChooseView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
}

// Call this after InitFixedObjects, as labels not yet found are skipped and nothing fills them
// later. Without a proxy the family is stored but nothing is drawn.
void LotteryChooseView::Type(eLotteryType value) {
    type = value;
    const LotteryProxy* p = LotteryProxy::Instance();
    if (!p)
        return;
    const int32_t t = static_cast<int32_t>(type);
    if (labelDes)
        labelDes->text(p->GetDesStrByType(t));
    if (labelTenPrice)
        labelTenPrice->text(p->GetTenPriceStrByType(t));
    if (labelBtnLabelOne)
        labelBtnLabelOne->text(Language::GetLanguageById(WordOne));
    if (labelBtnLabelTen)
        labelBtnLabelTen->text(Language::GetLanguageById(WordTen));
    U::SetIconByType(spriteOnePrice.get(), t, false);
    U::SetIconByType(spriteTenPrice.get(), t, true);
    if (labelOnePrice)
        labelOnePrice->text(p->GetOnePriceStrByType(t));
    U::SetButtonState(btnTenTimes.get(), p->GetLotteryBtnEnabledByType(t, 10),
                      p->GetLotteryBtnColorType(t, 10));
    U::SetButtonState(btnOneTimes.get(), p->GetLotteryBtnEnabledByType(t, 1),
                      p->GetLotteryBtnColorType(t, 1));
    if (labelTitle)
        labelTitle->text(p->GetTitleStrByType(t));
    // The countdown to a rare reward is kept by the controller, not the proxy, so without a
    // controller the label is left as it is.
    const auto* c = Controller::LotteryController::Instance();
    if (!labelNeedNum || !c)
        return;
    // Every family but Easy counts down to a rare hero. Easy counts down to rare equipment when
    // lotteryMode is not 0, and hides the label in mode 0. In both countdowns a remainder of 0
    // selects the separate "next" wording instead of printing a zero.
    if (type != eLotteryType::Easy) {
        U::Show(labelNeedNum.get(), true);
        const uint32_t n = c->NextRareRemainCount();
        labelNeedNum->text(n > 0 ? Language::GetLanguageById(WordRareHero, n)
                                 : Language::GetLanguageById(WordRareHeroNext));
    } else if (Game::GameData::GetGameData().lotteryMode != 0) {
        U::Show(labelNeedNum.get(), true);
        const uint32_t n = c->NextRareEquipRemainCount();
        labelNeedNum->text(n > 0 ? Language::GetLanguageById(WordRareEquip, n)
                                 : Language::GetLanguageById(WordRareEquipNext));
    } else {
        U::Show(labelNeedNum.get(), false);
    }
}

void LotteryChooseView::CallLotteryHandler(ELotteryBtnType state) {
    const LotteryProxy* p = LotteryProxy::Instance();
    Controller::LotteryController* c = Controller::LotteryController::Instance();
    if (!p || !c)
        return;
    const int32_t t = static_cast<int32_t>(type);
    const bool isTen = state == ELotteryBtnType::Ten;
    // While the single draw is free neither button checks a cost here; the server's reply decides.
    const std::string price = p->GetOnePriceStrByType(t);
    // The free state is recognised by comparing the displayed price with the free word, so
    // GetOnePriceStrByType must keep returning exactly that text. Families other than Easy and
    // Normal skip the check and go straight to the controller.
    if (price != Language::GetLanguageById(U::WordFree) &&
        (type == eLotteryType::Easy || type == eLotteryType::Normal)) {
        const Game::GameResData cost = Model::LotteryUtil::GetCostBaseRes(t, isTen);
        // Holding exactly the cost is enough: with a cost of 10, 9 held shows the tip and sends
        // nothing, 10 held goes on.
        if (Model::LotteryUtil::Held(cost) < cost.count) {
            // The tip shows GetCostShowBaseRes, a separate lookup from the cost compared above, so
            // a change to one may need a change to the other.
            ResSystemTips::ResSystemTips::ShowResTips(Model::LotteryUtil::GetCostShowBaseRes(t, isTen),
                                                      Game::ResTipsType::Lack, std::nullopt);
            return;
        }
    }
    c->C2SOpenBox(t, static_cast<int32_t>(state));
}

// OpenBoxRet triggers the hand-over before it passes the reply to OpecBox, so the results window
// is there when the results arrive.
void LotteryChooseView::OpenRewardHandler() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // A results window that is already opening is neither opened again nor given a type, yet this
    // pop-up closes in either case.
    if (ui && !ui->IsOpening(LotteryRewardView::PrefabPath))
        if (auto* view = ui->Open<LotteryRewardView>(LotteryRewardView::PrefabPath)) {
            lotteryRewardView = view;
            view->Type(type);
        }
    CloseHandler();
}

// Starts the closing animation and hands it the name of RealClose, which does the actual removal.
// The name is passed as a string, so renaming the method means changing it here too.
void LotteryChooseView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void LotteryChooseView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Lottery::View
