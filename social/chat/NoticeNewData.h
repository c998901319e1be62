#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "game/CSVElementAttribute.h"

namespace Zel::Chat::Model {

// A row of "config/noticenew": how a server task notice is worded and where it shows.
class NoticeNewData {
public:
    static constexpr const char* PATH = "config/noticenew";
    static constexpr const char* KEY = "Id";

    static std::shared_ptr<const NoticeNewData> GetItemData(uint32_t id);
    static size_t GetCount();
    static void Clear();
    static const Game::CSVBindings<NoticeNewData>& Bindings();

    uint32_t id = 0;
    uint32_t Words = 0;
    uint32_t Functionid = 0;
    uint32_t Chatshow = 0;
    uint32_t Noticeshow = 0;
    uint32_t PRI = 0;
};

}  // namespace Zel::Chat::Model
