#pragma once

#include <functional>
#include <string>

#include "economy/activity/ActivityBaseView.h"

namespace Zel::Activity::View {

// The page of the activities that show a title, two lines and one button (discounts, the flash-sale shop).
// Labels "lbTitle", "lbWord1", "lbWord2", "lbGoBtn"; the button binds ClickButton.
class ActivityCommonDescriptionOnlyView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityCommonDescriptionOnlyView)

public:
    static constexpr const char* PrefabPath = "ui/activity/activity_common_descript_only_view";
    static constexpr uint32_t WordGo = 137000603;

    Engine::Ref<Engine::UILabel> lbTitle, lbWord1, lbWord2, lbGoBtn;

    void SetData(Model::ConstClientActivityPtr data, const std::string& word1, const std::string& word2,
                 std::function<void()> action);
    void ClickButton();

protected:
    void Awake() override;

private:
    std::function<void()> m_action;
};

}  // namespace Zel::Activity::View
