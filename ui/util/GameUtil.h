#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "game/EBaseResType.h"
#include "game/EGender.h"
#include "game/EQuality.h"
#include "game/GameResData.h"

namespace Zel::UI {

// Game-wide helpers of the views: once-a-day reminders, colours of qualities and stars, main heroes, names.
class GameUtil {
public:
    static constexpr uint32_t WordCampBase = 100100510;
    static constexpr uint32_t WordNameTooShort = 10220051;
    static constexpr uint32_t WordNameTooLong = 10220052;
    static constexpr uint32_t CountryWei = 1, CountryShu = 2, CountryWu = 3, CountryQunXiong = 4,
                              CountryWeiLai = 5;
    // Shaders of figure materials; the looks of a figure (alpha, darkening, grey) are floats of these.
    static constexpr const char* CharacterShader = "Zel/Character";
    static constexpr const char* CharacterWingShader = "Zel/CharacterWing";
    static constexpr const char* CharacterWeaponShader = "Zel/CharacterWeapon";

    // Whether the player chose, today, not to be reminded again of `key`: the preference named by the
    // character id in decimal followed by the key holds today's local date as "YYYY-MM-DD" (a fixed form:
    // a text in the device's language would not match after a change of language).
    static bool GetTodayAlert(std::string_view key);
    static void SetTodayNeverAlert(std::string_view key);
    // Today's local date (device time zone) in long form.
    static std::string TodayLongDate();
    // Today's local date (device time zone) as "YYYY-MM-DD", as the reminders store it.
    static std::string TodayIsoDate();

    // The colour of a star count (1 to 9); white for any other.
    static Engine::Color GetColorByHeroStar(uint32_t star);
    // The colour of a quality; the qualities share the star colours (white 1, green 2, blue 3, purple 4,
    // orange 5, golden 6, red 7, pink 8); white for any other value.
    static Engine::Color GetColorByQuality(uint32_t quality);
    static Engine::Color GetColorByQuality(Game::EQuality quality) {
        return GetColorByQuality(static_cast<uint32_t>(quality));
    }
    // The quality colour as a rich-text colour code, "rrggbb".
    static std::string GetColorStringByQuality(uint32_t quality);
    // The colour of the resource's quality.
    static Engine::Color GetColorByGameRes(const Game::GameResData& res);
    // The name of a quality's colour: word 10100580 + quality (1 to 9), "" otherwise.
    static constexpr uint32_t WordQualityColorBase = 10100580;
    static std::string GetColorNameByQuality(uint32_t quality);
    // The quality a hero's strengthen level stands for: white (1) at level 0, one quality up per level, at
    // most dark gold (9).
    static uint32_t GetQualityByLevel(uint32_t strengthenLevel);

    // The main-hero id of a gender from `GameData.createPlayerId` (Male the first, Female the second); 0
    // otherwise.
    static uint32_t GetMainHeroId(Game::EGender gender);
    // The main hero of the player's gender; 0 without a player record.
    static uint32_t GetMainHeroId();
    static bool IsMainHeroId(uint32_t heroId);

    // Word 100100510 + country.
    static std::string GetHeroCampName(uint32_t country);
    // Wei 100100501, Shu 100100502, Wu 100100503, QunXiong 100100504, WeiLai 100100506, others 100100505.
    static std::string GetCountryName(uint32_t country);

    // Whether the player holds at least `count` of the base resource.
    static bool BaseResIsEnough(Game::EBaseResType type, uint64_t count);

    // 0 when the name is valid, else the word id of the reason: fewer than 4 UTF-8 bytes, or more than 18
    // (14 in edition 1073).
    static uint32_t IsValidPlayerName(std::string_view name);
    static bool IsValidServerGuildNameName(std::string_view name) { return name.size() < 16; }
    static bool IsValidServerGuildFlagNameName(std::string_view name) { return name.size() < 4; }
};

}  // namespace Zel::UI
