/*
 * Keeps each owned piece once, by guid, in m_equips; heroNewEquipDic and each hero's own
 * equipNewList share those same objects, and isEquippedOnHeroId on the piece names its wearer.
 * These records have to agree, so putting on and taking off go through Detach, which clears them
 * together. InitEquipList fills the bag first, then SyncHeroEquip joins each hero's worn pieces to
 * it. A setter looks the piece up with Owned, writes the new values, recomputes the wearer and
 * raises its event last, so listeners read the finished state.
 */
#include "hero/equip/EquipNewProxy.h"

#include <algorithm>
#include <set>

#include "engine/SafeSort.h"
#include "framework/log/MDebug.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Hero::Model {

using GameBase::MDebug;

// One pointer per thread, null until Awake claims it on that thread.
thread_local EquipNewProxy* EquipNewProxy::instance = nullptr;

void EquipNewProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "EquipNewProxy must be singleton");
}

void EquipNewProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void EquipNewProxy::Clear() {
    m_equips.clear();
    heroNewEquipDic.clear();
}

// Clear drops the worn lists as well, so SyncHeroEquip has to run after this for each hero. No
// event is raised.
void EquipNewProxy::InitEquipList(const google::protobuf::RepeatedPtrField<Protocol::HeroEquipNew>& bag) {
    Clear();
    for (const auto& record : bag) {
        auto piece = std::make_shared<EquipNewInfo>(record);
        // Only a warning: the piece is still stored, and TemplateId() then answers from its own
        // templateId.
        if (!piece->data)
            MDebug::LogWarning("equipment " + std::to_string(record.templateid()) + " has no config row");
        // A later record with the same guid replaces the earlier one.
        m_equips.insert_or_assign(piece->guid, std::move(piece));
    }
}

void EquipNewProxy::SyncHeroEquip(HeroInfo& hero) {
    std::vector<Piece> worn;
    std::set<uint64_t> listed;
    for (const auto& given : hero.equipNewList) {
        // The insert does two jobs: it skips a guid listed twice, and it collects the guids that
        // the release step below compares against.
        if (!given || !listed.insert(given->guid).second)
            continue;
        Piece piece;
        if (auto it = m_equips.find(given->guid); it != m_equips.end()) {
            piece = it->second;
            // Read before the copy, which overwrites the wearer along with every other field.
            // Copying into the existing object keeps pointers held elsewhere valid.
            const uint64_t before = piece->isEquippedOnHeroId;
            *piece = *given;
            // A piece moved from another hero leaves that hero's list.
            if (before != 0 && before != hero.guid) {
                auto& other = heroNewEquipDic[before];
                other.erase(std::remove(other.begin(), other.end(), piece), other.end());
            }
        } else {
            piece = given;
            m_equips.insert({piece->guid, piece});
        }
        // Set after both branches, so the hero being synced wins over whatever wearer the given
        // piece carried.
        piece->isEquippedOnHeroId = hero.guid;
        worn.push_back(piece);
    }
    // Needs the previous list, so it runs before that list is replaced. With 1, 2, 3 worn before
    // and 2, 4 now, pieces 1 and 3 are freed, unless another hero has been marked as their wearer
    // meanwhile.
    if (auto it = heroNewEquipDic.find(hero.guid); it != heroNewEquipDic.end())
        for (const auto& old : it->second)
            if (!listed.count(old->guid) && old->isEquippedOnHeroId == hero.guid)
                old->isEquippedOnHeroId = 0;
    // Assigned only now because the loop above iterates this list, and copied before worn is moved
    // away on the next line.
    hero.equipNewList = worn;
    heroNewEquipDic.insert_or_assign(hero.guid, std::move(worn));
    hero.SetMasterInfo();
}

// The pieces stay in the bag; only the wearer mark and the hero's list go. No event is raised.
void EquipNewProxy::ReleaseHeroEquip(uint64_t heroGuid) {
    auto it = heroNewEquipDic.find(heroGuid);
    if (it == heroNewEquipDic.end())
        return;
    for (const auto& piece : it->second)
        if (piece->isEquippedOnHeroId == heroGuid)
            piece->isEquippedOnHeroId = 0;
    heroNewEquipDic.erase(it);
}

EquipNewProxy::Piece EquipNewProxy::GetEquipInfo(uint64_t guid) const {
    auto it = m_equips.find(guid);
    return it == m_equips.end() ? nullptr : it->second;
}

// Lookup for the changing methods: what names the caller in the warning, and a null result tells
// it to stop.
EquipNewProxy::Piece EquipNewProxy::Owned(uint64_t guid, const char* what) const {
    Piece piece = GetEquipInfo(guid);
    if (!piece)
        MDebug::LogWarning(std::string(what) + ": equipment " + std::to_string(guid) +
                           " is not owned; ignored");
    return piece;
}

// Builds and sorts a new vector on each call, so hold on to the result instead of calling it
// inside a loop.
std::vector<EquipNewProxy::Piece> EquipNewProxy::EquipList() const {
    std::vector<Piece> list;
    list.reserve(m_equips.size());
    for (const auto& [guid, piece] : m_equips) list.push_back(piece);
    Engine::SafeSort(
        list, [](const Piece& a, const Piece& b) { return EquipNewUtil::CompareEquipInfo(*a, *b) < 0; });
    return list;
}

// Points into the map, so don't keep it across a call that changes the worn lists.
const std::vector<EquipNewProxy::Piece>* EquipNewProxy::GetEquipNewByHeroID(uint64_t heroGuid) const {
    auto it = heroNewEquipDic.find(heroGuid);
    return it == heroNewEquipDic.end() ? nullptr : &it->second;
}

std::vector<EquipNewProxy::Piece> EquipNewProxy::treasureList() const {
    std::vector<Piece> list;
    for (const auto& [guid, piece] : m_equips)
        if (EquipNewData::IsTreasurePart(piece->Part()))
            list.push_back(piece);
    return list;
}

// The cap is tested before each add, so count 0 gives an empty list. With unwornOnly false, worn
// pieces come first, as EquipList sorts them to the front.
std::vector<EquipNewProxy::Piece> EquipNewProxy::GetEquipNewInfoListByXmlId(uint32_t configId, uint32_t count,
                                                                            bool unwornOnly) const {
    std::vector<Piece> list;
    for (auto& piece : EquipList()) {
        if (list.size() >= count)
            break;
        if (piece->TemplateId() == configId && (!unwornOnly || piece->isEquippedOnHeroId == 0))
            list.push_back(piece);
    }
    return list;
}

// Counts only untouched copies: of three unworn ones, one of them strengthened to 5, this returns
// 2 and GetEquipCountByType returns 3.
uint32_t EquipNewProxy::GetBaseEqiupCountByXMLId(uint32_t configId) const {
    uint32_t n = 0;
    for (const auto& [guid, piece] : m_equips)
        if (piece->TemplateId() == configId && piece->isEquippedOnHeroId == 0 &&
            piece->equipStrengthenLevel == 0 && piece->equipRefine == 0)
            ++n;
    return n;
}

uint32_t EquipNewProxy::GetEquipCountByType(uint32_t configId) const {
    uint32_t n = 0;
    for (const auto& [guid, piece] : m_equips)
        if (piece->TemplateId() == configId && piece->isEquippedOnHeroId == 0)
            ++n;
    return n;
}

// Distinct config ids in the order the bag first shows them.
std::vector<uint32_t> EquipNewProxy::EquipsNewIdList() const {
    std::vector<uint32_t> ids;
    for (const auto& [guid, piece] : m_equips)
        if (std::find(ids.begin(), ids.end(), piece->TemplateId()) == ids.end())
            ids.push_back(piece->TemplateId());
    return ids;
}

// A piece whose guid is already owned replaces the old object and is still reported. The whole
// batch raises one event, and none when it holds only nulls.
void EquipNewProxy::AddEquipList(const std::vector<Piece>& pieces) {
    std::vector<Piece> added;
    for (const auto& piece : pieces) {
        if (!piece)
            continue;
        m_equips.insert_or_assign(piece->guid, piece);
        added.push_back(piece);
    }
    if (!added.empty())
        addEquipListHandle.Invoke(added);
}

// Clears the wearer mark, the entry in heroNewEquipDic and the entry in the hero's own list, which
// is a separate vector. Refreshing and events are left to the caller. Pass a pointer of your own,
// not an element of one of these lists: the erase would change it while it is in use.
void EquipNewProxy::Detach(const Piece& piece) {
    if (piece->isEquippedOnHeroId == 0)
        return;
    const uint64_t heroGuid = piece->isEquippedOnHeroId;
    piece->isEquippedOnHeroId = 0;
    if (auto it = heroNewEquipDic.find(heroGuid); it != heroNewEquipDic.end()) {
        // Iterators of tsl::ordered_map give the mapped value as const; value() gives the
        // changeable one.
        auto& list = it.value();
        list.erase(std::remove(list.begin(), list.end(), piece), list.end());
    }
    if (HeroProxy* heroes = HeroProxy::instance)
        if (auto hero = heroes->GetHero(heroGuid)) {
            auto& list = hero->equipNewList;
            list.erase(std::remove(list.begin(), list.end(), piece), list.end());
        }
}

// Shared step of the removals; RemoveEquipList adds the closing event.
bool EquipNewProxy::Remove(uint64_t guid) {
    Piece piece = Owned(guid, "RemoveEquip");
    if (!piece)
        return false;
    // Saved first because Detach resets it to 0.
    const uint64_t wearer = piece->isEquippedOnHeroId;
    Detach(piece);
    m_equips.erase(guid);
    if (wearer != 0)
        RefreshHero(wearer);
    // Raised after the erase, so a lookup by guid finds nothing; listeners get the piece itself
    // instead.
    removeEquipHandler.Invoke(guid, piece);
    return true;
}

void EquipNewProxy::RemoveEquip(uint64_t guid) {
    RemoveEquipList({guid});
}

void EquipNewProxy::RemoveEquipList(const std::vector<uint64_t>& guids) {
    bool removed = false;
    // Remove stands on the left of the or; on the right it would be skipped after the first
    // success.
    for (uint64_t guid : guids) removed = Remove(guid) || removed;
    if (removed)
        deleteEquipUpdateHandler.Invoke();
}

// Moving piece 7 from hero A to hero B, who wears 9 in that part, raises: 9 off B, 7 off A, 7 on
// B. Both lookups run before the return, so an unknown piece and an unknown hero are both logged.
bool EquipNewProxy::AddHeroEquipDic(uint64_t heroGuid, uint64_t guid) {
    Piece piece = Owned(guid, "AddHeroEquipDic");
    HeroProxy* heroes = HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(heroGuid) : nullptr;
    if (!hero)
        MDebug::LogWarning("AddHeroEquipDic: hero " + std::to_string(heroGuid) + " is not owned; ignored");
    if (!piece || !hero)
        return false;
    // Already worn here counts as success, without events or a refresh.
    if (piece->isEquippedOnHeroId == heroGuid)
        return true;
    if (Piece same = EquipNewUtil::CheckEquipSoltIsHaveByPart(hero.get(), piece->Part())) {
        Detach(same);
        setUnEquipHandler.Invoke(heroGuid, same);
    }
    // Detach clears the wearer, so the previous hero is remembered for its refresh and event.
    const uint64_t previous = piece->isEquippedOnHeroId;
    Detach(piece);
    if (previous != 0) {
        // The piece moves from another hero, who is told it came off.
        RefreshHero(previous);
        setUnEquipHandler.Invoke(previous, piece);
    }
    piece->isEquippedOnHeroId = heroGuid;
    heroNewEquipDic[heroGuid].push_back(piece);
    hero->equipNewList.push_back(piece);
    // One refresh covers both the piece that came off and the one put on.
    RefreshHero(heroGuid);
    setEquipFitOutHandler.Invoke(heroGuid, piece);
    return true;
}

bool EquipNewProxy::RemoveHeroEquipDic(uint64_t heroGuid, uint64_t guid) {
    Piece piece = Owned(guid, "RemoveHeroEquipDic");
    if (!piece)
        return false;
    // A piece worn by someone else is left alone, so an outdated request can't strip another hero.
    if (piece->isEquippedOnHeroId != heroGuid) {
        MDebug::LogWarning("RemoveHeroEquipDic: equipment " + std::to_string(guid) + " is not worn by hero " +
                           std::to_string(heroGuid) + "; ignored");
        return false;
    }
    Detach(piece);
    RefreshHero(heroGuid);
    setUnEquipHandler.Invoke(heroGuid, piece);
    return true;
}

// Does nothing when there is no HeroProxy or the hero is not owned.
void EquipNewProxy::RefreshHero(uint64_t heroGuid) {
    HeroProxy* heroes = HeroProxy::instance;
    if (!heroes)
        return;
    if (auto hero = heroes->GetHero(heroGuid)) {
        hero->SetMasterInfo();
        heroes->SetHeroPropertyData(hero);
    }
}

void EquipNewProxy::RefreshWearer(const EquipNewInfo& piece) {
    if (piece.isEquippedOnHeroId != 0)
        RefreshHero(piece.isEquippedOnHeroId);
}

// level is the new total, not a step. times and crits are only passed on to the event.
void EquipNewProxy::SetEquipStrengLevel(uint64_t guid, uint32_t level, uint32_t times, uint32_t crits) {
    Piece piece = Owned(guid, "SetEquipStrengLevel");
    if (!piece)
        return;
    const uint32_t old = piece->equipStrengthenLevel;
    piece->equipStrengthenLevel = level;
    piece->treasureStrengthenrExp = 0;
    RefreshWearer(*piece);
    setEquipStrengLevelHandler.Invoke(guid, old, level, times, crits);
}

void EquipNewProxy::SetEquipRefineLevel(uint64_t guid, uint32_t level, uint32_t experience) {
    Piece piece = Owned(guid, "SetEquipRefineLevel");
    if (!piece)
        return;
    const uint32_t old = piece->equipRefine;
    piece->equipRefine = level;
    piece->eqiupRefineExp = experience;
    RefreshWearer(*piece);
    setRefineLevelHandler.Invoke(guid, old, level, experience);
}

// The new level is written before the materials go, so listeners of the removal events already see
// it. Removing a worn material also refreshes its wearer.
void EquipNewProxy::SetTreasureStrengLevle(uint64_t guid, const std::vector<uint64_t>& materials,
                                           uint32_t level, uint32_t experience) {
    Piece piece = Owned(guid, "SetTreasureStrengLevle");
    if (!piece)
        return;
    const uint32_t old = piece->equipStrengthenLevel;
    piece->equipStrengthenLevel = level;
    piece->treasureStrengthenrExp = experience;
    std::vector<uint64_t> used;
    // Materials no longer owned are dropped here, which spares a warning for each in Remove.
    for (uint64_t material : materials) {
        // The treasure itself is never its own material.
        if (material != guid && GetEquipInfo(material))
            used.push_back(material);
    }
    RemoveEquipList(used);
    RefreshWearer(*piece);
    setTreasureStrengExpHandler.Invoke(guid, old, level, experience);
}

// Strengthen, refine and awake levels carry over to the new template.
void EquipNewProxy::SetEvolve(uint64_t guid, uint32_t newConfigId) {
    Piece piece = Owned(guid, "SetEvolve");
    if (!piece)
        return;
    auto row = EquipNewData::GetEquipNewData(newConfigId);
    if (!row) {
        MDebug::LogWarning("SetEvolve: equipment " + std::to_string(newConfigId) +
                           " has no config row; ignored");
        return;
    }
    auto old = piece->data;
    // Row and templateId change together, since TemplateId() reads the row first and falls back to
    // the field.
    piece->data = row;
    piece->templateId = newConfigId;
    RefreshWearer(*piece);
    setEquipEvolvedHandler.Invoke(guid, old, row);
}

void EquipNewProxy::SetAwake(uint64_t guid, uint32_t starLevel) {
    Piece piece = Owned(guid, "SetAwake");
    if (!piece)
        return;
    const uint32_t old = piece->awakeLevel;
    piece->awakeLevel = starLevel;
    RefreshWearer(*piece);
    setEquipStarHandler.Invoke(guid, old, starLevel);
}

}  // namespace Zel::Hero::Model
