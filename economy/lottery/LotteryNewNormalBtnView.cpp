/*
 * Runs a recruitment button whose layout sets the draw family and the one-draw or ten-draw
 * variant. RefreshTime takes prices and cooldowns from the lottery proxy and leaves the cost to
 * confirm in _resData. ClickBtn reads that cost to decide whether to ask first, and OpenBox checks
 * the held resources again before the controller sends the draw. A click therefore relies on the
 * state the last refresh left behind.
 */
#include "economy/lottery/LotteryNewNormalBtnView.h"

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryUtil.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "items/tips/ResSystemTips.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;
using Model::eLotteryType;
using U = LotteryViewUtil;

bool LotteryNewNormalBtnView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "type") {
        // A known key returns true even when its value is not an integer; the field then keeps its
        // earlier value.
        if (auto v = value.Int())
            type = static_cast<eLotteryType>(*v);
        return true;
    }
    if (key == "timesType") {
        if (auto v = value.Int())
            timesType = static_cast<Model::eLotteryNormalType>(*v);
        return true;
    }
    return false;
}

void LotteryNewNormalBtnView::Awake() {
    Engine::UIBinder parts(gameObject());
    spritePrice = parts.TryGet<Engine::UISprite>("spritePrice");
    labelPrice = parts.TryGet<Engine::UILabel>("labelPrice");
    labelTime = parts.TryGet<Engine::UILabel>("labelTime");
    labelDiscount = parts.TryGet<Engine::UILabel>("labelDiscount");
    labelDescT = gameObject()->Find("labelDescT");
    RegisterMessage("ClickBtn", [this](const Engine::MessageArg&) { ClickBtn(); });
}

void LotteryNewNormalBtnView::Start() {
    if (labelTime)
        labelTime->text("");
    if (labelDescT)
        UI::UIUtil::SetText(
            labelDescT.get(),
            Language::GetLanguageById(WordDescription, timesType == Model::eLotteryNormalType::One ? 1 : 10));
    // Runs after Awake has bound the parts, and gives _resData its first value, without which a
    // click would skip the confirmation.
    RefreshTime();
}

void LotteryNewNormalBtnView::RefreshTime() {
    const Model::LotteryProxy* proxy = Model::LotteryProxy::Instance();
    if (!proxy)
        return;
    const int32_t t = static_cast<int32_t>(type);
    // Cooldown slots are numbered by eRecoverTime and not by eLotteryType, so the family has to go
    // through TypeReplace first.
    const uint32_t cd = proxy->GetCDTimerByType(Model::LotteryProxy::TypeReplace(t));
    U::Show(labelDiscount.get(), false);
    U::Show(spritePrice.get(), cd > 0);
    // The ten-draw variant ignores the cooldown: it shows a price and its icon in every case, and
    // puts a cost in _resData for the copper and hero families.
    if (timesType != Model::eLotteryNormalType::One) {
        if (labelTime)
            labelTime->text("");
        if (labelPrice)
            labelPrice->text(proxy->GetTenPriceStrByType(t));
        U::Show(spritePrice.get(), true);
        U::SetIconByType(spritePrice.get(), t, true);
        if (type == eLotteryType::Easy)
            _resData = proxy->GetEasyGameRes(true);
        else if (type == eLotteryType::Normal)
            _resData = proxy->GetNormalGameRes(true);
        const std::string badge =
            proxy->GetDiscoutsByType(static_cast<uint32_t>(Model::ELotteryDiscountType::HeroLottery));
        if (labelDiscount && !badge.empty()) {
            labelDiscount->text(badge);
            U::Show(labelDiscount.get(), true);
        }
        return;
    }
    // A copper draw is free only while free draws are left, whatever its cooldown says.
    const bool free = cd == 0 && (type != eLotteryType::Easy || proxy->EasyLotteryTimes() > 0);
    // Clearing _resData makes ClickBtn go straight to OpenBox, as a free draw has no cost to
    // confirm. The price icon is already hidden here, because free implies a cooldown of 0.
    if (free) {
        _resData.reset();
        if (labelTime)
            labelTime->text("");
        if (labelPrice)
            labelPrice->text(Language::GetLanguageById(U::WordFree));
        return;
    }
    // A copper button can get here with a cooldown of 0 when its free draws are used up; the label
    // then stays empty, and the icon hidden above is shown again below.
    if (labelTime)
        labelTime->text(cd > 0 ? U::Countdown(cd) : "");
    if (labelPrice)
        labelPrice->text(proxy->GetOnePriceStrByType(t));
    U::Show(spritePrice.get(), true);
    U::SetIconByType(spritePrice.get(), t, false);
    if (type == eLotteryType::Easy)
        _resData = proxy->GetEasyGameRes(false);
    else if (type == eLotteryType::Normal)
        _resData = proxy->GetNormalGameRes(false);
}

void LotteryNewNormalBtnView::ClickBtn() {
    // Two cases skip the question: the player has switched it off for today, or the last refresh
    // left no cost. The astrology and ghost families never set one.
    if (UI::GameUtil::GetTodayAlert(TODAY_KEY) || !_resData) {
        OpenBox();
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* alert = ui ? ui->Open<Treasure::View::TreasureAlertResView>(TREASURE_ALERT_RES_VIEW) : nullptr;
    // If the prompt cannot be opened, the draw goes ahead without it, so that the button still
    // works.
    if (!alert) {
        OpenBox();
        return;
    }
    alert->currData(*_resData);
    alert->Content(Language::GetLanguageById(WordConfirm));
    // The answer can come after the button is gone, so the callback holds a reference and tests it
    // instead of capturing this. The choice for today is stored either way.
    Engine::Ref<LotteryNewNormalBtnView> self(this);
    alert->CallBack([self](bool neverToday) {
        if (neverToday)
            UI::GameUtil::SetTodayNeverAlert(TODAY_KEY);
        if (LotteryNewNormalBtnView* button = self.get())
            button->OpenBox();
    });
}

void LotteryNewNormalBtnView::OpenBox() {
    const Model::LotteryProxy* proxy = Model::LotteryProxy::Instance();
    Controller::LotteryController* controller = Controller::LotteryController::Instance();
    if (!proxy || !controller)
        return;
    const int32_t t = static_cast<int32_t>(type);
    const bool isTen = timesType == Model::eLotteryNormalType::Ten;
    const std::string price = timesType == Model::eLotteryNormalType::One ? proxy->GetOnePriceStrByType(t)
                              : isTen                                     ? proxy->GetTenPriceStrByType(t)
                                                                          : std::string();
    // A free draw is recognised by comparing the price text with the free text, so both must come
    // from the same wording. Ten-draw prices never have that text and always go through the check.
    if (price != Language::GetLanguageById(U::WordFree) &&
        (type == eLotteryType::Easy || type == eLotteryType::Normal)) {
        const Game::GameResData cost = timesType == Model::eLotteryNormalType::Easy
                                           ? Game::GameResData()
                                           : Model::LotteryUtil::GetCostBaseRes(t, isTen);
        // Holding exactly the cost is enough: with a cost of 10, 10 held passes and 9 shows the
        // shortage tip, and nothing is sent.
        if (Model::LotteryUtil::Held(cost) < cost.count) {
            ResSystemTips::ResSystemTips::ShowResTips(Model::LotteryUtil::GetCostShowBaseRes(t, isTen),
                                                      Game::ResTipsType::Lack, std::nullopt);
            return;
        }
    }
    controller->C2SOpenBox(t, static_cast<int32_t>(timesType));
}

}  // namespace Zel::Lottery::View
