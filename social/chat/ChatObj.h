#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zel::Chat {

// The state of one voice transfer.
enum class EResUpLoaderState : int32_t { READY = 0, Loading = 1, Complete = 2, Error = 3 };

// One voice file in transit: its name, its packed bytes (none for a download not yet done), the channel and
// length of its message, and the most attempts its transfer may make (0: no limit).
class ChatObj {
public:
    ChatObj(std::string fileName, std::optional<std::string> postData, uint32_t chatType, int32_t time,
            std::string chatName)
        : ChatObj(std::move(fileName), std::move(postData), 0, chatType, time, std::move(chatName)) {}
    ChatObj(std::string fileName, std::optional<std::string> postData, uint8_t maxTryLoadNum,
            uint32_t chatType, int32_t time, std::string chatName)
        : _fileName(std::move(fileName)),
          _postData(std::move(postData)),
          _chatName(std::move(chatName)),
          _chatType(chatType),
          _time(time),
          _maxTryLoadNum(maxTryLoadNum) {}

    std::string _fileName;
    std::optional<std::string> _postData;
    std::string _chatName;
    uint32_t _chatType = 0;
    int32_t _time = 0;
    uint8_t _maxTryLoadNum = 0;
};

}  // namespace Zel::Chat
