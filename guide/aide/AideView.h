#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine
namespace Zel::Aide::Model {
class AideData;
}

namespace Zel::Aide::View {

// The advice pop-up ("ui/aide/aide_view"): the advisor, the suggested feature's text, icon and caption, and a
// go button that opens the feature. Closing it moves the advice on to the next feature.
class AideView final : public Engine::Component {
    ZEL_COMPONENT(AideView)

public:
    static constexpr const char* PATH = "ui/aide/aide_view";
    static constexpr const char* BackgroundTexture = "texture/ai_bg";
    static constexpr uint32_t WordGo = 10020047;

    void ClickCloseHandler();
    void ClickGotoHandler();
    const std::shared_ptr<const Model::AideData>& AideData() const { return m_aideData; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Show();

    Engine::Ref<Engine::SceneObject> m_goCore;
    Engine::Ref<Engine::UITexture> m_npcTexture;
    Engine::Ref<Engine::UILabel> m_descLabel;
    Engine::Ref<Engine::UISprite> m_iconSprite;
    Engine::Ref<Engine::UILabel> m_iconLabel;
    Engine::Ref<Engine::UILabel> goLabel;
    Engine::Ref<Engine::UITexture> textureBgL, textureBgR;
    std::shared_ptr<const Model::AideData> m_aideData;
    bool m_closing = false;
};

}  // namespace Zel::Aide::View
