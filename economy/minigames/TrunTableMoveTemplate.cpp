/*
 * Flies one prize icon from start to end and then destroys it. Awake binds the tweens and the end
 * callback, and Play sets their values and starts them.
 */
#include "economy/minigames/TrunTableMoveTemplate.h"

#include "engine/SceneObject.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenScale.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Activity::View {

void TrunTableMoveTemplate::Awake() {
    tp = gameObject()->GetComponent<Engine::TweenPosition>();
    ta = gameObject()->GetComponent<Engine::TweenAlpha>();
    ts = gameObject()->GetComponent<Engine::TweenScale>();
    iconRoot = gameObject()->Find("iconRoot");
    // Without a separate root the icon is built directly under this object.
    if (!iconRoot)
        iconRoot = Engine::Ref<Engine::SceneObject>(gameObject());
    if (tp)
        tp->SetOnFinished([this] { FinshedHandler(); });
    RegisterMessage("FinshedHandler", [this](const Engine::MessageArg&) { FinshedHandler(); });
}

void TrunTableMoveTemplate::Play(Engine::Vector3 startPos, Engine::Vector3 endPos, float duration,
                                 const Game::GameResData& prize) {
    res = prize;
    if (iconRoot)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true)) {
            icon->isShowTip = false;
            icon->isEnabledCollider = false;
            icon->Scale(IconSize);
            icon->GameResData(prize);
        }
    gameObject()->localPosition(startPos);
    if (tp) {
        tp->from = startPos;
        tp->to = endPos;
        tp->duration = duration;
    }
    // Fade and scale run six times as long as the flight. With a duration of 1 s they are set to 6
    // s, so the icon is destroyed after about a sixth of their course.
    if (ta)
        ta->duration = duration * FadeFactor;
    if (ts)
        ts->duration = duration * FadeFactor;
    for (Engine::UITweener* tween :
         {static_cast<Engine::UITweener*>(tp.get()), static_cast<Engine::UITweener*>(ta.get()),
          static_cast<Engine::UITweener*>(ts.get())})
        if (tween) {
            // Rewound after the new values are set, so that each tween starts from its beginning.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

void TrunTableMoveTemplate::FinshedHandler() {
    Engine::SceneObject::Destroy(gameObject());
}

}  // namespace Zel::Activity::View
