#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIWidget;

// A pressable button. Its state shows on its target widget (its own widget unless tweenTarget names another
// object): the colour and, for a sprite, the sprite name of the state. A disabled button does not react and
// switches its collider off, so touches reach what lies below.
class UIButton : public Component, public UIEventReceiver, public UILayoutTarget {
    ZEL_COMPONENT(UIButton)

public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    // The button whose handlers are running, or null.
    static UIButton* current();

    bool isEnabled() const;
    void isEnabled(bool value);
    State state() const { return m_state; }
    void SetState(State state);

    const Color& defaultColor() const { return m_defaultColor; }
    // Also shows at once when the button is in its normal state.
    void defaultColor(const Color& value);
    Color hover = Color(0.88f, 0.78f, 0.59f, 1);
    Color pressed = Color(0.72f, 0.64f, 0.47f, 1);
    Color disabledColor = Color(0.5f, 0.5f, 0.5f, 1);
    // Whether pressing and hovering change the colour (the disabled colour always shows).
    bool changeColorOnPress = false;

    const std::string& normalSprite() const { return m_normalSprite; }
    void normalSprite(std::string value);
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;

    Ref<SceneObject> tweenTarget;
    // Scale the target while pressed.
    bool pressScale = false;
    Vector3 pressedScale{1.05f, 1.05f, 1.05f};

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

    void OnPress(bool down) override;
    void OnClick() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    UIWidget* TargetWidget() const;
    SceneObject* TargetObject() const;
    void Init();
    void Apply();

    bool m_init = false;
    bool m_enabled = true;
    bool m_defaultColorSet = false;
    State m_state = State::Normal;
    Color m_defaultColor = Color::white();
    std::string m_normalSprite;
    Vector3 m_restScale = Vector3::one();
    bool m_scaled = false;
};

}  // namespace Engine
