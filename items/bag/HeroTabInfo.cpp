/*
 * Serves the hero tab of the bag from the hero model: Rebuild copies the owned heroes into
 * retList, and the two sort methods differ just in the comparison they hand to SortHeroes. Sales
 * go to the hero controller by identity, and a tap on the icon opens the detail through a
 * BagNewProxy callback. The proxy and controller singletons are tested before use, since either
 * may be absent.
 */
#include "items/bag/HeroTabInfo.h"

#include "engine/SafeSort.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/bag/BagNewProxy.h"

namespace Zel::BagNew::Model {

using GameBase::MDebug;
using GameBase::Language::Language;
using Hero::Model::HeroInfo;
using Hero::Model::HeroUtil;

namespace {
void SortHeroes(EntryList& list, int32_t (*compare)(const HeroInfo&, const HeroInfo&)) {
    Engine::SafeSort(list, [compare](const Entry& a, const Entry& b) {
        const auto* ha = dynamic_cast<const HeroInfo*>(a.get());
        const auto* hb = dynamic_cast<const HeroInfo*>(b.get());
        // Entries that are not heroes go last. Hero against non-hero gives true, while the reverse
        // and two non-heroes give false, so the order stays consistent for the sort.
        if (!ha || !hb)
            return !hb && ha;
        return compare(*ha, *hb) < 0;
    });
}
}  // namespace

HeroTabInfo::HeroTabInfo() {
    SetFunctions({Game::FunctionType::Train, Game::FunctionType::Break, Game::FunctionType::HeroWing,
                  Game::FunctionType::HeroAwaken});
    Rebuild();
}

void HeroTabInfo::Rebuild() {
    retList.clear();
    // Without a hero model the tab is simply empty.
    if (const auto* heroes = Hero::Model::HeroProxy::instance)
        for (const auto& hero : heroes->GetHeroesList()) retList.push_back(hero);
    ClearChanges();
}

std::string HeroTabInfo::TabLabel() const {
    return Language::GetLanguageById(17919004);
}
// Heroes are sold whole, so the counts are ignored.
void HeroTabInfo::ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>&) {
    if (auto* c = Hero::Controller::HeroController::instance)
        c->SendSellHeroesRequest(identities);
    else
        MDebug::LogError("bag: hero sale without the hero controller");
}
void HeroTabInfo::ActionGoGet(const Entry&) {}
void HeroTabInfo::ActionCombine(const Entry&) {}
void HeroTabInfo::Sort(EntryList& list) {
    SortHeroes(list, &HeroUtil::CompareHeroInfoInNewBag);
}
void HeroTabInfo::SortOnSell(EntryList& list) {
    SortHeroes(list, &HeroUtil::CompareHeroInfoOnSell);
}
bool HeroTabInfo::CheckReminder() const {
    return false;
}
// Returns the warning word as soon as one chosen hero has strengthening, wings or a HuaShen level.
// Identities that match no owned hero are passed over.
uint32_t HeroTabInfo::ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const {
    const auto* heroes = Hero::Model::HeroProxy::instance;
    if (!heroes)
        return 0;
    for (uint64_t id : identities)
        if (auto hero = heroes->GetHero(id))
            if (hero->StrengthenLevel() != 0 || hero->WingLv() != 0 || hero->HuaShenLevel() != 0)
                return 17910032;
    return 0;
}
Game::GameResData HeroTabInfo::GetDefaultSellPriceUnit() const {
    return {Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold), 0};
}
uint8_t HeroTabInfo::IconActionInNewBag(const Entry& item) {
    const auto* heroes = Hero::Model::HeroProxy::instance;
    // The tapped entry is looked up again by identity, so the detail gets the hero held by the
    // model and a hero no longer owned stops here.
    auto hero = heroes && item ? heroes->GetHero(item->GetItemIdentity()) : nullptr;
    if (!hero) {
        MDebug::LogWarning("bag: tapped hero is not owned");
        return 0;
    }
    if (BagNewProxy::openHeroDetail)
        BagNewProxy::openHeroDetail(hero);
    else
        MDebug::Log("bag: hero " + std::to_string(hero->TemplateId()) + " tapped; no hero detail opened");
    return 0;
}
uint8_t HeroTabInfo::BgActionInNewBag(const Entry&) {
    return 1;
}

}  // namespace Zel::BagNew::Model
