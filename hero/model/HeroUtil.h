#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "framework/Hook.h"
#include "game/FunctionType.h"
#include "game/PropertyData.h"
#include "game/RecycleResData.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/SkillData.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Home::Model {
struct HomePlayerInfo;
}

namespace Zel::Hero::Model {

class EquipInfo;
class EquipNewInfo;
class HeroInfo;
class MonsterData;

// The fates active among a team: per-hero value and percent sums, every active fate (once per hero that has
// it), per-hero active lists and the distinct active fates of type HeroFate.
struct HeroFateDetail {
    std::map<uint32_t, Game::PropertyData> fateAdd;
    std::map<uint32_t, Game::PropertyData> fatePercent;
    std::vector<std::shared_ptr<const FateData>> activeFates;
    std::map<uint32_t, std::vector<std::shared_ptr<const FateData>>> activeFatesByHero;
    std::vector<std::shared_ptr<const FateData>> activeHeroFates;
};

// Rules of the hero model: combination skills, fates, models, orders and the attribute sources of the stat
// pipeline with its script formulas.
class HeroUtil {
public:
    using Hero = std::shared_ptr<HeroInfo>;
    using Combo = std::shared_ptr<const ComboSkillData>;
    using SkillBonus = std::map<ESkillReceiverFilter3, Game::PropertyData>;
    using HeroBonus = std::map<uint32_t, Game::PropertyData>;

    // --- combination skills
    // Greedy by priority: among the combinations of the heroes' combosSkillIDArr whose members all remain,
    // the highest priorityLV is taken and its members removed, again on the rest; then entries are dropped
    // from the end until at most maxNum remain. inCombo: the kept ones' members; inNone: the other input ids,
    // in order.
    static void CalComboSkillHero(const std::vector<uint32_t>& heroIds, uint32_t maxNum,
                                  std::vector<Combo>& combos, std::vector<uint32_t>& inCombo,
                                  std::vector<uint32_t>& inNone);
    // Every combination listed by a non-zero hero of the list whose members are all in the list, once each,
    // in order of first listing.
    static std::vector<Combo> CalComboSkillHero(const std::vector<uint32_t>& heroIds, bool distinct);
    // The first combination of the hero's list that has exactly one member; none without one or without row.
    static Combo CalSingleComboSkill(uint32_t heroId);

    // --- fates
    // Support heroes not yet in the team are appended to it; every team hero gets an entry.
    static void CalHeroFateDetail(std::vector<Hero>& team, const std::vector<Hero>& support,
                                  HeroFateDetail& out);
    // A hero fate holds when every partner is among the ids; an equipment fate when the hero wears every
    // listed piece (an awakening fate: wears them with a star level above 0).
    static bool IsFateActive(const FateData& fate, const HeroInfo& hero,
                             const std::vector<uint32_t>& teamIds);
    // Judged with the ids of the heroes the player owns.
    static bool CheckActivateFate(const FateData* fate, const HeroInfo* hero);
    // The fates of a type of every hero (a fate once per hero that lists it).
    static std::vector<std::shared_ptr<const FateData>> GetFateList(const std::vector<Hero>& heroes,
                                                                    EFateType type);
    // How many of the hero's equipment fates a piece of that config id would activate; 0 without a hero.
    static uint32_t GetFateCountByEquip(const HeroInfo* hero, uint32_t configId);

    // --- models and names
    // The path itself with fashion mode off, else the path without a trailing "/a", then "/b" or "/a".
    static std::string GetHeroModel(const std::string& modelPath, bool fashion);
    // The wings row of data.wingsID at index WingLv when the level is above 0 and the list holds it.
    static std::string GetWingsModelName(const HeroInfo* hero);
    static uint32_t getHeroMaxWingLevel();
    // The half-body picture material "texture_hero/{0}/b0_m" of a body name, loaded for the current language;
    // the other forms take the body of a hero id's row, of a hero row (none when it shows no half body) or of
    // a monster row. None when the asset or the row is missing.
    static std::optional<Engine::ResourceProvider::Asset> LoadHeroBodyMat(std::string_view bodyName);
    static std::optional<Engine::ResourceProvider::Asset> LoadHeroBodyMat(uint32_t heroId);
    static std::optional<Engine::ResourceProvider::Asset> LoadHeroBodyMat(const HeroData* row);
    static std::optional<Engine::ResourceProvider::Asset> LoadHeroBodyMat(const MonsterData* row);
    // The name of a hero row's half-body material, whether or not the content holds it; empty when the row
    // shows no half body.
    static std::string HeroBodyMatName(const HeroData* row);
    // A copy of the model of that name in "weapons" or "wings"; a plain cube when there is none.
    static Engine::SceneObject* LoadWeaponModel(const std::string& name);
    static Engine::SceneObject* LoadWingModel(const std::string& name);
    // Figure models (defined in HeroUtilModels.cpp). A copy of the model at `modelPath` (a plain cube when it
    // is missing) whose animator takes the controller variant at the path less its last two characters, "/",
    // `ctrlName`; the model keeps its own controller when there is no such variant.
    static Engine::SceneObject* LoadHeroOrMonsterModel(const std::string& modelPath,
                                                       const std::string& ctrlName);
    // The half-body model "texture_hero/{body}/b1" on the UI layer (a picture object when there is no model);
    // null (logged) without a body name or row.
    static Engine::SceneObject* LoadHeroBodyB1(std::string_view bodyName);
    static Engine::SceneObject* LoadHeroBodyB1(const HeroData* row);
    static Engine::SceneObject* LoadHeroBodyB1(const MonsterData* row);
    // A new picture object of the hero's half body for UI use; null (logged) without a row or body name.
    static Engine::SceneObject* LoadHeroBodyB2(const HeroData* row);
    // The UI effect "effui/ui_effect_" + the path's segment between its first and second "/" at each of the
    // figure's effect points 1 and 2 that exists, sorted at `sortingOrder` + 1. Returns how many were hung.
    // (Defined by the figure unit, battle/soldier/HeroUtilEffects.cpp.)
    static int32_t LoadHeroEffect(Engine::SceneObject* figure, const std::string& modelPath,
                                  int32_t sortingOrder);
    // The wing model of a home-town player: his figure's hero row at his wing level (defined by the home
    // town, home/model/HomePlayerInfo.cpp).
    static std::string GetWingsModelName(const Home::Model::HomePlayerInfo& player);

    // --- orders
    // Main hero, sortie formation, support formation, higher level, higher star, larger guid; 0 only for
    // equal guids.
    static int32_t CompareHeroInfo(const HeroInfo& a, const HeroInfo& b);
    // The order of the heroes outside both formations: the main hero, then more stars, then a higher level,
    // then the larger guid; -1 when a comes first, 0 only for equal guids.
    static int32_t CompareHeroInfoNew(const HeroInfo& a, const HeroInfo& b);
    // b's base star minus a's.
    static int32_t compareHeroesByBaseStar(const HeroData& a, const HeroData& b);
    static std::vector<Game::RecycleResData> GetRecycleResDataList(const std::vector<Hero>& heroes);
    // The first skill of the row with UI type Break (21) that the next strengthen level unlocks.
    static std::shared_ptr<const SkillData> GetUnLockSkill(const HeroInfo* hero);

    // False with the first hero (list order) that has an empty slot (parts 1 to 6) for which an unworn owned
    // piece exists whose EquipLimit the hero's strengthen level reaches, and that piece; true when no hero
    // has one; false with nothing for an empty list.
    static bool CheckHeroListIsHaveEquip(const std::vector<Hero>& heroes, Hero& hero,
                                         std::shared_ptr<EquipNewInfo>& piece);
    // Bag order: as CompareHeroInfo (main hero, sortie, support, level, star, larger hero id).
    static int32_t CompareHeroInfoInNewBag(const HeroInfo& a, const HeroInfo& b);
    // Sell order: higher star, higher strengthen level, higher level, larger hero id.
    static int32_t CompareHeroInfoOnSell(const HeroInfo& a, const HeroInfo& b);

    // --- red-dot tests. Costs are judged with GameResUtil::GetGameResCount; each test needs its function
    // open. Strengthen: below the row's maximum, the next step's hero level reached and its costs covered.
    static bool CheckHeroStengthenState(const HeroInfo* hero);
    // Level-up: below the hero level cap of the player's level with a training item owned.
    static bool CheckHeroUpgradeState(const HeroInfo* hero);
    // Some older equipment slot of the hero passes CheckTalentStrengthenState.
    static bool CheckHeroTalentStrengthenState(const HeroInfo* hero);
    // An older piece with a next row whose hero level is reached and whose upgrade cost is covered.
    static bool CheckTalentStrengthenState(const EquipInfo* equip, const HeroInfo* hero);
    // Deification: below 15, the next row's star reached and its costs covered.
    static bool CheckHeroHuaShenState(const HeroInfo* hero);
    // Wings: a next wings level exists and the current step's cost is covered.
    static bool CheckHeroWing(const HeroInfo* hero);
    // Costume: the costume's cost item covers the amount of the current costume level.
    static bool CheckHeroFashionActivate(const HeroInfo* hero);
    // Awakening: a next level, its hero level reached, every awakening item worn and its resources covered.
    static bool CheckHeroWakenUpgrade(const HeroInfo* hero);
    // An empty slot that an owned piece can fill, or a worn piece that can be strengthened or refined.
    static bool CheckHeroEquipmentsCanUpgrade(const HeroInfo* hero);
    // EquipRefine (and TreasureRefine for a treasure) open, below "RefineLim", a cost row for the next refine
    // level and every cost of it owned.
    static bool CheckEquipNewRefine(const EquipNewInfo* piece);
    // The main hero below GameData.heroStarMax, the player at the opening level of function 69, and gold and
    // soul items covering the next star (costs at index star - 1, index 4 from star 6 on).
    static bool CheckMainHeroUpgradeStarState(const HeroInfo* hero);
    // Train: the level-up test; Break: the strengthen test; any other type: strengthen, level-up,
    // talent-strengthen, equipment or deification, in that order.
    static bool CheckHeroRedPoint(const HeroInfo* hero, Game::FunctionType type);
    // An open seat of the sortie / support formation is empty while an owned hero stands in neither formation
    // (defined by the formation, campaign/formation/HeroUtilFormationChecks.cpp).
    static bool CheckFormationSolt();
    static bool CheckSupportSolt();
    // Some hero of the sortie formation shows the red dot of that function.
    static bool CheckHerosRedPoint(Game::FunctionType type);
    // Some hero of the sortie formation passes the talent-strengthen / wings / deification test.
    static bool CheckAllHeroTalentStrengthenState();
    static bool CheckAllHeroWing();
    static bool CheckAllHeroChangeGod();
    // Some sortie hero can be awakened now.
    // The hero-unlock dot: the unlocking model (a hero screen) installs the rule; false while none is.
    static bool CheckAllHeroCanAwake();
    ZEL_HOOK static thread_local std::function<bool()> heroUnlockCheck;
    // The number of older equipment slots whose unlock level (GameData.equipLimitArr) the hero's level
    // reaches.
    static void GetHeroTalentTotal(uint32_t& total, const HeroInfo* hero);

    // --- attribute sources: each fills a value and a percent set (both reset first). Sources of models
    // outside the hero model come through StatSources; the account-wide five read the running battle's record
    // instead.
    static void GetTotalTalentProperData(const HeroInfo& hero, Game::PropertyData& value,
                                         Game::PropertyData& percent);
    static void GetTotalEquipProperData(const HeroInfo& hero, Game::PropertyData& value,
                                        Game::PropertyData& percent);
    static void GetTotalSkillProperData(const HeroInfo& hero, Game::PropertyData& value,
                                        Game::PropertyData& percent);
    static void GetTotalSuitProperData(const HeroInfo& hero, Game::PropertyData& value,
                                       Game::PropertyData& percent);
    static void GetTotalStrengthenMasterProperData(const HeroInfo& hero, Game::PropertyData& value,
                                                   Game::PropertyData& percent);
    static void GetFashionContentProperData(const HeroInfo& hero, Game::PropertyData& value,
                                            Game::PropertyData& percent);
    static void GetTotalHuaShenProperData(const HeroInfo& hero, Game::PropertyData& value,
                                          Game::PropertyData& percent);
    static void GetQquipNewRefineSkill(const HeroInfo& hero, Game::PropertyData& value,
                                       Game::PropertyData& percent);
    static void GetWingsProperData(const HeroInfo& hero, Game::PropertyData& value,
                                   Game::PropertyData& percent);
    static void GetHeroWakenProperData(const HeroInfo& hero, Game::PropertyData& value,
                                       Game::PropertyData& percent);
    static void GetMedalProperData(const HeroInfo& hero, Game::PropertyData& value,
                                   Game::PropertyData& percent);
    static void GetStrengthenProperData(const HeroInfo& hero, Game::PropertyData& value,
                                        Game::PropertyData& percent);
    static void GetGhostDiagramProperData(const HeroInfo& hero, Game::PropertyData& value,
                                          Game::PropertyData& percent);
    static void GetOffcialRankProperData(const HeroInfo& hero, Game::PropertyData& value,
                                         Game::PropertyData& percent, bool isBattleEnemy);
    static void GetGuildTechProperData(const HeroInfo& hero, Game::PropertyData& value,
                                       Game::PropertyData& percent, bool isBattleEnemy);
    static void GetGodWeaponProperData(const HeroInfo& hero, Game::PropertyData& value,
                                       Game::PropertyData& percent, bool isBattleEnemy);
    static void GetSupportBonusProperData(const HeroInfo& hero, Game::PropertyData& value,
                                          Game::PropertyData& percent, bool isBattleEnemy);
    static void GetPlayerTitleBonusProperData(const HeroInfo& hero, Game::PropertyData& value,
                                              Game::PropertyData& percent, bool isBattleEnemy);

    // Group skill bonuses of a list keyed by receiver filter (All and the countries).
    static void GetAllHeroTotalSkillProperData(const std::vector<Hero>& heroes, SkillBonus& value,
                                               SkillBonus& percent);
    // Equipment-fate bonuses per hero template id.
    static void GetEquipNewPropertyData(const std::vector<Hero>& heroes, HeroBonus& value,
                                        HeroBonus& percent);

    // --- the pipeline
    // Sums every source in the pipeline's order.
    static void GetAllSystemPropertyData(const HeroInfo& hero, Game::PropertyData& value,
                                         Game::PropertyData& percent, bool isBattleEnemy);
    // The hero's full set from the script "BCalPropertyDataAssist"; none when the script gives no set
    // (logged). Throws GameBase::Core::LuaError when the script is missing or fails.
    static std::optional<Game::PropertyData> BCalPropertyData(const Hero& hero,
                                                              const Game::PropertyData& extraValue,
                                                              const Game::PropertyData& extraPercent,
                                                              bool isBattleEnemy);
    // With formation bonuses (fashion collection, group skills, fates) of the given formation and support
    // lists.
    static std::optional<Game::PropertyData> GetHeroPropertyData(const Hero& hero,
                                                                 const std::vector<uint32_t>& formation,
                                                                 const std::vector<uint32_t>& support,
                                                                 bool isSupport);
    // The same with the player's current formations; none when either is missing.
    static std::optional<Game::PropertyData> GetHeroPropertyData(const Hero& hero, bool isSupport);
};

}  // namespace Zel::Hero::Model
