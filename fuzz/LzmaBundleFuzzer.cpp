// The LZMA packed form of bundles and manifests: anything either unpacks or raises an error.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "framework/archive/SevenZipUtil.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZelFuzz::QuietLog();
    try {
        (void)GameBase::Core::SevenZipUtil::Decompress(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
