/*
 * Shows the player's seeds as a scrolling grid with a detail panel, and sows the selected one.
 * Start takes the list from the proxy, sorts it and builds a limited number of cells, which the
 * wrap refills as rows scroll. The selection is kept as a seed id in m_uiSelectItemID, because a
 * cell can stand for different seeds over time; currSelectItem only remembers which cell carries
 * the highlight. The use button sends seed and ground to PlantControl and closes the view.
 */
#include "modes/plant/PlantBagView.h"

#include <cstdlib>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISort.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "guide/newhand/NewHandController.h"
#include "items/itembag/ItemWrap.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantProxy.h"
#include "modes/plant/PlantUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Plant::View {

using GameBase::Language::Language;
using Model::PlantProxy;
using SeedPtr = std::shared_ptr<Model::SeedsInfo>;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// A seed without its table row counts as quality 0, so it sorts behind seeds of higher quality
// instead of failing.
uint32_t Quality(const SeedPtr& s) {
    return s && s->data ? static_cast<uint32_t>(s->data->quality) : 0;
}
}  // namespace

// The messages are registered under the names the buttons and the closing animation send, so
// renaming one here breaks its link. Grid and wrap are two components of the same node. A part
// that is not found leaves its field null, and later uses test for that.
void PlantBagView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickUseBtn", [this](const M&) { ClickUseBtn(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder p(self);
    core = self->Find("core");
    m_gdItemList = p.TryGet<Engine::UIGrid>("core/list/grid");
    m_svItemList = p.TryGet<Engine::UIScrollView>("core/list");
    itemWrap = p.TryGet<Item::View::ItemWrap>("core/list/grid");
    m_T_ItemBtn = p.TryGet<UI::ItemBtnView>("core/itemTemplate");
    m_spItemInfoWin = self->Find("core/info");
    m_btnUse = p.TryGet<Engine::UIButton>("core/info/btnUse");
    iconRoot = self->Find("core/info/icon");
    m_noSeedLabel = p.TryGet<Engine::UILabel>("noSeed");
    m_lbItemName = p.TryGet<Engine::UILabel>("core/info/name");
    m_lbItemCount = p.TryGet<Engine::UILabel>("core/info/count");
    m_lbItemDes = p.TryGet<Engine::UILabel>("core/info/des");
    m_lbChipItemNeedCnt = p.TryGet<Engine::UILabel>("core/info/need");
    m_lbChipCount = p.TryGet<Engine::UILabel>("core/info/chipCount");
    restric = p.TryGet<Engine::UILabel>("core/info/restrict");
    m_lbUse = p.TryGet<Engine::UILabel>("core/info/btnUse/Label");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &PlantBagView::Proc_PlayerLvUp);
        m_hooked = true;
    }
}

void PlantBagView::OnDestroy() {
    // The handler is removed only if Awake really added it, and only while the game proxy still
    // exists.
    if (m_hooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &PlantBagView::Proc_PlayerLvUp);
}

// The list must be sorted before the cells are built, since its first entry becomes the selection.
// Old children are destroyed from the last to the first, so a removal does not shift the indexes
// still to be visited.
void PlantBagView::Start() {
    Show(m_T_ItemBtn, false);
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Label(m_lbChipItemNeedCnt, Language::GetLanguageById(WordNeed));
    Label(m_lbUse, Language::GetLanguageById(WordUse));
    Show(m_spItemInfoWin, false);
    PlantProxy* proxy = PlantProxy::Instance();
    currPageItemListTemp = proxy ? proxy->GetSeedInfoList() : std::vector<SeedPtr>();
    SortItem(currPageItemListTemp);
    if (!currPageItemListTemp.empty()) {
        // With seeds the core sits at x 0; without any it moves to x -195 and the no-seed label
        // appears.
        if (Engine::SceneObject* c = core.get())
            c->localPosition({0, -3, 0});
        Show(m_noSeedLabel, false);
    } else {
        if (Engine::SceneObject* c = core.get())
            c->localPosition({-195, -3, 0});
        Show(m_noSeedLabel, true);
        Label(m_noSeedLabel, Language::GetLanguageById(WordNoSeeds));
    }
    // Nothing of an earlier list stays under the grid; the template stays hidden.
    if (Engine::SceneObject* grid = m_gdItemList ? m_gdItemList->gameObject() : nullptr)
        for (int i = grid->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(grid->GetChild(i));
    Show(m_T_ItemBtn, false);
    CreateCells();
}

// The seed the newcomer guide asks for comes first, then higher quality, then the larger count. If
// the guide wants seed 7 of quality 1, and seeds 5 and 9 share quality 4 with counts 2 and 6, the
// order is 7, 9, 5.
void PlantBagView::SortItem(std::vector<SeedPtr>& list) {
    const auto* guide = NewHand::Controller::NewHandController::instance;
    const uint32_t forced = guide ? guide->SpeicificItemID() : 0;
    Engine::UIStableSort(list, [forced](const SeedPtr& a, const SeedPtr& b) {
        if (forced != 0) {
            const bool fa = a && a->SeedId() == forced, fb = b && b->SeedId() == forced;
            if (fa != fb)
                return fa ? -1 : 1;
        }
        if (Quality(a) != Quality(b))
            return Quality(a) > Quality(b) ? -1 : 1;
        const uint32_t ca = a ? a->m_seedCount : 0, cb = b ? b->m_seedCount : 0;
        // Equal seeds compare as 0, and the stable sort then keeps them in the proxy's order.
        return ca == cb ? 0 : ca > cb ? -1 : 1;
    });
}

void PlantBagView::CreateCells() {
    Engine::SceneObject* grid = m_gdItemList ? m_gdItemList->gameObject() : nullptr;
    if (itemWrap)
        itemWrap->ClearChilds();
    else if (grid)
        for (const auto& child : grid->children()) Engine::SceneObject::Destroy(child.get());
    // The references to the old cells and the old highlight are dropped before the empty check, so
    // an empty list leaves none behind.
    currShowItemObjectList.clear();
    currSelectItem = nullptr;
    if (currPageItemListTemp.empty())
        return;
    // The selected id is set before the cells are filled, because OnInitializeItem compares each
    // seed with it to place the highlight.
    m_uiSelectItemID = currPageItemListTemp.front()->SeedId();
    ResetItemInfo(currPageItemListTemp.front());
    Show(m_spItemInfoWin, true);
    Engine::SceneObject* templ = m_T_ItemBtn ? m_T_ItemBtn->gameObject() : nullptr;
    if (!templ || !grid) {
        GameBase::MDebug::LogError("Clone item btn failed: null item info.");
        return;
    }
    // Only this many objects are made, however long the list is; the wrap reuses them for the
    // remaining seeds.
    const size_t cells = std::min(currPageItemListTemp.size(), MaxCells);
    for (size_t k = 0; k < cells; ++k) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid);
        copy->name("item" + std::to_string(k));
        copy->localPosition(Engine::Vector3::zero());
        copy->localScale({1, 1, 1});
        copy->SetActive(true);
        currShowItemObjectList.emplace_back(copy);
        auto* cell = copy->GetComponent<UI::ItemBtnView>();
        if (!cell)
            continue;
        // The callback holds engine references, not raw pointers, so a click after the bag is gone
        // does nothing. It passes the cell and not a seed, since the cell may have been refilled
        // by then.
        if (auto* button = copy->GetComponent<Engine::UIButton>())
            button->onClick.Add(
                copy, [self = Engine::Ref<PlantBagView>(this), c = Engine::Ref<UI::ItemBtnView>(cell)] {
                    if (PlantBagView* bag = self.get())
                        bag->ClickItemBtn(c.get());
                });
    }
    if (m_gdItemList)
        m_gdItemList->Reposition();
    if (m_svItemList)
        m_svItemList->ResetPosition();
    // The cells stand for every seed: the wrap moves the rows that scroll out to the other end and fills
    // them again.
    const int count = static_cast<int>(currPageItemListTemp.size());
    if (itemWrap) {
        itemWrap->ShowList(count, PerRow, [this](Engine::SceneObject* cell, int wrapIndex, int realIndex) {
            OnInitializeItem(cell, wrapIndex, realIndex);
        });
        return;
    }
    // Without a wrap each cell is filled once, using the same column and negative row numbers.
    // Were PerRow 4, cell 6 would be column 2 of row -1. Seeds beyond the cells made are then not
    // shown.
    for (size_t k = 0; k < currShowItemObjectList.size(); ++k)
        OnInitializeItem(currShowItemObjectList[k].get(), static_cast<int>(k % PerRow),
                         -static_cast<int>(k / PerRow));
}

// Turns a cell's column and row into a list index. Rows count downwards as negative numbers, hence
// the absolute value: were PerRow 4, realIndex -2 and wrapIndex 1 would give 2 * 4 + 1 = 9.
void PlantBagView::OnInitializeItem(Engine::SceneObject* cell, int wrapIndex, int realIndex) {
    const size_t index =
        static_cast<size_t>(std::abs(realIndex)) * PerRow + static_cast<size_t>(wrapIndex) % PerRow;
    auto* view = cell ? cell->GetComponent<UI::ItemBtnView>() : nullptr;
    if (index >= currPageItemListTemp.size() || !view)
        return;
    const SeedPtr& seed = currPageItemListTemp[index];
    if (!seed)
        return;
    const bool selected = seed->SeedId() == m_uiSelectItemID;
    // The highlight follows the seed: when the selected seed scrolls back into another cell, that
    // cell becomes the one to clear on the next click.
    if (selected)
        currSelectItem = view;
    view->SetSelected(selected);
    view->SetSeedTempletValue(seed, false);
}

// A seed without its table row leaves the panel as it was. The large icon is created on first use
// and afterwards only given new data.
void PlantBagView::ResetItemInfo(const SeedPtr& seed) {
    if (!seed || !seed->data)
        return;
    const Game::GameResData res(Game::EGameResType::Seed, seed->SeedId(), seed->m_seedCount);
    if (!resBigView.get())
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (UI::GameResBigView* icon = resBigView.get()) {
        icon->GameResData(res);
        icon->Scale(107);
    }
    Label(m_lbItemName, UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(seed->data->quality),
                                                       Language::GetLanguageById(seed->data->wordsID)));
    Label(m_lbItemCount, Language::GetLanguageById(WordCount, seed->m_seedCount));
    Label(m_lbItemDes, Language::GetLanguageById(seed->data->desWordsID));
    Show(m_lbChipItemNeedCnt, false);
    Show(m_lbChipCount, false);
    const std::string text = PlantUtil::GetSeedRestric(seed->data.get());
    Label(restric, text);
    // An empty restriction text hides its label; the use button is shown in either case.
    Show(restric, !text.empty());
    Show(m_btnUse, true);
}

void PlantBagView::ClickItemBtn(UI::ItemBtnView* cell) {
    PlantProxy* proxy = PlantProxy::Instance();
    // The seed is looked up by the id the cell holds now, so a refilled cell selects what it
    // currently shows. A null cell or an unknown id changes nothing.
    SeedPtr seed = cell && proxy ? proxy->GetSeedInfo(cell->m_uiItemCfgId) : nullptr;
    if (!seed)
        return;
    m_uiSelectItemID = seed->SeedId();
    ResetItemInfo(seed);
    // The old highlight goes off before the new one goes on. In a click on the already selected
    // cell both are the same object, and the reverse order would leave it unmarked.
    if (UI::ItemBtnView* previous = currSelectItem.get())
        previous->SetSelected(false);
    cell->SetSelected(true);
    currSelectItem = cell;
    Show(m_spItemInfoWin, true);
}

bool PlantBagView::DetailShown() const {
    const Engine::SceneObject* o = m_spItemInfoWin.get();
    return o && o->activeSelf();
}

// Does nothing until a seed is selected, which an id of 0 stands for.
void PlantBagView::ClickUseBtn() {
    PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy || m_uiSelectItemID == 0)
        return;
    // A groundID of 0 means the bag was opened without a ground. The first reclaimed and unsown
    // ground in the proxy's order is then taken; if there is none, the player is told and the bag
    // stays open.
    if (groundID == 0) {
        for (const auto& [id, ground] : proxy->FarmInfos())
            if (ground->isReclaimed && ground->seedId == 0) {
                groundID = ground->groundId;
                break;
            }
        if (groundID == 0) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoEmptyGround));
            return;
        }
    }
    if (Controller::PlantControl* c = Controller::PlantControl::Instance())
        c->DoPlantGround(groundID, m_uiSelectItemID);
    // The bag closes at once, without the closing animation and without waiting for the server's
    // answer.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// Closing has two steps: the animation plays first, and its end sends the RealClose message
// registered in Awake, which removes the view.
void PlantBagView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void PlantBagView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// The handler hears of changes to any base resource and passes on only those of the level.
void PlantBagView::Proc_PlayerLvUp(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Level)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->TriggerLevel();
}

}  // namespace Zel::Plant::View
