/*
 * Sends resource prompts through the client and checks which dialog or flying word answers them. A
 * table pairs each resource and prompt kind with one outcome and the word it shows. Every row runs
 * in a fresh world whose VIP visibility and VIP level are set before the call, because the route
 * can depend on them. A step then lets the dialog open before it is looked up by its path. The
 * separate tests cover a caller's own text, the names used for logging and where confirming the
 * diamond prompt leads.
 */
#include <gtest/gtest.h>

#include "game/EBaseResType.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "items/tips/ResSystemTips.h"
#include "tests/items/TipsWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace {

using ItemsTest::TipsWorld;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Game::ResTipsType;
using Zel::ResSystemTips::ResSystemTips;

// The tests look the dialogs up by these paths, and a null result means that dialog is not open.
constexpr const char* ACCESS = "ui/access_way/access_way_view";
constexpr const char* SELECT = "ui/alert/select_view";
constexpr const char* RECHARGE = "ui/alert/recharge_tips_view";
constexpr const char* BUY = "ui/alert/buy_game_res_tips_view";

// A row expects exactly one of these. Fly is the one that opens no dialog and leaves only a flying
// word.
enum class Outcome { AccessWay, Confirm, Recharge, Buy, Fly };

// One row of the table. The name also becomes part of the test's name, so it must stay distinct
// after its spaces and punctuation are replaced.
struct Route {
    const char* name;
    EGameResType type;
    uint32_t subId;
    ResTipsType tips;
    // Lack means the player is short of the resource, Normal that the player only asks about it.
    // For stamina both lead to the same view but with different title words.
    bool vipShown;
    // Matters for the VIP rows: at level 1 a lack offers a recharge, while at level 2, the top one
    // here, only a flying word is left to show.
    uint32_t vipLevel;
    Outcome outcome;
    uint32_t word;  // the title, content or flying word the outcome shows
};

// Lack (and where-from) of each resource kind, with VIP shown or hidden.
const Route kRoutes[] = {
    {"diamond item lack", EGameResType::ITEM, 125021510, ResTipsType::Lack, true, 0, Outcome::Confirm,
     136000034},
    {"diamond item asked", EGameResType::ITEM, 125021510, ResTipsType::Normal, false, 0, Outcome::Confirm,
     136000034},
    {"other item", EGameResType::ITEM, 5001, ResTipsType::Lack, true, 0, Outcome::AccessWay, 136000001},
    {"stamina lack", EGameResType::RES, 102, ResTipsType::Lack, true, 0, Outcome::AccessWay, 136000010},
    {"stamina asked", EGameResType::RES, 102, ResTipsType::Normal, true, 0, Outcome::AccessWay, 136000001},
    {"gold lack", EGameResType::RES, 103, ResTipsType::Lack, false, 0, Outcome::AccessWay, 136000006},
    {"diamond lack", EGameResType::RES, 104, ResTipsType::Lack, true, 0, Outcome::Confirm, 136000008},
    {"diamond lack, vip hidden", EGameResType::RES, 104, ResTipsType::Lack, false, 0, Outcome::Confirm,
     136000008},
    {"vip lack below the top", EGameResType::RES, 110, ResTipsType::Lack, true, 1, Outcome::Recharge,
     136000009},
    {"vip lack at the top", EGameResType::RES, 110, ResTipsType::Lack, true, 2, Outcome::Fly, 10610025},
    {"vip lack, vip hidden", EGameResType::RES, 110, ResTipsType::Lack, false, 0, Outcome::Fly, 10610025},
    {"energy lack", EGameResType::RES, 115, ResTipsType::Lack, true, 0, Outcome::Buy, 10170211},
    {"energy lack, vip hidden", EGameResType::RES, 115, ResTipsType::Lack, false, 0, Outcome::Buy, 10170211},
    {"advertisement lack", EGameResType::RES, 156, ResTipsType::Lack, true, 0, Outcome::Fly, 17910029},
    {"experience lack has no rule", EGameResType::RES, 101, ResTipsType::Lack, true, 0, Outcome::AccessWay,
     136000001},
    {"vip asked", EGameResType::RES, 110, ResTipsType::Normal, true, 0, Outcome::AccessWay, 136000001},
    {"hero", EGameResType::HERO, 101, ResTipsType::Lack, true, 0, Outcome::AccessWay, 136000001},
    {"equipment", EGameResType::EQUIP, 3001, ResTipsType::Lack, true, 0, Outcome::AccessWay, 136000001},
    {"seed", EGameResType::Seed, 7, ResTipsType::Lack, true, 0, Outcome::AccessWay, 136000001},
};

// The world is a member, so each row builds its own and a dialog opened by one row cannot satisfy
// another.
class ResTipsRouting : public ::testing::TestWithParam<Route> {
protected:
    TipsWorld world;
};

TEST_P(ResTipsRouting, OpensTheDialogOfTheResource) {
    const Route& r = GetParam();
    // The VIP state has to be in place before the prompt is raised, as the route is chosen during
    // that call.
    world.game->ShowVip(r.vipShown);
    world.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, r.vipLevel);
    // Through the hook ui/ calls, so every lower feature gets the same routing.
    Zel::UI::UIUtil::ShowResTips(GameResData(r.type, r.subId, 0), r.tips);
    world.Step();
    const std::string word = TipsWorld::Word(r.word);
    // All four dialogs are checked for each row, so a route that opens the right one and a second
    // one besides still fails.
    const bool access = world.ui->Get(ACCESS) != nullptr;
    EXPECT_EQ(access, r.outcome == Outcome::AccessWay);
    EXPECT_EQ(world.ui->Get(SELECT) != nullptr, r.outcome == Outcome::Confirm);
    EXPECT_EQ(world.ui->Get(RECHARGE) != nullptr, r.outcome == Outcome::Recharge);
    EXPECT_EQ(world.ui->Get(BUY) != nullptr, r.outcome == Outcome::Buy);
    // Each outcome shows its word in a different place, so it is read from the label, component or
    // flying text that belongs to it.
    switch (r.outcome) {
        case Outcome::AccessWay:
            EXPECT_EQ(world.Text(ACCESS, "core/m_titleLabel"), word);
            // The title alone is the same for many resources, so the view is also asked which one
            // it was opened for.
            EXPECT_EQ(
                world.ui->Get(ACCESS)->GetComponent<Zel::AccessWay::View::AccessWayView>()->shown().subId,
                r.subId);
            break;
        case Outcome::Confirm:
            EXPECT_EQ(world.ui->Get(SELECT)->GetComponent<Zel::UI::SelectView>()->content, word);
            break;
        case Outcome::Recharge:
            EXPECT_EQ(world.Text(RECHARGE, "core/content"), word);
            break;
        case Outcome::Buy:
            EXPECT_EQ(world.Text(BUY, "core/labelTips"), word);
            break;
        case Outcome::Fly:
            // The whole list is compared, so a second flying word would fail the row too.
            EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{word});
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ResTipsRouting, ::testing::ValuesIn(kRoutes), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "vip lack, vip hidden" becomes
    // "vip_lack__vip_hidden". The cast keeps a negative char from reaching isalnum, whose
    // behaviour is undefined for it.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(ResTipsRoutingText, TheCallersTextReplacesThePromptWords) {
    TipsWorld world;
    world.game->ShowVip(true);
    // Without a text this prompt shows word 136000008. The dialog stays the same and only its
    // content is replaced.
    ResSystemTips::ShowResTips(EGameResType::RES, 104, ResTipsType::Lack, std::string("Top up?"));
    world.Step();
    ASSERT_NE(world.ui->Get(SELECT), nullptr);
    EXPECT_EQ(world.ui->Get(SELECT)->GetComponent<Zel::UI::SelectView>()->content, "Top up?");
}

TEST(ResTipsRoutingText, ABaseResourceWithoutARuleIsLoggedByName) {
    // A number with no member comes back as its own digits, so a log line still tells which
    // resource was meant.
    EXPECT_EQ(ResSystemTips::BaseResName(101), "Exp");
    EXPECT_EQ(ResSystemTips::BaseResName(115), "JingLi");
    // Every member has its name, the counters' limits and the later currencies too.
    EXPECT_EQ(ResSystemTips::BaseResName(111), "TiLiMax");
    EXPECT_EQ(ResSystemTips::BaseResName(155), "Food");
    EXPECT_EQ(ResSystemTips::BaseResName(138), "138");  // a gap in the numbers
    EXPECT_EQ(ResSystemTips::BaseResName(999), "999");
}

// The prompt leads to the recharge shop itself, not to the Recharge function window (which shows a
// first-recharge offer first); with recharge closed only the function's own tips show.
TEST(ResTipsRoutingText, TheRechargeActionOpensTheRechargeShopOnlyWhenRechargeIsOpen) {
    // Level 3 lies below the opening level and level 30 above it. Each pass builds a new world, so
    // the first prompt is gone before the second is raised.
    for (const uint32_t level : {3u, 30u}) {  // recharge opens at level 11
        TipsWorld world;
        int windows = 0;
        // This stands in for the function window, and its counter must stay at zero at both
        // levels.
        world.game->RegisterFunctionWindow(Zel::Game::FunctionType::Recharge, [&](uint64_t) { ++windows; });
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, level);
        // The prompt itself appears at both levels. Whether recharge is open is only decided once
        // it is confirmed.
        ResSystemTips::ShowResTips(EGameResType::RES, 104, ResTipsType::Lack, std::nullopt);
        world.Step();
        ASSERT_NE(world.ui->Get(SELECT), nullptr);
        world.ui->Get(SELECT)->GetComponent<Zel::UI::SelectView>()->Confirm();
        world.Step();
        EXPECT_EQ(world.ui->IsOpen(Zel::UI::RechargeEntry::RECHARGE_SHOP_VIEW), level >= 11) << level;
        EXPECT_EQ(windows, 0) << level;
    }
}

}  // namespace
