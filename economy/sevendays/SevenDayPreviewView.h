#pragma once

#include <cstdint>

#include "economy/sevendays/SevenDayType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::SevendaysAward::View {

// The login and goal rewards of a seven-day event's day that has not come yet.
class SevenDayPreviewView final : public Engine::Component {
    ZEL_COMPONENT(SevenDayPreviewView)

public:
    static constexpr const char* PATH = "ui/sevendays_award/seven_day_preview_view";
    static constexpr uint32_t WordTitle = 135000034;
    static constexpr uint32_t WordLoginTitle = 135000035;
    static constexpr uint32_t WordTaskTitle = 135000036;
    static constexpr uint32_t WordTips = 135000037;

    // Day 1 to 7 of the event of `viewType`; a day without a preview row leaves both grids empty.
    void SetData(uint32_t day, SevenDayType viewType);
    void ClickCloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> labelTitle, labelLoginTitle, labelTaskTitle, labelTips;
    Engine::Ref<Engine::UIGrid> gridLoginReward, gridTaskReward;
};

}  // namespace Zel::SevendaysAward::View
