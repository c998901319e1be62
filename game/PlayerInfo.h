#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/EBaseResRecoveTimerType.h"
#include "game/EBaseResType.h"
#include "game/EPrizeType.h"
#include "game/ERefershType.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Game {

// The logged-in player's record as the server reported it. Owned by the player-state singleton (GameProxy),
// which replaces it when a new character message arrives and is the only writer of the base resources.
class PlayerInfo {
public:
    // 0 when the player has no value of that kind.
    uint32_t GetBaseRes(EBaseResType type) const;
    // The server second at which the next unit (or the last) of a recovering resource is back; 0 when absent.
    uint32_t GetBaseResRecoverTime(EBaseResRecoveTimerType type) const;
    uint32_t GetRefreshCount(ERefershType type) const;
    uint32_t GetBuyTimes(ERefershType type) const;
    // The prize records of a kind, or null.
    const std::vector<Protocol::PrizeInfo>* GetPrizeInfo(EPrizeType type) const;
    uint32_t GetActionRecordTimes(uint32_t kind) const;
    // The non-empty seats of the sortie formation.
    uint32_t GetFormationHeroCount() const;

    // The owned main hero's full and coloured names; the empty text while the player doesn't own it.
    std::string FullName() const;
    std::string ColorName() const;

    // The hero model, a layer above, installs the reader of the main hero's names (null: none).
    struct MainHeroNames {
        std::string fullName;
        std::string colorName;
    };
    using MainHeroNamesReader = std::function<std::optional<MainHeroNames>()>;
    static void SetMainHeroNamesReader(MainHeroNamesReader reader);

    uint64_t playerssId = 0;
    uint64_t charId = 0;
    std::string playerName;
    bool isGM = false;
    uint32_t nationalID = 0;
    uint32_t serverGuildID = 0;
    int64_t openServerTime = 0;        // seconds since 1970 at which the game server opened
    int32_t serverTimezoneDValue = 0;  // hours of the server's time zone
    uint32_t createTime = 0;
    uint32_t realCreateTime = 0;
    uint64_t createTimeToSevenDay = 0;  // seconds since 1970 the seven-day events count from ("createtime")
    uint32_t newprogress = 0;
    uint64_t PlayerEffect = 0;   // fighting power
    uint64_t fightValueMax = 0;  // the highest power reached
    uint32_t heroMapBuyCount = 0;
    uint32_t heroMapShareCount = 0;
    uint32_t rebelArmyFreeCount = 0;  // mirrors resource 124
    uint32_t position = 0;            // official rank
    uint32_t crusadeCurId = 0;
    uint32_t crusadeMaxId = 0;
    uint32_t wearTitleId = 0;
    std::vector<uint32_t> activeTitleId;
    uint32_t passSecretHoleEliteMaxId = 0;
    uint32_t DiagramAchieveMaxId = 0;
    std::vector<uint32_t> markList;
    // Hero ids by seat (0 = empty seat).
    std::vector<uint32_t> SortieList;
    std::vector<uint32_t> supportFormationList;
    std::vector<uint32_t> backupFormationList;

private:
    friend class GameProxy;
    tsl::ordered_map<EBaseResType, uint32_t> m_baseRes;
    tsl::ordered_map<EBaseResRecoveTimerType, uint32_t> m_recoverTime;
    tsl::ordered_map<ERefershType, uint32_t> m_refreshCount;
    tsl::ordered_map<ERefershType, uint32_t> m_buyTimes;
    tsl::ordered_map<EPrizeType, std::vector<Protocol::PrizeInfo>> m_prizeInfo;
    tsl::ordered_map<uint32_t, uint32_t> m_actionRecord;
};

}  // namespace Zel::Game
