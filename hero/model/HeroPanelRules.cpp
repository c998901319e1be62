/*
 * Computes what the hero screens show from plain numbers and id lists, without touching heroes,
 * tables or widgets. The functions keep no state, so a caller holds the combine path or the wings
 * page itself and passes it back in. Row indices count from 0 while wing levels and attribute
 * numbers count from 1, and several functions exist to convert between the two.
 */
#include "hero/model/HeroPanelRules.h"

#include <algorithm>

#include "hero/model/ComboSkillData.h"

namespace Zel::Hero::Model {

std::vector<HeroPanelRules::AwakeRow> HeroPanelRules::AwakePreviewRows(uint32_t awakeLevel,
                                                                       uint32_t levelCount) {
    std::vector<AwakeRow> rows;
    for (uint32_t i = 1; i <= 5; ++i) {
        // Added in 64 bits so that a huge level cannot wrap round to a small one. With level 8 and
        // 12 rows the loop yields 9, 10 and 11, read as star 0 step 9, star 1 step 0 and star 1
        // step 1, and stops at 12.
        const uint64_t level = static_cast<uint64_t>(awakeLevel) + i;
        if (level >= levelCount)
            break;
        const auto l = static_cast<uint32_t>(level);
        rows.push_back({l / 10, l % 10, l});
    }
    return rows;
}

// Refusing an id already held keeps the path free of cycles and lets PathCut rely on its first
// match.
bool HeroPanelRules::PathEnter(std::vector<uint32_t>& path, uint32_t itemId) {
    if (std::find(path.begin(), path.end(), itemId) != path.end())
        return false;
    path.push_back(itemId);
    return true;
}

bool HeroPanelRules::PathCut(std::vector<uint32_t>& path, uint32_t itemId) {
    auto it = std::find(path.begin(), path.end(), itemId);
    if (it == path.end())
        return false;
    // Tapping the last entry erases nothing but still returns true, as the path does hold it.
    path.erase(it + 1, path.end());
    return true;
}

// Jumps to the opposite end rather than counting the overshoot: in the range 0 to 9, position 12
// becomes 0.
void HeroPanelRules::WingPage::Wrap() {
    if (pos < minLv)
        pos = maxLv;
    else if (pos > maxLv)
        pos = minLv;
}

std::optional<HeroPanelRules::WingPage> HeroPanelRules::WingPreviewStart(int32_t heroWingMode,
                                                                         uint32_t wingLv, uint32_t rowCount) {
    if (rowCount == 0)
        return std::nullopt;
    WingPage page;
    page.pos = static_cast<int32_t>(wingLv);
    const auto count = static_cast<int32_t>(rowCount);
    if (heroWingMode == 0) {
        page.mode = 0;
        if (page.pos < count)
            ++page.pos;
        page.minLv = 0;
        page.maxLv = count - 1;
    } else if (heroWingMode == 1) {
        page.mode = 1;
        if (page.pos != count)
            ++page.pos;
        page.minLv = 1;
        page.maxLv = count;
    } else {
        return std::nullopt;
    }
    // Needed for the last row of mode 0: with 10 rows, level 9 steps to 10 and wraps to 0. In mode
    // 1 level 10 was not advanced and stays.
    page.Wrap();
    return page;
}

uint32_t HeroPanelRules::WingUpRow(uint32_t wingLv) {
    return wingLv == 0 ? 0 : wingLv - 1;
}

// Level n sits in row n - 1, so the next row's index equals the level. With 10 rows, level 9 gives
// 9 and level 10 gives none. The test for 0 rows comes first because the subtraction would wrap.
std::optional<uint32_t> HeroPanelRules::WingUpNextRow(uint32_t wingLv, uint32_t rowCount) {
    const uint32_t level = wingLv == 0 ? 1 : wingLv;
    if (rowCount == 0 || rowCount - 1 < level)
        return std::nullopt;
    return level;
}

std::vector<uint32_t> HeroPanelRules::Padded(const std::vector<uint32_t>* ids, size_t size) {
    std::vector<uint32_t> out = ids ? *ids : std::vector<uint32_t>{};
    out.resize(size, 0);
    return out;
}

int32_t HeroPanelRules::CompareListRows(const ListKeys& a, const ListKeys& b, uint32_t guideHeroId) {
    if (guideHeroId != 0 && (a.heroId == guideHeroId) != (b.heroId == guideHeroId))
        return a.heroId == guideHeroId ? -1 : 1;
    // Compares instead of subtracting, so 64-bit guids and unsigned keys cannot give a wrong sign.
    auto higher = [](auto x, auto y) { return x > y ? -1 : x < y ? 1 : 0; };
    if (int32_t c = higher(a.combineCount, b.combineCount))
        return c;
    if (int32_t c = higher(a.fateCount, b.fateCount))
        return c;
    if (int32_t c = higher(a.starLevel, b.starLevel))
        return c;
    if (int32_t c = higher(a.strengthenLevel, b.strengthenLevel))
        return c;
    if (int32_t c = higher(a.level, b.level))
        return c;
    return higher(a.guid, b.guid);
}

uint32_t HeroPanelRules::ComboPartner(const std::vector<const ComboSkillData*>& combos, uint32_t mainHeroId,
                                      const std::vector<uint32_t>& formation, uint32_t replacedId) {
    const ComboSkillData* chosen = nullptr;
    for (const ComboSkillData* combo : combos) {
        if (!combo)
            continue;
        // Remembers each combo passed, so the last non-null one remains when the loop finds no
        // match. Only this combo is searched below; the others are not tried if it has no partner
        // in the formation.
        chosen = combo;
        if (std::find(combo->heroArr.begin(), combo->heroArr.end(), mainHeroId) != combo->heroArr.end())
            break;
    }
    if (!chosen)
        return 0;
    for (uint32_t id : formation)
        if (id != 0 && id != replacedId &&
            std::find(chosen->heroArr.begin(), chosen->heroArr.end(), id) != chosen->heroArr.end())
            return id;
    return 0;
}

std::vector<HeroPanelRules::League> HeroPanelRules::LeagueRows(const std::vector<uint32_t>& combos,
                                                               const std::vector<uint32_t>& fates) {
    std::vector<League> rows;
    if (!combos.empty()) {
        rows.push_back({LeagueRow::Title, WordCombosTitle});
        for (uint32_t id : combos) rows.push_back({LeagueRow::Combo, id});
    }
    if (!fates.empty()) {
        rows.push_back({LeagueRow::Title, WordFatesTitle});
        for (uint32_t id : fates) rows.push_back({LeagueRow::Fate, id});
    }
    return rows;
}

// Compares only the positions both lists have; 10, 20, 30 against 10, 25, 31 gives 2 and 3.
std::vector<uint32_t> HeroPanelRules::Rises(const std::vector<int64_t>& before,
                                            const std::vector<int64_t>& after) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (after[i] > before[i])
            out.push_back(static_cast<uint32_t>(i + 1));
    return out;
}

}  // namespace Zel::Hero::Model
