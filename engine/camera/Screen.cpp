#include "engine/camera/Screen.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    int sleepTimeout = Screen::SystemSetting;
};
ScreenState& State() {
    return Runtime::Current().Service<ScreenState>();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int w, int h) {
    State().width = std::max(1, w);
    State().height = std::max(1, h);
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::sleepTimeout(int value) {
    State().sleepTimeout = value;
}

}  // namespace Engine
