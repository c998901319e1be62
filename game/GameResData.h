#pragma once

#include <cstdint>
#include <string>

#include "game/EGameResType.h"

namespace Zel::Protocol {
class ClientSource;
}

namespace Zel::Game {

// A reward or cost: kind, sub id (an EBaseResType number for RES, otherwise a config id) and count. In config
// cells it is written "type:subId:count"; several are joined by ";".
class GameResData {
public:
    GameResData() = default;
    GameResData(EGameResType type, uint32_t subId, uint32_t count)
        : eGameResType(type), subId(subId), count(count) {}
    explicit GameResData(const Protocol::ClientSource& source) { SetGameResData(source); }
    virtual ~GameResData() = default;

    // Copies sourceType, sourceId and sourceNum into type, sub id and count.
    void SetGameResData(const Protocol::ClientSource& source);
    GameResData Clone() const { return *this; }

    bool operator==(const GameResData& other) const {
        return eGameResType == other.eGameResType && subId == other.subId && count == other.count &&
               critMark == other.critMark;
    }
    // "type:subId:count", the cell form.
    std::string ToString() const;

    EGameResType eGameResType = EGameResType::Null;
    uint32_t subId = 0;
    uint32_t count = 0;
    // The reward mark some rewards carry (a critical draw, for instance); empty otherwise.
    std::string critMark;
};

}  // namespace Zel::Game
