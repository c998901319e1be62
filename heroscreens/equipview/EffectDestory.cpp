/*
 * Moves an object to a target while shrinking it to nothing, then hides and destroys it. Init sets
 * up a position tween and a scale tween but leaves them disabled; Play starts both. Each tween
 * reports its own end, and only when both have reported does the removal begin. Init has to come
 * before Play, since it supplies the durations, curves, end points and callbacks.
 */
#include "heroscreens/equipview/EffectDestory.h"

#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenScale.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::EquipNew::View {

void EffectDestory::Bind() {
    // Reuses a tween already on the object and adds one only if there is none, so repeated calls
    // don't stack components.
    if (!tp) {
        auto* t = gameObject()->GetComponent<Engine::TweenPosition>();
        tp = t ? t : gameObject()->AddComponent<Engine::TweenPosition>();
    }
    if (!tc) {
        auto* t = gameObject()->GetComponent<Engine::TweenScale>();
        tc = t ? t : gameObject()->AddComponent<Engine::TweenScale>();
    }
}

void EffectDestory::Init(float moveDuration, const Engine::AnimationCurve& moveCurve,
                         Engine::SceneObject* target, float scaleDuration,
                         const Engine::AnimationCurve& scaleCurve, const UI::GameResBigView* icon) {
    if (icon) {
        if (UI::GameResBigView* copy = UI::GameResUtil::GetBaseResBigView(gameObject(), true)) {
            copy->gameObject()->localPosition({0, 0, 0});
            // Scale takes a percentage, so an icon with a local scale of 0.8 gives 80.
            copy->Scale(icon->gameObject()->localScale().x * 100);
            Game::RecycleResData res(icon->GameResData().eGameResType, icon->GameResData().subId,
                                     icon->GameResData().count);
            res.guid = icon->Guid();
            copy->SetRecycleResData(res);
            m_icon = copy;
        }
    }
    // Runs even when no copy could be made; the object then flies without one.
    Init(moveDuration, moveCurve, target, scaleDuration, scaleCurve);
}

void EffectDestory::Init(float moveDuration, const Engine::AnimationCurve& moveCurve,
                         Engine::SceneObject* target, float scaleDuration,
                         const Engine::AnimationCurve& scaleCurve) {
    Bind();
    Engine::TweenPosition* move = tp.get();
    Engine::TweenScale* scale = tc.get();
    if (!move || !scale)
        return;
    // Keeps both tweens still until Play enables them.
    move->enabled(false);
    scale->enabled(false);
    move->duration = moveDuration;
    move->animationCurve = moveCurve;
    move->from = gameObject()->localPosition();
    // Start and end are local positions, so the object and its target need the same parent space
    // for the flight to land on the target. Without a target it shrinks on the spot.
    move->to = target ? target->localPosition() : move->from;
    scale->duration = scaleDuration;
    scale->animationCurve = scaleCurve;
    scale->from = {1, 1, 1};
    scale->to = {0, 0, 0};
    // The flight ends when both tweens have: hiding the object earlier would stop the other one.
    m_moveDone = m_scaleDone = false;
    // The callbacks hold a Ref and test it, rather than using `this` directly, as they run later.
    Engine::Ref<EffectDestory> self(this);
    move->SetOnFinished([self] {
        if (EffectDestory* e = self.get())
            e->TweenDone(true);
    });
    scale->SetOnFinished([self] {
        if (EffectDestory* e = self.get())
            e->TweenDone(false);
    });
}

void EffectDestory::TweenDone(bool move) {
    (move ? m_moveDone : m_scaleDone) = true;
    // Works in either order: with a 0.5 second move and a 0.3 second shrink, the second report
    // comes at 0.5 and starts the removal.
    if (m_moveDone && m_scaleDone)
        StartDestory();
}

void EffectDestory::Play() {
    Bind();
    // Clears the reports of an earlier run, which would otherwise let the first tween to finish
    // end the flight alone.
    m_moveDone = m_scaleDone = false;
    gameObject()->SetActive(true);
    for (Engine::UITweener* t :
         {static_cast<Engine::UITweener*>(tp.get()), static_cast<Engine::UITweener*>(tc.get())})
        if (t) {
            t->enabled(true);
            // Rewinds before playing, so the flight begins at `from` wherever the tween stood.
            t->ResetToBeginning();
            t->PlayForward();
        }
}

void EffectDestory::StartDestory() {
    // Lets the destruction be scheduled only once, even if a caller and the tweens both ask for
    // it.
    if (m_destroying)
        return;
    m_destroying = true;
    gameObject()->SetActive(false);
    Engine::SceneObject::Destroy(gameObject(), DestroyDelay);
}

// Null unless Init was given an icon and the copy could be made.
UI::GameResBigView* EffectDestory::Icon() const {
    return m_icon.get();
}

}  // namespace Zel::EquipNew::View
