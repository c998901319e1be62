#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::MapNew::View {

// One entry of the epic boss list: chapter, boss name, defeated mark and the boss icon.
class EpicBossTemplate final : public Engine::Component {
    ZEL_COMPONENT(EpicBossTemplate)

public:
    void SetInfo(int32_t index);
    int32_t Index() const { return mIndex; }

    Engine::Ref<Engine::UILabel> lbChapter, lbName, lbDefeatedMark;
    Engine::Ref<Engine::SceneObject> iconNode;
    Engine::Ref<UI::GameResBigView> iconView;

protected:
    void Awake() override;

private:
    int32_t mIndex = -1;
};

}  // namespace Zel::MapNew::View
