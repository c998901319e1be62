#pragma once

#include "economy/lottery/LotteryBtnView.h"

namespace Zel::Lottery::View {

// The astrology draw button: the countdown to the free draw or the price with its discount badge.
class LotteryAstrologyBtnView final : public LotteryBtnView {
    ZEL_COMPONENT(LotteryAstrologyBtnView)

public:
    void RefreshTime() override;

protected:
    uint32_t DescriptionWord() const override;
    const char* Background() const override;
    void OnCreated() override;
};

}  // namespace Zel::Lottery::View
