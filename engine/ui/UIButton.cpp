/*
 * Turns presses and clicks into a visual state, an optional scale change and event calls. OnPress
 * and OnClick first ask isEnabled; OnPress then goes through SetState, which stores the state and
 * has Apply write colour and sprite name to the target widget. Init captures the widget's own
 * colour and sprite as the normal look, and has to run before the first Apply overwrites them, so
 * SetState and the setters call it first. While handlers run, a thread-local pointer tells them
 * which button is theirs.
 */
#include "engine/ui/UIButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"

namespace Engine {

namespace {
thread_local UIButton* t_current = nullptr;

// Puts the earlier pointer back on destruction, also when a handler throws. If a handler of one
// button clicks a second one, current() names the second during its handlers and the first again
// afterwards.
struct CurrentScope {
    UIButton* previous;
    explicit CurrentScope(UIButton* b) : previous(t_current) { t_current = b; }
    ~CurrentScope() { t_current = previous; }
};
}  // namespace

UIButton* UIButton::current() {
    return t_current;
}

SceneObject* UIButton::TargetObject() const {
    return tweenTarget.assigned() ? tweenTarget.get() : gameObject();
}

UIWidget* UIButton::TargetWidget() const {
    SceneObject* o = TargetObject();
    return o ? o->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Init() {
    if (m_init)
        return;
    // Set even when no widget is found, so the capture happens once; a tweenTarget assigned after
    // this does not have its colour or sprite read as the normal look.
    m_init = true;
    if (UIWidget* w = TargetWidget()) {
        // A colour already given by the layout wins over the widget's own.
        if (!m_defaultColorSet)
            m_defaultColor = w->color();
        if (auto* s = dynamic_cast<UISprite*>(w); s && m_normalSprite.empty())
            m_normalSprite = s->spriteName();
    }
}

void UIButton::Awake() {
    Init();
    // A flag cleared before this point may not have reached the collider or the look, so the
    // setter brings both in line. An enabled button leaves the widget untouched.
    if (!m_enabled)
        isEnabled(false);
}

bool UIButton::isEnabled() const {
    if (!m_enabled || !enabled())
        return false;
    // A collider on the same object has the last word: switching it off elsewhere makes the button
    // refuse input without changing m_enabled or the state shown. Without one the two flags
    // decide.
    if (SceneObject* o = gameObject())
        if (auto* c = o->GetComponent<UIBoxCollider>())
            return c->enabled();
    return true;
}

void UIButton::isEnabled(bool value) {
    Init();
    m_enabled = value;
    if (SceneObject* o = gameObject())
        if (auto* c = o->GetComponent<UIBoxCollider>())
            c->enabled(value);
    SetState(value ? State::Normal : State::Disabled);
}

void UIButton::SetState(State state) {
    Init();
    if (m_state == State::Normal && state != State::Normal && m_normalSprite.empty()) {
        // A sprite named after the button woke: remember it as the normal look before leaving it.
        if (auto* s = dynamic_cast<UISprite*>(TargetWidget()))
            m_normalSprite = s->spriteName();
    }
    m_state = state;
    Apply();
}

void UIButton::Apply() {
    UIWidget* w = TargetWidget();
    if (!w)
        return;
    switch (m_state) {
        case State::Normal:
            w->color(m_defaultColor);
            break;
        case State::Hover:
            w->color(changeColorOnPress ? hover : m_defaultColor);
            break;
        case State::Pressed:
            w->color(changeColorOnPress ? pressed : m_defaultColor);
            break;
        case State::Disabled:
            w->color(disabledColor);
            break;
    }
    if (auto* s = dynamic_cast<UISprite*>(w)) {
        // The normal sprite is the fallback: a pressed button with no pressedSprite shows
        // m_normalSprite, and when that is empty too, the widget keeps the name it has.
        const std::string* name = &m_normalSprite;
        if (m_state == State::Disabled && !disabledSprite.empty())
            name = &disabledSprite;
        if (m_state == State::Pressed && !pressedSprite.empty())
            name = &pressedSprite;
        if (m_state == State::Hover && !hoverSprite.empty())
            name = &hoverSprite;
        if (!name->empty())
            s->spriteName(*name);
    }
}

void UIButton::defaultColor(const Color& value) {
    Init();
    m_defaultColor = value;
    m_defaultColorSet = true;
    // In another state the colour is only stored, and shows the next time Apply picks it.
    if (m_state == State::Normal)
        Apply();
}

void UIButton::normalSprite(std::string value) {
    Init();
    // An empty name does not clear the sprite on screen, because Apply skips empty names; SetState
    // then reads the shown name back as the normal one when the button leaves Normal.
    m_normalSprite = std::move(value);
    if (m_state == State::Normal)
        Apply();
}

void UIButton::OnPress(bool down) {
    if (!isEnabled())
        return;
    SetState(down ? State::Pressed : State::Normal);
    if (pressScale) {
        if (SceneObject* t = TargetObject()) {
            // m_scaled allows one scaling per press. With the default pressedScale a rest scale of
            // 2 becomes 2.1, and a second down without a release neither compounds that nor
            // overwrites m_restScale.
            if (down && !m_scaled) {
                m_restScale = t->localScale();
                t->localScale(Vector3::Scale(m_restScale, pressedScale));
                m_scaled = true;
            } else if (!down && m_scaled) {
                t->localScale(m_restScale);
                m_scaled = false;
            }
        }
    }
    // Handlers run last, so a state they set, for instance through isEnabled(false), is not
    // overwritten by the rest of this method.
    CurrentScope scope(this);
    if (down)
        onPress.Invoke();
    else
        onRelease.Invoke();
}

void UIButton::OnClick() {
    if (!isEnabled())
        return;
    CurrentScope scope(this);
    onClick.Invoke();
}

void UIButton::OnDisable() {
    // A button that goes off in mid-press may get no release it would act on, so scale and look
    // are put back here. A Disabled state is kept.
    if (m_scaled) {
        if (SceneObject* t = TargetObject())
            t->localScale(m_restScale);
        m_scaled = false;
    }
    if (m_state == State::Pressed || m_state == State::Hover)
        SetState(State::Normal);
}

bool UIButton::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "onClick")
        return v.BindTo(onClick);
    if (key == "onPress")
        return v.BindTo(onPress);
    if (key == "onRelease")
        return v.BindTo(onRelease);
    if (key == "isEnabled") {
        // Writes only the field. Going through isEnabled(bool) would run Init, which would capture
        // the target before a tweenTarget that comes later in the layout.
        if (auto b = v.Bool())
            return m_enabled = *b, true;
    } else if (key == "defaultColor") {
        if (auto c = v.ColorValue())
            return m_defaultColor = *c, m_defaultColorSet = true, true;
    } else if (key == "hoverColor") {
        if (auto c = v.ColorValue())
            return hover = *c, true;
    } else if (key == "pressedColor") {
        if (auto c = v.ColorValue())
            return pressed = *c, true;
    } else if (key == "disabledColor") {
        if (auto c = v.ColorValue())
            return disabledColor = *c, true;
    } else if (key == "changeColorOnPress") {
        if (auto b = v.Bool())
            return changeColorOnPress = *b, true;
    } else if (key == "normalSprite") {
        return m_normalSprite = std::string(v.text()), true;
    } else if (key == "hoverSprite") {
        return hoverSprite = std::string(v.text()), true;
    } else if (key == "pressedSprite") {
        return pressedSprite = std::string(v.text()), true;
    } else if (key == "disabledSprite") {
        return disabledSprite = std::string(v.text()), true;
    } else if (key == "tweenTarget") {
        if (SceneObject* o = v.Object())
            return tweenTarget = o, true;
    } else if (key == "pressScale") {
        if (auto b = v.Bool())
            return pressScale = *b, true;
    } else if (key == "pressedScale") {
        if (auto s = v.Vec3())
            return pressedScale = *s, true;
    }
    // A known key whose value does not convert ends here as well, with its field unchanged.
    return false;
}

}  // namespace Engine
