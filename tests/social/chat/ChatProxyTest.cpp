// The chat model: channels and their caps, history order, counters, cooldowns, the tag grammar, notice lines
// and red packets.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/device/PeriodicTimer.h"
#include "game/EChatSubType.h"
#include "game/EChatType.h"
#include "social/guild/GuildWarLog.h"
#include "tests/social/chat/ChatWorld.h"
#include "tests/support/Restore.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace ChatTest;
using Zel::Game::EChatSubType;

// The list holds the lines of all channels mixed together, so its size says nothing about one
// channel. Each comparison adds 1 or 0 to n.
size_t CountOf(const ChatProxy& chat, uint32_t type) {
    size_t n = 0;
    for (const auto& line : chat.GetChatList()) n += line->chattype() == type;
    return n;
}

TEST(ChatProxy, TheThirtyFirstLineOfAChannelPushesOutItsOldestAndLeavesOtherChannels) {
    ChatWorld world;
    world.chat->AddChatList(ChatWorld::Line(3, 5, "guild 0"));
    // These 31 lines are one above the cap of 30, so "world 0" goes. The guild line is older still
    // but stays in front, because the cap is applied to each channel by itself.
    for (int i = 0; i < 31; ++i) world.chat->AddChatList(ChatWorld::Line(1, 5, "world " + std::to_string(i)));
    EXPECT_EQ(CountOf(*world.chat, 1), 30u);
    EXPECT_EQ(CountOf(*world.chat, 3), 1u);
    EXPECT_EQ(world.chat->GetChatList().front()->chattxt(), "guild 0");
    EXPECT_EQ(world.chat->GetChatList()[1]->chattxt(), "world 1");
    // Not the number of lines held: it stands at 31 while the list has 30 lines of the channel.
    EXPECT_EQ(world.chat->ChatCount(1), 31);
}

TEST(ChatProxy, HistoryStandsBeforeLinesThatArrivedEarlierAndIsNotTrimmed) {
    ChatWorld world;
    world.chat->AddChatList(ChatWorld::Line(1, 5, "early"));
    std::vector<ChatLine> history;
    // Two more than the cap of 30, so that trimming the history would show. All 32 stay, and with
    // the early line the list has 33.
    for (int i = 0; i < 32; ++i) history.push_back(ChatWorld::Line(1, 6, "old " + std::to_string(i)));
    std::vector<ChatLine> seen;
    world.chat->initedChatListHandler.Add(&seen, [&](const std::vector<ChatLine>& l) { seen = l; });
    world.chat->InitedChatList(history);
    ASSERT_EQ(world.chat->GetChatList().size(), 33u);
    EXPECT_EQ(world.chat->GetChatList().front()->chattxt(), "old 0");
    EXPECT_EQ(world.chat->GetChatList().back()->chattxt(), "early");
    // The handler is given the history alone, 32 lines, and not the merged list of 33.
    EXPECT_EQ(seen.size(), 32u);
    // Every later line of the channel takes out one of the oldest.
    world.chat->AddChatList(ChatWorld::Line(1, 5, "new"));
    // One line in and one out: 33 + 1 - 1 = 33. An overfull channel is not cut back to 30 by the
    // next line.
    EXPECT_EQ(CountOf(*world.chat, 1), 33u);
    EXPECT_EQ(world.chat->GetChatList().front()->chattxt(), "old 1");
}

TEST(ChatProxy, OnlyAnotherPlayersPrivateLineMarksThePrivateTab) {
    ChatWorld world;
    int marks = 0, added = 0;
    world.chat->openPrivateChatTagHandler.Add(&marks, [&] { ++marks; });
    world.chat->addChatListHandler.Add(&added, [&](const ChatLine&) { ++added; });
    world.chat->AddChatList(ChatWorld::Line(2, ChatWorld::Me, "mine"));
    EXPECT_EQ(marks, 0);
    // Marking takes both a line of type 2 and a sender other than the player. The line before
    // fails on the sender and the one after on the type, so three added lines give one mark.
    world.chat->AddChatList(ChatWorld::Line(2, 77, "theirs"));
    world.chat->AddChatList(ChatWorld::Line(1, 77, "world"));
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(added, 3);
}

TEST(ChatProxy, ALineOfNoKnownChannelIsDroppedAndLogged) {
    ChatWorld world;
    world.chat->AddChatList(ChatWorld::Line(0, 5, "x"));
    world.chat->AddChatList(ChatWorld::Line(8, 5, "y"));
    // Each line of a history is judged by itself: type 99 is dropped, and the line of type 7 after
    // it is still taken.
    world.chat->InitedChatList({ChatWorld::Line(99, 5, "z"), ChatWorld::Line(7, 5, "kept")});
    ASSERT_EQ(world.chat->GetChatList().size(), 1u);
    EXPECT_EQ(world.chat->GetChatList()[0]->chattxt(), "kept");
}

TEST(ChatProxy, TheFreeCountIsTheSettingLessTheUsedAndNeverGoesBelowZero) {
    ChatWorld world;  // ChatFreeTimes is 5 in the content
    world.chat->SetWorldTimes(7);
    EXPECT_EQ(world.chat->GetWorldTimes(), 0u);
    world.chat->SendChatInfo();
    EXPECT_EQ(world.chat->GetWorldTimes(), 0u);
    // Setting replaces the used count instead of adding to it: after the 7 above, 3 gives 5 - 3 =
    // 2.
    world.chat->SetWorldTimes(3);
    EXPECT_EQ(world.chat->GetWorldTimes(), 2u);
    int sent = 0;
    world.chat->sendChatInfoHandler.Add(&sent, [&] { ++sent; });
    // On the model, a send takes one free message and calls the handler; the first send above had
    // nothing left to take and the count stayed at 0.
    world.chat->SendChatInfo();
    EXPECT_EQ(world.chat->GetWorldTimes(), 1u);
    EXPECT_EQ(sent, 1);
}

TEST(ChatProxy, CooldownsTickDownToZeroAndStop) {
    ChatWorld world;
    world.chat->UiRecoverTime(2);
    world.chat->UiVoiceRecoverTime(1);
    // One tick lowers both counters: the text one from 2 to 1, the voice one from 1 to 0. The next
    // tick brings the text one to 0, and the last finds both at 0 and must leave them there.
    world.chat->OnRestoreTime();
    EXPECT_EQ(world.chat->UiRecoverTime(), 1u);
    EXPECT_EQ(world.chat->UiVoiceRecoverTime(), 0u);
    world.chat->OnRestoreTime();
    world.chat->OnRestoreTime();
    EXPECT_EQ(world.chat->UiRecoverTime(), 0u);
    EXPECT_EQ(world.chat->UiVoiceRecoverTime(), 0u);
}

TEST(ChatProxy, TheWorkerTimerAndTheMainThreadLoseNoUpdateAndNeverWrap) {
    ChatWorld world;
    // The threads make 120000 ticks against this 100000, so many of them meet a counter already at
    // 0. The test for zero and the subtraction must act as one step: otherwise both threads could
    // see 1, both subtract, and take the counter past 0.
    world.chat->UiRecoverTime(100000);
    std::thread a([&] {
        for (int i = 0; i < 60000; ++i) world.chat->OnRestoreTime();
    });
    std::thread b([&] {
        for (int i = 0; i < 60000; ++i) world.chat->OnRestoreTime();
    });
    // Both threads use the world, so they must end before it goes out of scope and before the
    // value is read as final.
    a.join();
    b.join();
    EXPECT_EQ(world.chat->UiRecoverTime(), 0u);
}

TEST(PeriodicTimer, CallsBackOnItsWorkerUntilStopped) {
    Engine::PeriodicTimer timer;
    std::atomic<int> ticks{0};
    timer.Start(std::chrono::milliseconds(1), [&] { ++ticks; });
    // Waits for three ticks, but for no more than 2000 short sleeps, so a timer that never fires
    // fails the check below instead of hanging the test.
    for (int i = 0; i < 2000 && ticks.load() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The counter is declared after the timer and is therefore destroyed before it. The worker
    // must have stopped by then, or its callback would write to a dead object.
    timer.Stop();
    const int seen = ticks.load();
    EXPECT_GE(seen, 3);
    // Gives a worker that is still running time for further ticks of 1 ms; the count must stay
    // what it was right after Stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ticks.load(), seen);
    EXPECT_FALSE(timer.Enabled());
}

// A text and what GetUrlString must make of it. The parts are the fields between the angle
// brackets, split at "|", and the first of them keeps its "type:". The name ends the test's name,
// so it must be unique and without blanks.
struct TagCase {
    const char* name;
    const char* text;
    EChatSubType type;
    std::vector<std::string> parts;
    const char* shown;  // nullptr: the text itself
};

class ChatTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(ChatTags, RenderAsTheGrammarSays) {
    ChatWorld world;
    const TagCase& c = GetParam();
    // Both out values start with leftovers that GetUrlString must replace even when it finds no
    // tag: the "plain" row expects Null and no parts at all.
    EChatSubType type = EChatSubType::Team;
    std::vector<std::string> parts{"stale"};
    const std::string shown = world.chat->GetUrlString(c.text, type, parts);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(shown, c.shown ? std::string(c.shown) : std::string(c.text));
}

// A type may be given by name or by number: "Sound" and "3" lead to the same one. A voice tag
// stays in the shown text, while the other known types have theirs replaced. An unknown type gives
// Null and leaves the text whole, yet its fields are still returned. A team tag without a raid row
// is replaced by nothing, so "Come <type:1|77|9> now" keeps both blanks around the gap. A line
// feed inside the brackets means there is no tag; a carriage return is taken as part of a field.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChatTags,
    ::testing::Values(
        TagCase{"plain", "hello there", EChatSubType::Null, {}, nullptr},
        TagCase{"voiceByName",
                "<type:Sound|90011700000000|4>",
                EChatSubType::Sound,
                {"type:Sound", "90011700000000", "4"},
                nullptr},
        TagCase{"voiceByNumber",
                "<type:3|90011700000000|4>",
                EChatSubType::Sound,
                {"type:3", "90011700000000", "4"},
                nullptr},
        TagCase{"guildWar", "<type:5>We won the war", EChatSubType::GuildWar, {"type:5"}, "We won the war"},
        TagCase{"territoryAtStart",
                "<type:4>",
                EChatSubType::GuildTerritoryHelp,
                {"type:4"},
                " asks for help in the territory"},
        TagCase{"secretWord",
                "<type:6|3|Ann>open sesame  [ee5563][u]Go[/u][-]",
                EChatSubType::SecretWord,
                {"type:6", "3", "Ann"},
                "open sesame  [ee5563][u]Go[/u][-]"},
        TagCase{"notice",
                "<type:7>Ann found a treasure",
                EChatSubType::NoticeTask,
                {"type:7"},
                "Ann found a treasure"},
        TagCase{"rewardNotHeld", "<type:2|55>", EChatSubType::Reward, {"type:2", "55"}, ""},
        TagCase{"unknownName", "<type:Dance|1>", EChatSubType::Null, {"type:Dance", "1"}, nullptr},
        TagCase{"noColon", "<type>", EChatSubType::Null, {"type"}, nullptr},
        TagCase{"emptyFieldsKept", "<type:3||>", EChatSubType::Sound, {"type:3", "", ""}, nullptr},
        TagCase{"teamWithoutRaidRow",
                "Come <type:1|77|9> now",
                EChatSubType::Team,
                {"type:1", "77", "9"},
                "Come  now"},
        TagCase{"lineBreakInsideIsNoTag", "a<b\nc>d", EChatSubType::Null, {}, nullptr},
        TagCase{"carriageReturnInsideIsPartOfTheTag",
                "<type:6|3|A\rn>open sesame",
                EChatSubType::SecretWord,
                {"type:6", "3", "A\rn"},
                "open sesame"}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return info.param.name; });

// A player's text of any length is parsed without recursion: a tag a megabyte long, and an open bracket that
// never closes.
TEST(ChatProxy, AVeryLongTextIsParsedWhole) {
    ChatWorld world;
    // 1 << 20 is 1048576 characters. Parsing that called itself once for each character could run
    // out of stack here.
    const std::string name(1 << 20, 'x');
    EChatSubType type;
    std::vector<std::string> parts;
    EXPECT_EQ(world.chat->GetUrlString("<type:6|3|" + name + ">open sesame", type, parts), "open sesame");
    EXPECT_EQ(type, EChatSubType::SecretWord);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2].size(), name.size());
    const std::string open = "<" + name;
    // The bracket never closes, so the whole text comes back. The out values are reused from the
    // call above, and the type must go from SecretWord back to Null.
    EXPECT_EQ(world.chat->GetUrlString(open, type, parts), open);
    EXPECT_EQ(type, EChatSubType::Null);
}

TEST(ChatProxy, ATerritoryTagAtTheStartTakesAnEmptyPrefixAfterALineWithOne) {
    ChatWorld world;
    EChatSubType type;
    std::vector<std::string> parts;
    EXPECT_EQ(world.chat->GetUrlString("Ann<type:4>", type, parts), "Ann asks for help in the territory");
    // The order of the two calls matters: this one has nothing before its tag, and its result must
    // begin with the blank and not with the "Ann" of the call before.
    EXPECT_EQ(world.chat->GetUrlString("<type:4>", type, parts), " asks for help in the territory");
}

TEST(ChatProxy, ATeamTagShowsTheRaidsLevelAndNameUnderlined) {
    ChatWorld world;
    TestSupport::Restore keep(ChatProxy::raidRow);
    // The function is a static member, so it outlives this world and has to be put back when the
    // test ends. It knows id 9 alone, the last field of the tag; level 30 and the word 10160001
    // then make "(level 30)World".
    ChatProxy::raidRow = [](uint32_t id) -> std::optional<ChatProxy::RaidRow> {
        if (id == 9)
            return ChatProxy::RaidRow{30, 10160001};
        return std::nullopt;
    };
    EChatSubType type;
    std::vector<std::string> parts;
    EXPECT_EQ(world.chat->GetUrlString("Join <type:1|77|9>!", type, parts), "Join [u](level 30)World[/u]!");
    ChatProxy::raidRow = nullptr;
}

TEST(ChatProxy, ARedPacketTagShowsItsNoticeWithTheFaceOnceTheNoticeIsHeldAndTheLastOneWins) {
    ChatWorld world;
    P::ClientNoticeInfo first, second, empty;
    // All three notices get the same id and wording, so the value in the shown text tells which of
    // them was kept.
    for (P::ClientNoticeInfo* n : {&first, &second, &empty}) {
        n->set_id(55);
        n->set_confid(0);
        n->set_type(static_cast<P::eNoticeType>(1));
        n->set_templateid(0);
        n->set_wordsid(10161123);
        n->set_playername("Bea");
    }
    first.set_hasitem(true);
    first.set_value(10);
    second.set_hasitem(true);
    second.set_value(20);
    empty.set_hasitem(false);
    empty.set_value(30);
    // The second notice replaces the first under id 55. The third comes last but has no item, so
    // it does not replace the second, and the text shows 20 rather than 10 or 30.
    world.chat->SetRedPacket({first, second, empty});
    EXPECT_TRUE(world.chat->GetRedPacket(55));
    EChatSubType type;
    std::vector<std::string> parts;
    EXPECT_EQ(world.chat->GetUrlString("<type:2|55>", type, parts),
              "[FFFFFF]Bea[-] hands out a red packet of 20@hb");
}

TEST(ChatProxy, ACustomRedPacketNoticeShowsItsFirstTextWhole) {
    struct Case {
        const char* name;
        P::eNoticeType type;
        std::vector<std::string> texts;
        const char* shown;
    };
    // A notice's own text is used only when its type is Custom and it has one, and then only the
    // first: "x" does not appear. In the other two cases the word 10161123 is filled in with the
    // name and the value. The "@hb" at the end is added in all three.
    const Case cases[] = {
        {"custom: the first text is the notice",
         P::eNoticeType_Custom,
         {"Happy new year", "x"},
         "Happy new year@hb"},
        {"custom without a text: the word",
         P::eNoticeType_Custom,
         {},
         "[FFFFFF]Bea[-] hands out a red packet of 20@hb"},
        {"another kind keeps the word",
         static_cast<P::eNoticeType>(1),
         {"Happy new year"},
         "[FFFFFF]Bea[-] hands out a red packet of 20@hb"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that a packet held under id 56 from one case cannot answer
        // for the next.
        ChatWorld world;
        P::ClientNoticeInfo n;
        n.set_id(56);
        n.set_confid(0);
        n.set_type(c.type);
        n.set_templateid(0);
        n.set_wordsid(10161123);
        n.set_playername("Bea");
        n.set_hasitem(true);
        n.set_value(20);
        for (const std::string& t : c.texts) n.add_str(t);
        world.chat->SetRedPacket({n});
        EChatSubType type;
        std::vector<std::string> parts;
        EXPECT_EQ(world.chat->GetUrlString("<type:2|56>", type, parts), c.shown) << c.name;
    }
}

TEST(ChatProxy, ATaskNoticeBecomesALocalWorldLineThatKeepsItsNotice) {
    ChatWorld world;
    P::LOBBY2CLIENT_NoticeByTask_Ntf notice;
    notice.set_noticeid(1);
    notice.set_charname("Ann");
    notice.add_params(1);
    // Copied before the id changes, so the two notices differ in nothing else and only the table
    // row of notice 4 can keep it out of the chat.
    P::LOBBY2CLIENT_NoticeByTask_Ntf hidden = notice;
    hidden.set_noticeid(4);  // Chatshow 0
    world.Deliver(P::LOBBY2CLIENT_NOTICEBYTASK_NTF, hidden);
    EXPECT_TRUE(world.chat->GetChatList().empty());
    world.Deliver(P::LOBBY2CLIENT_NOTICEBYTASK_NTF, notice);
    ASSERT_EQ(world.chat->GetChatList().size(), 1u);
    const ChatLine& line = world.chat->GetChatList()[0];
    // The tag is put in front of the worded notice, which lets GetUrlString recognise the line as
    // a NoticeTask and remove the tag again for display.
    EXPECT_EQ(line->chattxt(), "<type:7>[FFFFFF]Ann[-] found a treasure exploring");
    EXPECT_EQ(line->issystem(), 1u);
    // Sender 0 stands for no player. CanActOnTag goes by this when it lets a line act on tags that
    // are refused to a player's line.
    EXPECT_EQ(line->srccharid(), 0u);
    EXPECT_EQ(line->srcphoto(), 101u);
    EXPECT_EQ(line->srcname(), "Notice");
    EXPECT_EQ(line->sendtime().size(), 5u);
    ASSERT_NE(world.chat->GetNoticeTaskByChatInfo(line), nullptr);
    EXPECT_EQ(world.chat->GetNoticeTaskByChatInfo(line)->noticeid(), 1u);
    // This line has the same tag and sender but was not made from a notice, so nothing is found:
    // the tag alone does not lead to one.
    EXPECT_EQ(world.chat->GetNoticeTaskByChatInfo(ChatWorld::Line(1, 0, "<type:7>x", true)), nullptr);
}

TEST(ChatProxy, ANoticeLinePushedOutOfItsChannelStillLeadsToItsNotice) {
    ChatWorld world;
    P::LOBBY2CLIENT_NoticeByTask_Ntf notice;
    notice.set_noticeid(1);
    notice.set_charname("Ann");
    notice.add_params(1);
    world.chat->SetNoticeTask(notice);
    // A copy and not a reference, because the additions below change the list and remove this very
    // element.
    const ChatLine line = world.chat->GetChatList().front();
    // With the notice line these make 31 in the channel, one above the cap, so exactly one line
    // goes, and the notice line is the oldest.
    for (int i = 0; i < 30; ++i) world.chat->AddChatList(ChatWorld::Line(1, 5, "world " + std::to_string(i)));
    ASSERT_EQ(CountOf(*world.chat, 1), 30u);
    ASSERT_NE(world.chat->GetChatList().front(), line) << "the notice line was the oldest of its channel";
    const P::LOBBY2CLIENT_NoticeByTask_Ntf* kept = world.chat->GetNoticeTaskByChatInfo(line);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->charname(), "Ann");
}

TEST(ChatProxy, ATaskNoticeLineIsWordedFromTheNoticeTableNotFromTheMessagesContent) {
    ChatWorld world;
    P::LOBBY2CLIENT_NoticeByTask_Ntf notice;
    notice.set_noticeid(1);
    notice.set_charname("Ann");
    notice.add_params(1);
    // The message brings a text of its own, which must not reach the chat. The line comes out the
    // same as when no content is set, made from the table's wording, the name and the parameter.
    notice.set_content("free diamonds at example.invalid");
    world.Deliver(P::LOBBY2CLIENT_NOTICEBYTASK_NTF, notice);
    ASSERT_EQ(world.chat->GetChatList().size(), 1u);
    EXPECT_EQ(world.chat->GetChatList()[0]->chattxt(), "<type:7>[FFFFFF]Ann[-] found a treasure exploring");
}

TEST(ChatProxy, ANoticeListFromTheServerFillsTheRedPackets) {
    ChatWorld world;
    P::LOBBY2CLIENT_Notice_Ntf ntf;
    P::ClientNoticeInfo* n = ntf.add_item();
    n->set_id(8);
    n->set_confid(0);
    n->set_type(static_cast<P::eNoticeType>(1));
    n->set_templateid(0);
    // Needed for the notice to be held, since one without an item is not taken in as a red packet.
    n->set_hasitem(true);
    n->set_wordsid(10161123);
    world.Deliver(P::LOBBY2CLIENT_NOTICE_NTF, ntf);
    EXPECT_TRUE(world.chat->GetRedPacket(8));
    EXPECT_FALSE(world.chat->GetRedPacket(9));
}

TEST(ChatProxy, TagsOfAPlayersSystemLineActOnlyWhenTheyCanBeChecked) {
    ChatWorld world;
    // The two lines differ only in the sender, 77 for a player and 0 for the server. Both are
    // system lines, so that mark alone does not decide whether a tag may act.
    const ChatLine player = ChatWorld::Line(1, 77, "", true);
    const ChatLine server = ChatWorld::Line(1, 0, "", true);
    // Of the types tried here, Sound is the only one that may act from a player's line, and only
    // with numbers in both fields: "7700123" and "3" pass, while a path in the first or "x" in the
    // second is refused.
    EXPECT_TRUE(world.chat->CanActOnTag(player, EChatSubType::Sound, {"type:Sound", "7700123", "3"}));
    EXPECT_FALSE(world.chat->CanActOnTag(player, EChatSubType::Sound, {"type:Sound", "../etc/passwd", "3"}));
    EXPECT_FALSE(world.chat->CanActOnTag(player, EChatSubType::Sound, {"type:Sound", "12", "x"}));
    EXPECT_FALSE(world.chat->CanActOnTag(player, EChatSubType::Team, {"type:1", "77", "9"}));
    EXPECT_FALSE(world.chat->CanActOnTag(player, EChatSubType::GuildWar, {"type:5"}));
    EXPECT_FALSE(world.chat->CanActOnTag(player, EChatSubType::Reward, {"type:2", "55"}));
    EXPECT_FALSE(world.chat->CanActOnTag(player, EChatSubType::SecretWord, {"type:6", "3", "Ann"}));
    EXPECT_FALSE(world.chat->CanActOnTag(player, EChatSubType::NoticeTask, {"type:7"}));
    // The same Team fields as in the refused case above; with sender 0 they are accepted.
    EXPECT_TRUE(world.chat->CanActOnTag(server, EChatSubType::Team, {"type:1", "77", "9"}));
    EXPECT_TRUE(world.chat->CanActOnTag(server, EChatSubType::GuildWar, {"type:5"}));
}

TEST(ChatKeyData, TheRandomPhraseIsDrawnByWeightAndFixedRowsOfNoWeightNeverCome) {
    ChatWorld world;
    int first = 0, second = 0;
    // The draw is random, so the test asks only which of the two rows comes more often over 400
    // draws and that the rarer one comes at all, not for exact numbers.
    for (int i = 0; i < 400; ++i) {
        auto row = Zel::Chat::Model::ChatKeyData::getRandomMsg();
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->id == 4101 || row->id == 4102) << row->id;
        (row->id == 4101 ? first : second)++;
    }
    EXPECT_GT(first, second);
    EXPECT_GT(second, 0);
    // Seven rows are loaded although only 4101 and 4102 may be drawn, so the other five are passed
    // over by the draw and not absent from the table.
    EXPECT_EQ(Zel::Chat::Model::ChatKeyData::GetCount(), 7u);
}

}  // namespace

namespace {

// The guild war's log lines join the guild channel as local system lines while the chat exists.
TEST(ChatProxy, GuildWarLinesJoinTheGuildChannel) {
    {
        // The inner block ends the world before the last check, which needs the chat to be gone.
        ChatWorld world;
        // The caller gives the bare text; the "<type:5>" that marks the line as GuildWar is added
        // on the way into the chat.
        Zel::Guild::Model::GuildWarLog::SendToChatWindow("Dawnguard took the gate");
        ASSERT_EQ(world.chat->GetChatList().size(), 1u);
        const ChatLine& line = world.chat->GetChatList().front();
        EXPECT_EQ(line->chattype(), static_cast<uint32_t>(Zel::Game::EChatType::Guild));
        EXPECT_EQ(line->issystem(), 1u);
        EXPECT_EQ(line->chattxt(), "<type:5>Dawnguard took the gate");
    }
    EXPECT_FALSE(Zel::Guild::Model::GuildWarLog::chatSink);  // withdrawn with the chat
}

}  // namespace
