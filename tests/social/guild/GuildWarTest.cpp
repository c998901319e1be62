/*
 * Follows the guild war from its text log through the war screen, the choice of an opponent, the
 * attack and its result to the ranking. The helpers at the top build protocol messages; the tests
 * deliver them to a GuildWindowWorld and compare labels, visible nodes, requests sent and the
 * proxy's log. Expected log lines come from GuildWarLog's own converters, so the tests fix which
 * line appears where rather than its wording. The order of replies matters: the war screen draws
 * the log and offers the choice of an opponent after a war-info reply, and an opponent is accepted
 * from a list delivered before.
 */
#include <gtest/gtest.h>

#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "framework/lang/Format.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "game/IBattleEntry.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/chat/ChatProxy.h"
#include "social/guild/GuildChooseWarOpponentView.h"
#include "social/guild/GuildGotOpponentMemberView.h"
#include "social/guild/GuildTech.h"
#include "social/guild/GuildView.h"
#include "social/guild/GuildWar.h"
#include "social/guild/GuildWarLog.h"
#include "social/guild/GuildWarOpponentListTemplate.h"
#include "social/guild/GuildWarRankingTemplate.h"
#include "social/guild/GuildWarRankingView.h"
#include "social/guild/GuildWarView.h"
#include "tests/social/guild/GuildWindowWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/SelectView.h"

namespace GuildTest {
namespace {

using Zel::Guild::Controller::GuildTech;
using Zel::Guild::Controller::GuildWar;
using Zel::Guild::Model::GuildWarLog;
using Zel::Guild::View::GuildGotOpponentMemberView;
using Zel::Guild::View::GuildWarView;
constexpr const char* kWar = GuildWarView::PATH;

// Builds one war line in which the direction, the winner, the attacker's name and the guild's
// total experience can vary. The rest is fixed, so expected texts can name "Bob" and "Owls"
// outright, and two calls with equal arguments convert to equal lines.
P::ClientGuildWarMsg Msg(bool attack, bool attackerWon, const std::string& attacker = "Ann",
                         uint32_t totalExp = 0) {
    P::ClientGuildWarMsg m;
    m.set_is_attack(attack);
    m.set_is_attacker_win(attackerWon);
    m.set_attacker_name(attacker);
    m.set_attacker_star(1);
    m.set_defender_name("Bob");
    m.set_defender_star(1);
    m.set_enemy_guild_name("Owls");
    m.set_exp(5);
    m.set_total_exp(totalExp);
    return m;
}

GuildWarLog::WarMsgs Msgs(size_t n) {
    GuildWarLog::WarMsgs out;
    // Numbers the attackers from "A0", which makes each line different and lets a test tell which
    // ones were dropped.
    for (size_t i = 0; i < n; ++i) *out.Add() = Msg(true, true, "A" + std::to_string(i));
    return out;
}

// Builds n identical end lines. They suit checks of count and place, but their text cannot tell
// one from another.
GuildWarLog::EndMsgs Ends(size_t n) {
    GuildWarLog::EndMsgs out;
    for (size_t i = 0; i < n; ++i) {
        P::ClientGuildWarEndMsg* e = out.Add();
        e->set_is_attack(true);
        e->set_enemy_guild_name("Owls");
        e->set_exp(1);
        e->set_attack_total(2);
        e->set_attack_win(1);
    }
    return out;
}

// Delivers a war-info reply and steps once. By default it names no opponent and carries no log,
// and both are cases with a meaning: the first leaves the guild without an enemy, the second
// leaves the stored log as it is.
void WarInfo(GuildWindowWorld& w, bool opening, uint32_t seconds, const P::ClientGuildInfo* enemy = nullptr,
             const GuildWarLog::WarMsgs& msgs = {}) {
    P::LOBBY2CLIENT_GetGuildWarInfo_Ret info;
    info.set_opening(opening);
    info.set_seconds(seconds);
    // The field is left unset for a null pointer, so the reply has no enemy guild at all rather
    // than one with empty values.
    if (enemy)
        *info.mutable_enemyguild() = *enemy;
    *info.mutable_msg() = msgs;
    // A fixed total, which the test of the replaced log expects to find again in warExp.
    info.set_total_exp(30);
    w.Deliver(P::LOBBY2CLIENT_GETGUILDWARINFO_RET, info);
    w.Step();
}

TEST(GuildWarLogTest, TrimmingDropsTheOldestLinesButNeverMoreThanTheLogHolds) {
    struct Case {
        const char* name;
        size_t before, incoming;
        bool end;
        size_t after;
        std::string first;
    };
    // Lines before the notice are "A0", "A1", ...; a notice's lines too, so `first` tells which survived.
    const Case cases[] = {
        {"79 and 3 new: the 2 oldest go", 79, 3, false, 80, "A2"},
        {"80 and an end list of 2: 2 go, a blank and 2 end lines come", 80, 2, true, 81, "A2"},
        {"5 and 85 new: only the 5 held can go", 5, 85, false, 85, "A0"},
    };
    // The excess over 80 is counted from held plus incoming lines. 79 + 3 = 82, so A0 and A1 go
    // and 80 stay. 80 + 2 = 82 also drops two, but the blank line is not counted, giving 78 + 1 +
    // 2 = 81. 5 + 85 = 90 is 10 too many with 5 held, so those 5 go and all 85 new lines stay,
    // starting with the new A0.
    for (const Case& c : cases) {
        GuildWarLog log;
        // With true the call fills the log as a whole; the call with false further down adds to
        // what is held, which is where trimming comes in.
        log.RefreshWarMessages(Msgs(c.before), true);
        if (c.end)
            log.RefreshWarEndMessages(Ends(c.incoming));
        else
            log.RefreshWarMessages(Msgs(c.incoming), false);
        // Has to stop the test on a wrong size, as front() on an empty log would be undefined.
        ASSERT_EQ(log.WarMessages().size(), c.after) << c.name;
        EXPECT_EQ(log.WarMessages().front(),
                  GuildWarLog::ConvertServerWarMessage(Msg(true, true, c.first), true))
            << c.name;
    }
}

// The second argument of the converter picks the word: true for the war screen, false for the
// chat. For a failed attack on the guild both words take the defender, the enemy guild and the
// attacker in that order. The world is there to provide the word table.
TEST(GuildWarLogTest, TextsOnTheWarScreenAndInTheChatUseTheirOwnWords) {
    GuildWindowWorld w;
    const std::string screen = GuildWarLog::ConvertServerWarMessage(Msg(false, false), true);
    const std::string chat = GuildWarLog::ConvertServerWarMessage(Msg(false, false), false);
    EXPECT_EQ(screen, Zel::Format(w.Word(14448006), "Bob", "Owls", "Ann"));
    EXPECT_EQ(chat, Zel::Format(w.Word(14448106), "Bob", "Owls", "Ann"));
}

// The chat model takes the war's lines as the client wires it (its own link to the guild war log).
TEST(GuildWarChat, WarNoticesReachTheGuildChannelWithNamesThatCannotOpenTags) {
    GuildWindowWorld w;
    auto* chat = w.root->AddComponent<Zel::Chat::Model::ChatProxy>();
    w.JoinAs(4, 3);
    // Joining may already have put lines into the chat, so the test looks only at what comes after
    // this count.
    const size_t before = chat->GetChatList().size();
    P::LOBBY2CLIENT_GuildWarMsg_Ntf ntf;
    *ntf.add_msg() = Msg(true, true, "<type:1>x", 44);
    w.Deliver(P::LOBBY2CLIENT_GUILDWARMSG_NTF, ntf);
    std::vector<P::ClientChatInfo> lines;
    for (size_t i = before; i < chat->GetChatList().size(); ++i) lines.push_back(*chat->GetChatList()[i]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].chattype(), 3u);
    EXPECT_EQ(lines[0].issystem(), 1u);
    EXPECT_EQ(lines[0].srcname(), "Dawn");
    const std::string text = lines[0].chattxt();
    // rfind with position 0 can match at the start alone, so this is a prefix check: the line must
    // open with its own tag, whatever the attacker is called.
    EXPECT_EQ(text.rfind("<type:5>", 0), 0u) << text;
    EXPECT_EQ(text.find("<type:1>"), std::string::npos) << "the attacker's name is shown, not read as a tag";
    EXPECT_EQ(w.proxy->WarMessages().size(), 1u);
    // The message carries both 5 gained and 44 in total. The guild takes over the total as its new
    // value.
    EXPECT_EQ(w.proxy->MyGuildInfo()->warExp, 44u) << "the last message's total";
    w.Deliver(P::LOBBY2CLIENT_GUILDWARMSG_NTF, P::LOBBY2CLIENT_GuildWarMsg_Ntf());
    EXPECT_EQ(w.proxy->WarMessages().size(), 1u) << "an empty notice is ignored";
}

// No ChatProxy is added to this world, so the notice has no chat to go to. It must still be kept
// in the war log, which shows that storing a line does not depend on passing it on.
TEST(GuildWarChat, WithoutAChatTheLineIsLoggedAsNotSent) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    ZelTest::LogCapture log;
    P::LOBBY2CLIENT_GuildWarMsg_Ntf ntf;
    *ntf.add_msg() = Msg(true, true, "Bob", 44);
    w.Deliver(P::LOBBY2CLIENT_GUILDWARMSG_NTF, ntf);
    EXPECT_TRUE(log.Contains("guild war line not added to the guild chat"));
    EXPECT_EQ(w.proxy->WarMessages().size(), 1u);
}

// Starts from three lines. The reply without a log leaves 3, while the one with a single line
// leaves 1; had it been appended, the count would be 4.
TEST(GuildWarInfo, ALogInTheReplyReplacesTheLogAndAnEmptyOneKeepsIt) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    w.proxy->WarLog().RefreshWarMessages(Msgs(3), true);
    WarInfo(w, true, 60);
    EXPECT_EQ(w.proxy->WarMessages().size(), 3u);
    WarInfo(w, true, 60, nullptr, Msgs(1));
    EXPECT_EQ(w.proxy->WarMessages().size(), 1u);
    EXPECT_EQ(w.proxy->MyGuildInfo()->warExp, 30u);
}

// Two notices end a war: one with the member's own result, one with the list for the guild. The
// first adds its line directly, the second puts a blank line before its list. Across both, the log
// listeners are called twice and the end listeners once.
TEST(GuildWarInfo, TheWarsEndAddsItsLinesAfterABlankOneAndEndsTheWar) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    int ended = 0, logged = 0;
    w.guild->endGuildWarHandler.Add(&ended, [&] { ++ended; });
    w.guild->refreshWarMsgHandler.Add(&logged, [&] { ++logged; });
    // Fills the log directly, so these two lines come from no notice and give the later counts
    // their base.
    w.proxy->WarLog().RefreshWarMessages(Msgs(2), true);
    P::LOBBY2CLIENT_GuildWarEndPlayerMsg_Ntf mine;
    *mine.mutable_msg() = Ends(1)[0];
    w.Deliver(P::LOBBY2CLIENT_GUILDWARENDPLAYERMSG_NTF, mine);
    ASSERT_EQ(w.proxy->WarMessages().size(), 3u) << "the member's end line, without a blank";
    EXPECT_EQ(w.proxy->WarMessages()[2], GuildWarLog::ConvertServerWarEndMessage(Ends(1)[0]));
    P::LOBBY2CLIENT_GuildWarEndMsg_Ntf all;
    *all.mutable_msg() = Ends(2);
    w.Deliver(P::LOBBY2CLIENT_GUILDWARENDMSG_NTF, all);
    // 3 lines held, 1 blank and 2 from the list make 6, which puts the blank at index 3.
    ASSERT_EQ(w.proxy->WarMessages().size(), 6u);
    EXPECT_EQ(w.proxy->WarMessages()[3], "");
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(ended, 1);
}

TEST(GuildWarInfo, RemainingAttacksAreTheVipAllowanceLessTheAttacksMade) {
    GuildWindowWorld w;
    // Gives VIP level 0 three attacks. The table is in place before the guild is joined, so
    // whatever reads it later finds this row.
    w.tables->Put("config/vip", "VipLv,WarTimes\n0,3\n");
    w.JoinAs(4, 3);
    w.game->SetRefreshCount(Zel::Game::ERefershType::GuildWarTimes, 2);
    EXPECT_EQ(w.proxy->GetRemainWarTimes(), 1u);
    // 3 - 5 would wrap to 4294967294 in the unsigned result, so more attacks than allowed must
    // give 0.
    w.game->SetRefreshCount(Zel::Game::ERefershType::GuildWarTimes, 5);
    EXPECT_EQ(w.proxy->GetRemainWarTimes(), 0u);
}

// The three lines stored beforehand are a decoy: the screen must stay empty on opening and then
// show the two lines of the reply, not three and not five.
TEST(GuildWarScreen, TheLogIsTheRepliesAndStacksDownwards) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    w.proxy->WarLog().RefreshWarMessages(Msgs(3), true);
    w.Open(kWar);
    Engine::SceneObject* log = w.In(kWar, "core/svDetails");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->childCount(), 0) << "the screen draws the log its war-info reply brings";
    WarInfo(w, true, 60, nullptr, Msgs(2));
    ASSERT_EQ(log->childCount(), 2);
    auto* first = log->GetChild(0)->GetComponent<Engine::UILabel>();
    auto* second = log->GetChild(1)->GetComponent<Engine::UILabel>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(), w.proxy->WarMessages()[0]);
    EXPECT_EQ(second->text(), w.proxy->WarMessages()[1]);
    // The first line sits at y = 100. The next starts below its height and the gap, 100 - 40 - 12
    // = 48, with x unchanged. The heights are asserted too, as that sum holds for lines of 40
    // alone.
    const Engine::Vector3 a = log->GetChild(0)->localPosition(), b = log->GetChild(1)->localPosition();
    EXPECT_FLOAT_EQ(a.x, -380.0f);
    EXPECT_FLOAT_EQ(a.y, 100.0f);
    EXPECT_FLOAT_EQ(a.z, 0.0f);
    ASSERT_EQ(first->height(), 40);
    ASSERT_EQ(second->height(), 40);
    EXPECT_FLOAT_EQ(b.x, -380.0f);
    EXPECT_FLOAT_EQ(b.y, 48.0f) << "12 units between lines of height 40";
}

// Guards against a loop in which a reply of 0 seconds triggers a request, whose reply is again 0
// seconds. The screen has to wait RETRY_SECONDS between the end of a phase and its next question.
TEST(GuildWarScreen, APhaseReportedAsOverIsAskedAgainAfterAPauseNotAtOnce) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    w.Open(kWar);
    ASSERT_TRUE(w.ui->IsOpen(kWar));
    // Counts the requests since the last ClearSent. Joining and opening the screen send some of
    // their own, so the list is cleared before each part.
    const auto asked = [&] { return w.Sent<P::CLIENT2LOBBY_GetGuildWarInfo_Req>().size(); };
    w.ClearSent();
    WarInfo(w, false, 0);
    // The second identical reply checks that two ended phases in a row still lead to one request,
    // not to one for each reply.
    WarInfo(w, false, 0);
    w.Step(0.5);
    EXPECT_EQ(asked(), 0u) << "no request straight back";
    EXPECT_FALSE(w.Shown(kWar, "core/countDownNode"));
    w.Step(GuildWarView::RETRY_SECONDS);
    EXPECT_EQ(asked(), 1u) << "one request after the pause";

    w.ClearSent();
    WarInfo(w, true, 2);
    EXPECT_TRUE(w.Shown(kWar, "core/countDownNode"));
    EXPECT_TRUE(w.Shown(kWar, "core/btnBattle"));
    // Three steps of a second carry a phase of 2 seconds past its end by the screen's own
    // countdown, with no reply to announce it.
    for (int i = 0; i < 3; ++i) w.Step(1.0);
    EXPECT_FALSE(w.Shown(kWar, "core/countDownNode")) << "the phase ran out";
    EXPECT_EQ(asked(), 0u);
    w.Step(GuildWarView::RETRY_SECONDS);
    // No answer is delivered to the request, so a second full pause shows that the screen does not
    // ask again by itself.
    w.Step(GuildWarView::RETRY_SECONDS);
    EXPECT_EQ(asked(), 1u) << "exactly one new request";
}

TEST(GuildWarScreen, TheCountdownTextsFollowThePhase) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    w.Open(kWar);
    auto enemy = GuildWorld::Guild(9, 3, 8, 20, "Owls");
    // 3661 seconds are 1 hour, 1 minute and 1 second, hence "01:01:01". The 59 seconds below have
    // no hour part and read "00:59". The two phases also use different words, and the fight button
    // is hidden while the war is not open.
    WarInfo(w, true, 3661, &enemy);
    EXPECT_EQ(w.Label(kWar, "core/countDownNode/lbRemainTime"), Zel::Format(w.Word(14440005), "01:01:01"));
    WarInfo(w, false, 59);
    EXPECT_EQ(w.Label(kWar, "core/countDownNode/lbRemainTime"), Zel::Format(w.Word(14440007), "00:59"));
    EXPECT_FALSE(w.Shown(kWar, "core/btnBattle"));
}

// The leader (job 1) and the deputy (job 2) see the same choose button but get different refusals
// when they press fight without an opponent. In both cases the press must end there, with no
// attack request sent.
TEST(GuildWarScreen, WithoutAnOpponentTheFightButtonNamesWhoMustChoose) {
    struct Case {
        uint32_t job, word;
    };
    for (const Case& c : {Case{1, 14440023}, Case{2, 14440016}}) {
        GuildWindowWorld w;
        w.JoinAs(c.job, 3);
        w.Open(kWar);
        WarInfo(w, true, 60);
        EXPECT_EQ(w.Shown(kWar, "core/btnChooseOpponent"), true) << "a leader or deputy may choose";
        // Calls the handler itself, so the refusal is checked whatever the state of the fight
        // button is.
        w.ui->Get<GuildWarView>(kWar)->ClickFight();
        w.Step();
        EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word)) << c.job;
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_AttackGuildWarEnemy_Req>().empty());
    }
}

// Checks the right to choose in two places: in the visibility of the button and in the handler
// behind it. Jobs 1 and 2 pass both, while 0, 3 and 4 fail both.
TEST(GuildWarScreen, OnlyALeaderOrDeputyChoosesAndNobodyBeforeTheReply) {
    struct Case {
        uint32_t job;
        bool chooses;
    };
    // Job 0 is no job of the guild, so it is not taken for a leader's.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
        GuildWindowWorld w;
        w.JoinAs(c.job, 3);
        w.Open(kWar);
        EXPECT_FALSE(w.Shown(kWar, "core/btnChooseOpponent")) << "before the reply, job " << c.job;
        WarInfo(w, true, 60);
        EXPECT_EQ(w.Shown(kWar, "core/btnChooseOpponent"), c.chooses) << c.job;
        // The button is hidden for the jobs without the right, so the handler is called directly.
        // It has to refuse by itself, with a message and without opening the list.
        w.ui->Get<GuildWarView>(kWar)->ClickChooseOpponent();
        w.Step();
        EXPECT_EQ(w.ui->IsOpen(GuildWar::CHOOSE_OPPONENT_VIEW), c.chooses) << c.job;
        if (!c.chooses) {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(14440016)) << c.job;
        }
    }
}

// Job 0 is sorted differently by the two actions: choosing an opponent refuses it like a plain
// member with word 14440016, while starting the war gives it the leader's word 14440023. The war
// screen is not opened, so the refusal has to come from the controller.
TEST(GuildWarScreen, WithoutAJobTheRefusalIsTheLeadersOne) {
    GuildWindowWorld w;
    w.JoinAs(0, 3);
    WarInfo(w, true, 60);
    GuildWar::Current()->TryStartWar();
    w.Step();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14440023)) << "position 0 is not above the leader's";
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_AttackGuildWarEnemy_Req>().empty());
}

// Walks through the whole choice: button, list request, list reply, row press, confirmation,
// select request and select reply. The opponent is taken over on the server's reply, not on the
// player's confirmation.
TEST(GuildWarScreen, AChosenOpponentReplacesTheChooseButton) {
    GuildWindowWorld w;
    w.JoinAs(1, 3);
    w.Open(kWar);
    WarInfo(w, true, 60);
    ASSERT_TRUE(w.Tap(kWar, "core/btnChooseOpponent"));
    ASSERT_TRUE(w.ui->IsOpen(GuildWar::CHOOSE_OPPONENT_VIEW));
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetGuildWarEnemyList_Req>().size(), 1u);
    P::LOBBY2CLIENT_GetGuildWarEnemyList_Ret list;
    list.set_ret(0);
    *list.add_item() = GuildWorld::Guild(9, 3, 8, 20, "Owls");
    *list.add_item() = GuildWorld::Guild(11, 4, 9, 20, "Hawks");
    w.Deliver(P::LOBBY2CLIENT_GETGUILDWARENEMYLIST_RET, list);
    w.Step();
    // Rows are named after the guild's id, so guild_11 exists only after the list reply above has
    // been drawn.
    ASSERT_TRUE(w.Tap(GuildWar::CHOOSE_OPPONENT_VIEW, "core/sv/grid/guild_11/btnConfirm"));
    auto* confirm = w.ui->Get<Zel::UI::SelectView>(Zel::UI::SelectView::PATH);
    ASSERT_TRUE(confirm);
    confirm->Confirm();
    w.Step();
    auto chosen = w.Sent<P::CLIENT2LOBBY_SelectGuildWarEnemy_Req>();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->guildid(), 11u);
    // Reports success, yet for guild 99, which is not in the list of 9 and 11. Success alone must
    // not be enough to set an opponent.
    P::LOBBY2CLIENT_SelectGuildWarEnemy_Ret stray;
    stray.set_ret(0);
    stray.set_guildid(99);
    w.Deliver(P::LOBBY2CLIENT_SELECTGUILDWARENEMY_RET, stray);
    EXPECT_FALSE(GuildWar::Current()->CurrentInWarEnemy()) << "a guild not offered changes nothing";
    // A copy of the stray reply with the id alone changed, so the difference in outcome can come
    // from nothing else.
    P::LOBBY2CLIENT_SelectGuildWarEnemy_Ret ok = stray;
    ok.set_guildid(11);
    w.Deliver(P::LOBBY2CLIENT_SELECTGUILDWARENEMY_RET, ok);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildWar::CHOOSE_OPPONENT_VIEW));
    EXPECT_FALSE(w.Shown(kWar, "core/btnChooseOpponent"));
    EXPECT_EQ(w.Label(kWar, "core/lbOppGuildName"), "Hawks");
}

TEST(GuildWarOpponents, ARowShowsTheCandidateAndTheMemberListFollowsEachReply) {
    GuildWindowWorld w;
    w.JoinAs(1, 3);
    w.Open(GuildWar::CHOOSE_OPPONENT_VIEW);
    P::LOBBY2CLIENT_GetGuildWarEnemyList_Ret list;
    list.set_ret(0);
    // The numbers are the id 11, level 4, 9 members and room for 20; the labels below show them
    // again. The power is set separately, as a text.
    P::ClientGuildInfo hawks = GuildWorld::Guild(11, 4, 9, 20, "Hawks");
    hawks.mutable_info()->set_guildwar_enemy("1234");
    *list.add_item() = hawks;
    w.Deliver(P::LOBBY2CLIENT_GETGUILDWARENEMYLIST_RET, list);
    w.Step();
    const std::string choose = GuildWar::CHOOSE_OPPONENT_VIEW;
    const std::string row = "core/sv/grid/guild_11/";
    EXPECT_EQ(w.Label(choose, row + "btnConfirm/lbConfirmButton"), w.Word(14449000));
    EXPECT_EQ(w.Label(choose, row + "lbName"), "Hawks");
    EXPECT_EQ(w.Label(choose, row + "lbLevel"), Zel::Format(w.Word(14440001), 4));
    EXPECT_EQ(w.Label(choose, row + "lbLeaderName"), Zel::Format(w.Word(14401103), "Lead"));
    EXPECT_EQ(w.Label(choose, row + "lbTotalPower"), Zel::Format(w.Word(14440015), "1234"));
    EXPECT_EQ(w.Label(choose, row + "lbMemberCount"), Zel::Format(w.Word(14449202), 9, 20));
    // Looks at the row template that stays in the scene beside the filled rows. It must report id
    // 0, so it cannot be mistaken for a candidate.
    auto* blank =
        w.In(choose, "core/rowTemplate")->GetComponent<Zel::Guild::View::GuildWarOpponentListTemplate>();
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->GuildID(), 0u) << "a row without a record";

    GuildWar::Current()->OpenGuildWarOpponentMembersView(11);
    w.Step();
    const std::string members = GuildWar::OPPONENT_MEMBER_VIEW;
    auto asked = w.Sent<P::CLIENT2LOBBY_ShowGuildWarEnemyMembers_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->guildid(), 11u);
    EXPECT_EQ(w.Label(members, "core/lbTitle"), w.Word(14449300));
    EXPECT_EQ(w.Label(members, "core/btnConfirm/lbConfirmBtn"), w.Word(14449301));
    Engine::SceneObject* grid = w.In(members, "core/svMembers/gdMembers");
    ASSERT_TRUE(grid);
    // The second reply is empty on purpose: the grid must drop to 0 rows, which fails if rows are
    // only added or overwritten.
    for (const std::vector<std::string>& names : {std::vector<std::string>{"Ann", "Bob"}, {}}) {
        P::LOBBY2CLIENT_ShowGuildWarEnemyMembers_Ret ret;
        ret.set_ret(0);
        for (const std::string& name : names) {
            auto* m = ret.add_item();
            // The id is the length of the name, so Ann and Bob both have 3. Two rows are still
            // expected, which means that a row stands for an entry of the reply and not for a
            // distinct id.
            m->set_charid(name.size()), m->set_name(name), m->set_photo(1), m->set_level(1), m->set_vip(0);
            m->set_effect(0);
        }
        w.Deliver(P::LOBBY2CLIENT_SHOWGUILDWARENEMYMEMBERS_RET, ret);
        w.Step();
        ASSERT_EQ(grid->childCount(), static_cast<int>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(grid->GetChild(static_cast<int>(i))->activeSelf());
            EXPECT_EQ(
                grid->GetChild(static_cast<int>(i))->Find("lbName")->GetComponent<Engine::UILabel>()->text(),
                names[i]);
        }
    }
}

TEST(GuildWarOpponents, LeavingTheGuildClosesTheTechnologyAndWarScreens) {
    struct Case {
        const char* path;
        bool atOnce;
    };
    // The ranking closes with its close animation, the others at once.
    for (const Case& c : {Case{GuildTech::TECH_VIEW, true}, Case{GuildTech::TECH_REWARD_VIEW, true},
                          Case{GuildTech::UNLOCK_SKILL_VIEW, true}, Case{kWar, true},
                          Case{GuildWar::OPPONENT_MEMBER_VIEW, true}, Case{GuildWar::RANKING_VIEW, false}}) {
        GuildWindowWorld w;
        w.JoinAs(1, 3);
        w.Open(c.path);
        ASSERT_TRUE(w.ui->IsOpen(c.path)) << c.path;
        // There is no Step after this reply for the screens closed at once: they must be gone by
        // the time the delivery returns.
        w.Reply<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET, 0);
        if (!c.atOnce)
            for (int i = 0; i < 3; ++i) w.Step(1.0);
        EXPECT_FALSE(w.ui->IsOpen(c.path)) << c.path;
    }
}

// Takes the battle a set-up asks for, without loading anything.
struct RecordingEntry final : Zel::Game::IBattleEntry {
    // Stays null until a battle is requested, so a test can check that none has started yet as
    // well as what it was started with.
    std::shared_ptr<Zel::Battle::Model::BattleStartInfo> got;
    // The second parameter, the callback, is left unnamed and is not called, so nothing that waits
    // for the loading to finish goes on.
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>& info,
                    std::function<void()>) override {
        got = info;
    }
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle";
    }
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo& info) const override {
        return info.eMapSubType;
    }
};

// Plays one attack from the press of the button to the line it leaves on the war screen. The
// server's draw opens the opponent window, its countdown starts the battle, and the result returns
// as a notice and later in the log of a war-info reply.
TEST(GuildWarAttack, CountdownThenTheBattleAgainstTheDrawnMemberThenTheResultInTheLog) {
    GuildWindowWorld w;
    auto entry = std::make_shared<RecordingEntry>();
    // The entry is static and would outlive this world, which is why it is set back to null
    // further down, once the battle has been recorded.
    Zel::Game::GameController::SetBattleEntry(entry);
    w.JoinAs(4, 3);
    w.Open(kWar);
    auto enemy = GuildWorld::Guild(9, 3, 8, 20, "Owls");
    WarInfo(w, true, 600, &enemy);
    ASSERT_TRUE(w.Tap(kWar, "core/btnBattle"));
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_AttackGuildWarEnemy_Req>().size(), 1u);

    P::LOBBY2CLIENT_AttackGuildWarEnemy_Ret drawn;
    drawn.set_ret(0);
    P::ClientBattlePlayer* me = drawn.mutable_battle_player();
    me->set_charname("Me");
    me->set_charlevel(20);
    me->set_photo(101);
    me->set_viplevel(0);
    P::ClientBattlePlayer* them = drawn.mutable_enemy_player();
    them->set_charname("Bob");
    them->set_charlevel(22);
    them->set_photo(102);
    them->set_viplevel(0);
    them->set_guild_job(2);
    them->set_effect64(5000);
    w.Deliver(P::LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET, drawn);
    w.Step();
    ASSERT_TRUE(w.ui->IsOpen(GuildWar::GOT_OPPONENT_MEMBER_VIEW));
    EXPECT_EQ(w.Label(GuildWar::GOT_OPPONENT_MEMBER_VIEW, "core/lbName"), "Bob");
    EXPECT_EQ(w.Label(GuildWar::GOT_OPPONENT_MEMBER_VIEW, "core/lbCountDown"),
              Zel::Format(w.Word(14440012), 4));
    // The label starts at 4. Three steps of a second leave the window open with no battle
    // requested; the fourth closes it and hands the battle to the entry.
    for (int i = 0; i < 3; ++i) w.Step(1.0);
    EXPECT_TRUE(w.ui->IsOpen(GuildWar::GOT_OPPONENT_MEMBER_VIEW)) << "still counting";
    EXPECT_FALSE(entry->got);
    w.Step(1.0);
    EXPECT_FALSE(w.ui->IsOpen(GuildWar::GOT_OPPONENT_MEMBER_VIEW));
    auto battle = entry->got;
    ASSERT_TRUE(battle) << "about four seconds after the draw";
    EXPECT_EQ(battle->eMapSubType, Zel::Game::EMapSubType::Guild_War);
    // Both sides are cleared once the battle has taken them, so a later attack cannot start with
    // the member drawn for this one.
    EXPECT_FALSE(GuildWar::Current()->EnemyPlayer()) << "the drawn sides are used once";

    P::LOBBY2CLIENT_GuildWarMsg_Ntf ntf;
    *ntf.add_msg() = Msg(true, true, "Me", 12);
    w.Deliver(P::LOBBY2CLIENT_GUILDWARMSG_NTF, ntf);
    ASSERT_EQ(w.proxy->WarMessages().size(), 1u);
    // The notice carried a total of 12 and the expected message has 0, yet the lines must be
    // equal: the total is not part of the text.
    EXPECT_EQ(w.proxy->WarMessages()[0], GuildWarLog::ConvertServerWarMessage(Msg(true, true, "Me"), true));
    Zel::Game::GameController::SetBattleEntry(nullptr);
    // Leaving the battle has to rebuild the way back: the guild window, marked to load home when
    // it is closed, and the war screen, which asks for the war again.
    ASSERT_TRUE(GuildWar::Current()->OpenHomeUIViewsWhenLeavingGuildWar()) << "leaving the battle's result";
    w.Step();
    auto* window = w.ui->Get<Zel::Guild::View::GuildView>(GuildController::GUILD_VIEW);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->whenExitLoadHome) << "closing it goes home";
    ASSERT_FALSE(w.Sent<P::CLIENT2LOBBY_GetGuildWarInfo_Req>().empty()) << "the war screen asks for the war";
    // The notice's line is sent again as the reply's log. A log in the reply replaces the stored
    // one, so the screen shows one line and not two.
    WarInfo(w, true, 590, &enemy, ntf.msg());
    Engine::SceneObject* log = w.In(kWar, "core/svDetails");
    ASSERT_TRUE(log);
    ASSERT_EQ(log->childCount(), 1);
    EXPECT_EQ(log->GetChild(0)->GetComponent<Engine::UILabel>()->text(), w.proxy->WarMessages()[0])
        << "the war screen shows the line";
    // One more line goes under the last one.
    auto* screen = w.ui->Get<Zel::Guild::View::GuildWarView>(kWar);
    ASSERT_TRUE(screen);
    screen->CloneWarResult("[War] one more");
    ASSERT_EQ(log->childCount(), 2);
    EXPECT_EQ(log->GetChild(1)->GetComponent<Engine::UILabel>()->text(), "[War] one more");
    EXPECT_TRUE(log->GetChild(1)->activeSelf());
    // y grows upwards, so a smaller y puts the added line below the one before it.
    EXPECT_LT(log->GetChild(1)->localPosition().y, log->GetChild(0)->localPosition().y);
}

// Delivers the same result twice. Without a battle it is dropped, and even its count of 2 attacks
// is not stored. With a battle present it passes on the rewards and the count.
TEST(GuildWarAttack, TheResultReplyGivesTheBattleItsRewardsAndCountsTheAttack) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    P::LOBBY2CLIENT_AttackGuildWarEnemyResult_Ret result;
    result.set_ret(0);
    result.set_attacked_times(2);
    P::ClientSource* s = result.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(127);
    s->set_sourcenum(30);
    w.Deliver(P::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET, result);
    EXPECT_EQ(w.game->GetRefreshCount(Zel::Game::ERefershType::GuildWarTimes), 0u)
        << "no battle, nothing to show";
    Engine::SceneObject* battle = Engine::SceneObject::Create("battle");
    auto* proxy = battle->AddComponent<Zel::Battle::Model::BattleProxy>();
    // The battle gets an empty start info first, so it already counts as set up when the second
    // reply comes.
    proxy->BattleStartInfo(std::make_shared<Zel::Battle::Model::BattleStartInfo>());
    int shown = 0;
    proxy->rewardGameResDataListSetHandler.Add(&shown, [&] { ++shown; });
    w.Deliver(P::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET, result);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.game->GetRefreshCount(Zel::Game::ERefershType::GuildWarTimes), 2u);
    // The battle object was created on its own, so it is removed here, and the step lets the
    // destruction finish before the world goes.
    Engine::SceneObject::Destroy(battle);
    w.Step();
}

TEST(GuildWarAttack, AFailedAttackAsksForTheWarAgain) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    // A code other than 0 is an error. The screen's data may then be out of date, so the war is
    // requested anew and no opponent window opens.
    w.Reply<P::LOBBY2CLIENT_AttackGuildWarEnemy_Ret>(P::LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET, 14448001);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetGuildWarInfo_Req>().size(), 2u)
        << "one on joining, one after the error";
    EXPECT_FALSE(w.ui->IsOpen(GuildWar::GOT_OPPONENT_MEMBER_VIEW));
}

// The controller checks the gate itself: level 2 is below 3, so a message naming the 3 appears
// instead of the screen. With a gate of 0 the same guild gets in.
TEST(GuildWarOpen, TheWarScreenWaitsForTheGuildLevel) {
    GuildWindowWorld w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
    w.JoinAs(4, 2);
    GuildWar::Current()->OpenGuildWar();
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(kWar));
    EXPECT_EQ(w.FlyTexts().back(), Zel::Format(w.Word(14448010), 3));
    Zel::Game::GameData::GetGameData().guildWarOpenLevel = 0;
    GuildWar::Current()->OpenGuildWar();
    w.Step();
    EXPECT_TRUE(w.ui->IsOpen(kWar));
}

TEST(GuildWarRanking, MedalsForTheFirstThreeAndTheWholeScore) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    w.Open(GuildWar::RANKING_VIEW);
    P::ClientRankList list;
    // Ranks 3 and 4 lie on either side of the medal limit: the third gets a sprite and an effect
    // and no number, the fourth a number and no sprite.
    for (uint32_t rank : {3u, 4u}) {
        P::ClientRank* r = list.add_items();
        r->set_rank(rank);
        r->set_playername("Lead");
        r->set_playerguild("G" + std::to_string(rank));
        // Too large for 32 bits, where it would be cut to 705032704. The label must show all ten
        // digits.
        r->set_value(5000000000ull);
        r->set_photo(2);
    }
    // Hands the list straight to the view, so this covers the drawing of the rows and not the
    // request for them.
    w.ui->Get<Zel::Guild::View::GuildWarRankingView>(GuildWar::RANKING_VIEW)->CreateItems({list});
    w.Step();
    Engine::SceneObject* grid = w.In(GuildWar::RANKING_VIEW, "core/svRanking/gdRanking");
    ASSERT_EQ(grid->childCount(), 2);
    Engine::SceneObject* third = grid->GetChild(0);
    Engine::SceneObject* fourth = grid->GetChild(1);
    EXPECT_TRUE(third->Find("m_rankSprite")->activeSelf());
    EXPECT_EQ(third->Find("m_rankSprite")->GetComponent<Engine::UISprite>()->spriteName(),
              "paihangbang_no3_icon");
    EXPECT_TRUE(third->Find("effect3")->activeSelf());
    EXPECT_FALSE(third->Find("m_rankLabel")->activeSelf());
    EXPECT_FALSE(fourth->Find("m_rankSprite")->activeSelf());
    EXPECT_EQ(fourth->Find("m_rankLabel")->GetComponent<Engine::UILabel>()->text(),
              Zel::Format(w.Word(14200050), 4));
    EXPECT_EQ(fourth->Find("m_contentLabel")->GetComponent<Engine::UILabel>()->text(),
              Zel::Format(w.Word(14440022), "5000000000"));
}

}  // namespace
}  // namespace GuildTest
