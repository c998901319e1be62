#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Hook.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace Zel::Protocol {
class ClientChatInfo;
class ClientGuildWarEndMsg;
class ClientGuildWarMsg;
}  // namespace Zel::Protocol

namespace Zel::Guild::Model {

// The guild war's log: the display texts of the war messages in arrival order, kept for the process, and
// the system lines the same messages give in the guild chat channel.
class GuildWarLog {
public:
    using WarMsgs = google::protobuf::RepeatedPtrField<Protocol::ClientGuildWarMsg>;
    using EndMsgs = google::protobuf::RepeatedPtrField<Protocol::ClientGuildWarEndMsg>;
    // Where the chat lines go; the chat installs it. Without it a line is only logged.
    using ChatSink = std::function<void(const Protocol::ClientChatInfo&)>;

    static constexpr size_t MAX_MESSAGE_COUNT = 80;
    // The chat tag that marks a line as a guild war line.
    static constexpr uint32_t CHAT_SUB_TYPE_GUILD_WAR = 5;
    static constexpr uint32_t CHAT_TYPE_GUILD = 3;

    ZEL_HOOK static thread_local ChatSink chatSink;

    const std::vector<std::string>& WarMessages() const { return _warMessages; }

    // Replaces the log (clear) or appends to it after dropping the oldest lines beyond the limit.
    void RefreshWarMessages(const WarMsgs& list, bool shouldClearList);
    // The same trimming, then an empty line and one line per entry (the log may so pass the limit).
    void RefreshWarEndMessages(const EndMsgs& list);
    // One end line, without trimming.
    void RefreshWarEndMessages(const Protocol::ClientGuildWarEndMsg& msg);

    // The message's text on the war screen (isOnGuildWarUI) or in the chat. Names are shown as plain text.
    static std::string ConvertServerWarMessage(const Protocol::ClientGuildWarMsg& msg, bool isOnGuildWarUI);
    static std::string ConvertServerWarEndMessage(const Protocol::ClientGuildWarEndMsg& msg);

    // Every message as a chat line of the guild channel.
    static void SendToChat(const WarMsgs& list);
    // The guild's system line: the guild war tag, then the text.
    static void SendToChatWindow(const std::string& word);

private:
    // Drops the oldest lines so that `incoming` more fit; never more than the log holds.
    void TrimFor(size_t incoming);

    std::vector<std::string> _warMessages;
};

}  // namespace Zel::Guild::Model
