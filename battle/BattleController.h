#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/EBattleEndType.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle::Controller {

// What an outcome report needs to know of the mode that started the battle and that the battle itself does
// not hold: the expedition level, the world boss attacked, the treasure robbed, the search event, the
// territory and the elite boss attacked. Each mode installs its answer; a report whose mode has not answered
// is not sent (logged), since a report naming the wrong level, boss or treasure would be taken by the server
// as given.
struct BattleReportLinks {
    struct WorldBossTarget {
        uint64_t curHealth = 0;    // the attacked boss's current health as the mode knows it
        uint64_t ownerUserId = 0;  // the player who found it
    };
    struct TreasureTarget {
        uint32_t itemId = 0;  // the fragment being robbed
        uint32_t treasureId = 0;
    };

    std::function<std::optional<uint32_t>()> crusadeCurrLevelIndex;
    std::function<std::optional<WorldBossTarget>()> currentAttackWorldBossInfo;
    std::function<void(uint64_t)> worldBossHarm;  // the damage of the fight, kept by the world-boss model
    // The world boss sends the fight's end itself (won, boss health left, damage, boss owner, skipped).
    std::function<void(bool, uint64_t, uint64_t, uint64_t, bool)> sendMsgArmyBossBattleEnd;
    std::function<std::optional<TreasureTarget>()> treasureTarget;
    std::function<std::optional<uint32_t>()> searchDragonCurrSearchID;
    std::function<std::optional<uint32_t>()> territoryChapterId;
    // The uncharted mode reports its floor battles itself (won), so that it forgets the buff chosen before.
    std::function<void(bool)> unchartedEndBattle;
    // The uncharted mode sends an elite fight's result itself (won), with the boss it knows is being
    // attacked.
    std::function<void(bool)> doAttackEliteEnd;
    // The country war reports its battles itself (won, skipped), so that its reply is awaited.
    std::function<void(bool, bool)> serverWarAttackEnd;
    // The guild reports its raid battles (won, the map id, the battle's enemy soldiers).
    std::function<void(bool, uint32_t, const std::vector<Soldier::SoldierInstance*>&)> guildEndBattle;
    // The expedition sends its result itself (level, won, sweep, skipped).
    std::function<void(uint32_t, bool, bool, uint32_t)> doCrusadeResult;
    // The treasure robbing sends the end of its single robbing battle itself (won, skipped).
    std::function<void(bool, bool)> requestTreasureBattleEnd;
    // Modes that send their battles' results themselves (won); without one the battle sends the request.
    std::function<void(bool)> sendGuildWarResultRequest;
    std::function<void(bool)> sendEndTerritoryBattleRequest;
    std::function<void(bool)> ghostDoAttackEnd;
    std::function<void(bool)> sendMsgAttackCityResult;
    // The dragon search sends an event's end itself (search id, choice, won, boss).
    std::function<void(uint32_t, uint32_t, bool, bool)> doGetSearchEventDone;

    static BattleReportLinks& Get();
    static void Reset();
};

// Reports a battle's outcome to the server in the form its mode asks for, once the battle's end delegate
// fires. A singleton component beside the battle, which must exist when this starts.
class BattleController final : public Engine::Component {
    ZEL_COMPONENT(BattleController)
public:
    static thread_local BattleController* instance;
    // A campaign stage's fight ended with this many stars (0 for a loss), before its result goes to the
    // server; the campaign's formation keeps the stars.
    static thread_local Engine::Event<uint32_t> onStageStars;

    void BattleEndHandler(Model::EBattleEndType endType, uint8_t starNum);
    void ClearBattleSoundForStringSkill();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReportWorldBoss(bool won, bool skipped);
    void ReportGuild(bool won);
    std::vector<std::string> _clickHeroSoundList;
};

}  // namespace Zel::Battle::Controller
