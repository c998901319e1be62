// Zip archives of bundles, unpacked into a scratch folder: every stored file must stay inside it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/archive/CSharpZipHelper.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZelFuzz::QuietLog();
    static const fs::path root = [] {
        fs::path base = fs::temp_directory_path() / ("zel-zip-fuzz-" + std::to_string(::getpid()));
        return base;
    }();
    const fs::path out = root / "out";
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(out, ec);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    GameBase::Util::CSharpZipHelper helper;
    helper.UnzipFile(&bytes, out.string(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Nothing may land beside the output folder.
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.path() != out)
            std::abort();
    fs::remove_all(root, ec);
    return 0;
}
