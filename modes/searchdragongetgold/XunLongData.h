#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::SearchDragonGetGold::Model {

// The kinds of a dragon-search event (the server's numbers).
enum class ESearchDragonEventType : uint32_t { Null = 0, Resourse = 1, Player = 2, Trap = 3 };

// A row of "config/xunlong": one step of a chapter; the rows of one chapter id form its ladder of steps.
class XunLongData {
public:
    static constexpr const char* PATH = "config/xunlong";
    static constexpr const char* KEY = "id";

    using Rows = tsl::ordered_map<uint32_t, std::shared_ptr<const XunLongData>>;
    using Chapters = tsl::ordered_map<uint32_t, std::vector<std::shared_ptr<const XunLongData>>>;

    static const Rows& GetXunLongDataDic();
    static std::shared_ptr<const XunLongData> GetXunLongData(uint32_t id);
    // The first row, in table order, of that chapter and step.
    static std::shared_ptr<const XunLongData> GetXunLongData(uint32_t chapterId, uint32_t step);
    // Chapter id to its rows in table order, in the order the chapters first appear.
    static const Chapters& XunLongChapterDic();
    static void Clear();
    static const Game::CSVBindings<XunLongData>& Bindings();

    uint32_t id = 0;
    uint32_t xunlongID = 0;
    uint32_t nameWordId = 0;
    uint32_t step = 0;
    uint32_t total = 0;
    std::string mapicon_1;
    std::string mapicon_2;
    uint32_t bossid = 0;
    uint32_t bossSoryWordId = 0;
    uint32_t mapId = 0;
    std::string bgm;
    std::vector<Game::GameResData> rewardList;
};

// A row of "config/xunlongevent": an event a search can raise.
class XunLongEventData {
public:
    static constexpr const char* PATH = "config/xunlongevent";
    static constexpr const char* KEY = "id";

    using Rows = tsl::ordered_map<uint32_t, std::shared_ptr<const XunLongEventData>>;

    static const Rows& GetXunLongEventDataDic();
    static std::shared_ptr<const XunLongEventData> GetXunLongEventData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<XunLongEventData>& Bindings();

    uint32_t id = 0;
    uint32_t eventId = 0;
    ESearchDragonEventType eventType = ESearchDragonEventType::Null;
    std::string iconString;
    uint32_t chatid = 0;
    std::vector<Game::GameResData> needRes;  // the key item of a trap; empty for "0"
    uint32_t success = 0;
    uint32_t fail = 0;
    std::string effect;
};

}  // namespace Zel::SearchDragonGetGold::Model
