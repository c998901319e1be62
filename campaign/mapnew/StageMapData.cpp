/*
 * Turns a chapter map layout into four point lists, either from stored JSON or from a scene tree.
 * Load builds the asset path and hands the bytes to Parse, which reads each list through
 * ReadPoints; FromTransform fills the same lists through Capture. A list without a source stays
 * nullopt, which is distinct from a list that is present but empty.
 */
#include "campaign/mapnew/StageMapData.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"

using GameBase::MDebug;

namespace Zel::MapNew::Model {

namespace {
// Throws on a point that is not an array of exactly three entries, and the JSON library throws
// when an entry is not a number. Parse catches both, so one bad point refuses the whole layout,
// not just its list.
std::optional<std::vector<Engine::Vector3>> ReadPoints(const nlohmann::json& j, const char* key) {
    if (!j.contains(key))
        return std::nullopt;
    std::vector<Engine::Vector3> points;
    for (const auto& p : j.at(key)) {
        if (!p.is_array() || p.size() != 3)
            throw std::runtime_error(std::string(key) + ": a point wants [x, y, z]");
        points.push_back(Engine::Vector3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>()));
    }
    return points;
}

// Only direct children that are active themselves count, in child order. A null root is treated
// like a missing node.
std::optional<std::vector<Engine::Vector3>> Capture(const Engine::SceneObject* root, const char* name,
                                                    bool error, const char* missing) {
    const Engine::SceneObject* node = root ? root->FindChild(name) : nullptr;
    if (!node) {
        if (error)
            MDebug::LogError(missing);
        else
            MDebug::LogWarning(missing);
        return std::nullopt;
    }
    std::vector<Engine::Vector3> points;
    for (const auto& child : node->children())
        if (child->activeSelf())
            points.push_back(child->localPosition());
    return points;
}
}  // namespace

std::shared_ptr<StageMapData> StageMapData::Parse(std::string_view json) {
    try {
        nlohmann::json j = nlohmann::json::parse(json);
        if (!j.is_object())
            throw std::runtime_error("not an object");
        auto data = std::make_shared<StageMapData>();
        data->routePoints = ReadPoints(j, "routePoints");
        data->stagePoints = ReadPoints(j, "stagePoints");
        data->chestPoints = ReadPoints(j, "chestPoints");
        data->specialStagePoints = ReadPoints(j, "specialStagePoints");
        return data;
    } catch (const std::exception& e) {
        MDebug::LogError(std::string("stage layout refused: ") + e.what());
        return nullptr;
    }
}

// Id 12 is read from "config/stage_data/12".
std::shared_ptr<StageMapData> StageMapData::Load(int32_t layoutId) {
    const std::string path = BASE_PATH + std::to_string(layoutId);
    auto asset = GameBase::Language::Language::Load(path);
    if (!asset) {
        MDebug::LogWarning("stage layout missing: " + path);
        return nullptr;
    }
    return Parse(asset->bytes);
}

// The result is never null: a missing node is logged and leaves its list nullopt. Route and stage
// log an error, chest and spStage only a warning.
std::shared_ptr<StageMapData> StageMapData::FromTransform(const Engine::SceneObject* configRoot,
                                                          Engine::Vector2) {
    auto data = std::make_shared<StageMapData>();
    data->routePoints = Capture(configRoot, "route", true, "未添加路线节点");
    data->stagePoints = Capture(configRoot, "stage", true, "未添加关卡节点");
    data->chestPoints = Capture(configRoot, "chest", false, "未添加宝箱节点");
    data->specialStagePoints = Capture(configRoot, "spStage", false, "未添加独立关卡节点");
    return data;
}

}  // namespace Zel::MapNew::Model
