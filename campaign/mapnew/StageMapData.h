#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Vector.h"

namespace Engine {
class SceneObject;
}

namespace Zel::MapNew::Model {

// The stored layout of one chapter map screen: the road, one point per stage node, one per in-map chest and
// the isolated stages. Stored as a JSON text asset with the four lists of [x, y, z] points.
class StageMapData {
public:
    static constexpr const char* BASE_PATH = "config/stage_data/";

    std::optional<std::vector<Engine::Vector3>> routePoints;
    std::optional<std::vector<Engine::Vector3>> stagePoints;
    std::optional<std::vector<Engine::Vector3>> chestPoints;
    std::optional<std::vector<Engine::Vector3>> specialStagePoints;

    // The layout of an id through the language-aware loader; null (logged) when missing or malformed.
    static std::shared_ptr<StageMapData> Load(int32_t layoutId);
    static std::shared_ptr<StageMapData> Parse(std::string_view json);
    // The authoring step: the local positions of the active children of "route", "stage", "chest" and
    // "spStage".
    static std::shared_ptr<StageMapData> FromTransform(const Engine::SceneObject* configRoot,
                                                       Engine::Vector2 viewSize);

    size_t StageCount() const { return stagePoints ? stagePoints->size() : 0; }
    size_t ChestCount() const { return chestPoints ? chestPoints->size() : 0; }
};

}  // namespace Zel::MapNew::Model
