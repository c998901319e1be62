#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UITexture;
class UIToggle;
class SceneObject;
}  // namespace Engine

namespace Zel::FirstRecharge::View {

// What the first-recharge offers share: the player picks one of the four camps and sees what that camp's
// payments bring, step by step, with the heroes of the last step; paying confirms the camp. Each offer names
// where its rows come from and what the choice sends.
class FirstRechargeCampView : public UI::BaseView {
public:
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
    // One payment step: the amount and what it brings.
    using PayStep = std::pair<uint32_t, std::vector<Game::GameResData>>;

    void InitFixedObjects() override;
    void OnStartProc() override;

    virtual const char* Path() const = 0;
    virtual std::string ComboSkillText(int32_t position) const = 0;
    virtual std::string TypeTips() const { return {}; }
    virtual std::vector<PayStep> PaySteps(int32_t position) const = 0;
    // What sends the camp choice once the player confirms it (the offer itself may be gone by then).
    virtual std::function<void()> ChoiceSender(int32_t position) const = 0;
    // The repeated offer closes before its choice goes out; the one-time offer sends first.
    virtual bool ClosesBeforeSending() const { return false; }
    // Before the offer picks the camp it opens on.
    virtual void OnOpening() {}
    // A camp picked by the player (not the one the offer opens on).
    virtual void OnCampTapped() {}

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
    bool m_automatic = true;
};

}  // namespace Zel::FirstRecharge::View
