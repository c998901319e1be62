#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/EArrangeHeroType.h"
#include "game/EChallengeType.h"
#include "protocol/proto/enums.pb.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map {

// The orders of the formation's hero lists, whether anything is left to arrange, and team power sums. The
// comparers answer negative when `a` goes first, positive when `b` does, 0 when the rule doesn't decide.
class ArrangeHeroUtil {
public:
    using HeroInfo = Hero::Model::HeroInfo;
    using HeroPtr = std::shared_ptr<HeroInfo>;
    using IdList = std::vector<uint32_t>;
    static constexpr std::string_view FUNCTION_OPEN_HERO_LINEUP_SLOT4 = "FUNCTION_OPEN_HERO_LINEUP_SLOT4";
    static constexpr uint32_t SLOT4_GUIDE_HERO = 24;

    // How many hero fates of the temporary team (sortie and support) are not active yet and name this hero;
    // also kept in the hero's sorting fate count, which the list sorts by.
    static int32_t CountOpenFates(HeroInfo& hero, const IdList& sortie, const IdList& support);

    static int32_t CompareHeroesByInSortie(const HeroInfo& a, const HeroInfo& b,
                                           const IdList* sortieHeroIDList);
    static int32_t CompareHeroesByInSupport(const HeroInfo& a, const HeroInfo& b,
                                            const IdList* supportHeroIDList);
    static int32_t CompareHeroesByActivatedComboskillCount(const HeroInfo& a, const HeroInfo& b,
                                                           const IdList* sortieHeroIDList);
    static int32_t CompareHeroesByActivatedFateCount(const HeroInfo& a, const HeroInfo& b,
                                                     const IdList* list);
    static int32_t CompareHeroesByActivateSortieFateCount(const HeroInfo& a, const HeroInfo& b,
                                                          const IdList* list);
    static int32_t CompareHeroesByBaseStar(const HeroInfo& a, const HeroInfo& b);
    static int32_t CompareHeroesByLevel(const HeroInfo& a, const HeroInfo& b);
    static int32_t CompareHeroesByAlive(const HeroInfo& a, const HeroInfo& b);
    static int32_t CompareSortieHeroes(const HeroInfo& a, const HeroInfo& b, const IdList* sortieHeroIDList);
    static int32_t CompareSupportHeroes(const HeroInfo& a, const HeroInfo& b, const IdList* sortieHeroIDList,
                                        const IdList* supportHeroIDList);
    static int32_t CompareSortieHeroes(const HeroInfo& a, const HeroInfo& b, const IdList* sortieHeroIDList,
                                       std::string_view CurrentFunctionOpenName);
    static int32_t CompareNewHand_OPEN_HERO_LINEUP_SLOT4(const HeroInfo& a, const HeroInfo& b);

    static bool IsInSupportFormation(uint32_t heroID);
    static bool HasUnusedHero(const IdList* sortieHeroIDList, const IdList* supportHeroIDList,
                              Game::EArrangeHeroType arrangeHeroType);
    static bool HasEmptySoriteSlot(const IdList* sortieHeroIDList);
    static bool HasEmptySupportSlot(const IdList* supportHeroIDList);
    static bool HasUnusedHeroAndEmptySlot(const IdList* sortieHeroIDList, const IdList* supportHeroIDList,
                                          Game::EArrangeHeroType arrangeHeroType);
    // The owned heroes among the ids; a repeated id is kept once (logged).
    static tsl::ordered_map<uint64_t, HeroPtr> GetSortieHeroInfoDic(const IdList* sortieHeroIDList);

    static uint64_t GetTeamPower(Game::EChallengeType challengeType, const IdList* sortieHeroIDList);
    static uint64_t GetSupportTeamPower(const std::vector<HeroPtr>* supportHeroInfoList);
    static uint64_t GetCacheTeamPower(const std::vector<HeroPtr>* heroes);
    static float GetSupportAddition(const std::vector<HeroPtr>*) { return 0.0f; }
    static Protocol::ChangeFormationType GetChangeFormationTypeAccordingTo() {
        return Protocol::ChangeFormationType_Copy;
    }

private:
    static int32_t OpenSeatCount(bool sortie);
};

}  // namespace Zel::Map
