/*
 * Tests how the battle hub fills its cards from the configured mode list and what a card does when
 * the level rises or it is clicked. The fixture writes the mode list, sets the player's level and
 * opens the hub; the tests then read the cards' state, tap them or raise the level. Pictures are
 * checked together with the log, since a missing one shows as an empty texture plus a message. The
 * last test does without the hub and builds single cards by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/HubViews.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroData.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Game::FunctionType;
using Zel::MapNew::View::BattleTypeTemplate;
using Zel::MapNew::View::SelectBattleTypeView;

class BattleHub : public ::testing::Test {
protected:
    FormationWorld world;

    // Takes the modes as a list separated by semicolons, in card order. Only that list is
    // overridden, so the names and opening levels the tests expect come from the world's own
    // tables. It can be called again in one test once the earlier hub is closed.
    SelectBattleTypeView* Open(uint32_t level, const std::string& modes) {
        world.overrides->Put("config/global", "ModuleOldFlag11," + modes + "\n");
        Zel::Game::GameData::SetGameData(nullptr);
        world.Player(level, {{101, 10}});
        Zel::MapNew::RegisterHubViews();
        auto* hub = world.ui->Open<SelectBattleTypeView>(SelectBattleTypeView::PREFAB_PATH);
        world.Step(2);
        return hub;
    }
    static std::string Name(BattleTypeTemplate* card) { return card->lbTypeName->text(); }
};

TEST_F(BattleHub, CardsFollowTheSettingsOrderWithTheirOpenStates) {
    // The capture starts before the hub opens, because the message about the missing material,
    // checked at the end, is logged while the cards load.
    ZelTest::LogCapture logs;
    SelectBattleTypeView* hub = Open(11, "25;13;30");
    ASSERT_NE(hub, nullptr);
    // Stops the test here if the cards are missing, before the loop indexes the first four.
    ASSERT_EQ(hub->battleTypes.size(), 14u);  // the layout's cards
    struct Row {
        FunctionType type;
        std::string name;
        bool open;
        int32_t level;
    };
    // At level 11 the arena (10) and the campaign (1) are open and the daily stages (12) are
    // locked. The fourth row is the first card past the three configured modes.
    const std::vector<Row> rows = {
        {FunctionType::Arena, "Arena", true, 10},
        {FunctionType::NormalCopymap, "Campaign", true, 1},
        {FunctionType::DailyCopymap, "Daily stages", false, 12},
        // The setting is shorter than the layout: the rest are empty cards.
        {FunctionType::Null, "Coming soon", false, BattleTypeTemplate::EmptyCardLevel},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        BattleTypeTemplate* card = hub->battleTypes[i].get();
        EXPECT_EQ(card->enmType, rows[i].type);
        EXPECT_EQ(Name(card), rows[i].name);
        EXPECT_EQ(card->IsOpenLook(), rows[i].open);
        EXPECT_EQ(card->PlayerLevel(), rows[i].level);
    }
    EXPECT_EQ(hub->GetButtonByFunc(FunctionType::DailyCopymap), hub->battleTypes[2].get());
    // A mode that is not in the list has no card, and the lookup answers with null, so callers
    // have to check before using it.
    EXPECT_EQ(hub->GetButtonByFunc(FunctionType::Crusade), nullptr);
    // Each card's picture is the half-body material of its layout's hero, by the hero's body name.
    BattleTypeTemplate* first = hub->battleTypes[0].get();
    EXPECT_EQ(first->texName, "101");  // the layout's text, the hero id in decimal
    auto hero = Zel::Hero::Model::HeroData::GetHeroData(std::stoul(first->texName));
    ASSERT_NE(hero, nullptr);
    // With no half body the expected path below would have a gap in the middle and the comparison
    // would say nothing about the hero.
    ASSERT_FALSE(hero->halfBody.empty());
    EXPECT_EQ(first->texHero->material(), "texture_hero/" + hero->halfBody + "/b0_m");
    // It is asked of the language folders, which say that this edition ships none.
    EXPECT_TRUE(logs.Contains("no material texture_hero/" + hero->halfBody + "/b0_m"));
}

TEST_F(BattleHub, ALockedCardOpensOnTheLevelUpAndStopsWatching) {
    SelectBattleTypeView* hub = Open(11, "13;30");
    BattleTypeTemplate* daily = hub->GetButtonByFunc(FunctionType::DailyCopymap);
    EXPECT_TRUE(daily->lbRequireLevel->gameObject()->activeSelf());
    EXPECT_EQ(daily->lbRequireLevel->text(), "Needs level 12");
    EXPECT_TRUE(daily->WatchesLevel());
    // From 11 to exactly 12, so the required level itself is enough. The world is not stepped
    // before the checks: the card has to react within this call.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
    EXPECT_TRUE(daily->IsOpenLook());
    EXPECT_FALSE(daily->lbRequireLevel->gameObject()->activeSelf());
    EXPECT_TRUE(daily->goEffect->activeSelf());
    EXPECT_FALSE(daily->WatchesLevel());
}

TEST_F(BattleHub, AModeWithoutARowIsAGreyPlaceholder) {
    // Level 50 rules out the level as the reason for the closed look; 999 simply has no row. Such
    // a card shows no required level, unlike a locked mode.
    SelectBattleTypeView* hub = Open(50, "13;999");
    BattleTypeTemplate* card = hub->battleTypes[1].get();
    EXPECT_FALSE(card->IsOpenLook());
    EXPECT_EQ(Name(card), "Coming soon");
    EXPECT_FALSE(card->lbRequireLevel->gameObject()->activeSelf());
}

TEST_F(BattleHub, ClicksLeaveForTheModeAndDecideTheWayHome) {
    SelectBattleTypeView* hub = Open(30, "13;188;30");
    // Each handler adds its argument to its mode number, so the expected 13 and 188 prove the
    // order of the clicks and also that both windows were called with 0.
    std::vector<uint64_t> opened;
    world.game->RegisterFunctionWindow(FunctionType::NormalCopymap,
                                       [&](uint64_t v) { opened.push_back(13 + v); });
    world.game->RegisterFunctionWindow(FunctionType::Plant, [&](uint64_t v) { opened.push_back(188 + v); });
    auto* controller = Zel::Game::GameController::Instance();
    // Set by hand so that a change can be seen: the campaign click has to leave it on, and the
    // click on the second card has to turn it off.
    controller->ShouldBlockMainUIGuideChecking = true;
    world.Tap(hub->battleTypes[0]->gameObject());
    EXPECT_TRUE(hub->whenExitLoadHome);
    EXPECT_TRUE(controller->ShouldBlockMainUIGuideChecking);
    world.Tap(hub->battleTypes[1]->gameObject());
    EXPECT_FALSE(hub->whenExitLoadHome);
    EXPECT_FALSE(controller->ShouldBlockMainUIGuideChecking);
    EXPECT_EQ(opened, (std::vector<uint64_t>{13, 188}));
}

TEST_F(BattleHub, ALockedModeIsNotEntered) {
    SelectBattleTypeView* hub = Open(11, "30");
    bool opened = false;
    world.game->RegisterFunctionWindow(FunctionType::DailyCopymap, [&](uint64_t) { opened = true; });
    // Calls the hub directly instead of tapping the card, so the refusal is proved for the hub's
    // own entry: level 11 is below the 12 that mode 30 needs. The flag for the way home must stay
    // unset as well.
    hub->ClickFunction(FunctionType::DailyCopymap);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(hub->whenExitLoadHome);
}

// Each card's glow comes through the language folders, the edition's own first; without one the card's glow
// stays empty and the loader says so.
TEST_F(BattleHub, TheCardsGlowComesFromTheLanguageFolders) {
    for (bool shipped : {true, false}) {
        SCOPED_TRACE(shipped);
        ZelTest::Pictures pictures;
        if (shipped) {
            // The two copies differ in size so that the width tells which was loaded: 96 is the
            // one from the language folder, 64 would be the plain one. The texture's name stays
            // the plain path in either case.
            pictures.Put(BattleTypeTemplate::EFF2_TEXTURE, 64, 32);
            pictures.Put(std::string("i18n_default/") + BattleTypeTemplate::EFF2_TEXTURE, 96, 48);
        }
        ZelTest::LogCapture logs;
        SelectBattleTypeView* hub = Open(11, "25;13;30");
        ASSERT_NE(hub, nullptr);
        ASSERT_FALSE(hub->battleTypes.empty());
        Engine::UITexture* glow = hub->battleTypes.front()->texEff2.get();
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->mainTexture(), shipped ? BattleTypeTemplate::EFF2_TEXTURE : "");
        EXPECT_EQ(glow->textureWidth(), shipped ? 96 : 0);
        EXPECT_EQ(logs.Contains(std::string("no texture ") + BattleTypeTemplate::EFF2_TEXTURE), !shipped);
        // The hub is closed and the world stepped before the next round, so that the second Open
        // builds its cards anew, this time without pictures.
        world.ui->Close(SelectBattleTypeView::PREFAB_PATH, true);
        world.Step();
    }
}

}  // namespace

namespace {

// A card whose hero id is not a whole decimal number cannot pick its picture: it is logged and the texture
// stays empty; a valid id beside them still shows its hero.
TEST_F(BattleHub, ACardWhoseHeroIdIsNotANumberShowsNoPicture) {
    world.Player(11, {{101, 10}});
    struct Case {
        const char* texName;
        bool picture;
    };
    // "101x" and "-101" matter most: a lenient conversion such as std::stoul stops at the x and
    // accepts the sign, so it would raise no error for either.
    for (const Case& c :
         {Case{"abc", false}, Case{"101x", false}, Case{"", false}, Case{"-101", false}, Case{"101", true}}) {
        SCOPED_TRACE(c.texName);
        ZelTest::LogCapture logs;
        Engine::SceneObject* card = Engine::SceneObject::Create("card");
        Engine::SceneObject* hero = Engine::SceneObject::Create("texHero", card);
        auto* texture = hero->AddComponent<Engine::UITexture>();
        // The id is set before the step, which is when the card picks its picture, and the texture
        // sits on a child named texHero as in the test's hand-built layout.
        card->AddComponent<BattleTypeTemplate>()->texName = c.texName;
        world.Step();
        // The empty texture and the message go together: "abc" must give both, "101" neither.
        EXPECT_EQ(texture->material().empty(), !c.picture);
        EXPECT_EQ(logs.Contains("has no half body"), !c.picture);
        Engine::SceneObject::Destroy(card);
        world.Step();
    }
}

}  // namespace
