// The chat controller: the send pipeline with its hooks, checks, cooldowns and free count; history and new
// lines; opening a sender's card.
#include <gtest/gtest.h>

#include "framework/log/MDebug.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/social/chat/ChatWorld.h"

namespace {

using namespace ChatTest;

TEST(ChatController, AWorldTextGoesOutStartsTheCooldownAndTakesAFreeMessage) {
    ChatWorld world;
    // The argument is the number already used, not the number left: 0 used of 5 leaves 5, and the
    // one send below leaves 4.
    world.chat->SetWorldTimes(0);  // 5 free
    int sent = 0;
    world.chat->sendChatInfoHandler.Add(&sent, [&] { ++sent; });
    world.controller->C2SSendChat(1, "hello", 0, 0, false, "");
    auto out = world.Sent<P::CLIENT2LOBBY_ChatInfo>();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->chattype(), 1u);
    EXPECT_EQ(out[0]->chattxt(), "hello");
    EXPECT_EQ(out[0]->kind(), 0u);
    EXPECT_FALSE(out[0]->issystem());
    EXPECT_EQ(world.chat->UiRecoverTime(), 10u);  // ChatSpaceTime
    // The kind of the message picks the cooldown. Kind 0 is text, so only the text counter starts
    // and the voice counter stays at 0.
    EXPECT_EQ(world.chat->UiVoiceRecoverTime(), 0u);
    EXPECT_EQ(world.chat->GetWorldTimes(), 4u);
    EXPECT_EQ(sent, 1);
    // The line itself only comes back from the server.
    EXPECT_TRUE(world.chat->GetChatList().empty());
}

TEST(ChatController, ASecondWorldTextInsideTheCooldownIsRefusedWithItsWord) {
    ChatWorld world;
    world.chat->SetWorldTimes(0);
    world.controller->C2SSendChat(1, "one", 0, 0, false, "");
    world.controller->C2SSendChat(1, "two", 0, 0, false, "");
    // The refusal comes before anything is sent or counted: one message in all, one fly text, and
    // the free count still at the 4 left by the first send.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ChatInfo>().size(), 1u);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{world.Word(ChatController::WordCooldown)}));
    EXPECT_EQ(world.chat->GetWorldTimes(), 4u);
    // Private and guild texts are not held back by it.
    world.JoinGuild();
    world.controller->C2SSendChat(2, "psst", 77, 0, false, "Bea");
    // Passes only because the guild was joined first; without one, a type 3 message is refused
    // with 10161013.
    world.controller->C2SSendChat(3, "team", 0, 0, false, "");
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ChatInfo>().size(), 3u);
    // Each call takes one off the cooldown, so ten calls bring it from 10 to 0 and the next world
    // text passes. It is the fourth message, after one world, one private and one guild text.
    for (int i = 0; i < 10; ++i) world.chat->OnRestoreTime();
    world.controller->C2SSendChat(1, "three", 0, 0, false, "");
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ChatInfo>().size(), 4u);
}

// The input of one CheckSendChat call with the player's level, and the word expected. The name
// becomes the end of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct CheckCase {
    const char* name;
    uint32_t type;
    int32_t kind;
    std::string text;
    uint32_t level;
    uint32_t word;  // 0: passes
};

class ChatChecks : public ::testing::TestWithParam<CheckCase> {};

// CheckSendChat is called directly, without C2SSendChat around it. Comparing the whole list of fly
// texts shows that a refusal gives exactly one word, so the checks stop at the first that fails.
TEST_P(ChatChecks, RefuseWithTheFirstFailingWord) {
    ChatWorld world;
    const CheckCase& c = GetParam();
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, c.level);
    const bool ok = world.controller->CheckSendChat(c.type, c.text, c.kind);
    EXPECT_EQ(ok, c.word == 0);
    if (c.word)
        EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{world.Word(c.word)}));
    else
        EXPECT_TRUE(world.FlyTexts().empty());
}

// The rows of 80 and 81 characters hold the length limit from both sides: 80 passes and 81 gives
// 10161014. Rows that are not about the level use level 20, since level 4 is refused with 162
// before their own rule could show.
INSTANTIATE_TEST_SUITE_P(
    Sends, ChatChecks,
    ::testing::Values(CheckCase{"lowLevel", 1, 0, "hi", 4, 162}, CheckCase{"lowLevelVoice", 1, 1, "", 4, 162},
                      CheckCase{"eightyUnits", 1, 0, std::string(80, 'a'), 20, 0},
                      CheckCase{"eightyOneUnits", 1, 0, std::string(81, 'a'), 20, 10161014},
                      // 40 three-byte characters are 40 units, not 120 bytes.
                      CheckCase{"wideCharactersCountOnce", 1, 0,
                                [] {
                                    std::string s;
                                    for (int i = 0; i < 40; ++i) s += "\xE4\xBD\xA0";
                                    return s;
                                }(),
                                20, 0},
                      CheckCase{"voiceHasNoLengthRule", 1, 1, std::string(200, 'a'), 20, 0},
                      CheckCase{"empty", 1, 0, "", 20, 10161010},
                      CheckCase{"guildWithoutGuild", 3, 0, "hi", 20, 10161013},
                      CheckCase{"guildVoiceWithoutGuild", 3, 1, "", 20, 10161013}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(ChatController, ASystemMessageSkipsTheChecksButStartsItsCooldownAndTakesAFreeMessage) {
    ChatWorld world;
    world.chat->SetWorldTimes(0);
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
    // With a text cooldown running and a level of 1, an ordinary world text would be refused here
    // twice over; the system message below must get past both.
    world.chat->UiRecoverTime(5);
    world.controller->C2SSendChat(1, "<type:Sound|1|2>", 0, 1, true, "");
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_ChatInfo>().size(), 1u);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ChatInfo>()[0]->issystem());
    // The message has kind 1, so the voice counter starts at 15 while the text counter keeps the 5
    // it had. The two run apart from each other.
    EXPECT_EQ(world.chat->UiVoiceRecoverTime(), 15u);
    EXPECT_EQ(world.chat->UiRecoverTime(), 5u);
    EXPECT_EQ(world.chat->GetWorldTimes(), 4u);
    EXPECT_TRUE(world.FlyTexts().empty());
}

TEST(ChatController, AnyGmTextIsAServerCommandWithoutChecksAndTheServerJudgesThePlayer) {
    for (bool gm : {false, true}) {
        ChatWorld world;
        world.game->playerInfo()->isGM = gm;
        world.chat->UiRecoverTime(0);
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);  // too low for chat: no check runs
        // Read from the model instead of written as a number, because this test never sets the
        // used count.
        const auto freeLeft = world.chat->GetWorldTimes();
        // The rest after "GM" is trimmed at both ends and sent as the command, so the two blanks
        // before "additem" and the one after "5" are gone while the blank inside stays.
        world.controller->C2SSendChat(1, "GM  additem 5 ", 0, 0, false, "");
        auto cmd = world.Sent<P::CLIENT2Lobby_GmCmd>();
        ASSERT_EQ(cmd.size(), 1u) << gm;
        EXPECT_EQ(cmd[0]->cmdstr(), "additem 5");
        EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ChatInfo>().empty());
        EXPECT_EQ(world.chat->UiRecoverTime(), 0u);
        EXPECT_EQ(world.chat->GetWorldTimes(), freeLeft);
        EXPECT_TRUE(world.FlyTexts().empty());
        // Without the blank it is chat (and here refused by the level).
        world.controller->C2SSendChat(1, "gmx", 0, 0, false, "");
        // Still the one command from the first send: "gmx" added neither a command nor a chat
        // message.
        EXPECT_EQ(world.Sent<P::CLIENT2Lobby_GmCmd>().size(), 1u);
        EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ChatInfo>().empty());
    }
}

TEST(ChatController, OnlyTheServersConsoleSuccessSwitchesTheLogOn) {
    ChatWorld world;
    // Both conditions must hold: ret 0 and exactly the ConsoleSuccess text. The second case fails
    // on the text alone and the third on ret alone.
    struct Case {
        uint32_t ret;
        std::string text;
        bool on;
    } cases[] = {
        {0, ChatController::ConsoleSuccess, true},
        {0, "Cmd:additem Success!", false},
        {10040001, ChatController::ConsoleSuccess, false},
        {0, "", false},
    };
    for (const Case& c : cases) {
        // The flag is static and keeps its value between answers. Without this reset the true left
        // by the first case would make the later ones fail.
        GameBase::MDebug::enableLog = false;
        P::Lobby2CLIENT_GmCmd answer;
        answer.set_ret(c.ret);
        answer.set_cmdstr(c.text);
        world.Deliver(P::LOBBY2CLIENT_GM_CMD, answer);
        EXPECT_EQ(GameBase::MDebug::enableLog.load(), c.on) << c.ret << " " << c.text;
    }
    GameBase::MDebug::enableLog = true;
}

TEST(ChatController, WithNoFreeMessageLeftASendLeavesTheCountAtZero) {
    ChatWorld world;
    // Nine used of 5 leaves 0, not a negative number. The send still goes out: an empty free count
    // does not refuse a message, and taking one from it leaves it at 0.
    world.chat->SetWorldTimes(9);
    world.controller->C2SSendChat(1, "hi", 0, 0, false, "");
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ChatInfo>().size(), 1u);
    EXPECT_EQ(world.chat->GetWorldTimes(), 0u);
}

TEST(ChatController, TheHistoryAndNewLinesReachTheModelAndARefusalShowsItsWord) {
    ChatWorld world;
    P::LOBBY2CLIENT_ChatRecord record;
    *record.add_chatlist() = *ChatWorld::Line(1, 5, "old");
    // The history message also carries the used count: 5 less 2 leaves 3.
    record.set_worldchattimes(2);
    world.Deliver(P::LOBBY2CLIENT_CHAT_RECORD_NTF, record);
    EXPECT_EQ(world.chat->GetWorldTimes(), 3u);
    world.Arrive(ChatWorld::Line(1, 6, "new"));
    ASSERT_EQ(world.chat->GetChatList().size(), 2u);
    EXPECT_EQ(world.chat->GetChatList()[1]->chattxt(), "new");
    P::LOBBY2CLIENT_ChatInfo refused;
    // A ret other than 0 turns the same message into a refusal: its word is shown and no line is
    // added, so the list stays at 2.
    refused.set_ret(10161012);
    world.Deliver(P::LOBBY2CLIENT_CHAT_INFO_NTF, refused);
    EXPECT_EQ(world.chat->GetChatList().size(), 2u);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{world.Word(10161012)}));
}

TEST(ChatController, ARowsPhotoAsksForTheSendersCardOnThisOrItsOwnServer) {
    ChatWorld world;
    ChatLine line = ChatWorld::Line(1, 77, "hi");
    EXPECT_TRUE(world.controller->OpenChatPlayerInterface(line));
    EXPECT_EQ(world.friends->CurrentClientChatInfo(), line);
    auto local = world.Sent<P::CLIENT2LOBBYGetTargetUserinfoReq>();
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0]->dstcharid(), 77u);
    // A copy, so that setting the server id does not change the line used for the first request.
    auto cross = std::make_shared<P::ClientChatInfo>(*line);
    cross->set_server_id(4);
    EXPECT_TRUE(world.controller->OpenCrossServerChatPlayerInterface(cross));
    // The cross-server path sends a message type of its own, which carries the server id 4 from
    // the line; the local request is addressed by the character id 77.
    auto remote = world.Sent<P::Client2Lobby_GetCrossServerTargetUserinfo_Req>();
    ASSERT_EQ(remote.size(), 1u);
    EXPECT_EQ(remote[0]->dstserverid(), 4u);
}

}  // namespace
