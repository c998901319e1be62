/*
 * Copies an opponent's name, level, icon, VIP level and power out of the protocol message and
 * turns each hero into a HeroInfo, in the same order, so list position remains seat position.
 */
#include "modes/crusade/CrusadeInfo.h"

namespace Zel::Crusade::Model {

CrusadeInfo::CrusadeInfo(uint32_t index, std::shared_ptr<const CrusadeData> row,
                         const Protocol::ClientBattlePlayer& player)
    : data(std::move(row)),
      Index(index),
      PlayerName(player.charname()),
      PlayerLevel(player.charlevel()),
      PlayIcon(player.photo()),
      VipLevel(player.viplevel()),
      FightValue(player.effect64()) {
    for (const Protocol::ClientBattleHero& hero : player.hero())
        CrusadeHeroList.push_back(std::make_shared<Hero::Model::HeroInfo>(hero));
}

}  // namespace Zel::Crusade::Model
