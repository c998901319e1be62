#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleCampaignLinks.h"
#include "battle/BattleSoldierInfo.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Buff {
class BuffData;
class BuffInstance;
}  // namespace Zel::Battle::Buff

namespace Zel::Battle::View {

// What the battle screens ask of the features around the battle: the guide, the main task, the campaign's
// auto-advance and chapter screens, the crusade's auto-fight, the other modes' screens and the ultimate
// director. The defaults go to the campaign's installed answers (BattleCampaignLinks), the modes' installed
// screens and the director while they run; with none installed they answer "no guide running, no mode
// screen" (the home scene loads) and log what was asked. The client installs a subclass with the guide's and
// the task's answers (Set).
class BattleScreenLinks {
public:
    virtual ~BattleScreenLinks() = default;

    static BattleScreenLinks& Get();
    // Null puts the defaults back.
    static void Set(std::shared_ptr<BattleScreenLinks> links);
    // The subclass Set installed; null while the defaults answer.
    static std::shared_ptr<BattleScreenLinks> Installed();
    // The campaign's answers; null withdraws them.
    static void InstallCampaign(std::shared_ptr<BattleCampaignLinks> campaign);
    static BattleCampaignLinks* Campaign();
    // The screen a mode returns to after its battle (its argument: the battle was won), installed while the
    // mode's controller runs; an empty one withdraws it. The default OpenModeScreen calls it.
    using ModeScreen = std::function<bool(bool succ)>;
    static void InstallModeScreen(Game::EMapSubType type, ModeScreen open);
    // How a mode fights again from the result screen, installed the same way; the default ModeBattleAgain
    // calls it.
    using ModeAgain = std::function<void()>;
    static void InstallModeBattleAgain(Game::EMapSubType type, ModeAgain again);
    // The world boss's damage of the last fight, installed while its controller runs; empty withdraws it.
    static void InstallWorldBossHarm(std::function<uint64_t()> harm);

    // --- guide
    // The main-line guide runs.
    virtual bool InNewHand() { return false; }
    // A function-open guide runs.
    virtual bool InFunctionOpenStep() { return false; }
    virtual std::string CurrentFunctionOpenName() { return {}; }
    // The battle being fought is the first tutorial battle (it shows no result view).
    virtual bool IsFirstTutorialBattle() { return false; }
    // The tutorial lets the player release only a combination (a release of fewer than two heroes is
    // ignored).
    virtual bool NewHandMustComboSkill() { return false; }
    // The main-line guide object carries the step component of that name.
    virtual bool GuideHasStep(std::string_view /*name*/) { return false; }

    // --- ultimate director
    // The director's flags (kept here while no director runs).
    virtual bool AutoReleaseMySkill();
    virtual void AutoReleaseMySkill(bool value);
    virtual bool ShowComboAni();
    virtual void ShowComboAni(bool value);
    // Releases the ultimates of these heroes, in this order: through the director, else each hero's own
    // start.
    virtual void PlayStrongSkill(const std::vector<std::shared_ptr<Model::BattleSoldierInfo>>& heroes);

    // --- buffs: the soldier's buffs that restrict its hero item (result restrictUI), in order
    virtual std::vector<Buff::BuffInstance*> RestrictingBuffs(Soldier::SoldierInstance* soldier);

    // --- campaign (the campaign's answers while it runs, else kept here)
    virtual bool IsAutoCarry();
    virtual void IsAutoCarry(bool value);
    virtual bool IsUserClose();
    virtual void IsUserClose(bool value);
    virtual bool IsAutoUse();
    virtual bool NeedCheckTask();
    virtual bool MainTaskComplete() { return false; }
    virtual uint32_t UnlockedEffChapterId();
    // The cost of one challenge of the highest unlocked stage of the default track (count 0 when free); none
    // when there is no such stage.
    virtual std::optional<Game::GameResData> AutoCarryStageCost();
    // Eats a stamina item for that cost, or stops auto-advance.
    virtual void AutoEat(const Game::GameResData& cost);
    // Enters the fight of that stage; true when the fight starts.
    virtual bool TryEnterAutoCarryFight();
    // Opens the chapter view of the track and map; true when a screen opened.
    virtual bool OpenChapter(Game::EMapSubType type, uint32_t mapId);
    // The same campaign stage again (a challenge request with no sweep).
    virtual void ChallengeAgain(uint32_t mapId);

    // --- crusade
    virtual bool AutoCrusadeFight() { return m_autoCrusade; }
    virtual void AutoCrusadeFight(bool value) { m_autoCrusade = value; }

    // --- other modes whose screens are opened by their controllers (arena, world boss, guild, guild war,
    // territory, uncharted); true when a screen opened or was requested.
    virtual bool OpenModeScreen(Game::EMapSubType type, bool succ);
    // The world boss's damage of the last fight (0 while the world boss has not installed it).
    virtual uint64_t WorldBossHarm();
    // Fight again outside the campaign (arena, world boss).
    virtual void ModeBattleAgain(Game::EMapSubType type);

    // --- first-clear rewards of a map (its reward row's first-clear list)
    virtual std::vector<Game::GameResData> FirstClearRewards(uint32_t mapId);

private:
    bool m_autoRelease = true;
    bool m_showComboAni = false;
    bool m_autoCarry = false;
    bool m_userClose = false;
    bool m_autoCrusade = false;
};

}  // namespace Zel::Battle::View
