#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// The binding tab of the welfare window: the platform-account and e-mail bindings and their rewards. A
// binding goes through the platform bridge; a reward through the game server. Parts "account/btn" with
// "account/btn/label", "account/text", "account/grid", and the same under "email" with "email/tips", plus
// "title", "tips".
class BindKestrowView final : public Engine::Component {
    ZEL_COMPONENT(BindKestrowView)

public:
    static constexpr uint32_t WordBind = 19382004;
    static constexpr uint32_t WordAccountTitle = 19382001;
    static constexpr uint32_t WordEmail = 19382002;
    static constexpr uint32_t WordTips = 19382003;
    static constexpr uint32_t WordRequested = 19382005;
    static constexpr uint32_t WordGot = 139800005;
    static constexpr uint32_t WordClaim = 139800007;

    Engine::Ref<Engine::SceneObject> accountBtn, emailBtn;
    Engine::Ref<Engine::UILabel> title, tips, accountTitle, accountLabel, accountText, emailTitle, emailTips,
        emailLabel, emailText;
    Engine::Ref<Engine::UIGrid> accountGrid, emailGrid;
    // An e-mail binding asked for since start-up: its reward waits for the binding, in every window opened.
    static inline bool emailBindReward = false;

    void SetInfo();
    void ClickAccount();
    void ClickEmail();
    void BindSucc(int32_t type);
    void RefreshBind(int32_t type);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Activity::View
