/*
 * Maps the columns of the hero table onto HeroData fields and answers questions about a row: its
 * name, star-up costs, growth factors and strengthen ids. Bindings() ties each column to a member
 * or to a small parser, and the static lookups go through one table per thread. The number getters
 * read only the arrays of their own row and return a fixed fallback for an index outside them, so
 * a short column does not cause a read past its end.
 */
#include "hero/model/HeroData.h"

#include <stdexcept>

#include "framework/lang/Language.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "hero/model/HeroColor.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

using Game::CSVCells;

namespace {
Game::ConfigTable<HeroData, uint32_t>& Table() {
    // Each thread builds its own table on its first call here, so references taken from it must
    // not outlive that thread.
    static thread_local Game::ConfigTable<HeroData, uint32_t> table(HeroData::PATH, HeroData::KEY);
    return table;
}

// This is the largest uint32_t, so adding to it wraps around; compare against it before using a
// cost in a sum.
constexpr uint32_t NoEntry = 4294967295u;

// The index counts from 0, unlike the star in Grow: with {100, 200}, index 1 gives 200 and index 2
// gives NoEntry.
uint32_t EntryOr(const std::vector<uint32_t>& values, uint32_t index) {
    return index < values.size() ? values[index] : NoEntry;
}

// The entries are percentages and stars count from 1: with {100, 120}, star 2 gives 1.2 and star 3
// falls back to 1, which leaves a multiplied value unchanged. Star 0 has to be caught first,
// because star - 1 would wrap.
float Grow(const std::vector<uint32_t>& values, uint32_t star) {
    if (star == 0 || star > values.size())
        return 1.0f;
    return static_cast<float>(values[star - 1]) / 100.0f;
}

// One bad entry throws out of the whole parse, so the WakeProperty binding assigns nothing and the
// row keeps the list it had.
std::vector<HeroAwakenHint> ParseHints(std::string_view cell) {
    std::vector<HeroAwakenHint> hints;
    for (std::string_view entry : CSVCells::Split(cell, "|")) {
        auto parts = CSVCells::Split(entry, ":");
        // Two fields belong to the hint itself and five to its bonus; checking the count first
        // keeps parts[6] in range.
        if (parts.size() != 7)
            throw std::invalid_argument("\"" + std::string(entry) + "\" is no awakening hint");
        HeroAwakenHint hint;
        hint.levelLimit = CSVCells::Parse<uint32_t>(parts[0]);
        hint.showType = CSVCells::Parse<uint32_t>(parts[1]);
        // The last five fields are joined again because the property parser takes them as one
        // string: "10:1:2:30:4:5:6" leaves "2:30:4:5:6" here.
        std::string bonus = std::string(parts[2]) + ":" + std::string(parts[3]) + ":" +
                            std::string(parts[4]) + ":" + std::string(parts[5]) + ":" + std::string(parts[6]);
        Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(
            bonus, hint.awakeBaseValue, hint.awakeAddValue, hint.awakeBasePercent, hint.awakeAddPercent);
        hints.push_back(std::move(hint));
    }
    return hints;
}
}  // namespace

const Game::CSVBindings<HeroData>& HeroData::Bindings() {
    using R = HeroData;
    using C = HeroTableCells;
    // Unlike the table, this list is built once and shared by all threads; it is const and holds
    // no row data.
    static const Game::CSVBindings<R> bindings = {
        {"HeroID", &R::id},
        {"NameUIWordsID", &R::heroNameWordsId, "0"},
        {"DesUIWordsID", &R::heroDescWordsId, "0"},
        {"JokeUIWordsID", &R::jokeDescWordsId, "0"},
        {"LifeUIWordsID", &R::Life, "0"},
        {"StoryUIWordsID", &R::Story, "0"},
        {"BaseStar", &R::baseStar, "0"},
        {"Country", &R::eCountry, "0"},
        {"Gender", &R::gender, "0"},
        {"HeroType", &R::heroType, "0"},
        {"costtype", &R::costType, "0"},
        {"GradeVal", &R::gradeVal, "0"},
        {"HeroMod", &R::model, ""},
        {"WeaponMod", &R::weaponModel_A, ""},
        {"FashionWeaponMod", &R::weaponModel_B, ""},
        {"IconAtlas", &R::iconAtlas100, ""},
        {"Icon", &R::iconName, ""},
        {"HalfBody", &R::halfBody, ""},
        {"ShowHalfBody", &R::showHalfBody, "0"},
        {"JobIcon", &R::jobIcon, ""},
        {"IsShowInTeam", &R::isShowInTeam, "0"},
        {"HeroSoulID", &R::heroSoulID, "0"},
        {"SellCoins", [](R& r, std::string_view cell) { r.sellPrices = CSVCells::ParseGameResData(cell); },
         "1:103:1000"},
        {"HeroSoulNum",
         [](R& r, std::string_view cell) {
             // Only the first resource counts. An empty list yields a default value, since front()
             // on an empty vector is undefined.
             auto list = CSVCells::ParseGameResData(cell);
             r.heroSoulResData = list.empty() ? Game::GameResData() : list.front();
         },
         "0"},
        {"HeroOrders", &R::heroOrters, "0"},
        {"StrengthenMax", &R::strengthenLevelMax, "0"},
        {"StrengthenID", &R::strengthenIdArr, ""},
        {"FashionID", &R::fashionID, "0"},
        {"WingsID", &R::wingsID, ""},
        {"SkillID", &R::skillIdArr, ""},
        {"StartSkill", &R::startSkillIdArr, ""},
        {"NormalSkill", &R::normalSkillIdArr, ""},
        {"SpecialSkill", &R::specialSkillIdArr, ""},
        {"NormalAtk", &R::normalSkillId, "0"},
        {"DaZhao", &R::daZhaoId, "0"},
        {"ComboSkill", &R::combosSkillIDArr, ""},
        {"FateID", &R::fateIDArr, ""},
        {"SoundEx", &R::soundEx, ""},
        {"fight", &R::soundBattleReady, ""},
        {"win", &R::soundBattleWin, ""},
        {"atk", &R::soundAtk, ""},
        {"hurt", &R::soundHurt, ""},
        {"death", &R::soundDeath, ""},
        {"show", &R::soundShow, ""},
        {"PveAtk", &R::pveAtkParam, "0"},
        {"PveDef", &R::pveDefParam, "0"},
        {"PvpAtk", &R::pvpAtkParam, "0"},
        {"PvpDef", &R::pvpDefParam, "0"},
        {"AtkInterval", &R::baseAtkInterval, "0"},
        C::Property<R>("Property", &R::propertyData),
        {"StarGold", &R::starGoldArr, ""},
        {"StarSoul", &R::starSoulArr, ""},
        {"StrGrow", &R::strengthGrowArr, ""},
        {"IntGrow", &R::intelligenceGrowArr, ""},
        {"ComGrow", &R::commandGrowArr, ""},
        {"WakeProperty", [](R& r, std::string_view cell) { r.awakePropertyHint = ParseHints(cell); }, ""},
        {"WakeLevel",
         [](R& r, std::string_view cell) {
             // Clearing first keeps a second parse into the same row from appending duplicates.
             r.limitList.clear();
             // Cell order is kept, and HeroGrowthRules::AwakeLimitLevel walks the list from the
             // front, so hero levels must ascend. With "1:20;2:30", hero level 25 passes the first
             // limit, stops at the second and gets awakening level 1.
             for (auto [wake, level] : CSVCells::GetPairArrayByString(cell))
                 r.limitList.push_back({wake, level});
         },
         ""},
        C::ResGroups<R>("WakeItem", &R::wakeItemList),
        C::ResGroups<R>("WakeResource", &R::wakeResourceList),
        {"RankArr", &R::rankArr, ""},
        C::ResGroups<R>("RankReward", &R::heroRankList),
    };
    return bindings;
}

std::shared_ptr<const HeroData> HeroData::GetHeroData(uint32_t id) {
    return Table().Get(id);
}

// Iteration follows insertion order, a property of tsl::ordered_map.
const tsl::ordered_map<uint32_t, std::shared_ptr<const HeroData>>& HeroData::GetHeroDataDic() {
    return Table().All();
}

std::string HeroData::Name() const {
    return GameBase::Language::Language::GetLanguageById(heroNameWordsId);
}

std::string HeroData::NameWithColor() const {
    return HeroColor::Wrap(baseStar, Name());
}

uint32_t HeroData::GetUpgradeStarGoldNumByStar(uint32_t index) const {
    return EntryOr(starGoldArr, index);
}
uint32_t HeroData::GetUpgradeStarSoulNumByStar(uint32_t index) const {
    return EntryOr(starSoulArr, index);
}
float HeroData::GetstrengthGrowByStar(uint32_t star) const {
    return Grow(strengthGrowArr, star);
}
float HeroData::GetIntelligenceGrowByStar(uint32_t star) const {
    return Grow(intelligenceGrowArr, star);
}
// Level 0 and levels past the list both give 0, not NoEntry. With {501, 502}, level 2 gives 502
// and level 3 gives 0.
uint32_t HeroData::GetStrengthenIdByStrengthenLevel(uint32_t strengthenLevel) const {
    if (strengthenLevel == 0 || strengthenLevel > strengthenIdArr.size())
        return 0;
    return strengthenIdArr[strengthenLevel - 1];
}

float HeroData::GetCommandGrowByStar(uint32_t star) const {
    return Grow(commandGrowArr, star);
}

}  // namespace Zel::Hero::Model
