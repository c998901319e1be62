#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/hub/RouteTable.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Observers {
class INotification;
}

namespace Zel::PlayerInfoMsg::View {

class PlayerPhotoTemplate;

// The portrait window ("ui/player_info/change_photo_view"): the faces of the owned heroes, highest base star
// first; a tap asks the server for that portrait.
class ChangePhotoView final : public Engine::Component {
    ZEL_COMPONENT(ChangePhotoView)

public:
    static constexpr const char* PATH = "ui/player_info/change_photo_view";
    static constexpr uint32_t WordTitle = 133900022;

    void ClickGridItem(uint32_t photoId);
    void ClickClose();
    bool LOBBY2CLIENT_CHANGEPHOTO_RET_Handler(Observers::INotification* n);
    // The portraits shown, in list order.
    std::vector<PlayerPhotoTemplate*> Items() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ChangePhotoView>;
    static const std::vector<Route>& Routes();
    void Fill();

    Engine::Ref<Engine::UILabel> m_titleLabel;
    Engine::Ref<Engine::SceneObject> m_Template, m_rootTransform;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    std::vector<Engine::Ref<PlayerPhotoTemplate>> m_items;
    Observers::RouteTable m_routes;
};

}  // namespace Zel::PlayerInfoMsg::View
