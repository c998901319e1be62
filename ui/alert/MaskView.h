#pragma once

#include <limits>

#include "ui/BaseView.h"

namespace Zel::UI {

// The input-blocking view ("ui/mask/mask_view"): a full-screen collider above everything but the loading
// views. It stays until something closes it, or closes itself after its time limit.
class MaskView final : public BaseView {
    ZEL_COMPONENT(MaskView)

public:
    static constexpr const char* PATH = "ui/mask/mask_view";
    static constexpr float NO_LIMIT = std::numeric_limits<float>::max();

    // Seconds of real time before it closes by itself; NO_LIMIT (or 0, or less) for none.
    float timeLimit = 0;
    void SetTimeLimit(float seconds);

protected:
    void Update() override;

private:
    float m_elapsed = 0;
};

}  // namespace Zel::UI
