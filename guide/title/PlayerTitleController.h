#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class ClientQuest;
}

namespace Zel::PlayerTitle::Controller {

// The titles' server dialogue: wearing and taking off, activating a title by claiming its task, and telling
// the screens what to refresh. A singleton component of the start scene.
class PlayerTitleController final : public Engine::Component {
    ZEL_COMPONENT(PlayerTitleController)

public:
    static constexpr const char* VIEW_PATH = "ui/player_title/player_title_view";

    static thread_local PlayerTitleController* instance;
    static PlayerTitleController* Instance() { return instance; }

    Engine::Event<uint32_t> refreshWearingTitleDelegate;
    Engine::Event<uint32_t> refreshNewObtainedTitleDelegate;
    Engine::Event<> refreshMainReminderDelegate;
    Engine::Event<> refreshAllTabReminderDelegate;

    static void OpenPlayerTitleView(uint64_t value);
    void SendWearTitleRequest(uint32_t titleId);
    void SendTakeOffRequest(uint32_t titleId);
    void SendActiveRequest(uint32_t titleId);
    void TryOpenRelatedFunction(uint32_t titleId);

    bool LOBBY2CLIENT_UPDATETITLE_RET_Handler(Observers::INotification* n);
    // Called by the task controller for a title task's successful claim reply and progress notices.
    bool LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const Protocol::ClientQuest& quest);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<PlayerTitleController>;
    static const std::vector<Route>& Routes();
    void RaiseMainReminder();

    Observers::RouteTable m_routes;
    bool m_window = false;
};

}  // namespace Zel::PlayerTitle::Controller
