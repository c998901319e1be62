#include "engine/camera/QualitySettings.h"

#include "engine/Runtime.h"

namespace Engine {

namespace {
struct QualityState {
    int level = 3;
    int vSyncCount = 1;
    int antiAliasing = 0;
};
QualityState& State() {
    return Runtime::Current().Service<QualityState>();
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels = {"Fastest", "Fast",      "Simple",
                                                    "Good",    "Beautiful", "Fantastic"};
    return levels;
}

int QualitySettings::GetQualityLevel() {
    return State().level;
}

bool QualitySettings::SetQualityLevel(int level) {
    if (level < 0 || level >= static_cast<int>(names().size()))
        return false;
    State().level = level;
    return true;
}

int QualitySettings::vSyncCount() {
    return State().vSyncCount;
}
void QualitySettings::vSyncCount(int value) {
    State().vSyncCount = value;
}
int QualitySettings::antiAliasing() {
    return State().antiAliasing;
}
void QualitySettings::antiAliasing(int value) {
    State().antiAliasing = value;
}

}  // namespace Engine
