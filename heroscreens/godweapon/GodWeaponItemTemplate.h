#pragma once

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/component/GameResBigView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::GodWeapon::Model {
class GodWeaponInfo;
}

namespace Zel::GodWeapon::View {

// One weapon of the list: icon, level, name, attributes, the next level's costs and the promote button.
// Holding the icon down shows the detail panel of the list screen.
class GodWeaponItemTemplate final : public Engine::Component {
    ZEL_COMPONENT(GodWeaponItemTemplate)

public:
    static constexpr uint32_t WordPromote = 14820100;
    static constexpr uint32_t WordReachedMax = 14820200;
    static constexpr uint32_t WordPriceEnough = 14820019;
    static constexpr uint32_t WordPriceShort = 14820020;
    static constexpr uint32_t WordItemEnough = 14820021;
    static constexpr uint32_t WordItemShort = 14820022;
    static constexpr float ICON_SCALE = 75;

    void SetInfo(const std::shared_ptr<Model::GodWeaponInfo>& info);
    const std::shared_ptr<Model::GodWeaponInfo>& Info() const { return _info; }
    // Re-evaluates the price; the item of that weapon draws itself again.
    void RefreshWeaponInfo(uint32_t weaponId);
    void UpdateCostView();
    UI::GameResBigView* BigView() const { return bigView.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();

    Engine::Ref<Engine::SceneObject> spIcon;
    Engine::Ref<UI::GameResBigView> bigView;
    Engine::Ref<Engine::UILabel> lbLevel, lbName, lbProp, lbPrice, lbCount, lbReachedMaxHint, lbPromoteBtn;
    Engine::Ref<Engine::UISprite> spPriceIcon;
    Engine::Ref<Engine::SceneObject> btnPromote;
    std::shared_ptr<Model::GodWeaponInfo> _info;
    std::optional<Game::GameResData> gameResData;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::GodWeapon::View
