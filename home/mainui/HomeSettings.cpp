/*
 * Turns the "key,value" lines of one text config into a settings struct and keeps the result per
 * thread. Get loads the text on first use and hands it to Parse; a hook in the cache registry
 * drops the stored copy, so the next Get parses afresh. Parse starts from the defaults and
 * overwrites a field only when its whole value converts, so a missing text yields plain defaults.
 */
#include "home/mainui/HomeSettings.h"

#include <optional>
#include <string>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/CSVTable.h"
#include "game/ConfigCacheRegistry.h"

namespace Zel::MainUI {

using Game::CSVCells;

HomeSettings HomeSettings::Parse(std::string_view text) {
    HomeSettings s;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = CSVCells::Trim(text.substr(0, end));
        // Moving past the newline before any continue keeps the loop finite; a last line without
        // one leaves an empty view, which ends it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        // Only the first comma splits, so a value may hold further commas.
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            continue;
        const std::string_view key = CSVCells::Trim(line.substr(0, comma));
        const std::string_view value = CSVCells::Trim(line.substr(comma + 1));
        try {
            if (key == "VideoADTimes")
                s.VideoADTimes = CSVCells::Parse<uint32_t>(value);
            else if (key == "NewShare2Level")
                s.newShare2Level = CSVCells::Parse<uint32_t>(value);
            else if (key == "ShowFaceBooks") {
                // All or nothing: a list with a bad entry keeps the default.
                std::vector<uint32_t> editions;
                for (std::string_view piece : CSVCells::Split(value, ";"))
                    editions.push_back(CSVCells::Parse<uint32_t>(piece));
                s.showFaceBooks = std::move(editions);
            }
        } catch (const std::exception& e) {
            GameBase::MDebug::LogWarning("config/global key \"" + std::string(key) + "\": " + e.what() +
                                         "; the default is kept");
        }
    }
    return s;
}

const HomeSettings& HomeSettings::Get() {
    // A reference handed out by Get is good only until the reset below destroys the object.
    static thread_local std::optional<HomeSettings> settings;
    // Read again after the config caches are cleared (a new entry to the game server, a resource update).
    if (!Game::ConfigCacheRegistry::IsRegistered(&settings))
        Game::ConfigCacheRegistry::Register(&settings, "config/global (main screen)",
                                            [] { settings.reset(); });
    if (!settings) {
        std::optional<std::string> text = Game::CSVTable::LoadText("config/global");
        settings = Parse(text ? *text : std::string());
    }
    return *settings;
}

}  // namespace Zel::MainUI
