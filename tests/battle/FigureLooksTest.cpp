// The looks of a figure: transparency, darkening, grey, detail, model changes, collider, trail, the hero
// refresh, the camera the head view faces, and the model loaders of the hero model.
#include <gtest/gtest.h>

#include "FigureWorld.h"
#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroUtil.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/effect/RenderChanger.h"

using namespace FigureTest;
using Zel::Game::EModelPos;
using Zel::Hero::Model::HeroUtil;

namespace {

// A display hero with weapon, wings, weapon effect and foot shadow on.
SoldierInstance* DressedHero() {
    // The default hero has three stars, wings level 1 and no costume, so he carries weapon_gy and
    // wing_a. Weapon effect and foot shadow are switched on explicitly, which gives the tests
    // below visible nodes whose hiding they can check.
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "show");
    s->ShowWeaponEff(true);
    s->ShowFootShadow(true);
    return s;
}

}  // namespace

// Each case dresses a new figure, so nothing that one alpha hid or wrote carries over to the next.
// Weapon, weapon effect and foot shadow are switched as whole objects at the threshold, while
// character and wing materials take the alpha value itself.
TEST(FigureLooksTest, AlphaShowsWeaponEffectAndShadowFromPoint95AndFadesCharacterMaterials) {
    FigureWorld world;
    struct Case {
        float alpha;
        bool shown;
    };
    // 0.95f and 0.9499f pin the threshold as inclusive. The float 0.95f is about 0.94999999 as a
    // double, so comparing it with the double constant 0.95 would already hide the parts in the
    // second case; the comparison has to be made in float.
    for (const Case& c : {Case{1, true}, Case{0.95f, true}, Case{0.9499f, false}, Case{0, false}}) {
        SoldierInstance* s = DressedHero();
        ASSERT_TRUE(s->WeaponModel() && s->FootShadow() && s->WingModel());
        s->Alpha(c.alpha);
        EXPECT_EQ(s->WeaponModel()->activeSelf(), c.shown) << c.alpha;
        EXPECT_EQ(s->FootShadow()->activeSelf(), c.shown) << c.alpha;
        EXPECT_EQ(s->GetTransformByPos(EModelPos::WeaponEff)->activeSelf(), c.shown) << c.alpha;
        Engine::SceneObject* body = s->gameObject();
        EXPECT_FLOAT_EQ(MaterialFloat(body, "body", "_Alpha"), c.alpha);
        EXPECT_FLOAT_EQ(MaterialFloat(body, "feathers", "_Alpha"), c.alpha) << "wing materials fade too";
        // MaterialFloat answers -1 when the drawn material holds no such value. The alphas here
        // lie between 0 and 1, so -1 cannot be one of them and shows that this material was not
        // written.
        EXPECT_EQ(MaterialFloat(body, "blade", "_Alpha"), -1) << "weapon materials keep their transparency";
        EXPECT_EQ(MaterialFloat(body, "outline", "_Alpha"), -1) << "other shaders are left alone";
        EXPECT_FLOAT_EQ(s->Alpha(), c.alpha);
        Engine::SceneObject::DestroyImmediate(body);
    }
    // With the weapon effect off, alpha leaves its node alone.
    SoldierInstance* s = DressedHero();
    // Alpha 1 is above the threshold and would show the node if it looked at the value alone. The
    // switched-off wish has to win.
    s->ShowWeaponEff(false);
    s->Alpha(1);
    EXPECT_FALSE(s->GetTransformByPos(EModelPos::WeaponEff)->activeSelf());
}

// Unlike alpha, both values reach the weapon's blade as well. The setters remember the last value
// and write to the materials only when it changes, so a material altered from outside keeps its
// alteration until a different value is set.
TEST(FigureLooksTest, DarkeningAndGreyReachCharacterWingAndWeaponMaterialsOnlyOnChange) {
    FigureWorld world;
    SoldierInstance* s = DressedHero();
    Engine::SceneObject* body = s->gameObject();
    s->BlackValue(0.4f);
    s->Gray(true);
    for (const char* r : {"body", "feathers", "blade"}) {
        EXPECT_FLOAT_EQ(MaterialFloat(body, r, "_BlackValue"), 0.4f) << r;
        // The grey switch is a bool on the figure but a float in the material: 1 for on, 0 for
        // off.
        EXPECT_FLOAT_EQ(MaterialFloat(body, r, "_GrayValue"), 1) << r;
    }
    EXPECT_EQ(MaterialFloat(body, "outline", "_BlackValue"), -1);
    // The same value again writes nothing (a mark put on the material stays).
    body->FindDeep("body")->GetComponent<Engine::Renderer>()->material()->SetFloat("_BlackValue", 9);
    // The figure still remembers 0.4 while the material now holds 9. If the setter wrote
    // regardless, the 9 would be back at 0.4.
    s->BlackValue(0.4f);
    EXPECT_FLOAT_EQ(MaterialFloat(body, "body", "_BlackValue"), 9);
    s->Gray(false);
    EXPECT_FLOAT_EQ(MaterialFloat(body, "blade", "_GrayValue"), 0);
    EXPECT_FALSE(s->Gray());
}

// One figure goes through three model changes: a normal one, one whose parent lies inside the
// model being replaced, and one without a name. Weapon and head view pointers are taken
// beforehand, so the later comparisons prove that the same objects were moved and not built again.
TEST(FigureLooksTest, ANewModelDropsTheWingsButKeepsWeaponHeadViewHpScaleAndCollider) {
    FigureWorld world;
    SoldierInstance* s = DressedHero();
    s->ShowCapsuleCollider(true);
    Engine::SceneObject* weapon = s->WeaponModel();
    SoldierHeadView* head = s->SoldierHeadView();
    // A scale other than the usual 1 makes it visible that the value is carried over to the bar
    // position of the new model.
    s->HPBarPos()->localScale({2, 2, 2});
    ASSERT_NE(s->WingModel(), nullptr);

    s->ChangeSoldierModel(s->gameObject(), "hero/guanyu/b", false, "show");
    EXPECT_EQ(s->SoldierModelPath(), "hero/guanyu/b");
    EXPECT_EQ(s->WingModel(), nullptr) << "the wings went with the old model";
    EXPECT_EQ(s->WeaponModel(), weapon);
    // The weapon hangs on a bone of the model, so it has to be taken off before the old model goes
    // and put on the matching bone of the new one.
    EXPECT_EQ(weapon->parent()->name(), "Bip001_WeaponR");
    EXPECT_EQ(s->SoldierHeadView(), head);
    EXPECT_EQ(head->gameObject()->parent(), s->HPBarPos());
    EXPECT_FLOAT_EQ(s->HPBarPos()->localScale().x, 2);
    Engine::SceneObject* foot = s->GetTransformByPos(EModelPos::Foot);
    // The figure remembers the wish from ShowCapsuleCollider(true) and puts a capsule on the new
    // model's foot point without being asked again.
    ASSERT_NE(foot->GetComponent<Engine::CapsuleCollider>(), nullptr) << "the wished collider comes back";
    EXPECT_EQ(foot->tag(), "Hero");
    // Wings are not restored by the model change; a caller who wants them on the new model asks
    // for them afterwards, as here.
    s->ChangeWing("wing_a");
    ASSERT_NE(s->WingModel(), nullptr);

    // A parent inside the old model would go with it: the new model hangs on the body instead.
    s->ChangeSoldierModel(s->SoldierModel(), "hero/guanyu/b", false, "show");
    ASSERT_NE(s->SoldierModel(), nullptr);
    EXPECT_EQ(s->SoldierModel()->parent(), s->gameObject());

    // An empty name leaves the body without a model; weapon and head view stay on the body.
    s->ChangeSoldierModel(s->gameObject(), "", false, "show");
    EXPECT_EQ(s->SoldierModel(), nullptr);
    // The path keeps the last real name although no model is left, so it does not tell whether the
    // figure has a model; SoldierModel() does.
    EXPECT_EQ(s->SoldierModelPath(), "hero/guanyu/b");
    ASSERT_NE(s->WeaponModel(), nullptr);
    EXPECT_EQ(s->WeaponModel()->parent(), s->gameObject());
    EXPECT_EQ(head->gameObject()->parent(), s->gameObject());
    // Without a model the head position falls back to the body, so callers still get a node to
    // hang things on.
    EXPECT_EQ(s->GetTransformByPos(EModelPos::Head), s->gameObject());
    // Empty weapon and wing names only remove the old ones.
    s->ChangeWeapon("");
    s->ChangeWing("");
    EXPECT_EQ(s->WeaponModel(), nullptr);
    EXPECT_EQ(s->WingModel(), nullptr);
}

// The detailed material comes from the language folders; without one the figure keeps its materials.
TEST(FigureLooksTest, TheDetailMaterialComesFromTheLanguageFoldersOrChangesNothing) {
    FigureWorld world;
    SoldierInstance* plain = DressedHero();
    const auto* plainBody = plain->gameObject()->FindDeep("body")->GetComponent<Engine::Renderer>();
    const std::string before = plainBody->sharedMaterial()->name;
    plain->ShowDetail();
    EXPECT_EQ(plainBody->sharedMaterial()->name, before);
    // The detail material's name is the model path with "_m" added: "hero/guanyu/a" gives
    // "hero/guanyu/a_m".
    EXPECT_TRUE(world.Warned("no material hero/guanyu/a_m"));

    auto materials = std::make_shared<ZelTest::MemoryProvider>();
    materials->Put("i18n_default/hero/guanyu/a_m", "material", ".mat");
    Engine::Resources::Get().AddProvider(materials);
    // The first half has logged "no material" on purpose. Without clearing the list, the check at
    // the end would find that old warning.
    world.warnings.clear();
    SoldierInstance* s = DressedHero();
    s->ShowDetail();
    const auto* body = s->gameObject()->FindDeep("body")->GetComponent<Engine::Renderer>();
    // The material was stored under "i18n_default/", yet its name lacks that folder: the language
    // folder takes part in the search only.
    EXPECT_EQ(body->sharedMaterial()->name, "hero/guanyu/a_m");
    EXPECT_EQ(s->gameObject()->FindDeep("outline")->GetComponent<Engine::Renderer>()->sharedMaterial()->name,
              "hero/guanyu/outline");
    EXPECT_FALSE(world.Warned("no material"));
    // Resources is shared by the whole process and FigureWorld takes out only its own provider.
    // Left in, this one would give later tests a detail material.
    Engine::Resources::Get().RemoveProvider(materials.get());
}

TEST(FigureLooksTest, ColliderAndWeaponEffectOnFallbackPoints) {
    FigureWorld world;
    SoldierInstance* s = DressedHero();

    // The first call sets height 3. The second passes no size and must leave the existing capsule
    // as it is, height included.
    s->ShowCapsuleCollider(true, 3, 1);
    s->ShowCapsuleCollider(true);
    Engine::SceneObject* foot = s->GetTransformByPos(EModelPos::Foot);
    ASSERT_EQ(foot->GetComponents<Engine::CapsuleCollider>().size(), 1u)
        << "a second show adds no second capsule";
    EXPECT_FLOAT_EQ(foot->GetComponent<Engine::CapsuleCollider>()->height, 3);
    s->ShowCapsuleCollider(false);
    EXPECT_EQ(foot->GetComponent<Engine::CapsuleCollider>(), nullptr);

    // A cube has no weapon-effect node: turning the effect off or fading must not hide what hangs on the
    // shared fallback node (here the head view).
    auto rec = FigureWorld::HeroRecord(FigureWorld::Guanyu());
    rec->soldierModel = "hero/missing/a";
    SoldierInstance* cube = SoldierInstance::CreateSoldierInstance(rec, "common_soldier");
    cube->ShowWeaponEff(false);
    cube->Alpha(0);
    cube->AniWithWeaponTrailer(false);
    // activeInHierarchy also takes the parents into account. activeSelf would stay true for the
    // head view even if the shared node above it had been hidden.
    EXPECT_TRUE(cube->SoldierHeadView()->gameObject()->activeInHierarchy());
}

// An attack shows the trail at once and hides it after the length of the state that was playing
// when the attack began, not after the length of the attack itself.
TEST(FigureLooksTest, AttackingAnimationsShowTheTrailForThePreviousStatesLength) {
    FigureWorld world;
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "idle");
    world.Step();
    Engine::SceneObject* trail = s->GetTransformByPos(EModelPos::WeaponTrailer);
    ASSERT_EQ(trail->name(), "_transformWeaponTrailer");
    // The weapon model of the fixture carries its own trail point, which the weapon change found.
    EXPECT_TRUE(trail->IsChildOf(s->WeaponModel()));
    EXPECT_FALSE(trail->activeSelf());
    s->PlayAni("attack1");
    EXPECT_TRUE(trail->activeSelf());
    world.Step(27);  // 0.9 s: "idle_attack" (1 s) was playing before
    EXPECT_TRUE(trail->activeSelf());
    // 27 + 5 = 32 frames of 1/30 s make about 1.07 s, just past the 1 s of the earlier state.
    world.Step(5);
    EXPECT_FALSE(trail->activeSelf());
    s->PlayAni("attack1");
    // An animation that is no attack hides the trail immediately, without waiting for the time to
    // run out.
    s->PlayAni("run");
    EXPECT_FALSE(trail->activeSelf());
}

TEST(FigureLooksTest, RefreshHeroInfoTakesNameStarsWeaponWingsAndSortingOrder) {
    FigureWorld world;
    auto hero = FigureWorld::Guanyu(3, 1);
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(hero, "show");
    // The order is set before the refresh, so the weapon loaded during the refresh has to pick up
    // the 40 by itself.
    s->gameObject()->AddComponent<Zel::UI::RenderChanger>()->ChangeSortingOrder(40);
    // Stars, wings level and costume all differ from the first hero, so each part of the refresh
    // leaves a visible change: wings level 2 gives wing_b, the costume the other weapon.
    auto grown = FigureWorld::Guanyu(0, 2, true);
    grown->heroName = "Yunchang";
    s->RefreshHeroInfo(grown);
    EXPECT_EQ(s->heroInfo, grown);
    SoldierHeadView* head = s->SoldierHeadView();
    ASSERT_TRUE(head->nameLabel && head->starView);
    EXPECT_EQ(head->nameLabel->text(), grown->FullName());
    // Star 0 less one wraps to 255 in 8 bits: every star shows.
    Engine::SceneObject* stars = head->starView->gameObject();
    int active = 0;
    for (int i = 0; i < stars->childCount(); ++i) active += stars->GetChild(i)->activeSelf();
    EXPECT_EQ(active, stars->childCount());
    EXPECT_NE(s->WeaponModel()->FindDeep("blade_b"), nullptr) << "the costume weapon";
    EXPECT_EQ(s->WingModelPath(), "wings/wing_b");
    EXPECT_EQ(s->WeaponModel()->FindDeep("blade_b")->GetComponent<Engine::Renderer>()->sortingOrder, 40)
        << "the new weapon is sorted like the rest";
    s->RefreshHeroInfo(nullptr);
    EXPECT_EQ(s->heroInfo, grown) << "no hero changes nothing";
    EXPECT_TRUE(world.Warned("RefreshHeroInfo"));
}

// The choice is made inside SetSoldierHeadViewTargetTransfrom from the figure's layer at that
// moment, so the layer has to be set before the call.
TEST(FigureLooksTest, HeadViewFacesTheUiCameraOnTheUiLayerElseTheInstalledSceneCamera) {
    FigureWorld world;
    Engine::SceneObject* uiRoot = Engine::SceneObject::Create("UIRoot");
    auto* ui = uiRoot->AddComponent<Zel::UI::UIMgr>();
    Engine::SceneObject* uiCam = Engine::SceneObject::Create("UICamera", uiRoot);
    ui->uiCamera = uiCam->AddComponent<Engine::UICamera>();
    Engine::SceneObject* homeCam = Engine::SceneObject::Create("HomeCamera");
    // The Ref reads as null once its object is destroyed, which the figure "later" relies on; a
    // raw pointer would dangle.
    Engine::Ref<Engine::SceneObject> installed = homeCam;
    const SoldierInstance::SceneCamera before = SoldierInstance::sceneCamera;
    // The hook is static and captures a local by reference. It must not outlive this test, so the
    // former one is put back at the end.
    SoldierInstance::sceneCamera = [&installed] { return installed.get(); };

    SoldierInstance* onUi = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "show");
    onUi->gameObject()->layer(Engine::LayerMask::NameToLayer("UI"));
    SoldierInstance* inTown = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "show");
    onUi->SetSoldierHeadViewTargetTransfrom();
    inTown->SetSoldierHeadViewTargetTransfrom();
    EXPECT_EQ(onUi->SoldierHeadView()->targetTransfrom.get(), uiCam);
    EXPECT_EQ(inTown->SoldierHeadView()->targetTransfrom.get(), homeCam);
    Engine::SceneObject::DestroyImmediate(homeCam);
    // A new figure starts without a target, so a null afterwards shows that nothing was set. The
    // earlier figures already have one.
    SoldierInstance* later = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "show");
    later->SetSoldierHeadViewTargetTransfrom();
    EXPECT_EQ(later->SoldierHeadView()->targetTransfrom.get(), nullptr) << "no scene camera: nothing changes";
    SoldierInstance::sceneCamera = nullptr;
    SoldierInstance* unhooked = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "show");
    unhooked->SetSoldierHeadViewTargetTransfrom();
    EXPECT_EQ(unhooked->SoldierHeadView()->targetTransfrom.get(), nullptr) << "no hook: nothing changes";
    SoldierInstance::sceneCamera = before;
}

TEST(FigureLooksTest, HeroEffectsHalfBodiesAndLoadersRefuseBadInput) {
    FigureWorld world;
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(FigureWorld::Guanyu(), "show");
    // "hero/guanyu/a": the segment "guanyu"; the model has effect point 1 only.
    EXPECT_EQ(HeroUtil::LoadHeroEffect(s->gameObject(), "hero/guanyu/a", 30), 1);
    Engine::SceneObject* point = s->GetTransformByPos(EModelPos::Effect1);
    ASSERT_NE(point, nullptr);
    Engine::SceneObject* sparkle = point->FindDeep("sparkle");
    ASSERT_NE(sparkle, nullptr);
    // The effect is drawn one above the order passed in: 30 + 1 = 31.
    EXPECT_EQ(sparkle->GetComponent<Engine::Renderer>()->sortingOrder, 31);
    // Not every position has a fallback: a missing effect point gives null, and LoadHeroEffect
    // counts only the points it could fill.
    EXPECT_EQ(s->GetTransformByPos(EModelPos::Effect2), nullptr);
    EXPECT_EQ(HeroUtil::LoadHeroEffect(s->gameObject(), "guanyu", 30), 0) << "no segment between slashes";
    EXPECT_EQ(HeroUtil::LoadHeroEffect(s->gameObject(), "hero/zhangfei/a", 30), 0) << "no such effect";
    EXPECT_EQ(HeroUtil::LoadHeroEffect(nullptr, "hero/guanyu/a", 30), 0);

    const auto row = Zel::Hero::Model::HeroData::GetHeroData(101);
    ASSERT_NE(row, nullptr);
    Engine::SceneObject* b1 = HeroUtil::LoadHeroBodyB1(row.get());
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->layer(), Engine::LayerMask::NameToLayer("UI"));
    ASSERT_NE(b1->GetComponent<Engine::UITexture>(), nullptr);
    EXPECT_EQ(b1->GetComponent<Engine::UITexture>()->mainTexture(), "texture_hero/gy/b1");
    Engine::SceneObject* b2 = HeroUtil::LoadHeroBodyB2(row.get());
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->GetComponent<Engine::UITexture>()->mainTexture(), "texture_hero/gy/b2");
    // The cast picks the overload that takes a row. The next line tries the text overload with a
    // default string_view, whose data() is null.
    EXPECT_EQ(HeroUtil::LoadHeroBodyB1(static_cast<const Zel::Hero::Model::HeroData*>(nullptr)), nullptr);
    EXPECT_EQ(HeroUtil::LoadHeroBodyB1(std::string_view()), nullptr);
    EXPECT_EQ(HeroUtil::LoadHeroBodyB2(nullptr), nullptr);
    EXPECT_TRUE(world.Warned("LoadHeroBodyB2"));
}
