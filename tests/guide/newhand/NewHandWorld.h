/*
 * Sets up a client world with the guide's components on its root and lets tests run it and read
 * back what it did. The constructor loads the test's settings, registers and adds the components,
 * then steps once. From there tests step the inherited world, and the request readers pick the
 * guide's progress messages out of its sent list. The destructor undoes the process-wide state, so
 * worlds can follow one another in one process.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/ui/UIDriver.h"
#include "framework/hub/Facade.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/ClientViewWorld.h"

namespace NewHandTest {

using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::Model::NewHandProxy;
using Zel::NewHand::View::NewHandView;

// The content pack's layouts and words, the guide's object with its model and controller, and the settings a
// test gives (the global table's text).
struct NewHandWorld : TestSupport::ClientViewWorld<NewHandWorld> {
    Engine::SceneObject* guide = nullptr;
    NewHandProxy* proxy = nullptr;
    NewHandController* newhand = nullptr;

    explicit NewHandWorld(const std::string& settings = "UseNewHand,1\nFirstBattle,1\n")
        : ClientViewWorld("") {
        // The settings go in before the guide's components exist, so a component that reads them
        // while starting gets the test's text.
        Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse(settings));
        Zel::NewHand::RegisterNewHandComponents();
        guide = Zel::NewHand::AddNewHandComponents(root);
        proxy = guide->GetComponent<NewHandProxy>();
        newhand = guide->GetComponent<NewHandController>();
        Step();
    }
    ~NewHandWorld() {
        // The guide's links and the time scale are not members of this world; left as they are,
        // they would reach the next test.
        Zel::NewHand::UninstallNewHandLinks();
        Engine::Time::timeScale(1);
    }

    // The progress requests sent so far: (newprogress or -1, leavePoint or -1).
    std::vector<std::pair<int64_t, int64_t>> Progress() const {
        // A field that is absent becomes -1, which keeps it apart from a real 0: a request with
        // newprogress 3 and no leavePoint gives (3, -1).
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& m : sent)
            if (auto* p = dynamic_cast<const Zel::Protocol::CLIENT2LOBBYProgressReq*>(m.get()))
                out.emplace_back(p->has_newprogress() ? int64_t(p->newprogress()) : -1,
                                 p->has_leavepoint() ? int64_t(p->leavepoint()) : -1);
        return out;
    }
    std::vector<int64_t> NewProgress() const {
        std::vector<int64_t> out;
        for (const auto& [step, leave] : Progress())
            if (step >= 0)
                out.push_back(step);
        return out;
    }
    NewHandView* View() const { return ui->Get<NewHandView>(NewHandView::PrefabPath); }
    // The guide view's skip, confirmed in its dialog as the player does; false when either is not there.
    bool ConfirmSkip() {
        NewHandView* view = View();
        if (!view)
            return false;
        view->ClickSkip();
        Step();
        Engine::SceneObject* dialog = ui->Get("ui/alert/select_view");
        // Each lookup depends on the one before, so a missing dialog ends in false and not in a
        // null access.
        Engine::SceneObject* confirm = dialog ? dialog->Find("core/btnConfirm") : nullptr;
        if (!confirm)
            return false;
        Engine::UIDriver driver;
        Step();
        driver.TapScreen(driver.ScreenPointOf(confirm));
        Step();
        Step();
        return true;
    }
    bool HasComponent(std::string_view name) const {
        // A component whose object is already being destroyed counts as gone, even while the guide
        // still lists it.
        for (Engine::Component* c : guide->GetComponents<Engine::Component>())
            if (c->ClassName() == name && !c->gameObject()->destroying())
                return true;
        return false;
    }
};

}  // namespace NewHandTest
