#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/EGender.h"

namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Protocol {
class NearbyPlayer;
}

namespace Zel::Home::Model {

// A player walking in the home town: the own player or one of the nearby players of the server's reply.
struct HomePlayerInfo {
    uint64_t guid = 0;
    std::string playerName;
    uint32_t photoId = 0;
    Game::EGender eGender{};
    std::string armyGroup;
    uint64_t fightingCapacity = 0;
    bool isActiveFashion = false;
    uint16_t level = 0;
    uint16_t vipLevel = 0;
    bool isFriend = false;
    bool isBlack = false;
    bool isApply = false;
    uint8_t starLevel = 0;
    uint32_t wingLv = 0;
    uint32_t fashionLv = 0;
    uint32_t playerTitle = 0;
    uint32_t nationalID = 0;

    static HomePlayerInfo FromNearby(const Protocol::NearbyPlayer& p);

    // Another player's name in the colour of his star level; the own player's main hero's coloured name
    // (empty without that hero).
    std::string ColorName() const;
    // The row of the hero the player shows, hero 1 when that id has none.
    std::shared_ptr<const Hero::Model::HeroData> HeroData() const;
};

}  // namespace Zel::Home::Model
