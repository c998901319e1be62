#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "tests/support/TestProviders.h"

namespace ZelTest {

// The header of a PNG picture of the given size: all the texture widget reads of it.
inline std::string PictureOfSize(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t n : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((n >> shift) & 0xff));
    return bytes;
}

// Pictures offered to the loader for the length of a test.
struct Pictures {
    std::shared_ptr<MemoryProvider> provider = std::make_shared<MemoryProvider>();
    Pictures() { Engine::Resources::Get().AddProvider(provider); }
    ~Pictures() { Engine::Resources::Get().RemoveProvider(provider.get()); }
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    void Put(const std::string& path, uint32_t width, uint32_t height) {
        provider->Put(path, PictureOfSize(width, height), ".png");
    }
};

}  // namespace ZelTest
