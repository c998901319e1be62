#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "social/mail/MailInfo.h"

namespace Zel::Mail::Model {

// The mirror of the mailbox by mail id, with the unread count for the main screen's dot. Only the
// controller's handlers change it, from the server's lists, notices and replies.
class MailProxy final : public Engine::Component {
    ZEL_COMPONENT(MailProxy)

public:
    using Mail = std::shared_ptr<MailInfo>;

    static thread_local MailProxy* instance;
    static MailProxy* Instance() { return instance; }

    using UnReadMailChangeHandler = Engine::Event<int32_t>;
    using NewMailHandler = Engine::Event<const Mail&>;
    using ReadMailHandler = Engine::Event<const std::vector<Game::GameResData>&, uint64_t>;
    using RemoveMailHandler = Engine::Event<uint64_t>;

    UnReadMailChangeHandler unReadMailChangeHandler;
    NewMailHandler Event_NewMailHandler;
    ReadMailHandler Event_ReadMailHandler;
    RemoveMailHandler Event_RemoveMailHandler;

    Mail GetMailInfo(uint64_t mailId) const;
    // Every held mail, sorted for the list.
    std::vector<Mail> GetMailInfoList() const;
    size_t Count() const { return m_dictMailInfo.size(); }

    void InitAllMails(const std::vector<Mail>& mails);
    void AddMail(const Mail& mail);
    void ReadMail(uint64_t mailId, const std::vector<Game::GameResData>& rewards);
    // Ids that are not held are skipped (logged); the others are read, then one read event fires.
    void ReadAllMail(const std::vector<uint64_t>& mailIds, const std::vector<Game::GameResData>& rewards);
    void RemoveMail(uint64_t mailId);
    void RemoveMails(const std::vector<uint64_t>& mailIds);

    int32_t UnReadMailNum() const { return _unReadMailNum; }
    void UnReadMailNum(int32_t value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<uint64_t, Mail> m_dictMailInfo;
    int32_t _unReadMailNum = 0;
};

}  // namespace Zel::Mail::Model
