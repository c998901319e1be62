#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::ServerGuild::View {

// Shows a word on an optional label of the cross-server guild's and its auction's screens.
inline void SetWord(const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
    if (label)
        label->text(GameBase::Language::Language::GetLanguageById(word));
}

}  // namespace Zel::ServerGuild::View
