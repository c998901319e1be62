// The title model and controller, and the title screen.
#include <gtest/gtest.h>

#include "engine/motion/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "game/ConfigCacheRegistry.h"
#include "guide/title/PlayerTitleData.h"
#include "guide/title/PlayerTitleTemplate.h"
#include "guide/title/PlayerTitleView.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/guide/task/TaskWorld.h"

namespace {

using namespace TaskTest;
using Zel::Game::EPropertyType;
using Zel::PlayerTitle::Model::PlayerTitleData;
using Zel::PlayerTitle::View::PlayerTitleTemplate;
using Zel::PlayerTitle::View::PlayerTitleView;

// Property 22 is the number written in the bonus cells, such as title 1's 22:100:0:10:0, hence the
// cast in place of a named value.
float Attack(const Zel::Game::PropertyData& set) {
    return set.GetProperty(static_cast<EPropertyType>(22));
}

TEST(PlayerTitle, AnObtainedTitleAddsItsBonusOnceHoweverOftenItArrives) {
    TaskWorld w;
    // Title 1 is listed twice: the count must be 2 and the attack 100, not 200. Title 3 is then
    // the only one left to obtain.
    w.Login({{801, 5, true}}, {1, 1, 2});
    EXPECT_EQ(w.titles->ObtainedCount(), 2);
    EXPECT_EQ(Attack(w.titles->BaseValue()), 100);
    EXPECT_EQ(*w.titles->NotObtainedIds(), (std::vector<uint32_t>{3}));
    w.titles->UpdateObtainedPlayerTitle({1});
    // The call returns the id of the title tied to the task, even when that title is already held;
    // 0 means no title belongs to the task, as for 4242 below.
    EXPECT_EQ(w.titles->UpdateObtainedPlayerTitleByTask(801), 1u);
    EXPECT_EQ(Attack(w.titles->BaseValue()), 100) << "already obtained: no second bonus";
    EXPECT_EQ(w.titles->ObtainedCount(), 2);
    EXPECT_EQ(w.titles->UpdateObtainedPlayerTitleByTask(4242), 0u);
}

TEST(PlayerTitle, ABattleSideWithOtherTitlesGetsItsOwnSumsAndThePlayersListStays) {
    TaskWorld w;
    w.Login({}, {1});
    Zel::Game::PropertyData value, percent;
    const std::vector<uint32_t> same = {1};
    w.titles->ValidateBattleProp(&same, value, percent, false);
    EXPECT_EQ(Attack(value), 100);
    // Unlike the player's own {1}, this list has to be summed afresh. The same two sets are passed
    // again, so an attack of 0 also shows that the 100 from the first call was dropped, and 50
    // rather than 100 shows that the repeated id was skipped.
    const std::vector<uint32_t> other = {2, 2};
    w.titles->ValidateBattleProp(&other, value, percent, false);
    EXPECT_EQ(Attack(value), 0);
    EXPECT_EQ(value.GetProperty(static_cast<EPropertyType>(5)), 50) << "title 2 counted once";
    EXPECT_EQ(*w.titles->ObtainedIds(), (std::vector<uint32_t>{1})) << "the player's own titles are kept";
    EXPECT_EQ(Attack(w.titles->BaseValue()), 100);
}

// The bonus cell goes in through a property that fills the four attribute sets and keeps no text.
TEST(PlayerTitle, TheBonusCellFillsTheFourSetsAndItsPropertyReadsBackEmpty) {
    PlayerTitleData row;
    // Entries are split by semicolons and each holds type, base, add, base percent and add
    // percent. The first puts 10, 1, 0.5 and 0.25 of property 22 into the four sets; the second
    // adds 5 to the base of type 4, which is HpMax.
    row.titlePropString("22:10:1:0.5:0.25;4:5:0:0:0");
    EXPECT_FLOAT_EQ(Attack(row.pdBaseValue), 10);
    EXPECT_FLOAT_EQ(row.pdBaseValue.GetProperty(EPropertyType::HpMax), 5);
    EXPECT_FLOAT_EQ(Attack(row.pdAddValue), 1);
    EXPECT_FLOAT_EQ(Attack(row.pdBasePercent), 0.5f);
    EXPECT_FLOAT_EQ(Attack(row.pdAddPercent), 0.25f);
    EXPECT_EQ(row.titlePropString(), "");
}

TEST(PlayerTitle, BadgesByListKind) {
    TaskWorld w;
    // Task 801 stands at 1 of 5 and title 2 is already held, so nothing can be activated until the
    // progress message below completes the task.
    w.Login({{801, 1, false}}, {2});
    EXPECT_FALSE(w.titles->ShowReminder(0));
    w.Progress(801, 5, true);
    EXPECT_TRUE(w.titles->ShowReminder(0));
    EXPECT_TRUE(w.titles->ShowReminder(2));
    EXPECT_FALSE(w.titles->ShowReminder(1)) << "every obtained title is obtained";
    EXPECT_FALSE(w.titles->ShowReminder(3));
    EXPECT_FALSE(w.titles->CanGoGet(2)) << "an item title offers no go-get";
    EXPECT_EQ(w.titles->GetRequirementWord(3), TaskWorld::Word(13953103));
}

TEST(PlayerTitle, ClaimingATitleTaskObtainsTheTitleAndDropsTheTask) {
    TaskWorld w;
    w.Login({{801, 5, true}});
    uint32_t obtained = 0;
    w.titleController->refreshNewObtainedTitleDelegate.Add(&w, [&](uint32_t id) { obtained = id; });
    // The argument is a title id, but the request carries the id of the task behind it, 801. The
    // reply names the task too, and the model has to find title 1 again from it.
    w.titleController->SendActiveRequest(1);
    auto sent = w.Sent<P::CLIENT2LOBBY_CommitQuestReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->questid(), 801u);
    w.ClaimReply(801);
    EXPECT_EQ(obtained, 1u);
    EXPECT_TRUE(w.titles->AlreadyGotTitle(1));
    EXPECT_EQ(w.tasks->GetTask(801), nullptr);
    EXPECT_FALSE(w.ui->IsOpening("ui/get_award/get_award_view")) << "no reward pop-up for a title";
}

TEST(PlayerTitle, WearingFollowsTheReplyAndAnErrorOnlyFlies) {
    TaskWorld w;
    w.Login({}, {1, 2});
    std::vector<uint32_t> worn;
    w.titleController->refreshWearingTitleDelegate.Add(&w, [&](uint32_t id) { worn.push_back(id); });
    // Taking off uses the same message as wearing, with title id 0. No reply is delivered for it,
    // so what is worn later comes from the replies below alone.
    w.titleController->SendTakeOffRequest(1);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_UpdateTitle_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpdateTitle_Req>()[0]->titleid(), 0u);
    P::LOBBY2CLIENT_UpdateTitle_Ret ok;
    ok.set_ret(0);
    ok.set_titleid(2);
    w.Deliver(P::LOBBY2CLIENT_UPDATETITLE_RET, ok);
    EXPECT_EQ(w.titles->WearingTitleId(), 2u);
    // The title id is left unset and would read as 0. If the error were applied like a success,
    // the worn title would fall from 2 to 0 and the delegate would fire a second time.
    P::LOBBY2CLIENT_UpdateTitle_Ret bad;
    bad.set_ret(139200012);
    w.Deliver(P::LOBBY2CLIENT_UPDATETITLE_RET, bad);
    EXPECT_EQ(w.titles->WearingTitleId(), 2u);
    EXPECT_EQ(worn, (std::vector<uint32_t>{2}));
    ASSERT_EQ(w.FlyTexts().size(), 1u);
}

TEST(PlayerTitle, ATitleLevelOutsideTheTablesTakesTheNearestColour) {
    TaskWorld w;
    // Title 3 has level 9, which must end at index 4 in both tables instead of reading past them.
    // One colour channel of each is compared.
    auto row = PlayerTitleData::GetTitleData(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(PlayerTitleData::GetLabelColor(*row).r, PlayerTitleData::COLOR_LOWER[4].r);
    EXPECT_EQ(PlayerTitleData::GetSurroundingColor(*row).g, PlayerTitleData::COLOR_SURROUND[4].g);
}

TEST(PlayerTitleView, ListsTheTabsAndWearsATitleWithoutRebuilding) {
    TaskWorld w;
    w.game->SetBaseRes(EBaseResType::Level, 20);
    // Title 1 is ready through its finished task and title 2 is held, which leaves 1 and 3 for the
    // first tab and 2 alone for the second.
    w.Login({{801, 5, true}}, {2});
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::PlayerTitle, 0);
    w.Step();
    w.Step();
    auto* view = w.ui->Get<PlayerTitleView>(PlayerTitleView::PATH);
    ASSERT_NE(view, nullptr);
    auto rows = view->Rows();
    ASSERT_EQ(rows.size(), 2u) << "tab 0: the titles not obtained";
    EXPECT_EQ(rows[0]->TitleId(), 1u) << "ready to activate sorts first";
    EXPECT_EQ(rows[0]->Shown(), PlayerTitleTemplate::State::Ready);
    EXPECT_EQ(rows[1]->Shown(), PlayerTitleTemplate::State::NotAvailable);
    EXPECT_TRUE(w.In(PlayerTitleView::PATH, "core/tabs/tab0/reminder")->activeSelf());
    EXPECT_FALSE(w.In(PlayerTitleView::PATH, "core/sprWearingTitle")->activeSelf()) << "nothing worn";
    ASSERT_TRUE(w.Tap(PlayerTitleView::PATH, "core/tabs/tab1"));
    // Fetched again because the tab change lists other titles. After the wear reply the list is
    // deliberately not fetched again: the old pointer must show the new state, which it would not
    // if the rows had been rebuilt.
    rows = view->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Shown(), PlayerTitleTemplate::State::Obtained);
    ASSERT_TRUE(w.Tap(PlayerTitleView::PATH, "core/svItems/gdItems/title2/goWearBtn"));
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_UpdateTitle_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpdateTitle_Req>()[0]->titleid(), 2u);
    P::LOBBY2CLIENT_UpdateTitle_Ret ok;
    ok.set_ret(0);
    ok.set_titleid(2);
    w.Deliver(P::LOBBY2CLIENT_UPDATETITLE_RET, ok);
    EXPECT_EQ(rows[0]->Shown(), PlayerTitleTemplate::State::Worn) << "the same row, refreshed";
    EXPECT_TRUE(w.In(PlayerTitleView::PATH, "core/sprWearingTitle")->activeSelf());
}

TEST(PlayerTitleView, ActivatingOnTheFirstTabRemovesTheRowAndRaisesTheCount) {
    TaskWorld w;
    w.Login({{801, 5, true}}, {});
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::PlayerTitle, 0);
    w.Step();
    w.Step();
    auto* view = w.ui->Get<PlayerTitleView>(PlayerTitleView::PATH);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Rows().size(), 3u);
    ASSERT_TRUE(w.Tap(PlayerTitleView::PATH, "core/svItems/gdItems/title1/goActiveBtn"));
    // The tap only asks; the row leaves the list when the reply for task 801 arrives, taking it
    // from three rows to two.
    w.ClaimReply(801);
    EXPECT_EQ(view->Rows().size(), 2u);
    // The expected text is the word filled with 1 obtained out of 3 titles.
    EXPECT_EQ(w.Text(PlayerTitleView::PATH, "core/lbObtainedCount"),
              GameBase::Language::Language::GetLanguageById(139200004, 1, 3));
}

// The bonus text moves back and forth by exactly its overflow when it is wider than the area, and stays put
// otherwise.
TEST(PlayerTitleView, AWideBonusTextMovesByItsOverflowAndANarrowOneStays) {
    // Joins 23 bonus entries with semicolons and no leading one: 1:100:0:0:0;2:100:0:0:0 and so
    // on, enough for a line wider than the area.
    std::string many;
    for (int type : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25})
        many += (many.empty() ? "" : ";") + std::to_string(type) + ":100:0:0:0";
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        TaskWorld w;
        w.memory->Put("config/title",
                      std::string("TitleID,TitleName,TitleText,TitleLv,Type,Val,CollectiveDrawings,"
                                  "IconRes,TitlePr\n1,13953001,0,2,2,5001,title,t1,") +
                          (wide ? many : std::string("22:100:0:0:0")) + "\n");
        // The world's constructor has already run with kTitles, so the cached rows must go before
        // the login reads the one-row table put above.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.Login({}, {1});
        w.game->OpenFunctionWindow(Zel::Game::FunctionType::PlayerTitle, 0);
        w.Step();
        w.Step();
        ASSERT_NE(w.ui->Get<PlayerTitleView>(PlayerTitleView::PATH), nullptr);
        Engine::SceneObject* props = w.In(PlayerTitleView::PATH, "core/lbProps");
        const float width = props->GetComponent<Engine::UILabel>()->printedSize().x;
        auto* tween = props->GetComponent<Engine::TweenPosition>();
        // Guards the test's own data: the width is measured from the printed text, and a font or
        // limit that made the wide text fit would stop the test here instead of letting it check
        // the wrong case.
        ASSERT_EQ(width > PlayerTitleView::labelMaxWidth, wide) << width;
        if (!wide) {
            EXPECT_EQ(tween, nullptr);
            continue;
        }
        ASSERT_NE(tween, nullptr);
        // The start lies to the right of the end by the overflow alone: a text 30 wider than the
        // area travels 30, just enough to bring its far end into view.
        EXPECT_FLOAT_EQ(tween->from.x - tween->to.x, width - PlayerTitleView::labelMaxWidth);
        EXPECT_FLOAT_EQ(tween->from.y, tween->to.y);
        EXPECT_EQ(tween->style, Engine::UITweener::Style::PingPong);
        EXPECT_FLOAT_EQ(tween->duration, 5.0f);
    }
}

}  // namespace
