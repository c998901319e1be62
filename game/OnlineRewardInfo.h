#pragma once

#include <memory>
#include <optional>

#include "game/OnlineRewardData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Game {

// The state of one online prize: its row and the server's prize record for it (none until one arrives).
class OnlineRewardInfo {
public:
    explicit OnlineRewardInfo(std::shared_ptr<const OnlineRewardData> data) : Data(std::move(data)) {}

    // Keeps the record; none clears it.
    void UpdateRewardInfo(const Protocol::PrizeInfo* prize);
    // Claimed: a record is held and its `got` is 1.
    bool IsGot() const { return _prize && _prize->got() == 1; }
    // The player has been online long enough today and hasn't claimed it.
    bool IsCanGet() const;
    uint32_t Id() const { return Data ? Data->id : 0; }
    const std::optional<Protocol::PrizeInfo>& Prize() const { return _prize; }

    std::shared_ptr<const OnlineRewardData> Data;

private:
    std::optional<Protocol::PrizeInfo> _prize;
};

}  // namespace Zel::Game
