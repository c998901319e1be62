#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/RecycleResData.h"
#include "ui/component/GameResBigView.h"

namespace {

struct Icon {
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("icon");
    Engine::UILabel* count = Label("count", 20);
    Engine::UILabel* awake = Label("awakeLevel", 18);
    Zel::UI::GameResBigView* view = nullptr;

    Icon() {
        count->gameObject()->localPosition({40, -36, 0});
        view = root->AddComponent<Zel::UI::GameResBigView>();
        runtime.Step(0.0);
    }
    ~Icon() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
    }
    Engine::UILabel* Label(const char* name, int size) {
        auto* label = Engine::SceneObject::Create(name, root)->AddComponent<Engine::UILabel>();
        label->fontSize(size);
        return label;
    }
};

TEST(GameResBigView, TheOwnedAndNeededTextTakesItsOwnOffsetAndSizeOnlyWhileShown) {
    Icon icon;
    icon.view->ownAndCountYOffset = -10;
    icon.view->ownAndCountSize = 16;
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5));
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -36);
    EXPECT_EQ(icon.count->fontSize(), 20);
    icon.view->IsShowOwnAndCount = true;
    icon.runtime.Step(0.0);
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -46);
    EXPECT_EQ(icon.count->fontSize(), 16);
    icon.runtime.Step(0.0);  // not moved twice
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -46);
    icon.view->IsShowOwnAndCount = false;
    icon.runtime.Step(0.0);
    EXPECT_FLOAT_EQ(icon.count->gameObject()->localPosition().y, -36);
    EXPECT_EQ(icon.count->fontSize(), 20);
}

TEST(GameResBigView, APieceKeepsItsGuidAndStarLevelAndAPlainRecordDropsTheGuid) {
    Icon icon;
    Zel::Game::RecycleResData piece(Zel::Game::EGameResType::EQUIP, 3001, 1);
    piece.guid = 77;
    icon.view->SetRecycleResData(piece);
    EXPECT_EQ(icon.view->Guid(), 77u);
    icon.view->EquipNewAwakeLevel(3);
    icon.runtime.Step(0.0);
    EXPECT_EQ(icon.awake->text(), "3");
    EXPECT_TRUE(icon.awake->gameObject()->activeSelf());
    icon.view->EquipNewAwakeLevel(0);
    icon.runtime.Step(0.0);
    EXPECT_FALSE(icon.awake->gameObject()->activeSelf());
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::EQUIP, 3001, 1));
    EXPECT_EQ(icon.view->Guid(), 0u);
}

TEST(GameResBigView, WithoutThePressHandlerAPressShowsNoTips) {
    Icon icon;
    int shown = 0;
    Zel::UI::GameResBigView::showTip = [&](Zel::UI::GameResBigView*) { ++shown; };
    icon.view->isShowTip = true;
    icon.view->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 5));
    icon.view->OnPress(true);
    EXPECT_EQ(shown, 1);
    icon.view->IsShowPressHandler = false;
    icon.view->OnPress(true);
    EXPECT_EQ(shown, 1);
    Zel::UI::GameResBigView::showTip = nullptr;
}

}  // namespace
