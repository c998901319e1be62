/*
 * Tests how device facts are derived from the machine and how a program can override them. The two
 * parsers are fed fixed text, so their results do not depend on the host. The other tests create a
 * Runtime and read its Device, with ScopedEnv fixing the environment variables beforehand. The
 * variables must be in place before the Runtime exists, so each ScopedEnv is declared first and is
 * restored after the runtime is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/Runtime.h"
#include "engine/device/Device.h"

namespace Engine {
namespace {

TEST(DeviceTest, LanguageFromLocale) {
    using L = SystemLanguage;
    // For Chinese, a script tag or a region picks the variant, and "zh" alone stays neutral.
    // Letter case, the encoding after the dot and the "@" modifier do not matter. The language
    // part has to match as a whole: "zhx" is not "zh".
    const std::pair<const char*, L> cases[] = {
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK.Big5", L::ChineseTraditional},
        {"zh-Hant-TW", L::ChineseTraditional},
        {"zh", L::Chinese},
        {"ja_JP.UTF-8", L::Japanese},
        {"ko_KR.eucKR", L::Korean},
        {"th_TH", L::Thai},
        {"vi_VN.UTF-8", L::Vietnamese},
        {"en_US.UTF-8", L::English},
        {"EN_gb", L::English},
        {"de_DE@euro", L::Unknown},
        {"C", L::Unknown},
        {"POSIX", L::Unknown},
        {"", L::Unknown},
        {"zhx_CN", L::Unknown},
        {"c.UTF-8", L::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
}

TEST(DeviceTest, MemoryFromMeminfo) {
    // Kilobytes are divided by 1024 and rounded down: 16314332 / 1024 is 15931.96, giving 15931.
    // The label must begin its line, so "SwapMemTotal" does not count, and -1 stands for a size
    // that could not be read.
    const std::pair<const char*, int32_t> cases[] = {
        {"MemTotal:       16314332 kB\nMemFree:         1000 kB\n", 15931},
        {"MemFree:  1 kB\nMemTotal: 2097152 kB\n", 2048},
        {"SwapMemTotal: 2097152 kB\n", -1},
        {"MemTotal: lots\n", -1},
        {"", -1},
    };
    for (const auto& [text, megabytes] : cases) EXPECT_EQ(Device::MemoryFromMeminfo(text), megabytes) << text;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // A null value removes the variable. The name is kept as a pointer and not copied, so it must
    // outlive the object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string before the change, since the text returned by getenv may be
        // overwritten by setenv or unsetenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that did not exist before is removed again, which is different from leaving it
    // set to an empty value.
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DeviceTest, DefaultsComeFromTheMachine) {
    // The two LC_ variables are removed so that a setting on the test machine cannot take
    // precedence over LANG.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "ko_KR.UTF-8");
    Runtime runtime;
    Device& device = Device::Get();
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(device.screenWidth(), 1280);
    EXPECT_EQ(device.screenHeight(), 720);
    EXPECT_FALSE(device.isAndroid());
    EXPECT_EQ(device.platformName(), "Linux");
    EXPECT_FALSE(device.deviceModel().empty());
    // The size is checked just where this file can be opened, because it is the source of the
    // figure.
    std::ifstream meminfo("/proc/meminfo");
    if (meminfo) {
        EXPECT_GT(device.systemMemorySize(), 0);
    }

    // The identifier is stable and does not hand out the machine id itself.
    const std::string id = device.deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    // Without a machine id file the string stays empty, and find would report an empty string at
    // position 0, failing the check for no reason.
    if (!machineId.empty()) {
        EXPECT_EQ(id.find(machineId), std::string::npos);
    }
    // A second runtime on the same machine has to arrive at the same identifier.
    Runtime another;
    EXPECT_EQ(Device::Get().deviceUniqueIdentifier(), id);
}

TEST(DeviceTest, EveryFactCanBeSet) {
    ScopedEnv all("LC_ALL", "zh_TW.UTF-8");
    Runtime runtime;
    Device& device = Device::Get();
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::ChineseTraditional);  // LC_ALL wins over LANG
    device.systemMemorySize(512);
    device.systemLanguage(SystemLanguage::Vietnamese);
    device.timeZoneOffset(7 * 3600);
    device.screenWidth(1920);
    device.screenHeight(1080);
    // Follows a valid height on purpose: the refused zero leaves 1080 in place.
    device.screenHeight(0);  // refused: callers divide by it
    device.isAndroid(true);
    device.platformName("Android");
    device.deviceModel("Pixel");
    device.deviceUniqueIdentifier("abc");
    EXPECT_EQ(device.systemMemorySize(), 512);
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::Vietnamese);
    EXPECT_EQ(device.timeZoneOffset(), 25200);
    EXPECT_EQ(device.screenWidth(), 1920);
    EXPECT_EQ(device.screenHeight(), 1080);
    EXPECT_TRUE(device.isAndroid());
    EXPECT_EQ(device.platformName(), "Android");
    EXPECT_EQ(device.deviceModel(), "Pixel");
    EXPECT_EQ(device.deviceUniqueIdentifier(), "abc");
}

TEST(DeviceTest, TimeZoneDefaultsToTheMachineZone) {
    {
        // The inner scope ends before the outer tzset call, so that call reads the restored TZ and
        // puts the process back in its own zone for later tests.
        ScopedEnv tz("TZ", "UTC-9");  // POSIX sign: nine hours east
        tzset();
        Runtime runtime;
        EXPECT_EQ(Device::Get().timeZoneOffset(), 9 * 3600);
    }
    tzset();
}

}  // namespace
}  // namespace Engine
