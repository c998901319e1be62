/*
 * Loads monster rows from their config table and derives the per-battle variant and display name
 * of a monster. Lookups by id share the constant table row, while a battle slot gets a copy of its
 * own with the slot's attributes and boss flag laid over it.
 */
#include "hero/model/MonsterData.h"

#include "framework/lang/Language.h"
#include "game/ConfigTable.h"
#include "hero/model/BattleMonsterData.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<MonsterData, uint32_t>& Table() {
    // Thread-local, so each thread reads through its own table.
    static thread_local Game::ConfigTable<MonsterData, uint32_t> table(MonsterData::PATH, MonsterData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<MonsterData>& MonsterData::Bindings() {
    using R = MonsterData;
    static const Game::CSVBindings<R> bindings = {
        {"MonsterID", &R::id},
        {"NameUIWordsID", &R::monsterNameWordsId, "0"},
        {"MonsterLv", &R::monsterLv, "0"},
        {"MonsterMod", &R::model, ""},
        {"WeaponMod", &R::weaponModel, ""},
        {"UseHeroModel", &R::UseHeroModel, "0"},
        {"Country", &R::eCountry, "0"},
        {"Gender", &R::gender, "0"},
        {"HeroType", &R::heroType, "0"},
        {"ex", &R::soundEx, ""},
        {"OutLine", &R::outLine, "0"},
        {"MoSize", &R::modelSize, "1"},
        {"FootHalo", &R::footHalo, "0"},
        {"IconAtlas", &R::iconAtlas, ""},
        {"Icon", &R::iconName, ""},
        {"HalfBody", &R::halfBody, ""},
        {"SkillID", &R::skillIdArr, ""},
        {"SkillLevel", &R::skillLevelArr, ""},
        {"StartSkill", &R::startSkillIdArr, ""},
        {"NormalSkill", &R::normalSkillIdArr, ""},
        {"SpecialSkill", &R::specialSkillIdArr, ""},
        {"NormalAtk", &R::normalSkillId, "0"},
        {"DaZhao", &R::daZhaoId, "0"},
        {"AtkInterval", &R::baseAtkInterval, "1"},
        {"IsBoss", &R::isBoss, "0"},
        HeroTableCells::Property<R>("Property", &R::propertyData),
    };
    return bindings;
}

std::shared_ptr<const MonsterData> MonsterData::GetMonsterData(uint32_t id) {
    return Table().Get(id);
}

std::shared_ptr<MonsterData> MonsterData::GetMonsterData(const BattleMonsterData& slot) {
    // The slot's id may be zero or negative. It is tested before the cast, which would turn a
    // negative id into a large unsigned one.
    if (slot.monsterId <= 0)
        return nullptr;
    auto row = GetMonsterData(static_cast<uint32_t>(slot.monsterId));
    if (!row)
        return nullptr;
    // The row is shared by every user of this monster, so the slot's changes must go into a copy.
    auto copy = std::make_shared<MonsterData>(*row);
    // "" or "0" carries no attributes: the row's own stand.
    if (!slot.propertyDataString.empty() && slot.propertyDataString != "0")
        copy->propertyData = HeroTableCells::ParseAttributeText(slot.propertyDataString);
    // The boss flag comes from the slot in every case, even when the attributes stay those of the
    // row.
    copy->isBoss = slot.isBoss;
    return copy;
}

// The row stores only a words id; the text is looked up on each call.
std::string MonsterData::monsterName() const {
    return GameBase::Language::Language::GetLanguageById(monsterNameWordsId);
}

std::string MonsterData::monsterNameWithColor() const {
    // Red needs both the boss flag and a non-zero footHalo; a boss with footHalo 0 stays white. A
    // red name reads "[ff0000]Name[-]", where the last tag ends the colour.
    const char* colour = isBoss && footHalo != 0 ? "ff0000" : "ffffff";
    return std::string("[") + colour + "]" + monsterName() + "[-]";
}

}  // namespace Zel::Hero::Model
