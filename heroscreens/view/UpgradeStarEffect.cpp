/*
 * Plays the star rise effect as a timed chain: Begin shows the glow, MoveStar hides it and sends
 * the star to its target, and Finsh plays the sound, shows the burst and refreshes the hero
 * screen. Start hides all parts beforehand, and Finsh puts the star back so that the chain can run
 * again.
 */
#include "heroscreens/view/UpgradeStarEffect.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "heroscreens/view/HeroView.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Hero::View {

void UpgradeStarEffect::Awake() {
    Bind();
    RegisterMessage("Begin", [this](const Engine::MessageArg&) { Begin(); });
}

void UpgradeStarEffect::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    // Parts that are already set are kept; the names only fill the empty ones.
    if (!star)
        star = root->Find("star");
    if (!target)
        target = root->Find("target");
    if (!from)
        from = root->Find("from");
    if (!effect)
        effect = root->Find("effect");
    if (!fr)
        fr = Engine::UIBinder(root).TryGet<Engine::TweenAlpha>("glow");
    if (effects.empty())
        if (Engine::SceneObject* list = root->Find("effects"))
            for (const auto& child : list->children()) effects.emplace_back(child.get());
}

bool UpgradeStarEffect::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "hv") {
        hv = value.ComponentAt<HeroView>();
        // Without a hero screen the effect still plays, but Finsh has nothing to refresh.
        if (!hv)
            GameBase::MDebug::LogError("star effect: \"" + std::string(value.text()) +
                                       "\" holds no hero screen");
        return static_cast<bool>(hv);
    }
    if (key == "duration") {
        if (auto f = value.Float())
            return duration = *f, true;
    }
    return false;
}

void UpgradeStarEffect::ResetStar() {
    // The star starts at the world position of `from`, shifted in depth by StartDepth.
    if (star && from)
        star->position(from->position() + Engine::Vector3{0, 0, StartDepth});
}

void UpgradeStarEffect::Start() {
    for (const auto& o : effects)
        if (o)
            o->SetActive(false);
    if (star)
        star->SetActive(false);
    if (Engine::TweenAlpha* glow = fr.get()) {
        glow->gameObject()->SetActive(false);
        glow->enabled(false);
    }
    ResetStar();
}

void UpgradeStarEffect::Begin(uint32_t) {
    // On an inactive object the request is dropped, not kept for later.
    if (!gameObject()->activeInHierarchy())
        return;
    if (Engine::TweenAlpha* glow = fr.get()) {
        glow->gameObject()->SetActive(true);
        glow->enabled(true);
    }
    // The glow stays for GlowSeconds before the star appears.
    Invoke("MoveStar", GlowSeconds, [this] { MoveStar(); });
}

void UpgradeStarEffect::MoveStar() {
    if (Engine::TweenAlpha* glow = fr.get()) {
        glow->gameObject()->SetActive(false);
        glow->enabled(false);
    }
    if (star) {
        star->SetActive(true);
        // The goal is a local position, so star and target need the same parent; those found by
        // Bind are both children of the root.
        if (target)
            Engine::TweenPosition::Begin(star.get(), duration, target->localPosition());
    }
    StartCoroutine(Finsh(), "Finsh");
}

Engine::Task UpgradeStarEffect::Finsh() {
    // This wait is as long as the flight, so sound and burst come as the star lands. The same wait
    // follows for the burst: with a duration of 0.5 the screen refreshes one second after the star
    // sets off.
    co_await Engine::WaitSeconds(duration);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayEff(ui->gameObject(), Game::GameData::GetGameData().soundUIupboom);
    if (effect)
        effect->SetActive(true);
    co_await Engine::WaitSeconds(duration);
    if (HeroView* screen = hv.get()) {
        screen->UpgradeStar();
    } else {
        GameBase::MDebug::LogWarning("star effect: no screen to refresh");
    }
    // The star is hidden before it jumps back, so the return is not seen.
    if (star)
        star->SetActive(false);
    ResetStar();
    if (effect)
        effect->SetActive(false);
}

}  // namespace Zel::Hero::View
