/*
 * Keeps the mailbox in memory and announces its changes. AddMail, ReadMail, ReadAllMail and
 * RemoveMail update the map and the unread count first and raise their mail event last, so a
 * listener that reads the list back sees the new state. Mails are handed out as shared pointers,
 * so a read flag set here also shows through pointers given out earlier.
 */
#include "social/mail/MailProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "social/mail/MailUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Mail::Model {

using GameBase::MDebug;
namespace R = UI::Reminder;

thread_local MailProxy* MailProxy::instance = nullptr;

void MailProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "MailProxy must be singleton.");
    // The callback reads the static instance instead of capturing this object, and answers 0 when
    // there is none.
    UI::ReminderFeed::Get().Provide(R::MailProxy::unReadMailNum, [] {
        return instance ? static_cast<int64_t>(instance->UnReadMailNum()) : 0;
    });
}

void MailProxy::OnDestroy() {
    // Only the registered instance withdraws the number; a duplicate being destroyed must not cut
    // off the live one. The test has to come before the singleton is released.
    if (instance == this)
        UI::ReminderFeed::Get().Withdraw(R::MailProxy::unReadMailNum);
    Engine::ReleaseSingleton(instance, this);
}

void MailProxy::UnReadMailNum(int32_t value) {
    if (value == _unReadMailNum)
        return;
    // Stored before anyone is told, because the feed's callback reads the number back from here.
    _unReadMailNum = value;
    unReadMailChangeHandler.Invoke(value);
    UI::ReminderFeed::Get().Changed(R::MailProxy::unReadMailNum);
}

MailProxy::Mail MailProxy::GetMailInfo(uint64_t mailId) const {
    auto it = m_dictMailInfo.find(mailId);
    return it == m_dictMailInfo.end() ? nullptr : it->second;
}

std::vector<MailProxy::Mail> MailProxy::GetMailInfoList() const {
    std::vector<Mail> out;
    for (const auto& [id, mail] : m_dictMailInfo) out.push_back(mail);
    // Turning the three-way result into "less than zero" gives the strict order that the sort
    // requires.
    std::stable_sort(out.begin(), out.end(), [](const Mail& a, const Mail& b) {
        return MailUtil::CompareMailInfo(a.get(), b.get()) < 0;
    });
    return out;
}

void MailProxy::InitAllMails(const std::vector<Mail>& mails) {
    m_dictMailInfo.clear();
    bool told = false;
    for (const Mail& mail : mails) {
        if (!mail)
            continue;
        m_dictMailInfo[mail->mailId] = mail;
        // At most one mail is announced per list: of five unread mails, only the first raises the
        // event.
        if (!told && !mail->isRead && !Event_NewMailHandler.Empty()) {
            told = true;
            Event_NewMailHandler.Invoke(mail);
        }
    }
    // Counted from the map, not from the incoming list, so an unread mail sent twice under one id
    // counts once.
    int32_t unread = 0;
    for (const auto& [id, mail] : m_dictMailInfo)
        if (!mail->isRead)
            ++unread;
    UnReadMailNum(unread);
}

void MailProxy::AddMail(const Mail& mail) {
    // A repeated id keeps the mail already held, with its read flag, and neither raises the count
    // nor fires the event.
    if (!mail || m_dictMailInfo.contains(mail->mailId))
        return;
    m_dictMailInfo[mail->mailId] = mail;
    if (!mail->isRead)
        UnReadMailNum(_unReadMailNum + 1);
    Event_NewMailHandler.Invoke(mail);
}

void MailProxy::ReadMail(uint64_t mailId, const std::vector<Game::GameResData>& rewards) {
    Mail mail = GetMailInfo(mailId);
    if (!mail)
        return;
    // A second reply for the same mail must not lower the count again; its rewards are still
    // announced below.
    if (!mail->isRead) {
        mail->isRead = true;
        UnReadMailNum(_unReadMailNum - 1);
    }
    Event_ReadMailHandler.Invoke(rewards, mailId);
}

void MailProxy::ReadAllMail(const std::vector<uint64_t>& mailIds,
                            const std::vector<Game::GameResData>& rewards) {
    for (uint64_t id : mailIds) {
        Mail mail = GetMailInfo(id);
        if (!mail) {
            MDebug::LogWarning("mail: read-all names mail " + std::to_string(id) + ", which is not held");
            continue;
        }
        if (!mail->isRead) {
            mail->isRead = true;
            UnReadMailNum(_unReadMailNum - 1);
        }
    }
    // The id 0 is passed because the event covers a batch, not one mail.
    Event_ReadMailHandler.Invoke(rewards, 0);
}

void MailProxy::RemoveMail(uint64_t mailId) {
    auto it = m_dictMailInfo.find(mailId);
    if (it == m_dictMailInfo.end())
        return;
    // The count falls while the mail is still held; then it goes.
    if (!it->second->isRead)
        UnReadMailNum(_unReadMailNum - 1);
    // Erased by id, not through the iterator, because the count's listeners have run since the
    // lookup and may have changed the map.
    m_dictMailInfo.erase(mailId);
    Event_RemoveMailHandler.Invoke(mailId);
}

void MailProxy::RemoveMails(const std::vector<uint64_t>& mailIds) {
    // Each held mail raises its own remove event: three ids with one unknown give two events.
    for (uint64_t id : mailIds) RemoveMail(id);
}

}  // namespace Zel::Mail::Model
