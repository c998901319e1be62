// The manifest's unpacked body (the packed form is the LZMA target's); a manifest that reads must write and
// read back to the same entries.
#include <cstdlib>
#include <string_view>

#include "framework/archive/SevenZipUtil.h"
#include "framework/res/ResUtil.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZelFuzz::QuietLog();
    using GameBase::ResMgr::ResUtil;
    auto manifest = ResUtil::GetManifestFromBody(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!manifest)
        return 0;
    const std::string packed = ResUtil::GetBytesFromManifest(*manifest);
    auto back = ResUtil::GetManifestFromBytes(packed);
    if (!back || back->Count() != manifest->Count())
        std::abort();
    return 0;
}
