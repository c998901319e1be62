#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    Thai,
    Vietnamese,
    English,
    Unknown
};

// Facts about the device the client runs on (a runtime service). Defaults come from the machine where it has
// them; the app or a test sets any of them.
class Device {
public:
    static constexpr int32_t DefaultScreenWidth = 1280;
    static constexpr int32_t DefaultScreenHeight = 720;
    // When /proc/meminfo cannot be read.
    static constexpr int32_t FallbackMemoryMB = 1024;

    Device();

    static Device& Get();

    // Physical memory in MB (MemTotal of /proc/meminfo).
    int32_t systemMemorySize() const { return m_systemMemorySize; }
    void systemMemorySize(int32_t megabytes) { m_systemMemorySize = megabytes; }
    // From the locale (LC_ALL, LC_MESSAGES, then LANG, as the C library chooses).
    SystemLanguage systemLanguage() const { return m_systemLanguage; }
    void systemLanguage(SystemLanguage language) { m_systemLanguage = language; }
    // The device's offset from UTC in seconds east, from the machine's local time zone.
    int32_t timeZoneOffset() const { return m_timeZoneOffset; }
    void timeZoneOffset(int32_t secondsEast) { m_timeZoneOffset = secondsEast; }
    // Screen size in pixels; a size below 1 is refused (logged), since callers divide by it.
    int32_t screenWidth() const { return m_screenWidth; }
    void screenWidth(int32_t pixels);
    int32_t screenHeight() const { return m_screenHeight; }
    void screenHeight(int32_t pixels);
    bool isAndroid() const { return m_isAndroid; }
    void isAndroid(bool value) { m_isAndroid = value; }
    // The operating system's name ("Linux").
    const std::string& platformName() const { return m_platformName; }
    void platformName(std::string name) { m_platformName = std::move(name); }
    const std::string& deviceModel() const { return m_deviceModel; }
    void deviceModel(std::string model) { m_deviceModel = std::move(model); }
    // Stable per machine: a hash of the machine id, so the id itself never leaves the device.
    const std::string& deviceUniqueIdentifier() const { return m_deviceUniqueIdentifier; }
    void deviceUniqueIdentifier(std::string id) { m_deviceUniqueIdentifier = std::move(id); }

    // "zh_CN.UTF-8" -> ChineseSimplified, "zh_TW" -> ChineseTraditional, "en_US" -> English, "C" -> Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // MemTotal of a /proc/meminfo text in MB; -1 when absent.
    static int32_t MemoryFromMeminfo(std::string_view meminfo);

private:
    int32_t m_systemMemorySize = FallbackMemoryMB;
    SystemLanguage m_systemLanguage = SystemLanguage::Unknown;
    int32_t m_timeZoneOffset = 0;
    int32_t m_screenWidth = DefaultScreenWidth;
    int32_t m_screenHeight = DefaultScreenHeight;
    bool m_isAndroid = false;
    std::string m_platformName;
    std::string m_deviceModel;
    std::string m_deviceUniqueIdentifier;
};

}  // namespace Engine
