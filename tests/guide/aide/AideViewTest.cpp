/*
 * Opens the advice pop-up over its real layout and checks what it shows and how its two buttons
 * leave it. Opening takes the proxy's current suggestion and fills the texts and pictures from
 * that row. Closing moves the advice on to the next hit, while Go opens the feature and leaves the
 * position alone. Each open or tap is followed by a step before the result is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "guide/aide/AideView.h"
#include "tests/guide/aide/AideWorld.h"

namespace {

using AideTest::AideWorld;
using Zel::Aide::View::AideView;
using Zel::Game::FunctionType;

constexpr const char* kView = AideView::PATH;

// Gives null both for a missing object and for a missing component, so callers assert the result
// before using it.
template <class T>
T* Part(AideWorld& world, const std::string& path) {
    Engine::SceneObject* o = world.In(kView, path);
    return o ? o->GetComponent<T>() : nullptr;
}

TEST(AideView, ShowsTheSuggestionOfTheContentTable) {
    AideWorld world;
    // The pictures are stored with their extensions, but the view's material and texture names
    // below carry none.
    world.memory->Put("texture/ai_bg", "png", ".png");
    world.memory->Put("texture_hero/zf/b0_m", "mat", ".mat");
    world.Tests({FunctionType::Treasure});
    ASSERT_TRUE(world.ui->Open<AideView>(kView));
    world.Step();
    ASSERT_TRUE(world.ui->IsOpen(kView));
    EXPECT_EQ(world.Text(kView, "m_goCore/m_descLabel"), world.language->GetLanguageById(97101003));
    // Text returns an empty string for a missing label, so the comparison above could pass with
    // both sides empty; this line rules that out.
    EXPECT_NE(world.Text(kView, "m_goCore/m_descLabel"), "");
    EXPECT_EQ(world.Text(kView, "m_goCore/m_iconLabel"), world.language->GetLanguageById(97101023));
    EXPECT_EQ(world.Text(kView, "m_goCore/btnGo/goLabel"), "Go");
    auto* icon = Part<Engine::UISprite>(world, "m_goCore/m_iconSprite");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->spriteName(), "icon_treasure");
    auto* npc = Part<Engine::UITexture>(world, "m_goCore/m_npcTexture");
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->material(), "texture_hero/zf/b0_m");
    for (const char* half : {"m_goCore/textureBgL", "m_goCore/textureBgR"}) {
        auto* bg = Part<Engine::UITexture>(world, half);
        ASSERT_TRUE(bg) << half;
        EXPECT_EQ(bg->mainTexture(), "texture/ai_bg") << half;
    }
}

TEST(AideView, PicturesThatAreMissingStayEmpty) {
    AideWorld world;
    world.Tests({FunctionType::Crusade});
    ASSERT_TRUE(world.ui->Open<AideView>(kView));
    world.Step();
    auto* npc = Part<Engine::UITexture>(world, "m_goCore/m_npcTexture");
    ASSERT_TRUE(npc);
    // The material was not put into memory here, so the name stays empty, while the texts of row 5
    // are still filled in.
    EXPECT_EQ(npc->material(), "");
    EXPECT_EQ(world.Text(kView, "m_goCore/m_iconLabel"), world.language->GetLanguageById(97101025));
}

TEST(AideView, CloseMovesTheAdviceOnToTheNextFeature) {
    AideWorld world;
    world.Tests({FunctionType::Treasure, FunctionType::Break});
    ASSERT_TRUE(world.ui->Open<AideView>(kView));
    world.Step();
    ASSERT_TRUE(world.Tap(kView, "m_goCore/btnClose"));
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(kView));
    // The close moves from Treasure in row 3 to Break in row 12 with a single change notice.
    EXPECT_EQ(world.Suggested(), 12u);
    EXPECT_EQ(world.changes, 1);
    // The next opening shows the row the close moved to.
    ASSERT_TRUE(world.ui->Open<AideView>(kView));
    world.Step();
    EXPECT_EQ(world.Text(kView, "m_goCore/m_descLabel"), world.language->GetLanguageById(97101012));
}

TEST(AideView, GoOpensTheFeatureAndKeepsThePosition) {
    AideWorld world;
    std::vector<uint64_t> opened;
    world.game->RegisterFunctionWindow(FunctionType::Treasure,
                                       [&](uint64_t value) { opened.push_back(value); });
    world.Tests({FunctionType::Treasure, FunctionType::Break});
    ASSERT_TRUE(world.ui->Open<AideView>(kView));
    world.Step();
    ASSERT_TRUE(world.Tap(kView, "m_goCore/btnGo"));
    world.Step();
    // The vector holds one element of value 0: the window was asked for exactly once, with 0 as
    // its argument.
    EXPECT_EQ(opened, std::vector<uint64_t>{0});
    EXPECT_FALSE(world.ui->IsOpen(kView));
    // Position 2 and no change notice: after Go the same row 3 remains the suggestion, unlike
    // after a close.
    EXPECT_EQ(world.proxy->CurIndex(), 2);
    EXPECT_EQ(world.Suggested(), 3u);
    EXPECT_EQ(world.changes, 0);
}

TEST(AideView, WithoutASuggestionItClosesItselfThroughTheClosePath) {
    AideWorld world;
    world.Tests({});
    world.ui->Open<AideView>(kView);
    world.Step();
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(kView));
    // The position went from 0 to 1 with one change, as a tap on the close button would do, and
    // the search that found nothing started the wait.
    EXPECT_EQ(world.proxy->CurIndex(), 1);
    EXPECT_TRUE(world.proxy->OnRepeating());
    EXPECT_EQ(world.changes, 1);
    // A suggestion that appears during the wait is found from the top by the next opening.
    world.Tests({FunctionType::HeroLineupAndSlot});
    ASSERT_TRUE(world.ui->Open<AideView>(kView));
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(kView));
    EXPECT_EQ(world.Suggested(), 13u);
}

}  // namespace
