/*
 * Holds the player's owned heroes by template id and is where their server updates are applied. A
 * setter finds the hero, usually copies its old state, writes the new value, recomputes attributes
 * if they depend on it and then notifies listeners, so most handlers already see the finished
 * hero. Worn equipment is kept in step through EquipNewProxy when records arrive or leave. Heroes
 * are shared pointers: a full update replaces the object, while the setters change it in place.
 */
#include "hero/model/HeroProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "framework/lua/LuaValue.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Hero::Model {

using GameBase::MDebug;

// Each thread has its own pointer, null on a thread where no proxy has claimed it.
thread_local HeroProxy* HeroProxy::instance = nullptr;

namespace {
namespace R = UI::Reminder;
}

void HeroProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "HeroProxy must be singleton");
    // The main screen's hero and awakening dots read the heroes through the feed.
    auto& feed = UI::ReminderFeed::Get();
    // The callbacks capture nothing and test `instance` when they are called, so without a proxy
    // the dot simply reads 0.
    feed.Provide(R::HeroUtil::CheckHerosRedPoint,
                 [] { return instance && HeroUtil::CheckHerosRedPoint(Game::FunctionType::Null) ? 1 : 0; });
    feed.Provide(R::HeroUtil::CheckAllHeroCanAwake,
                 [] { return instance && HeroUtil::CheckAllHeroCanAwake() ? 1 : 0; });
}

void HeroProxy::OnDestroy() {
    // Only the registered proxy withdraws the feed entries; another object being destroyed must
    // not remove those of the live one. The test has to precede the release of the singleton.
    if (instance == this) {
        auto& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::HeroUtil::CheckHerosRedPoint);
        feed.Withdraw(R::HeroUtil::CheckAllHeroCanAwake);
    }
    Engine::ReleaseSingleton(instance, this);
}

void HeroProxy::ReminderChanged() const {
    auto& feed = UI::ReminderFeed::Get();
    feed.Changed(R::HeroUtil::CheckHerosRedPoint);
    feed.Changed(R::HeroUtil::CheckAllHeroCanAwake);
}

HeroProxy::Hero HeroProxy::GetHero(uint64_t guid) const {
    // Tested before the cast, which would otherwise turn 4294967297 into 1 and find an unrelated
    // hero.
    if (guid > UINT32_MAX)
        return nullptr;  // an owned hero's guid is its 32-bit template id
    auto it = m_heroes.find(static_cast<uint32_t>(guid));
    return it == m_heroes.end() ? nullptr : it->second;
}

HeroProxy::Hero HeroProxy::GetHeroByDataID(uint32_t templateId) const {
    return GetHero(templateId);
}

// The lookup shared by the setters; `what` names the calling method in the log. A null result
// means the setter returns false and changes nothing.
HeroProxy::Hero HeroProxy::Owned(uint64_t guid, const char* what) const {
    Hero hero = GetHero(guid);
    if (!hero)
        MDebug::LogWarning(std::string(what) + ": hero " + std::to_string(guid) + " is not owned; ignored");
    return hero;
}

// Returns a separate list of shared pointers, so a loop over it stays valid even if a handler adds
// or removes heroes meanwhile.
std::vector<HeroProxy::Hero> HeroProxy::GetHeroesList() const {
    std::vector<Hero> list;
    list.reserve(m_heroes.size());
    for (const auto& [id, hero] : m_heroes) list.push_back(hero);
    return list;
}

// Keeps the order of `ids` and drops those not owned, including the 0 of an empty formation slot,
// so positions in the result may not match positions in `ids`.
std::vector<HeroProxy::Hero> HeroProxy::GetHeroesList(const std::vector<uint32_t>* ids) const {
    std::vector<Hero> list;
    if (!ids)
        return list;
    for (uint32_t id : *ids)
        if (Hero hero = GetHero(id))
            list.push_back(std::move(hero));
    return list;
}

std::vector<uint32_t> HeroProxy::GetHeroeIDsList() const {
    std::vector<uint32_t> ids;
    ids.reserve(m_heroes.size());
    for (const auto& [id, hero] : m_heroes) ids.push_back(id);
    return ids;
}

// Equipment is released while the heroes' guids can still be read. No remove events are sent.
void HeroProxy::Clear() {
    for (const auto& [id, hero] : m_heroes)
        if (EquipNewProxy* equips = EquipNewProxy::instance)
            equips->ReleaseHeroEquip(hero->guid);
    m_heroes.clear();
}

void HeroProxy::Store(Hero hero) {
    if (!hero->data)
        MDebug::LogWarning("hero " + std::to_string(hero->TemplateId()) + " has no config row");
    if (EquipNewProxy* equips = EquipNewProxy::instance)
        equips->SyncHeroEquip(*hero);
    // The key is a value already computed when the pointer is moved inside the call, so reading
    // the hero in the same statement is fine. A hero of the same template is replaced.
    m_heroes.insert_or_assign(hero->TemplateId(), std::move(hero));
}

void HeroProxy::InitHeroList(const google::protobuf::RepeatedPtrField<Protocol::ClientHeroInfo>& heroBag) {
    Clear();
    for (const auto& record : heroBag) Store(std::make_shared<HeroInfo>(record));
    // Runs after the whole list is stored because one hero's costume bonus also counts for the
    // others.
    SetAllHeroPropertyData();
}

// Serves new and known heroes alike, and addHeroHandler fires for both. A known hero gets a new
// object, so a pointer kept from before goes on showing the old state.
void HeroProxy::UpdateHeroInfo(const Protocol::ClientHeroInfo& record) {
    auto hero = std::make_shared<HeroInfo>(record);
    if (GetHero(hero->guid)) {
        // The pieces the old record wore are released first; the new record lists what it wears now.
        if (EquipNewProxy* equips = EquipNewProxy::instance)
            equips->ReleaseHeroEquip(hero->guid);
    }
    Store(hero);
    SetHeroPropertyData(hero);
    addHeroHandler.Invoke(hero);
    ReminderChanged();
}

bool HeroProxy::RemoveHero(uint64_t guid) {
    Hero hero = Owned(guid, "RemoveHero");
    if (!hero)
        return false;
    if (EquipNewProxy* equips = EquipNewProxy::instance)
        equips->ReleaseHeroEquip(guid);
    // The local pointer keeps the record alive past the erase. Handlers run afterwards and no
    // longer find the hero through GetHero.
    m_heroes.erase(hero->TemplateId());
    removeHeroHandler.Invoke(guid);
    ReminderChanged();
    return true;
}

bool HeroProxy::SetLevel(uint64_t guid, uint32_t level) {
    Hero hero = Owned(guid, "SetLevel");
    if (!hero)
        return false;
    const uint32_t old = hero->level;
    if (old == level)
        return true;
    // Taken before the write, so that handlers can compare the old hero and its attributes with
    // the new one.
    OldCopy copy = hero->Copy();
    hero->level = static_cast<uint16_t>(std::min<uint32_t>(level, UINT16_MAX));
    SetHeroPropertyData(hero);
    setLevelHandler.Invoke(guid, old, hero->level, copy);
    ReminderChanged();
    return true;
}

// Experience alone leaves the attributes as they are, so there is no recompute and no old copy.
bool HeroProxy::SetExp(uint64_t guid, uint32_t exp) {
    Hero hero = Owned(guid, "SetExp");
    if (!hero)
        return false;
    const uint32_t old = hero->exp;
    if (old == exp)
        return true;
    hero->exp = exp;
    setExpHandler.Invoke(guid, old, exp);
    return true;
}

bool HeroProxy::SetStrengthenLevel(uint64_t guid, uint32_t level) {
    Hero hero = Owned(guid, "SetStrengthenLevel");
    if (!hero)
        return false;
    const uint32_t old = hero->StrengthenLevel();
    OldCopy copy = hero->Copy();
    hero->StrengthenLevel(level);
    // Follows the new level directly because skills unlock by it; without this call the list would
    // still match the old level.
    hero->SetHeroSkillInfo();
    SetHeroPropertyData(hero);
    setStrengthenLevelHandler.Invoke(guid, old, hero->StrengthenLevel(), copy);
    ReminderChanged();
    return true;
}

bool HeroProxy::SetStarLevel(uint64_t guid, uint32_t star) {
    Hero hero = Owned(guid, "SetStarLevel");
    if (!hero)
        return false;
    const uint32_t old = hero->StarLevel();
    OldCopy copy = hero->Copy();
    hero->StarLevel(star);
    SetHeroPropertyData(hero);
    // Reports the star as stored, which may be lower than the one requested because the hero
    // limits it.
    setStarLevelHandler.Invoke(guid, old, hero->StarLevel(), copy);
    ReminderChanged();
    return true;
}

bool HeroProxy::SetHuaShenLevel(uint64_t guid, uint32_t level, uint32_t star) {
    Hero hero = Owned(guid, "SetHuaShenLevel");
    if (!hero)
        return false;
    const uint32_t old = hero->HuaShenLevel();
    if (level == old)
        return true;
    // One copy, taken before either value changes, serves both events. The star event goes out
    // only when the stored star really differs.
    OldCopy copy = hero->Copy();
    hero->HuaShenLevel(level);
    const uint32_t oldStar = hero->StarLevel();
    hero->StarLevel(star);
    if (hero->StarLevel() != oldStar)
        setStarLevelHandler.Invoke(guid, oldStar, hero->StarLevel(), copy);
    SetHeroPropertyData(hero);
    setHuaShenLevelHandler.Invoke(guid, old, hero->HuaShenLevel(), copy);
    return true;
}

bool HeroProxy::SetWings(uint64_t guid, uint32_t level, uint32_t rate,
                         const std::vector<Game::GameResData>* sources) {
    Hero hero = Owned(guid, "SetWings");
    if (!hero)
        return false;
    const uint32_t oldLevel = hero->wingsLevel, oldRate = hero->wingsRate;
    OldCopy copy = hero->Copy();
    hero->wingsLevel = level;
    hero->wingsRate = rate;
    // A null list keeps the sources recorded so far, while an empty one clears them.
    if (sources)
        hero->sources = *sources;
    // One call sends at most one event: from level 3 rate 80 to level 4 rate 0 only the level
    // event fires, while rate 80 to 95 at the same level fires the rate event. The rate alone does
    // not recompute attributes.
    if (level != oldLevel) {
        SetHeroPropertyData(hero);
        setWingsLevelHandler.Invoke(guid, oldLevel, level, copy);
    } else if (rate != oldRate) {
        setWingsRateHandler.Invoke(guid, oldRate, rate);
    }
    return true;
}

// An event goes out for each hero, even one whose rate was already 0.
void HeroProxy::ResetAllWingsRate() {
    for (const auto& hero : GetHeroesList()) {
        const uint32_t old = hero->wingsRate;
        hero->wingsRate = 0;
        setWingsRateHandler.Invoke(hero->guid, old, 0);
    }
}

bool HeroProxy::SetFashion(uint64_t guid, bool active) {
    Hero hero = Owned(guid, "SetFashion");
    if (!hero)
        return false;
    hero->isActivateFashion = active;
    // The collection bonus of one costume reaches every hero.
    SetAllHeroPropertyData();
    setFashionHandler.Invoke(hero->TemplateId(), active);
    return true;
}

// Setting a level also marks the costume as active, and every hero is recomputed as in SetFashion.
bool HeroProxy::SetFashionLevel(uint64_t guid, uint32_t fashionLevel) {
    Hero hero = Owned(guid, "SetFashionLevel");
    if (!hero)
        return false;
    hero->isActivateFashion = true;
    hero->fashionLv = fashionLevel;
    SetAllHeroPropertyData();
    setFashionHandler.Invoke(hero->TemplateId(), true);
    return true;
}

bool HeroProxy::SetHeroAwakeItems(uint64_t guid, const std::vector<uint32_t>& items) {
    Hero hero = Owned(guid, "SetHeroAwakeItems");
    if (!hero)
        return false;
    // Worked out before the list is replaced, as the comparison needs the old one. Old items 11
    // and 12 with new items 11, 12 and 15 report only 15; items that disappear are not reported.
    std::vector<uint32_t> added;
    for (uint32_t item : items)
        if (std::find(hero->awakeItemList.begin(), hero->awakeItemList.end(), item) ==
            hero->awakeItemList.end())
            added.push_back(item);
    hero->awakeItemList = items;
    SetHeroPropertyData(hero);
    setHeroAwakeListHandler.Invoke(hero->TemplateId(), added);
    ReminderChanged();
    return true;
}

bool HeroProxy::SetHeroAwakeLevel(uint64_t guid, uint32_t level, const Protocol::WakeAttr& attributes) {
    Hero hero = Owned(guid, "SetHeroAwakeLevel");
    if (!hero)
        return false;
    const uint32_t old = hero->awakeLevel;
    OldCopy copy = hero->Copy();
    // The slots belong to the level being left, so the next level starts with none filled.
    hero->awakeItemList.clear();
    // The level may equal the number of resource rows but not pass it: with 40 rows, 41 is stored
    // as 40. A hero without a template row is held at 0.
    const size_t cap = hero->data ? hero->data->wakeResourceList.size() : 0;
    hero->awakeLevel = static_cast<uint32_t>(std::min<size_t>(level, cap));
    hero->SetAwakeAttributes(attributes);
    SetHeroPropertyData(hero);
    setAwakeLevelHandler.Invoke(guid, old, hero->awakeLevel, copy);
    ReminderChanged();
    return true;
}

// Recomputes one hero and announces it. Callers write the new fields first, since the calculation
// reads the hero as it stands.
void HeroProxy::SetHeroPropertyData(const Hero& hero) {
    if (!hero)
        return;
    if (hero->configPD) {
        // The empty argument makes SetProperData take the server's fixed set, so the script
        // calculation is skipped.
        hero->SetProperData(std::nullopt);
    } else {
        try {
            hero->SetProperData(HeroUtil::GetHeroPropertyData(hero, false));
        } catch (const GameBase::Core::LuaError& e) {
            // After a script error the previous attributes stay and no property event is sent, but
            // the calling setter carries on with its own event. Other exceptions are not caught
            // here.
            MDebug::LogError("attributes of hero " + std::to_string(hero->TemplateId()) +
                             " not computed: " + e.what());
            return;
        }
    }
    setHeroPropertyHandler.Invoke(hero->guid);
    ReminderChanged();
}

void HeroProxy::SetAllHeroPropertyData() {
    for (const auto& hero : GetHeroesList()) SetHeroPropertyData(hero);
}

void HeroProxy::SetFormationHeroPropertyData() {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    // Without a game proxy the null list yields no heroes and nothing is recomputed.
    for (const auto& hero : GetHeroesList(proxy ? proxy->GetFormation() : nullptr)) SetHeroPropertyData(hero);
}

void HeroProxy::SetClickItemServerTime() {
    if (Game::GameProxy* proxy = Game::GameProxy::Instance())
        m_clickItemServerTime = proxy->ServerTimeTicksSEC();
}

// Seconds of server time since the stored click. A server clock set back gives 0 instead of a
// negative value, and a very long gap is held at the 32-bit maximum.
uint32_t HeroProxy::GetPressDelay() const {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    if (!proxy)
        return 0;
    const int64_t delta = proxy->ServerTimeTicksSEC() - m_clickItemServerTime;
    return delta <= 0 ? 0 : static_cast<uint32_t>(std::min<int64_t>(delta, UINT32_MAX));
}

}  // namespace Zel::Hero::Model
