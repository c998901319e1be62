#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UIScrollView;
class SceneObject;
}  // namespace Engine

namespace Zel::Welfare::View {

class SignInTemplateView;

// The monthly sign-in page of the activity view: one cell per reward of the month, the sign button, today's
// tip and the month's count; tapping a signed reward with a VIP double claims the double.
class SignInView final : public Activity::View::ActivityBaseView {
    ZEL_COMPONENT(SignInView)

public:
    static constexpr const char* PATH = "ui/signin/signin_view";
    static constexpr uint32_t WordTitle = 10200001;
    static constexpr uint32_t WordCount = 10200002;
    static constexpr uint32_t WordSignedToday = 10200003;
    static constexpr uint32_t WordExplain = 10200004;
    static constexpr uint32_t WordSign = 10200005;
    static constexpr uint32_t WordHelp = 10200011;
    static constexpr uint32_t WordVipNeeded = 10200013;

    void InitLabelText();
    void Init();
    void SetShowInfo();
    void ClickSign();
    void ClickExplain();
    void ClickReward(int32_t key);
    void ClickClose();
    void RealClose();
    const std::vector<Engine::Ref<SignInTemplateView>>& Templates() const { return m_templates; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateSignInfo();
    void GetPrevVipReward(uint32_t key);
    void DailyRefresh();
    void MonthlyRefresh();
    void Rebuild();

    Engine::Ref<Engine::UILabel> m_title;
    Engine::Ref<Engine::UILabel> m_explainLabel;
    Engine::Ref<Engine::UILabel> m_signLabel;
    Engine::Ref<Engine::SceneObject> m_signButton;
    Engine::Ref<Engine::UILabel> m_tipLabel;
    Engine::Ref<Engine::UILabel> m_countLabel;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::UIScrollView> m_scroll;
    Engine::Ref<Engine::SceneObject> m_core;
    std::vector<Engine::Ref<SignInTemplateView>> m_templates;
    bool m_hooked = false;
};

}  // namespace Zel::Welfare::View
