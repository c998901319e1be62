#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::Tips::View {

// The tip of a medal ("ui/tips/medal_tips_view"), placed like the tips view's but from a corner 0.7 box
// widths left of the box's centre. The medal table is not in this client yet: the tip logs and stays hidden.
class MedalTipsView final : public Engine::Component {
    ZEL_COMPONENT(MedalTipsView)

public:
    static constexpr const char* m_strPrefabPath = "ui/tips/medal_tips_view";
    static constexpr float CornerFactor = 0.7f;

    Engine::Ref<Engine::SceneObject> m_goCore, m_tranTipsPos, m_tranTipsPosRoot;
    Engine::Ref<Engine::UILabel> labelTitle, labelNeedMedal, labelPropertyTitle, labelProperty;
    uint32_t m_medalId = 0;

    void SetTips(uint32_t medalId, Engine::SceneObject* anchor);
    void CloseTips();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Tips::View
