#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Zel::Hero::Model {

class ComboSkillData;

// The pure rules behind the growth pop-ups and lists of the hero screens: which rows a view shows, how a
// page position wraps, how the hero list orders its rows.
struct HeroPanelRules {
    // One row of the awakening preview: awakening `level` read as `star` and `step`.
    struct AwakeRow {
        uint32_t star = 0, step = 0, level = 0;
        bool operator==(const AwakeRow&) const = default;
    };
    // The next (at most) five awakening levels after `awakeLevel` that have items (`levelCount` rows of
    // items).
    static std::vector<AwakeRow> AwakePreviewRows(uint32_t awakeLevel, uint32_t levelCount);

    // The combine path: walking down into a material appends it unless the path holds it already (false
    // then); tapping an entry cuts every entry after it (false when the path does not hold it). The first
    // entry is never removed.
    static bool PathEnter(std::vector<uint32_t>& path, uint32_t itemId);
    static bool PathCut(std::vector<uint32_t>& path, uint32_t itemId);

    // The wings preview's browsing range and position. Mode 0 pages rows 0 .. count - 1 and opens on the
    // row after the hero's; mode 1 pages levels 1 .. count (row = level - 1) and opens on the next level
    // unless at the top. Other modes show nothing (nullopt).
    struct WingPage {
        int32_t minLv = 0, maxLv = 0, pos = 0;
        uint32_t mode = 0;
        // The position wrapped into the range (below the minimum to the maximum, above it to the minimum).
        void Wrap();
        // The index in the hero's wings list of the row at the position.
        int32_t RowIndex() const { return mode == 1 ? pos - 1 : pos; }
        bool operator==(const WingPage&) const = default;
    };
    static std::optional<WingPage> WingPreviewStart(int32_t heroWingMode, uint32_t wingLv, uint32_t rowCount);

    // The level-up panel's rows: the current row index (level 0 shows the first row as level 1 does) and the
    // next row index (none past the list).
    static uint32_t WingUpRow(uint32_t wingLv);
    static std::optional<uint32_t> WingUpNextRow(uint32_t wingLv, uint32_t rowCount);

    // A formation id list padded with 0 (or cut) to `size` entries.
    static std::vector<uint32_t> Padded(const std::vector<uint32_t>* ids, size_t size);

    // The sort keys of a hero-list row and their order: the guide's hero first, then more combos, more
    // fates, higher star, strengthen level, level and guid. Negative: `a` first.
    struct ListKeys {
        uint32_t heroId = 0, combineCount = 0, fateCount = 0, starLevel = 0, strengthenLevel = 0, level = 0;
        uint64_t guid = 0;
    };
    static int32_t CompareListRows(const ListKeys& a, const ListKeys& b, uint32_t guideHeroId);

    // The combo that a list row offers: among the hero's combo rows, the first whose members hold the main
    // hero, else the last; then the id of the first formation member (not `replacedId`, not 0) among its
    // members; 0 when none.
    static uint32_t ComboPartner(const std::vector<const ComboSkillData*>& combos, uint32_t mainHeroId,
                                 const std::vector<uint32_t>& formation, uint32_t replacedId);

    // The rows of the fates-and-combos tab in order: a title, the combos, a title, the fates; a section
    // without entries has no title either.
    enum class LeagueRow : uint32_t { Title = 0, Combo = 1, Fate = 2 };
    struct League {
        LeagueRow kind = LeagueRow::Title;
        uint32_t id = 0;  // the title's word, or the combo or fate id
        bool operator==(const League&) const = default;
    };
    static constexpr uint32_t WordCombosTitle = 10170018;
    static constexpr uint32_t WordFatesTitle = 10100006;
    static std::vector<League> LeagueRows(const std::vector<uint32_t>& combos,
                                          const std::vector<uint32_t>& fates);

    // The numbers (1 ..) of the attribute rows whose whole value rises from `before` to `after`.
    static std::vector<uint32_t> Rises(const std::vector<int64_t>& before, const std::vector<int64_t>& after);
};

}  // namespace Zel::Hero::Model
