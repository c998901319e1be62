// The official rank's model and controller: the ladder's bonus, the promotion test and request, the reply,
// the red dot and the texts the screens show.
#include <gtest/gtest.h>

#include "battle/ClientBattlePlayerSources.h"
#include "framework/lang/Language.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/MainUIView.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/home/HomeTestWorld.h"
#include "tests/modes/officialrank/SideEventWorld.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace SideEventTest;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
namespace R = Zel::UI::Reminder;

// Checks the official rank from the proxy's sums up to the main screen, mostly over a
// SideEventWorld whose ladder has five ranks: 1 to 3 in the first degree, 4 and 5 in the second. A
// test puts the player on a rank with SetOfficialRank, which recomputes the bonus and announces
// the change, or sends a server reply through PromotionReply. Results are read from the proxy, the
// two delegates, the sent packets and the flying texts. Dot runs the controller's own reminder
// refresh, so it reflects the gold and items held at the moment of the call.
bool Dot() {
    return Zel::UI::ReminderFeed::Get().Test(R::OfficialRankController::RefreshOfficialRankReminder);
}

// Rank 0 has no row of its own, so the name comes from a separate word and the degree falls back
// to 1 instead of 0.
TEST(OfficialRank, APlayerWithoutRankSeesDegreeOneAndRankOneAsNext) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(0);
    EXPECT_EQ(w.rank->GetCurrentOfficialRankName(), w.Word(14600020));
    EXPECT_EQ(w.rank->GetCurrentDegreeIndex(), 1);
    EXPECT_TRUE(w.rank->IsNextRank(1));
    EXPECT_FALSE(w.rank->IsUnlockedRank(1));
    const Zel::Game::PropertyData *base = nullptr, *percent = nullptr;
    w.rank->ReadTotalBonusPropertyData(base, percent);
    EXPECT_EQ(base->baseHp, 0);
    EXPECT_TRUE(Dot()) << "rank 1 costs 100 gold of 1000";
    // One gold short of the cost of 100 is enough to put the dot out, so the comparison is "at
    // least the cost".
    w.game->SetBaseRes(EBaseResType::Gold, 99);
    EXPECT_FALSE(Dot());
}

TEST(OfficialRank, TheBonusIsTheSumOfRanksOneToTheCurrentOnEverySet) {
    SideEventWorld w;
    int announced = 0;
    w.rankController->delegateUpdatedOfficialRank.Add(&announced, [&] { ++announced; });
    const Zel::Game::PropertyData *base = nullptr, *percent = nullptr;
    // The pointers are fetched once and read again after every change, so the proxy has to refill
    // the same two objects. Screens that keep such pointers would show old values if it replaced
    // them.
    w.rank->ReadTotalBonusPropertyData(base, percent);
    // A first report, a repeated login bundle, a jump of several ranks and a step back all give the sum.
    struct Case {
        uint32_t rank;
        float hp, atk, hpPercent;
    } cases[] = {{1, 200, 0, 10},  {1, 200, 0, 10}, {4, 230, 50, 10},
                 {5, 230, 50, 10}, {2, 200, 0, 10}, {0, 0, 0, 0}};
    // Rank 4 gives 200 + 30 = 230 HP with the 50 attack it adds itself, and rank 5 adds nothing.
    // Going back to rank 2 must give 200 again, which a total that only grows with each call would
    // miss.
    for (const Case& c : cases) {
        w.rankController->SetOfficialRank(c.rank);
        EXPECT_EQ(base->baseHp, c.hp) << "rank " << c.rank;
        EXPECT_EQ(base->basePhyAtk, c.atk) << "rank " << c.rank;
        EXPECT_EQ(percent->baseHp, c.hpPercent) << "rank " << c.rank;
    }
    // One announcement per call, counting the repeated rank 1 and the return to 0. Listeners can't
    // assume that the rank differs from the one before.
    EXPECT_EQ(announced, 6);
}

TEST(OfficialRank, TheLoginBundleAndEachBattleSideReadTheirOwnRank) {
    SideEventWorld w;
    P::LOBBY2CLIENT_CharInfo info;
    info.set_position(4);
    // Invokes the login handler directly with the character data, so the rank arrives as it does
    // at login and not through SetOfficialRank.
    w.controller->charInfoModelsHandler.Invoke(info);
    ASSERT_TRUE(w.rank->GetCurrentRankData());
    EXPECT_EQ(w.rank->GetCurrentRankData()->id, 4u);
    P::ClientBattlePlayer enemy;
    enemy.set_position(1);
    const auto& reader = Zel::Battle::Model::ClientBattlePlayerSources::officialRank;
    ASSERT_TRUE(reader);
    // The player holds rank 4, worth 230 HP. Getting 200 for an enemy of rank 1 shows that the
    // reader uses the position in the battle data, not the local proxy.
    EXPECT_EQ(reader(enemy).value.baseHp, 200);
    enemy.set_position(0);
    EXPECT_EQ(reader(enemy).value.baseHp, 0);
    enemy.set_position(99);
    EXPECT_EQ(reader(enemy).value.baseHp, 0) << "a rank beyond the table adds nothing";
}

TEST(OfficialRank, APromotionIsSentOnlyWhenEveryCostIsCovered) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(4);
    int released = 0;
    w.rankController->resetButtonDelegate.Add(&released, [&] { ++released; });
    // Rank 5 costs 1600 gold, then two of item 5001: the first lacking entry, in the cell's order, is kept.
    EXPECT_FALSE(w.rankController->SendUpdateRankRequest());
    // The stored entry carries the full price of 1600, not the 600 that are missing from the 1000
    // held.
    EXPECT_EQ(w.rank->LackResData(), GameResData(EGameResType::RES, 103, 1600));
    EXPECT_TRUE(w.AccessWayOpen());
    w.ui->Close("ui/access_way/access_way_view");
    // With the gold covered, the check moves on to the item entry, so the lacking resource is
    // worked out afresh on each attempt.
    w.game->SetBaseRes(EBaseResType::Gold, 2000);
    EXPECT_FALSE(w.rankController->SendUpdateRankRequest());
    EXPECT_EQ(w.rank->LackResData(), GameResData(EGameResType::ITEM, 5001, 2));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_UpPosition_Req>().empty());
    // Each refused attempt releases the button at once, since no reply will come to do it.
    EXPECT_EQ(released, 2);
    EXPECT_FALSE(Dot());
    // The last missing cost turns the dot on and lets the request through: both need every entry
    // covered, not just the first.
    w.GiveItem(5001, 2);
    EXPECT_TRUE(Dot());
    EXPECT_TRUE(w.rankController->SendUpdateRankRequest());
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpPosition_Req>().size(), 1u);
    EXPECT_EQ(released, 2) << "a sent request waits for its reply";
}

TEST(OfficialRank, TheFunctionOpenGuideSuppressesTheLackTips) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(4);
    // The hook lives in a shared object, so its old value is kept here and put back when the test
    // ends.
    TestSupport::Restore keep(Zel::MainUI::HomeLinks::Get().currentFunctionOpenName);
    Zel::MainUI::HomeLinks::Get().currentFunctionOpenName = [] {
        return std::string(OfficialRankController::GuideName);
    };
    // The guide silences the hint about the missing resource but doesn't waive the cost: the
    // request is still refused and nothing is sent.
    EXPECT_FALSE(w.rankController->SendUpdateRankRequest());
    Zel::MainUI::HomeLinks::Get().currentFunctionOpenName = nullptr;
    EXPECT_FALSE(w.AccessWayOpen());
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_UpPosition_Req>().empty());
}

TEST(OfficialRank, AtTheTopOfTheLadderNothingIsOffered) {
    SideEventWorld w;
    // Plenty of gold rules out a missing cost as the reason for the refusals below.
    w.game->SetBaseRes(EBaseResType::Gold, 100000);
    w.rankController->SetOfficialRank(5);
    EXPECT_TRUE(w.rank->IsMaxLevelReached());
    EXPECT_EQ(w.rank->IsPromoteRequirementReached(), OfficialRankProxy::TopOfLadder);
    EXPECT_FALSE(Dot());
    EXPECT_EQ(w.rank->GetNextRankCost(), "");
    EXPECT_EQ(w.rank->GetNextRankTips(), "");
    EXPECT_FALSE(w.rankController->SendUpdateRankRequest());
    // The player is told why through a flying text, as there is no lacking resource to point to.
    EXPECT_EQ(w.FlyTexts().back(), w.Word(OfficialRankController::WordTopOfLadder));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_UpPosition_Req>().empty());
}

TEST(OfficialRank, TheReplySetsTheRankOrFliesItsRefusalAndAlwaysReleases) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(1);
    int released = 0, announced = 0;
    w.rankController->resetButtonDelegate.Add(&released, [&] { ++released; });
    w.rankController->delegateUpdatedOfficialRank.Add(&announced, [&] { ++announced; });
    // The first argument is the result and the second the new rank. On a non-zero result the code
    // itself is the word id to show, and the rank 0 sent with it must not replace rank 1.
    w.PromotionReply(14690002, 0);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14690002));
    EXPECT_EQ(w.rank->GetCurrentRankData()->id, 1u);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(released, 1);
    w.PromotionReply(0, 2);
    EXPECT_EQ(w.rank->GetCurrentRankData()->id, 2u);
    EXPECT_EQ(w.rank->GetNextRankData()->id, 3u);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(released, 2);
    // A reply without a body must still release the button, or the screen would keep waiting.
    w.hub->SendNotification(Zel::Net::CommandName(P::LOBBY2CLIENT_UPPOSITION_RET), nullptr);
    EXPECT_EQ(w.rank->GetCurrentRankData()->id, 2u) << "an empty reply changes nothing";
    EXPECT_EQ(released, 3);
}

TEST(OfficialRank, RankTipsNameWhatARankGrants) {
    SideEventWorld w;
    // The count is 0 because just the resource's name is needed.
    const std::string gold = Zel::UI::GameResUtil::GetGameResName(GameResData(EGameResType::RES, 103, 0));
    const std::string item = Zel::UI::GameResUtil::GetGameResName(GameResData(EGameResType::ITEM, 5001, 0));
    // A tip names a single grant. Rank 4 adds 50 attack as well as 30 HP, yet its tip speaks of
    // the HP alone. Rank 5 grants nothing and rank 99 has no row, and both give an empty string.
    struct Case {
        uint32_t id;
        std::string tip;
    } cases[] = {
        {1, GameBase::Language::Language::GetLanguageById(14591000, w.Word(14591001), 200.0f)},
        {2, GameBase::Language::Language::GetLanguageById(14591100, item, 5)},
        {3, GameBase::Language::Language::GetLanguageById(14591101, w.Word(14561103))},
        {4, GameBase::Language::Language::GetLanguageById(14591000, w.Word(14591001), 30.0f)},
        {5, ""},
        {99, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfficialRankProxy::GetRankTipsByRankID(c.id), c.tip) << "rank " << c.id;
    w.rankController->SetOfficialRank(4);
    // The text shows the gold held against the gold needed, 1000 and 1600. The two items that rank
    // 5 also costs are not part of it.
    EXPECT_EQ(w.rank->GetNextRankCost(),
              GameBase::Language::Language::GetLanguageById(14600011, gold, 1000, 1600));
    EXPECT_EQ(w.rank->GetNextRankTips(), "") << "rank 5 grants nothing";
    w.rankController->SetOfficialRank(1);
    EXPECT_EQ(w.rank->GetNextRankTips(), GameBase::Language::Language::GetLanguageById(
                                             14600012, OfficialRankProxy::GetRankTipsByRankID(2)));
}

TEST(OfficialRank, TheLastRankOfADegreeOpensTheNextDegree) {
    SideEventWorld w;
    struct Case {
        // Rank 3 is the last of degree 1, so it already counts as degree 2, where the next
        // promotion lies. Rank 5 is also the last of its degree, but there is no third one, so it
        // stays at 2.
        uint32_t rank;
        uint8_t degree;
    } cases[] = {{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}};
    for (const Case& c : cases) {
        w.rankController->SetOfficialRank(c.rank);
        EXPECT_EQ(w.rank->GetCurrentDegreeIndex(), c.degree) << "rank " << c.rank;
        ASSERT_TRUE(w.rank->GetCurrentRankDataList());
        // The rank list must belong to the same degree as the index, including at rank 3, where
        // the current rank itself is still in the degree before.
        EXPECT_EQ(w.rank->GetCurrentRankDataList()->front()->degreeId, c.degree);
    }
    EXPECT_EQ(Zel::OfficialRank::Model::OfficialRankData::GetTotalDegreeNum(), 2);
    w.rankController->SetOfficialRank(2);
    EXPECT_TRUE(w.rank->IsDegreeUnlocked(1));
    EXPECT_FALSE(w.rank->IsDegreeUnlocked(2));
    EXPECT_EQ(OfficialRankProxy::GetDegreeIconNameByDegreeIndex(2), "rank_d");
    EXPECT_EQ(OfficialRankProxy::GetDegreeNameByDegreeIndex(2), w.Word(14600104));
    // Degree indexes start at 1, and one past the last gives an empty name instead of reading
    // beyond the table.
    EXPECT_EQ(OfficialRankProxy::GetDegreeNameByDegreeIndex(3), "");
}

TEST(OfficialRank, TheShownAttributesAreWholeNumbersOfThePlayerAndTheLadder) {
    SideEventWorld w;
    w.rankController->SetOfficialRank(1);
    std::string name;
    // Both start at 9, so a zero read later has to have been written by the call and is not just
    // an untouched variable.
    uint32_t value = 9, total = 9;
    w.rank->ReadDisplayPropByIndex(0, name, value, total);
    EXPECT_EQ(name, w.Word(14591001));
    // The value is what the player has and the total is what the whole ladder gives: 200 of 200 +
    // 30 HP at rank 1, and for attack 0 of the 50 that rank 4 brings.
    EXPECT_EQ(value, 200u);
    EXPECT_EQ(total, 230u);
    w.rank->ReadDisplayPropByIndex(1, name, value, total);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(total, 50u);
    // An index past the shown attributes clears all three outputs, so nothing from the call before
    // remains.
    w.rank->ReadDisplayPropByIndex(4, name, value, total);
    EXPECT_EQ(name, "");
    EXPECT_EQ(value + total, 0u);
}

TEST(OfficialRank, ATableClearedOnEntryIsReadAgain) {
    SideEventWorld w;
    // This call makes sure that the table is already cached with two degrees before it is
    // replaced; the later count of 1 then proves a new read.
    EXPECT_EQ(Zel::OfficialRank::Model::OfficialRankData::GetTotalDegreeNum(), 2);
    w.memory->Put("config/position",
                  "PostionId,Degreeid,Position_name,Position_index,Position_icon,Reward_star,PromoteCost,"
                  "Reward_item,Reward_Cha\n1,1,14600101,1,rank_a,1,1:103:100,,0\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(Zel::OfficialRank::Model::OfficialRankData::GetTotalDegreeNum(), 1);
    EXPECT_FALSE(Zel::OfficialRank::Model::OfficialRankData::GetOfficialRankData(2));
}

TEST(OfficialRank, ANewRankRefreshesTheMainScreensPowerAndItsRankDot) {
    // This world provides the main screen but not the rank module, so the test adds the position
    // table, the registration and the components itself. The caches are cleared after the provider
    // is added, so that the ladder is read from it.
    HomeTest::HomeWorld world(1001, 30);
    auto tables = std::make_shared<ZelTest::MemoryProvider>();
    tables->Put("config/position", kPositions);
    Engine::Resources::Get().AddProvider(tables);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Zel::OfficialRank::RegisterOfficialRankComponents();
    Zel::OfficialRank::AddOfficialRankComponents(world.root);
    world.Step();
    world.game->SetPlayerEffect(1000);
    world.AddNewHome();
    Zel::MainUI::MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    auto powerText = [](uint64_t power) {
        return GameBase::Language::Language::GetLanguageById(10020101, std::to_string(power));
    };
    EXPECT_EQ(view->LabelText("power"), powerText(1000));
    // The rank's bonus is in the power the server holds; no power notice of its own comes with the rank.
    world.game->playerInfo()->PlayerEffect = 1200;
    EXPECT_EQ(view->LabelText("power"), powerText(1000));
    OfficialRankController::Instance()->SetOfficialRank(1);
    EXPECT_EQ(view->LabelText("power"), powerText(1200));
    EXPECT_EQ(HomeTest::HomeWorld::HomeDot(82), Dot());
    EXPECT_FALSE(view->Dot("btnOfficialRank")) << "the rank lights its building, not the button";
    // Once the screen is closed the rank changes nothing there.
    world.ui->Close(Zel::MainUI::MainUIView::PrefabPath);
    world.Step();
    world.game->playerInfo()->PlayerEffect = 1500;
    OfficialRankController::Instance()->SetOfficialRank(2);
    EXPECT_EQ(OfficialRankProxy::Instance()->GetCurrentRankData()->id, 2u);
}

}  // namespace
