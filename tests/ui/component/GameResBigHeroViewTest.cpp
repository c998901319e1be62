/*
 * Checks when a hero icon shows its formation mark and its support mark. One formation holds
 * heroes 101 and 102, the support formation holds 103, and each case gives a fresh view a hero
 * record and two request flags. A mark needs both its flag and the hero's place in the matching
 * list.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResBigHeroView.h"

namespace {

TEST(GameResBigHeroView, MarksOnlyWhenAskedAndTheHeroStandsInThatFormation) {
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    // The view is never handed this proxy, so the formations must be in place before the marks are
    // asked for.
    auto* game = root->AddComponent<Zel::Game::GameProxy>();
    game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
    game->SetFormation({101, 102});
    game->SetSupportFormation({103});
    Zel::Protocol::ClientBattleHero record;
    record.set_templateid(102);
    record.set_level(30);
    record.set_evolutionlevel(4);
    record.set_forcelevel(0);
    struct Case {
        uint32_t hero;
        bool formation, support, wantFormation, wantSupport;
    };
    for (const Case& c : {Case{102, true, true, true, false}, Case{102, false, true, false, false},
                          Case{103, true, true, false, true}, Case{103, true, false, false, false},
                          Case{104, true, true, false, false}}) {
        Zel::UI::GameResBigHeroView view;
        // Only the hero id changes between cases; level 30 and evolution level 4 stay, and the
        // latter is what StarLevel returns.
        record.set_templateid(c.hero);
        view.SetInfo(record);
        // The flags are set after SetInfo, so the marks must follow their current values and not
        // those at the time of SetInfo.
        view.IsShowFormation = c.formation;
        view.IsShowSupport = c.support;
        EXPECT_EQ(view.FormationMarkShown(), c.wantFormation) << c.hero;
        EXPECT_EQ(view.SupportMarkShown(), c.wantSupport) << c.hero;
        EXPECT_EQ(view.StarLevel(), 4u);
        EXPECT_EQ(view.Level(), 30u);
    }
    Engine::SceneObject::Destroy(root);
    runtime.Step(0.0);
}

}  // namespace
