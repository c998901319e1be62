#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "modes/plant/PlantInfo.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
}  // namespace Engine

namespace Zel::Plant::ObjController {

// An object of the farm scene the player taps: the well ("WorldTree_shuijin"), the notice board ("broad") or
// a ground (named by its id). A tap opens the well or the board, reclaims, sows, harvests or selects the
// ground; a growing ground counts down to its ripeness and then asks the layout to redraw it.
class FarmObjControl final : public Engine::Component {
    ZEL_COMPONENT(FarmObjControl)

public:
    static constexpr const char* WELL = "WorldTree_shuijin";
    static constexpr const char* BOARD = "broad";
    static constexpr const char* WELL_VIEW = "ui/plant/plant_well_view";
    static constexpr const char* NOTICE_VIEW = "ui/plant/plant_notice_view";
    static constexpr const char* FRIEND_NOTICE_VIEW = "ui/plant/plant_friendNotice_view";
    static constexpr uint32_t WordWellFull = 18010037, WordNoHelpLeft = 18010039, WordReclaimCost = 18010017;

    using UpdateOneGround = Engine::Event<std::shared_ptr<Model::FarmInfo>, Engine::SceneObject*>;
    static thread_local UpdateOneGround refreshOneGroundDelegate;

    Engine::Ref<Engine::SceneObject> m_kekaiken, m_kebozhong, m_timeObj;
    Engine::Ref<Engine::UILabel> m_timeLabel;
    Engine::Ref<Engine::UIProgressBar> m_timeSlider;
    bool canHarvest = false;
    std::shared_ptr<Model::FarmInfo> curFarmInfo;

    // A press that began and ended on the object.
    void Tap();
    void StartTime();
    // The views over the farm that swallow a tap.
    static bool AnyFarmViewOpen();

protected:
    void Awake() override;

private:
    Engine::Task StartTimer();
    std::shared_ptr<Model::FarmInfo> Ground();
    void TapWell();
    void TapGround();
};

}  // namespace Zel::Plant::ObjController
