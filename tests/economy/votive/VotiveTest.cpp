// The wishes: the info reply, the paid wish through the platform payment, the result and its names, the
// message cards and the refusals.
#include <gtest/gtest.h>

#include "game/FunctionType.h"
#include "tests/economy/votive/VotiveWorld.h"

namespace {

using namespace VotiveTest;

TEST(Votive, TheFunctionWindowAsksForTheInfoAndItsReplyIsKept) {
    VotiveWorld w;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Votive, 0);
    // Opening the window only asks; the level, count and cards come with the reply.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetVotiveInfo_Req>().size(), 1u);
    P::LOBBY2CLIENT_GetVotiveInfo_Ret ret;
    // The protocol's Advance is the client's Better, which is row 2 of the table. The card's own
    // type, Best, has no bearing on the current level.
    ret.set_type(P::VotiveType_Advance);
    ret.set_total_count(12);
    P::VotiveCard* card = ret.add_cards();
    card->set_type(P::VotiveType_Best);
    card->set_msg("hi");
    card->set_server_name("S1");
    card->set_charname("Bo");
    w.Deliver(P::LOBBY2CLIENT_GETVOTIVEINFO_RET, ret);
    w.Step();
    EXPECT_EQ(w.votive->curVotiveType, EVotiveType::Better);
    EXPECT_EQ(w.votive->totleCount, 12u);
    ASSERT_EQ(w.votive->VotiveCards.size(), 1u);
    EXPECT_EQ(w.votive->CurrentRowId(), 2u);
}

TEST(Votive, APaidWishPaysTheLevelsGoodsOnceASecond) {
    VotiveWorld w;
    // No info reply has come, so the level is still the starting one, whose goods are 9101.
    EXPECT_TRUE(w.votive->BuyVotive());
    EXPECT_FALSE(w.votive->BuyVotive()) << "a second press within a second";
    // One entry only: the refused press must not have reached the payment.
    EXPECT_EQ(VotiveWorld::Paid(), (std::vector<std::string>{"wish.9101"}));
    w.Step(1.5);
    w.votive->curVotiveType = EVotiveType::Better;
    EXPECT_TRUE(w.votive->BuyVotive());
    EXPECT_EQ(VotiveWorld::Paid().back(), "wish.9102");
    // Lets the one-second lock run out, so the refusal below can only come from the missing goods.
    w.Step(1.5);
    w.votive->curVotiveType = EVotiveType::Best;
    EXPECT_FALSE(w.votive->BuyVotive()) << "level 3 names no goods of this client";
}

TEST(Votive, TheEditionsCoinIconPicksTheGoods) {
    struct Case {
        int32_t sdkSign;
        const char* paid;
    } cases[] = {{0, "wish.9101"}, {8, "wish.9101"}, {7, "wish.9201"}};
    for (const Case& c : cases) {
        VotiveWorld w;
        // Set after the world is built and before the buy: the edition is looked up when the wish
        // is paid. Editions 0 and 8 share the goods 9101, while 7 has its own.
        Zel::Platform::SdkBase::Instance()->sdkSign = c.sdkSign;
        EXPECT_TRUE(w.votive->BuyVotive()) << "edition " << c.sdkSign;
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(VotiveWorld::Paid().empty()) << "edition " << c.sdkSign;
        EXPECT_EQ(VotiveWorld::Paid().back(), c.paid) << "edition " << c.sdkSign;
    }
}

TEST(Votive, ResultNamesFollowTheSortedRatesOfLevelOne) {
    VotiveWorld w;
    struct Case {
        uint32_t rate10, word;
    } cases[] = {{10, 19310010}, {15, 19310009}, {20, 19310008},
                 {30, 19310007}, {50, 19310006}, {25, 19310010}};
    // Rates travel as ten times their value, so 50 is 5.0. The five rates from 10 to 50 take the
    // words from 19310010 down to 19310006; 25 matches none of them and gets the word of the
    // lowest.
    for (const Case& c : cases)
        EXPECT_EQ(VotiveController::GetResultType(c.rate10), w.Word(c.word)) << "rate10 " << c.rate10;
    EXPECT_TRUE(VotiveController::IsBest(50));
    EXPECT_FALSE(VotiveController::IsBest(55)) << "5.5 is not the best rate of 5.0";
    EXPECT_FALSE(VotiveController::IsBest(30));
}

TEST(Votive, AResultIsStoredAndAnnouncedAndARefusalChangesNothing) {
    VotiveWorld w;
    std::vector<bool> announced;
    // The vector's address serves as the key of the handler; each call records the flag it was
    // given.
    w.votive->refreshVotiveViewDelegate.Add(&announced, [&](bool after) { announced.push_back(after); });
    // A code other than 0 is a refusal, and the code is itself the id of the word that flies up.
    // The stored state and the listeners stay untouched.
    w.Result(10610018, 50, EVotiveType::Better);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(10610018));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(w.votive->instanceId, 0u);
    w.Result(0, 50, EVotiveType::Better);
    // Exactly one announcement, with true for a view that refreshes after a wish.
    EXPECT_EQ(announced, (std::vector<bool>{true}));
    EXPECT_EQ(w.votive->curVotiveResultType, 50u);
    EXPECT_EQ(w.votive->curVotiveType, EVotiveType::Better);
    EXPECT_EQ(w.votive->totleCount, 31u);
    EXPECT_EQ(w.votive->ResuleRes.count, 300u);
    // Kept for later: a written card names its wish by this id.
    EXPECT_EQ(w.votive->instanceId, 4242u);
}

TEST(Votive, AWrittenCardNamesTheLastWishAndItsReplyReplacesTheCards) {
    VotiveWorld w;
    // The wish has to come first, since the card request takes its instance id from the last
    // result.
    w.Result(0, 50, EVotiveType::Max);
    int cards = 0;
    w.votive->refreshVotiveCardsViewDelegate.Add(&cards, [&] { ++cards; });
    w.votive->WriteVotiveMsg("peace");
    auto sent = w.Sent<P::CLIENT2LOBBY_WriteVotiveMsg_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->msg(), "peace");
    EXPECT_EQ(sent[0]->instanceid(), 4242u);
    P::LOBBY2CLIENT_WriteVotiveMsg_Ret ret;
    // A refused card: the listeners are not called.
    ret.set_ret(19310022);
    w.Deliver(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET, ret);
    EXPECT_EQ(cards, 0);
    // The same message is filled further and sent again, now as accepted and with two cards.
    ret.set_ret(0);
    for (const char* text : {"a", "b"}) {
        P::VotiveCard* card = ret.add_cards();
        card->set_type(P::VotiveType_Best);
        card->set_msg(text);
        card->set_server_name("S1");
        card->set_charname("Ann");
    }
    w.Deliver(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET, ret);
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(w.votive->VotiveCards.size(), 2u);
}

TEST(Votive, AnotherPlayersCardTextIsCutToItsLimitInCharacters) {
    std::string longText;
    // 80 of these make 240 bytes. The limit counts characters, so the cut text must hold three
    // bytes for each one kept; a cut by bytes could split a character.
    for (int k = 0; k < 80; ++k) longText += "\xe6\x84\xbf";  // a three-byte character
    const std::string shown = VotiveController::CardText(longText);
    EXPECT_EQ(shown.size(), static_cast<size_t>(VotiveController::MaxCardText) * 3);
    // Colour marks are passed on as they are; the card's label is what keeps them from taking
    // effect.
    EXPECT_EQ(VotiveController::CardText("[ff0000]hi"), "[ff0000]hi") << "short texts stay whole";
}

}  // namespace
