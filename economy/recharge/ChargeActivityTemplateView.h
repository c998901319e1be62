#pragma once

#include <cstdint>

#include "economy/recharge/ChargeActivityInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Recharge::View {

// One row of the recharge-activity screen: title, price, purchases left at the player's VIP level, a
// countdown to the end of the offer (which removes the goods when it runs out) and the buy button.
class ChargeActivityTemplateView final : public Engine::Component {
    ZEL_COMPONENT(ChargeActivityTemplateView)

public:
    static constexpr uint32_t WordBuy = 14700002;
    static constexpr uint32_t WordPrice = 14700003;
    static constexpr uint32_t WordLeft = 14700004;

    void SetData(ChargeActivityInfo goods);
    const ChargeActivityInfo& Info() const { return m_info; }

protected:
    void Awake() override;

private:
    Engine::Task Countdown(int64_t endTime, uint32_t shopId);

    Engine::Ref<Engine::UILabel> m_title;
    Engine::Ref<Engine::UILabel> m_price;
    Engine::Ref<Engine::UILabel> m_left;
    Engine::Ref<Engine::UILabel> m_time;
    Engine::Ref<Engine::UISprite> m_icon;
    Engine::Ref<Engine::UIButton> m_buy;
    Engine::Ref<Engine::UILabel> m_buyLabel;
    ChargeActivityInfo m_info;
};

}  // namespace Zel::Recharge::View
