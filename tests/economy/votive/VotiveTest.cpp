// The wishes: the info reply, the paid wish through the platform payment, the result and its names, the
// message cards and the refusals.
#include <gtest/gtest.h>

#include "economy/votive/RegisterVotiveComponents.h"
#include "economy/votive/VotiveController.h"
#include "engine/BridgeHost.h"
#include "game/FunctionType.h"
#include "protocol/proto/arena.pb.h"
#include "tests/economy/recharge/RechargeWorld.h"

namespace {

using namespace RechargeTest;
using Zel::Votive::EVotiveType;
using Zel::Votive::VotiveController;

// Level 1 draws 1.0, 1.5, 2.0, 3.0 or 5.0 (written out of order); each level pays through two goods.
struct VotiveWorld : RechargeWorld {
    std::shared_ptr<ZelTest::MemoryProvider> memory = std::make_shared<ZelTest::MemoryProvider>();
    VotiveController* votive = nullptr;

    VotiveWorld() {
        memory->Put("config/xuyuan",
                    "id,award,goods_id,CrtChance\n1,1:104:60,9101:9201,20:20;10:40;15:30;50:2;30:8\n"
                    "2,1:104:120,9102:9202,10:40\n3,1:104:240,9103,10:40\n");
        memory->Put("config/xuyuanbox", "id,num,reward\n1,10,1:103:2000\n2,30,1:104:50\n3,60,2:5001:10\n");
        memory->Put("config/sdk_channel", "SdkSign,CoinIcon\n7,currency_usd\n8,currency_rmb\n");
        Engine::Resources::Get().AddProvider(memory);
        Zel::Votive::RegisterVotiveComponents();
        Zel::Votive::AddVotiveComponents(root);
        votive = VotiveController::Instance();
        std::vector<P::ClientChargeShopConf> rows;
        for (uint32_t id : {9101u, 9102u, 9201u, 9202u}) {
            auto conf = Conf(id, RechargeShopType::RechargeActivity, 600);
            conf.set_androidgoodid("12:wish." + std::to_string(id));
            rows.push_back(conf);
        }
        Configure(rows);
        Step();
        Engine::BridgeHost::Get().ClearCalls();
    }
    ~VotiveWorld() { Engine::Resources::Get().RemoveProvider(memory.get()); }

    // The product ids the platform was asked to pay for.
    static std::vector<std::string> Paid() {
        std::vector<std::string> out;
        for (const auto& call : Engine::BridgeHost::Get().calls())
            for (const auto& arg : call.args)
                for (const char* id : {"wish.9101", "wish.9102", "wish.9201", "wish.9202"})
                    if (arg.find(id) != std::string::npos)
                        out.push_back(id);
        return out;
    }
    void Result(uint32_t ret, uint32_t rate10, EVotiveType type) {
        P::LOBBY2CLIENT_Votive_Ntf ntf;
        ntf.set_ret(ret);
        ntf.set_rate10(rate10);
        ntf.set_total_count(31);
        ntf.set_type(static_cast<P::VotiveType>(type));
        ntf.mutable_source()->set_sourcetype(1);
        ntf.mutable_source()->set_sourceid(104);
        ntf.mutable_source()->set_sourcenum(rate10 * 6);
        ntf.set_instanceid(4242);
        Deliver(P::LOBBY2CLIENT_VOTIVE_NTF, ntf);
        Step();
    }
};

TEST(Votive, TheFunctionWindowAsksForTheInfoAndItsReplyIsKept) {
    VotiveWorld w;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Votive, 0);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetVotiveInfo_Req>().size(), 1u);
    P::LOBBY2CLIENT_GetVotiveInfo_Ret ret;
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
    EXPECT_TRUE(w.votive->BuyVotive());
    EXPECT_FALSE(w.votive->BuyVotive()) << "a second press within a second";
    EXPECT_EQ(VotiveWorld::Paid(), (std::vector<std::string>{"wish.9101"}));
    w.Step(1.5);
    w.votive->curVotiveType = EVotiveType::Better;
    EXPECT_TRUE(w.votive->BuyVotive());
    EXPECT_EQ(VotiveWorld::Paid().back(), "wish.9102");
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
        Zel::Platform::SdkBase::Instance()->sdkSign = c.sdkSign;
        EXPECT_TRUE(w.votive->BuyVotive()) << "edition " << c.sdkSign;
        ASSERT_FALSE(VotiveWorld::Paid().empty()) << "edition " << c.sdkSign;
        EXPECT_EQ(VotiveWorld::Paid().back(), c.paid) << "edition " << c.sdkSign;
    }
}

TEST(Votive, ResultNamesFollowTheSortedRatesOfLevelOne) {
    VotiveWorld w;
    struct Case {
        uint32_t rate10, word;
    } cases[] = {{10, 19310010}, {15, 19310009}, {20, 19310008}, {30, 19310007}, {50, 19310006}, {25, 19310010}};
    for (const Case& c : cases)
        EXPECT_EQ(VotiveController::GetResultType(c.rate10), w.Word(c.word)) << "rate10 " << c.rate10;
    EXPECT_TRUE(VotiveController::IsBest(50));
    EXPECT_FALSE(VotiveController::IsBest(55)) << "5.5 is not the best rate of 5.0";
    EXPECT_FALSE(VotiveController::IsBest(30));
}

TEST(Votive, AResultIsStoredAndAnnouncedAndARefusalChangesNothing) {
    VotiveWorld w;
    std::vector<bool> announced;
    w.votive->refreshVotiveViewDelegate.Add(&announced, [&](bool after) { announced.push_back(after); });
    w.Result(10610018, 50, EVotiveType::Better);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(10610018));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(w.votive->instanceId, 0u);
    w.Result(0, 50, EVotiveType::Better);
    EXPECT_EQ(announced, (std::vector<bool>{true}));
    EXPECT_EQ(w.votive->curVotiveResultType, 50u);
    EXPECT_EQ(w.votive->curVotiveType, EVotiveType::Better);
    EXPECT_EQ(w.votive->totleCount, 31u);
    EXPECT_EQ(w.votive->ResuleRes.count, 300u);
    EXPECT_EQ(w.votive->instanceId, 4242u);
}

TEST(Votive, AWrittenCardNamesTheLastWishAndItsReplyReplacesTheCards) {
    VotiveWorld w;
    w.Result(0, 50, EVotiveType::Max);
    int cards = 0;
    w.votive->refreshVotiveCardsViewDelegate.Add(&cards, [&] { ++cards; });
    w.votive->WriteVotiveMsg("peace");
    auto sent = w.Sent<P::CLIENT2LOBBY_WriteVotiveMsg_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->msg(), "peace");
    EXPECT_EQ(sent[0]->instanceid(), 4242u);
    P::LOBBY2CLIENT_WriteVotiveMsg_Ret ret;
    ret.set_ret(19310022);
    w.Deliver(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET, ret);
    EXPECT_EQ(cards, 0);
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
    for (int k = 0; k < 80; ++k) longText += "\xe6\x84\xbf";  // a three-byte character
    const std::string shown = VotiveController::CardText(longText);
    EXPECT_EQ(shown.size(), static_cast<size_t>(VotiveController::MaxCardText) * 3);
    EXPECT_EQ(VotiveController::CardText("[ff0000]hi"), "[ff0000]hi") << "short texts stay whole";
}

}  // namespace
