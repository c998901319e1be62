/*
 * Builds a hero from a template or a server record and derives what the rest of the game reads
 * from it: names, unlocked skills, master rows, worn suits and awakening items. The record
 * constructors copy the plain fields first and derive last, because the skill list depends on the
 * strengthen level and the master rows on the worn pieces. Changing those fields later does not
 * refresh the derived ones; the matching Set method has to run again. The template row in `data`
 * may be null, which the methods that read it check for.
 */
#include "hero/model/HeroInfo.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/equip/EquipNewGoalData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroColor.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Hero::Model {

using Game::PropertyData;

namespace {
// Saturates instead of wrapping: 70000 becomes 65535, where a plain cast would give 4464.
uint16_t ClampLevel(uint32_t level) {
    return static_cast<uint16_t>(std::min<uint32_t>(level, std::numeric_limits<uint16_t>::max()));
}
}  // namespace

HeroInfo::HeroInfo(uint32_t id) : HeroInfo(id, 1, 0) {}

// The strengthen level is set before the skills, which unlock by it. Without a template row the
// star stays 0 and the skill list empty. No server skill levels exist here, so each unlocked skill
// gets level 1.
HeroInfo::HeroInfo(uint32_t id, uint32_t lv, uint32_t strengthenLevel)
    : data(HeroData::GetHeroData(id)), templateId(id), level(ClampLevel(lv)) {
    StrengthenLevel(strengthenLevel);
    if (data)
        StarLevel(data->baseStar);
    SetHeroSkillInfo();
}

HeroInfo::HeroInfo(const Protocol::ClientHeroInfo& r)
    : data(HeroData::GetHeroData(r.templateid())), templateId(r.templateid()), guid(r.templateid()) {
    level = ClampLevel(r.level());
    exp = r.exp();
    StarLevel(r.evolutionlevel());
    StrengthenLevel(r.forcelevel());
    HuaShenLevel(r.deificationlevel());
    wingsLevel = r.wingslevel();
    wingsRate = r.wingsrate();
    isActivateFashion = r.fashionid() != 0;
    fashionLv = r.fashion_lv();
    awakeLevel = r.wakelevel();
    awakeItemList.assign(r.wakeequips().begin(), r.wakeequips().end());
    if (r.has_property())
        SetAwakeAttributes(r.property());
    heroName = r.heroname();
    for (const auto& s : r.sources())
        sources.emplace_back(static_cast<Game::EGameResType>(s.sourcetype()), s.sourceid(), s.sourcenum());
    for (const auto& e : r.equip()) equip.emplace_back(e);
    skillLevels.assign(r.skilllevel().begin(), r.skilllevel().end());
    comboSkill.assign(r.comboskill().begin(), r.comboskill().end());
    fateIds.assign(r.fateid().begin(), r.fateid().end());
    // Each piece is marked with its wearer, so guid must already be set; the initializer list does
    // that.
    for (const auto& piece : r.equipnewlist()) {
        auto info = std::make_shared<EquipNewInfo>(piece);
        info->isEquippedOnHeroId = guid;
        equipNewList.push_back(std::move(info));
    }
    SetHeroSkillInfo();
    // Rows and recorded levels are filled together, so masters already reached when the record
    // arrives do not look newly reached later.
    ReSetMasterLevel();
}

HeroInfo::HeroInfo(const Protocol::ClientBattleHero& r)
    : data(HeroData::GetHeroData(r.templateid())), templateId(r.templateid()), guid(r.templateid()) {
    level = ClampLevel(r.level());
    StarLevel(r.evolutionlevel());
    StrengthenLevel(r.forcelevel());
    HuaShenLevel(r.deificationlevel());
    wingsLevel = r.wingslevel();
    isActivateFashion = r.isfashion() != 0;
    fashionLv = r.fashion_lv();
    awakeLevel = r.wakelevel();
    awakeItemList.assign(r.wakeequips().begin(), r.wakeequips().end());
    if (r.has_property())
        SetAwakeAttributes(r.property());
    // The 64-bit power wins when the record carries it; the older field is only the fallback.
    power = r.has_effect64() ? r.effect64() : r.effect();
    heroName = r.heroname();
    for (const auto& e : r.equip()) equip.emplace_back(e);
    skillLevels.assign(r.skilllevel().begin(), r.skilllevel().end());
    for (const auto& piece : r.equipnew()) {
        auto info = std::make_shared<EquipNewInfo>(piece);
        info->isEquippedOnHeroId = guid;
        equipNewList.push_back(std::move(info));
    }
    if (!r.attr().empty()) {
        // A refused text leaves configPD empty, so SetProperData then accepts a computed set for
        // this hero like for any other.
        configPD = PropertyData::PasePropertyDataFromString(r.attr());
        if (!configPD)
            GameBase::MDebug::LogWarning("hero " + std::to_string(templateId) + ": attribute text refused");
    }
    SetHeroSkillInfo();
    ReSetMasterLevel();
}

// The delegated constructor has already set the base star and the level 1 skills, which is what
// remains if the method returns early.
HeroInfo::HeroInfo(const Protocol::ClientRaidTeamInfo& member) : HeroInfo(member.photo(), 1, 0) {
    guid = member.photo();
    heroName = member.charname();
    if (member.hero_size() == 0) {
        // The server always sends one raid hero; without it the portrait keeps the template's initial values.
        GameBase::MDebug::LogWarning("raid member " + std::to_string(member.charid()) +
                                     " carries no raid hero");
        return;
    }
    const Protocol::ClientRaidTeamHeroInfo& first = member.hero(0);
    StarLevel(first.evolutionlevel());
    StrengthenLevel(first.forcelevel());
    wingsLevel = first.wingslevel();
    isActivateFashion = first.isfashion() != 0;
    fashionLv = first.fashion_lv();
    // Runs a second time because the strengthen level just copied may unlock skills that level 0
    // did not.
    SetHeroSkillInfo();
}

std::shared_ptr<HeroInfo> HeroInfo::GetMockInitHeroInfo(uint32_t id) {
    return std::make_shared<HeroInfo>(id);
}

// The copy constructor duplicates only the pointers in equipNewList, so without the loop a later
// change to a worn piece would show in the "before" copy too. The template row and the master rows
// stay shared; they are held as const.
std::shared_ptr<HeroInfo> HeroInfo::Copy() const {
    auto copy = std::make_shared<HeroInfo>(*this);
    for (auto& piece : copy->equipNewList)
        if (piece)
            piece = std::make_shared<EquipNewInfo>(*piece);
    return copy;
}

// A heroStarMax of 0 means no limit is set; the value is then held only by the 8-bit field, at
// 255.
void HeroInfo::StarLevel(uint32_t value) {
    const uint32_t max = Game::GameData::GetGameData().heroStarMax;
    if (max > 0)
        value = std::min(value, max);
    m_starLevel = static_cast<uint8_t>(std::min<uint32_t>(value, std::numeric_limits<uint8_t>::max()));
}

void HeroInfo::HuaShenLevel(uint32_t value) {
    m_huaShenLevel = std::min(value, HuaShenLevelMax);
}

std::string HeroInfo::RealName() const {
    if (!heroName.empty())
        return heroName;
    return data ? data->Name() : std::string();
}

std::string HeroInfo::ColorName() const {
    return HeroColor::Wrap(StarLevel(), RealName());
}

std::string HeroInfo::NameAtStrengthen(uint32_t strengthenLevel) const {
    std::string name = RealName();
    if (strengthenLevel > 0)
        name += " +" + std::to_string(strengthenLevel);
    return HeroColor::Wrap(StarLevel(), name);
}

std::string HeroInfo::FullName() const {
    return NameAtStrengthen(StrengthenLevel());
}

// At the maximum the current level is shown again: with a maximum of 10, level 3 gives +4 and
// level 10 stays +10. Without a template row the maximum counts as 0, so the level never moves.
std::string HeroInfo::FullNameNextStrengthenLv() const {
    const uint32_t max = data ? data->strengthenLevelMax : 0;
    const uint32_t next = StrengthenLevel() >= max ? StrengthenLevel() : StrengthenLevel() + 1u;
    return NameAtStrengthen(next);
}

// Level 0 is tested first because subtracting from it would wrap; level 1 gives 0 and so a name
// without a suffix.
std::string HeroInfo::FullNamePrevStrengthenLv() const {
    return NameAtStrengthen(StrengthenLevel() == 0 ? 0 : StrengthenLevel() - 1u);
}

std::string HeroInfo::GetWeaponModel(bool fashion) const {
    if (!data)
        return {};
    return fashion ? data->weaponModel_B : data->weaponModel_A;
}

// A fixed server set replaces whatever was computed. For other heroes an empty argument changes
// nothing, so the last stored attributes survive.
void HeroInfo::SetProperData(std::optional<PropertyData> computed) {
    if (configPD) {
        heroPD = configPD;
        return;
    }
    if (computed)
        heroPD = std::move(computed);
}

// Must run again after the strengthen level or skillLevels change, since the list is a snapshot of
// both.
void HeroInfo::SetHeroSkillInfo() {
    skillInfoList.clear();
    if (!data)
        return;
    for (size_t i = 0; i < data->skillIdArr.size(); ++i) {
        auto skill = SkillData::GetSkillData(data->skillIdArr[i]);
        if (!skill || skill->needHeroStrengthenLv > StrengthenLevel())
            continue;
        // The position in the template's list also indexes skillLevels, so a locked skill before
        // this one does not shift the levels. A missing or zero level counts as 1.
        const uint32_t lv = i < skillLevels.size() ? std::max<uint32_t>(skillLevels[i], 1) : 1;
        skillInfoList.push_back({std::move(skill), ClampLevel(lv)});
    }
}

void HeroInfo::SetAwakeAttributes(const Protocol::WakeAttr& attributes) {
    awakeValue.Reset();
    awakePercent.Reset();
    PropertyData::ReadProperties(attributes.prop(), awakeValue, awakePercent);
}

std::shared_ptr<const EquipNewGoalData> HeroInfo::GetMasterData(uint32_t kind) const {
    if (kind < 1 || kind > MasterKinds)
        return nullptr;
    return m_masterData[kind - 1];
}

uint32_t HeroInfo::GetMasterLevel(uint32_t kind) const {
    if (kind < 1 || kind > MasterKinds)
        return 0;
    return m_masterLevel[kind - 1];
}

// Picks one goal row per kind from the weakest piece of a group: parts 1 to 4 for kinds 1, 2 and
// 5, parts 5 and 6 for kinds 3, 4 and 6. Strengthen levels 12, 9, 15 and 10 look up kind 1 with 9.
// An incomplete group has no row. Only the rows change here; the recorded levels wait for
// UpdateMasterLevel.
void HeroInfo::SetMasterInfo() {
    std::vector<const EquipNewInfo*> equipGroup, treasureGroup;
    for (const auto& piece : equipNewList) {
        if (!piece)
            continue;
        const uint32_t part = piece->Part();
        if (part >= 1 && part <= 4)
            equipGroup.push_back(piece.get());
        if (part == 5 || part == 6)
            treasureGroup.push_back(piece.get());
    }
    // An empty group would yield the largest uint32_t, so the table below calls this only for a
    // full group.
    auto minOf = [](const std::vector<const EquipNewInfo*>& group, auto value) {
        uint32_t least = std::numeric_limits<uint32_t>::max();
        for (const EquipNewInfo* piece : group) least = std::min(least, value(*piece));
        return least;
    };
    auto streng = [](const EquipNewInfo& p) { return p.equipStrengthenLevel; };
    auto refine = [](const EquipNewInfo& p) { return p.equipRefine; };
    auto quality = [](const EquipNewInfo& p) { return p.Quality(); };
    const bool equipFull = equipGroup.size() == 4;
    const bool treasureFull = treasureGroup.size() == 2;
    struct Kind {
        uint32_t kind;
        bool complete;
        uint32_t value;
    };
    const Kind kinds[] = {
        {1, equipFull, equipFull ? minOf(equipGroup, streng) : 0},
        {2, equipFull, equipFull ? minOf(equipGroup, refine) : 0},
        {3, treasureFull, treasureFull ? minOf(treasureGroup, streng) : 0},
        {4, treasureFull, treasureFull ? minOf(treasureGroup, refine) : 0},
        {5, equipFull, equipFull ? minOf(equipGroup, quality) : 0},
        {6, treasureFull, treasureFull ? minOf(treasureGroup, quality) : 0},
    };
    for (const Kind& k : kinds) {
        m_masterData[k.kind - 1] =
            k.complete ? EquipNewUtil::GetEquipNewGoalData(k.value, static_cast<EEquipNewGoalType>(k.kind))
                       : nullptr;
    }
    SetSuitInfo();
}

// Counts template ids, not pieces: two copies of one piece count once. A piece counts only if its
// suit's own list names it too. Suits without a counted piece have no entry in the map.
void HeroInfo::SetSuitInfo() {
    m_suitInfo.clear();
    std::map<uint32_t, std::vector<uint32_t>> worn;
    for (const auto& piece : equipNewList) {
        if (!piece || !piece->data || piece->data->suitID == 0)
            continue;
        auto suit = EquipNewSuitData::GetEquipNewSuitDataDic(piece->data->suitID);
        if (!suit ||
            std::find(suit->suitArr.begin(), suit->suitArr.end(), piece->TemplateId()) == suit->suitArr.end())
            continue;
        auto& ids = worn[suit->suitID];
        if (std::find(ids.begin(), ids.end(), piece->TemplateId()) == ids.end())
            ids.push_back(piece->TemplateId());
    }
    for (const auto& [suit, ids] : worn) m_suitInfo[suit] = static_cast<uint32_t>(ids.size());
}

// Records the level of the row found by the last SetMasterInfo and does not look it up again, so
// that call must come first. No row records 0, which lowers the level when a group is broken up.
void HeroInfo::UpdateMasterLevel(uint32_t kind) {
    if (kind < 1 || kind > MasterKinds)
        return;
    const auto& row = m_masterData[kind - 1];
    m_masterLevel[kind - 1] = row ? row->goalLevel : 0;
}

// The current level is itself the index of the next step: level 0 reads entry 0, and with 50
// entries level 50 has none left. The pointer leads into the template row, so it must not outlive
// that row.
const std::vector<Game::GameResData>* HeroInfo::GetWakeNeedEquipResList() const {
    if (!data || awakeLevel >= data->wakeItemList.size())
        return nullptr;
    return &data->wakeItemList[awakeLevel];
}

// An item is matched by its id alone; the amount it asks for plays no part. The result is also
// empty when there is no template row.
std::vector<Game::GameResData> HeroInfo::GetWakeMissingEquipResList() const {
    std::vector<Game::GameResData> missing;
    if (const auto* items = GetWakeNeedEquipResList())
        for (const Game::GameResData& item : *items)
            if (std::find(awakeItemList.begin(), awakeItemList.end(), item.subId) == awakeItemList.end())
                missing.push_back(item);
    return missing;
}

}  // namespace Zel::Hero::Model
