/*
 * Fills one row of the ghost bag and turns its two button messages into the info and resolve
 * screens. SetTempletValue has to come first: it stores the shared item that UpdateCount and both
 * click methods read, and each of them returns at once while no item is stored. A row can be
 * filled again with another stack, and the icon is then reused with new data.
 */
#include "modes/ghost/GhostBagItemView.h"

#include "engine/ui/UIBinder.h"
#include "items/model/ItemController.h"
#include "items/model/ItemInfo.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostResolveView.h"
#include "modes/ghost/GhostZhentuData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostBagItemView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickDes", [this](const M&) { ClickDes(); });
    RegisterMessage("ClickResolve", [this](const M&) { ClickResolve(); });
    Engine::UIBinder b(gameObject());
    iconRoot = b.Object("icon");
    labelName = b.TryGet<Engine::UILabel>("name");
    labelCount = b.TryGet<Engine::UILabel>("count");
    labelActiveMap = b.TryGet<Engine::UILabel>("activeMap");
}

void GhostBagItemView::SetTempletValue(std::shared_ptr<Item::Model::ItemInfo> item, bool isShowName) {
    _itemInfo = std::move(item);
    if (!_itemInfo)
        return;
    const Game::GameResData res(Game::EGameResType::ITEM, _itemInfo->GetItemId(), _itemInfo->m_uiCount);
    // The icon is built on the first fill and kept, so isShowName and the settings below take
    // effect from the call that creates it. Later fills go straight to the data further down.
    if (!resBigView.get()) {
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), false);
        if (UI::GameResBigView* icon = resBigView.get()) {
            icon->isShowName = isShowName;
            icon->isShowCount = true;
            Common::GhostIconName(icon, 105);
            icon->isShowTip = true;
            icon->nameYOffset = -74;
            icon->isShowNeed = true;
        }
    }
    if (Engine::SceneObject* o = gameObject()) {
        UI::UIUtil::SetText(o->Find("ButtonView/Label"), Language::GetLanguageById(WordDetails));
        UI::UIUtil::SetText(o->Find("ButtonResolve/Label"), Language::GetLanguageById(WordResolve));
    }
    Text(labelName, UI::GameResUtil::GetGameResColorName(res));
    if (UI::GameResBigView* icon = resBigView.get()) {
        icon->IsShowRedPoint(false);
        icon->GameResData(res);
        icon->IsShowSelectFrame(false);
    }
    // An item without table data falls to tab 0.
    m_tabIndex = _itemInfo->data ? static_cast<uint32_t>(_itemInfo->data->pageSign) : 0;
    UpdateCount();
}

// Reads the count from the stored item and the diagram figures by item id. A null list counts as
// 0, so an item with 2 of its 5 diagrams active passes 2 and 5, and one with no lists passes 0 and
// 0.
void GhostBagItemView::UpdateCount() {
    if (!_itemInfo)
        return;
    Text(labelCount, Language::GetLanguageById(WordHeld, _itemInfo->m_uiCount));
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    const auto* active = proxy ? proxy->GetActiveGhostMap(_itemInfo->GetItemId()) : nullptr;
    const auto* all = Model::GhostZhentuData::GetToltalActiveGhostMapList(_itemInfo->GetItemId());
    Text(labelActiveMap,
         Language::GetLanguageById(WordDiagrams, active ? active->size() : 0, all ? all->size() : 0));
}

void GhostBagItemView::ClickDes() {
    if (!_itemInfo)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* info = ui->Open<GhostInfoView>(GhostInfoView::PrefabPath))
            info->SetGhostData(*_itemInfo);
}

void GhostBagItemView::ClickResolve() {
    if (!_itemInfo)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view = ui ? ui->Open<GhostResolveView>(GhostResolveView::PrefabPath) : nullptr;
    if (!view)
        return;
    const uint32_t id = _itemInfo->GetItemId();
    // The callback holds the id by value and not the row, so it can still run after the row is
    // destroyed. The n <= 0 test must stay ahead of the cast, which would turn -1 into 4294967295.
    view->SetData(*_itemInfo, WordResolveTitle, [id](int32_t n) {
        if (n <= 0)
            return;
        if (Item::Controller::ItemController* c = Item::Controller::ItemController::Instance())
            c->SendMsg_C2S_CompoundItem(id, static_cast<uint32_t>(n), ResolveOperation);
    });
}

}  // namespace Zel::Ghost::View
