/*
 * Computes the angles of a turning wheel of packs over state owned by the caller. Place sets the
 * first position, DragStep turns it, DragEnd picks the pack to stop at, and Snap, called per
 * frame, carries the wheel there. All turning goes through SetAngle, which keeps the range.
 */
#include "economy/activity/LevelGiftWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zel::Activity::Model {

void LevelGiftWheel::Place(int32_t reached, int32_t packs) {
    // -1 means not placed yet.
    if (s.curIndex != -1)
        return;
    s.curIndex = std::max(reached - 1, 0);
    SetAngle(-(s.rotationAngle * s.curIndex), reached, packs);
}

bool LevelGiftWheel::SetAngle(double d, int32_t reached, int32_t packs) {
    const double t = s.tempAngle + d;
    // With 3 reached of 10 packs the limit is 120 degrees, which brings index 4 to the front, the
    // last one Items returns. A step beyond the range is refused whole, not shortened.
    const double limit = s.rotationAngle * std::min(reached + 1, std::max(packs - 1, 0));
    if (t > 0 || t < -limit)
        return false;
    s.curAngle += d;
    s.tempAngle = t;
    return true;
}

LevelGiftWheel::ItemPlace LevelGiftWheel::PlaceAt(int32_t k, double a) {
    ItemPlace p;
    p.k = k;
    p.visible = a >= 210 && a <= 330;
    if (!p.visible)
        return p;
    const double rad = a * std::numbers::pi / 180.0;
    const double sn = std::sin(rad);
    const double c = std::cos(rad);
    p.scale = static_cast<float>(-sn);
    p.maskAlpha = static_cast<float>(2 * (1 + sn));
    p.sortingOrder = static_cast<int32_t>(-30 * sn) + 80;
    // True above 0.9 of full scale, about 25 degrees either side of the front.
    p.goEnabled = std::ceil(-10 * sn) / 10 == 1;
    p.x = static_cast<float>(300 * c);
    p.z = static_cast<float>(300 * sn);
    return p;
}

std::vector<LevelGiftWheel::ItemPlace> LevelGiftWheel::Items(int32_t reached, int32_t packs) const {
    std::vector<ItemPlace> items;
    const int32_t n = std::min(reached + 2, packs);
    // Nine steps make the 270 degrees of the front only while rotationAngle is 30, the spacing
    // fixed here.
    for (int32_t k = 0; k < n; ++k) items.push_back(PlaceAt(k, s.tempAngle + 9 * s.rotationAngle + 30.0 * k));
    return items;
}

void LevelGiftWheel::DragStep(double amount, int32_t reached, int32_t packs) {
    SetAngle(s.rotationAngle * (amount / 360.0), reached, packs);
}

bool LevelGiftWheel::DragEnd() {
    // DragBegin must have zeroed curAngle, since Place and Snap add to it too.
    if (s.curAngle == 0)
        return false;
    const double rest = std::fmod(s.tempAngle, s.rotationAngle);
    const double steps = std::abs(s.tempAngle / s.rotationAngle);
    if (rest == 0) {
        // Dragged away and back onto a pack: it stays there.
        s.needMoveAngle = 0;
        s.curIndex = static_cast<int32_t>(std::lround(steps));
    } else if (s.curAngle < 0) {
        // The angle is never positive, so rest is negative. At -40, dragged on, the move is -20 to
        // index 2; dragged back, it is +10 to index 1.
        s.needMoveAngle = -s.rotationAngle - rest;
        s.curIndex = static_cast<int32_t>(std::ceil(steps));
    } else {
        s.needMoveAngle = std::abs(rest);
        s.curIndex = static_cast<int32_t>(std::ceil(steps)) - 1;
    }
    s.snapFrom = s.tempAngle;
    // Falling below targetValue is what starts Snap.
    s.beginValue = 0;
    s.curAngle = 0;
    return true;
}

LevelGiftWheel::SnapStep LevelGiftWheel::Snap(double frameTime, int32_t reached, int32_t packs) {
    if (s.targetValue > s.beginValue) {
        s.CanDrag = false;
        s.beginValue = std::min(s.targetValue, s.beginValue + frameTime * s.moveSpeed);
        // The wheel stands where the snap has got to, so the last frame lands exactly on the pack.
        const double want = s.snapFrom + s.beginValue * s.needMoveAngle;
        SetAngle(want - s.tempAngle, reached, packs);
        return SnapStep::Moving;
    }
    // CanDrag doubles as the marker that lets Ended be reported once.
    if (!s.CanDrag) {
        s.CanDrag = true;
        return SnapStep::Ended;
    }
    return SnapStep::Idle;
}

}  // namespace Zel::Activity::Model
