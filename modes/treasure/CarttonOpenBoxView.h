#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
}

namespace Zel::Treasure::View {

class CarttonRewardContainerView;

// The boxes of a won rob ("ui/treasure/cartton_open_box_view"): the win's prizes laid out in closed boxes;
// each tap opens one while the VIP level grants openings, then the untouched boxes show what they held.
// Closing runs the opener's step (the battle's way back).
class CarttonOpenBoxView final : public UI::BaseView {
    ZEL_COMPONENT(CarttonOpenBoxView)

public:
    static constexpr const char* PrefabPath = "ui/treasure/cartton_open_box_view";
    static constexpr uint32_t WordTips1 = 14600503, WordTimes = 14600504, WordVip = 14600502,
                              WordRevealed = 10310003;
    static constexpr float BoxY = 90;
    static constexpr size_t MaxBoxes = 5;

    std::function<void()> action;
    std::vector<float> rewardPositionList;

    void OpenBoxCartton(uint32_t boxIndex);
    void ShowCarttonMask();
    void ClickCloseBtn();
    const std::vector<Engine::Ref<CarttonRewardContainerView>>& Boxes() const {
        return treasureRewardViewList;
    }
    bool MaskShown() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void LayOutBoxes();
    Engine::Task WaitingCarttonOver();

    std::vector<Engine::Ref<CarttonRewardContainerView>> treasureRewardViewList, _removeViewList;
    Engine::Ref<Engine::SceneObject> m_treasureRewardView, m_rewardPanel, m_spMask;
    Engine::Ref<Engine::UILabel> m_lbTips, m_lbTips1, m_lbTips2;
    bool m_hooked = false;
};

}  // namespace Zel::Treasure::View
