/*
 * Converts outside data into the forms the battle works with: attribute text into a property set,
 * and a hero of the hero model into the battle's own record. Text is read item by item, and an
 * unreadable item costs only itself. The hero record is a copy of values taken at the moment of
 * the call, plus a shared hold on the source hero.
 */
#include "battle/model/BattleRows.h"

#include <charconv>

#include "campaign/map/MapNewUtil.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroInfo.h"

using GameBase::MDebug;

namespace Zel::Battle::Rows {
namespace {

// Always returns at least one piece, even for empty text; the pieces point into the caller's text
// and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

// Also drops a trailing carriage return, which a cell at the end of a Windows text line can carry
// and which would make the number parse fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

template <class T>
bool ParseNumber(std::string_view s, T& out) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Leftover characters make the parse fail, so "12a" is refused instead of being read as 12.
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool IsPveBattle(Game::EMapSubType type) { return MapNew::MapNewUtil::IsPveBattle(type); }

Game::PropertyData ParseAttributeText(std::string_view text) {
    Game::PropertyData pd;
    text = Trim(text);
    if (text.empty() || text == "0") return pd;
    for (auto item : Split(text, ';')) {
        std::vector<std::string_view> kv = Split(item, ':');
        uint32_t type = 0;
        float value = 0;
        // The type is checked as a plain number before the cast to the enum, so no value outside
        // the attributes reaches SetProperty. In "x:5;" the first item is logged and skipped,
        // while the empty piece after the last ";" is passed over silently.
        if (kv.size() != 2 || !ParseNumber(kv[0], type) || !ParseNumber(kv[1], value) ||
            !Game::PropertyData::IsAttribute(type)) {
            if (!Trim(item).empty()) MDebug::LogWarning("attribute text: item skipped: " + std::string(item));
            continue;
        }
        pd.SetProperty(static_cast<Game::EPropertyType>(type), value);
    }
    return pd;
}

}  // namespace Zel::Battle::Rows

// --- heroes of the hero model

namespace Zel::Battle::Rows {

std::shared_ptr<HeroInfo> HeroInfo::FromHero(std::shared_ptr<Hero::Model::HeroInfo> hero) {
    // Both the hero and its row are needed, since the columns below are read from the row; callers
    // must expect null.
    if (!hero || !hero->data) {
        MDebug::LogWarning("battle hero: " + (hero ? "hero " + std::to_string(hero->templateId) + " has no hero row"
                                                   : std::string("no hero")));
        return nullptr;
    }
    const Hero::Model::HeroData& row = *hero->data;
    // Level, stars and the rest are fixed here: a later change to the hero does not show in this
    // record until it is built again.
    auto h = std::make_shared<HeroInfo>();
    h->xmlId = row.id;
    h->level = hero->level;
    h->StrengthenLevel = hero->StrengthenLevel();
    h->StarLevel = hero->StarLevel();
    h->FullName = hero->FullName();
    h->iconAtlas100 = row.iconAtlas100;
    h->iconName = row.iconName;
    h->model = row.model;
    h->weaponModel = hero->GetWeaponModel(hero->isActivateFashion);
    h->eCountry = static_cast<uint32_t>(row.eCountry);
    h->gender = row.gender;
    h->eHeroType = row.heroType;
    h->startSkillIdArr = row.startSkillIdArr;
    h->normalSkillIdArr = row.normalSkillIdArr;
    h->specialSkillIdArr = row.specialSkillIdArr;
    h->normalSkillId = row.normalSkillId;
    h->daZhaoId = row.daZhaoId;
    h->soundEx = row.soundEx;
    h->soundBattleReady = row.soundBattleReady;
    h->soundBattleWin = row.soundBattleWin;
    h->soundAtk = row.soundAtk;
    h->soundHurt = row.soundHurt;
    h->soundDeath = row.soundDeath;
    h->pveAtkParam = row.pveAtkParam;
    h->pveDefParam = row.pveDefParam;
    h->pvpAtkParam = row.pvpAtkParam;
    h->pvpDefParam = row.pvpDefParam;
    h->baseAtkInterval = row.baseAtkInterval;
    // Skills without a row are left out, so this list can be shorter than the hero's and its
    // positions need not match; the order is kept.
    for (const auto& skill : hero->GetSkillInfoList())
        if (skill.data) h->skillInfoList.emplace_back(skill.data->id, skill.level);
    h->ConfigPD = hero->ConfigPD();
    // Moved last, because the lines above still read through the hero. The record then keeps it
    // alive.
    h->hero = std::move(hero);
    return h;
}

}  // namespace Zel::Battle::Rows
