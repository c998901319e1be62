#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class ClientSource;
}

namespace Zel::GetAward::Controller {

// The entry every feature uses to show rewards in the reward pop-up. There is one list and one pop-up at a
// time, with no queue: a new list replaces the one on show (whose finishing action still runs). A singleton
// component of the start scene; it also shows the rewards the game core announces.
class GetAwardController final : public Engine::Component {
    ZEL_COMPONENT(GetAwardController)

public:
    static constexpr uint32_t TASK_SCORE = 132;

    static thread_local GetAwardController* instance;
    static GetAwardController* Instance() { return instance; }

    void SetAwardList(const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources);
    void SetAwardList(const std::vector<Game::GameResData>& listAward);
    void SetAwardListWithFinish(const std::vector<Game::GameResData>& listAward, std::function<void()> act);
    // The rewards of a task row without its task score; the level-up check runs when the pop-up is gone. A
    // task without a row shows nothing.
    void SetTaskAward(uint32_t id);
    void ShowGetAwardInterface(std::function<void()> onFinishAction);

    // The task rewards by task id; the task feature installs it (nullopt: no such task).
    ZEL_HOOK static thread_local std::function<std::optional<std::vector<Game::GameResData>>(uint32_t)>
        taskRewardReader;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAwardList(const std::vector<Game::GameResData>& rewards) { SetAwardList(rewards); }
    bool m_hooked = false;
};

}  // namespace Zel::GetAward::Controller

namespace Zel::Item::Rewards {
using GetAward::Controller::GetAwardController;
}
