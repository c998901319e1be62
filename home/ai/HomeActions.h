#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/soldier/SoldierInstance.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "framework/bt/Action.h"
#include "home/HomeSoldierInstance.h"

namespace Zel::Battle::Soldier {
class SoldierBTLib;
}
namespace Zel::Home {
class HomeSoldierInstance;
}
namespace Zel::Home::Model {
class NpcData;
}

namespace Zel::Battle::Soldier::AI::Home {

using BtStatus = GameBase::BT::ENodeStatus;
using SoldierAction = GameBase::BT::Action<SoldierInstance*>;

// "move_to_random": walks the home-town figure to a random NPC (70 %, never the same one twice running) or
// to the next free-roam point, and succeeds when the walk completes.
class MoveToRandom final : public SoldierAction {
public:
    static constexpr int32_t NPC_CHANCE = 70;
    std::string TypeName() const override { return "MoveToRandom"; }

    // A uniformly drawn row of the NPC table (read once for the process); null when it is empty.
    static std::shared_ptr<const Zel::Home::Model::NpcData> GetRandomNpc();
    // The walk's completion (its flag and the values the walk was given).
    void MoveCompleteHandler(bool succ, const Zel::Home::HomeSoldierInstance::Params& values);
    bool MoveComplete() const { return _moveComplete; }
    // Every row of the NPC table, read on first use.
    static const std::vector<std::shared_ptr<const Zel::Home::Model::NpcData>>& NpcDataList();

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override;

private:
    static thread_local std::vector<std::shared_ptr<const Zel::Home::Model::NpcData>> _npcDataList;
    static thread_local bool _npcDataListFilled;
    std::shared_ptr<const Zel::Home::Model::NpcData> _lastNpcData;
    Engine::Vector3 _lastPos;
    bool _moveComplete = false;
    // A walk's completion reaches this action only while that walk is its current one.
    std::shared_ptr<int> _walk;
};

// "talk": shows what the figure says in its head view's bubble (an NPC's random words, a player's hero's
// joke, then its cheer); an empty content hides the bubble.
class Talk final : public SoldierAction {
public:
    explicit Talk(std::string talkContent) : _talkContent(std::move(talkContent)) {}
    std::string TypeName() const override { return "Talk"; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float) override { return BtStatus::Success; }
    void OnReset() override {}

private:
    std::string _talkContent;
};

// "adjust_pos_home": a figure that walked up to an NPC and stands inside another player figure steps aside on
// the circle around the NPC, 3 degrees at a time, until it stands free.
class AdjustPosHome final : public SoldierAction {
public:
    static constexpr int32_t _findAdjustPosTimeMax = 35;
    // One size for all home figures; shrinks when a search failed both ways. Tests put it back.
    static thread_local float BODY_SIZE;
    std::string TypeName() const override { return "AdjustPosHome"; }

protected:
    BtStatus OnStart() override;
    BtStatus OnUpdate(float deltaTime) override;
    void OnReset() override;

private:
    bool Intersects(Engine::Vector3 position);
    Engine::Vector3 NextCandidate();
    void Face(Engine::Vector3 point);

    Engine::Ref<Zel::Home::HomeSoldierInstance> _homeSI;
    Engine::Vector3 _speed;
    float _lastDistance = std::numeric_limits<float>::max();
    int32_t _findAdjustPosTime = 1;
    float _moveAngel = std::numeric_limits<float>::quiet_NaN();
    bool _moveAngelChanged = false;
    Engine::Vector3 _adjustPos;
    Engine::Vector3 _directionV3;
};

// Registers "move_to_random", "adjust_pos_home" and "talk" (with its "talk_content") in the soldier tree
// library.
void AddHomeActionParsers(SoldierBTLib& lib);

}  // namespace Zel::Battle::Soldier::AI::Home
