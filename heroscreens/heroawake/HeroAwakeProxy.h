#pragma once

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"

namespace Zel::Protocol {
class ClientSource;
class LOBBY2CLIENT_CharInfo;
}  // namespace Zel::Protocol

namespace Zel::HeroAwake::Model {

// Which rows of hero unlocking are unlocked, and the order the unlock screen lists them in: locked rows in
// table order, then the unlocked ones in the order they were unlocked. A singleton component of the start
// scene; the login bundle fills it.
class HeroAwakeProxy final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeProxy)

public:
    static thread_local HeroAwakeProxy* instance;
    static HeroAwakeProxy* Instance() { return instance; }

    // A copy of the login list (an absent one is empty); every table row is entered.
    void Init(const std::vector<uint32_t>& awakedList);
    // A confirmed unlock: the row moves to the end of the unlocked part; the hero obtained, or the
    // rewards, are shown.
    void SetHeroAwarkInfo(uint32_t templateId,
                          const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources);

    bool IsAwaked(uint32_t id) const;

    // Row id -> unlocked; every table row after Init.
    tsl::ordered_map<uint32_t, bool> herosAwakeDic;
    // The locked rows in table order; the unlocked ones in the login's order, then in the order unlocked.
    std::vector<uint32_t> unAwakeHeroList;
    std::vector<uint32_t> awakedHeroList;
    // The display order: the locked rows, then the unlocked ones (rebuilt whole, never edited in place).
    std::vector<uint32_t> awakeHeroList;
    uint32_t currHeroID = 0;

    // Function 107 open and some locked row's requirements met.
    static bool CheckAllHeroCanAwake();

    using SetAwakeHeroHandler = Engine::Event<uint32_t>;
    SetAwakeHeroHandler setAwakeHeroHandler;

    // Shows an obtained hero in the hero-obtained view; the reward feature installs it (without it the hero
    // goes to the reward pop-up like any other reward).
    ZEL_HOOK static thread_local std::function<void(uint32_t heroId)> showObtainedHero;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnHeroesChanged();
    void RebuildOrder();

    bool m_gameHooked = false;
    bool m_heroesHooked = false;
};

}  // namespace Zel::HeroAwake::Model
