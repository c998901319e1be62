#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIButton;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Tips::View {

// The prompt that asks the player to recharge ("ui/alert/recharge_tips_view"): the caller's message and a
// confirm button that opens the recharge feature. Opened by path through the view manager and given its
// message right after.
class RechargeTipsView final : public Engine::Component {
    ZEL_COMPONENT(RechargeTipsView)

public:
    static constexpr const char* CRY_GIRL = "tanchukuang_head";
    // The picture, loaded through the language folders.
    static constexpr const char* CRY_GIRL_TEXTURE = "texture/tanchukuang_head";
    static constexpr const char* PrefabPath = "ui/alert/recharge_tips_view";
    static constexpr uint32_t WordConfirm = 136000015;

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UIButton> confirmBtn;
    Engine::Ref<Engine::UIButton> closeBtn;
    Engine::Ref<Engine::UILabel> cofirmLabel;
    Engine::Ref<Engine::UILabel> contentLabel;
    Engine::Ref<Engine::UITexture> cryGirl;

    // Opens the prompt with a message.
    static RechargeTipsView* Open(const std::string& text);

    void content(const std::string& text);

    // Opens the recharge feature and closes the prompt at once.
    void ClickConfirmBtn();
    // The normal-view close animation on `core`, then RealClose.
    void ClickCloseBtn();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Tips::View
