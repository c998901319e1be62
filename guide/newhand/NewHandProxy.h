#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace Zel::NewHand::Model {

// The new-player guide's model: the main-line script (step indices in play order and the step class of each,
// by its registered class name), the step the player is at, the function-open guide that runs and the two
// flags the battle reads. Progress lives on the server only.
class NewHandProxy final : public Engine::Component {
    ZEL_COMPONENT(NewHandProxy)

public:
    static constexpr uint32_t FINISHED = 0x7fffffff;
    static constexpr const char* REBEL_ARMY = "FUNCTION_OPEN_REBEL_ARMY";

    static thread_local NewHandProxy* instance;

    uint32_t CurrentStep() const { return _currentStep; }
    // Applies the resume rules: no guide at all, the first step for the values below 100, past the first
    // battle when it is not shown, else the value as it is.
    void CurrentStep(uint32_t value);
    bool InNewHand() const { return _currentStep != FINISHED; }
    const std::string& CurrentFunctionOpenName() const { return _currentFunctionOpenName; }
    void CurrentFunctionOpenName(std::string name) { _currentFunctionOpenName = std::move(name); }
    bool InFunctionOpenStep() const;

    // The index at that position of the script; std::out_of_range outside it.
    uint32_t GetStep(int index);
    uint32_t GetMaxStep();
    // The step class of an index; "" when the index is not in the script.
    std::string GetStepType(uint32_t stepIndex);
    // The index of a step class; 0 when the class is not in the script.
    uint32_t GetStepIndex(std::string_view stepClass);
    // 0 gives the first step, an index outside the script 0, the last one FINISHED.
    uint32_t GetNextStepIndex(uint32_t stepIndex);
    void InitSteps();
    // Ends the whole main-line guide: every step component goes, the server stores the end, the view closes.
    void FinishNewHand();

    bool isFirstNewHandBattle = false;
    bool newHandMustComboSkill = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnsureSteps();

    uint32_t _currentStep = 0;
    std::string _currentFunctionOpenName;
    std::vector<uint32_t> _stepList;
    std::map<uint32_t, std::string> _stepDic;
    std::map<std::string, uint32_t, std::less<>> _stepDicReverse;
};

// The step class names of the scripts: "Step00100" for index 100 of the normal script, "TW00100" of the
// variant.
std::string StepClassName(std::string_view prefix, uint32_t index);

}  // namespace Zel::NewHand::Model
