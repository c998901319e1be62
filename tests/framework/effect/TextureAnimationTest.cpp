/*
 * Steps simulated time over the sheet and scrolling animations and checks the cell reached, the
 * offset written to the material and the settings read from a template. A last test sends clip
 * events to the dispatcher and looks for them in the log. Objects are built inactive, given their
 * component and settings, and only then activated, because an animation takes its starting cell
 * from the settings it finds at that moment. The fixture's Runtime provides the clock, and its one
 * material is shared by the sprites that ask for it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UILayout.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/effect/AnimationEventDispatcher.h"
#include "framework/effect/FrameAnimation.h"
#include "framework/effect/UVAnimation.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::SceneObject;
using GameBase::Effect::FrameAnimation;
using GameBase::Effect::UVAnimation;

class TextureAnimationTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the Runtime already exists. 1.25 is exact in binary,
    // which lets a step of 1.25 s hold exactly one fixed step.
    void SetUp() override { Engine::Time::fixedDeltaTime(1.25f); }

    // An inactive object with a renderer drawing `material`; the caller adds its component and activates it.
    SceneObject* Sprite(const std::shared_ptr<Engine::Material>& material) {
        SceneObject* o = SceneObject::Create("Sprite");
        o->SetActive(false);
        o->AddComponent<Engine::Renderer>()->sharedMaterial(material);
        return o;
    }
    FrameAnimation* Sheet(bool reverse = false, int fps = 1) {
        SceneObject* o = Sprite(material);
        auto* anim = o->AddComponent<FrameAnimation>();
        anim->reversePlay = reverse;
        anim->fps = fps;
        // Has to come after the settings: activated earlier, a reversed sheet would not begin on
        // its last cell.
        o->SetActive(true);
        return anim;
    }
    // One fixed step (the step is 1.25 s, longer than a cell's 1 s).
    void FixedStep() { runtime.Step(1.25); }

    Engine::Runtime runtime;
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>("sheet");
};

TEST_F(TextureAnimationTest, FrameAnimationWalksTheCellsAndWraps) {
    FrameAnimation* anim = Sheet();
    // cell index -> offset with the defaults (4 x 2 cells, offsetX -0.25)
    const struct {
        int cell;
        float x, y;
    } expected[] = {{2, 0.25f, 0},   {3, 0.5f, 0},      {4, -0.25f, 0.5f}, {5, 0, 0.5f}, {6, 0.25f, 0.5f},
                    {7, 0.5f, 0.5f}, {8, -0.25f, 1.0f}, {1, 0, 0},         {2, 0.25f, 0}};
    // The column is cell % 4 and the row cell / 4 in whole numbers, so x = -0.25 + column / 4 and
    // y = row / 2. Cell 6 has column 2 and row 1, giving 0.25 and 0.5. Nine steps last 11.25 s but
    // move nine cells, so the spare quarter second of a step is not carried over.
    for (const auto& e : expected) {
        FixedStep();
        EXPECT_EQ(anim->ImgIndex(), e.cell);
        EXPECT_FLOAT_EQ(material->mainTextureOffset.x, e.x) << "cell " << e.cell;
        EXPECT_FLOAT_EQ(material->mainTextureOffset.y, e.y) << "cell " << e.cell;
    }
}

TEST_F(TextureAnimationTest, ReversePlayCountsDownFromTheLastCell) {
    FrameAnimation* anim = Sheet(true);
    // Read before any step: the sheet already stands on cell 8 once it is active.
    EXPECT_EQ(anim->ImgIndex(), 8);
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i) {
        FixedStep();
        cells.push_back(anim->ImgIndex());
    }
    EXPECT_EQ(cells, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 8, 7}));
}

TEST_F(TextureAnimationTest, ZeroFpsStaysOnTheFirstCellButWritesIt) {
    // An offset the sheet would not produce itself, so finding zeros afterwards proves that the
    // first cell was written.
    material->mainTextureOffset = Engine::Vector2(9, 9);
    FrameAnimation* anim = Sheet(false, 0);
    for (int i = 0; i < 3; ++i) FixedStep();
    EXPECT_EQ(anim->ImgIndex(), 1);
    EXPECT_FLOAT_EQ(material->mainTextureOffset.x, 0);
    EXPECT_FLOAT_EQ(material->mainTextureOffset.y, 0);
}

TEST_F(TextureAnimationTest, ObjectsSharingAMaterialShowTheSameCell) {
    Sheet();
    // This object has a renderer but no animation. It shows 0.25, the offset of cell 2, only
    // because the other object's animation writes into the material they share.
    SceneObject* other = Sprite(material);
    other->SetActive(true);
    FixedStep();
    EXPECT_FLOAT_EQ(other->GetComponent<Engine::Renderer>()->sharedMaterial()->mainTextureOffset.x, 0.25f);
}

TEST_F(TextureAnimationTest, GameTimeAnimationFollowsTheTimeScale) {
    Engine::Time::timeScale(0.5f);
    Engine::Time::fixedDeltaTime(0.625f);  // 1.25 s of real time per fixed step at half speed
    FrameAnimation* real = Sheet();
    SceneObject* o = Sprite(std::make_shared<Engine::Material>("other"));
    auto* scaled = o->AddComponent<FrameAnimation>();
    scaled->ignoreTimeScale = false;
    o->SetActive(true);
    // Each frame gives the real-time sheet 1.25 s, so it moves twice, from cell 1 to 3. The scaled
    // one gets 0.625 s a frame and passes its one second only in the second frame, so it reaches
    // cell 2.
    for (int i = 0; i < 2; ++i) runtime.Step(1.25);  // one fixed step per frame
    EXPECT_EQ(real->ImgIndex(), 3);
    EXPECT_EQ(scaled->ImgIndex(), 2);
}

TEST_F(TextureAnimationTest, UVAnimationScrollsAndWraps) {
    SceneObject* o = Sprite(material);
    auto* uv = o->AddComponent<UVAnimation>();
    uv->speedY = 0;
    o->SetActive(true);
    // 21 steps of 0.5 s are 10.5 s, and at the default speed of 0.1 that makes 1.05, which wraps
    // to 0.05. The sum is built up in floats, hence the tolerance.
    for (int i = 0; i < 21; ++i) runtime.Step(0.5);
    EXPECT_NEAR(uv->TextureOffset().x, 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(uv->TextureOffset().y, 0);
    EXPECT_NEAR(material->mainTextureOffset.x, 0.05f, 1e-4f);
}

TEST_F(TextureAnimationTest, UVAnimationOnGameTimeStopsWithTime) {
    SceneObject* o = Sprite(material);
    auto* uv = o->AddComponent<UVAnimation>();
    uv->speedX = -0.3f;
    o->SetActive(true);
    runtime.Step(1.0);
    // One second has already moved the offset to -0.3 and 0.1. With the time scale at zero the
    // further steps must add nothing. The negative value also shows that -0.3 is kept as it is and
    // not wrapped to 0.7.
    Engine::Time::timeScale(0);
    runtime.Step(1.0, 5);
    EXPECT_NEAR(uv->TextureOffset().x, -0.3f, 1e-5f);
    EXPECT_NEAR(uv->TextureOffset().y, 0.1f, 1e-5f);
}

// A template names the components with their settings; what it leaves out keeps the default, and the sheet
// starts from the settings it was given.
TEST_F(TextureAnimationTest, TemplatesSetTheSettings) {
    // Must come before Build, which finds the components by their tag names.
    GameBase::RegisterFrameworkComponents();
    ZelTest::LogCapture log;
    SceneObject* effect = Engine::UILayout::Build(
        R"(<layout><object name="eff">
             <object name="sheet"><FrameAnimation offsetX="0" xNum="3" yNum="3" fps="5" reversePlay="true"/></object>
             <object name="scroll"><UVAnimation speedY="-0.5" ignoreTimeScale="true"/></object>
             <object name="odd"><FrameAnimation xNum="many" frames="2"/></object>
           </object></layout>)",
        nullptr, "effect/test");
    ASSERT_NE(effect, nullptr);
    auto* sheet = effect->Find("sheet")->GetComponent<FrameAnimation>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->offsetX, 0.0f);
    EXPECT_EQ(sheet->xNum, 3);
    EXPECT_EQ(sheet->yNum, 3);
    EXPECT_EQ(sheet->fps, 5);
    EXPECT_TRUE(sheet->reversePlay);
    EXPECT_TRUE(sheet->ignoreTimeScale);
    // The last of 3 x 3 cells, played in reverse. With the default 4 x 2 cells it would be 8, so
    // the settings were in place before the sheet started.
    EXPECT_EQ(sheet->ImgIndex(), 9);
    auto* scroll = effect->Find("scroll")->GetComponent<UVAnimation>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->speedX, 0.1f);
    EXPECT_EQ(scroll->speedY, -0.5f);
    EXPECT_TRUE(scroll->ignoreTimeScale);
    auto* odd = effect->Find("odd")->GetComponent<FrameAnimation>();
    ASSERT_NE(odd, nullptr);
    // "many" is not a number, so the default of 4 stays. The bad value and the unknown attribute
    // are both reported in the log, and the object is still built.
    EXPECT_EQ(odd->xNum, 4);
    EXPECT_TRUE(log.Contains("layout attribute not taken by FrameAnimation: effect/test:"));
    EXPECT_TRUE(log.Contains("xNum=\"many\""));
    EXPECT_TRUE(log.Contains("frames=\"2\""));
}

TEST(AnimationEventDispatcher, ClipEventsReachTheLogByName) {
    Engine::Runtime runtime;
    ZelTest::LogCapture log;
    SceneObject* model = SceneObject::Create("Model");
    model->AddComponent<GameBase::Effect::AnimationEventDispatcher>();
    EXPECT_TRUE(model->SendMessage("TestFunction", 7));
    // Messages are matched by the text of the name, so this spelling has to agree with the
    // receiver's; the compiler would not notice a difference.
    EXPECT_TRUE(model->SendMessage("OnAttakTargetStart"));
    EXPECT_TRUE(model->SendMessage("OnAttackTargetEnd"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "AnimationEventDispatcher TestFunction:7"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "OnAttakTargetStart"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "OnAttackTargetEnd"));
}

}  // namespace
