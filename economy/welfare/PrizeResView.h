#pragma once

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Item::Model {
class ItemData;
}
namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Welfare::View {

// One prize slot of an online-prize cell: a big reward icon made on first use.
class PrizeResView final : public Engine::Component {
    ZEL_COMPONENT(PrizeResView)

public:
    static constexpr float SCALE = 76;

    void SetInfo(const Game::GameResData* res);
    const std::optional<Game::GameResData>& Res() const { return m_res; }
    // The prize's item or hero row, when it is one.
    const std::shared_ptr<const Item::Model::ItemData>& ItemDataOf() const { return m_itemData; }
    const std::shared_ptr<const Hero::Model::HeroData>& HeroOf() const { return m_hero; }

private:
    std::optional<Game::GameResData> m_res;
    std::shared_ptr<const Item::Model::ItemData> m_itemData;
    std::shared_ptr<const Hero::Model::HeroData> m_hero;
    Engine::Ref<UI::GameResBigView> m_view;
};

}  // namespace Zel::Welfare::View
