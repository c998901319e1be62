#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Battle::Model {

// A place: position and rotation relative to a side's root node.
struct MTransform {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
};

struct BattleStageData {
    std::vector<MTransform> heroMTList;     // my slots 0 to 5 for this stage
    std::vector<MTransform> monsterMTList;  // wave slot i stands at entry i
    MTransform cameraMT;
    MTransform cameraRotateMT;
};

// The battle map asset: where both sides stand at start, in each stage and after victory. Stored as JSON
// ("config/battle_map_data/<file>") with the fields in this order; a place is {"p":[x,y,z],"r":[x,y,z,w]}.
class BattleMapData {
public:
    static constexpr const char* BASE_PATH = "config/battle_map_data/";

    std::vector<MTransform> heroBornMTList;
    MTransform cameraBornMT;
    std::vector<MTransform> heroWinMTList;
    MTransform cameraWinMT;
    std::vector<BattleStageData> battleStageDataList;

    // Authoring conversion from a scene-node tree ("hero_born", "camera_born", "hero_win", "camera_win",
    // "stages/<n>/{hero,monster,camera,camerarotate}"); missing nodes leave their parts empty.
    static std::shared_ptr<BattleMapData> FromTransform(const Engine::SceneObject* root);
    // Reads the JSON form; none (logged) for malformed text or a map without 6 born places and a stage.
    static std::shared_ptr<BattleMapData> Parse(std::string_view json);
    // BASE_PATH + file through the resources; none (logged) when missing or malformed.
    static std::shared_ptr<BattleMapData> Load(std::string_view file);
};

}  // namespace Zel::Battle::Model
