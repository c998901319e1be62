#pragma once

#include <cstdint>

#include "economy/activity/ActivityBaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// The arena bonus page: a text with the activity's numbers, its rewards and a button into the arena
// (ClickGoArena). Parts "btnGo/btnLabel", "titleLabel", "descLabel", "tableRewards".
class ActivityArenaBonusView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityArenaBonusView)

public:
    static constexpr const char* PrefabPath = "ui/activity/arena_view";
    static constexpr uint32_t HeroId = 15;
    static constexpr uint32_t WordGo = 137000103;

    Engine::Ref<Engine::UILabel> btnLabel, titleLabel, descLabel;
    Engine::Ref<Engine::UITexture> heroTexture;
    Engine::Ref<Engine::UIGrid> tableRewards;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickGoArena();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Activity::View
