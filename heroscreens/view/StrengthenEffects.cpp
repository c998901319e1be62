/*
 * Runs the timed effects around strengthening a hero. StrengthenEffect shows its effect object,
 * plays a sound and then calls the hero screen back, by one of two methods chosen when it begins.
 * HeroQualityEffect builds a figure of the hero, spins it in a coroutine and closes itself by a
 * timer. Both stop their running coroutine before starting a new one, so a restart does not leave
 * two running. SuccessRotate just spins its object every frame.
 */
#include "heroscreens/view/StrengthenEffects.h"

#include <string>

#include "battle/soldier/SoldierInstance.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroView.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

// --- quality show

void HeroQualityEffect::Awake() {
    Bind();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void HeroQualityEffect::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    // Parts that are already set are kept; the paths only fill the empty ones.
    if (!core)
        core = o->Find("core");
    if (!modelContainer)
        modelContainer = o->Find("core/modelContainer");
    if (!effect)
        effect = o->Find("core/effect");
}

void HeroQualityEffect::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> heroInfo) {
    Bind();
    m_hero = std::move(heroInfo);
    if (!m_hero)
        return;
    // Both point into the old figure, so they are dropped before the container is cleared; without
    // a container they stay null and Turn has nothing to rotate.
    si = nullptr;
    hero = nullptr;
    if (Engine::SceneObject* container = modelContainer.get()) {
        // The reveal's own figure: the idle body with its detailed looks and effect above the pop-up; it
        // neither turns by touch nor wears wings.
        UI::TransformUtil::ClearChildren(container, true);
        si = Battle::Soldier::SoldierInstance::CreateSoldierInstance(m_hero, IdleControlSet);
        Engine::SceneObject* body = si->gameObject();
        body->SetParent(container, false);
        si->ShowDetail();
        if (m_hero->data)
            Model::HeroUtil::LoadHeroEffect(body, m_hero->data->model, EffectSortingOrder);
        UI::ParticleSystemScaler::SetParticleSystemScale(container, ParticleFactor, true);
        hero = body;
        UI::TransformUtil::SetLayerRecursion(body, HeroFigure::UILayer());
    }
    if (effect)
        effect->SetActive(true);
    // A second hero restarts the show: the full turning time is set before the coroutine starts,
    // and the pending close is cancelled so that the new figure gets its own 6.5 seconds.
    duration = TurnSeconds;
    StopCoroutine("Turn");
    StartCoroutine(Turn(), "Turn");
    CancelInvoke("RealClose");
    Invoke("RealClose", CloseAfter, [this] { RealClose(); });
}

Engine::Task HeroQualityEffect::Turn() {
    m_turning = true;
    // 5 seconds at 144 degrees a second make 720 degrees, two full turns. The last frame runs a
    // little past zero, so the loop ends slightly off the front and the rotation is reset below.
    while (duration >= 0) {
        co_await Engine::NextFrame();
        const float dt = Engine::Time::deltaTime();
        duration -= dt;
        if (Engine::SceneObject* body = hero.get())
            body->Rotate({0, DegreesPerSecond * dt, 0});
    }
    m_turning = false;
    if (Engine::SceneObject* body = hero.get())
        body->localRotation(Engine::Quaternion::identity());
    // si is a plain pointer, so the hero reference to its object is checked along with it before
    // use.
    if (si && hero)
        si->PlayAni("win");
}

void HeroQualityEffect::CloseHandler() {
    // Without a core there is nothing to animate, so the view closes directly.
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void HeroQualityEffect::RealClose() {
    // The timer and CloseHandler can both lead here; the flag lets only the first one through.
    if (m_closing)
        return;
    m_closing = true;
    StopCoroutine("Turn");
    m_turning = false;
    CancelInvoke("RealClose");
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// --- strengthen effect

void StrengthenEffect::Awake() {
    if (!effect)
        effect = gameObject()->Find("effect");
    // A message without an int, or with 0, counts as a plain strengthen step; any other int
    // selects the quality step.
    RegisterMessage("Begin", [this](const Engine::MessageArg& arg) {
        const int* open = std::get_if<int>(&arg);
        Begin(open && *open != 0);
    });
}

bool StrengthenEffect::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "hv") {
        Engine::SceneObject* screen = value.Object();
        hv = screen ? screen->GetComponent<HeroView>() : nullptr;
        if (!hv)
            GameBase::MDebug::LogWarning("strengthen effect: the layout's hv is no hero screen");
        return hv.assigned();
    }
    return false;
}

void StrengthenEffect::Begin(bool isOpen) {
    isOpenEffect = isOpen;
    if (effect)
        effect->SetActive(true);
    StopCoroutine("Run");
    StartCoroutine(Run(), "Run");
}

Engine::Task StrengthenEffect::Run() {
    co_await Engine::WaitSeconds(SoundAfter);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayEff(ui->gameObject(), Game::GameData::GetGameData().soundUIupboom);
    // The second wait is only the remainder, 2.6 - 1.8 = 0.8 seconds, so that DoneAfter counts
    // from the start.
    co_await Engine::WaitSeconds(DoneAfter - SoundAfter);
    if (effect)
        effect->SetActive(false);
    // The screen is looked up after the waits, since it may have gone in the meantime.
    if (HeroView* screen = hv.get()) {
        if (isOpenEffect)
            screen->QualityEffect();
        else
            screen->StrengthenHero();
    } else {
        GameBase::MDebug::LogWarning("strengthen effect: no screen to call back");
    }
}

// --- decoration

void SuccessRotate::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a
    // second each step is about -1.33 degrees.
    gameObject()->Rotate({0, 0, DegreesPerSecond * Engine::Time::deltaTime()});
}

}  // namespace Zel::Hero::View
