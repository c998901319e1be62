#pragma once

#include "economy/lottery/LotteryBtnView.h"

namespace Zel::Lottery::View {

// The copper draw button: the free draws of the day or the countdown, the copper token or the gold price.
class LotteryEasyBtnView final : public LotteryBtnView {
    ZEL_COMPONENT(LotteryEasyBtnView)

public:
    void RefreshTime() override;

protected:
    uint32_t DescriptionWord() const override;
    const char* Background() const override;
    void OnCreated() override;
};

}  // namespace Zel::Lottery::View
