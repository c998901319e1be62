#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "guide/stronger/StrongerData.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Stronger::View {

// One row of the becoming-stronger window: the way's text, its stars and the button to its feature.
class StrongerItemView final : public Engine::Component {
    ZEL_COMPONENT(StrongerItemView)

public:
    static constexpr uint32_t WordGo = 14300005, WordRecommend = 14300101;
    static constexpr int MAX_STARS = 5;
    static constexpr const char* STAR_PREFIX = "days_icon";
    // The tint of a star beyond the recommendation.
    static constexpr Engine::Color UnlitStar{0, 1, 1, 1};

    void SetData(const std::shared_ptr<const Model::StrongerData>& row);
    void click_goto();
    const std::shared_ptr<const Model::StrongerData>& Data() const { return data; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();

    Engine::Ref<Engine::SceneObject> gotoBtn, sp_stars;
    Engine::Ref<Engine::UILabel> gotoLabel, tipsLabel, tuijianLabel;
    std::shared_ptr<const Model::StrongerData> data;
    bool m_bound = false;
};

}  // namespace Zel::Stronger::View
