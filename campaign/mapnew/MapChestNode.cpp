/*
 * Shows a map chest in one of four states and starts or stops its shake and effect to match. Awake
 * collects the parts, and Refresh then applies a state and ends a pending claim. Each part may be
 * absent and is tested before use.
 */
#include "campaign/mapnew/MapChestNode.h"

#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenRotation.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

void MapChestNode::Awake() {
    if (Engine::SceneObject* chest = gameObject()->Find("spChest")) {
        spChest = chest->GetComponent<Engine::UISprite>();
        tr = chest->GetComponent<Engine::TweenRotation>();
        tp = chest->GetComponent<Engine::TweenPosition>();
    }
    boxCollider = gameObject()->GetComponent<Engine::UIBoxCollider>();
    canOpenEffect = gameObject()->Find("canOpenEffect");
}

void MapChestNode::Refresh(bool display, bool canOpen, bool opened) {
    _canOpen = canOpen;
    // This stands before the hidden case returns, so a refresh ends the claim wait even for a
    // chest that is no longer displayed.
    CancelInvoke("ClaimExpired");
    if (!display) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Opened wins over openable: with both flags true the chest looks opened.
    if (opened) {
        if (boxCollider)
            boxCollider->enabled(false);
        if (spChest) {
            spChest->spriteName(OPENED_SPRITE);
            // The shake may have stopped at a slant, so the opened sprite is set upright.
            spChest->gameObject()->localRotation(Engine::Quaternion::identity());
        }
        if (tr)
            tr->enabled(false);
        if (tp)
            tp->enabled(false);
        if (canOpenEffect)
            canOpenEffect->SetActive(false);
    } else if (canOpen) {
        if (spChest)
            spChest->color(UI::UIUtil::BTN_ENABLE_COLOR);
        if (canOpenEffect)
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->AddEffect(canOpenEffect.get(), CAN_OPEN_EFFECT, nullptr, true);
        if (canOpenEffect)
            canOpenEffect->SetActive(true);
        if (tr) {
            // Rewinding first makes the shake start from its beginning when the chest was already
            // shaking.
            tr->ResetToBeginning();
            tr->PlayForward();
        }
        if (tp) {
            tp->ResetToBeginning();
            tp->PlayForward();
        }
    } else {
        if (canOpenEffect)
            canOpenEffect->SetActive(false);
        if (tr)
            tr->enabled(false);
        if (tp)
            tp->enabled(false);
    }
}

}  // namespace Zel::MapNew::View
