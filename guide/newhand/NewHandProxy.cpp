/*
 * Keeps the guide's script and the place in it, and ends the guide. InitSteps fills an ordered
 * list and two lookup maps from either the normal or the variant script, and the lookups build
 * them on first need through EnsureSteps. The CurrentStep setter turns a progress value into the
 * step to play. FinishNewHand removes the step components, marks the guide finished, then reports
 * and closes through the controller.
 */
#include "guide/newhand/NewHandProxy.h"

#include <cstdio>
#include <stdexcept>

#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "platform/SdkBase.h"

namespace Zel::NewHand::Model {

using GameBase::MDebug;

thread_local NewHandProxy* NewHandProxy::instance = nullptr;

namespace {

// The indices have gaps (no 500, 1000, 1200 or 1900), so the next step is found by position in
// this list and not by adding 100.
constexpr uint32_t kNormalScript[] = {100,  200,  300,  400,  600,  700,  800,  900,
                                      1100, 1300, 1400, 1500, 1600, 1700, 1800, 2000};

}  // namespace

std::string StepClassName(std::string_view prefix, uint32_t index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05u", index);
    return std::string(prefix) + digits;
}

void NewHandProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "NewHandProxy must be singleton");
}

void NewHandProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void NewHandProxy::CurrentStep(uint32_t value) {
    const Game::GameData& settings = Game::GameData::GetGameData();
    if (!settings.useNewHand) {
        _currentStep = FINISHED;
    } else if (value <= 99) {
        _currentStep = GetStep(0);
    } else if (value <= 299 && !settings.isShowFirstBattle) {
        // With the first battle hidden, a value of 200 resumes at 300; values up to 99 were
        // already taken by the branch above.
        _currentStep = 300;
        if (Controller::NewHandController* controller = Controller::NewHandController::instance)
            controller->GuildHiddenFirstBattle();
    } else {
        _currentStep = value;
    }
}

bool NewHandProxy::InFunctionOpenStep() const {
    // A name alone is not enough: the controller's flag must be set too, and REBEL_ARMY does not
    // count as such a step.
    const Controller::NewHandController* controller = Controller::NewHandController::instance;
    return !_currentFunctionOpenName.empty() && _currentFunctionOpenName != REBEL_ARMY && controller &&
           controller->_IsParallelOpenStep();
}

void NewHandProxy::EnsureSteps() {
    // An empty list means "not built yet", so a later change of tutorialMode has no effect until
    // InitSteps is called again.
    if (_stepList.empty())
        InitSteps();
}

void NewHandProxy::InitSteps() {
    _stepList.clear();
    _stepDic.clear();
    _stepDicReverse.clear();
    const bool variant = Game::GameData::GetGameData().tutorialMode != 0;
    auto add = [this](uint32_t index, std::string cls) {
        _stepList.push_back(index);
        // The reverse entry is written first because the move below empties cls.
        _stepDicReverse[cls] = index;
        _stepDic[index] = std::move(cls);
    };
    if (variant) {
        for (uint32_t index = 100; index <= 1700; index += 100) add(index, StepClassName("TW", index));
    } else {
        for (uint32_t index : kNormalScript) add(index, StepClassName("Step", index));
    }
}

uint32_t NewHandProxy::GetStep(int index) {
    EnsureSteps();
    if (index < 0 || static_cast<size_t>(index) >= _stepList.size())
        throw std::out_of_range("NewHandProxy.GetStep: position " + std::to_string(index) +
                                " outside the script");
    return _stepList[static_cast<size_t>(index)];
}

uint32_t NewHandProxy::GetMaxStep() {
    EnsureSteps();
    // Both scripts have entries, so back() is valid: 2000 in the normal script, 1700 in the
    // variant.
    return _stepList.back();
}

std::string NewHandProxy::GetStepType(uint32_t stepIndex) {
    EnsureSteps();
    auto it = _stepDic.find(stepIndex);
    return it == _stepDic.end() ? std::string() : it->second;
}

uint32_t NewHandProxy::GetStepIndex(std::string_view stepClass) {
    EnsureSteps();
    auto it = _stepDicReverse.find(stepClass);
    return it == _stepDicReverse.end() ? 0 : it->second;
}

uint32_t NewHandProxy::GetNextStepIndex(uint32_t stepIndex) {
    EnsureSteps();
    if (stepIndex == 0)
        return _stepList.front();
    for (size_t i = 0; i < _stepList.size(); ++i) {
        if (_stepList[i] != stepIndex)
            continue;
        // In the normal script 400 gives 600 and 2000 gives FINISHED, while 500 matches nothing
        // and falls through to 0.
        return i + 1 < _stepList.size() ? _stepList[i + 1] : FINISHED;
    }
    return 0;
}

void NewHandProxy::FinishNewHand() {
    Controller::NewHandController* controller = Controller::NewHandController::instance;
    // Every step component (main-line and function-open) sits on the guide object next to the two singletons.
    if (Engine::SceneObject* host = gameObject()) {
        // The two singletons are spared because the calls below still use them.
        for (Engine::Component* c : host->GetComponents<Engine::Component>())
            if (c != this && c != controller)
                Engine::SceneObject::Destroy(c);
    }
    newHandMustComboSkill = false;
    CurrentStep(FINISHED);
    if (controller) {
        // The server gets the last script index (2000 or 1700), not the FINISHED value kept
        // locally.
        controller->SyncServerStep(GetMaxStep());
        controller->CloseNewHandView();
    }
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance()) {
        sdk->CallSdkByFunctionName("new_hand_complete");
        sdk->TraditionalCallSdk("Default", "ReportQuilloPlayEvent",
                                "EventId=EVENT_NAME_MISSION|Type=0|Status=1|MissionID=0");
    }
    MDebug::Log("new hand finished");
}

}  // namespace Zel::NewHand::Model
