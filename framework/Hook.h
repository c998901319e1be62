#pragma once

// Marks a hook that one part of the client declares for a higher one to install, so that scripts/check-seams
// can find every such hook and the installer it must have outside the tests:
//
//     ZEL_HOOK static thread_local std::function<void(uint32_t shopId)> openShop;
//
// The installer assigns it by its qualified name (`ResDropView::openShop = ...`). The mark changes nothing in
// the declaration.
#define ZEL_HOOK
