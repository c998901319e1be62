#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/PropertyData.h"

namespace Engine {
class UILabel;
}

namespace Zel::Ghost::View {

// One star level of the star preview: its title and the cumulative bonus of that level.
class GhostDiagramPreviewTemplate final : public Engine::Component {
    ZEL_COMPONENT(GhostDiagramPreviewTemplate)

public:
    static constexpr uint32_t WordTitle = 13921013, WordLine = 13921023;

    void SetInfo(uint32_t index, const Game::PropertyData& add, const Game::PropertyData& percent);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> starTitle;
    std::vector<Engine::Ref<Engine::UILabel>> propertyList;
};

}  // namespace Zel::Ghost::View
