/*
 * Builds a cell for each entry it is given, tracks which cells are chosen and hands the chosen
 * entries to the opener's callback on closing. For the EquipNew type, Open first groups plain
 * pieces of the same kind, so one cell can stand for several guids. A tap reaches SelectHandler,
 * which asks for a number when the group has more than one piece and then goes on to chooseItem,
 * where the limit is applied. All ways of closing end in RealClose, which delivers the result
 * once.
 */
#include "items/recycle/SelectItemView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Recycle::View {

using GameBase::Language::Language;

// Collects the widgets and registers the two close messages. "RealClose" must stay registered
// under this name, because CloseHandler passes it to the close animation as the message to end
// with.
void SelectItemView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    grid = parts.TryGet<Engine::UIGrid>("core/scrollView/grid");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    templateObject = gameObject()->Find("core/template");
    tutorialCloseBtn = gameObject()->Find("core/btnClose");
    confim = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    selectResList.clear();
    templetList.clear();
    templateDic.clear();
    gameResDataList.clear();
    if (confim)
        confim->text(Language::GetLanguageById(WordConfirm));
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Returns the strengthened or refined pieces first, each alone, then one entry per subId for the
// rest. It writes sameResCount on the shared entries themselves, so the opener's objects change
// too. With plain pieces A1, B, A2, where A1 and A2 share a subId, the result is A2 holding the
// guids of A2 and A1, then B holding its own.
std::vector<SelectItemView::Entry> SelectItemView::changeRecycleResDataList(const std::vector<Entry>& list) {
    const Hero::Model::EquipNewProxy* equips = Hero::Model::EquipNewProxy::instance;
    std::vector<Entry> worked;
    std::vector<Entry> rest;
    // The groups are formed anew on every opening; an entry shown before must not count its pieces twice.
    for (const Entry& e : list)
        if (e)
            e->sameResCount.clear();
    // Going backwards reverses the order within both parts and makes the last piece of a kind in
    // the list the one that represents its group.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const Entry& e = *it;
        if (!e)
            continue;
        auto piece = equips ? equips->GetEquipInfo(e->guid) : nullptr;
        // A piece the equipment model does not know, or a missing model, counts as unworked and
        // may be grouped.
        if (piece && (piece->EquipStrengthenLevel() != 0 || piece->EquipRefine() != 0)) {
            e->sameResCount.push_back(e->guid);
            worked.push_back(e);
        } else {
            rest.push_back(e);
        }
    }
    std::vector<Entry> grouped;
    for (const Entry& e : rest) {
        auto same = std::find_if(grouped.begin(), grouped.end(),
                                 [&](const Entry& g) { return g->subId == e->subId; });
        if (same != grouped.end()) {
            (*same)->sameResCount.push_back(e->guid);
        } else {
            // The representative's own guid goes in as well, so the size of sameResCount is the
            // full number of pieces and is 1 for a lone piece.
            e->sameResCount.push_back(e->guid);
            grouped.push_back(e);
        }
    }
    worked.insert(worked.end(), grouped.begin(), grouped.end());
    return worked;
}

// Set recycleType before calling this: it decides on grouping here and is copied to each cell.
// gameResDataList keeps the list as given, while the cells come from the grouped one.
void SelectItemView::Open(const std::vector<Entry>& list, uint32_t limit, bool close, SelectAction select,
                          const std::vector<uint64_t>& selectIDList, LimitAlertAction alert) {
    gameResDataList = list;
    limitCount = limit;
    isClose = close;
    selectAction = std::move(select);
    limitAlertAction = std::move(alert);
    const std::vector<Entry> cells =
        recycleType == Game::ERecycleType::EquipNew ? changeRecycleResDataList(list) : list;
    Engine::SceneObject* parent = grid ? grid->gameObject() : nullptr;
    if (templateObject && parent) {
        for (const Entry& entry : cells) {
            if (!entry)
                continue;
            Engine::SceneObject* o = Engine::SceneObject::Instantiate(templateObject.get(), parent);
            o->localPosition({0, 0, 0});
            o->localRotation(Engine::Quaternion::identity());
            o->localScale({1, 1, 1});
            o->SetActive(true);
            auto* cell = o->GetComponent<SelectItemTempletView>();
            if (!cell)
                continue;
            // Has to come before SetInfo, which reads the type to choose the count it shows.
            cell->recycleType = recycleType;
            cell->SetInfo(entry);
            templateDic[entry->guid] = cell;
            templetList.emplace_back(cell);
        }
    }
    if (grid)
        grid->Reposition();
    // The scroll position is reset after the grid has laid out the new cells, so that it works
    // from their final places.
    if (scrollView)
        scrollView->ResetPosition();
    // Hidden only after copying; the copies were switched on one by one above, so they stay
    // visible.
    if (templateObject)
        templateObject->SetActive(false);
    // These ids are matched against the entries' guids, not against templetID. An id without a
    // cell is skipped without notice.
    for (uint64_t id : selectIDList) {
        auto it = templateDic.find(id);
        if (it == templateDic.end() || !it->second)
            continue;
        selectResList.push_back(it->second);
        it->second->SetSelect(true);
    }
}

void SelectItemView::ShowEquipFateActivateCount(const Hero::Model::HeroInfo* hero) {
    for (auto& cell : templetList)
        if (cell)
            cell->ShowFateCount(hero);
}

// Searches by templetID, which is a subId or a guid depending on the resource type, and returns
// the first match in display order.
SelectItemTempletView* SelectItemView::Cell(uint64_t id) const {
    for (const auto& cell : templetList)
        if (cell && cell->templetID == id)
            return cell.get();
    return nullptr;
}

bool SelectItemView::IsChosen(const SelectItemTempletView* cell) const {
    return std::any_of(selectResList.begin(), selectResList.end(),
                       [cell](const auto& c) { return c.get() == cell; });
}

// The list entry and the mark are removed together, so that what the player sees matches what
// RealClose will return.
void SelectItemView::Unchoose(SelectItemTempletView* cell) {
    std::erase_if(selectResList, [cell](const auto& c) { return c.get() == cell; });
    cell->SetSelect(false);
}

void SelectItemView::SelectHandler(uint64_t id) {
    SelectItemTempletView* cell = Cell(id);
    if (!cell || !cell->CurrRes())
        return;
    // A group of three pieces opens the picker, and the choice continues in its callback; a single
    // piece goes straight to chooseItem with a count of 1.
    if (recycleType == Game::ERecycleType::EquipNew && cell->CurrRes()->sameResCount.size() > 1) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* picker =
            ui ? ui->Open<Item::View::ItemMultiUseView>(Item::View::ItemMultiUseView::PrefabPath) : nullptr;
        if (picker) {
            // The picker may outlive this list, so its callback holds a reference and checks it
            // before use.
            Engine::Ref<SelectItemView> self(this);
            picker->InitSelectItem(
                cell,
                [self](uint64_t guid, uint32_t n) {
                    if (SelectItemView* list = self.get())
                        list->chooseItem(guid, n);
                },
                false);
        }
        return;
    }
    // For types other than EquipNew the 0 tells chooseItem to leave recycleCount alone.
    chooseItem(id, recycleType == Game::ERecycleType::EquipNew ? 1 : 0);
}

// Applies one tap. With a limit of 1 the new cell replaces the old choice; with a higher limit a
// tap toggles the cell, and a full list accepts only removals.
void SelectItemView::chooseItem(uint64_t id, uint32_t count) {
    SelectItemTempletView* cell = Cell(id);
    if (!cell || !cell->CurrRes())
        return;
    if (count != 0)
        cell->CurrRes()->recycleCount = count;
    if (limitCount == 1) {
        // Cleared before the isEnough check, so a refused cell leaves nothing chosen and the size
        // test at the end does not close the list.
        selectResList.clear();
        if (cell->isEnough)
            selectResList.emplace_back(cell);
        else
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordNotEnough));
    } else if (selectResList.size() >= limitCount) {
        // With a limit of 3 and three cells chosen, tapping one of them brings the list down to
        // two, while tapping a fourth only calls the alert.
        if (IsChosen(cell))
            Unchoose(cell);
        else if (limitAlertAction)
            limitAlertAction();
    } else if (IsChosen(cell)) {
        Unchoose(cell);
    } else if (cell->isEnough) {
        selectResList.emplace_back(cell);
        cell->SetSelect(true);
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification(NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED,
                                  std::make_shared<uint32_t>(cell->CurrRes()->subId));
    } else {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNotEnough));
    }
    // Tested after each tap, so with isClose set the list closes on the tap that fills it;
    // otherwise it stays open for further changes.
    if (selectResList.size() == limitCount && isClose)
        RealClose();
}

void SelectItemView::CloseHandler() {
    if (!core) {
        RealClose();
        return;
    }
    // The closing proper is left to the "RealClose" message named here; without a core object to
    // animate, it is called directly above.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void SelectItemView::RealClose() {
    // The close animation and a close on reaching the limit may both end here: hand back once.
    if (m_closed)
        return;
    m_closed = true;
    // Passes on the entries, not the cells, so they remain valid for the opener after the cells
    // are gone. With nothing chosen, the callback still runs and gets an empty list.
    std::vector<Entry> chosen;
    for (const auto& cell : selectResList)
        if (cell && cell->CurrRes())
            chosen.push_back(cell->CurrRes());
    // Works on a copy, so the function stays alive while it runs even if the callback changes
    // selectAction.
    if (auto action = selectAction)
        action(chosen);
    // Checked after the callback, which may itself have opened or closed views: the path is closed
    // only if it still belongs to this object.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Recycle::View
