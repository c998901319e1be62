// The dev server's recharge and welfare answers: purchases within limits and diamonds, the one camp choice,
// sign-ins and online prizes, each refused without a change when it may not be granted; and the payments the
// platform reports, credited and told to the paying account's connection only.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/GuildFeature.h"
#include "devserver/features/ItemsFeature.h"
#include "devserver/features/RechargeFeature.h"
#include "devserver/features/WelfareFeature.h"
#include "devserver/net/FrameServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;

using Replies = ZelTest::FeatureReplies;

// The result says whether the feature took the request as its own, not whether it granted it. A
// purchase refused with kCannotPay still returns true and carries the refusal in the reply's
// ret(), while the ArenaScore prize in the welfare test returns false.
template <class T>
bool Ask(Zel::DevServer::DevFeature& feature, Zel::DevServer::DevAccount& account, Replies& replies,
         uint32_t cmd, const T& req) {
    return replies.AskFeature(feature, account, cmd, req);
}

// The limit is tested with money to spare. Two pieces at 30 take 60 of the 100 diamonds, so the 40
// left would pay for a third piece and its refusal can only come from the limit "2".
TEST(RechargeDevServer, APurchasePaysDiamondsWithinTheLimitAndARefusalChangesNothing) {
    Zel::DevServer::RechargeFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"recharge": {"goods": [
        {"id": 7, "type": 2, "price": [1, 104, 30], "gives": [[2, 5001, 1]], "limit": "2"}]}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 1;
    account.character.diamonds = 100;
    Replies replies;
    feature.AddToLoginBundle(account, replies.Sink());
    auto conf = replies.Last<P::LOBBY2CLIENTGlobalNtf>(P::LOBBY2CLIENT_GLOBAL_NTF);
    ASSERT_TRUE(conf);
    ASSERT_EQ(conf->shop_size(), 1);
    // The client gets the limit as the text of the data file, because a limit may list one number
    // per VIP level, as "1;2" does in the payment goods below.
    EXPECT_EQ(conf->shop(0).limitnumber(), "2");

    P::CLIENT2LOBBY_ShopBuyGoods_Req buy;
    buy.set_shopid(7);
    buy.set_number(2);
    ASSERT_TRUE(Ask(feature, account, replies, P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, buy));
    auto ok = replies.Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->ret(), 0u);
    ASSERT_EQ(ok->chargeshop_size(), 1);
    // The count is in pieces, not in requests: this single request for two already uses up the
    // limit.
    EXPECT_EQ(ok->chargeshop(0).already(), 2u);
    buy.set_number(1);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, buy);
    auto refused = replies.Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET);
    EXPECT_EQ(refused->ret(), Zel::DevServer::RechargeFeature::kSoldOut);
    // A refused purchase returns no goods row, so a client that updates its counters from the
    // reply has nothing to apply.
    EXPECT_EQ(refused->chargeshop_size(), 0);

    // The same choice is sent twice. The first is accepted with ret 0 and the second must be
    // refused, even though it repeats the camp already chosen. Last() reads the newest reply, so
    // each check has to follow its own request.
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

// Every feature pays from and credits the character's one diamond balance, and the login sends it once:
// a founding's cost is gone for the recharge shop too.
TEST(RechargeDevServer, TheFeaturesShareOneDiamondBalance) {
    // Balance through the test: 150 less the founding's 100 leaves 50; two pieces at 30 cost 60
    // and are refused; one piece is paid and leaves 20. The goods has no limit here, so the
    // refusal for two depends on the price alone. A feature with its own copy of the balance would
    // still see 150 and sell both.
    Zel::DevServer::GuildFeature guild;
    guild.Configure(nlohmann::json::parse(R"({"guild": {"createCost": 100}})"));
    Zel::DevServer::RechargeFeature recharge;
    recharge.Configure(nlohmann::json::parse(R"({"recharge": {"goods": [
        {"id": 7, "type": 2, "price": [1, 104, 30], "gives": [[2, 5001, 1]]}]}})"));
    Zel::DevServer::ItemsFeature items;
    Zel::DevServer::DevAccount account;
    account.uid = "u";
    account.accountId = 1;
    account.character.diamonds = 150;
    Replies replies;

    P::CLIENT2LOBBY_CreateGuild_Req found;
    found.set_name("Owls");
    ASSERT_TRUE(Ask(guild, account, replies, P::CLIENT2LOBBY_CREATEGUILD_REQ, found));
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_CreateGuild_Ret>(P::LOBBY2CLIENT_CREATEGUILD_RET)->ret(), 0u);
    EXPECT_EQ(account.character.diamonds, 50u);

    P::CLIENT2LOBBY_ShopBuyGoods_Req buy;
    buy.set_shopid(7);
    buy.set_number(2);
    ASSERT_TRUE(Ask(recharge, account, replies, P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, buy));
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET)->ret(),
              Zel::DevServer::RechargeFeature::kCannotPay);
    buy.set_number(1);
    ASSERT_TRUE(Ask(recharge, account, replies, P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, buy));
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET)->ret(), 0u);
    EXPECT_EQ(account.character.diamonds, 20u);

    // All three features add to one message, as they would for one login. A feature that also
    // wrote the diamonds would make a second row, so the rows are counted as well as compared with
    // the 20 left.
    P::LOBBY2CLIENT_CharInfo info;
    // The list type is spelled out because the three pointers have different types, and a bare
    // braced list could not settle on the common base.
    for (Zel::DevServer::DevFeature* feature :
         std::initializer_list<Zel::DevServer::DevFeature*>{&guild, &recharge, &items})
        feature->AddToCharInfo(account, info);
    int sent = 0;
    for (const P::ClientBaseAttr& coin : info.coins())
        if (coin.attrtype() == P::CoinType_Diamonds) {
            ++sent;
            EXPECT_EQ(coin.attrval(), 20u);
        }
    EXPECT_EQ(sent, 1);
}

// --- payments the platform reports

struct Payment : ::testing::Test {
    Zel::DevServer::RechargeFeature feature;
    Zel::DevServer::DevAccount account;
    Replies replies;
    // Lines the feature reports through its event hook. A refused payment sends no frame, so its
    // reason can only be read here.
    std::vector<std::string> events;

    void SetUp() override {
        // Each goods serves a case. 5 gives diamonds, an item and gold, and has a limit per VIP
        // level, an end and an edition; 6 starts 600 seconds ahead, so it is not on offer yet; 7
        // is priced in diamonds, not money; 8 gives 4294967295, the largest uint32_t, which does
        // not fit on top of a balance above zero.
        feature.Configure(nlohmann::json::parse(R"({"recharge": {"goods": [
            {"id": 1, "type": 1, "price": [1, 121, 600], "gives": [[1, 104, 60]]},
            {"id": 5, "type": 5, "price": [1, 121, 650], "gives": [[1, 104, 100], [2, 5001, 5], [1, 103, 7]],
             "limit": "1;2", "end": 7200, "platform": 3},
            {"id": 6, "type": 5, "price": [1, 121, 100], "gives": [[1, 104, 1]], "start": 600},
            {"id": 7, "type": 2, "price": [1, 104, 30], "gives": [[2, 5001, 1]]},
            {"id": 8, "type": 1, "price": [1, 121, 600], "gives": [[1, 104, 4294967295]]}]}})"));
        feature.event = [this](std::string line) { events.push_back(std::move(line)); };
        // The expected totals in the tests build on these values: goods 5 takes diamonds from 50
        // to 150, gold from 10 to 17 and item 5001 from 3 to 8. VIP level 1 selects the second
        // number of the limit "1;2", so two purchases are allowed.
        account.accountId = 1001;
        account.character.vipLevel = 1;
        account.character.gold = 10;
        account.character.diamonds = 50;
        account.character.items = {{5001, 3}};
    }
    // Clears the frames first, so that a test can count and index those of this payment alone. The
    // events are kept; a test that counts them clears them itself. True means the goods belongs to
    // this feature, even if the payment was refused.
    bool Pay(uint32_t shopId) {
        replies.frames.clear();
        return feature.OnPayment(account, shopId, replies.Sink());
    }
    // Reads the purchase count from the login data, the way a client would learn it, which also
    // shows that the count was kept. Zero stands both for a goods not bought and for one without a
    // row.
    uint32_t Already(uint32_t shopId) {
        P::LOBBY2CLIENT_CharInfo info;
        feature.AddToCharInfo(account, info);
        for (const auto& row : info.chargeshop())
            if (row.shopid() == shopId)
                return row.already();
        return 0;
    }
    uint32_t Diamonds() const { return account.character.diamonds; }
};

TEST_F(Payment, APaidGoodsIsCreditedAndToldWithTheRechargeNotice) {
    ASSERT_TRUE(Pay(5));
    // Goods 5 changes coins and items, so both have a frame before the notice. Goods 1, further
    // down, gives no item and sends only two.
    ASSERT_EQ(replies.frames.size(), 3u);
    // What changed first, then the notice: the client's counters agree when the reward pop-up shows.
    EXPECT_EQ(replies.frames[0].first, static_cast<uint32_t>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE));
    EXPECT_EQ(replies.frames[1].first, static_cast<uint32_t>(P::LOBBY2CLIENT_SEND_THINGS_NTF));
    EXPECT_EQ(replies.frames[2].first, static_cast<uint32_t>(P::LOBBY2CLIENT_RECHARGE_NTF));
    auto update = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(update);
    // The coin rows hold new totals, not the amounts added: 50 + 100 = 150 diamonds and 10 + 7 =
    // 17 for the character's gold, which travels as CoinType_Copper.
    ASSERT_EQ(update->attrlist_size(), 2);
    EXPECT_EQ(update->attrlist(0).attrtype(), P::CoinType_Diamonds);
    EXPECT_EQ(update->attrlist(0).attrval(), 150u);
    EXPECT_EQ(update->attrlist(1).attrtype(), P::CoinType_Copper);
    EXPECT_EQ(update->attrlist(1).attrval(), 17u);
    auto things = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(things);
    ASSERT_EQ(things->items_size(), 1);
    EXPECT_EQ(things->items(0).templateid(), 5001u);
    // The total after the payment, 3 + 5 = 8. The notice below lists the same item with the 5 that
    // were given, so the two numbers must not be mixed up.
    EXPECT_EQ(things->items(0).totalnum(), 8u);
    auto notice = replies.Last<P::LOBBY2CLIENT_Recharge_Ntf>(P::LOBBY2CLIENT_RECHARGE_NTF);
    ASSERT_TRUE(notice);
    // Despite its name, dollar() carries the diamonds given, 100 here and 60 for goods 1; the
    // price of 650 is in money().
    EXPECT_EQ(notice->dollar(), 100u);
    EXPECT_EQ(notice->money(), 650u);
    EXPECT_EQ(notice->shopid(), 5u);
    ASSERT_EQ(notice->chargeshop_size(), 1);
    EXPECT_EQ(notice->chargeshop(0).shopid(), 5u);
    EXPECT_EQ(notice->chargeshop(0).already(), 1u);
    EXPECT_EQ(notice->chargeshop(0).price(), 650u);
    // One row for each entry of "gives", in the order of the data, so index 1 is the item between
    // the diamonds and the gold.
    ASSERT_EQ(notice->iapprize_size(), 3);
    EXPECT_EQ(notice->iapprize(1).sourcetype(), 2u);
    EXPECT_EQ(notice->iapprize(1).sourceid(), 5001u);
    EXPECT_EQ(notice->iapprize(1).sourcenum(), 5u);
    // Kept: the next login data says the same.
    EXPECT_EQ(Already(5), 1u);
    EXPECT_EQ(Diamonds(), 150u);
    EXPECT_EQ(account.character.items.at(5001), 8u);
    EXPECT_EQ(account.character.gold, 17u);
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("credited"), std::string::npos) << events.back();

    // A recharge good without items or gold: the diamonds alone.
    ASSERT_TRUE(Pay(1));
    ASSERT_EQ(replies.frames.size(), 2u);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_Recharge_Ntf>(P::LOBBY2CLIENT_RECHARGE_NTF)->dollar(), 60u);
    // 150 from the first payment plus 60. The balance runs on between payments because the
    // fixture's account is the same.
    EXPECT_EQ(Diamonds(), 210u);
}

// Two payments use up the VIP 1 limit and bring the diamonds to 250 before the refusals start. For
// goods 8 that balance matters: 250 + 4294967295 would wrap to 249 in 32 bits, so the payment has
// to be refused before anything is credited.
TEST_F(Payment, ARefusedPaymentSendsNothingAndChangesNothing) {
    ASSERT_TRUE(Pay(5));
    ASSERT_TRUE(Pay(5));  // the VIP 1 limit of 2
    struct Case {
        uint32_t shopId;
        const char* why;
    };
    for (const Case& c : {Case{5, "sold out"}, Case{7, "not paid with money"}, Case{6, "not on offer"},
                          Case{8, "largest value"}}) {
        // The state is copied before the payment, items included, since the comparison below needs
        // the old values and not a reference to the live map.
        const uint32_t diamonds = Diamonds(), already = Already(c.shopId), gold = account.character.gold;
        const auto items = account.character.items;
        events.clear();
        EXPECT_TRUE(Pay(c.shopId)) << c.shopId;  // the goods is this feature's: refused here
        EXPECT_TRUE(replies.frames.empty()) << c.shopId;
        // Exactly one line for each refusal. The assertion also guards events[0] in the checks
        // that follow.
        ASSERT_EQ(events.size(), 1u) << c.shopId;
        EXPECT_NE(events[0].find("refused"), std::string::npos) << events[0];
        EXPECT_NE(events[0].find(c.why), std::string::npos) << events[0];
        EXPECT_EQ(Diamonds(), diamonds) << c.shopId;
        EXPECT_EQ(Already(c.shopId), already) << c.shopId;
        EXPECT_EQ(account.character.gold, gold) << c.shopId;
        EXPECT_EQ(account.character.items, items) << c.shopId;
    }
    events.clear();
    // With an unknown goods the feature returns false and stays silent, leaving the report to its
    // caller. A line from here as well would report the same refusal twice.
    EXPECT_FALSE(Pay(99));  // not this feature's goods: the server refuses it
    EXPECT_TRUE(replies.frames.empty());
    EXPECT_TRUE(events.empty());
}

// The continued first recharge starts with the first payment: its notice follows the payment's and every
// later login bundle, with the steps in order, the current step and the seconds it has left.
TEST(RechargeDevServer, TheContinuedRechargeNoticeFollowsTheFirstPaymentAndEveryLaterLogin) {
    // The "prizes" of a step are nested by camp, then prize, then source. Step two gives camp 1
    // two prizes, the second with two sources, leaves camps 2 and 3 empty and gives camp 4 one
    // prize. The empty lists hold their places, so the last prize must arrive in chargeprize4 and
    // not move up.
    Zel::DevServer::RechargeFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"recharge": {
        "goods": [{"id": 1, "type": 1, "price": [1, 121, 600], "gives": [[1, 104, 60]]}],
        "continueCharge": {"index": 2, "seconds": 3600, "steps": [
            {"name": "one", "chargeType": 1, "chargeValue": [6], "prizes": [[[[1, 104, 60]]]]},
            {"name": "two", "chargeType": 2, "chargeValue": [6, 30], "skills": [11, 12],
             "prizes": [[[[1, 103, 1000]], [[1, 104, 100], [2, 5001, 1]]], [], [], [[[1, 104, 5]]]]}]}}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 7;
    Replies replies;
    feature.AddToLoginBundle(account, replies.Sink());
    // Without a payment the continued recharge has not started, so the login bundle must not
    // contain its notice.
    EXPECT_FALSE(replies.Last<P::LOBBY2CLIENTContinueChargeNtf>(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF));

    // Shared by the notice after the payment and the one at the later login, which must agree. An
    // ASSERT inside the lambda leaves only the lambda; the test itself goes on.
    auto check = [](const P::LOBBY2CLIENTContinueChargeNtf& ntf) {
        ASSERT_EQ(ntf.conf_size(), 2);
        EXPECT_EQ(ntf.index(), 2u);
        // The time left counts down from the configured 3600 seconds. The lower bound of 3590
        // allows the test ten seconds between the payment and the notice being built.
        EXPECT_LE(ntf.gettime(), 3600u);
        EXPECT_GE(ntf.gettime(), 3590u);
        EXPECT_EQ(ntf.conf(0).name(), "one");
        // Steps are numbered from 1, while conf() counts from 0: conf(0) is step 1, and the
        // current index 2 means conf(1).
        EXPECT_EQ(ntf.conf(0).index(), 1u);
        const P::ClientContinueCharge& two = ntf.conf(1);
        EXPECT_EQ(two.index(), 2u);
        EXPECT_EQ(two.name(), "two");
        EXPECT_EQ(two.chargetype(), 2u);
        EXPECT_EQ(std::vector<uint32_t>(two.chargevalue().begin(), two.chargevalue().end()),
                  (std::vector<uint32_t>{6, 30}));
        EXPECT_EQ(std::vector<uint32_t>(two.skillindex().begin(), two.skillindex().end()),
                  (std::vector<uint32_t>{11, 12}));
        ASSERT_EQ(two.chargeprize_size(), 2);
        ASSERT_EQ(two.chargeprize(1).source_size(), 2);
        EXPECT_EQ(two.chargeprize(1).source(1).sourceid(), 5001u);
        EXPECT_EQ(two.chargeprize2_size(), 0);
        ASSERT_EQ(two.chargeprize4_size(), 1);
        EXPECT_EQ(two.chargeprize4(0).source(0).sourcenum(), 5u);
    };
    replies.frames.clear();
    ASSERT_TRUE(feature.OnPayment(account, 1, replies.Sink()));
    ASSERT_FALSE(replies.frames.empty());
    EXPECT_EQ(replies.frames.back().first, static_cast<uint32_t>(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF));
    auto paid = replies.Last<P::LOBBY2CLIENTContinueChargeNtf>(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF);
    ASSERT_TRUE(paid);
    check(*paid);
    // Without this, Last() could find the payment's notice again and the check of the later login
    // would pass without a new one.
    replies.frames.clear();
    feature.AddToLoginBundle(account, replies.Sink());
    auto again = replies.Last<P::LOBBY2CLIENTContinueChargeNtf>(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF);
    ASSERT_TRUE(again);
    check(*again);

    // A step with more than four camps is refused when the data is read.
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"recharge": {"continueCharge": {"steps": [
        {"name": "x", "prizes": [[], [], [], [], []]}]}}})")),
                 std::runtime_error);
}

TEST_F(Payment, TheConfigurationRowCarriesTheGoodsEdition) {
    feature.AddToLoginBundle(account, replies.Sink());
    auto conf = replies.Last<P::LOBBY2CLIENTGlobalNtf>(P::LOBBY2CLIENT_GLOBAL_NTF);
    ASSERT_TRUE(conf);
    // All five goods are listed, including goods 6 whose sale has not begun, in the order of the
    // data: shop(0) is goods 1 and shop(1) is goods 5.
    ASSERT_EQ(conf->shop_size(), 5);
    EXPECT_EQ(conf->shop(0).platformtype(), 0u);  // every edition
    EXPECT_EQ(conf->shop(1).platformtype(), 3u);
    // Comparing the difference keeps the check independent of the moment from which the offsets
    // are counted.
    EXPECT_EQ(conf->shop(1).endtime() - conf->shop(1).starttime(), 7200u);
}

// A game connection of a test client: authenticates a character and reads what the server sends it.
class GameClient {
public:
    // The outcome of connect is kept for connected(), because a GoogleTest ASSERT cannot be used
    // in a constructor; the test checks it before it sends. The object owns the socket until its
    // destructor closes it.
    explicit GameClient(uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~GameClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }

    void Authenticate(uint64_t charId) {
        P::CLIENT2LOBBY_AuthReq req;
        req.set_charid(charId);
        req.set_devicename("test");
        req.set_devicetype("test");
        req.set_deviceuid("test");
        std::string body;
        P::Encode(req, &body);
        // The server's own encoder builds the frame, so the request follows the server's game
        // framing. MSG_NOSIGNAL turns a connection closed by the server into a failed assertion
        // instead of a SIGPIPE that would end the whole test program.
        const std::string bytes = Zel::DevServer::FrameServer::EncodeFrame(
            Zel::DevServer::FrameServer::Framing::Game, P::CLIENT2LOBBY_AUTH_TOEKN2_REQ, body);
        ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // Reads until a frame of `cmd` came or `wait` passed; true when it came.
    bool WaitFor(uint32_t cmd, std::chrono::milliseconds wait) {
        // One deadline for the whole call: each poll gets only the time still left, so a stream of
        // other frames cannot prolong the wait.
        const auto until = std::chrono::steady_clock::now() + wait;
        // Frames received earlier count too. Waiting for a command that has already come returns
        // true at once, without reading anything.
        while (!Has(cmd)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{m_fd, POLLIN, 0};
            // A timeout or an interrupted poll goes back to the top, where the remaining time
            // decides whether to stop.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            // Zero means the server closed the connection and a negative value is an error; either
            // way no more frames will come.
            if (n <= 0)
                return false;
            m_buffer.append(chunk, static_cast<size_t>(n));
            // A read may end in the middle of a frame or hold several. Every complete frame is cut
            // off the front and the rest waits for the next read. The 8-byte header holds the
            // total length, header included, then the command id: a total of 20 means 12 bytes of
            // body.
            while (m_buffer.size() >= 8) {
                int32_t total = 0;
                uint32_t id = 0;
                std::memcpy(&total, m_buffer.data(), 4);
                std::memcpy(&id, m_buffer.data() + 4, 4);
                // Testing for less than 8 first also catches a negative length, which would become
                // a huge number in the cast to size_t.
                if (total < 8 || m_buffer.size() < static_cast<size_t>(total))
                    break;
                m_frames.emplace_back(id, m_buffer.substr(8, static_cast<size_t>(total) - 8));
                m_buffer.erase(0, static_cast<size_t>(total));
            }
        }
        return true;
    }
    // Counts over the whole connection, since received frames are never dropped. It does not read
    // the socket; only WaitFor does.
    size_t Count(uint32_t cmd) const {
        size_t n = 0;
        for (const auto& f : m_frames) n += f.first == cmd;
        return n;
    }
    // Searches from the newest frame back. A frame that does not decode is passed over in favour
    // of an older one, and nullopt means that none could be read.
    template <class T>
    std::optional<T> Last(uint32_t cmd) const {
        for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
            if (it->first == cmd) {
                T msg;
                if (P::Decode(&msg, it->second.data(), it->second.size()))
                    return msg;
            }
        return std::nullopt;
    }

private:
    bool Has(uint32_t cmd) const { return Count(cmd) > 0; }
    int m_fd = -1;
    bool m_connected = false;
    // Bytes received but not yet cut into frames; between reads it may hold the beginning of one.
    std::string m_buffer;
    std::vector<std::pair<uint32_t, std::string>> m_frames;
};

TEST(PaymentCommand, ThePayingCharactersConnectionAloneHearsOfIt) {
    Zel::DevServer::DevServer::Options options;
    options.data = Zel::DevServer::DevServerData::FromJson(nlohmann::json::parse(R"({
        "heartbeatSeconds": 0,
        "accounts": {"ann": {"name": "Ann", "diamonds": 10}, "bob": {"name": "Bob", "diamonds": 10}},
        "recharge": {"goods": [
            {"id": 3001, "type": 1, "price": [1, 121, 600], "gives": [[1, 104, 60]]},
            {"id": 3101, "type": 2, "price": [1, 104, 30], "gives": [[2, 5001, 1]]}]}})"));
    Zel::DevServer::DevServer server(std::move(options));
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    // The accounts of the data file in the order of their user ids.
    constexpr uint32_t ann = 1001, bob = 1002;
    // The ports are asked for after Start has succeeded, and both clients are connected at the
    // same time, so a notice sent to the wrong connection would be seen.
    GameClient annClient(server.GamePort()), bobClient(server.GamePort());
    ASSERT_TRUE(annClient.connected() && bobClient.connected());
    annClient.Authenticate(ann);
    bobClient.Authenticate(bob);
    const auto wait = std::chrono::milliseconds(2000);
    // Both logins must be complete before the first payment, so that each character has a
    // connection to be told on and the frames of the login are not mistaken for those of a
    // payment.
    ASSERT_TRUE(annClient.WaitFor(P::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF, wait));
    ASSERT_TRUE(bobClient.WaitFor(P::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF, wait));
    server.TakeEvents();

    // Refused: nothing reaches either connection, and each refusal says why.
    for (const char* line : {"pay 1003 3001", "pay 1001 3999", "pay 1001 3101", "pay 1001", "pay x 3001",
                             "pay 1001 3001 2", "pay 1001 -3001", "pay 1001 99999999999"})
        server.PayCommand(line);
    // The features' own threads may still log from the logins: the payment lines alone are counted.
    std::vector<std::string> refusals;
    // Keeps the order in which the lines were logged, so refusals[0] belongs to the first command,
    // refusals[1] to the second and so on.
    for (std::string& event : server.TakeEvents())
        if (event.find("payment") != std::string::npos)
            refusals.push_back(std::move(event));
    ASSERT_EQ(refusals.size(), 8u);
    EXPECT_NE(refusals[0].find("no such character"), std::string::npos) << refusals[0];
    EXPECT_NE(refusals[1].find("no such goods"), std::string::npos) << refusals[1];
    EXPECT_NE(refusals[2].find("not paid with money"), std::string::npos) << refusals[2];
    // The other five do not have the form of the command: a missing shop id, a character id that
    // is no number, an extra word, a negative id, and 99999999999, which is above the 32-bit
    // maximum of 4294967295. They get the usage line rather than "no such goods".
    for (size_t i = 3; i < refusals.size(); ++i)
        EXPECT_NE(refusals[i].find("wants \"pay <character id> <shop id>\""), std::string::npos)
            << refusals[i];

    server.PayCommand("pay 1002 3001");
    ASSERT_TRUE(bobClient.WaitFor(P::LOBBY2CLIENT_RECHARGE_NTF, wait));
    auto notice = bobClient.Last<P::LOBBY2CLIENT_Recharge_Ntf>(P::LOBBY2CLIENT_RECHARGE_NTF);
    EXPECT_EQ(notice->shopid(), 3001u);
    EXPECT_EQ(notice->dollar(), 60u);
    EXPECT_EQ(notice->chargeshop(0).already(), 1u);
    // No separate wait is needed: the changed balance is sent ahead of the notice on the same
    // connection, so it has arrived once the notice has. Bob's 10 diamonds plus 60 make 70.
    auto diamonds = bobClient.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(diamonds);
    EXPECT_EQ(diamonds->attrlist(0).attrval(), 70u);
    EXPECT_EQ(bobClient.Count(P::LOBBY2CLIENT_RECHARGE_NTF), 1u);
    // That nothing comes can only be shown by letting time pass, so this wait is meant to run out.
    // It also reads whatever did arrive, which the count below depends on. As both look at the
    // whole connection, they cover the refused payments for Ann's character as well.
    EXPECT_FALSE(annClient.WaitFor(P::LOBBY2CLIENT_RECHARGE_NTF, std::chrono::milliseconds(300)));
    EXPECT_EQ(annClient.Count(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE), 0u);
    server.Stop();
}

// The data starts with two days signed and one make-up allowed. Today's sign-in is the third and
// the make-up uses the one allowance, so the order of the requests decides each answer.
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
    // Type 2 is the make-up and type 1 today's sign-in. The make-up is refused while today is
    // unsigned, although one is still owed.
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
    // The request refused at the start is now granted, because today is signed; it uses the single
    // make-up, and the next one fails.
    sign.set_signtype(2);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SIGNIN_REQ, sign);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_SignIn_Ret>(P::LOBBY2CLIENT_SIGNIN_RET)->ret(), 0u);
    Ask(feature, account, replies, P::CLIENT2LOBBY_SIGNIN_REQ, sign);  // no make-up left
    EXPECT_NE(replies.Last<P::LOBBY2CLIENT_SignIn_Ret>(P::LOBBY2CLIENT_SIGNIN_RET)->ret(), 0u);

    P::CLIENT2LOBBYGetPrizeReq prize;
    prize.set_choose(P::ePrizeGet_OnlineGift);
    prize.set_para(0);
    // The prize needs 300 seconds online and is asked for at once. The request is still the
    // feature's own, so it returns true and the refusal is in the reply.
    ASSERT_TRUE(Ask(feature, account, replies, P::CLIENT2LOBBY_GET_PRIZE_REQ, prize));
    auto notDue = replies.Last<P::LOBBY2CLIENTGetPrizeRet>(P::LOBBY2CLIENT_GET_PRIZE_RET);
    ASSERT_TRUE(notDue);
    EXPECT_EQ(notDue->ret(), Zel::DevServer::WelfareFeature::kNotDue);
    // The same command with another kind of prize: the feature decides by the choice inside the
    // request, not by the command alone, and leaves this one to others.
    prize.set_choose(P::ePrizeGet_ArenaScore);
    EXPECT_FALSE(Ask(feature, account, replies, P::CLIENT2LOBBY_GET_PRIZE_REQ, prize));  // not this feature's
}

}  // namespace
