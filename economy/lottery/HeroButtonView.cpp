/*
 * Shows one hero on a button, with counts of the related items, and hands its tap to the page
 * above it. SetInfo can be called again for another hero: the icon is created once and kept, and
 * the labels are reset before they are filled. The counts come from the player's items through
 * Held. Click passes the button itself to the nearest RecruitPreviewView among its parents, which
 * can then ask it for HeroData and Owned.
 */
#include "economy/lottery/HeroButtonView.h"

#include "economy/lottery/RecruitPreviewView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Lottery::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Without an item model the count is 0, so the labels can still be filled.
uint32_t Held(uint32_t itemId) {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    return items ? items->GetItemCount(itemId) : 0;
}
// The main heroes are those whose ids are listed in createPlayerId of the game data.
bool IsMainHero(uint32_t id) {
    const auto& mains = Game::GameData::GetGameData().createPlayerId;
    return std::find(mains.begin(), mains.end(), id) != mains.end();
}
}  // namespace

void HeroButtonView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    m_lbHeroSoulCount = b.TryGet<Engine::UILabel>("m_lbHeroSoulCount");
    m_lbHeroOrdersCount = b.TryGet<Engine::UILabel>("m_lbHeroOrdersCount");
    iconRoot = gameObject()->Find("iconRoot");
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
}

void HeroButtonView::SetInfo(std::shared_ptr<const Hero::Model::HeroData> hero, bool isAlreadyHave,
                             bool isShowHeroOrders) {
    Bind();
    _heroData = std::move(hero);
    m_owned = isAlreadyHave;
    // A null hero is stored along with the owned flag, but the icon and labels keep what they
    // showed before.
    if (!_heroData)
        return;
    if (!resView && iconRoot) {
        resView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
        if (resView) {
            resView->isShowName = true;
            // The button takes the tap: the icon's own collider would swallow it.
            resView->isEnabledCollider = false;
            resView->Scale(IconSize);
        }
    }
    if (resView) {
        resView->GameResData({Game::EGameResType::HERO, _heroData->id, 1});
        if (!isAlreadyHave)
            resView->SetGray();
    }
    // Both texts are emptied before the returns below, so a button that is used again never shows
    // the counts of its previous hero.
    for (auto* l : {m_lbHeroSoulCount.get(), m_lbHeroOrdersCount.get()})
        if (l)
            l->text("");
    if (!isShowHeroOrders)
        return;
    // A main hero gets neither count, so both labels are hidden. For another hero SetHeroSoulCount
    // and the owned check below decide their visibility afresh.
    if (IsMainHero(_heroData->id)) {
        for (auto* l : {m_lbHeroSoulCount.get(), m_lbHeroOrdersCount.get()})
            if (l)
                l->gameObject()->SetActive(false);
        return;
    }
    SetHeroSoulCount(_heroData->heroSoulID);
    if (m_lbHeroOrdersCount) {
        m_lbHeroOrdersCount->gameObject()->SetActive(isAlreadyHave);
        if (isAlreadyHave)
            m_lbHeroOrdersCount->text(Language::GetLanguageById(WordOrders, Held(_heroData->heroOrters)));
    }
}

void HeroButtonView::SetHeroSoulCount(uint32_t heroSoulID) {
    Bind();
    if (!m_lbHeroSoulCount)
        return;
    auto soul = Item::Model::ItemData::GetItemData(heroSoulID);
    // An unknown soul item leaves the label empty and writes the id to the log; the label's active
    // state is not touched.
    if (!soul) {
        m_lbHeroSoulCount->text("");
        MDebug::Log("error? heroData.heroSoulID=" + std::to_string(heroSoulID));
        return;
    }
    m_lbHeroSoulCount->gameObject()->SetActive(true);
    // The text takes the number held and the item's pointComItemVal: holding 12 with a value of 30
    // passes 12 and 30.
    m_lbHeroSoulCount->text(Language::GetLanguageById(WordSoul, Held(heroSoulID), soul->pointComItemVal));
}

void HeroButtonView::Click() {
    // The walk starts at the parent and stops at the first preview found; without one the tap does
    // nothing.
    for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* preview = o->GetComponent<RecruitPreviewView>()) {
            preview->ClickHero(this);
            return;
        }
}

}  // namespace Zel::Lottery::View
