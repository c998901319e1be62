// The equipment slot, the suit piece, the quality frame effect and the flying icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroscreens/equipview/EffectDestory.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "heroscreens/equipview/EquipNewSuitTemplate.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "tests/heroscreens/equipview/EquipNewWidgetsWorld.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace {

using EquipNewTest::EquipWorld;
using GameBase::Language::Language;
using Zel::EquipNew::View::EEquipSoltType;
using Zel::EquipNew::View::EffectDestory;
using Zel::EquipNew::View::EquipNewSuitEffect;
using Zel::EquipNew::View::EquipNewSuitTemplate;
using Zel::EquipNew::View::EquipNewTemplateView;
using Zel::Game::EBaseResType;

// Treasure 76 opens at level 60, the player is at 50.
const char* kFunctions =
    "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
    "WordsID,Words,Reward,SDKID\n"
    "22,1,0,main,i,9022,0,1,0,0,,,\n"
    "39,1,0,main,i,9039,0,1,0,0,,,\n"
    "40,45,0,main,i,9040,0,1,0,0,,,\n"
    "41,55,0,main,i,9041,0,1,0,0,,,\n"
    "76,60,0,main,i,9076,0,1,0,0,,,\n";

// Builds the tree an EquipNewSuitEffect works on: five children, then the component. The children
// are numbered from one while ShownIndex and effectList count from zero, so effect_3 is index 2.
// No test fills effectList, so the component has to find its steps in this tree.
Engine::SceneObject* EffectFrame(Engine::SceneObject* parent, const char* name) {
    Engine::SceneObject* frame = Engine::SceneObject::Create(name, parent);
    for (int i = 1; i <= 5; ++i) Engine::SceneObject::Create("effect_" + std::to_string(i), frame);
    frame->AddComponent<EquipNewSuitEffect>();
    return frame;
}

// Level 50 is chosen against the function table: function 40 (level 45) is open, while 41 (level
// 55) and 76 (level 60) are still closed. Below 45 the helmet would lose its hint, and from 60 the
// treasure slot would be open from the start.
struct Widgets : EquipWorld {
    Widgets() {
        Table("config/function", kFunctions);
        // The list runs by part, starting with part 1: weapons default to 3003, helmets to 3010,
        // part 5 to 5001 and part 7 to 3003 again. A 0 leaves a part without a default piece, and
        // so does a part past the end of the list, such as 11.
        Globals({3003, 3010, 0, 0, 5001, 0, 3003});
        Res(EBaseResType::Level, 50);
    }
    // Step comes last, so the first frame already runs with the whole tree and the right part. The
    // slot is still unfilled on return: the test calls Init for an empty slot or SetInfo for a
    // worn piece. Without the arrow the slot has no upgradeArrow child, which it must tolerate.
    EquipNewTemplateView* Slot(uint32_t part, bool arrow = true) {
        Engine::SceneObject* o = Engine::SceneObject::Create("slot" + std::to_string(part), root);
        Engine::SceneObject::Create("bg", o)->AddComponent<Engine::UISprite>();
        Engine::SceneObject::Create("add", o);
        Engine::SceneObject::Create("tip", o)->AddComponent<Engine::UILabel>();
        Engine::SceneObject::Create("equipName", o)->AddComponent<Engine::UILabel>();
        Engine::SceneObject::Create("equipIconRoot", o);
        EffectFrame(o, "effectEquipFrame");
        if (arrow)
            Engine::SceneObject::Create("upgradeArrow", o);
        auto* slot = o->AddComponent<EquipNewTemplateView>();
        slot->equipType = part;
        Step();
        return slot;
    }
    // A null reference counts as hidden, so EXPECT_FALSE on Shown also passes when the slot has no
    // such child at all.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeSelf(); }
    template <class W>
    static bool Shown(const Engine::Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
};

TEST(EquipNewTemplateView, AnEmptySlotShowsItsPartsBackgroundAndWhereToGetAPiece) {
    Widgets world;
    // The weapon's default piece drops from stage 101; the helmet's from the function 40 (open) only.
    bool locked = true;
    TestSupport::Restore keepLocked(EquipNewTemplateView::stageLocked);
    // The lambda holds locked by reference, so clearing the variable later changes the answer
    // without setting the hook again. At first every stage is locked, afterwards all but 101.
    EquipNewTemplateView::stageLocked = [&](uint32_t map) { return map != 101 || locked; };
    TestSupport::Restore keepWays(EquipNewTemplateView::accessWays);
    EquipNewTemplateView::accessWays = [](const Zel::Game::GameResData& res) {
        if (res.subId == 3003)
            return std::vector<EquipNewTemplateView::AccessWay>{{28, 101}};
        // Of the helmet's two ways, 41 is closed at level 50 and 40 is open. One open way is
        // enough for the hint, and the closed one stands first so that looking at the first entry
        // alone would not pass.
        if (res.subId == 3010)
            return std::vector<EquipNewTemplateView::AccessWay>{{41, 0}, {40, 0}};
        return std::vector<EquipNewTemplateView::AccessWay>{};
    };
    struct Case {
        uint32_t part;
        const char* bg;
        bool hint;
    };
    // Part 3 has no default piece; 7 shares the weapon's piece and its stage.
    for (const Case& c : {Case{1, "zhuangbei_0", false}, Case{2, "zhuangbei_0", true},
                          Case{3, "zhuangbei_0", false}, Case{7, "frame_equip", false}}) {
        EquipNewTemplateView* slot = world.Slot(c.part);
        slot->Init();
        EXPECT_EQ(slot->bg->spriteName(), c.bg) << c.part;
        EXPECT_EQ(Widgets::Shown(slot->tip), c.hint) << c.part;
        // The text is set in all four cases, also where the hint itself stays hidden.
        EXPECT_EQ(slot->tip->text(), world.Word(EquipNewTemplateView::WordHint));
        EXPECT_FALSE(Widgets::Shown(slot->add));
        EXPECT_FALSE(Widgets::Shown(slot->equipIconRoot));
        EXPECT_EQ(slot->soltState, EEquipSoltType::Null);
    }
    // The weapon's stage unlocked: the hint shows; an unworn weapon in the bag turns it into the add mark.
    locked = false;
    EquipNewTemplateView* weapon = world.Slot(1);
    weapon->Init();
    EXPECT_TRUE(Widgets::Shown(weapon->tip));
    world.Piece(1, 3001, 0, 0, 7);  // worn by another hero: not in the bag
    weapon->Init();
    EXPECT_EQ(weapon->soltState, EEquipSoltType::Null);
    // Piece 2 is worn by nobody, so it counts as in the bag. The state is worked out in Init,
    // which is why it is called again after each new piece.
    world.Piece(2, 3002);
    weapon->Init();
    EXPECT_EQ(weapon->soltState, EEquipSoltType::HaveBag);
    EXPECT_TRUE(Widgets::Shown(weapon->add));
    EXPECT_FALSE(Widgets::Shown(weapon->tip));
}

// The opening level outranks the bag: at level 50 of 60 the horse in the bag brings neither the
// add mark nor the HaveBag state, and the hint names the level needed.
TEST(EquipNewTemplateView, ATreasureSlotWaitsForItsFunctionEvenWithAHorseInTheBag) {
    Widgets world;
    world.Piece(3, 5001);
    EquipNewTemplateView* horse = world.Slot(5);
    horse->Init();
    EXPECT_EQ(horse->bg->spriteName(), "shoushi_0");
    EXPECT_TRUE(Widgets::Shown(horse->tip));
    EXPECT_EQ(horse->tip->text(), Language::GetLanguageById(EquipNewTemplateView::WordTreasureLevel, 60));
    EXPECT_FALSE(Widgets::Shown(horse->add));
    EXPECT_EQ(horse->soltState, EEquipSoltType::Null);
    // Part 11 shares the rule, though it has no default piece and so no hint.
    EquipNewTemplateView* horse2 = world.Slot(11);
    horse2->Init();
    EXPECT_EQ(horse2->bg->spriteName(), "frame_equip");
    EXPECT_FALSE(Widgets::Shown(horse2->tip));

    // The bound is inclusive, so level 60 is enough. Init runs again to take up the new level, and
    // the text goes back to the ordinary hint.
    world.Res(EBaseResType::Level, 60);
    horse->Init();
    EXPECT_EQ(horse->soltState, EEquipSoltType::HaveBag);
    EXPECT_TRUE(Widgets::Shown(horse->add));
    EXPECT_EQ(horse->tip->text(), world.Word(EquipNewTemplateView::WordHint));
}

// The worn piece's icon lies over the slot: it takes no touch, so a tap reaches the slot's own button (the
// detail screen), also after the icon is shown again.
TEST(EquipNewTemplateView, AWornPiecesIconLeavesTheTapToTheSlot) {
    Widgets world;
    EquipNewTemplateView* slot = world.Slot(1);
    slot->Init();
    auto worn = world.Piece(10, 3001, 2, 0, 101);
    slot->SetInfo(worn);
    ASSERT_TRUE(slot->resBigView);
    // The first pass checks the icon as first filled, the second after the SetInfo that ends the
    // loop body. The collider is fetched anew each time, so a replaced one would be checked too.
    for (int shown = 0; shown < 2; ++shown) {
        auto* collider = slot->resBigView->gameObject()->GetComponent<Engine::UIBoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->enabled());
        EXPECT_FALSE(slot->resBigView->isEnabledCollider);
        slot->SetInfo(worn);
    }
}

// One worn weapon, guid 10 at strengthen level 2, is followed through several SetInfo calls. After
// each change to the gold or the bag the same piece is set again, which recomputes the arrow, the
// state and the red point.
TEST(EquipNewTemplateView, AWornPieceShowsItsFrameNameAndABetterPieceWaiting) {
    Widgets world;
    EquipNewTemplateView* slot = world.Slot(1);
    slot->Init();
    auto worn = world.Piece(10, 3001, 2, 0, 101);
    slot->SetInfo(worn);
    EXPECT_EQ(slot->soltState, EEquipSoltType::Have);
    EXPECT_FALSE(Widgets::Shown(slot->bg));
    EXPECT_TRUE(Widgets::Shown(slot->equipIconRoot));
    EXPECT_FALSE(Widgets::Shown(slot->add));
    EXPECT_FALSE(Widgets::Shown(slot->tip));
    EXPECT_EQ(slot->equipName->text(), world.Word(14821001));
    EXPECT_EQ(slot->effectEquipFrame->ShownIndex(), 2);  // quality 4
    ASSERT_TRUE(slot->resBigView);
    EXPECT_EQ(slot->resBigView->Guid(), 10u);
    EXPECT_EQ(slot->resBigView->GameResData().subId, 3001u);
    EXPECT_FLOAT_EQ(slot->resBigView->Scale(), EquipNewTemplateView::IconScale);
    EXPECT_FALSE(slot->resBigView->IsShowRedPoint());
    // Gold for the next level (300 for level 3) lights the arrow.
    EXPECT_FALSE(Widgets::Shown(slot->upgradeArrow));
    world.Res(EBaseResType::Gold, 300);
    slot->SetInfo(worn);
    EXPECT_TRUE(Widgets::Shown(slot->upgradeArrow));

    // Same quality and a lower level is no better; same quality and a higher level is.
    world.Piece(11, 3001, 1);
    slot->SetInfo(worn);
    EXPECT_EQ(slot->soltState, EEquipSoltType::Have);
    // The worn piece is at level 2. Piece 11 at level 1 loses to it and piece 12 at level 3 beats
    // it, all three being 3001 and so of quality 4.
    world.Piece(12, 3001, 3);
    slot->SetInfo(worn);
    EXPECT_EQ(slot->soltState, EEquipSoltType::HaveBagPerfect);
    EXPECT_TRUE(slot->resBigView->IsShowRedPoint());

    // The guide's copy takes the state and the piece.
    EquipNewTemplateView* copy = world.Slot(3, false);
    // The copy was built for part 3 and without an arrow, so the part 1 found afterwards can only
    // come from the source slot. Both slots then share one piece object, not two equal ones.
    copy->CloneTutorialObject(*slot);
    EXPECT_EQ(copy->equipType, 1u);
    EXPECT_EQ(copy->soltState, EEquipSoltType::HaveBagPerfect);
    EXPECT_EQ(copy->info, worn);
}

// A weapon slot hides its background once a piece is worn, but a treasure slot keeps it and picks
// the sprite by quality: shoushi_3 for quality 4, against shoushi_0 when empty.
TEST(EquipNewTemplateView, TreasureBackgroundsFollowTheQualityAndLowQualitiesHaveNoFrame) {
    Widgets world;
    EquipNewTemplateView* horse = world.Slot(5);
    horse->SetInfo(world.Piece(20, 5001, 0, 0, 101));
    EXPECT_TRUE(Widgets::Shown(horse->bg));
    EXPECT_EQ(horse->bg->spriteName(), "shoushi_3");
    EXPECT_EQ(horse->effectEquipFrame->ShownIndex(), 2);
    horse->SetInfo(world.Piece(21, 5002, 0, 0, 101));
    EXPECT_EQ(horse->effectEquipFrame->ShownIndex(), 4);  // quality 7 uses the fifth step
    EquipNewTemplateView* weapon = world.Slot(1);
    // The slot itself holds back the frame here: EquipNewSuitEffect::Show(1) on its own would
    // raise the quality to the lowest step and show index 0.
    weapon->SetInfo(world.Piece(22, 3003, 0, 0, 101));  // quality 1
    EXPECT_EQ(weapon->effectEquipFrame->ShownIndex(), -1);
}

// Piece 31 has quality 5 against the worn 4, yet adding it leaves the red point as it was. Piece
// 32 has quality 1 and cannot be the better one, so the red point after its refine change proves
// that the slot looked through the bag again.
TEST(EquipNewTemplateView, ARefineChangeOfAnyPieceRecomputesTheRedPoint) {
    Widgets world;
    EquipNewTemplateView* slot = world.Slot(1);
    auto worn = world.Piece(30, 3001, 0, 0, 101);
    slot->SetInfo(worn);
    ASSERT_FALSE(slot->resBigView->IsShowRedPoint());
    // A better piece arrives unannounced; the next refine change of some other piece shows it.
    world.Piece(31, 3002);
    world.Piece(32, 3003);
    world.equips->SetEquipRefineLevel(32, 1, 0);
    EXPECT_TRUE(slot->resBigView->IsShowRedPoint());
    // A destroyed slot no longer follows.
    Engine::SceneObject::Destroy(slot->gameObject());
    world.Step();
    world.equips->SetEquipRefineLevel(32, 2, 0);
}

TEST(EquipNewSuitEffect, ShowsTheStepOfTheClampedQualityAndSizesTheParticlesOnce) {
    // The first argument picks the prefix and the second is the step counted from one. An unknown
    // kind such as 9 falls back to the prefix of kind 0.
    EXPECT_EQ(EquipNewSuitEffect::EffectName(0, 1), "ui_equipsuit01");
    EXPECT_EQ(EquipNewSuitEffect::EffectName(1, 5), "ui_small_equipsuit05");
    EXPECT_EQ(EquipNewSuitEffect::EffectName(2, 3), "ui_middle_equipsuit03");
    EXPECT_EQ(EquipNewSuitEffect::EffectName(3, 2), "ui_fp_equipsuit02");
    EXPECT_EQ(EquipNewSuitEffect::EffectName(9, 4), "ui_equipsuit04");

    Widgets world;
    Engine::SceneObject* frame = EffectFrame(world.root, "frame");
    Engine::SceneObject* target = Engine::SceneObject::Create("target", world.root);
    // The two scales differ so that a particle size of 0.5 can only come from the horizontal one.
    // The target is set before the first frame and before any Show, because the sizing happens
    // once.
    target->localScale({0.5f, 2, 1});
    auto* effect = frame->GetComponent<EquipNewSuitEffect>();
    effect->target = target;
    world.Step();
    // Every step has its effect and is hidden until shown.
    for (int i = 1; i <= 5; ++i) {
        Engine::SceneObject* step = frame->Find("effect_" + std::to_string(i));
        ASSERT_TRUE(step->Find("ui_equipsuit0" + std::to_string(i))) << i;
        EXPECT_FALSE(step->activeSelf());
    }
    struct Case {
        uint32_t quality;
        int32_t index;
    };
    // The quality is clamped to 2 to 6 and lowered by 2: 0 becomes 2 and gives index 0, 4 gives 2,
    // and 30 becomes 6 and gives 4.
    for (const Case& c :
         {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{4, 2}, Case{6, 4}, Case{7, 4}, Case{30, 4}}) {
        effect->Show(c.quality);
        EXPECT_EQ(effect->ShownIndex(), c.index) << c.quality;
        // Counting the active steps shows that Show also hides the step before it, which
        // ShownIndex alone would not reveal.
        int shown = 0;
        for (const auto& e : effect->effectList) shown += e->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << c.quality;
    }
    // Sized by the target's horizontal scale, once, inactive steps included.
    for (int i = 1; i <= 5; ++i) {
        // The size starts at 1, and 1 x 0.5 is 0.5. Scaling again on each of the seven Show calls
        // would have left about 0.008.
        auto* particles =
            frame->Find("effect_" + std::to_string(i))->GetComponentInChildren<Engine::ParticleSystem>(true);
        ASSERT_TRUE(particles);
        EXPECT_FLOAT_EQ(particles->startSize, 0.5f) << i;
    }
    effect->Init();
    EXPECT_EQ(effect->ShownIndex(), -1);
    // A missing step ends the show with nothing shown.
    effect->effectList[1] = nullptr;
    // Quality 3 leads to index 1 (3 - 2), the entry just cleared.
    effect->Show(3);
    EXPECT_EQ(effect->ShownIndex(), -1);
}

// Init takes a config row and shows a piece the player may not own; SetInfo takes an owned piece.
// A later Init has to undo everything SetInfo set, or the next row would look owned.
TEST(EquipNewSuitTemplate, APieceIsGreyUntilWornThenInColourWithItsFrame) {
    Widgets world;
    Engine::SceneObject* o = Engine::SceneObject::Create("piece", world.root);
    Engine::SceneObject::Create("iconRoot", o);
    EffectFrame(o, "effect");
    auto* piece = o->AddComponent<EquipNewSuitTemplate>();
    world.Step();
    piece->Init(Zel::Hero::Model::EquipNewData::GetEquipNewData(3010));
    EXPECT_EQ(piece->equipID, 3010u);
    EXPECT_FALSE(piece->isHave);
    ASSERT_TRUE(piece->ResBigView());
    EXPECT_TRUE(piece->ResBigView()->IsGray());
    EXPECT_EQ(piece->ResBigView()->Guid(), 0u);
    EXPECT_FLOAT_EQ(piece->ResBigView()->Scale(), EquipNewSuitTemplate::IconScale);
    EXPECT_EQ(piece->effect->ShownIndex(), -1);

    std::vector<EquipNewSuitTemplate*> taps;
    // A tap travels from the icon to the piece, which hands itself to onClick.
    piece->onClick = [&](EquipNewSuitTemplate* p) { taps.push_back(p); };
    auto worn = world.Piece(40, 3010, 0, 0, 101);
    piece->SetInfo(worn);
    EXPECT_TRUE(piece->isHave);
    EXPECT_EQ(piece->equip, worn);
    EXPECT_FALSE(piece->ResBigView()->IsGray());
    EXPECT_EQ(piece->ResBigView()->Guid(), 40u);
    EXPECT_EQ(piece->effect->ShownIndex(), 2);
    EXPECT_FLOAT_EQ(piece->effect->gameObject()->localScale().x, EquipNewSuitTemplate::EffectScale);
    piece->ResBigView()->OnClick();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], piece);
    // Another row: grey again, the icon reused.
    {
        auto* icon = piece->ResBigView();
        piece->Init(Zel::Hero::Model::EquipNewData::GetEquipNewData(3020));
        EXPECT_EQ(piece->ResBigView(), icon);
        EXPECT_TRUE(icon->IsGray());
        EXPECT_FALSE(piece->isHave);
        EXPECT_EQ(icon->GameResData().subId, 3020u);
    }
    // A missing row changes nothing.
    piece->Init(nullptr);
    EXPECT_EQ(piece->equipID, 3020u);
}

TEST(EffectDestory, FliesToTheTargetWhileShrinkingThenRemovesItselfASecondLater) {
    Widgets world;
    Engine::SceneObject* target = Engine::SceneObject::Create("target", world.root);
    target->localPosition({200, 100, 0});
    Engine::SceneObject* source = Engine::SceneObject::Create("source", world.root);
    auto* icon = Zel::UI::GameResUtil::GetGameResBigView(source);
    ASSERT_TRUE(icon);
    icon->Scale(80);
    Zel::Game::RecycleResData res(Zel::Game::EGameResType::EQUIP, 3001, 1);
    res.guid = 55;
    icon->SetRecycleResData(res);

    Engine::SceneObject* flyer = Engine::SceneObject::Create("flyer", world.root);
    flyer->localPosition({-100, 0, 0});
    auto* fly = flyer->AddComponent<EffectDestory>();
    const auto linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The move takes 0.5 s and the shrinking 0.4 s. The flyer gets its own icon, filled with the
    // data, guid and scale of the given one.
    fly->Init(0.5f, linear, target, 0.4f, linear, icon);
    ASSERT_TRUE(fly->Icon());
    EXPECT_EQ(fly->Icon()->GameResData().subId, 3001u);
    EXPECT_EQ(fly->Icon()->Guid(), 55u);
    EXPECT_NEAR(fly->Icon()->Scale(), 80, 0.01);
    // Hidden on purpose, so that Play has to switch it on.
    flyer->SetActive(false);
    fly->Play();
    EXPECT_TRUE(flyer->activeSelf());
    world.Step(0.25);
    // Half of the 0.5 s has passed: x is -100 + 300 x 0.5 = 50, with some tolerance for the frame
    // steps.
    const auto halfway = flyer->localPosition();
    EXPECT_NEAR(halfway.x, 50, 8);
    EXPECT_LT(flyer->localScale().x, 1.0f);
    world.Step(0.3);
    EXPECT_NEAR(flyer->localPosition().x, 200, 0.01);
    EXPECT_NEAR(flyer->localScale().x, 0, 0.01);
    // The end of the flight hides it; it is gone a second later.
    world.Step(0.05);
    EXPECT_TRUE(fly->Destroying());
    EXPECT_FALSE(flyer->activeSelf());
    // The reference turns false once the object is destroyed, so it can be asked after the raw
    // flyer pointer must no longer be used.
    Engine::Ref<Engine::SceneObject> ref(flyer);
    world.Step(0.5);
    EXPECT_TRUE(ref);
    // Together 1.1 s since the flight ended, past the one second of waiting. The step of 0.0 adds
    // a frame without adding time.
    world.Step(0.6);
    world.Step(0.0);
    EXPECT_FALSE(ref);
}

}  // namespace
