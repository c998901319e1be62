#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::Home::View {

// The small notice shown on the fly-word layer while the main player walks up to an NPC
// (Alert::ShowAutoFindPathView opens and closes it).
class AutoFindPathView final : public Engine::Component {
    ZEL_COMPONENT(AutoFindPathView)

public:
    static constexpr const char* PrefabPath = "ui/home/auto_findpath_view";
    static constexpr uint32_t WordFindingPath = 10020100;

    Engine::Ref<Engine::UILabel> descLabel;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Home::View
