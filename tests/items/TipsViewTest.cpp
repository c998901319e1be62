/*
 * Runs the item tips end to end in a simulated UI world: a view is opened, given what to show and
 * the widget it belongs to, and one world step later its panel, texts, colours and place are
 * checked. The order matters throughout: the tip is recorded between opening and stepping, because
 * the step is what builds the panel and places it. Closing likewise takes a step, so a view
 * pointer must not be used after it. Table-driven cases cover edge placement, the needed level of
 * old equipment, seeds and reward cells; the remaining tests cover panel choice, arena opponents,
 * medals and null data.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/ItemLinks.h"
#include "framework/lang/Language.h"
#include "game/GameResDataForSorting.h"
#include "hero/equip/EquipData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillData.h"
#include "hero/model/SkillInfo.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/MedalItemView.h"
#include "heroscreens/medal/MedalProxy.h"
#include "items/itembag/ItemTemplate.h"
#include "items/model/ItemData.h"
#include "items/tips/MedalTipsView.h"
#include "items/tips/TipsPanels.h"
#include "items/tips/TipsView.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantData.h"
#include "modes/plant/PlantInfo.h"
#include "modes/plant/PlantProxy.h"
#include "protocol/proto/arena.pb.h"
#include "tests/items/ItemsWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace {

using GameBase::Language::Language;
using ItemsTest::ItemsWorld;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Tips::View::TipsView;

// The path under which the UI manager finds the open tip, so `Get(TIPS)` returning null means that
// no tip is open.
constexpr const char* TIPS = "ui/tips/tips_view";
// The expected corners in `kPlacements` are worked out from this size, so a change to the layout's
// box means recomputing that table as well.
constexpr float W = 320, H = 200;  // the layout's panel box

// Each test gets a fresh world, with the seed link set up before any view opens.
struct TipsFixture : ::testing::Test {
    ItemsWorld world;
    // Set again by both open helpers before the tip is recorded, so a lambda that captures it by
    // reference reads the new anchor.
    Engine::SceneObject* anchor = nullptr;

    // The farm tells the tips its seed stock through the client's own wiring.
    TipsFixture() { Zel::Features::LinkItems(); }

    // `point` is measured from the UI root's origin, the screen centre. The anchor is positioned
    // before the step because the tip's place is worked out from it. The result can be null, so
    // callers that go on to use it should assert on it first.
    TipsView* OpenAt(Engine::Vector3 point, const GameResData& res) {
        anchor = Engine::SceneObject::Create("anchor", world.ui->Root());
        anchor->localPosition(point);
        TipsView* view = TipsView::Open();
        // EXPECT rather than ASSERT, since gtest's fatal assertions return without a value and
        // cannot be used in a function that returns one. That is why the null guard follows.
        EXPECT_NE(view, nullptr);
        if (view)
            view->SetTips(Zel::Game::GameResDataForSorting(res.eGameResType, res.subId, res.count), anchor);
        // Starts the view with the tip already recorded; before this step there is no panel to
        // look at.
        world.Step();
        return view;
    }
    // Opens the view and lets `set` record the tip before it starts.
    template <typename Set>
    TipsView* OpenWith(Set set) {
        // Left at the root's origin, so a tip opened this way has its anchor at the screen centre.
        anchor = Engine::SceneObject::Create("anchor", world.ui->Root());
        TipsView* view = TipsView::Open();
        EXPECT_NE(view, nullptr);
        if (view)
            set(view);
        // `set` has already run here, so changes it makes to the view's templates are seen by the
        // panel copied from them.
        world.Step();
        return view;
    }
    // `CloseTips` takes effect with the step. Afterwards the same path can be opened afresh, and
    // `view` must be treated as gone.
    void Close(TipsView* view) {
        view->CloseTips();
        world.Step();
    }
    // The panel box's top-left corner in the view's space.
    static Engine::Vector3 TopLeft(TipsView* view) {
        // The collider is looked up under the moved root and not under the panel, so the corner
        // can be measured for any kind of tip.
        auto* box = view->m_tranTipsPosRoot->GetComponentInChildren<Engine::UIBoxCollider>(true);
        // The collider gives a centre and a size, and y grows upwards, so the top-left is half a
        // width to the left and half a height up. A 320 x 200 box centred on 0, 0 gives -160, 100.
        const Engine::Vector3 local = box->center + Engine::Vector3{-box->size.x / 2, box->size.y / 2, 0};
        // Passing through world space removes the parents' offsets, so the result compares
        // directly with anchor positions given from the screen centre.
        return view->gameObject()->InverseTransformPoint(box->gameObject()->TransformPoint(local));
    }
};

// One row of the placement table; the corner is written out as a number so that a failure does not
// depend on repeating the placement formula.
struct Placement {
    // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    float x, y;       // the touched widget, in screen pixels from the centre
    float left, top;  // where the tip's top-left corner ends
};

// The screen is 1280 x 720; the tip opens above the anchor, on its right unless the anchor is right of the
// box's starting corner, and is pushed inside at every edge.
const Placement kPlacements[] = {
    {"centre_keeps_the_right", 0, 0, 0, 200},
    {"left_of_centre", -100, 0, -100, 200},
    {"right_of_the_corner_opens_left", 100, 0, -220, 200},
    {"near_the_right_edge", 630, 0, 310, 200},
    {"past_the_right_edge", 700, 0, 320, 200},
    {"past_the_left_edge", -700, 0, -640, 200},
    {"near_the_top", 0, 300, 0, 360},
    {"past_the_bottom", 0, -600, 0, -160},
    {"top_left_corner", -700, 400, -640, 360},
    {"bottom_right_corner", 700, -600, 320, -160},
};

struct TipsPlacement : TipsFixture, ::testing::WithParamInterface<Placement> {};

// With the anchor at 100, 0 the box opens to the left: 100 - 320 = -220, with its top at 0 + 200.
// At 700 the left edge would be 380, so it is pushed back to 640 - 320 = 320. At y -600 the top
// would be -400, and the box is lifted until its bottom rests on -360, which puts the top at -160.
TEST_P(TipsPlacement, TheTipStaysInsideTheScreen) {
    const Placement& p = GetParam();
    TipsView* view = OpenAt({p.x, p.y, 0}, GameResData(EGameResType::ITEM, 5001, 0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_panel);
    const Engine::Vector3 tl = TopLeft(view);
    EXPECT_NEAR(tl.x, p.left, 0.5);
    EXPECT_NEAR(tl.y, p.top, 0.5);
    // The four edge checks hold for every row whatever its expected corner says: half of 1280 x
    // 720, plus half a pixel for rounding.
    EXPECT_GE(tl.x, -640.5f);
    EXPECT_LE(tl.x + W, 640.5f);
    EXPECT_LE(tl.y, 360.5f);
    EXPECT_GE(tl.y - H, -360.5f);
    // The box takes no touches, and the templates are put away.
    EXPECT_FALSE(view->m_tranTipsPosRoot->GetComponentInChildren<Engine::UIBoxCollider>(true)->enabled());
    EXPECT_FALSE(view->m_goTempletRoot->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Table, TipsPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

// The anchor at -300 leaves the box far from both side edges, so neither placement is pushed
// inside and the difference shows the ratio alone: 0.2 * 320 = 64 pixels.
TEST_F(TipsFixture, TheMedalFormSitsAFifthOfABoxFurtherRight) {
    TipsView* view = OpenAt({-300, 0, 0}, GameResData(EGameResType::ITEM, 5001, 0));
    ASSERT_NE(view, nullptr);
    const float before = TopLeft(view).x;
    // Brings the root back to the origin, so the second placement does not start from where the
    // first one left the box.
    view->m_tranTipsPosRoot->localPosition({0, 0, 0});
    TipsView::PlaceTips(view->gameObject(), view->m_tranTipsPosRoot.get(), anchor, 0.7f);
    EXPECT_NEAR(TopLeft(view).x - before, 0.2f * W, 0.5);
}

TEST_F(TipsFixture, PressingAWidgetShowsItsTipAndReleasingClosesIt) {
    auto* widget = Zel::UI::GameResUtil::GetBaseResBigView(world.ui->Root());
    ASSERT_NE(widget, nullptr);
    // Set before the press, as the widget is asked to show its tip from `OnPress`.
    widget->isShowTip = true;
    widget->GameResData(GameResData(EGameResType::ITEM, 31010201, 0));
    world.Step();
    widget->OnPress(true);
    world.Step();
    auto* tips = world.ui->Get(TIPS);
    ASSERT_NE(tips, nullptr);
    auto* view = tips->GetComponent<TipsView>();
    // The pressed widget itself is the anchor, so the tip is placed by what the player touches.
    EXPECT_EQ(view->m_tranTipsPos.get(), widget->gameObject());
    // A soul stone opens the soul panel.
    ASSERT_TRUE(view->m_panel);
    EXPECT_NE(view->m_panel->GetComponent<Zel::Tips::View::SoulTipsView>(), nullptr);
    widget->OnPress(false);
    world.Step();
    EXPECT_EQ(world.ui->Get(TIPS), nullptr);
}

// One view at a time: each tip is closed and stepped away before the next opens, so every check
// reads a newly built panel. The stock also grows along the way, so the order of the blocks is
// part of the test.
TEST_F(TipsFixture, TheKindChoosesThePanel) {
    // Before the item list arrives nothing is held: an item tip says 0, it is no error.
    TipsView* view = OpenAt({0, 0, 0}, GameResData(EGameResType::ITEM, 5001, 0));
    ASSERT_TRUE(view->m_panel);
    EXPECT_NE(view->m_panel->GetComponent<Zel::Tips::View::ItemTipsView>(), nullptr);
    EXPECT_EQ(view->m_panel->Find("m_lbCount")->GetComponent<Engine::UILabel>()->text(),
              Language::GetLanguageById(10180003, 0u));
    view->CloseTips();
    world.Step();
    // One short of the 10 pieces this soul stone needs, so the label shows 9 of 10 in the short
    // colour.
    world.Login({{31010201, 9}});
    view = OpenAt({0, 0, 0}, GameResData(EGameResType::ITEM, 31010201, 0));
    auto* count = view->m_panel->Find("m_lbCount")->GetComponent<Engine::UILabel>();
    EXPECT_EQ(count->text(), Language::GetLanguageById(10180004, 9u, 10u));
    EXPECT_EQ(count->color(), Zel::Tips::View::SoulTipsView::ShortColor);
    view->CloseTips();
    world.Step();
    // Reaches the needed 10. The colour is read from a newly opened tip, not from one that was
    // open while the stock changed.
    world.items->AddItem(ItemsWorld::Records({{31010201, 10}}));
    view = OpenAt({0, 0, 0}, GameResData(EGameResType::ITEM, 31010201, 0));
    EXPECT_EQ(view->m_panel->Find("m_lbCount")->GetComponent<Engine::UILabel>()->color(),
              Zel::Tips::View::SoulTipsView::EnoughColor);
    view->CloseTips();
    world.Step();
    view = OpenAt({0, 0, 0}, GameResData(EGameResType::HERO, 101, 0));
    ASSERT_TRUE(view->m_panel);
    ASSERT_NE(view->m_panel->GetComponent<Zel::Tips::View::HeroTipsView>(), nullptr);
    // A hero tip opened from a plain resource has no owned hero behind it, so it shows a level 1
    // hero.
    EXPECT_EQ(view->m_HeroInfo->level, 1);
    view->CloseTips();
    world.Step();
    view = OpenAt({0, 0, 0}, GameResData(EGameResType::EQUIP, 3101, 0));
    ASSERT_TRUE(view->m_panel);
    ASSERT_NE(view->m_panel->GetComponent<Zel::Tips::View::EquipNewTipsView>(), nullptr);
    // The hero recorded for the previous tip must not show up in an equipment tip.
    EXPECT_EQ(view->m_HeroInfo, nullptr);
    view->CloseTips();
    world.Step();
    view = OpenAt({0, 0, 0}, GameResData(EGameResType::RES, 103, 0));
    ASSERT_TRUE(view->m_panel);
    EXPECT_NE(view->m_panel->GetComponent<Zel::Tips::View::ResTipsView>(), nullptr);
    view->CloseTips();
    world.Step();
    // A kind the tip does not serve records nothing, the anchor neither.
    view = OpenAt({0, 0, 0}, GameResData(EGameResType::TITLE, 1, 0));
    EXPECT_FALSE(view->m_panel);
    EXPECT_FALSE(view->m_tranTipsPos);
}

// The copy keeps the template's own local placement under the content root.
TEST_F(TipsFixture, ThePanelKeepsItsTemplatesLocalPlacement) {
    // The template is moved before the view starts, because the panel is copied from it during the
    // step. An ASSERT inside the lambda leaves the lambda alone, and the test then runs on to the
    // check of `m_panel` below.
    TipsView* view = OpenWith([&](TipsView* v) {
        ASSERT_TRUE(v->m_T_ResTipsView);
        // Uncommon values, so a copy that was reset to the origin could not pass by chance.
        v->m_T_ResTipsView->localPosition({7, -3, 0});
        v->SetTips(GameResData(EGameResType::RES, 103, 0), anchor);
    });
    ASSERT_TRUE(view && view->m_panel);
    EXPECT_EQ(view->m_panel->parent(), view->m_tranTipsContentRoot.get());
    const Engine::Vector3 at = view->m_panel->localPosition();
    EXPECT_FLOAT_EQ(at.x, 7);
    EXPECT_FLOAT_EQ(at.y, -3);
}

TEST_F(TipsFixture, NewEquipmentShowsItsLinesAndSuitHeight) {
    TipsView* view = OpenAt({0, 0, 0}, GameResData(EGameResType::EQUIP, 3101, 0));
    auto* panel = view->m_panel->GetComponent<Zel::Tips::View::EquipNewTipsView>();
    ASSERT_NE(panel, nullptr);
    const std::string streng = panel->strengPropertyTitle->text();
    // Each strengthening property contributes one plus sign, so counting them counts the lines
    // without tying the test to their wording. 3101 has three, 3102 below has one.
    EXPECT_EQ(std::count(streng.begin(), streng.end(), '+'), 3) << streng;
    // The joined text must not end in the blank that separates its entries.
    EXPECT_NE(streng.back(), ' ');
    EXPECT_NE(panel->refineProperty_2->text(), "");
    EXPECT_EQ(panel->spriteBg->height(), 394);
    // A suit need not fill every title: the fourth has text while the sixth is emptied, so the
    // layout's own text does not remain there.
    EXPECT_EQ(panel->suitTitle_6->text(), "");
    EXPECT_NE(panel->suitTitle_4->text(), "");
    view->CloseTips();
    world.Step();
    view = OpenAt({0, 0, 0}, GameResData(EGameResType::EQUIP, 3102, 0));
    panel = view->m_panel->GetComponent<Zel::Tips::View::EquipNewTipsView>();
    ASSERT_NE(panel, nullptr);
    // Without the suit block the background shrinks from 394 to 238, that is by 156, and the block
    // itself is switched off.
    EXPECT_EQ(panel->spriteBg->height(), 238);
    EXPECT_FALSE(panel->base_suit->activeSelf());
    EXPECT_EQ(
        std::count(panel->strengPropertyTitle->text().begin(), panel->strengPropertyTitle->text().end(), '+'),
        1);
}

// The panel empties both refine lines when it is made: a first fill without a row (logged) leaves neither
// the layout's text.
TEST_F(TipsFixture, ANewEquipmentPanelEmptiesItsRefineLinesWhenMade) {
    // A bare object is used in place of the template, with just the two labels the panel looks for
    // by name, each holding text that would show if it were not cleared.
    Engine::SceneObject* o = Engine::SceneObject::Create("equipNew", world.ui->Root());
    for (const char* name : {"refineProperty_1", "refineProperty_2"})
        Engine::SceneObject::Create(name, o)->AddComponent<Engine::UILabel>()->text("layout text");
    auto* panel = o->AddComponent<Zel::Tips::View::EquipNewTipsView>();
    world.Step();
    // No row means there is nothing to write into the lines, so the empty texts checked below come
    // from the panel's setup and not from a fill.
    panel->SetTempletValue(nullptr);
    // The list must hold the same two labels as the fields, in the same order, since a fill
    // through the list has to reach the lines seen on screen.
    ASSERT_EQ(panel->refineLabelList.size(), 2u);
    EXPECT_EQ(panel->refineLabelList[0].get(), panel->refineProperty_1.get());
    EXPECT_EQ(panel->refineLabelList[1].get(), panel->refineProperty_2.get());
    ASSERT_TRUE(panel->refineProperty_1 && panel->refineProperty_2);
    EXPECT_EQ(panel->refineProperty_1->text(), "");
    EXPECT_EQ(panel->refineProperty_2->text(), "");
}

struct OldEquipCase {
    const char* name;
    // The sentinel is tested with `>= 0`, so level 0 would still count as a hero.
    int heroLevel;  // -1: no hero
    bool coloured;
    // Read only when `coloured` is true; the row without a hero leaves it at its default.
    Engine::Color colour;
};

// The needed level is 10: the hero's level colours it, without a hero it keeps the layout's colour.
const OldEquipCase kOldEquip[] = {
    {"no_hero", -1, false, {}},
    {"hero_below", 9, true, Zel::Tips::View::EquipTipsView::BelowColor},
    {"hero_at_the_level", 10, true, Zel::Tips::View::EquipTipsView::ReachedColor},
    {"hero_above", 30, true, Zel::Tips::View::EquipTipsView::ReachedColor},
};

struct OldEquipTips : TipsFixture, ::testing::WithParamInterface<OldEquipCase> {};

// The limit is inclusive: level 9 is below the needed 10, while 10 and 30 both give the reached
// colour.
TEST_P(OldEquipTips, ShowsTheRowAndColoursTheNeededLevel) {
    const OldEquipCase& c = GetParam();
    auto row = Zel::Hero::Model::EquipData::GetEquipData(501);
    ASSERT_NE(row, nullptr);
    // Stays null for the row without a hero, and is passed to the tip like that.
    std::shared_ptr<const Zel::Hero::Model::HeroInfo> hero;
    if (c.heroLevel >= 0)
        hero = std::make_shared<Zel::Hero::Model::HeroInfo>(101, c.heroLevel, 0);
    TipsView* view = OpenWith([&](TipsView* v) { v->SetTips(row, anchor, hero); });
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_eType, Zel::Game::ETipsType::Equip);
    ASSERT_TRUE(view->m_panel);
    auto* panel = view->m_panel->GetComponent<Zel::Tips::View::EquipTipsView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_lbName->text(), ItemsWorld::Word(21005001));
    EXPECT_EQ(panel->m_lbLevel->text(), Language::GetLanguageById(10180001, 10u));
    EXPECT_EQ(panel->m_spIcon->spriteName(), "equip_501");
    // Without a hero the expected colour is read from the template's own label, so the test holds
    // if the layout's colour is changed.
    if (c.coloured)
        EXPECT_EQ(panel->m_lbLevel->color(), c.colour);
    else
        EXPECT_EQ(panel->m_lbLevel->color(),
                  view->m_T_EquipTipsView->Find("m_lbLevel")->GetComponent<Engine::UILabel>()->color());
    // Placed like every tip, templates put away.
    EXPECT_EQ(view->m_tranTipsPos.get(), anchor);
    EXPECT_FALSE(view->m_goTempletRoot->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Table, OldEquipTips, ::testing::ValuesIn(kOldEquip),
                         [](const auto& info) { return std::string(info.param.name); });

// The null pointers are typed because the type picks the `SetTips` overload: equipment first, then
// arena opponent. Both must leave the view open without a panel.
TEST_F(TipsFixture, NullDataBuildsNoPanelForTheOldEquipmentAndTheArena) {
    TipsView* view = OpenWith([&](TipsView* v) {
        v->SetTips(std::shared_ptr<const Zel::Hero::Model::EquipData>(), anchor, nullptr);
    });
    EXPECT_FALSE(view->m_panel);
    Close(view);
    view = OpenWith([&](TipsView* v) {
        v->SetTips(std::shared_ptr<const Zel::Protocol::ClientArenaOpponent>(), anchor, {});
    });
    EXPECT_FALSE(view->m_panel);
}

// Builds an opponent with two heroes; `vip` is the one value that varies between callers.
std::shared_ptr<Zel::Protocol::ClientArenaOpponent> Opponent(uint32_t vip) {
    auto o = std::make_shared<Zel::Protocol::ClientArenaOpponent>();
    o->set_rank(12);
    o->set_totalwin(34);
    auto* p = o->mutable_battle_player();
    p->set_charid(9);
    p->set_charname("Rival");
    p->set_charlevel(41);
    p->set_photo(101);
    // Deliberately different from the 64-bit value below, so the label shows which of the two
    // fields was read.
    p->set_effect(7);
    p->set_effect64(5000000000ull);
    p->set_viplevel(vip);
    p->set_position(0);
    p->set_isrobot(0);
    // Added with the higher id first, so a panel that sorted its heroes by id would fail the order
    // check.
    for (auto [id, evolution] : {std::pair{103u, 2u}, {101u, 5u}}) {
        auto* h = p->add_hero();
        h->set_templateid(id);
        h->set_level(30);
        h->set_evolutionlevel(evolution);
        h->set_forcelevel(0);
        h->set_effect(1);
    }
    return o;
}

// The given position of 100, 100 differs from the anchor's place at the centre, so the final
// placement check can tell which one was used.
TEST_F(TipsFixture, AnArenaOpponentShowsItsPlayerAndHeroesInOrder) {
    auto opponent = Opponent(0);
    TipsView* view = OpenWith([&](TipsView* v) { v->SetTips(opponent, anchor, {100, 100, 0}); });
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_panel);
    auto* panel = view->m_panel->GetComponent<Zel::Tips::View::ArenaTipsView>();
    ASSERT_NE(panel, nullptr);
    // VIP level 0 hides the badge; the second opening, with level 3, shows that it comes back.
    EXPECT_FALSE(panel->spriteVip->activeSelf());
    EXPECT_EQ(panel->labelLV->text(), "41");
    EXPECT_EQ(panel->labelName->text(), "Rival");
    EXPECT_EQ(panel->labelRank->text(), Language::GetLanguageById(13370001, 12u));
    EXPECT_EQ(panel->labelWinSum->text(), Language::GetLanguageById(13370002, 34u));
    // The 64-bit power, past what 32 bits hold.
    EXPECT_EQ(panel->labelFight->text(), Language::GetLanguageById(13370003, uint64_t{5000000000ull}));
    const auto heroes = panel->grid->gameObject()->GetComponentsInChildren<Zel::UI::GameResBigView>(true);
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->GameResData().subId, 103u);
    EXPECT_EQ(heroes[1]->GameResData().subId, 101u);
    // The resource count is 1 for the hero itself; its level, 30, travels in `heroRes`.
    EXPECT_EQ(heroes[1]->GameResData().count, 1u);
    EXPECT_EQ(heroes[1]->Scale(), 70.0f);
    // The name takes its colour from the evolution level set in `Opponent`, 5 for this hero.
    EXPECT_EQ(heroes[1]->nameLabel->color(), Zel::UI::GameUtil::GetColorByHeroStar(5));
    // Each icon carries the opponent's hero: its star level and level, not an owned hero's.
    EXPECT_EQ(heroes[0]->heroRes.StarLevel(), 2u);
    EXPECT_EQ(heroes[1]->heroRes.StarLevel(), 5u);
    EXPECT_EQ(heroes[1]->heroRes.Level(), 30u);
    ASSERT_TRUE(heroes[1]->starLabel);
    EXPECT_EQ(heroes[1]->starLabel->text(), "5");
    EXPECT_FALSE(heroes[1]->heroRes.FormationMarkShown());
    // The tip is placed by its anchor (at the centre: above it, on its right), not by the given position.
    EXPECT_NEAR(TopLeft(view).x, 0, 0.5);
    Close(view);
    view = OpenWith([&](TipsView* v) { v->SetTips(Opponent(3), anchor, {}); });
    panel = view->m_panel->GetComponent<Zel::Tips::View::ArenaTipsView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->spriteVip->activeSelf());
}

// Base plus ratio times level: 100 + 2.5 * 3 = 107.5, which is cut to 107 where rounding would
// give 108.
TEST(SkillTips, TheEffectValueIsCutTowardZero) {
    auto row = std::make_shared<Zel::Hero::Model::SkillData>();
    row->skillEffBaseValue = 100;
    row->skillEffAddRatio = 2.5f;
    Zel::Hero::Model::SkillInfo skill;
    skill.data = row;
    skill.level = 3;
    EXPECT_EQ(Zel::Tips::View::SkillTipsView::EffectValue(skill), 107u);
}

// Closing a path that is not open must be harmless, and must not leave a tip behind after the
// step.
TEST_F(TipsFixture, ClosingWithNoTipOpenChangesNothing) {
    world.ui->Close(TIPS);
    world.Step();
    EXPECT_EQ(world.ui->Get(TIPS), nullptr);
}

}  // namespace

namespace {

// The medal screen's tap opens the tip and hands it the medal through the hook the tip installs: name with
// its state, the points it needs and its bonus.
TEST_F(TipsFixture, TheMedalTipShowsTheMedalTheScreenHandsIt) {
    using Zel::Medal::Model::MedalData;
    using Zel::Medal::Model::MedalProxy;
    // The test takes whichever medal comes first in the loaded table, so the expected texts are
    // built from its row and not written out.
    const auto& medals = MedalData::medalDataDic.All();
    ASSERT_FALSE(medals.empty()) << "the demo content has medals";
    const MedalData& medal = *medals.begin()->second;
    // Fills the static hook that the medal screen calls. It has to happen before the hook is
    // tested or used.
    Zel::Tips::View::MedalTipsView::Install();
    ASSERT_TRUE(Zel::Medal::View::MedalItemView::showTips);
    auto* view =
        world.ui->Open<Zel::Tips::View::MedalTipsView>("ui/tips/medal_tips_view", Zel::UI::EUILayer::TIPS);
    ASSERT_NE(view, nullptr);
    // Hands over the medal after the view is opened and before the step, so the view starts with
    // its data.
    Zel::Medal::View::MedalItemView::showTips(medal, world.ui->Root());
    world.Step();
    // The hook is static and would outlive this test's world, so it is emptied before the next
    // test runs.
    Zel::Medal::View::MedalItemView::showTips = nullptr;
    EXPECT_TRUE(view->m_goCore->activeSelf());
    const auto word = [](uint32_t id) { return GameBase::Language::Language::GetLanguageById(id); };
    // The title is the medal's name followed by one of two state words, chosen by whether the
    // medal can be activated.
    EXPECT_EQ(view->labelTitle->text(),
              word(medal.nameWordsID) + word(MedalProxy::MedalDoActivate(medal) ? 13930009u : 13930008u));
    EXPECT_EQ(view->labelNeedMedal->text(),
              GameBase::Language::Language::GetLanguageById(13930010, medal.limitVal));
    EXPECT_EQ(view->labelPropertyTitle->text(), word(13930011));
    EXPECT_EQ(view->labelProperty->text(), MedalProxy::GetMedalPropertyByMedalData(&medal, false));
    // Comparing with the proxy's text would also pass if both were empty; this makes sure there is
    // a bonus to show.
    EXPECT_FALSE(view->labelProperty->text().empty());
    view->CloseTips();
    world.Step();
    EXPECT_EQ(world.ui->Get("ui/tips/medal_tips_view"), nullptr);
}

// Opened without a medal (no screen handed one), the tip stays hidden and says so.
TEST_F(TipsFixture, AMedalTipWithoutAMedalStaysHidden) {
    auto* view =
        world.ui->Open<Zel::Tips::View::MedalTipsView>("ui/tips/medal_tips_view", Zel::UI::EUILayer::TIPS);
    ASSERT_NE(view, nullptr);
    // Steps without calling the hook, so the view starts with no medal recorded.
    world.Step();
    EXPECT_FALSE(view->m_goCore->activeSelf());
}

// A seed's tip reads the farm's seed row and the seeds the player holds; an unknown seed builds no panel.
TEST_F(TipsFixture, ASeedTipShowsTheFarmsRowAndTheSeedsHeld) {
    // The proxy must exist before `Instance()` is used below, and the step lets both components
    // start before seeds are loaded.
    world.root->AddComponent<Zel::Plant::Model::PlantProxy>();
    world.root->AddComponent<Zel::Plant::Controller::PlantControl>();  // tells the reward helpers its seeds
    world.Step();
    Zel::Plant::Model::PlantProxy::Instance()->InitAllSeeds({Zel::Plant::Model::SeedsInfo(6001, 7)});
    struct Case {
        uint32_t seed;
        uint32_t held;
        uint32_t name, desc;
    };
    // 6001 is held seven times. 6002 has a row but no stock, so its panel still appears and shows
    // 0.
    for (const Case c : {Case{6001, 7, 18030001, 18030101}, Case{6002, 0, 18030002, 18030102}}) {
        TipsView* view = OpenAt({0, 0, 0}, GameResData(EGameResType::Seed, c.seed, 0));
        ASSERT_TRUE(view->m_panel) << c.seed;
        auto* panel = view->m_panel->GetComponent<Zel::Tips::View::SeedTipsView>();
        ASSERT_NE(panel, nullptr);
        const auto text = [&](const char* part) {
            return view->m_panel->Find(part)->GetComponent<Engine::UILabel>()->text();
        };
        // The name is searched for within the label, as the label may hold more than the name;
        // count and description must match exactly.
        EXPECT_NE(text("m_lbName").find(Language::GetLanguageById(c.name)), std::string::npos) << c.seed;
        EXPECT_EQ(text("m_lbCount"), Language::GetLanguageById(10180003, c.held)) << c.seed;
        EXPECT_EQ(text("m_lbDescribe"), Language::GetLanguageById(c.desc)) << c.seed;
        EXPECT_EQ(text("m_lbPrice"), "");
        ASSERT_TRUE(panel->bigView);
        // The icon's count stays 0 even with 7 seeds held; the stock is shown by `m_lbCount`
        // alone.
        EXPECT_EQ(panel->bigView->GameResData(), GameResData(EGameResType::Seed, c.seed, 0));
        Close(view);
    }
    TipsView* view = OpenAt({0, 0, 0}, GameResData(EGameResType::Seed, 6999, 0));
    EXPECT_FALSE(view->m_panel) << "no seed row";
}

// A seed row's tip records the player's own stock of it, or a new stack of 0 when none is held; the panel
// keeps the stock it shows.
TEST_F(TipsFixture, ASeedRowsTipRecordsTheStockHeldOrAnEmptyOne) {
    world.root->AddComponent<Zel::Plant::Model::PlantProxy>();
    world.root->AddComponent<Zel::Plant::Controller::PlantControl>();
    world.Step();
    auto* plant = Zel::Plant::Model::PlantProxy::Instance();
    plant->InitAllSeeds({Zel::Plant::Model::SeedsInfo(6001, 7)});
    // One seed that is held and one that is not, both with a row.
    for (const uint32_t id : {6001u, 6002u}) {
        SCOPED_TRACE(id);
        auto row = Zel::Plant::Model::SeedData::GetSeedData(id);
        ASSERT_TRUE(row);
        TipsView* view = OpenWith([&](TipsView* v) { v->SetTips(*row, anchor); });
        EXPECT_EQ(view->m_eType, Zel::Game::ETipsType::Seed);
        EXPECT_EQ(view->m_tranTipsPos.get(), anchor);
        ASSERT_TRUE(view->m_SeedInfo);
        EXPECT_EQ(view->m_SeedInfo->SeedId(), id);
        // Compares pointers, not values: a copy holding the same count of 7 would fail.
        if (id == 6001)
            EXPECT_EQ(view->m_SeedInfo, plant->GetSeedInfo(6001)) << "the player's own stock";
        else
            EXPECT_EQ(view->m_SeedInfo->m_seedCount, 0u);
        ASSERT_TRUE(view->m_panel);
        auto* panel = view->m_panel->GetComponent<Zel::Tips::View::SeedTipsView>();
        ASSERT_NE(panel, nullptr);
        // The panel shares the view's stock object, including the new one made for a seed that is
        // not held.
        EXPECT_EQ(panel->m_SeedInfo, view->m_SeedInfo);
        EXPECT_EQ(view->m_panel->Find("m_lbCount")->GetComponent<Engine::UILabel>()->text(),
                  Language::GetLanguageById(10180003, id == 6001 ? 7 : 0));
        Close(view);
    }
}

// A reward cell of a reveal asks for the tip of its own kind: a new hero, an item, the equipment or the seed
// (the seed panel, not the resource panel); a base resource asks for none.
TEST_F(TipsFixture, ARewardCellsTipFollowsItsKind) {
    world.root->AddComponent<Zel::Plant::Model::PlantProxy>();
    world.root->AddComponent<Zel::Plant::Controller::PlantControl>();
    world.Step();
    // Empty lists stand for a player who has been loaded but owns nothing, so panels must build
    // without any stock.
    Zel::Plant::Model::PlantProxy::Instance()->InitAllSeeds({});
    world.items->InitAllItems({});
    using Zel::Game::ETipsType;
    // `tip` is the kind the cell should record, and `panel` tells whether a panel follows from it.
    // Seed 6999 has no row and resource 103 asks for no tip, so both expect `Null` and no panel,
    // although 103 opened directly does have one.
    struct Case {
        EGameResType kind;
        uint32_t id;
        bool newHero;
        ETipsType tip;
        bool panel;
    };
    const Case cases[] = {
        {EGameResType::ITEM, 5001, false, ETipsType::Item, true},
        {EGameResType::ITEM, 31010101, false, ETipsType::Item, true},
        {EGameResType::HERO, 101, true, ETipsType::Hero, true},
        {EGameResType::EQUIP, 3001, false, ETipsType::EquipNew, true},
        {EGameResType::Seed, 6001, false, ETipsType::Seed, true},
        {EGameResType::Seed, 6999, false, ETipsType::Null, false},
        {EGameResType::RES, 103, false, ETipsType::Null, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Engine::SceneObject* cell = Engine::SceneObject::Create("cell", world.ui->Root());
        auto* reward = cell->AddComponent<Zel::Item::View::ItemTemplate>();
        reward->SetData(c.kind, c.id, 2, c.newHero);
        // The cell records the tip itself and passes itself as the anchor, so the helper's own
        // anchor is not used here.
        TipsView* view = OpenWith([&](TipsView* v) { reward->SetTips(*v, cell); });
        EXPECT_EQ(view->m_eType, c.tip);
        EXPECT_EQ(static_cast<bool>(view->m_panel), c.panel);
        if (c.kind == EGameResType::Seed && c.panel) {
            EXPECT_TRUE(view->m_panel->GetComponent<Zel::Tips::View::SeedTipsView>());
        }
        if (c.kind == EGameResType::Seed) {
            // Also holds for 6999, where both sides are null.
            EXPECT_EQ(reward->GetSeedData(), Zel::Plant::Model::SeedData::GetSeedData(c.id))
                << "the cell keeps the farm's seed row";
        }
        // The view goes first, since it was given the cell as its anchor; then the cell can be
        // destroyed.
        Close(view);
        Engine::SceneObject::Destroy(cell);
    }
}

}  // namespace
