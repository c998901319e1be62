#pragma once

#include <cstdint>
#include <vector>

#include "economy/recharge/ChargeActivityInfo.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIScrollView;
class SceneObject;
}  // namespace Engine

namespace Zel::Recharge::View {

class ChargeActivityTemplateView;

// The recharge-activity screen: the paid activity goods on offer now, one row each; rows follow the goods'
// updates and removals, and the screen closes once no activity goods is on offer.
class ChargeActivityMainView final : public UI::BaseView {
    ZEL_COMPONENT(ChargeActivityMainView)

public:
    static constexpr const char* PATH = "ui/charge_activity/charge_activity_view";
    static constexpr uint32_t WordTitle = 14700001;
    static constexpr uint32_t WordRewardTitle = 14700005;
    static constexpr uint32_t WordPayOff = 10610026;

    void ClickCloseHandler();
    void ClickShowRewardHandler(ChargeActivityTemplateView* row);
    void ClickBuyBtnHandler(ChargeActivityTemplateView* row);
    std::vector<ChargeActivityTemplateView*> Rows() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void OnGoodsUpdated(const ChargeActivityInfo& goods);
    void OnGoodsRemoved(const ChargeActivityInfo& goods);
    void OnAvailabilityChanged();
    static uint32_t ShopIdOf(const ChargeActivityInfo& goods);

    Engine::Ref<Engine::UILabel> m_title;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::UIScrollView> m_scroll;
    bool m_hooked = false;
};

}  // namespace Zel::Recharge::View
