#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Protocol {
class ClientMailInfo;
class ClientSource;
class LString;
}  // namespace Zel::Protocol

namespace Zel::Game {
enum class EMailType : uint32_t {
    Null = 0,
    SystemMail = 1,
};
}  // namespace Zel::Game

namespace Zel::Mail::Model {

// One mail of the mailbox, as the server's record gives it, with its texts in the player's language.
class MailInfo {
public:
    MailInfo() = default;
    explicit MailInfo(const Protocol::ClientMailInfo& record);

    uint64_t mailId = 0;
    uint32_t mailCfgID = 0;
    Game::EMailType mailType = Game::EMailType::Null;
    std::string title;
    std::string content;
    std::string from;
    uint32_t createTime = 0;
    bool isRead = false;
    std::vector<Game::GameResData> gameResDataList;

    bool HasAttachments() const { return !gameResDataList.empty(); }
    // Each source's name, "x" and its count when not 0, each followed by "、".
    static std::string GetContentSouresName(const std::vector<Protocol::ClientSource>& sources);
    // The count of the first attachment whose sub id is `value`; 0 when none.
    uint32_t GetResNumByBaseResType(uint32_t value) const;
    // The display text of a server text; a text that is not in the expected form is shown as it came.
    static std::string Localised(const Protocol::LString& text);
};

// Declared for the mails' own table, which the game does not have: every mail comes from the server.
class MailData {};

}  // namespace Zel::Mail::Model
