#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace Zel::UI {

// What a feature tells the reward helpers about the config ids of one reward kind (items, heroes, equipment,
// seeds): their rows live with the feature, above the view layer, so the feature installs its source with
// GameResUtil::SetSource when it starts. An id without a row answers empty texts and zeros.
class IGameResSource {
public:
    virtual ~IGameResSource() = default;

    virtual bool Has(uint32_t subId) const = 0;
    virtual std::string Name(uint32_t subId) const = 0;
    // The config's own coloured name; empty when the row has none (the quality colour is used then).
    virtual std::string ColorName(uint32_t) const { return {}; }
    virtual std::string Desc(uint32_t subId) const = 0;
    virtual uint32_t Quality(uint32_t subId) const = 0;
    virtual std::string Atlas(uint32_t subId, bool big) const = 0;
    virtual std::string Icon(uint32_t subId, bool big) const = 0;
    // How many the player holds; `heroSoul` asks a hero for its soul items instead of 1 or 0.
    virtual uint64_t Count(uint32_t subId, bool heroSoul) const = 0;
    // The config row (a shared pointer to the feature's row class), empty without one.
    virtual std::any Row(uint32_t subId) const = 0;
};

}  // namespace Zel::UI
