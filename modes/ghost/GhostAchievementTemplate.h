#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "modes/ghost/GhostChengJiuData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace Engine

namespace Zel::Ghost::View {

// One node of the achievement line. Each frame it rides on the guide path (the guide points, left to right)
// at its horizontal place in the scrolling panel and draws the two path lines to its neighbouring guide
// points: lit up to the highest activated achievement, dark beyond it. The lines are kept as their end
// points, colours and widths.
class GhostAchievementTemplate final : public Engine::Component {
    ZEL_COMPONENT(GhostAchievementTemplate)

public:
    struct Line {
        Engine::Vector3 start, end;  // world positions
        Engine::Color color;
        float width = 0;
        int sortingOrder = 0;  // the scrolling panel's depth: the lines draw with the nodes they join
    };

    std::vector<Engine::Ref<Engine::SceneObject>> nodeList;
    Engine::Ref<Engine::UIPanel> mPanel;
    Engine::Color activateColor{1, 0.85f, 0.3f, 1};
    Engine::Color unActivatedColor{1, 1, 1, 1};
    float activateWidth = 4, unActivatedWidth = 2;
    Line _lrLeft, _lrRight;
    int indexStart = 0, indexEnd = 0;
    float yValue = 0, xValue = 0, moveDis = 0, absX = 0, bottomValue = 0, sign = 1;

    int IndexCurr() const { return _indexCurr; }
    bool IsActivate() const { return _isActivate; }
    const Model::GhostChengJiuData::Ptr& AchievementData() const { return _achievementData; }
    uint32_t MaxAchievement() const { return maxAchievement; }

    void Init(int index, int max, Model::GhostChengJiuData::Ptr data);
    void SetInfo();
    void Hide();
    // The per-frame placement on the guide path.
    void Place();
    // The height the segment from `from` to `to` gains over the horizontal offset; 0 for a vertical or
    // coincident pair of points (no slope to follow).
    static float SegmentRise(Engine::Vector3 from, Engine::Vector3 to, float offset);

protected:
    void Awake() override;
    void LateUpdate() override { Place(); }

private:
    int _indexCurr = 0, maxIndex = 0;
    uint32_t maxAchievement = 0;
    bool _isActivate = false;
    Model::GhostChengJiuData::Ptr _achievementData;
    Engine::Ref<Engine::UILabel> achievementValue;
    Engine::Ref<Engine::UISprite> icon;
};

}  // namespace Zel::Ghost::View
