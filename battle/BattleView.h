/*
 * Gives the battle HUD one component that holds its widget references, takes battle events as
 * handler arguments and takes button presses through Click methods without arguments. The widget
 * references are public, while shown state, speed and the ultimate gesture's list are private and
 * reach other code through read-only getters. Soldiers, hero items and the engine's widget types
 * are only forward-declared here, so a source file that looks inside one must include that type's
 * own header.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSoldierInfo.h"
#include "battle/EBattleEndType.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
class UIToggle;
}  // namespace Engine

namespace Zel::Hero::Model {
// Declared in its home namespace, because an alias such as Rows::MonsterData cannot be
// forward-declared by itself. Both names mean the same type, so ShowBossBar accepts a pointer
// written either way.
class MonsterData;
}
namespace Zel::Battle::Rows {
using MonsterData = Hero::Model::MonsterData;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Controller {
class BattleComboController;
}

namespace Zel::Battle::View {

class BattleSoldierItem;

// The battle HUD ("ui/battle/battle_view"): the hero items, the combination lines, the boss bar, the stage
// counter and timer, and the speed, auto-release, skip and exit buttons. It follows the running battle's
// delegates from its creation to its destruction and changes the battle only through speed, pause, the end
// and the director's flags and ultimate request.
class BattleView final : public Engine::Component {
    ZEL_COMPONENT(BattleView)
public:
    static constexpr const char* PrefabPath = "ui/battle/battle_view";
    // Both colours are compile-time constants, so FromBytes has to stay constexpr or these two
    // lines stop compiling.
    static constexpr Engine::Color colorLabelBottom = Engine::Color::FromBytes(148, 207, 189);
    static constexpr Engine::Color colorLabelShadow = Engine::Color::FromBytes(20, 69, 54);
    static constexpr const char* NEW_HAND_CLICKED_SPEED_UP = "NEW_HAND_CLICKED_SPEED_UP";
    static constexpr const char* NEW_HAND_CLICKED_AUTO_SKILL = "NEW_HAND_CLICKED_AUTO_SKILL";
    static constexpr const char* NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE =
        "NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE";

    // Unlike the constants above, these are ordinary strings of each view and stay empty until
    // something assigns them.
    std::string AUTO_RELEASE_SKILL, SHOW_COMBO_ANI, BATTLE_SPEED;
    std::vector<Engine::Ref<BattleSoldierItem>> battleSoldierItemList;
    Engine::Ref<Engine::SceneObject> lineListComboSkillCan, lineListCamboSkillActived;
    Engine::Ref<Engine::UILabel> leftTimeLabel, stageProgressLabel, bossBarLabel, bossNameLabel;
    Engine::Ref<Engine::UIProgressBar> bossBarSlider;
    Engine::Ref<Engine::UISprite> bossAvatar, speedBtnCore;
    Engine::Ref<Engine::SceneObject> bossBar;
    Engine::Ref<Engine::UIToggle> autoSkillUIToggle, showComboAniUIToggle;
    Engine::Ref<Engine::SceneObject> skipBattleBtn, speedBtn, exitBtn, autoSkillUIToggleEff;
    Engine::Ref<Engine::UIPanel> panel;
    Engine::Ref<Engine::UILabel> showComboAnimSelectedLabel, skipLabel;
    Engine::Ref<Engine::UILabel> autoSkillUnselectedLabel, autoSkillSelectedLabel;
    Engine::Ref<Engine::UIGrid> soldierItemGrid;
    Engine::Ref<BattleSoldierItem> soldierItemTemplate;

    bool IsShowing() const { return _isShowing; }
    uint8_t CurrentSpeed() const { return _currentSpeed; }
    // Null means that no gesture list exists, which differs from a pointer to an empty list. The
    // pointer leads into this view's own optional, so it must not be kept past a reset of that
    // list or the view's destruction.
    const std::vector<Engine::Ref<BattleSoldierItem>>* GestureItems() const {
        return _skillBattleSoldierItemList ? &*_skillBattleSoldierItemList : nullptr;
    }

    void HideView(bool isEnemy = false);
    void ShowView();
    // The soldier comes as a raw pointer that carries no ownership, so the caller must keep it
    // alive for the call.
    void ChangeSoldierHpHandler(Soldier::SoldierInstance* si, float oldHp, float newHp);
    void ChangeSoldierAngerHandler(Soldier::SoldierInstance* si, float oldAnger, float newAnger);
    void StageStartHandler(int32_t stageIndex, int32_t totalNum);
    void StageEndHandler(int32_t stageIndex);
    void RedScreenHandler(Soldier::SoldierInstance* si);
    void BattleStartHandler();
    // Taken by value, so the record stays alive for the whole call even if the caller drops its
    // own pointer.
    void BatttleAddSoldierHandler(std::shared_ptr<Model::BattleSoldierInfo> info);
    void BattleEndHandler(Model::EBattleEndType type, uint8_t starNum);
    void CountDownHandler(int32_t leftTime);
    void ShowBossBar(const Rows::MonsterData* row);
    void ChangeBossBarProgress(float current, float max);
    void AutoReleaseSkill(bool on);
    // Both arguments default to false, so a bare ShowComboAni() asks for hiding, not showing.
    void ShowComboAni(bool show = false, bool autochange = false);
    // The parameter holds 0 to 255, and a wider integer is cut to its low 8 bits: 257 would arrive
    // as 1.
    void ChangeBattleSpeed(uint8_t speed);

    void ClickChangeSpeed();
    void ClickAutoSkillToggle();
    void ClickShowComboAniToggle();
    void ClickSkipBattle();
    void ClickExitBattle();
    void ConfirmExitBattle();
    void CancelExitBattle();

    // Hero items, combination lines and the ultimate gesture.
    void ChangeBuffEffectHandler(Soldier::SoldierInstance* si);
    void RefreshAllCanComboLine();
    void HideAllCanComboLine();
    void HideAllActivedComboLine();
    bool CanAddSoldierItem(const BattleSoldierItem* item) const;
    void PressBattleSoldierItem(BattleSoldierItem* item);
    void DragOverBattleSoldierItem(BattleSoldierItem* item);
    void ReleaseBattleSoldierItem(BattleSoldierItem* item, float touchX);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindParts();
    void Subscribe();
    void Unsubscribe();
    BattleSoldierItem* ItemOf(const Soldier::SoldierInstance* si) const;
    void Rebind(Soldier::SoldierInstance* si);
    Engine::Task Fade(float from, float to, bool deactivateAtEnd);
    // Static, so it can use only the name it is given and no state of the view.
    static void Notify(const char* name);

    // Starts true, so IsShowing() already answers true before the first ShowView call.
    bool _isShowing = true;
    uint8_t _currentSpeed = 1;
    // An optional around the vector keeps "no list" apart from "a list with no items yet";
    // GestureItems turns the first into null.
    std::optional<std::vector<Engine::Ref<BattleSoldierItem>>> _skillBattleSoldierItemList;
    Engine::Ref<BattleSoldierItem> _prevBattleSoldierItem;
    bool _subscribed = false;
    Engine::Ref<Controller::BattleComboController> _director;
};

}  // namespace Zel::Battle::View
