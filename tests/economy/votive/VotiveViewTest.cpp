// The wishes screen: the level area and its price, the cards, the chest bar, the history and the result.
#include <gtest/gtest.h>

#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "tests/economy/votive/VotiveWorld.h"
#include "tests/support/PopUpClose.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResUtil.h"

namespace {

using namespace VotiveTest;
using Zel::Votive::VotiveView;
constexpr const char* kView = VotiveController::ViewPath;

// True only for an object that exists and is itself switched on. A missing path gives false, and a
// parent that is switched off is not noticed.
bool Active(VotiveWorld& w, const std::string& path) {
    Engine::SceneObject* o = w.In(kView, path);
    return o && o->activeSelf();
}

TEST(VotiveView, WithNoWishLeftThePaymentAreaGivesWayToItsWord) {
    // NONE and Max both leave no wish to pay for, so the screen must look the same for them.
    for (EVotiveType type : {EVotiveType::NONE, EVotiveType::Max}) {
        VotiveWorld w;
        ASSERT_NE(w.Open(type, 0), nullptr);
        EXPECT_FALSE(Active(w, "core/level"));
        EXPECT_TRUE(Active(w, "core/noWish"));
        EXPECT_EQ(w.Text(kView, "core/noWish/label"), w.Word(19310022));
    }
}

// The screen draws the body of the hero the global setting names, whether or not this edition ships it.
TEST(VotiveView, TheFigureIsTheBodyOfTheHeroTheSettingNames) {
    VotiveWorld w;
    // The game data is shared by the whole process; the copy puts the setting back even when an
    // assertion ends the test early.
    TestSupport::Restore<std::string> keep{Zel::Game::GameData::GetGameData().VotiveHeroTex};
    // Set before the view opens, because the figure is chosen from it.
    Zel::Game::GameData::GetGameData().VotiveHeroTex = "101";
    ASSERT_NE(w.Open(EVotiveType::Good, 0), nullptr);
    auto* figure = w.In(kView, "core/hero")->GetComponent<Engine::UITexture>();
    ASSERT_TRUE(figure);
    auto hero = Zel::Hero::Model::HeroData::GetHeroData(101);
    ASSERT_TRUE(hero);
    // The path is built from the hero's own record, so the test holds whatever picture the table
    // gives hero 101.
    EXPECT_EQ(figure->material(), "texture_hero/" + hero->halfBody + "/b0_m");
}

// Decimals appear only when cents are left over: 600 cents read 6, and 650 read 6.50 with both
// digits.
TEST(VotiveView, ThePriceIsShownInWholeUnitsOrWithTwoDecimals) {
    struct Case {
        uint32_t cents;
        const char* shown;
    } cases[] = {{600, "6"}, {650, "6.50"}};
    for (const Case& c : cases) {
        VotiveWorld w;
        // Gives the first level's goods, 9101, the price of the case. It must be in place before
        // the view opens and writes the label.
        w.Configure({RechargeWorld::Conf(9101, RechargeShopType::RechargeActivity, c.cents)});
        w.Step();
        ASSERT_NE(w.Open(EVotiveType::Good, 0), nullptr);
        EXPECT_TRUE(Active(w, "core/level"));
        EXPECT_EQ(w.Text(kView, "core/level/btnVotive/price"), c.shown);
        EXPECT_EQ(w.Text(kView, "core/level/name"), w.Word(19310002));
        // The edition's coin; the dong's sprite stays hidden.
        auto* unit = w.In(kView, "core/level/btnVotive/unit")->GetComponent<Engine::UISprite>();
        ASSERT_TRUE(unit);
        EXPECT_TRUE(unit->gameObject()->activeSelf());
        EXPECT_EQ(unit->spriteName(), Zel::UI::GameResUtil::ProcessPriceUnitDisplay());
        EXPECT_FALSE(w.In(kView, "core/level/btnVotive/unit2")->activeSelf());
    }
}

TEST(VotiveView, CardsNameThePlayerInRedAndOthersInGreenAndTheBarFollowsTheCount) {
    VotiveWorld w;
    // The cards are coloured by comparing their name with this one, so it is set before the view
    // opens.
    w.game->playerInfo()->playerName = "Ann";
    // The count is 31 and the two names become card0 and card1 in that order, which leaves card2
    // hidden.
    ASSERT_NE(w.Open(EVotiveType::Good, 31, {"Bo", "Ann"}), nullptr);
    EXPECT_TRUE(Active(w, "core/cards/card0"));
    EXPECT_TRUE(Active(w, "core/cards/card1"));
    EXPECT_FALSE(Active(w, "core/cards/card2"));
    // Expects the path to exist and to carry a label; it checks neither.
    auto colour = [&](const std::string& path) {
        return w.In(kView, path)->GetComponent<Engine::UILabel>()->color();
    };
    EXPECT_EQ(colour("core/cards/card0/name"), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(colour("core/cards/card1/name"), Engine::Color(1, 0, 0, 1));
    // With encoding off, a mark such as [ff0000] typed by another player is shown as plain letters
    // instead of colouring the card.
    EXPECT_FALSE(w.In(kView, "core/cards/card0/text")->GetComponent<Engine::UILabel>()->supportEncoding());
    auto* bar = w.In(kView, "core/chests/bar")->GetComponent<Engine::UIProgressBar>();
    // The bar is full at 60 wishes. At 31 the second chest's count has been reached and the
    // third's has not, hence the two different pictures below.
    EXPECT_FLOAT_EQ(bar->value(), 31.0f / 60.0f);
    EXPECT_EQ(w.In(kView, "core/chests/box2/icon")->GetComponent<Engine::UISprite>()->spriteName(),
              "icon_baoxiang_kai2");
    EXPECT_EQ(w.In(kView, "core/chests/box3/icon")->GetComponent<Engine::UISprite>()->spriteName(),
              "icon_baoxiang_guan3");
}

TEST(VotiveView, AWishOpensItsResultAndOnlyTheBestOneOffersTheCard) {
    struct Case {
        uint32_t rate10;
        EVotiveType after;
        // The three flags exclude one another. The best rate, 50, offers the card; any lower one
        // is only confirmed, and which confirm button is shown depends on the level left after the
        // wish: confirm2 stands alone when that level is Max.
        bool write, confirm, confirm2;
    } cases[] = {
        {50, EVotiveType::Better, true, false, false},
        {15, EVotiveType::Better, false, true, false},
        {15, EVotiveType::Max, false, false, true},
    };
    for (const Case& c : cases) {
        VotiveWorld w;
        ASSERT_NE(w.Open(EVotiveType::Good, 0), nullptr);
        w.Result(0, c.rate10, c.after);
        EXPECT_TRUE(Active(w, "result")) << c.rate10;
        EXPECT_EQ(Active(w, "result/btnWrite"), c.write) << c.rate10;
        EXPECT_EQ(Active(w, "result/writing"), c.write) << c.rate10;
        EXPECT_EQ(Active(w, "result/btnConfirm"), c.confirm) << c.rate10;
        EXPECT_EQ(Active(w, "result/btnConfirm2"), c.confirm2) << c.rate10;
        EXPECT_EQ(w.Text(kView, "result/title"), VotiveController::GetResultType(c.rate10));
    }
}

TEST(VotiveView, TheBestWishsCardIsWrittenAndItsReplyClosesTheResult) {
    VotiveWorld w;
    ASSERT_NE(w.Open(EVotiveType::Good, 0), nullptr);
    w.Result(0, 50, EVotiveType::Better);
    // Nothing has been typed, so the text sent is the standard wish, word 19310005.
    ASSERT_TRUE(w.Tap(kView, "result/btnWrite"));
    auto sent = w.Sent<P::CLIENT2LOBBY_WriteVotiveMsg_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->msg(), w.Word(19310005));
    // The id of the wish just received, which ties the card to it.
    EXPECT_EQ(sent[0]->instanceid(), 4242u);
    P::LOBBY2CLIENT_WriteVotiveMsg_Ret ret;
    ret.set_ret(0);
    // Only the accepted reply closes the result; the tap on its own just sends the request.
    w.Deliver(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET, ret);
    w.Step();
    EXPECT_FALSE(Active(w, "result"));
}

TEST(VotiveView, AnOrdinaryResultIsWishedAgainOrConfirmedAway) {
    VotiveWorld w;
    ASSERT_NE(w.Open(EVotiveType::Good, 0), nullptr);
    // The screen was opened at Good, but the result moves the level on to Better.
    w.Result(0, 15, EVotiveType::Better);
    ASSERT_TRUE(w.Tap(kView, "result/btnAgain"));
    EXPECT_EQ(VotiveWorld::Paid(), (std::vector<std::string>{"wish.9102"})) << "the next level's goods";
    // Wishing again starts a payment and leaves the result open, so the confirm button can still
    // be tapped.
    ASSERT_TRUE(w.Tap(kView, "result/btnConfirm"));
    EXPECT_FALSE(Active(w, "result"));
    // An ordinary result never writes a card, whichever button ends it.
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_WriteVotiveMsg_Req>().empty());
}

TEST(VotiveView, TheHistoryHasALinePerRecord) {
    VotiveWorld w;
    ASSERT_NE(w.Open(EVotiveType::Good, 0), nullptr);
    P::LOBBY2CLIENT_Votive_Ntf ntf;
    ntf.set_ret(0);
    ntf.set_rate10(20);
    // The level that follows the wish. It differs from the Normal of the records on purpose: the
    // line must name the level each record was wished at.
    ntf.set_type(P::VotiveType_Advance);
    for (const char* name : {"Bo", "Cy"}) {
        P::VotiveRecord* r = ntf.add_records();
        r->set_charname(name);
        r->mutable_reward()->set_sourcetype(1);
        r->mutable_reward()->set_sourceid(104);
        r->mutable_reward()->set_sourcenum(120);
        // Normal gives the level word 19310002 and rate 20 the result word 19310008, the two parts
        // of the expected line.
        r->set_type(P::VotiveType_Normal);
        r->set_rate10(20);
    }
    w.Deliver(P::LOBBY2CLIENT_VOTIVE_NTF, ntf);
    w.Step();
    EXPECT_TRUE(w.In(kView, "core/history/grid/record1"));
    // Two records fill record0 and record1; a third line would mean that a row was added or left
    // over.
    EXPECT_FALSE(w.In(kView, "core/history/grid/record2"));
    EXPECT_EQ(w.Text(kView, "core/history/grid/record0/text"),
              GameBase::Language::Language::GetLanguageById(19310015, w.Word(19310002), w.Word(19310008)));
}

TEST(VotiveView, ClosesWithTheCloseOfANormalView) {
    VotiveWorld w;
    auto* view = w.Open(EVotiveType::Good, 0);
    TestSupport::ExpectClosesAsANormalView(w, view, VotiveController::ViewPath);
}

}  // namespace
