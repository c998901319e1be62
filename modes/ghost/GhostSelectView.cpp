/*
 * Lets the player pick owned items up to a limit and totals the coins they would yield. Init
 * builds a row per item and copies the preselection into currSelectResDic, the map that holds the
 * selection from then on. Each tap reaches ClickRes, which updates that map together with the
 * row's mark and then the total. ClickConfrimHandler passes a copy of the map to the caller's
 * callback.
 */
#include "modes/ghost/GhostSelectView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "items/model/ItemInfo.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostSelectItemView.h"
#include "ui/Alert.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostSelectView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickConfrimHandler", [this](const M&) { ClickConfrimHandler(); });
    RegisterMessage("CloseHandler", [this](const M&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    grid = b.Object("core/list/grid");
    templ = b.Object("core/rowTemplate");
    scrollView = b.TryGet<Engine::UIScrollView>("core/list");
    title = b.TryGet<Engine::UILabel>("core/title");
    confimLabel = b.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    currGet = b.TryGet<Engine::UILabel>("core/yield");
}

// Only the fixed caption is written here; the title and the rows come from Init.
void GhostSelectView::Start() {
    Text(confimLabel, Language::GetLanguageById(WordConfirm));
}

// Can be called again: it replaces the limit, callback and rows, and starts the selection anew
// from the preselection.
void GhostSelectView::Init(const std::vector<ItemStack>& items, const std::string& titleText,
                           std::function<void(const SelectDic&)> callback, const SelectDic& preselection,
                           uint32_t limit, bool closeWhenFull) {
    isClose = closeWhenFull;
    limitCount = limit;
    defaultSelectResDic = preselection;
    Show(templ, false);
    Text(title, titleText);
    clickActionHandler = std::move(callback);
    UI::TransformUtil::ClearChildren(grid.get(), true);
    // The grid's children have just been cleared, so the Refs to the old rows are dropped with
    // them.
    templateList.clear();
    Engine::SceneObject* prototype = templ.get();
    Engine::SceneObject* parent = grid.get();
    for (const ItemStack& item : items) {
        // Null items get no row, and without a template or grid no rows are made at all, though
        // the selection and total are still set up.
        if (!prototype || !parent || !item)
            continue;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(prototype, parent);
        copy->name("item" + std::to_string(item->GetItemId()));
        copy->SetActive(true);
        auto* row = copy->GetComponent<GhostSelectItemView>();
        if (!row)
            continue;
        row->SetInfo(item);
        bool preselected = false;
        // Compares the item pointers and not the ids, so a row is marked only if the preselection
        // holds the same item object.
        for (const auto& [key, value] : defaultSelectResDic)
            if (value == item)
                preselected = true;
        row->SetSelect(preselected);
        templateList.emplace_back(row);
    }
    if (parent)
        if (auto* g = parent->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (Engine::UIScrollView* sc = scrollView.get())
        sc->ResetPosition();
    // Null entries of the preselection are left out, so they take up no place under the limit.
    currSelectResDic.clear();
    for (const auto& [key, value] : defaultSelectResDic)
        if (value)
            currSelectResDic[key] = value;
    SetGetCount();
}

// Adds up the first decompose entry times the held count of each item, in 64 bits. An item
// yielding 20 with 3 held adds 60, and one yielding 5 with 2 held adds 10, for 70. Items without
// data or a decompose entry add nothing.
uint64_t GhostSelectView::SetGetCount() {
    uint64_t sum = 0;
    for (const auto& [key, item] : currSelectResDic)
        if (item && item->data && !item->data->decomposeList.empty())
            sum += static_cast<uint64_t>(item->data->decomposeList[0].count) * item->m_uiCount;
    Text(currGet, Language::GetLanguageById(WordYield, sum));
    return sum;
}

// Works as a switch: a tap on a selected row removes it, and a tap on another row adds it if there
// is room.
void GhostSelectView::ClickRes(GhostSelectItemView* row) {
    if (!row || !row->itemInfo())
        return;
    const ItemStack& item = row->itemInfo();
    // Removal is tried before the limit is looked at, so a full selection can still be reduced.
    // The return straight after the erase matters, as the iterator is no longer valid.
    for (auto it = currSelectResDic.begin(); it != currSelectResDic.end(); ++it)
        if (it->second == item) {
            row->SetSelect(false);
            currSelectResDic.erase(it);
            SetGetCount();
            return;
        }
    // With a limit of 2, a third pick finds a size of 2, gets the error message and leaves the
    // selection as it is. A limit of 0 refuses every pick.
    if (currSelectResDic.size() < limitCount) {
        row->SetSelect(true);
        // Selected under its item id, the id the batch request sends.
        currSelectResDic[item->GetItemId()] = item;
    } else {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordFull, limitCount));
    }
    SetGetCount();
    if (currSelectResDic.size() == limitCount && isClose)
        RealClose();
}

void GhostSelectView::ClickConfrimHandler() {
    if (clickActionHandler) {
        // The callback gets a copy, so whatever it does to this view's map can't change the
        // selection it is reading.
        const SelectDic selection = currSelectResDic;
        clickActionHandler(selection);
    }
    RealClose();
}

// Leaves without calling the callback and uses the full-screen form of the closing animation.
void GhostSelectView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void GhostSelectView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
