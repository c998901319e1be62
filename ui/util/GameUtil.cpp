/*
 * Answers small questions the views share and keeps no state of its own: reminders live in
 * PlayerPrefs, words come from Language, and player data from GameProxy, which is tested for null
 * before use. The colours run through one table: a resource gives its quality, the quality picks a
 * star colour, and the hex text is made from that colour.
 */
#include "ui/util/GameUtil.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace Zel::UI {

using GameBase::Language::Language;

namespace {

// Character 42 with key "shop" gives "42shop", so characters on one device keep separate
// reminders. Without a player record the id is 0.
std::string ReminderKey(std::string_view key) {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    const uint64_t charId = proxy && proxy->playerInfo() ? proxy->playerInfo()->charId : 0;
    return std::to_string(charId) + std::string(key);
}

}  // namespace

std::string GameUtil::TodayLongDate() {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The offset is already added to the seconds, so FormatTime must not add the server's zone as
    // well. The result reads like "Friday, March 1, 2024", in English whatever the language.
    const std::tm t = TimeUtil::FormatTime(now + Engine::Device::Get().timeZoneOffset(), false);
    static constexpr const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    static constexpr const char* months[] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
    return std::string(days[t.tm_wday]) + ", " + months[t.tm_mon] + " " + std::to_string(t.tm_mday) + ", " +
           std::to_string(t.tm_year + 1900);
}

std::string GameUtil::TodayIsoDate() {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::tm t = TimeUtil::FormatTime(now + Engine::Device::Get().timeZoneOffset(), false);
    char text[48];
    // std::tm counts years from 1900 and months from 0, hence the two corrections; the zero
    // padding keeps the text in one fixed form for the comparison in GetTodayAlert.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return text;
}

bool GameUtil::GetTodayAlert(std::string_view key) {
    // A reminder needs no clearing: once the local date changes, the stored one no longer matches.
    // A preference never set does not match either.
    return Engine::PlayerPrefs::GetString(ReminderKey(key)) == TodayIsoDate();
}

void GameUtil::SetTodayNeverAlert(std::string_view key) {
    // Must use the same key and date form as GetTodayAlert, or the choice would not be found
    // again. Each call overwrites the date stored before.
    Engine::PlayerPrefs::SetString(ReminderKey(key), TodayIsoDate());
}

Engine::Color GameUtil::GetColorByHeroStar(uint32_t star) {
    switch (star) {
        case 1:
            return Engine::Color::FromBytes(255, 255, 255, 255);
        case 2:
            return Engine::Color::FromBytes(1, 222, 76, 255);
        case 3:
            return Engine::Color::FromBytes(1, 233, 253, 255);
        case 4:
            return Engine::Color::FromBytes(255, 1, 255, 255);
        case 5:
            return Engine::Color::FromBytes(255, 89, 17, 255);
        case 6:
            return Engine::Color::FromBytes(255, 220, 54, 255);
        case 7:
            return Engine::Color::FromBytes(218, 53, 53, 255);
        case 8:
            return Engine::Color::FromBytes(241, 102, 187, 255);
        case 9:
            return Engine::Color::FromBytes(226, 206, 139, 255);
        default:
            return Engine::Color::FromBytes(255, 255, 255, 255);
    }
}

Engine::Color GameUtil::GetColorByQuality(uint32_t quality) {
    return quality >= 1 && quality <= 8 ? GetColorByHeroStar(quality)
                                        : Engine::Color::FromBytes(255, 255, 255, 255);
}

std::string GameUtil::GetColorStringByQuality(uint32_t quality) {
    const Engine::Color c = GetColorByQuality(quality);
    // Channels run from 0 to 1; adding a half rounds to the nearest byte, where a plain cast could
    // land one too low. Quality 2 (1, 222, 76) gives "01DE4C".
    auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return hex;
}

Engine::Color GameUtil::GetColorByGameRes(const Game::GameResData& res) {
    return GetColorByQuality(GameResUtil::GetGameResQuality(res));
}

std::string GameUtil::GetColorNameByQuality(uint32_t quality) {
    return quality >= 1 && quality <= 9 ? Language::GetLanguageById(WordQualityColorBase + quality)
                                        : std::string();
}

uint32_t GameUtil::GetQualityByLevel(uint32_t strengthenLevel) {
    // Capping before adding keeps the largest level from wrapping to 0. Level 3 gives 4, level 20
    // gives 9.
    return std::min<uint32_t>(strengthenLevel, 8) + 1;
}

uint32_t GameUtil::GetMainHeroId(Game::EGender gender) {
    const std::vector<uint32_t>& ids = Game::GameData::GetGameData().createPlayerId;
    // Any other gender gets an index one past the end, so the bounds test below answers 0 for it
    // as well as for a list that is too short.
    const size_t index = gender == Game::EGender::Male ? 0 : gender == Game::EGender::Female ? 1 : ids.size();
    return index < ids.size() ? ids[index] : 0;
}

uint32_t GameUtil::GetMainHeroId() {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    if (!proxy || !proxy->playerInfo())
        return 0;
    return GetMainHeroId(static_cast<Game::EGender>(proxy->GetBaseRes(Game::EBaseResType::PlayerGender)));
}

bool GameUtil::IsMainHeroId(uint32_t heroId) {
    // GetMainHeroId answers 0 for a missing entry, so without this test id 0 would pass as a main
    // hero whenever the list is short.
    if (heroId == 0)
        return false;
    return heroId == GetMainHeroId(Game::EGender::Male) || heroId == GetMainHeroId(Game::EGender::Female);
}

std::string GameUtil::GetHeroCampName(uint32_t country) {
    // The country is added without a range check: 2 asks for word 100100512.
    return Language::GetLanguageById(WordCampBase + country);
}

// The words do not follow the country numbers throughout: 100100505 is the fallback, so country 5
// takes 100100506. Base plus country would not work here.
std::string GameUtil::GetCountryName(uint32_t country) {
    switch (country) {
        case CountryWei:
            return Language::GetLanguageById(100100501);
        case CountryShu:
            return Language::GetLanguageById(100100502);
        case CountryWu:
            return Language::GetLanguageById(100100503);
        case CountryQunXiong:
            return Language::GetLanguageById(100100504);
        case CountryWeiLai:
            return Language::GetLanguageById(100100506);
        default:
            return Language::GetLanguageById(100100505);
    }
}

bool GameUtil::BaseResIsEnough(Game::EBaseResType type, uint64_t count) {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    // Without a proxy the answer is false, even for a count of 0.
    return proxy && proxy->GetBaseRes(type) >= count;
}

uint32_t GameUtil::IsValidPlayerName(std::string_view name) {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    const size_t longest = proxy && proxy->baseConfigVO.sdkSign == 1073 ? 14 : 18;
    // Sizes are bytes, not characters: two three-byte characters make 6 and pass, and 18 bytes
    // hold six of them.
    if (name.size() < 4)
        return WordNameTooShort;
    if (name.size() > longest)
        return WordNameTooLong;
    return 0;
}

}  // namespace Zel::UI
