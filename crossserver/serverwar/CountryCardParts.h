#pragma once

namespace Zel::ServerWar::View {

// The controls of one country's card, by their names in the layouts, in country order Wei, Shu, Wu,
// Qunxiong; each sits under the card's node of the same country.
struct CountryCardParts {
    const char* node;
    const char* label;
    const char* labelT;
    const char* bg;
    const char* avatar;
    const char* nationalSprite;
};

inline constexpr CountryCardParts kCountryCards[4] = {
    {"Wei", "labelWei", "labelWeiT", "bgWei", "avatarWei", "nationalSpriteWei"},
    {"Shu", "labelShu", "labelShuT", "bgShu", "avatarShu", "nationalSpriteShu"},
    {"Wu", "labelWu", "labelWuT", "bgWu", "avatarWu", "nationalSpriteWu"},
    {"Qunxiong", "labelQunxiong", "labelQunxiongT", "bgQunxiong", "avatarQunxiong", "nationalSpriteQunxiong"},
};

}  // namespace Zel::ServerWar::View
