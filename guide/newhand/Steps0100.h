#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Vector.h"
#include "guide/newhand/StepBase.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Model {
enum class EBattleEndType : uint8_t;
class BattleSoldierInfo;
}  // namespace Zel::Battle::Model

namespace Zel::NewHand::Controller {

// The first step of a new player: clears the loading screen and passes on.
class Step00100 final : public StepBase {
    ZEL_COMPONENT(Step00100)

public:
    static constexpr uint32_t LEAVE_POINT = 60000101;
    void StartPlayVideo();
    void PlayVideoEnd();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_ended = false;
};

// The scripted first battle: the first own fighter at full anger freezes time and its portrait is
// highlighted; then the player drags a combination line between two heroes; the battle's end opens the
// character creation.
class Step00200 final : public StepBase {
    ZEL_COMPONENT(Step00200)

public:
    static constexpr uint32_t TALK = 900001122;
    static constexpr uint32_t LEAVE_ULTIMATE = 60000102;
    static constexpr uint32_t LEAVE_COMBO = 60000103;

    uint8_t _angerFullNum = 0;
    std::array<uint32_t, 4> _guiderTalkArr{TALK, TALK, TALK, TALK};
    std::array<Engine::Vector3, 2> _guiderTalkPosArr{Engine::Vector3{100, 60, 0},
                                                     Engine::Vector3{100, 60, 0}};
    Engine::Ref<Engine::SceneObject> _lineListCamboSkillActivedGo;

    void CreateBattle();
    void EnterBattleHandler();
    void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float oldAnger, float newAnger);
    void PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier);
    void FirstNewHandAfterDaZhaoStroyEndAction();
    bool ChangeLineListCamboSkillActived(Observers::INotification* note);
    void PlayComboSkillActoin(bool isEnemy);
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The lessons over the fighting battle: the first full anger's portrait, then the combination.
    void ShowUltimateLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter);
    void ShowComboLesson();

    bool m_battleHooked = false;
};

// Closes the overlay and passes on to the first campaign stage.
class Step00300 final : public StepBase {
    ZEL_COMPONENT(Step00300)

protected:
    void Start() override;
};

}  // namespace Zel::NewHand::Controller
