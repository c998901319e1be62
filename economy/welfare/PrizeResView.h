#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Welfare::View {

// One prize slot of an online-prize cell: a big reward icon made on first use.
class PrizeResView final : public Engine::Component {
    ZEL_COMPONENT(PrizeResView)

public:
    static constexpr float SCALE = 76;

    void SetInfo(const Game::GameResData* res);
    const std::optional<Game::GameResData>& Res() const { return m_res; }

private:
    std::optional<Game::GameResData> m_res;
    Engine::Ref<UI::GameResBigView> m_view;
};

}  // namespace Zel::Welfare::View
