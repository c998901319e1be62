#pragma once

#include <cstdint>
#include <string>

#include "framework/lang/Language.h"

namespace Zel::Net {

// The display text of a word id; the id itself while there is no language service, so that a dialog still
// says which word it stands for.
inline std::string WordText(int32_t wordId) {
    if (!GameBase::Language::Language::instance)
        return std::to_string(wordId);
    return GameBase::Language::Language::GetLanguageById(static_cast<uint32_t>(wordId));
}

}  // namespace Zel::Net
