#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "game/FunctionType.h"
#include "guide/aide/AideController.h"
#include "guide/aide/AideProxy.h"
#include "guide/aide/RegisterAideComponents.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/Restore.h"
#include "tests/support/TestProviders.h"

namespace AideTest {

using Zel::Aide::Controller::AideController;
using Zel::Aide::Model::AideProxy;
using Zel::Game::FunctionType;

// The fifteen functions of the advice in the order the tests are registered.
inline const std::vector<FunctionType> kFunctions = {
    FunctionType::BagNew_Equip,
    FunctionType::TalentStrengthen,
    FunctionType::Treasure,
    FunctionType::Elite,
    FunctionType::Crusade,
    FunctionType::GodChallenge,
    FunctionType::Epic,
    FunctionType::HeroWing,
    FunctionType::HeroGod,
    FunctionType::HeroAwake,
    FunctionType::Train,
    FunctionType::Break,
    FunctionType::HeroLineupAndSlot,
    FunctionType::Official_Rank,
    FunctionType::GodWeapon,
};

// VIP 0 and 1 with their daily battle counts (elite, epic, god challenge).
inline constexpr const char* kVip =
    "VipLv,EliteMapMax,EpicMapMax,GodHeroMapTimes\n"
    "0,3,2,1\n"
    "1,5,4,2\n";

// A client with the advice model and controller over the real layouts; `aideTable` replaces "config/aide"
// (empty: the table of content/).
struct AideWorld : TestSupport::ClientViewWorld<AideWorld> {
    // The hooks the tests set, as the client installed them, back when the world ends.
    TestSupport::Restore<decltype(AideProxy::crusadeTodayResetCount)> keepCrusade{
        AideProxy::crusadeTodayResetCount};
    TestSupport::Restore<decltype(AideProxy::officialRankReminder)> keepRank{AideProxy::officialRankReminder};
    AideProxy* proxy = nullptr;
    AideController* aide = nullptr;
    int changes = 0;

    explicit AideWorld(const std::string& aideTable = {}) : ClientViewWorld("") {
        if (!aideTable.empty())
            memory->Put("config/aide", aideTable);
        memory->Put("config/vip", kVip);
        Zel::Aide::RegisterAideComponents();
        Zel::Aide::AddAideComponents(root);
        proxy = AideProxy::Instance();
        aide = AideController::Instance();
        proxy->changeAideBtnHandler.Add(this, [this] { ++changes; });
        game->SetServerTime(1'800'000'000);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
        Step(0.0);
        Step();
    }

    // Every function's test answers from `hits` (true for a function listed there).
    void Tests(const std::vector<FunctionType>& hits,
               const std::vector<FunctionType>& functions = kFunctions) {
        proxy->totalCanShowAideDic.clear();
        for (FunctionType f : functions) {
            const bool hit = std::find(hits.begin(), hits.end(), f) != hits.end();
            proxy->totalCanShowAideDic.insert({f, [hit] { return hit; }});
        }
    }
    uint32_t Suggested() const { return proxy->NextAideData() ? proxy->NextAideData()->id : 0; }
    bool Tap(const std::string& view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        if (!o)
            return false;
        Engine::UIDriver driver;
        driver.TapScreen(driver.ScreenPointOf(o));
        Step(0.0);
        return true;
    }
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
};

}  // namespace AideTest
