/*
 * Parses the unlock table's rows and tests them against the current player. The bindings turn the
 * two packed text cells into a restriction map and a list of strengthen limits, both through
 * Pairs. RequirementsMet then joins the two tests: CheckRestric compares player values, and
 * MetStrengLimits counts the heroes that are strong enough. Player and hero data are read afresh
 * on every call, so no result is cached here.
 */
#include "heroscreens/heroawake/HeroAwakeData.h"

#include "framework/lang/Language.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"

namespace Zel::HeroAwake::Model {

using Game::EItemUseRestrict;
using GameBase::Language::Language;

namespace {

Game::ConfigTable<HeroAwakeData, uint32_t>& Table() {
    // One table per thread, built on the first call in that thread; every static accessor below
    // shares it.
    static thread_local Game::ConfigTable<HeroAwakeData, uint32_t> table(HeroAwakeData::PATH,
                                                                         HeroAwakeData::KEY);
    return table;
}

// "a:b" pairs joined by ";", empty entries dropped; an entry that is not two numbers refuses the row.
std::vector<std::pair<uint32_t, uint32_t>> Pairs(std::string_view cell) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    // A blank cell and a lone "0" both mean no pairs. For example, "3:5;;4:10" gives (3,5) and
    // (4,10), while "3:5:1" splits into three parts and throws.
    if (Game::CSVCells::Trim(cell).empty() || Game::CSVCells::Trim(cell) == "0")
        return out;
    for (std::string_view entry : Game::CSVCells::Split(cell, ";")) {
        if (Game::CSVCells::Trim(entry).empty())
            continue;
        auto parts = Game::CSVCells::Split(entry, ":");
        if (parts.size() != 2)
            throw std::invalid_argument("not a pair: " + std::string(entry));
        out.emplace_back(Game::CSVCells::Parse<uint32_t>(parts[0]),
                         Game::CSVCells::Parse<uint32_t>(parts[1]));
    }
    return out;
}

// Without a game model every resource reads as 0, so a minimum above 0 fails.
uint32_t Res(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

}  // namespace

const Game::CSVBindings<HeroAwakeData>& HeroAwakeData::Bindings() {
    using R = HeroAwakeData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"AwakeHeroId", &R::awakeHeroID, "0"},
        {"WordsID", &R::wordsID, "0"},
        {"limit",
         [](R& row, std::string_view cell) {
             // A kind listed twice keeps its first position but takes the later value, because the
             // map holds one entry per kind.
             row.restrictDic.clear();
             for (auto [key, value] : Pairs(cell))
                 row.restrictDic[static_cast<EItemUseRestrict>(key)] = value;
         },
         ""},
        {"AwakeLimit",
         [](R& row, std::string_view cell) {
             // Unlike the map above, this list keeps duplicates, and each one counts as a
             // requirement of its own.
             row.heroStrengLimitList.clear();
             for (auto [hero, level] : Pairs(cell)) row.heroStrengLimitList.push_back({hero, level});
         },
         ""},
    };
    return bindings;
}

const HeroAwakeData::Map& HeroAwakeData::GetHeroAwakeDataDic() {
    return Table().All();
}

std::shared_ptr<const HeroAwakeData> HeroAwakeData::GetHeroAwakeData(uint32_t id) {
    return Table().Get(id);
}

void HeroAwakeData::Clear() {
    Table().Clear();
}

// With a level limit of 30 followed by a VIP limit of 2, a player at level 40 and VIP 1 passes the
// first and fails the second. The text then holds both messages and allowed is false. An empty map
// leaves allowed true and the text empty.
void HeroAwakeData::CheckRestric(bool& allowed, std::string& text) const {
    allowed = true;
    text.clear();
    for (const auto& [kind, value] : restrictDic) {
        bool pass = true;
        switch (kind) {
            case EItemUseRestrict::Level:
                pass = Res(Game::EBaseResType::Level) >= value;
                text = Language::GetLanguageById(WordLevel, value);
                break;
            case EItemUseRestrict::FightingCapacity: {
                const Game::GameProxy* game = Game::GameProxy::Instance();
                // The power is compared in 64 bits; with no game model or player info it counts as
                // 0.
                const uint64_t power = game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
                pass = power >= value;
                text += Language::GetLanguageById(WordFightingCapacity, value);
                break;
            }
            case EItemUseRestrict::VIP:
                pass = Res(Game::EBaseResType::VipLevel) >= value;
                text += Language::GetLanguageById(WordVip, value);
                break;
            case EItemUseRestrict::Genders:
                // Gender needs an exact match, not a minimum. Value 1 selects the male word, any
                // other value the female one.
                pass = Res(Game::EBaseResType::PlayerGender) == value;
                text += Language::GetLanguageById(
                    WordGender, Language::GetLanguageById(value == 1 ? WordMale : WordFemale));
                break;
            default:
                break;  // the test knows only the four kinds above
        }
        if (!pass) {
            allowed = false;
            return;
        }
    }
}

// A hero the lookup does not find counts as unmet even when its limit is 0, and without a hero
// model the result is 0.
size_t HeroAwakeData::MetStrengLimits() const {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    size_t met = 0;
    for (const HeroStrengLimit& limit : heroStrengLimitList) {
        auto hero = heroes ? heroes->GetHero(limit.heroID) : nullptr;
        if (hero && hero->StrengthenLevel() >= limit.strengLimit)
            ++met;
    }
    return met;
}

bool HeroAwakeData::RequirementsMet() const {
    bool allowed = true;
    std::string text;
    CheckRestric(allowed, text);
    // The counts match only when no limit is unmet; a row without strengthen limits passes here as
    // 0 == 0.
    return allowed && MetStrengLimits() == heroStrengLimitList.size();
}

}  // namespace Zel::HeroAwake::Model
