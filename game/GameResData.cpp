/*
 * Fills a resource triple from a protocol record and writes a triple out as colon-separated text.
 */
#include "game/GameResData.h"

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Game {

void GameResData::SetGameResData(const Protocol::ClientSource& source) {
    // critMark is not touched, so an object filled a second time keeps its earlier mark.
    eGameResType = static_cast<EGameResType>(source.sourcetype());
    subId = source.sourceid();
    count = source.sourcenum();
}

std::string GameResData::ToString() const {
    return std::to_string(static_cast<int32_t>(eGameResType)) + ":" + std::to_string(subId) + ":" +
           std::to_string(count);
}

}  // namespace Zel::Game
