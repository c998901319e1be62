#pragma once

#include <string>
#include <vector>

#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class UIGrid;
}  // namespace Engine

namespace Zel::Activity::View {

// Small steps the activity pages share.
struct ActivityPages {
    // Empties the grid, adds one reward icon per source (tip, touch and count shown) at that scale in
    // percent, and lays the grid out.
    static void FillRewards(Engine::UIGrid* grid, const std::vector<Protocol::ClientSource>& sources,
                            float scale, bool showName = false);
    // The recharge window, when the recharge function is open; else nothing.
    static void OpenRechargeShop();
    // Hundredths of a currency unit as shown: whole units for a multiple of 100, else two decimals.
    static std::string PriceText(uint32_t hundredths);
};

}  // namespace Zel::Activity::View
