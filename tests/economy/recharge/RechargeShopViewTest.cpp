// The recharge window, its good cards, the VIP screen and the daily recharge pop-up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "economy/recharge/EveryDayRechargeView.h"
#include "economy/recharge/RechargeGiftView.h"
#include "economy/recharge/RechargeShopView.h"
#include "economy/recharge/RechargeVipDetailView.h"
#include "economy/recharge/VipBlock.h"
#include "engine/device/BridgeHost.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/VipData.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "tests/support/PopUpClose.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace {

using namespace RechargeTest;
using Zel::Game::EBaseResType;
using Zel::Recharge::View::GoodTemplateView;
using Zel::Recharge::View::RechargeShopView;
using Zel::Recharge::View::RechargeVipDetailView;
using Zel::Recharge::View::VipBlock;
using Zel::Recharge::View::VIPGiftView;

// Adds to the recharge world what the window tests share: opening a tab, counting payments,
// answering a purchase and reading the ids of the listed cards. Views are read after Step, since
// the list is built over frames.
struct ShopViewWorld : RechargeWorld {
    RechargeShopView* Open(int32_t tab = 0) {
        auto* view = RechargeShopView::Open(tab);
        Step();
        Step();
        return view;
    }
    // A payment is a platform call of three arguments whose second is "Pay"; other calls don't
    // count. The host keeps its calls, so a test clears them before the part it wants to measure.
    int Payments() const {
        int paid = 0;
        for (const auto& call : Engine::BridgeHost::Get().calls())
            paid += call.args.size() == 3 && call.args[1] == "Pay" ? 1 : 0;
        return paid;
    }
    // Only a success, ret 0, carries a counters row with the new count; a refusal names the shop
    // id alone. The frame at the end lets the window react before the test looks at it.
    void BuyReply(uint32_t ret, uint32_t shopId, uint32_t already) {
        P::LOBBY2CLIENT_ShopBuyGoods_Ret reply;
        reply.set_ret(ret);
        reply.set_shopid(shopId);
        if (ret == 0)
            *reply.add_chargeshop() = Counter(shopId, already);
        Deliver(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET, reply);
        Step();
    }
    // Gives the ids in the order of the cards, so a comparison checks the sorting as well as the
    // selection.
    std::vector<uint32_t> Cards(RechargeShopView* view) const {
        std::vector<uint32_t> ids;
        for (GoodTemplateView* card : view->GoodList()) ids.push_back(card->GoodsInfo()->ShopId());
        return ids;
    }
};

TEST(RechargeShopView, MoneyIsWrittenInWholeUnitsOrWithTwoDecimals) {
    struct Case {
        uint64_t cents;
        const char* text;
    };
    // Covers whole amounts, zero, less than one unit, a trailing zero that must stay ("6.50", not
    // "6.5") and the thousands comma.
    const Case cases[] = {{600, "6"}, {0, "0"}, {99, "0.99"}, {650, "6.50"}, {123456, "1,234.56"}};
    for (const Case& c : cases)
        EXPECT_EQ(Zel::Recharge::Model::RechargeShopGoodsInfo::DisplayCents(c.cents), c.text) << c.cents;

    ShopViewWorld world;
    world.Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600),
                     RechargeWorld::Conf(2, RechargeShopType::Recharge, 99)});
    auto* view = world.Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(world.Cards(view), (std::vector<uint32_t>{2, 1}));  // the money tab lists the goods reversed
    EXPECT_EQ(view->GoodList()[0]->PriceText(), "0.99");
    EXPECT_EQ(view->GoodList()[1]->PriceText(), "6");
    // The text must also have reached the label on the buy button, not just the card's own
    // PriceText.
    EXPECT_EQ(
        view->GoodList()[1]->gameObject()->Find("btnBuy/price")->GetComponent<Engine::UILabel>()->text(),
        "6");
}

TEST(RechargeShopView, AMoneyBundleOfABaseResourceShowsItsOwnPictureAndTheCurrency) {
    ShopViewWorld world;
    auto row = RechargeWorld::Conf(1, RechargeShopType::Recharge, 600);
    row.set_itemicon("pack_300");
    // The collection icon differs from the item icon "pack_300", so the checks below tell which of
    // the two was used for the picture.
    row.set_collectionicon("recharge");
    world.Configure({row});
    auto* view = world.Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GoodList().size(), 1u);
    Engine::SceneObject* card = view->GoodList()[0]->gameObject();
    // The argument true lets the search include inactive objects.
    auto* icon = card->Find("icon")->GetComponentInChildren<Zel::UI::GameResBigView>(true);
    ASSERT_NE(icon, nullptr);
    // The card's own plain sprite is switched off under the big icon.
    ASSERT_TRUE(card->Find("icon")->GetComponent<Engine::UISprite>());
    EXPECT_FALSE(card->Find("icon")->GetComponent<Engine::UISprite>()->enabled());
    // The bundle's picture in an orange frame, no resource bound.
    EXPECT_EQ(icon->GameResData().eGameResType, Zel::Game::EGameResType::Null);
    EXPECT_EQ(icon->gameObject()->Find("icon")->GetComponent<Engine::UISprite>()->spriteName(), "pack_300");
    EXPECT_EQ(icon->gameObject()->Find("frame")->GetComponent<Engine::UISprite>()->spriteName(),
              Zel::UI::GameResUtil::GetFrameByQuality(5));
    // The current price and the original price each have a currency sprite, and both must show the
    // same unit.
    for (const char* price : {"btnBuy/priceIconSprite", "goOriginPriceNode/originPriceIconSprite"})
        EXPECT_EQ(card->Find(price)->GetComponent<Engine::UISprite>()->spriteName(),
                  Zel::UI::GameResUtil::ProcessPriceUnitDisplay())
            << price;
}

// A money good's bonus row is a table: when a day's reset brings the first-purchase bonus back, the row
// lays its shown entries side by side again, the hidden ones left out.
TEST(RechargeShopView, TheBonusRowIsReLaidWhenItsEntriesChange) {
    ShopViewWorld world;
    auto row = RechargeWorld::Conf(1, RechargeShopType::Recharge, 600);
    // First-purchase bonus at a rate of 200: the part above 100 percent of 60 diamonds, so 60
    // more.
    row.set_isdouble(1);
    row.set_rate(200);
    P::ClientSource* gift = row.add_extra();
    gift->set_sourcetype(1);
    gift->set_sourceid(103);
    gift->set_sourcenum(5000);
    world.Configure({row});
    // One purchase is on record before the window opens, so the bonus is already used and only the
    // gift is shown.
    world.shop->AddRechargeShopGoodsInfos(
        [] {
            google::protobuf::RepeatedPtrField<P::ClientChargeShop> rows;
            *rows.Add() = RechargeWorld::Counter(1, 1);
            return rows;
        }(),
        true);
    auto* view = world.Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GoodList().size(), 1u);
    Engine::SceneObject* node = view->GoodList()[0]->gameObject()->Find("giftNode");
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetComponent<Engine::UITable>(), nullptr);
    EXPECT_FALSE(node->Find("spGift2")->activeSelf());  // bought once: the gift alone

    // The day's reset, with the window still open: the count returns to 0 and the bonus is due
    // again.
    world.shop->AddRechargeShopGoodsInfos(
        [] {
            google::protobuf::RepeatedPtrField<P::ClientChargeShop> rows;
            *rows.Add() = RechargeWorld::Counter(1, 0);
            return rows;
        }(),
        true);
    // The bonus takes the first entry and the gift of 5000 moves on to the second, so both labels
    // must be rewritten.
    EXPECT_EQ(world.Text(RechargeShopView::PrefabPath, "core/sv/grid/good0/giftNode/lbGift1Count"), "60");
    EXPECT_EQ(world.Text(RechargeShopView::PrefabPath, "core/sv/grid/good0/giftNode/lbGift2Count"), "5000");
    // Hidden children are skipped, because the table leaves them out and they would break the
    // chain of neighbours checked below.
    std::vector<Engine::SceneObject*> shown;
    for (const auto& child : node->children())
        if (child->activeSelf())
            shown.push_back(child.get());
    ASSERT_EQ(shown.size(), 6u);
    // Each shown entry starts where the one before it ends, with the table's padding between them.
    auto edges = [](Engine::SceneObject* o) {
        // The bounds are measured in the object's own space; adding its local x gives edges in the
        // row's space, where neighbours can be compared.
        const Engine::UIBounds b = Engine::UIBounds::Relative(o, o);
        return std::pair{o->localPosition().x + b.min.x, o->localPosition().x + b.max.x};
    };
    // Starts at 1 because each entry is checked against the one before it. The 4 units are the
    // table's gap, with a small tolerance for float rounding.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_NEAR(edges(shown[i]).first, edges(shown[i - 1]).second + 4.0f, 0.01f) << shown[i]->name();
}

// Each entry of the bonus row shows its own icon, from the atlas that holds it: the first-purchase
// diamonds from the base resources', a gift item from the items'.
TEST(RechargeShopView, TheBonusRowShowsEachEntrysIconFromItsOwnAtlas) {
    ShopViewWorld world;
    // Both atlases are supplied here with one sprite each, so that the atlas pointers checked
    // below have something to load.
    world.memory->Put(std::string("uiatlas/") + Zel::UI::GameResUtil::BASE_RES_ATLAS,
                      "<atlas><sprite name=\"diamond\" width=\"30\" height=\"30\"/></atlas>", ".xml");
    world.memory->Put("uiatlas/item", "<atlas><sprite name=\"item_ore\" width=\"30\" height=\"30\"/></atlas>",
                      ".xml");
    auto row = RechargeWorld::Conf(1, RechargeShopType::Recharge, 600);
    // No counter is set for this good, so the first-purchase bonus applies and fills the first
    // entry with 60 diamonds. The item gift then takes the second.
    row.set_isdouble(1);
    row.set_rate(200);
    P::ClientSource* gift = row.add_extra();
    gift->set_sourcetype(2);
    gift->set_sourceid(5001);
    gift->set_sourcenum(3);
    world.Configure({row});
    auto* view = world.Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GoodList().size(), 1u);
    Engine::SceneObject* node = view->GoodList()[0]->gameObject()->Find("giftNode");
    const Zel::Game::GameResData diamonds(Zel::Game::EGameResType::RES, 104, 60);
    const Zel::Game::GameResData ore(Zel::Game::EGameResType::ITEM, 5001, 3);
    const std::pair<const char*, Zel::Game::GameResData> entries[] = {{"spGift1", diamonds},
                                                                      {"spGift2", ore}};
    for (const auto& [part, res] : entries) {
        auto* sprite = node->Find(part)->GetComponent<Engine::UISprite>();
        EXPECT_EQ(sprite->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(res)) << part;
        ASSERT_NE(sprite->atlas(), nullptr) << part;
        EXPECT_EQ(sprite->atlas()->name(), Zel::UI::GameResUtil::GetGameResAtlas(res)) << part;
    }
    // Guards the loop above: if both resources shared one atlas, it couldn't show that each entry
    // picks its own.
    EXPECT_NE(Zel::UI::GameResUtil::GetGameResAtlas(ore), Zel::UI::GameResUtil::GetGameResAtlas(diamonds));
}

TEST(RechargeGiftView, WithNoPurchaseLeftTheConfirmAsksForAHigherVipLevel) {
    ShopViewWorld world;
    world.game->ShowVip(true);
    auto good = std::make_shared<Zel::Recharge::Model::RechargeShopGoodsInfo>();
    good->shopType = RechargeShopType::Gift;
    good->shopId = 7;
    // One purchase made, against the limit of "1" that comes in with the row, leaves none.
    good->already = 1;
    good->basePrice = Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 10);
    good->goods = {Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5000)};
    auto row = RechargeWorld::Conf(7, RechargeShopType::Gift, 10, "1");
    good->SetServerConf(row, RechargeWorld::PaySign);
    // Set once more after SetServerConf has taken the row in, since the name checked below depends
    // on exactly this reward.
    good->goods = {Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5000)};
    auto* dialog = world.ui->Open<Zel::Recharge::View::RechargeGiftView>(
        Zel::Recharge::View::RechargeGiftView::PrefabPath);
    ASSERT_TRUE(dialog);
    world.Step();
    dialog->GoodsInfo(good);
    // With nothing left to buy, the dialog's quantity begins at 0, not at 1.
    EXPECT_EQ(dialog->CurrGiftCount(), 0);
    // A base resource reads as its name with its count, without a description.
    EXPECT_EQ(dialog->gameObject()->Find("core/giftName")->GetComponent<Engine::UILabel>()->text(),
              Zel::UI::GameResUtil::GetGameResName(good->goods[0]) + "5000");
    // Confirming a quantity of 0 must lead to the advice to raise the VIP level and must not send
    // a purchase.
    dialog->ClickConfimHandler();
    world.Step();
    auto* tips = world.ui->Get<Zel::Tips::View::RechargeTipsView>("ui/alert/recharge_tips_view");
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->contentLabel);
    EXPECT_EQ(tips->contentLabel->text(), world.Word(Zel::Recharge::View::RechargeGiftView::WordRaiseVip));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ShopBuyGoods_Req>().empty());
}

// A VIP gift's price sprite, on its card and in the quantity dialog, is its price's own icon: the sprite
// and the atlas it lives in, whatever atlas the layout carries.
TEST(RechargeGiftView, ThePriceIconIsTheIconOfTheGoodsPrice) {
    ShopViewWorld world;
    world.memory->Put(std::string("uiatlas/") + Zel::UI::GameResUtil::BASE_RES_ATLAS,
                      "<atlas><sprite name=\"diamond\" width=\"30\" height=\"30\"/></atlas>", ".xml");
    world.Configure({RechargeWorld::Conf(20, RechargeShopType::Gift, 300)});
    // Tab 2 holds the VIP gifts.
    auto* view = world.Open(2);
    ASSERT_TRUE(view);
    ASSERT_EQ(world.Cards(view), (std::vector<uint32_t>{20}));
    // The card's own goods object goes to the dialog, so both sprites are compared with one and
    // the same price.
    const auto& good = view->GoodList()[0]->GoodsInfo();
    auto* dialog = world.ui->Open<Zel::Recharge::View::RechargeGiftView>(
        Zel::Recharge::View::RechargeGiftView::PrefabPath);
    ASSERT_TRUE(dialog);
    world.Step();
    dialog->GoodsInfo(good);
    const std::pair<const char*, Engine::SceneObject*> sprites[] = {
        {"card", view->GoodList()[0]->gameObject()->Find("btnBuy/priceIconSprite")},
        {"dialog", dialog->gameObject()->Find("core/purchaseNeedResIcon")}};
    for (const auto& [where, object] : sprites) {
        ASSERT_NE(object, nullptr) << where;
        auto* sprite = object->GetComponent<Engine::UISprite>();
        ASSERT_NE(sprite, nullptr) << where;
        // The expected name is worked out from basePrice, so the check follows the price resource
        // and not a fixed sprite name.
        EXPECT_EQ(sprite->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(good->basePrice)) << where;
        ASSERT_NE(sprite->atlas(), nullptr) << where;
        // A sprite name alone isn't enough: drawn from another atlas, the same name would show a
        // different picture or nothing.
        EXPECT_EQ(sprite->atlas()->name(), Zel::UI::GameResUtil::BASE_RES_ATLAS) << where;
    }
}

// The dialog names and describes its good from the good's item, hero or equipment row; a good without
// such a row, a base resource or an item the tables lack, reads as its name and count, undescribed.
TEST(RechargeGiftView, TheNameAndDescriptionComeFromTheGoodsRow) {
    using Zel::Game::EGameResType;
    using Zel::Game::GameResData;
    ShopViewWorld world;
    auto* dialog = world.ui->Open<Zel::Recharge::View::RechargeGiftView>(
        Zel::Recharge::View::RechargeGiftView::PrefabPath);
    ASSERT_TRUE(dialog);
    world.Step();
    const GameResData ore(EGameResType::ITEM, 5001, 3);
    // The ore must have a description; otherwise the first case would expect an empty text and
    // prove nothing about the lookup.
    ASSERT_FALSE(Zel::UI::GameResUtil::GetGameResDescWordsId(ore).empty());
    // A good with a row gives its plain name and its description. Without one, the count is added
    // to the name, "3" or "5000", and the description is empty.
    struct Case {
        GameResData good;
        std::string name, desc;
    };
    const Case cases[] = {
        {ore, Zel::UI::GameResUtil::GetGameResName(ore), Zel::UI::GameResUtil::GetGameResDescWordsId(ore)},
        {GameResData(EGameResType::ITEM, 999999, 3),
         Zel::UI::GameResUtil::GetGameResName(GameResData(EGameResType::ITEM, 999999, 3)) + "3", ""},
        {GameResData(EGameResType::RES, 103, 5000),
         Zel::UI::GameResUtil::GetGameResName(GameResData(EGameResType::RES, 103, 5000)) + "5000", ""},
    };
    // One dialog serves all the cases in turn, so the ore's description has to be cleared when the
    // next good, which has none, is set.
    for (const Case& c : cases) {
        auto good = std::make_shared<Zel::Recharge::Model::RechargeShopGoodsInfo>();
        good->shopType = RechargeShopType::Gift;
        good->shopId = 7;
        good->basePrice = GameResData(EGameResType::RES, 104, 10);
        good->goods = {c.good};
        dialog->GoodsInfo(good);
        EXPECT_EQ(dialog->gameObject()->Find("core/giftName")->GetComponent<Engine::UILabel>()->text(),
                  c.name)
            << c.good.subId;
        EXPECT_EQ(dialog->gameObject()->Find("core/giftDesc")->GetComponent<Engine::UILabel>()->text(),
                  c.desc)
            << c.good.subId;
    }
}

// Cancelling or closing the dialog takes it away after its close animation, and buys nothing.
TEST(RechargeGiftView, CancelAndCloseTakeTheDialogAwayWithoutBuying) {
    // Both ways out are tried, each in its own world so that the dialog is opened afresh.
    for (const char* handler : {"ClickCancleHandler", "CloseHandler"}) {
        ShopViewWorld world;
        auto* dialog = world.ui->Open<Zel::Recharge::View::RechargeGiftView>(
            Zel::Recharge::View::RechargeGiftView::PrefabPath);
        ASSERT_TRUE(dialog) << handler;
        world.Step();
        auto good = std::make_shared<Zel::Recharge::Model::RechargeShopGoodsInfo>();
        good->shopType = RechargeShopType::Gift;
        good->shopId = 7;
        good->basePrice = Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 10);
        good->goods = {Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5000)};
        dialog->GoodsInfo(good);
        // The handler is called by its name, and the result is checked so that a name no component
        // answers to can't pass unnoticed.
        EXPECT_TRUE(dialog->gameObject()->SendMessage(handler)) << handler;
        // One second in steps of a tenth, enough for the close animation to end and the window to
        // be removed.
        for (int i = 0; i < 10; ++i) world.Step(0.1);
        EXPECT_EQ(world.ui->Get(Zel::Recharge::View::RechargeGiftView::PrefabPath), nullptr) << handler;
        EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ShopBuyGoods_Req>().empty()) << handler;
    }
}

TEST(RechargeShopView, AMoneyGoodIsPaidOnceASecond) {
    ShopViewWorld world;
    world.Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600)});
    auto* view = world.Open();
    ASSERT_EQ(view->GoodList().size(), 1u);
    Engine::BridgeHost::Get().ClearCalls();
    // Two clicks without a frame between them: the second falls within the one-second pause and
    // must not start another payment.
    view->ClickBuyBtnHandler(view->GoodList()[0]);
    view->ClickBuyBtnHandler(view->GoodList()[0]);
    EXPECT_EQ(world.Payments(), 1);
    // Slightly more than a second, so the pause is over and the same card can be paid for again.
    world.Step(1.1);
    view->ClickBuyBtnHandler(view->GoodList()[0]);
    EXPECT_EQ(world.Payments(), 2);
}

TEST(RechargeShopView, ItemLimitsFollowTheVipLevelAndABoughtGiftLeavesItsTab) {
    ShopViewWorld world;
    // Set before the window opens, so the limits are read for VIP 1 from the start: the cell "3;5"
    // gives 5.
    world.game->SetBaseRes(EBaseResType::VipLevel, 1);
    world.Configure({RechargeWorld::Conf(10, RechargeShopType::Item, 20, "3;5"),
                     RechargeWorld::Conf(11, RechargeShopType::Item, 20, "0"),
                     RechargeWorld::Conf(20, RechargeShopType::Gift, 300),
                     RechargeWorld::Conf(21, RechargeShopType::Gift, 600)});
    // One piece of item 10 is already bought, which leaves 5 - 1 = 4 for the label.
    world.shop->AddRechargeShopGoodsInfos(
        [] {
            google::protobuf::RepeatedPtrField<P::ClientChargeShop> rows;
            *rows.Add() = RechargeWorld::Counter(10, 1);
            return rows;
        }(),
        true);
    auto* view = world.Open(1);
    ASSERT_EQ(world.Cards(view), (std::vector<uint32_t>{10, 11}));
    auto* limited = view->GoodList()[0]->gameObject()->Find("buyAbleCountLabel");
    EXPECT_TRUE(limited->activeSelf());
    // The label is compared with the language text filled in with 4, the purchases left and not
    // the limit of 5.
    EXPECT_EQ(limited->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(10610010, 4));
    // A cell of "0" means no limit, so item 11 has no count to show.
    EXPECT_FALSE(view->GoodList()[1]->gameObject()->Find("buyAbleCountLabel")->activeSelf());

    view->SelectTab(2);
    world.Step();
    ASSERT_EQ(world.Cards(view), (std::vector<uint32_t>{20, 21}));
    // The card has to leave the open list on the reply itself, without a change of tab.
    world.BuyReply(0, 20, 1);
    EXPECT_EQ(world.Cards(view), (std::vector<uint32_t>{21}));
    // Going to another tab and back builds the list anew, so gift 20 must be left out by the
    // selection too and not just taken off the screen once.
    view->SelectTab(1);
    world.Step();
    view->SelectTab(2);
    world.Step();
    EXPECT_EQ(world.Cards(view), (std::vector<uint32_t>{21}));
}

// A tab whose function is closed shows the function's not-open tips and leaves the tab that was shown, its
// toggle and its goods as they were; when it is the first tab of all, no tab is shown and no goods listed.
TEST(RechargeShopView, AClosedTabShowsItsTipsAndKeepsTheShownTab) {
    // closedFunction is the function id to close, select the tab to click, or 0 to rely on the one
    // chosen on opening. shownTab is -1 when no tab could be shown.
    struct Case {
        uint32_t closedFunction;
        int32_t select;
        int32_t shownTab;
        std::vector<uint32_t> cards;
    };
    // Closing function 58 blocks tab 1, so tab 0 and its good 1 stay. Closing function 5 blocks
    // tab 0 itself, which leaves no tab and no cards.
    const Case cases[] = {{58, 1, 0, {1}}, {5, 0, -1, {}}};
    for (const Case& c : cases) {
        ShopViewWorld world;
        std::ifstream in(std::string(ZEL_FIXTURES) + "/recharge/config/function.csv");
        std::stringstream table;
        table << in.rdbuf();
        std::string rows = table.str();
        // The leading newline ties the search to the start of a row, so looking for 58 can't match
        // an id that merely ends in 58.
        const std::string open = "\n" + std::to_string(c.closedFunction) + ",1,";
        // Without this check a changed fixture would leave the function open, and the failure
        // would show up much later and be hard to trace.
        ASSERT_NE(rows.find(open), std::string::npos) << c.closedFunction;
        // Raises the second column from 1 to 99, which is what closes the function for this
        // player.
        rows.replace(rows.find(open), open.size(), "\n" + std::to_string(c.closedFunction) + ",99,");
        world.memory->Put("config/function", rows);
        // Tables read earlier are cached, so the cache must be emptied after the changed table is
        // in place and before the window reads it.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        world.Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600),
                         RechargeWorld::Conf(10, RechargeShopType::Item, 20, "0")});
        auto* view = world.Open(0);
        ASSERT_TRUE(view);
        // When tab 1 is to be clicked, the tips must not be open yet; otherwise the check below
        // could pass because of the opening alone.
        if (c.select != 0) {
            EXPECT_FALSE(world.ui->IsOpen("ui/alert/select_view")) << c.closedFunction;
            view->SelectTab(c.select);
            world.Step();
        }
        EXPECT_TRUE(world.ui->IsOpen("ui/alert/select_view")) << c.closedFunction;
        EXPECT_EQ(view->CurrentTabSelectedIndex(), c.shownTab) << c.closedFunction;
        // Exactly the shown tab's toggle may be on; with shownTab at -1 all three must be off.
        for (int32_t tab = 0; tab < 3; ++tab)
            EXPECT_EQ(view->ToggleList()[static_cast<size_t>(tab)]->value(), tab == c.shownTab)
                << c.closedFunction << " tab " << tab;
        EXPECT_EQ(world.Cards(view), c.cards) << c.closedFunction;
    }
}

TEST(RechargeShopView, ABuyErrorShowsThePurchaseFailedWhateverItsCode) {
    // A code with another meaning, the purchase-failed code itself and a small number: all of them
    // must give the same text.
    for (uint32_t code : {10610026u, 10610018u, 7u}) {
        ShopViewWorld world;
        world.Configure({RechargeWorld::Conf(20, RechargeShopType::Gift, 300)});
        auto* view = world.Open(2);
        ASSERT_EQ(view->GoodList().size(), 1u);
        world.BuyReply(code, 20, 0);
        EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10610018)})) << code;
        // A refused purchase changes no counters, so the gift keeps its card.
        EXPECT_EQ(view->GoodList().size(), 1u);
    }
}

// The privilege area takes the place of the goods and their drag area, and gives it back.
TEST(RechargeShopView, ThePrivilegeAreaReplacesTheGoodsAndTheirDragArea) {
    ShopViewWorld world;
    world.Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600)});
    auto* view = world.Open();
    ASSERT_TRUE(view);
    const std::string path = RechargeShopView::PrefabPath;
    // The second pass hides the area again, which shows that the goods come back and aren't just
    // switched off.
    for (bool show : {true, false}) {
        view->OnShowPrivilegeAction(show);
        EXPECT_EQ(world.In(path, "core/contentRoot")->activeSelf(), !show) << show;
        EXPECT_EQ(world.In(path, "core/m_goodDragScroll")->activeSelf(), !show) << show;
        EXPECT_EQ(world.In(path, "core/m_vipDragScroll")->activeSelf(), show) << show;
    }
    // The goods' drag area moves the goods list.
    auto* drag = world.In(path, "core/m_goodDragScroll")->GetComponent<Engine::UIDragScrollView>();
    ASSERT_NE(drag, nullptr);
    // A drag area without the right target would still take the touch but move nothing.
    EXPECT_EQ(drag->target(), world.In(path, "core/sv")->GetComponent<Engine::UIScrollView>());
}

TEST(RechargeShopView, ARechargeMovesTheVipBarAndHidesTheFirstRechargeBlock) {
    ShopViewWorld world;
    world.Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600)});
    auto* view = world.Open();
    ASSERT_TRUE(view);
    const std::string path = RechargeShopView::PrefabPath;
    // The player has no VIP experience yet, which is what keeps the first-recharge block on
    // screen.
    EXPECT_TRUE(world.In(path, "core/fristRechargeGO")->activeSelf());
    // The first-recharge block's four tip lines.
    for (size_t i = 0; i < RechargeShopView::FirstRechargeTips.size(); ++i)
        EXPECT_EQ(world.Text(path, "core/fristRechargeGO/firstRechargeTipsLabel" + std::to_string(i + 1)),
                  RechargeWorld::Word(RechargeShopView::FirstRechargeTips[i]))
            << i;
    EXPECT_EQ(world.Text(path, "core/vipTop/rechargeProgress"), "0/100");
    // No frame is run between the change and the checks, so the bar and the text must follow the
    // resource event directly: 50 of 100 is half.
    world.game->SetBaseRes(EBaseResType::VipExp, 50);
    EXPECT_EQ(world.Text(path, "core/vipTop/rechargeProgress"), "50/100");
    EXPECT_FLOAT_EQ(
        world.In(path, "core/vipTop/recahrgeSlider")->GetComponent<Engine::UIProgressBar>()->value(), 0.5f);
    // The first VIP experience ends the first-recharge offer, and the girl picture takes its
    // place.
    EXPECT_FALSE(world.In(path, "core/fristRechargeGO")->activeSelf());
    EXPECT_TRUE(world.In(path, "core/girlTexture")->activeSelf());
    // At the highest level there is no next need to count towards: a fixed text replaces the
    // numbers, the bar is full and the next-level mark disappears.
    world.game->SetBaseRes(EBaseResType::VipLevel, Zel::Game::VipData::GetVipMaxLV());
    EXPECT_EQ(world.Text(path, "core/vipTop/rechargeProgress"), RechargeWorld::Word(10610016));
    EXPECT_FLOAT_EQ(
        world.In(path, "core/vipTop/recahrgeSlider")->GetComponent<Engine::UIProgressBar>()->value(), 1.0f);
    EXPECT_FALSE(world.In(path, "core/vipTop/nextVip")->activeSelf());
}

TEST(RechargeShopView, TheFunctionOpenerSelectsTheTabAndPointsAtTheGood) {
    ShopViewWorld world;
    world.Configure({RechargeWorld::Conf(10, RechargeShopType::Item, 20, "0"),
                     RechargeWorld::Conf(11, RechargeShopType::Item, 20, "0")});
    // The second argument is the id of the good to point at, here the second card of the item tab.
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::RechargeItem, 11);
    // The window, its cards and then the pointer need several frames before the target can be
    // read.
    world.Step();
    world.Step();
    world.Step();
    auto* view = world.ui->Get<RechargeShopView>(RechargeShopView::PrefabPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->CurrentTabSelectedIndex(), 1);
    ASSERT_EQ(view->GoodList().size(), 2u);
    EXPECT_EQ(view->FingerTarget(), view->GoodList()[1]->gameObject());
    // The window is already open, so the call must switch the tab of the same view; the pointer
    // taken above stays in use.
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::Vip, 0);
    world.Step();
    EXPECT_EQ(view->CurrentTabSelectedIndex(), 0);
}

// The platform calls of the card-payment editions that a card-payment button makes.
struct CardWorld : ShopViewWorld {
    // The window's edition checks follow the sign set on the SDK here. Server 7 and role 1001 come
    // back in the parameters of the card calls, and the two goods give the money tab and the item
    // tab one card each.
    explicit CardWorld(int32_t edition) {
        Zel::Platform::SdkBase::Instance()->sdkSign = edition;
        game->baseConfigVO.currentServerData.serverId = 7;
        game->playerInfo()->charId = 1001;
        Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600),
                   RechargeWorld::Conf(10, RechargeShopType::Item, 20, "0")});
    }
    // Keeps the full argument lists, so module, action and parameters can be compared at once.
    // "Pay" calls are left out because Payments counts them.
    std::vector<std::vector<std::string>> PlatformCalls() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : Engine::BridgeHost::Get().calls())
            if (call.args.size() == 3 && call.args[1] != "Pay")
                out.push_back(call.args);
        return out;
    }
    // Uses the state in the hierarchy, so an object under a hidden parent counts as hidden, and so
    // does a path that doesn't exist.
    bool Shown(const std::string& path) const {
        Engine::SceneObject* o = In(RechargeShopView::PrefabPath, path);
        return o && o->activeInHierarchy();
    }
};

// The always-on card edition: the money tab holds only the card-payment group, whose two buttons call the
// platform's card store; the other tabs list their goods; the first-top-up mark leaves with the first charge.
TEST(RechargeShopView, TheCardEditionsMoneyTabHoldsTheCardPaymentGroup) {
    CardWorld world(Zel::Platform::SdkBase::MyCardSdkSign);
    auto* view = world.Open(0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ShopIsMycard(), "1");
    // Money good 1 is configured all the same; in this edition the tab must leave it out.
    EXPECT_TRUE(view->GoodList().empty());
    EXPECT_TRUE(world.Shown("core/traditionalGo"));
    EXPECT_TRUE(world.Shown("core/traditionalGo/cardBtn")) << "function 153 is open";
    EXPECT_EQ(world.Text(RechargeShopView::PrefabPath, "core/traditionalGo/cardBtn"),
              RechargeWorld::Word(10610050));
    EXPECT_EQ(world.Text(RechargeShopView::PrefabPath, "core/traditionalGo/mcroBtn"),
              RechargeWorld::Word(10610051));
    EXPECT_EQ(
        world.Text(RechargeShopView::PrefabPath, "core/traditionalGo/myCardFirstRecharge/firstRechargeLabel"),
        RechargeWorld::Word(10610052));
    EXPECT_TRUE(world.Shown("core/traditionalGo/myCardFirstRecharge"));
    // The mark itself is visible, but this inner part of it stays off.
    EXPECT_FALSE(world.Shown("core/traditionalGo/myCardFirstRecharge/firstRechargeGo"));

    // Clears the calls made on opening, since the whole list is compared below and one extra call
    // would fail it.
    Engine::BridgeHost::Get().ClearCalls();
    EXPECT_TRUE(world.Tap(RechargeShopView::PrefabPath, "core/traditionalGo/cardBtn"));
    world.Step();
    EXPECT_TRUE(world.Tap(RechargeShopView::PrefabPath, "core/traditionalGo/mcroBtn"));
    world.Step();
    // The two buttons differ only in Type, "card" for the first and "small" for the second.
    EXPECT_EQ(world.PlatformCalls(),
              (std::vector<std::vector<std::string>>{
                  {"Default", "pirn_pay", "Type=card|ServerId=7|RoleId=1001|PayDescription=透传"},
                  {"Default", "pirn_pay", "Type=small|ServerId=7|RoleId=1001|PayDescription=透传"}}));

    // The first charge removes the mark at once, with no frame in between and the window still
    // open.
    world.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 1);
    EXPECT_FALSE(world.Shown("core/traditionalGo/myCardFirstRecharge"));

    // The group belongs to the money tab alone: it must leave for the item tab and be there again
    // on the way back, still without money cards.
    view->SelectTab(1);
    world.Step();
    EXPECT_FALSE(world.Shown("core/traditionalGo"));
    EXPECT_EQ(world.Cards(view), (std::vector<uint32_t>{10}));
    view->SelectTab(0);
    world.Step();
    EXPECT_TRUE(world.Shown("core/traditionalGo"));
    EXPECT_TRUE(view->GoodList().empty());
}

// Another edition with the card shop switched off lists its money goods and hides the group; a card call
// from an edition other than the always-on one goes to the other card store action.
TEST(RechargeShopView, OtherEditionsListMoneyGoodsAndCallTheOtherCardAction) {
    // With the same two goods as in the card edition, only the edition number accounts for the
    // different result.
    CardWorld world(932);
    auto* view = world.Open(0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ShopIsMycard(), "");
    EXPECT_FALSE(world.Shown("core/traditionalGo"));
    EXPECT_EQ(world.Cards(view), (std::vector<uint32_t>{1}));
    // Built without a click, because the buttons aren't shown in this edition. The server and role
    // ids come from the game's current state.
    const RechargeShopView::CardPayCall call = RechargeShopView::TraditionalCall("small");
    EXPECT_EQ(call.module, "Default");
    EXPECT_EQ(call.action, "PlayQuilloMycardPay");
    EXPECT_EQ(call.params, "Type=small|ServerId=7|RoleId=1001|PayDescription=透传");
}

// The voucher balance shows only in editions 932 and 1009, and only while the platform reports a text.
TEST(RechargeShopView, TheVoucherBalanceFollowsThePlatformInItsEditions) {
    struct Case {
        int32_t edition;
        bool shown;
    };
    // Two editions that show the balance and two that don't, all given the same messages, so only
    // the edition decides.
    for (const Case& c : {Case{932, true}, Case{1009, true}, Case{1, false}, Case{1073, false}}) {
        CardWorld world(c.edition);
        // Opened on the item tab, since the balance isn't tied to the money tab.
        auto* view = world.Open(1);
        ASSERT_TRUE(view);
        EXPECT_FALSE(world.Shown("core/zuanShiJuan")) << c.edition << ": no balance reported yet";
        // The balance arrives as a text in a bridge message while the window is open, and must
        // appear without reopening it.
        Zel::Platform::SdkBase::Instance()->OnBridgeMessage(R"({"event":"quorvat_diamond","value":"88"})");
        world.Step();
        EXPECT_EQ(world.Shown("core/zuanShiJuan"), c.shown) << c.edition;
        if (c.shown) {
            EXPECT_EQ(world.Text(RechargeShopView::PrefabPath, "core/zuanShiJuan/zuanShiJuanCount"), "88");
        }
        // An empty text means that there is no balance, which isn't the same as a balance of "0".
        Zel::Platform::SdkBase::Instance()->OnBridgeMessage(R"({"event":"quorvat_diamond","value":""})");
        world.Step();
        EXPECT_FALSE(world.Shown("core/zuanShiJuan")) << c.edition << ": an empty balance hides it";
    }
    // A balance known when the window opens shows at once.
    CardWorld world(1009);
    // Here the message comes before the window, so the text has to be kept and read on opening,
    // not only taken from the event.
    Zel::Platform::SdkBase::Instance()->OnBridgeMessage(R"({"event":"quorvat_diamond","value":"5"})");
    world.Open(1);
    EXPECT_TRUE(world.Shown("core/zuanShiJuan"));
    EXPECT_EQ(world.Text(RechargeShopView::PrefabPath, "core/zuanShiJuan/zuanShiJuanCount"), "5");
}

// The share is limited to 1, so 150 of 100 gives a full bar, and a need of 0 gives an empty bar
// instead of a division by zero.
TEST(VipBlock, TheBarNeverDividesByANeedOfZero) {
    EXPECT_FLOAT_EQ(VipBlock::Progress(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(VipBlock::Progress(150, 100), 1.0f);
    EXPECT_FLOAT_EQ(VipBlock::Progress(5, 0), 0.0f);
}

// Gifts are spread evenly, 360 / n degrees apart, from a start angle that depends on n: 330 for
// three, 405 for four, 0 for two and 18 for five. The angles aren't brought back below 360, so the
// third of three is 330 + 240 = 570.
TEST(VIPGiftView, GiftsSitOnTheRingFromTheirStartAngle) {
    struct Case {
        size_t n;
        std::vector<int32_t> angles;
    };
    const Case cases[] = {
        {3, {330, 450, 570}}, {4, {405, 495, 585, 675}}, {2, {0, 180}}, {5, {18, 90, 162, 234, 306}}};
    for (const Case& c : cases)
        for (size_t i = 0; i < c.n; ++i)
            EXPECT_EQ(VIPGiftView::Angle(i, c.n), c.angles[i]) << c.n << "/" << i;
}

TEST(VIPPrivilegeView, EveryNameOfThePanelShowsTheLevelsTitleAndItsPrivileges) {
    ShopViewWorld world;
    const auto row = Zel::Recharge::Model::VipInfoData::GetVipInfoData(2);
    // Level 2 must have a privileges text, or the content check below would compare nothing of
    // use.
    ASSERT_TRUE(row && row->vipdes != 0);
    // Layouts may use any of these names, the misspelt one included, and each must create the same
    // kind of component. Renaming one would leave the panels that use it without their text.
    for (const char* name : {"VIPPrivilegeView", "VIPCopyView", "VIPPrivilgeView"}) {
        Engine::SceneObject* panel = Engine::SceneObject::Create(name, world.root);
        // Both labels are in place under their fixed names before the component is added, as they
        // would be in a loaded layout.
        auto* title = Engine::SceneObject::Create("title", panel)->AddComponent<Engine::UILabel>();
        auto* content = Engine::SceneObject::Create("content", panel)->AddComponent<Engine::UILabel>();
        // The cast gives null if the name is unknown or belongs to another component, which the
        // assertion then reports together with the name.
        auto* text = dynamic_cast<Zel::Recharge::View::VIPPrivilegeView*>(panel->AddComponent(name));
        ASSERT_TRUE(text) << name << " is a layout component of the privileges panel";
        text->SetInfo(row->vipdes, 2);
        EXPECT_EQ(title->text(), GameBase::Language::Language::GetLanguageById(
                                     Zel::Recharge::View::VIPPrivilegeView::WordTitle, 2u))
            << name;
        EXPECT_EQ(content->text(), GameBase::Language::Language::GetLanguageById(row->vipdes)) << name;
    }
}

// The close button plays the body's close before the window goes; a layout without a body closes at once.
TEST(RechargeShopView, TheCloseButtonAnimatesTheBodyOrClosesAtOnceWithoutOne) {
    // Each case opens its own window, because closing uses it up.
    for (const bool withCore : {true, false}) {
        ShopViewWorld world;
        RechargeShopView* shop = world.Open();
        ASSERT_TRUE(shop);
        TestSupport::ExpectClosesAtOnceOnlyWithoutABody(world, shop, RechargeShopView::PrefabPath, withCore,
                                                        [&] { shop->CloseHandler(); });
    }
}

// The pictures of the recharge window and of the VIP screen come through the language loader: shown when the
// content ships them, empty otherwise.
TEST(RechargeShopView, ThePicturesAreTheShippedOnes) {
    // Pairs of object path and picture: the names on the left belong to the layout, those on the
    // right to the content.
    const std::pair<const char*, const char*> window[] = {{"core/bg1", "texture/huodong_bg_baowu"},
                                                          {"core/bg3", "texture/shengxing_pingtai2"},
                                                          {"core/bgTex", "texture/shop_bg_1"},
                                                          {"core/bgHero", "texture/shop_bg_2"}};
    // The second pass ships nothing, and the textures must then stay empty instead of naming a
    // picture that can't be loaded.
    for (const bool shipped : {true, false}) {
        ShopViewWorld world;
        // The pictures go in before the window opens, since they are looked up while it is being
        // set up.
        if (shipped) {
            for (const auto& [path, picture] : window) world.memory->Put(picture, "png", ".png");
            world.memory->Put("texture/main_bg_2", "png", ".png");
        }
        RechargeShopView* shop = world.Open();
        ASSERT_TRUE(shop);
        for (const auto& [path, picture] : window) {
            Engine::SceneObject* o = shop->gameObject()->Find(path);
            auto* texture = o ? o->GetComponent<Engine::UITexture>() : nullptr;
            ASSERT_NE(texture, nullptr) << path;
            EXPECT_EQ(texture->mainTexture(), shipped ? picture : "") << path << " " << shipped;
        }
        // The VIP screen opens on top of the shop in the same world and is held to the same rule
        // for its one background.
        auto* vip = world.ui->Open<RechargeVipDetailView>(RechargeVipDetailView::PrefabPath);
        world.Step();
        world.Step();
        ASSERT_TRUE(vip);
        Engine::SceneObject* bg = vip->gameObject()->Find("core/bg");
        auto* texture = bg ? bg->GetComponent<Engine::UITexture>() : nullptr;
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->mainTexture(), shipped ? "texture/main_bg_2" : "") << shipped;
    }
}

TEST(RechargeVipDetailView, PagesRunFromZeroToTheHighestLevelWithTheGendersGift) {
    ShopViewWorld world;
    // Gender and level are set first, because together they decide which gift the page shows when
    // it opens.
    world.game->SetBaseRes(EBaseResType::PlayerGender, 2);
    world.game->SetBaseRes(EBaseResType::VipLevel, 1);
    auto* view = world.ui->Open<RechargeVipDetailView>(RechargeVipDetailView::PrefabPath);
    world.Step();
    world.Step();
    ASSERT_TRUE(view);
    // The first page is the player's own level, not level 0.
    EXPECT_EQ(view->vipLevel(), 1u);
    auto* ring = view->gameObject()->GetComponentInChildren<VIPGiftView>();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->GiftCount(), 4u);  // the woman's gift of level 1
    EXPECT_EQ(view->PrivilegeCount(), 1u);
    // The privileges text drags the list.
    Engine::SceneObject* root = view->gameObject()->Find("core/scrollView/root");
    ASSERT_TRUE(root && root->childCount() == 1);
    auto* drag = root->GetChild(0)->GetComponent<Engine::UIDragScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->target(),
              view->gameObject()->Find("core/scrollView")->GetComponent<Engine::UIScrollView>());
    // Two steps back from level 1: the first reaches 0 and the second must stay there. The level
    // is unsigned, so going below 0 would wrap round to a huge number.
    view->ClickLastLevelHandler();
    view->ClickLastLevelHandler();
    EXPECT_EQ(view->vipLevel(), 0u);
    EXPECT_EQ(ring->GiftCount(), 1u);
    // Still one privileges text: the page replaces the old one and doesn't add to it.
    EXPECT_EQ(view->PrivilegeCount(), 1u);
    // More clicks than there are levels, so the page must stop at the highest one instead of
    // running past the table.
    for (int i = 0; i < 5; ++i) view->ClickNextLevelHandler();
    EXPECT_EQ(view->vipLevel(), Zel::Game::VipData::GetVipMaxLV());
    EXPECT_EQ(ring->GiftCount(), 0u);  // the highest level's row has no gift
}

}  // namespace

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/ui/UITexture.h"
#include "game/ConfigCacheRegistry.h"
#include "protocol/proto/activity.pb.h"
#include "tests/support/TestProviders.h"

namespace {

using Zel::Recharge::View::EveryDayRechargeView;

// A daily recharge activity with seven days of `rewards` rewards each.
std::shared_ptr<P::ClientActivity> Daily(uint32_t value, std::vector<uint32_t> got, int rewards) {
    // value is the amount recharged, against a need of 60 a day. got holds the claim marks: {0} is
    // a day reached but not yet claimed, {1} one already claimed, and an empty list a day not
    // reached.
    auto a = std::make_shared<P::ClientActivity>();
    a->set_id(3601);
    a->set_actype(EveryDayRechargeView::ActivityType);
    a->set_value(value);
    for (uint32_t g : got) a->add_rewardgot(g);
    for (int day = 0; day < 7; ++day) {
        a->add_values(60);
        P::SourceList* list = a->add_rewards();
        for (int i = 0; i < rewards; ++i) {
            P::ClientSource* s = list->add_source();
            s->set_sourcetype(1);
            s->set_sourceid(104);
            // Each reward has its own count, 10, 11 and so on, so the rewards of a day can be told
            // apart.
            s->set_sourcenum(10 + i);
        }
    }
    a->mutable_name_l()->set_str("");
    a->mutable_desc_l()->set_str("");
    return a;
}

// Opens the daily pop-up on a given activity. Its Open hides the one inherited from ShopViewWorld,
// so a test that wants the shop window has to call ShopViewWorld::Open by its full name.
struct DailyWorld : ShopViewWorld {
    EveryDayRechargeView* view = nullptr;
    void Open(std::shared_ptr<P::ClientActivity> activity) {
        // The order matters: the activity components come first, then the activity itself, and
        // only then the view, which reads the activity when it opens.
        Zel::Activity::Controller::AddActivityComponents(root);
        Step();
        Zel::Activity::Model::ActivityProxy::Instance()->AddClientActivity(activity);
        view = ui->Open<EveryDayRechargeView>(EveryDayRechargeView::PrefabPath);
        Step();
        Step();
    }
    std::string Label() const { return Text(EveryDayRechargeView::PrefabPath, "core/btnGo/rechargeLable"); }
};

// A player who has not recharged sees the first recharge's rewards, at most four, each with its name and
// count, and a click on one shows where it drops rather than a tip while held.
TEST(RechargeShopView, TheFirstRechargeBlockShowsAtMostFourRewardsWithTheirDropSources) {
    DailyWorld world;
    // Done by hand because this test opens the shop window and not the daily pop-up, for which
    // DailyWorld::Open would do it.
    Zel::Activity::Controller::AddActivityComponents(world.root);
    world.Step();
    auto first = std::make_shared<P::ClientActivity>();
    first->set_id(Zel::Activity::Model::ActivityProxy::FirstPayActivityId);
    P::SourceList* list = first->add_rewards();
    // Six rewards against a limit of four. Their counts run from 100 to 105, so the check below
    // also proves that the first four are the ones kept, in order.
    for (uint32_t i = 0; i < 6; ++i) {
        P::ClientSource* s = list->add_source();
        s->set_sourcetype(1);
        s->set_sourceid(104);
        s->set_sourcenum(100 + i);
    }
    first->mutable_name_l()->set_str("");
    first->mutable_desc_l()->set_str("");
    Zel::Activity::Model::ActivityProxy::Instance()->AddClientActivity(first);
    world.Configure({RechargeWorld::Conf(1, RechargeShopType::Recharge, 600)});
    // Named in full, since DailyWorld has an Open of its own that takes an activity.
    auto* view = world.ShopViewWorld::Open();
    ASSERT_TRUE(view);
    Engine::SceneObject* grid = world.In(RechargeShopView::PrefabPath, "core/fristRechargeGO/gridFirstPay");
    ASSERT_NE(grid, nullptr);
    std::vector<Zel::UI::GameResBigView*> icons;
    // Only children that carry a big icon are collected; other objects in the grid don't count
    // towards the four.
    for (const auto& child : grid->children())
        if (auto* icon = child->GetComponent<Zel::UI::GameResBigView>())
            icons.push_back(icon);
    ASSERT_EQ(icons.size(), 4u);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->GameResData().count, 100 + i) << i;
        // Showing the drop source and showing a tip while held are alternatives here, and the
        // collider must be on for a click to arrive at all.
        EXPECT_TRUE(icons[i]->isShowResDrop) << i;
        EXPECT_FALSE(icons[i]->isShowTip) << i;
        EXPECT_TRUE(icons[i]->isShowName) << i;
        EXPECT_TRUE(icons[i]->isShowCount) << i;
        EXPECT_TRUE(icons[i]->isEnabledCollider) << i;
        EXPECT_FLOAT_EQ(icons[i]->gameObject()->localScale().x, 0.8f) << i;
    }
}

TEST(EveryDayRechargeView, TheButtonFollowsTodaysRechargeAndClaim) {
    {
        DailyWorld world;
        // Nothing recharged today, 0 of 60, so the button leads to the shop window and the pop-up
        // closes itself.
        world.Open(Daily(0, {}, 2));
        ASSERT_TRUE(world.view);
        EXPECT_EQ(world.Label(), RechargeWorld::Word(137000035));
        world.view->ClickGo();
        // Two seconds in all, which covers the closing of the pop-up as well as the opening of the
        // shop.
        world.Step(0.5, 4);
        EXPECT_TRUE(world.ui->IsOpen(RechargeShopView::PrefabPath));
        EXPECT_FALSE(world.ui->IsOpen(EveryDayRechargeView::PrefabPath));
    }
    {
        DailyWorld world;
        // The 60 needed are reached and the claim mark is 0, so the same button now asks the
        // server for the reward.
        world.Open(Daily(60, {0}, 2));
        EXPECT_EQ(world.Label(), RechargeWorld::Word(137000005));
        world.view->ClickGo();
        auto sent = world.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->id(), 3601u);
        EXPECT_EQ(sent[0]->value(), 0u);
    }
    {
        DailyWorld world;
        // The claim mark is 1: the button stays clickable, but a click only repeats its label as a
        // fly text and sends nothing.
        world.Open(Daily(60, {1}, 2));
        EXPECT_EQ(world.Label(), RechargeWorld::Word(137000028));
        world.view->ClickGo();
        EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
        EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(137000028)}));
    }
}

TEST(EveryDayRechargeView, OnlyTheFirstFourRewardsShow) {
    DailyWorld world;
    // Six rewards for four slots; the last two must be dropped without an error.
    world.Open(Daily(60, {0}, 6));
    ASSERT_TRUE(world.view);
    size_t shown = 0;
    for (int i = 0; i < 4; ++i)
        shown += world.In(EveryDayRechargeView::PrefabPath, "core/slots/slot" + std::to_string(i))
                     ->children()
                     .size();
    EXPECT_EQ(shown, 4u);
    // Each reward shows its name and count and leads to where it drops.
    for (int i = 0; i < 4; ++i) {
        Engine::SceneObject* slot =
            world.In(EveryDayRechargeView::PrefabPath, "core/slots/slot" + std::to_string(i));
        // One icon in each slot, so the total of four above can't come from two icons sharing one.
        ASSERT_EQ(slot->children().size(), 1u) << i;
        auto* icon = slot->children()[0]->GetComponent<Zel::UI::GameResBigView>();
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_TRUE(icon->isShowResDrop) << i;
        EXPECT_FALSE(icon->isShowTip) << i;
        EXPECT_TRUE(icon->isShowName) << i;
        EXPECT_TRUE(icon->isShowCount) << i;
        EXPECT_TRUE(icon->isEnabledCollider) << i;
        // The icons are scaled to 0.9 here, while the first-recharge block of the shop window uses
        // 0.8.
        EXPECT_FLOAT_EQ(icon->gameObject()->localScale().x, 0.9f) << i;
    }
}

// The slots light up one after another: the first when the pop-up starts, each with the view's own tween.
TEST(EveryDayRechargeView, TheSlotsScaleOneAfterAnotherWithTheViewsTween) {
    DailyWorld world;
    world.Open(Daily(60, {0}, 4));
    ASSERT_TRUE(world.view);
    // Looks the tween up anew on each call, so every check reads the slot's current state.
    auto tween = [&](int i) {
        return world.In(EveryDayRechargeView::PrefabPath, "core/slots/slot" + std::to_string(i))
            ->GetComponent<Engine::TweenScale>();
    };
    // The slots take their values from the view, so changing the view's duration or target scale
    // changes all four. With the style Once a tween ends by itself and doesn't loop.
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(tween(i), nullptr) << i;
        EXPECT_EQ(tween(i)->duration, world.view->duration) << i;
        EXPECT_EQ(tween(i)->to.x, world.view->to.x) << i;
        EXPECT_EQ(tween(i)->style, Engine::UITweener::Style::Once) << i;
    }
    // Slot 0 is lit by the start of the pop-up and the others wait for UpdateScale.
    EXPECT_TRUE(tween(0)->enabled());
    EXPECT_FALSE(tween(1)->enabled());
    // Each call lights the next slot, so three calls go from slot 1 to slot 3.
    for (int i = 1; i < 4; ++i) world.view->UpdateScale();
    EXPECT_TRUE(tween(3)->enabled());
    // Past the last slot the highlight starts again at the first.
    world.Step(1.0, 2);
    // The first tween must have run out by now, or finding it on after the next call wouldn't
    // prove that it was started again.
    EXPECT_FALSE(tween(0)->enabled());
    // The call after slot 3 wraps round to slot 0 instead of reaching for a fifth slot.
    world.view->UpdateScale();
    EXPECT_TRUE(tween(0)->enabled());
}

// The pop-up shows its background and hero 22's portrait, and the recharge effect under its effect root
// lights one particle a shown reward.
TEST(EveryDayRechargeView, TheRechargeEffectLightsOneParticleAShownReward) {
    DailyWorld world;
    auto assets = std::make_shared<ZelTest::MemoryProvider>();
    // The table holds hero 22 alone, with the half-body name h22 from which the material path
    // texture_hero/h22/b0_m is built.
    assets->Put("config/hero", "HeroID,NameUIWordsID,HalfBody,ShowHalfBody\n22,9101,h22,1\n");
    assets->Put("texture_hero/h22/b0_m", "mat", ".mat");
    assets->Put(EveryDayRechargeView::BG_TEXTURE, "png", ".png");
    Engine::Resources::Get().AddProvider(assets);
    // The hero table may have been cached from other content, so the cache is emptied once the new
    // provider is in place.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // Two rewards, so that the check covers lit and unlit particles alike.
    world.Open(Daily(60, {0}, 2));
    ASSERT_TRUE(world.view);
    const char* path = EveryDayRechargeView::PrefabPath;
    EXPECT_EQ(world.In(path, "core/bg")->GetComponent<Engine::UITexture>()->mainTexture(),
              EveryDayRechargeView::BG_TEXTURE);
    EXPECT_EQ(world.In(path, "core/heroTexture")->GetComponent<Engine::UITexture>()->material(),
              "texture_hero/h22/b0_m");
    Engine::SceneObject* fx = world.In(path, "core/effectRoot/ui_recharge");
    ASSERT_TRUE(fx);
    for (int i = 1; i <= 4; ++i) {
        Engine::SceneObject* particle = fx->FindDeep("Particle" + std::to_string(i));
        ASSERT_TRUE(particle) << i;
        // Particles are numbered from 1: with two rewards, Particle1 and Particle2 are on, and 3
        // and 4 are off.
        EXPECT_EQ(particle->activeSelf(), i <= 2) << i;
    }
    // The resource registry is shared by the whole process, so a provider left in it would feed
    // this hero table and these pictures to later tests.
    Engine::Resources::Get().RemoveProvider(assets.get());
}

}  // namespace
