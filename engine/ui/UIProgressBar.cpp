/*
 * Keeps a value in 0..1 and shows it on the foreground widget. Changes at run time pass through
 * Set, which cleans, snaps and compares the number before it redraws and notifies. Layout
 * properties only store their fields, and Start draws the first state from them.
 */
#include "engine/ui/UIProgressBar.h"

#include <cmath>

#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"

namespace Engine {

namespace {
// The bar whose onChange is running on this thread, null outside such a call.
thread_local UIProgressBar* t_current = nullptr;
}

UIProgressBar* UIProgressBar::current() {
    return t_current;
}

void UIProgressBar::value(float v) {
    Set(v, true);
}

void UIProgressBar::Set(float v, bool notify) {
    // NaN equals nothing, itself included, so it would pass the comparison below as a change on
    // every call.
    if (std::isnan(v))
        v = 0;
    v = Mathf::Clamp01(v);
    // Five steps have four gaps: 0.6 becomes round(2.4) / 4 = 0.5. Requiring more than one step
    // also avoids a division by zero.
    if (numberOfSteps > 1)
        v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == m_value)
        return;
    m_value = v;
    ForceUpdate();
    if (notify) {
        // Restored afterwards, because a listener may set another bar and would otherwise lose its
        // own current().
        UIProgressBar* previous = t_current;
        t_current = this;
        onChange.Invoke();
        t_current = previous;
    }
}

void UIProgressBar::ForceUpdate() {
    UIWidget* fg = foregroundWidget.get();
    if (!fg)
        return;
    if (auto* s = dynamic_cast<UISprite*>(fg); s && s->type == UISprite::Type::Filled) {
        s->fillAmount(m_value);
        return;
    }
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    // Measured before the first resize and then kept. Without a background the foreground is its
    // own measure, and once it has shrunk from 200 to 50 at value 0.25 its full size could no
    // longer be read from it.
    if (m_fullSize < 0) {
        UIWidget* bg = backgroundWidget.get();
        m_fullSize =
            bg ? (horizontal ? bg->width() : bg->height()) : (horizontal ? fg->width() : fg->height());
    }
    int size = static_cast<int>(std::lround(m_fullSize * m_value));
    if (horizontal)
        fg->width(size);
    else
        fg->height(size);
    fg->enabled(m_value > 0.001f);
}

bool UIProgressBar::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "value") {
        if (auto f = v.Float())
            return m_value = Mathf::Clamp01(*f), true;
    } else if (key == "foreground") {
        if (auto* w = v.ComponentAt<UIWidget>())
            return foregroundWidget = w, true;
    } else if (key == "background") {
        if (auto* w = v.ComponentAt<UIWidget>())
            return backgroundWidget = w, true;
    } else if (key == "fillDirection") {
        int d = v.Choice({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
        if (d >= 0)
            return fillDirection = static_cast<FillDirection>(d), true;
    } else if (key == "numberOfSteps") {
        if (auto i = v.Int())
            return numberOfSteps = *i, true;
    } else if (key == "onChange") {
        return v.BindTo(onChange);
    }
    return false;
}

}  // namespace Engine
