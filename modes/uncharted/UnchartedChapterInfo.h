#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "modes/uncharted/UnchartedData.h"

namespace Zel::Protocol {
class SecretHole;
}

namespace Zel::Uncharted::Model {

// The record of one chapter: the stars per floor (index 0 = floor 1), their total, and while it is the run in
// progress the next floor index, the chest openings at the current boundary and the stars left for buffs.
class UnchartedChapterInfo {
public:
    // A run record, or a record stored back into the model: the chapter's own row, no stars, the total given.
    UnchartedChapterInfo(int32_t chapterId, int32_t historyStarCount);
    // A record from the server's list (none: an empty record).
    UnchartedChapterInfo(int32_t chapterId, const Protocol::SecretHole* record);

    // A floor's stars never go down. An index beyond the list pads the floors in between with 0 stars, so
    // that the stars land at their own floor.
    void RefreshStageStar(int32_t stageIndex, uint32_t star);
    void RefreshStageStarByInfo(const UnchartedChapterInfo* other);
    bool IsChapterCleared() const;
    void ResetChapter() { _currentStageIndex = 0; }
    void RefreshCurrentStage(int32_t index) { _currentStageIndex = index; }
    void RefreshCurrentBoxes(int32_t times) { _boxTimes = times; }
    void RefreshRemainStars(int32_t stars) { _remainStarCount = stars; }

    const std::shared_ptr<const UnchartedChapterData>& Data() const { return _data; }
    int32_t ChapterId() const { return _chapterId; }
    const std::vector<uint8_t>& GotStars() const { return _stars; }
    int32_t TotalStarCount() const { return _totalStarCount; }
    int32_t CurrentStageIndex() const { return _currentStageIndex; }
    int32_t CurrentOpenedBoxTimes() const { return _boxTimes; }
    int32_t RemainStarCount() const { return _remainStarCount; }

private:
    int32_t _chapterId = 0;
    std::shared_ptr<const UnchartedChapterData> _data;
    std::vector<uint8_t> _stars;
    int32_t _totalStarCount = 0;
    int32_t _currentStageIndex = 0;
    int32_t _boxTimes = 0;
    int32_t _remainStarCount = 0;
};

}  // namespace Zel::Uncharted::Model
