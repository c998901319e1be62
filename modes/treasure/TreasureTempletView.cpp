/*
 * Fills one list row from a treasure's first resource and passes taps on. SetData stores the
 * treasure, makes the icon once and reuses it, then adds name, dot and, for equipment only, up to
 * two strengthening lines. Taps take two paths: the icon opens the resource's tips, while the row
 * looks up its parents for the main screen and hands over its treasure. The selection frame is set
 * from outside through SetSelected.
 */
#include "modes/treasure/TreasureTempletView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/ResTipsType.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "items/tips/ResSystemTips.h"
#include "modes/treasure/TreasureData.h"
#include "modes/treasure/TreasureMainUiView.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;

void TreasureTempletView::Awake() {
    Bind();
    RegisterMessage("ClickRow", [this](const Engine::MessageArg&) { ClickRow(); });
}

// Awake, SetData and SetSelected all call this, so whichever comes first finds the widgets. Since
// it also hides the frame, running it once only keeps a later call from undoing a selection.
void TreasureTempletView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    root = gameObject()->Find("root");
    m_spDot = gameObject()->Find("dot");
    m_spSelected = gameObject()->Find("selected");
    m_lbName = p.TryGet<Engine::UILabel>("name");
    m_lbProperty1 = p.TryGet<Engine::UILabel>("property1");
    m_lbProperty2 = p.TryGet<Engine::UILabel>("property2");
    strengthenLabelList = {m_lbProperty1, m_lbProperty2};
    for (const auto& label : strengthenLabelList) Show(label, false);
    Show(m_spSelected, false);
}

void TreasureTempletView::SetData(std::shared_ptr<const Model::TreasureData> treasure) {
    Bind();
    treasureDataTmp = std::move(treasure);
    // A resource found here also proves that treasureDataTmp is set, which the dot's check below
    // relies on when it dereferences it.
    const Game::GameResData* r = treasureDataTmp ? treasureDataTmp->First() : nullptr;
    if (!r)
        return;
    // The icon is made at the first call and kept; later calls only give it new data, so its scale
    // and tap handler are set once.
    if (!m_tempView && root) {
        m_tempView = UI::GameResUtil::GetBaseResBigView(root.get(), true);
        if (UI::GameResBigView* icon = m_tempView.get()) {
            icon->Scale(70);
            // The handler holds a reference to the row and tests it at each tap instead of
            // capturing the bare pointer, as the icon may outlive the row.
            Engine::Ref<TreasureTempletView> self(this);
            icon->onClickAction1 = [self](UI::GameResBigView* v) {
                if (TreasureTempletView* row = self.get())
                    row->ClickGameResBigView(v);
            };
        }
    }
    if (UI::GameResBigView* icon = m_tempView.get())
        icon->GameResData(*r);
    Label(m_lbName, UI::GameResUtil::GetGameResColorName(*r));
    const Model::TreasureProxy* proxy = Model::TreasureProxy::Instance();
    Show(m_spDot, proxy && proxy->CanCombineByTreasureData(*treasureDataTmp));
    if (r->eGameResType != Game::EGameResType::EQUIP)
        return;
    // Built from the equipment's id alone, so the values shown are not read from a particular
    // piece the player owns.
    Hero::Model::EquipNewInfo equip(r->subId);
    auto row = Hero::Model::EquipNewData::GetEquipNewData(r->subId);
    if (!row)
        return;
    const Game::PropertyData add = equip.ProperStrengAdd(), percent = equip.ProperStrengPercent();
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&add, &percent, &row->strengAddValue, &row->strengAddPercent, names, values,
                                 true, 100000, true);
    // Stops at the shortest of the three lists: with one property returned, only the first label
    // is shown; with three, the third has no label and is left out.
    for (size_t i = 0; i < strengthenLabelList.size() && i < names.size() && i < values.size(); ++i) {
        Show(strengthenLabelList[i], true);
        Label(strengthenLabelList[i], Language::GetLanguageById(WordProperty, names[i], values[i]));
    }
}

void TreasureTempletView::SetSelected(bool selected) {
    Bind();
    Show(m_spSelected, selected);
}

// The frame's own active flag is the only record of the selection; no separate field has to be
// kept in step with it.
bool TreasureTempletView::IsSelected() const {
    return m_spSelected && m_spSelected->activeSelf();
}

void TreasureTempletView::ClickGameResBigView(UI::GameResBigView* icon) {
    if (icon)
        ResSystemTips::ResSystemTips::ShowResTips(icon->GameResData(), Game::ResTipsType::Normal,
                                                  std::nullopt);
}

void TreasureTempletView::ClickRow() {
    if (!treasureDataTmp)
        return;
    // The search starts at the row's own object and ends at the first parent that carries the main
    // view. The row thus needs no stored link to it, and under any other parent a tap does
    // nothing.
    for (Engine::SceneObject* o = gameObject(); o; o = o->parent())
        if (auto* main = o->GetComponent<TreasureMainUiView>()) {
            main->ClickTreasureBtnView(treasureDataTmp);
            return;
        }
}

}  // namespace Zel::Treasure::View
