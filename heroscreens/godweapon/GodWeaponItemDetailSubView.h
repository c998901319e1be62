#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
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

// The detail panel shown while a weapon's icon is held: level, current and next attributes and the costs
// held on the weapon.
class GodWeaponItemDetailSubView final : public Engine::Component {
    ZEL_COMPONENT(GodWeaponItemDetailSubView)

public:
    static constexpr uint32_t WordLevel = 14820013;
    static constexpr uint32_t WordCurrent = 14820014;
    static constexpr uint32_t WordNext = 14820015;
    static constexpr uint32_t WordLevelUp = 14820016;
    static constexpr uint32_t WordItemCost = 14820017;
    static constexpr uint32_t WordReachedMax = 14820200;
    static constexpr float ICON_SCALE = 80;

    void SetInfo(const std::shared_ptr<Model::GodWeaponInfo>& info);

private:
    void Bind();

    Engine::Ref<Engine::SceneObject> spIcon;
    Engine::Ref<UI::GameResBigView> bigView;
    Engine::Ref<Engine::UILabel> lbLevel, lbName, lbCurrentProp, lbNextProp, lbPrice, lbCount, lbDesc,
        lbLevelUpWord, lbReachedMaxHint;
    Engine::Ref<Engine::UISprite> spPriceIcon;
    bool m_bound = false;
};

}  // namespace Zel::GodWeapon::View
