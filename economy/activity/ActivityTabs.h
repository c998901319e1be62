#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/activity/ActivityToggleInfo.h"
#include "economy/activity/ClientActivityPtr.h"

namespace Zel::Activity::Model {

class ActivityProxy;

// Tabs of the activity window that are no server activities.
enum class EPseudoActivityType : int32_t {
    EveryDaySign = 1001,
    Online = 1002,
    BindKestrow = 1003,
};

// One tab of the activity window: a server activity, or a pseudo tab (clientAcivityID -1) with its word and
// icon.
struct ActivityTab {
    int32_t activityType = 0;
    int32_t clientAcivityID = -1;
    ClientActivityPtr activity;
    // A pseudo tab's name word and icon.
    ActivityToggleInfo info;

    bool IsPseudo() const { return clientAcivityID < 0; }
};

// The tabs the activity window builds for the proxy's current window kind, in their order (pseudo tabs
// first), and every activity the window can show by id (also those without a tab of their own, as the
// recommend gift or the month card). The window builds its toggles from it and the tab count is its size,
// so the two always agree.
struct ActivityTabList {
    std::vector<ActivityTab> tabs;
    tsl::ordered_map<uint32_t, ClientActivityPtr> actDic;
    // Whether one of the sign kinds (2, 8, 19) made the one sign tab.
    bool isfoundsign = false;

    size_t Count() const { return tabs.size(); }
    static ActivityTabList Build(ActivityProxy& proxy);
};

}  // namespace Zel::Activity::Model
