/*
 * Runs the life of one buff on its soldier. InitData has to come before Start, which finds the
 * soldier on the same object and starts the clock. Update then either asks the soldier to remove
 * the buff or counts up to the next Tick, and Tick turns the summed results into hp and anger
 * changes.
 */
#include "battle/buff/BuffInstance.h"

#include <cmath>

#include "battle/soldier/SoldierInstance.h"
#include "engine/Time.h"
#include "framework/log/MDebug.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Battle::Buff {

void BuffInstance::InitData(std::shared_ptr<const BuffData> data, uint16_t skillLevel) {
    _buffData = std::move(data);
    _skillLevel = skillLevel;
    _buffEffect = BuffEffect(_buffData ? &_buffData->buffResultList : nullptr, skillLevel);
    _initData = true;
}

void BuffInstance::ResetTime() {
    _startTime = Engine::Time::time();
    // The counter starts full so that the next Update ticks at once: with an interval of 2 it
    // begins at 2, and then runs from 0. Refreshing a held buff brings such an early tick too.
    _intervalTime = _buffData ? _buffData->intervalTime : 0;
}

void BuffInstance::Start() {
    if (!_initData || !_buffData) {
        // A buff without its row would tick nothing and never expire: it stays inert and says so.
        GameBase::MDebug::LogError("you must call InitData() first");
        enabled(false);
        return;
    }
    _soldierInstance = GetComponent<Soldier::SoldierInstance>();
    ResetTime();
    if (!_buffData->buffSound.empty())
        UI::SoundMgr::PlayEff(gameObject(), _buffData->buffSound);
}

void BuffInstance::Update() {
    if (!_buffData || !_soldierInstance)
        return;
    // Expiry is checked before the interval, so the frame that ends the buff does not tick, and a
    // total time of 0 ends it on its first Update.
    if (_buffData->totalTime <= static_cast<float>(Engine::Time::time() - _startTime)) {
        _soldierInstance->RemoveBuff(this);
        return;
    }
    // Without an interval the buff never ticks; it just lasts until its time is up.
    if (_buffData->intervalTime <= 0)
        return;
    _intervalTime += Engine::Time::deltaTime();
    if (_intervalTime < _buffData->intervalTime)
        return;
    _intervalTime = 0;
    Tick();
}

void BuffInstance::Tick() {
    Soldier::SoldierInstance* s = _soldierInstance;
    const auto& info = s->BattleSoldierInfo();
    if (!info)
        return;
    if (int32_t v = _buffEffect.GetBuffResultByType(EBuffResultType::pvHp); v != 0)
        s->ChangeHp(static_cast<float>(v), true, false);
    if (int32_t v = _buffEffect.GetBuffResultByType(EBuffResultType::pvAnger); v != 0)
        s->ChangeAnger(static_cast<float>(v), true, false);
    if (int32_t v = _buffEffect.GetBuffResultByType(EBuffResultType::ppHp); v != 0) {
        // Takes a share of the present hp and drops the fraction: 5 percent of 250 gives 12, and 5
        // percent of 10 gives 0, which is skipped.
        float a = std::trunc(static_cast<float>(v) * info->Hp() / 100.0f);
        if (a != 0)
            s->ChangeHp(a, true, false);
    }
    if (int32_t v = _buffEffect.GetBuffResultByType(EBuffResultType::ppAnger); v != 0) {
        float a = std::trunc(static_cast<float>(v) * info->Anger() / 100.0f);
        if (a != 0)
            s->ChangeAnger(a, true, false);
    }
    // The amount comes from changedHp; the two results only pick the sign, and hpPlus wins when
    // both are present.
    if (changedHp != 0) {
        if (_buffEffect.GetBuffResultByType(EBuffResultType::hpPlus) != 0)
            s->ChangeHp(changedHp, true, false);
        else if (_buffEffect.GetBuffResultByType(EBuffResultType::hpMinus) != 0)
            s->ChangeHp(-changedHp, true, false);
    }
}

}  // namespace Zel::Battle::Buff
