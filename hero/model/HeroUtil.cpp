/*
 * Answers questions about heroes from their config rows and worn equipment: which combination
 * skills and fates are active, which models to load, how heroes sort, and what attributes a hero
 * ends up with. The attribute part is a pipeline: GetHeroPropertyData gathers the bonuses that
 * depend on the formation, BCalPropertyData adds the hero's own sources through
 * GetAllSystemPropertyData, and a Lua function combines the sets into the result. Throughout, a
 * bonus is a pair of sets, flat value and percent. Formations and owned heroes are read from the
 * GameProxy and HeroProxy singletons, either of which may be absent.
 */
#include "hero/model/HeroUtil.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaMgr.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewGoalData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/FashionData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtilLua.h"
#include "hero/model/MonsterData.h"
#include "hero/model/WingsData.h"
#include "hero/stats/StatSources.h"
#include "ui/util/GameUtil.h"

namespace Zel::Hero::Model {

using Game::PropertyData;
using GameBase::MDebug;

namespace {

bool Contains(const std::vector<uint32_t>& ids, uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// An empty member list counts as not fulfilled. Otherwise a combo or fate row without partners
// would be active for everybody.
bool AllIn(const std::vector<uint32_t>& members, const std::vector<uint32_t>& ids) {
    if (members.empty())
        return false;
    for (uint32_t m : members)
        if (!Contains(ids, m))
            return false;
    return true;
}

void Reset(PropertyData& value, PropertyData& percent) {
    value.Reset();
    percent.Reset();
}

// Replaces both targets, so a caller needs no Reset before it.
void Take(PropertyPair pair, PropertyData& value, PropertyData& percent) {
    value = std::move(pair.value);
    percent = std::move(pair.percent);
}

// A range test on the enum's numeric order: a filter from All to WeiLai marks a group skill. A new
// filter value placed between these two becomes a group filter too.
bool IsGroupFilter(ESkillReceiverFilter3 filter) {
    const auto f = static_cast<uint32_t>(filter);
    return f >= static_cast<uint32_t>(ESkillReceiverFilter3::All) &&
           f <= static_cast<uint32_t>(ESkillReceiverFilter3::WeiLai);
}

// Lists template ids, the form in which fate rows name equipment. With awakenedOnly, pieces at
// awake level 0 are left out.
std::vector<uint32_t> WornIds(const HeroInfo& hero, bool awakenedOnly) {
    std::vector<uint32_t> ids;
    for (const auto& piece : hero.EquipNewList())
        if (piece && (!awakenedOnly || piece->awakeLevel > 0))
            ids.push_back(piece->TemplateId());
    return ids;
}

std::vector<uint32_t> IdsOf(const std::vector<HeroUtil::Hero>& heroes) {
    std::vector<uint32_t> ids;
    for (const auto& hero : heroes)
        if (hero)
            ids.push_back(hero->TemplateId());
    return ids;
}

// The country's group-skill key; Null for a hero of no listed country.
ESkillReceiverFilter3 CountryFilter(ECountry country) {
    switch (country) {
        case ECountry::Wei:
            return ESkillReceiverFilter3::WeiGuo;
        case ECountry::Shu:
            return ESkillReceiverFilter3::ShuGuo;
        case ECountry::Wu:
            return ESkillReceiverFilter3::WuGuo;
        case ECountry::QunXiong:
            return ESkillReceiverFilter3::QunXiong;
        case ECountry::WeiLai:
            return ESkillReceiverFilter3::WeiLai;
        default:
            return ESkillReceiverFilter3::Null;
    }
}

// Gives false when there is no game proxy, so the bonuses tied to a formation then drop out.
bool InEitherFormation(const HeroInfo& hero) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    const uint32_t id = hero.TemplateId();
    for (const std::vector<uint32_t>* list : {game->GetFormation(), game->GetSupportFormation()})
        if (list && Contains(*list, id))
            return true;
    return false;
}

// Looks the key up instead of indexing, so a missing key adds nothing and the map stays unchanged.
template <class Map, class Key>
void AddEntry(const Map& map, const Key& key, PropertyData& into) {
    if (auto it = map.find(key); it != map.end())
        into += it->second;
}

}  // namespace

// --- combination skills

void HeroUtil::CalComboSkillHero(const std::vector<uint32_t>& heroIds, uint32_t maxNum,
                                 std::vector<Combo>& combos, std::vector<uint32_t>& inCombo,
                                 std::vector<uint32_t>& inNone) {
    combos.clear();
    inCombo.clear();
    inNone.clear();
    std::vector<Combo> candidates;
    for (uint32_t id : heroIds) {
        auto row = HeroData::GetHeroData(id);
        if (!row)
            continue;
        for (uint32_t comboId : row->combosSkillIDArr) {
            auto combo = ComboSkillData::GetComboSkillData(comboId);
            // Partners usually list the same combo, so candidates are kept unique by comparing the
            // row pointers.
            if (combo && std::find(candidates.begin(), candidates.end(), combo) == candidates.end())
                candidates.push_back(std::move(combo));
        }
    }
    // Greedy choice: each round takes the combo of highest priorityLV whose members are all still
    // free, then uses those heroes up. With heroes 1, 2, 3 and combos {1,2} at priority 5 and
    // {2,3} at 3, the first is taken, hero 2 is gone, and the second no longer fits.
    std::vector<uint32_t> remaining = heroIds;
    std::vector<bool> taken(candidates.size(), false);
    for (;;) {
        int best = -1;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (taken[i] || !AllIn(candidates[i]->heroArr, remaining))
                continue;
            // The strict comparison lets the earlier candidate win a tie, so the order of heroIds
            // and of their combo ids decides between equal priorities.
            if (best < 0 || candidates[i]->priorityLV > candidates[static_cast<size_t>(best)]->priorityLV)
                best = static_cast<int>(i);
        }
        if (best < 0)
            break;
        taken[static_cast<size_t>(best)] = true;
        const Combo& chosen = candidates[static_cast<size_t>(best)];
        combos.push_back(chosen);
        // Removes every occurrence of the member, so an id listed twice in heroIds cannot serve a
        // second combo.
        for (uint32_t member : chosen->heroArr)
            remaining.erase(std::remove(remaining.begin(), remaining.end(), member), remaining.end());
    }
    while (combos.size() > maxNum) combos.pop_back();
    // The free heroes only shrink from round to round, so combos stand in falling priority and the
    // cut to maxNum drops the weakest. The two id lists are built after the cut, so heroes of a
    // dropped combo land in inNone unless a kept combo uses them.
    for (const Combo& combo : combos)
        for (uint32_t member : combo->heroArr)
            if (!Contains(inCombo, member))
                inCombo.push_back(member);
    for (uint32_t id : heroIds)
        if (!Contains(inCombo, id))
            inNone.push_back(id);
}

// Lists every combo the given heroes can complete, without using heroes up: one hero may count for
// several combos, and priority plays no part. The result follows the order of heroIds and of each
// row's combo ids.
std::vector<HeroUtil::Combo> HeroUtil::CalComboSkillHero(const std::vector<uint32_t>& heroIds, bool) {
    std::vector<Combo> combos;
    for (uint32_t id : heroIds) {
        if (id == 0)
            continue;
        auto row = HeroData::GetHeroData(id);
        if (!row)
            continue;
        for (uint32_t comboId : row->combosSkillIDArr) {
            auto combo = ComboSkillData::GetComboSkillData(comboId);
            if (combo && AllIn(combo->heroArr, heroIds) &&
                std::find(combos.begin(), combos.end(), combo) == combos.end())
                combos.push_back(std::move(combo));
        }
    }
    return combos;
}

// Returns the first combo in row order that needs a single hero, or null when the hero has none or
// no row.
HeroUtil::Combo HeroUtil::CalSingleComboSkill(uint32_t heroId) {
    auto row = HeroData::GetHeroData(heroId);
    if (!row)
        return nullptr;
    for (uint32_t comboId : row->combosSkillIDArr) {
        auto combo = ComboSkillData::GetComboSkillData(comboId);
        // Tests the number of members only; the member is not compared with heroId.
        if (combo && combo->heroArr.size() == 1)
            return combo;
    }
    return nullptr;
}

// --- fates

bool HeroUtil::IsFateActive(const FateData& fate, const HeroInfo& hero,
                            const std::vector<uint32_t>& teamIds) {
    // The meaning of fateHeroEquipArr depends on the type: hero ids for HeroFate, equipment
    // template ids for the other two. teamIds is read in the first case alone, so callers that
    // have ruled out hero fates pass an empty list.
    switch (fate.fateType) {
        case EFateType::HeroFate:
            return AllIn(fate.fateHeroEquipArr, teamIds);
        case EFateType::EquipFateType:
            return AllIn(fate.fateHeroEquipArr, WornIds(hero, false));
        case EFateType::EquipNewAwake:
            return AllIn(fate.fateHeroEquipArr, WornIds(hero, true));
        default:
            return false;
    }
}

// Note that team is changed: support heroes not yet in it are appended, and they receive fate
// entries as well. A caller that needs its original list must keep a copy.
void HeroUtil::CalHeroFateDetail(std::vector<Hero>& team, const std::vector<Hero>& support,
                                 HeroFateDetail& out) {
    out = HeroFateDetail();
    for (const auto& hero : support) {
        if (!hero)
            continue;
        // Presence is judged by template id, not by guid, so a support hero with the same id as a
        // team member is not added a second time.
        const bool present = std::any_of(team.begin(), team.end(), [&](const Hero& h) {
            return h && h->TemplateId() == hero->TemplateId();
        });
        if (!present)
            team.push_back(hero);
    }
    // Taken after the merge, so support heroes count as partners for the fates of the main team
    // and the other way round.
    const std::vector<uint32_t> teamIds = IdsOf(team);
    for (const auto& hero : team) {
        if (!hero)
            continue;
        const uint32_t id = hero->TemplateId();
        // Indexing creates the entries at once, so a hero without a config row or without active
        // fates still has an empty set under its id.
        PropertyData& add = out.fateAdd[id];
        PropertyData& percent = out.fatePercent[id];
        auto& byHero = out.activeFatesByHero[id];
        if (!hero->data)
            continue;
        for (uint32_t fateId : hero->data->fateIDArr) {
            auto fate = FateData::GetFateData(fateId);
            if (!fate || !IsFateActive(*fate, *hero, teamIds))
                continue;
            // Since byHero is kept per template id, this stops a double bonus both when a row
            // lists a fate twice and when the team holds two heroes of the same id.
            if (std::find(byHero.begin(), byHero.end(), fate) != byHero.end())
                continue;
            add += fate->propertyFateAdd;
            percent += fate->propertyFatePercent;
            // A fate shared by two heroes appears in activeFates once for each of them, while
            // activeHeroFates below holds it once.
            out.activeFates.push_back(fate);
            byHero.push_back(fate);
            if (fate->fateType == EFateType::HeroFate &&
                std::find(out.activeHeroFates.begin(), out.activeHeroFates.end(), fate) ==
                    out.activeHeroFates.end())
                out.activeHeroFates.push_back(fate);
        }
    }
}

// Partners of a hero fate need to be owned, not fielded. Without a HeroProxy the list is empty, so
// hero fates are inactive while equipment fates still work.
bool HeroUtil::CheckActivateFate(const FateData* fate, const HeroInfo* hero) {
    if (!fate || !hero)
        return false;
    std::vector<uint32_t> owned;
    if (HeroProxy* proxy = HeroProxy::instance)
        owned = proxy->GetHeroeIDsList();
    return IsFateActive(*fate, *hero, owned);
}

std::vector<std::shared_ptr<const FateData>> HeroUtil::GetFateList(const std::vector<Hero>& heroes,
                                                                   EFateType type) {
    std::vector<std::shared_ptr<const FateData>> fates;
    for (const auto& hero : heroes) {
        if (!hero || !hero->data)
            continue;
        // The set starts anew for each hero: repeats within one row are dropped, but a fate shared
        // by two heroes is listed for both.
        std::set<uint32_t> seen;
        for (uint32_t fateId : hero->data->fateIDArr) {
            auto fate = FateData::GetFateData(fateId);
            if (fate && fate->fateType == type && seen.insert(fateId).second)
                fates.push_back(std::move(fate));
        }
    }
    return fates;
}

// Tells how many equipment fates would be active with the piece configId put on, counting just
// those that name this piece.
uint32_t HeroUtil::GetFateCountByEquip(const HeroInfo* hero, uint32_t configId) {
    if (!hero || !hero->data)
        return 0;
    std::vector<uint32_t> worn = WornIds(*hero, false);
    // Adds the piece as if it were worn already. If it really is, the repeated id does no harm,
    // because AllIn asks only for membership.
    worn.push_back(configId);
    uint32_t count = 0;
    for (uint32_t fateId : hero->data->fateIDArr) {
        auto fate = FateData::GetFateData(fateId);
        if (fate && fate->fateType == EFateType::EquipFateType &&
            Contains(fate->fateHeroEquipArr, configId) && AllIn(fate->fateHeroEquipArr, worn))
            ++count;
    }
    return count;
}

// --- models and names

std::string HeroUtil::GetHeroModel(const std::string& modelPath, bool fashion) {
    // Outside fashion mode the path goes through unchanged, with no suffix added or removed.
    if (!Game::GameData::GetGameData().fashionMode)
        return modelPath;
    std::string base = modelPath;
    // Removing a trailing "/a" first keeps the suffix from doubling: "x/a" becomes "x/b" with
    // fashion and "x/a" without, and a bare "x" gives the same two results.
    if (base.size() >= 2 && base.compare(base.size() - 2, 2, "/a") == 0)
        base.resize(base.size() - 2);
    return base + (fashion ? "/b" : "/a");
}

// The wing level is used directly as an index into wingsID. Level 0 means no wing, so element 0 is
// not read here: with 6 entries the usable levels are 1 to 5, and others give an empty name.
// GetWingsProperData applies the same bounds.
std::string HeroUtil::GetWingsModelName(const HeroInfo* hero) {
    if (!hero || !hero->data || hero->WingLv() == 0 || hero->WingLv() >= hero->data->wingsID.size())
        return {};
    auto row = WingsData::GetWingsData(hero->data->wingsID[hero->WingLv()]);
    return row ? row->wingMod : std::string();
}

// Scans the wing rows of all heroes on each call and gives 0 when the table is empty.
uint32_t HeroUtil::getHeroMaxWingLevel() {
    uint32_t max = 0;
    for (const auto& [id, row] : WingsData::GetWingsDataDic()) max = std::max(max, row->wingsLv);
    return max;
}

std::optional<Engine::ResourceProvider::Asset> HeroUtil::LoadHeroBodyMat(std::string_view bodyName) {
    // Stops an empty name before it is built into a path with an empty folder.
    if (bodyName.empty())
        return std::nullopt;
    return GameBase::Language::Language::Load("texture_hero/" + std::string(bodyName) + "/b0_m");
}

// Looks the picture up by id without regard to showHalfBody, unlike the overload that takes the
// row.
std::optional<Engine::ResourceProvider::Asset> HeroUtil::LoadHeroBodyMat(uint32_t heroId) {
    auto row = HeroData::GetHeroData(heroId);
    if (!row) {
        MDebug::LogWarning("LoadHeroBodyMat: hero " + std::to_string(heroId) + " has no config row");
        return std::nullopt;
    }
    return LoadHeroBodyMat(std::string_view(row->halfBody));
}

// Builds the same path that LoadHeroBodyMat loads, without loading it, so a change to the path
// pattern has to be made in both places. An empty result means there is no picture to show.
std::string HeroUtil::HeroBodyMatName(const HeroData* row) {
    if (!row || !row->showHalfBody || row->halfBody.empty())
        return {};
    return "texture_hero/" + row->halfBody + "/b0_m";
}

std::optional<Engine::ResourceProvider::Asset> HeroUtil::LoadHeroBodyMat(const HeroData* row) {
    if (!row || !row->showHalfBody)
        return std::nullopt;
    return LoadHeroBodyMat(std::string_view(row->halfBody));
}

std::optional<Engine::ResourceProvider::Asset> HeroUtil::LoadHeroBodyMat(const MonsterData* row) {
    if (!row)
        return std::nullopt;
    return LoadHeroBodyMat(std::string_view(row->halfBody));
}

namespace {
// Falls back to a cube when the name is empty, the path is unknown, or instantiating it gives
// null, so a missing model shows as a visible placeholder.
Engine::SceneObject* LoadModelOrCube(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    Engine::Resources& res = Engine::Resources::Get();
    if (!name.empty() && (res.HasTemplate(path) || res.Exists(path)))
        if (Engine::SceneObject* model = res.Instantiate(path))
            return model;
    return Engine::SceneObject::Create("Cube");
}
}  // namespace

Engine::SceneObject* HeroUtil::LoadWeaponModel(const std::string& name) {
    return LoadModelOrCube("weapons", name);
}

Engine::SceneObject* HeroUtil::LoadWingModel(const std::string& name) {
    return LoadModelOrCube("wings", name);
}

// --- orders

int32_t HeroUtil::CompareHeroInfo(const HeroInfo& a, const HeroInfo& b) {
    // The same guid means the same hero, which a sort needs to see as equal. From here on, a
    // negative result puts a first.
    if (a.guid == b.guid)
        return 0;
    // Ranks the hero for which the condition holds in front; when it holds for both or for
    // neither, the result is 0 and the next criterion decides.
    auto first = [](bool x, bool y) { return x == y ? 0 : (x ? -1 : 1); };
    const uint32_t main = UI::GameUtil::GetMainHeroId();
    // A main hero id of 0 means there is none; without that test, a hero with template id 0 would
    // rank as the main one.
    if (int32_t c = first(main != 0 && a.TemplateId() == main, main != 0 && b.TemplateId() == main))
        return c;
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    const std::vector<uint32_t>* sortie = proxy ? proxy->GetFormation() : nullptr;
    const std::vector<uint32_t>* support = proxy ? proxy->GetSupportFormation() : nullptr;
    auto in = [](const std::vector<uint32_t>* list, uint32_t id) { return list && Contains(*list, id); };
    if (int32_t c = first(in(sortie, a.TemplateId()), in(sortie, b.TemplateId())))
        return c;
    // Reached when both or neither are in the main formation. A missing proxy or list makes both
    // tests false, so the order falls through to level, then star, then the larger guid.
    if (int32_t c = first(in(support, a.TemplateId()), in(support, b.TemplateId())))
        return c;
    if (a.level != b.level)
        return a.level > b.level ? -1 : 1;
    if (a.StarLevel() != b.StarLevel())
        return a.StarLevel() > b.StarLevel() ? -1 : 1;
    return a.guid > b.guid ? -1 : 1;
}

// Differs from CompareHeroInfo in two ways: formations are ignored, and star outranks level. A
// hero of star 5 and level 1 comes before one of star 4 and level 80.
int32_t HeroUtil::CompareHeroInfoNew(const HeroInfo& a, const HeroInfo& b) {
    if (a.guid == b.guid)
        return 0;
    const uint32_t main = UI::GameUtil::GetMainHeroId();
    const bool am = main != 0 && a.TemplateId() == main, bm = main != 0 && b.TemplateId() == main;
    if (am != bm)
        return am ? -1 : 1;
    if (a.StarLevel() != b.StarLevel())
        return a.StarLevel() > b.StarLevel() ? -1 : 1;
    if (a.level != b.level)
        return a.level > b.level ? -1 : 1;
    return a.guid > b.guid ? -1 : 1;
}

// Puts the higher base star first: stars 3 and 5 give 5 - 3 = 2, so a goes behind b. The casts
// come before the subtraction so that an unsigned difference cannot wrap around.
int32_t HeroUtil::compareHeroesByBaseStar(const HeroData& a, const HeroData& b) {
    return static_cast<int32_t>(b.baseStar) - static_cast<int32_t>(a.baseStar);
}

std::vector<Game::RecycleResData> HeroUtil::GetRecycleResDataList(const std::vector<Hero>& heroes) {
    std::vector<Game::RecycleResData> list;
    for (const auto& hero : heroes) {
        if (!hero)
            continue;
        Game::RecycleResData entry(Game::EGameResType::HERO, hero->TemplateId(), 1);
        // The resource entry itself carries just the template id, so the guid is what tells two
        // heroes of the same kind apart.
        entry.guid = hero->guid;
        list.push_back(std::move(entry));
    }
    return list;
}

// Finds the break skill that the very next strengthen step brings: at strengthen level 4 it looks
// for one that needs 5. Null means the next step unlocks none, even if a later one does.
std::shared_ptr<const SkillData> HeroUtil::GetUnLockSkill(const HeroInfo* hero) {
    constexpr uint32_t Break = 21;
    if (!hero || !hero->data)
        return nullptr;
    for (uint32_t id : hero->data->skillIdArr) {
        auto skill = SkillData::GetSkillData(id);
        if (skill && skill->uiSkillType == Break &&
            skill->needHeroStrengthenLv == hero->StrengthenLevel() + 1u)
            return skill;
    }
    return nullptr;
}

// The result reads the other way round from the name: false with hero and piece set means an empty
// slot could be filled, true means nothing was found to wear. An empty hero list also gives false,
// but with both outputs null, so test the outputs and not the result alone.
bool HeroUtil::CheckHeroListIsHaveEquip(const std::vector<Hero>& heroes, Hero& hero,
                                        std::shared_ptr<EquipNewInfo>& piece) {
    hero = nullptr;
    piece = nullptr;
    if (heroes.empty())
        return false;
    for (const auto& candidate : heroes) {
        if (!candidate)
            continue;
        for (uint32_t part = 1; part <= 6; ++part) {
            // A filled slot is passed over, so a better spare for it is not reported.
            if (EquipNewUtil::CheckEquipSoltIsHaveByPart(candidate.get(), part))
                continue;
            for (auto& spare : EquipNewUtil::GetAllEquip(part)) {
                // The first spare whose EquipLimit the hero reaches wins, in the order GetAllEquip
                // gives; a limit equal to the strengthen level is enough. The search ends there,
                // without weighing the remaining spares or heroes.
                if (spare->data && candidate->StrengthenLevel() >= spare->data->EquipLimit) {
                    hero = candidate;
                    piece = spare;
                    return false;
                }
            }
        }
    }
    return true;
}

// --- attribute sources

void HeroUtil::GetTotalTalentProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    // The talent is the older per-slot equipment: each slot's row lends its attribute columns.
    Reset(value, percent);
    for (const EquipInfo& slot : hero.equip) {
        if (!slot.data)
            continue;
        value += slot.data->propertyAddArr;
        percent += slot.data->propertyPrecentArr;
    }
}

void HeroUtil::GetTotalEquipProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Reset(value, percent);
    for (const auto& piece : hero.EquipNewList()) {
        if (!piece)
            continue;
        // A piece contributes through two growth paths, strengthening and refining. What its
        // refine skills add is counted separately in GetQquipNewRefineSkill.
        value += piece->ProperStrengAdd() + piece->ProperRefineAdd();
        percent += piece->ProperStrengPercent() + piece->ProperRefinePercent();
    }
}

void HeroUtil::GetTotalSkillProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Reset(value, percent);
    for (const SkillInfo& skill : hero.GetSkillInfoList()) {
        // Group skills are left to GetAllHeroTotalSkillProperData, whose sums reach the total as
        // extra sets. Counting them here too would add them twice.
        if (!skill.data || IsGroupFilter(skill.data->eSkillReceiverFilter3))
            continue;
        const auto level = static_cast<float>(skill.level);
        value += PropertyData::CalProperty(skill.data->pdBaseValue, skill.data->pdAddValue, level);
        percent += PropertyData::CalProperty(skill.data->pdBasePercent, skill.data->pdAddPercent, level);
    }
}

void HeroUtil::GetTotalSuitProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Reset(value, percent);
    for (const auto& [suitId, count] : hero.SuitInfo()) {
        auto suit = EquipNewSuitData::GetEquipNewSuitDataDic(suitId);
        if (!suit)
            continue;
        // 2, 4 and 6 pieces reach the bonuses 0, 1 and 2.
        for (size_t i = 0; i < 3 && count >= 2 * (i + 1); ++i) {
            // A suit row may hold fewer sets than there are steps, so each list is checked on its
            // own before it is indexed.
            if (i < suit->suitAddPropertyData().size())
                value += suit->suitAddPropertyData()[i];
            if (i < suit->suitPercentPropertyData().size())
                percent += suit->suitPercentPropertyData()[i];
        }
    }
}

void HeroUtil::GetTotalStrengthenMasterProperData(const HeroInfo& hero, PropertyData& value,
                                                  PropertyData& percent) {
    Reset(value, percent);
    for (uint32_t kind = 1; kind <= HeroInfo::MasterKinds; ++kind) {
        // A kind without a row at the hero's present state contributes nothing.
        if (auto row = hero.GetMasterData(kind)) {
            value += row->goalPropertyAdd;
            percent += row->goalPropertyPercent;
        }
    }
}

void HeroUtil::GetFashionContentProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Reset(value, percent);
    // The content bonus needs the fashion to be activated; otherwise both sets stay empty after
    // the Reset.
    if (!hero.isActivateFashion || !hero.data)
        return;
    auto row = FashionData::GetFashionData(hero.data->fashionID);
    if (!row)
        return;
    const auto level = static_cast<float>(hero.fashionLv);
    value = PropertyData::CalProperty(row->contentBaseValue, row->contentAddValue, level);
    percent = PropertyData::CalProperty(row->contentBasePercent, row->contentAddPercent, level);
}

void HeroUtil::GetTotalHuaShenProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    // The deification rows are not part of this model: their model provides them.
    Take(StatSources::Ask(EStatSource::HuaShen, hero, false), value, percent);
}

void HeroUtil::GetQquipNewRefineSkill(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Reset(value, percent);
    for (const auto& piece : hero.EquipNewList()) {
        if (!piece || !piece->data)
            continue;
        const auto& levels = piece->data->refineLvList;
        const auto& skills = piece->data->refineSkillList;
        // Levels and skills are parallel lists; the walk ends with the shorter one, so an entry
        // without a counterpart is ignored.
        for (size_t i = 0; i < levels.size() && i < skills.size(); ++i) {
            // Each threshold reached adds its skill, so they accumulate: with levels 5 and 10,
            // refine 10 gives both skills and refine 7 just the first. The scan goes on after a
            // miss, so the thresholds need not be sorted.
            if (piece->equipRefine < levels[i])
                continue;
            auto skill = SkillData::GetSkillData(skills[i]);
            if (!skill)
                continue;
            value += PropertyData::CalProperty(skill->pdBaseValue, skill->pdAddValue, 1);
            percent += PropertyData::CalProperty(skill->pdBasePercent, skill->pdAddPercent, 1);
        }
    }
}

void HeroUtil::GetWingsProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Reset(value, percent);
    if (!hero.data || hero.WingLv() == 0 || hero.WingLv() >= hero.data->wingsID.size())
        return;
    auto row = WingsData::GetWingsData(hero.data->wingsID[hero.WingLv()]);
    if (!row)
        return;
    // The level comes from the wing row and not from the hero's wing level, which only selects the
    // row.
    const auto level = static_cast<float>(row->wingsLv);
    value = PropertyData::CalProperty(row->wingsBaseValue, row->wingsAddValue, level);
    percent = PropertyData::CalProperty(row->wingsBasePercent, row->wingsAddPercent, level);
}

// The awakening sets are kept ready in the hero, so they are copied and not derived from a row.
void HeroUtil::GetHeroWakenProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    value = hero.awakeValue;
    percent = hero.awakePercent;
}

// The sources below belong to models of other features (medals, strengthening rows, ghost diagrams, official
// ranks, guild technology, god weapons, support formations, titles); they add what those models provide. The
// account-wide five read the running battle's record instead while a battle runs.
void HeroUtil::GetMedalProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    // Medals count only for heroes of the main or the support formation.
    Reset(value, percent);
    if (InEitherFormation(hero))
        Take(StatSources::Ask(EStatSource::Medal, hero, false), value, percent);
}
void HeroUtil::GetStrengthenProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Take(StatSources::Ask(EStatSource::Strengthen, hero, false), value, percent);
}
void HeroUtil::GetGhostDiagramProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent) {
    Take(StatSources::Ask(EStatSource::GhostDiagram, hero, false), value, percent);
}
void HeroUtil::GetOffcialRankProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent,
                                        bool isBattleEnemy) {
    PropertyPair pair;
    // During a battle the recorded rank bonus is used as it stands, without the formation test
    // below.
    if (StatSources::FromRunningBattle(EStatSource::OfficialRank, isBattleEnemy, pair))
        return Take(std::move(pair), value, percent);
    // Outside a battle the rank's total reaches only a battle enemy and the heroes of the two formations.
    Reset(value, percent);
    if (isBattleEnemy || InEitherFormation(hero))
        Take(StatSources::Ask(EStatSource::OfficialRank, hero, isBattleEnemy), value, percent);
}
void HeroUtil::GetGuildTechProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent,
                                      bool isBattleEnemy) {
    Take(StatSources::AskAccountWide(EStatSource::GuildTech, hero, isBattleEnemy), value, percent);
}
void HeroUtil::GetGodWeaponProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent,
                                      bool isBattleEnemy) {
    Take(StatSources::AskAccountWide(EStatSource::GodWeapon, hero, isBattleEnemy), value, percent);
}
void HeroUtil::GetSupportBonusProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent,
                                         bool isBattleEnemy) {
    PropertyPair pair;
    // The pair serves only to learn whether a running battle has a record; AskAccountWide then
    // supplies the sets. With neither a record nor a provider, the support tier is used.
    if (StatSources::FromRunningBattle(EStatSource::SupportBonus, isBattleEnemy, pair) ||
        StatSources::IsProvided(EStatSource::SupportBonus))
        return Take(StatSources::AskAccountWide(EStatSource::SupportBonus, hero, isBattleEnemy), value,
                    percent);
    // The support tier in effect gives its row's own sets.
    Reset(value, percent);
    // If no tier is in effect, both sets stay empty from the Reset.
    PropertyPair tier;
    if (StatSources::SupportTierInEffect(tier))
        Take(std::move(tier), value, percent);
}
void HeroUtil::GetPlayerTitleBonusProperData(const HeroInfo& hero, PropertyData& value, PropertyData& percent,
                                             bool isBattleEnemy) {
    Take(StatSources::AskAccountWide(EStatSource::PlayerTitle, hero, isBattleEnemy), value, percent);
}

void HeroUtil::GetAllHeroTotalSkillProperData(const std::vector<Hero>& heroes, SkillBonus& value,
                                              SkillBonus& percent) {
    value.clear();
    percent.clear();
    for (const auto& hero : heroes) {
        if (!hero)
            continue;
        for (const SkillInfo& skill : hero->GetSkillInfoList()) {
            // The exact opposite of the test in GetTotalSkillProperData, so a skill counts in one
            // of the two places and never in both.
            if (!skill.data || !IsGroupFilter(skill.data->eSkillReceiverFilter3))
                continue;
            // Sums are kept per receiver filter because the heroes that benefit are chosen later,
            // in GetHeroPropertyData.
            const auto key = skill.data->eSkillReceiverFilter3;
            const auto level = static_cast<float>(skill.level);
            value[key] += PropertyData::CalProperty(skill.data->pdBaseValue, skill.data->pdAddValue, level);
            percent[key] +=
                PropertyData::CalProperty(skill.data->pdBasePercent, skill.data->pdAddPercent, level);
        }
    }
}

// Collects the fates that a hero fulfils with its own equipment, keyed by template id. Hero fates
// are left out, which is why an empty team list suffices for IsFateActive.
void HeroUtil::GetEquipNewPropertyData(const std::vector<Hero>& heroes, HeroBonus& value,
                                       HeroBonus& percent) {
    value.clear();
    percent.clear();
    for (const auto& hero : heroes) {
        if (!hero || !hero->data)
            continue;
        const uint32_t id = hero->TemplateId();
        PropertyData& add = value[id];
        PropertyData& per = percent[id];
        for (uint32_t fateId : hero->data->fateIDArr) {
            auto fate = FateData::GetFateData(fateId);
            if (!fate || fate->fateType == EFateType::HeroFate || !IsFateActive(*fate, *hero, {}))
                continue;
            add += fate->propertyFateAdd;
            per += fate->propertyFatePercent;
        }
    }
}

// --- the pipeline

void HeroUtil::GetAllSystemPropertyData(const HeroInfo& hero, PropertyData& value, PropertyData& percent,
                                        bool isBattleEnemy) {
    // A further source needs its own pair here, a call below and a term in both sums at the end;
    // without the last, its bonus is computed and then lost.
    PropertyData talentV, talentP, equipV, equipP, skillV, skillP, suitV, suitP, masterV, masterP, fashionV,
        fashionP;
    PropertyData huaShenV, huaShenP, rankV, rankP, guildV, guildP, godV, godP, supportV, supportP, titleV,
        titleP;
    PropertyData refineV, refineP, wingsV, wingsP, wakeV, wakeP, medalV, medalP, strengV, strengP, ghostV,
        ghostP;
    GetTotalTalentProperData(hero, talentV, talentP);
    GetTotalEquipProperData(hero, equipV, equipP);
    GetTotalSkillProperData(hero, skillV, skillP);
    GetTotalSuitProperData(hero, suitV, suitP);
    GetTotalStrengthenMasterProperData(hero, masterV, masterP);
    GetFashionContentProperData(hero, fashionV, fashionP);
    GetTotalHuaShenProperData(hero, huaShenV, huaShenP);
    GetOffcialRankProperData(hero, rankV, rankP, isBattleEnemy);
    GetGuildTechProperData(hero, guildV, guildP, isBattleEnemy);
    GetGodWeaponProperData(hero, godV, godP, isBattleEnemy);
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    // While the support function is closed, supportV and supportP keep their default state and add
    // nothing to the sums.
    if (proxy && proxy->FunctionIsOpen(Game::FunctionType::SupportAssist, false))
        GetSupportBonusProperData(hero, supportV, supportP, isBattleEnemy);
    GetPlayerTitleBonusProperData(hero, titleV, titleP, isBattleEnemy);
    GetQquipNewRefineSkill(hero, refineV, refineP);
    GetWingsProperData(hero, wingsV, wingsP);
    GetHeroWakenProperData(hero, wakeV, wakeP);
    GetMedalProperData(hero, medalV, medalP);
    GetStrengthenProperData(hero, strengV, strengP);
    GetGhostDiagramProperData(hero, ghostV, ghostP);
    // Holds just what the hero has by itself and from the account. Fates, group skills and the
    // fashion collection are not in these sums; they arrive in BCalPropertyData as the extra sets.
    value = talentV + equipV + skillV + suitV + masterV + fashionV + rankV + guildV + godV + supportV +
            titleV + refineV + huaShenV + wingsV + wakeV + medalV + strengV + ghostV;
    percent = talentP + equipP + skillP + suitP + masterP + fashionP + rankP + guildP + supportP + titleP +
              godP + refineP + huaShenP + wingsP + wakeP + medalP + strengP + ghostP;
}

std::optional<PropertyData> HeroUtil::BCalPropertyData(const Hero& hero, const PropertyData& extraValue,
                                                       const PropertyData& extraPercent, bool isBattleEnemy) {
    using GameBase::Core::LuaValue;
    // An empty optional stands for no result, which a caller can tell apart from a hero whose
    // attributes are all zero.
    if (!hero)
        return std::nullopt;
    PropertyData value, percent;
    GetAllSystemPropertyData(*hero, value, percent, isBattleEnemy);
    // Has to come before the call, which hands a hero and attribute sets to Lua.
    HeroUtilLua::EnsureRegistered();
    // Each set is copied into a shared object of its own, so nothing in Lua refers to the local
    // variables or to the caller's references after this function returns.
    auto set = [](const PropertyData& p) { return LuaValue::Shared(std::make_shared<PropertyData>(p)); };
    auto results = GameBase::Core::LuaMgr::CallFunction(
        "BCalPropertyDataAssist",
        {LuaValue::Shared(hero), set(value), set(percent), set(extraValue), set(extraPercent)});
    // No result at all and a first result of another type are treated alike: both end in the
    // warning and an empty optional.
    auto result = results.empty() ? nullptr : results.front().AsShared<PropertyData>();
    if (!result) {
        MDebug::LogWarning("BCalPropertyDataAssist gave no attribute set for hero " +
                           std::to_string(hero->TemplateId()));
        return std::nullopt;
    }
    return *result;
}

std::optional<PropertyData> HeroUtil::GetHeroPropertyData(const Hero& hero,
                                                          const std::vector<uint32_t>& formation,
                                                          const std::vector<uint32_t>& support,
                                                          bool isSupport) {
    if (!hero)
        return std::nullopt;
    HeroProxy* proxy = HeroProxy::instance;
    // Turns ids into the player's own hero records; without a HeroProxy the formation counts as
    // empty.
    auto owned = [&](const std::vector<uint32_t>& ids) {
        return proxy ? proxy->GetHeroesList(ids) : std::vector<Hero>{};
    };
    // The bonus for the fashion collection depends on all owned heroes, so it is the starting
    // point whether or not this hero is fielded.
    std::array<PropertyData, 2> start =
        HeroUtilLua::GetFashionTotalCollectProperData(proxy ? proxy->GetHeroesList() : std::vector<Hero>{});
    PropertyData value = start[0], percent = start[1];

    std::vector<uint32_t> joined = formation;
    joined.insert(joined.end(), support.begin(), support.end());
    const uint32_t id = hero->TemplateId();
    SkillBonus skillValue, skillPercent;
    // For a hero in either list, the group skills of main and support heroes count together, but
    // just those addressed to all or to the hero's own country. A Shu hero takes the sums under
    // All and ShuGuo and leaves the one under WeiGuo.
    if (Contains(joined, id)) {
        std::vector<Hero> list = owned(joined);
        // Compares pointers, so the owned record itself is found and left alone, while a copy with
        // changed values goes on to the replacement below. Without it, the old record's group
        // skills would be counted in place of the new ones.
        if (std::find(list.begin(), list.end(), hero) == list.end()) {
            // A modified copy of a hero is valued among its formation in place of the owned record.
            auto same =
                std::find_if(list.begin(), list.end(), [&](const Hero& h) { return h->TemplateId() == id; });
            if (same != list.end())
                list.erase(same);
            list.push_back(hero);
        }
        GetAllHeroTotalSkillProperData(list, skillValue, skillPercent);
        AddEntry(skillValue, ESkillReceiverFilter3::All, value);
        AddEntry(skillPercent, ESkillReceiverFilter3::All, percent);
        const auto country = CountryFilter(hero->data ? hero->data->eCountry : ECountry::Null);
        if (country != ESkillReceiverFilter3::Null) {
            AddEntry(skillValue, country, value);
            AddEntry(skillPercent, country, percent);
        }
    } else {
        // A hero outside both lists is valued with its own group skills alone, and each receiver
        // filter counts, whatever country it names.
        GetAllHeroTotalSkillProperData({hero}, skillValue, skillPercent);
        for (const auto& [key, set] : skillValue) value += set;
        for (const auto& [key, set] : skillPercent) percent += set;
    }

    HeroBonus fateValue, fatePercent;
    // A hero valued as support gets equipment and awakening fates only. Otherwise the hero fates
    // count too, with main and support heroes as partners when the hero is in the main formation,
    // and with itself as the sole partner when not.
    if (isSupport) {
        GetEquipNewPropertyData(owned(support), fateValue, fatePercent);
    } else {
        HeroFateDetail detail;
        std::vector<Hero> team;
        if (Contains(formation, id)) {
            team = owned(formation);
            CalHeroFateDetail(team, owned(support), detail);
        } else {
            team = {hero};
            CalHeroFateDetail(team, {}, detail);
        }
        fateValue = std::move(detail.fateAdd);
        fatePercent = std::move(detail.fatePercent);
    }
    // The fate maps cover the whole team, so just the entry of this hero is taken.
    AddEntry(fateValue, id, value);
    AddEntry(fatePercent, id, percent);
    return BCalPropertyData(hero, value, percent, false);
}

// Values the hero in the formations currently set. If the proxy or one of the two lists is
// missing, there is no result, rather than a value without formation bonuses.
std::optional<PropertyData> HeroUtil::GetHeroPropertyData(const Hero& hero, bool isSupport) {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    const std::vector<uint32_t>* formation = proxy ? proxy->GetFormation() : nullptr;
    const std::vector<uint32_t>* support = proxy ? proxy->GetSupportFormation() : nullptr;
    if (!formation || !support)
        return std::nullopt;
    return GetHeroPropertyData(hero, *formation, *support, isSupport);
}

}  // namespace Zel::Hero::Model
