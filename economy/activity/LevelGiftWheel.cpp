#include "economy/activity/LevelGiftWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zel::Activity::Model {

void LevelGiftWheel::Place(int32_t reached, int32_t packs) {
    if (curIndex != -1)
        return;
    curIndex = std::max(reached - 1, 0);
    SetAngle(-(rotationAngle * curIndex), reached, packs);
}

bool LevelGiftWheel::SetAngle(double d, int32_t reached, int32_t packs) {
    const double t = tempAngle + d;
    const double limit = rotationAngle * std::min(reached + 1, std::max(packs - 1, 0));
    if (t > 0 || t < -limit)
        return false;
    curAngle += d;
    tempAngle = t;
    return true;
}

LevelGiftWheel::ItemPlace LevelGiftWheel::PlaceAt(int32_t k, double a) {
    ItemPlace p;
    p.k = k;
    p.visible = a >= 210 && a <= 330;
    if (!p.visible)
        return p;
    const double rad = a * std::numbers::pi / 180.0;
    const double s = std::sin(rad);
    const double c = std::cos(rad);
    p.scale = static_cast<float>(-s);
    p.maskAlpha = static_cast<float>(2 * (1 + s));
    p.sortingOrder = static_cast<int32_t>(-30 * s) + 80;
    p.goEnabled = std::ceil(-10 * s) / 10 == 1;
    p.x = static_cast<float>(300 * c);
    p.z = static_cast<float>(300 * s);
    return p;
}

std::vector<LevelGiftWheel::ItemPlace> LevelGiftWheel::Items(int32_t reached, int32_t packs) const {
    std::vector<ItemPlace> items;
    const int32_t n = std::min(reached + 2, packs);
    for (int32_t k = 0; k < n; ++k) items.push_back(PlaceAt(k, tempAngle + 9 * rotationAngle + 30.0 * k));
    return items;
}

void LevelGiftWheel::DragStep(double amount, int32_t reached, int32_t packs) {
    SetAngle(rotationAngle * (amount / 360.0), reached, packs);
}

bool LevelGiftWheel::DragEnd() {
    if (curAngle == 0)
        return false;
    const double rest = std::fmod(tempAngle, rotationAngle);
    const double steps = std::abs(tempAngle / rotationAngle);
    if (rest == 0) {
        // Dragged away and back onto a pack: it stays there.
        needMoveAngle = 0;
        curIndex = static_cast<int32_t>(std::lround(steps));
    } else if (curAngle < 0) {
        needMoveAngle = -rotationAngle - rest;
        curIndex = static_cast<int32_t>(std::ceil(steps));
    } else {
        needMoveAngle = std::abs(rest);
        curIndex = static_cast<int32_t>(std::ceil(steps)) - 1;
    }
    m_snapFrom = tempAngle;
    beginValue = 0;
    curAngle = 0;
    return true;
}

LevelGiftWheel::SnapStep LevelGiftWheel::Snap(double frameTime, int32_t reached, int32_t packs) {
    if (targetValue > beginValue) {
        CanDrag = false;
        beginValue = std::min(targetValue, beginValue + frameTime * moveSpeed);
        // The wheel stands where the snap has got to, so the last frame lands exactly on the pack.
        const double want = m_snapFrom + beginValue * needMoveAngle;
        SetAngle(want - tempAngle, reached, packs);
        return SnapStep::Moving;
    }
    if (!CanDrag) {
        CanDrag = true;
        return SnapStep::Ended;
    }
    return SnapStep::Idle;
}

}  // namespace Zel::Activity::Model
