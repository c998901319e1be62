#pragma once

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Treasure::View {

// The two protection items with the counts held ("ui/treasure/use_free_war_view"); a tap uses one and,
// when it was sent, closes the screen.
class UseFreeWarView final : public UI::BaseView {
    ZEL_COMPONENT(UseFreeWarView)

public:
    static constexpr const char* PrefabPath = "ui/treasure/use_free_war_view";
    static constexpr uint32_t WordTitle = 14600301, WordTopTips = 14600302, WordBottomTips = 14600303,
                              WordEightHours = 14600304, WordOneHours = 14600305;

    void InitUI();
    void ClickUseEightHoursHandler();
    void ClickUseOneHoursHanlder();
    void ClickCloseHandler();
    // Closes the layout path; the close animation ends in it.
    void CallClose();
    UI::GameResBigView* EightHoursIcon() const;
    UI::GameResBigView* TwoHoursIcon() const;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    Engine::Ref<Engine::SceneObject> root1, root2;
    Engine::Ref<UI::GameResBigView> m_freeEightHoursIcon, m_freeTwoHoursIcon;
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbTopTips, m_bottomTips, m_lbEightHours, m_lbOneHours;
};

}  // namespace Zel::Treasure::View
