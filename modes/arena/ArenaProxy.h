#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "modes/arena/ArenaInfo.h"

namespace Zel::Arena::Model {

// What the proxy keeps of the opponent card chosen for the running challenge (the card itself goes with the
// arena screen when the battle loads): the battle result challenges it again.
struct ArenaEnemyCard {
    int32_t index = -1;  // in the opponent list
    std::string name;    // the shown name
    uint32_t mapId = 0;  // the battle map
};

// The arena state: my place and opponents, the last challenge result and the score chests, with the events
// the arena screens and red dots redraw on. A singleton component of the start scene.
class ArenaProxy final : public Engine::Component {
    ZEL_COMPONENT(ArenaProxy)

public:
    static thread_local ArenaProxy* instance;
    static ArenaProxy* Instance() { return instance; }

    static constexpr const char* ArenaViewPath = "ui/arena/arena_view";
    static constexpr const char* WinViewPath = "ui/arena/arena_win_view";
    static constexpr const char* FightViewPath = "ui/arena/arena_continue_fight_view";
    static constexpr const char* BossFightViewPath = "ui/arena/arena_continue_boss_fight_view";
    static constexpr const char* ScoreViewPath = "ui/arena/arena_score_view";

    Engine::Event<const ArenaInfo&> getArenaInfoHandler;
    Engine::Event<const std::vector<uint32_t>&> refreshArenaDefenceHandler;
    Engine::Event<> resetOppHandler;
    Engine::Event<> refreshArenaRankingHandler;
    // The score reward id and its entry (null with the daily refresh, key 0).
    Engine::Event<int32_t, const ArenaScoreInfo*> refreshArenaScoreHandler;
    Engine::Event<int32_t, const ArenaScoreInfo*> dailyRefreshArenaHandler;

    ArenaInfo GetArenaInfo() const { return arenaInfo; }
    // Stores and announces the info; with nobody listening it opens the arena screen instead.
    void GetArenaInfo(const ArenaInfo& info);
    // Stores the info silently (the main menu's fetch).
    void StoreArenaInfo(const ArenaInfo& info) { arenaInfo = info; }
    // The new-best-rank view, once per challenge result that set a new best; true when it opened.
    bool OpenWinView();
    void SetChallengeArenaReward(const ArenaReward& reward) { m_reward = reward; }
    const ArenaReward& ChallengeArenaReward() const { return m_reward; }
    const ArenaEnemyCard& ArenaEnemy() const { return arenaEnemy; }
    void ArenaEnemy(const ArenaEnemyCard& enemy) { arenaEnemy = enemy; }
    const std::map<int32_t, ArenaScoreInfo>& ScoreDic() const { return scoreDic; }
    // Rebuilds the score rows from "config/arenareward" and takes the claimed flags of the player's prizes.
    void SetArenaScoreInfo();
    void DailyRefresh();
    // Some chest reached by the player's arena score is not claimed.
    bool CanShowAreneScoreRed() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ArenaInfo arenaInfo;
    ArenaEnemyCard arenaEnemy;
    ArenaReward m_reward;
    std::map<int32_t, ArenaScoreInfo> scoreDic;
};

}  // namespace Zel::Arena::Model
