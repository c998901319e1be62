#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector.h"
#include "game/CSVElementAttribute.h"

namespace Zel::Home::Model {

// A row of "config/npc": an NPC figure of the home town or a building of the new home.
class NpcData {
public:
    static constexpr const char* PATH = "config/npc";
    static constexpr const char* KEY = "NpcID";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const NpcData>>& GetNpcDataDic();
    static std::shared_ptr<const NpcData> GetNpcData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<NpcData>& Bindings();

    // One of the random sayings, uniformly; 0 when there are none.
    uint32_t GetRandomWordsId() const;

    uint32_t id = 0;
    uint32_t npcNameWordsId = 0;
    Engine::Vector3 position;
    float rotation = 0;  // yaw in degrees
    std::string model;
    std::string weaponModel;
    float modelHeight = 0;
    float modelRadius = 0;
    uint8_t openPanel = 0;
    std::vector<uint32_t> randomWordsIdArr;
    std::vector<float> BoxCenterPosition;  // lenient: unparsable parts are skipped
    std::vector<float> BoxSize;
    std::vector<uint32_t> FunctionIDList;
    float CoreSize = 0;
};

}  // namespace Zel::Home::Model
