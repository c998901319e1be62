/*
 * Places one achievement node on a path of guide points and works out the two lines beside it.
 * Init sets the node up once, SetInfo can run again whenever the activated achievement changes,
 * and Place runs each frame with the threshold SetInfo stored. World positions decide which
 * segment the node is in, while local positions give its height.
 */
#include "modes/ghost/GhostAchievementTemplate.h"

#include <cmath>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "modes/ghost/GhostProxy.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

void GhostAchievementTemplate::Awake() {
    Engine::UIBinder b(gameObject());
    achievementValue = b.TryGet<Engine::UILabel>("value");
    icon = b.TryGet<Engine::UISprite>("icon");
}

void GhostAchievementTemplate::Init(int index, int max, Model::GhostChengJiuData::Ptr data) {
    // Plain white counts as not set and becomes grey, so white cannot be chosen as the dark
    // colour.
    if (unActivatedColor == Engine::Color{1, 1, 1, 1})
        unActivatedColor = UI::UIUtil::GrayColor;
    _achievementData = std::move(data);
    // The panel's depth is read only here, so mPanel has to be assigned before Init.
    const int order = mPanel.get() ? mPanel.get()->depth() : 0;
    _lrLeft.sortingOrder = _lrRight.sortingOrder = order;
    _indexCurr = index;
    maxIndex = max;
    if (Engine::UILabel* label = achievementValue.get())
        label->text(std::to_string(_achievementData ? _achievementData->zhenTuZhi : 0));
    // Both lines collapse to a point until Place finds a segment for the node.
    Hide();
    SetInfo();
}

// Activation is judged by threshold, not by id: with 300 as the highest activated value, nodes of
// 200 and 300 are activated and one of 400 is not. Without a proxy or row the last known threshold
// stays, 0 at first.
void GhostAchievementTemplate::SetInfo() {
    if (const Model::GhostProxy* proxy = Model::GhostProxy::Instance())
        if (auto row = Model::GhostChengJiuData::GetGhostZhentuData(proxy->MaxAchievementID()))
            maxAchievement = row->zhenTuZhi;
    _isActivate = _achievementData && maxAchievement >= _achievementData->zhenTuZhi;
    if (Engine::UISprite* sprite = icon.get())
        sprite->color(_isActivate ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
}

// Start and end meet at the node, so the lines have no length; colours and widths stay as they
// were.
void GhostAchievementTemplate::Hide() {
    const Engine::Vector3 here = gameObject() ? gameObject()->position() : Engine::Vector3();
    _lrLeft.start = _lrLeft.end = _lrRight.start = _lrRight.end = here;
}

float GhostAchievementTemplate::SegmentRise(Engine::Vector3 from, Engine::Vector3 to, float offset) {
    const float dx = std::fabs(to.x - from.x);
    const float dy = std::fabs(to.y - from.y);
    // tan(acos(dx / distance)) is dy / dx: undefined for a vertical or a coincident pair.
    if (dx <= 1e-6f)
        return 0;
    // From (0, 0) to (100, 50) with offset 40 the rise is 50 / 100 x 40 = 20. It is never
    // negative; Place adds the direction through sign.
    return dy / dx * std::fabs(offset);
}

void GhostAchievementTemplate::Place() {
    Engine::SceneObject* self = gameObject();
    if (!self)
        return;
    moveDis = mPanel.get() ? mPanel.get()->clipOffset().x : 0;
    std::vector<Engine::SceneObject*> guides;
    for (const auto& ref : nodeList)
        if (Engine::SceneObject* g = ref.get())
            guides.push_back(g);
    const size_t n = guides.size();
    if (n == 0)
        return;
    // The range is half open, so a node exactly on the last guide is already outside, and a single
    // guide never holds a node.
    if (self->position().x < guides[0]->position().x || self->position().x >= guides[n - 1]->position().x) {
        Hide();
        return;
    }
    for (size_t k = 0; k + 1 < n; ++k) {
        const float x = self->position().x;
        if (!(guides[k]->position().x <= x && x < guides[k + 1]->position().x))
            continue;
        indexStart = static_cast<int>(k);
        indexEnd = static_cast<int>(k + 1);
        // The clip offset takes the scrolling out: local x 500 with offset 300 gives 200, and a
        // guide at x 150 then leaves 50 to travel along the segment.
        absX = self->localPosition().x - moveDis;
        const Engine::Vector3 a = guides[k]->localPosition(), b = guides[k + 1]->localPosition();
        xValue = a.x;
        bottomValue = absX - xValue;
        yValue = SegmentRise(a, b, bottomValue);
        sign = b.y >= a.y ? 1.0f : -1.0f;
        // The height is measured from the first guide, so a node level with that guide sits at y
        // 0.
        self->localPosition({self->localPosition().x, a.y - guides[0]->localPosition().y + sign * yValue, 0});
        // In the first and last segments the node still follows the path but shows no lines. At
        // least four guides are needed for a segment in between.
        const size_t second = n > 1 ? 1 : 0, last2 = n >= 2 ? n - 2 : 0;
        if (self->position().x < guides[second]->position().x ||
            self->position().x >= guides[last2]->position().x) {
            Hide();
            continue;
        }
        const Engine::Vector3 here = self->position();
        _lrLeft.start = _lrRight.start = here;
        _lrLeft.end = _lrRight.end = here;
        // The first node has no line to its left and the last none to its right. A sole node has
        // index 0 and takes the first branch.
        if (_indexCurr == 0) {
            _lrRight.end = guides[k + 1]->position();
        } else if (_indexCurr == maxIndex) {
            _lrLeft.end = guides[k]->position();
        } else {
            _lrLeft.end = guides[k]->position();
            _lrRight.end = guides[k + 1]->position();
        }
        const uint32_t own = _achievementData ? _achievementData->zhenTuZhi : 0;
        // The two tests differ only at the highest activated node: with 300 reached, the node of
        // 300 has a lit left line and a dark right one.
        const bool leftLit = own <= maxAchievement, rightLit = own < maxAchievement;
        _lrLeft.color = leftLit ? activateColor : unActivatedColor;
        _lrLeft.width = leftLit ? activateWidth : unActivatedWidth;
        _lrRight.color = rightLit ? activateColor : unActivatedColor;
        _lrRight.width = rightLit ? activateWidth : unActivatedWidth;
    }
}

}  // namespace Zel::Ghost::View
