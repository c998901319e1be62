/*
 * Declares the reward cell, which keeps references to its child parts, the info it shows and the
 * tweens it has running. Init comes first, since it sets the index that the later calls compare
 * with the proxy's current one; SetInfo then redraws, and UpdateSignInfo adjusts only the pulse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EGameResType.h"

namespace Engine {
class UILabel;
class UISprite;
class SceneObject;
class TweenScale;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::EquipNew::View {
class EquipNewSuitEffect;
}

namespace Zel::Welfare::Model {
class SignInInfo;
}

namespace Zel::Welfare::View {

// One reward cell of the sign-in page: the reward, its signed mark, the VIP double badge, and the pulse of
// today's reward while it is not signed.
class SignInTemplateView final : public Engine::Component {
    ZEL_COMPONENT(SignInTemplateView)

public:
    static constexpr const char* DEFAULT_SIGNIN_NORMAL = "qiandao_gou";
    static constexpr const char* DEFAULT_SIGNIN_VIP = "qiandao_gou";
    // Text id that takes the VIP level of the double as its argument.
    static constexpr uint32_t WordVipDouble = 10200006;

    void Init(std::shared_ptr<Model::SignInInfo> info, int32_t index);
    void SetInfo(std::shared_ptr<Model::SignInInfo> info);
    // Starts the pulse or ends it according to today's flag. It does not check the index, so
    // callers make sure this is the current cell.
    void ResetEffect();
    void UpdateSignInfo();
    int32_t Index() const { return m_index; }
    const std::shared_ptr<Model::SignInInfo>& Info() const { return m_info; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UISprite> m_stateSprite;
    Engine::Ref<Engine::SceneObject> m_doubleBadge;
    Engine::Ref<Engine::UILabel> m_vipLabel;
    Engine::Ref<Engine::UISprite> m_background;
    Engine::Ref<Engine::UISprite> m_mask;
    Engine::Ref<Engine::SceneObject> m_offset;
    Engine::Ref<Engine::SceneObject> m_iconRoot;
    Engine::Ref<Engine::SceneObject> m_effect;
    Engine::Ref<EquipNew::View::EquipNewSuitEffect> m_quality;
    // Empty until the first draw with an info, then reused.
    Engine::Ref<UI::GameResBigView> m_res;
    // Set while the icon pulses and null otherwise; this is what prevents a second tween.
    Engine::Ref<Engine::TweenScale> m_iconTween;
    Engine::Ref<Engine::TweenScale> m_effectTween;
    std::shared_ptr<Model::SignInInfo> m_info;
    // Counted from 0, like the proxy's CurrIndex.
    int32_t m_index = 0;
    Game::EGameResType m_resType = Game::EGameResType::Null;
};

}  // namespace Zel::Welfare::View
