// The server's god-list screens: the main screen's tabs, task rows and claims, its countdowns and ranked
// buttons, and the reward view's bands and claim.
#include <gtest/gtest.h>

#include "crossserver/godslist/GodsListGoRankBtnTemplateView.h"
#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/godslist/GodsListRewardView.h"
#include "crossserver/godslist/GodsListTagToggleTemplateView.h"
#include "crossserver/godslist/GodsListView.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "tests/crossserver/godslist/GodsListWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace GodsListTest;
using Zel::GodList::View::GodsListGoRankBtnTemplateView;
using Zel::GodList::View::GodsListRewardView;
using Zel::GodList::View::GodsListTaskTemplateView;
using Zel::GodList::View::GodsListView;
using Zel::GodList::View::TaskStatus;

std::string Label(Engine::SceneObject* o) {
    auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return l ? l->text() : std::string("<none>");
}
// A missing object or button counts as not reacting, so false can mean an absent button as well as
// a disabled one.
bool Reacts(Engine::SceneObject* o) {
    auto* b = o ? o->GetComponent<Engine::UIButton>() : nullptr;
    return b && b->isEnabled();
}

// Adds the two steps the screen tests share: opening the main screen through a server state and
// finding a task's row.
struct ScreenWorld : GodsListWorld {
    GodsListView* Open(std::vector<std::pair<uint32_t, uint32_t>> values,
                       std::vector<uint32_t> claimed = {}) {
        // With the flag still true the reply would be taken as the main screen's silent fetch, and
        // no screen would open.
        proxy->IsFirstTimeGetGodRank = false;
        Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, State(std::move(values), std::move(claimed)));
        Step();
        return ui->Get<GodsListView>(GodsListView::PATH);
    }
    GodsListTaskTemplateView* Row(GodsListView* view, uint32_t task) {
        // Claims reorder the rows, so a row is found by its task id rather than its position. Rows
        // without data are passed over, and null means that no row shows the task.
        for (auto* r : view->Rows())
            if (r->compareTaskData && r->compareTaskData->id == task)
                return r;
        return nullptr;
    }
};

TEST(GodsListView, TabsPerTaskCompetitionAndRowsByStateWithProgress) {
    ScreenWorld w;
    GodsListView* view = w.Open({{7, 5}});
    ASSERT_TRUE(view);
    // The tabs follow the task groups, so competition 5 has one here although it gets none among
    // the leaderboards.
    ASSERT_EQ(view->Tabs().size(), 2u);
    EXPECT_EQ(view->Tabs()[0]->compareData->compareId, 1u);
    EXPECT_TRUE(view->Tabs()[0]->isChoose);
    EXPECT_EQ(view->Tabs()[0]->gameObject()->localScale().x, 1.0f);
    // A tab that is not chosen is drawn at 0.8 of its size; the chosen one keeps 1.
    EXPECT_EQ(view->Tabs()[1]->gameObject()->localScale().x, 0.8f);
    EXPECT_EQ(Label(view->title.get()), w.Word(19100960)) << "the running ranked competition's name";
    auto* row = w.Row(view, 12);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->status, TaskStatus::Not);
    EXPECT_EQ(Label(row->labelNeedCount.get()), "5/20");
    // 5 / 20, the same two numbers as in the label.
    EXPECT_FLOAT_EQ(row->Progress(), 0.25f);
    EXPECT_FALSE(Reacts(row->btnGegetTaskReward.get()));
    EXPECT_EQ(Label(row->bbtnGegetTaskRewardLab2.get()), w.Word(10110213));
    // The unfinished task's button takes the row's grey; its reward icons the row's scale.
    auto* bk = row->btnGegetTaskRewardBk->GetComponent<Engine::UIWidget>();
    ASSERT_TRUE(bk);
    EXPECT_EQ(bk->color(), row->grayColor);
    EXPECT_EQ(row->grayColor, Zel::UI::UIUtil::GrayColor);
    ASSERT_FALSE(row->resGrid->children().empty());
    EXPECT_FLOAT_EQ(row->resGrid->children()[0]->localScale().x, row->scaleTmp.x);
    // A has a leaderboard and no function; C neither.
    EXPECT_TRUE(view->btnLookRanking->activeSelf());
    EXPECT_FALSE(view->btnOpenFunctionWindow->activeSelf());
    // OpenCompare follows the chosen tab and lives in the proxy, where code outside this view can
    // read it: 1 after opening, 5 after the tap below.
    EXPECT_EQ(w.proxy->OpenCompare->compareId, 1u);
    view->ClickTabToggleHandler(view->Tabs()[1]);
    EXPECT_FALSE(view->btnLookRanking->activeSelf());
    EXPECT_EQ(w.proxy->OpenCompare->compareId, 5u);
    // The rows are filled again for the chosen tab, and competition 5 has a single task.
    ASSERT_EQ(view->Rows().size(), 1u);
    // A tap on the selected tab changes nothing.
    view->ClickTabToggleHandler(view->Tabs()[1]);
    EXPECT_EQ(w.proxy->OpenCompare->compareId, 5u);
    // The ranked button of the running competition; no previous one on day 2.
    EXPECT_TRUE(view->GoRankBtnList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->GoRankBtnList[1]->gameObject()->activeSelf());
    EXPECT_EQ(Label(view->GoRankBtnList[0]->num.get()),
              GameBase::Language::Language::GetLanguageById(19100918, 3u));
}

TEST(GodsListView, ARefusedClaimLeavesTheOtherClaimButtonsUsableAndAClaimMovesItsRowLast) {
    ScreenWorld w;
    // 25 stars reach the targets of tasks 11 (10) and 12 (20) but not that of 13, so two rows can
    // be claimed at once.
    GodsListView* view = w.Open({{7, 25}});
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Rows()[0]->compareTaskData->id, 11u) << "claimable rows first";
    auto* first = w.Row(view, 11);
    auto* second = w.Row(view, 12);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->status, TaskStatus::Can);
    // Both presses come before any reply. The first starts the claim for task 11, and the second
    // finds it under way and sends nothing.
    GodsListWorld::Press(first->btnGegetTaskReward.get());
    GodsListWorld::Press(second->btnGegetTaskReward.get());
    auto claims = w.Sent<P::Client2Lobby_GetGodRankTaskReward_Req>();
    ASSERT_EQ(claims.size(), 1u) << "one claim at a time";
    EXPECT_EQ(claims[0]->task_id(), 11u);
    P::Lobby2Client_GetGodRankTaskReward_Ret refused;
    refused.set_ret(19100971);
    w.Deliver(P::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET, refused);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19100971));
    GodsListWorld::Press(second->btnGegetTaskReward.get());
    // Sent still holds the first request, so the new claim is the second entry.
    claims = w.Sent<P::Client2Lobby_GetGodRankTaskReward_Req>();
    ASSERT_EQ(claims.size(), 2u) << "the refusal ended the claim";
    EXPECT_EQ(claims[1]->task_id(), 12u);
    P::Lobby2Client_GetGodRankTaskReward_Ret ok;
    ok.set_ret(0);
    // The reply names its task, and the row to change is chosen by that id.
    ok.set_task_id(12);
    w.Deliver(P::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET, ok);
    EXPECT_EQ(second->status, TaskStatus::Got);
    EXPECT_EQ(Label(second->bbtnGegetTaskRewardLab2.get()), w.Word(134000027));
    EXPECT_FALSE(Reacts(second->btnGegetTaskReward.get()));
    // The claimed row goes behind the unfinished task 13 as well. The pointer taken before the
    // claim still matches, so the row was moved rather than replaced.
    EXPECT_EQ(view->Rows().back(), second);
    EXPECT_FALSE(w.proxy->IsGetingTaskReward);
    auto a = w.proxy->GetGodRankInfo(CompareData::GetCompareData(1));
    // The reply alone moves task 12 from Can to Got, without a new state from the server: 12 is
    // claimed and 11 is left to claim.
    EXPECT_EQ(a->GotCompareTaskDataLis.size(), 1u);
    EXPECT_EQ(a->CanCompareTaskDataLis.size(), 1u);
    EXPECT_TRUE(view->Tabs()[0]->remind->activeSelf()) << "task 11 is still to claim";
    // The same message now answers for task 11, the last one to claim. With nothing left in Can,
    // the tab's mark must go out.
    ok.set_task_id(11);
    GodsListWorld::Press(first->btnGegetTaskReward.get());
    w.Deliver(P::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET, ok);
    EXPECT_FALSE(view->Tabs()[0]->remind->activeSelf());
}

TEST(GodsListView, TheCountdownShowsAtMinusOneSecondAndClosesTheScreenAtMinusTwo) {
    ScreenWorld w;
    w.OnDay(3);
    GodsListView* view = w.Open({{7, 5}});
    ASSERT_TRUE(view);
    // Day 1 begins at the opening itself, so day 3 ends three whole days after it.
    const int64_t end = w.game->playerInfo()->openServerTime + 3 * Day;  // A runs days 1 to 3
    // The time left is now -1. The limit for closing lies below that and not at 0, so the screen
    // must survive this refresh and close on the next one.
    w.game->SetServerTime(static_cast<uint32_t>(end + 1));
    view->RefreshRemainTime();
    EXPECT_TRUE(w.ui->IsOpening(GodsListView::PATH));
    EXPECT_NE(Label(view->labelActivityRemain.get()).find(w.Word(19010006)), std::string::npos);
    w.game->SetServerTime(static_cast<uint32_t>(end + 2));
    view->RefreshRemainTime();
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(GodsListView::PATH));
}

TEST(GodsListView, ThePreviousRankingsButtonOpensItsRewardViewWithBandsAndTheClaim) {
    ScreenWorld w;
    w.OnDay(5);
    w.proxy->IsFirstTimeGetGodRank = false;
    // 50 experience reaches no task target, so the marks checked below come from the ranking
    // alone. Day 5 is in competition 2's reward window, so the screen waits for the last ranking
    // delivered next.
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{8, 50}}));
    w.LastRanking(3);
    w.Step();
    auto* view = w.ui->Get<GodsListView>(GodsListView::PATH);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->GoRankBtnList[1]->gameObject()->activeSelf());
    EXPECT_TRUE(view->GoRankBtnList[1]->Remind->activeSelf()) << "a placed ranking whose reward waits";
    // true selects the previous ranking. The claim sent further down carries compare_id 2
    // accordingly, not the running 4.
    view->GoGodRankHandler(true);
    auto* reward = w.ui->Get<GodsListRewardView>(GodsListRewardView::PATH);
    ASSERT_TRUE(reward);
    w.Step();
    const auto bands = Zel::GodList::View::Parts::Children(reward->rewardgrid);
    // Places 1, 2 and 3 have a band each, shown by a sprite. The other two are labelled with
    // ranges, 4 to 10 and 11 to 20, each starting one past the end of the band before.
    ASSERT_EQ(bands.size(), 5u);
    auto sprite = [](Engine::SceneObject* band) {
        return band->Find("titleSprite")->GetComponent<Engine::UISprite>()->spriteName();
    };
    EXPECT_EQ(sprite(bands[0]), "5");
    EXPECT_EQ(sprite(bands[1]), "4");
    EXPECT_EQ(sprite(bands[2]), "3");
    EXPECT_EQ(Label(bands[3]->Find("labelTitle2")),
              GameBase::Language::Language::GetLanguageById(14100614, 4, 10));
    EXPECT_EQ(Label(bands[4]->Find("labelTitle2")),
              GameBase::Language::Language::GetLanguageById(14100614, 11, 20));
    EXPECT_EQ(Label(reward->LabelMyrank.get()), GameBase::Language::Language::GetLanguageById(14810136, "3"));
    EXPECT_TRUE(Reacts(reward->btnGetReward.get())) << "the previous ranking's reward can be claimed";
    GodsListWorld::Press(reward->btnGetReward.get());
    auto asked = w.Sent<P::Client2Lobby_GetGodRankReward_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->compare_id(), 2u);
    P::Lobby2Client_GetGodRankReward_Ret ok;
    ok.set_ret(0);
    // The accepted claim has to reach both screens and the proxy: the reward view's button and
    // label, the received flag, and the mark on the main screen's ranked button. A part left
    // behind would go on offering a reward that was already taken.
    w.Deliver(P::LOBBY2CLIENT_GET_GOD_RANK_REWARD_RET, ok);
    EXPECT_FALSE(Reacts(reward->btnGetReward.get()));
    EXPECT_EQ(Label(reward->LabelGetReward.get()), w.Word(10110007));
    EXPECT_TRUE(w.proxy->isGotLastRankReward);
    EXPECT_FALSE(view->GoRankBtnList[1]->Remind->activeSelf());
    EXPECT_FALSE(w.proxy->IsSgowRankReminder);
}

TEST(GodsListView, TheRunningRankingsRewardViewShowsTheUnrankedAndTheRankedApart) {
    struct Case {
        const char* name;
        uint32_t myrank;
        uint32_t titleWord;
    };
    const Case cases[] = {
        {"unranked", 0, 19100910},
        {"ranked", 4, 19100911},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so that the screens and flags of one do not carry over into
        // the next.
        ScreenWorld w;
        w.Open({{7, 5}});
        auto* reward = w.ui->Open<GodsListRewardView>(GodsListRewardView::PATH);
        ASSERT_TRUE(reward);
        // The last argument says that this is not the previous ranking, and that keeps the claim
        // button disabled even for fourth place.
        reward->SetInfo(w.proxy->ThisCompare, {GodsListWorld::Ranking(30, c.myrank)}, false);
        // Place 0 means unranked and is shown as a word; other places are shown as their number.
        EXPECT_EQ(Label(reward->LabelMyrank.get()),
                  GameBase::Language::Language::GetLanguageById(
                      14810136, c.myrank ? std::to_string(c.myrank) : w.Word(13340008)))
            << c.name;
        EXPECT_EQ(Label(reward->LabelGetRewardTitle.get()), w.Word(c.titleWord)) << c.name;
        EXPECT_FALSE(Reacts(reward->btnGetReward.get())) << c.name << ": the ranking still runs";
        EXPECT_EQ(reward->inRank, c.myrank != 0) << c.name;
    }
}

// The running ranking's reward view counts down both to its rewards' opening and to their end, and closes
// once the rewards are open (below -1 s); the previous ranking's countdown fills the claim title only for the
// ranked.
TEST(GodsListView, TheRunningRewardViewCountsToBothEndsAndClosesOnceItsRewardsOpen) {
    ScreenWorld w;
    w.Open({{7, 5}});
    ASSERT_TRUE(w.proxy->ThisCompare);
    auto* reward = w.ui->Open<GodsListRewardView>(GodsListRewardView::PATH);
    ASSERT_TRUE(reward);
    reward->SetInfo(w.proxy->ThisCompare, {GodsListWorld::Ranking(30, 4)}, false);
    // The window opens at the start of its first day, so one day is taken off, and ends with the
    // close of its last day, so none is. In the first loop, a window covering day 5 alone would
    // run from 4 * Day to 5 * Day after the opening. LoopTime shifts both ends by the same number
    // of days.
    const int64_t open = w.game->playerInfo()->openServerTime;
    const int64_t opens =
        open + (int64_t{w.proxy->ThisCompare->rwdTimeBegin} + w.proxy->LoopTime() - 1) * Day;
    const int64_t ends = open + (int64_t{w.proxy->ThisCompare->rwdTimeEnd} + w.proxy->LoopTime()) * Day;
    namespace Parts = Zel::GodList::View::Parts;
    // The server clock runs with the frames: each tick is driven right after the clock is set.
    w.game->SetServerTime(static_cast<uint32_t>(opens + 1));
    reward->RefreshRemainTime();
    EXPECT_EQ(Label(reward->labelRewardBegin.get()),
              GameBase::Language::Language::GetLanguageById(19100912, Parts::Span(-1)));
    // One second of the window has passed, so the time to its end is the whole window less that
    // second.
    EXPECT_EQ(Label(reward->labelRewardEnd.get()),
              GameBase::Language::Language::GetLanguageById(19100018, Parts::Span(ends - opens - 1)));
    w.Step();
    EXPECT_TRUE(w.ui->IsOpening(GodsListRewardView::PATH)) << "-1 s";
    w.game->SetServerTime(static_cast<uint32_t>(opens + 2));
    reward->RefreshRemainTime();
    w.Step(1.0, 5);
    EXPECT_FALSE(w.ui->IsOpening(GodsListRewardView::PATH)) << "-2 s";
}

// The two backgrounds are read through the language loader and take their pictures' own size; a picture the
// content lacks still names its texture.
TEST(GodsListView, TheBackgroundsComeThroughTheLanguageLoaderWithTheirPicturesSize) {
    ScreenWorld w;
    // Builds just the beginning of a PNG: the signature and the IHDR chunk. No pixels follow, so
    // the size has to come from the header. The explicit lengths keep the zero bytes, at which a
    // plain C string would end.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    // IHDR holds the width and then the height, four bytes each with the highest first: 640
    // becomes 00 00 02 80 and 360 becomes 00 00 01 68.
    for (uint32_t n : {640u, 360u})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((n >> shift) & 0xff);
    // The last five bytes complete the 13 that the chunk announces: 4 + 4 + 5. The picture is
    // stored before the screen opens, because its size is expected to be known right after
    // opening.
    w.memory->Put("texture/bg_compare", png + std::string("\x08\x06\0\0\0", 5), ".png");
    GodsListView* view = w.Open({{7, 5}});
    ASSERT_TRUE(view);
    auto* bg = view->background->GetComponent<Engine::UITexture>();
    auto* hero = view->bgHero->GetComponent<Engine::UITexture>();
    ASSERT_TRUE(bg && hero);
    EXPECT_EQ(bg->mainTexture(), "texture/bg_compare");
    EXPECT_EQ(bg->textureWidth(), 640);
    EXPECT_EQ(bg->textureHeight(), 360);
    EXPECT_EQ(hero->mainTexture(), "texture/bg_firstcharge");
    EXPECT_EQ(hero->textureWidth(), 0) << "no picture shipped";
}

// The ranked-competition buttons read their pictures through the same loader: a shipped one gives its size, a
// missing one is reported and keeps its name.
TEST(GodsListView, TheRankButtonPicturesComeThroughTheLanguageLoader) {
    ScreenWorld w;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    // Width first, then height: 200 becomes 00 00 00 C8 and 80 becomes 00 00 00 50. In the other
    // order the width check below would read 80.
    for (uint32_t n : {200u, 80u})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((n >> shift) & 0xff);
    // GetRankListTexture gives the name without its folder, which is how SetBgTexture takes it.
    // The stored content and mainTexture use the full path, so the folder is added here.
    const std::string name = "texture/" + CompareProxy::GetRankListTexture(P::ERankType_God_EffectDiff);
    w.memory->Put(name, png + std::string("\x08\x06\0\0\0", 5), ".png");
    GodsListView* view = w.Open({{7, 5}});
    ASSERT_TRUE(view);
    GodsListGoRankBtnTemplateView* button = view->GoRankBtnList[0].get();
    ASSERT_TRUE(button && button->bg);
    auto* bg = button->bg->GetComponent<Engine::UITexture>();
    ASSERT_TRUE(bg);
    button->SetBgTexture(CompareProxy::GetRankListTexture(P::ERankType_God_EffectDiff));
    EXPECT_EQ(bg->mainTexture(), name);
    EXPECT_EQ(bg->textureWidth(), 200);
    // Capturing starts after the shipped picture was set, so the message found below belongs to
    // the absent one.
    ZelTest::LogCapture logs;
    button->SetBgTexture("bg_compare_absent");
    // The texture takes the new name although nothing was loaded, so the earlier picture's name
    // does not linger on the button.
    EXPECT_EQ(bg->mainTexture(), "texture/bg_compare_absent");
    EXPECT_TRUE(logs.Contains("no texture texture/bg_compare_absent"));
}

}  // namespace
