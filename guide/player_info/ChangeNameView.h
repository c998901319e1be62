/*
 * Declares the rename window, which binds its widgets in Awake and sends a request from ClickBuy.
 * The name is applied only in the reply handler, so m_newName and the route must last from the
 * request to the reply.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/hub/RouteTable.h"

namespace Engine {
class UIInput;
class UILabel;
}  // namespace Engine
namespace Observers {
class INotification;
}

namespace Zel::PlayerInfoMsg::View {

// The rename window ("ui/player_info/change_name_view"): type or draw a name and pay rename items for it.
class ChangeNameView final : public Engine::Component {
    ZEL_COMPONENT(ChangeNameView)

public:
    static constexpr const char* PATH = "ui/player_info/change_name_view";
    static constexpr uint32_t WordTitle = 133900020, WordBuy = 133900021;
    static constexpr uint32_t RenameItem = 125021510;

    void ClickBuy();
    void ClickRandName();
    void ClickClose();
    uint32_t Price() const { return uiPrice; }
    bool LOBBY2CLIENT_CHANGENAME_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ChangeNameView>;
    static const std::vector<Route>& Routes();
    void RefreshPrice();

    // Filled in Awake; a widget that was not found stays empty.
    Engine::Ref<Engine::UILabel> m_titleLabel, m_buyLabel, m_needDiamondLabel;
    Engine::Ref<Engine::UIInput> m_inputLabel;
    // The name last sent to the server, not the text now in the input field.
    std::string m_newName;
    // Counted in rename items; it is 0 until Start has run RefreshPrice.
    uint32_t uiPrice = 0;
    // Registered in Start and removed in OnDestroy, so replies reach only a living window.
    Observers::RouteTable m_routes;
};

}  // namespace Zel::PlayerInfoMsg::View
