#pragma once

namespace Engine {

// The size of the client's screen in pixels (1280 x 720 until the app or a test sets another). Per client.
class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 are refused as 1.
    static void SetResolution(int width, int height);
    // How long the device may stay idle before its screen dims, in seconds; NeverSleep keeps it awake.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void sleepTimeout(int value);
};

}  // namespace Engine
