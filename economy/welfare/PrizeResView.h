#pragma once

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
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

// One prize slot of an online-prize cell: a big reward icon made on first use. A tap on the icon fires
// `onClick`, which the layout binds.
class PrizeResView final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(PrizeResView)

public:
    static constexpr float SCALE = 76;

    Engine::Event<> onClick;
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;
    // The slot of the button being tapped (the button's object or one of its ancestors), or null.
    static PrizeResView* Tapped();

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
