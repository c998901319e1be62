#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}
namespace Zel::Medal::Model {
class MedalData;
}

namespace Zel::Tips::View {

// The tip of a medal ("ui/tips/medal_tips_view"): its name with whether it is active, the points it needs and
// its bonus, placed like the tips view's but from a corner 0.7 box widths left of the box's centre.
class MedalTipsView final : public Engine::Component {
    ZEL_COMPONENT(MedalTipsView)

public:
    static constexpr const char* m_strPrefabPath = "ui/tips/medal_tips_view";
    static constexpr float CornerFactor = 0.7f;
    static constexpr uint32_t WordInactive = 13930008;
    static constexpr uint32_t WordActive = 13930009;
    static constexpr uint32_t WordNeedMedal = 13930010;  // limit
    static constexpr uint32_t WordPropertyTitle = 13930011;

    Engine::Ref<Engine::SceneObject> m_goCore, m_tranTipsPos, m_tranTipsPosRoot;
    std::shared_ptr<const Medal::Model::MedalData> m_medalData;
    Engine::Ref<Engine::UILabel> labelTitle, labelNeedMedal, labelPropertyTitle, labelProperty;

    void SetTips(const Medal::Model::MedalData& medalData, Engine::SceneObject* anchor);
    void CloseTips();

    // Installs the medal screen's tip hook: the screen opens the view and hands it the medal and anchor.
    static void Install();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Tips::View
