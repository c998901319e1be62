#pragma once

#include "economy/firstrecharge/FirstRechargeCampView.h"

namespace Zel::FirstRecharge::View {

// The repeated first-recharge offer: the same camp choice as the one-time offer, for the continued step the
// server reports (the first-recharge model holds its rows); paying sends the camp position, whose reply opens
// the recharge window.
class FirstRecahrgeRepeatedlyView final : public FirstRechargeCampView {
    ZEL_COMPONENT(FirstRecahrgeRepeatedlyView)

public:
    static constexpr const char* PATH = "ui/first_recharge/first_recharge_repeatedly_view";

protected:
    const char* Path() const override { return PATH; }
    std::string ComboSkillText(int32_t position) const override;
    std::string TypeTips() const override;
    std::vector<PayStep> PaySteps(int32_t position) const override;
    std::function<void()> ChoiceSender(int32_t position) const override;
    bool ClosesBeforeSending() const override { return true; }
};

}  // namespace Zel::FirstRecharge::View
