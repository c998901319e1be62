#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientMailInfo;
}

namespace Zel::DevServer {

// The mailbox on the dev server: the list at login and a new-mail notice after it, reading a mail (its
// attachments granted: gold as a base-info update, items as the add-things notice), reading all and deleting.
// Reads the key "mail":
//   "mails": [{"id", "subject", "text", "from", "read": bool, "sentAgo": seconds,
//              "attachments": [[type, id, count], ...]}] the mailbox at login,
//   "newMail": {...} one more mail, announced after the login bundle.
// Texts go out as plain server texts (LString type 2), shown as they are.
class MailFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoSuchMail = 10120056;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

private:
    // The handlers, by command id.
    static const DevRoute<MailFeature> kRoutes[];
    bool ReadOne(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ReadAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Delete(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Mail {
        uint64_t id = 0;
        std::string subject, text, from;
        bool read = false;
        uint32_t sentAgo = 0;
        std::vector<Source> attachments;
    };
    using Box = std::map<uint64_t, Mail>;
    static Mail Parse(const nlohmann::json& j);
    Box& BoxOf(const DevAccount& account);
    static void Fill(const Mail& mail, Protocol::ClientMailInfo* out);
    // Marks the mail read and grants its attachments once; the frames that tell the client.
    static void Read(DevAccount& account, Mail& mail, std::vector<Source>& granted, const Reply& reply);
    // Adds each source to a reply through `add`, which appends an empty one and returns it.
    template <class Add>
    static void AddSources(const std::vector<Source>& from, Add add);

    std::vector<Mail> m_mails;
    bool m_hasNew = false;
    Mail m_new;
    std::map<uint32_t, Box> m_boxes;
};

}  // namespace Zel::DevServer
