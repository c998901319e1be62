/*
 * Checks the guild hub window from the player's side: what opens it, which captions, icons and
 * tints its buttons carry, when their reminder dots light and what closes it. A test builds its
 * own GuildWindowWorld, joins a guild with JoinAs(job, guild level), opens the hub, then feeds it
 * server replies, model calls or changed game data and reads the result back from the scene
 * objects. Level gates run through the tests: a button or dot depends on how the guild's level
 * compares with a gate, which for the war is 3 until a test writes another value to the global
 * game data.
 */
#include <gtest/gtest.h>

#include "economy/shop/ShopController.h"
#include "engine/ui/UILabel.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "social/guild/GuildRitual.h"
#include "social/guild/GuildRitualView.h"
#include "social/guild/GuildView.h"
#include "social/guild/GuildWar.h"
#include "tests/social/guild/GuildWindowWorld.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"

namespace GuildTest {
namespace {

using Zel::Guild::View::GuildView;
constexpr const char* kHub = GuildView::PATH;

// Builds the expected text of a word with one placeholder by replacing the first "{0}", three
// characters long, with the value. The word must contain "{0}": otherwise find gives npos and
// replace throws std::out_of_range.
std::string WordWith(uint32_t id, const std::string& value) {
    std::string text = GuildWindowWorld::Word(id);
    text.replace(text.find("{0}"), 3, value);
    return text;
}

// Reads the colour of the sprite on the button's own object, not on a child of it. There is no
// null check on the way, so the button has to exist and carry a UISprite.
Engine::Color Tint(GuildWindowWorld& w, const char* button) {
    return w.In(kHub, std::string("core/") + button)->GetComponent<Engine::UISprite>()->color();
}

// Delivers a war-info reply as the server would send it, then steps the world so that the window
// can take it in before the caller looks. A length of 0 seconds is a case of its own, used in the
// dots test below.
void WarInfo(GuildWindowWorld& w, bool opening, uint32_t seconds) {
    P::LOBBY2CLIENT_GetGuildWarInfo_Ret info;
    info.set_opening(opening);
    info.set_seconds(seconds);
    w.Deliver(P::LOBBY2CLIENT_GETGUILDWARINFO_RET, info);
    w.Step();
}

TEST(GuildWindow, TheGuildEntryOpensTheWindowWithItsSixButtons) {
    GuildWindowWorld w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
    w.JoinAs(4, 2);
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Guild);
    w.Step();
    ASSERT_TRUE(w.ui->IsOpen(kHub));
    EXPECT_EQ(w.Label(kHub, "core/btnRitual/lbName"), w.Word(14401004));
    // Every button in order has its icon of the guild buttons' atlas and its caption; a closed war (this
    // guild's level is below the war's) says when it opens instead.
    auto* hub = w.ui->Get<Zel::Guild::View::GuildView>(kHub);
    ASSERT_NE(hub, nullptr);
    // Entry i of both arrays belongs to button i. The guild joined with level 2, so for i == 5 the
    // caption is compared with the locked text filled with 3, not with words[5].
    const uint32_t words[] = {14401003, 14401004, 14401005, 14401001, 14401006, 14401007};
    const char* icons[] = {"juntuan_xinxi",     "juntuan_jitan", "juntuan_shangdian",
                           "juntuan_gongcheng", "juntuan_keji",  "juntuan_zhanzheng"};
    // The loop below indexes both lists up to 5, so a shorter list has to stop the test here.
    ASSERT_EQ(hub->tab1btnLabel.size(), 6u);
    ASSERT_EQ(hub->tab1BtnSprite.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(hub->tab1btnLabel[i] && hub->tab1BtnSprite[i]) << i;
        EXPECT_EQ(hub->tab1btnLabel[i]->text(), i == 5 ? WordWith(14439004, "3") : w.Word(words[i])) << i;
        EXPECT_EQ(hub->tab1BtnSprite[i]->spriteName(), icons[i]) << i;
    }
    ASSERT_TRUE(w.Tap(kHub, "core/btnRitual"));
    EXPECT_TRUE(w.ui->IsOpen(Zel::Guild::View::GuildRitualView::PATH));
    ASSERT_TRUE(w.Tap(kHub, "core/btnShop")) << "the shop press is only logged while there are no shops";
}

// The ritual and raid entries open the window and then act as their button's press; without a guild the
// entry opens the guild list only.
TEST(GuildWindow, TheRitualAndRaidEntriesOpenTheWindowAndPressTheirButton) {
    // inGuild serves twice: it decides whether the world joins a guild, and it is also the
    // expected state of the hub window. The window named by opened is expected in either case.
    struct Case {
        Zel::Game::FunctionType function;
        bool inGuild;
        const char* opened;
    };
    const Case cases[] = {
        {Zel::Game::FunctionType::Guild_Ritual, true, Zel::Guild::View::GuildRitualView::PATH},
        {Zel::Game::FunctionType::Guild_Copy, true, "ui/guild/guild_raid_main_view"},
        {Zel::Game::FunctionType::Guild_Ritual, false, "ui/guild/guild_list_view"},
    };
    for (const Case& c : cases) {
        // A new world for every case, so that a window opened by the case before cannot satisfy
        // the check.
        GuildWindowWorld w;
        w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
        if (c.inGuild)
            w.JoinAs(4, 2);
        w.game->OpenFunctionWindow(c.function);
        w.Step();
        EXPECT_EQ(w.ui->IsOpen(kHub), c.inGuild) << c.opened;
        EXPECT_TRUE(w.ui->IsOpen(c.opened)) << c.opened;
    }
}

// Starts at level 1, below both gates, and raises the guild without reopening the window, so the
// captions and tints have to change on the objects already shown.
TEST(GuildWindow, TechnologyAndWarButtonsFollowTheGuildLevelWhileOpen) {
    GuildWindowWorld w;
    // Technology opens at guild level 2, the war at 3.
    w.JoinAs(4, 1);
    w.Open(kHub);
    EXPECT_EQ(w.Label(kHub, "core/btnTech/lbName"), WordWith(14439004, "2"));
    EXPECT_EQ(Tint(w, "btnTech"), Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    EXPECT_EQ(w.Label(kHub, "core/btnWar/lbName"), WordWith(14439004, "3"));
    // The last argument is the guild's new level. Level 2 reaches the technology gate of 2 but not
    // the war gate of 3, so one button unlocks while the other keeps its disabled tint.
    w.Ritual(0, 0, 1, 0, 0, 2);
    EXPECT_EQ(w.Label(kHub, "core/btnTech/lbName"), w.Word(14401006)) << "a level-up unlocks it in place";
    EXPECT_EQ(Tint(w, "btnTech"), Zel::UI::UIUtil::BTN_ENABLE_COLOR);
    EXPECT_EQ(Tint(w, "btnWar"), Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    Zel::Game::GameData::GetGameData().guildWarOpenLevel = 0;
    // The gate was changed by a bare assignment to the game data, so this call is what makes the
    // open window compare levels again.
    w.guild->RefreshGuildLevelExp();
    EXPECT_EQ(w.Label(kHub, "core/btnWar/lbName"), w.Word(14401007)) << "0 needs no level";
    EXPECT_EQ(Tint(w, "btnWar"), Zel::UI::UIUtil::BTN_ENABLE_COLOR);
}

TEST(GuildWindow, TheDotsFollowTheModels) {
    GuildWindowWorld w;
    w.JoinAs(1, 3);
    w.Open(kHub);
    EXPECT_FALSE(w.Shown(kHub, "core/btnRitual/ritualReminder")) << "no ritual record yet";
    // The second argument tells whether today's ritual is held: 0 lights the dot here and 1 clears
    // it in the next call. The level stays at 3 in both.
    w.Ritual(0, 0, 1, 0, 0, 3);
    EXPECT_TRUE(w.Shown(kHub, "core/btnRitual/ritualReminder")) << "today's ritual is not held";
    w.Ritual(0, 1, 1, 0, 0, 3);
    EXPECT_FALSE(w.Shown(kHub, "core/btnRitual/ritualReminder"));

    EXPECT_FALSE(w.Shown(kHub, "core/btnWar/guildWarReminder"));
    WarInfo(w, true, 600);
    EXPECT_TRUE(w.Shown(kHub, "core/btnWar/guildWarReminder")) << "a war in progress can be fought";
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(Zel::UI::Reminder::GuildProxy::ShowMainReminder))
        << "and lights the guild's dot on the main screen";
    // The dot is lit at this point, so a reply that was applied in spite of its 0 seconds would
    // switch it off. The next reply also says closed, but with 300 seconds, and that one does
    // clear the dot.
    WarInfo(w, false, 0);
    EXPECT_TRUE(w.Shown(kHub, "core/btnWar/guildWarReminder")) << "a phase of 0 seconds changes nothing";
    WarInfo(w, false, 300);
    EXPECT_FALSE(w.Shown(kHub, "core/btnWar/guildWarReminder"));

    EXPECT_FALSE(w.Shown(kHub, "core/btnInfo/approvalReminder"));
    P::LOBBY2CLIENT_GetGuildApplyList_Ret apply;
    apply.set_ret(0);
    P::ClientGuildMember* m = apply.add_member();
    m->set_charid(77);
    m->set_name("Ann");
    m->set_photo(1);
    m->set_level(10);
    m->set_vip(0);
    m->set_effect(1);
    w.Deliver(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET, apply);
    w.Step();
    EXPECT_TRUE(w.Shown(kHub, "core/btnInfo/approvalReminder")) << "the leader sees the applicant";

    // Calls the window's handler directly, without a shop controller. The first argument is a shop
    // id: 55 is the one this window reacts to, 37 is ignored.
    w.ui->Get<GuildView>(kHub)->RefreshShopReminder(37, true);
    EXPECT_FALSE(w.Shown(kHub, "core/btnShop/shopReminder")) << "another shop's dot is not this window's";
    w.ui->Get<GuildView>(kHub)->RefreshShopReminder(55, true);
    EXPECT_TRUE(w.Shown(kHub, "core/btnShop/shopReminder"));
}

TEST(GuildWindow, TheShopDotFollowsTheShopsWhileTheWindowIsOpen) {
    GuildWindowWorld w;
    // The controller has to exist before the window opens, as the Invoke calls below reach the
    // window through its event. It is added only when there is no instance yet.
    auto* shops = Zel::Shop::Controller::ShopController::Instance();
    if (!shops)
        shops = w.root->AddComponent<Zel::Shop::Controller::ShopController>();
    w.JoinAs(4, 2);
    w.Open(kHub);
    EXPECT_FALSE(w.Shown(kHub, "core/btnShop/shopReminder"));
    shops->refreshShopsInFuncReminder.Invoke(37, true);
    EXPECT_FALSE(w.Shown(kHub, "core/btnShop/shopReminder")) << "another shop's dot is not this window's";
    shops->refreshShopsInFuncReminder.Invoke(55, true);
    EXPECT_TRUE(w.Shown(kHub, "core/btnShop/shopReminder"));
    shops->refreshShopsInFuncReminder.Invoke(55, false);
    EXPECT_FALSE(w.Shown(kHub, "core/btnShop/shopReminder"));
    // A closed window listens no more.
    w.ui->Close(kHub, true);
    w.Step();
    shops->refreshShopsInFuncReminder.Invoke(55, true);
    // The count shows that closing removed the listener itself; a hidden dot alone could also come
    // from a window that still listens but ignores the call.
    EXPECT_EQ(shops->refreshShopsInFuncReminder.Count(), 0u);
}

// Keeps the guild at level 1 with a war running and moves the gate: 0 gives no dot, 2 is above the
// guild, 1 is reached. The proxy is asked directly and no refresh comes between, so each answer
// has to be worked out from the gate as it stands.
TEST(GuildWindow, TheWarDotNeedsALevelGateThatTheGuildReaches) {
    GuildWindowWorld w;
    Zel::Game::GameData::GetGameData().guildWarOpenLevel = 0;
    w.JoinAs(4, 1);
    WarInfo(w, true, 60);
    EXPECT_FALSE(w.proxy->ShowGuildWarReminder()) << "no level gate: the screen opens, the dot stays off";
    Zel::Game::GameData::GetGameData().guildWarOpenLevel = 2;
    EXPECT_FALSE(w.proxy->ShowGuildWarReminder()) << "the guild is below the gate";
    Zel::Game::GameData::GetGameData().guildWarOpenLevel = 1;
    EXPECT_TRUE(w.proxy->ShowGuildWarReminder());
}

TEST(GuildWindow, LeavingTheGuildClosesTheWindow) {
    GuildWindowWorld w;
    w.JoinAs(4, 2);
    w.Open(kHub);
    // A result code of 0 means the server accepted the departure; the window has to close from
    // this reply, without a press of its own.
    w.Reply<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET, 0);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(kHub));
}

}  // namespace
}  // namespace GuildTest
