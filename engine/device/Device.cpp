#include "engine/device/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

namespace {

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in)
        std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream out;
    if (in)
        out << in.rdbuf();
    return out.str();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

uint64_t Fnv1a(std::string_view text, uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<size_t>(i)] = digits[value & 0xf];
    return out;
}

std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

std::string MachineIdentifier() {
    std::string id = ReadFirstLine("/etc/machine-id");
    if (id.empty())
        id = ReadFirstLine("/var/lib/dbus/machine-id");
    if (id.empty()) {
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0)
            id = host;
    }
    // Keyed with the application's name, as the machine id must not be handed out as it is.
    std::string keyed = "zel-client:" + id;
    return Hex(Fnv1a(keyed, 0xcbf29ce484222325ull)) + Hex(Fnv1a(keyed, 0x84222325cbf29ce4ull));
}

}  // namespace

Device::Device() {
    int32_t memory = MemoryFromMeminfo(ReadAll("/proc/meminfo"));
    if (memory > 0)
        m_systemMemorySize = memory;
    m_systemLanguage = LanguageFromLocale(LocaleFromEnvironment());

    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local))
        m_timeZoneOffset = static_cast<int32_t>(local.tm_gmtoff);

    utsname names{};
    if (uname(&names) == 0) {
        m_platformName = names.sysname;
        m_deviceModel = names.machine;
    }
    std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
    if (!product.empty())
        m_deviceModel = product;
    m_deviceUniqueIdentifier = MachineIdentifier();
}

Device& Device::Get() {
    return Runtime::Current().Service<Device>();
}

void Device::screenWidth(int32_t pixels) {
    if (pixels < 1) {
        Log::Warning("screen width " + std::to_string(pixels) + " refused");
        return;
    }
    m_screenWidth = pixels;
}

void Device::screenHeight(int32_t pixels) {
    if (pixels < 1) {
        Log::Warning("screen height " + std::to_string(pixels) + " refused");
        return;
    }
    m_screenHeight = pixels;
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 forms ("zh-Hant-TW") are read too.
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::string language = text.substr(0, text.find_first_of("_-"));
    std::string rest = language.size() < text.size() ? text.substr(language.size() + 1) : std::string();
    auto has = [&](std::string_view part) {
        size_t pos = 0;
        while (pos <= rest.size()) {
            size_t end = rest.find_first_of("_-", pos);
            if (end == std::string::npos)
                end = rest.size();
            if (std::string_view(rest).substr(pos, end - pos) == part)
                return true;
            pos = end + 1;
        }
        return false;
    };
    if (language == "zh") {
        if (has("hant") || has("tw") || has("hk") || has("mo"))
            return SystemLanguage::ChineseTraditional;
        if (has("hans") || has("cn") || has("sg"))
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    if (language == "ja")
        return SystemLanguage::Japanese;
    if (language == "ko")
        return SystemLanguage::Korean;
    if (language == "th")
        return SystemLanguage::Thai;
    if (language == "vi")
        return SystemLanguage::Vietnamese;
    if (language == "en")
        return SystemLanguage::English;
    return SystemLanguage::Unknown;
}

int32_t Device::MemoryFromMeminfo(std::string_view meminfo) {
    constexpr std::string_view label = "MemTotal:";
    size_t pos = meminfo.find(label);
    if (pos == std::string_view::npos || (pos > 0 && meminfo[pos - 1] != '\n'))
        return -1;
    pos += label.size();
    while (pos < meminfo.size() && (meminfo[pos] == ' ' || meminfo[pos] == '\t')) ++pos;
    uint64_t kilobytes = 0;
    auto [end, ec] = std::from_chars(meminfo.data() + pos, meminfo.data() + meminfo.size(), kilobytes);
    if (ec != std::errc() || end == meminfo.data() + pos)
        return -1;
    uint64_t megabytes = kilobytes / 1024;
    if (megabytes > static_cast<uint64_t>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(megabytes);
}

}  // namespace Engine
