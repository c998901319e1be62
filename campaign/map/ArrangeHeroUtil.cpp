/*
 * Orders heroes for the formation's lists, tells whether a hero and a seat are still left to fill,
 * and works out team power. The comparers are chained: the first rule that gives a nonzero result
 * decides, and zero hands the pair on to the next rule. The fate rule reads a count stored in the
 * hero, so CountOpenFates has to run for the heroes before a sort that relies on it. Nothing is
 * cached here; where the hero or game proxy is absent, the answer is false, zero or an empty map.
 */
#include "campaign/map/ArrangeHeroUtil.h"

#include <algorithm>
#include <string>

#include "campaign/map/FormationSeats.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/stats/BattleUtil.h"

namespace Zel::Map {

using Hero::Model::HeroProxy;
using Hero::Model::HeroUtil;

namespace {
uint32_t IdOf(const ArrangeHeroUtil::HeroInfo& h) {
    return h.TemplateId();
}

// Counts the combo skills the list would have with this hero in it. The id goes into a copy, so
// the caller's list stays as it is, and a hero already listed is not added twice. A null list
// counts as empty: list {3, 5} with hero 7 is counted as {3, 5, 7}.
int32_t ComboCountWith(const ArrangeHeroUtil::IdList* list, uint32_t heroId) {
    std::vector<uint32_t> ids = list ? *list : std::vector<uint32_t>{};
    if (std::find(ids.begin(), ids.end(), heroId) == ids.end())
        ids.push_back(heroId);
    return static_cast<int32_t>(HeroUtil::CalComboSkillHero(ids, false).size());
}
}  // namespace

int32_t ArrangeHeroUtil::CompareHeroesByInSortie(const HeroInfo& a, const HeroInfo& b, const IdList* list) {
    // With `a` listed and `b` not, this is 0 - 1 = -1, so `a` goes first. When both or neither are
    // listed it is 0 and the next rule decides.
    return (FormationSeats::Holds(list, IdOf(b)) ? 1 : 0) - (FormationSeats::Holds(list, IdOf(a)) ? 1 : 0);
}

int32_t ArrangeHeroUtil::CompareHeroesByInSupport(const HeroInfo& a, const HeroInfo& b, const IdList* list) {
    return CompareHeroesByInSortie(a, b, list);
}

int32_t ArrangeHeroUtil::CompareHeroesByActivatedComboskillCount(const HeroInfo& a, const HeroInfo& b,
                                                                 const IdList* list) {
    // The larger count goes first: 3 for `a` and 1 for `b` give 1 - 3 = -2. Both counts are worked
    // out anew on every comparison, which makes this the costly rule of the chain.
    return ComboCountWith(list, IdOf(b)) - ComboCountWith(list, IdOf(a));
}

int32_t ArrangeHeroUtil::CompareHeroesByActivatedFateCount(const HeroInfo& a, const HeroInfo& b,
                                                           const IdList*) {
    // Compares the counts last stored by CountOpenFates and ignores the list, so after a change of
    // formation the order is only as fresh as those counts.
    return b.sortingFateCount - a.sortingFateCount;
}

int32_t ArrangeHeroUtil::CompareHeroesByActivateSortieFateCount(const HeroInfo& a, const HeroInfo& b,
                                                                const IdList* list) {
    return CompareHeroesByActivatedFateCount(a, b, list);
}

int32_t ArrangeHeroUtil::CompareHeroesByBaseStar(const HeroInfo& a, const HeroInfo& b) {
    // The casts come before the subtraction so that the difference is signed: 5 stars for `a` and
    // 3 for `b` give 3 - 5 = -2.
    return static_cast<int32_t>(b.StarLevel()) - static_cast<int32_t>(a.StarLevel());
}

int32_t ArrangeHeroUtil::CompareHeroesByLevel(const HeroInfo& a, const HeroInfo& b) {
    return static_cast<int32_t>(b.level) - static_cast<int32_t>(a.level);
}

int32_t ArrangeHeroUtil::CompareHeroesByAlive(const HeroInfo&, const HeroInfo&) {
    return 1;
}

int32_t ArrangeHeroUtil::CompareSortieHeroes(const HeroInfo& a, const HeroInfo& b, const IdList* sortie) {
    // Earlier rules outweigh later ones completely: a listed hero of level 1 stands before an
    // unlisted one of level 90, because the level is reached only when the four rules before it
    // tie.
    if (int32_t r = CompareHeroesByInSortie(a, b, sortie))
        return r;
    if (int32_t r = CompareHeroesByActivatedComboskillCount(a, b, sortie))
        return r;
    if (int32_t r = CompareHeroesByActivatedFateCount(a, b, sortie))
        return r;
    if (int32_t r = CompareHeroesByBaseStar(a, b))
        return r;
    return CompareHeroesByLevel(a, b);
}

int32_t ArrangeHeroUtil::CompareSupportHeroes(const HeroInfo& a, const HeroInfo& b, const IdList*,
                                              const IdList* support) {
    // Combo skills play no part in the support order, and the sortie list is not used.
    if (int32_t r = CompareHeroesByInSupport(a, b, support))
        return r;
    if (int32_t r = CompareHeroesByActivatedFateCount(a, b, support))
        return r;
    if (int32_t r = CompareHeroesByBaseStar(a, b))
        return r;
    return CompareHeroesByLevel(a, b);
}

int32_t ArrangeHeroUtil::CompareSortieHeroes(const HeroInfo& a, const HeroInfo& b, const IdList* sortie,
                                             std::string_view currentFunctionOpenName) {
    // During this guide step the guide hero is placed even before heroes already in the sortie.
    // Pairs without that hero give 0 here and fall through to the normal order.
    if (currentFunctionOpenName == FUNCTION_OPEN_HERO_LINEUP_SLOT4)
        if (int32_t r = CompareNewHand_OPEN_HERO_LINEUP_SLOT4(a, b))
            return r;
    return CompareSortieHeroes(a, b, sortie);
}

int32_t ArrangeHeroUtil::CompareNewHand_OPEN_HERO_LINEUP_SLOT4(const HeroInfo& a, const HeroInfo& b) {
    return (IdOf(b) == SLOT4_GUIDE_HERO ? 1 : 0) - (IdOf(a) == SLOT4_GUIDE_HERO ? 1 : 0);
}

bool ArrangeHeroUtil::IsInSupportFormation(uint32_t heroID) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && FormationSeats::Holds(game->GetSupportFormation(), heroID);
}

bool ArrangeHeroUtil::HasUnusedHero(const IdList* sortie, const IdList* support,
                                    Game::EArrangeHeroType type) {
    const HeroProxy* heroes = HeroProxy::instance;
    if (!heroes)
        return false;
    const uint32_t minLevel = Game::GameData::GetGameData().crusadeHeroLevelLimit;
    for (const auto& hero : heroes->GetHeroesList()) {
        const uint32_t id = hero->TemplateId();
        // A seat in either list makes a hero used, whichever of the two types is asked about.
        if (FormationSeats::Holds(sortie, id) || FormationSeats::Holds(support, id))
            continue;
        // The level limit counts for the sortie alone; a hero below it can still be the unused one
        // for support.
        if (type == Game::EArrangeHeroType::Sortie && hero->level < minLevel)
            continue;
        return true;
    }
    return false;
}

int32_t ArrangeHeroUtil::OpenSeatCount(bool sortie) {
    const auto rows = FormationSeats::ReadRows(sortie);
    const uint32_t level = FormationSeats::PlayerLevel();
    // Counts the seat rows open at the player's level, which is read once so that all rows are
    // judged by the same value.
    return static_cast<int32_t>(std::count_if(
        rows.begin(), rows.end(), [&](const auto& row) { return FormationSeats::IsOpen(*row, level); }));
}

bool ArrangeHeroUtil::HasEmptySoriteSlot(const IdList* list) {
    // With 4 open seats, 3 heroes leave room and 4 do not.
    return FormationSeats::CountHeroes(list) < OpenSeatCount(true);
}

bool ArrangeHeroUtil::HasEmptySupportSlot(const IdList* list) {
    return FormationSeats::CountHeroes(list) < OpenSeatCount(false);
}

bool ArrangeHeroUtil::HasUnusedHeroAndEmptySlot(const IdList* sortie, const IdList* support,
                                                Game::EArrangeHeroType type) {
    switch (type) {
        case Game::EArrangeHeroType::Support:
            return HasUnusedHero(sortie, support, type) && HasEmptySupportSlot(support);
        case Game::EArrangeHeroType::Sortie:
            return HasUnusedHero(sortie, support, type) && HasEmptySoriteSlot(sortie);
        default:
            return false;
    }
}

tsl::ordered_map<uint64_t, ArrangeHeroUtil::HeroPtr> ArrangeHeroUtil::GetSortieHeroInfoDic(
    const IdList* list) {
    tsl::ordered_map<uint64_t, HeroPtr> dic;
    const HeroProxy* heroes = HeroProxy::instance;
    if (!heroes || !list)
        return dic;
    for (const auto& hero : heroes->GetHeroesList(list)) {
        // The first entry for an id is kept, as emplace does not overwrite, and the map keeps the
        // order in which the heroes were given.
        if (!dic.emplace(hero->TemplateId(), hero).second)
            GameBase::MDebug::LogWarning("formation: hero " + std::to_string(hero->TemplateId()) +
                                         " listed twice");
    }
    return dic;
}

uint64_t ArrangeHeroUtil::GetTeamPower(Game::EChallengeType challengeType, const IdList*) {
    // Only these two modes have a team power here. It is the value stored in the player info, not
    // a sum over the list.
    if (challengeType != Game::EChallengeType::maze && challengeType != Game::EChallengeType::Arena)
        return 0;
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
}

uint64_t ArrangeHeroUtil::GetSupportTeamPower(const std::vector<HeroPtr>* list) {
    return list ? Battle::BattleUtil::SupportTeamPower(*list) : 0;
}

uint64_t ArrangeHeroUtil::GetCacheTeamPower(const std::vector<HeroPtr>* list) {
    if (!list)
        return 0;
    uint64_t sum = 0;
    // A null entry is passed on with an empty HeroPD rather than being dereferenced here.
    for (const auto& hero : *list)
        sum += Battle::BattleUtil::BCalFightingCapacity(hero, hero ? hero->HeroPD() : std::nullopt);
    return sum;
}

int32_t ArrangeHeroUtil::CountOpenFates(HeroInfo& hero, const IdList& sortie, const IdList& support) {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    if (!heroes)
        return 0;
    // The fates to go through come from this group, which is filled with the sortie heroes; the
    // support heroes enter only through the call that fills `detail` with the active fates.
    std::vector<Hero::Model::HeroProxy::Hero> group = heroes->GetHeroesList(sortie);
    Hero::Model::HeroFateDetail detail;
    Hero::Model::HeroUtil::CalHeroFateDetail(group, heroes->GetHeroesList(support), detail);
    const uint32_t me = hero.TemplateId();
    int32_t count = 0;
    for (const auto& fate : Hero::Model::HeroUtil::GetFateList(group, Hero::Model::EFateType::HeroFate)) {
        // Fates are matched by id. If fates 1, 2 and 3 name this hero and 2 is active, the count
        // is 2.
        const bool active = std::any_of(detail.activeHeroFates.begin(), detail.activeHeroFates.end(),
                                        [&](const auto& f) { return f->fateID == fate->fateID; });
        if (!active && std::find(fate->fateHeroEquipArr.begin(), fate->fateHeroEquipArr.end(), me) !=
                           fate->fateHeroEquipArr.end())
            ++count;
    }
    // Stored even when it is 0, so an older count does not linger in the sort. The early return
    // without a hero proxy leaves the field untouched.
    hero.sortingFateCount = count;
    return count;
}

}  // namespace Zel::Map
