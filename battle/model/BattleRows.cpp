#include "battle/model/BattleRows.h"

#include <charconv>
#include <unordered_map>

#include "engine/Resources.h"
#include "framework/log/MDebug.h"
#include "game/ConfigCacheRegistry.h"
#include "hero/model/HeroInfo.h"

using GameBase::MDebug;

namespace Zel::Battle::Rows {
namespace {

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
    return ec == std::errc() && end == s.data() + s.size();
}

// A table: header names to column index, then rows of cells. Rows with a bad id are dropped (logged).
struct Table {
    std::unordered_map<std::string, size_t> columns;
    std::vector<std::vector<std::string>> rows;

    std::string Cell(const std::vector<std::string>& row, const char* name) const {
        auto it = columns.find(name);
        if (it == columns.end() || it->second >= row.size()) return {};
        return row[it->second];
    }
};

Table LoadTable(const char* path) {
    Table t;
    std::optional<std::string> text = Engine::Resources::Get().LoadText(path);
    if (!text) {
        MDebug::LogWarning(std::string("battle table missing: ") + path);
        return t;
    }
    std::vector<std::string_view> lines = Split(*text, '\n');
    bool header = true;
    for (std::string_view line : lines) {
        line = Trim(line);
        if (line.empty()) continue;
        std::vector<std::string_view> cells = Split(line, ',');
        if (header) {
            for (size_t i = 0; i < cells.size(); ++i) t.columns.emplace(std::string(Trim(cells[i])), i);
            header = false;
            continue;
        }
        std::vector<std::string> row;
        for (auto c : cells) row.emplace_back(Trim(c));
        t.rows.push_back(std::move(row));
    }
    return t;
}

template <class T>
T Num(const Table& t, const std::vector<std::string>& row, const char* name, T fallback = T{}) {
    T v{};
    std::string cell = t.Cell(row, name);
    if (cell.empty()) return fallback;
    if (!ParseNumber(cell, v)) {
        MDebug::LogWarning(std::string("battle table: bad number in ") + name + ": " + cell);
        return fallback;
    }
    return v;
}

template <class Row>
struct Cache {
    bool loaded = false;
    std::map<uint32_t, Row> rows;
};

template <class Row, class Fill>
Cache<Row>& Rows(const char* path, Fill fill) {
    static thread_local Cache<Row> cache;
    Game::ConfigCacheRegistry::Register(&cache, path, [] { cache = Cache<Row>(); });
    if (!cache.loaded) {
        cache.loaded = true;
        Table t = LoadTable(path);
        for (const auto& r : t.rows) {
            uint32_t id = 0;
            if (!ParseNumber(t.Cell(r, "ID"), id)) {
                MDebug::LogWarning(std::string(path) + ": row without a readable ID skipped");
                continue;
            }
            Row row;
            row.id = id;
            fill(t, r, row);
            cache.rows[id] = std::move(row);
        }
    }
    return cache;
}

const Cache<MapData>& Maps() {
    return Rows<MapData>("config/map", [](const Table& t, const std::vector<std::string>& r, MapData& m) {
        m.eMapSubType = static_cast<Game::EMapSubType>(Num<uint32_t>(t, r, "MapSubType", 1));
        m.mapRes = t.Cell(r, "MapRes");
        m.battleMapFile = t.Cell(r, "Asset");
        m.qualificationTime = Num<int32_t>(t, r, "QualificationTime");
        m.mapStarValue1 = Num<float>(t, r, "MapStarValue1");
        m.mapStarValue2 = Num<float>(t, r, "MapStarValue2");
        m.addAngerMy = Num<float>(t, r, "AddAngerMy");
        m.addAngerEnemy = Num<float>(t, r, "AddAngerEnemy");
        m.angerParam = Num<float>(t, r, "ManaVal", 1.0f);
        m.bgmResName = t.Cell(r, "BgmRes");
        m.newHeroID = Num<uint32_t>(t, r, "NewHeroID");
        m.animationController = t.Cell(r, "CameraTrack");
        m.monsterComboSkillDataString = t.Cell(r, "Comboskill");
        m.monsterWaves = MapData::ParseMonsterList(t.Cell(r, "MonsterList"));
    });
}

}  // namespace

const MapData* MapData::GetMapData(uint32_t id) {
    const auto& rows = Maps().rows;
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

std::vector<BattleMonsterData> MapData::GetMonsterDatasByMapIdAndWave(uint32_t mapId, int32_t wave) {
    const MapData* map = GetMapData(mapId);
    if (!map || wave < 0 || static_cast<size_t>(wave) >= map->monsterWaves.size()) return {};
    return map->monsterWaves[static_cast<size_t>(wave)];
}

std::vector<std::vector<BattleMonsterData>> MapData::ParseMonsterList(std::string_view cell) {
    std::vector<std::vector<BattleMonsterData>> waves;
    cell = Trim(cell);
    if (cell.empty() || cell == "0") return waves;
    for (auto waveText : Split(cell, '$')) {
        std::vector<BattleMonsterData> wave;
        for (auto slotText : Split(waveText, '|')) {
            std::vector<std::string_view> parts = Split(slotText, '*');
            BattleMonsterData slot;
            if (!parts.empty() && !ParseNumber(parts[0], slot.monsterId)) slot.monsterId = 0;
            if (parts.size() > 1 && !ParseNumber(parts[1], slot.monsterNameWordId)) slot.monsterNameWordId = 0;
            if (parts.size() > 2) slot.propertyDataString = std::string(parts[2]);
            if (parts.size() > 3) slot.isBoss = Trim(parts[3]) == "1";
            wave.push_back(std::move(slot));
        }
        waves.push_back(std::move(wave));
    }
    return waves;
}

bool IsPveBattle(Game::EMapSubType type) {
    using E = Game::EMapSubType;
    switch (type) {
        case E::Normal: case E::Hard: case E::Activity: case E::Epic: case E::GodChallenge: case E::Legend:
        case E::Elite_Boss: case E::Epic_Boss:
            return true;
        default:
            return false;
    }
}

Game::PropertyData ParseAttributeText(std::string_view text) {
    Game::PropertyData pd;
    text = Trim(text);
    if (text.empty() || text == "0") return pd;
    for (auto item : Split(text, ';')) {
        std::vector<std::string_view> kv = Split(item, ':');
        uint32_t type = 0;
        float value = 0;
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
    if (!hero || !hero->data) {
        MDebug::LogWarning("battle hero: " + (hero ? "hero " + std::to_string(hero->templateId) + " has no hero row"
                                                   : std::string("no hero")));
        return nullptr;
    }
    const Hero::Model::HeroData& row = *hero->data;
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
    for (const auto& skill : hero->GetSkillInfoList())
        if (skill.data) h->skillInfoList.emplace_back(skill.data->id, skill.level);
    h->ConfigPD = hero->ConfigPD();
    h->hero = std::move(hero);
    return h;
}

}  // namespace Zel::Battle::Rows
