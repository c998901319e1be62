/*
 * Fills one row of the list and decides whether its two markers stand still or take turns. SetInfo
 * first stops whatever the last piece left running, then fills icon, levels and name, and hands
 * the markers to the rotation only when both apply. A tap passes the row's piece to onSelect, so
 * the owner of the row decides what choosing means.
 */
#include "heroscreens/equipview/EquipNewBagTemplateView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "hero/equip/EquipNewInfo.h"
#include "heroscreens/equipview/EquipNewEffect.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;

void EquipNewBagTemplateView::Awake() {
    Bind();
    RegisterMessage("ClickSelect", [this](const Engine::MessageArg&) { ClickSelect(); });
}

// Also from SetInfo: a row copied from a hidden template wakes only when shown.
void EquipNewBagTemplateView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    equipIcon = parts.TryGet<Engine::UISprite>("equipIcon");
    equipName = parts.TryGet<Engine::UILabel>("equipName");
    strengLevel = parts.TryGet<Engine::UILabel>("strengLevel");
    starIconSprite = parts.TryGet<Engine::UISprite>("starIconSprite");
    refineLevel = parts.TryGet<Engine::UILabel>("starIconSprite/refineLevel");
    effectManager = gameObject()->GetComponent<EquipNewEffectManager>();
    // The layout cannot name the rotation of a copied row's markers; the row's own rotation is theirs.
    for (Engine::Component* widget : {static_cast<Engine::Component*>(strengLevel.get()),
                                      static_cast<Engine::Component*>(starIconSprite.get())})
        if (EquipNewEffect* marker = Marker(widget))
            marker->manager = effectManager;
}

// Gives null for a missing widget, so a layout without one of the markers still works as long as
// callers test the result.
EquipNewEffect* EquipNewBagTemplateView::Marker(Engine::Component* widget) const {
    return widget ? widget->gameObject()->GetComponent<EquipNewEffect>() : nullptr;
}

void EquipNewBagTemplateView::SetInfo(std::shared_ptr<Hero::Model::EquipNewInfo> piece) {
    Bind();
    EquipNewEffect* streng = Marker(strengLevel.get());
    EquipNewEffect* refine = Marker(starIconSprite.get());
    // Closing the markers keeps their Update from fading further. It comes before the null check
    // below, so a row given no piece has nothing running.
    for (EquipNewEffect* marker : {streng, refine})
        if (marker)
            marker->isOpen = false;
    // Must run before the markers are shown again: it hides the widget of each marker still
    // listed, and would hide freshly filled ones if it came later.
    if (EquipNewEffectManager* rotation = effectManager.get())
        rotation->Reset();
    equip = std::move(piece);
    if (!equip)
        return;
    if (Engine::UISprite* icon = equipIcon.get(); icon && equip->data) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(equip->data->atlas))
                icon->atlas(atlas);
        icon->spriteName(equip->data->icon);
    }
    // With strengthen level 5 and refine 0, only the level label shows, steady and outside the
    // rotation. With 5 and 2 both are shown and take turns.
    const bool strengthened = equip->equipStrengthenLevel > 0;
    const bool refined = equip->equipRefine > 0;
    if (Engine::UILabel* label = strengLevel.get()) {
        label->gameObject()->SetActive(strengthened);
        if (streng) {
            streng->isOpen = strengthened;
            // A marker standing alone is never faded in by the rotation, so its alpha has to be
            // brought to full here.
            streng->SetColor(1);
        }
        label->text(strengthened ? Language::GetLanguageById(WordLevel, equip->equipStrengthenLevel) : "");
    }
    if (Engine::UISprite* sprite = starIconSprite.get()) {
        sprite->gameObject()->SetActive(refined);
        if (refine) {
            refine->isOpen = refined;
            refine->SetColor(1);
        }
        if (Engine::UILabel* label = refineLevel.get())
            label->text(std::to_string(equip->equipRefine));
    }
    if (strengthened && refined)
        if (EquipNewEffectManager* rotation = effectManager.get()) {
            // The first add only registers the marker. The second one calls Switch, which moves
            // the index from 0 to 1, so the refine marker is the first to fade in.
            rotation->AddItem(streng);
            rotation->AddItem(refine);
        }
    if (Engine::UILabel* label = equipName.get()) {
        label->text(equip->data ? Language::GetLanguageById(equip->data->equipName) : std::string());
        label->color(UI::GameUtil::GetColorByQuality(equip->Quality()));
    }
}

void EquipNewBagTemplateView::ClickSelect() {
    if (equip && onSelect) {
        // Called through a copy, because the handler may close the list and destroy this row, and
        // onSelect with it, while the call is still running.
        auto select = onSelect;
        select(equip);
    }
}

}  // namespace Zel::EquipNew::View
