#pragma once

#include <string>
#include <vector>

namespace Engine {

// The device's quality level among the named levels, with the settings a level sets; kept as data per client.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // A level outside the named ones is refused (the level stays).
    static bool SetQualityLevel(int level);
    static int vSyncCount();
    static void vSyncCount(int value);
    static int antiAliasing();
    static void antiAliasing(int value);
};

}  // namespace Engine
