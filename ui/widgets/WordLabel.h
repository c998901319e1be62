#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/ui/UILayoutTarget.h"

namespace Zel::UI {

// A fixed caption of a layout: the label on its object shows the word of the language tables named by
// `word` when the object wakes, for the captions no view writes.
class WordLabel final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(WordLabel)

public:
    uint32_t word = 0;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
};

}  // namespace Zel::UI
