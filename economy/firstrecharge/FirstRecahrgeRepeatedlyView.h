#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UITexture;
class UIToggle;
class SceneObject;
}  // namespace Engine

namespace Zel::FirstRecharge::View {

// The repeated first-recharge offer: the same camp choice as the one-time offer, for the continued step the
// server reports; paying sends the camp position, whose reply opens the recharge window.
class FirstRecahrgeRepeatedlyView final : public UI::BaseView {
    ZEL_COMPONENT(FirstRecahrgeRepeatedlyView)

public:
    static constexpr const char* PATH = "ui/first_recharge/first_recharge_repeatedly_view";
    static constexpr uint32_t WordTitle = 137000114;
    static constexpr uint32_t WordComboSkill = 137000115;
    static constexpr uint32_t WordRecharge = 137000116;
    static constexpr uint32_t WordTip = 137000117;
    static constexpr uint32_t WordConfirm = 137000139;
    static constexpr uint32_t WordConfirmButton = 137000157;
    static constexpr uint32_t WordCancelButton = 137000158;
    static constexpr std::array<const char*, 4> CampPictures = {"chongzhi_wei_m", "chongzhi_shu_m",
                                                                "chongzhi_wu_m", "chongzhi_qun_m"};

    void ClickInfluenceBtn(Engine::UIToggle* toggle);
    void ClickPayBtn();
    void ShowGuideFinger();
    void RealClose() override;
    int32_t Index() const { return _index; }

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void ShowCamp(int32_t position);

    std::vector<Engine::Ref<Engine::UIToggle>> m_toggles;
    std::vector<Engine::Ref<Engine::UITexture>> m_campPictures;
    std::vector<Engine::Ref<Engine::UILabel>> m_campNames;
    struct HeroSlot {
        Engine::Ref<Engine::UITexture> picture;
        Engine::Ref<Engine::UILabel> name;
        Engine::Ref<Engine::UILabel> camp;
        Engine::Ref<Engine::SceneObject> background;
    };
    std::vector<HeroSlot> m_heroes;
    Engine::Ref<Engine::UILabel> m_title;
    Engine::Ref<Engine::UILabel> m_comboSkill;
    Engine::Ref<Engine::UILabel> m_recharge;
    Engine::Ref<Engine::UILabel> m_typeTips;
    Engine::Ref<Engine::UILabel> m_tip;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<Engine::SceneObject> m_template;
    int32_t _index = 0;
};

}  // namespace Zel::FirstRecharge::View
