#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// One reward row of the power ranking: the rank or rank band and its rewards. Parts "labelTitle",
// "gridReward".
class ActivityPowerItem final : public Engine::Component {
    ZEL_COMPONENT(ActivityPowerItem)

public:
    Engine::Ref<Engine::UILabel> labelTitle;
    Engine::Ref<Engine::UIGrid> gridReward;

    void SetData(const Model::ClientData& row, const std::vector<uint32_t>& band);

protected:
    void Awake() override;
};

// The power-ranking page: one row per rank band and the figure of hero 36. Parts "lbTitle", "m_grid", the
// hidden "m_template", "texture_hero".
class ActivityPowerView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityPowerView)

public:
    Engine::Ref<Engine::UILabel> lbTitle;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::UITexture> texture_hero;
    static constexpr uint32_t HeroId = 36;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    // The bands of a list of last ranks, ascending: a single rank when it follows the previous band
    // directly, else the first and last rank; the first band starts at rank 1. One band per entry: a last
    // rank below its band's first is logged and gets an empty band.
    static std::vector<std::vector<uint32_t>> RankBands(const std::vector<uint32_t>& lastRanks);

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
