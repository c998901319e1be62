/*
 * Copies a rob prize message into plain reward lists, keeping the order of the message, so later
 * readers need no protobuf type.
 */
#include "modes/treasure/TreasureRewardInfo.h"

#include "protocol/proto/raid.pb.h"

namespace Zel::Treasure::Model {

TreasureRewardInfo::TreasureRewardInfo(const Protocol::RobPrize& prize)
    : treasureDedrisID(prize.itemid()), useEnegryItem(prize.useenegryitem()) {
    for (const auto& s : prize.show()) showRewardList.emplace_back(s);
    for (const auto& s : prize.base()) baseRewardList.emplace_back(s);
}

}  // namespace Zel::Treasure::Model
