// The ghost screens over their real layouts: the opponent screen, the item pop-up, the chart and diagram
// screens, the achievement line, the bag with its resolve and selection screens, the draw result and the
// ranking.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/TweenRotation.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/StarView.h"
#include "items/itembag/SelectNumView.h"
#include "modes/ghost/GhostAchievementTemplate.h"
#include "modes/ghost/GhostAchievementView.h"
#include "modes/ghost/GhostBagItemView.h"
#include "modes/ghost/GhostBagView.h"
#include "modes/ghost/GhostBattleView.h"
#include "modes/ghost/GhostChartChapterTemplate.h"
#include "modes/ghost/GhostChartView.h"
#include "modes/ghost/GhostChengJiuData.h"
#include "modes/ghost/GhostDiagramTemplate.h"
#include "modes/ghost/GhostDiagramView.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostLotteryRewardView.h"
#include "modes/ghost/GhostOpponentData.h"
#include "modes/ghost/GhostRankItemView.h"
#include "modes/ghost/GhostRankView.h"
#include "modes/ghost/GhostResolveView.h"
#include "modes/ghost/GhostSelectItemView.h"
#include "modes/ghost/GhostSelectView.h"
#include "modes/ghost/GhostView.h"
#include "modes/ghost/GhostZhentuData.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "social/friend/FriendDetailInfoView.h"
#include "social/friend/RegisterFriendViews.h"
#include "tests/modes/ghost/GhostWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace GhostTest;
using namespace Zel::Ghost::View;
using GameBase::Language::Language;
using Zel::Game::EBaseResType;
using Zel::Game::ERefershType;

// Opens the screen and runs one frame, so callers see it after its first update. A test that has
// to change the layout or hand over data before that frame calls w.ui->Open itself. The result is
// passed on unchecked, so a caller asserts it before relying on it.
template <class T>
T* Open(GhostWorld& w, const char* path) {
    T* view = w.ui->Open<T>(path);
    w.Step();
    return view;
}
std::string LabelText(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string("<none>");
}
// False stands for two cases, an object that is switched off and a path that finds nothing. A true
// result therefore proves that the object exists as well.
bool Active(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o && o->activeSelf();
}

// The pictures go through the language-aware loader, which reports the ones this edition lacks, and are
// named whether or not it ships them (the test content ships none).
TEST(GhostView, TheBackgroundAndTheFourButtonsNameTheirPictures) {
    GhostWorld w;
    // The capture has to stand before the screen opens, because the loader's messages come while
    // the view is being opened.
    ZelTest::LogCapture logs;
    auto* main = Open<GhostView>(w, GhostView::PrefabPath);
    EXPECT_TRUE(logs.Contains("no texture texture/ghost_bg4"));
    EXPECT_TRUE(logs.Contains("no material texture/ghost_btn3_m"));
    ASSERT_TRUE(main);
    // Gives null when either the object or its texture component is missing, so the assertions
    // below can print the path that failed. It reads through main, which is why it follows the
    // assertion on main.
    auto texture = [&](const char* path) {
        Engine::SceneObject* o = main->gameObject()->Find(path);
        return o ? o->GetComponent<Engine::UITexture>() : nullptr;
    };
    ASSERT_TRUE(texture("core/bg"));
    EXPECT_EQ(texture("core/bg")->mainTexture(), "texture/ghost_bg4");
    // The numbers in the picture names do not follow the order of the buttons: battle takes 3,
    // shop 1, lottery 2 and chart 4. The buttons carry their picture as a material, while the
    // backgrounds carry theirs as the main texture.
    const std::pair<const char*, const char*> buttons[] = {{"core/btnBattle", "texture/ghost_btn3_m"},
                                                           {"core/btnShop", "texture/ghost_btn1_m"},
                                                           {"core/btnLottery", "texture/ghost_btn2_m"},
                                                           {"core/btnChart", "texture/ghost_btn4_m"}};
    for (const auto& [path, material] : buttons) {
        ASSERT_TRUE(texture(path)) << path;
        EXPECT_EQ(texture(path)->material(), material) << path;
    }
    // The battle screen opens in the same world, so the capture made at the top also holds its
    // loader message.
    auto* battle = Open<GhostBattleView>(w, GhostBattleView::PrefabPath);
    ASSERT_TRUE(battle);
    EXPECT_TRUE(logs.Contains("no texture texture/ghost_bg2"));
    auto* bg = battle->gameObject()->Find("core/bg");
    ASSERT_TRUE(bg && bg->GetComponent<Engine::UITexture>());
    EXPECT_EQ(bg->GetComponent<Engine::UITexture>()->mainTexture(), "texture/ghost_bg2");
}

TEST(GhostBattleView, TriesAndFreeRefreshesShowOnlyWhileLeftAndTheDiamondMarkOnlyWithoutFreeOnes) {
    GhostWorld w;
    // Both counters are set before the screen opens, since the descriptions are switched on or off
    // at that point. With 7 challenges and 3 refreshes counted nothing is left of either, so both
    // texts are off and the diamond with its price of 20 is on.
    w.game->SetRefreshCount(ERefershType::GhostBattleChallengeTimes, 7);
    w.game->SetRefreshCount(ERefershType::GhostBattleRefreshTimes, 3);
    auto* view = Open<GhostBattleView>(w, GhostBattleView::PrefabPath);
    ASSERT_TRUE(view);
    Engine::SceneObject* root = view->gameObject();
    EXPECT_FALSE(Active(root, "core/challengeDesc"));
    EXPECT_FALSE(Active(root, "core/refreshDesc"));
    EXPECT_TRUE(Active(root, "core/btnRefresh/diamond"));
    EXPECT_EQ(LabelText(root, "core/btnRefresh/price"), Language::GetLanguageById(13920113, 20));
    // A later change of the counter rewrites the text only.
    w.game->SetRefreshCount(ERefershType::GhostBattleChallengeTimes, 2);
    // The counter holds the tries used, not those left: of 7 tries, 2 are used and the text gives
    // 7 - 2 = 5.
    EXPECT_EQ(LabelText(root, "core/challengeDesc"), Language::GetLanguageById(13920107, 5));
    EXPECT_FALSE(Active(root, "core/challengeDesc"));
}

TEST(GhostBattleView, AGhostRewardOpensTheItemPopUpAndABadlyNeededOneAsksBeforeARefresh) {
    GhostWorld w;
    w.Hold({{126100002, 1}});  // the other item of diagram 11: 126100001 is badly needed
    auto* view = Open<GhostBattleView>(w, GhostBattleView::PrefabPath);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->GhostOpponentData());
    EXPECT_EQ(view->GhostOpponentData()->id, 1u);
    Engine::SceneObject* grid = view->gameObject()->Find("core/rewards/grid");
    // The rewards keep their order in the grid: coins first, the ghost item second. The two icons
    // behave differently, as the coins only show a tip and have no click action, while the ghost
    // item has an action of its own.
    ASSERT_EQ(grid->children().size(), 2u);
    auto* coins = grid->children()[0]->GetComponent<Zel::UI::GameResBigView>();
    auto* ghost = grid->children()[1]->GetComponent<Zel::UI::GameResBigView>();
    EXPECT_FALSE(coins->onClickAction1);
    EXPECT_TRUE(coins->isShowTip);
    ASSERT_TRUE(ghost->onClickAction1);
    // The action is called directly in place of a tap and receives the icon it belongs to. The
    // assertion above makes sure that there is an action to call.
    ghost->onClickAction1(ghost);
    w.Step();
    auto* info = w.ui->Get<GhostInfoView>(GhostInfoView::PrefabPath);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->itemID, 126100001u);
    // Item 126100001 is still among the rewards on offer and is the one diagram 11 lacks, so the
    // click stops at the question. The empty list of requests shows that nothing goes to the
    // server while the question is open.
    view->ClickRefresh();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_RefreshExerciseBoss_Req>().empty());
    EXPECT_EQ(w.ConfirmText(), Language::GetLanguageById(13920114));
}

TEST(GhostInfoView, TheItemShowsInHowManyOfItsDiagramsItIsActivatedWithGreyedRowsForTheOthers) {
    GhostWorld w;
    P::LOBBY2CLIENT_GhostActive_Ntf ntf;
    ntf.set_ret(0);
    P::Ghost* g = ntf.add_ghost();
    g->set_id(126100001);
    // The item belongs to diagrams 11 and 13 and is reported active in 13 only. That makes the
    // text "1/2" and leaves the row of diagram 11 as the grey one.
    g->add_activeid(13);
    w.Deliver(P::LOBBY2CLIENT_GHOSTACTIVE_NTF, ntf);
    auto* info = Open<GhostInfoView>(w, GhostInfoView::PrefabPath);
    ASSERT_TRUE(info);
    // The screen opens without an item; SetGhostData names it and the following frame shows the
    // result. The same order is used again below to change the item on the open screen.
    info->SetGhostData(Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 126100001, 1));
    w.Step();
    EXPECT_EQ(LabelText(info->gameObject(), "core/activeMap"), Language::GetLanguageById(13920105, "1/2"));
    Engine::SceneObject* rows = info->gameObject()->Find("core/list/grid");
    ASSERT_EQ(rows->children().size(), 2u);
    EXPECT_EQ(rows->children()[0]->name(), "diagram11");
    // The icon of the item is the first child of each diagram row. Row 0 is diagram 11, which is
    // not in the active list, so its icon is grey; the other row keeps its colours.
    auto* greyed = rows->children()[0]->children()[0]->GetComponent<Zel::UI::GameResBigView>();
    auto* normal = rows->children()[1]->children()[0]->GetComponent<Zel::UI::GameResBigView>();
    EXPECT_TRUE(greyed->IsGray());
    EXPECT_FALSE(normal->IsGray());
    // Every icon's name is 105 wide and grows in height with its text, centred under the icon; its red point
    // sits at the top right corner.
    Engine::SceneObject* big = info->gameObject()->Find("core/icon");
    ASSERT_EQ(big->children().size(), 1u);
    // The large icon and a row's icon are checked together, so the layout rule for names and red
    // points holds for both places where this screen builds an icon.
    for (Zel::UI::GameResBigView* icon :
         {big->children()[0]->GetComponent<Zel::UI::GameResBigView>(), normal}) {
        ASSERT_NE(icon, nullptr);
        Engine::UILabel* name = icon->nameLabel.get();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->overflowMethod(), Engine::UILabel::Overflow::ResizeHeight);
        EXPECT_EQ(name->width(), 105);
        EXPECT_EQ(name->pivot(), Engine::UIPivot::Center);
        ASSERT_NE(icon->redPoint.get(), nullptr);
        EXPECT_FLOAT_EQ(icon->redPoint->localPosition().x, 40.0f);
        EXPECT_FLOAT_EQ(icon->redPoint->localPosition().y, 40.0f);
    }
    // This item belongs to no diagram. Besides the "0/0" text, the case checks that a refill takes
    // away the two rows of the previous item instead of leaving them under the new one.
    info->SetGhostData(Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 126100099, 1));
    w.Step();
    EXPECT_EQ(LabelText(info->gameObject(), "core/activeMap"), Language::GetLanguageById(13920105, "0/0"));
    EXPECT_TRUE(rows->children().empty());
}

TEST(GhostChartView, OpenChaptersShowTheirProgressAndLockedOnesTheirConditions) {
    GhostWorld w;
    // Only chapter 1 is entered, with diagram 11 at level 1. Chapter 2 is not in the list and so
    // stays locked, which gives one row of each kind.
    w.Enter({GhostWorld::Chapter(1, {{11, 1}})});
    auto* chart = Open<GhostChartView>(w, GhostChartView::PrefabPath);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->chapterList.size(), 2u);
    GhostChartChapterTemplate* open = chart->chapterList[0].get();
    GhostChartChapterTemplate* locked = chart->chapterList[1].get();
    EXPECT_FALSE(open->isLock);
    // One of the chapter's three diagrams is activated, so the progress is 1 / 3, and the count
    // text below is built from the same two numbers.
    EXPECT_FLOAT_EQ(open->Progress(), 1.0f / 3);
    EXPECT_EQ(LabelText(open->gameObject(), "activeCount"), Language::GetLanguageById(13921002, 1, 3));
    EXPECT_TRUE(locked->isLock);
    EXPECT_TRUE(Active(locked->gameObject(), "lock"));
    // A locked chapter lists its conditions one under the other, and each ends with a line break,
    // the last one included. The expected text needs that final break to match.
    EXPECT_EQ(LabelText(locked->gameObject(), "restriction"),
              Language::GetLanguageById(13921003, 30) + "\n" + Language::GetLanguageById(10140048, 5) + "\n");
    // A click on a locked chapter gives a fly text and opens no diagram screen, so both are
    // checked.
    locked->ClickChapterHandler();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(13921025));
    EXPECT_FALSE(w.ui->Get(GhostDiagramView::PrefabPath));
    // The achievement mark follows the diagram value.
    EXPECT_FALSE(Active(chart->gameObject(), "core/btnAchievement/reminder"));
    // The value changes while the chart is open and no frame is run in between, so the mark has to
    // react to the change itself and not to a reopening or an update.
    w.game->SetBaseRes(EBaseResType::Diagram, 40);
    EXPECT_TRUE(Active(chart->gameObject(), "core/btnAchievement/reminder"));
    // A newly opened chapter unlocks its row and never locks again.
    w.Upgraded(12, 1, 2);
    EXPECT_FALSE(locked->isLock);
}

TEST(GhostDiagramView, ActivatableDiagramsComeFirstAndActivatedOnesLast) {
    GhostWorld w;
    w.Hold({{126100001, 1}, {126100002, 1}});
    // Diagram 13 is already at level 1, diagram 11 has both of its items in the bag, and diagram
    // 12 cannot be activated with what is held. This puts one diagram in each of the three groups
    // of the order.
    w.Enter({GhostWorld::Chapter(1, {{13, 1}})});
    auto* view = Open<GhostDiagramView>(w, GhostDiagramView::PrefabPath);
    ASSERT_TRUE(view);
    view->SetInfo(*Zel::Ghost::Model::GhostZhentuData::GetChapterCatalog(1));
    w.Step();
    // Reads the rows anew on each call, because an upgrade reorders them. A list taken before the
    // upgrade would still give the old order.
    auto ids = [&] {
        std::vector<uint32_t> out;
        for (GhostDiagramTemplate* row : view->Rows()) out.push_back(row->Data()->id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<uint32_t>{11, 12, 13}));
    EXPECT_TRUE(view->Row(11)->IsCanActivate());
    EXPECT_FALSE(view->Row(12)->IsCanActivate());
    EXPECT_TRUE(view->Row(13)->IsActivate());
    // The handler is called directly, so the refusal has to come from the handler and not just
    // from the look of the button.
    view->Row(12)->ClickUpgradeHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_UpgradeDiagram_Req>().empty()) << "not activatable";
    view->Row(11)->ClickUpgradeHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_UpgradeDiagram_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->diagramid(), 11u);
    w.Upgraded(11, 1, 1);
    // Diagram 11 leaves the front once it is activated and 12 takes its place. Only the front is
    // compared, so the order of 11 and 13 among the activated ones is left open here.
    EXPECT_EQ(ids().front(), 12u) << "the others move before the activated ones";
    EXPECT_TRUE(view->Row(11)->IsActivate());
}

TEST(GhostDiagramView, StarsShowTheLevelAboveActivationAndAFullDiagramHasNoButton) {
    GhostWorld w;
    w.Hold({{126100001, 1}, {126100002, 1}, {126100003, 1}});
    w.Enter({GhostWorld::Chapter(1, {{11, 1}, {12, 3}})});
    auto* view = Open<GhostDiagramView>(w, GhostDiagramView::PrefabPath);
    view->SetInfo(*Zel::Ghost::Model::GhostZhentuData::GetChapterCatalog(1));
    w.Step();
    // Rows are fetched by diagram id rather than by position, since the order depends on what can
    // be activated.
    GhostDiagramTemplate* fresh = view->Row(11);
    GhostDiagramTemplate* full = view->Row(12);
    // The first level is the activation itself and earns no star: level 1 shows 1 - 1 = 0 stars
    // and level 3 shows 3 - 1 = 2.
    EXPECT_EQ(fresh->gameObject()->Find("stars")->GetComponent<Zel::Hero::View::StarView>()->StarNum(), 0);
    EXPECT_EQ(full->gameObject()->Find("stars")->GetComponent<Zel::Hero::View::StarView>()->StarNum(), 2);
    EXPECT_FALSE(Active(full->gameObject(), "btnActivate"));
    EXPECT_EQ(LabelText(full->gameObject(), "maxLevel"), Language::GetLanguageById(13921011));
    EXPECT_EQ(LabelText(full->gameObject(), "lines/line0"),
              Language::GetLanguageById(
                  13921023, Zel::UI::UIUtil::GetPropertyNameByType(Zel::Game::EPropertyType::HpMax), "450"))
        << "the cumulative bonus of level 3";
    // Each item icon shows its name at font size 16 (scaled with the icon).
    Engine::SceneObject* items = fresh->gameObject()->Find("items");
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->children().empty());
    for (const auto& child : items->children()) {
        auto* icon = child->GetComponent<Zel::UI::GameResBigView>();
        ASSERT_NE(icon, nullptr);
        Engine::UILabel* name = icon->nameLabel.get();
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->gameObject()->activeSelf());
        EXPECT_EQ(name->fontSize(), 16);
    }
}

TEST(GhostDiagramView, AnUpgradeChecksTheItemsHeldNowAndTheLevelOfTheStepAndTakesOneTapInHalfASecond) {
    GhostWorld w;
    w.Hold({{126100001, 1}, {126100002, 1}});
    // Diagram 11 is already activated at level 1, so the clicks below ask for the step to level 2
    // and not for a first activation.
    w.Enter({GhostWorld::Chapter(1, {{11, 1}})});
    auto* view = Open<GhostDiagramView>(w, GhostDiagramView::PrefabPath);
    view->SetInfo(*Zel::Ghost::Model::GhostZhentuData::GetChapterCatalog(1));
    w.Step();
    GhostDiagramTemplate* row = view->Row(11);
    // Spent since the screen was filled: the live count refuses the upgrade.
    w.Hold({{126100001, 1}});
    // The row still shows what was held when it was filled, as no frame has run since. The click
    // has to count the bag again, finds 126100002 gone, and ends in a fly text with no request.
    row->ClickUpgradeHandler();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(13921026));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_UpgradeDiagram_Req>().empty());
    // Level 1 needs player level 5 for the next step.
    w.Hold({{126100001, 1}, {126100002, 1}});
    // The items are back, so the level is the only thing left in the way: 3 is below the 5 that
    // this step needs.
    w.game->SetBaseRes(EBaseResType::Level, 3);
    // 0.6 s is more than the half second in which a further tap is dropped. Without the wait the
    // next click could be swallowed as a repeat and the level would not be tested.
    w.Step(0.6);
    row->ClickUpgradeHandler();
    EXPECT_EQ(w.FlyTexts().back(), Language::GetLanguageById(13921027, 5));
    w.game->SetBaseRes(EBaseResType::Level, 40);
    w.Step(0.6);
    // Two clicks with no frame between them, both with items and level in order. Just one request
    // may go out, so the second is stopped by the time since the first and by nothing else.
    row->ClickUpgradeHandler();
    row->ClickUpgradeHandler();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpgradeDiagram_Req>().size(), 1u) << "a second tap within 0.5 s";
}

TEST(GhostAchievementView, TheLineStartsAtTheFirstNotActivatedNodeWhoseButtonWaitsForTheValue) {
    GhostWorld w;
    // Achievement rows count from 1 and the nodes of the line from 0. Row 1 being reached makes
    // node 0 activated, and the line starts at node 1, which is row 2.
    w.proxy->SetMaxAchievement(1);
    w.game->SetBaseRes(EBaseResType::Diagram, 20);
    auto* view = Open<GhostAchievementView>(w, GhostAchievementView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step();
    ASSERT_EQ(view->gatList.size(), 3u);
    EXPECT_EQ(view->DefaultIndex(), 1);
    // The handler gets the node's object directly, as if scrolling had brought it to the middle,
    // so the selection is tested without any movement.
    view->OnCenterHandler(view->LineNode(1));
    EXPECT_EQ(view->SelectedLineIndex(), 1);
    EXPECT_FALSE(view->ActivateButtonEnabled()) << "20 is below 30";
    EXPECT_EQ(LabelText(view->gameObject(), "core/threshold"), Language::GetLanguageById(13921020, 30));
    // Node 1 shows its own share: row 2 minus row 1.
    Zel::Game::PropertyData add, percent;
    add.SetProperty(Zel::Game::EPropertyType::HpMax, 100);
    add.SetProperty(Zel::Game::EPropertyType::PhyAtk, 30);
    percent.SetProperty(Zel::Game::EPropertyType::PhyAtk, 0.05f);
    // The expected text is built with the same helper and flags, so what is tested is the figures
    // of the share: 100 HpMax, 30 PhyAtk and 5 percent PhyAtk.
    EXPECT_EQ(LabelText(view->gameObject(), "core/property"),
              Zel::UI::UIUtil::GetPropertyDataDescribe(&add, &percent, false, false, {}, false, true));
    w.game->SetBaseRes(EBaseResType::Diagram, 30);
    // Node 1 is still selected from the first centring, so the selection is emptied before the
    // node is centred a second time. The button is then judged against the new value, and 30
    // against a threshold of 30 is enough: the limit itself counts.
    view->selectObject = nullptr;
    view->OnCenterHandler(view->LineNode(1));
    EXPECT_TRUE(view->ActivateButtonEnabled());
    view->ClickActivateHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_DiagramAchieveActivate_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the row id and not the node index, so node 1 sends 2.
    EXPECT_EQ(sent[0]->id(), 2u);
    // Sending the request does not mark the node. No answer has been delivered here, so node 1
    // still counts as not activated while node 0 does.
    EXPECT_TRUE(view->gatList[0].get()->IsActivate());
    EXPECT_FALSE(view->gatList[1].get()->IsActivate());
    // The path lines draw in the order of the line's scrolling panel, as the open view set its depth.
    auto* line = view->gameObject()->Find("core/line")->GetComponent<Engine::UIPanel>();
    ASSERT_NE(line, nullptr);
    // A depth of 0 would prove nothing, because lines whose sorting order was never set could
    // match it by chance.
    ASSERT_NE(line->depth(), 0);
    for (const auto& node : view->gatList) {
        EXPECT_EQ(node.get()->_lrLeft.sortingOrder, line->depth());
        EXPECT_EQ(node.get()->_lrRight.sortingOrder, line->depth());
    }
}

// The line opens centred on its first node that is not activated (node 0, of threshold 0, counts as
// activated), and a tap on it moves it on by one node: to the next, and back from the last.
TEST(GhostAchievementView, ATapOnTheLineCentresTheNeighbourOfTheSelectedNode) {
    GhostWorld w;
    w.game->SetBaseRes(EBaseResType::Diagram, 5);
    auto* view = Open<GhostAchievementView>(w, GhostAchievementView::PrefabPath);
    ASSERT_TRUE(view);
    // 300 frames of 1/30 s are 10 seconds, time for the line's movement to come to rest before any
    // position is measured.
    w.Step(1.0 / 30, 300);
    Engine::SceneObject* line = view->gameObject()->Find("core/line");
    // Measures in the space of the line's parent, because the line itself moves when it scrolls.
    // In the line's own space a node's position would not tell whether it has reached the middle,
    // which is x = 0 here.
    auto middleX = [&](int node) {
        return line->parent()->InverseTransformPoint(view->LineNode(node)->position()).x;
    };
    ASSERT_EQ(view->DefaultIndex(), 1);
    ASSERT_EQ(view->SelectedLineIndex(), 1);
    EXPECT_NEAR(middleX(1), 0, 1.0f);
    // It rides the path: halfway from g2 (-120, -20) to g3 (120, 60), above the path's rest at y 60.
    EXPECT_NEAR(line->parent()->InverseTransformPoint(view->LineNode(1)->position()).y, 60 + 20, 1.0f);
    const auto& rows = Zel::Ghost::Model::GhostChengJiuData::GetGhostChengJiuDataDic();
    // Collected in the order of the table, so that a node's index also finds its threshold.
    std::vector<uint32_t> thresholds;
    for (const auto& [id, row] : rows) thresholds.push_back(row->zhenTuZhi);
    ASSERT_EQ(thresholds.size(), 3u);
    // There are three nodes and the line starts at node 1. The first tap goes on to node 2, the
    // last; the second has no next node and goes back to 1; the third goes forward to 2 again.
    for (int expect : {2, 1, 2}) {
        Engine::SceneObject* selected = view->LineNode(view->SelectedLineIndex());
        ASSERT_TRUE(selected);
        Engine::UIDriver driver;
        // The tap lands where the selected node stands at that moment. The place is worked out
        // again in each round, after the frames below have let the line settle, since a point
        // taken during the movement would soon be out of date.
        driver.TapScreen(driver.ScreenPointOf(selected));
        w.Step(1.0 / 30, 300);
        EXPECT_EQ(view->SelectedLineIndex(), expect);
        EXPECT_EQ(LabelText(view->gameObject(), "core/threshold"),
                  Language::GetLanguageById(13921020, thresholds[static_cast<size_t>(expect)]));
        EXPECT_NEAR(middleX(expect), 0, 1.0f) << "the selected node has come to the middle of the line";
    }
}

TEST(GhostAchievementTemplate, TheSlopeOfAVerticalOrCoincidentSegmentIsNoDivision) {
    using T = GhostAchievementTemplate;
    // The rise is the slope of the segment times the step in x: 50 / 100 * 20 = 10. In the next
    // case a falling slope and a step to the left cancel their signs: -50 / 100 * -20 = 10 too.
    EXPECT_FLOAT_EQ(T::SegmentRise({0, 0, 0}, {100, 50, 0}, 20), 10);
    EXPECT_FLOAT_EQ(T::SegmentRise({0, 0, 0}, {100, -50, 0}, -20), 10);
    // Both points have the same x, so the slope would be 80 / 0, and for the coincident points
    // below 0 / 0, which is not a number. Both give a rise of 0, so no infinite or undefined
    // height gets into a node's position.
    EXPECT_FLOAT_EQ(T::SegmentRise({10, 0, 0}, {10, 80, 0}, 5), 0);
    EXPECT_FLOAT_EQ(T::SegmentRise({10, 5, 0}, {10, 5, 0}, 5), 0);
}

TEST(GhostBagView, CombinableItemsComeFirstThenQualityThenCount) {
    GhostWorld w;
    // 126100001: quality 4, combinable from 3; 126100004: quality 2, combinable from 2; 126100005: quality 5.
    w.Hold({{126100001, 2}, {126100002, 7}, {126100004, 2}, {126100005, 1}, {126100003, 1}});
    auto* bag = Open<GhostBagView>(w, GhostBagView::PrefabPath);
    ASSERT_TRUE(bag);
    std::vector<uint32_t> ids;
    for (GhostBagItemView* row : bag->Rows()) ids.push_back(row->ItemInfo()->GetItemId());
    // 126100004 leads in spite of its low quality, because 2 pieces are enough to combine it.
    // 126100001 has 2 of the 3 it needs, gains no such lead and comes last, behind 126100002 with
    // its 7 pieces.
    EXPECT_EQ(ids, (std::vector<uint32_t>{126100004, 126100003, 126100005, 126100002, 126100001}));
    // Resolving all of one item drops its row; resolving some updates the count.
    P::LOBBY2CLIENT_ReduceThings reduce;
    auto* gone = reduce.add_items();
    gone->set_templateid(126100004);
    // The total is what remains after the removal, not what is taken away: 0 removes the item
    // altogether, and the 3 further down leaves three pieces of the seven.
    gone->set_totalnum(0);
    auto* fewer = reduce.add_items();
    fewer->set_templateid(126100002);
    fewer->set_totalnum(3);
    w.items->RemoveItem(reduce.items());
    w.Step();
    // The rows are asked for again, since pointers from before the removal may belong to a row
    // that is gone.
    ids.clear();
    for (GhostBagItemView* row : bag->Rows()) ids.push_back(row->ItemInfo()->GetItemId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{126100003, 126100005, 126100002, 126100001}));
    EXPECT_EQ(LabelText(bag->Rows()[2]->gameObject(), "count"), Language::GetLanguageById(13920603, 3));
    // The batch button only asks the server which items can be resolved. The selection screen
    // comes with the answer, as the GhostSelectView test shows by delivering one.
    bag->ClickBatchResolve();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CanResolveList_Req>().size(), 1u);
}

// The rows stand upright under the grid whatever the prototype's own turn.
TEST(GhostBagView, RowsAreLaidUnderTheGridUnturned) {
    GhostWorld w;
    w.Hold({{126100001, 2}, {126100002, 7}});
    // Opened without the helper, because the helper's frame would build the rows before the
    // prototype is turned and the turn could then not reach them.
    auto* bag = w.ui->Open<GhostBagView>(GhostBagView::PrefabPath);
    ASSERT_TRUE(bag);
    Engine::SceneObject* prototype = bag->gameObject()->Find("core/rowTemplate");
    ASSERT_TRUE(prototype);
    prototype->localEulerAngles({0, 0, 30});
    w.Step();
    ASSERT_EQ(bag->Rows().size(), 2u);
    for (GhostBagItemView* row : bag->Rows()) {
        // An unturned row has the rotation w = 1, z = 0. A row that kept the prototype's 30
        // degrees about z would have z = sin 15°, about 0.26, and w of about 0.97.
        const Engine::Quaternion q = row->gameObject()->localRotation();
        EXPECT_FLOAT_EQ(q.w, 1.0f) << row->gameObject()->name();
        EXPECT_FLOAT_EQ(q.z, 0.0f) << row->gameObject()->name();
    }
}

// A bag row's resolve opens the pop-up under the bag's title; its confirm sends the item compound request
// with the chosen pieces and the resolve operation.
TEST(GhostBagView, ARowsResolveSendsTheChosenPiecesAsAResolveCompound) {
    GhostWorld w;
    w.Hold({{126100002, 4}});
    auto* bag = Open<GhostBagView>(w, GhostBagView::PrefabPath);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->Rows().size(), 1u);
    bag->Rows()[0]->ClickResolve();
    w.Step();
    auto* resolve = w.ui->Get<GhostResolveView>(GhostResolveView::PrefabPath);
    ASSERT_TRUE(resolve);
    EXPECT_EQ(LabelText(resolve->gameObject(), "core/title"), Language::GetLanguageById(13920605));
    auto* selector =
        resolve->gameObject()->Find("core/selectNum")->GetComponent<Zel::Item::View::SelectNumView>();
    ASSERT_TRUE(selector);
    // The selector starts at 1, so one step of 1 chooses 2 of the 4 pieces held. Two differs from
    // both the starting number and the whole stack, so a request that ignored the selector would
    // be noticed.
    selector->ClickAddtionMultipeHandler(1);
    resolve->ClickConfimHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_SynWakeEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->itemid(), 126100002u);
    EXPECT_EQ(sent[0]->itemnum(), 2u);
    EXPECT_EQ(sent[0]->operate(), 2u);
}

TEST(GhostResolveView, TheNumberChoosesTheCoinsAndTheConfirmHandsItOver) {
    GhostWorld w;
    w.Hold({{126100001, 7}});
    auto* view = Open<GhostResolveView>(w, GhostResolveView::PrefabPath);
    ASSERT_TRUE(view);
    int32_t got = 0;
    // The callback writes into a local of this test, so it may run only while the test does. It
    // stays uncalled until the confirm, which leaves got at 0 until then.
    view->SetData(*w.items->GetItemInfo(126100001), 13920605, [&got](int32_t n) { got = n; });
    w.Step();
    // The upper limit is the number of pieces held.
    EXPECT_EQ(view->max, 7);
    auto* selector =
        view->gameObject()->Find("core/selectNum")->GetComponent<Zel::Item::View::SelectNumView>();
    ASSERT_TRUE(selector);
    // Four steps of 1 from the starting 1 make 5, and at 3 coins a piece the screen shows 5 * 3 =
    // 15.
    for (int k = 0; k < 4; ++k) selector->ClickAddtionMultipeHandler(1);
    EXPECT_EQ(selector->resultNum, 5);
    EXPECT_EQ(LabelText(view->gameObject(), "core/coin"), "15");
    view->ClickConfimHandler();
    EXPECT_EQ(got, 5);
}

TEST(GhostResolveView, ALayoutWithoutANumberSelectorResolvesOnePiece) {
    GhostWorld w;
    w.Hold({{126100001, 7}});
    auto* view = Open<GhostResolveView>(w, GhostResolveView::PrefabPath);
    ASSERT_TRUE(view);
    // The selector has to be gone before SetData fills the screen, so that filling, pricing and
    // confirming all run without one.
    Engine::SceneObject::DestroyImmediate(view->gameObject()->Find("core/selectNum"));
    int32_t got = 0;
    view->SetData(*w.items->GetItemInfo(126100001), 13920605, [&got](int32_t n) { got = n; });
    w.Step();
    EXPECT_EQ(LabelText(view->gameObject(), "core/coin"), "3") << "one piece's yield";
    view->ClickConfimHandler();
    // With no selector to ask, the number handed over is 1, in line with the 3 coins shown for a
    // single piece, and not the 7 held.
    EXPECT_EQ(got, 1);
}

// A removal refills or drops rows and lays the list out again, but leaves it where the player scrolled it.
TEST(GhostBagView, AResolveKeepsTheListWhereThePlayerScrolledIt) {
    GhostWorld w;
    w.Hold({{126100001, 2}, {126100002, 7}, {126100004, 2}, {126100005, 1}, {126100003, 1}});
    auto* bag = Open<GhostBagView>(w, GhostBagView::PrefabPath);
    ASSERT_TRUE(bag);
    Engine::SceneObject* list = bag->gameObject()->Find("core/list");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<Engine::UIScrollView>();
    auto* panel = list->GetComponent<Engine::UIPanel>();
    ASSERT_TRUE(scroll && panel);
    // The clip offset of the untouched list is kept, so that the scroll below can be shown to have
    // had an effect.
    const Engine::Vector2 top = panel->clipOffset();
    // Scrolling changes the position of the list and the clip offset of its panel. Both are
    // recorded, because a new layout that reset either one would make the list jump.
    scroll->MoveRelative({0, 60, 0});
    const Engine::Vector3 scrolled = list->localPosition();
    const Engine::Vector2 offset = panel->clipOffset();
    // If the list had not moved, the comparisons at the end would pass even for a layout that goes
    // back to the top.
    ASSERT_NE(offset.y, top.y) << "the list moved";
    P::LOBBY2CLIENT_ReduceThings reduce;
    auto* gone = reduce.add_items();
    gone->set_templateid(126100004);
    gone->set_totalnum(0);
    auto* fewer = reduce.add_items();
    fewer->set_templateid(126100002);
    fewer->set_totalnum(3);
    w.items->RemoveItem(reduce.items());
    w.Step();
    // One of the five rows is dropped, which shows that the removal has reached the list before
    // its position is compared.
    EXPECT_EQ(bag->Rows().size(), 4u);
    EXPECT_FLOAT_EQ(list->localPosition().y, scrolled.y);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, offset.y);
}

TEST(GhostBagView, TheCoinBalanceFollowsGhostCoinsOnly) {
    GhostWorld w;
    w.game->SetBaseRes(EBaseResType::GhostCoin, 12);
    auto* bag = Open<GhostBagView>(w, GhostBagView::PrefabPath);
    ASSERT_TRUE(bag);
    EXPECT_EQ(LabelText(bag->gameObject(), "core/ghostCoin"), "12");
    // No frame is run between the change and the check, so the label has to follow the change of
    // the value directly.
    w.game->SetBaseRes(EBaseResType::GhostCoin, 40);
    EXPECT_EQ(LabelText(bag->gameObject(), "core/ghostCoin"), "40");
    // A change of another currency must leave the label alone. 999 could not be mistaken for the
    // ghost coins if the type were ignored.
    w.game->SetBaseRes(EBaseResType::Gold, 999);
    EXPECT_EQ(LabelText(bag->gameObject(), "core/ghostCoin"), "40");
}

// The bag row's and the resolve pop-up's icons: the name is 105 wide and 40 high, grows in height with its
// text and is centred under the icon; the red point sits at (40, 40).
TEST(GhostBagView, TheBagAndResolveIconsNamesGrowInHeightUnderTheIcon) {
    GhostWorld w;
    w.Hold({{126100001, 7}});
    auto* bag = Open<GhostBagView>(w, GhostBagView::PrefabPath);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->Rows().size(), 1u);
    auto* resolve = Open<GhostResolveView>(w, GhostResolveView::PrefabPath);
    ASSERT_TRUE(resolve);
    // The callback is empty because this test does not confirm; the screen needs the item only to
    // build its icon.
    resolve->SetData(*w.items->GetItemInfo(126100001), 13920605, {});
    w.Step();
    // Both screens go through the same assertions, and the name in each entry tells which one
    // failed.
    const struct {
        const char* screen;
        Engine::SceneObject* root;
    } cases[] = {{"bag row", bag->Rows()[0]->gameObject()->Find("icon")},
                 {"resolve", resolve->gameObject()->Find("core/icon")}};
    for (const auto& c : cases) {
        ASSERT_NE(c.root, nullptr) << c.screen;
        ASSERT_EQ(c.root->children().size(), 1u) << c.screen;
        auto* icon = c.root->children()[0]->GetComponent<Zel::UI::GameResBigView>();
        ASSERT_NE(icon, nullptr) << c.screen;
        Engine::UILabel* name = icon->nameLabel.get();
        ASSERT_NE(name, nullptr) << c.screen;
        EXPECT_EQ(name->overflowMethod(), Engine::UILabel::Overflow::ResizeHeight) << c.screen;
        EXPECT_EQ(name->width(), 105) << c.screen;
        EXPECT_EQ(name->pivot(), Engine::UIPivot::Center) << c.screen;
        ASSERT_NE(icon->redPoint.get(), nullptr) << c.screen;
        EXPECT_FLOAT_EQ(icon->redPoint->localPosition().x, 40.0f) << c.screen;
        EXPECT_FLOAT_EQ(icon->redPoint->localPosition().y, 40.0f) << c.screen;
    }
}

TEST(GhostSelectView, TheBatchStartsAllSelectedAndSendsTheItemIdsStillSelected) {
    GhostWorld w;
    w.Hold({{126100001, 2}, {126100002, 4}});
    P::LOBBY2CLIENT_CanResolveList_Ret list;
    list.set_ret(0);
    list.add_ghostlist(126100001);
    list.add_ghostlist(126100002);
    // The screen opens on the server's answer, with no click in this test, so it is fetched
    // afterwards instead of being opened here.
    w.Deliver(P::LOBBY2CLIENT_CANRESOLVELIST_RET, list);
    auto* select = w.ui->Get<GhostSelectView>(GhostSelectView::PrefabPath);
    ASSERT_TRUE(select);
    ASSERT_EQ(select->templateList.size(), 2u);
    // Each item's whole held count at its yield: 2 × 3 + 4 × 6.
    EXPECT_EQ(select->SetGetCount(), 30u);
    GhostSelectItemView* first = select->templateList[0].get();
    // A click on a selected item takes it out along with its whole yield: 30 - 2 * 3 = 24.
    select->ClickRes(first);
    EXPECT_FALSE(first->Selected());
    EXPECT_EQ(select->SetGetCount(), 24u);
    select->ClickRes(first);
    EXPECT_TRUE(first->Selected());
    EXPECT_TRUE(select->currSelectResDic.contains(126100001)) << "selected again under its item id";
    // The second item is taken out before the confirm, so that the request can be told apart from
    // one that sends the full list: a single id is left in it.
    select->ClickRes(select->templateList[1].get());
    select->ClickConfrimHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_BatchResolve_Req>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->ghostlist_size(), 1);
    EXPECT_EQ(sent[0]->ghostlist(0), 126100001u);
}

TEST(GhostSelectView, AFullSelectionRefusesMoreAndClosesWhenAsked) {
    GhostWorld w;
    w.Hold({{126100001, 2}, {126100002, 4}});
    auto* select = Open<GhostSelectView>(w, GhostSelectView::PrefabPath);
    ASSERT_TRUE(select);
    GhostProxy::SelectDic none;
    // The last two arguments are the limit on the selection and whether the screen closes once
    // that limit is reached. Here the limit is 1 and the screen stays open.
    select->Init({w.items->GetItemInfo(126100001), w.items->GetItemInfo(126100002)}, "t", {}, none, 1, false);
    select->ClickRes(select->templateList[0].get());
    // The limit is already used up by the first item, so this click only brings a fly text that
    // names the limit, and the selection keeps its one entry.
    select->ClickRes(select->templateList[1].get());
    EXPECT_EQ(w.FlyTexts().back(), Language::GetLanguageById(10410084, 1));
    EXPECT_EQ(select->currSelectResDic.size(), 1u);
    // A second Init on the open screen starts over with an empty selection. Otherwise the item
    // chosen before would still fill the limit of 1 and this click could not count as the one that
    // reaches it.
    select->Init({w.items->GetItemInfo(126100001)}, "t", {}, none, 1, true);
    select->ClickRes(select->templateList[0].get());
    w.Step();
    EXPECT_FALSE(w.ui->Get(GhostSelectView::PrefabPath));
}

// The reward screen of a free single draw of one ghost item with 7 adventure points.
GhostLotteryRewardView* OpenSingleDraw(GhostWorld& w) {
    Zel::Ghost::Model::GhostProxy::Sources one;
    auto* s = one.Add();
    s->set_sourcetype(2);
    s->set_sourceid(126100001);
    s->set_sourcenum(1);
    // The first argument is the kind of draw: 10 gives curType 1, and the five draw below uses 12
    // for curType 2. The list at the end holds the adventure points, one number for each item.
    w.proxy->CallOpenRewardView(10, one, {7});
    return w.ui->Get<GhostLotteryRewardView>(GhostLotteryRewardView::PrefabPath);
}

TEST(GhostLotteryRewardView, ASingleDrawFliesToTheSecondSlotAndFiveFillTheSlotsOneAfterAnother) {
    GhostWorld w;
    auto* view = OpenSingleDraw(w);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curType, 1);
    // The first flight is under way as soon as the screen is open, before any frame is run by the
    // test.
    ASSERT_EQ(view->Flown().size(), 1u);
    w.Step(0.35, 2);
    EXPECT_TRUE(view->ButtonsShown());
    // The slots count from s0, so s1 is the second one. Its single child is the label with the 7
    // adventure points of the draw.
    Engine::SceneObject* slot1 = view->gameObject()->Find("core/slots/s1");
    ASSERT_EQ(slot1->children().size(), 1u);
    EXPECT_EQ(slot1->children()[0]->GetComponent<Engine::UILabel>()->text(),
              Language::GetLanguageById(13920411, 7));
    Zel::Ghost::Model::GhostProxy::Sources five;
    for (uint32_t k = 0; k < 5; ++k) {
        auto* f = five.Add();
        f->set_sourcetype(2);
        // k % 3 gives the offsets 0, 1, 2, 0, 1, so two items come up twice. Five flights are
        // expected all the same, so equal items must not be merged into one.
        f->set_sourceid(126100001 + k % 3);
        f->set_sourcenum(1);
    }
    // The old screen is closed and a frame is run before the next draw, so that the view fetched
    // below is a new one and not the first with its icon still counted.
    w.ui->Close(GhostLotteryRewardView::PrefabPath, true);
    w.Step();
    w.proxy->CallOpenRewardView(12, five, {1, 2, 3, 4, 5});
    view = w.ui->Get<GhostLotteryRewardView>(GhostLotteryRewardView::PrefabPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curType, 2);
    // Two steps of 0.35 s are enough for the single draw above but bring only the second of five
    // icons into flight. The buttons wait for the last one, which the eight further steps allow
    // for.
    w.Step(0.35, 2);
    EXPECT_EQ(view->Flown().size(), 2u) << "one flight after another";
    EXPECT_FALSE(view->ButtonsShown());
    w.Step(0.35, 8);
    EXPECT_EQ(view->Flown().size(), 5u);
    EXPECT_TRUE(view->ButtonsShown());
}

// Each icon turns a whole turn on its way: half-way through the flight it stands upside down.
TEST(GhostLotteryRewardView, AnIconTurnsOnceOnItsWay) {
    GhostWorld w;
    auto* view = OpenSingleDraw(w);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Flown().size(), 1u);
    Engine::SceneObject* icon = view->Flown()[0]->gameObject();
    auto* spin = icon->GetComponent<Engine::TweenRotation>();
    ASSERT_TRUE(spin);
    EXPECT_FLOAT_EQ(spin->to.z, -360.0f);
    // Half of the flight is half of the 360 degrees, and a half turn about z has the rotation z =
    // sin 90° = 1. The sign is dropped because a rotation and its negative describe the same turn,
    // and the tolerance of 0.05 allows roughly 36 degrees either way.
    w.Step(GhostLotteryRewardView::FlightSeconds / 2);
    EXPECT_NEAR(std::fabs(icon->localRotation().z), 1.0f, 0.05f) << "a half turn about z";
}

TEST(GhostRankView, ThisServersRowsShowMedalsAndTheCrossServerRankingReplacesThem) {
    GhostWorld w;
    P::ClientRankList list;
    list.set_type(P::ERankType_Diagram);
    list.set_myrank(4);
    // Ranks 1 and 4 give one row with a medal and one without, so both ways of showing a rank are
    // covered by two entries.
    for (uint32_t rank : {1u, 4u}) {
        P::ClientRank* r = list.add_items();
        r->set_type(P::ERankType_Diagram);
        r->set_rank(rank);
        r->set_charid(100 + rank);
        r->set_playerlev(10);
        r->set_viplev(0);
        r->set_playername("P" + std::to_string(rank));
        r->set_value(50 - rank);
        r->set_templateid(3);
        r->set_effect(0);
        r->set_photo(101);
    }
    auto* view = w.ui->Open<GhostRankView>(GhostRankView::PrefabPath);
    ASSERT_TRUE(view);
    view->CreateItems(std::vector<P::ClientRankList>{list});
    w.Step();
    auto rows = view->Rows();
    ASSERT_EQ(rows.size(), 2u);
    Engine::SceneObject* first = rows[0]->gameObject();
    // The first rank is shown by its medal and effect, and the label with the number is off. The
    // row of rank 4 further down shows the number as text.
    EXPECT_EQ(first->Find("medal")->GetComponent<Engine::UISprite>()->spriteName(), "paihangbang_no1_icon");
    EXPECT_TRUE(Active(first, "effects/e1"));
    EXPECT_FALSE(Active(first, "rank"));
    EXPECT_EQ(LabelText(rows[1]->gameObject(), "rank"), Language::GetLanguageById(14200050, 4));
    EXPECT_EQ(LabelText(view->gameObject(), "core/myRank"), Language::GetLanguageById(13920807, 4));
    // The other ranking is chosen before any of its data has come, and the two rows stay until
    // there is something to put in their place.
    view->ClickToggle(1);
    EXPECT_EQ(view->Rows().size(), 2u) << "no cross-server entries yet";
    P::LOBBY2CLIENT_GetGlobalServerRank_Ret global;
    global.set_ret(0);
    global.set_myrank(9);
    P::PlayerRankData* d = global.add_data();
    d->set_type(1);
    d->set_charid(7);
    d->set_rank_value(1);
    d->set_rank(1);
    d->set_server_name("S9");
    d->mutable_battle_player()->set_charname("Far");
    w.Deliver(P::LOBBY2CLIENT_GETGLOBALSERVERRANK_RET, global);
    // The rows are fetched again because the answer has replaced them. The earlier rows and first
    // must not be used from here on.
    rows = view->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(LabelText(rows[0]->gameObject(), "server"), "S9");
    EXPECT_EQ(LabelText(view->gameObject(), "core/myGlobalRank"), Language::GetLanguageById(13920808, 9));
}

// A cross-server row carries only the player's battle record: the card shows it, heroes included.
TEST(GhostRankItemView, ACrossServerRowOpensThePlayersCardWithItsHeroes) {
    GhostWorld w;
    // The card belongs to the friend screens, which have to be registered before a click on a row
    // can open it.
    Zel::Friend::RegisterFriendViews();
    auto* view = w.ui->Open<GhostRankView>(GhostRankView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step();
    P::LOBBY2CLIENT_GetGlobalServerRank_Ret global;
    global.set_ret(0);
    global.set_myrank(2);
    P::PlayerRankData* d = global.add_data();
    d->set_type(1);
    d->set_charid(3007);
    d->set_rank_value(40);
    d->set_rank(1);
    d->set_server_name("S2");
    P::ClientBattlePlayer* player = d->mutable_battle_player();
    player->set_charid(3007);
    player->set_charname("Kai");
    player->set_charlevel(33);
    player->set_photo(101);
    player->set_effect(52000);
    player->set_viplevel(2);
    player->set_position(0);
    player->set_isrobot(0);
    for (uint32_t hero : {101u, 102u}) {
        P::ClientBattleHero* h = player->add_hero();
        h->set_templateid(hero);
        h->set_level(30);
        h->set_evolutionlevel(3);
        h->set_forcelevel(2);
        h->set_effect(0);
        // The heroes 101 and 102 take the positions 0 and 1, which is the order in which the
        // card's formation is checked below.
        h->set_postion(hero - 101);
    }
    w.Deliver(P::LOBBY2CLIENT_GETGLOBALSERVERRANK_RET, global);
    // The toggle is not touched in this test: with no ranking of this server given, the answer
    // alone puts its row on show.
    auto rows = view->Rows();
    ASSERT_EQ(rows.size(), 1u);
    // Called directly in place of the player's tap on the row; the card is looked up after the
    // next frame.
    rows[0]->ReleaseButton();
    w.Step();
    using Zel::Friend::View::FriendDetailInfoView;
    auto* card = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
    ASSERT_TRUE(card);
    Engine::SceneObject* root = card->gameObject();
    EXPECT_EQ(LabelText(root, "core/id"), Language::GetLanguageById(134000047, std::string("3007")));
    EXPECT_EQ(LabelText(root, "core/name"), "Kai");
    EXPECT_EQ(LabelText(root, "core/level"), "33");
    EXPECT_EQ(LabelText(root, "core/power"), Language::GetLanguageById(134000043, 52000));
    EXPECT_TRUE(Active(root, "core/vip"));
    ASSERT_EQ(card->Formation().size(), 2u);
    // The battle record is given a template id for each hero and no other id, so the card's
    // entries carry the template id as their guid.
    EXPECT_EQ(card->Formation()[0]->guid, 101u);
    EXPECT_EQ(card->Formation()[1]->guid, 102u);
    // The star level comes from the evolution level and the strengthen level from the force level.
    // The values 3, 2 and 30 all differ, so two fields that had been swapped would be noticed.
    EXPECT_EQ(card->Formation()[1]->StarLevel(), 3u);
    EXPECT_EQ(card->Formation()[1]->StrengthenLevel(), 2u);
    EXPECT_EQ(card->Formation()[1]->level, 30u);
}

}  // namespace
