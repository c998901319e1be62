/*
 * Shows one ghost item with its texts, its big icon and the diagrams that use it. SetGhostData is
 * the entry point: it fetches the diagrams using the item and those where it is activated, writes
 * the labels, and passes both lists to InitScrollView, which builds one row of icons per diagram.
 * CloneGameResBigView makes the big icon as well as the row icons, so they share one setup.
 * Closing plays an animation that is given the "RealClose" message name, and RealClose then closes
 * the view.
 */
#include "modes/ghost/GhostInfoView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "items/model/ItemInfo.h"
#include "items/tips/ResSystemTips.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostZhentuData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
constexpr const char* ACCESS_WAY_VIEW = "ui/access_way/access_way_view";
void Lay(Engine::SceneObject* o) {
    if (o)
        if (auto* grid = o->GetComponent<Engine::UIGrid>())
            grid->Reposition();
}
}  // namespace

void GhostInfoView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickSystemTips", [this](const M&) { ClickSystemTips(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    iconRoot = b.Object("core/icon");
    gridIcon = b.Object("core/rowTemplate");
    gridIconList = b.Object("core/list/grid");
    scIconList = b.TryGet<Engine::UIScrollView>("core/list");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
    goGetLabel = b.TryGet<Engine::UILabel>("core/btnGoGet/Label");
    nameLabel = b.TryGet<Engine::UILabel>("core/name");
    desLabel = b.TryGet<Engine::UILabel>("core/des");
    hasCountLabel = b.TryGet<Engine::UILabel>("core/hasCount");
    activeMapLabel = b.TryGet<Engine::UILabel>("core/activeMap");
    Show(gridIcon, false);
}

void GhostInfoView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(titleLabel, Language::GetLanguageById(WordTitle));
    Text(goGetLabel, Language::GetLanguageById(WordGoGet));
}

// The clear flag is passed on to the icon helper: true for the single big icon, which replaces the
// previous one, and false inside a diagram row, where several icons share a parent.
UI::GameResBigView* GhostInfoView::CloneGameResBigView(Engine::SceneObject* parent, float scale,
                                                       const Game::GameResData& res, bool clear, bool grey) {
    UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(parent, clear);
    if (!icon)
        return nullptr;
    icon->isShowName = false;
    icon->isShowCount = false;
    icon->nameYOffset = -74;
    Common::GhostIconName(icon, 105);
    icon->isShowTip = true;
    icon->Scale(scale);
    icon->GameResData(res);
    if (grey)
        icon->SetGray();
    return icon;
}

void GhostInfoView::SetGhostData(const Item::Model::ItemInfo& item) {
    // Converts the held item to a plain ITEM resource with its id and count, so both overloads
    // fill the view in the same way.
    SetGhostData(Game::GameResData(Game::EGameResType::ITEM, item.GetItemId(), item.m_uiCount));
}

void GhostInfoView::SetGhostData(const Game::GameResData& res) {
    itemID = res.subId;
    Text(desLabel, UI::GameResUtil::GetGameResDescWordsId(res));
    Text(hasCountLabel, Language::GetLanguageById(WordHeld, UI::GameResUtil::GetGameResCount(res)));
    Text(nameLabel, UI::GameResUtil::GetGameResColorName(res));
    // Either list may be null, which counts as zero. With 2 activated diagrams out of 5 using the
    // item, the label receives "2/5".
    const std::vector<uint32_t>* using_ = Model::GhostZhentuData::GetToltalActiveGhostMapList(itemID);
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    const std::vector<uint32_t>* active = proxy ? proxy->GetActiveGhostMap(itemID) : nullptr;
    const size_t activeCount = active ? active->size() : 0, usingCount = using_ ? using_->size() : 0;
    Text(activeMapLabel, Language::GetLanguageById(
                             WordActivated, std::to_string(activeCount) + "/" + std::to_string(usingCount)));
    CloneGameResBigView(iconRoot.get(), 80, res, true, false);
    InitScrollView(using_, active);
}

void GhostInfoView::InitScrollView(const std::vector<uint32_t>* using_, const std::vector<uint32_t>* active) {
    // Clearing comes before the null check, so an item used by no diagram shows an empty list and
    // not the rows of the item shown before.
    UI::TransformUtil::ClearChildren(gridIconList.get(), true);
    if (!using_)
        return;
    Engine::SceneObject* templ = gridIcon.get();
    Engine::SceneObject* list = gridIconList.get();
    if (!templ || !list)
        return;
    for (uint32_t diagramId : *using_) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, list);
        row->name("diagram" + std::to_string(diagramId));
        row->localPosition(Engine::Vector3::zero());
        row->SetActive(true);
        // The test is about the item this view shows, not about the single icons, so a row is
        // greyed or coloured as a whole.
        const bool activated =
            active && std::find(active->begin(), active->end(), diagramId) != active->end();
        // A diagram id without data still gets its row, only with no icons in it.
        if (auto diagram = Model::GhostZhentuData::GetGhostZhentuData(diagramId))
            for (const Game::GameResData& item : diagram->itemList)
                CloneGameResBigView(row, 70, item, false, !activated);
        // Each row arranges its own icons here; the outer grid is arranged once after the loop,
        // when all rows exist.
        Lay(row);
    }
    Lay(list);
    if (Engine::UIScrollView* sc = scIconList.get())
        sc->ResetPosition();
}

void GhostInfoView::ClickSystemTips() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(ACCESS_WAY_VIEW))
        ui->Close(ACCESS_WAY_VIEW);
    // Only the id is kept from SetGhostData and it is looked up here as an ITEM, so the view
    // relies on being given item resources.
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, itemID, Game::ResTipsType::Normal,
                                              std::nullopt);
}

void GhostInfoView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostInfoView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
