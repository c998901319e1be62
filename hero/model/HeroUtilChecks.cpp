// Red-dot tests and the bag and sell orders of HeroUtil.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/AdvancedData.h"
#include "hero/model/FashionData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/HuaShenData.h"
#include "hero/model/WingsData.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Hero::Model {

using Game::EBaseResType;
using Game::FunctionType;
using Game::GameResData;

namespace {

// Orders larger values first: Desc(5, 3) is -1, Desc(3, 5) is 1 and equal values give 0. It
// compares instead of subtracting, so unsigned arguments cannot wrap.
template <class T>
int32_t Desc(T a, T b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

// Without a game proxy every function counts as closed, so the tests built on this answer false.
bool Open(FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, false);
}

// Falls back to 0 without a game proxy, which fails any positive level requirement.
uint32_t PlayerLevel() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(EBaseResType::Level) : 0;
}

bool Covered(const GameResData& cost) {
    return UI::GameResUtil::GetGameResCount(cost) >= cost.count;
}

// An empty list counts as covered because all_of is true on an empty range. Callers for which no
// cost means no step have to test for emptiness themselves.
bool Covered(const std::vector<GameResData>& costs) {
    return std::all_of(costs.begin(), costs.end(), [](const GameResData& c) { return Covered(c); });
}

// The owned heroes of the sortie formation, in formation order.
std::vector<HeroUtil::Hero> SortieHeroes() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    HeroProxy* heroes = HeroProxy::instance;
    const std::vector<uint32_t>* formation = game ? game->GetFormation() : nullptr;
    if (!heroes || !formation)
        return {};
    return heroes->GetHeroesList(*formation);
}

// Runs the test over the formation and stops at the first hero that passes. The pointer is handed
// on unchecked, so a test must cope with null, as the ones used below do.
template <class Test>
bool AnySortieHero(Test test) {
    for (const auto& hero : SortieHeroes())
        if (test(hero.get()))
            return true;
    return false;
}

}  // namespace

// --- orders

int32_t HeroUtil::CompareHeroInfoInNewBag(const HeroInfo& a, const HeroInfo& b) {
    return CompareHeroInfo(a, b);
}

// Sorts by star, then strengthen level, then level, then template id, each in descending order. A
// later key counts only when all earlier ones tie: a 5-star hero at level 1 precedes a 4-star hero
// at level 80. Heroes equal in all four give 0.
int32_t HeroUtil::CompareHeroInfoOnSell(const HeroInfo& a, const HeroInfo& b) {
    if (int32_t c = Desc(a.StarLevel(), b.StarLevel()))
        return c;
    if (int32_t c = Desc(a.StrengthenLevel(), b.StrengthenLevel()))
        return c;
    if (int32_t c = Desc(a.level, b.level))
        return c;
    return Desc(a.TemplateId(), b.TemplateId());
}

// --- per-hero tests

bool HeroUtil::CheckHeroStengthenState(const HeroInfo* hero) {
    if (!hero || !hero->data || !Open(FunctionType::Break))
        return false;
    if (hero->StrengthenLevel() >= hero->data->strengthenLevelMax)
        return false;
    // Level requirement and cost sit on the row of the step to be reached, hence the + 1. A step
    // without a row gives false.
    auto step = AdvancedData::GetAdvancedData(
        hero->data->GetStrengthenIdByStrengthenLevel(hero->StrengthenLevel() + 1u));
    return step && hero->level >= step->heroLv && Covered(step->resArr);
}

bool HeroUtil::CheckHeroUpgradeState(const HeroInfo* hero) {
    if (!hero || !Open(FunctionType::Train))
        return false;
    // The hero's cap follows from the player's level, so a hero at the cap shows nothing however
    // many training items are in stock.
    if (hero->level >= Game::PlayerExpData::GetHeroLevelMax(PlayerLevel()))
        return false;
    const auto& items = Game::GameData::GetGameData().TrainingItemList;
    // One training item of any kind is enough, unlike Covered, which needs every entry in full.
    return std::any_of(items.begin(), items.end(),
                       [](const GameResData& item) { return UI::GameResUtil::GetGameResCount(item) > 0; });
}

// The cost is read from the current equip row, but the hero level needed comes from the row it
// turns into. An upEquipID of 0 ends the chain, and an empty cost list is refused here because
// Covered would accept it.
bool HeroUtil::CheckTalentStrengthenState(const EquipInfo* equip, const HeroInfo* hero) {
    if (!equip || !hero || !equip->data || equip->data->upEquipID == 0 || equip->data->equipUpResData.empty())
        return false;
    auto next = EquipData::GetEquipData(equip->data->upEquipID);
    return next && hero->level >= next->needHeroLv && Covered(equip->data->equipUpResData);
}

bool HeroUtil::CheckHeroTalentStrengthenState(const HeroInfo* hero) {
    if (!hero || !Open(FunctionType::TalentStrengthen))
        return false;
    uint32_t unlocked = 0;
    GetHeroTalentTotal(unlocked, hero);
    // The unlocked count is used as a prefix of equip, so slots have to unlock in index order. The
    // second bound keeps the index inside the array.
    for (uint32_t i = 0; i < unlocked && i < hero->equip.size(); ++i)
        if (CheckTalentStrengthenState(&hero->equip[i], hero))
            return true;
    return false;
}

bool HeroUtil::CheckHeroHuaShenState(const HeroInfo* hero) {
    if (!hero || !Open(FunctionType::HeroGod) || hero->HuaShenLevel() >= HeroInfo::HuaShenLevelMax)
        return false;
    // The next level's row supplies both the star requirement and the cost. The level cap was
    // tested first, so no row beyond HuaShenLevelMax is looked up.
    auto next = HuaShenData::GetHuaShenData(hero->TemplateId(), hero->HuaShenLevel() + 1);
    return next && hero->StarLevel() >= next->heroStar && Covered(next->useResList);
}

bool HeroUtil::CheckHeroWing(const HeroInfo* hero) {
    if (!hero || !hero->data || !Open(FunctionType::HeroWing))
        return false;
    const auto& steps = hero->data->wingsID;
    // The last entry of wingsID is the top step and has nothing after it. With 3 entries, wing
    // levels 0 and 1 can go on and level 2 cannot. The test also keeps the index below in range.
    if (static_cast<size_t>(hero->WingLv()) + 1 >= steps.size())
        return false;
    // The cost of leaving a step is stored on that step's own row, so the current level is looked
    // up and not the next.
    auto current = WingsData::GetWingsData(steps[hero->WingLv()]);
    return current && !current->upNeedResList.empty() && Covered(current->upNeedResList);
}

bool HeroUtil::CheckHeroFashionActivate(const HeroInfo* hero) {
    if (!hero || !hero->data || !Open(FunctionType::Fashion))
        return false;
    auto row = FashionData::GetFashionData(hero->data->fashionID);
    // fashionLv is the index of the next cost, so it must stay below the number of costs. With 3
    // costs, levels 0 to 2 pay entries 0 to 2, and level 3 is finished.
    if (!row || row->strengCostItemID == 0 || hero->fashionLv >= row->strengCostNum.size())
        return false;
    return Covered(
        GameResData(Game::EGameResType::ITEM, row->strengCostItemID, row->strengCostNum[hero->fashionLv]));
}

bool HeroUtil::CheckHeroWakenUpgrade(const HeroInfo* hero) {
    if (!hero || !hero->data || !Open(FunctionType::HeroAwaken))
        return false;
    // Limits name the level to be reached, while costs are indexed by the level being left. At
    // awakeLevel 2 the limits for wakeLevel 3 apply and wakeResourceList[2] is paid.
    const uint32_t next = hero->awakeLevel + 1;
    if (hero->awakeLevel >= hero->data->wakeResourceList.size())
        return false;
    for (const HeroWakeLimit& limit : hero->data->limitList)
        if (limit.wakeLevel == next && hero->level < limit.heroLevel)
            return false;
    // Any equipment still missing for the awakening blocks it, before the resources are counted.
    if (!hero->GetWakeMissingEquipResList().empty())
        return false;
    return Covered(hero->data->wakeResourceList[hero->awakeLevel]);
}

bool HeroUtil::CheckHeroEquipmentsCanUpgrade(const HeroInfo* hero) {
    if (!hero)
        return false;
    // Worn pieces are tried first, since one that can be strengthened or refined settles the
    // answer without a search for other equipment.
    for (const auto& piece : hero->EquipNewList())
        if (piece && (EquipNewUtil::CheckEquipCanStrength(*piece) || CheckEquipNewRefine(piece.get())))
            return true;
    HeroProxy* heroes = HeroProxy::instance;
    // The list check takes Hero handles, not raw pointers, so the hero is fetched again by guid. A
    // hero the proxy does not return gives false.
    Hero self = heroes ? heroes->GetHero(hero->guid) : nullptr;
    if (!self)
        return false;
    Hero first;
    std::shared_ptr<EquipNewInfo> spare;
    // True only if the list check returns false and spare is set afterwards; first is needed for
    // the call alone.
    return !CheckHeroListIsHaveEquip({self}, first, spare) && spare;
}

bool HeroUtil::CheckEquipNewRefine(const EquipNewInfo* piece) {
    if (!piece || !piece->data || !Open(FunctionType::EquipRefine))
        return false;
    // Treasures need their own function open on top of the general refine function.
    if (piece->IsTreasure() && !Open(FunctionType::TreasureRefine))
        return false;
    if (piece->equipRefine >= piece->data->refineLim)
        return false;
    // Costs are keyed by the refine level to be reached: a piece at level 3 looks up key 4. A
    // missing or empty entry means there is no step, not a free one.
    auto it = piece->data->refineResDataDic.find(piece->equipRefine + 1);
    return it != piece->data->refineResDataDic.end() && !it->second.empty() && Covered(it->second);
}

bool HeroUtil::CheckMainHeroUpgradeStarState(const HeroInfo* hero) {
    constexpr uint32_t kMainHeroStarFunction = 69;
    if (!hero || !hero->data || !UI::GameUtil::IsMainHeroId(hero->TemplateId()))
        return false;
    const uint32_t star = hero->StarLevel();
    // Star 0 has to be turned away before star - 1 is formed below, where the unsigned value would
    // wrap.
    if (star == 0 || star >= Game::GameData::GetGameData().heroStarMax)
        return false;
    auto function = Game::FunctionData::GetFunctionData(kMainHeroStarFunction);
    if (!function || PlayerLevel() < function->playerLevel)
        return false;
    // Costs are indexed from 0 and the index stops at 4: star 1 uses index 0, star 5 uses index 4,
    // and higher stars keep using index 4.
    const uint32_t index = std::min<uint32_t>(star - 1, 4);
    const uint32_t gold = hero->data->GetUpgradeStarGoldNumByStar(index);
    const uint32_t souls = hero->data->GetUpgradeStarSoulNumByStar(index);
    const GameResData soulCost(Game::EGameResType::ITEM, hero->data->heroSoulID, souls);
    return Covered(GameResData(Game::EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), gold)) &&
           UI::GameResUtil::GetGameResCount(soulCost, true) >= souls;
}

bool HeroUtil::CheckHeroRedPoint(const HeroInfo* hero, FunctionType type) {
    if (!hero)
        return false;
    switch (type) {
        case FunctionType::Train:
            return CheckHeroUpgradeState(hero);
        case FunctionType::Break:
            return CheckHeroStengthenState(hero);
        // Any other type asks for the combined dot. Wing, costume, awakening and main-hero star
        // tests are not part of it and must be called on their own.
        default:
            return CheckHeroStengthenState(hero) || CheckHeroUpgradeState(hero) ||
                   CheckHeroTalentStrengthenState(hero) || CheckHeroEquipmentsCanUpgrade(hero) ||
                   CheckHeroHuaShenState(hero);
    }
}

bool HeroUtil::CheckHerosRedPoint(FunctionType type) {
    return AnySortieHero([type](const HeroInfo* hero) { return CheckHeroRedPoint(hero, type); });
}

bool HeroUtil::CheckAllHeroTalentStrengthenState() {
    return AnySortieHero([](const HeroInfo* hero) { return CheckHeroTalentStrengthenState(hero); });
}

bool HeroUtil::CheckAllHeroWing() {
    return AnySortieHero([](const HeroInfo* hero) { return CheckHeroWing(hero); });
}

bool HeroUtil::CheckAllHeroChangeGod() {
    return AnySortieHero([](const HeroInfo* hero) { return CheckHeroHuaShenState(hero); });
}

// Each thread has its own hook, so setting it on one thread has no effect on another. Where it is
// unset, CheckAllHeroCanAwake answers false.
thread_local std::function<bool()> HeroUtil::heroUnlockCheck;

bool HeroUtil::CheckAllHeroCanAwake() {
    return heroUnlockCheck && heroUnlockCheck();
}

void HeroUtil::GetHeroTalentTotal(uint32_t& total, const HeroInfo* hero) {
    total = 0;
    if (!hero)
        return;
    const auto& limits = Game::GameData::GetGameData().equipLimitArr;
    // Counts the slots whose level limit the hero has reached. With limits 1, 10 and 20, a level
    // 15 hero gets 2. Slots beyond the shorter of the two arrays are not counted.
    for (size_t i = 0; i < hero->equip.size() && i < limits.size(); ++i)
        if (limits[i] <= hero->level)
            ++total;
}

}  // namespace Zel::Hero::Model
