/*
 * Shows one equipment row as a catalogue icon and passes taps on to the catalogue that contains
 * it. SetInfo can be called again to reuse the button for another row, and the icon view is then
 * kept.
 */
#include "items/recycle/EquipNewButtonView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "hero/equip/EquipNewData.h"
#include "items/recycle/RecruitPreviewEquipNewView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Recycle::View {

void EquipNewButtonView::Awake() {
    Engine::UIBinder parts(gameObject());
    iconRoot = gameObject()->Find("iconRoot");
    compoundCount = parts.TryGet<Engine::UILabel>("compoundCount");
    RegisterMessage("ClickEquipNew", [this](const Engine::MessageArg&) {
        // Climbs the parents and stops at the nearest catalogue, so the button needs no stored
        // link to it. Outside a catalogue the tap does nothing.
        for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
            if (auto* catalogue = o->GetComponent<RecruitPreviewEquipNewView>()) {
                catalogue->ClickEquipNewHandler(this);
                return;
            }
    });
}

void EquipNewButtonView::SetInfo(std::shared_ptr<const Hero::Model::EquipNewData> row, bool owned) {
    // A null row clears the stored one but leaves the drawn icon unchanged.
    _equipNewData = std::move(row);
    if (!_equipNewData)
        return;
    const Game::GameResData res(Game::EGameResType::EQUIP, _equipNewData->newEquipID, 1);
    // The icon is created once, and later calls only give it new data.
    if (!resView && iconRoot)
        if ((resView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true))) {
            resView->Scale(120);
            resView->isShowName = true;
        }
    if (UI::GameResBigView* icon = resView.get()) {
        icon->GameResData(res);
        if (owned)
            icon->SetNormal();
        else
            icon->SetGray();
    }
    if (compoundCount)
        compoundCount->text("");
}

}  // namespace Zel::Recycle::View
