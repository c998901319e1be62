#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Zel::EquipNew::View {

// Opens the equipment detail screen for the function windows of strengthening and refining: with a piece's
// guid as the value, on the tab the function and the refine mode choose.
class EquipNewWindows final : public Engine::Component {
    ZEL_COMPONENT(EquipNewWindows)

public:
    // The tab a function opens the detail screen on; -1 when it opens something else.
    static int32_t TabFor(uint32_t functionType, uint8_t refineMode);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_registered = false;
};

}  // namespace Zel::EquipNew::View
