#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/hub/RouteTable.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Observers {
class INotification;
}
namespace Zel::Game {
class NationalData;
}

namespace Zel::PlayerInfoMsg::View {

// The nationality confirm window ("ui/player_info/confirm_national_view"): the chosen flag and the cost of a
// change ("ChangeNationalCost"); the change is asked for once the player holds the cost.
class ConfirmNationalView final : public Engine::Component {
    ZEL_COMPONENT(ConfirmNationalView)

public:
    static constexpr const char* PATH = "ui/player_info/confirm_national_view";
    static constexpr uint32_t WordChange = 19300002, WordCurrent = 19300004;
    static constexpr uint32_t WordLackGold = 10100502, WordLackDiamond = 136000008, WordLackItem = 10110712;

    void setInfo(uint32_t nationalId);
    void changeBtn();
    void CloseHandler();
    void RealClose();
    bool LOBBY2CLIENT_UPDATENATIONAL_RET_Handler(Observers::INotification* n);
    const Game::NationalData* Chosen() const { return curData.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ConfirmNationalView>;
    static const std::vector<Route>& Routes();
    // The word of the lack, or 0 when the player holds the cost (or the client cannot tell).
    static uint32_t LackWord();

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> curLabel, changeLabel, costLab;
    Engine::Ref<Engine::UISprite> nationalSprite, costSprite;
    std::shared_ptr<const Game::NationalData> curData;
    Observers::RouteTable m_routes;
};

}  // namespace Zel::PlayerInfoMsg::View
