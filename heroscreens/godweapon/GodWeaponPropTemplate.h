#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::GodWeapon::View {

// One line of the summed attributes: the attribute's name and its value.
class GodWeaponPropTemplate final : public Engine::Component {
    ZEL_COMPONENT(GodWeaponPropTemplate)

public:
    static constexpr uint32_t WordValue = 14820018;

    void SetInfo(const std::string& name, const std::string& value);

private:
    void Bind();

    Engine::Ref<Engine::UILabel> lbPropWord, lbPropValue;
    bool m_bound = false;
};

}  // namespace Zel::GodWeapon::View
