/*
 * Checks use conditions against the player's state, turns them into text, and sums the property
 * bonuses from diagrams and achievements. CheckItemRestric looks up the activation count and
 * leaves the decision to CheckRestric, while GetRestricDesc only describes the conditions.
 * GetGhostBonus builds on GetGhostDiagramProperty and adds the achievement part. Nothing is stored
 * here: the results come from the game and ghost proxies and the data tables at the time of the
 * call.
 */
#include "modes/ghost/GhostUtil.h"

#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/ghost/GhostChengJiuData.h"
#include "modes/ghost/GhostProxy.h"

namespace Zel::Ghost {

using Game::EItemUseRestrict;
using GameBase::Language::Language;

namespace {
const Game::GameProxy* GameState() {
    return Game::GameProxy::Instance();
}
// Gives 0 when there is no game proxy or player, so a minimum above 0 then counts as not met.
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = GameState();
    return game && game->playerInfo() ? game->GetBaseRes(type) : 0;
}
uint64_t Power() {
    const Game::GameProxy* game = GameState();
    return game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
}
// The value 1 selects the male word and every other value the female one; the result is then
// placed inside the WordGender text.
std::string GenderText(uint32_t value) {
    return Language::GetLanguageById(
        GhostUtil::WordGender,
        Language::GetLanguageById(value == 1 ? GhostUtil::WordMale : GhostUtil::WordFemale));
}
}  // namespace

// Goes through the conditions and stops at the first that fails, leaving isUse false and restrict
// set to that kind. With a VIP level of 2 and a condition of 3, 2 < 3 fails and restrict is VIP.
// If all pass, isUse stays true and restrict holds the last kind handled.
void GhostUtil::CheckRestric(const Model::RestrictDic* restrictDic, bool& isUse, std::string& restricContent,
                             EItemUseRestrict& restrict, uint32_t zhenTuActiveCount,
                             uint32_t zhenTuChapterIndex) {
    // The outputs are set before the null test, so a missing dictionary means usable, with no text
    // and the Null kind.
    isUse = true;
    restrict = EItemUseRestrict::Null;
    restricContent.clear();
    if (!restrictDic)
        return;
    for (const auto& [kind, value] : *restrictDic) {
        bool fails = false;
        switch (kind) {
            case EItemUseRestrict::Level:
                fails = BaseRes(Game::EBaseResType::Level) < value;
                restricContent = Language::GetLanguageById(WordLevel, value);
                break;
            case EItemUseRestrict::FightingCapacity:
                fails = Power() < value;
                restricContent += Language::GetLanguageById(WordFighting, value);
                break;
            case EItemUseRestrict::VIP:
                fails = BaseRes(Game::EBaseResType::VipLevel) < value;
                restricContent += Language::GetLanguageById(WordVip, value);
                break;
            case EItemUseRestrict::Genders:
                // Gender must be equal, unlike the other kinds, which are minimums.
                fails = BaseRes(Game::EBaseResType::PlayerGender) != value;
                restricContent += GenderText(value);
                break;
            case EItemUseRestrict::ZhenTuRestrict:
                // Uses the count the caller passes in; the chapter index serves only the text.
                fails = zhenTuActiveCount < value;
                restricContent += Language::GetLanguageById(WordZhenTu, zhenTuChapterIndex, value);
                break;
            default:
                // Moves on to the next condition, so an unknown kind neither fails nor changes
                // restrict.
                continue;
        }
        restrict = kind;
        if (fails) {
            isUse = false;
            return;
        }
    }
}

// Lists every known condition, met or not, without looking at the player. Each text ends with a
// line break, including the last; null data gives an empty string.
std::string GhostUtil::GetRestricDesc(const Model::GhostZhentuData* zhenTuData) {
    std::string out;
    if (!zhenTuData)
        return out;
    for (const auto& [kind, value] : zhenTuData->conditionDic) {
        switch (kind) {
            case EItemUseRestrict::Level:
                out += Language::GetLanguageById(WordLevel, value) + "\n";
                break;
            case EItemUseRestrict::FightingCapacity:
                out += Language::GetLanguageById(WordFighting, value) + "\n";
                break;
            case EItemUseRestrict::VIP:
                out += Language::GetLanguageById(WordVip, value) + "\n";
                break;
            case EItemUseRestrict::Genders:
                out += GenderText(value) + "\n";
                break;
            case EItemUseRestrict::ZhenTuRestrict:
                out += Language::GetLanguageById(
                           WordZhenTu, zhenTuData->chapter > 0 ? zhenTuData->chapter - 1 : 0, value) +
                       "\n";
                break;
            default:
                break;
        }
    }
    return out;
}

void GhostUtil::CheckItemRestric(const Model::GhostZhentuData* ghostZhentuData, bool& isUse,
                                 std::string& restricContent, EItemUseRestrict& restrict) {
    if (!ghostZhentuData) {
        // Passing null on still resets all outputs, so the caller never reads old values.
        CheckRestric(nullptr, isUse, restricContent, restrict, 0, 0);
        return;
    }
    // Stays 0 unless the chapter appears in both the chapter and the activation dictionaries, so a
    // chapter not yet activated fails any minimum above 0.
    uint32_t count = 0;
    if (const Model::GhostProxy* proxy = Model::GhostProxy::Instance())
        if (proxy->DiagramChapterDic().contains(ghostZhentuData->chapter))
            if (auto it = proxy->DiagramActivationDic().find(ghostZhentuData->chapter);
                it != proxy->DiagramActivationDic().end())
                count = it->second;
    CheckRestric(&ghostZhentuData->conditionDic, isUse, restricContent, restrict, count,
                 ghostZhentuData->chapter);
}

// Clears both outputs first, so they hold empty sums when there is no proxy, and anything the
// caller had in them is lost.
void GhostUtil::GetGhostDiagramProperty(Game::PropertyData& add, Game::PropertyData& percent) {
    add = Game::PropertyData();
    percent = Game::PropertyData();
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    if (!proxy)
        return;
    for (const auto& [id, level] : proxy->DiagramActivationDic()) {
        auto row = Model::GhostZhentuData::GetGhostZhentuData(id);
        if (!row || row->zhenTuAddPropertyList.empty())
            continue;
        // A level beyond the end of either list is skipped whole, so add and percent come from the
        // same diagrams. Level 4 with 3 entries adds nothing.
        if (level > row->zhenTuAddPropertyList.size() || level > row->zhenTuPercentPropertyList.size())
            continue;
        // Levels count from 1 and the lists from 0, so level 3 reads entry 2. Only that entry is
        // added, not those of the lower levels.
        const size_t index = level == 0 ? 0 : level - 1;
        add += row->zhenTuAddPropertyList[index];
        percent += row->zhenTuPercentPropertyList[index];
    }
}

void GhostUtil::GetGhostBonus(Game::PropertyData& add, Game::PropertyData& percent) {
    // Has to come first, because it resets both outputs; called later, it would wipe out the
    // achievement bonus.
    GetGhostDiagramProperty(add, percent);
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    if (!proxy)
        return;
    if (auto row = Model::GhostChengJiuData::GetGhostZhentuData(proxy->MaxAchievementID())) {
        add += row->chengJiuAddProperty;
        percent += row->chengJiuPercentProperty;
    }
}

// Tells whether the player's Diagram amount reaches the next achievement after the highest one
// held. With 100 as the held threshold, 140 as the next and an amount of 150, it returns true;
// with 200 as the next, false.
bool GhostUtil::CheckAchievement() {
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    const Game::GameProxy* game = GameState();
    if (!game || !game->playerInfo())
        return false;
    // Stays 0 when no achievement row is found, so the first row above 0 becomes the goal.
    uint32_t threshold = 0;
    if (proxy)
        if (auto row = Model::GhostChengJiuData::GetGhostZhentuData(proxy->MaxAchievementID()))
            threshold = row->zhenTuZhi;
    const uint32_t value = game->GetBaseRes(Game::EBaseResType::Diagram);
    if (threshold >= value)
        return false;
    // The first row above the threshold decides the result, so the answer depends on the
    // dictionary being walked in rising order of zhenTuZhi. If no row is higher, there is nothing
    // left to reach.
    for (const auto& [id, row] : Model::GhostChengJiuData::GetGhostChengJiuDataDic())
        if (row->zhenTuZhi > threshold)
            return value >= row->zhenTuZhi;
    return false;
}

}  // namespace Zel::Ghost
