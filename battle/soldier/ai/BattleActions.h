#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/BattleRows.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"
#include "framework/bt/Action.h"

namespace Zel::Battle::Skill {
class SkillInstance;
}

namespace Zel::Battle::Soldier::AI {

using BtStatus = GameBase::BT::ENodeStatus;
using SoldierAction = GameBase::BT::Action<SoldierInstance*>;

// "battle_ready": waits for every fighter in place, no story or new-hero view, and the ready delay.
class BattleReady final : public SoldierAction {
public:
    std::string TypeName() const override { return "BattleReady"; }

protected:
    BtStatus OnStart() override { return OnUpdate(0); }
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override { _readyCountDownTime = std::numeric_limits<float>::quiet_NaN(); }

private:
    float _readyCountDownTime = std::numeric_limits<float>::quiet_NaN();
};

// "waiting_move": stands ready until the battle gives a ready position.
class WaitingMove final : public SoldierAction {
public:
    std::string TypeName() const override { return "WaitingMove"; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override {}
};

// "move_to_ready_pos": runs to the ready position and reports ready.
class MoveToReadyPos final : public SoldierAction {
public:
    MoveToReadyPos();
    std::string TypeName() const override { return "MoveToReadyPos"; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override;

private:
    Engine::Quaternion quaternionR, quaternionL;
    Engine::Vector3 _speed;
    float _lastDistance = std::numeric_limits<float>::max();
};

// "move_to_target": runs toward the nearest opponent until within the skill's reach.
class MoveToTarget final : public SoldierAction {
public:
    std::string TypeName() const override { return "MoveToTarget"; }
    // The opponents' live list this run walks toward; none before an enemy skill's start and after a reset.
    const std::vector<SoldierInstance*>* ReceiverList() const { return _receiverList; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override;

private:
    std::vector<SoldierInstance*>* _receiverList = nullptr;
    bool _isRunning = false;
    Engine::Vector3 _speed;
};

// "adjust_pos": steps aside on a circle around the opponent it ran to until no partner stands too close.
class AdjustPos final : public SoldierAction {
public:
    enum class EAdjustStatus : int32_t { Waiting = 0, Adjusting = 1 };
    static constexpr int32_t _findAdjustPosTimeMax = 25;
    // Shared by every fighter of a battle; shrinks when stepping aside fails twice, and each battle starts
    // with the full size again (it would otherwise shrink from battle to battle and make fighters overlap).
    static constexpr float DEFAULT_BODY_SIZE = 1.5f;
    static thread_local float BODY_SIZE;
    static void ResetBodySize() { BODY_SIZE = DEFAULT_BODY_SIZE; }
    std::string TypeName() const override { return "AdjustPos"; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override;

private:
    bool Collides(Engine::Vector3 p);
    Engine::Vector3 NextProbe();
    Engine::Vector3 _speed;
    float _lastDistance = std::numeric_limits<float>::max();
    int32_t _findAdjustPosTime = 0;
    float _moveAngel = std::numeric_limits<float>::quiet_NaN();
    bool _moveAngelChanged = false;
    Engine::Vector3 _adjustPos;
    Engine::Vector3 _directionV3;
    Engine::Vector3 moveTargetPos_;  // the opponent's position the probes circle
};

// "attack": plays the chosen skill's timeline (release, sound, shakes, hits) until the attack interval.
class Attack final : public SoldierAction {
public:
    std::string TypeName() const override { return "Attack"; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override;

private:
    static void HighlightStrongSkill(SoldierInstance* self, Skill::SkillInstance* skill,
                                     const Rows::SkillData* row);
    const Rows::SkillData* _skillData = nullptr;
    float _time = std::numeric_limits<float>::quiet_NaN();
    bool _releasedEff = false;
    uint8_t _shakedCameraNum = 0;
    uint8_t _hitedReceiverNum = 0;
    bool _playedSkillSound = false;
    float _strongSkillAniTime = 0;
    float _atkInterval = std::numeric_limits<float>::quiet_NaN();
};

// "show_ani": plays a named animation; the fighter chosen to cheer also plays the victory sound and music.
class ShowAni final : public SoldierAction {
public:
    explicit ShowAni(std::string aniName) : _aniName(std::move(aniName)) {}
    std::string TypeName() const override { return "ShowAni"; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float) override { return BtStatus::Success; }
    void OnReset() override {}

private:
    std::string _aniName;
};

// "killed_all_enemy": whether the battle has killed its last enemy wave.
class KilledAllEnemy final : public SoldierAction {
public:
    std::string TypeName() const override { return "KilledAllEnemy"; }

protected:
    BtStatus OnStart() override { return OnUpdate(0); }
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override {}
};

}  // namespace Zel::Battle::Soldier::AI
