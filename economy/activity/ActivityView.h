#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>

#include "economy/activity/ActivityTabs.h"
#include "economy/activity/ClientActivityPtr.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/util/TodayFirstLogin.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIPanel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Activity::View {

class ActivityBaseView;
class ActivityMonthlyCardView;
class ActivityToggleTemplate;
class BindKestrowView;

// The activity window: one tab per activity of the window kind the opener set (plus the sign-in, online
// prize and binding tabs of the welfare kind) and the page of the chosen tab under "viewRoot". Parts
// "m_scrollView" with "m_grid" and the hidden tab "m_toggleTemplate", "viewRoot", "MonthlyCardGo",
// "BindKestrowViewGo", "bg", "spriteTop", "spriteBottom"; the close button calls ClickClose.
class ActivityView final : public Engine::Component {
    ZEL_COMPONENT(ActivityView)

public:
    static constexpr const char* PrefabPath = "ui/activity/activity_view";
    static constexpr const char* TodayFirstLoginKey = UI::TodayFirstLoginKey;

    Engine::Ref<ActivityToggleTemplate> m_toggleTemplate;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::SceneObject> spriteTop, spriteBottom, viewRoot;
    Engine::Ref<Engine::UITexture> bg;
    Engine::Ref<Engine::UIPanel> parentPanel;
    Engine::Ref<ActivityMonthlyCardView> MonthlyCardGo;
    Engine::Ref<BindKestrowView> BindKestrowViewGo;
    // Whether the last tab build made the one sign tab.
    bool isfoundsign = false;
    // The id of the activity shown (-1 none) and its loaded page.
    int64_t currShowType = -1;
    Engine::Ref<ActivityBaseView> activityBaseView;

    void ChooseActivity(uint32_t activityId) { chooseId = activityId; }
    void ClickTabToggleHandler(Engine::UIToggle* toggle, int32_t activityId, int32_t activityType);
    // A reward shown in the window: its ordinary resource tip.
    void ClickGameResBigView(UI::GameResBigView* icon);
    void ClickClose();
    void RealClose();
    void RefreshCurrentView();
    void RefreshNotActivityView();

    // What a test or the console reads: the tabs built, in order.
    const std::vector<Engine::Ref<ActivityToggleTemplate>>& Tabs() const { return m_tabs; }
    // The red dot of an activity's tab, or of a pseudo tab by its type.
    Engine::SceneObject* RedOf(uint32_t activityId) const;
    Engine::SceneObject* PseudoRedOf(Model::EPseudoActivityType type) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task StartSequence();
    void ShowToggle();
    void SelectTab(ActivityToggleTemplate* tab);
    void ResetView();
    void ClearViewRoot();
    // Loads a page under the content root above the window's own panel (its mask would cover it otherwise).
    ActivityBaseView* LoadPage(const char* path);
    void ViewSetData(int32_t type, uint32_t id, ActivityBaseView* view, bool isResetPosition);
    bool ActivityRed(const Protocol::ClientActivity& ca) const;
    static bool PseudoRed(Model::EPseudoActivityType type);

    std::map<uint32_t, Engine::Ref<Engine::UIToggle>> m_toggleBtn;
    std::map<uint32_t, Engine::Ref<Engine::SceneObject>> m_redChipSpr;
    std::map<int32_t, Engine::Ref<Engine::SceneObject>> m_redChipSprNotActivity;
    tsl::ordered_map<uint32_t, Model::ClientActivityPtr> actDic;
    std::vector<Engine::Ref<ActivityToggleTemplate>> m_tabs;
    int32_t toggleGroupIndex = 0;
    uint32_t chooseId = 0;
    bool m_delegates = false;
};

}  // namespace Zel::Activity::View
