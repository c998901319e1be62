/*
 * Builds and updates a chapter's star list and changes the total in the same step, so readers need
 * not add it up. Server values are capped at 255 before they enter the byte list. A record built
 * from a count alone has an empty list, so its total is then not the sum of the list.
 */
#include "modes/uncharted/UnchartedChapterInfo.h"

#include <algorithm>

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Uncharted::Model {

namespace {
uint8_t Byte(uint32_t star) {
    return static_cast<uint8_t>(std::min<uint32_t>(star, 255));
}
}  // namespace

UnchartedChapterInfo::UnchartedChapterInfo(int32_t chapterId, int32_t historyStarCount)
    : _chapterId(chapterId),
      _data(UnchartedChapterData::GetDataById(chapterId)),
      _totalStarCount(historyStarCount) {}

UnchartedChapterInfo::UnchartedChapterInfo(int32_t chapterId, const Protocol::SecretHole* record)
    : _chapterId(chapterId), _data(UnchartedChapterData::GetDataById(chapterId)) {
    if (!record)
        return;
    for (uint32_t star : record->star()) {
        _stars.push_back(Byte(star));
        _totalStarCount += _stars.back();
    }
}

void UnchartedChapterInfo::RefreshStageStar(int32_t stageIndex, uint32_t star) {
    if (stageIndex < 0)
        return;
    const uint8_t value = Byte(star);
    const auto index = static_cast<size_t>(stageIndex);
    if (index >= _stars.size())
        _stars.resize(index + 1, 0);
    // Just the gain is added: a floor going from 1 to 3 stars raises the total by 2, while an
    // equal or lower result changes nothing.
    if (_stars[index] < value) {
        _totalStarCount += value - _stars[index];
        _stars[index] = value;
    }
}

void UnchartedChapterInfo::RefreshStageStarByInfo(const UnchartedChapterInfo* other) {
    _stars.clear();
    _totalStarCount = 0;
    if (!other)
        return;
    for (uint8_t star : other->_stars) {
        _stars.push_back(star);
        _totalStarCount += star;
    }
}

bool UnchartedChapterInfo::IsChapterCleared() const {
    // Counts listed floors, not stars, so a floor padded with 0 counts too.
    return _data && static_cast<int64_t>(_stars.size()) >= _data->stageCount;
}

}  // namespace Zel::Uncharted::Model
