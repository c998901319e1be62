#pragma once

#include <cstdint>

namespace Zel::Mail {

namespace Model {
class MailInfo;
}

// The mail list's order: unread first, then the later mail, then the smaller id.
class MailUtil {
public:
    // Negative when `a` goes first; null mails go first.
    static int32_t CompareMailInfo(const Model::MailInfo* a, const Model::MailInfo* b);
};

}  // namespace Zel::Mail
