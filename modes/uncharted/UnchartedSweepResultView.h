#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UICenterOnChild;
}  // namespace Engine

namespace Zel::Uncharted::View {

// The growing list of a sweep ("ui/uncharted/uncharted_sweep_result_view"): a row per swept floor, then at
// each stop the chest and buff rows, until the sweep ends; input is masked and closing refused meanwhile.
class UnchartedSweepResultView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedSweepResultView)

public:
    static constexpr float m_animDuration = 0.4f;
    static constexpr uint32_t WordTitle = 15005001, WordFloor = 15005002, WordChest = 15005003,
                              WordBuff = 15005004, WordMaxReach = 15005007, WordEnd = 15005008,
                              WordRunning = 15005009;

    void RefreshSweepResult();
    void ContinueSweepForBonus();
    void EndSweep();
    void ClickClose() override;
    void RealClose() override;
    bool Ended() const { return _endSweep; }
    int32_t RowCount() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    Engine::SceneObject* AddRow(const std::string& text, const std::vector<Game::GameResData>& rewards);
    void TweenRow(Engine::SceneObject* row);
    void ShowEndState();
    Engine::Task RefreshSweepResultCoroutine();
    Engine::Task BonusCoroutine();

    Engine::Ref<Engine::UILabel> lbTitle, lbMaxReach;
    Engine::Ref<Engine::UIGrid> gdSweepResult;
    Engine::Ref<Engine::UIScrollView> svSweepResult;
    Engine::Ref<Engine::UICenterOnChild> centerOn;
    Engine::Ref<Engine::SceneObject> goSweepTemplate, goMask;
    int32_t _countForCurrentSweepRound = 0;
    bool _endSweep = false;
};

}  // namespace Zel::Uncharted::View
