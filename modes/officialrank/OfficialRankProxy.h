#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "modes/officialrank/OfficialRankData.h"

namespace Zel::OfficialRank::Model {

// The player's place on the official ladder: the current and next rank rows and the attribute bonus of
// every rank reached. A singleton component of the start scene.
class OfficialRankProxy final : public Engine::Component {
    ZEL_COMPONENT(OfficialRankProxy)

public:
    static thread_local OfficialRankProxy* instance;
    static OfficialRankProxy* Instance() { return instance; }

    static constexpr uint32_t TOTAL_PROP_NUMS = 4;
    static constexpr uint32_t WordCost = 14600011;
    static constexpr uint32_t WordNextTips = 14600012;
    static constexpr uint32_t WordNoRank = 14600020;
    static constexpr uint32_t WordItemTip = 14591100;
    static constexpr uint32_t WordPropTip = 14591000;
    static constexpr uint32_t WordStarTip = 14591101;
    static constexpr uint32_t WordPropName = 14591001;  // + attribute index 0..3
    // The colour words of stars 2 to 9, in star order.
    static constexpr uint32_t WordStarColourFirst = 14561103, WordStarColourLast = 14561110;

    // Requirement test results.
    static constexpr uint8_t Reached = 0, TopOfLadder = 1, Lacking = 2;

    // The bonus is always the sum over ranks 1 to rankId, whatever rank was known before.
    void SetCurrentOfficialRank(uint32_t rankId);
    bool IsMaxLevelReached() const { return !_nextRankData; }
    uint8_t IsPromoteRequirementReached();
    const Game::GameResData& LackResData() const { return _lackResData; }
    OfficialRankData::Row GetCurrentRankData() const { return _currentRankData; }
    OfficialRankData::Row GetNextRankData() const { return _nextRankData; }
    // The proxy's own sets; callers only read them.
    void ReadTotalBonusPropertyData(const Game::PropertyData*& base,
                                    const Game::PropertyData*& percent) const {
        base = &_bonusBasePropData;
        percent = &_bonusPercentPropData;
    }
    // Adds the bonus of ranks 1..rankId into the two sets; nothing when rankId has no row.
    static void ReadAllPropByRankId(uint32_t rankId, Game::PropertyData& base, Game::PropertyData& percent);
    static const OfficialRankData::RowList* GetRankDataListByDegreeIndex(uint8_t degree) {
        return OfficialRankData::GetOfficialRankDataByDegreeIndex(degree);
    }
    const OfficialRankData::RowList* GetCurrentRankDataList() const {
        return GetRankDataListByDegreeIndex(GetCurrentDegreeIndex());
    }
    uint8_t GetCurrentDegreeIndex() const;
    std::string GetNextRankCost() const;
    std::string GetCurrentOfficialRankName() const;
    bool IsUnlockedRank(uint32_t id) const { return _currentRankData && _currentRankData->id >= id; }
    bool IsNextRank(uint32_t id) const { return _currentRankData ? id == _currentRankData->id + 1 : id == 1; }
    bool IsDegreeUnlocked(uint8_t degree) const {
        return !_nextRankData || _nextRankData->degreeId >= degree;
    }
    static std::string GetDegreeIconNameByDegreeIndex(uint8_t degree) {
        return OfficialRankData::GetDegreeIconNameByIndex(degree);
    }
    static std::string GetDegreeNameByDegreeIndex(uint8_t degree);
    std::string GetNextRankTips() const;
    static std::string GetRankTipsByRankID(uint32_t id);
    // One of the four shown attributes: its name, the player's bonus and the whole ladder's, as whole
    // numbers.
    void ReadDisplayPropByIndex(uint32_t index, std::string& name, uint32_t& value, uint32_t& total) const;
    static std::string StarColourWord(uint32_t star);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    OfficialRankData::Row _currentRankData;
    OfficialRankData::Row _nextRankData;
    Game::PropertyData _bonusBasePropData, _bonusPercentPropData;
    Game::GameResData _lackResData;
};

}  // namespace Zel::OfficialRank::Model
