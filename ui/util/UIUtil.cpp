#include "ui/util/UIUtil.h"

#include <cmath>
#include <cstdio>

#include "engine/SceneObject.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenValue.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/util/ViewAniState.h"

namespace Zel::UI {

using GameBase::Language::Language;

thread_local float UIUtil::REAL_SCREEN_WIDTH = 1280;
thread_local float UIUtil::REAL_SCREEN_HEIGHT = 720;

namespace {

ViewAniState* StateOf(Engine::SceneObject* target) {
    ViewAniState* state = target->GetComponent<ViewAniState>();
    if (!state) {
        state = target->AddComponent<ViewAniState>();
        state->baseScale = target->localScale();
    }
    return state;
}

// 0 -> 1 -> 0 over the animation.
float Pulse(float f) { return 1.0f - std::fabs(2.0f * f - 1.0f); }

// Runs `step` with the factor 0..1 over `seconds` of real time on the target, then `done`; a later animation on
// the same target silences this one.
void Animate(Engine::SceneObject* target, float seconds, std::function<void(ViewAniState&, float)> step,
             std::function<void(ViewAniState&)> done) {
    ViewAniState* state = StateOf(target);
    const uint64_t serial = ++state->serial;
    Engine::Ref<ViewAniState> ref(state);
    step(*state, 0.0f);
    Engine::TweenValue* tween = Engine::Tween::Value(
        target, 0.0f, 1.0f, seconds,
        [ref, serial, step](float f) {
            if (ViewAniState* s = ref.get(); s && s->serial == serial) step(*s, f);
        },
        true);
    if (!tween) return;
    tween->AddOnFinished([ref, serial, done] {
        ViewAniState* s = ref.get();
        if (s && s->serial == serial && done) done(*s);
    });
}

void Send(const Engine::Ref<Engine::SceneObject>& receiver, const std::string& method) {
    if (Engine::SceneObject* r = receiver.get(); r && !method.empty()) r->SendMessage(method);
}

}  // namespace

void UIUtil::PlayOpenViewAni(Engine::SceneObject* target, EViewAniType kind) {
    if (!target) return;
    if (kind == EViewAniType::FullScreenView) {
        Animate(
            target, VIEW_ANI_SECONDS,
            [target = Engine::Ref<Engine::SceneObject>(target)](ViewAniState& s, float f) {
                if (target) target->localScale(s.baseScale * f);
            },
            {});
    } else if (kind == EViewAniType::NormalView) {
        Animate(
            target, VIEW_ANI_SECONDS,
            [target = Engine::Ref<Engine::SceneObject>(target)](ViewAniState& s, float f) {
                if (target) target->localScale(s.baseScale * (1.0f + (NORMAL_VIEW_POP - 1.0f) * Pulse(f)));
            },
            {});
    }
}

void UIUtil::PlayOpenViewAni(Engine::SceneObject* target, Engine::Vector3 from, Engine::Vector3 to, float duration,
                             Engine::SceneObject* receiver, const std::string& method) {
    Engine::Ref<Engine::SceneObject> rcv(receiver);
    if (!target || duration <= 0) {
        if (target) target->localPosition(to);
        Send(rcv, method);
        return;
    }
    Animate(
        target, duration,
        [target = Engine::Ref<Engine::SceneObject>(target), from, to](ViewAniState& s, float f) {
            if (!target) return;
            target->localScale(s.baseScale * f);
            target->localPosition(from + (to - from) * f);
        },
        [rcv, method](ViewAniState&) { Send(rcv, method); });
}

void UIUtil::PlayCloseViewAni(Engine::SceneObject* target, Engine::SceneObject* receiver, const std::string& method,
                              EViewAniType kind) {
    Engine::Ref<Engine::SceneObject> rcv(receiver);
    if (!target || (kind != EViewAniType::FullScreenView && kind != EViewAniType::NormalView)) {
        Send(rcv, method);
        return;
    }
    ViewAniState* state = StateOf(target);
    if (state->closing) return;
    state->closing = true;
    const bool full = kind == EViewAniType::FullScreenView;
    Animate(
        target, VIEW_ANI_SECONDS,
        [target = Engine::Ref<Engine::SceneObject>(target), full](ViewAniState& s, float f) {
            if (!target) return;
            target->localScale(full ? s.baseScale * (1.0f - f)
                                    : s.baseScale * (1.0f + (NORMAL_VIEW_POP - 1.0f) * Pulse(f)));
        },
        [rcv, method](ViewAniState& s) {
            s.closing = false;
            Send(rcv, method);
        });
}

std::string UIUtil::FormatBBCodeString(const Engine::Color& color, std::string_view text) {
    auto channel = [](float v) {
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return "[" + std::string(hex) + "]" + std::string(text) + "[-]";
}

std::string UIUtil::ParseResCount(uint64_t count, uint64_t limit, uint64_t unit) {
    if (count < limit || unit == 0) return std::to_string(count);
    return Language::GetLanguageById(WordTenThousands, count / unit);
}

void UIUtil::SetText(Engine::SceneObject* node, std::string_view text) {
    if (!node || text.empty()) return;
    for (Engine::UILabel* label : node->GetComponentsInChildren<Engine::UILabel>(true)) label->text(std::string(text));
}

void UIUtil::ChangeButtonColor(bool enable, Engine::SceneObject* button) {
    if (!button) return;
    for (Engine::UISprite* sprite : button->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(enable ? BTN_ENABLE_COLOR : BTN_DISABLE_COLOR);
}

void UIUtil::ChangeResUILabelColor(Engine::UILabel* label, uint64_t needed, uint64_t owned,
                                   const Engine::Color& enough, const Engine::Color& notEnough) {
    if (label) label->color(owned < needed ? notEnough : enough);
}

UIUtil::LabelColors UIUtil::RecordLabelColors(Engine::SceneObject* node) {
    LabelColors out;
    if (!node) return out;
    for (Engine::UILabel* label : node->GetComponentsInChildren<Engine::UILabel>(true))
        out.emplace_back(Engine::Ref<Engine::UILabel>(label), label->color());
    return out;
}

void UIUtil::SetChildColor(Engine::SceneObject* node, const LabelColors& labels, bool active) {
    if (!node) return;
    for (Engine::UISprite* sprite : node->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(active ? NormalColor : GrayColor);
    for (const auto& [label, color] : labels)
        if (Engine::UILabel* l = label.get()) l->color(active ? color : DarkColor);
}

std::string UIUtil::GetBaseVipResIcon(uint32_t digit) { return digit <= 9 ? "vip_" + std::to_string(digit) : ""; }

void UIUtil::SetVIPLevelSprite(uint32_t level, Engine::UISprite* tens, Engine::UISprite* units) {
    if (level > 9) {
        if (tens) {
            tens->gameObject()->SetActive(true);
            tens->spriteName("vip_1");
        }
        if (units) units->spriteName(GetBaseVipResIcon(level % 10));
        return;
    }
    if (tens) tens->gameObject()->SetActive(false);
    if (units) units->spriteName(GetBaseVipResIcon(level));
}

std::string UIUtil::GetStatusSpriteName(int32_t status) {
    switch (status) {
        case 1: return "fuwuqi_hong";
        case 2: return "daxiejiao_lv";
        case 3: return "daxiejiao_huang";
        default: return {};
    }
}

int32_t UIUtil::ArrangeIconDepthByAtlas(std::string_view atlas, int32_t depth) {
    if (atlas == "hero_2") return depth + 1;
    if (atlas == "monster_1") return depth + 2;
    return depth;
}

std::string UIUtil::GetShopName(uint32_t shopKind) { return Language::GetLanguageById(WordShopBase + shopKind); }

}  // namespace Zel::UI
