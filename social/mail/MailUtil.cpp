/*
 * Ranks two mails for sorting by testing null, read flag, time and id in turn, stopping at the
 * first difference.
 */
#include "social/mail/MailUtil.h"

#include "social/mail/MailInfo.h"

namespace Zel::Mail {

int32_t MailUtil::CompareMailInfo(const Model::MailInfo* a, const Model::MailInfo* b) {
    if (!a && !b)
        return 0;
    if (!b)
        return 1;
    if (!a)
        return -1;
    if (a->isRead != b->isRead)
        return a->isRead ? 1 : -1;
    // Compared, not subtracted: the times are unsigned, so 100 - 200 would wrap to a large number.
    if (a->createTime != b->createTime)
        return a->createTime > b->createTime ? -1 : 1;
    if (a->mailId != b->mailId)
        return a->mailId < b->mailId ? -1 : 1;
    return 0;
}

}  // namespace Zel::Mail
