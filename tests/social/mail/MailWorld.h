/*
 * Turns short test arguments into the mail messages of the lobby and hands them to Deliver, so a
 * test drives the mail model through incoming traffic instead of writing to it. A usual path is
 * Mail for each record, List to send them together, ReadReply to answer a read, and then Order or
 * box to see what the model holds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/proto/social.pb.h"
#include "social/mail/MailController.h"
#include "social/mail/MailProxy.h"
#include "tests/social/friend/FriendWorld.h"

namespace MailTest {

namespace P = Zel::Protocol;
using Zel::Mail::Controller::MailController;
using Zel::Mail::Model::MailInfo;
using Zel::Mail::Model::MailProxy;

// The friends' world (which carries the mailbox) with mail records built as the server sends them.
struct MailWorld : FriendTest::FriendWorld {
    MailProxy* box = MailProxy::Instance();
    MailController* mc = MailController::Instance();

    struct Source {
        uint32_t type, id, count;
    };

    // The plain string fields are set but empty and the words go into the _l fields, so a subject
    // that a test sees can only have come from subjectstr_l.
    static P::ClientMailInfo Mail(uint64_t id, bool read, uint32_t time, std::vector<Source> attachments = {},
                                  const std::string& subject = "Subject") {
        P::ClientMailInfo m;
        m.set_instanceid(id);
        m.set_templateid(0);
        m.set_mailtype(1);
        m.set_subjectstr("");
        m.set_contextstr("");
        m.set_senderstr("");
        m.set_createtime(time);
        m.set_bread(read);
        m.mutable_subjectstr_l()->set_str(subject);
        m.mutable_subjectstr_l()->set_type(2);
        m.mutable_contextstr_l()->set_str("  Text");
        m.mutable_contextstr_l()->set_type(2);
        m.mutable_senderstr_l()->set_str("Council");
        m.mutable_senderstr_l()->set_type(2);
        for (const Source& s : attachments) {
            P::ClientSource* c = m.add_accessory();
            c->set_sourcetype(s.type);
            c->set_sourceid(s.id);
            c->set_sourcenum(s.count);
        }
        return m;
    }

    void List(const std::vector<P::ClientMailInfo>& mails) {
        P::LOBBY2CLIENT_MailList list;
        for (const auto& m : mails) *list.add_maillist() = m;
        Deliver(P::LOBBY2CLIENT_MAIL_LIST, list);
    }
    // The items are attached whatever ret is, so a refusal that still carries items can be sent
    // too.
    void ReadReply(uint64_t id, uint32_t ret = 0, std::vector<Source> items = {}) {
        P::LOBBY2CLIENT_ReadMail_Ret r;
        r.set_ret(ret);
        r.set_instanceid(id);
        for (const Source& s : items) {
            P::ClientSource* c = r.add_items();
            c->set_sourcetype(s.type);
            c->set_sourceid(s.id);
            c->set_sourcenum(s.count);
        }
        Deliver(P::LOBBY2CLIENT_READMAIL_RET, r);
    }
    // Ids in the model's own order; nothing is sorted here, so a comparison also checks the
    // model's sorting.
    std::vector<uint64_t> Order() const {
        std::vector<uint64_t> out;
        for (const auto& m : box->GetMailInfoList()) out.push_back(m->mailId);
        return out;
    }
};

}  // namespace MailTest
