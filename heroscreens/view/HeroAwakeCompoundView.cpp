/*
 * Shows an item with its recipe and lets the user walk down into materials and back up along a
 * path. Init resets the path to one item and builds the material icons; ClickNeedRes lengthens the
 * path, and a tap on a path entry shortens it. Both then redraw through Refresh, which fills in
 * the item, its materials and the cost. _targetResData names the item that the buttons and the
 * mark act on, so it has to be set before Refresh runs. Bag and mark events redraw from that same
 * field.
 */
#include "heroscreens/view/HeroAwakeCompoundView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroPanelRules.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EGameResType;
using GameBase::Language::Language;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
void SetActive(Engine::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
void Clear(Engine::SceneObject* parent) {
    if (parent)
        UI::TransformUtil::ClearChildren(parent, true);
}
}  // namespace

// --- a path entry

void HintResTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    arrow = root->Find("arrow");
    selectIcon = root->Find("selectIcon");
    resRoot = root->Find("resRoot");
}

void HintResTemplate::SetInfo(const Game::GameResData& res, std::function<void(UI::GameResBigView*)> tap) {
    Bind();
    resData = res;
    // The icon is kept between calls, so filling the same row again changes its data and tap
    // without adding a second icon.
    if (!resView && resRoot)
        resView = UI::GameResUtil::GetGameResBigView(resRoot.get());
    if (UI::GameResBigView* icon = resView.get()) {
        icon->onClickAction1 = std::move(tap);
        icon->GameResData(res);
        icon->Scale(40);
        icon->isEnabledCollider = true;
    }
}

void HintResTemplate::ShowArrow(bool on) {
    Bind();
    SetActive(arrow.get(), on);
}

void HintResTemplate::ShowSelectIcon(bool on) {
    Bind();
    SetActive(selectIcon.get(), on);
}

// Drops the tap callback, so an icon that outlives its row no longer calls into the pop-up.
void HintResTemplate::OnDestroy() {
    if (UI::GameResBigView* icon = resView.get())
        icon->onClickAction1 = nullptr;
}

// --- the pop-up

void HeroAwakeCompoundView::Awake() {
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    title = b.TryGet<Engine::UILabel>("core/title");
    getWay = b.TryGet<Engine::UILabel>("core/getWayBtn/getWay");
    btnLabel = b.TryGet<Engine::UILabel>("core/compoundBtn/btnLabel");
    costDesc = b.TryGet<Engine::UILabel>("core/costDesc");
    costCount = b.TryGet<Engine::UILabel>("core/costCount");
    resCostIcon = b.TryGet<Engine::UISprite>("core/resCostIcon");
    itemName = b.TryGet<Engine::UILabel>("core/itemName");
    itemMarkName = b.TryGet<Engine::UILabel>("core/markBtn/itemMarkName");
    markDesc = b.TryGet<Engine::UILabel>("core/markBtn/markDesc");
    markSprite = root->Find("core/markBtn/markSprite");
    targetRes = root->Find("core/targetRes");
    needResGrid = b.TryGet<Engine::UIGrid>("core/needResGrid");
    lineGrid = b.TryGet<Engine::UIGrid>("core/lineGrid");
    hintResGrid = b.TryGet<Engine::UIGrid>("core/hintResGrid");
    hintResTemplate = root->Find("core/hintResTemplate");
    resCountLine3 = root->Find("core/lineGrid/resCountLine3");
    resCountLine4 = root->Find("core/lineGrid/resCountLine4");
    SetText(title.get(), Language::GetLanguageById(10100811));
    SetText(getWay.get(), Language::GetLanguageById(10100810));
    SetText(btnLabel.get(), Language::GetLanguageById(10100811));
    SetText(markDesc.get(), Language::GetLanguageById(10100814));
    SetText(costDesc.get(), Language::GetLanguageById(10100835));
    // Ties a message name to a method without arguments. CloseHandler passes the name "RealClose"
    // on to the closing animation, so the spelling registered here must match the one used there.
    auto message = [this](const char* name, void (HeroAwakeCompoundView::*method)()) {
        RegisterMessage(name, [this, method](const Engine::MessageArg&) { (this->*method)(); });
    };
    message("ClickCompundHandler", &HeroAwakeCompoundView::ClickCompundHandler);
    message("ClickGetWay", &HeroAwakeCompoundView::ClickGetWay);
    message("ClickMarkShopItem", &HeroAwakeCompoundView::ClickMarkShopItem);
    message("CloseHandler", &HeroAwakeCompoundView::CloseHandler);
    message("RealClose", &HeroAwakeCompoundView::RealClose);
    // Both the hook and the event it returns may be null, in which case the mark is drawn only by
    // Refresh and does not follow outside changes.
    if (HeroScreenLinks::marksChanged)
        if ((m_marks = HeroScreenLinks::marksChanged()))
            m_marks->Add(this, &HeroAwakeCompoundView::SetMarkInfo);
    HeroScreenLinks::FollowItems(this, [this] { BagChanged(); });
    m_hooked = true;
}

void HeroAwakeCompoundView::OnDestroy() {
    if (!m_hooked)
        return;
    // The event is fetched again and compared with the stored pointer. If the hook is gone or now
    // returns another event, the stored pointer is not dereferenced, because its target may no
    // longer exist.
    if (m_marks && HeroScreenLinks::marksChanged && HeroScreenLinks::marksChanged() == m_marks)
        m_marks->Remove(this, &HeroAwakeCompoundView::SetMarkInfo);
    HeroScreenLinks::StopFollowingItems(this);
}

void HeroAwakeCompoundView::Init(const Game::GameResData& item) {
    _targetResData = item;
    // The template itself stays hidden; DrawPath switches on each copy it makes.
    SetActive(hintResTemplate.get(), false);
    compoundResList = {item};
    // The references go first, then the icons they point to are cleared from the grid.
    compundResBigViewList.clear();
    if (Engine::UIGrid* grid = needResGrid.get()) {
        Clear(grid->gameObject());
        // A fixed set of icons is made once per Init and refilled by each Refresh. If one cannot
        // be obtained the list is simply shorter, and Refresh limits itself to the list's size.
        for (size_t i = 0; i < MaterialIcons; ++i) {
            UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(grid->gameObject());
            if (!icon)
                break;
            icon->Scale(60);
            icon->isEnabledCollider = true;
            icon->isShowTip = true;
            icon->IsShowOwnAndCount = true;
            // The callback holds an engine reference and not a bare this, so a tap that comes
            // after the pop-up is gone does nothing.
            icon->onClickAction1 = [ref = Engine::Ref<HeroAwakeCompoundView>(this)](UI::GameResBigView* v) {
                if (HeroAwakeCompoundView* view = ref.get())
                    view->ClickNeedRes(v);
            };
            // Hidden until Refresh has a material to put in it.
            icon->gameObject()->SetActive(false);
            compundResBigViewList.emplace_back(icon);
        }
    }
    DrawPath();
    Refresh(_targetResData);
}

std::vector<uint32_t> HeroAwakeCompoundView::PathIds() const {
    std::vector<uint32_t> ids;
    for (const auto& r : compoundResList) ids.push_back(r.subId);
    return ids;
}

// Rebuilds the whole path from compoundResList instead of patching rows, so arrows and the
// selection always match the list.
void HeroAwakeCompoundView::DrawPath() {
    m_pathRows.clear();
    Engine::UIGrid* grid = hintResGrid.get();
    if (!grid || !hintResTemplate)
        return;
    Clear(grid->gameObject());
    for (size_t i = 0; i < compoundResList.size(); ++i) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(hintResTemplate.get(), grid->gameObject());
        // Uses the row component the template brings along, or adds one if the template has none.
        auto* row = copy->GetComponent<HintResTemplate>();
        if (!row)
            row = copy->AddComponent<HintResTemplate>();
        row->SetInfo(compoundResList[i],
                     [ref = Engine::Ref<HeroAwakeCompoundView>(this)](UI::GameResBigView* v) {
                         if (HeroAwakeCompoundView* view = ref.get())
                             view->Refresh(v);
                     });
        // An arrow leads into each entry except the first, and the last entry is the selected one.
        // For a path of three, rows 1 and 2 have arrows and row 2 is selected.
        row->ShowArrow(i != 0);
        row->ShowSelectIcon(i + 1 == compoundResList.size());
        copy->SetActive(true);
        m_pathRows.emplace_back(row);
    }
    grid->Reposition();
}

void HeroAwakeCompoundView::Refresh(const Game::GameResData& shown) {
    // Carries over just type, id and count, so other settings held by the passed data do not reach
    // the large icon.
    const Game::GameResData item{shown.eGameResType, shown.subId, shown.count};
    if (Engine::SceneObject* parent = targetRes.get()) {
        Clear(parent);
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(parent)) {
            icon->Scale(65);
            icon->isShowName = true;
            icon->nameYOffset = 75;
            icon->GameResData(item);
        }
    }
    if (Engine::UILabel* l = itemMarkName.get()) {
        l->text(UI::GameResUtil::GetGameResName(item));
        l->color(UI::GameResUtil::GetGameResColor(item));
    }
    SetText(itemName.get(), UI::GameResUtil::GetGameResName(item));
    ShowMark();
    // No recipe, or an empty one, ends the drawing here: name and mark are already up to date,
    // while materials and cost keep their last state.
    const std::optional<std::vector<Game::GameResData>> recipe = HeroScreenLinks::ItemRecipe(item.subId);
    if (!recipe || recipe->empty())
        return;
    // Entry 0 is the combining cost and the materials start at entry 1. A recipe of four entries
    // has three materials, cost[1] to cost[3], which go to icons 0 to 2. The empty case has
    // returned already, so size() - 1 cannot wrap around.
    cost = *recipe;
    // All icons are hidden first, so going from four materials to two leaves no stale icons in the
    // last two places.
    for (const auto& icon : compundResBigViewList)
        if (icon)
            icon->gameObject()->SetActive(false);
    const size_t materials = cost.size() - 1;
    for (size_t i = 1; i < cost.size() && i - 1 < compundResBigViewList.size(); ++i) {
        UI::GameResBigView* icon = compundResBigViewList[i - 1].get();
        if (!icon)
            continue;
        icon->GameResData(cost[i]);
        // The test is for a count above zero, not for the amount the recipe needs: with 2 counted
        // and 5 needed the icon still looks normal.
        if (UI::GameResUtil::GetGameResCount({EGameResType::ITEM, cost[i].subId, 1}) > 0)
            icon->SetNormal();
        else
            icon->SetGray();
        icon->gameObject()->SetActive(true);
    }
    // A recipe with five materials shows the first four and logs the difference; neither line
    // object below is switched on for it.
    if (materials > MaterialIcons)
        GameBase::MDebug::Log("combine: item " + std::to_string(item.subId) + " has " +
                              std::to_string(materials) + " materials, " + std::to_string(MaterialIcons) +
                              " shown");
    SetActive(resCountLine3.get(), materials == 3);
    SetActive(resCountLine4.get(), materials == 4);
    if (Engine::UIGrid* grid = needResGrid.get()) {
        if (materials == 3 || materials == 4)
            grid->cellWidth = 100;
        grid->Reposition();
    }
    if (Engine::UISprite* s = resCostIcon.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            s->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(cost[0], false)));
        s->spriteName(UI::GameResUtil::GetGameResIcon(cost[0], false));
    }
    SetText(costCount.get(), std::to_string(cost[0].count));
}

// Reads _targetResData and not the item passed to Refresh, which is why callers update that field
// first.
void HeroAwakeCompoundView::ShowMark() {
    SetActive(markSprite.get(), HeroScreenLinks::IsMarked(_targetResData.subId));
}

// Three outcomes: no recipe entry at all ignores the tap, an empty recipe opens the item's tips,
// and a filled one makes the material the new target.
void HeroAwakeCompoundView::ClickNeedRes(UI::GameResBigView* icon) {
    if (!icon)
        return;
    // Taken as a copy because Refresh will put another recipe's material into this same icon.
    const Game::GameResData material = icon->GameResData();
    const std::optional<std::vector<Game::GameResData>> recipe = HeroScreenLinks::ItemRecipe(material.subId);
    if (!recipe)
        return;
    if (recipe->empty()) {
        UI::UIUtil::ShowResTips(material, Game::ResTipsType::Normal);
        return;
    }
    _targetResData = material;
    std::vector<uint32_t> ids = PathIds();
    // PathEnter works on a scratch list of ids and decides whether the path grows. If it declines,
    // the path row stays as it is and only the item and recipe change.
    if (Model::HeroPanelRules::PathEnter(ids, material.subId)) {
        compoundResList.push_back(material);
        DrawPath();
    }
    Refresh(material);
}

void HeroAwakeCompoundView::Refresh(UI::GameResBigView* icon) {
    if (!icon)
        return;
    // Copied before DrawPath clears the rows, since the tapped icon belongs to one of them.
    const Game::GameResData entry = icon->GameResData();
    _targetResData = entry;
    std::vector<uint32_t> ids = PathIds();
    // PathCut shortens the scratch ids and the real list is cut to the same length. resize keeps
    // the front, so this relies on PathCut dropping entries from the end only: if two of three ids
    // remain, the third entry goes.
    if (Model::HeroPanelRules::PathCut(ids, entry.subId))
        compoundResList.resize(ids.size());
    DrawPath();
    Refresh(entry);
}

// Nothing is redrawn here; when the bag changes afterwards, the item subscription made in Awake
// calls BagChanged.
void HeroAwakeCompoundView::ClickCompundHandler() {
    HeroScreenLinks::CompoundItem(_targetResData.subId, 1, 1);
}

void HeroAwakeCompoundView::ClickGetWay() {
    UI::UIUtil::ShowResTips(_targetResData, Game::ResTipsType::Normal);
}

// The sprite is not touched here either; SetMarkInfo updates it when the marks event fires.
void HeroAwakeCompoundView::ClickMarkShopItem() {
    HeroScreenLinks::ToggleMark(_targetResData.subId);
}

// Closing takes two steps: the animation is given the name of the message that leads to RealClose,
// and only RealClose closes the view.
void HeroAwakeCompoundView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void HeroAwakeCompoundView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
