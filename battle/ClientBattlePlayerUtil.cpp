// BattleUtil's reading of the server's battle players into the sides of a battle set-up.

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/BattleStartInfo.h"
#include "battle/ClientBattlePlayerSources.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaInterpreter.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/HeroUtilLua.h"
#include "hero/stats/BattleUtil.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Battle {

using Game::EMapSubType;
using Game::PropertyData;
using GameBase::MDebug;
using Hero::Model::PropertyPair;
using Model::BattleSoldierInfo;
using Model::BattleStartInfo;
using Model::ClientBattlePlayerSources;
using HeroPtr = BattleUtil::HeroPtr;

namespace {

// Size of a side's fighter list. Valid slots are 0 to 5, and a hero naming a higher one is
// skipped.
constexpr size_t kSlots = 6;

// The test comes first because calling an empty std::function throws. The readers are
// thread_local, so one installed on another thread counts as absent here.
PropertyPair Read(const ClientBattlePlayerSources::PairOf& reader,
                  const Protocol::ClientBattlePlayer& player) {
    return reader ? reader(player) : PropertyPair{};
}

// 0 (no override) when the script is missing or fails (logged).
float WorldBossBasePhyAtk(uint32_t parameter, const Protocol::ClientBattleHero& record) {
    // Only a LuaError is turned into 0; any other exception leaves the whole parse.
    try {
        return BattleUtil::CalWorldBossBasePhyAtk(parameter, record);
    } catch (const GameBase::Core::LuaError& e) {
        MDebug::LogError("CalWorldBossBasePhyAtk failed for hero " + std::to_string(record.templateid()) +
                         ": " + e.what());
        return 0;
    }
}

// The tolerance is a millionth of the larger magnitude, but at least 1e-6. Against 0, an attack of
// 0.0000005 counts as zero, while 120 has a tolerance of 0.00012 and counts as a real value.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

const PropertyData& EntryOr(const std::map<uint32_t, PropertyData>& map, uint32_t id) {
    // Static because the function returns a reference: a local empty set would be gone before the
    // caller read it. A found entry is likewise valid only as long as the map it came from.
    static const PropertyData none;
    auto it = map.find(id);
    return it == map.end() ? none : it->second;
}

// The battle's fighter record of one server hero; none (logged) for a hero without a hero row.
std::shared_ptr<BattleSoldierInfo> Fighter(const Protocol::ClientBattleHero& record,
                                           const Hero::Model::HeroFateDetail& fates,
                                           const PropertyData& elseValue, const PropertyData& elsePercent,
                                           int32_t index, bool isEnemy, uint64_t charId) {
    auto hero = std::make_shared<Hero::Model::HeroInfo>(record);
    auto battleHero = Rows::HeroInfo::FromHero(hero);
    if (!battleHero) {
        MDebug::LogWarning("battle player " + std::to_string(charId) + ": hero " +
                           std::to_string(record.templateid()) + " refused (no hero row)");
        return nullptr;
    }
    // The fate maps are keyed by template id, so a hero without an entry gets the empty sets from
    // EntryOr.
    const uint32_t id = hero->TemplateId();
    auto info = std::make_shared<BattleSoldierInfo>(battleHero, EntryOr(fates.fateAdd, id),
                                                    EntryOr(fates.fatePercent, id), elseValue, elsePercent,
                                                    index, isEnemy);
    // The index passed above is the hero's place in the server's list, while this is its formation
    // position. The third hero sent with position 5 has index 2 and formulaIndex 5.
    info->formulaIndex = static_cast<int32_t>(record.postion());
    info->playerCharId = charId;
    return info;
}

}  // namespace

// Either side may be null. That side is then left alone, and its fields in the start record keep
// what they held before.
void BattleUtil::ParseClientBattlePlayer(const Protocol::ClientBattlePlayer* my,
                                         const Protocol::ClientBattlePlayer* enemy,
                                         BattleStartInfo& startInfo, EMapSubType mapSubType,
                                         uint32_t parameter) {
    if (my)
        ParseClientBattlePlayer(*my, startInfo, false, mapSubType, parameter);
    if (enemy)
        ParseClientBattlePlayer(*enemy, startInfo, true, mapSubType, parameter);
}

// Fills one side of the start record. The header, bonus pairs and both soldier lists are
// overwritten, so parsing a side again replaces its earlier result. Fates and the shared bonus
// sums must be ready before the fighter loops, because each Fighter call receives them.
void BattleUtil::ParseClientBattlePlayer(const Protocol::ClientBattlePlayer& player,
                                         BattleStartInfo& startInfo, bool isEnemy, EMapSubType mapSubType,
                                         uint32_t parameter) {
    BattleStartInfo& r = startInfo;
    const uint64_t charId = player.charid();

    // Side header.
    if (isEnemy)
        r.enemyFightingCapacity(player.effect64());
    else
        r.myFightingCapacity(player.effect64());
    (isEnemy ? r.enemyPlayerName : r.myPlayerName) = player.charname();
    (isEnemy ? r.enemyServerName : r.myServerName) = player.server_name();
    (isEnemy ? r.enemyPhotoId : r.myPhotoId) = player.photo();

    // Account-wide bonuses: kept on the start record, where the stat pipeline reads them while the battle
    // runs.
    const PropertyPair rank = Read(ClientBattlePlayerSources::officialRank, player);
    const PropertyPair guild = Read(ClientBattlePlayerSources::guildSkills, player);
    const PropertyPair god = Read(ClientBattlePlayerSources::godWeapons, player);
    // Stays empty when there is no cheer id, the function is closed for an enemy, no reader is
    // installed or the id has no row.
    PropertyPair support;
    if (player.cheerid() != 0) {
        Game::GameProxy* game = Game::GameProxy::Instance();
        // My side's cheer id needs no further check. An enemy's counts only if the game proxy
        // exists and reports SupportAssist as open.
        const bool open =
            !isEnemy || (game && game->FunctionIsOpen(Game::FunctionType::SupportAssist, false));
        if (open && ClientBattlePlayerSources::cheerRow)
            if (auto row = ClientBattlePlayerSources::cheerRow(player.cheerid()))
                support = *row;
    }
    const PropertyPair title =
        player.activetitleid_size() > 0 ? Read(ClientBattlePlayerSources::titles, player) : PropertyPair{};
    auto store = [](PropertyData& value, PropertyData& percent, const PropertyPair& pair) {
        value = pair.value;
        percent = pair.percent;
    };
    // Empty pairs are stored as well, which clears any bonus left in the record from an earlier
    // parse.
    if (isEnemy) {
        store(r.enemyOfficialRankPDValue, r.enemyOfficialRankPDPercent, rank);
        store(r.enemyGuildSkillPDValue, r.enemyGuildSkillPDPercent, guild);
        store(r.enemyGodWeaponPDValue, r.enemyGodWeaponPDPercent, god);
        store(r.enemySupportBonusPDValue, r.enemySupportBonusPDPercent, support);
        store(r.enemyPlayerTitleBonusPDValue, r.enemyPlayerTitleBonusPDPercent, title);
    } else {
        store(r.myOfficialRankPDValue, r.myOfficialRankPDPercent, rank);
        store(r.myGuildSkillPDValue, r.myGuildSkillPDPercent, guild);
        store(r.myGodWeaponPDValue, r.myGodWeaponPDPercent, god);
        store(r.mySupportBonusPDValue, r.mySupportBonusPDPercent, support);
        store(r.myPlayerTitleBonusPDValue, r.myPlayerTitleBonusPDPercent, title);
    }

    BattleStartInfo::SoldierList& fighters = isEnemy ? r.enemySoldierInfoList : r.mySoldierInfoList;
    BattleStartInfo::SoldierList& supports =
        isEnemy ? r.enemySupportSoldierInfoList : r.mySupportSoldierInfoList;
    // Six null entries let the list be indexed by slot, so a slot that no hero takes remains null
    // and readers must expect that.
    fighters.assign(kSlots, nullptr);
    supports.clear();

    // Fates: support heroes count for the formation's fates.
    std::vector<HeroPtr> team, supportTeam;
    // Every hero sent counts for the fates, even one that the fighter loop later refuses for its
    // slot. Assist heroes get separate HeroInfo objects in team and supportTeam.
    for (const auto& h : player.hero()) team.push_back(std::make_shared<Hero::Model::HeroInfo>(h));
    for (const auto& h : player.assist_hero()) team.push_back(std::make_shared<Hero::Model::HeroInfo>(h));
    for (const auto& h : player.assist_hero())
        supportTeam.push_back(std::make_shared<Hero::Model::HeroInfo>(h));
    Hero::Model::HeroFateDetail fates;
    Hero::Model::HeroUtil::CalHeroFateDetail(team, supportTeam, fates);

    // The mode's bonus.
    PropertyPair mode;
    using E = EMapSubType;
    if (mapSubType == E::Arena || mapSubType == E::Expedition || mapSubType == E::WorldBoss ||
        mapSubType == E::Guild_War) {
        // A VIP level without data leaves the mode's bonus empty.
        if (auto vip = Game::VipData::GetVipData(player.viplevel())) {
            const Game::VipData& v = *vip;
            // Order matters: base value, added value, base percent, added percent. The two
            // CalProperty calls below read the sets by these places.
            const PropertyData* sets[4] = {};
            switch (mapSubType) {
                case E::Arena:
                    sets[0] = &v.arenaBattleBaseValue, sets[1] = &v.arenaBattleAddValue;
                    sets[2] = &v.arenaBattleBasePercent, sets[3] = &v.arenaBattleAddPercent;
                    break;
                case E::Expedition:
                    sets[0] = &v.bloodyBattleBaseValue, sets[1] = &v.bloodyBattleAddValue;
                    sets[2] = &v.bloodyBattleBasePercent, sets[3] = &v.bloodyBattleAddPercent;
                    break;
                case E::WorldBoss:
                    sets[0] = &v.worldBossBattleBaseValue, sets[1] = &v.worldBossBattleAddValue;
                    sets[2] = &v.worldBossBattleBasePercent, sets[3] = &v.worldBossBattleAddPercent;
                    break;
                // Only Guild_War gets here, since the outer condition admits just four modes. A
                // mode added to that condition needs its own case, or it would silently receive
                // the guild war sets.
                default:
                    sets[0] = &v.guildWarBaseValue, sets[1] = &v.guildWarAddValue;
                    sets[2] = &v.guildWarBasePercent, sets[3] = &v.guildWarAddPercent;
                    break;
            }
            mode.value = PropertyData::CalProperty(*sets[0], *sets[1], 1);
            mode.percent = PropertyData::CalProperty(*sets[2], *sets[3], 1);
        }
    } else if (mapSubType == E::GodChallenge && !isEnemy) {
        // The defaults, hero 0 and both factors 1, stand when there is no reader or no row.
        Model::GodChallengeBonus row;
        if (ClientBattlePlayerSources::godChallengeRow)
            if (auto found = ClientBattlePlayerSources::godChallengeRow(r))
                row = *found;
        r.godChallengeSpecificHeroId = row.godChallengeSpecificHeroId;
        // Cleared first, so a repeated parse does not pile up skill ids. Combo ids without a row
        // are left out below.
        r.godChallengeSpecificSkillIds.clear();
        if (row.godChallengeSpecificHeroId != 0) {
            if (auto heroRow = Hero::Model::HeroData::GetHeroData(row.godChallengeSpecificHeroId))
                for (uint32_t comboId : heroRow->combosSkillIDArr)
                    if (auto combo = Hero::Model::ComboSkillData::GetComboSkillData(comboId))
                        r.godChallengeSpecificSkillIds.push_back(combo->skillID);
            // The row's factors apply only when it names a hero. A row with hero 0 and a factor of
            // 1.5 still ends with both factors at 1.
            r.godChallengeIncreasingDmg = row.godHeroFinalDamageBonus;
            r.godChallengeDecreasingDmg = row.notGodHeroFinalDamageBonus;
        } else {
            r.godChallengeIncreasingDmg = 1;
            r.godChallengeDecreasingDmg = 1;
        }
    }

    // Costume collection of the heroes whose costume the player owns.
    PropertyPair costume;
    if (player.fashionhero_size() > 0) {
        // These heroes are built from the owned ids only to be summed; they never join the team or
        // the fighter lists.
        std::vector<HeroPtr> dressed;
        for (uint32_t id : player.fashionhero()) {
            auto h = std::make_shared<Hero::Model::HeroInfo>(id, 1, 1);
            h->isActivateFashion = true;
            dressed.push_back(std::move(h));
        }
        auto sum = Hero::Model::HeroUtilLua::GetFashionTotalCollectProperData(dressed);
        // The first element holds the flat values and the second the percents, matching the order
        // of the pair.
        costume = {sum[0], sum[1]};
    }

    const PropertyPair uncharted =
        mapSubType == E::Uncharted ? Read(ClientBattlePlayerSources::unchartedBuffs, player) : PropertyPair{};

    // One sum serves all fighters and supports of the side. Rank, guild, god weapon, support and
    // title bonuses stay out because they are already on the start record, and adding them here
    // would count them twice.
    const PropertyData elseValue = mode.value + costume.value + uncharted.value;
    const PropertyData elsePercent = mode.percent + costume.percent + uncharted.percent;
    const bool worldBoss = mapSubType == E::WorldBoss;
    for (int i = 0; i < player.hero_size(); ++i) {
        const Protocol::ClientBattleHero& record = player.hero(i);
        // Must come before the slot is used as an index, as the list has exactly six entries. A
        // hero in slot 6 is logged and skipped.
        if (record.postion() >= kSlots) {
            MDebug::LogWarning("battle player " + std::to_string(charId) + ": hero " +
                               std::to_string(record.templateid()) + " refused (slot " +
                               std::to_string(record.postion()) + " is not 0 to 5)");
            continue;
        }
        // The script is asked only for my side in a world boss battle. Elsewhere the 0 means no
        // override, as it does after a script failure.
        const float attack = worldBoss && !isEnemy ? WorldBossBasePhyAtk(parameter, record) : 0.0f;
        const bool override = !Approximately(attack, 0);
        auto info = Fighter(record, fates, elseValue, elsePercent, i, isEnemy, charId);
        // A refused hero leaves its slot as it was: null, or held by an earlier hero with the same
        // position.
        if (!info)
            continue;
        if (override) {
            // The script's value is the hero's physical attack, untouched by bonuses.
            info->propertyData.basePhyAtk = attack;
            // The fate sets are held by pointer and may be absent, unlike the else sets cleared
            // below. With a script value of 5000, the hero's own attack becomes 5000 and the fate
            // and else parts become 0, while other properties keep their bonuses.
            if (info->fatePDValue)
                info->fatePDValue->basePhyAtk = 0;
            if (info->fatePDPercent)
                info->fatePDPercent->basePhyAtk = 0;
            info->elsePDValue.basePhyAtk = 0;
            info->elsePDPercent.basePhyAtk = 0;
        }
        if (fighters[record.postion()])
            MDebug::LogWarning("battle player " + std::to_string(charId) + ": slot " +
                               std::to_string(record.postion()) + " named twice; the later hero takes it");
        // Assigning last means that the later of two heroes naming one slot stays. The move
        // empties info, so changes to the fighter belong above this line.
        fighters[record.postion()] = std::move(info);
    }
    // World boss sides end with no supports, since the list was cleared earlier, yet their assist
    // heroes have already counted for the fates.
    if (worldBoss)
        return;
    // Supports are appended without a slot check, so a refused one leaves no gap. If the first of
    // three is refused, the list holds two entries whose indexes are still 1 and 2.
    for (int i = 0; i < player.assist_hero_size(); ++i) {
        auto info = Fighter(player.assist_hero(i), fates, elseValue, elsePercent, i, isEnemy, charId);
        if (info)
            supports.push_back(std::move(info));
    }
}

}  // namespace Zel::Battle
