#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIToggle;
}  // namespace Engine

namespace Zel::Lottery::View::Astrology {

// The elite-hero window ("ui/lottery/lottery_astrology_reward_view"): with a full luck meter the player takes
// one of the camp's elite heroes.
class LotteryAstrologyRewardView final : public UI::BaseView {
    ZEL_COMPONENT(LotteryAstrologyRewardView)

public:
    static constexpr const char* PrefabPath = "ui/lottery/lottery_astrology_reward_view";
    static constexpr uint32_t WordTitle = 139003002, WordDesc = 139003001, WordConfirm = 139003003;

    std::vector<Engine::Ref<Engine::UIToggle>> m_listToggle;
    std::vector<Engine::Ref<Engine::SceneObject>> transformHeads;
    int32_t m_chooseIndex = 0;
    Engine::Ref<Engine::UILabel> labelTitle, labelDesc, labelConfirm;

    void ClickToggle(Engine::UIToggle* toggle);
    void ClickConfirmHandler();
    void ClickCloseHandler();

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;
};

}  // namespace Zel::Lottery::View::Astrology
