#pragma once

#include <string>

#include "engine/Component.h"

namespace Zel::Home {

// An authoring aid a town scene may carry: when enabled it logs the local places of its children as
// "x:y:z;" entries, the text the "HomeRandomPos" setting is made from.
class HomeRandomPosCreater final : public Engine::Component {
    ZEL_COMPONENT(HomeRandomPosCreater)

public:
    // The children's places in child order.
    std::string PositionsText() const;

protected:
    void OnEnable() override;
};

}  // namespace Zel::Home
