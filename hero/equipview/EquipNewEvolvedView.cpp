/*
 * Shows what a piece becomes when it evolves, what that costs, and sends the request. Data flows
 * from OpenUI through Equip and SetInfo to SetNeedRes, with `end`, the row of the next stage,
 * deciding whether costs and button appear. The EvolvedHandler message checks the conditions and
 * calls the controller without changing the piece. The proxy's setEquipEvolvedHandler event later
 * redraws the panel, plays the effect and schedules the hint text.
 */
#include "hero/equipview/EquipNewEvolvedView.h"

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
#include "hero/equipview/NeedResView.h"
#include "hero/model/HeroInfo.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewData;
using Hero::Model::EquipNewProxy;

namespace {
const Engine::Color kHintColor(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1);
const Engine::Color kOutline(0, 0, 0, 1);
const Engine::Color kWhite(1, 1, 1, 1);
// Accepts null, which lets callers pass optional parts directly, and calls SetActive only on a
// real change of state.
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
void Text(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (Engine::UILabel* l = label.get())
        l->text(text);
}
// The colour comes from the row passed in, so the current and the next stage each show their own
// quality.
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
        // Remembers that the handler was really added, so that OnDestroy removes it only in that
        // case.
        m_subscribed = true;
    }
}

void EquipNewEvolvedView::OnEnable() {
    Show(evolvedEffect.get(), false);
}

// The effect is hidden on leaving as well as on entering, so one still showing when the panel
// closes does not reappear with it.
void EquipNewEvolvedView::OnDisable() {
    Show(evolvedEffect.get(), false);
}

void EquipNewEvolvedView::OnDestroy() {
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance)
            proxy->setEquipEvolvedHandler.Remove(this, &EquipNewEvolvedView::SetEquipEvolvedHandler);
    m_subscribed = false;
}

void EquipNewEvolvedView::Bind() {
    // Both Awake and Equip call this, in either order. A second pass would add every cell to
    // resList again and hide attribute labels that are already filled.
    if (m_bound)
        return;
    m_bound = true;
    BindBase();
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    grid = gameObject()->Find("grid");
    // Only direct children of the grid count, and their order matters: SetNeedRes puts cost i into
    // cell i - 1.
    if (Engine::SceneObject* cells = grid.get())
        for (const auto& child : cells->children())
            if (auto* cell = child->GetComponent<Equip::View::NeedResView>())
                resList.emplace_back(cell);
    arrow = gameObject()->Find("arrow");
    btnEvolved = gameObject()->Find("btnEvolved");
    evolvedEffect = gameObject()->Find("evolvedEffect");
    evolvedCostResIcon = parts.TryGet<Engine::UISprite>("costIcon");
    evolvedCostResCount = label("costCount");
    consumeTitle = label("consumeTitle");
    currEquipName = label("currEquipName");
    currEvolvedLevelTitle = label("currEvolvedLevelTitle");
    nextEvolvedLevelTitle = label("nextEvolvedLevelTitle");
    evolvedLabelList = {label("currEvolvedProperty1"), label("currEvolvedProperty2")};
    evolvedNextLabelList = {label("nextEvolvedProperty1"), label("nextEvolvedProperty2")};
    labelMax = label("labelMax");
    unopened = label("unopened");
    lbEvolved = label("btnEvolved/Label");
    // The set-up of a new panel, here because a panel laid out hidden is first filled before it wakes.
    Show(evolvedEffect.get(), false);
    // The attribute labels start hidden; List shows those it fills.
    for (auto* list : {&evolvedLabelList, &evolvedNextLabelList})
        for (const auto& l : *list)
            if (l)
                Show(l->gameObject(), false);
    Text(currEvolvedLevelTitle, "");
    Text(nextEvolvedLevelTitle, "");
}

void EquipNewEvolvedView::OpenUI(Piece piece, HeroPtr wearer) {
    // Equip gets a copy because the piece is moved into the base call below, which adds the
    // description and background to the panel drawn here.
    Equip(piece);
    _heroInfo = wearer;
    hero = wearer;
    AbstractEquipNewView::OpenUI(std::move(piece), std::move(wearer));
}

// Storing a piece also redraws the whole panel. Null is stored too, but leaves the drawing as it
// is; the button and hint handlers then return early.
void EquipNewEvolvedView::Equip(Piece piece) {
    _equip = std::move(piece);
    if (!_equip)
        return;
    Bind();
    // The normal colour of the cost label is read once, before the first SetInfo. SetNeedRes turns
    // the label white on a shortage, so reading it later could take that white for the normal
    // colour.
    if (!m_setUp) {
        m_setUp = true;
        if (evolvedCostResCount)
            resLabelColor = evolvedCostResCount->color();
    }
    SetInfo();
}

namespace {
// Lists the sets into the labels with word 10410035, showing each filled label.
void List(const std::vector<Engine::Ref<Engine::UILabel>>& labels, const Game::PropertyData& add,
          const Game::PropertyData& percent, const Game::PropertyData& growAdd,
          const Game::PropertyData& growPercent) {
    const size_t filled = AbstractEquipNewView::FillProperties(labels, AbstractEquipNewView::WordAttribute,
                                                               &add, &percent, &growAdd, &growPercent);
    for (size_t i = 0; i < filled && i < labels.size(); ++i)
        if (labels[i])
            Show(labels[i]->gameObject(), true);
}
}  // namespace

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
    // A null result means there is no further stage: the arrow, button and cost icon are hidden
    // and labelMax shows its text.
    end = EquipNewData::GetEquipNewData(row.evoid);
    if (end) {
        Text(labelMax, "");
        NameIn(nextEvolvedLevelTitle, *end);
    } else {
        // Cleared here because SetNeedRes returns before it reaches the cost label when there is
        // no next stage.
        Text(evolvedCostResCount, "");
        Text(labelMax, Language::GetLanguageById(WordMax));
    }
    Show(arrow.get(), end != nullptr);
    Show(btnEvolved.get(), end != nullptr);
    if (evolvedCostResIcon)
        Show(evolvedCostResIcon->gameObject(), end != nullptr);
    // The next-stage labels need this when `end` is null, since List is then not called for them
    // and they would keep the attributes of the piece shown before.
    for (auto* list : {&evolvedLabelList, &evolvedNextLabelList})
        for (const auto& l : *list) Text(l, "");
    using Game::PropertyData;
    // Refine and strengthen values are summed into one flat and one percent set, and the row's
    // growth sets are summed the same way.
    List(evolvedLabelList, _equip->ProperRefineAdd() + _equip->ProperStrengAdd(),
         _equip->ProperRefinePercent() + _equip->ProperStrengPercent(),
         row.refineAddValue + row.strengAddValue, row.refineAddPercent + row.strengAddPercent);
    if (end) {
        // The preview applies the piece's present levels to the next row. At refine 3 and
        // strengthen 20, the refine sets are calculated with 3 and the strengthen sets with 20.
        const float refine = static_cast<float>(_equip->equipRefine);
        const float streng = static_cast<float>(_equip->equipStrengthenLevel);
        List(evolvedNextLabelList,
             PropertyData::CalProperty(end->refineBaseValue, end->refineAddValue, refine) +
                 PropertyData::CalProperty(end->strengBaseValue, end->strengAddValue, streng),
             PropertyData::CalProperty(end->refineBasePercent, end->refineAddPercent, refine) +
                 PropertyData::CalProperty(end->strengBasePercent, end->strengAddPercent, streng),
             end->refineAddValue + end->strengAddValue, end->refineAddPercent + end->strengAddPercent);
    }
    // Has to follow the assignment of `end`, which it reads to decide whether there are costs to
    // show.
    SetNeedRes();
    Text(lbEvolved, Language::GetLanguageById(WordButton));
}

void EquipNewEvolvedView::SetNeedRes() {
    // All cells are hidden first, so those left from a longer cost list do not stay visible.
    // CheckNeedItem also relies on this, as it tests only active cells.
    for (const auto& cell : resList)
        if (cell)
            Show(cell->gameObject(), false);
    if (!end || !_equip || !_equip->data)
        return;
    if (evolvedCostResIcon)
        Show(evolvedCostResIcon->gameObject(), true);
    const auto& cost = _equip->data->evoCostArr;
    // Entry 0 is the base resource shown beside the button, so the cells start at entry 1. For a
    // cost list of three, entries 1 and 2 go to cells 0 and 1.
    for (size_t i = 1; i < cost.size() && i - 1 < resList.size(); ++i)
        if (Equip::View::NeedResView* cell = resList[i - 1].get()) {
            Show(cell->gameObject(), true);
            cell->SetInfo(cost[i], CellScale);
        }
    // The layout runs after the cells have been switched on or off, so that it arranges the final
    // set.
    if (Engine::SceneObject* g = grid.get())
        if (auto* layout = g->GetComponent<Engine::UIGrid>())
            layout->Reposition();
    // An empty cost list falls back to a default entry, which keeps the lines below free of a
    // separate case.
    const Game::GameResData first = cost.empty() ? Game::GameResData() : cost.front();
    Text(consumeTitle, Language::GetLanguageById(WordConsume, UI::GameResUtil::GetGameResName(first)));
    if (Engine::UISprite* icon = evolvedCostResIcon.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(first)))
                icon->atlas(atlas);
        icon->spriteName(UI::GameResUtil::GetGameResIcon(first));
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t owned = game ? game->GetBaseRes(static_cast<Game::EBaseResType>(first.subId)) : 0;
    if (Engine::UILabel* label = evolvedCostResCount.get()) {
        // Owning exactly the cost is enough: for a cost of 500, owning 300 shows the WordShort
        // text in white, while owning 500 shows a plain 500 in the normal colour.
        if (owned < first.count) {
            label->color(kWhite);
            label->text(Language::GetLanguageById(WordShort, first.count));
        } else {
            label->color(resLabelColor);
            label->text(std::to_string(first.count));
        }
    }
}

// Stops at the first active cell that fails, so later cells are not asked. With no active cell the
// result is true.
bool EquipNewEvolvedView::CheckNeedItem() {
    for (const auto& cell : resList)
        if (cell && cell->gameObject()->activeSelf() && !cell->CheckNeedRes(true))
            return false;
    return true;
}

void EquipNewEvolvedView::EvolvedHandler() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The checks run from the function being open, through the items, to the base resource, and
    // the first that fails ends the handler before any request is made.
    if (!_equip || !_equip->data || !game || !game->FunctionIsOpen(Game::FunctionType::EquipNewEvolved, true))
        return;
    if (!CheckNeedItem())
        return;
    const auto& cost = _equip->data->evoCostArr;
    // The emptiness test must come first, since front() on an empty list is undefined. A piece
    // without costs goes straight to the request.
    if (!cost.empty() &&
        !UI::UIUtil::CheckNeedBaseRes(cost.front(), static_cast<Game::EBaseResType>(cost.front().subId)))
        return;
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        controller->DoEvolveEqiup(_equip->guid);
}

// The event's arguments are not used. The redraw reads _equip again, so the new stage appears only
// if the piece already points to its new row when the event is raised.
void EquipNewEvolvedView::SetEquipEvolvedHandler(uint64_t, std::shared_ptr<const EquipNewData>,
                                                 std::shared_ptr<const EquipNewData>) {
    Equip(_equip);
    if (Engine::SceneObject* place = evolvedEffect.get()) {
        Show(place, false);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (Engine::SceneObject* detail = ui->Get(DETAIL_PATH))
                ui->AddEffect(place, EFFECT, detail, true);
    }
    // Dropping a pending hint restarts the delay, so two evolutions within HintDelay produce one
    // hint, built from the state after the second.
    CancelInvoke("PlayEvolvedHint");
    Invoke("PlayEvolvedHint", HintDelay, [this] { PlayEvolvedHint(); });
}

// Builds the text from the piece held when the delay ends, not when the event came. The order is
// master notices if there are any, the WordGain line, then the attributes.
void EquipNewEvolvedView::PlayEvolvedHint() {
    if (!_equip)
        return;
    std::string text;
    std::vector<Game::PropertyData> masterAdd, masterPercent;
    if (_heroInfo) {
        const std::string notices = UI::UIUtil::PromptMaster(_heroInfo.get(), masterAdd, masterPercent);
        if (!notices.empty())
            text += notices + "\n";
    }
    text += Language::GetLanguageById(WordGain, 1) + "\n";
    std::vector<Game::PropertyData> growAdd, growPercent;
    Hero::Model::EquipNewUtil::GetEquipRefinePropertyAddition(*_equip, growAdd, growPercent);
    // The piece's refine growth joins the master sets before tidying, so both sources end up in
    // one flat and one percent set and are described together. With one master set and one growth
    // set, two entries are reduced to one.
    masterAdd.insert(masterAdd.end(), growAdd.begin(), growAdd.end());
    masterPercent.insert(masterPercent.end(), growPercent.begin(), growPercent.end());
    const Game::PropertyData flat = UI::UIUtil::TidyPropertyAddtionList(masterAdd);
    const Game::PropertyData percent = UI::UIUtil::TidyPropertyAddtionList(masterPercent);
    text += UI::UIUtil::GetPropertyDataDescribe(&flat, &percent);
    UI::Alert::FlyWordsProperty(text, {215, 0, 0}, 24, kHintColor, kOutline);
}

}  // namespace Zel::EquipNew::View
