/*
 * Turns drags and the proxy's move requests into whole 40-degree steps of a ring of plates. Both
 * routes only set needMoveAngle and reset beginValue; Update then plays the step, and when it ends
 * shifts the proxy and the plates' indices by one and either starts the next queued step or plays
 * the win effect. curAngle measures the step in progress and goes back to 0 for each one, while
 * tempAngle keeps the wheel's total turn. CanDrag is false while a step plays, which shuts the
 * drag handlers out.
 */
#include "economy/lottery/LotteryAstrologyDragView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "economy/lottery/LotteryAstrologyItemView.h"
#include "economy/lottery/LotteryDragController.h"
#include "economy/lottery/LotteryProxy.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "heroscreens/equipview/EquipNewRefineEffect.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Lottery::View::Astrology {

using Model::LotteryProxy;

void LotteryAstrologyDragView::Awake() {
    astrologyItemVIew = gameObject()->Find("astrologyItemVIew");
    astrologyRoot = gameObject()->Find("astrologyRoot");
    effect = gameObject()->Find("effect");
    if (Engine::SceneObject* fly = gameObject()->Find("flyEffect"))
        flyEffect = fly->GetComponent<EquipNew::View::EquipNewRefineEffect>();
    RegisterMessage("ShowRewardHandler", [this](const Engine::MessageArg&) { ShowRewardHandler(); });
    if (Engine::SceneObject* area = gameObject()->Find("dragArea"))
        dragController = area->GetComponent<LotteryDragController>();
    if (astrologyItemVIew)
        astrologyItemVIew->SetActive(false);
    if (effect)
        effect->SetActive(false);
    if (LotteryDragController* c = dragController.get()) {
        // The callbacks hold a Ref and test it on each call, so the controller may still call them
        // after this view is gone.
        Engine::Ref<LotteryAstrologyDragView> self(this);
        c->onDrag = [self](float x) {
            if (auto* v = self.get())
                v->OnDrag(x);
        };
        c->dragOut = [self] {
            if (auto* v = self.get())
                v->OnDragOut();
        };
        c->dragStart = [self] {
            if (auto* v = self.get())
                v->OnDragBegin();
        };
    }
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->MoveAstology.Add(this, &LotteryAstrologyDragView::MoveAstrologyHandler);
        m_hooked = true;
    }
    // A turn of zero moves nothing, but SetAngle clones a plate for each slot that lacks one, so
    // this call builds the wheel in its resting position.
    SetAngle(0);
}

void LotteryAstrologyDragView::Start() {}

void LotteryAstrologyDragView::OnDestroy() {
    // Unsubscribes only if Awake found a proxy to subscribe to.
    if (m_hooked)
        if (LotteryProxy* p = LotteryProxy::Instance())
            p->MoveAstology.Remove(this, &LotteryAstrologyDragView::MoveAstrologyHandler);
    m_hooked = false;
}

LotteryAstrologyItemView* LotteryAstrologyDragView::Plate(int32_t key) const {
    auto it = viewDic.find(key);
    return it == viewDic.end() ? nullptr : it->second.get();
}

void LotteryAstrologyDragView::SetAngle(float add) {
    const float c = curAngle;
    // A step never goes past the threshold; a single jump larger than a step stops at it on its own side.
    if (std::abs(c + add) > StepThreshold)
        add = (c + add > 0 ? dragMaxAngle : -dragMaxAngle) - c;
    curAngle = c + add;
    if (std::abs(curAngle) > StepThreshold)
        return;
    // Only the clamped amount is added, so the total turn grows by at most 40 degrees in a step,
    // however large the request was.
    tempAngle += add;
    for (int32_t k = 0; k < SLOTS; ++k) {
        LotteryAstrologyItemView* plate = Plate(k);
        if (!plate && astrologyItemVIew && astrologyRoot) {
            Engine::SceneObject* clone = Engine::SceneObject::Instantiate(astrologyItemVIew.get());
            clone->SetParent(astrologyRoot.get(), false);
            clone->SetActive(true);
            plate = clone->GetComponent<LotteryAstrologyItemView>();
            if (plate) {
                plate->SetIndex(k);
                viewDic[k] = plate;
            }
        }
        if (!plate)
            continue;
        // Nine slots 40 degrees apart close the circle. At rest slot 0 stands at 110 degrees at
        // the back and slot 4 at 110 + 160 = 270, the front of the ellipse.
        const float theta = tempAngle + 110 + 40.0f * static_cast<float>(k);
        const float rad = theta * std::numbers::pi_v<float> / 180.0f;
        Engine::SceneObject* o = plate->gameObject();
        o->localPosition({250 * std::cos(rad), 110 * std::sin(rad), 0});
        // Plates shrink towards the back: at the front y is -110, giving 200 / 600 + 0.7, about
        // 1.03; at the back y is 110, giving about 0.67.
        const float s = (90 - 110 * std::sin(rad)) / 600 + 0.7f;
        o->localScale({s, s, 1});
        // fmod keeps the sign of theta, so a wheel turned far the negative way needs the second
        // range: -270 is the same place as 90. At rest slots 0 (110) and 8 (430, so 70) are hidden
        // and seven plates show.
        const float m = std::fmod(theta, 360.0f);
        const bool back = (m > 60 && m < 120) || (m > -300 && m < -240);
        o->SetActive(!back);
    }
}

void LotteryAstrologyDragView::OnDragBegin() {
    if (CanDrag)
        curAngle = 0;
}

// Each x is added to the angle already reached, so it counts as movement since the last call; 350
// units make one full step.
void LotteryAstrologyDragView::OnDrag(float x) {
    if (CanDrag)
        SetAngle(x / DragUnitsPerStep * StepThreshold);
}

void LotteryAstrologyDragView::OnDragOut() {
    if (!CanDrag)
        return;
    if (dragController)
        dragController->OnEnabled(false);
    // Any drag, however short, is completed in its own direction. Released at -15, the wheel has
    // -40 + 15 = -25 degrees left to turn.
    if (curAngle < 0) {
        needMoveAngle = -dragMaxAngle - curAngle;
        m_stepDirection = -1;
    } else if (curAngle > 0) {
        needMoveAngle = dragMaxAngle - curAngle;
        m_stepDirection = 1;
    } else {
        // A drag without horizontal movement repeats the last step's direction as a whole step: what was
        // left of that step's drag would stop the wheel between two slots.
        needMoveAngle = m_stepDirection * dragMaxAngle;
    }
    // Dropping beginValue below targetValue is what starts the animation in Update.
    beginValue = 0;
}

void LotteryAstrologyDragView::Update() {
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    if (beginValue < targetValue) {
        CanDrag = false;
        beginValue += dt * moveSpeed;
        // Each frame turns its share of needMoveAngle. With 25 degrees left, speed 1.5 and frames
        // of 0.1 s, that is 3.75 a frame; the seventh frame would overshoot, and the clamp in
        // SetAngle stops it at exactly one step.
        SetAngle(dt * moveSpeed * needMoveAngle);
        return;
    }
    // CanDrag is still false only in the first frame after a step, so the code below runs once per
    // step.
    if (CanDrag)
        return;
    CanDrag = true;
    if (dragController)
        dragController->OnEnabled(true);
    curAngle = 0;
    LotteryProxy* p = LotteryProxy::Instance();
    // The direction stays 0 if no step has been made yet and the drag had no horizontal movement;
    // then no index changes.
    const float direction = needMoveAngle < 0 ? -1 : needMoveAngle > 0 ? 1 : m_stepDirection;
    if (direction < 0) {
        // The proxy moves first, because each plate reads its hero from the proxy again as its
        // index changes. A turn of -40 degrees puts a plate where its lower neighbour stood, hence
        // RemoveIndex.
        if (p)
            p->AddRight();
        for (auto& [k, plate] : viewDic)
            if (plate)
                plate->RemoveIndex();
    } else if (direction > 0) {
        if (p)
            p->AddLeft();
        for (auto& [k, plate] : viewDic)
            if (plate)
                plate->AddIndex();
    }
    if (tempNum != 0)
        MoveAstrologyHandler(tempNum);
    else if (p && p->CanShowAstrologyEffect())
        PlayEffect();
}

// Starts one step and leaves the rest in tempNum, which Update passes back here after each step: 3
// runs as 3, 2, 1. Positive counts turn the wheel the negative way. A count of 0 means the hero is
// already in place, so the effect can play at once.
void LotteryAstrologyDragView::MoveAstrologyHandler(int32_t num) {
    if (num >= 1) {
        curAngle = 0;
        tempNum = num - 1;
        moveSpeed = 3;
        needMoveAngle = -dragMaxAngle;
        m_stepDirection = -1;
        beginValue = 0;
    } else if (num <= -1) {
        curAngle = 0;
        tempNum = num + 1;
        moveSpeed = 3;
        needMoveAngle = dragMaxAngle;
        m_stepDirection = 1;
        beginValue = 0;
    } else if (const LotteryProxy* p = LotteryProxy::Instance(); p && p->CanShowAstrologyEffect()) {
        PlayEffect();
    }
}

void LotteryAstrologyDragView::UpdateView() {
    for (auto& [k, plate] : viewDic)
        if (plate)
            plate->UpdateName();
}

// Rebuilds both lists from scratch, so plates from an earlier draw don't fly again; without a
// proxy they stay empty.
void LotteryAstrologyDragView::SetEffectTransform() {
    tempViews.clear();
    tempTransform.clear();
    LotteryProxy* p = LotteryProxy::Instance();
    if (!p)
        return;
    const std::vector<uint32_t>& won = p->HeroIDList();
    for (auto& [k, plate] : viewDic) {
        if (!plate || std::find(won.begin(), won.end(), plate->HeroId()) == won.end())
            continue;
        tempViews.emplace_back(plate->gameObject());
        tempTransform.push_back(plate->gameObject()->localPosition());
    }
}

void LotteryAstrologyDragView::PlayEffect() {
    SetEffectTransform();
    if (effect) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->AddEffect(effect.get(), WIN_EFFECT, ui->GetView(ASTROLOGY_VIEW), true);
        effect->SetActive(true);
    }
    // The visible plates of the won heroes fly to the effect; its finish callbacks show the draw's rewards.
    if (EquipNew::View::EquipNewRefineEffect* fly = flyEffect.get()) {
        std::vector<Engine::SceneObject*> sources;
        std::vector<const Engine::SceneObject*> objects;
        for (const auto& plate : tempViews) {
            sources.push_back(plate.get());
            objects.push_back(plate.get());
        }
        fly->Play(sources, objects, true);
        return;
    }
    // A layout without the fly-in shows the rewards after the same time.
    Invoke("ShowRewardHandler", FlySeconds + FlyFinishDelay, [this] { ShowRewardHandler(); });
}

// Reached by message from the fly-in or by the timer in PlayEffect. The mask is taken down even
// when there is no proxy.
void LotteryAstrologyDragView::ShowRewardHandler() {
    if (effect)
        effect->SetActive(false);
    if (LotteryProxy* p = LotteryProxy::Instance())
        p->ShowRewardHandler();
    UI::Alert::HideMaskView();
}

}  // namespace Zel::Lottery::View::Astrology
