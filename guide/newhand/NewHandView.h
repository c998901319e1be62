#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/ui/UIEventReceiver.h"

namespace Engine {
class UISprite;
class UITexture;
class UILabel;
class UILabelWithUISprite;
class TweenPosition;
}  // namespace Engine

namespace Zel::Battle::Soldier {
class SoldierInstance;
}  // namespace Zel::Battle::Soldier

namespace Zel::NewHand {

// Turns the guide's arrow towards the screen centre from the edge bands it stands in, and keeps it on its
// target.
class ArrowAutoRotation final : public Engine::Component {
    ZEL_COMPONENT(ArrowAutoRotation)

public:
    float xMin = 60, yMin = 110, xMax = 0, yMax = 0;
    Engine::Vector2 offset{};

    Engine::SceneObject* TargetGo() const { return _targetGo.get(); }
    void TargetGo(Engine::SceneObject* go);
    void Reposition();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> _targetGo;
};

}  // namespace Zel::NewHand

namespace Zel::NewHand::View {

// The guide overlay on the guide layer (720): a full-screen mask that takes every touch, highlight copies of
// real objects above it that follow them and answer taps as they do, the arrow, the drag arrow, the talk
// bubble, the building spot and the skip label.
class NewHandView final : public Engine::Component {
    ZEL_COMPONENT(NewHandView)

public:
    static constexpr const char* PrefabPath = "ui/newhand/newhand_view";
    static constexpr float INVISIBLE_ALPHA = 0.01f;
    static constexpr uint32_t SKIP_WORD = 10040403;
    static constexpr uint32_t SKIP_CONFIRM_WORD = 10040404;
    // The hero the talk bubble's figure shows.
    static constexpr uint32_t GuideFigureHeroId = 43;

    Engine::Ref<Engine::SceneObject> core, maskObj, guiderObj, lbSkip, effectObj, btnCore,
        heroModelRootTransform;
    Engine::Ref<Engine::UISprite> maskSprite;
    // The bubble's picture; the layout sets it.
    Engine::Ref<Engine::UITexture> guiderAvatar;
    Engine::Ref<ArrowAutoRotation> arrowObj;
    Engine::Ref<Engine::TweenPosition> arrowDrag;
    Engine::Ref<Engine::UILabelWithUISprite> guiderUILabelWithUISprite;
    std::vector<Engine::Ref<Engine::SceneObject>> _exceptGameObjectList;
    std::vector<Engine::Ref<Engine::SceneObject>> _exceptCloneGameObjectList;
    std::function<void()> btnAction;

    void ShowMask(bool show);
    void SetMaskAlpha(float alpha);
    float MaskAlpha() const;
    void ShowEffect(bool set);
    void ShowDragArrow(Engine::Vector3 from, Engine::Vector3 to);
    void HideDragArrow();
    Engine::SceneObject* ExceptGameObject(Engine::SceneObject* go, Engine::SceneObject* arrowGo,
                                          bool showEffect);
    Engine::SceneObject* ExceptGameObject(Engine::SceneObject* go, Engine::Vector2 arrowOffset,
                                          bool showEffect);
    Engine::SceneObject* ExceptHomeNewBuilding(Engine::Vector3 worldPosition, std::function<void()> action,
                                               Engine::SceneObject* arrowGo);
    void ClearExceptGameObject();
    void ClearExceptGameObject(Engine::SceneObject* clone);
    void HideArrow();
    void GuiderTalk(uint32_t contentId, Engine::Vector3 position);
    void ClickActionBtn();
    void ClickSkip();
    // Hides the skip label and restarts its countdown while the main line runs from step 300 on.
    void TryShowSkipButtonNewHand();
    // The figure built under heroModelRootTransform when the view starts; null without its root or hero.
    Battle::Soldier::SoldierInstance* GuideFigure() const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowSkipLabel();
    void CreateGuideFigure();
    Engine::Ref<Battle::Soldier::SoldierInstance> guideFigure;
    Engine::Task SkipCountdown(float seconds);
};

// On a highlight copy whose tree takes no touches of its own (an item icon inside a row that the row's
// collider serves): on the real screen a tap there reaches the nearest ancestor of the real object that takes
// touches at its place, so the copy passes its presses and clicks to that object.
class CopyTouchRelay final : public Engine::Component, public Engine::UIEventReceiver {
    ZEL_COMPONENT(CopyTouchRelay)

public:
    Engine::Ref<Engine::SceneObject> source;

    // The ancestor of `real` that takes a tap at its place on the real screen; null when none does.
    static Engine::SceneObject* ReceiverAt(Engine::SceneObject* real);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDoubleClick() override;

private:
    template <class F>
    void Relay(F&& f);
};

// A simpler highlight view: a copy of one object above a mask; tapping the copy closes the view.
class MaskView final : public Engine::Component {
    ZEL_COMPONENT(MaskView)

public:
    static constexpr const char* PrefabPath = "ui/newhand/mask_view";
    Engine::Ref<Engine::SceneObject> core;
    std::vector<Engine::Ref<Engine::SceneObject>> _exceptGameObjectList;

    void ExceptGameObject(Engine::SceneObject* go);
    void CloseHandler();

protected:
    void Awake() override;
};

}  // namespace Zel::NewHand::View
