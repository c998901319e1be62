#pragma once

#include <cstdint>

namespace Zel::Protocol {
class ClientMonthCard;
}

namespace Zel::Activity::Model {

// The status of one month-card slot by calendar day of the server clock.
class CardStatusInfo {
public:
    CardStatusInfo(uint32_t index, const Protocol::ClientMonthCard* card);

    // A null card changes nothing.
    void RefreshStatus(const Protocol::ClientMonthCard* card);

    bool HasBoughtCard() const { return _hasBoughtCard; }
    int32_t RemainDays() const { return _cardRemainDays; }
    bool AlreadyReceivedToday() const { return _cardAlreadyReceivedToday; }
    uint32_t Index() const { return _index; }

private:
    bool _hasBoughtCard = false;
    int32_t _cardRemainDays = 0;
    bool _cardAlreadyReceivedToday = false;
    uint32_t _index = 0;
};

}  // namespace Zel::Activity::Model
