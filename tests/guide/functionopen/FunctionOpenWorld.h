#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/FeatureGuideLinks.h"
#include "framework/hub/Notification.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/functionopen/FunctionOpenStep.h"
#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/functionopen/StepArena.h"
#include "guide/functionopen/StepServerWar.h"
#include "tests/guide/newhand/NewHandWorld.h"
#include "tests/support/Restore.h"

namespace FunctionOpenTest {

using namespace NewHandTest;
using Zel::NewHand::Controller::FunctionOpenStep;

// The battle-mode hub's card of a function, when the hub is open.
inline Engine::SceneObject* HubCard(uint32_t function) {
    return FunctionOpenStep::HubCard(function);
}

// The guides' ways to the modes' screens as the client installs them, put back as they were at the end.
struct ModeScreenLinks {
    using Links = Zel::NewHand::Controller::FeatureGuideLinks;
    TestSupport::Restore<Links> links{Links::Get()};
    TestSupport::Restore<decltype(Zel::NewHand::Controller::StepArena::arenaEnemy)> arenaEnemy{
        Zel::NewHand::Controller::StepArena::arenaEnemy};
    TestSupport::Restore<decltype(Zel::NewHand::Controller::StepServerWar::btnShop)> btnShop{
        Zel::NewHand::Controller::StepServerWar::btnShop};
    TestSupport::Restore<decltype(Zel::NewHand::Controller::StepServerTeamWar::shopBtn)> shopBtn{
        Zel::NewHand::Controller::StepServerTeamWar::shopBtn};
    ModeScreenLinks() { Zel::Features::LinkFeatureGuides(); }
};

// The guide's world with the function-open guides registered under their table names, a level table whose
// rows open the functions given, and a story player that records the stories and holds their ends until the
// test reads them.
struct FunctionOpenWorld : NewHandWorld {
    std::vector<uint32_t> stories;
    std::vector<std::function<void()>> storyEnds;

    // Level 2 + i opens functions[i].
    // The hub's cards: campaign, arena, daily copies, crusade, team raid, country war, team war, elite.
    explicit FunctionOpenWorld(const std::vector<uint32_t>& functions = {})
        : NewHandWorld("UseNewHand,1\nFirstBattle,1\nModuleOldFlag11,13;25;30;40;73;89;102;28\n") {
        Zel::NewHand::RegisterFunctionOpenComponents();
        std::string exp = "PlayerLv,PlayerExp,FunctionId\n1,100,0\n";
        for (size_t i = 0; i < functions.size(); ++i)
            exp += std::to_string(i + 2) + ",100," + std::to_string(functions[i]) + "\n";
        memory->Put("config/playerexp", exp);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        FunctionOpenStep::playStory = [this](uint32_t id, std::function<void()> done) {
            stories.push_back(id);
            storyEnds.push_back(std::move(done));
        };
    }
    ~FunctionOpenWorld() { FunctionOpenStep::playStory = nullptr; }

    bool LevelUp(uint32_t level) {
        Observers::Notification note(NewHandController::LEVEL_UP, {}, std::to_string(level));
        const bool armed = newhand->LevelupEvent(&note);
        Step();
        return armed;
    }
    // Ends the last story played; false when none is pending.
    bool EndStory() {
        if (storyEnds.empty())
            return false;
        auto done = std::move(storyEnds.back());
        storyEnds.pop_back();
        if (done)
            done();
        return true;
    }
    void Notify(const std::string& name, const std::string& type, Observers::NotificationBody body = {}) {
        hub->SendNotification(name, std::move(body), type);
    }
    // What the overlay points at: the real objects behind its copies.
    std::vector<Engine::SceneObject*> Targets() const {
        std::vector<Engine::SceneObject*> out;
        if (NewHandView* view = View())
            for (const auto& t : view->_exceptGameObjectList)
                if (t)
                    out.push_back(t.get());
        return out;
    }
    Engine::SceneObject* Target() const {
        auto t = Targets();
        return t.size() == 1 ? t.front() : nullptr;
    }
    Engine::SceneObject* Copy() const {
        NewHandView* view = View();
        if (!view || view->_exceptCloneGameObjectList.size() != 1)
            return nullptr;
        return view->_exceptCloneGameObjectList.front().get();
    }
    bool MaskShown() const {
        NewHandView* view = View();
        return view && view->maskObj && view->maskObj->activeSelf();
    }
    template <class T>
    T* Guide() const {
        for (T* c : guide->GetComponents<T>())
            if (!c->gameObject()->destroying())
                return c;
        return nullptr;
    }
};

}  // namespace FunctionOpenTest
