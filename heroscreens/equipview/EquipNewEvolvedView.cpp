/*
 * Shows what a piece becomes when evolved, at what cost, and sends the request. Equip binds the
 * widgets and runs SetInfo, which compares the piece's own data row with the row its evoid names,
 * kept in end. A null end means the last form: the arrow, button and cost icon are hidden and the
 * cost cells stay empty. After an evolve the proxy's event refills the panel, plays the effect
 * and, after a delay, shows the gained attributes. Changes to the player's items refresh only the
 * cost cells.
 */
#include "heroscreens/equipview/EquipNewEvolvedView.h"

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
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewData;
using Hero::Model::EquipNewProxy;

namespace {
using UI::ViewParts::Label;
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
// The colour follows the row's own quality, so the next form's title already shows the quality it
// will have.
void NameIn(const Engine::Ref<Engine::UILabel>& label, const EquipNewData& row) {
    if (Engine::UILabel* l = label.get()) {
        l->text(Language::GetLanguageById(row.equipName));
        l->color(UI::GameUtil::GetColorByQuality(row.quality));
    }
}
}  // namespace

void EquipNewEvolvedView::Awake() {
    AbstractEquipNewView::Awake();
    Bind();
    RegisterMessage("EvolvedHandler", [this](const Engine::MessageArg&) { EvolvedHandler(); });
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setEquipEvolvedHandler.Add(this, &EquipNewEvolvedView::SetEquipEvolvedHandler);
        // Remembered so that OnDestroy removes the handler only if it was added; the proxy may be
        // missing when the panel wakes.
        m_subscribed = true;
    }
    // What the player holds changes the cost cells.
    Hero::View::HeroScreenLinks::FollowItems(
        this, [this] { AddItem(); }, [this] { RemoveItem(); });
}

// The effect's place is hidden both here and on disabling, so an effect from an earlier evolve
// does not show when the panel comes back.
void EquipNewEvolvedView::OnEnable() {
    Show(evolvedEffect.get(), false);
}

void EquipNewEvolvedView::OnDisable() {
    Show(evolvedEffect.get(), false);
}

// The proxy and the item links hold callbacks to this object and would call into it after its end
// if they were left registered.
void EquipNewEvolvedView::OnDestroy() {
    Hero::View::HeroScreenLinks::StopFollowingItems(this);
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance)
            proxy->setEquipEvolvedHandler.Remove(this, &EquipNewEvolvedView::SetEquipEvolvedHandler);
    m_subscribed = false;
}

void EquipNewEvolvedView::Bind() {
    // Runs once, from Awake or Equip, whichever is first. A repeat would blank the titles and hide
    // the attribute labels of a piece already on show.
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
    btnEvolved = gameObject()->Find("btnEvolved");
    evolvedEffect = gameObject()->Find("evolvedEffect");
    evolvedCostResIcon = parts.TryGet<Engine::UISprite>("costIcon");
    evolvedCostResCount = label("costCount");
    consumeTitle = label("consumeTitle");
    currEquipName = label("currEquipName");
    currEvolvedLevelTitle = label("currEvolvedLevelTitle");
    nextEvolvedLevelTitle = label("nextEvolvedLevelTitle");
    currEvolvedProperty1 = label("currEvolvedProperty1");
    currEvolvedProperty2 = label("currEvolvedProperty2");
    nextEvolvedProperty1 = label("nextEvolvedProperty1");
    nextEvolvedProperty2 = label("nextEvolvedProperty2");
    evolvedLabelList = {currEvolvedProperty1, currEvolvedProperty2};
    evolvedNextLabelList = {nextEvolvedProperty1, nextEvolvedProperty2};
    labelMax = label("labelMax");
    unopened = label("unopened");
    lbEvolved = label("btnEvolved/Label");
    // The set-up of a new panel, here because a panel laid out hidden is first filled before it wakes.
    Show(evolvedEffect.get(), false);
    for (auto* list : {&evolvedLabelList, &evolvedNextLabelList})
        for (const auto& l : *list)
            if (l)
                Show(l->gameObject(), false);
    Label(currEvolvedLevelTitle, "");
    Label(nextEvolvedLevelTitle, "");
}

// The fill does not need the wearer, so Equip may run before it is stored. _heroInfo is read
// later, for the gain text. The moves come last, as they empty both parameters.
void EquipNewEvolvedView::OpenUI(Piece piece, HeroPtr wearer) {
    Equip(piece);
    _heroInfo = wearer;
    hero = wearer;
    AbstractEquipNewView::OpenUI(std::move(piece), std::move(wearer));
}

void EquipNewEvolvedView::Equip(Piece piece) {
    _equip = std::move(piece);
    // A null piece ends here with the old texts still in place; the delayed hint tests _equip for
    // this case.
    if (!_equip)
        return;
    Bind();
    if (!isInit) {
        isInit = true;
        // Taken before SetInfo first passes the label to ShowCost, so the stored colour is the
        // layout's own.
        if (evolvedCostResCount)
            resLabelColor = evolvedCostResCount->color();
    }
    SetInfo();
}

void EquipNewEvolvedView::SetInfo() {
    if (!_equip || !_equip->data)
        return;
    const EquipNewData& row = *_equip->data;
    if (Engine::UILabel* l = unopened.get()) {
        l->text(Language::GetLanguageById(WordUnopened));
        Show(l->gameObject(), false);
    }
    LoadGameResBigView(0, false);
    NameIn(currEquipName, row);
    NameIn(currEvolvedLevelTitle, row);
    // evoid names the row of the next form. When no such row is found, the panel shows the text
    // for the last form instead of a next title.
    end = EquipNewData::GetEquipNewData(row.evoid);
    if (end) {
        Label(labelMax, "");
        NameIn(nextEvolvedLevelTitle, *end);
    } else {
        // SetNeedRes leaves early for a last form, so the old count has to be emptied here.
        Label(evolvedCostResCount, "");
        Label(labelMax, Language::GetLanguageById(WordMax));
    }
    Show(arrow.get(), end != nullptr);
    Show(btnEvolved.get(), end != nullptr);
    if (evolvedCostResIcon)
        Show(evolvedCostResIcon->gameObject(), end != nullptr);
    // Both sides are cleared because the next side is not filled at all for a last form, and would
    // keep the texts of the piece before.
    for (auto* list : {&evolvedLabelList, &evolvedNextLabelList})
        for (const auto& l : *list) Label(l, "");
    using Game::PropertyData;
    // Each attribute is the sum of its refine and its strengthen share. The row's add values,
    // summed the same way, go in as the last two arguments.
    ShowProperties(evolvedLabelList, _equip->ProperRefineAdd() + _equip->ProperStrengAdd(),
                   _equip->ProperRefinePercent() + _equip->ProperStrengPercent(),
                   row.refineAddValue + row.strengAddValue, row.refineAddPercent + row.strengAddPercent);
    // The next form is worked out at the piece's present levels: one at strengthen 10 and refine 2
    // is compared with the next row at 10 and 2, so the difference comes from the rows alone.
    if (end) {
        const float refine = static_cast<float>(_equip->equipRefine);
        const float streng = static_cast<float>(_equip->equipStrengthenLevel);
        ShowProperties(evolvedNextLabelList,
                       PropertyData::CalProperty(end->refineBaseValue, end->refineAddValue, refine) +
                           PropertyData::CalProperty(end->strengBaseValue, end->strengAddValue, streng),
                       PropertyData::CalProperty(end->refineBasePercent, end->refineAddPercent, refine) +
                           PropertyData::CalProperty(end->strengBasePercent, end->strengAddPercent, streng),
                       end->refineAddValue + end->strengAddValue,
                       end->refineAddPercent + end->strengAddPercent);
    }
    // Reads end, so it has to come after the look-up.
    SetNeedRes();
    Label(lbEvolved, Language::GetLanguageById(WordButton));
}

// The price stands in the piece's present row, not in the row it becomes; end only tells whether
// there is anything to pay for. The star panel does the opposite and reads its cost from the next
// row.
void EquipNewEvolvedView::SetNeedRes() {
    HideCostCells(resList);
    if (!end || !_equip || !_equip->data)
        return;
    ShowCost(_equip->data->_evoCostArr, CellScale,
             {&resList, grid.get(), evolvedCostResIcon.get(), evolvedCostResCount.get(), consumeTitle.get(),
              resLabelColor});
}

// Answers from the cells as last filled, so it is only as fresh as the last SetNeedRes.
bool EquipNewEvolvedView::CheckNeedItem() {
    return CostCellsCovered(resList);
}

void EquipNewEvolvedView::EvolvedHandler() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The data is tested as well as the piece, because the cost checked below is read from it.
    if (!_equip || !_equip->data || !game || !game->FunctionIsOpen(Game::FunctionType::EquipNewEvolved, true))
        return;
    if (!CheckCost(resList, _equip->data->_evoCostArr))
        return;
    // Sends only the guid. Nothing on the panel changes until SetEquipEvolvedHandler is called.
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        controller->DoEvolveEqiup(_equip->guid);
}

// A change of items alters neither the piece nor its rows, so the cost cells are enough and the
// attributes are left alone.
void EquipNewEvolvedView::AddItem() {
    SetNeedRes();
}

void EquipNewEvolvedView::RemoveItem() {
    SetNeedRes();
}

// Refills from the piece on show whatever the event carries. Equip takes its parameter by value,
// so the member can be passed to it.
void EquipNewEvolvedView::SetEquipEvolvedHandler(uint64_t, std::shared_ptr<const EquipNewData>,
                                                 std::shared_ptr<const EquipNewData>) {
    Equip(_equip);
    if (Engine::SceneObject* place = evolvedEffect.get()) {
        Show(place, false);
        // The effect is attached with the detail screen as its owner argument; if that screen is
        // not found, the effect is skipped but the hint below still follows.
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (Engine::SceneObject* detail = ui->Get(DETAIL_PATH))
                ui->AddEffect(place, EFFECT, detail, true);
    }
    // Two evolves within HintDelay give one hint, timed from the second, instead of two on top of
    // each other.
    CancelInvoke("PlayEvolvedHint");
    Invoke("PlayEvolvedHint", HintDelay, [this] { PlayEvolvedHint(); });
}

// The text is made when the delay ends, from the piece and wearer held at that moment.
void EquipNewEvolvedView::PlayEvolvedHint() {
    if (_equip)
        FlyGain(RefineGainText(_heroInfo, *_equip), {215, 0, 0});
}

}  // namespace Zel::EquipNew::View
