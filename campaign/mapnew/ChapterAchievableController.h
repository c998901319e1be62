#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/mapnew/EGuaJiORChongZhi.h"
#include "engine/Object.h"

namespace Zel::MapNew::Controller {

// The stages the player picked, chapter by chapter, for the auto-sweep (`all`) and for the one-key reset
// (`allChongZhi`). One store, made on first use; the auto-sweep choice is read back from the device
// preference stored under the character id, the reset choice always starts empty.
class ChapterAchievableController {
public:
    using EGuaJiORChongZhi = Game::EGuaJiORChongZhi;
    using MapLists = tsl::ordered_map<uint32_t, std::vector<uint32_t>>;

    // What the selection rules need of one stage of a chapter, in the chapter's stage order on the current
    // default track.
    struct StageState {
        uint32_t mapId = 0;
        uint32_t enterCount = 0;         // daily attempt limit; 0 = none
        uint32_t canChallengeTimes = 0;  // attempts left today
        bool hasResetTimes = false;      // the attempts can still be reset today
    };
    // The campaign model answers this for a chapter id; an unknown chapter gives no stages.
    using StagesOfChapter = std::function<std::vector<StageState>(uint32_t chapterId)>;

    static ChapterAchievableController& getInstance();
    // Drops the store, so that the next getInstance reads the preference again.
    static void DropInstance();
    // The campaign model's stage source (kept across DropInstance).
    static void SetStagesOfChapter(StagesOfChapter source);

    // The preference key of a character and the JSON text stored under it.
    static std::string PreferenceKey(uint64_t charId) { return std::to_string(charId); }
    static std::string ToJson(const MapLists& lists);
    // Reads a stored value into `out`; false (logged) when it is not an object of arrays of numbers. A member
    // that cannot be read is skipped on its own, the others are kept.
    static bool FromJson(std::string_view text, MapLists& out);
    // Stores `all` under the current character's key; false when there is no player state.
    bool WriteAutoSweepPreference() const;

    MapLists& getall();
    void reset();
    void addChapterAllMaps(uint32_t chapterId);
    void delChapterAllMaps(uint32_t chapterId);
    void addChapterOneMaps(uint32_t chapterId, uint32_t mapId);
    void delChapterOneMaps(uint32_t chapterId, uint32_t mapId);
    static int32_t getIndexInChapter(uint32_t mapId, const std::vector<uint32_t>& list);
    std::vector<uint32_t>& getMapsInChapter(uint32_t chapterId);
    int32_t getTotalCanSelect(uint32_t chapterId) const;
    int32_t getCanSelectCount(uint32_t chapterId) const;
    // The stages of every chapter of the current choice, chapter by chapter in the choice's order.
    std::vector<uint32_t> getMapSelect();
    void print_all() const;

    // Whether a stage qualifies for the selection of `type`.
    static bool Qualifies(const StageState& stage, EGuaJiORChongZhi type);

    MapLists all;
    MapLists allChongZhi;
    EGuaJiORChongZhi curr_type = EGuaJiORChongZhi::None;
    // The chapter row whose stage picker is open (a component of the achievement screen).
    Engine::Ref<Engine::Object> selectChapter;
    bool is_hide_baozi_reward = false;

private:
    std::vector<StageState> Stages(uint32_t chapterId) const;
    void ReadPreference();
};

}  // namespace Zel::MapNew::Controller
