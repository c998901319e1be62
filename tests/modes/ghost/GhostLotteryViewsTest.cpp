// The ghost lottery screen over what the recruitment service tells it (stood in for here), the draw result's
// icons, and the ghost preview with a tab per camp.
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "modes/ghost/GhostBagView.h"
#include "modes/ghost/GhostChartView.h"
#include "modes/ghost/GhostHeroPreviewItemView.h"
#include "modes/ghost/GhostHeroPreviewView.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostLinks.h"
#include "modes/ghost/GhostLotteryRewardView.h"
#include "modes/ghost/GhostLotteryView.h"
#include "tests/modes/ghost/GhostWorld.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace GhostTest;
using namespace Zel::Ghost::View;
using GameBase::Language::Language;
using Zel::Game::EBaseResType;
using Zel::Ghost::GhostLinks;

// What the screens ask of the recruitment service, answered from plain fields; the links the test found are
// put back afterwards.
struct FakeService {
    // Copied before the constructor body overwrites the links, since member initialisers run
    // first.
    GhostLinks saved = GhostLinks::Get();
    // The links read these fields at the moment they are called, so a test can change them at any
    // time. A screen shows the change once it asks again. The defaults mean a free draw now and a
    // rare ghost in three draws.
    uint32_t cooldown = 0, rareIn = 3;
    std::vector<int32_t> draws;

    FakeService() {
        GhostLinks& l = GhostLinks::Get();
        // The links capture this, so the service must stay where it was built and outlive every
        // call through them. That is why each test keeps it as a local for its whole length.
        l.openBox = [this](int32_t btn) { draws.push_back(btn); };
        l.nextRareGhostRemainCount = [this] { return rareIn; };
        l.freeCooldown = [this] { return cooldown; };
        l.onePriceText = [this] { return cooldown == 0 ? std::string("free") : std::string("100"); };
        l.tenPriceText = [] { return std::string("450"); };
    }
    // Puts back the five callables one by one instead of assigning the whole struct, which leaves
    // its other members, such as the recoverTimeChanged event, as they are.
    ~FakeService() {
        GhostLinks& l = GhostLinks::Get();
        l.openBox = saved.openBox;
        l.nextRareGhostRemainCount = saved.nextRareGhostRemainCount;
        l.freeCooldown = saved.freeCooldown;
        l.onePriceText = saved.onePriceText;
        l.tenPriceText = saved.tenPriceText;
    }
};

std::string LabelText(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string("<none>");
}
// Looks at the object's own flag, not at its parents'. A missing object counts as inactive, so a
// false answer says little about the path by itself; the tests here also expect true for the same
// path at another moment.
bool Active(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o && o->activeSelf();
}
// Taps at the object's place on the screen instead of calling its handler, so the button's wiring
// is tested as well. The ASSERT leaves only this helper: if the object is missing, the calling
// test goes on with the failure recorded.
void Tap(GhostWorld& w, Engine::SceneObject* o) {
    ASSERT_TRUE(o);
    Engine::UIDriver driver;
    driver.TapScreen(driver.ScreenPointOf(o));
    w.Step();
}

TEST(GhostLotteryView, TheFreeMarkFollowsTheCooldownAndTheButtonsSendTheirDrawKinds) {
    GhostWorld w;
    FakeService service;
    w.Enter({GhostWorld::Chapter(1, {{11, 1}, {12, 1}})});
    auto* view = w.ui->Open<GhostLotteryView>(GhostLotteryView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step(0.1, 10);  // the open animation
    Engine::SceneObject* root = view->gameObject();
    // The 2 is the number of diagrams activated by the enter reply above, 11 and 12.
    EXPECT_EQ(LabelText(root, "core/activated"), Language::GetLanguageById(13920105, 2));
    EXPECT_TRUE(Active(root, "core/btnLottery1/free"));
    EXPECT_FALSE(Active(root, "core/btnLottery1/cost"));
    // The price of the right-hand button comes from tenPriceText, although the button is called
    // btnLottery5. The tap further down likewise sends BtnTen.
    EXPECT_EQ(LabelText(root, "core/btnLottery5/cost/Label"), "450");
    // Taken from the loaded game data so that the test follows the table. An empty table counts as
    // 0.
    const uint32_t source = Zel::Game::GameData::GetGameData().ghostBoxSource.empty()
                                ? 0
                                : Zel::Game::GameData::GetGameData().ghostBoxSource[0].count;
    // Two texts nested in each other: the inner one holds the 3 draws left until a rare ghost, and
    // the outer one holds the source count and that inner text. At 0 draws left the inner text is
    // a different one, without a number.
    EXPECT_EQ(LabelText(root, "core/desc"),
              Language::GetLanguageById(13920406, source, Language::GetLanguageById(13920408, 3)));
    // The service's change redraws: the price part, and the rare ghost is next.
    service.cooldown = 60;
    // Both fields have to change before the event below is invoked, because the screen reads them
    // while it handles the event.
    service.rareIn = 0;
    GhostLinks::Get().recoverTimeChanged.Invoke();
    EXPECT_FALSE(Active(root, "core/btnLottery1/free"));
    EXPECT_TRUE(Active(root, "core/btnLottery1/cost"));
    EXPECT_EQ(LabelText(root, "core/btnLottery1/cost/Label"), "100");
    EXPECT_EQ(LabelText(root, "core/desc"),
              Language::GetLanguageById(13920406, source, Language::GetLanguageById(13920409)));
    Tap(w, root->Find("core/btnLottery1"));
    Tap(w, root->Find("core/btnLottery5"));
    EXPECT_EQ(service.draws, (std::vector<int32_t>{GhostLinks::BtnOne, GhostLinks::BtnTen}));
    EXPECT_TRUE(Active(root, "core/effectTouch")) << "each tap plays the touch effect again";
}

TEST(GhostLotteryView, OnlyAdventurePointsRewriteThePointsAndTheChartTakesThePlaceOfTheLottery) {
    GhostWorld w;
    FakeService service;
    // Set before the screen opens, so the first check covers the initial drawing and the later
    // ones cover the updates.
    w.game->SetBaseRes(EBaseResType::Adventures, 30);
    auto* view = w.ui->Open<GhostLotteryView>(GhostLotteryView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step(0.1, 10);  // the open animation
    Engine::SceneObject* root = view->gameObject();
    EXPECT_EQ(LabelText(root, "core/points"), Language::GetLanguageById(13920401, 30));
    // A change of another resource must leave the points alone: the label still shows 30, not 99.
    w.game->SetBaseRes(EBaseResType::GhostCoin, 99);
    EXPECT_EQ(LabelText(root, "core/points"), Language::GetLanguageById(13920401, 30));
    w.game->SetBaseRes(EBaseResType::Adventures, 40);
    EXPECT_EQ(LabelText(root, "core/points"), Language::GetLanguageById(13920401, 40));
    view->ClickHelp();
    w.Step();
    EXPECT_TRUE(w.ui->Get(GhostHeroPreviewView::PrefabPath)) << "the preview opens above the lottery";
    EXPECT_TRUE(w.ui->Get(GhostLotteryView::PrefabPath));
    // The chart closes the lottery, unlike the help above, which leaves it open underneath. The
    // view pointer must not be used after this, so it is fetched anew from Open for the bag.
    view->ClickChart();
    w.Step();
    EXPECT_TRUE(w.ui->Get(GhostChartView::PrefabPath));
    EXPECT_FALSE(w.ui->Get(GhostLotteryView::PrefabPath));
    // The bag's function window opens the ghost bag in its place as well.
    view = w.ui->Open<GhostLotteryView>(GhostLotteryView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step();
    view->ClickBag();
    w.Step();
    EXPECT_TRUE(w.ui->Get(GhostBagView::PrefabPath));
    EXPECT_FALSE(w.ui->Get(GhostLotteryView::PrefabPath));
}

TEST(GhostHeroPreviewView, EachTabListsThePreviewItemsOfItsCampInOpponentOrder) {
    GhostWorld w;
    auto* view = w.ui->Open<GhostHeroPreviewView>(GhostHeroPreviewView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step(0.1, 10);  // the open animation
    Engine::SceneObject* root = view->gameObject();
    EXPECT_EQ(LabelText(root, "core/title"), Language::GetLanguageById(13920412));
    // The tabs count from 0 and the camps from 1, so tab2 carries the caption of camp 3.
    EXPECT_EQ(LabelText(root, "core/tabs/tab2/Label"), Language::GetLanguageById(100100503));
    // The captions are kept one per tab, in tab order.
    ASSERT_EQ(view->LabelNames().size(), root->Find("core/tabs")->children().size());
    EXPECT_EQ(view->LabelNames()[2].get(),
              root->Find("core/tabs/tab2/Label")->GetComponent<Engine::UILabel>());
    // Collects the item ids of the rows in display order. Rows of the previous tab may still hang
    // under the grid while they are being destroyed, so they are skipped. A row without an icon
    // gives 0, which makes the comparison fail instead of hiding the gap.
    auto items = [&] {
        std::vector<uint32_t> out;
        for (const auto& row : root->Find("core/list/grid")->children())
            if (auto* item = row->GetComponent<GhostHeroPreviewItemView>(); item && !row->destroying())
                out.push_back(item->Icon() ? item->Icon()->GameResData().subId : 0);
        return out;
    };
    // Tab 0 is on from the start: camp 1, its opponents 1 and 3.
    EXPECT_EQ(view->ShownCamp(), 1u);
    EXPECT_EQ(items(), (std::vector<uint32_t>{126100001, 126100002}));
    struct Case {
        const char* tab;
        uint32_t camp;
        std::vector<uint32_t> items;
    };
    // Tab 0 is already on at the start, so it comes last, where choosing it is a real change. This
    // also refills the list after the empty camp 4, and the pop-up check below needs its first
    // row.
    const Case cases[] = {
        {"core/tabs/tab1", 2, {126100003}},
        {"core/tabs/tab3", 4, {}},  // a camp without opponents lists nothing
        {"core/tabs/tab0", 1, {126100001, 126100002}},
    };
    for (const Case& c : cases) {
        Tap(w, root->Find(c.tab));
        w.Step();
        EXPECT_EQ(view->ShownCamp(), c.camp) << c.tab;
        EXPECT_EQ(items(), c.items) << c.tab;
        EXPECT_TRUE(root->Find(c.tab)->GetComponent<Engine::UIToggle>()->value()) << c.tab;
    }
    // A ghost item opens the item pop-up.
    auto* first = root->Find("core/list/grid")->children()[0]->GetComponent<GhostHeroPreviewItemView>();
    // The callback is checked before it is called, since it is run directly with its icon here and
    // not through a tap.
    ASSERT_TRUE(first && first->Icon() && first->Icon()->onClickAction1);
    first->Icon()->onClickAction1(first->Icon());
    w.Step();
    auto* info = w.ui->Get<GhostInfoView>(GhostInfoView::PrefabPath);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->itemID, 126100001u);
}

// Only a ghost item opens the item pop-up from the draw result; anything else shows the common tip.
TEST(GhostLotteryRewardView, AGhostItemOpensThePopUpAndOtherRewardsShowTheCommonTip) {
    GhostWorld w;
    FakeService service;
    Zel::Ghost::Model::GhostProxy::Sources five;
    // Pairs of source type and id. Type 2 appears with ghost items and with 5001, which is not
    // one, so the type alone cannot decide what a click does; the id has to be looked at too.
    for (const auto& [type, id] : std::vector<std::pair<uint32_t, uint32_t>>{
             {1, 151}, {2, 126100003}, {2, 5001}, {2, 126100001}, {1, 152}}) {
        auto* s = five.Add();
        s->set_sourcetype(type);
        s->set_sourceid(id);
        s->set_sourcenum(1);
    }
    // Box type 12 is the five draw, and the last argument holds one points entry for each reward.
    w.proxy->CallOpenRewardView(12, five, {10, 10, 10, 10, 10});
    auto* result = w.ui->Get<GhostLotteryRewardView>(GhostLotteryRewardView::PrefabPath);
    ASSERT_TRUE(result);
    // The rewards fly in one after another, so the screen needs enough steps for all five before
    // Flown is complete.
    w.Step(0.35, 12);
    ASSERT_EQ(result->Flown().size(), 5u);
    // In the order of the rewards above: entries 1 and 3 are the ghosts.
    const bool ghost[] = {false, true, false, true, false};
    for (size_t k = 0; k < 5; ++k) {
        Zel::UI::GameResBigView* icon = result->Flown()[k].get();
        ASSERT_TRUE(icon);
        // An icon has either a click action or the common tip, never both: for 126100003 the
        // action is set and isShowTip is off, for 5001 it is the reverse.
        EXPECT_EQ(static_cast<bool>(icon->onClickAction1), ghost[k]) << k;
        EXPECT_EQ(icon->isShowTip, !ghost[k]) << k;
        // A long name wraps to more lines in a centred box 128 wide; the red point sits at (40, 40).
        EXPECT_EQ(icon->nameLabel->overflowMethod(), Engine::UILabel::Overflow::ResizeHeight) << k;
        EXPECT_EQ(icon->nameLabel->width(), 128) << k;
        EXPECT_EQ(icon->nameLabel->pivot(), Engine::UIPivot::Center) << k;
        EXPECT_EQ(icon->redPoint->localPosition().x, 40.0f) << k;
        EXPECT_EQ(icon->redPoint->localPosition().y, 40.0f) << k;
    }
    Zel::UI::GameResBigView* item = result->Flown()[1].get();
    item->onClickAction1(item);
    w.Step();
    auto* info = w.ui->Get<GhostInfoView>(GhostInfoView::PrefabPath);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->itemID, 126100003u);
}

// Each reward flies to its slot with its draw's points beneath it: a single draw to slot 1 with the points of
// entry 0, a five draw to slots 0 to 4 in order; then the buttons slide in, and again draws the same kind.
TEST(GhostLotteryRewardView, EachRewardLandsInItsSlotWithItsPointsAndAgainDrawsTheSameKind) {
    // One kind of draw: slots[k] is the slot where reward k must land, and the last three fields
    // are what the again button shows and sends.
    struct Case {
        uint32_t boxType;
        size_t rewards;
        std::vector<size_t> slots;
        uint32_t againWord;
        std::string price;
        int32_t again;
    };
    // Box types 10 and 11 are both single draws and must look the same. Only 12 fills all five
    // slots and offers the five draw again.
    const Case cases[] = {
        {11, 1, {1}, GhostLotteryRewardView::WordOne, "100", GhostLinks::BtnOne},
        {10, 1, {1}, GhostLotteryRewardView::WordOne, "100", GhostLinks::BtnOne},
        {12, 5, {0, 1, 2, 3, 4}, GhostLotteryRewardView::WordFive, "450", GhostLinks::BtnTen},
    };
    for (const Case& c : cases) {
        GhostWorld w;
        FakeService service;
        // A running cooldown makes the single draw cost 100; without it the again button would
        // read "free".
        service.cooldown = 30;
        Zel::Ghost::Model::GhostProxy::Sources sources;
        std::vector<uint32_t> points;
        // All the rewards share id 151, so the count and the points tell them apart. Reward 2, for
        // example, has count 3 and 12 points, and a mix-up of slots or entries would show.
        for (size_t k = 0; k < c.rewards; ++k) {
            auto* s = sources.Add();
            s->set_sourcetype(1);
            s->set_sourceid(151);
            s->set_sourcenum(static_cast<uint32_t>(k + 1));
            points.push_back(static_cast<uint32_t>(10 + k));
        }
        w.proxy->CallOpenRewardView(c.boxType, sources, points);
        auto* result = w.ui->Get<GhostLotteryRewardView>(GhostLotteryRewardView::PrefabPath);
        ASSERT_TRUE(result) << c.boxType;
        Engine::SceneObject* root = result->gameObject();
        EXPECT_FALSE(result->ButtonsShown()) << "the buttons wait for the flights";
        // The number of steps grows with the rewards: 8 for a single draw and 24 for five, enough
        // for every flight and for the buttons that follow.
        w.Step(0.35, 4 * static_cast<int>(c.rewards) + 4);
        ASSERT_EQ(result->Flown().size(), c.slots.size()) << c.boxType;
        // k counts rewards, not slots. In a single draw k is 0 while the slot is s1, so the points
        // of entry 0 have to appear under slot 1.
        for (size_t k = 0; k < c.slots.size(); ++k) {
            const std::string slot = "core/slots/s" + std::to_string(c.slots[k]);
            Zel::UI::GameResBigView* icon = result->Flown()[k].get();
            ASSERT_TRUE(icon);
            // The icon is not a child of the slot, so its position is compared with the slot's
            // own. The points text does hang under the slot and is its only child, which makes its
            // (0, -95, 0) relative to the slot.
            EXPECT_EQ(icon->gameObject()->localPosition(), root->Find(slot)->localPosition())
                << c.boxType << k;
            EXPECT_EQ(icon->GameResData().count, k + 1) << c.boxType << k;
            EXPECT_TRUE(icon->nameLabel->gameObject()->activeSelf()) << "the name shows once landed";
            Engine::SceneObject* slotObject = root->Find(slot);
            ASSERT_EQ(slotObject->children().size(), 1u) << c.boxType << k;
            Engine::SceneObject* text = slotObject->children()[0].get();
            EXPECT_TRUE(text->activeSelf()) << c.boxType << k;
            EXPECT_EQ(text->localPosition(), Engine::Vector3(0, -95, 0));
            EXPECT_EQ(text->GetComponent<Engine::UILabel>()->text(),
                      Language::GetLanguageById(GhostLotteryRewardView::WordPoints, 10 + k))
                << c.boxType << k;
        }
        EXPECT_TRUE(result->ButtonsShown());
        EXPECT_EQ(root->Find("core/buttons")->localPosition(), Engine::Vector3(0, 260, 0));
        EXPECT_EQ(LabelText(root, "core/buttons/btnAgain/Label"), Language::GetLanguageById(c.againWord));
        EXPECT_EQ(LabelText(root, "core/buttons/btnAgain/price"), c.price);
        Tap(w, root->Find("core/buttons/btnAgain"));
        // The service is new for each case, so the list must hold exactly the one draw of this
        // tap.
        EXPECT_EQ(service.draws, (std::vector<int32_t>{c.again})) << c.boxType;
        EXPECT_FALSE(w.ui->IsOpening(GhostLotteryRewardView::PrefabPath)) << c.boxType;
    }
}

}  // namespace
