#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::Activity::View {

// The tally text of the prizes a wheel has won ("prizeInfo"): one line per prize, in the order of first win.
class ActivityTurnTablePrizeTemplate final : public Engine::Component {
    ZEL_COMPONENT(ActivityTurnTablePrizeTemplate)

public:
    Engine::Ref<Engine::UILabel> prizeInfo;
    bool isInit = false;
    uint32_t activityID = 0;

    // The first call only: takes the activity and renders.
    void Init(uint32_t actID);
    void UpdateInfo(uint32_t actID);

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
