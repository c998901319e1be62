#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "modes/searchdragongetgold/XunLongData.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::SearchDragonGetGold::Model {

// The dragon search as the server keeps it: the highest open chapter, the chapter shown, the server's record
// of each chapter (step, progress, pending event and rival), the player's own battle side and the last boss
// rewards, with the delegates the screen redraws on. A singleton component of the start scene.
class SearchDragonGetGoldProxy final : public Engine::Component {
    ZEL_COMPONENT(SearchDragonGetGoldProxy)

public:
    static thread_local SearchDragonGetGoldProxy* instance;
    static SearchDragonGetGoldProxy* Instance() { return instance; }

    static constexpr const char* ViewPath = "ui/search_dragon_get_gold/search_dragon_get_gold_view";

    // (rewards, kind of the resolved event, boss fight)
    Engine::Event<const std::vector<Game::GameResData>&, ESearchDragonEventType, bool> doneEventHandler;
    // (rewards, a pending rival was passed by)
    Engine::Event<const std::vector<Game::GameResData>&, bool> goInfoHandler;
    Engine::Event<> newDayHandler;
    Engine::Event<bool> refreshMaskHandler;

    uint32_t MaxSearchDragonID() const { return _maxSearchDragonID; }
    uint32_t CurrSearchID() const { return _currSearchID; }
    void CurrSearchID(uint32_t id) { _currSearchID = id; }
    const Protocol::ClientBattlePlayer& My() const { return _my; }
    uint32_t DoneEvent() const { return _doneEvent; }
    const tsl::ordered_map<uint32_t, Protocol::TombImp>& TobmInfoDicList() const { return _tobmInfoDic; }
    bool goEventFinsh() const { return _goEventFinsh; }
    void goEventFinsh(bool value);

    // The current chapter's record values; a chapter without a record reads as a fresh chapter (step 1, no
    // progress, no event, no rival).
    uint32_t CurrSearchDragonStep();
    uint32_t CurrSearchDragonProgress();
    uint32_t CurrEvent();
    const Protocol::ClientBattlePlayer& Enemy();

    // Seconds until the next move-point (fight-point) recovery; 0 or less when none is pending.
    int64_t ActionRecoverTime();
    int64_t FightRecoverTime();

    std::vector<Game::GameResData> bossRewardList;

    void Init(uint32_t maxId, const Protocol::ClientBattlePlayer& self,
              const google::protobuf::RepeatedPtrField<Protocol::TombImp>& records, bool isNewDay);
    void GoReturnInfo(const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources,
                      const Protocol::TombImp& record);
    void DoneEventReturnInfo(uint32_t maxId, uint32_t doneEvent,
                             const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources,
                             const Protocol::TombImp& record, bool isWin, bool isBoss);
    // Opens the screen unless it is open or a battle runs; true when it opened.
    bool OpenUI();

    // The fight of `my` side with the pending rival on the duel map; false (logged) when no battle could be
    // set up. The rewards, skip flag and map id are taken and not used.
    bool PlayerBattle(const Protocol::ClientBattlePlayer& my, const std::vector<Game::GameResData>& rewards,
                      bool isSkip = false, uint32_t mapId = 0);
    // The boss of the shown step, fought on the boss's own map (its monsters are the enemy side). The skip
    // flag and map id are taken and not used.
    bool BossBattle(const Protocol::ClientBattlePlayer& my, const std::vector<Game::GameResData>& rewards,
                    bool isSkip = false, uint32_t mapId = 0);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Protocol::TombImp* Record() const;

    uint32_t _maxSearchDragonID = 0;
    uint32_t _currSearchID = 0;
    // The last values read from the current chapter's record.
    uint32_t _currSearchDragonStep = 0, _currSearchDragonProgress = 0, _currEvent = 0;
    Protocol::ClientBattlePlayer _my;
    Protocol::ClientBattlePlayer _enemy;
    uint32_t _doneEvent = 0;
    int64_t fightRecoverTime = 0, actionRecoverTime = 0;
    tsl::ordered_map<uint32_t, Protocol::TombImp> _tobmInfoDic;
    bool _goEventFinsh = true;
};

}  // namespace Zel::SearchDragonGetGold::Model
