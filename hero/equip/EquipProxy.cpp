/*
 * Applies a strengthening record to one slot of an owned hero. The slot is written first, then the
 * hero's attributes are recomputed through HeroProxy, and only then is setStrengthen raised, so
 * listeners already read the updated hero.
 */
#include "hero/equip/EquipProxy.h"

#include <string>

#include "framework/log/MDebug.h"
#include "hero/equip/EquipInfo.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Hero::Model {

using GameBase::MDebug;

thread_local EquipProxy* EquipProxy::instance = nullptr;

void EquipProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "EquipProxy must be singleton");
}

void EquipProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

bool EquipProxy::StrengthenEquip(uint64_t heroId, uint32_t index, const Protocol::HeroEquipInfo& record) {
    HeroProxy* heroes = HeroProxy::instance;
    HeroProxy::Hero hero = heroes ? heroes->GetHero(heroId) : nullptr;
    if (!hero) {
        MDebug::LogWarning("equipment strengthen: hero " + std::to_string(heroId) + " is not owned; ignored");
        return false;
    }
    // An index equal to the size passes, because it appends: with 4 slots, index 3 replaces, 4
    // adds and 5 is refused.
    if (index > hero->equip.size()) {
        MDebug::LogWarning("equipment strengthen: hero " + std::to_string(heroId) + " has no slot " +
                           std::to_string(index) + "; ignored");
        return false;
    }
    Item previous;
    auto item = std::make_shared<EquipInfo>(record);
    if (index == hero->equip.size()) {
        hero->equip.push_back(*item);
    } else {
        // The slot holds its item by value, so the old one must be copied before the next line
        // overwrites it.
        previous = std::make_shared<EquipInfo>(hero->equip[index]);
        hero->equip[index] = *item;
    }
    heroes->SetHeroPropertyData(hero);
    setStrengthen.Invoke(heroId, item, previous);
    return true;
}

}  // namespace Zel::Hero::Model
