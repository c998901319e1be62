/*
 * Turns a nearby player's server message into the home town's own record, and derives from such a
 * record the coloured name, the hero row and the wing model name. The wing lookup goes through
 * HeroData, so it shares that function's fallback to hero 1.
 */
#include "home/HomePlayerInfo.h"

#include <algorithm>

#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/WingsData.h"
#include "protocol/proto/login.pb.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Home::Model {

// fashionLv is not filled from the message and stays 0. The flags arrive as numbers, and any
// nonzero value counts as true.
HomePlayerInfo HomePlayerInfo::FromNearby(const Protocol::NearbyPlayer& p) {
    HomePlayerInfo info;
    info.guid = p.charid();
    info.playerName = p.name();
    info.photoId = p.photo();
    info.eGender = static_cast<Game::EGender>(p.gender());
    info.armyGroup = p.guild();
    info.fightingCapacity = p.effect();
    info.isActiveFashion = p.isfashion() != 0;
    // Server numbers beyond the record's width are clamped, not wrapped.
    info.level = static_cast<uint16_t>(std::min<uint32_t>(p.level(), 0xffff));
    // For example 70000 becomes 65535, where a plain cast would give 4464.
    info.vipLevel = static_cast<uint16_t>(std::min<uint32_t>(p.viplevel(), 0xffff));
    info.isFriend = p.isfriend() != 0;
    info.isBlack = p.isblack() != 0;
    info.isApply = p.isapply() != 0;
    // Eight bits here: 300 becomes 255 instead of 44.
    info.starLevel = static_cast<uint8_t>(std::min<uint32_t>(p.star(), 0xff));
    info.wingLv = p.wingslevel();
    info.playerTitle = p.weartitleid();
    info.nationalID = p.nationalid();
    return info;
}

std::string HomePlayerInfo::ColorName() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* own = game ? game->playerInfo() : nullptr;
    // With no game proxy or own player info, the record is treated as another player's.
    if (!own || own->charId != guid)
        return UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByHeroStar(starLevel), playerName);
    auto* heroes = Hero::Model::HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(UI::GameUtil::GetMainHeroId()) : nullptr;
    return hero ? hero->ColorName() : std::string();
}

std::shared_ptr<const Hero::Model::HeroData> HomePlayerInfo::HeroData() const {
    if (auto row = Hero::Model::HeroData::GetHeroData(photoId))
        return row;
    // This can be null too, so callers have to check the result.
    return Hero::Model::HeroData::GetHeroData(1);
}

}  // namespace Zel::Home::Model

namespace Zel::Hero::Model {

// HeroUtil's form for a home-town player: the home town owns the record.
std::string HeroUtil::GetWingsModelName(const Home::Model::HomePlayerInfo& player) {
    auto row = player.HeroData();
    // Level 0 means no wings, and the level is used directly as an index: with three entries,
    // levels 1 and 2 find wings while 3 gives an empty name.
    if (!row || player.wingLv == 0 || player.wingLv >= row->wingsID.size())
        return {};
    auto wings = WingsData::GetWingsData(row->wingsID[player.wingLv]);
    return wings ? wings->wingMod : std::string();
}

}  // namespace Zel::Hero::Model
