/*
 * Counts unscaled time and closes the view at its limit.
 */
#include "ui/alert/MaskView.h"

#include <cmath>

#include "engine/Time.h"

namespace Zel::UI {

void MaskView::SetTimeLimit(float seconds) {
    timeLimit = seconds;
    m_elapsed = 0;
}

void MaskView::Update() {
    // The negated test also catches NaN, which counts as no limit.
    if (!(timeLimit > 0) || timeLimit >= NO_LIMIT || !std::isfinite(timeLimit))
        return;
    m_elapsed += Engine::Time::unscaledDeltaTime();
    if (m_elapsed >= timeLimit) {
        timeLimit = 0;
        RealClose();
    }
}

}  // namespace Zel::UI
