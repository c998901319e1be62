#pragma once

#include <cstdint>
#include <vector>

namespace Zel::Activity::Model {

// The wheel's values, held by the page that shows it (and by a test).
struct LevelGiftWheelState {
    double rotationAngle = 30;
    double tempAngle = 0;
    double curAngle = 0;
    int32_t curIndex = -1;
    double needMoveAngle = 0;
    double beginValue = 1;
    double targetValue = 1;
    double moveSpeed = 1.5;
    bool CanDrag = true;
    // Where the running snap began.
    double snapFrom = 0;
};

// The level-gift wheel the rotation of its packs, the drag that turns it and the snap that brings the
// nearest pack to the front. Pack k sits at 270 + tempAngle + 30 k degrees; 270 is the front. The wheel
// turns between 0 (the first pack in front) and two packs past the last reached one, never past the last
// pack. The arithmetic over a state kept elsewhere, so that the angles can be followed without a scene.
class LevelGiftWheel {
public:
    explicit LevelGiftWheel(LevelGiftWheelState& state) : s(state) {}

    // Where one wheel item stands at an angle.
    struct ItemPlace {
        int32_t k = 0;
        bool visible = false;
        float scale = 0;      // on x and y
        float maskAlpha = 0;  // the black mask's alpha
        int32_t sortingOrder = 0;
        bool goEnabled = false;  // the go button takes touches only near the front
        float x = 0, z = 0;
    };

    enum class SnapStep { Idle, Moving, Ended };

    // First placement for `reached` (LevelPackData::GetCurIndex): the highest reached pack, or the first
    // pack, comes to the front. Later calls change nothing.
    void Place(int32_t reached, int32_t packs);
    // Turns by d degrees; false (nothing changes) when that leaves the wheel's range.
    bool SetAngle(double d, int32_t reached, int32_t packs);
    // The items that exist for `reached` and where they stand now.
    std::vector<ItemPlace> Items(int32_t reached, int32_t packs) const;
    static ItemPlace PlaceAt(int32_t k, double angleDegrees);

    void DragBegin() { s.curAngle = 0; }
    void DragStep(double amount, int32_t reached, int32_t packs);
    // True when a snap starts (the drag moved the wheel); curIndex is then the pack it ends on.
    bool DragEnd();
    // One frame of the snap: Moving while it turns, Ended on the first frame after it.
    SnapStep Snap(double frameTime, int32_t reached, int32_t packs);

private:
    LevelGiftWheelState& s;
};

}  // namespace Zel::Activity::Model
