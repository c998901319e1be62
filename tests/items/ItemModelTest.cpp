// The item model kept in step with the server's item messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/mapnew/ChapterAchievableController.h"
#include "engine/Random.h"
#include "engine/device/BridgeHost.h"
#include "items/bag/BagNewProxy.h"
#include "items/rewards/GetAwardView.h"
#include "protocol/proto/login.pb.h"
#include "tests/items/ItemsWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/reminder/ReminderFeed.h"

namespace {

using namespace ItemsTest;
using Zel::GetAward::View::GetAwardView;

// The analytics texts of used items, in order.
std::vector<std::string> UseEvents() {
    // Keeps only bridge calls with exactly three arguments whose second is ReportQuilloPlayEvent,
    // and returns the third of each. The size check comes first, so shorter calls are never
    // indexed out of range. Recorded calls pile up until ClearCalls, so a test that compares the
    // whole list clears them after its setup.
    std::vector<std::string> out;
    for (const auto& call : Engine::BridgeHost::Get().calls())
        if (call.args.size() == 3 && call.args[1] == "ReportQuilloPlayEvent")
            out.push_back(call.args[2]);
    return out;
}

TEST(ItemModel, TheLoginListFillsTheModelFirstRecordWinsAndUnknownIdsAreLogged) {
    ItemsWorld world;
    ZelTest::LogCapture log;
    // Four records leave two stacks: the second 5001 is ignored, so its count stays 3 and becomes
    // neither 9 nor 12, and 999 creates nothing.
    world.Login({{5001, 3}, {5001, 9}, {999, 4}, {31010201, 12}});
    EXPECT_EQ(world.items->Count(), 2u);
    EXPECT_EQ(world.items->GetItemCount(5001), 3u);
    EXPECT_EQ(world.items->GetItemCount(999), 0u);
    // For an id that is not held the count reads 0 while the info pointer is null, so callers of
    // GetItemInfo have to check it.
    EXPECT_EQ(world.items->GetItemInfo(999), nullptr);
    EXPECT_TRUE(log.Contains("without a config/item row"));
}

TEST(ItemModel, PageMasksSelectStacksAndTheDefaultOrderIsById) {
    ItemsWorld world;
    // The ids are given out of order on purpose, so a list that merely kept the login order would
    // fail the checks below.
    world.Login({{32003001, 1}, {31010201, 1}, {5001, 1}, {31010101, 1}});
    std::vector<uint32_t> ids;
    // The first argument is a bit mask of pages: 20 is 16 + 4, so bits 2 and 4 are selected. 5001
    // lies on neither and drops out, leaving three ids in ascending order.
    for (const auto& s : world.items->GetItemInfoListWithSorting(20, true)) ids.push_back(s->GetItemId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{31010101, 31010201, 32003001}));
    EXPECT_EQ(world.items->GetItemInfoList(1u << 3).size(), 1u);
    // Called without a mask, the list also contains 5001, which comes first as the lowest id
    // although it was third in the login list.
    EXPECT_EQ(world.items->GetItemInfoList().front()->GetItemId(), 5001u);
}

TEST(ItemModel, AddingKeepsTotalsCreatesStacksAndSkipsIdsWithoutARow) {
    ItemsWorld world;
    ZelTest::LogCapture log;
    world.Login({{5001, 3}});
    int events = 0;
    world.items->Event_AddItemHandler.Add(&events, [&](const ItemProxy::Records& r) { events += r.size(); });
    // The number in a record is the new total, not an increase: 5001 goes from 3 to 8, not to 11.
    world.items->AddItem(ItemsWorld::Records({{5001, 8}, {121000060, 0}, {999, 2}}));
    EXPECT_EQ(world.items->GetItemCount(5001), 8u);
    ASSERT_TRUE(world.items->GetItemInfo(121000060));  // a new stack of count 0 stays
    EXPECT_EQ(world.items->GetItemCount(121000060), 0u);
    EXPECT_EQ(world.items->GetItemInfo(999), nullptr);
    EXPECT_TRUE(log.Contains("has no config/item row"));
    // The count of 3 includes the record for 999, which made no stack, so a listener cannot assume
    // that each record it receives has an item behind it.
    EXPECT_EQ(events, 3);  // the event carries the server's records as they came
}

TEST(ItemModel, RemovingReportsTheUsedAmountAndDropsEmptyStacks) {
    ItemsWorld world;
    world.Login({{5001, 12}, {31010201, 4}, {32003001, 2}});
    // Has to come after Login and before RemoveItem, so that UseEvents sees only the calls made by
    // the removal.
    Engine::BridgeHost::Get().ClearCalls();
    int records = 0;
    world.items->Event_RemoveItemHandler.Add(&records,
                                             [&](const ItemProxy::Records& r) { records = r.size(); });
    // 12 -> 9 used 3; a total above the held count used nothing (no wrap); an id not held reports nothing.
    world.items->RemoveItem(ItemsWorld::Records({{5001, 9}, {31010201, 0}, {32003001, 7}, {125000002, 0}}));
    EXPECT_EQ(world.items->GetItemCount(5001), 9u);
    EXPECT_EQ(world.items->GetItemInfo(31010201), nullptr);
    // Totals are applied even when they rise: 2 becomes 7 here, while the reported use is held to
    // 0 instead of 2 - 7 wrapping round as unsigned.
    EXPECT_EQ(world.items->GetItemCount(32003001), 7u);
    // All four records reach the event, including the id that was not held, though only three of
    // them produce an analytics text.
    EXPECT_EQ(records, 4);
    EXPECT_EQ(UseEvents(),
              (std::vector<std::string>{" EventId=EVENT_NAME_USE_ITEM|ItemId=5001|Amount=3",
                                        " EventId=EVENT_NAME_USE_ITEM|ItemId=31010201|Amount=4",
                                        " EventId=EVENT_NAME_USE_ITEM|ItemId=32003001|Amount=0"}));
}

TEST(ItemModel, TheGameCoresAddAndRemoveNoticesChangeTheStacks) {
    ItemsWorld world;
    world.Login({{5001, 1}});
    P::LOBBY2CLIENT_SendThings add;
    P::ItemInfo* r = add.add_items();
    r->set_templateid(5001);
    r->set_totalnum(6);
    // The notice is delivered under its command name, so this covers the path from message to
    // model, not just AddItem. The total of 6 replaces the 1 held, giving 6 and not 7.
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SEND_THINGS_NTF), add);
    EXPECT_EQ(world.items->GetItemCount(5001), 6u);
    P::LOBBY2CLIENT_ReduceThings reduce;
    r = reduce.add_items();
    r->set_templateid(5001);
    // A total of 0 removes the stack altogether, so the info pointer is null afterwards.
    r->set_totalnum(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REDUCE_THINGS_NTF), reduce);
    EXPECT_EQ(world.items->GetItemInfo(5001), nullptr);
}

TEST(ItemModel, AnAcceptedSaleUpdatesStacksAndShowsItsRewards) {
    ItemsWorld world;
    world.Login({{5001, 5}});
    std::vector<uint32_t> codes;
    // The address of the local serves as the key of the handler, the same value that Remove takes
    // where a test unsubscribes by hand.
    world.items->Event_SaleItemHandler.Add(&codes, [&](uint32_t c) { codes.push_back(c); });
    P::LOBBY2CLIENT_SaleItemRet ret;
    ret.set_ret(0);
    // Sources are the rewards gained by the sale, while items are the new totals of the stacks
    // sold from. The two lists are filled separately and checked separately.
    P::ClientSource* s = ret.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(250);
    P::ItemInfo* left = ret.add_items();
    left->set_templateid(5001);
    left->set_totalnum(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_ITEM_RET), ret);
    EXPECT_EQ(world.items->GetItemInfo(5001), nullptr);
    EXPECT_EQ(codes, std::vector<uint32_t>{0});
    ASSERT_TRUE(world.ui->IsOpening(GetAwardView::PrefabPath));
    auto list = Zel::GetAward::Model::GetAwardProxy::Instance()->GetAwardList();
    // The size must be asserted, not just expected, because the next line dereferences the first
    // element.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(*list[0], Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 250));
}

// A refused sale shows its word and still applies what the reply lists: the server's counts are the truth.
TEST(ItemModel, ARefusedSaleShowsItsWordAndAppliesTheRepliesLists) {
    ItemsWorld world;
    world.Login({{5001, 5}});
    std::vector<uint32_t> codes;
    world.items->Event_SaleItemHandler.Add(&codes, [&](uint32_t c) { codes.push_back(c); });
    P::LOBBY2CLIENT_SaleItemRet ret;
    ret.set_ret(10140070);
    P::ItemInfo* left = ret.add_items();
    left->set_templateid(5001);
    left->set_totalnum(2);
    P::ClientSource* source = ret.add_sources();
    source->set_sourcetype(static_cast<uint32_t>(Zel::Game::EGameResType::RES));
    source->set_sourceid(103);
    source->set_sourcenum(30);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_ITEM_RET), ret);
    EXPECT_EQ(world.items->GetItemCount(5001), 2u);
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{"Cannot be sold"});
    ASSERT_TRUE(world.ui->IsOpening(GetAwardView::PrefabPath));
    auto list = Zel::GetAward::Model::GetAwardProxy::Instance()->GetAwardList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(*list[0], Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 30));
    // The sale event fires for refusals too and carries the reply's code, so a listener has to
    // compare it with 0 before treating the sale as done.
    EXPECT_EQ(codes, std::vector<uint32_t>{10140070});
}

// A refusal with empty lists, as the dev server sends it, changes nothing and opens no pop-up.
TEST(ItemModel, ARefusedSaleWithEmptyListsChangesNothing) {
    ItemsWorld world;
    world.Login({{5001, 5}});
    P::LOBBY2CLIENT_SaleItemRet ret;
    ret.set_ret(10140070);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_ITEM_RET), ret);
    EXPECT_EQ(world.items->GetItemCount(5001), 5u);
    EXPECT_FALSE(world.ui->IsOpening(GetAwardView::PrefabPath));
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{"Cannot be sold"});
}

TEST(ItemModel, AUseErrorWithoutServerTextShowsTheWordOfItsCode) {
    ItemsWorld world;
    int combines = 0;
    // A reply of type 1 raises this event once accepted, as the rewards test further down shows.
    // Both replies here are refusals, so the counter must stay at 0.
    world.items->Event_CombineChipHandler.Add(&combines, [&] { ++combines; });
    P::LOBBY2CLIENT_SynItemRet ret;
    ret.set_ret(10140070);
    ret.set_type(1);
    ret.set_useditemid(32003001);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SYN_ITEM_RET), ret);
    // The same message is sent again, so type and item id carry over. Only the code and the
    // server's text change, and that text is shown in place of a word looked up from code 5.
    ret.set_ret(5);
    ret.set_err_str("server says no");
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SYN_ITEM_RET), ret);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{"Cannot be sold", "server says no"}));
    EXPECT_EQ(combines, 0);
}

// A use or combine reply ends the bag's batch of changes; a refused one leaves it to the next message.
TEST(ItemModel, AnAcceptedUseOrCombineReplyEndsTheBagsBatch) {
    ItemsWorld world;
    auto* bag = Zel::BagNew::Model::BagNewProxy::Instance();
    ASSERT_NE(bag, nullptr);
    int batches = 0;
    bag->refreshItemsDelegate.Add(&batches, [&] { ++batches; });
    P::LOBBY2CLIENT_SynItemRet ret;
    ret.set_ret(5);
    ret.set_type(1);
    ret.set_useditemid(32003001);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SYN_ITEM_RET), ret);
    EXPECT_EQ(batches, 0);
    // Only the code differs from the refused reply, so the single batch counted below comes from
    // acceptance alone.
    ret.set_ret(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SYN_ITEM_RET), ret);
    EXPECT_EQ(batches, 1);
    // The bag proxy is reached through Instance() and can outlive this test, so the handler is
    // removed before the counter it captures by reference goes out of scope.
    bag->refreshItemsDelegate.Remove(&batches);
}

TEST(ItemModel, UseRepliesShowRewardsExceptTheHiddenStaminaAndFreeTries) {
    ItemsWorld world;
    // The first three parameters describe the reward and the last one is the type of the reply
    // itself. Each call sends an accepted reply with exactly one reward.
    auto reply = [&](uint32_t type, uint32_t id, uint32_t n, uint32_t kind) {
        P::LOBBY2CLIENT_SynItemRet ret;
        ret.set_ret(0);
        ret.set_type(kind);
        ret.set_useditemid(121000060);
        P::ClientSource* s = ret.add_items();
        s->set_sourcetype(type);
        s->set_sourceid(id);
        s->set_sourcenum(n);
        world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SYN_ITEM_RET), ret);
    };
    int combines = 0;
    world.items->Event_CombineChipHandler.Add(&combines, [&] { ++combines; });
    auto& store = Zel::MapNew::Controller::ChapterAchievableController::getInstance();
    // The flag works once: the next reply with resource 102 opens no pop-up and sets the flag back
    // to false, which also leaves the shared controller clean for later tests.
    store.is_hide_baozi_reward = true;
    reply(1, 102, 60, 2);
    EXPECT_FALSE(store.is_hide_baozi_reward);
    EXPECT_FALSE(world.ui->IsOpening(GetAwardView::PrefabPath));
    // Resource 124 is announced as a fly text ending in the amount, here 3, and not in the pop-up.
    reply(1, 124, 3, 2);
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{"Free3"});
    EXPECT_FALSE(world.ui->IsOpening(GetAwardView::PrefabPath));
    // An ordinary item reward does open the pop-up. This reply has to come last, since the checks
    // before it rely on the view still being closed. It is also the only one of type 1, hence one
    // combine event in all.
    reply(2, 5001, 2, 1);
    EXPECT_TRUE(world.ui->IsOpening(GetAwardView::PrefabPath));
    EXPECT_EQ(combines, 1);
}

TEST(ItemModel, SendersBuildTheItemRequests) {
    ItemsWorld world;
    world.Login({{5001, 7}, {31010201, 3}});
    // The caller passes ids only; the sender fills in the whole held count of each, so 5001 goes
    // out with 7 and 31010201 with 3.
    world.itemController->SendMsg_C2S_SaleItem(std::vector<uint64_t>{5001, 31010201, 999});
    // Unlike the sale, this request is sent although 125000002 is not held. The type Use arrives
    // as composetype 2, the 4 as the item count and the last 2 as the chosen index.
    world.itemController->SendMsg_C2S_CombineItem(125000002, ItemController::ECombineType::Use, 4, 2);
    auto sales = world.Sent<P::CLIENT2LOBBY_SaleItemReq>();
    ASSERT_EQ(sales.size(), 1u);
    ASSERT_EQ(sales[0]->items_size(), 2);  // the id not held is left out
    EXPECT_EQ(sales[0]->items(0).totalnum(), 7u);
    EXPECT_EQ(sales[0]->items(1).totalnum(), 3u);
    auto uses = world.Sent<P::CLIENT2LOBBY_SynItemReq>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]->composetype(), 2u);
    EXPECT_EQ(uses[0]->itemnum(), 4u);
    EXPECT_EQ(uses[0]->usegotidx(), 2u);
}

TEST(ItemModel, TheMainScreensRedDotsReadTheModel) {
    ItemsWorld world;
    auto& feed = Zel::UI::ReminderFeed::Get();
    std::vector<std::string> changed;
    feed.changed.Add(&changed, [&](const std::string& name) { changed.push_back(name); });
    // Read before Login, so the true result further down is known to come from the items and not
    // from a dot that was already lit.
    EXPECT_FALSE(feed.Test(ItemProxy::REMINDER_HAS_CONSUME_ITEM));
    world.Login({{121000060, 1}, {31010201, 10}});
    EXPECT_TRUE(feed.Test(ItemProxy::REMINDER_HAS_CONSUME_ITEM));
    EXPECT_TRUE(feed.Test(ItemProxy::REMINDER_HAS_HERO_SOUL_CAN_COMBINE));
    // Searches for the name instead of comparing the whole list, because other reminders may
    // report changes during the same login.
    EXPECT_NE(std::find(changed.begin(), changed.end(), ItemProxy::REMINDER_HAS_CONSUME_ITEM), changed.end());
    feed.changed.Remove(&changed);
}

TEST(ItemModel, HeroOrdersRewardsComeInAnOrderOfTheInjectedSource) {
    ItemsWorld world;
    // The model is given a pointer to this source, so the source has to stay alive while
    // ShowHeroView uses it.
    Engine::RandomSource random(3);
    world.items->randomSource = &random;
    ItemProxy::Sources sources;
    for (uint32_t id : {101u, 102u, 105u}) {
        P::ClientSource* s = sources.Add();
        s->set_sourcetype(3);
        s->set_sourceid(id);
        s->set_sourcenum(1);
    }
    auto order = world.items->ShowHeroView(sources);
    // A second source with the same seed is needed because the first may have advanced during the
    // call above; reusing it could give another order.
    Engine::RandomSource again(3);
    world.items->randomSource = &again;
    auto same = world.items->ShowHeroView(sources);
    ASSERT_EQ(order.size(), 3u);
    std::vector<uint32_t> a, b;
    for (size_t i = 0; i < 3; ++i) {
        a.push_back(order[i].id);
        b.push_back(same[i].id);
        EXPECT_TRUE(order[i].bNewHero);
    }
    // The order is compared before sorting, since sorting would hide a difference. The sorted copy
    // then shows that shuffling neither lost nor repeated a hero.
    EXPECT_EQ(a, b);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<uint32_t>{101, 102, 105}));
}

}  // namespace
