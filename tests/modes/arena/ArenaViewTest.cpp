// The arena's screens: the ladder with its cards and counters, the challenge taps, the fast fight, the
// score chests, the new-best view, the fast-fight rows and the rules.
#include <gtest/gtest.h>

#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/FormationViews.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/rewards/RegisterItemViews.h"
#include "items/tips/TipsView.h"
#include "modes/arena/ArenaScreens.h"
#include "modes/arena/ArenaView.h"
#include "modes/rank/RegisterRankViews.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/modes/arena/ArenaWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PopUpClose.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace ArenaTest;
using Zel::Arena::View::ArenaContinueBossFightView;
using Zel::Arena::View::ArenaContinueFightTemplate;
using Zel::Arena::View::ArenaContinueFightView;
using Zel::Arena::View::ArenaHeroView;
using Zel::Arena::View::ArenaScoreTemplate;
using Zel::Arena::View::ArenaScoreView;
using Zel::Arena::View::ArenaView;
using Zel::Arena::View::ArenaWinView;
using Zel::ArenaRegulation::View::ArenaRegulationView;
using Zel::Game::EBaseResType;
using Zel::Game::ERefershType;

// Opens the screen, runs a frame so that its request goes out, then answers with a ladder in which
// the best rank equals the rank. The defence has an empty middle seat. The check is an EXPECT
// because an ASSERT needs a function that returns void, so callers test the view themselves.
ArenaView* OpenArena(ArenaWorld& w, uint32_t rank, std::vector<std::string> opponents) {
    auto* view = w.ui->Open<ArenaView>(ArenaView::PrefabPath);
    w.Step();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetArenaInfo_Req>().size(), 1u) << "the screen asks for the ladder";
    w.ArenaInfoReply(0, rank, rank, {31010201, 0, 31010202}, std::move(opponents));
    return view;
}

// Pressing a card's tip area shows that opponent's tip; releasing closes it.
TEST(ArenaView, PressingACardsTipAreaShowsItsOpponentUntilTheRelease) {
    ArenaWorld w;
    Zel::Item::RegisterItemViews();
    ArenaView* view = OpenArena(w, 40, {"Bo", "Cy"});
    ASSERT_TRUE(view);
    using Zel::Tips::View::TipsView;
    // Card places count from 0, so enemy1 is the second card and its tip must carry Cy with rank
    // 2.
    const std::string area = "core/enemies/enemy1/" + std::string(ArenaView::TipAreaPath);
    EXPECT_TRUE(w.Touch(ArenaView::PrefabPath, area, ArenaWorld::How::Press));
    w.Step();
    auto* tips = w.ui->Get<TipsView>(TipsView::m_strPrefabPath);
    ASSERT_TRUE(tips) << "the press opens the tip";
    ASSERT_TRUE(tips->m_ArenaOpponent);
    EXPECT_EQ(tips->m_ArenaOpponent->battle_player().charname(), "Cy");
    EXPECT_EQ(tips->m_ArenaOpponent->rank(), 2u);
    EXPECT_TRUE(w.Touch(ArenaView::PrefabPath, area, ArenaWorld::How::Release));
    // Two seconds in four steps leave the tip time to close before it is looked up.
    w.Step(0.5, 4);
    EXPECT_FALSE(w.ui->Get(TipsView::m_strPrefabPath)) << "the release closes it";
    // A card without an opponent shows no tip.
    view->Card(4)->gameObject()->SetActive(true);
    // The handler is called directly on a card that the two-opponent ladder left unfilled, so its
    // own check for a missing opponent is what keeps the tip away.
    view->PressTip(view->Card(4)->gameObject()->Find(ArenaView::TipAreaPath), true);
    w.Step();
    EXPECT_FALSE(w.ui->Get(TipsView::m_strPrefabPath));
}

// The shop mark follows the arena shop's dot while the screen is open.
TEST(ArenaView, TheShopMarkFollowsTheArenaShopsDot) {
    ArenaWorld w;
    bool dot = false;
    auto& feed = Zel::UI::ReminderFeed::Get();
    const std::string name = Zel::UI::Reminder::ShopController::ArenaReminder;
    // The provider reads dot through a reference, so changing the variable has no effect on the
    // screen until Changed announces it.
    feed.Provide(name, [&] { return int64_t{dot}; });
    ArenaView* view = OpenArena(w, 40, {"Bo"});
    ASSERT_TRUE(view);
    // The dot is off when the screen opens, which shows that the mark starts from the provider's
    // value and not from a default.
    EXPECT_FALSE(view->Shown("shopRed"));
    dot = true;
    feed.Changed(name);
    EXPECT_TRUE(view->Shown("shopRed"));
    dot = false;
    feed.Changed(name);
    EXPECT_FALSE(view->Shown("shopRed"));
    // The feed is shared and outlives this test, while the provider refers to a local variable;
    // leaving it registered would let a later read touch a dead one.
    feed.Withdraw(name);
}

// The rank's reward slots show the reward's icon beside its count, and the power is drawn with the rank.
TEST(ArenaView, RankRewardsShowTheirIconsAndThePowerIsDrawnWithTheRank) {
    ArenaWorld w;
    // Rank 2 has a reward row of its own, so the first slot is filled with that row's icon and
    // count.
    ArenaView* view = OpenArena(w, 2, {"Bo"});
    ASSERT_TRUE(view);
    Engine::SceneObject* icon = w.In(ArenaView::PrefabPath, "core/rewards/reward0/icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<Engine::UISprite>()->spriteName(),
              Zel::UI::GameResUtil::GetBaseResIcon(static_cast<EBaseResType>(104)));
    EXPECT_EQ(w.Text(ArenaView::PrefabPath, "core/rewards/reward0/count"), "80");
    // The three reward slots are held, each bound to its background, icon and count label.
    for (size_t i = 0; i < ArenaView::RewardSlots; ++i) {
        const std::string slot = "core/rewards/reward" + std::to_string(i);
        const ArenaView::RewardSlot& held = view->rewardSlots[i];
        // Compares pointers and not contents, so a slot bound to a neighbour's widget of the same
        // look would still fail.
        EXPECT_EQ(held.background.get(), w.In(ArenaView::PrefabPath, slot)->GetComponent<Engine::UISprite>())
            << i;
        EXPECT_EQ(held.icon.get(),
                  w.In(ArenaView::PrefabPath, slot + "/icon")->GetComponent<Engine::UISprite>())
            << i;
        EXPECT_EQ(held.label.get(),
                  w.In(ArenaView::PrefabPath, slot + "/count")->GetComponent<Engine::UILabel>())
            << i;
    }
    EXPECT_TRUE(view->rewardSlots[0].background->gameObject()->activeSelf());
    EXPECT_EQ(view->rewardSlots[0].label->text(), "80");
    // The power is changed without any event, and the ranking event that follows is what makes the
    // screen draw it again.
    w.game->playerInfo()->PlayerEffect = 4321;
    w.proxy->refreshArenaRankingHandler.Invoke();
    EXPECT_EQ(view->Text("power"), GameBase::Language::Language::GetLanguageById(
                                       ArenaView::WordPower, Zel::UI::UIUtil::ParseResCount(4321)));
}

// One card is filled twice, first with nation 2 and then with 0, so the second pass also shows
// that a flag already visible is hidden again.
TEST(ArenaView, ACardShowsItsOpponentsFlagAndNoneWithoutANationality) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo", "Cy"});
    ASSERT_TRUE(view);
    for (uint32_t nation : {2u, 0u}) {
        P::ClientArenaOpponent o = ArenaWorld::Opponent("Bo", 1);
        o.mutable_battle_player()->set_nationalid(nation);
        // The card is filled directly, which lets the test set a nationality without a new ladder
        // reply.
        view->Card(0)->SetData(o, 0);
        auto* flag = view->Card(0)
                         ->gameObject()
                         ->Find("nationalSprite")
                         ->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->gameObject()->activeSelf(), nation != 0) << nation;
        EXPECT_FALSE(flag->IsFollowing()) << "an opponent's flag is another player's";
        if (nation != 0) {
            EXPECT_EQ(flag->sprite->spriteName(), "national_2");
        }
    }
}

// A card's portrait is its hero's body picture through the language loader: a picture the content lacks is
// logged and keeps its name.
TEST(ArenaView, ACardsPortraitIsItsHerosBodyPictureKeptByNameWhenMissing) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo", "Cy"});
    ASSERT_TRUE(view);
    auto row = Zel::Hero::Model::HeroData::GetHeroData(101);
    // The case needs a hero row that shows a half-body picture and names one; if the table
    // changed, this stops the test before it checks the wrong thing.
    ASSERT_TRUE(row && row->showHalfBody && !row->halfBody.empty());
    const std::string name = Zel::Hero::Model::HeroUtil::HeroBodyMatName(row.get());
    // The capture starts before the card is filled, since the missing picture is logged during
    // SetData.
    ZelTest::LogCapture log;
    P::ClientArenaOpponent opponent = ArenaWorld::Opponent("Bo", 1);
    opponent.mutable_battle_player()->set_photo(101);
    view->Card(0)->SetData(opponent, 0);
    auto* photo = view->Card(0)->gameObject()->Find("photo")->GetComponent<Engine::UITexture>();
    ASSERT_NE(photo, nullptr);
    // The texture keeps the wanted name even though nothing was loaded for it.
    EXPECT_EQ(photo->material(), name);
    EXPECT_TRUE(log.Contains("no material " + name));
}

// The screen's formation and leaderboard buttons reach their features: the arena's formation and the arena
// leaderboard.
TEST(ArenaView, TheFormationAndLeaderboardButtonsOpenTheirFeatures) {
    ArenaWorld w;
    // The leaderboard's views and components are not part of the arena world, so they are added
    // here before its button is tapped.
    Zel::Rank::RegisterRankViews();
    Zel::Rank::AddRankComponents(w.root);
    ArenaView* view = OpenArena(w, 40, {"Bo"});
    ASSERT_TRUE(view);
    EXPECT_EQ(w.Text(ArenaView::PrefabPath, "core/btnFormation/label"), w.Word(ArenaView::WordFormation));
    EXPECT_EQ(w.Text(ArenaView::PrefabPath, "core/btnLeaderboard/label"), w.Word(ArenaView::WordLeaderboard));
    EXPECT_TRUE(w.Tap(ArenaView::PrefabPath, "core/btnLeaderboard"));
    w.Step();
    const auto asked = w.Sent<P::CLIENT2LOBBY_GetRankData_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->type(), P::ERankType_Arena);
    // The formation views are registered just before their own button is used; the leaderboard
    // half above does not need them.
    Zel::Map::RegisterFormationViews();
    EXPECT_TRUE(w.Tap(ArenaView::PrefabPath, "core/btnFormation"));
    w.Step();
    EXPECT_TRUE(w.ui->Get(Zel::Map::View::ArrangeHeroMainView::PREFAB_PATH)) << "the arena's formation";
}

// Three opponents light the first three cards and hide the rest. The defence 31010201, 0, 31010202
// fills seats 0 and 1, so a seat's number is not its place in the formation.
TEST(ArenaView, TheLadderFillsAsManyCardsAsOpponentsAndTheDefenceInOrder) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo", "Cy", "Di"});
    ASSERT_TRUE(view);
    for (size_t i = 0; i < ArenaView::CardCount; ++i) {
        ASSERT_TRUE(view->Card(i));
        EXPECT_EQ(view->Card(i)->gameObject()->activeSelf(), i < 3) << "card " << i;
    }
    EXPECT_EQ(view->Card(1)->ShownName(), "Cy");
    // The index counts from 0 and is the place in the opponent list, not the ladder rank, which is
    // 2 for this card.
    EXPECT_EQ(view->Card(1)->Index(), 1);
    EXPECT_EQ(view->Card(1)->MapId(), 104u) << "the arena's map of the global settings";
    // Opponent ranks 1..3 are all better than 40: no fast fight on them.
    EXPECT_FALSE(view->Card(0)->FastFightShown());
    ASSERT_TRUE(view->Seat(0) && view->Seat(1));
    EXPECT_EQ(view->Seat(0)->HeroId(), 31010201u);
    EXPECT_EQ(view->Seat(1)->HeroId(), 31010202u) << "empty seats are skipped";
    EXPECT_EQ(view->Seat(2)->HeroId(), 0u);
    EXPECT_TRUE(view->Shown("rewards/reward0")) << "rank 40 lies in the bracket 11-100";
    EXPECT_FALSE(view->Shown("noReward"));
}

// The screen holds its opponent cards themselves, each the card of its layout place in order, and each
// holds its rival: the opponent and its place in the list; a card without a rival keeps none.
TEST(ArenaView, TheHeldCardsAreTheLayoutsCardsInOrderAndHoldTheirRivals) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo", "Cy"});
    ASSERT_TRUE(view);
    ASSERT_EQ(view->enemy.size(), ArenaView::CardCount);
    for (size_t i = 0; i < ArenaView::CardCount; ++i) {
        Engine::SceneObject* place = w.In(ArenaView::PrefabPath, "core/enemies/enemy" + std::to_string(i));
        ASSERT_TRUE(place) << i;
        Zel::Arena::View::AreanEnemyView* card = view->enemy[i].get();
        // Ties the held pointer to the component found at enemy0, enemy1 and so on, so cards held
        // in a different order would fail here.
        EXPECT_EQ(card, place->GetComponent<Zel::Arena::View::AreanEnemyView>()) << i;
        ASSERT_TRUE(card) << i;
        EXPECT_EQ(card->gameObject()->activeSelf(), i < 2) << i;
    }
    EXPECT_EQ(view->enemy[0]->GetData().battle_player().charname(), "Bo");
    EXPECT_EQ(view->enemy[1]->GetData().battle_player().charname(), "Cy");
    EXPECT_EQ(view->enemy[1]->GetData().rank(), 2u);
    EXPECT_EQ(view->enemy[1]->Index(), 1);
    // An index of -1 marks a card that has had no rival yet, and its data reads as an empty
    // record, so GetData can be called on it.
    EXPECT_EQ(view->enemy[2]->Index(), -1) << "not filled";
    EXPECT_EQ(view->enemy[2]->GetData().battle_player().charname(), "");
    // A new ladder of one hides the second card and refills the first.
    w.ArenaInfoReply(0, 40, 40, {31010201}, {"Ed"});
    // The same card object is refilled, and both the record it holds and the name it shows must
    // follow.
    EXPECT_EQ(view->enemy[0]->GetData().battle_player().charname(), "Ed");
    EXPECT_EQ(view->enemy[0]->Text("name"), "Ed");
    EXPECT_FALSE(view->enemy[1]->gameObject()->activeSelf());
}

// The formation names two heroes and the bag holds just the first, so the two seats take different
// paths: one builds an icon, the other keeps the hero id but hides its frame.
TEST(ArenaView, ADefenceSlotShowsAnOwnedHeroAsItsIconAndLeavesAnUnownedOneBare) {
    ArenaWorld w;
    // The hero model is added and filled before the screen opens, because the seats consult it
    // when the defence is drawn.
    auto* heroes = w.root->AddComponent<Zel::Hero::Model::HeroProxy>();
    google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
    bag.Add()->set_templateid(31010201);
    heroes->InitHeroList(bag);
    ArenaView* view = OpenArena(w, 40, {"Bo"});
    ASSERT_TRUE(view);
    // One more frame after the reply, so that the seat's icon is built before its parts are read.
    w.Step();
    auto* owned = view->Seat(0);
    auto* unowned = view->Seat(1);
    ASSERT_TRUE(owned && unowned);
    ASSERT_TRUE(owned->Icon()) << "the owned hero's slot builds the common icon";
    EXPECT_EQ(owned->Icon()->GameResData().eGameResType, Zel::Game::EGameResType::HERO);
    EXPECT_EQ(owned->Icon()->GameResData().subId, 31010201u);
    EXPECT_TRUE(owned->Icon()->isShowName);
    EXPECT_FALSE(owned->Icon()->isShowCount);
    ASSERT_TRUE(owned->Icon()->nameLabel.get());
    EXPECT_EQ(owned->Icon()->nameLabel->fontSize(), ArenaHeroView::NameFontSize);
    EXPECT_TRUE(owned->FrameShown());
    // The id is kept for a hero that is not owned, so the seat still knows who stands there.
    EXPECT_EQ(unowned->HeroId(), 31010202u);
    EXPECT_FALSE(unowned->FrameShown()) << "a hero the player does not own hides the frame";
    EXPECT_FALSE(unowned->Icon());
}

// Rank 0 means not on the ladder. It must switch the number off in favour of the mark, and it must
// not be compared as if 0 were better than the opponent's rank 1.
TEST(ArenaView, AnUnrankedPlayerSeesTheMarkAndNoReward) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 0, {"Bo"});
    EXPECT_TRUE(view->Shown("notRanked"));
    EXPECT_FALSE(view->Shown("rank"));
    EXPECT_TRUE(view->Shown("noReward"));
    EXPECT_FALSE(view->Shown("rewards/reward0"));
    EXPECT_FALSE(view->Card(0)->FastFightShown()) << "a ranked opponent of an unranked player";
}

// The player stands at 2, so rank 1 is above, rank 2 is level and rank 3 is the one placed below;
// the offer needs a strictly larger number.
TEST(ArenaView, FastFightIsOfferedOnOpponentsPlacedBelowMe) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 2, {"Bo", "Cy", "Di"});  // ranks 1, 2, 3
    EXPECT_FALSE(view->Card(0)->FastFightShown());
    EXPECT_FALSE(view->Card(1)->FastFightShown());
    EXPECT_TRUE(view->Card(2)->FastFightShown());
    // The button row is laid out again: alone, the challenge takes the first cell; beside the fast fight,
    // the fast fight follows it.
    auto x = [&](size_t card, const char* button) {
        // Reads a button's x inside its own card, so values from different cards can be compared.
        return view->Card(card)->gameObject()->Find(std::string("buttons/") + button)->localPosition().x;
    };
    EXPECT_FLOAT_EQ(x(0, "Btn_Challenge"), x(2, "Btn_Challenge"));
    // The margin of 100 tells a button in the next cell from one drawn nearly on top of the
    // challenge.
    EXPECT_GT(x(2, "btnFastFight"), x(2, "Btn_Challenge") + 100) << "the next cell, past the challenge";
    const float fast = x(2, "btnFastFight");
    // Moves the button out of place by hand and refills the card with its own data, so the only
    // thing that can put it back is the layout done by SetData.
    view->Card(2)->gameObject()->Find("buttons/btnFastFight")->localPosition({0, 0, 0});
    view->Card(2)->SetData(view->Card(2)->GetData(), 2);
    EXPECT_FLOAT_EQ(x(2, "btnFastFight"), fast) << "filling a card lays its buttons out";
}

// The second tap falls inside the interval that the first one starts, with no step between them.
TEST(ArenaView, TwoQuickTapsSendOneChallenge) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo", "Cy"});
    view->Card(1)->ClickChallenge();
    view->Card(1)->ClickChallenge();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>()[0]->robotname(), "Cy");
    // The tap also stores the opponent in the proxy, which is where a later rematch finds it.
    EXPECT_EQ(w.proxy->ArenaEnemy().index, 1);
    // Three seconds pass, which is longer than the interval, so the next tap is taken as a new
    // one.
    w.Step(1.0, 3);
    view->Card(0)->ClickChallenge();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>().size(), 2u) << "after the interval a tap counts";
}

// Goes through both ways a tap can end without a challenge: a purchase still allowed, and one
// refused because the limit of bought times is reached.
TEST(ArenaView, WithNoChallengeLeftATapOffersAPurchaseRefusedPastTheVipLimit) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo"});
    w.game->SetRefreshCount(ERefershType::ArenaAttackTimes, 5);  // all five free ones used
    EXPECT_EQ(ArenaView::ChallengesLeft(), 0u);
    view->Card(0)->ClickChallenge();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>().empty());
    ASSERT_TRUE(w.Select()) << "the purchase of attack times";
    EXPECT_EQ(w.Select()->title, w.Word(ArenaController::WordBuyAttackTitle));
    w.Select()->Cancel();
    // Lets the tap interval run out, since otherwise the second tap could be dropped before it
    // reached the purchase check.
    w.Step(1.0, 3);
    w.game->SetBuyTimes(ERefershType::ArenaAttackTimes, 2);  // the VIP-0 limit
    // Five free challenges and two bought ones make seven, so seven used leaves none again.
    w.game->SetRefreshCount(ERefershType::ArenaAttackTimes, 7);
    view->Card(0)->ClickChallenge();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14448002));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>().empty());
}

TEST(ArenaView, TheEndOfTheChallengeEffectChallengesWithoutTheTapsChecks) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo", "Cy"});
    view->Card(0)->ClickChallenge();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>().size(), 1u);
    // Within the tap's interval and with every challenge used, the effect's end still challenges.
    w.game->SetRefreshCount(ERefershType::ArenaAttackTimes, 5);
    // Called with no step after the tap, so the interval is still running; sending here shows that
    // the effect's end goes round both the interval and the count of challenges left.
    view->Card(1)->OnChallengeEffectEnd();
    auto sent = w.Sent<P::CLIENT2LOBBY_ChallengeArena_Req>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->opponentindex(), 1u);
    EXPECT_EQ(sent[1]->robotname(), "Cy");
    // The stored opponent moves on to the one challenged last, although the first challenge was
    // for card 0.
    EXPECT_EQ(w.proxy->ArenaEnemy().index, 1);
    EXPECT_EQ(w.proxy->ArenaEnemy().name, "Cy");
    EXPECT_FALSE(w.Select()) << "no purchase offered";
}

// Nine refreshes are counted against three free ones. An unsigned 3 - 9 would become a huge
// number, so the count has to stop at 0 and the text reads 0 of 3.
TEST(ArenaView, CountersNeverWrapBelowZero) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo"});
    w.game->SetRefreshCount(ERefershType::ArenaRefreshTimes, 9);
    EXPECT_EQ(ArenaView::RefreshesLeft(), 0u);
    EXPECT_EQ(view->Text("refreshCount"),
              GameBase::Language::Language::GetLanguageById(ArenaView::WordCount, 0, 3));
    // With nothing left the tap turns into an offer to buy, and the reset request is not sent.
    view->ClickRefresh();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ResetArena_Req>().empty()) << "no free refresh: a purchase is offered";
    ASSERT_TRUE(w.Select());
    EXPECT_EQ(w.Select()->title, w.Word(ArenaController::WordBuyRefreshTitle));
}

TEST(ArenaView, AFastFightWithTooLittleEnergySendsNothing) {
    ArenaWorld w;
    ArenaView* view = OpenArena(w, 40, {"Bo"});
    // One short of the cost, so the tap must end before any request; with exactly 2 it goes
    // through.
    w.game->SetBaseRes(EBaseResType::JingLi, 1);  // two needed
    view->Card(0)->ClickFastFight();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ArenaFastFight_Req>().empty());
    w.game->SetBaseRes(EBaseResType::JingLi, 2);
    view->Card(0)->ClickFastFight();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ArenaFastFight_Req>().size(), 1u);
    // The new ladder is asked for together with the fast fight, before any reply to it has been
    // delivered.
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ResetArena_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ResetArena_Req>()[0]->type(), ArenaController::ResetAfterFastFight);
}

// Delivers five runs in one reply and follows how the rows come in over time, what each kind of
// row shows, and the widgets it holds.
TEST(ArenaScreens, FastFightRowsArriveOneASecondAndAnEmptyRunStillTestsTheWinView) {
    ArenaWorld w;
    P::LOBBY2CLIENT_ArenaFastFight_Ret ok;
    ok.set_ret(0);
    for (int k = 0; k < 5; ++k) {
        auto* r = ok.add_items();
        r->set_ret(0);
        // The third run is the lost one, at row index 2; the others are won.
        r->set_iswin(k != 2);
        auto* gold = r->add_sources();
        gold->set_sourcetype(1);
        gold->set_sourceid(103);
        // The gold differs per run, 100 to 104, so a row can be matched to its own result. Only
        // the first run also brings an item.
        gold->set_sourcenum(100 + k);
        if (k == 0) {
            auto* item = r->add_sources();
            item->set_sourcetype(2);
            item->set_sourceid(5001);
            item->set_sourcenum(1);
        }
    }
    w.Deliver(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET, ok);
    auto* view = w.ui->Get<ArenaContinueFightView>(ArenaContinueFightView::PrefabPath);
    ASSERT_TRUE(view);
    // The screen holds its template and its list.
    EXPECT_EQ(view->templateRow.get(), view->gameObject()->Find("core/template"));
    // The template stays hidden; rows are copies of it and become visible on their own.
    EXPECT_FALSE(view->templateRow->activeSelf());
    ASSERT_TRUE(view->listRoot && view->grid && view->scrollView);
    EXPECT_EQ(view->grid->gameObject(), view->listRoot.get());
    EXPECT_EQ(view->scrollView->gameObject(), view->gameObject()->Find("core/scroll"));
    // A tenth of a second is enough for the first row to appear and too short for its slide to
    // finish or for the second to follow.
    w.Step(1.0 / 30, 3);
    ASSERT_EQ(view->Rows().size(), 1u);
    const float x = view->Rows()[0]->gameObject()->localPosition().x;
    EXPECT_LT(x, -100.0f) << "the row slides in from the left";
    // Being to the right of the start position shows that the slide has begun and the row is not
    // still parked there.
    EXPECT_GT(x, ArenaContinueFightView::SlideFrom);
    // Another four and a half seconds bring in the remaining four rows at one a second and let
    // their slides end.
    w.Step(0.5, 9);
    const auto rows = view->Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FLOAT_EQ(rows[0]->gameObject()->localPosition().x, 0.0f);
    EXPECT_EQ(rows[0]->Gold(), 100u);
    EXPECT_TRUE(rows[0]->HasItem());
    ASSERT_TRUE(rows[0]->GameRes()) << "the item reward as a big icon";
    EXPECT_EQ(rows[0]->GameRes()->GameResData().subId, 5001u);
    EXPECT_EQ(rows[0]->GameRes()->Scale(), ArenaContinueFightTemplate::RewardSize);
    EXPECT_TRUE(rows[0]->GameRes()->isShowTip && rows[0]->GameRes()->isEnabledCollider);
    EXPECT_TRUE(rows[0]->GameRes()->isShowCount && rows[0]->GameRes()->isShowName);
    EXPECT_FALSE(rows[0]->gameObject()->Find("grey")->activeSelf());
    EXPECT_FALSE(rows[1]->HasItem()) << "no item: the grey placeholder";
    EXPECT_FALSE(rows[1]->GameRes());
    Engine::SceneObject* grey = rows[1]->gameObject()->Find("grey");
    EXPECT_TRUE(grey->activeSelf());
    EXPECT_TRUE(grey->GetComponent<Engine::UISprite>()->color() == Zel::UI::UIUtil::GrayColor);
    // The root for the item icon is switched off when there is no item, so it cannot cover the
    // grey placeholder.
    EXPECT_FALSE(rows[1]->gameObject()->Find("resRoot")->activeSelf());
    EXPECT_EQ(rows[2]->ResultSprite(), "jjc_lose");
    // Each row holds its own widgets, bound to the parts of its copy of the template.
    for (ArenaContinueFightTemplate* row : {rows[0], rows[3]}) {
        // Row 0 has an item and row 3 has none, so the bindings are checked on both kinds of row.
        Engine::SceneObject* o = row->gameObject();
        EXPECT_EQ(row->goldLabel.get(), o->Find("gold")->GetComponent<Engine::UILabel>());
        EXPECT_EQ(row->goldLabel->text(), std::to_string(row->Gold()));
        EXPECT_EQ(row->coinLabel.get(), o->Find("coin")->GetComponent<Engine::UILabel>());
        EXPECT_EQ(row->resultLabel.get(), o->Find("result")->GetComponent<Engine::UILabel>());
        EXPECT_EQ(row->titleLabel.get(), o->Find("title")->GetComponent<Engine::UILabel>());
        EXPECT_EQ(row->titleSprite.get(), o->Find("titleSprite")->GetComponent<Engine::UISprite>());
        EXPECT_EQ(row->winLoseSprite->spriteName(), row->ResultSprite());
        EXPECT_EQ(row->greyIcon.get(), o->Find("grey")->GetComponent<Engine::UISprite>());
        EXPECT_EQ(row->resRoot.get(), o->Find("resRoot"));
    }
    // Reads the title sprite's colour, which is what sets a lost row apart from a won one.
    auto title = [](ArenaContinueFightTemplate* row) {
        return row->gameObject()->Find("titleSprite")->GetComponent<Engine::UISprite>()->color();
    };
    EXPECT_TRUE(title(rows[2]) == Zel::UI::UIUtil::GrayColor) << "a lost row's title is grey";
    EXPECT_TRUE(title(rows[1]) == Zel::UI::UIUtil::BTN_ENABLE_COLOR);
    EXPECT_TRUE(view->ScrolledToEnd()) << "from the fifth row the list scrolls to its end";
}

// The rows stand one grid cell apart, as the layout's grid spaces them.
TEST(ArenaScreens, FastFightRowsAreSpacedByTheGridsCellHeight) {
    ArenaWorld w;
    P::LOBBY2CLIENT_ArenaFastFight_Ret ok;
    ok.set_ret(0);
    for (int k = 0; k < 3; ++k) ok.add_items()->set_iswin(true);
    w.Deliver(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET, ok);
    auto* view = w.ui->Get<ArenaContinueFightView>(ArenaContinueFightView::PrefabPath);
    ASSERT_TRUE(view);
    auto* grid = view->gameObject()->Find("core/scroll/grid")->GetComponent<Engine::UIGrid>();
    ASSERT_TRUE(grid);
    // The height is changed after the screen opened and before any row has arrived, so rows placed
    // by a fixed step of the layout's size would miss it.
    grid->cellHeight = 150.0f;  // taller rows than the layout's
    w.Step(0.5, 8);
    const auto rows = view->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[1]->gameObject()->localPosition().y, -150.0f);
    // Rows grow downwards from 0, so the third one sits at -2 * 150.
    EXPECT_FLOAT_EQ(rows[2]->gameObject()->localPosition().y, -300.0f);
}

// The isboss flag of the reply picks which of the two prefabs opens. The reply has no rows, so
// closing is also tested on an empty screen.
TEST(ArenaScreens, BothFastFightScreensCloseAsNormalViews) {
    for (const bool boss : {false, true}) {
        ArenaWorld w;
        P::LOBBY2CLIENT_ArenaFastFight_Ret ok;
        ok.set_ret(0);
        ok.set_isboss(boss);
        w.Deliver(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET, ok);
        const std::string path =
            boss ? ArenaContinueBossFightView::PrefabPath : ArenaContinueFightView::PrefabPath;
        // Both screens are fetched as ArenaContinueFightView, so the boss one must answer to that
        // type under its own path.
        TestSupport::ExpectClosesAsANormalView(w, w.ui->Get<ArenaContinueFightView>(path), path);
    }
}

// Walks one open list through three changes: a score that reaches two chests, a claim that arrives
// from outside, and a new day that rebuilds the rows.
TEST(ArenaScreens, TheScoreListShowsEachChestsStateAndADailyRefreshRebuildsIt) {
    ArenaWorld w;
    // The chests are built before the screen opens, since the rows are made from them.
    w.proxy->SetArenaScoreInfo();
    w.game->SetBaseRes(EBaseResType::ArenaScore, 30);
    auto* view = w.ui->Open<ArenaScoreView>(ArenaScoreView::PrefabPath);
    w.Step();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->RowCount(), 3u);
    // Each chest's rewards are big icons: 100 gold for the first.
    auto cards = view->Row(1)
                     ->gameObject()
                     ->Find("score/scroll/rewards")
                     ->GetComponentsInChildren<Zel::UI::GameResBigView>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->GameResData().subId, 103u);
    EXPECT_EQ(cards[0]->GameResData().count, 100u);
    EXPECT_EQ(cards[0]->Scale(), ArenaScoreTemplate::RewardSize);
    EXPECT_TRUE(cards[0]->isShowTip && cards[0]->isEnabledCollider && cards[0]->isShowCount);
    // With a score of 30, chest 1 is passed, chest 2 is met exactly and counts as reached, and
    // chest 3 is still out of range.
    EXPECT_EQ(view->Row(1)->CurrentState(), ArenaScoreTemplate::State::Claimable);
    EXPECT_EQ(view->Row(2)->CurrentState(), ArenaScoreTemplate::State::Claimable) << "exactly the record";
    EXPECT_EQ(view->Row(3)->CurrentState(), ArenaScoreTemplate::State::CannotClaim);
    P::PrizeInfo claimed;
    claimed.set_type(static_cast<int32_t>(Zel::Game::EPrizeType::ArenaScore));
    claimed.set_got(1);
    // The value names the chest, so this marks chest 2 as claimed. The row is not expected to
    // change until SetArenaScoreInfo runs below.
    claimed.set_value(2);
    w.game->SetPrizeInfo(claimed);
    // A row refilled puts its reward strip back at its start.
    Engine::SceneObject* strip = view->Row(2)->gameObject()->Find("score/scroll");
    ASSERT_TRUE(strip);
    const float start = strip->GetComponent<Engine::UIPanel>()->clipOffset().x;
    // Drags the reward strip away first, so that the offset found after the refill was put back
    // and not simply left untouched.
    strip->GetComponent<Engine::UIScrollView>()->MoveRelative({-200, 0, 0});
    // Guards the check that follows: if the strip had not moved, finding it at its start would
    // prove nothing.
    ASSERT_NE(strip->GetComponent<Engine::UIPanel>()->clipOffset().x, start);
    w.proxy->SetArenaScoreInfo();
    EXPECT_EQ(view->Row(2)->CurrentState(), ArenaScoreTemplate::State::Claimed);
    EXPECT_FLOAT_EQ(strip->GetComponent<Engine::UIPanel>()->clipOffset().x, start);
    // The list was dragged to its end; the rebuild brings it back to the top.
    Engine::SceneObject* scroll = view->gameObject()->Find("core/scroll");
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    const Engine::Vector2 top = panel->clipOffset();
    scroll->GetComponent<Engine::UIScrollView>()->SetDragAmount(0, 1, false);
    ASSERT_NE(panel->clipOffset().y, top.y) << "the rows are taller than the list";
    // The score goes up before the day event, so the third row can only turn claimable by being
    // filled again from current data.
    w.game->SetBaseRes(EBaseResType::ArenaScore, 60);
    w.gc->newDayModelsHandler.Invoke(P::LOBBY2CLIENT_NewDayUpdate_Ntf());
    w.Step();
    EXPECT_EQ(view->Row(3)->CurrentState(), ArenaScoreTemplate::State::Claimable) << "rebuilt";
    EXPECT_FLOAT_EQ(panel->clipOffset().y, top.y) << "the rebuilt list starts at its top";
    view->Row(3)->ClickClaim();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBYGetPrizeReq>().size(), 1u);
    // The claim carries the chest's own number, 3, which here equals the key used to find the row.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBYGetPrizeReq>()[0]->para(), 3u);
}

// The score, win and rules screens and the score rows hold their widgets, bound once to their layout parts.
TEST(ArenaScreens, TheScoreWinAndRulesScreensHoldTheirWidgets) {
    ArenaWorld w;
    // Gives null both for a missing path and for an object without a label, so a wrong path fails
    // the comparison instead of crashing.
    const auto label = [](Engine::SceneObject* root, const char* path) {
        Engine::SceneObject* o = root->Find(path);
        return o ? o->GetComponent<Engine::UILabel>() : nullptr;
    };
    w.proxy->SetArenaScoreInfo();
    w.game->SetBaseRes(EBaseResType::ArenaScore, 30);
    auto* score = w.ui->Open<ArenaScoreView>(ArenaScoreView::PrefabPath);
    w.Step();
    ASSERT_TRUE(score);
    Engine::SceneObject* so = score->gameObject();
    EXPECT_EQ(score->titleLabel.get(), label(so, "core/title"));
    EXPECT_EQ(score->titleLabel->text(), w.Word(ArenaScoreView::WordTitle));
    EXPECT_EQ(score->scoreLabel.get(), label(so, "core/score"));
    EXPECT_EQ(score->claimAllLabel.get(), label(so, "core/btnClaimAll/label"));
    EXPECT_EQ(score->templateRow.get(), so->Find("core/template"));
    EXPECT_EQ(score->grid.get(), so->Find("core/scroll/grid")->GetComponent<Engine::UIGrid>());
    EXPECT_EQ(score->scrollView.get(), so->Find("core/scroll")->GetComponent<Engine::UIScrollView>());
    ArenaScoreTemplate* row = score->Row(1);
    ASSERT_TRUE(row);
    Engine::SceneObject* ro = row->gameObject();
    // The row must be a copy; if it were the template itself, the bindings below would match
    // without showing that a copy binds its own parts.
    ASSERT_NE(ro, score->templateRow.get());
    EXPECT_EQ(row->thresholdLabel.get(), label(ro, "threshold"));
    EXPECT_EQ(row->claimedLabel.get(), label(ro, "claimed"));
    EXPECT_EQ(row->cannotClaimLabel.get(), label(ro, "cannotClaim"));
    EXPECT_EQ(row->descriptionLabel.get(), label(ro, "description"));
    EXPECT_EQ(row->claimLabel.get(), label(ro, "btnClaim/label"));
    EXPECT_EQ(row->claimLabel->text(), w.Word(ArenaScoreTemplate::WordClaim));
    EXPECT_EQ(row->claimBtn.get(), ro->Find("btnClaim"));
    EXPECT_TRUE(row->claimBtn->activeSelf()) << "claimable";
    EXPECT_EQ(row->scorePart.get(), ro->Find("score"));
    EXPECT_EQ(row->marker.get(), ro->Find("marker")->GetComponent<Engine::UISprite>());
    EXPECT_EQ(row->rewardGrid.get(), ro->Find("score/scroll/rewards")->GetComponent<Engine::UIGrid>());
    EXPECT_EQ(row->rewardScroll.get(), ro->Find("score/scroll")->GetComponent<Engine::UIScrollView>());

    // A best of 0 makes rank 8 a first record, so the info reply below opens the win view that the
    // next checks need.
    w.ArenaResult(0, 8, 0);
    w.controller->C2SGetArenaInfo(true);
    w.ArenaInfoReply(0, 8, 0, {31010201}, {"Bo"});
    auto* win = w.ui->Get<ArenaWinView>(ArenaWinView::PrefabPath);
    ASSERT_TRUE(win);
    w.Step();
    Engine::SceneObject* wo = win->gameObject();
    // Pairs a bound label with the path it should have come from, so one loop can check them and
    // name the path that fails.
    const std::pair<Engine::UILabel*, const char*> winLabels[] = {
        {win->titleLabel.get(), "core/title"},         {win->previousTip.get(), "core/previousTip"},
        {win->previousValue.get(), "core/previous"},   {win->currentTip.get(), "core/currentTip"},
        {win->currentValue.get(), "core/current"},     {win->risenValue.get(), "core/risen"},
        {win->awardTip.get(), "core/awardTip"},        {win->awardValue.get(), "core/award/value"},
        {win->awardNotice.get(), "core/award/notice"}, {win->confirmTip.get(), "core/confirmTip"},
        {win->noRankLabel.get(), "core/noRank"},       {win->noAwardLabel.get(), "core/noAward"},
    };
    for (const auto& [bound, path] : winLabels) {
        // Asserted before comparing, because two null pointers would otherwise count as equal.
        ASSERT_TRUE(bound) << path;
        EXPECT_EQ(bound, label(wo, path)) << path;
    }
    EXPECT_EQ(win->currentValue->text(), "8");
    EXPECT_EQ(win->awardNode.get(), wo->Find("core/award"));
    // This object is bound twice, as a node here and through its label in the table above.
    EXPECT_EQ(win->noAwardNode.get(), wo->Find("core/noAward"));
    EXPECT_EQ(win->effectNode.get(), wo->Find("core/effect"));
    // The effect is looked up by name under its node, so it has been created by the time the view
    // is open.
    EXPECT_TRUE(win->effectNode->Find(ArenaWinView::WinEffect));

    auto* rules = w.ui->Open<ArenaRegulationView>(ArenaRegulationView::PrefabPath);
    w.Step();
    ASSERT_TRUE(rules);
    Engine::SceneObject* go = rules->gameObject();
    const std::pair<Engine::UILabel*, const char*> ruleLabels[] = {
        {rules->titleLabel.get(), "core/title"},    {rules->descriptionLabel.get(), "core/description"},
        {rules->rankLabel.get(), "core/rankTitle"}, {rules->rulesLabel.get(), "core/rulesTitle"},
        {rules->contentLabel.get(), "core/rules"},  {rules->bestRankLabel.get(), "core/best"},
    };
    for (const auto& [bound, path] : ruleLabels) {
        ASSERT_TRUE(bound) << path;
        EXPECT_EQ(bound, label(go, path)) << path;
    }
    EXPECT_EQ(rules->contentLabel->text(), w.Word(ArenaRegulationView::WordContent));
    EXPECT_EQ(rules->iconTemplate.get(), go->Find("core/icon")->GetComponent<Engine::UISprite>());
    // The icon is a hidden pattern, like the row templates above.
    EXPECT_FALSE(rules->iconTemplate->gameObject()->activeSelf());
    EXPECT_EQ(rules->panel.get(), go->Find("core/panel"));
}

// From 40 to 8 is 32 places. From 8 to 40 is a fall and gives 0 instead of wrapping. With no
// earlier best the count starts from the maximum, so 300 of 5000 gives 4700, and 6000 lies past
// the maximum and gives 0.
TEST(ArenaScreens, PlacesRisenAreClampedAndAFirstRecordCountsFromTheLaddersEnd) {
    struct Case {
        uint32_t best, now, max, risen;
    };
    for (const Case& c :
         {Case{40, 8, 5000, 32}, Case{8, 40, 5000, 0}, Case{0, 300, 5000, 4700}, Case{0, 6000, 5000, 0}}) {
        EXPECT_EQ(ArenaWinView::PlacesRisen(c.best, c.now, c.max), c.risen) << c.best << " " << c.now;
    }
    ArenaWorld w;
    // The arguments are code 0, new rank 8 and no earlier best.
    w.ArenaResult(0, 8, 0);
    w.controller->C2SGetArenaInfo(true);
    w.ArenaInfoReply(0, 8, 0, {31010201}, {"Bo"});
    auto* view = w.ui->Get<ArenaWinView>(ArenaWinView::PrefabPath);
    ASSERT_TRUE(view) << "a first record opens the win view";
    w.Step();
    // The ladder's end is 5000 in these tables, and 5000 - 8 = 4992.
    EXPECT_EQ(view->Text("risen"), "4992");
    EXPECT_FALSE(view->Shown("previous")) << "no previous best";
    EXPECT_TRUE(view->Shown("award"));
    EXPECT_EQ(view->Text("award/value"), "5");
    EXPECT_EQ(view->Text("award/notice"), w.Word(ArenaWinView::WordAwardNotice));
    EXPECT_EQ(view->Text("confirmTip"), w.Word(ArenaWinView::WordConfirm));
    // The new best rank's effect burns under its node.
    Engine::SceneObject* effect = view->gameObject()->Find("core/effect");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(effect->Find(ArenaWinView::WinEffect));
    // Closing marks the result as shown at once, before the close animation has run.
    Zel::Arena::Model::ArenaReward owed = w.proxy->ChallengeArenaReward();
    // Opening the view has already used the result up, so it is marked as waiting again to give
    // the close something to clear.
    owed.isShow = true;
    w.proxy->SetChallengeArenaReward(owed);
    view->ClickClose();
    // Checked with no step after the click, which is what shows that the mark does not wait for
    // the animation. The rank itself must remain, as only the flag is cleared.
    EXPECT_FALSE(w.proxy->ChallengeArenaReward().isShow);
    EXPECT_EQ(w.proxy->ChallengeArenaReward().newRank, 8u) << "the same result, stored again";
    // Two seconds of small steps let the close animation finish before the view is expected to be
    // gone.
    w.Step(0.1, 20);
    EXPECT_FALSE(w.ui->IsOpen(ArenaWinView::PrefabPath));
}

// The wording depends on the row that rewards the rank: rank 3 is a row of its own, rank 40 falls
// into a range, and a rank with no reward gets the general text and no icon.
TEST(ArenaScreens, TheRulesNameTheBracketOrNone) {
    struct Case {
        uint32_t rank;
        uint32_t word;  // with the rank, then the bracket's first and last ranks
        size_t icons;
    };
    using GameBase::Language::Language;
    const Case cases[] = {
        {0, ArenaRegulationView::WordNone, 0},
        {3, ArenaRegulationView::WordExact, 1},
        {40, ArenaRegulationView::WordBracket, 1},
        {500, ArenaRegulationView::WordNone, 0},  // past the last rewarded bracket, before the closing id
        {4000, ArenaRegulationView::WordNone, 0},
    };
    for (const Case& c : cases) {
        ArenaWorld w;
        // Builds the expected sentence with the arguments its form takes. For rank 40 the bracket
        // starts one past row 10 and ends at row 100, hence 11 and 100.
        const std::string description =
            c.word == ArenaRegulationView::WordBracket ? Language::GetLanguageById(c.word, c.rank, 11, 100)
            : c.word == ArenaRegulationView::WordExact ? Language::GetLanguageById(c.word, c.rank)
                                                       : Language::GetLanguageById(c.word);
        w.controller->C2SGetArenaInfo(false);
        // The best rank is 0 in every case, which is why the last check expects the no-best
        // wording whatever the current rank is.
        w.ArenaInfoReply(0, c.rank, 0, {31010201}, {"Bo"});
        auto* view = w.ui->Open<ArenaRegulationView>(ArenaRegulationView::PrefabPath);
        w.Step();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Text("description"), description) << c.rank;
        EXPECT_EQ(view->IconCount(), c.icons) << c.rank;
        if (c.icons > 0) {
            // 1:104 rewards show the base resource's icon.
            Engine::SceneObject* icon = view->gameObject()->Find("core/panel/0");
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->GetComponent<Engine::UISprite>()->spriteName(),
                      Zel::UI::GameResUtil::GetBaseResIcon(EBaseResType::Diamond));
        }
        EXPECT_EQ(view->Text("best"), w.Word(ArenaRegulationView::WordNoBest));
    }
}

}  // namespace
