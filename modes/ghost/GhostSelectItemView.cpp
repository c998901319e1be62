/*
 * Fills one selectable item row and reports taps on it. The parent screen calls SetInfo and
 * SetSelect; a tap goes through Click to that screen's ClickRes, which decides whether the row
 * becomes selected. The row therefore never changes its own mark.
 */
#include "modes/ghost/GhostSelectItemView.h"

#include "engine/ui/UIBinder.h"
#include "items/model/ItemInfo.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostSelectView.h"
#include "modes/ghost/GhostZhentuData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostSelectItemView::Awake() {
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
    Engine::UIBinder b(gameObject());
    transItemNode = b.Object("icon");
    selectIcon = b.Object("select");
    // These two nodes are looked up from the root by name; SetInfo shows one and hides the other.
    goChipNode = b.root()->Find("chip");
    goMainDescNode = b.root()->Find("main");
    lbItemName = b.TryGet<Engine::UILabel>("main/name");
    labelValue = b.TryGet<Engine::UILabel>("main/held");
    labelCount = b.TryGet<Engine::UILabel>("main/diagrams");
}

// Stores the item even when it is null, but then returns before touching the display. ClickRes
// ignores a row without an item.
void GhostSelectItemView::SetInfo(std::shared_ptr<Item::Model::ItemInfo> item) {
    m_item = std::move(item);
    if (!m_item)
        return;
    const Game::GameResData res(Game::EGameResType::ITEM, m_item->GetItemId(), m_item->m_uiCount);
    if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(transItemNode.get(), false)) {
        icon->isShowTip = false;
        icon->isEnabledCollider = true;
        icon->isShowCount = false;
        icon->Scale(80);
        icon->GameResData(res);
    }
    Text(labelValue, Language::GetLanguageById(WordHeld, m_item->m_uiCount));
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    // Either list may be null and then counts as 0. With 2 diagrams activated out of 5 in total,
    // the text receives 2 and 5.
    const auto* active = proxy ? proxy->GetActiveGhostMap(m_item->GetItemId()) : nullptr;
    const auto* all = Model::GhostZhentuData::GetToltalActiveGhostMapList(m_item->GetItemId());
    Text(labelCount,
         Language::GetLanguageById(WordDiagrams, active ? active->size() : 0, all ? all->size() : 0));
    Text(lbItemName, m_item->data ? m_item->data->NameWithColor() : std::string());
    Show(goMainDescNode, true);
    Show(goChipNode, false);
}

void GhostSelectItemView::SetSelect(bool on) {
    Show(selectIcon, on);
}

// The mark's active state is the only record of the selection in the row, so a missing mark reads
// as not selected.
bool GhostSelectItemView::Selected() const {
    const Engine::SceneObject* mark = selectIcon.get();
    return mark && mark->activeSelf();
}

// Finds the screen through the parents on each tap, so the row needs no stored pointer and does
// nothing outside such a screen.
void GhostSelectItemView::Click() {
    if (Engine::SceneObject* o = gameObject())
        if (auto* screen = o->GetComponentInParent<GhostSelectView>())
            screen->ClickRes(this);
}

}  // namespace Zel::Ghost::View
