#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/model/HeroInfo.h"
#include "modes/crusade/CrusadeData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Crusade::Model {

// One opponent level of the current page: the level's row and the team holding it, as the server sent it.
class CrusadeInfo {
public:
    CrusadeInfo(uint32_t index, std::shared_ptr<const CrusadeData> row,
                const Protocol::ClientBattlePlayer& player);

    std::shared_ptr<const CrusadeData> data;
    uint32_t Index = 0;
    std::string PlayerName;
    uint32_t PlayerLevel = 0;
    uint32_t PlayIcon = 0;
    uint32_t VipLevel = 0;
    // In the server's order; a hero of guid 0 marks an empty seat.
    std::vector<std::shared_ptr<Hero::Model::HeroInfo>> CrusadeHeroList;
    std::vector<std::shared_ptr<Hero::Model::HeroInfo>> SupportHeroList;
    uint64_t FightValue = 0;
};

}  // namespace Zel::Crusade::Model
