// The dev server's answers for friends and mail: the lists at login, an application answered by the 32 bits
// the request carries, gifts up to the day's limit, a profile with the formation, the data file's errors;
// the mailbox at login with its new mail, a read that grants once, read-all and delete.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/FriendFeature.h"
#include "devserver/features/MailFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::FriendFeature;
using Zel::DevServer::MailFeature;

using Replies = ZelTest::FeatureReplies;

// Passes one request to the feature under test; its answers gather in replies, where Last picks
// one out by command id. A refusal still returns true here, as the tests for unknown ids show, so
// the verdict has to be read from the answer's ret field.
template <class F, class T>
bool Ask(F& feature, Zel::DevServer::DevAccount& account, Replies& replies, uint32_t cmd, const T& req) {
    return replies.AskFeature(feature, account, cmd, req);
}

// Its low 32 bits are 1, since 8589934593 - 2 * 4294967296 = 1, so an id that lost its high half
// compares unequal to the whole one.
constexpr uint64_t kLong = 8589934593ull;  // 2^33 + 1

// Each test builds its own, so an accepted application or a used-up gift does not carry over. Bea
// is a friend with one gift waiting, Eve has applied, and Dora is only recommended.
struct Friends {
    FriendFeature feature;
    Zel::DevServer::DevAccount account;
    Replies replies;
    Friends() {
        // The JSON spells out the value of kLong, so the two must change together. An id under
        // friends must also stand under players, or Configure throws.
        feature.Configure(nlohmann::json::parse(R"({"friend": {
            "players": [{"charId": 2001, "name": "Bea", "heroes": [[102, 20, 4], [101, 18, 3]]},
                        {"charId": 8589934593, "name": "Eve"}, {"charId": 2003, "name": "Dora"}],
            "friends": [2001], "applies": [8589934593], "recommended": [2003],
            "gifts": {"2001": 1}, "energyLimit": 1, "energy": 3}})"));
        account.accountId = 1;
    }
};

TEST(FriendDevServer, TheLoginListAndAnApplicationAnsweredByItsLow32Bits) {
    Friends f;
    f.feature.AddToLoginBundle(f.account, f.replies.Sink());
    auto list = f.replies.Last<P::LOBBY2CLIENT_FriendList_Ret>(P::LOBBY2CLIENT_FRIENDLIST_RET);
    // ASSERT and not EXPECT, because the lines below dereference the result.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->friendlist_size(), 1);
    EXPECT_EQ(list->friendlist(0).receive(), 1u);
    ASSERT_EQ(list->applylist_size(), 1);
    EXPECT_EQ(list->applylist(0).charid(), kLong);
    P::CLIENT2LOBBY_OPApplyList_Req answer;
    // The cast leaves 1, which is no player's id in this data, so the feature has to find the
    // waiting application by comparing low halves.
    answer.set_charid(static_cast<uint32_t>(kLong));
    answer.set_bagree(true);
    ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_OP_APPLYLIST_REQ, answer));
    auto ret = f.replies.Last<P::LOBBY2CLIENT_ApplyList_Ret>(P::LOBBY2CLIENT_OP_APPLYLIST_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->charid(), kLong);  // the whole id comes back
    // The list is asked for again because the earlier reply still shows the state at login. Eve
    // has moved from one list to the other: 1 + 1 = 2 friends and 1 - 1 = 0 applications.
    ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_GET_FRIENDINFO_REQ,
                    P::CLIENT2LOBBY_GetFriendInfo_Req()));
    list = f.replies.Last<P::LOBBY2CLIENT_FriendList_Ret>(P::LOBBY2CLIENT_FRIENDLIST_RET);
    EXPECT_EQ(list->friendlist_size(), 2);
    EXPECT_EQ(list->applylist_size(), 0);
}

TEST(FriendDevServer, ApplicationsToUnknownPlayersAndFriendsAreRefused) {
    Friends f;
    // Eve is a known player and not yet a friend, so her own waiting application does not block
    // one to her; 42 is in no list; 2001 is already a friend. The ids are spelled as uint64_t
    // because the braced list needs the same pair type in every element.
    for (auto [id, word] : {std::pair{kLong, 0u}, std::pair{uint64_t{42}, FriendFeature::kNoSuchPlayer},
                            std::pair{uint64_t{2001}, FriendFeature::kAlreadyFriend}}) {
        P::CLIENT2LOBBY_AddFriend_Req req;
        req.set_charid(id);
        ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_ADD_FRIEND_REQ, req));
        auto ret = f.replies.Last<P::LOBBY2CLIENT_AddFriend_Ret>(P::LOBBY2CLIENT_ADD_FRIEND_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), word) << id;
    }
}

TEST(FriendDevServer, CollectionsStopAtTheDayLimitAndGivingAlwaysWorks) {
    Friends f;
    P::CLIENT2LOBBY_SendRcvEnergyOnce_Req req;
    req.set_charid(2001);
    // Type 2 collects a friend's gift and type 1, further down, gives one.
    req.set_optype(2);
    ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_ENERGYONCE_REQ, req));
    auto ret = f.replies.Last<P::LOBBY2CLIENT_SendRcvEnergyOnce_Ret>(P::LOBBY2CLIENT_ENERGYONCE_RET);
    EXPECT_EQ(ret->ret(), 0u);
    // One collection counted against an energyLimit of 1, and the 3 energy set in the data.
    EXPECT_EQ(ret->rcvtimes(), 1u);
    EXPECT_EQ(ret->getenergy(), 3u);
    // Nothing more waits, and the day's one collection is used.
    ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_ENERGYONCE_REQ, req));
    // Both reasons to refuse hold by now, and the limit is the one reported.
    EXPECT_EQ(f.replies.Last<P::LOBBY2CLIENT_SendRcvEnergyOnce_Ret>(P::LOBBY2CLIENT_ENERGYONCE_RET)->ret(),
              FriendFeature::kLimitReached);
    // The request keeps its charid, so this gives to the same friend after the limit was reached.
    req.set_optype(1);
    ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_ENERGYONCE_REQ, req));
    EXPECT_EQ(f.replies.Last<P::LOBBY2CLIENT_SendRcvEnergyOnce_Ret>(P::LOBBY2CLIENT_ENERGYONCE_RET)->ret(),
              0u);
}

TEST(FriendDevServer, AProfileCarriesTheFormationAndAnUnknownOneIsRefused) {
    Friends f;
    P::CLIENT2LOBBYGetTargetUserinfoReq req;
    req.set_dstcharid(2001);
    ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_GET_TARGET_USERINFO_REQ, req));
    auto ret = f.replies.Last<P::LOBBY2CLIENTGetTargetUserInfoRet>(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET);
    ASSERT_TRUE(ret);
    EXPECT_TRUE(ret->bfriend());
    ASSERT_EQ(ret->formationhero_size(), 2);
    // The formation keeps the order of the data: [102, 20, 4] comes first, with the template id in
    // front and the evolution level last.
    EXPECT_EQ(ret->formationhero(0).templateid(), 102u);
    EXPECT_EQ(ret->formationhero(0).evolutionlevel(), 4u);
    req.set_dstcharid(7);
    ASSERT_TRUE(Ask(f.feature, f.account, f.replies, P::CLIENT2LOBBY_GET_TARGET_USERINFO_REQ, req));
    EXPECT_EQ(
        f.replies.Last<P::LOBBY2CLIENTGetTargetUserInfoRet>(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET)->ret(),
        FriendFeature::kNoSuchPlayer);
}

TEST(FriendDevServer, BadDataIsRefusedWithItsReason) {
    struct Case {
        const char* data;
        const char* reason;
    };
    // The rows cover a friend missing from players, a negative id and a field of the wrong type,
    // whose message must name the field.
    for (const Case& c : {Case{R"({"friend": {"friends": [5]}})", "who is not a player"},
                          Case{R"({"friend": {"players": [{"charId": -1}]}})", "wants a player id"},
                          Case{R"({"friend": {"players": [{"charId": 1, "vip": "x"}]}})", "vip"}}) {
        FriendFeature feature;
        try {
            // The JSON library's own exceptions do not derive from std::runtime_error, so the
            // handler below takes the "vip" row only if Configure reports the wrong type as a
            // runtime_error itself.
            feature.Configure(nlohmann::json::parse(c.data));
            // Reached only when Configure accepts the data; it marks the test failed but lets the
            // remaining rows run.
            ADD_FAILURE() << c.data;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// One mail with two attachments, one with none, and a third that is announced separately at login.
// The character's starting gold and items are the base for the sums in the tests.
struct Mailbox {
    MailFeature feature;
    Zel::DevServer::DevAccount account;
    Replies replies;
    Mailbox() {
        feature.Configure(nlohmann::json::parse(R"({"mail": {
            "mails": [{"id": 501, "subject": "Welcome", "attachments": [[1, 103, 500], [2, 5001, 2]]},
                      {"id": 502, "subject": "Notice"}],
            "newMail": {"id": 503, "subject": "Gift", "attachments": [[2, 5001, 1]]}}})"));
        account.accountId = 1;
        account.hasCharacter = true;
        account.character.gold = 100;
        account.character.items[5001] = 3;
    }
};

TEST(MailDevServer, TheLoginSendsTheBoxThenTheNewMailAndAReadGrantsOnce) {
    Mailbox m;
    m.feature.AddToLoginBundle(m.account, m.replies.Sink());
    auto list = m.replies.Last<P::LOBBY2CLIENT_MailList>(P::LOBBY2CLIENT_MAIL_LIST);
    ASSERT_TRUE(list);
    // The new mail is not counted here; it arrives in its own notification.
    EXPECT_EQ(list->maillist_size(), 2);
    EXPECT_EQ(list->maillist(0).subjectstr_l().str(), "Welcome");
    EXPECT_EQ(list->maillist(0).subjectstr_l().type(), 2u);
    auto ntf = m.replies.Last<P::LOBBY2CLIENT_NewMail_Ntf>(P::LOBBY2CLIENT_NEW_MAIL_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->newmail().instanceid(), 503u);
    P::CLIENT2LOBBY_ReadMail_Req read;
    read.set_instanceid(501);
    ASSERT_TRUE(Ask(m.feature, m.account, m.replies, P::CLIENT2LOBBY_READMAIL_REQ, read));
    auto ret = m.replies.Last<P::LOBBY2CLIENT_ReadMail_Ret>(P::LOBBY2CLIENT_READMAIL_RET);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->items_size(), 2);
    // 100 + 500 from the first attachment; the second takes item 5001 from 3 to 5.
    EXPECT_EQ(m.account.character.gold, 600u);
    EXPECT_EQ(m.account.character.items[5001], 5u);
    // Read again: nothing more is granted.
    ASSERT_TRUE(Ask(m.feature, m.account, m.replies, P::CLIENT2LOBBY_READMAIL_REQ, read));
    // The mail is still found and answered, but with an empty item list, and the gold stays at
    // 600.
    EXPECT_EQ(m.replies.Last<P::LOBBY2CLIENT_ReadMail_Ret>(P::LOBBY2CLIENT_READMAIL_RET)->items_size(), 0);
    EXPECT_EQ(m.account.character.gold, 600u);
    read.set_instanceid(999);
    ASSERT_TRUE(Ask(m.feature, m.account, m.replies, P::CLIENT2LOBBY_READMAIL_REQ, read));
    EXPECT_EQ(m.replies.Last<P::LOBBY2CLIENT_ReadMail_Ret>(P::LOBBY2CLIENT_READMAIL_RET)->ret(),
              MailFeature::kNoSuchMail);
}

TEST(MailDevServer, ReadAllNamesTheUnreadMailsAndDeleteNamesWhatItRemoved) {
    Mailbox m;
    m.feature.AddToLoginBundle(m.account, m.replies.Sink());
    ASSERT_TRUE(Ask(m.feature, m.account, m.replies, P::CLIENT2LOBBY_READMAILALL_REQ,
                    P::CLIENT2LOBBY_ReadMailAll_Req()));
    auto all = m.replies.Last<P::LOBBY2CLIENT_ReadMailAll_Ret>(P::LOBBY2CLIENT_READMAILALL_RET);
    ASSERT_TRUE(all);
    // Mail 502 is named although it has nothing to grant, and so is 503 from the login.
    EXPECT_EQ(all->instanceid_size(), 3);
    EXPECT_EQ(all->sources_size(), 3);
    // 3 held + 2 from mail 501 + 1 from mail 503.
    EXPECT_EQ(m.account.character.items[5001], 6u);
    P::CLIENT2LOBBY_DelMail_Req del;
    del.add_instanceid(502);
    // No mail has this id. One known id is enough for the request to succeed, and the answer
    // leaves the unknown one out.
    del.add_instanceid(777);
    ASSERT_TRUE(Ask(m.feature, m.account, m.replies, P::CLIENT2LOBBY_DELMAIL_REQ, del));
    auto ret = m.replies.Last<P::LOBBY2CLIENT_DelMail_Ret>(P::LOBBY2CLIENT_DELMAIL_RET);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->instanceid_size(), 1);
    EXPECT_EQ(ret->instanceid(0), 502u);
    // The field is repeated, so without clearing it the request would still carry 502 and 777.
    // With only unknown ids nothing is removed, and the answer is a refusal.
    del.clear_instanceid();
    del.add_instanceid(777);
    ASSERT_TRUE(Ask(m.feature, m.account, m.replies, P::CLIENT2LOBBY_DELMAIL_REQ, del));
    EXPECT_EQ(m.replies.Last<P::LOBBY2CLIENT_DelMail_Ret>(P::LOBBY2CLIENT_DELMAIL_RET)->ret(),
              MailFeature::kNoSuchMail);
}

}  // namespace
