// The mailbox: the order, the unread count and its events through lists, notices and replies, refusals and
// ids the mirror does not hold.
#include <gtest/gtest.h>

#include "framework/lang/Language.h"
#include "tests/social/mail/MailWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace MailTest;
namespace R = Zel::UI::Reminder;

// Writes down each event of the mailbox in the order it fires. The handlers capture `this`, so the
// object must stay in place for as long as the mailbox can fire. Created after a list was
// delivered, it holds only what came later.
struct Events {
    std::vector<int32_t> counts;
    std::vector<uint64_t> news, reads, removed;
    explicit Events(MailProxy* box) {
        box->unReadMailChangeHandler.Add(this, [this](int32_t n) { counts.push_back(n); });
        box->Event_NewMailHandler.Add(this, [this](const MailProxy::Mail& m) { news.push_back(m->mailId); });
        // The rewards of the read event are dropped; only the id is kept.
        box->Event_ReadMailHandler.Add(
            this, [this](const std::vector<Zel::Game::GameResData>&, uint64_t id) { reads.push_back(id); });
        box->Event_RemoveMailHandler.Add(this, [this](uint64_t id) { removed.push_back(id); });
    }
};

TEST(MailProxy, UnreadFirstThenTheLaterMailThenTheSmallerId) {
    MailWorld w;
    w.List({MailWorld::Mail(5, true, 900), MailWorld::Mail(4, false, 100), MailWorld::Mail(3, false, 100),
            MailWorld::Mail(9, false, 4000000000u), MailWorld::Mail(1, true, 950)});
    // Unread mails lead: 9 has the latest time, then 3 and 4 tie at 100 and the smaller id wins.
    // The read ones follow, 1 (950) before 5 (900). The time 4000000000 is above the largest
    // signed 32-bit value, 2147483647, so a signed comparison would put mail 9 behind 3 and 4.
    EXPECT_EQ(w.Order(), (std::vector<uint64_t>{9, 3, 4, 1, 5}));
}

TEST(MailProxy, AFullListTellsTheFirstUnreadMailOnceAndCountsOnlyChanges) {
    MailWorld w;
    Events e(w.box);
    const std::vector<P::ClientMailInfo> mails = {MailWorld::Mail(1, true, 10), MailWorld::Mail(2, false, 20),
                                                  MailWorld::Mail(3, false, 30)};
    w.List(mails);
    // The mail told is the first unread one in the order of the message, not of the mailbox: mail
    // 3 is later (30 against 20) and would sort ahead of 2.
    EXPECT_EQ(e.news, (std::vector<uint64_t>{2}));
    EXPECT_EQ(e.counts, (std::vector<int32_t>{2}));
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::MailProxy::unReadMailNum), 2);
    // The same list again tells mail 2 a second time, but the unread count stays at 2, so no count
    // event follows.
    w.List(mails);
    EXPECT_EQ(e.news, (std::vector<uint64_t>{2, 2}));
    EXPECT_EQ(e.counts, (std::vector<int32_t>{2}));
    // A notice of a held mail changes nothing; a new one counts and is told.
    P::LOBBY2CLIENT_NewMail_Ntf ntf;
    *ntf.mutable_newmail() = MailWorld::Mail(2, false, 20);
    w.Deliver(P::LOBBY2CLIENT_NEW_MAIL_NTF, ntf);
    EXPECT_EQ(e.news.size(), 2u);
    *ntf.mutable_newmail() = MailWorld::Mail(4, false, 40);
    w.Deliver(P::LOBBY2CLIENT_NEW_MAIL_NTF, ntf);
    EXPECT_EQ(e.news.back(), 4u);
    EXPECT_EQ(w.box->UnReadMailNum(), 3);
}

TEST(MailProxy, ReadingKeepsTheUnreadCountRightAlsoForUnknownAndAlreadyReadMails) {
    MailWorld w;
    w.List({MailWorld::Mail(1, false, 10), MailWorld::Mail(2, true, 20), MailWorld::Mail(3, false, 30)});
    // Subscribed after the list, so the count of 2 that the list brought is not among the recorded
    // ones.
    Events e(w.box);
    // Mails 1 and 3 were unread; reading 1 leaves one, which is the single count event expected
    // below.
    w.ReadReply(1, 0, {{1, 103, 50}});
    EXPECT_EQ(w.box->UnReadMailNum(), 1);
    EXPECT_TRUE(w.box->GetMailInfo(1)->isRead);
    // An already read mail: the read event, no count change.
    w.ReadReply(2);
    EXPECT_EQ(e.counts, (std::vector<int32_t>{1}));
    EXPECT_EQ(e.reads, (std::vector<uint64_t>{1, 2}));
    // An id the mirror does not hold changes nothing and fires nothing.
    w.ReadReply(77);
    EXPECT_EQ(e.reads.size(), 2u);
    // A refused read shows its word and leaves the mail unread.
    w.ReadReply(3, 10120056);
    EXPECT_FALSE(w.box->GetMailInfo(3)->isRead);
    EXPECT_EQ(w.FlyTexts().back(), "No such mail");
    EXPECT_EQ(w.box->UnReadMailNum(), 1);
}

// Each mail found lowers the count by itself, 3 to 2 to 1, while the whole batch fires a single
// read event, which carries the id 0 instead of a mail's id.
TEST(MailProxy, ReadAllSkipsAnUnknownIdAndReadsTheRest) {
    MailWorld w;
    ZelTest::LogCapture log;
    w.List({MailWorld::Mail(1, false, 10), MailWorld::Mail(2, false, 20), MailWorld::Mail(3, false, 30)});
    Events e(w.box);
    P::LOBBY2CLIENT_ReadMailAll_Ret all;
    all.set_ret(0);
    for (uint64_t id : {1ull, 99ull, 3ull}) all.add_instanceid(id);
    w.Deliver(P::LOBBY2CLIENT_READMAILALL_RET, all);
    EXPECT_TRUE(w.box->GetMailInfo(1)->isRead);
    EXPECT_TRUE(w.box->GetMailInfo(3)->isRead);
    EXPECT_FALSE(w.box->GetMailInfo(2)->isRead);
    EXPECT_EQ(e.counts, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(e.reads, (std::vector<uint64_t>{0}));
    EXPECT_TRUE(log.Contains("read-all names mail 99"));
    // Refused: nothing changes.
    all.set_ret(10120056);
    // The message is reused and adding to a repeated field appends, so the old ids must go first
    // or 1, 99 and 3 would be sent again with 2.
    all.clear_instanceid();
    all.add_instanceid(2);
    w.Deliver(P::LOBBY2CLIENT_READMAILALL_RET, all);
    EXPECT_FALSE(w.box->GetMailInfo(2)->isRead);
    EXPECT_EQ(e.reads.size(), 1u);
}

TEST(MailProxy, DeletingRemovesHeldMailsOnlyWhenTheServerAgrees) {
    MailWorld w;
    w.List({MailWorld::Mail(1, false, 10), MailWorld::Mail(2, true, 20)});
    Events e(w.box);
    P::LOBBY2CLIENT_DelMail_Ret del;
    del.set_ret(10120056);
    del.add_instanceid(1);
    w.Deliver(P::LOBBY2CLIENT_DELMAIL_RET, del);
    EXPECT_EQ(w.box->Count(), 2u);
    EXPECT_EQ(w.FlyTexts().back(), "No such mail");
    del.set_ret(0);
    del.clear_instanceid();
    // Id 55 is not held: it is passed over without a removal event and does not stop mail 1 behind
    // it from going.
    del.add_instanceid(55);
    del.add_instanceid(1);
    w.Deliver(P::LOBBY2CLIENT_DELMAIL_RET, del);
    EXPECT_EQ(w.box->Count(), 1u);
    // Mail 1 was the only unread one, so the count falls to 0 although the read mail 2 is still
    // held.
    EXPECT_EQ(w.box->UnReadMailNum(), 0);
    EXPECT_EQ(e.removed, (std::vector<uint64_t>{1}));
    // The server's own removal.
    P::LOBBY2CLIENT_DelMail_Ntf ntf;
    ntf.set_instanceid(2);
    w.Deliver(P::LOBBY2CLIENT_DELMAIL_NTF, ntf);
    EXPECT_EQ(w.box->Count(), 0u);
    EXPECT_EQ(e.removed, (std::vector<uint64_t>{1, 2}));
}

// A removed unread mail lowers the count while it is still held, and is gone when the removal is told.
TEST(MailProxy, ARemovedUnreadMailLowersTheCountBeforeItGoes) {
    MailWorld w;
    // Mail 1 has to be unread: removing a read mail would leave the count as it is, and the count
    // handler would have nothing to record.
    w.List({MailWorld::Mail(1, false, 10), MailWorld::Mail(2, true, 20)});
    std::vector<bool> heldAtCount, heldAtRemoval;
    // The count event carries only a number, so the handler asks for mail 1 by its fixed id. The
    // vector's address serves as the key under which the handler is removed again.
    w.box->unReadMailChangeHandler.Add(
        &heldAtCount, [&](int32_t) { heldAtCount.push_back(w.box->GetMailInfo(1) != nullptr); });
    w.box->Event_RemoveMailHandler.Add(
        &heldAtRemoval, [&](uint64_t id) { heldAtRemoval.push_back(w.box->GetMailInfo(id) != nullptr); });
    P::LOBBY2CLIENT_DelMail_Ntf ntf;
    ntf.set_instanceid(1);
    w.Deliver(P::LOBBY2CLIENT_DELMAIL_NTF, ntf);
    EXPECT_EQ(heldAtCount, (std::vector<bool>{true}));
    EXPECT_EQ(heldAtRemoval, (std::vector<bool>{false}));
    EXPECT_EQ(w.box->UnReadMailNum(), 0);
    // The vectors are declared after the world and so die before it; the handlers that write to
    // them are taken off while both still live.
    w.box->unReadMailChangeHandler.Remove(&heldAtCount);
    w.box->Event_RemoveMailHandler.Remove(&heldAtRemoval);
}

TEST(MailProxy, AMessageOfTheWrongKindIsRefusedWithALine) {
    MailWorld w;
    ZelTest::LogCapture log;
    w.List({MailWorld::Mail(1, false, 10)});
    // Two ways to get no usable message: a body of another type under the read command, and below
    // it a command with no body. Both end in the same "null message" line, and the held mail
    // stays.
    w.Deliver(P::LOBBY2CLIENT_READMAIL_RET, P::LOBBY2CLIENT_DelMail_Ntf());
    w.hub->SendNotification(Zel::Net::CommandName(P::LOBBY2CLIENT_MAIL_LIST));
    EXPECT_TRUE(log.Contains("S2C: receive null message (read mail)."));
    EXPECT_TRUE(log.Contains("S2C: receive null message (mail list)."));
    EXPECT_EQ(w.box->Count(), 1u);
}

TEST(MailInfo, TextsAreLocalisedOrShownAsSentAndTheSourcesFillThePattern) {
    MailWorld w;
    P::ClientMailInfo m = MailWorld::Mail(1, false, 10);
    // A type-0 text may be a JSON object keyed by language; the English entry is picked here. The
    // sender's text below is not JSON and covers the other way.
    m.mutable_subjectstr_l()->set_str(R"({"en_us":"Hello","zh_cn":"你好"})");
    m.mutable_subjectstr_l()->set_type(0);
    m.mutable_senderstr_l()->set_str("not json");
    m.mutable_senderstr_l()->set_type(0);
    m.mutable_contextstr_l()->set_str("You got {0} today");
    // One source has a number and one has 0, so both ways of writing a source are covered.
    for (auto [id, n] : {std::pair{103u, 5u}, std::pair{104u, 0u}}) {
        P::ClientSource* s = m.add_context_sources();
        s->set_sourcetype(1);
        s->set_sourceid(id);
        s->set_sourcenum(n);
    }
    const MailInfo info(m);
    EXPECT_EQ(info.title, "Hello");
    EXPECT_EQ(info.from, "not json");  // a type-0 text that is not the expected form is shown as sent
    const std::string gold = Zel::UI::GameResUtil::GetGameResName({Zel::Game::EGameResType::RES, 103, 5});
    const std::string diamonds = Zel::UI::GameResUtil::GetGameResName({Zel::Game::EGameResType::RES, 104, 0});
    // An empty name would also turn up empty in the expected text, and the comparison would then
    // prove little, so the names are checked first.
    ASSERT_FALSE(gold.empty());
    ASSERT_FALSE(diamonds.empty());
    EXPECT_EQ(info.content, "You got " + gold + "x5\u3001" + diamonds + "\u3001 today");
}

}  // namespace
