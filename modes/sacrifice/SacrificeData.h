#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Sacrifice {

// A row of "config/jisi": the price and the rewards of the n-th sacrifice of the day at one altar. The
// rewards cell holds one group per altar, in altar id order, separated by "|".
class SacrificeData {
public:
    static constexpr const char* PATH = "config/jisi";
    static constexpr const char* KEY = "Times";
    static const Game::CSVBindings<SacrificeData>& Bindings();
    static std::shared_ptr<const SacrificeData> GetSacrificeData(uint32_t times);
    static void Clear();

    uint32_t times = 0;
    Game::GameResData CostRes;
    std::vector<std::vector<Game::GameResData>> AwardResList;
};

// A row of "config/jisibox": a daily chest opened by the day's sacrifice total. Chests 1 to 3 are shown;
// row 4 gives the full-day figure.
class SacrificeBoxData {
public:
    static constexpr const char* PATH = "config/jisibox";
    static constexpr const char* KEY = "id";
    static constexpr uint32_t ShownBoxes = 3;
    static constexpr uint32_t FullDayBox = 4;
    static const Game::CSVBindings<SacrificeBoxData>& Bindings();
    static std::shared_ptr<const SacrificeBoxData> GetSacrificeBoxData(uint32_t id);
    static std::vector<std::shared_ptr<const SacrificeBoxData>> All();
    static void Clear();

    uint32_t ID = 0;
    uint32_t Times = 0;
    Game::GameResData RewardRes;
};

// A row of "config/jisitab": one altar.
class SacrificeTabData {
public:
    static constexpr const char* PATH = "config/jisitab";
    static constexpr const char* KEY = "id";
    static const Game::CSVBindings<SacrificeTabData>& Bindings();
    static std::shared_ptr<const SacrificeTabData> GetSacrificeTabData(uint32_t id);
    static std::vector<std::shared_ptr<const SacrificeTabData>> All();
    static void Clear();

    uint32_t ID = 0;
    uint32_t nameID = 0;
    std::string bgRes;
    uint32_t levelLimit = 0;
    bool isOpen = false;
};

// One altar today: the sacrifices made here and the row of the next one (none once the table runs out).
class SacrificeInfo {
public:
    SacrificeInfo(uint32_t tabId, uint32_t times);

    uint32_t tabId = 0;
    uint32_t sacrTimes = 0;
    std::shared_ptr<const SacrificeTabData> tabData;
    std::shared_ptr<const SacrificeData> sacrificeData;
    // The next sacrifice's rewards at this altar; empty without a row or a group for the altar.
    std::vector<Game::GameResData> AwardRes;
};

}  // namespace Zel::Sacrifice
