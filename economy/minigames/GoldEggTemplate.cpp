/*
 * Switches one egg between whole and smashed. The public setters manage the prize icon and then
 * call Look, which keeps the flag, the collider and the picture in step.
 */
#include "economy/minigames/GoldEggTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UITexture.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace {
constexpr float PrizePixels = 50;
}

void GoldEggTemplate::Awake() {
    Bind();
}

void GoldEggTemplate::Bind() {
    if (Engine::SceneObject* o = gameObject()->Find("m_GoldenEggSprite"))
        m_GoldenEggSprite = o->GetComponent<Engine::UITexture>();
    m_ResRoot = gameObject()->Find("m_ResRoot");
}

// Reads the collider itself, so a whole egg without one counts as not clickable.
bool GoldEggTemplate::Clickable() const {
    const auto* collider = gameObject()->GetComponent<Engine::UIBoxCollider>();
    return collider && collider->enabled();
}

void GoldEggTemplate::Look(bool whole) {
    m_whole = whole;
    // A smashed egg loses its click area together with its picture.
    if (auto* collider = gameObject()->GetComponent<Engine::UIBoxCollider>())
        collider->enabled(whole);
    // Through the language-aware loader, like the window's other pictures.
    Zel::UI::UIUtil::SetLanguageTexture(m_GoldenEggSprite.get(), whole ? WholeTexture : CrashTexture);
}

void GoldEggTemplate::setGoldenEggData(const Zel::Game::GameResData* res) {
    // Null restores the egg for a new round. The reference is cleared along with the icon, so the
    // next smash builds a new one.
    if (!res) {
        if (resBigView)
            Engine::SceneObject::Destroy(resBigView->gameObject());
        resBigView = nullptr;
        Look(true);
        return;
    }
    // An icon that is already there is reused and just gets the new prize.
    if (!resBigView && m_ResRoot)
        resBigView = Zel::UI::GameResUtil::GetBaseResBigView(m_ResRoot.get(), true);
    if (resBigView) {
        resBigView->Scale(PrizePixels);
        resBigView->isEnabledCollider = false;
        resBigView->isShowTip = false;
        resBigView->isShowCount = true;
        resBigView->GameResData(*res);
    }
    Look(false);
}

void GoldEggTemplate::setSmashedWithoutPrize() {
    if (resBigView)
        Engine::SceneObject::Destroy(resBigView->gameObject());
    resBigView = nullptr;
    Look(false);
}
