/*
 * Sorts map types into battle kinds and turns a hero of the hero model into the record a battle
 * works with. The two predicates are pure switches on the map type, the wider one building on the
 * narrower. The conversion reads the hero's own state and its data row once, so a later level-up
 * does not reach the numbers already taken, though the record also holds on to the source hero.
 */
#include "battle/BattleRows.h"

#include "framework/log/MDebug.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"

using GameBase::MDebug;

namespace Zel::Battle::Rows {

bool IsPveBattle(Game::EMapSubType type) {
    using E = Game::EMapSubType;
    switch (type) {
        case E::Normal:
        case E::Hard:
        case E::Activity:
        case E::Epic:
        case E::GodChallenge:
        case E::SearchDragonBoss:
        case E::Legend:
        case E::Territory:
        case E::UnchartedElite:
        case E::Ghost:
        case E::Elite_Boss:
        case E::Epic_Boss:
            return true;
        // A map type not listed above counts as not PvE, so a new one must be added here
        // explicitly.
        default:
            return false;
    }
}

// Wider than IsPveBattle: Team, WorldBoss and Guild give false there but true here.
bool IsMonsterBattle(Game::EMapSubType type) {
    using E = Game::EMapSubType;
    return IsPveBattle(type) || type == E::Team || type == E::WorldBoss || type == E::Guild;
}

}  // namespace Zel::Battle::Rows

// --- heroes of the hero model

namespace Zel::Battle::Rows {

// Returns null, after a warning, when the hero or its data row is missing, so callers must check
// the result.
std::shared_ptr<HeroInfo> HeroInfo::FromHero(std::shared_ptr<Hero::Model::HeroInfo> hero) {
    if (!hero || !hero->data) {
        MDebug::LogWarning("battle hero: " +
                           (hero ? "hero " + std::to_string(hero->templateId) + " has no hero row"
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
    // The fashion flag picks both the body and the weapon model, keeping the two in step.
    h->model = Hero::Model::HeroUtil::GetHeroModel(row.model, hero->isActivateFashion);
    h->weaponModel = hero->GetWeaponModel(hero->isActivateFashion);
    h->eCountry = row.eCountry;
    h->gender = static_cast<Game::EGender>(row.gender);
    h->eHeroType = static_cast<Game::EHeroType>(row.heroType);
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
    // Skills without a data row are skipped, so three skills with one lacking its row give two
    // entries.
    for (const auto& skill : hero->GetSkillInfoList())
        if (skill.data)
            h->skillInfoList.emplace_back(skill.data->id, skill.level);
    h->ConfigPD = hero->ConfigPD();
    // Must stay last: the move empties hero, which every read above goes through.
    h->hero = std::move(hero);
    return h;
}

}  // namespace Zel::Battle::Rows
