// The guild list of a player without a cross-server guild: its rows and page buttons, the applied mark set by
// the server's answer, the founding checks in their order, and closing once a guild is founded.
#include <gtest/gtest.h>

#include "crossserver/serverguild/ServerGuildChooseFlagBG.h"
#include "crossserver/serverguild/ServerGuildListTemplate.h"
#include "crossserver/serverguild/ServerGuildListView.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuild::View::ServerGuildChooseFlagBG;
using Zel::ServerGuild::View::ServerGuildListTemplate;
using Zel::ServerGuild::View::ServerGuildListView;
using V = ServerGuildListView;

// A player without a guild, facing a founding cost with an amount of 100 and a known default flag
// name. The founding cases below are built around these two settings, so changing them here
// changes what those cases expect.
struct ListWorld : CrossServerWorld {
    ListWorld() {
        Settings().normalFlagName = "旗";
        Settings().ServerGuildCreateCost = Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 100);
        game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 500);
    }
    // Goes through the function window as a player would. With serverGuildID at 0 this leads to
    // the guild list; with another id the window would ask for my guild instead.
    ServerGuildListView* Open() {
        game->OpenFunctionWindow(Zel::Game::FunctionType::ServerGuild);
        Step();
        return ui->Get<ServerGuildListView>(V::PrefabPath);
    }
    // Delivers a page as the server's reply, so the rows are built by the same path as in play and
    // not set by hand.
    void Page(uint32_t page, uint32_t total, std::vector<P::CenterGuildSynopsis> guilds) {
        P::Lobby2Client_GetCenterGuildList_Ret ret;
        ret.set_ret(0);
        ret.set_page(page);
        ret.set_total_page(total);
        for (auto& g : guilds) *ret.add_items() = g;
        Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_LIST_RET, ret);
    }
    // Gives null when the grid is missing or the index is past the last row. ApplyShown does not
    // check for that, so callers must be sure the row exists, as the tests are after delivering a
    // page.
    ServerGuildListTemplate* Row(size_t i) {
        Engine::SceneObject* grid = In(V::PrefabPath, "core/ListView/scrollView/grid");
        return grid && i < grid->children().size()
                   ? grid->children()[i]->GetComponent<ServerGuildListTemplate>()
                   : nullptr;
    }
    bool ApplyShown(size_t i) { return Row(i)->guildApplyButton->activeSelf(); }
    // Takes the input's object name under the create panel and sets its value as typed text.
    void Type(const std::string& input, const std::string& text) {
        In(V::PrefabPath, "core/CreateView/" + input)->GetComponent<Engine::UIInput>()->value(text);
    }
};

// The first page holds one row of each kind: open to apply, already applied, and full. The second
// part checks the page buttons at both ends of the list.
TEST(ServerGuildListView, RowsShowFullAndAppliedGuildsAndThePageButtonsWrap) {
    ListWorld w;
    auto* view = w.Open();
    ASSERT_TRUE(view);
    auto asked = w.Sent<P::Client2Lobby_GetCenterGuildList_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->page(), 1u);
    auto applied = CrossServerWorld::GuildSynopsis(42, 1, 1);
    applied.set_isapply(true);
    w.Page(1, 1,
           {CrossServerWorld::GuildSynopsis(41, 1, 1), applied, CrossServerWorld::GuildSynopsis(43, 1, 3)});
    // Guild 41 keeps its button. Guild 42 shows the applied word because of its flag, and guild 43
    // shows the full word because a level 1 guild has 3 places and it has 3 members, hence "3/3".
    ASSERT_EQ(view->RowCount(), 3u);
    EXPECT_TRUE(w.ApplyShown(0));
    EXPECT_FALSE(w.ApplyShown(1));
    EXPECT_EQ(w.Row(1)->guildApplyStateLabel->text(), w.Word(14400004));
    EXPECT_FALSE(w.ApplyShown(2));
    EXPECT_EQ(w.Row(2)->guildApplyStateLabel->text(), w.Word(14400005));
    EXPECT_EQ(w.Row(2)->guildMemberCountLabel->text(), "3/3");
    EXPECT_FALSE(view->nextButton->isEnabled()) << "a single page";
    w.Page(3, 3, {CrossServerWorld::GuildSynopsis(44)});
    EXPECT_TRUE(view->nextButton->isEnabled());
    w.ClearSent();
    // Page 3 of 3 is showing, so next asks for page 1. The click only sends a request and no reply
    // is delivered, so the current page is set to 1 by hand before previous is tried, which then
    // asks for page 3.
    view->ClickNextPage();
    w.guild->_currentGuildPage = 1;
    view->ClickPrevPage();
    auto pages = w.Sent<P::Client2Lobby_GetCenterGuildList_Req>();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->page(), 1u) << "after the last page comes the first";
    EXPECT_EQ(pages[1]->page(), 3u) << "before the first comes the last";
}

// A click sends the application but changes nothing on the row; the answer does that. The answers
// name no guild, so each one applies to the row clicked last.
TEST(ServerGuildListView, TheAppliedMarkWaitsForTheAnswerAndARefusalKeepsTheButton) {
    ListWorld w;
    auto* view = w.Open();
    ASSERT_TRUE(view);
    w.Page(1, 1, {CrossServerWorld::GuildSynopsis(41), CrossServerWorld::GuildSynopsis(42)});
    w.Row(0)->ClickApply();
    EXPECT_TRUE(w.ApplyShown(0)) << "nothing marked before the answer";
    P::Lobby2Client_ApplyCenterGuild_Ret refused;
    refused.set_ret(14400005);
    w.Deliver(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET, refused);
    EXPECT_TRUE(w.ApplyShown(0));
    w.Row(1)->ClickApply();
    P::Lobby2Client_ApplyCenterGuild_Ret waiting;
    waiting.set_ret(0);
    // A reply of 0 without guild info means the application is waiting, so row 1 swaps its button
    // for the applied word. Row 0, refused earlier, must keep its button.
    w.Deliver(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET, waiting);
    EXPECT_FALSE(w.ApplyShown(1));
    EXPECT_EQ(w.Row(1)->guildApplyStateLabel->text(), w.Word(14400004));
    EXPECT_TRUE(w.ApplyShown(0));
}

// Runs the checks as a table, without opening a screen. Only the first failing check is reported,
// so a case with two faults shows which check comes first.
TEST(ServerGuildListView, FoundingChecksRunInTheirOrder) {
    ListWorld w;
    struct Case {
        const char* name;
        std::string guild, flag;
        uint32_t photo, bg;
        // "owned" is what the player has of the founding currency, and a refusal of 0 means
        // founding may go ahead. Other values are the ids of the words to show.
        uint64_t owned;
        uint32_t refusal;
    };
    // The guild name is limited by bytes, not characters: 15 pass and 16 do not. Five characters
    // of three bytes each make 15 and still pass, which a limit on characters would not test.
    const std::string fifteen(15, 'a'), sixteen(16, 'a');
    const std::string fiveWide = "军军军军军";  // 15 bytes
    // A flag of one three-byte character passes and two, at 6 bytes, do not. With 99 owned against
    // a cost of 100 and an empty name, the cost is reported first. The untouched default flag is
    // refused while an emptied one is accepted, so the flag check compares with the default and
    // does not ask for text.
    const Case cases[] = {
        {"all set", "Mine", "M", 1, 1, 100, 0},
        {"15 ASCII", fifteen, "M", 1, 1, 100, 0},
        {"five three-byte characters", fiveWide, "M", 1, 1, 100, 0},
        {"16 bytes", sixteen, "M", 1, 1, 100, 19383066},
        {"a three-byte flag", "Mine", "军", 1, 1, 100, 0},
        {"two three-byte flag characters", "Mine", "军军", 1, 1, 100, 19383067},
        {"lacking the cost before the empty name", "", "M", 1, 1, 99, V::LackCost},
        {"empty name", "", "M", 1, 1, 100, 19383012},
        {"default flag", "Mine", "旗", 1, 1, 100, 19383013},
        {"emptied flag", "Mine", "", 1, 1, 100, 0},
        {"no picture", "Mine", "M", 0, 1, 100, 19383014},
        {"no background", "Mine", "M", 1, 0, 100, 19383015},
    };
    // FoundingRefusal is static and takes everything but the settings as arguments; the world is
    // needed for the default flag name and the cost. The case name tells a failure's row.
    for (const Case& c : cases)
        EXPECT_EQ(V::FoundingRefusal(c.guild, c.flag, c.photo, c.bg, c.owned), c.refusal) << c.name;
}

// Follows the founding from the panel to the new guild's screen. The same create button has two
// uses: the first click opens the panel, later ones check the inputs and send.
TEST(ServerGuildListView, FoundingThroughThePanelSendsTheInputsAndTheGuildReplacesTheList) {
    ListWorld w;
    auto* view = w.Open();
    ASSERT_TRUE(view);
    view->ClickCreateBtn();
    EXPECT_TRUE(view->CreateView->activeSelf());
    EXPECT_FALSE(view->ListView->activeSelf());
    w.Type("guildNameInput", "Mine");
    w.Type("flagNameInput", "M");
    // The typed flag name is copied to the flag samples right away, so the player sees it before
    // choosing a picture.
    EXPECT_EQ(view->flaglbList[0]->text(), "M");
    // Picture numbers start at 1 while the list of ticks starts at 0, so picture 2 ticks entry 1
    // and is sent as photo 2.
    view->ClickChooseBGBtn(2);
    EXPECT_TRUE(view->flagGouList[1]->activeSelf());
    // Name, flag and picture are set by now, so the missing background is the first check to fail
    // and nothing may be sent.
    view->ClickCreateBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19383015)) << "no background yet";
    EXPECT_TRUE(w.Sent<P::Client2Lobby_CreateCenterGuild_Req>().empty());
    // Opening the chooser sets a background even when it closes unconfirmed.
    view->ClickChooseFlagBG();
    w.Step();
    auto* chooser = w.ui->Get<ServerGuildChooseFlagBG>(ServerGuildChooseFlagBG::m_strPrefabPath);
    ASSERT_TRUE(chooser);
    // Picks background 3 but closes without confirming. The stored value stays at 1, the one set
    // by opening the chooser, and that is enough to pass the check that failed before.
    chooser->ClickChooseBGBtn(3);
    chooser->ClickClose();
    w.Step(0.5, 20);
    EXPECT_EQ(w.guild->_currentFlagBGID, 1u);
    view->ClickCreateBtn();
    // The flag name goes out as the title. Photo 2 and background 1 come from the two choices
    // above, not from the unconfirmed 3.
    auto sent = w.Sent<P::Client2Lobby_CreateCenterGuild_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->name(), "Mine");
    EXPECT_EQ(sent[0]->title(), "M");
    EXPECT_EQ(sent[0]->photo(), 2u);
    EXPECT_EQ(sent[0]->background(), 1u);
    // A successful reply brings the new guild's info, which sets my guild id to 88 and replaces
    // the list with the guild's own screen.
    P::Lobby2Client_CreateCenterGuild_Ret made;
    made.set_ret(0);
    *made.mutable_info() = CrossServerWorld::GuildInfo(88);
    made.set_self_job_lv(3);
    w.Deliver(P::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET, made);
    w.Step(0.5, 20);
    EXPECT_EQ(w.game->playerInfo()->serverGuildID, 88u);
    EXPECT_FALSE(w.ui->IsOpening(V::PrefabPath));
    EXPECT_TRUE(w.ui->IsOpening(ServerGuildController::MainViewPath)) << "the founded guild's screen opens";
    // A new list starts with fresh founding inputs.
    w.game->playerInfo()->serverGuildID = 0;
    auto* again = w.Open();
    // My guild id was put back to 0 so that the window leads to the list again. The earlier "M"
    // and picture 2 must be gone, otherwise they would carry over into the next founding.
    ASSERT_TRUE(again);
    EXPECT_EQ(w.guild->_currentFlagName, "旗");
    EXPECT_EQ(w.guild->_currentFlagPhotoID, 0u);
}

}  // namespace
