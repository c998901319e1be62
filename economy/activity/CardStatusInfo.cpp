/*
 * Derives a card slot's state from its server record and the configured duration of that slot,
 * counting in calendar days.
 */
#include "economy/activity/CardStatusInfo.h"

#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Activity::Model {

CardStatusInfo::CardStatusInfo(uint32_t index, const Protocol::ClientMonthCard* card) : _index(index) {
    RefreshStatus(card);
}

void CardStatusInfo::RefreshStatus(const Protocol::ClientMonthCard* card) {
    if (!card)
        return;
    // A zero start time marks a slot without a card, so all three values are reset.
    if (card->starttime() == 0) {
        _hasBoughtCard = false;
        _cardRemainDays = 0;
        _cardAlreadyReceivedToday = false;
        return;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    _hasBoughtCard = true;
    _cardAlreadyReceivedToday = UI::TimeUtil::DateDiff(card->gettime(), now) == 0;
    const auto& days = Game::GameData::GetGameData().cardEffectDays;
    auto it = days.find(_index);
    const int64_t d = it == days.end() ? 0 : it->second;
    if (d == 0) {
        // Zero days left does not mean expired here: callers must ask HasBoughtCard.
        _cardRemainDays = 0;  // a permanent card stays bought
        return;
    }
    // The day of purchase counts: a 30-day card shows 30 on that day, 1 after 29 days, and is no
    // longer bought after 30.
    const int64_t left = d - UI::TimeUtil::DateDiff(card->starttime(), now);
    _cardRemainDays = static_cast<int32_t>(left > 0 ? left : 0);
    if (left <= 0)
        _hasBoughtCard = false;
}

}  // namespace Zel::Activity::Model
