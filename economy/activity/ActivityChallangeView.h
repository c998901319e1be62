#pragma once

#include <cstdint>
#include <string>

#include "economy/activity/ActivityBaseView.h"
#include "game/FunctionType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// The page of the challenge, treasure and double activities: dates, title, text and a button (ClickConfim)
// into the feature the text names ("function:value|text"). Parts "m_labelGoToTip", "m_labelTitle",
// "m_labelTime", "m_labelContent", "accessBtn".
class ActivityChallangeView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityChallangeView)

public:
    static constexpr const char* PrefabPath = "ui/activity/challange_view";
    static constexpr uint32_t WordGoTo = 137000010;
    static constexpr uint32_t WordTimeRange = 137000074;
    static constexpr uint32_t WordTimeFrom = 137000075;

    Engine::Ref<Engine::UILabel> m_labelGoToTip, m_labelTitle, m_labelTime, m_labelContent;
    Engine::Ref<Engine::UITexture> texture_bg, texture_character, texture_left;
    static constexpr const char* TEXTURE_BG = "texture/huodongbeijing";
    static constexpr uint32_t CharacterHeroId = 34, LeftHeroId = 41;
    Engine::Ref<Engine::SceneObject> accessBtn;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ShowSplitDesc(const std::string& desc);
    void ClickConfim();
    Game::FunctionType AccessKey() const { return _accessKey; }
    uint32_t AccessValue() const { return _accessValue; }

protected:
    void Awake() override;
    void Start() override;

private:
    Game::FunctionType _accessKey = Game::FunctionType::Null;
    uint32_t _accessValue = 0;
};

}  // namespace Zel::Activity::View
