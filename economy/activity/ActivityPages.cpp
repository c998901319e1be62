/*
 * Gives the activity pages shared steps for reward icons, pictures, words, prices and store
 * payments. The helpers keep no state of their own; the tap limit lives in the PaymentGuard that
 * the caller owns, so each guard counts its own taps. For a shop good, the price is read in
 * hundredths and formatted by the other PriceText, and the resulting text suits ShowMoneyPrice.
 * Widgets passed as null are skipped, so a page may lack some of its parts.
 */
#include "economy/activity/ActivityPages.h"

#include <algorithm>
#include <cstdio>

#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/recharge/RechargeShopType.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "platform/SdkBase.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

void ActivityPages::FillRewards(Engine::UIGrid* grid, const std::vector<Protocol::ClientSource>& sources,
                                float scale, bool showName, bool showEffect) {
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    for (const Protocol::ClientSource& source : sources) {
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid->gameObject());
        if (!icon)
            continue;
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->isShowCount = true;
        icon->isShowName = showName;
        icon->isShowEffect = showEffect;
        icon->GameResData(UI::GameResUtil::ConvertGameResDataFromClientSource(source));
        // The scale is a percentage: 70 shrinks the icon to 0.7 in width and height and leaves its
        // depth at 1.
        icon->gameObject()->localScale({scale / 100, scale / 100, 1});
    }
    grid->Reposition();
}

bool PaymentGuard::Pass() {
    const double now = Engine::Time::realtimeSinceStartup();
    // m_any lets the first tap through even if the clock is still below one second. After a tap
    // accepted at 10.0, taps at 10.8 and exactly 11.0 are refused and one at 11.1 passes. A
    // refused tap does not move _time, so steady tapping cannot extend the wait.
    if (m_any && now - _time <= _interval)
        return false;
    m_any = true;
    _time = now;
    return true;
}

void ActivityPages::Recharge(PaymentGuard& guard, uint32_t shopId) {
    // The guard is spent before the platform is looked up, so a tap counts even when there is no
    // platform object.
    if (!guard.Pass())
        return;
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->Recharge(shopId);
}

std::string ActivityPages::PriceText(const Recharge::Model::RechargeShopGoodsInfo& goods) {
    const uint64_t price = Recharge::Model::RechargeShopProxy::GetCurrentPrice(goods, 1);
    // Capped so that a larger price does not wrap round in 32 bits: 4294967296 would become 0, but
    // is shown as 42,949,672.95.
    return PriceText(static_cast<uint32_t>(std::min<uint64_t>(price, UINT32_MAX)));
}

bool ActivityPages::YuanChannel() {
    return UI::GameResUtil::ProcessPriceUnitDisplay() == "currency_rmb";
}

std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo> ActivityPages::ActivityGoods(uint32_t goodsId) {
    const Recharge::Model::RechargeShopProxy* shop = Recharge::Model::RechargeShopProxy::Instance();
    // Goods id 0 stands for no good and returns null without a search.
    if (!shop || goodsId == 0)
        return nullptr;
    for (const auto& goods : shop->GetGoodsInfos(Recharge::Model::RechargeShopType::RechargeActivity))
        if (goods && goods->goodsId == goodsId)
            return goods;
    return nullptr;
}

void ActivityPages::ShowHeroFigure(Engine::UITexture* texture, uint32_t heroId) {
    if (!texture)
        return;
    auto hero = Hero::Model::HeroData::GetHeroData(heroId);
    // The hero is tested first, so a missing one is not passed on to the loader, and halfBody is
    // read just when both tests succeed.
    const bool found = hero && Hero::Model::HeroUtil::LoadHeroBodyMat(hero.get()).has_value();
    texture->material(found ? "texture_hero/" + hero->halfBody + "/b0_m" : std::string());
}

void ActivityPages::ShowTexture(Engine::UITexture* texture, const std::string& path) {
    if (!texture)
        return;
    UI::UIUtil::SetLanguageTexture(texture, path);
}

void ActivityPages::ShowWords(Engine::SceneObject* root, std::initializer_list<Word> words) {
    if (!root)
        return;
    for (const Word& word : words)
        if (Engine::SceneObject* o = root->Find(word.path))
            if (auto* label = o->GetComponent<Engine::UILabel>())
                label->text(word.id == 0 ? std::string()
                                         : GameBase::Language::Language::GetLanguageById(word.id));
}

void ActivityPages::Pulse(Engine::TweenScale* tween, bool on) {
    if (!tween)
        return;
    if (on) {
        tween->ResetToBeginning();
        tween->PlayForward();
        return;
    }
    // Stopping the tween can leave the button at a size from the middle of its pulse, hence the
    // reset of the scale.
    tween->enabled(false);
    tween->gameObject()->localScale(Engine::Vector3::one());
}

void ActivityPages::ShowMoneyPrice(Engine::UISprite* sprite, Engine::UILabel* label,
                                   Engine::UISprite* ynSprite, Engine::UILabel* ynLabel,
                                   const std::string& price) {
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    if (sprite) {
        if (ui)
            sprite->atlas(ui->GetAtlas("main"));
        sprite->spriteName(UI::GameResUtil::ProcessPriceUnitDisplay());
    }
    if (label)
        label->text(price);
    const Platform::SdkBase* sdk = Platform::SdkBase::Instance();
    // Without a platform object the ordinary price is shown.
    const bool dong = sdk && sdk->ShowYueNanPrice();
    if (ynSprite) {
        ynSprite->gameObject()->SetActive(dong);
        if (dong) {
            if (ui)
                ynSprite->atlas(ui->GetAtlas("main"));
            ynSprite->spriteName("currency_vnd");
        }
    }
    if (ynLabel)
        ynLabel->text(dong ? Platform::SdkBase::ChangeDollorToYueNanDun(price) : std::string());
    // The ordinary label and sprite were filled above in either case; from here on they are
    // cleared and hidden so that one price remains visible.
    if (!dong)
        return;
    if (label)
        label->text("");
    if (sprite)
        sprite->gameObject()->SetActive(false);
}

std::string ActivityPages::PriceText(uint32_t hundredths) {
    // Whole amounts leave here without decimals or grouping: 600 gives "6" and 123400 gives
    // "1234".
    if (hundredths % 100 == 0)
        return std::to_string(hundredths / 100);
    // "{0:N2}": thousands grouped, two decimals.
    const std::string digits = std::to_string(hundredths / 100);
    std::string whole;
    for (size_t k = 0; k < digits.size(); ++k) {
        // A comma goes before a digit when the number of digits still to come, itself included, is
        // a multiple of three. For 123450 the whole part "1234" gets one before the 2, giving
        // "1,234.50"; the test on k prevents a leading comma in "123".
        if (k != 0 && (digits.size() - k) % 3 == 0)
            whole += ',';
        whole += digits[k];
    }
    // The remainder is at most 99, so two digits and the terminator fit; 5 is padded to "05".
    char cents[4];
    std::snprintf(cents, sizeof cents, "%02u", hundredths % 100);
    return whole + "." + cents;
}

}  // namespace Zel::Activity::View
