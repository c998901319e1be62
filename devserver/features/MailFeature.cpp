/*
 * Keeps one mailbox per account, filled from the configured mails when first needed, and serves
 * login, reading and deleting from it. Reading is what pays out attachments: ReadOne and ReadAll
 * both go through Read, which marks the mail, credits the account, pushes the notices and collects
 * what was granted for the answer. Deleting only removes mails and grants nothing, so attachments
 * of an unread mail go with it.
 */
#include "devserver/features/MailFeature.h"

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr const char* kFeature = "mail";
constexpr uint32_t kRes = 1, kItem = 2, kGold = 103;
}  // namespace

// Only the id is required, and it must be an unsigned number: -1 or "5" throws. The other fields
// fall back to empty, false or 0. A mail configured as already read never pays out its
// attachments, because Read skips it.
MailFeature::Mail MailFeature::Parse(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("id") || !j.at("id").is_number_unsigned())
        throw std::runtime_error("mail: a mail wants an object with an id");
    Mail mail;
    mail.id = j.at("id").get<uint64_t>();
    mail.subject = j.value("subject", std::string());
    mail.text = j.value("text", std::string());
    mail.from = j.value("from", std::string());
    mail.read = j.value("read", false);
    mail.sentAgo = DataNumber(j.value("sentAgo", nlohmann::json(0u)), kFeature, "sentAgo");
    if (j.contains("attachments"))
        for (const auto& a : j.at("attachments")) {
            if (!a.is_array() || a.size() != 3)
                throw std::runtime_error("mail: an attachment wants [type, id, count]");
            mail.attachments.push_back({DataNumber(a[0], kFeature, "attachment type"),
                                        DataNumber(a[1], kFeature, "attachment id"),
                                        DataNumber(a[2], kFeature, "attachment count")});
        }
    return mail;
}

void MailFeature::Configure(const nlohmann::json& all) {
    if (!all.is_object() || !all.contains("mail"))
        return;
    const nlohmann::json& data = all.at("mail");
    if (!data.is_object())
        throw std::runtime_error("mail: wants an object");
    if (data.contains("mails"))
        for (const auto& m : data.at("mails")) m_mails.push_back(Parse(m));
    // Kept apart from the mails that fill a new box, so that it arrives by its own notice at
    // login.
    if (data.contains("newMail")) {
        m_new = Parse(data.at("newMail"));
        m_hasNew = true;
    }
}

// The mails are copied into the box only when the box is created. Read marks and deletions
// therefore belong to one account, and a deleted mail does not come back from the configured list.
// Of two configured mails with the same id, the later one wins.
MailFeature::Box& MailFeature::BoxOf(const DevAccount& account) {
    auto [it, fresh] = m_boxes.try_emplace(account.accountId);
    if (fresh)
        for (const Mail& m : m_mails) it->second[m.id] = m;
    return it->second;
}

void MailFeature::Fill(const Mail& mail, P::ClientMailInfo* out) {
    out->set_instanceid(mail.id);
    out->set_templateid(0);
    out->set_mailtype(1);
    out->set_subjectstr(mail.subject);
    out->set_contextstr(mail.text);
    out->set_senderstr(mail.from);
    // The age is fixed, not the date: with sentAgo 3600 the mail looks one hour old whenever it is
    // sent.
    out->set_createtime(static_cast<uint32_t>(NowSeconds() - mail.sentAgo));
    out->set_bread(mail.read);
    auto text = [](P::LString* l, const std::string& s) {
        l->set_str(s);
        l->set_type(2);
    };
    text(out->mutable_subjectstr_l(), mail.subject);
    text(out->mutable_contextstr_l(), mail.text);
    text(out->mutable_senderstr_l(), mail.from);
    for (const Source& s : mail.attachments) {
        P::ClientSource* c = out->add_accessory();
        c->set_sourcetype(s.type);
        c->set_sourceid(s.id);
        c->set_sourcenum(s.count);
    }
}

void MailFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    Box& box = BoxOf(account);
    P::LOBBY2CLIENT_MailList list;
    // The list is built before the new mail is added, so the first login gets that mail only as a
    // notice and later logins find it in the list. The notice is not repeated while the mail stays
    // in the box; once deleted, it is delivered again at the next login.
    for (const auto& [id, mail] : box) Fill(mail, list.add_maillist());
    reply(GameFrame(P::LOBBY2CLIENT_MAIL_LIST, list));
    if (m_hasNew && !box.contains(m_new.id)) {
        box[m_new.id] = m_new;
        P::LOBBY2CLIENT_NewMail_Ntf ntf;
        Fill(m_new, ntf.mutable_newmail());
        reply(GameFrame(P::LOBBY2CLIENT_NEW_MAIL_NTF, ntf));
    }
}

// Pays out a mail once; a second call returns at the read mark and leaves `granted` as it was.
// With attachments [1, 103, 500], [2, 7, 3] and [1, 104, 20], gold rises by 500, three of item 7
// are granted, and the last is skipped and left out of `granted`, so the answer names only what
// was credited.
void MailFeature::Read(DevAccount& account, Mail& mail, std::vector<Source>& granted, const Reply& reply) {
    if (mail.read)
        return;
    mail.read = true;
    std::vector<std::pair<uint32_t, uint32_t>> items;
    bool gold = false;
    for (const Source& s : mail.attachments) {
        if (s.type == kRes && s.id == kGold) {
            account.character.gold += s.count;
            gold = true;
        } else if (s.type == kItem) {
            items.emplace_back(s.id, s.count);
        } else {
            continue;  // kinds the dev server does not keep
        }
        granted.push_back(s);
    }
    // Sent after the loop, so several gold attachments give one notice with the final total; items
    // are likewise granted in one batch.
    if (gold)
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
    if (!items.empty())
        reply(ItemsFeature::Grant(account, items));
}

// The caller supplies `add` because the two answers hold their sources in differently named
// fields.
template <class Add>
void MailFeature::AddSources(const std::vector<Source>& from, Add add) {
    for (const Source& s : from) {
        P::ClientSource* c = add();
        c->set_sourcetype(s.type);
        c->set_sourceid(s.id);
        c->set_sourcenum(s.count);
    }
}

constexpr DevRoute<MailFeature> MailFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_READMAIL_REQ, &MailFeature::ReadOne},
    {P::CLIENT2LOBBY_READMAILALL_REQ, &MailFeature::ReadAll},
    {P::CLIENT2LOBBY_DELMAIL_REQ, &MailFeature::Delete},
};

bool MailFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool MailFeature::ReadOne(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    Box& box = BoxOf(account);
    P::CLIENT2LOBBY_ReadMail_Req req;
    // Qualified because this class's own Read, which pays out a mail, hides the base class's frame
    // reader.
    if (!DevFeature::Read(req, frame, "mail: unreadable read"))
        return true;
    P::LOBBY2CLIENT_ReadMail_Ret ret;
    ret.set_instanceid(req.instanceid());
    auto it = box.find(req.instanceid());
    // A mail that was already read still answers 0, just without items; only an id missing from
    // the box is refused.
    ret.set_ret(it == box.end() ? kNoSuchMail : 0);
    std::vector<Source> granted;
    if (it != box.end())
        Read(account, it->second, granted, reply);
    AddSources(granted, [&] { return ret.add_items(); });
    if (event)
        event("mail: read " + std::to_string(req.instanceid()) + " -> " + std::to_string(ret.ret()) + ", " +
              std::to_string(granted.size()) + " attachments granted");
    reply(GameFrame(P::LOBBY2CLIENT_READMAIL_RET, ret));
    return true;
}

// Each unread mail sends its own notices, all before the answer. The answer lists the sources mail
// by mail, without adding up equal items.
bool MailFeature::ReadAll(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    Box& box = BoxOf(account);
    P::LOBBY2CLIENT_ReadMailAll_Ret ret;
    ret.set_ret(0);
    std::vector<Source> granted;
    for (auto& [id, mail] : box)
        if (!mail.read) {
            ret.add_instanceid(id);
            Read(account, mail, granted, reply);
        }
    AddSources(granted, [&] { return ret.add_sources(); });
    reply(GameFrame(P::LOBBY2CLIENT_READMAILALL_RET, ret));
    return true;
}

bool MailFeature::Delete(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    Box& box = BoxOf(account);
    P::CLIENT2LOBBY_DelMail_Req req;
    if (!DevFeature::Read(req, frame, "mail: unreadable delete"))
        return true;
    P::LOBBY2CLIENT_DelMail_Ret ret;
    ret.set_ret(0);
    // Only ids really removed are reported: for 3, 3 and 99 with just 3 in the box, the answer
    // lists 3 once and returns 0.
    for (uint64_t id : req.instanceid())
        if (box.erase(id))
            ret.add_instanceid(id);
    // Refused only when ids were asked for and none was found; an empty request answers 0.
    if (ret.instanceid_size() == 0 && req.instanceid_size() > 0)
        ret.set_ret(kNoSuchMail);
    reply(GameFrame(P::LOBBY2CLIENT_DELMAIL_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
