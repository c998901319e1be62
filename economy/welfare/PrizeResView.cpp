/*
 * Holds one prize and displays it as an icon that is created on the first SetInfo and reused
 * afterwards. A tap runs from the icon's button to the slot's onClick and on to whatever the
 * layout bound there, and Tapped lets that receiver find out which slot it was.
 */
#include "economy/welfare/PrizeResView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILayoutValue.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Welfare::View {

bool PrizeResView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    // The result tells whether the property was taken; keys other than onClick are refused.
    if (key == "onClick")
        return value.BindTo(onClick);
    return false;
}

PrizeResView* PrizeResView::Tapped() {
    Engine::UIButton* button = Engine::UIButton::current();
    // Climbs from the button through its parents, since the button sits on the icon and not on the
    // slot itself.
    for (Engine::SceneObject* o = button ? button->gameObject() : nullptr; o; o = o->parent())
        if (auto* slot = o->GetComponent<PrizeResView>())
            return slot;
    return nullptr;
}

void PrizeResView::SetInfo(const Game::GameResData* res) {
    // Null leaves the slot showing its previous prize.
    if (!res)
        return;
    m_res = *res;
    // Both rows are assigned on every call, so changing from an item to a hero clears the old item
    // row.
    m_itemData = res->eGameResType == Game::EGameResType::ITEM
                     ? Item::Model::ItemData::GetItemData(res->subId)
                     : nullptr;
    m_hero = res->eGameResType == Game::EGameResType::HERO ? Hero::Model::HeroData::GetHeroData(res->subId)
                                                           : nullptr;
    // Runs until an icon exists. Repeating it later would stack a second icon and fire onClick
    // twice per tap.
    if (!m_view) {
        UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(gameObject());
        if (!view)
            return;
        view->isShowCount = true;
        view->isShowTip = true;
        view->isEnabledCollider = true;
        view->Scale(SCALE);
        // The icon's own button takes the tap; the slot passes it on to what the layout bound.
        if (auto* button = view->gameObject()->GetComponent<Engine::UIButton>())
            button->onClick.Add(this, [self = Engine::Ref<PrizeResView>(this)] {
                // The handler holds a Ref and checks it at tap time, so a slot that has gone is
                // skipped.
                if (PrizeResView* slot = self.get())
                    slot->onClick.Invoke();
            });
        m_view = view;
    }
    m_view->GameResData(*res);
}

}  // namespace Zel::Welfare::View
