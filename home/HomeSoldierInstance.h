#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/Hook.h"
#include "home/HomePlayerInfo.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Home::Model {
class NpcData;
}
namespace Zel::Battle::View {
class HeadViewTitleRow;
}

namespace Zel::Home {

// The walking of a home-town figure on the navigation mesh: a walk to a point ends when the figure is within
// the stop distance on the ground plane (height ignored), or, with false, when it stops making progress.
// A player's figure carries it; an NPC's stands still and has none.
class HomeSoldierInstance final : public Engine::Component {
    ZEL_COMPONENT(HomeSoldierInstance)

public:
    using Params = std::vector<std::any>;
    using MoveCompleteHandler = std::function<void(bool succ, const Params& params)>;

    float configuredSpeed = 20.0f;
    Engine::Vector3 moveToTargetNpcPos;

    // What the body's creation operations for the town run (the town installs them there): an NPC at its
    // row's place, with its name, weapon and touch collider, on the tree "home_npc", without walking; a
    // player with name, nation mark, title, wings, weapon, collider and foot shadow, returning the walking
    // component on the same object.
    static Battle::Soldier::SoldierInstance* MakeNpcFigure(std::shared_ptr<const Model::NpcData> npcData,
                                                           const std::string& ctrlName);
    static HomeSoldierInstance* MakePlayerFigure(const Model::HomePlayerInfo& homePlayerInfo,
                                                 const std::string& btRootName, const std::string& ctrlName,
                                                 bool showTitle);
    // The record of the player the figure shows (on its body), or null.
    Model::HomePlayerInfo* HomePlayer() const;
    // The title row of a title id (`PlayerTitleData.GetTitleData`, the titles install it); null for an id
    // without a row.
    using TitleRow = std::function<std::shared_ptr<const Battle::View::HeadViewTitleRow>(uint32_t titleId)>;
    ZEL_HOOK static inline thread_local TitleRow titleRow;

    // The home component of a figure (null for a figure that is not the town's).
    static HomeSoldierInstance* Of(const Battle::Soldier::SoldierInstance* figure);

    // True when a walk started; false when already within the stop distance (the handler then ran with true)
    // or when the agent refused the target (the handler does not run).
    bool MoveTo(Engine::Vector3 target, float stopDistance, MoveCompleteHandler handler = {},
                Params params = {});
    // True on the frame a walk ends by arrival.
    bool CheckMoveComplete();
    void EnableNavMeshAgent(bool enable);
    bool IsMoving() const { return _isMoving; }
    // The body on the same object, found on first use.
    Battle::Soldier::SoldierInstance* SoldierInstance();
    // The last stuck test found no progress.
    bool MoveErr() const { return _moveErr; }
    Engine::NavMeshAgent* Agent() const { return _navMeshAgent.get(); }
    // The animation last played ("run", "idle_attack", ...).
    const std::string& CurrentAnimation() const { return m_animation; }
    void PlayAnimation(const std::string& name);

protected:
    void Awake() override;
    void Update() override;

private:
    bool EndWalk(bool result);

    MoveCompleteHandler _moveCompleteHandler;
    Params _moveCompleteHandlerParams;
    Engine::Vector3 _moveTarget;
    float _moveSpanSquare = 0;
    bool _isMoving = false;
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    Engine::Ref<Engine::SceneObject> _transform;  // the figure's own place
    Engine::Ref<Battle::Soldier::SoldierInstance> _soldierInstance;
    Engine::Vector3 _lastPos{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::max()};
    bool _moveErr = false;
    int8_t _moveErrTime = 0;
    std::string m_animation;
};

}  // namespace Zel::Home
