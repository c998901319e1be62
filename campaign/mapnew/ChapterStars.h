#pragma once

#include <cstdint>
#include <functional>

#include "framework/Hook.h"

namespace Zel::MapNew::Model {

// Told when a stage's stars improve, with its old and new stars: the god lists' star estimate installs it.
struct ChapterStars {
    ZEL_HOOK static thread_local std::function<void(uint32_t oldStars, uint32_t newStars)> improved;
};

}  // namespace Zel::MapNew::Model
