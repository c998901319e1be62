#pragma once

#include <array>
#include <memory>
#include <vector>

#include "campaign/map/FormationSeats.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Map::View {

class ChangeFormationItem;

// The seat-change dialog: the six seats of the side being edited, where the hero picked in the list goes
// into an empty seat or in place of a seated hero.
class ChangeFormationView final : public Engine::Component {
    ZEL_COMPONENT(ChangeFormationView)

public:
    static constexpr const char* PREFAB_PATH = "ui/map/change_formation_view";

    void InitView();
    void ClickClose();
    void RealClose();
    ChangeFormationItem* Item(int index) const;
    // The item that shows a seat.
    static int ItemOfSeat(bool sortie, int seat);

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> m_lbTitle;
    std::vector<Engine::Ref<ChangeFormationItem>> itemList;
    // The seat rows of the side shown, seat by seat.
    std::array<std::shared_ptr<const Game::FunctionData>, FormationSeats::SeatCount> LimitLists;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    bool m_closing = false;
};

}  // namespace Zel::Map::View
