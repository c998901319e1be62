/*
 * Declares a component that keeps one icon across repeated SetInfo calls, so the same cell can be
 * refilled, and that opens the ghost info pop-up when the icon shows a ghost item.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Ghost::View {

// One preview item of a camp in the ghost preview.
class GhostHeroPreviewItemView final : public Engine::Component {
    ZEL_COMPONENT(GhostHeroPreviewItemView)

public:
    void SetInfo(const Game::GameResData& res);
    void ClickBigViewHandler(UI::GameResBigView* icon);
    UI::GameResBigView* Icon() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resView;
};

}  // namespace Zel::Ghost::View
