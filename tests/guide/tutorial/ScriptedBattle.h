#pragma once

// The tutorial steps' stand-in for a battle: a fixture fight started and then left standing, whose anger,
// ultimate, combination, story and end events a test raises one by one, in the order it wants, through the
// battle's own delegates.
#include <string>
#include <vector>

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/EBattleEndType.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Time.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "tests/battle/BattleViewWorld.h"

namespace TutorialTest {

using Zel::Battle::Soldier::SoldierInstance;

struct ScriptedBattle : BattleViewTest::ScreensWorld {
    Engine::SceneObject* guide = nullptr;
    Zel::NewHand::Model::NewHandProxy* proxy = nullptr;
    Zel::NewHand::Controller::NewHandController* newhand = nullptr;

    ScriptedBattle() {
        auto& gd = Zel::Game::GameData::GetGameData();
        gd.useNewHand = true;
        gd.isShowFirstBattle = true;
        gd.tutorialMode = 1;
        Zel::NewHand::RegisterNewHandComponents();
        guide = Zel::NewHand::AddNewHandComponents(root);
        Step();
        proxy = Zel::NewHand::Model::NewHandProxy::instance;
        newhand = Zel::NewHand::Controller::NewHandController::instance;
    }
    ~ScriptedBattle() {
        Zel::NewHand::UninstallNewHandLinks();
        Engine::Time::timeScale(1);
        Zel::Game::GameData::GetGameData().tutorialMode = 0;
    }
    // Starts the fixture fight with its combination director (the fixture's screens bring none).
    Zel::Battle::View::BattleView* Fight(uint32_t mapId) {
        Zel::Battle::View::BattleView* hud = Start(mapId);
        if (!Zel::Battle::Controller::BattleComboController::instance)
            battle.battleObject->AddComponent<Zel::Battle::Controller::BattleComboController>();
        return hud;
    }
    // The fight stands from here on: nothing happens in it but what the test raises.
    void Stand() { Engine::Time::timeScale(0); }

    SoldierInstance* Mine(size_t i = 0) const { return battle.battle->MySoldierList().at(i); }
    SoldierInstance* Enemy(size_t i = 0) const { return battle.battle->EnemySoldierList().at(i); }
    void Anger(SoldierInstance* s, float value) {
        const float old = s->BattleSoldierInfo()->Anger();
        s->BattleSoldierInfo()->Anger(value);
        battle.battle->ChangeSoldierAnger(s, old, value);
    }
    static Zel::Battle::Controller::BattleComboController& Combo() {
        return *Zel::Battle::Controller::BattleComboController::instance;
    }
    void Ultimate(SoldierInstance* s) { Combo().playDaZhaoAction.Invoke(s); }
    void Combination(bool enemy) { Combo().playComboSkillActoin.Invoke(enemy); }
    void SingleUltimates() { Combo().newHandPlayDazhaoSkillActoin.Invoke(false); }
    void StoryAfterFirstUltimate() {
        if (Combo().firstNewHandAfterDaZhaoStroyEndAction)
            Combo().firstNewHandAfterDaZhaoStroyEndAction();
    }
    void End() { battle.battle->battleEndHandler.Invoke(Zel::Battle::Model::EBattleEndType::None, 0); }

    Zel::NewHand::View::NewHandView* Overlay() const {
        return ui->Get<Zel::NewHand::View::NewHandView>(Zel::NewHand::View::NewHandView::PrefabPath);
    }
    bool HasComponent(std::string_view name) const {
        for (Engine::Component* c : guide->GetComponents<Engine::Component>())
            if (c->ClassName() == name && !c->gameObject()->destroying())
                return true;
        return false;
    }
    // What the progress requests carried, from the battle's record of what was sent: "newprogress: N" and
    // "leavePoint: N" in order.
    std::vector<std::string> Progress() const {
        std::vector<std::string> out;
        for (const std::string& line : battle.sent) {
            if (line.find("CLIENT2LOBBYProgressReq") == std::string::npos)
                continue;
            for (const char* field : {"newprogress", "leavePoint"})
                if (size_t at = line.find(field); at != std::string::npos) {
                    const size_t end = line.find_first_not_of(" :0123456789", at + std::string(field).size());
                    out.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
                }
        }
        return out;
    }
};

}  // namespace TutorialTest
