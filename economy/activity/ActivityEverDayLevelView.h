#pragma once

#include <cstdint>

#include "economy/activity/ActivityEverDayPage.h"

namespace Zel::Activity::View {

// The page of the VIP daily level page: its rows give the level's gift.
class ActivityEverDayLevelView final : public ActivityEverDayPage {
    ZEL_COMPONENT(ActivityEverDayLevelView)

public:
    static constexpr const char* PrefabPath = "ui/activity/ever_day_level_view";
    static constexpr uint32_t HeroId = 40;

    ActivityEverDayLevelView() : ActivityEverDayPage(true, HeroId) {}

protected:
    void FillRow(Engine::SceneObject* row, const Model::ClientData& data) override;
};

}  // namespace Zel::Activity::View
