// The cross-server guild's requests and replies: the function window, applying and founding, leaving and
// expelling, the applications, notices and the server's removal notice.
#include <gtest/gtest.h>

#include "social/guild/GuildModifyText.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using C = ServerGuildController;

// Builds a reply that carries a return code and nothing else. Despite the name it also serves for
// plain success: with 0 it is an accepted answer without any guild or member data.
template <class Ret>
Ret Refused(uint32_t ret) {
    Ret r;
    r.set_ret(ret);
    return r;
}

// The player's serverGuildID decides what the window does: with 0 no guild information is
// requested, with 77 one request goes out. The reply then fills myServerGuildInfo.
TEST(ServerGuildController, FunctionWindowAsksForMyGuildOnlyWhenIHaveOne) {
    CrossServerWorld w;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::ServerGuild);
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetCenterGuildInfo_Req>().empty());
    w.game->playerInfo()->serverGuildID = 77;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::ServerGuild);
    EXPECT_EQ(w.Sent<P::Client2Lobby_GetCenterGuildInfo_Req>().size(), 1u);
    P::Lobby2Client_GetCenterGuildInfo_Ret info;
    info.set_ret(0);
    *info.mutable_info() = CrossServerWorld::GuildInfo(77, 2, 4);
    // My job level travels beside the guild's data, not inside it, yet both must end up in
    // myServerGuildInfo: 4 members from the info and level 3 from this field.
    info.set_self_job_lv(3);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET, info);
    ASSERT_TRUE(w.guild->myServerGuildInfo);
    EXPECT_EQ(w.guild->myServerGuildInfo->membersCount, 4u);
    EXPECT_EQ(w.guild->myServerGuildInfo->jobLevel, 3u);
    // A refusal shows its word and keeps the guild.
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET,
              Refused<P::Lobby2Client_GetCenterGuildInfo_Ret>(14400005));
    // The return code doubles as the id of the word shown. The stored guild must survive, since a
    // refused refresh says nothing about my membership.
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14400005));
    EXPECT_EQ(w.guild->myServerGuildInfo->guildID, 77u);
}

// Walks one guild list through the three outcomes of an application: refused, waiting and taken in
// at once. Replies built by Refused name no guild, so the ids 41 and 42 reported to the handler
// must come from the request sent just before. Each reply therefore has to follow its own request.
TEST(ServerGuildController, AnApplicationMarksItsRowOnlyWhenAcceptedAndJoiningSetsMyGuild) {
    CrossServerWorld w;
    P::Lobby2Client_GetCenterGuildList_Ret page;
    page.set_ret(0);
    page.set_page(2);
    page.set_total_page(3);
    *page.add_items() = CrossServerWorld::GuildSynopsis(41);
    *page.add_items() = CrossServerWorld::GuildSynopsis(42);
    int pages = 0;
    // The address of a local serves as the subscriber's key, and the lambda counts how often the
    // event is raised.
    w.guildController->refreshGuildListHandler.Add(&pages, [&] { ++pages; });
    std::vector<std::pair<uint32_t, bool>> answers;
    w.guildController->applyResultHandler.Add(&answers,
                                              [&](uint32_t id, bool ok) { answers.emplace_back(id, ok); });
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET, page);
    // One page reply raises the refresh once and stores page number, page total and rows together:
    // page 2 of 3 with two guilds.
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(w.guild->_currentGuildPage, 2u);
    EXPECT_EQ(w.guild->_totalPage, 3u);
    ASSERT_EQ(w.guild->_listGuilds.size(), 2u);

    w.guildController->SendMsg_ApplyCenterGuild(41);
    ASSERT_EQ(w.Sent<P::Client2Lobby_ApplyCenterGuild_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::Client2Lobby_ApplyCenterGuild_Req>()[0]->guildid(), 41u);
    w.Deliver(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET,
              Refused<P::Lobby2Client_ApplyCenterGuild_Ret>(19383066));
    // A refusal leaves the row unmarked, so the player can apply to guild 41 again, as happens
    // further down.
    EXPECT_FALSE(w.guild->FindListGuild(41)->isapply());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19383066));

    w.guildController->SendMsg_ApplyCenterGuild(42);
    // Code 0 without guild info means the application was accepted and now waits for an answer.
    // The row is marked, but serverGuildID stays 0.
    w.Deliver(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET, Refused<P::Lobby2Client_ApplyCenterGuild_Ret>(0));
    EXPECT_TRUE(w.guild->FindListGuild(42)->isapply());
    EXPECT_EQ(answers, (std::vector<std::pair<uint32_t, bool>>{{41, false}, {42, true}}));
    EXPECT_EQ(w.game->playerInfo()->serverGuildID, 0u) << "a waiting application is no membership";

    w.guildController->SendMsg_ApplyCenterGuild(41);
    P::Lobby2Client_ApplyCenterGuild_Ret taken;
    taken.set_ret(0);
    *taken.mutable_info() = CrossServerWorld::GuildInfo(41);
    taken.set_self_job_lv(1);
    w.Deliver(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET, taken);
    EXPECT_EQ(w.game->playerInfo()->serverGuildID, 41u);
    EXPECT_EQ(w.guild->myServerGuildInfo->guildID, 41u);
}

// Leaving and expelling come back in the same reply, and its charid decides between them: another
// member's id shortens the list, my own id ends my membership.
TEST(ServerGuildController, LeavingClearsMyGuildWhileAnExpulsionRemovesTheMember) {
    CrossServerWorld w;
    w.InGuild(3,
              {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3), CrossServerWorld::GuildMember(5, 1)});
    P::Lobby2Client_ManageMember_Ret out;
    out.set_ret(0);
    out.set_charid(5);
    out.set_joblv(0);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_MEMBER_RET, out);
    // The list and the guild's own count must fall together, here from 2 to 1, while my id stays
    // at 77.
    EXPECT_EQ(w.guild->memberInfoList.size(), 1u);
    EXPECT_EQ(w.guild->myServerGuildInfo->membersCount, 1u);
    EXPECT_EQ(w.game->playerInfo()->serverGuildID, 77u);
    // The same reply is used again with only the id changed, so the different result can come only
    // from that id.
    out.set_charid(CrossServerWorld::Me);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_MEMBER_RET, out);
    EXPECT_EQ(w.game->playerInfo()->serverGuildID, 0u);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordLeft));
    EXPECT_EQ(w.guild->memberInfoList.size(), 1u) << "the lists stay as they were";
}

// Starts with two applicants, 11 and 12, and me as the sole member. A single agreement moves one
// applicant across; the answer to all clears whatever is left.
TEST(ServerGuildController, ApplicationsAgreedOneByOneOrAllAtOnce) {
    CrossServerWorld w;
    w.InGuild(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3)});
    P::Lobby2Client_GetCenterGuildApplyList_Ret list;
    list.set_ret(0);
    *list.add_list() = CrossServerWorld::Player(11);
    *list.add_list() = CrossServerWorld::Player(12);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET, list);
    ASSERT_EQ(w.guild->applyInfoList.size(), 2u);

    w.guildController->SendMsg_ManageCenterGuildApply(11, true);
    EXPECT_TRUE(w.Sent<P::Client2Lobby_ManageCenterGuildApply_Req>()[0]->isagree());
    P::Lobby2Client_ManageCenterGuildApply_Ret one;
    // The reply carries the new member's data, so the controller can move 11 without asking for
    // the lists again: applications go from 2 to 1, members from 1 to 2, and the guild's count
    // follows.
    one.set_ret(0);
    one.set_charid(11);
    one.set_isagree(true);
    *one.mutable_member() = CrossServerWorld::GuildMember(11, 1);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET, one);
    EXPECT_EQ(w.guild->applyInfoList.size(), 1u);
    EXPECT_EQ(w.guild->memberInfoList.size(), 2u);
    EXPECT_EQ(w.guild->myServerGuildInfo->membersCount, 2u);

    // Pairs the type given to SendMsg_ManageApplyAll with the flag that goes out and the word
    // shown: type 1 agrees to all, type 2 refuses all.
    struct Case {
        uint32_t type;
        bool allAgree;
        uint32_t word;
    };
    // The rounds share one world. The first clears the remaining applicant 12, so the second runs
    // on an empty list and still has to send its request and show its own word.
    for (const Case& c : {Case{1, true, C::WordAllAgreed}, Case{2, false, C::WordAllRefused}}) {
        // Drops the earlier requests so that the count of one holds for this round alone.
        w.ClearSent();
        w.guildController->SendMsg_ManageApplyAll(c.type);
        ASSERT_EQ(w.Sent<P::Client2Lobby_ManageApplyAll_Req>().size(), 1u);
        EXPECT_EQ(w.Sent<P::Client2Lobby_ManageApplyAll_Req>()[0]->all_agree(), c.allAgree);
        w.Deliver(P::LOBBY2CLIENT_MANAGE_APPLY_ALL_RET, Refused<P::Lobby2Client_ManageApplyAll_Ret>(0));
        EXPECT_TRUE(w.guild->applyInfoList.empty()) << c.type;
        EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word));
    }
    EXPECT_EQ(w.guild->memberInfoList.size(), 2u) << "an empty member list adds nobody";
}

// Saved notices come back with a type that picks the field to store: 0 the inside notice, 1 the
// outside one. The automatic agreement is stored from its own reply.
TEST(ServerGuildController, NoticesAndAutoAgreementAreStoredOnSuccess) {
    CrossServerWorld w;
    w.InGuild(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3)});
    // "saved" counts the successful replies, "inside" the changes of the inside notice, so
    // comparing them shows which event a notice type raises.
    int saved = 0, inside = 0;
    w.guildController->changeSignatureDelegate.Add(&saved, [&] { ++saved; });
    w.guild->changeInsideBoardDelegate.Add(&inside, [&] { ++inside; });
    // A shown guild-notice panel hides on the saved notice too.
    Engine::SceneObject* panel = Engine::SceneObject::Create("modifyText", w.root);
    auto* editor = panel->AddComponent<Zel::Guild::View::GuildModifyText>();
    // SetType also makes the panel visible, which the next line confirms. Without a visible panel
    // the later check that it was hidden would pass for nothing.
    editor->SetType(1, "guild notice");
    ASSERT_TRUE(editor->Shown());
    struct Case {
        uint32_t type;
        const char* inside;
        const char* outside;
    };
    P::Lobby2Client_SetCenterGuildNotify_Ret notice;
    notice.set_ret(0);
    // The rows build on one another, because the guild is not reset between them. Type 0 sets
    // inside to "new" and leaves outside at its starting "hello"; type 1 sets outside to "world"
    // and keeps "new"; type 5 matches neither and leaves the inside notice alone, yet still shows
    // the saved word.
    for (const Case& c : {Case{0, "new", "hello"}, Case{1, "new", "world"}, Case{5, "new", "world"}}) {
        notice.set_type(c.type);
        notice.set_content(c.type == 0 ? "new" : "world");
        w.Deliver(P::LOBBY2CLIENT_SET_CENTER_GUILD_NOTIFY_RET, notice);
        EXPECT_EQ(w.guild->myServerGuildInfo->insideNotify, c.inside) << c.type;
        EXPECT_EQ(w.guild->myServerGuildInfo->outsideNotify, c.outside) << c.type;
        EXPECT_EQ(w.FlyTexts().back(), w.Word(C::WordNoticeSaved));
    }
    // All three replies count as saved, but the inside notice changed only for type 0.
    EXPECT_EQ(saved, 3);
    EXPECT_EQ(inside, 1);
    EXPECT_FALSE(editor->Shown());
    P::Lobby2Client_SetAutoAgree_Ret automatic;
    automatic.set_ret(0);
    automatic.set_autoagree(true);
    // The threshold and the switch arrive in one reply and must both be stored.
    automatic.set_effect(5000);
    w.Deliver(P::LOBBY2CLIENT_SET_AUTO_AGREE_RET, automatic);
    EXPECT_TRUE(w.guild->myServerGuildInfo->autoAgree);
    EXPECT_EQ(w.guild->myServerGuildInfo->autoAgreeEffect, 5000u);
}

// The notice always carries my current guild id. It is stored in every step here, but the removal
// event and its word need both an id of 0 and someone subscribed to beRemovedDelegate.
TEST(ServerGuildController, TheRemovalNoticeFiresOnlyForNoGuildAndOnlyWithOpenScreens) {
    CrossServerWorld w;
    w.game->playerInfo()->serverGuildID = 77;
    P::Lobby2Client_CenterGuild_Ntf ntf;
    ntf.set_guild_id(0);
    w.Deliver(P::LOBBY2CLIENT_CENTER_GUILD_NTF, ntf);
    EXPECT_EQ(w.game->playerInfo()->serverGuildID, 0u);
    EXPECT_TRUE(w.FlyTexts().empty()) << "no screen open: nothing shown";
    int closed = 0;
    // Subscribing plays the part of an open screen, because no real one is opened in this test.
    w.guild->beRemovedDelegate.Add(&closed, [&] { ++closed; });
    // An id other than 0 is a change of guild, not a removal: 78 is stored and the subscriber is
    // not called.
    ntf.set_guild_id(78);
    w.Deliver(P::LOBBY2CLIENT_CENTER_GUILD_NTF, ntf);
    EXPECT_EQ(w.game->playerInfo()->serverGuildID, 78u);
    EXPECT_EQ(closed, 0);
    ntf.set_guild_id(0);
    w.Deliver(P::LOBBY2CLIENT_CENTER_GUILD_NTF, ntf);
    EXPECT_EQ(closed, 1);
    // One word in total shows that neither the first notice, without a subscriber, nor the one
    // with id 78 displayed anything.
    ASSERT_EQ(w.FlyTexts().size(), 1u);
    EXPECT_EQ(w.FlyTexts()[0], w.Word(Zel::Game::GameController::WordServerGuildRemoved));
}

}  // namespace
