/*
 * Shows one suit piece as an icon that is built once and then refilled. Init sets the config row
 * and the grey, unworn look; SetInfo then switches to the worn item and its quality effect. Both
 * bind the parts and load the icon themselves, so they do not depend on Awake having run.
 */
#include "heroscreens/equipview/EquipNewSuitTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "framework/log/MDebug.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::EquipNew::View {

void EquipNewSuitTemplate::Awake() {
    Bind();
}

void EquipNewSuitTemplate::Bind() {
    if (!iconRoot) {
        Engine::SceneObject* root = gameObject()->Find("iconRoot");
        iconRoot = root ? root : gameObject();
    }
    if (!effect)
        effect = Engine::UIBinder(gameObject()).TryGet<EquipNewSuitEffect>("effect");
}

void EquipNewSuitTemplate::LoadGameResBigView() {
    // The icon is kept for the life of the piece, so later calls neither rebuild it nor clear the
    // root again.
    if (resBigView)
        return;
    Engine::SceneObject* root = iconRoot ? iconRoot.get() : gameObject();
    UI::TransformUtil::ClearChildren(root, true);
    UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(root);
    if (!icon)
        return;
    Engine::SceneObject* o = icon->gameObject();
    o->localPosition({0, 0, 0});
    o->localRotation(Engine::Quaternion::identity());
    o->localScale({1, 1, 1});
    icon->IsShowDetail = true;
    icon->equipNewRes.isSwitch = true;
    icon->Scale(IconScale);
    // The Ref covers a tap that arrives after the piece is gone.
    icon->onClickAction1 = [self = Engine::Ref<EquipNewSuitTemplate>(this)](UI::GameResBigView*) {
        EquipNewSuitTemplate* piece = self.get();
        if (piece && piece->onClick) {
            // Runs a copy, because the handler may replace onClick or destroy the piece, which
            // would destroy the function while it is running.
            auto click = piece->onClick;
            click(piece);
        }
    };
    resBigView = icon;
}

void EquipNewSuitTemplate::Init(std::shared_ptr<const Hero::Model::EquipNewData> row) {
    if (!row) {
        GameBase::MDebug::LogError("EquipNewSuitTemplate.Init: no equipment row");
        return;
    }
    Bind();
    equipNewData = std::move(row);
    equipID = equipNewData->newEquipID;
    // Drops the item of an earlier SetInfo, so a reused piece does not keep it beside the new row.
    equip = nullptr;
    LoadGameResBigView();
    if (UI::GameResBigView* icon = resBigView.get()) {
        icon->SetRecycleResData(Game::RecycleResData(Game::EGameResType::EQUIP, equipID, 1));
        icon->Equip(nullptr);
        icon->SetGray();
    }
    isHave = false;
    if (EquipNewSuitEffect* e = effect.get())
        e->Init();
}

void EquipNewSuitTemplate::SetInfo(std::shared_ptr<Hero::Model::EquipNewInfo> piece) {
    if (!piece)
        return;
    Bind();
    isHave = true;
    equip = std::move(piece);
    LoadGameResBigView();
    if (UI::GameResBigView* icon = resBigView.get()) {
        // The id from Init wins; without one (0) the item's own template id is used. The guid
        // below ties the icon to this very item and not just to its kind.
        Game::RecycleResData res(Game::EGameResType::EQUIP, equipID ? equipID : equip->TemplateId(), 1);
        res.guid = equip->guid;
        icon->SetRecycleResData(res);
        icon->Equip(equip);
        icon->SetNormal();
    }
    if (EquipNewSuitEffect* e = effect.get()) {
        e->Show(equip->Quality());
        e->gameObject()->localScale({EffectScale, EffectScale, 0});
    }
}

UI::GameResBigView* EquipNewSuitTemplate::ResBigView() const {
    return resBigView.get();
}

}  // namespace Zel::EquipNew::View
