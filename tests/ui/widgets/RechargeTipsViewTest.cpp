/*
 * Opens the recharge prompt and checks its text, its two ways out and its picture. Confirm calls
 * the window registered for FunctionType::Recharge and closes at once; the close button runs an
 * animation and calls nothing. The fixture registers a recorder as that window, so the tests can
 * see whether and with which value it was opened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "tests/support/TestProviders.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/RechargeTipsView.h"

namespace {

using Zel::Game::EBaseResType;
using Zel::Game::FunctionType;
using Zel::Tips::View::RechargeTipsView;
using Language = GameBase::Language::Language;

class RechargeTips : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    std::vector<uint64_t> recharged;

    void SetUp() override {
        world.game->SetBaseRes(EBaseResType::Level, 50);
        // The recorder keeps each value it is called with, so an empty vector means the recharge
        // screen was never asked for.
        world.game->RegisterFunctionWindow(FunctionType::Recharge,
                                           [this](uint64_t v) { recharged.push_back(v); });
    }
    // Looks the prompt up by path each time, so it may be used only while the prompt is open.
    Engine::SceneObject* Part(const char* path) {
        return world.ui->Get(RechargeTipsView::PrefabPath)->Find(path);
    }
};

TEST_F(RechargeTips, ShowsTheCallersMessageAndConfirmOpensTheRechargeScreen) {
    RechargeTipsView* tips = RechargeTipsView::Open("Raise your VIP level to buy more");
    ASSERT_NE(tips, nullptr);
    world.Step();
    EXPECT_EQ(tips->contentLabel->text(), "Raise your VIP level to buy more");
    EXPECT_EQ(tips->cofirmLabel->text(), Language::GetLanguageById(RechargeTipsView::WordConfirm));

    world.Tap(Part("core/confirmBtn"));
    // One entry proves a single call, and its value shows that the prompt passes 0.
    EXPECT_EQ(recharged, (std::vector<uint64_t>{0}));
    EXPECT_FALSE(world.ui->IsOpening(RechargeTipsView::PrefabPath));  // at once, no close animation
}

TEST_F(RechargeTips, CloseButtonClosesAfterItsAnimationWithoutRecharging) {
    // Watching has to start before the prompt opens, or the open event would be missing from the
    // list compared at the end.
    world.Watch(RechargeTipsView::PrefabPath);
    RechargeTipsView::Open("text");
    world.Step(0.3, 2);  // the open animation
    world.Tap(Part("core/closeBtn"));
    // Still open straight after the tap, because the close animation has yet to run; the three
    // steps of 0.1 seconds below let it finish.
    EXPECT_TRUE(world.ui->IsOpening(RechargeTipsView::PrefabPath));
    world.Step(0.1, 3);
    EXPECT_FALSE(world.ui->IsOpening(RechargeTipsView::PrefabPath));
    EXPECT_TRUE(recharged.empty());
    // The whole list is compared, so a second open or close event would fail the test too.
    EXPECT_EQ(world.seen.events,
              (std::vector<std::string>{std::string(RechargeTipsView::PrefabPath) + ":open",
                                        std::string(RechargeTipsView::PrefabPath) + ":close"}));
}

// The crying girl beside the message is the edition's picture when its language folder has one; without
// any picture the texture stays empty.
TEST_F(RechargeTips, TheCryingGirlIsThePictureOfTheLanguageFolder) {
    // The path without its language folder. The provider stores the picture under i18n_default/,
    // but the texture is expected to report this shorter name.
    const std::string picture = std::string("texture/") + RechargeTipsView::CRY_GIRL;
    for (const bool shipped : {true, false}) {
        SCOPED_TRACE(shipped ? "shipped" : "missing");
        auto provider = std::make_shared<ZelTest::MemoryProvider>();
        // The content is just the text png, because the check compares the texture's name and not
        // its pixels. In the missing case the provider is still added, but holds nothing.
        if (shipped)
            provider->Put("i18n_default/" + picture, "png", ".png");
        Engine::Resources::Get().AddProvider(provider);
        RechargeTipsView* tips = RechargeTipsView::Open("text");
        ASSERT_NE(tips, nullptr);
        world.Step();
        ASSERT_TRUE(tips->cryGirl) << "the layout's picture";
        EXPECT_EQ(tips->cryGirl->mainTexture(), shipped ? picture : std::string());
        // Closes without the animation; the step then lets the prompt go before the provider is
        // removed and the next case opens the same path.
        tips->RealClose();
        world.Step();
        Engine::Resources::Get().RemoveProvider(provider.get());
    }
}

}  // namespace
