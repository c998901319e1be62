#pragma once

#include "economy/lottery/LotteryBtnView.h"

namespace Zel::Lottery::View {

// The hero draw button: the countdown to the free draw, the hero tokens held or the diamond price.
class LotteryNormalBtnView final : public LotteryBtnView {
    ZEL_COMPONENT(LotteryNormalBtnView)

public:
    void RefreshTime() override;

protected:
    uint32_t DescriptionWord() const override;
    const char* Background() const override;
    void OnCreated() override;
};

}  // namespace Zel::Lottery::View
