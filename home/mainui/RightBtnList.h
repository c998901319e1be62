#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::MainUI {

// A plain list of buttons (the object's children that are buttons): each shows "BTN_" and its index.
class RightBtnList final : public Engine::Component {
    ZEL_COMPONENT(RightBtnList)

public:
    std::vector<Engine::Ref<Engine::SceneObject>> btnList;

    // The tapped button's index in the list (-1 for one not in it); nothing else happens.
    int ClickBtnTmp(Engine::SceneObject* button) const;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::MainUI
