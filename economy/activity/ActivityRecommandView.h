#pragma once

#include <cstdint>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIInput;
class UILabel;
class UIProgressBar;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

// One invite row of the recommend page: the invites needed, the progress and the claim button.
class ActivityRecommandTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityRecommandTemplate)

public:
    Engine::Ref<Engine::UILabel> m_labelDesc, m_labelValue;
    Engine::Ref<Engine::UIProgressBar> m_progress;
    Engine::Ref<Engine::UIGrid> m_gridReward;

    void SetData(const Model::ClientData& row);
    void ClickButton();

protected:
    void BindRow() override;

private:
    uint32_t m_id = 0;
    uint32_t m_index = 0;
};

// The recommend page of the invite activity (type 13) with its gift activity (type 14): the player's own
// code, the invite rows and the gift tab where a code is entered. Parts "tab0", "tab1" (toggles with "red"),
// "page0" with "m_labelCode", "m_scrollView/m_grid" and the hidden "m_template"; "page1" with "m_gridGift",
// "input" and the confirm button; the background "bg", the figure "texture_hero" and the labels of its
// fixed words.
class ActivityRecommandView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityRecommandView)

public:
    static constexpr uint32_t HeroId = 10;

    Engine::Ref<Engine::SceneObject> page0, page1, m_template, red0, red1;
    Engine::Ref<Engine::UITexture> bg, texture_hero;
    Engine::Ref<Engine::UIToggle> tab0, tab1;
    Engine::Ref<Engine::UILabel> m_labelCode;
    Engine::Ref<Engine::UIGrid> m_grid, m_gridGift;
    Engine::Ref<Engine::UIInput> input;

    void SetRecommandData(Model::ConstClientActivityPtr invite, Model::ConstClientActivityPtr gift,
                          bool isResetPosition);
    void ClickTab(int32_t index);
    void ClickConfirm();

protected:
    void Awake() override;

private:
    Model::ConstClientActivityPtr m_invite, m_gift;
};

}  // namespace Zel::Activity::View
