/*
 * Checks the helpers that views share: open and close animations, texts and colours, object trees,
 * reward widgets, sorting, chat commands, random picks and picture loading. Tests that need a
 * scene build objects in UIWorld, act on them and call Step, because animations, deferred
 * destruction and the start of a view advance with frames. Steps of 0.1 and 0.15 seconds recur in
 * the animation tests: the first lands near the middle, and their sum of 0.25 lies past the end.
 * Resource providers, the command prefix and the log switch outlive a test, so the tests that
 * change them undo it before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/log/MDebug.h"
#include "game/EPropertyType.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestProviders.h"
#include "tests/ui/UIWorld.h"
#include "ui/BaseView.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/component/RewardShowView.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/GMUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/MathUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewWalks.h"

namespace {

using Zel::UI::UIUtil;
using Kind = UIUtil::EViewAniType;

// A view that records its life cycle.
class ProbeView final : public Zel::UI::BaseView {
    ZEL_COMPONENT(ProbeView)

public:
    std::vector<std::string>* log = nullptr;
    // Open runs the first hooks before it returns the view, too early for a test to set log on it.
    // The list waits here instead, and the view picks it up by itself.
    static std::vector<std::string>* nextLog;

protected:
    void RegisterDelegates() override { Log("RegisterDelegates"); }
    void InitFixedObjects() override { Log("InitFixedObjects"); }
    void OnStartProc() override { Log("OnStartProc"); }
    void UnregisterDelegates() override { Log("UnregisterDelegates"); }

private:
    // The first call copies nextLog into the view's own log. From then on the view keeps writing
    // to that list, even after the test has set the static back to null, so a view opened later
    // does not write there by accident.
    void Log(const char* what) {
        if (!log)
            log = nextLog;
        if (log)
            log->push_back(what);
    }
};
std::vector<std::string>* ProbeView::nextLog = nullptr;

// Counts the "RealClose" messages it is sent.
class Receiver final : public Engine::Component {
    ZEL_COMPONENT(Receiver)

public:
    // Must be set before the first message comes, since the handler writes through it without a
    // check.
    int* called = nullptr;

protected:
    void Awake() override {
        // The handler reads called when a message arrives, not when it is registered, so a test
        // can set the pointer after adding the component.
        RegisterMessage("RealClose", [this](const Engine::MessageArg&) { ++*called; });
    }
};

class Utilities : public ::testing::Test {
protected:
    UITest::UIWorld world;
};

TEST_F(Utilities, AViewRunsItsLifeCycleAndClosesAfterItsCloseAnimation) {
    std::vector<std::string> log;
    ProbeView::nextLog = &log;
    auto* view = world.ui->Open<ProbeView>("ui/test/probe_view");
    ProbeView::nextLog = nullptr;
    Engine::SceneObject* core = Engine::SceneObject::Create("core", view->gameObject());
    // The close animation works on core, so it has to be set before the view is told to close.
    view->core = core;
    EXPECT_EQ(log, (std::vector<std::string>{"RegisterDelegates", "InitFixedObjects"}));  // set up on return
    world.Step();
    // The start hook waits for the first frame, unlike the two set-up hooks that ran inside Open.
    EXPECT_EQ(log.back(), "OnStartProc");

    view->ClickClose();
    view->ClickClose();  // a second press while closing changes nothing
    world.Step(0.1);
    // The view must stay open while it shrinks; it leaves the manager only when the animation has
    // ended.
    EXPECT_TRUE(world.ui->IsOpening("ui/test/probe_view"));
    EXPECT_NEAR(core->localScale().x, 0.5f, 0.2f);  // the full-screen close shrinks the core
    world.Step(0.15);
    EXPECT_FALSE(world.ui->IsOpening("ui/test/probe_view"));
    world.Step();
    EXPECT_EQ(log.back(), "UnregisterDelegates");
    // The teardown must have run exactly once, which shows that the second press did not start
    // another close.
    EXPECT_EQ(std::count(log.begin(), log.end(), "UnregisterDelegates"), 1);
}

TEST_F(Utilities, OpenAnimationsGrowOrPopBackToTheOwnScale) {
    Engine::SceneObject* node = Engine::SceneObject::Create("node", world.root);
    // A scale other than 1 shows whether the animations respect the node's own scale: the pop must
    // peak at 2 * 1.2 = 2.4 and settle at 2, where an animation with fixed values would end at 1.
    node->localScale({2, 2, 2});
    UIUtil::PlayOpenViewAni(node, Kind::NormalView);
    world.Step(0.1);
    EXPECT_NEAR(node->localScale().x, 2.4f, 0.05f);  // the peak of the pop, 1.2 times
    world.Step(0.15);
    EXPECT_FLOAT_EQ(node->localScale().x, 2.0f);

    UIUtil::PlayOpenViewAni(node, Kind::FullScreenView);
    // Read before any step: the call itself sets the scale to 0, so the view is never drawn at
    // full size before it starts to grow. Halfway it is near 1, half of its own 2.
    EXPECT_FLOAT_EQ(node->localScale().x, 0.0f);
    world.Step(0.1);
    EXPECT_NEAR(node->localScale().x, 1.0f, 0.1f);
    world.Step(0.15);
    EXPECT_FLOAT_EQ(node->localScale().x, 2.0f);
}

TEST_F(Utilities, CloseAnimationsCallTheMethodAtTheEndOrAtOnce) {
    int called = 0;
    Engine::SceneObject* receiver = Engine::SceneObject::Create("receiver", world.root);
    receiver->AddComponent<Receiver>()->called = &called;
    Engine::SceneObject* node = Engine::SceneObject::Create("node", world.root);

    // With no animation to wait for, the method is called before PlayCloseViewAni returns, so no
    // step comes before the check.
    UIUtil::PlayCloseViewAni(node, receiver, "RealClose", Kind::Null);
    EXPECT_EQ(called, 1);
    UIUtil::PlayCloseViewAni(node, receiver, "RealClose", Kind::NormalView);
    // A second close of the same node while the first still runs must not add a call. The count
    // therefore goes from 1 to 2, not to 3, and it does so only once the animation has ended.
    UIUtil::PlayCloseViewAni(node, receiver, "RealClose", Kind::NormalView);
    world.Step(0.1);
    EXPECT_EQ(called, 1);
    world.Step(0.15);
    EXPECT_EQ(called, 2);
    // After this kind of close the node is back at its own scale, whereas the full-screen close
    // towards a banner below ends at 0.
    EXPECT_FLOAT_EQ(node->localScale().x, 1.0f);
}

// A close towards a banner shrinks the view while it moves there, then calls the method.
TEST_F(Utilities, ACloseTowardsABannerEndsThereShrunk) {
    int called = 0;
    Engine::SceneObject* receiver = Engine::SceneObject::Create("receiver", world.root);
    receiver->AddComponent<Receiver>()->called = &called;
    Engine::SceneObject* node = Engine::SceneObject::Create("node", world.root);
    node->localPosition({0, 0, 0});
    Zel::UI::PlayCloseViewAniTowards(node, Engine::Vector3{400, 200, 0}, receiver, "RealClose",
                                     Kind::FullScreenView);
    world.Step(0.1);
    // Halfway in time the node is near half of the way, 200 of 400 and 100 of 200, so both axes
    // move together. The margins are a tenth of each distance.
    EXPECT_NEAR(node->localPosition().x, 200.0f, 40.0f);
    EXPECT_NEAR(node->localPosition().y, 100.0f, 20.0f);
    // The method must wait for the end of the move; called here, it would close the view in the
    // middle of its flight.
    EXPECT_EQ(called, 0);
    world.Step(0.15);
    EXPECT_EQ(called, 1);
    // The end values are compared without a margin of that kind: the animation has to land on its
    // target, not merely near it.
    EXPECT_FLOAT_EQ(node->localPosition().x, 400.0f);
    EXPECT_FLOAT_EQ(node->localPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(node->localScale().x, 0.0f);
}

TEST(UIUtilTexts, CountsColoursAndSpriteNames) {
    // A bare Runtime is enough here, as these helpers are checked without any view.
    Engine::Runtime runtime;
    EXPECT_EQ(UIUtil::ParseResCount(999999), "999999");
    EXPECT_EQ(UIUtil::ParseResCount(0), "0");
    // The second argument is the divisor and the third the word of the unit. With 0 for the word,
    // a divided 1 would look like one single piece, so the full count is shown.
    EXPECT_EQ(UIUtil::ParseResCount(1500, 1000, 0), "1500");  // no unit: never divided
    EXPECT_EQ(UIUtil::FormatBBCodeString(Engine::Color(1, 0, 0, 1), "red"), "[FF0000]red[-]");
    // Each channel takes two hex digits, with a leading zero where needed: 1, 222 and 76 become
    // 01, DE and 4C. Without the zero the tag would be a digit short of six.
    EXPECT_EQ(UIUtil::FormatBBCodeString(Engine::Color::FromBytes(1, 222, 76), "x"), "[01DE4C]x[-]");
    EXPECT_EQ(UIUtil::GetBaseVipResIcon(0), "vip_0");
    EXPECT_EQ(UIUtil::GetBaseVipResIcon(9), "vip_9");
    // The icons end at 9; a level beyond that gives an empty name rather than the name of a sprite
    // outside the range.
    EXPECT_EQ(UIUtil::GetBaseVipResIcon(10), "");
    EXPECT_EQ(UIUtil::GetStatusSpriteName(1), "fuwuqi_hong");
    EXPECT_EQ(UIUtil::GetStatusSpriteName(3), "daxiejiao_huang");
    EXPECT_EQ(UIUtil::GetStatusSpriteName(4), "");
    // The bool argument selects another overload, so true and 1 give different sprites. Passing a
    // bool where a number is meant, or the reverse, changes the picture without an error.
    EXPECT_EQ(UIUtil::GetStatusSpriteName(true), "daxiejiao_lv");
    // The depth passed in is raised by an offset that depends on the atlas name: 0 for hero_1, 1
    // for hero_2 and 2 for monster_1.
    EXPECT_EQ(UIUtil::ArrangeIconDepthByAtlas("hero_1", 10), 10);
    EXPECT_EQ(UIUtil::ArrangeIconDepthByAtlas("hero_2", 10), 11);
    EXPECT_EQ(UIUtil::ArrangeIconDepthByAtlas("monster_1", 10), 12);
    EXPECT_EQ(UIUtil::GetBattleSolderHPBar(true), "fight_monster_hpbar");
    // The frame number is not the quality itself: 0 gives frame 1, and 5 gives frame 4.
    EXPECT_EQ(Zel::UI::GameResUtil::GetFrameByQuality(0), "frame_1");
    EXPECT_EQ(Zel::UI::GameResUtil::GetFrameByQuality(5), "frame_4");

    struct Star {
        uint32_t star;
        uint8_t r, g, b;
    };
    // The last two rows lie outside the stars that have a colour of their own, 0 below and 10
    // above, and must fall back to white.
    for (const Star& s : std::vector<Star>{{1, 255, 255, 255},
                                           {2, 1, 222, 76},
                                           {4, 255, 1, 255},
                                           {9, 226, 206, 139},
                                           {0, 255, 255, 255},
                                           {10, 255, 255, 255}}) {
        SCOPED_TRACE(s.star);
        const Engine::Color c = Zel::UI::GameUtil::GetColorByHeroStar(s.star);
        const Engine::Color want = Engine::Color::FromBytes(s.r, s.g, s.b);
        EXPECT_FLOAT_EQ(c.r, want.r);
        EXPECT_FLOAT_EQ(c.g, want.g);
        EXPECT_FLOAT_EQ(c.b, want.b);
    }
    // The bare hex digits without brackets; 1, 222, 76 is also the colour of two stars in the
    // table above.
    EXPECT_EQ(Zel::UI::GameUtil::GetColorStringByQuality(2), "01DE4C");
}

TEST_F(Utilities, NamesMainHeroesAndPlayerNames) {
    using Zel::UI::GameUtil;
    EXPECT_EQ(GameUtil::GetMainHeroId(Zel::Game::EGender::Male), 9001u);
    EXPECT_EQ(GameUtil::GetMainHeroId(Zel::Game::EGender::Female), 9002u);
    // The form without an argument depends on the player record; 0 stands for no hero, which is
    // why IsMainHeroId must refuse 0 below.
    EXPECT_EQ(GameUtil::GetMainHeroId(), 0u);  // no player record
    EXPECT_TRUE(GameUtil::IsMainHeroId(9002));
    EXPECT_FALSE(GameUtil::IsMainHeroId(0));
    // A result of 0 means that the name is accepted; otherwise the value tells which rule it
    // broke. Three letters are too few, four are enough and nineteen are too many.
    EXPECT_EQ(GameUtil::IsValidPlayerName("abc"), GameUtil::WordNameTooShort);
    EXPECT_EQ(GameUtil::IsValidPlayerName("abcd"), 0u);
    EXPECT_EQ(GameUtil::IsValidPlayerName(std::string(19, 'a')), GameUtil::WordNameTooLong);
    // Each string is exactly as long as it says, so the limit for these names lies between 15 and
    // 16 bytes.
    EXPECT_TRUE(GameUtil::IsValidServerGuildNameName("fifteen bytes!!"));
    EXPECT_FALSE(GameUtil::IsValidServerGuildNameName("sixteen bytes!!!"));
    EXPECT_EQ(UIUtil::ParseResCount(1234567), "123w");  // word 100100301 with 1234567 / 10000
    EXPECT_EQ(Zel::UI::GameResUtil::GetBaseResName(static_cast<Zel::Game::EBaseResType>(3)), "Gold");
}

TEST_F(Utilities, TextsGoOnEveryLabelAndTreesAreSearchedAndCleared) {
    using Zel::UI::TransformUtil;
    Engine::SceneObject* holder = Engine::SceneObject::Create("holder", world.root);
    auto* a = Engine::SceneObject::Create("a", holder)->AddComponent<Engine::UILabel>();
    Engine::SceneObject* hidden = Engine::SceneObject::Create("b", holder);
    auto* b = Engine::SceneObject::Create("target", hidden)->AddComponent<Engine::UILabel>();
    // Hidden after its label was added, so the calls below have to reach into an inactive branch.
    hidden->SetActive(false);
    UIUtil::SetText(holder, "hello");
    // An empty text leaves the labels as they are, so SetText cannot be used to blank one. A null
    // holder is accepted and does nothing.
    UIUtil::SetText(holder, "");  // ignored
    UIUtil::SetText(nullptr, "x");
    EXPECT_EQ(a->text(), "hello");
    EXPECT_EQ(b->text(), "hello");  // inactive labels too

    // The search goes below the direct children and into inactive ones, and it starts with the
    // holder itself. It wants the whole name: the beginning of a name finds nothing, and neither
    // does an empty one.
    EXPECT_EQ(TransformUtil::FindChildAccurately(holder, "target"), b->gameObject());
    EXPECT_EQ(TransformUtil::FindChildAccurately(holder, "holder"), holder);
    EXPECT_EQ(TransformUtil::FindChildAccurately(holder, "targ"), nullptr);
    EXPECT_EQ(TransformUtil::FindChildAccurately(holder, ""), nullptr);
    TransformUtil::SetLayerRecursion(holder, 7);
    // The label sits two levels down, so this shows that the layer was passed on beyond the direct
    // children.
    EXPECT_EQ(b->gameObject()->layer(), 7);

    TransformUtil::ClearChildren(holder, false);
    world.Step();
    EXPECT_EQ(holder->childCount(), 0);
    TransformUtil::ClearChildren(nullptr, true);

    // Outside a frame every destroy is immediate and takes its child out of the list at once: all still go.
    for (int i = 0; i < 5; ++i) Engine::SceneObject::Create("row" + std::to_string(i), holder);
    // Five rows expose a loop that counts upwards while the list shrinks: it would take row0, then
    // row2, then row4, and leave row1 and row3 behind.
    TransformUtil::ClearChildren(holder, false);
    EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(Utilities, RewardWidgetsShowBaseResources) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("rewards", world.root);
    Engine::SceneObject::Create("old", parent);
    auto* icon = Zel::UI::GameResUtil::GetBaseResBigView(parent, true);
    ASSERT_NE(icon, nullptr);
    world.Step();
    ASSERT_EQ(parent->childCount(), 1);  // the old child went
    // Hides the name label but does not stop it from being filled, so the checks below find it
    // inactive and still holding Gold.
    icon->isShowName = false;
    // 1500000 / 10000 gives 150, followed by the unit word w.
    icon->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 3, 1500000));
    // The scale is given in percent, so 75 becomes 0.75.
    icon->Scale(75);
    world.Step();
    EXPECT_EQ(icon->count->text(), "150w");
    EXPECT_TRUE(icon->count->gameObject()->activeSelf());
    EXPECT_FALSE(icon->nameLabel->gameObject()->activeSelf());
    EXPECT_EQ(icon->nameLabel->text(), "Gold");
    EXPECT_FLOAT_EQ(icon->gameObject()->localScale().x, 0.75f);
    EXPECT_FALSE(icon->CheckNeedRes());  // no player: nothing owned

    Zel::UI::GameResBigView* tapped = nullptr;
    std::vector<std::string> order;
    // Both callbacks write to one list, so the test can see their order as well as whether they
    // ran: the plain one comes first, then the one that receives the icon.
    icon->onClickAction = [&] { order.push_back("action"); };
    icon->onClickAction1 = [&](Zel::UI::GameResBigView* v) {
        tapped = v;
        order.push_back("action1");
    };
    world.Tap(icon->gameObject());
    EXPECT_EQ(tapped, icon);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "action1"}));
    icon->onClickAction1 = nullptr;
    world.Tap(icon->gameObject());
    // Two entries from the first tap and one from the second.
    EXPECT_EQ(order.size(), 3u) << "the first action runs on its own too";

    auto* coin = Engine::SceneObject::Create("coin", world.root)->AddComponent<Zel::UI::CommonCoinUI>();
    coin->lbCoinName =
        Engine::SceneObject::Create("name", coin->gameObject())->AddComponent<Engine::UILabel>();
    coin->lbCoinCount =
        Engine::SceneObject::Create("count", coin->gameObject())->AddComponent<Engine::UILabel>();
    const Zel::Game::GameResData gold(Zel::Game::EGameResType::RES, 3, 20);
    // The second argument picks the caption: 600 puts the resource's name into a text, 500 gives a
    // text without the name, and 0 leaves the bare name. In this call, with -1 and false, the
    // count shown is the 20 from the data; in the two below, with 7 and true, the 7 replaces it.
    coin->SetGameResType(gold, 600, -1, false);
    EXPECT_EQ(coin->lbCoinName->text(), "Costs Gold");
    EXPECT_EQ(coin->lbCoinCount->text(), "20");
    coin->SetGameResType(gold, 500, 7, true);
    EXPECT_EQ(coin->lbCoinName->text(), "How to play");
    EXPECT_EQ(coin->lbCoinCount->text(), "7");
    coin->SetGameResType(gold, 0, 7, true);
    EXPECT_EQ(coin->lbCoinName->text(), "Gold");
}

// A reward cell is filled while it waits hidden (the reward pop-up reveals its cells one by one): the icon
// has not woken yet, and still shows its name and count once it is shown.
TEST_F(Utilities, ARewardWidgetFilledWhileHiddenShowsItsNameAndCount) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("hidden", world.root);
    parent->SetActive(false);
    auto* icon = Zel::UI::GameResUtil::GetBaseResBigView(parent, true);
    ASSERT_NE(icon, nullptr);
    icon->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 3, 1500));
    // Showing the parent wakes the icon, which must then take up the data it was given earlier
    // instead of starting out empty.
    parent->SetActive(true);
    world.Step();
    // Stops the test here if a label is absent, since the following lines read through both
    // pointers.
    ASSERT_TRUE(icon->count && icon->nameLabel);
    EXPECT_EQ(icon->count->text(), "1500");
    EXPECT_EQ(icon->nameLabel->text(), "Gold");
    // Looks at the parents too: a label that is active itself would still be invisible under a
    // hidden parent.
    EXPECT_TRUE(icon->count->gameObject()->activeInHierarchy());
    EXPECT_TRUE(icon->nameLabel->gameObject()->activeInHierarchy());
}

}  // namespace

namespace {

TEST_F(Utilities, ThePreviewShowsOneIconPerRewardInOrder) {
    auto* preview = world.ui->Open<Zel::UI::RewardShowView>(Zel::UI::RewardShowView::PATH);
    ASSERT_NE(preview, nullptr);
    using Zel::Game::EGameResType;
    using Zel::Game::GameResData;
    // Refreshed twice with no frame in between. The second list has to replace the first, so three
    // icons are expected and not five.
    preview->RefreshPreviewList(
        {GameResData(EGameResType::RES, 3, 10), GameResData(EGameResType::RES, 3, 20)});
    preview->RefreshPreviewList({GameResData(EGameResType::RES, 3, 30), GameResData(EGameResType::RES, 3, 40),
                                 GameResData(EGameResType::RES, 3, 50)});
    world.Step();
    Engine::SceneObject* grid = world.ui->Get(Zel::UI::RewardShowView::PATH)->Find("core/grid");
    ASSERT_EQ(grid->childCount(), 3);
    // The counts 30 and 50 prove two things at once: the icons belong to the second list, and they
    // stand in its order. The positions then show that this order runs from left to right.
    EXPECT_EQ(grid->GetChild(0)->GetComponent<Zel::UI::GameResBigView>()->GameResData().count, 30u);
    EXPECT_EQ(grid->GetChild(2)->GetComponent<Zel::UI::GameResBigView>()->GameResData().count, 50u);
    EXPECT_LT(grid->GetChild(0)->localPosition().x, grid->GetChild(1)->localPosition().x);
}

TEST_F(Utilities, TheSortingKeeperFollowsItsOrderAndTheFormationScreen) {
    Engine::SceneObject* figure = Engine::SceneObject::Create("figure", world.root);
    auto* keeper = figure->AddComponent<Zel::UI::RenderChanger>();
    auto* mesh = Engine::SceneObject::Create("mesh", figure)->AddComponent<Engine::Renderer>();
    auto* trail = Engine::SceneObject::Create("trail", figure)->AddComponent<Engine::Renderer>();
    // Trails are told apart by kind: with the formation screen open, the trail still follows the
    // keeper while the mesh does not.
    trail->kind = Engine::Renderer::Kind::Trail;
    keeper->ChangeSortingOrder(120);
    EXPECT_EQ(mesh->sortingOrder, 120);
    world.ui->Open(Zel::UI::RenderChanger::FORMATION_VIEW);
    // The mesh keeps its 120 from before the screen was opened, so the new order must not reach
    // it.
    keeper->ChangeSortingOrder(300);
    EXPECT_EQ(mesh->sortingOrder, 120);  // the formation screen sorts its figures itself
    EXPECT_EQ(trail->sortingOrder, 300);
    // The shift is applied to the keeper's stored order, as for a renderer: 300 + (140 - 100) + 1
    // = 341.
    Zel::UI::UIMgr::SetSortingOrder(figure, 140, 100);
    EXPECT_EQ(keeper->sortingOrder, 341);
}

}  // namespace

namespace {

TEST(ClientCommands, OnlyPrefixedTextsAreCommandsAndTheLogSwitches) {
    using Zel::UI::GMUtil;
    // The log switch is shared by the whole program, so its value is kept here and put back at the
    // end.
    const bool before = GameBase::MDebug::enableLog;
    GMUtil::clientCommandPrefix.clear();
    EXPECT_FALSE(GMUtil::ExecuteClientGM("#showlog"));  // no prefix configured: plain chat
    GMUtil::clientCommandPrefix = "#";
    EXPECT_FALSE(GMUtil::ExecuteClientGM("hello"));
    // The return value tells whether the text was taken as a command, not whether it had an
    // effect; the switch itself is checked separately.
    EXPECT_TRUE(GMUtil::ExecuteClientGM("#hidelog"));
    EXPECT_FALSE(GameBase::MDebug::enableLog);
    // Spaces after the prefix and at the end are ignored.
    EXPECT_TRUE(GMUtil::ExecuteClientGM("# showlog "));
    EXPECT_TRUE(GameBase::MDebug::enableLog);
    EXPECT_TRUE(GMUtil::ExecuteClientGM("#nonsense"));  // still not chat
    // The checks above are EXPECT, which carry on after a failure, so these two resets are reached
    // even when one of them fails.
    GMUtil::clientCommandPrefix.clear();
    GameBase::MDebug::enableLog = before;
}

TEST(RandomPicks, DistinctValuesInTheRangeOrNothing) {
    Engine::Runtime runtime;
    using Zel::UI::MathUtil;
    // The picks are random, so one lucky round would prove little; fifty rounds make a repeated
    // value very likely to show.
    for (int round = 0; round < 50; ++round) {
        // The upper end is excluded, so -3 to 7 holds exactly ten values and asking for ten must
        // return each of them once. Sorted, the value at index i is then i - 3.
        std::vector<int32_t> picks = MathUtil::Random(-3, 7, 10);
        ASSERT_EQ(picks.size(), 10u);
        std::sort(picks.begin(), picks.end());
        for (int i = 0; i < 10; ++i) EXPECT_EQ(picks[i], i - 3);
    }
    // Three picks from a billion values: building a list of the whole range first would cost far
    // more than the picks are worth.
    std::vector<int32_t> some = MathUtil::Random(0, 1000000000, 3);
    ASSERT_EQ(some.size(), 3u);
    EXPECT_TRUE(some[0] != some[1] && some[1] != some[2] && some[0] != some[2]);
    // These requests cannot be met or ask for nothing: an empty range, four distinct values out of
    // three, and a count of 0. Each gives an empty list, not a shorter one.
    EXPECT_TRUE(MathUtil::Random(5, 5, 1).empty());
    EXPECT_TRUE(MathUtil::Random(0, 3, 4).empty());
    EXPECT_TRUE(MathUtil::Random(0, 3, 0).empty());
}

}  // namespace

namespace {

// A picture goes through the language-aware loader: a present one is shown, a missing one is logged and
// leaves what the texture showed.
TEST_F(Utilities, ALanguageTextureIsShownWhenItExistsAndAMissingOneIsLoggedAndLeftEmpty) {
    auto pictures = std::make_shared<ZelTest::MemoryProvider>();
    pictures->Put("texture/test_bg", "picture", ".png");
    Engine::Resources::Get().AddProvider(pictures);
    Engine::SceneObject* node = Engine::SceneObject::Create("picture");
    auto* texture = node->AddComponent<Engine::UITexture>();
    // Without a texture to fill, the call reports false even though the picture exists.
    EXPECT_FALSE(UIUtil::SetLanguageTexture(nullptr, "texture/test_bg"));
    EXPECT_TRUE(UIUtil::SetLanguageTexture(texture, "texture/test_bg"));
    EXPECT_EQ(texture->mainTexture(), "texture/test_bg");
    // Starts after the successful call, so it holds only what the missing picture caused.
    ZelTest::LogCapture logs;
    EXPECT_FALSE(UIUtil::SetLanguageTexture(texture, "texture/absent_bg"));
    // The failed load empties the name, so test_bg from the earlier call does not stay on the
    // texture.
    EXPECT_EQ(texture->mainTexture(), "");
    EXPECT_TRUE(logs.Contains("no texture texture/absent_bg"));
    // The provider was added to the shared resources, where later tests would still find its
    // pictures if it were left in place.
    Engine::Resources::Get().RemoveProvider(pictures.get());
    Engine::SceneObject::Destroy(node);
}

}  // namespace

namespace {

// A named picture goes through the same loader, and a missing one keeps its name after the loader logged it.
TEST_F(Utilities, ANamedPictureKeepsItsNameWhenTheContentLacksIt) {
    auto pictures = std::make_shared<ZelTest::MemoryProvider>();
    pictures->Put("texture/test_bg", "picture", ".png");
    pictures->Put("texture/test_m", "material", ".mat");
    Engine::Resources::Get().AddProvider(pictures);
    Engine::SceneObject* node = Engine::SceneObject::Create("picture");
    auto* texture = node->AddComponent<Engine::UITexture>();
    EXPECT_FALSE(Zel::UI::SetLanguagePicture(nullptr, "texture/test_bg"));
    EXPECT_FALSE(Zel::UI::SetLanguageMaterial(nullptr, "texture/test_m"));
    // Starts before the two good calls, so that the check for no message covers them as well.
    ZelTest::LogCapture logs;
    EXPECT_TRUE(Zel::UI::SetLanguagePicture(texture, "texture/test_bg"));
    EXPECT_TRUE(Zel::UI::SetLanguageMaterial(texture, "texture/test_m"));
    EXPECT_EQ(texture->mainTexture(), "texture/test_bg");
    EXPECT_EQ(texture->material(), "texture/test_m");
    EXPECT_FALSE(logs.Contains("no "));
    // The result is false and the problem is logged, as with SetLanguageTexture, but here the
    // texture takes on the name that was asked for. The checks below rely on this: they expect
    // absent_bg and absent_m, not empty names.
    EXPECT_FALSE(Zel::UI::SetLanguagePicture(texture, "texture/absent_bg"));
    EXPECT_FALSE(Zel::UI::SetLanguageMaterial(texture, "texture/absent_m"));
    EXPECT_EQ(texture->mainTexture(), "texture/absent_bg");
    EXPECT_EQ(texture->material(), "texture/absent_m");
    EXPECT_TRUE(logs.Contains("no texture texture/absent_bg"));
    EXPECT_TRUE(logs.Contains("no material texture/absent_m"));
    Engine::Resources::Get().RemoveProvider(pictures.get());
    Engine::SceneObject::Destroy(node);
}

// An attribute's name is a word of its own: a word id some screen uses for another text (as 10100501, the
// costume's "Opens at level {0}", once was for Force) would show that text beside the attribute's value.
TEST(AttributeNames, EachAttributeHasANameOfItsOwnInTheDemoWords) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/content/i18n_default/config/words.csv");
    ASSERT_TRUE(in) << "the demo's words";
    std::map<uint32_t, std::string> english;
    for (std::string line; std::getline(in, line);) {
        // The id is what stands before the first comma, and the English text is what follows the
        // last one; anything between is skipped. A line such as 12,x,Force gives 12 and Force.
        const size_t comma = line.find(',');
        const size_t last = line.rfind(',');
        // Skips the header and other lines that do not begin with a digit, on which stoul would
        // throw.
        if (comma == std::string::npos || line[0] < '0' || line[0] > '9')
            continue;
        english[static_cast<uint32_t>(std::stoul(line.substr(0, comma)))] = line.substr(last + 1);
    }
    std::set<std::string> seen;
    // Starts at 1 and stops before Max, so an attribute added to the enum is checked without a
    // change here. It needs a word at WordPropertyNameBase plus its own number.
    for (uint32_t t = 1; t < static_cast<uint32_t>(Zel::Game::EPropertyType::Max); ++t) {
        if (t == static_cast<uint32_t>(Zel::Game::EPropertyType::Unused6))
            continue;
        SCOPED_TRACE(t);
        const auto row = english.find(UIUtil::WordPropertyNameBase + t);
        // Has to stop the test, because the checks below read through row, and the end of a map
        // has no entry to read.
        ASSERT_NE(row, english.end()) << "no name word";
        EXPECT_EQ(row->second.find('{'), std::string::npos) << "a format word, not a name: " << row->second;
        // insert reports false in second when the text is already in the set. The ids differ by
        // construction, so it is equal texts under different ids that this catches.
        EXPECT_TRUE(seen.insert(row->second).second) << "two attributes named " << row->second;
    }
}

}  // namespace
