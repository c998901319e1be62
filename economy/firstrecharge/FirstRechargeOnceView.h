#pragma once

#include "economy/firstrecharge/FirstRechargeCampView.h"

namespace Zel::FirstRecharge::View {

// The one-time first-recharge offer: the camps' rows come from the first-recharge table; paying sends the
// camp choice, whose reply opens the recharge window.
class FirstRechargeOnceView final : public FirstRechargeCampView {
    ZEL_COMPONENT(FirstRechargeOnceView)

public:
    static constexpr const char* PATH = "ui/first_recharge/first_recharge_once_view";

protected:
    const char* Path() const override { return PATH; }
    void OnOpening() override;
    void OnCampTapped() override;
    std::string ComboSkillText(int32_t position) const override;
    std::vector<PayStep> PaySteps(int32_t position) const override;
    std::function<void()> ChoiceSender(int32_t position) const override;
};

}  // namespace Zel::FirstRecharge::View
