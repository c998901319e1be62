#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/Hook.h"
#include "game/EMapSubType.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
}
namespace Zel::Battle::Model {
class BattleStartInfo;
}
namespace Zel::Game {
class RefreshData;
}

namespace Zel::MapNew {

namespace Model {
class ChapterInfo;
}

// Campaign utilities: the one door through which every battle mode builds its battle set-up, what a map
// sub-type implies for the battle, the purchase rows of the tracks, and the campaign's red dots.
class MapNewUtil {
public:
    using EMapSubType = Game::EMapSubType;
    using BattleStartInfo = Battle::Model::BattleStartInfo;
    // A new set-up of a battle of that kind on that map, with a fresh seed from the engine's generator.
    // `param` is the mode's extra value (the world boss's attack type, a uint32_t). Null (logged) when the
    // map has no row or no loadable battle map.
    static std::shared_ptr<BattleStartInfo> InitBattleStartInfo(EMapSubType type, uint32_t mapId,
                                                                const Protocol::ClientBattlePlayer* myList,
                                                                const Protocol::ClientBattlePlayer* enemyList,
                                                                const std::any& param = {});
    static std::shared_ptr<BattleStartInfo> InitTutorialBattleStartInfo();

    static bool IsMainBattle(EMapSubType type);
    static bool IsChallengeBattle(EMapSubType type);
    static bool IsPveBattle(EMapSubType type);
    static bool IsMonsterBattle(EMapSubType type);
    static bool IsStoryBattle(EMapSubType type);
    static bool ShouldShowFDRewardOnBattleEnd(EMapSubType type);
    static bool IsUnlockEffectMap(EMapSubType type);
    static bool ApplyMultiplySettings(EMapSubType type);
    static void DoCloseBattleView(EMapSubType type);

    // 0 nothing, 1 buy times, 2 reset times.
    static uint8_t CanBuyMapTimesInDetailView(EMapSubType type);
    static std::shared_ptr<const Game::RefreshData> GetBuyMapCountRefreshData(EMapSubType type);
    static bool HasResetData(EMapSubType type) { return GetBuyMapCountRefreshData(type) != nullptr; }

    // --- red dots
    static bool CheckRewardGet(const Model::ChapterInfo& chapter, EMapSubType track);
    static bool CheckMaxStar(const Model::ChapterInfo& chapter, EMapSubType track);
    static bool CheckMapRewardGet(Model::ChapterInfo& chapter, EMapSubType track);
    static bool EliteBossStageNotFinished(const Model::ChapterInfo& chapter, EMapSubType track);
    static bool CheckIsShowReminder(EMapSubType track);
    static bool CheckAllIsShowReminder();

    // The guild technology's share of a player-experience reward: the base and the bonus. The guild installs
    // the split; without it the whole amount is the base.
    using ExpSplit = std::function<void(uint32_t totalExp, uint32_t& baseExp, uint32_t& addExp)>;
    ZEL_HOOK static thread_local ExpSplit splitExp;
    static void SplitExp(uint32_t totalExp, uint32_t& baseExp, uint32_t& addExp);
};

}  // namespace Zel::MapNew
