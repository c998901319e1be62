/*
 * Runs the star tab as a screen of its own. Open hands the hero to CurrentHeroInfo, which keeps it
 * and passes it to the tab. Star and base-resource events from the proxies lead to UpgradeStar,
 * which fetches the model's present record and goes through CurrentHeroInfo again.
 */
#include "heroscreens/view/HeroStarView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroViewStar.h"
#include "heroscreens/view/UpgradeStarEffect.h"
#include "ui/UIMgr.h"

namespace Zel::Hero::View {

HeroStarView* HeroStarView::Open(std::shared_ptr<Model::HeroInfo> hero) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui) {
        GameBase::MDebug::LogError("star tab: no view manager");
        return nullptr;
    }
    HeroStarView* view = ui->Open<HeroStarView>(PrefabPath);
    if (view)
        view->CurrentHeroInfo(std::move(hero));
    return view;
}

void HeroStarView::InitFixedObjects() {
    content = Engine::UIBinder(gameObject()).TryGet<HeroViewStar>("core/star");
    starEffect = Engine::UIBinder(gameObject()).TryGet<UpgradeStarEffect>("core/upgradeStarEffect");
    RegisterMessage("UpgradeStar", [this](const Engine::MessageArg&) { UpgradeStar(); });
}

void HeroStarView::RegisterDelegates() {
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setStarLevelHandler.Add(this, &HeroStarView::SetStarLevelHandler);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &HeroStarView::SetBaseResHandler);
    m_hooked = true;
}

void HeroStarView::UnregisterDelegates() {
    // Without a prior RegisterDelegates there is nothing to take off the proxies' handlers.
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setStarLevelHandler.Remove(this, &HeroStarView::SetStarLevelHandler);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &HeroStarView::SetBaseResHandler);
}

void HeroStarView::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    m_hero = std::move(hero);
    // The hero is stored before the tab is looked up, so a layout without "core/star" still
    // answers the getter and the guid checks.
    if (HeroViewStar* tab = content.get())
        tab->HeroInfo(m_hero);
}

void HeroStarView::UpgradeStar() {
    if (!m_hero)
        return;
    // The model may have replaced the record since; show the one it holds now.
    if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
        if (auto owned = heroes->GetHero(m_hero->guid))
            m_hero = owned;
    // The tab is given the hero even if the record is the same object, since its fields may have
    // changed in place.
    CurrentHeroInfo(m_hero);
}

void HeroStarView::SetStarLevelHandler(uint64_t guid, uint32_t oldStar, uint32_t newStar,
                                       std::shared_ptr<const Model::HeroInfo> old) {
    // The event fires for whichever hero rose, so others are dropped by guid.
    if (!m_hero || guid != m_hero->guid)
        return;
    oldHeroInfo = old;
    // The refresh comes before the effect begins, so the tab already shows the new star when the
    // flight starts.
    UpgradeStar();
    // The hero screens only refresh and play the flight; the success pop-up belongs to the official-rank
    // screen.
    if (newStar > oldStar)
        if (UpgradeStarEffect* effect = starEffect.get())
            effect->Begin(newStar);
}

void HeroStarView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    // Other resource types don't cause a refresh.
    if (type == Game::EBaseResType::Gold || type == Game::EBaseResType::Level)
        UpgradeStar();
}

}  // namespace Zel::Hero::View
