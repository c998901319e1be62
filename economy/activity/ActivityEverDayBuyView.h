#pragma once

#include <cstdint>

#include "economy/activity/ActivityEverDayPage.h"

namespace Zel::Activity::View {

// The page of the VIP daily buy page: its rows sell the level's pack.
class ActivityEverDayBuyView final : public ActivityEverDayPage {
    ZEL_COMPONENT(ActivityEverDayBuyView)

public:
    static constexpr const char* PrefabPath = "ui/activity/ever_day_buy_view";
    static constexpr uint32_t HeroId = 33;

    ActivityEverDayBuyView() : ActivityEverDayPage(false, HeroId) {}

protected:
    void FillRow(Engine::SceneObject* row, const Model::ClientData& data) override;
};

}  // namespace Zel::Activity::View
