/*
 * Turns rows of the skill table into SkillData objects and hands them out by id. GetSkillData asks
 * a table held per thread, and Bindings ties each column to a field or to a small reader that
 * writes into the row. Many battle columns go through helpers that tolerate bad text: the field
 * falls back to a default and BadCell logs the cell. ParseSkillBuffConf reads the Buff column
 * under the same policy, item by item.
 */
#include "hero/model/SkillData.h"

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
// A thread builds its own table on its first call and keeps it until the thread ends, so the table
// object itself is not shared between threads.
Game::ConfigTable<SkillData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<SkillData, uint32_t> table(SkillData::PATH, SkillData::KEY);
    return table;
}

using Game::CSVCells;

// The message names the row by r.id, so SkillID has to be read before a column that may fail;
// Bindings lists it first.
void BadCell(const SkillData& r, const char* column, std::string_view cell) {
    GameBase::MDebug::LogWarning("config/skill " + std::to_string(r.id) + ": " + column +
                                 " not read: " + std::string(cell));
}

// A battle cell that does not read keeps the field's default: one bad cell must not take the whole skill
// table (and every hero screen with it) down.
template <class T>
Game::CSVElementAttribute<SkillData> Lenient(const char* column, T SkillData::*member, const char* fallback) {
    // The lambda copies the column pointer, so the name must outlive the bindings; the callers
    // pass string literals.
    return {column,
            [column, member](SkillData& r, std::string_view cell) {
                // A blank cell returns without a log and leaves the member's initialiser: a blank
                // SkillEffectEnlarge stays 1.
                if (CSVCells::Trim(cell).empty())
                    return;
                try {
                    // A throw from Read happens before the assignment, so the member still holds
                    // its earlier value when the handler logs the cell.
                    r.*member = Game::CSVCellReader<T>::Read(cell);
                } catch (const std::exception&) {
                    BadCell(r, column, cell);
                }
            },
            fallback};
}

// ":"-separated numbers ("" and "0" for none).
Game::CSVElementAttribute<SkillData> Floats(const char* column, std::vector<float> SkillData::*member) {
    return {column,
            [column, member](SkillData& r, std::string_view cell) {
                cell = CSVCells::Trim(cell);
                (r.*member).clear();
                // "0" means no entries here, not one entry of zero; a delay of zero alone
                // therefore cannot be written as "0".
                if (cell.empty() || cell == "0")
                    return;
                for (std::string_view piece : CSVCells::Split(cell, ":")) {
                    if (auto v = CSVCells::TryParse<float>(piece)) {
                        (r.*member).push_back(*v);
                    } else {
                        // One bad piece drops the whole list, because positions carry meaning
                        // (ShakeDelayTime holds pairs). "0.2:x:0.5" ends empty instead of as {0.2,
                        // 0.5}, which would read as a delay and a duration.
                        BadCell(r, column, cell);
                        (r.*member).clear();
                        return;
                    }
                }
            },
            ""};
}

Game::CSVElementAttribute<SkillData> Flag(const char* column, bool SkillData::*member) {
    return {column,
            [member](SkillData& r, std::string_view cell) {
                cell = CSVCells::Trim(cell);
                // Only these exact spellings are false after trimming; other text, such as "1" or
                // "true", sets the flag, and nothing is logged.
                r.*member = !cell.empty() && cell != "0" && cell != "false" && cell != "False";
            },
            "0"};
}
}  // namespace

const Game::CSVBindings<SkillData>& SkillData::Bindings() {
    using R = SkillData;
    // Built once and shared by the tables of all threads. The readers keep no state of a row; they
    // get the row as a parameter, so the same list serves each of them.
    static const Game::CSVBindings<R> bindings = {
        {"SkillID", &R::id},
        {"NameUIWordsID", &R::nameWordsId, "0"},
        {"DesUIWordsID", &R::descWordsId, "0"},
        {"EffDesUIWordsID", &R::effDesUIWordsID, "0"},
        {"Icon", &R::icon, ""},
        {"Atlas", &R::atlas, ""},
        {"UISkillType", &R::uiSkillType, "0"},
        {"SkillType", &R::eSkillType, "0"},
        {"NeedStrengthenLv", &R::needHeroStrengthenLv, "0"},
        {"LevelUpCost", &R::levelUpCostArr, ""},
        {"SelectTargetType_3", &R::eSkillReceiverFilter3, "0"},
        {"BaseVal", &R::skillEffBaseValue, "0"},
        {"AtkerDataRatio", &R::skillEffAddRatio, "0"},
        {"BuffFixHit", &R::buffFixHit, "0"},
        HeroTableCells::Bonus<R>("PropertyAdd", &R::pdBaseValue, &R::pdAddValue, &R::pdBasePercent,
                                 &R::pdAddPercent),
        Lenient("SkillEffType", &R::eSkillEffType, "0"),
        Lenient("SkillShowType", &R::eSkillShowType, "0"),
        Lenient("SelectTargetType_1", &R::eSkillReceiverFilter1, "2"),
        Lenient("SelectTargetType_2", &R::eSkillReceiverFilter2, "1"),
        {"Range",
         [](R& r, std::string_view cell) {
             cell = CSVCells::Trim(cell);
             // Resetting first means that the early return and the failed read both leave radius
             // -1 and angle 0.
             r.skillRange = SkillRange();
             if (cell.empty() || cell == "0")
                 return;
             std::vector<std::string_view> parts = CSVCells::Split(cell, ":");
             // Both numbers must read or neither is used. "3:90" gives radius 3 and angle 90; "3"
             // has one part, so it is logged and the default range stays. Parts after the second
             // are ignored.
             auto radius = parts.size() >= 2 ? CSVCells::TryParse<float>(parts[0]) : std::nullopt;
             auto angle = parts.size() >= 2 ? CSVCells::TryParse<float>(parts[1]) : std::nullopt;
             if (radius && angle)
                 r.skillRange = {*radius, *angle};
             else
                 BadCell(r, "Range", cell);
         },
         ""},
        Lenient("ShootDistance", &R::releaseMaxDistance, "0"),
        {"AnimationName", &R::aniName, ""},
        Lenient("DelayTimeReleaseEff", &R::delayTimeReleaseEff, "0"),
        Lenient("skillsound_delay", &R::delayTimeSkillSound, "0"),
        Floats("ShakeDelayTime", &R::shakeDelayTimeArr),
        Floats("DelayTimeHitReceiver", &R::delayTimeHitReceiverArr),
        Lenient("SpanTimeBalckScreen", &R::spanTimeBalckScreen, "0"),
        Lenient("ReleaseAngerRecover", &R::releaseAngerRecover, "0"),
        Flag("SkillEffBaseValueIsFinal", &R::skillEffBaseValueIsFinal),
        {"ReleaseEffectRes", &R::releaseEffectRes, ""},
        {"ChantEffectRes", &R::chantEffectRes, ""},
        {"HitEffectRes", &R::hitEffectRes, ""},
        {"skillsound", &R::soundSkill, ""},
        {"SoundSkill",
         [](R& r, std::string_view cell) {
             // A blank cell must not overwrite soundSkill, since the skillsound column writes the
             // same field; a filled SoundSkill cell replaces that value.
             if (!CSVCells::Trim(cell).empty())
                 r.soundSkill = std::string(CSVCells::Trim(cell));
         },
         ""},
        {"SoundHit", &R::soundHit, ""},
        {"Buff", [](R& r, std::string_view cell) { r.skillBuffConfArr = ParseSkillBuffConf(cell); }, ""},
        Lenient("ChantDummy", &R::chantDummy, "1"),
        Lenient("ReleaseDummy", &R::releaseDummy, "1"),
        Lenient("HitDummy", &R::hitDummy, "1"),
        Lenient("SpanTimeChantEffect", &R::spanTimeChantEffect, "0"),
        Lenient("SpanTimeReleaseEff", &R::spanTimeReleaseEff, "0"),
        Lenient("SkillEffectEnlarge", &R::skillEffectEnlarge, "1"),
    };
    return bindings;
}

std::vector<SkillBuffConf> SkillData::ParseSkillBuffConf(std::string_view cell) {
    std::vector<SkillBuffConf> out;
    cell = CSVCells::Trim(cell);
    if (cell.empty() || cell == "0")
        return out;
    for (std::string_view item : CSVCells::Split(cell, ";")) {
        std::vector<std::string_view> parts = CSVCells::Split(item, ":");
        // An item needs exactly three readable parts. In "101:2:50;7:1" the first gives buff 101
        // on the sender at 50 percent, while the second has two parts and is skipped without
        // losing the first.
        auto id = parts.size() == 3 ? CSVCells::TryParse<uint32_t>(parts[0]) : std::nullopt;
        auto type = parts.size() == 3 ? CSVCells::TryParse<uint32_t>(parts[1]) : std::nullopt;
        auto chance = parts.size() == 3 ? CSVCells::TryParse<uint16_t>(parts[2]) : std::nullopt;
        if (!id || !type || !chance) {
            GameBase::MDebug::LogWarning("skill buff item skipped: " + std::string(item));
            continue;
        }
        out.push_back({*id, static_cast<EBuffTargetType>(*type), *chance});
    }
    return out;
}

SkillData::Ref SkillData::GetSkillData(uint32_t id) {
    return Table().Get(id);
}

int64_t SkillData::GetDescWordValue(uint32_t level) const {
    // Worked in double, which holds each 32-bit base value exactly where float would round large
    // ones. Base 100, ratio 1.5 and level 3 give 104.5, and the cast cuts it to 104.
    return static_cast<int64_t>(static_cast<double>(skillEffBaseValue) +
                                static_cast<double>(skillEffAddRatio) * level);
}

}  // namespace Zel::Hero::Model
