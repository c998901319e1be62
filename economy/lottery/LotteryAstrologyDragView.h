#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Zel::EquipNew::View {
class EquipNewRefineEffect;
}

namespace Zel::Lottery::View::Astrology {

class LotteryAstrologyItemView;
class LotteryDragController;

// The astrology wheel: nine name plates on an ellipse that the player turns a step at a time by dragging, and
// that turns by itself to the hero a draw won; then the won heroes' plates fly to the effect (the equipment
// screens' fly-in effect "flyEffect", whose finish callbacks show the draw's rewards).
class LotteryAstrologyDragView final : public Engine::Component {
    ZEL_COMPONENT(LotteryAstrologyDragView)

public:
    static constexpr const char* WIN_EFFECT = "ui_zhaomuzhanxing";
    static constexpr const char* ASTROLOGY_VIEW = "ui/lottery/lottery_astrology_view";
    static constexpr int SLOTS = 9;
    static constexpr float StepThreshold = 40, DragUnitsPerStep = 350, FlySeconds = 0.5f,
                           FlyFinishDelay = 0.6f;

    float dragMaxAngle = 40;
    float curAngle = 0;
    float tempAngle = 0;
    bool CanDrag = true;
    float needMoveAngle = 0;
    float beginValue = 1;
    float targetValue = 1;
    float moveSpeed = 1.5f;
    int32_t tempNum = 0;
    std::map<int32_t, Engine::Ref<LotteryAstrologyItemView>> viewDic;
    Engine::Ref<Engine::SceneObject> astrologyItemVIew, astrologyRoot, effect;
    Engine::Ref<LotteryDragController> dragController;
    Engine::Ref<EquipNew::View::EquipNewRefineEffect> flyEffect;
    std::vector<Engine::Ref<Engine::SceneObject>> tempViews;
    std::vector<Engine::Vector3> tempTransform;

    void SetAngle(float add);
    void OnDragBegin();
    void OnDrag(float x);
    void OnDragOut();
    void MoveAstrologyHandler(int32_t num);
    void UpdateView();
    void PlayEffect();
    void ShowRewardHandler();
    // The plate of a slot key, or null.
    LotteryAstrologyItemView* Plate(int32_t key) const;
    bool Animating() const { return beginValue < targetValue; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetEffectTransform();

    bool m_hooked = false;
    // The direction of the step being finished (-1 right, 1 left, 0 none); a drag that already reached the
    // full step leaves nothing to animate but still finishes its step.
    float m_stepDirection = 0;
};

}  // namespace Zel::Lottery::View::Astrology
