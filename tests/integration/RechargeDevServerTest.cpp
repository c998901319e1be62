// The dev server's recharge and welfare answers: purchases within limits and diamonds, the one camp choice,
// sign-ins and online prizes, each refused without a change when it may not be granted.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/RechargeFeature.h"
#include "devserver/features/WelfareFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"

namespace {

namespace P = Zel::Protocol;

struct Replies {
    std::vector<std::pair<uint32_t, std::string>> frames;  // (cmd, body)
    Zel::DevServer::DevFeature::Reply Sink() {
        return [this](std::string bytes) {
            ASSERT_GE(bytes.size(), 8u);
            uint32_t cmd = 0;
            std::memcpy(&cmd, bytes.data() + 4, 4);
            frames.emplace_back(cmd, bytes.substr(8));
        };
    }
    template <class T>
    std::optional<T> Last(uint32_t cmd) const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->first == cmd) {
                T msg;
                if (P::Decode(&msg, it->second.data(), it->second.size()))
                    return msg;
            }
        return std::nullopt;
    }
};

template <class T>
bool Ask(Zel::DevServer::DevFeature& feature, Zel::DevServer::DevAccount& account, Replies& replies,
         uint32_t cmd, const T& req) {
    std::string body;
    P::Encode(req, &body);
    return feature.OnRequest(account, {cmd, body}, replies.Sink());
}

TEST(RechargeDevServer, APurchasePaysDiamondsWithinTheLimitAndARefusalChangesNothing) {
    Zel::DevServer::RechargeFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"recharge": {"diamonds": 100, "goods": [
        {"id": 7, "type": 2, "price": [1, 104, 30], "gives": [[2, 5001, 1]], "limit": "2"}]}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 1;
    Replies replies;
    feature.AddToLoginBundle(account, replies.Sink());
    auto conf = replies.Last<P::LOBBY2CLIENTGlobalNtf>(P::LOBBY2CLIENT_GLOBAL_NTF);
    ASSERT_TRUE(conf);
    ASSERT_EQ(conf->shop_size(), 1);
    EXPECT_EQ(conf->shop(0).limitnumber(), "2");

    P::CLIENT2LOBBY_ShopBuyGoods_Req buy;
    buy.set_shopid(7);
    buy.set_number(2);
    ASSERT_TRUE(Ask(feature, account, replies, P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, buy));
    auto ok = replies.Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->ret(), 0u);
    ASSERT_EQ(ok->chargeshop_size(), 1);
    EXPECT_EQ(ok->chargeshop(0).already(), 2u);
    buy.set_number(1);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, buy);
    auto refused = replies.Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET);
    EXPECT_EQ(refused->ret(), Zel::DevServer::RechargeFeature::kSoldOut);
    EXPECT_EQ(refused->chargeshop_size(), 0);

    P::CLIENT2LOBBYFirstChargeChooseReq choose;
    choose.set_choose(2);
    Ask(feature, account, replies, P::CLIENT2LOBBY_FIRSTCHARGECHOOSE_REQ, choose);
    EXPECT_EQ(
        replies.Last<P::LOBBY2CLIENT_FirstChargeChoose_Ret>(P::LOBBY2CLIENT_FIRSTCHARGECHOOSE_RET)->ret(),
        0u);
    Ask(feature, account, replies, P::CLIENT2LOBBY_FIRSTCHARGECHOOSE_REQ, choose);
    EXPECT_NE(
        replies.Last<P::LOBBY2CLIENT_FirstChargeChoose_Ret>(P::LOBBY2CLIENT_FIRSTCHARGECHOOSE_RET)->ret(),
        0u);
}

TEST(WelfareDevServer, SignsOnceADayMakesUpWhileAllowedAndRefusesPrizesNotDue) {
    Zel::DevServer::WelfareFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"welfare": {"signMon": 1, "signed": 2, "owe": 1,
        "signRewards": [[1, 103, 1], [1, 103, 2], [1, 103, 3], [1, 103, 4]],
        "online": [{"id": 1, "seconds": 300, "gives": [1, 103, 2000]}]}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 1;
    Replies replies;
    feature.AddToLoginBundle(account, replies.Sink());
    auto month = replies.Last<P::LOBBY2CLIENT_SignInInfo_Ntf>(P::LOBBY2CLIENT_SIGNIN_INFO_NTF);
    ASSERT_TRUE(month);
    EXPECT_EQ(month->signlist_size(), 2);

    P::CLIENT2LOBBY_SignIn_Req sign;
    sign.set_signtype(2);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SIGNIN_REQ, sign);  // make-up before today's sign
    EXPECT_NE(replies.Last<P::LOBBY2CLIENT_SignIn_Ret>(P::LOBBY2CLIENT_SIGNIN_RET)->ret(), 0u);
    sign.set_signtype(1);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SIGNIN_REQ, sign);
    auto today = replies.Last<P::LOBBY2CLIENT_SignIn_Ret>(P::LOBBY2CLIENT_SIGNIN_RET);
    EXPECT_EQ(today->ret(), 0u);
    ASSERT_EQ(today->sources_size(), 1);
    EXPECT_EQ(today->sources(0).sourcenum(), 3u);  // the third sign-in's reward
    Ask(feature, account, replies, P::CLIENT2LOBBY_SIGNIN_REQ, sign);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_SignIn_Ret>(P::LOBBY2CLIENT_SIGNIN_RET)->ret(),
              Zel::DevServer::WelfareFeature::kSignedToday);
    sign.set_signtype(2);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SIGNIN_REQ, sign);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_SignIn_Ret>(P::LOBBY2CLIENT_SIGNIN_RET)->ret(), 0u);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SIGNIN_REQ, sign);  // no make-up left
    EXPECT_NE(replies.Last<P::LOBBY2CLIENT_SignIn_Ret>(P::LOBBY2CLIENT_SIGNIN_RET)->ret(), 0u);

    P::CLIENT2LOBBYGetPrizeReq prize;
    prize.set_choose(P::ePrizeGet_OnlineGift);
    prize.set_para(0);
    ASSERT_TRUE(Ask(feature, account, replies, P::CLIENT2LOBBY_GET_PRIZE_REQ, prize));
    auto notDue = replies.Last<P::LOBBY2CLIENTGetPrizeRet>(P::LOBBY2CLIENT_GET_PRIZE_RET);
    ASSERT_TRUE(notDue);
    EXPECT_EQ(notDue->ret(), Zel::DevServer::WelfareFeature::kNotDue);
    prize.set_choose(P::ePrizeGet_ArenaScore);
    EXPECT_FALSE(Ask(feature, account, replies, P::CLIENT2LOBBY_GET_PRIZE_REQ, prize));  // not this feature's
}

}  // namespace
