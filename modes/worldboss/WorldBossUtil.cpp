/*
 * Turns a boss's type number into a name prefix and a colour, and the server's clock into the
 * state of two daily events. Both events take the same path: bounds from GameData, the current
 * second from ServerSecondOfDay, and the test in InWindow. The full-force cost then depends on one
 * of them. No result is stored here, so a caller that keeps a cost or a state must ask again as
 * time passes.
 */
#include "modes/worldboss/WorldBossUtil.h"

#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "modes/worldboss/WorldBossInfo.h"

namespace Zel::WorldBoss {

using GameBase::Language::Language;

std::string WorldBossUtil::Prefix(uint32_t bossType) {
    switch (bossType) {
        case 1:
            return Language::GetLanguageById(WordPrefixNormal);
        case 2:
            return Language::GetLanguageById(WordPrefixHard);
        case 3:
            return Language::GetLanguageById(WordPrefixUnparalleled);
        default:
            return {};
    }
}

std::string WorldBossUtil::GetWorldBossFullName(const Model::WorldBossData& row) {
    return Prefix(row.bossType) + Language::GetLanguageById(row.nameUIWordsID);
}

std::string WorldBossUtil::GetWorldBossFullNameWithLevel(const Model::WorldBossInfo& boss) {
    // The row may be null: the prefix and name are then empty texts, and the level is still filled
    // into the word.
    const Model::WorldBossData* row = boss.worldBossData.get();
    return Language::GetLanguageById(WordNameWithLevel, row ? Prefix(row->bossType) : std::string(),
                                     row ? Language::GetLanguageById(row->nameUIWordsID) : std::string(),
                                     boss.level);
}

Engine::Color WorldBossUtil::GetBossNameColor(uint32_t bossType) {
    switch (bossType) {
        case 1:
            return normalBossNameColor;
        case 2:
            return hardBossNameColor;
        case 3:
            return UnparalleledBossNameColor;
        default:
            return Engine::Color{1, 1, 1, 1};
    }
}

bool WorldBossUtil::InWindow(uint32_t start, uint32_t end, int64_t secondOfDay) {
    // The unsigned bounds widen to int64_t, so the -1 of a missing clock stays negative and lies
    // in no window. With start above end nothing matches, so a window cannot cross midnight.
    return secondOfDay >= start && secondOfDay <= end;
}

int64_t WorldBossUtil::ServerSecondOfDay() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return -1;
    const std::tm t = game->ServerTime();
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

bool WorldBossUtil::IsFullForceAttackCostHalfActive() {
    const Game::GameData& d = Game::GameData::GetGameData();
    return InWindow(d.bossPlayStartTime, d.bossPlayEndTime, ServerSecondOfDay());
}

bool WorldBossUtil::IsDoubleExploitActive() {
    const Game::GameData& d = Game::GameData::GetGameData();
    return InWindow(d.bossDoubleStartTime, d.bossDoubleEndTime, ServerSecondOfDay());
}

uint32_t WorldBossUtil::GetFullForceAttackCost() {
    const uint32_t cost = Game::GameData::GetGameData().bossToBlowResource.count;
    // The shift rounds down: a count of 5 costs 2 during the window, and a count of 1 costs 0.
    return IsFullForceAttackCostHalfActive() ? cost >> 1 : cost;
}

uint32_t WorldBossUtil::GetNormalAttackCost() {
    return Game::GameData::GetGameData().bossNormalAttackResource.count;
}

Engine::Color WorldBossUtil::GetFestivityDescriptionColor(bool active) {
    return active ? festivityActiveColor : festivityInactiveColor;
}

}  // namespace Zel::WorldBoss
