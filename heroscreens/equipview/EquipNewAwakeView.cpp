/*
 * Fills the star panel for one piece and sends the request to raise it. OpenUI and the proxy's
 * star event both lead through Equip, which binds the widgets, to SetInfo, which looks up the rows
 * of the current and the next star and fills titles, attributes and cost cells from them. The next
 * row, ensdNext, steers the rest: when it is null the button, arrow and cost icon are hidden and
 * the cost cells stay empty. A tap passes the function and cost checks and goes to the controller;
 * the panel is refilled when the proxy's event comes back, not by the tap.
 */
#include "heroscreens/equipview/EquipNewAwakeView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewStarData.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewProxy;
using Hero::Model::EquipNewStarData;

namespace {
using UI::ViewParts::Label;
// Null is accepted, so a part the layout lacks needs no test at the call, and SetActive runs only
// when the state really changes.
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
// The 0 stands where the evolve panel passes a strengthen or refine level; the row's add values go
// along separately as the last two arguments.
void List(const std::vector<Engine::Ref<Engine::UILabel>>& labels, const EquipNewStarData& row) {
    AbstractEquipNewView::ShowProperties(
        labels, Game::PropertyData::CalProperty(row.starBaseValue, row.starAddValue, 0),
        Game::PropertyData::CalProperty(row.starBasePercent, row.starAddPercent, 0), row.starAddValue,
        row.starAddPercent);
}
}  // namespace

void EquipNewAwakeView::Awake() {
    AbstractEquipNewView::Awake();
    Bind();
    RegisterMessage("ClickAwakeHandler", [this](const Engine::MessageArg&) { ClickAwakeHandler(); });
    // The flag records that the handler was really added, since the proxy may not exist yet when
    // the panel wakes.
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setEquipStarHandler.Add(this, &EquipNewAwakeView::SetEquipStarHandler);
        m_subscribed = true;
    }
    // What the player holds changes the cost cells.
    Hero::View::HeroScreenLinks::FollowItems(
        this, [this] { AddItem(); }, [this] { RemoveItem(); });
}

// Both registrations point at this object, so they have to be dropped before it goes. The proxy is
// looked up again because it may have gone first.
void EquipNewAwakeView::OnDestroy() {
    Hero::View::HeroScreenLinks::StopFollowingItems(this);
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance)
            proxy->setEquipStarHandler.Remove(this, &EquipNewAwakeView::SetEquipStarHandler);
    m_subscribed = false;
}

void EquipNewAwakeView::Bind() {
    // Awake and Equip both call this, in either order. A second run would hide the attribute
    // labels that Equip has already filled, so the first one does all the work.
    if (m_bound)
        return;
    m_bound = true;
    BindBase();
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    grid = gameObject()->Find("grid");
    resList = CollectCostCells(grid.get());
    arrow = gameObject()->Find("arrow");
    battonAwake = gameObject()->Find("battonAwake");
    awakeCostResIcon = parts.TryGet<Engine::UISprite>("costIcon");
    awakeCostResCount = label("costCount");
    consumeTitle = label("consumeTitle");
    currEquipName = label("currEquipName");
    currAwakeLevelTitle = label("currAwakeLevelTitle");
    nextAwakeLevelTitle = label("nextAwakeLevelTitle");
    currAwakeProperty1 = label("currAwakeProperty1");
    currAwakeProperty2 = label("currAwakeProperty2");
    nextAwakeProperty1 = label("nextAwakeProperty1");
    nextAwakeProperty2 = label("nextAwakeProperty2");
    // The lists share the widgets of the named fields, so that SetInfo can clear and fill each
    // side as a whole.
    awakeLabelList = {currAwakeProperty1, currAwakeProperty2};
    awakeNextLabelList = {nextAwakeProperty1, nextAwakeProperty2};
    labelMax = label("labelMax");
    unopened = label("unopened");
    btnAwake = label("battonAwake/Label");
    // The set-up of a new panel, here because a panel laid out hidden is first filled before it wakes.
    for (auto* list : {&awakeLabelList, &awakeNextLabelList})
        for (const auto& l : *list)
            if (l)
                Show(l->gameObject(), false);
}

// Equip gets a copy of the piece and the wearer is stored twice before the last line, because the
// moves there leave both parameters empty.
void EquipNewAwakeView::OpenUI(Piece piece, HeroPtr wearer) {
    Equip(piece);
    _heroInfo = wearer;
    hero = wearer;
    AbstractEquipNewView::OpenUI(std::move(piece), std::move(wearer));
}

// A null piece is stored but the texts on the panel stay as they were.
void EquipNewAwakeView::Equip(Piece piece) {
    _equip = std::move(piece);
    if (!_equip)
        return;
    Bind();
    // The label's colour is read once, ahead of the first SetInfo, while it is still the one from
    // the layout; ShowCost is later given both the label and this colour.
    if (!isInit) {
        isInit = true;
        if (awakeCostResCount)
            resLabelColor = awakeCostResCount->color();
    }
    SetInfo();
}

void EquipNewAwakeView::SetInfo() {
    if (!_equip || !_equip->data)
        return;
    if (Engine::UILabel* l = unopened.get()) {
        l->text(Language::GetLanguageById(WordUnopened));
        Show(l->gameObject(), false);
    }
    const uint32_t group = _equip->data->rstarid;
    const uint32_t star = _equip->awakeLevel;
    // A piece at star 3 takes rows 3 and 4 of its group. If row 4 does not exist, ensdNext is null
    // and the piece counts as fully raised.
    ensd = EquipNewStarData::GetEquipNewStarData(group, star);
    ensdNext = EquipNewStarData::GetEquipNewStarData(group, star + 1);
    LoadGameResBigView(0, false);
    LoadGameResBigView(1, false);
    Label(currAwakeLevelTitle, Language::GetLanguageById(WordStar, star));
    Label(nextAwakeLevelTitle, Language::GetLanguageById(WordStar, star + 1));
    if (Engine::UILabel* l = currEquipName.get()) {
        l->text(Language::GetLanguageById(_equip->data->equipName));
        l->color(UI::GameUtil::GetColorByQuality(_equip->Quality()));
    }
    // Cleared before filling, because a missing row skips its List call and the texts of the piece
    // shown before would remain.
    for (auto* list : {&awakeLabelList, &awakeNextLabelList})
        for (const auto& l : *list) Label(l, "");
    if (ensd)
        List(awakeLabelList, *ensd);
    if (ensdNext) {
        List(awakeNextLabelList, *ensdNext);
        Label(labelMax, "");
    } else {
        // The count is emptied here since SetNeedRes returns early without a next row and never
        // touches that label.
        Label(labelMax, Language::GetLanguageById(WordMax));
        Label(awakeCostResCount, "");
    }
    if (awakeCostResIcon)
        Show(awakeCostResIcon->gameObject(), ensdNext != nullptr);
    Show(battonAwake.get(), ensdNext != nullptr);
    Show(arrow.get(), ensdNext != nullptr);
    // Has to follow the look-up above, as it reads ensdNext.
    SetNeedRes();
    Label(btnAwake, Language::GetLanguageById(WordButton));
}

// Also runs alone when the player's items change. Hiding the cells first keeps leftovers of a
// longer cost list from staying visible.
void EquipNewAwakeView::SetNeedRes() {
    HideCostCells(resList);
    if (!ensdNext)
        return;
    // The price lies in the row being reached: going from star 3 to 4 costs what row 4 lists.
    ShowCost(ensdNext->_starCostArr, CellScale,
             {&resList, grid.get(), awakeCostResIcon.get(), awakeCostResCount.get(), consumeTitle.get(),
              resLabelColor});
}

bool EquipNewAwakeView::CheckNeedItem(bool) {
    return CostCellsCovered(resList);
}

void EquipNewAwakeView::ClickAwakeHandler() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!_equip || !game || !game->FunctionIsOpen(Game::FunctionType::EquipNewAwake, true))
        return;
    // Checks the same list the cells were filled from, so the price shown and the price checked
    // agree.
    if (!CheckCost(resList, ensdNext ? ensdNext->_starCostArr : std::vector<Game::GameResData>{}))
        return;
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        controller->DoAwakeEquip(_equip->guid);
}

void EquipNewAwakeView::AddItem() {
    SetNeedRes();
}

void EquipNewAwakeView::RemoveItem() {
    SetNeedRes();
}

// The event's arguments are not compared with the piece on show, so a star change of another piece
// refills the panel too. Equip takes its parameter by value, which makes passing the member itself
// harmless.
void EquipNewAwakeView::SetEquipStarHandler(uint64_t, uint32_t, uint32_t) {
    Equip(_equip);
}

}  // namespace Zel::EquipNew::View
