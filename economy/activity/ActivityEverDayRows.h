#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "economy/activity/ClientActivityPtr.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UISprite;
}  // namespace Engine

namespace Zel::Activity::View {

// What the two VIP daily pages share: the rows they show, the VIP digits and the progress to the next level.
struct ActivityEverDayRows {
    static constexpr uint32_t MaxVipLevel = 15;

    // 1 + the leading entries of values, from entry 0, that are at most the level.
    static int32_t GetMaxShowCount(const Protocol::ClientActivity& data, uint32_t level);
    // The rows of the player's VIP level and the next one, claimable rows first.
    static std::vector<Model::ClientData> Rows(const Protocol::ClientActivity& data, uint32_t level);
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade, Engine::UISprite* unit);

    // The bar towards the next VIP level and the experience still missing; full and 0 at the top level, for a
    // next level without a table row and for experience already past it.
    struct Progress {
        float bar = 1;
        uint32_t missing = 0;
    };
    static Progress VipProgress(uint32_t level, uint32_t exp);

    // Rebuilds the grid from the template: one shown copy per row, filled by `fill`.
    static void BuildGrid(Engine::UIGrid* grid, Engine::SceneObject* rowTemplate,
                          const std::vector<Model::ClientData>& rows,
                          const std::function<void(Engine::SceneObject*, const Model::ClientData&)>& fill);
};

}  // namespace Zel::Activity::View
