// The dev server's item answers: sales, item use and choose-one picks, combining and its cost, checked before
// anything changes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "game/CSVCells.h"
#include "game/CSVTable.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ItemsFeature;

using Replies = ZelTest::FeatureReplies;

// Each test gets a fresh fixture, so the feature, the account and the collected replies start
// anew. A test sends a request with Ask, then checks two sides: the replies and the account the
// feature changed in place. Replies pile up over several Asks in one test, so a test that must
// prove something was not sent clears replies.frames first.
struct ItemsDevServer : ::testing::Test {
    ItemsFeature feature;
    Zel::DevServer::DevAccount account;
    Replies replies;

    void SetUp() override {
        // A reward or cost is [type, id, count]. The tests below show type 1 credited to the
        // character's base values (id 103 is gold), type 2 as an item and type 3 as a hero. So
        // using one 9 can give 100 gold or two of item 5001, and ten pieces of 31 give hero 103.
        feature.Configure(nlohmann::json::parse(R"({"items": {
            "sellPrice": {"5001": 50},
            "use": {"9": [[1, 103, 100], [2, 5001, 2]]},
            "combine": {"31": {"need": 10, "gives": [3, 103, 1]}}}})"));
        account.character.gold = 10;
        // The counts leave room for both sides of each limit: four of 5001 allow a sale of 3 and
        // refuse one of 5, item 7 is held but has no price, and 20 pieces of 31 are enough for
        // exactly two combinings.
        account.character.items = {{5001, 4}, {9, 3}, {7, 1}, {31, 20}};
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // A fatal assertion in a helper ends only the helper, so the test goes on after it. That
        // is why the tests check the reply they fetch before they read it.
        ASSERT_TRUE(replies.AskFeature(feature, account, cmd, req));
    }
    // Each pair is an item id and the number to sell. In the request totalnum carries the number
    // sold, while in the answer the same field carries the number left.
    static P::CLIENT2LOBBY_SaleItemReq Sale(std::vector<std::pair<uint32_t, uint32_t>> list) {
        P::CLIENT2LOBBY_SaleItemReq req;
        for (auto [id, n] : list) {
            P::ItemInfo* r = req.add_items();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        return req;
    }
};

// Three of the four 5001 go at 50 each: sourcenum reports the 150 earned, while the base value
// update reports the new total, 10 + 150 = 160.
TEST_F(ItemsDevServer, ASalePaysGoldAndReportsTheNewTotals) {
    Ask(P::CLIENT2LOBBY_SALE_ITEM_REQ, Sale({{5001, 3}}));
    auto ret = replies.Last<P::LOBBY2CLIENT_SaleItemRet>(P::LOBBY2CLIENT_SALE_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->items_size(), 1);
    EXPECT_EQ(ret->items(0).totalnum(), 1u);
    ASSERT_EQ(ret->sources_size(), 1);
    EXPECT_EQ(ret->sources(0).sourcenum(), 150u);
    EXPECT_EQ(account.character.gold, 160u);
    auto gold = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->attrlist(0).attrval(), 160u);
}

// The third case puts a sellable entry before the bad one, so a server that sold entry by entry
// would already have taken a 5001 and paid 50 gold before it refused.
TEST_F(ItemsDevServer, ARefusedSaleChangesNothing) {
    // columns: request, refusal word
    const std::pair<std::vector<std::pair<uint32_t, uint32_t>>, uint32_t> cases[] = {
        {{{7, 1}}, ItemsFeature::kCannotSell},             // no price
        {{{5001, 5}}, ItemsFeature::kNotHeld},             // more than held
        {{{5001, 1}, {7, 1}}, ItemsFeature::kCannotSell},  // one bad entry refuses the whole sale
        {{}, ItemsFeature::kNotHeld},
    };
    // The account is not reset between the cases, so the two checks after the loop cover all of
    // them: a change made by any refused sale would still show there.
    for (const auto& [list, word] : cases) {
        Ask(P::CLIENT2LOBBY_SALE_ITEM_REQ, Sale(list));
        auto ret = replies.Last<P::LOBBY2CLIENT_SaleItemRet>(P::LOBBY2CLIENT_SALE_ITEM_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), word);
        EXPECT_EQ(ret->sources_size(), 0);
    }
    EXPECT_EQ(account.character.items.at(5001), 4u);
    EXPECT_EQ(account.character.gold, 10u);
}

TEST_F(ItemsDevServer, UsingAChooseOneItemGivesTheChosenEntryOnly) {
    P::CLIENT2LOBBY_SynItemReq req;
    req.set_itemid(9);
    // Item use and combining share this request; composetype 2 uses the item and 1 combines its
    // pieces.
    req.set_composetype(2);
    req.set_itemnum(2);
    // The index counts from 1, so 2 picks [2, 5001, 2], the second entry. Using two of item 9
    // doubles it to four.
    req.set_usegotidx(2);
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->items_size(), 1);
    EXPECT_EQ(ret->items(0).sourceid(), 5001u);
    // sourcenum is the amount given by this use, 2 * 2 = 4. The totalnum in the notices further
    // down is what the account holds afterwards: 3 - 2 = 1 of item 9 and 4 + 4 = 8 of 5001.
    EXPECT_EQ(ret->items(0).sourcenum(), 4u);
    EXPECT_EQ(account.character.items.at(9), 1u);
    EXPECT_EQ(account.character.items.at(5001), 8u);
    auto reduce = replies.Last<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF);
    ASSERT_TRUE(reduce);
    EXPECT_EQ(reduce->items(0).totalnum(), 1u);
    auto add = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->items(0).totalnum(), 8u);
}

// Stamina and energy from an item are credited like gold, and one update reports every base value changed.
TEST_F(ItemsDevServer, UsingAnItemCreditsTheBaseResourcesItGives) {
    // No index is set in this request, so every entry of the use list is given, not one of them.
    // Id 999 matches no base value the server keeps; it must neither fail the use nor appear in
    // the update.
    feature.Configure(nlohmann::json::parse(R"({"items": {
        "use": {"9": [[1, 102, 60], [1, 115, 5], [1, 103, 100], [1, 999, 7]]}}})"));
    account.character.stamina = 4;
    // One below the largest value, so the 2 * 5 energy from the item would wrap round to 8 if it
    // were added plainly.
    account.character.energy = 0xfffffffe;
    P::CLIENT2LOBBY_SynItemReq req;
    req.set_itemid(9);
    req.set_composetype(2);
    req.set_itemnum(2);
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    // 4 + 2 * 60 = 124 stamina; in the same way the gold comes to 10 + 2 * 100 = 210.
    EXPECT_EQ(account.character.stamina, 124u);
    EXPECT_EQ(account.character.energy, 0xffffffffu);  // held at the largest value, never wrapped
    EXPECT_EQ(account.character.gold, 210u);
    auto update = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(update);
    std::map<uint32_t, uint32_t> values;
    // Collecting the update into a map makes the comparison independent of the order of the
    // attributes, and comparing the whole map also catches an extra one, such as an entry for 999.
    for (const auto& a : update->attrlist()) values[a.attrtype()] = a.attrval();
    EXPECT_EQ(values,
              (std::map<uint32_t, uint32_t>{
                  {P::CoinType_TiLi, 124}, {P::CoinType_Energy, 0xffffffffu}, {P::CoinType_Copper, 210}}));
}

TEST_F(ItemsDevServer, ACombinedHeroJoinsTheAccountOnce) {
    P::CLIENT2LOBBY_SynItemReq req;
    req.set_itemid(31);
    req.set_composetype(1);
    req.set_itemnum(1);
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->items_size(), 1);
    EXPECT_EQ(ret->items(0).sourcetype(), 3u);
    auto add = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(add);
    ASSERT_EQ(add->heros_size(), 1);
    EXPECT_EQ(add->heros(0).templateid(), 103u);
    ASSERT_EQ(account.character.heroes.size(), 1u);
    EXPECT_EQ(account.character.items.at(31), 10u);
    // Without this the notice of the first combining could stand in for the second one's. The 10
    // pieces left are just enough to combine again; the notice still comes, but without a hero,
    // because 103 is already held.
    replies.frames.clear();
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    add = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->heros_size(), 0);
    EXPECT_EQ(account.character.heroes.size(), 1u);
}

// A hero the server hands out comes at the star the data names for it (its table's base star), not below it;
// a hero the data names no star for comes at 0. The star reaches both the notice and the account.
TEST_F(ItemsDevServer, AGrantedHeroComesAtTheStarTheDataNames) {
    const struct {
        const char* stars;
        uint32_t expected;
    } cases[] = {{R"({"hero": {"grantStars": {"103": 5}}})", 5u},
                 {R"({"hero": {"grantStars": {"104": 5}}})", 0u},
                 {R"({})", 0u}};
    for (const auto& c : cases) {
        // The stars are state outside the feature and the fixture, and each call replaces the
        // whole table. The second case names only hero 104, so 103 must fall back to 0 although
        // the case before gave it 5.
        Zel::DevServer::SetGrantStars(nlohmann::json::parse(c.stars));
        // A hero already held is not granted again, so the list has to be emptied for each case.
        // The pieces are refilled too: three combinings need 30, and the fixture holds 20.
        account.character.heroes.clear();
        account.character.items[31] = 20;
        replies.frames.clear();
        P::CLIENT2LOBBY_SynItemReq req;
        req.set_itemid(31);
        req.set_composetype(1);
        req.set_itemnum(1);
        Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
        auto add = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
        ASSERT_TRUE(add) << c.stars;
        ASSERT_EQ(add->heros_size(), 1) << c.stars;
        EXPECT_EQ(add->heros(0).evolutionlevel(), c.expected) << c.stars;
        ASSERT_EQ(account.character.heroes.size(), 1u) << c.stars;
        EXPECT_EQ(account.character.heroes[0].star, c.expected) << c.stars;
    }
    // The table outlives this test, so it is emptied to keep the stars from reaching heroes
    // granted in later tests.
    Zel::DevServer::SetGrantStars(nlohmann::json::object());
}

TEST(ItemsGrantStars, MalformedStarsAreRefusedAndKeepTheStarsBefore) {
    // A known star is set first so that each refused call can be shown to leave it alone. The -1
    // case names the same hero 42, so a value stored before it was checked would show up.
    Zel::DevServer::SetGrantStars(nlohmann::json::parse(R"({"hero": {"grantStars": {"42": 5}}})"));
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hero": {"grantStars": [42, 5]}})", "grantStars wants"},
        {R"({"hero": {"grantStars": {"x": 5}}})", "is not a number"},
        {R"({"hero": {"grantStars": {"42": -1}}})", "wants a number of 0 or more"},
    };
    for (const auto& [text, reason] : cases) {
        // Stays empty if nothing is thrown, and then the search for the reason fails. Input that
        // is wrongly accepted is therefore reported as well.
        std::string error;
        try {
            Zel::DevServer::SetGrantStars(nlohmann::json::parse(text));
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
        EXPECT_EQ(Zel::DevServer::GrantStar(42), 5u) << text;
    }
    Zel::DevServer::SetGrantStars(nlohmann::json::object());
    EXPECT_EQ(Zel::DevServer::GrantStar(42), 0u);
}

// The pieces of 31 combine into a hero for 500 gold and one piece of 5001, as the item's row names it.
struct CostlyCombine : ItemsDevServer {
    void SetUp() override {
        // The base set-up must run first: it fills the account and configures the plain data, and
        // the lines below then replace the data and the gold and add two kinds of pieces.
        ItemsDevServer::SetUp();
        // Item 33 names gold twice, so one combining costs 300 + 300 = 600. Item 34 asks for a
        // cost of type 4, which the server cannot take from the account.
        feature.Configure(nlohmann::json::parse(R"({"items": {
            "combine": {"31": {"need": 10, "gives": [3, 103, 1], "cost": [[1, 103, 500], [2, 5001, 1]]},
                        "33": {"need": 2, "gives": [2, 9, 1], "cost": [[1, 103, 300], [1, 103, 300]]},
                        "34": {"need": 1, "gives": [2, 9, 1], "cost": [[4, 3001, 1]]}}}})"));
        account.character.gold = 600;
        account.character.items[33] = 4;
        account.character.items[34] = 1;
    }
    void Combine(uint32_t id) {
        P::CLIENT2LOBBY_SynItemReq req;
        req.set_itemid(id);
        req.set_composetype(1);
        req.set_itemnum(1);
        Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    }
};

// One combining of 31 takes 500 of the 600 gold, 10 of the 20 pieces and one of the four 5001.
TEST_F(CostlyCombine, CombiningTakesTheCostWithThePieces) {
    Combine(31);
    auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(account.character.gold, 100u);
    EXPECT_EQ(account.character.items.at(31), 10u);
    EXPECT_EQ(account.character.items.at(5001), 3u);
    ASSERT_EQ(account.character.heroes.size(), 1u);
    auto gold = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(gold);
    ASSERT_EQ(gold->attrlist_size(), 1);
    EXPECT_EQ(gold->attrlist(0).attrtype(), static_cast<uint32_t>(P::CoinType_Copper));
    EXPECT_EQ(gold->attrlist(0).attrval(), 100u);
    // The pieces and the cost item may be reported in separate notices, so the totals left are
    // gathered over all of them before comparing.
    std::map<uint32_t, uint32_t> left;
    for (const auto& r : replies.All<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF))
        for (const auto& item : r.items()) left[item.templateid()] = item.totalnum();
    EXPECT_EQ(left, (std::map<uint32_t, uint32_t>{{31, 10}, {5001, 3}}));
}

TEST_F(CostlyCombine, ACombiningShortOfItsCostChangesNothing) {
    // columns: item, gold held, refusal word
    const struct {
        // Each amount of gold isolates one reason: 499 is one short of 500, 599 covers either 300
        // of item 33 but not their sum of 600, and 600 is plenty for item 34, so only its kind of
        // cost can refuse it.
        uint32_t item, gold, word;
    } cases[] = {
        {31, 499, ItemsFeature::kNoGold},   // short of the gold
        {33, 599, ItemsFeature::kNoGold},   // a cost named twice needs its sum
        {34, 600, ItemsFeature::kNotHeld},  // a kind of cost this server keeps nowhere
    };
    for (const auto& c : cases) {
        account.character.gold = c.gold;
        // A copy of the whole item map, so that a change to any item is noticed, not just to the
        // pieces or the cost.
        const auto items = account.character.items;
        replies.frames.clear();
        Combine(c.item);
        auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
        ASSERT_TRUE(ret) << c.item;
        EXPECT_EQ(ret->ret(), c.word) << c.item;
        EXPECT_EQ(ret->items_size(), 0) << c.item;
        EXPECT_EQ(account.character.gold, c.gold) << c.item;
        EXPECT_EQ(account.character.items, items) << c.item;
        EXPECT_TRUE(account.character.heroes.empty()) << c.item;
        EXPECT_EQ(replies.frames.size(), 1u) << c.item << ": only the refusal is sent";
    }
    // Short of the other item of the cost.
    account.character.gold = 600;
    // The gold is enough and the pieces are there, so only the missing 5001 can refuse this one.
    // Gold and pieces must both be untouched, which means the whole cost is checked before any
    // part of it is taken.
    account.character.items.erase(5001);
    replies.frames.clear();
    Combine(31);
    EXPECT_EQ(replies.Expect<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET).ret(),
              ItemsFeature::kNotHeld);
    EXPECT_EQ(account.character.gold, 600u);
    EXPECT_EQ(account.character.items.at(31), 20u);
}

// Making two of item 33 takes 2 * 2 = 4 pieces and 2 * 600 = 1200 gold. With 1199 the request is
// refused as a whole instead of making the one that could be paid for.
TEST_F(CostlyCombine, ACompoundTakesTheCostForEveryPiece) {
    P::CLIENT2LOBBY_SynWakeEquip_Req req;
    req.set_itemid(33);
    req.set_itemnum(2);
    req.set_operate(0);
    account.character.gold = 1199;
    Ask(P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ, req);
    EXPECT_EQ(replies.Expect<P::LOBBY2CLIENT_SynWakeEquip_Ret>(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET).ret(),
              ItemsFeature::kNoGold);
    EXPECT_EQ(account.character.gold, 1199u);
    EXPECT_EQ(account.character.items.at(33), 4u);
    account.character.gold = 1200;
    Ask(P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ, req);
    EXPECT_EQ(replies.Expect<P::LOBBY2CLIENT_SynWakeEquip_Ret>(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET).ret(), 0u);
    EXPECT_EQ(account.character.gold, 0u);
    // An item used up leaves the map instead of staying with a count of 0. The two made are added
    // to the three of item 9 already held.
    EXPECT_EQ(account.character.items.count(33), 0u);
    EXPECT_EQ(account.character.items.at(9), 5u);
}

// The shipped data's combinings are the item table's: pieces needed, what they give and the cost the client
// shows (and checks) before it asks.
TEST(ItemsShippedData, EveryCombiningIsTheItemRowsOwn) {
    const nlohmann::json dev =
        nlohmann::json::parse(std::ifstream(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json"));
    std::ifstream file(std::string(ZEL_SOURCE_DIR) + "/content/config/item.csv");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Zel::Game::CSVTable table;
    ASSERT_TRUE(table.Load("config/item", text));
    const auto idColumn = table.ColumnIndex("ItemID"), needColumn = table.ColumnIndex("PointComItemVal"),
               givesColumn = table.ColumnIndex("PointComItemID"),
               costColumn = table.ColumnIndex("ComposeCost");
    // The column indexes are dereferenced below, so a renamed or missing column has to stop the
    // test here.
    ASSERT_TRUE(idColumn && needColumn && givesColumn && costColumn);
    // Writes each [type, id, count] as text, so [3, 103, 1] becomes "3:103:1", the form the parsed
    // table cells are compared in.
    auto sources = [](const nlohmann::json& list) {
        std::vector<std::string> out;
        for (const auto& s : list)
            out.push_back(std::to_string(s[0].get<uint32_t>()) + ":" + std::to_string(s[1].get<uint32_t>()) +
                          ":" + std::to_string(s[2].get<uint32_t>()));
        return out;
    };
    auto cells = [](std::string_view cell) {
        std::vector<std::string> out;
        for (const auto& r : Zel::Game::CSVCells::ParseGameResData(cell)) out.push_back(r.ToString());
        return out;
    };
    const nlohmann::json& combine = dev.at("items").at("combine");
    // With no combinings the loop below would check nothing and still pass.
    ASSERT_FALSE(combine.empty());
    // The check runs from the server's data to the table: each combining needs a matching row, but
    // a row without a combining is not reported.
    for (const auto& [id, entry] : combine.items()) {
        size_t row = 0;
        while (row < table.RowCount() && table.Cells(row)[*idColumn] != id) ++row;
        // The search ends at RowCount when no row matches, so this must stop the test before the
        // row is read.
        ASSERT_LT(row, table.RowCount()) << id << " has no item row";
        const auto& c = table.Cells(row);
        EXPECT_EQ(std::to_string(entry.at("need").get<uint32_t>()), c[*needColumn]) << id;
        const std::vector<std::string> gives = cells(c[*givesColumn]);
        ASSERT_FALSE(gives.empty()) << id;
        // The server's entry holds a single reward, so it is wrapped in a list for the helper and
        // compared with the first reward of the cell only.
        EXPECT_EQ(sources(nlohmann::json::array({entry.at("gives")})),
                  std::vector<std::string>{gives.front()})
            << id;
        // A combining without a cost counts as an empty list, so it matches only a row whose cost
        // cell yields nothing; a cost missing on either side fails.
        EXPECT_EQ(sources(entry.value("cost", nlohmann::json::array())), cells(c[*costColumn])) << id;
    }
}

TEST_F(ItemsDevServer, MalformedItemDataIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([1])", "items: wants an object"},
        {R"({"sellPrice": {"x": 5}})", "is not a number"},
        {R"({"use": {"9": [[1, 2]]}})", "a reward wants [type, id, count]"},
        {R"({"combine": {"9": {"need": 2}}})", "wants {\"need\""},
        {R"({"combine": {"9": {"need": 2, "gives": [2, 5, 1], "cost": 5}}})", "wants a list"},
        {R"({"combine": {"9": {"need": 2, "gives": [2, 5, 1], "cost": [[1, 103]]}}})", "[type, id, count]"},
        {R"({"combine": {"9": {"need": 2, "gives": [2, 5, 1], "cost": [[2, 9, 1]]}}})",
         "names its own pieces"},
    };
    for (const auto& [text, reason] : cases) {
        // A new feature for each case, so nothing configured by an earlier one can affect the
        // result. The last case is well formed but lists item 9 as a cost of combining item 9,
        // which is refused because the pieces are already taken through "need".
        ItemsFeature f;
        std::string error;
        try {
            f.Configure(nlohmann::json{{"items", nlohmann::json::parse(text)}});
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
