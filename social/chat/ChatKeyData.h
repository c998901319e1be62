#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/CSVElementAttribute.h"

namespace Zel::Chat::Model {

// A row of "config/chatkey": a quick-chat phrase with its weight in the random pick.
class ChatKeyData {
public:
    static constexpr const char* PATH = "config/chatkey";
    static constexpr const char* KEY = "id";

    static std::shared_ptr<const ChatKeyData> GetItemData(uint32_t id);
    static size_t GetCount();
    static void Clear();
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const ChatKeyData>>& GetChatKeyDataDic();
    static const Game::CSVBindings<ChatKeyData>& Bindings();

    // A phrase drawn by weight: r uniform in [0, total) picks the first row whose running sum exceeds r; null
    // when the weights add up to 0. The running sums are taken once, from the table as it is then.
    static std::shared_ptr<const ChatKeyData> getRandomMsg();
    // Drops the running sums too, so that a reloaded table is weighed anew.
    static void ResetRandomList();

    uint32_t id = 0;
    uint32_t showPro = 0;
    uint32_t chatType = 0;
    uint32_t wordsid = 0;
    std::string award;
    uint64_t myPro = 0;
};

}  // namespace Zel::Chat::Model
