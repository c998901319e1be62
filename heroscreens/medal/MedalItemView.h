#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "ui/util/UIUtil.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Medal::Model {
class MedalData;
class MedalInfo;
}  // namespace Zel::Medal::Model

namespace Zel::Medal::View {

// One medal of the medal screen: icon, frame, the "active" label, greyed while inactive.
class MedalItemView final : public Engine::Component {
    ZEL_COMPONENT(MedalItemView)

public:
    static constexpr uint32_t WordActive = 13930002;
    static constexpr const char* TIPS_VIEW = "ui/tips/medal_tips_view";
    static constexpr float AWARD_DELAY = 1.5f;

    // The medal tips view (a later feature) installs how it is given its medal and anchor; without it the
    // tap is logged.
    ZEL_HOOK static thread_local std::function<void(const Model::MedalData& row, Engine::SceneObject* anchor)>
        showTips;

    // With effect: the activation effect, its fly-word and, 1.5 s later, the claimed task's reward.
    void SetData(const std::shared_ptr<Model::MedalInfo>& info, bool withEffect);
    // A tap on the icon with the item's row.
    void ClickIconHandler(const std::shared_ptr<const Model::MedalData>& row);
    const std::shared_ptr<const Model::MedalData>& Data() const { return _medalData; }
    Engine::SceneObject* Effect() const { return effect.get(); }

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Ref<Engine::UISprite> spriteIcon, spriteBorder, spriteBg;
    Engine::Ref<Engine::UILabel> labelActivity;
    Engine::Ref<Engine::SceneObject> effect;
    std::shared_ptr<const Model::MedalData> _medalData;
    UI::UIUtil::LabelColors labelDic;
    bool m_bound = false;
};

}  // namespace Zel::Medal::View
