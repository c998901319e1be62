#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Zel::MainUI {

// The global settings ("config/global") that only the main screen reads. A value that does not convert keeps
// its default (logged).
struct HomeSettings {
    uint32_t VideoADTimes = 0;            // VideoADTimes: rewarded videos a day
    uint32_t newShare2Level = 0;          // NewShare2Level: level of the invite button
    std::vector<uint32_t> showFaceBooks;  // ShowFaceBooks: editions with the Facebook button, ";"-separated

    static HomeSettings Parse(std::string_view text);
    // Read from the content when first asked, on this thread, and again after the config caches are cleared.
    static const HomeSettings& Get();
};

}  // namespace Zel::MainUI
