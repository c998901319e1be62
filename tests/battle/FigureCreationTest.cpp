// The creation paths of figures: battle fighters, display heroes and monsters.
#include <gtest/gtest.h>

#include "FigureWorld.h"
#include "engine/anim/Animator.h"

using namespace FigureTest;
using Zel::Game::EModelPos;

namespace {

// Counts the direct children of the star row that are switched on. A head view without a star row
// also gives 0, so a result of 0 does not tell a missing row from one with all its stars off.
int ActiveStars(const SoldierHeadView* head) {
    int n = 0;
    if (Engine::SceneObject* row = head->starView ? head->starView->gameObject() : nullptr)
        for (int i = 0; i < row->childCount(); ++i) n += row->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace

// A fighter made from a battle record is complete as soon as CreateSoldierInstance returns:
// everything here is checked without stepping the world once.
TEST(FigureCreationTest, BattleHeroWearsModelWingsWeaponAndHeadViewWithoutShadow) {
    FigureWorld world;
    auto rec = FigureWorld::HeroRecord(FigureWorld::Guanyu(3, 1));
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(rec, "common_soldier");
    Engine::SceneObject* body = s->gameObject();
    EXPECT_EQ(body->name(), rec->soldierName);
    ASSERT_NE(s->SoldierModel(), nullptr);
    EXPECT_EQ(s->SoldierModelPath(), "hero/guanyu/a");
    // A model that cannot be found is replaced by an object named "Cube", which would also pass
    // the null check above. Finding a bone by name shows that the real tree was built.
    EXPECT_NE(s->SoldierModel()->FindDeep("Bip01"), nullptr) << "the model's own tree, not a cube";
    // Wings at the wing point, the weapon on the left hand (the model has no right weapon node).
    ASSERT_NE(s->WingModel(), nullptr);
    EXPECT_EQ(s->WingModelPath(), "wings/wing_a");
    // The wing's parent is compared with the looked-up point here and that point's name is checked
    // next; together they pin the wings to one named node.
    EXPECT_EQ(s->WingModel()->parent(), s->GetTransformByPos(EModelPos::Wing));
    EXPECT_EQ(s->GetTransformByPos(EModelPos::Wing)->name(), "_transformWing");
    ASSERT_NE(s->WeaponModel(), nullptr);
    EXPECT_EQ(s->WeaponModel()->parent()->name(), "Bip001_WeaponL");
    // The weapon's own points are searched in the weapon.
    EXPECT_TRUE(s->GetTransformByPos(EModelPos::WeaponR)->IsChildOf(s->WeaponModel()));
    // A weapon point that the weapon lacks resolves to the fighter's own body, not to null.
    EXPECT_EQ(s->GetTransformByPos(EModelPos::WeaponL), body) << "the weapon has no left point";
    // The head view at the hp-bar point; no shadow until the battle places the fighter; weapon effect shown.
    ASSERT_NE(s->SoldierHeadView(), nullptr);
    EXPECT_EQ(s->SoldierHeadView()->gameObject()->parent()->name(), "_transformHPBar");
    ASSERT_TRUE(s->SoldierHeadView()->nameLabel) << "the head view woke with its parts";
    EXPECT_EQ(s->SoldierHeadView()->nameLabel->text(), rec->soldierName);
    EXPECT_TRUE(s->SoldierHeadView()->EnableDepth());
    EXPECT_EQ(s->FootShadow(), nullptr);
    EXPECT_TRUE(s->ShowWeaponEff());
    // The flag above and the effect's object are checked separately, since the flag alone would
    // not show that the object is switched on.
    EXPECT_TRUE(s->GetTransformByPos(EModelPos::WeaponEff)->activeSelf());
    EXPECT_EQ(s->BtRootName(), "common_soldier");
}

// A foot halo of 0 builds no halo object. A value of 1.5 builds a child named "halo" directly
// under the body, scaled by 1.5 along the ground axes x and z.
TEST(FigureCreationTest, BattleMonsterTakesItsRowModelAndABossHalo) {
    FigureWorld world;
    struct Case {
        float footHalo;
        bool halo;
    };
    for (const Case& c : {Case{0, false}, Case{1.5f, true}}) {
        auto rec = FigureWorld::HeroRecord(FigureWorld::Guanyu());
        auto row = FigureWorld::Wolf();
        // The record gets the same value below, so this test does not tell which of the two the
        // halo is built from.
        row->footHalo = c.footHalo;
        rec->eSoldierType = Zel::Battle::Model::ESoldierType::Monster;
        rec->monsterData = row;
        rec->soldierModel = "hero/guanyu/a";  // the row's model is what counts
        rec->footHalo = c.footHalo;
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(rec, "common_soldier");
        EXPECT_EQ(s->SoldierModelPath(), "monster/wolf/a") << c.footHalo;
        EXPECT_EQ(s->WingModel(), nullptr) << "monsters wear no wings";
        // With both weapon nodes the right one carries the weapon.
        ASSERT_NE(s->WeaponModel(), nullptr);
        EXPECT_EQ(s->WeaponModel()->parent()->name(), "Bip001_WeaponR");
        Engine::SceneObject* halo = s->gameObject()->Find("halo");
        if (c.halo) {
            ASSERT_NE(halo, nullptr);
            EXPECT_EQ(halo->parent(), s->gameObject());
            EXPECT_FLOAT_EQ(halo->localScale().x, 1.5f);
            EXPECT_FLOAT_EQ(halo->localScale().z, 1.5f);
        } else {
            EXPECT_EQ(halo, nullptr);
        }
        // Removes the figure at once, without waiting for a step, so the next pass builds its own
        // with no earlier one left in the world.
        Engine::SceneObject::DestroyImmediate(s->gameObject());
    }
}

// The costume reaches the fighter through its record: with the costume on, the record names
// "hero/guanyu/b", and the figure then loads that model and the weapon holding "blade_b".
TEST(FigureCreationTest, ABattleHeroWithItsCostumeOnFightsInTheCostumesModel) {
    FigureWorld world;
    for (bool fashion : {false, true}) {
        auto rec = FigureWorld::HeroRecord(FigureWorld::Guanyu(3, 1, fashion));
        const char* model = fashion ? "hero/guanyu/b" : "hero/guanyu/a";
        // Checked before the figure is built, so a wrong model name in the record shows up apart
        // from a wrong choice in CreateSoldierInstance.
        EXPECT_EQ(rec->soldierModel, model);
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(rec, "common_soldier");
        EXPECT_EQ(s->SoldierModelPath(), model);
        EXPECT_NE(s->WeaponModel()->FindDeep(fashion ? "blade_b" : "blade"), nullptr) << model;
        Engine::SceneObject::DestroyImmediate(s->gameObject());
    }
}

// Creation from a hero and a set name, with no battle record: BattleSoldierInfo stays null and the
// behaviour root is "simple_hero", not the name passed in as it is for a battle fighter.
TEST(FigureCreationTest, DisplayHeroShowsItsCostumeNameStarsWeaponAndWings) {
    FigureWorld world;
    struct Case {
        bool fashion;
        const char* model;
        const char* weapon;  // the weapon's renderer
        const char* weaponPoint;
        // The star level given to the hero; the next field is how many stars must be lit for it:
        // level 3 lights 2, level 5 lights 4.
        uint32_t star;
        int stars;
    };
    for (const Case& c : {Case{false, "hero/guanyu/a", "blade", "Bip001_WeaponL", 3, 2},
                          Case{true, "hero/guanyu/b", "blade_b", "Bip001_WeaponR", 5, 4}}) {
        auto hero = FigureWorld::Guanyu(c.star, 1, c.fashion);
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(hero, "show");
        EXPECT_EQ(s->gameObject()->name(), hero->RealName());
        EXPECT_EQ(s->SoldierModelPath(), c.model);
        // Compares pointers: the figure keeps the very hero it was given, not a copy with equal
        // values.
        EXPECT_EQ(s->heroInfo, hero);
        EXPECT_EQ(s->BattleSoldierInfo(), nullptr);
        EXPECT_EQ(s->BtRootName(), "simple_hero");
        ASSERT_NE(s->WeaponModel(), nullptr) << c.model;
        EXPECT_NE(s->WeaponModel()->FindDeep(c.weapon), nullptr) << c.model;
        EXPECT_EQ(s->WeaponModel()->parent()->name(), c.weaponPoint);
        ASSERT_NE(s->WingModel(), nullptr);
        SoldierHeadView* head = s->SoldierHeadView();
        ASSERT_NE(head, nullptr);
        ASSERT_TRUE(head->nameLabel) << "the head view woke with its parts";
        // The label shows FullName, while the body object above is named by RealName.
        EXPECT_EQ(head->nameLabel->text(), hero->FullName());
        EXPECT_EQ(ActiveStars(head), c.stars) << "stars are the star level less one";
        EXPECT_FALSE(head->EnableDepth());
        EXPECT_FALSE(s->ShowWeaponEff()) << "display figures leave the weapon effect off";
        Engine::SceneObject::DestroyImmediate(s->gameObject());
    }
}

TEST(FigureCreationTest, DisplayHeroTakesTheControllerVariantOfItsSet) {
    FigureWorld world;
    // "hero/guanyu/a" less its last two characters, "/", the set: "hero/guanyu/show" exists,
    // "hero/guanyu/idle" not.
    SoldierInstance* shown = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "show");
    SoldierInstance* idle = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "idle");
    // The animator states below are read only after a step, once the figures have been through a
    // frame.
    world.Step();
    auto* a = shown->SoldierModel()->GetComponentInChildren<Engine::Animator>(true);
    auto* b = idle->SoldierModel()->GetComponentInChildren<Engine::Animator>(true);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("show"));
    // The state's name differs both from the set's name "idle" and from the variant's state
    // "show", so it can only come from the controller that the model brings itself.
    EXPECT_TRUE(b->GetCurrentAnimatorStateInfo(0).IsName("idle_attack"))
        << "without a variant the model's own controller";
}

// UseHeroModel decides only about the weapon here: with 0 and with 1 the model path stays the
// wolf's own.
TEST(FigureCreationTest, DisplayMonsterCarriesAWeaponOnlyWhenItUsesAHeroModel) {
    FigureWorld world;
    for (uint32_t useHeroModel : {0u, 1u}) {
        auto row = FigureWorld::Wolf();
        row->UseHeroModel = useHeroModel;
        SoldierInstance* s =
            SoldierInstance::CreateSoldierInstance(std::shared_ptr<const MonsterData>(row), "show");
        EXPECT_EQ(s->monsterData, row);
        EXPECT_EQ(s->SoldierModelPath(), "monster/wolf/a");
        EXPECT_EQ(s->WeaponModel() != nullptr, useHeroModel != 0);
        ASSERT_NE(s->SoldierHeadView(), nullptr);
        EXPECT_EQ(ActiveStars(s->SoldierHeadView()), 0);
        EXPECT_EQ(s->BtRootName(), "simple_hero");
        Engine::SceneObject::DestroyImmediate(s->gameObject());
    }
}

// Two kinds of gap give two results. A model name that cannot be loaded gives a cube with fallback
// points; an empty name or a missing row gives no model at all, and the points and the head view
// then fall back to the body itself.
TEST(FigureCreationTest, MissingModelsAndRowsAreLoggedAndNeverCrash) {
    FigureWorld world;
    // A model without descriptor: a cube with the fallback points.
    auto hero = FigureWorld::Guanyu();
    auto rec = FigureWorld::HeroRecord(hero);
    rec->soldierModel = "hero/nobody/a";
    rec->weaponModel = "no_such_weapon";
    SoldierInstance* cube = SoldierInstance::CreateSoldierInstance(rec, "common_soldier");
    ASSERT_NE(cube->SoldierModel(), nullptr);
    EXPECT_EQ(cube->SoldierModel()->name(), "Cube");
    EXPECT_TRUE(world.Warned("hero/nobody/a"));
    // The cube has no head point of its own, so the request ends at "_transformM"; the head view,
    // which hangs at the hp-bar point on a full model, lands on the same node.
    EXPECT_EQ(cube->GetTransformByPos(EModelPos::Head)->name(), "_transformM");
    ASSERT_NE(cube->SoldierHeadView(), nullptr);
    EXPECT_EQ(cube->SoldierHeadView()->gameObject()->parent()->name(), "_transformM");
    // Looks at the whole chain of parents: a head view that is on itself would still be hidden
    // under a fallback point that is switched off.
    EXPECT_TRUE(cube->SoldierHeadView()->gameObject()->activeInHierarchy());
    ASSERT_NE(cube->WeaponModel(), nullptr) << "a missing weapon is a plain stand-in";

    // A monster record without row, a row without model, a hero without row: bare bodies with head views.
    auto orphan = FigureWorld::HeroRecord(hero);
    orphan->eSoldierType = Zel::Battle::Model::ESoldierType::Monster;
    orphan->xmlId = 999999;
    // With the row cleared, the id set above is what identifies the monster, and the warning
    // checked below has to mention it.
    orphan->monsterData = nullptr;
    SoldierInstance* noRow = SoldierInstance::CreateSoldierInstance(orphan, "common_soldier");
    EXPECT_EQ(noRow->SoldierModel(), nullptr) << "a fighter without a model name has none, not a cube";
    EXPECT_TRUE(world.Warned("999999"));
    // Fighters whose model name is empty: a hero record, a monster whose row has none, a model changed to
    // none.
    auto unnamed = FigureWorld::HeroRecord(hero);
    unnamed->soldierModel.clear();
    auto blankMonster = FigureWorld::HeroRecord(hero);
    blankMonster->eSoldierType = Zel::Battle::Model::ESoldierType::Monster;
    auto blankRow = FigureWorld::Wolf();
    blankRow->model.clear();
    blankMonster->monsterData = blankRow;
    SoldierInstance* changed =
        SoldierInstance::CreateSoldierInstance(FigureWorld::HeroRecord(hero), "common_soldier");
    // The fighter must have a model first; otherwise the null check in the loop would not show
    // that ChangeModel with an empty name takes it away.
    ASSERT_NE(changed->SoldierModel(), nullptr);
    changed->ChangeModel("");
    for (SoldierInstance* s :
         {SoldierInstance::CreateSoldierInstance(unnamed, "common_soldier"),
          SoldierInstance::CreateSoldierInstance(blankMonster, "common_soldier"), changed}) {
        EXPECT_EQ(s->SoldierModel(), nullptr);
        ASSERT_NE(s->SoldierHeadView(), nullptr);
        // The head view does not go with the model: for the changed fighter it has to come through
        // the removal and end up on the body.
        EXPECT_EQ(s->SoldierHeadView()->gameObject()->parent(), s->gameObject());
    }
    auto emptyRow = FigureWorld::Wolf();
    emptyRow->model.clear();
    SoldierInstance* noModel =
        SoldierInstance::CreateSoldierInstance(std::shared_ptr<const MonsterData>(emptyRow), "show");
    EXPECT_EQ(noModel->SoldierModel(), nullptr);
    auto rowless = std::make_shared<HeroInfo>(424242u);
    SoldierInstance* bare = SoldierInstance::CreateSoldierInstance(rowless, "show");
    // The empty pointer is typed because a bare nullptr would fit several overloads and not
    // compile.
    SoldierInstance* none = SoldierInstance::CreateSoldierInstance(std::shared_ptr<HeroInfo>(), "show");
    noRow->Alpha(0.5f);
    for (SoldierInstance* s : {noModel, bare, none}) {
        ASSERT_NE(s->SoldierHeadView(), nullptr);
        EXPECT_EQ(s->SoldierHeadView()->gameObject()->parent(), s->gameObject());
        EXPECT_EQ(s->GetTransformByPos(EModelPos::Foot), s->gameObject());
        // These calls have no expectation of their own: each must simply return on a figure that
        // has no model to fade, measure or show.
        s->Alpha(0.5f);
        s->ShowCapsuleCollider(true);
        s->ShowDetail();
    }
    // Every figure of this test is still in the world, so their work per frame also runs with the
    // models absent.
    world.Step(3);
    EXPECT_TRUE(world.Warned("no hero"));
}
