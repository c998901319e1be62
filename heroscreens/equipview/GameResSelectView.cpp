/*
 * Lets the player mark bag entries in a list and returns them to the opener by slot number. Init
 * copies the opener's selection, builds one row per entry and seeds the current pick; taps go
 * through ClickRes, which adds or removes an entry and refreshes the experience total. Closing
 * goes from CloseHandler to RealClose, while the result is delivered in OnDestroy. Two maps
 * matter: the opener's selection stays fixed and reserves slots, the current one changes with the
 * taps.
 */
#include "heroscreens/equipview/GameResSelectView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/IBagItemInfo.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "heroscreens/equipview/GameResTemplate.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;

void GameResSelectView::Awake() {
    Bind();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void GameResSelectView::Start() {
    if (Engine::UILabel* l = confimLabel.get())
        l->text(Language::GetLanguageById(WordConfirm));
}

void GameResSelectView::OnDestroy() {
    // The pick reaches the opener however the dialog went away.
    if (clickActionHandler) {
        // Moved out and cleared before the call, so the action runs once even if it leads back
        // here. The map is passed by reference and dies with this view, so a receiver that needs
        // it later has to copy it.
        Action action = std::move(clickActionHandler);
        clickActionHandler = nullptr;
        action(currSelectResDic);
    }
}

// Init calls this as well as Awake, so it can fill the texts and rows whichever comes first.
void GameResSelectView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    templateRow = gameObject()->Find("core/template");
    scrollView = gameObject()->Find("core/scrollView");
    grid = gameObject()->Find("core/scrollView/grid");
    title = parts.TryGet<Engine::UILabel>("core/title");
    currGet = parts.TryGet<Engine::UILabel>("core/currGet");
    currNeed = parts.TryGet<Engine::UILabel>("core/currNeed");
    confimLabel = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
}

// Gives 0 when the proxy is missing, when the identity matches no owned piece, or when the piece
// has no data row.
uint32_t GameResSelectView::Experience(const Game::IBagItemInfo& entry) {
    Hero::Model::EquipNewProxy* proxy = Hero::Model::EquipNewProxy::instance;
    auto piece = proxy ? proxy->GetEquipInfo(entry.GetItemIdentity()) : nullptr;
    return piece && piece->data ? piece->data->experience : 0;
}

void GameResSelectView::Init(const std::vector<Entry>& itemList, const std::string& titleStr,
                             BagNew::Model::ITabInfo* tab, Action action, int32_t selectIndex,
                             const Selection& currentSelection, uint32_t limit, uint32_t upgradeNeedCount,
                             bool isSelectFinshClose) {
    Bind();
    defaultIndex = selectIndex;
    isClose = isSelectFinshClose;
    limitCount = limit;
    defaultSelectResDic = currentSelection;
    if (Engine::UILabel* l = currNeed.get())
        l->text(Language::GetLanguageById(WordNeed, upgradeNeedCount));
    if (templateRow)
        templateRow->SetActive(false);
    if (Engine::UILabel* l = title.get())
        l->text(titleStr);
    clickActionHandler = std::move(action);
    // The references go before the row objects they point to are cleared from the grid.
    templateList.clear();
    if (Engine::SceneObject* g = grid.get())
        UI::TransformUtil::ClearChildren(g, true);
    for (const Entry& entry : itemList) {
        if (!templateRow || !grid || !entry)
            break;
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(templateRow.get(), grid.get());
        o->SetActive(true);
        auto* row = o->GetComponent<GameResTemplate>();
        if (!row)
            continue;
        row->SetInfo(tab, entry, selectIndex);
        // Holds a reference that can turn null instead of a bare pointer, so a tap arriving after
        // the view is gone does nothing.
        row->onClick = [self = Engine::Ref<GameResSelectView>(this)](GameResTemplate* tapped) {
            if (GameResSelectView* view = self.get())
                view->ClickRes(tapped);
        };
        bool chosen = false;
        // Compares pointers, not contents: an entry shows as chosen when the list and the opener's
        // selection share the same object.
        for (const auto& [key, value] : defaultSelectResDic) chosen = chosen || value == entry;
        row->SetSelect(chosen);
        templateList.emplace_back(row);
    }
    if (Engine::SceneObject* g = grid.get())
        if (auto* layout = g->GetComponent<Engine::UIGrid>())
            layout->Reposition();
    if (Engine::SceneObject* s = scrollView.get())
        if (auto* scroll = s->GetComponent<Engine::UIScrollView>())
            scroll->ResetPosition();
    // Null entries are dropped here, so the size compared with the limit counts real picks.
    currSelectResDic.clear();
    for (const auto& [key, value] : defaultSelectResDic)
        if (value)
            currSelectResDic[key] = value;
    SetGetCount();
}

void GameResSelectView::ClickRes(GameResTemplate* row) {
    if (!row || !row->ObjInfo())
        return;
    const Entry& entry = row->ObjInfo();
    // A tap on a chosen entry takes it back. The erase invalidates the iterator, so the method
    // returns straight after.
    for (auto it = currSelectResDic.begin(); it != currSelectResDic.end(); ++it)
        if (it->second == entry) {
            row->SetSelect(false);
            currSelectResDic.erase(it);
            SetGetCount();
            return;
        }
    // Also stops a limit of 0 here, before the modulo below would divide by it.
    if (currSelectResDic.size() >= limitCount) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordFull, limitCount));
        SetGetCount();
        return;
    }
    int32_t key = -1;
    // An entry the opener had already placed returns to its old slot, even after being unmarked.
    for (const auto& [k, value] : defaultSelectResDic)
        if (value == entry)
            key = k;
    // Tries each slot once, starting at defaultIndex and wrapping round: with limit 5 and index 3
    // the order is 3, 4, 0, 1, 2. Slots in the opener's selection are passed over even while their
    // entry is unmarked, so that the entry can still come back.
    for (int32_t i = defaultIndex; key < 0 && i < defaultIndex + static_cast<int32_t>(limitCount); ++i) {
        const int32_t k = i % static_cast<int32_t>(limitCount);
        if (!currSelectResDic.contains(k) && !defaultSelectResDic.contains(k))
            key = k;
    }
    // Every free slot is kept for the opener's own pieces: the pick is refused rather than marked for
    // nothing.
    if (key < 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordFull, limitCount));
        return;
    }
    row->SetSelect(true);
    currSelectResDic[key] = entry;
    SetGetCount();
    // Closes after the pick is stored, so the last entry is part of what OnDestroy hands over.
    if (isClose && currSelectResDic.size() == limitCount)
        CloseHandler();
}

// Adds up the whole pick afresh after each change, so no running total can drift from the map.
void GameResSelectView::SetGetCount() {
    uint32_t sum = 0;
    for (const auto& [key, value] : currSelectResDic)
        if (value)
            sum += Experience(*value);
    if (Engine::UILabel* l = currGet.get())
        l->text(Language::GetLanguageById(WordGet, sum));
}

void GameResSelectView::CloseHandler() {
    if (Engine::SceneObject* c = core.get()) {
        UI::UIUtil::PlayCloseViewAni(c, gameObject(), "RealClose", UI::UIUtil::EViewAniType::FullScreenView);
        return;
    }
    RealClose();
}

void GameResSelectView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::EquipNew::View
