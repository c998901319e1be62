#pragma once

#include <cstdint>

#include "engine/ui/UIDragDropContainer.h"

namespace Zel::Map::View::ArrangeHelper {

// A drop target of the formation screen: a seat (0 to 5), the remove area (-1) or the hero list (999).
class HeroDragDropContainer final : public Engine::UIDragDropContainer {
    ZEL_COMPONENT(HeroDragDropContainer)

public:
    static constexpr int32_t RemoveArea = -1;
    static constexpr int32_t List = 999;

    int32_t seatIndex = List;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;
};

}  // namespace Zel::Map::View::ArrangeHelper
