// God weapons: the table's indexes, the account's levels and totals, promotion and the reminders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heroscreens/godweapon/GodWeaponController.h"
#include "heroscreens/godweapon/GodWeaponData.h"
#include "heroscreens/godweapon/GodWeaponInfo.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "ui/alert/MaskView.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using BonusTest::BonusWorld;
namespace P = Zel::Protocol;
using Zel::Game::EBaseResType;
using Zel::GodWeapon::Controller::GodWeaponController;
using Zel::GodWeapon::Model::GodWeaponData;
using Zel::GodWeapon::Model::GodWeaponInfo;
using Zel::GodWeapon::Model::GodWeaponProxy;

// Weapon 30 comes first in the file and weapon 10's rows out of level order, so the indexes must sort.
// Costs are gold (103) and diamonds (104).
const char* kTable =
    "ID,weaponID,lv,name,Drawings,icon,quality,site,explain,statusex,materialnum,materialid,property\n"
    "6,30,1,14821003,godweapon,gw_bow,4,1,14821103,14821203,1:103:300,1:104:3,7:0:0:5:0\n"
    "2,10,2,14821001,godweapon,gw_sword,3,1,14821101,14821201,1:103:200,1:104:2,4:500:0:0:0\n"
    "1,10,1,14821001,godweapon,gw_sword,3,1,14821101,14821201,1:103:100,1:104:1,4:200:0:0:0\n"
    "3,10,3,14821001,godweapon,gw_sword,3,1,14821101,14821201,1:103:400,1:104:4,4:900:0:0:0\n"
    "4,20,1,14821002,godweapon,gw_spear,3,2,14821102,14821202,1:103:100,1:104:1,5:30:0:0:0\n"
    "5,20,2,14821002,godweapon,gw_spear,3,2,14821102,14821202,1:103:200,,5:70:0:0:0\n";

P::ClientHandBook Book(uint32_t key, uint32_t val) {
    P::ClientHandBook b;
    b.set_key(key);
    b.set_val(val);
    return b;
}

google::protobuf::RepeatedPtrField<P::ClientHandBook> Books(
    const std::vector<std::pair<uint32_t, uint32_t>>& l) {
    google::protobuf::RepeatedPtrField<P::ClientHandBook> out;
    for (auto [k, v] : l) *out.Add() = Book(k, v);
    return out;
}

P::LOBBY2CLIENTHandBookStrengthRet Reply(uint32_t ret, uint64_t weapon, uint64_t level) {
    P::LOBBY2CLIENTHandBookStrengthRet r;
    r.set_ret(ret);
    r.set_charid(1);
    r.set_weaponindex(weapon);
    r.set_weaponlv(level);
    return r;
}

struct GodWorld : BonusWorld {
    GodWorld() {
        Table(GodWeaponData::PATH, kTable);
        AddFeatures();
        proxy = GodWeaponProxy::Instance();
        godController = GodWeaponController::Instance();
    }
    GodWeaponProxy* proxy = nullptr;
    GodWeaponController* godController = nullptr;
};

TEST(GodWeaponData, LevelsPickRowsInLevelOrderAndSitesListSortedIds) {
    GodWorld world;
    struct Case {
        uint32_t weapon, level;
        int expectedRow;  // 0: none
    } cases[] = {{10, 0, 1}, {10, 1, 1}, {10, 2, 2}, {10, 3, 3}, {10, 4, 0}, {99, 0, 0}, {20, 2, 5}};
    for (const Case& c : cases) {
        auto row = GodWeaponData::GetWeaponDataByIdAndLevel(c.weapon, c.level);
        EXPECT_EQ(row ? static_cast<int>(row->dataId) : 0, c.expectedRow) << c.weapon << " at " << c.level;
    }
    EXPECT_EQ(GodWeaponData::GetWeaponDataByIdAndMaxLevel(10)->dataId, 3u);
    EXPECT_EQ(*GodWeaponData::GetWeaponIDsBySite(1), (std::vector<uint32_t>{10, 30}));
    EXPECT_EQ(*GodWeaponData::GetWeaponIDsBySite(0), (std::vector<uint32_t>{10, 30, 20}));
    EXPECT_EQ(GodWeaponData::GetWeaponIDsBySite(3), nullptr);

    // Beyond the last row the weapon shows the last row and holds no costs.
    GodWeaponInfo beyond(10, 7);
    EXPECT_FLOAT_EQ(beyond.PropBaseValue().hpMax, 900);
    EXPECT_FALSE(beyond.PromoteBaseCost());
    EXPECT_TRUE(beyond.HasReachedMaxLevel());
    // A cost cell without entries keeps the cost of the level before.
    GodWeaponInfo spear(20, 1);
    spear.UpdateLevel(2);
    ASSERT_TRUE(spear.PromoteItemCost());
    EXPECT_EQ(spear.PromoteItemCost()->count, 1u);
    // At level 0 the first row's values show with the "statusex" text; at 1 that text is gone.
    GodWeaponInfo fresh(10, 0);
    EXPECT_FLOAT_EQ(fresh.PropBaseValue().hpMax, 200);
    EXPECT_EQ(fresh.BasePropDesc(), BonusWorld::Word(14821201));
    fresh.UpdateLevel(1);
    EXPECT_FALSE(fresh.BasePropDesc());
}

TEST(GodWeaponProxy, TheLoginListCountsEachWeaponOnceAndLevelZeroAddsNothing) {
    GodWorld world;
    EXPECT_TRUE(world.proxy->GetWeaponInfoBySite(1).empty());
    EXPECT_FALSE(world.proxy->ShowMainReminder());
    P::LOBBY2CLIENT_CharInfo login;
    // Weapon 10 is listed twice (the second stands), 20 at level 0, 77 is not in the table.
    for (auto b : {Book(10, 1), Book(20, 0), Book(10, 2), Book(77, 3)}) *login.add_handbook() = b;
    world.controller->charInfoModelsHandler.Invoke(login);
    EXPECT_FLOAT_EQ(world.proxy->TotalPropBaseValue().hpMax, 500);
    EXPECT_FLOAT_EQ(world.proxy->TotalPropBaseValue().basePhyAtk, 0);
    EXPECT_FLOAT_EQ(world.proxy->TotalPropBasePercent().basePhyDef, 0);
    std::vector<uint32_t> ids;
    for (const auto& info : world.proxy->GetWeaponInfoBySite(0)) ids.push_back(info->WeaponId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{10, 30, 20}));
    EXPECT_EQ(world.proxy->GetWeaponInfo(30)->Level(), 0);
    EXPECT_EQ(world.proxy->GetWeaponInfo(77), nullptr);

    // A battle side sums its own list the same way, without touching the account's totals.
    Zel::Game::PropertyData value, percent;
    GodWeaponProxy::ReadTotalPropsByWeapons(Books({{10, 3}, {30, 1}, {20, 0}, {30, 1}}), value, percent);
    EXPECT_FLOAT_EQ(value.hpMax, 900);
    EXPECT_FLOAT_EQ(percent.basePhyDef, 5);
    EXPECT_FLOAT_EQ(world.proxy->TotalPropBaseValue().hpMax, 500);

    // An empty list: every weapon at level 0, zero totals, no reminder.
    world.proxy->InitGodWeaponLevels(Books({}));
    EXPECT_EQ(world.proxy->GetWeaponInfoBySite(0).size(), 3u);
    EXPECT_FLOAT_EQ(world.proxy->TotalPropBaseValue().hpMax, 0);
    EXPECT_FALSE(world.proxy->ShowMainReminder());
}

TEST(GodWeaponController, APromotionChecksCostsThenAddsExactlyTheRowDifference) {
    GodWorld world;
    world.proxy->InitGodWeaponLevels(Books({{10, 0}}));
    auto sword = world.proxy->GetWeaponInfo(10);
    ASSERT_TRUE(sword);

    // Short of gold: the gold tips and nothing sent; then short of diamonds only.
    EXPECT_FALSE(world.godController->SendPromoteWeaponRequest(*sword));
    ASSERT_EQ(world.tips.size(), 1u);
    EXPECT_EQ(world.tips[0].first.subId, 103u);
    EXPECT_EQ(world.tips[0].second, Zel::Game::ResTipsType::Lack);
    world.Res(EBaseResType::Gold, 5000);
    EXPECT_FALSE(world.godController->SendPromoteWeaponRequest(*sword));
    ASSERT_EQ(world.tips.size(), 2u);
    EXPECT_EQ(world.tips[1].first.subId, 104u);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYHandBookStrengthReq>().empty());

    world.Res(EBaseResType::Diamond, 50);
    ASSERT_TRUE(world.godController->SendPromoteWeaponRequest(*sword));
    auto sent = world.Sent<P::CLIENT2LOBBYHandBookStrengthReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->weaponindex(), 10u);
    EXPECT_TRUE(world.godController->OnPromoting());
    // The request blocks no input: the pending flag alone holds the screens back.
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::MaskView::PATH));

    // New things while the promotion waits leave the screens alone.
    int all = 0;
    world.godController->refreshWeaponAllInfoDelegate.Add(&all, [&] { ++all; });
    world.Post(Zel::Game::GameController::NOTIFICATION_GOT_NEW_REWARDS);
    EXPECT_EQ(all, 0);

    // A refusal: the word flies, no level changes.
    world.Deliver(P::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET, Reply(10610026, 10, 1));
    world.Step();
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{BonusWorld::Word(10610026)}));
    EXPECT_EQ(sword->Level(), 0);
    EXPECT_FLOAT_EQ(world.proxy->TotalPropBaseValue().hpMax, 0);
    EXPECT_FALSE(world.godController->OnPromoting());
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::MaskView::PATH));

    std::vector<uint32_t> refreshed;
    world.godController->refreshWeaponInfoDelegate.Add(&refreshed,
                                                       [&](uint32_t id) { refreshed.push_back(id); });
    struct Step {
        uint64_t level;
        float total;
    } steps[] = {{1, 200}, {2, 500}, {3, 900}};
    for (const Step& s : steps) {
        world.Deliver(P::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET,
                      Reply(0, 10, s.level + 0x100));  // low 8 bits count
        EXPECT_EQ(sword->Level(), s.level);
        EXPECT_FLOAT_EQ(world.proxy->TotalPropBaseValue().hpMax, s.total) << s.level;
    }
    EXPECT_EQ(refreshed, (std::vector<uint32_t>{10, 10, 10}));
    // At the highest level nothing more is sent.
    EXPECT_FALSE(world.godController->SendPromoteWeaponRequest(*sword));
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBYHandBookStrengthReq>().size(), 1u);
}

TEST(GodWeaponProxy, SiteRemindersFollowOwnedCostsAndTheTabSwitches) {
    GodWorld world;
    auto& feed = Zel::UI::ReminderFeed::Get();
    const std::string name = Zel::UI::Reminder::GodWeaponProxy::ShowMainReminder;
    std::vector<std::string> changes;
    feed.changed.Add(&changes, [&](const std::string& n) { changes.push_back(n); });
    int refreshed = 0;
    world.godController->refreshReminderStatDelegate.Add(&refreshed, [&] { ++refreshed; });

    world.proxy->InitGodWeaponLevels(Books({{10, 3}, {20, 0}}));
    EXPECT_FALSE(feed.Test(name));
    EXPECT_EQ(refreshed, 1);
    EXPECT_NE(std::find(changes.begin(), changes.end(), name), changes.end());

    // Enough for weapon 20's first row (100 gold, 1 diamond) but the site-2 switch opens at level 12.
    world.Res(EBaseResType::Gold, 100);
    world.Res(EBaseResType::Diamond, 1);
    world.Res(EBaseResType::Level, 11);
    world.Post(Zel::Game::GameController::NOTIFICATION_GOT_NEW_REWARDS);
    EXPECT_FALSE(world.proxy->ShouldShowReminderBySite(2));
    world.Res(EBaseResType::Level, 50);
    world.Post(Zel::Game::GameController::NOTIFICATION_GOT_NEW_REWARDS);
    EXPECT_TRUE(world.proxy->ShouldShowReminderBySite(2));
    EXPECT_TRUE(feed.Test(name));
    // Weapon 10 is at its highest level and 30 needs 300 gold: site 1 stays unflagged.
    EXPECT_FALSE(world.proxy->ShouldShowReminderBySite(1));
    world.Res(EBaseResType::Gold, 99);
    world.proxy->RefreshReminders();
    EXPECT_FALSE(feed.Test(name));
    feed.changed.Remove(&changes);
}

TEST(GodWeaponData, EnteringTheGameServerDropsTheTableAndItsIndexes) {
    GodWorld world;
    EXPECT_EQ(GodWeaponData::GetWeaponDataByIdAndMaxLevel(10)->dataId, 3u);
    world.Table(
        GodWeaponData::PATH,
        "ID,weaponID,lv,name,Drawings,icon,quality,site,explain,statusex,materialnum,materialid,property\n"
        "8,10,1,0,a,a,1,4,0,0,1:103:1,1:104:1,4:1:0:0:0\n");
    // Read once, kept until the start-up's preload clears every config cache.
    EXPECT_EQ(GodWeaponData::GetWeaponDataByIdAndMaxLevel(10)->dataId, 3u);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(GodWeaponData::GetWeaponDataByIdAndMaxLevel(10)->dataId, 8u);
    EXPECT_EQ(*GodWeaponData::GetWeaponIDsBySite(4), (std::vector<uint32_t>{10}));
    EXPECT_EQ(GodWeaponData::GetWeaponIDsBySite(1), nullptr);
}

TEST(GodWeaponProxy, TheLoadedBagRefreshesTheReminders) {
    // Whichever registers first, the reminders are worked out from the bag just taken in.
    for (bool itemsFirst : {true, false}) {
        BonusWorld world;
        world.Table(GodWeaponData::PATH,
                    "ID,weaponID,lv,name,Drawings,icon,quality,site,explain,statusex,materialnum,materialid,"
                    "property\n"
                    "1,10,1,0,a,a,3,1,0,0,1:103:100,2:5001:2,4:200:0:0:0\n");
        if (itemsFirst)
            Zel::Item::AddItemComponents(world.root);
        world.AddFeatures();
        if (!itemsFirst) {
            Zel::Item::AddItemComponents(world.root);
            world.Step(0.0);
        }
        world.Res(EBaseResType::Gold, 100);
        GodWeaponProxy::Instance()->InitGodWeaponLevels(Books({}));
        EXPECT_FALSE(GodWeaponProxy::Instance()->ShowMainReminder());
        P::LOBBY2CLIENT_LoadBagRet bag;
        P::ItemInfo* ore = bag.add_propbag();
        ore->set_templateid(5001);
        ore->set_totalnum(2);
        world.Deliver(P::LOBBY2CLIENT_LOAD_BAG_RET, bag);
        EXPECT_TRUE(GodWeaponProxy::Instance()->ShowMainReminder()) << "items first: " << itemsFirst;
    }
}

}  // namespace
