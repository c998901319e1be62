/*
 * Turns the map row's text about monster combination skills into entries keyed by stage, and looks
 * one up for a given stage. Parsing is tolerant by entry: a malformed one is logged and dropped
 * whole, while its neighbours are kept. Seats are counted from 1 in the text and from 0 in the
 * result.
 */
#include "battle/combo/MonsterComboSkillData.h"

#include <charconv>
#include <string>

#include "battle/model/BattleRows.h"
#include "framework/log/MDebug.h"

namespace Zel::Battle::Controller {
namespace {

// Empty pieces are kept, so "a;" gives "a" and "". The pieces are views into the text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

template <class T>
bool Number(std::string_view text, T& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The whole text must be one number that fits the type: "3x", an empty text, or 256 for an
    // 8-bit seat are all refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// For example "2:501:3:1*2*5" gives stage 2, skill 501 at level 3 and the seats 0, 1 and 4. An
// empty cell or "0" gives no entries.
std::map<uint8_t, MonsterComboSkillData> MonsterComboSkillData::Parse(std::string_view cell) {
    std::map<uint8_t, MonsterComboSkillData> out;
    if (cell.empty() || cell == "0") return out;
    for (std::string_view entry : Split(cell, ';')) {
        if (entry.empty()) continue;
        auto parts = Split(entry, ':');
        MonsterComboSkillData d;
        bool ok = parts.size() == 4 && Number(parts[0], d.stageIndex) && Number(parts[1], d.comboSkillId) &&
                  Number(parts[2], d.skillLevel);
        if (ok) {
            for (std::string_view p : Split(parts[3], '*')) {
                uint8_t seat = 0;
                // Seats are written from 1; a 0 would wrap to 255 and name no seat.
                if (!Number(p, seat) || seat == 0) {
                    ok = false;
                    break;
                }
                d.monsterPosArr.push_back(static_cast<uint8_t>(seat - 1));
            }
        }
        if (!ok) {
            GameBase::MDebug::LogWarning("config/map Comboskill entry not read: " + std::string(entry));
            continue;
        }
        // When a stage is listed twice, the later entry replaces the earlier one.
        out[d.stageIndex] = std::move(d);
    }
    return out;
}

std::optional<MonsterComboSkillData> MonsterComboSkillData::GetMonsterComboSkillDataByStageIndex(const Rows::MapData& map,
                                                                                               int32_t stageIndex) {
    // The row's lookup takes 8 bits; without this check stage 257 would wrap to 1 and find the
    // wrong entry.
    if (stageIndex < 0 || stageIndex > 255) return std::nullopt;
    const auto* entry = map.GetMonsterComboSkillDataByStageIndex(static_cast<uint8_t>(stageIndex));
    if (!entry) return std::nullopt;
    MonsterComboSkillData d;
    d.stageIndex = entry->stageIndex;
    d.comboSkillId = entry->comboSkillId;
    d.skillLevel = entry->skillLevel;
    d.monsterPosArr = entry->monsterPosArr;
    return d;
}

}  // namespace Zel::Battle::Controller
