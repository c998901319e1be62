#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityPages.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITable;
}  // namespace Engine

namespace Zel::Activity::View {

class ActivityCardTemplate;

// The month-card page: one card per slot 1 to 3 that the recharge shop sells, shown in the order slot 1, 3,
// 2; a card's button buys it (a platform payment, once a second at most) or claims today's reward of a
// bought card. Parts "m_lbTime", "m_lbTitle", the hidden "cardTemplate" and the table "tbCards".
class ActivityMonthlyCardView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityMonthlyCardView)

public:
    static constexpr uint32_t WordTime = 137000118;
    static constexpr uint32_t WordTitle = 137000119;
    static constexpr uint32_t WordNoPay = 10610026;

    Engine::Ref<Engine::UILabel> m_lbTime, m_lbTitle;
    Engine::Ref<Engine::SceneObject> cardTemplate;
    Engine::Ref<Engine::UITable> tbCards;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void DailyRefreshCardStatus();
    void ClickReceiveBtn(const ActivityCardTemplate* card);
    const std::vector<Engine::Ref<ActivityCardTemplate>>& Cards() const { return _cards; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    uint32_t m_id = 0;
    std::vector<Engine::Ref<ActivityCardTemplate>> _cards;
    PaymentGuard m_pay;
};

}  // namespace Zel::Activity::View
