/*
 * Gives the draw buttons their common life cycle: the layout sets the family, Awake finds the
 * child widgets, and Start fills the fixed parts before it calls the subclass hooks. Subclasses
 * supply the description word and the background and may override OnCreated and RefreshTime.
 */
#include "economy/lottery/LotteryBtnView.h"

#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;

// True means the key is known, even if its value is no integer; type then keeps its earlier value.
bool LotteryBtnView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "type") {
        if (auto v = value.Int())
            type = static_cast<Model::eLotteryType>(*v);
        return true;
    }
    return false;
}

void LotteryBtnView::Awake() {
    Engine::UIBinder parts(gameObject());
    spritePrice = parts.TryGet<Engine::UISprite>("spritePrice");
    labelPrice = parts.TryGet<Engine::UILabel>("labelPrice");
    labelTime = parts.TryGet<Engine::UILabel>("labelTime");
    labelDiscount = parts.TryGet<Engine::UILabel>("labelDiscount");
    labelBuyNum = parts.TryGet<Engine::UILabel>("labelBuyNum");
    labelGiveNum = parts.TryGet<Engine::UILabel>("labelGiveNum");
    textureBg = parts.TryGet<Engine::UITexture>("textureBg");
    labelDescT = gameObject()->Find("labelDescT");
    reminder = gameObject()->Find("reminder");
}

void LotteryBtnView::Start() {
    if (labelTime)
        labelTime->text("");
    if (labelDescT)
        UI::UIUtil::SetText(labelDescT.get(), Language::GetLanguageById(DescriptionWord()));
    // Tests the first character, so a subclass without a background returns "" and must not return
    // null.
    if (*Background())
        UI::ViewParts::LanguageMaterial(textureBg.get(), Background());
    // The subclass hook runs first, so whatever it sets up is ready for the first RefreshTime.
    OnCreated();
    RefreshTime();
}

void LotteryBtnView::SetReminderVisible(bool isShow) {
    LotteryViewUtil::Show(reminder.get(), isShow);
}

// TypeReplace turns the family into its cooldown slot. Without a proxy the result is 0, which
// reads like a finished cooldown.
uint32_t LotteryBtnView::Cooldown() const {
    const Model::LotteryProxy* proxy = Model::LotteryProxy::Instance();
    return proxy ? proxy->GetCDTimerByType(Model::LotteryProxy::TypeReplace(Type())) : 0;
}

}  // namespace Zel::Lottery::View
