/*
 * Answers questions about the player's record from maps keyed by kind, where a missing number
 * reads as 0 and a missing prize list as null. The main hero's names are not stored here; they are
 * asked of an installed reader at each call.
 */
#include "game/PlayerInfo.h"

#include <algorithm>

namespace Zel::Game {

namespace {
template <class Map, class Key>
uint32_t ValueOr0(const Map& map, Key key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}
// Shared by all PlayerInfo objects of a thread; a reader installed on one thread is not seen by
// another.
thread_local PlayerInfo::MainHeroNamesReader mainHeroNames;
}  // namespace

void PlayerInfo::SetMainHeroNamesReader(MainHeroNamesReader reader) {
    mainHeroNames = std::move(reader);
}

std::string PlayerInfo::FullName() const {
    // The reader is tested first because calling an empty std::function throws. No reader and a
    // reader without names both end as the empty text.
    const auto names = mainHeroNames ? mainHeroNames() : std::nullopt;
    return names ? names->fullName : std::string();
}

std::string PlayerInfo::ColorName() const {
    const auto names = mainHeroNames ? mainHeroNames() : std::nullopt;
    return names ? names->colorName : std::string();
}

uint32_t PlayerInfo::GetBaseRes(EBaseResType type) const {
    return ValueOr0(m_baseRes, type);
}

uint32_t PlayerInfo::GetBaseResRecoverTime(EBaseResRecoveTimerType type) const {
    return ValueOr0(m_recoverTime, type);
}

uint32_t PlayerInfo::GetRefreshCount(ERefershType type) const {
    return ValueOr0(m_refreshCount, type);
}

uint32_t PlayerInfo::GetBuyTimes(ERefershType type) const {
    return ValueOr0(m_buyTimes, type);
}

uint32_t PlayerInfo::GetActionRecordTimes(uint32_t kind) const {
    return ValueOr0(m_actionRecord, kind);
}

const std::vector<Protocol::PrizeInfo>* PlayerInfo::GetPrizeInfo(EPrizeType type) const {
    auto it = m_prizeInfo.find(type);
    // Points into the map's own vector, so it must not be kept once the record is replaced or its
    // prizes change.
    return it == m_prizeInfo.end() ? nullptr : &it->second;
}

uint32_t PlayerInfo::GetFormationHeroCount() const {
    return static_cast<uint32_t>(
        std::count_if(SortieList.begin(), SortieList.end(), [](uint32_t id) { return id != 0; }));
}

}  // namespace Zel::Game
