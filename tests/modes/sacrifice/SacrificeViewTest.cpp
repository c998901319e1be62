// The sacrifice screen: the altar cards' looks, the one-key price and button, the chests and the banner of
// the multiplier activity.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/FunctionType.h"
#include "modes/sacrifice/SacrificeView.h"
#include "tests/modes/officialrank/SideEventWorld.h"
#include "tests/support/PopUpClose.h"

namespace {

using namespace SideEventTest;
using Zel::Sacrifice::SacrificeTemplate;
using Zel::Sacrifice::SacrificeView;
// One name for the screen's prefab path, used both to fetch the view and to look up its parts, so
// a moved prefab changes in a single place.
constexpr const char* kView = SacrificeView::PrefabPath;

// Feeds the day's notice in through message delivery, as a server message, instead of filling the
// model by hand. Each pair is a tab and its count of sacrifices; a tab left out is absent from the
// notice, which is how the tests get a closed altar.
void Day(SideEventWorld& w, std::vector<std::pair<uint32_t, uint32_t>> tabs) {
    P::Lobby2Client_FairylandSacrifice_Ntf ntf;
    for (const auto& [tab, times] : tabs) {
        P::SacrificeTab* t = ntf.add_tabs();
        t->set_tab(tab);
        t->set_times(times);
    }
    w.Deliver(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_NTF, ntf);
}

// Opens the screen through the game's function window entry rather than straight from the UI
// manager, then steps twice before fetching it. Callers test the result against null, so a screen
// that failed to open ends the test there.
SacrificeView* Open(SideEventWorld& w) {
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Sacrifice, 0);
    w.Step();
    w.Step();
    return w.ui->Get<SacrificeView>(kView);
}

TEST(SacrificeView, EachAltarShowsWhetherItIsOpenLockedByLevelOrClosed) {
    SideEventWorld w;
    // Only tab 1 is announced, so tabs 2 and 3 are both missing from the day. Card 2 then reads
    // Closed while card 3 reads LevelLocked: the level lock wins over a missing tab. Swapping the
    // order of those two checks in the view would break the third expectation below.
    Day(w, {{1, 0}});
    SacrificeView* view = Open(w);
    ASSERT_NE(view, nullptr);
    auto cards = view->Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->State(), SacrificeTemplate::Look::Open);
    EXPECT_EQ(cards[1]->State(), SacrificeTemplate::Look::Closed);
    EXPECT_EQ(cards[2]->State(), SacrificeTemplate::Look::LevelLocked);
    EXPECT_EQ(w.Text(kView, "core/scroll/grid/altar3/locked/levelTips"),
              GameBase::Language::Language::GetLanguageById(17910035, 40));
    EXPECT_EQ(w.Text(kView, "core/scroll/grid/altar1/open/costCount"), "30");
    EXPECT_EQ(w.Text(kView, "core/btnOneKey/count"), "30") << "only the open altar the level reaches";
}

TEST(SacrificeView, TheButtonsPayWhenTheGoldIsHeldAndOfferTheTipsOtherwise) {
    SideEventWorld w;
    Day(w, {{1, 0}});
    ASSERT_NE(Open(w), nullptr);
    ASSERT_TRUE(w.Tap(kView, "core/scroll/grid/altar1/open/btnSacr"));
    // The sent requests pile up over the test and are not consumed by reading them. That is why a
    // count that stays at 1 further down proves that a later tap sent nothing.
    auto sent = w.Sent<P::Client2Lobby_FairylandSacrifice_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 1u);
    ASSERT_TRUE(w.Tap(kView, "core/btnOneKey"));
    EXPECT_EQ(w.Sent<P::Client2Lobby_OneKeySacrifice_Req>().size(), 1u);
    // The price is 30, so 10 gold falls short: the second tap on the one-key button leaves the
    // request count at 1 and opens the access way window instead.
    w.game->SetBaseRes(EBaseResType::Gold, 10);
    w.Tap(kView, "core/btnOneKey");
    EXPECT_EQ(w.Sent<P::Client2Lobby_OneKeySacrifice_Req>().size(), 1u);
    EXPECT_TRUE(w.AccessWayOpen());
}

TEST(SacrificeView, AReachedChestGlowsAndIsClaimedAClaimedOneOpensThePreview) {
    SideEventWorld w;
    // Two sacrifices on tab 1 are enough for the first chest and too few for the second, which
    // gives one glowing and one dark chest in the same screen.
    Day(w, {{1, 2}});
    SacrificeView* view = Open(w);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* glow = w.In(kView, "core/chests/box1/glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(w.In(kView, "core/chests/box2/glow")->activeSelf());
    view->PressBox(1);
    ASSERT_EQ(w.Sent<P::Client2Lobby_GetSacrificeBox_Req>().size(), 1u);
    // The glow goes out on the server's answer, not on the press. The answer names the chest by an
    // index that starts at 1, as PressBox does, while the chests array starts at 0.
    P::Lobby2Client_GetSacrificeBox_Ret ret;
    ret.set_ret(0);
    ret.set_box_index(1);
    w.Deliver(P::LOBBY2CLIENT_GET_SACRIFICE_BOX_RET, ret);
    EXPECT_FALSE(glow->activeSelf());
    auto* icon = w.In(kView, "core/chests/box1/icon")->GetComponent<Engine::UISprite>();
    EXPECT_EQ(icon->spriteName(), "icon_baoxiang_kai1");
    // The same press now takes the other branch: the chest is claimed, so no second request goes
    // out and the preview opens.
    view->PressBox(1);
    EXPECT_EQ(w.Sent<P::Client2Lobby_GetSacrificeBox_Req>().size(), 1u);
    EXPECT_TRUE(w.ui->IsOpening("ui/map_new/chapter_chest_preview_view"));
    // Each chest holds its parts, bound once to its object on the bar.
    for (size_t k = 0; k < view->chests.size(); ++k) {
        const std::string at = "core/chests/box" + std::to_string(k + 1);
        const SacrificeView::ChestParts& chest = view->chests[k];
        EXPECT_EQ(chest.box.get(), w.In(kView, at)) << k;
        EXPECT_EQ(chest.glow.get(), w.In(kView, at + "/glow")) << k;
        EXPECT_EQ(chest.label.get(), w.In(kView, at + "/label")->GetComponent<Engine::UILabel>()) << k;
        EXPECT_EQ(chest.icon.get(), w.In(kView, at + "/icon")->GetComponent<Engine::UISprite>()) << k;
    }
    EXPECT_EQ(view->chests[0].icon->spriteName(), "icon_baoxiang_kai1");
}

TEST(SacrificeView, TheBannerCountsDownAndAReopenedScreenAfterTheEndDropsTheMultiplier) {
    SideEventWorld w;
    Day(w, {{1, 0}});
    // The multiplier and its end are written into the model before the screen opens, because the
    // reward texts and the banner are read right after opening.
    w.sacrifice->activityMul = 2;
    w.sacrifice->activityTime = w.game->ServerTimeTicksSEC() + 2;
    SacrificeView* view = Open(w);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->BannerShown());
    const std::string reward = w.Text(kView, "core/scroll/grid/altar1/open/reward");
    // A search that may only match at position 0 is a test for a prefix, so text behind the number
    // does not matter. The reward is 500 and the multiplier 2, hence 1000.
    EXPECT_EQ(reward.rfind(w.Word(19381003) + "1000", 0), 0u)
        << "the reward of 500 shown doubled: " << reward;
    // The end lay 2 seconds ahead, so moving the server clock on by 5 puts it in the past. The
    // steps after it give the open view time to notice.
    w.game->SetServerTime(static_cast<uint32_t>(w.game->ServerTimeTicksSEC() + 5));
    w.Step(1.1);
    w.Step();
    EXPECT_FALSE(view->BannerShown());
    EXPECT_EQ(w.sacrifice->activityMul, 2u) << "the multiplier stays until the screen opens again";
    // Resetting the multiplier belongs to opening the screen, so it has to be closed and opened
    // anew; running on with the same view would keep the 2.
    w.ui->Close(kView);
    w.Step();
    ASSERT_NE(Open(w), nullptr);
    EXPECT_EQ(w.sacrifice->activityMul, 1u);
}

TEST(SacrificeView, ClosesWithTheCloseOfANormalView) {
    SideEventWorld w;
    Day(w, {{1, 0}});
    SacrificeView* view = Open(w);
    TestSupport::ExpectClosesAsANormalView(w, view, kView);
}

}  // namespace
