#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::GetAward::View {

// One choice of the choose-one dialog: a big reward icon with its name and (but for heroes and equipment) its
// count.
class TemplateSelectAward final : public Engine::Component {
    ZEL_COMPONENT(TemplateSelectAward)

public:
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;

    void SetInfo(const Game::GameResData& res);

protected:
    void Awake() override;
};

}  // namespace Zel::GetAward::View
