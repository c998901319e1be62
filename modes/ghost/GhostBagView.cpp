/*
 * Builds a sorted list of ghost item rows and keeps it in step with item removals and the coin
 * balance. Start hooks the two events, then InitItemList fetches the stacks, sorts them and has
 * CloneItemBtn make a row for each, recorded by item id in ghostBagDic. Proc_RemoveItem later uses
 * that map to refresh or drop single rows without building the list again. Because each relayout
 * resets the scroll, tempPositon and tempOffset carry the player's place in the list across it.
 */
#include "modes/ghost/GhostBagView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISort.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "modes/ghost/GhostBagItemView.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostController.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
// True when the stack holds at least pointComItemVal of the item: with a value of 30, a count of
// 30 passes and 29 does not. A value of 0 means the item never counts as combinable, whatever its
// count.
bool Combinable(const GhostBagView::ItemStack& item) {
    return item && item->data && item->data->pointComItemVal != 0 &&
           item->m_uiCount >= item->data->pointComItemVal;
}
// A stack that is null or has no table data ranks as quality 0.
uint32_t Quality(const GhostBagView::ItemStack& item) {
    return item && item->data ? static_cast<uint32_t>(item->data->quality) : 0;
}
Engine::UIPanel* PanelOf(Engine::UIScrollView* sc) {
    return sc && sc->gameObject() ? sc->gameObject()->GetComponent<Engine::UIPanel>() : nullptr;
}
}  // namespace

void GhostBagView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickBatchResolve", [this](const M&) { ClickBatchResolve(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    // Closing depends on this name: ClickClose hands the same string to the close animation, so
    // both must change together.
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    itemBagView = b.Object("core/rowTemplate");
    gridItemList = b.Object("core/list/grid");
    scrollViewItemList = b.TryGet<Engine::UIScrollView>("core/list");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
    ghostNameLabel = b.TryGet<Engine::UILabel>("core/ghostName");
    ghostCoinLabel = b.TryGet<Engine::UILabel>("core/ghostCoin");
    batchResolveLabel = b.TryGet<Engine::UILabel>("core/btnBatch/Label");
}

void GhostBagView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(titleLabel, Language::GetLanguageById(WordTitle));
    Text(batchResolveLabel, Language::GetLanguageById(WordBatch));
    Text(ghostNameLabel, Language::GetLanguageById(WordGhostName));
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
        // The flag records that the handler was really added, so OnDestroy removes just what Start
        // hooked.
        items->Event_RemoveItemHandler.Add(this, &GhostBagView::Proc_RemoveItem);
        m_itemsHooked = true;
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game) {
        game->setBaseResHandler.Add(this, &GhostBagView::UpdateGhostCoin);
        m_gameHooked = true;
    }
    // The balance is read once by hand, since the event reports later changes only. Without a
    // player record it shows 0.
    const uint32_t coins = game && game->playerInfo() ? game->GetBaseRes(Game::EBaseResType::GhostCoin) : 0;
    UpdateGhostCoin(Game::EBaseResType::GhostCoin, coins, coins);
    InitItemList();
}

void GhostBagView::OnDestroy() {
    // The proxy is looked up again because it may be gone by the time the view is destroyed.
    if (m_itemsHooked)
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
            items->Event_RemoveItemHandler.Remove(this, &GhostBagView::Proc_RemoveItem);
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &GhostBagView::UpdateGhostCoin);
}

void GhostBagView::UpdateGhostCoin(Game::EBaseResType type, uint32_t, uint32_t newValue) {
    if (type == Game::EBaseResType::GhostCoin)
        Text(ghostCoinLabel, std::to_string(newValue));
}

// Each rule decides only when the ones before it tie. A combinable stack of 10 with quality 2
// comes before a stack of 50 with quality 5 that is not combinable. Counts are compared and not
// subtracted, because 3 - 5 would wrap to a huge unsigned value.
int GhostBagView::SortItem(const ItemStack& a, const ItemStack& b) {
    const bool ca = Combinable(a), cb = Combinable(b);
    if (ca != cb)
        return ca ? -1 : 1;
    if (Quality(a) != Quality(b))
        return Quality(a) > Quality(b) ? -1 : 1;
    const uint32_t na = a ? a->m_uiCount : 0, nb = b ? b->m_uiCount : 0;
    return na == nb ? 0 : na > nb ? -1 : 1;
}

void GhostBagView::Relayout() {
    if (Engine::SceneObject* g = gridItemList.get())
        if (auto* grid = g->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    if (Engine::UIScrollView* sc = scrollViewItemList.get())
        sc->ResetPosition();
}

void GhostBagView::InitItemList() {
    const auto& pages = Game::GameData::GetGameData().bagGhostTypeArr;
    const uint32_t page = pages.empty() ? static_cast<uint32_t>(Game::EItemPageType::Ghost) : pages[0];
    std::vector<ItemStack> list;
    // The page number becomes a one-bit mask, so page 3 asks for mask 8. A page of 32 or more
    // would be an undefined shift and leaves the list empty instead.
    if (const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance(); items && page < 32)
        list = items->GetItemInfoList(1u << page);
    Engine::UIStableSort(list, &GhostBagView::SortItem);
    for (const ItemStack& item : list) CloneItemBtn(itemBagView.get(), item);
    Relayout();
    // Recorded after the layout, as the resting place of the list. Proc_RemoveItem takes a
    // tempPositon other than zero as the sign that this has run.
    if (Engine::UIScrollView* sc = scrollViewItemList.get()) {
        tempPositon = sc->gameObject()->position();
        if (Engine::UIPanel* p = PanelOf(sc))
            tempOffset = p->clipOffset();
    }
    // CloneItemBtn switches the template on for copying, so it is hidden once all rows exist. This
    // also covers an empty list, where no copy was made.
    Show(itemBagView, false);
}

void GhostBagView::CloneItemBtn(Engine::SceneObject* prototype, const ItemStack& item) {
    if (!prototype || !item) {
        GameBase::MDebug::LogError("Clone item btn failed: null item info.");
        return;
    }
    // The template must be visible before it is copied, or the new rows would start hidden.
    Show(prototype, true);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(prototype, gridItemList.get());
    copy->name("item" + std::to_string(item->GetItemId()));
    copy->localPosition(Engine::Vector3::zero());
    copy->localScale({1, 1, 1});
    copy->localRotation(Engine::Quaternion::identity());
    if (auto* row = copy->GetComponent<GhostBagItemView>()) {
        row->SetTempletValue(item, false);
        // An id keeps one row: when a second stack with the same id arrives, the earlier row is
        // destroyed and the map points to the new one.
        if (auto old = ghostBagDic.find(item->GetItemId()); old != ghostBagDic.end())
            if (GhostBagItemView* previous = old->second.get(); previous && previous != row)
                Engine::SceneObject::Destroy(previous->gameObject());
        ghostBagDic[item->GetItemId()] = row;
    }
}

// Uses the removed records for their ids alone and asks ItemProxy what is still held. A row whose
// item remains is refilled in its present place, as SortItem is not run again; otherwise the row
// is deleted.
void GhostBagView::Proc_RemoveItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& removed) {
    Engine::UIScrollView* sc = scrollViewItemList.get();
    Engine::UIPanel* panel = PanelOf(sc);
    const bool recorded = !(tempPositon == Engine::Vector3::zero());
    // The player may have scrolled since the last record, so the current place is taken before
    // Relayout resets it.
    if (recorded && sc) {
        tempPositon = sc->gameObject()->position();
        if (panel)
            tempOffset = panel->clipOffset();
    }
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    for (const Protocol::ItemInfo& record : removed) {
        auto it = ghostBagDic.find(record.templateid());
        // Skips items that have no row here, and a repeated id whose row an earlier record already
        // deleted.
        if (it == ghostBagDic.end())
            continue;
        GhostBagItemView* row = it->second.get();
        ItemStack held = items ? items->GetItemInfo(record.templateid()) : nullptr;
        if (held && row) {
            row->SetTempletValue(held, false);
        } else {
            if (row)
                Engine::SceneObject::DestroyImmediate(row->gameObject());
            // Erasing is fine inside this loop, since it walks the removed records and not the
            // map.
            ghostBagDic.erase(it);
        }
    }
    Relayout();
    // The position and the clip offset are put back together: one places the list, the other the
    // window it is seen through, and they must match.
    if (recorded && sc) {
        sc->gameObject()->position(tempPositon);
        if (panel)
            panel->clipOffset(tempOffset);
    }
    if (sc) {
        tempPositon = sc->gameObject()->position();
        if (panel)
            tempOffset = panel->clipOffset();
    }
}

std::vector<GhostBagItemView*> GhostBagView::Rows() const {
    std::vector<GhostBagItemView*> out;
    if (const Engine::SceneObject* g = gridItemList.get())
        if (const auto* grid = g->GetComponent<Engine::UIGrid>())
            for (Engine::SceneObject* child : grid->GetChildList())
                if (auto* row = child->GetComponent<GhostBagItemView>())
                    out.push_back(row);
    return out;
}

void GhostBagView::ClickBatchResolve() {
    if (Controller::GhostController* c = Controller::GhostController::Instance())
        c->DoGetCanResolveList();
}

void GhostBagView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostBagView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
