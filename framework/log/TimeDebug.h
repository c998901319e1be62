#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace GameBase {

// Timing by hand: writes "<message>:<seconds since start-up>" at info level, whatever MDebug's switch says.
class TimeDebug {
public:
    template <class T>
    static void Log(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Write(std::string(std::string_view(message)));
        } else {
            std::ostringstream ss;
            ss << message;
            Write(ss.str());
        }
    }

    // The line for a message at a given time since start-up.
    static std::string Line(const std::string& message, float secondsSinceStartup);

private:
    static void Write(const std::string& message);
};

}  // namespace GameBase
