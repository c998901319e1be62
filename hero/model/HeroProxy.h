#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace Zel::Protocol {
class ClientHeroInfo;
class ClientSource;
class WakeAttr;
}  // namespace Zel::Protocol

namespace Zel::Hero::Model {

class HeroInfo;

// The player's heroes by template id (a hero's guid is its template id) and the change delegates that the
// screens follow. Changes arrive only from server messages; one that names a hero the player does not own is
// logged and changes nothing.
class HeroProxy final : public Engine::Component {
    ZEL_COMPONENT(HeroProxy)

public:
    using Hero = std::shared_ptr<HeroInfo>;
    using OldCopy = std::shared_ptr<const HeroInfo>;
    // (guid, old value, new value, copy of the hero before the change)
    using HeroLevelHandler = Engine::Event<uint64_t, uint32_t, uint32_t, OldCopy>;
    using SetExpHandler = Engine::Event<uint64_t, uint32_t, uint32_t>;
    using SetWingsRateHandler = Engine::Event<uint64_t, uint32_t, uint32_t>;
    using SetFashionHandler = Engine::Event<uint32_t, bool>;
    using SetHeroAwakeListHandler = Engine::Event<uint32_t, std::vector<uint32_t>>;
    using AddHeroHandler = Engine::Event<Hero>;
    using RemoveHeroHandler = Engine::Event<uint64_t>;
    using SetHeroPropertyHandler = Engine::Event<uint64_t>;

    static thread_local HeroProxy* instance;

    // --- reading
    Hero GetHero(uint64_t guid) const;
    Hero GetHeroByDataID(uint32_t templateId) const;
    bool IsAlreadyHaveHero(uint64_t guid) const { return GetHero(guid) != nullptr; }
    // A new list of all owned heroes in the model's order.
    std::vector<Hero> GetHeroesList() const;
    // The owned heroes of the ids in list order; ids not owned are skipped; empty for none.
    std::vector<Hero> GetHeroesList(const std::vector<uint32_t>* ids) const;
    std::vector<Hero> GetHeroesList(const std::vector<uint32_t>& ids) const { return GetHeroesList(&ids); }
    std::vector<uint32_t> GetHeroeIDsList() const;
    size_t Count() const { return m_heroes.size(); }

    // --- filling
    // The login bundle's heroes replace the collection (no add events); their worn pieces join the equipment
    // model and every hero's attributes are computed.
    void InitHeroList(const google::protobuf::RepeatedPtrField<Protocol::ClientHeroInfo>& heroBag);
    // A hero's complete new state: replaces the hero of that template or adds it; raises addHeroHandler.
    void UpdateHeroInfo(const Protocol::ClientHeroInfo& record);
    // False (logged) for a hero that is not owned.
    bool RemoveHero(uint64_t guid);
    void Clear();

    // --- changes confirmed by the server; each returns false (logged) for a hero that is not owned
    bool SetLevel(uint64_t guid, uint32_t level);
    bool SetExp(uint64_t guid, uint32_t exp);
    bool SetStrengthenLevel(uint64_t guid, uint32_t level);
    bool SetStarLevel(uint64_t guid, uint32_t star);
    bool SetHuaShenLevel(uint64_t guid, uint32_t level, uint32_t star);
    // Wings level and luck rate; sources replace the hero's resource list when given.
    bool SetWings(uint64_t guid, uint32_t level, uint32_t rate,
                  const std::vector<Game::GameResData>* sources);
    // Every owned hero's luck rate back to 0.
    void ResetAllWingsRate();
    bool SetFashion(uint64_t guid, bool active);
    bool SetFashionLevel(uint64_t guid, uint32_t fashionLevel);
    bool SetHeroAwakeItems(uint64_t guid, const std::vector<uint32_t>& items);
    bool SetHeroAwakeLevel(uint64_t guid, uint32_t level, const Protocol::WakeAttr& attributes);

    // --- attributes
    // The hero's attribute set from the stat pipeline (or the server's fixed set); a failing script is logged
    // and keeps the previous set.
    void SetHeroPropertyData(const Hero& hero);
    void SetAllHeroPropertyData();
    void SetFormationHeroPropertyData();

    // --- experience item presses
    void SetClickItemServerTime();
    uint32_t GetPressDelay() const;

    int32_t formation_index = -1;

    AddHeroHandler addHeroHandler;
    RemoveHeroHandler removeHeroHandler;
    SetExpHandler setExpHandler;
    HeroLevelHandler setLevelHandler;
    HeroLevelHandler setStrengthenLevelHandler;
    HeroLevelHandler setStarLevelHandler;
    HeroLevelHandler setHuaShenLevelHandler;
    HeroLevelHandler setAwakeLevelHandler;
    HeroLevelHandler setWingsLevelHandler;
    SetWingsRateHandler setWingsRateHandler;
    SetFashionHandler setFashionHandler;
    SetHeroAwakeListHandler setHeroAwakeListHandler;
    SetHeroPropertyHandler setHeroPropertyHandler;

    // Tells the red-dot feed that the heroes' dots may have changed.
    void ReminderChanged() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Hero Owned(uint64_t guid, const char* what) const;
    void Store(Hero hero);

    tsl::ordered_map<uint32_t, Hero> m_heroes;
    int64_t m_clickItemServerTime = 0;
};

}  // namespace Zel::Hero::Model
