/*
 * Shows a hero's master levels for equipment and treasures in six tabs and sends the one-key
 * strengthen or refine request. A tab leads through its handler to ClickToggle, which finds the
 * current and next goal rows, and SetInfo fills slots and labels from them. ChangeOpenTimes then
 * adds up the cost, leaving the guids in equipIDs for the button. The view does not change levels
 * itself: proxy events make it read the worn pieces again and rerun the current tab.
 */
#include "heroscreens/equipview/EquipNewSystemStrengView.h"

#include <tsl/ordered_map.h>

#include <string>

#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/EquipNewSystemTemplate.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using Game::FunctionType;
using GameBase::Language::Language;
using Hero::Model::EquipNewProxy;
using Hero::Model::EquipNewUtil;

namespace {
using UI::ViewParts::Label;
struct Tab {
    uint32_t label;
    FunctionType function;
    bool equipment;  // the group of four equipment parts; else the two treasures
    // Chooses between the strengthen and refine words and requests. It is also true for the two
    // quality tabs, which lets them pass the refine check in ClickToggle.
    bool streng;
    // Whether the tab has the one-key button with its cost; the quality tabs do not.
    bool oneKey;
    // Word ids: level is filled with a row's goalLevel, threshold with its goalVal.
    uint32_t tip, level, threshold;
};
// The rows follow the order of Kind, which starts at 1: a kind reads kTabs[kind - 1], and toggle i
// belongs to kind i + 1. A new row needs its place in both.
constexpr Tab kTabs[] = {
    {10410021, FunctionType::EquipStrengthen, true, true, true, 10410029, 10410025, 10410030},
    {10410022, FunctionType::EquipRefine, true, false, true, 10410034, 10410026, 10410031},
    {10410023, FunctionType::TreasureStrengthen, false, true, true, 10410036, 10410027, 10410032},
    {10410024, FunctionType::TreasureRefine, false, false, true, 10410037, 10410028, 10410033},
    {10410099, FunctionType::Equip_Bag, true, true, false, 10410105, 10410101, 10410103},
    {10410100, FunctionType::Treasure, false, true, false, 10410106, 10410102, 10410104},
};

void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
template <class T>
void Show(const Engine::Ref<T>& c, bool on) {
    if (T* p = c.get())
        Show(p->gameObject(), on);
}
// The low 32 bits of the guid, as the outfit requests are given it: 0x100000007 becomes 7.
// Comparisons elsewhere use the full guid.
uint32_t HeroId(const Hero::Model::HeroInfo& hero) {
    return static_cast<uint32_t>(hero.guid & 0xffffffffu);
}
bool FunctionOpen(FunctionType type, bool tips) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, tips);
}
// The attribute lines of a master row into the labels, the rest hidden.
void Properties(const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                const EquipNewSystemStrengView::Goal& row) {
    // All labels are hidden first, so that lines of a longer former row do not stay; without a row
    // they remain hidden.
    for (const auto& l : labels) Show(l, false);
    if (!row)
        return;
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&row->goalPropertyAdd, &row->goalPropertyPercent, nullptr, nullptr, names,
                                 values, true, 100000, true);
    // The shortest of the three lists sets the limit, so attributes beyond the number of labels
    // are not shown.
    for (size_t i = 0; i < names.size() && i < values.size() && i < labels.size(); ++i)
        if (Engine::UILabel* label = labels[i].get()) {
            Show(label->gameObject(), true);
            label->text(
                Language::GetLanguageById(EquipNewSystemStrengView::WordAttribute, names[i], values[i]));
        }
}
}  // namespace

// Returns null without a UI manager or hero, or when the view does not open; otherwise the view
// comes back already filled.
EquipNewSystemStrengView* EquipNewSystemStrengView::OpenFor(HeroPtr hero, int32_t index) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !hero)
        return nullptr;
    auto* view = ui->Open<EquipNewSystemStrengView>(PATH);
    if (view)
        view->Open(std::move(hero), index);
    return view;
}

void EquipNewSystemStrengView::Awake() {
    Bind();
    // One value per device; a stored value is used as stored.
    if (Engine::PlayerPrefs::HasKey(PREF_ONE_KEY_TIMES)) {
        const int32_t stored = Engine::PlayerPrefs::GetInt(PREF_ONE_KEY_TIMES, 1);
        // Tested before the cast, because a negative number would turn into a huge unsigned count:
        // -1 would become 4294967295.
        OneKeyTimes = stored > 0 ? static_cast<uint32_t>(stored) : 1;
    } else {
        OneKeyTimes = 1;
        Engine::PlayerPrefs::SetInt(PREF_ONE_KEY_TIMES, 1);
    }
    // Needs the list that Bind has just filled. Position i gets the handler of kind i + 1.
    for (size_t i = 0; i < toggleList.size() && i < TabCount; ++i)
        if (Engine::UIToggle* toggle = toggleList[i].get())
            toggle->onChange.Add(this, HandlerOf(static_cast<Kind>(i + 1)));
    RegisterMessage("ClickOneKeyStrengthHandler",
                    [this](const Engine::MessageArg&) { ClickOneKeyStrengthHandler(); });
    RegisterMessage("ClickOpenTimes", [this](const Engine::MessageArg&) { ClickOpenTimes(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    // The message carries the slot's position as an int. Another type of argument or a position
    // outside the list is ignored, and the slot supplies its own part, state and piece.
    RegisterMessage("ClickEqiupHandler", [this](const Engine::MessageArg& arg) {
        const int* index = std::get_if<int>(&arg);
        if (!index || *index < 0 || static_cast<size_t>(*index) >= equipTemplateList.size())
            return;
        if (EquipNewSystemTemplate* slot = equipTemplateList[*index].get())
            ClickEqiupHandler(slot->equipType, slot->soltState, slot->_equip);
    });
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setEquipStrengLevelHandler.Add(this, &EquipNewSystemStrengView::EquipStrengLevelHandler);
        proxy->setRefineLevelHandler.Add(this, &EquipNewSystemStrengView::RefineLevelHandler);
        proxy->setEquipFitOutHandler.Add(this, &EquipNewSystemStrengView::FitOutEquipHandler);
        proxy->setUnEquipHandler.Add(this, &EquipNewSystemStrengView::UnEquipHandler);
        // Lets OnDestroy skip the removal when there was no proxy to subscribe to.
        m_subscribed = true;
    }
}

void EquipNewSystemStrengView::OnDestroy() {
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance) {
            proxy->setEquipStrengLevelHandler.Remove(this,
                                                     &EquipNewSystemStrengView::EquipStrengLevelHandler);
            proxy->setRefineLevelHandler.Remove(this, &EquipNewSystemStrengView::RefineLevelHandler);
            proxy->setEquipFitOutHandler.Remove(this, &EquipNewSystemStrengView::FitOutEquipHandler);
            proxy->setUnEquipHandler.Remove(this, &EquipNewSystemStrengView::UnEquipHandler);
        }
    m_subscribed = false;
}

void EquipNewSystemStrengView::Bind() {
    // Binding twice would append every toggle and slot again, and InitToggles would then give up
    // because the count is no longer TabCount. Both Awake and InitToggles call this, so either may
    // come first.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    core = gameObject()->Find("core");
    if (Engine::SceneObject* tabs = gameObject()->FindDeep("tabs"))
        for (const auto& child : tabs->children())
            if (auto* toggle = child->GetComponent<Engine::UIToggle>())
                toggleList.emplace_back(toggle);
    if (Engine::SceneObject* slots = gameObject()->FindDeep("slots"))
        for (const auto& child : slots->children())
            if (auto* slot = child->GetComponent<EquipNewSystemTemplate>())
                equipTemplateList.emplace_back(slot);
    oneKeyStrengthObj = gameObject()->FindDeep("oneKeyStrengthObj");
    grid = gameObject()->FindDeep("costGrid");
    openSprite = gameObject()->FindDeep("openSprite");
    tip = label("core/tip");
    currLevel = label("core/currLevel");
    curLevelTip = label("core/curLevelTip");
    nextLevel = label("core/nextLevel");
    nextLevelTip = label("core/nextLevelTip");
    openLabel = label("core/oneKeyStrengthObj/btnOpenTimes/openLabel");
    btnStengthLable = label("core/oneKeyStrengthObj/btnOneKey/Label");
    currPropertyList = {label("core/currProperty1"), label("core/currProperty2"),
                        label("core/currProperty3")};
    nextPropertyList = {label("core/nextProperty1"), label("core/nextProperty2"),
                        label("core/nextProperty3")};
}

void EquipNewSystemStrengView::InitToggles() {
    Bind();
    // kTabs is read by position below, so a list of any other size is left alone.
    if (toggleList.size() != TabCount)
        return;
    const int32_t group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    for (int32_t i = 0; i < TabCount; ++i) {
        Engine::UIToggle* toggle = toggleList[i].get();
        if (!toggle)
            continue;
        if (Engine::SceneObject* l = toggle->gameObject()->FindDeep("Label"))
            if (auto* text = l->GetComponent<Engine::UILabel>())
                text->text(Language::GetLanguageById(kTabs[i].label));
        toggle->group = group;
        // Clears the tab without notifying, so that the later Set(true) in SelectTab is a real
        // change and runs the handler.
        toggle->Set(false, false);
        bool shown = FunctionOpen(kTabs[i].function, false);
        // The equipment refine tab stays hidden in a new game even when its function is open.
        if (i == 1 && Game::GameData::GetGameData().isNewGame)
            shown = false;
        Show(toggle->gameObject(), shown);
    }
}

void EquipNewSystemStrengView::Open(HeroPtr hero, int32_t index) {
    // The order matters: the tabs are reset, then the hero's pieces are read, and selecting a tab
    // uses both at once.
    InitToggles();
    _defaultIndex = index;
    Hero(std::move(hero));
    SelectTab(index);
}

void EquipNewSystemStrengView::Hero(HeroPtr hero) {
    _hero = std::move(hero);
    if (_hero)
        ReadPieces();
}

void EquipNewSystemStrengView::ReadPieces() {
    // Cleared first, so a hero without worn pieces, or a missing proxy, gives an empty list and
    // not the former hero's.
    equipList.clear();
    if (EquipNewProxy* proxy = EquipNewProxy::instance; proxy && _hero)
        if (const auto* worn = proxy->GetEquipNewByHeroID(_hero->guid))
            equipList = *worn;
}

void EquipNewSystemStrengView::SelectTab(int32_t tab) {
    if (tab < 0 || tab >= static_cast<int32_t>(toggleList.size()))
        return;
    Engine::UIToggle* toggle = toggleList[tab].get();
    if (!toggle)
        return;
    // A tab that is already on would report no change, so its handler is called directly;
    // otherwise Set(true) triggers it.
    if (toggle->value() && toggle->started())
        (this->*HandlerOf(static_cast<Kind>(tab + 1)))(toggle);
    else
        toggle->Set(true);
}

// Each kind has its own member function because a change event passes the toggle but not the kind.
// Awake uses this to subscribe, SelectTab and UpdateEquipMaster to call. EquipStreng falls under
// the default.
EquipNewSystemStrengView::TabHandler EquipNewSystemStrengView::HandlerOf(Kind kind) {
    switch (kind) {
        case Kind::EquipRefine:
            return &EquipNewSystemStrengView::ClickToggleEquipRefineHandler;
        case Kind::TreasureStreng:
            return &EquipNewSystemStrengView::ClickToggleTreasureStrengHandler;
        case Kind::TreasureRefine:
            return &EquipNewSystemStrengView::ClickToggleTreasureRefineHandler;
        case Kind::EquipQuality:
            return &EquipNewSystemStrengView::ClickToggleEquipQualityHandler;
        case Kind::TreasureQuality:
            return &EquipNewSystemStrengView::ClickToggleTreasureQualityHandler;
        default:
            return &EquipNewSystemStrengView::ClickToggleEquipStrengHandler;
    }
}

void EquipNewSystemStrengView::ClickToggleEquipStrengHandler(Engine::UIToggle* toggle) {
    ClickToggle(toggle, Kind::EquipStreng);
}
void EquipNewSystemStrengView::ClickToggleEquipRefineHandler(Engine::UIToggle* toggle) {
    ClickToggle(toggle, Kind::EquipRefine);
}
void EquipNewSystemStrengView::ClickToggleTreasureStrengHandler(Engine::UIToggle* toggle) {
    ClickToggle(toggle, Kind::TreasureStreng);
}
void EquipNewSystemStrengView::ClickToggleTreasureRefineHandler(Engine::UIToggle* toggle) {
    ClickToggle(toggle, Kind::TreasureRefine);
}
void EquipNewSystemStrengView::ClickToggleEquipQualityHandler(Engine::UIToggle* toggle) {
    ClickToggle(toggle, Kind::EquipQuality);
}
void EquipNewSystemStrengView::ClickToggleTreasureQualityHandler(Engine::UIToggle* toggle) {
    ClickToggle(toggle, Kind::TreasureQuality);
}

void EquipNewSystemStrengView::ClickToggle(Engine::UIToggle* toggle, Kind kind) {
    const int32_t index = static_cast<int32_t>(kind) - 1;
    // The tab that goes off also reports a change and is dropped here. The range test protects the
    // kTabs lookup.
    if (!toggle || !toggle->value() || index < 0 || index >= TabCount)
        return;
    const Tab& tab = kTabs[index];
    // The two refine tabs need EquipRefine to be open. If it is closed, the former tab is turned
    // on again; with no former tab this one is switched off silently, so none stays lit.
    // currToggle and the goals are unchanged in both cases.
    if (!tab.streng && !FunctionOpen(FunctionType::EquipRefine, true)) {
        if (Engine::UIToggle* previous = currToggle.get(); previous && previous != toggle)
            previous->Set(true);
        else
            toggle->Set(false, false);
        return;
    }
    // These fields are set before SetInfo, because the steps it calls read isStreng, goalType and
    // targetData from the view and not from its parameters.
    currToggle = toggle;
    goalType = kind;
    isStreng = tab.streng;
    currData = _hero ? _hero->GetMasterData(static_cast<uint32_t>(goalType)) : nullptr;
    GetTargetNewGoalData(currData, goalType);
    SetInfo(equipList, currData, targetData, goalType);
}

void EquipNewSystemStrengView::GetTargetNewGoalData(const Goal& current, Kind type) {
    // Without a master level yet, the first row of this kind is the goal.
    if (!current) {
        const auto& rows = Hero::Model::EquipNewGoalData::GetGoalDataList(type);
        targetData = rows.empty() ? nullptr : rows.front();
        return;
    }
    // Goal ids run on from one kind to the next, so the following id counts only if its kind
    // matches. If id 20 is the last row of a kind and 21 belongs to another, the target is null,
    // which means the top is reached.
    auto next = Hero::Model::EquipNewGoalData::GetEquipNewGoalDataDicByID(current->goalID + 1);
    targetData = next && next->goalType == type ? next : nullptr;
}

void EquipNewSystemStrengView::SetInfo(const std::vector<Piece>& pieces, const Goal& currGoal,
                                       const Goal& targetGoal, Kind type) {
    const int32_t kind = static_cast<int32_t>(type);
    if (kind < 1 || kind > TabCount)
        return;
    const Tab& tab = kTabs[kind - 1];
    // Hides every slot first: going from equipment (four slots) to treasures (two) would otherwise
    // leave the last two on screen.
    for (const auto& slot : equipTemplateList) Show(slot, false);
    Show(oneKeyStrengthObj.get(), tab.oneKey);
    const size_t slots = tab.equipment ? 4 : 2;
    for (size_t i = 0; i < slots && i < equipTemplateList.size(); ++i) {
        EquipNewSystemTemplate* slot = equipTemplateList[i].get();
        if (!slot)
            continue;
        Show(slot->gameObject(), true);
        // Init comes before the search below, which compares each piece's part with
        // slot->equipType. A slot without a match keeps the state that Init gave it.
        slot->Init(tab.equipment ? 1 : 0, static_cast<int32_t>(i));
        for (const Piece& piece : pieces)
            if (piece && piece->Part() == slot->equipType)
                slot->SetInfo(piece, targetGoal, type);
    }
    // Both are emptied because the branches below do not write them in every case, and a text from
    // the former tab would stay.
    Label(nextLevelTip, "");
    Label(curLevelTip, "");
    Label(tip, Language::GetLanguageById(tab.tip));
    // A hero without a master row is shown at level 0.
    Label(currLevel, Language::GetLanguageById(tab.level, currGoal ? currGoal->goalLevel : 0));
    if (tab.oneKey) {
        if (currGoal)
            Label(curLevelTip, Language::GetLanguageById(tab.threshold, currGoal->goalVal));
        if (targetGoal) {
            Label(nextLevel, Language::GetLanguageById(tab.level, targetGoal->goalLevel));
            Label(nextLevelTip, Language::GetLanguageById(tab.threshold, targetGoal->goalVal));
            // Has to follow the filling of the slots, since the cost is asked from them. It may
            // also hide the button again when no piece needs anything.
            ChangeOpenTimes();
        } else {
            Label(nextLevel, "");
        }
    } else if (targetGoal) {
        Label(nextLevel, Language::GetLanguageById(tab.level, targetGoal->goalLevel));
        Label(nextLevelTip, Language::GetLanguageById(tab.threshold, targetGoal->goalVal));
    } else {
        // A quality tab without a next row shows the top word here, while a one-key tab leaves the
        // label empty.
        Label(nextLevel, Language::GetLanguageById(WordTopQuality));
    }
    Properties(currPropertyList, currGoal);
    Properties(nextPropertyList, targetGoal);
    // At the top there is no next step to pay for, so this overrides the setting made near the
    // start.
    if (!targetGoal)
        Show(oneKeyStrengthObj.get(), false);
}

void EquipNewSystemStrengView::ChangeOpenTimes() {
    // The mark stands for the setting of five steps; any other count hides it.
    Show(openSprite.get(), OneKeyTimes == 5);
    Label(openLabel, Language::GetLanguageById(isStreng ? WordStrengTimes : WordRefineTimes, OneKeyTimes));
    Label(btnStengthLable, Language::GetLanguageById(isStreng ? WordStrengButton : WordRefineButton) + "(" +
                               Language::GetLanguageById(WordTimes, OneKeyTimes) + ")");
    // The cost depends on OneKeyTimes, so each change of the count adds it up again.
    SetOneKeyStrengthInfo(targetData);
}

void EquipNewSystemStrengView::SetOneKeyStrengthInfo(const Goal& nextGoal) {
    equipIDs.clear();
    m_costs.clear();
    // Keeps the order in which resources were first met, so the cost cells follow the slots
    // instead of a hash order.
    tsl::ordered_map<uint32_t, Game::GameResData> summed;
    for (const auto& s : equipTemplateList) {
        EquipNewSystemTemplate* slot = s.get();
        if (!slot)
            continue;
        const auto need = slot->GetNeedRes(nextGoal, goalType, OneKeyTimes);
        for (const Game::GameResData& entry : need) {
            // Needs with the same subId become one entry: 300 from one slot and 200 from another
            // give a single cell of 500.
            auto it = summed.find(entry.subId);
            if (it == summed.end())
                summed.emplace(entry.subId, entry);
            else
                it.value().count += entry.count;
        }
        // A piece joins the request only if its slot reported a need, so empty slots and pieces
        // with nothing to do are left out.
        if (!need.empty() && slot->_equip)
            equipIDs.push_back(slot->_equip->guid);
    }
    if (summed.empty()) {
        Show(oneKeyStrengthObj.get(), false);
        return;
    }
    Engine::SceneObject* cells = grid.get();
    if (cells)
        UI::TransformUtil::ClearChildren(cells, true);
    for (const auto& [subId, entry] : summed) {
        // A resource with count 0 gets no cell, though its piece stays in equipIDs.
        if (entry.count == 0)
            continue;
        // Recorded before the grid test, so the cost list is complete even without a grid to draw
        // it in.
        m_costs.push_back(entry);
        if (!cells)
            continue;
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(cells, false)) {
            icon->IsShowOwnAndCount = true;
            icon->ownAndCountYOffset = 0;
            icon->ownAndCountSize = 20;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = false;
            icon->Scale(CostScale);
            icon->GameResData(entry);
        }
    }
    // The layout runs after all cells are in, so that it places them together.
    if (cells)
        if (auto* layout = cells->GetComponent<Engine::UIGrid>())
            layout->Reposition();
}

void EquipNewSystemStrengView::ClickOneKeyStrengthHandler() {
    if (Engine::SceneObject* cells = grid.get())
        for (const auto& child : cells->children()) {
            // Cells cleared by a former refresh can still be among the children while they wait to
            // be destroyed; their old amounts must not block the request.
            if (child->destroying())
                continue;
            auto* icon = child->GetComponent<UI::GameResBigView>();
            // The first resource that falls short shows its tip and ends the click, so nothing is
            // sent with a cost that is not covered.
            if (icon && !icon->isEnough) {
                const Game::GameResData& res = icon->GameResData();
                UI::UIUtil::ShowResTips(Game::GameResData(res.eGameResType, res.subId, 0),
                                        Game::ResTipsType::Lack);
                return;
            }
        }
    if (equipIDs.empty()) {
        GameBase::MDebug::LogWarning("EquipNewSystemStrengView: no piece can take a step; nothing sent");
        return;
    }
    auto* controller = Hero::Controller::EquipNewController::instance;
    if (!controller)
        return;
    // Sends all pieces in one request. The screen is not touched here; it follows when the proxy
    // reports the new levels.
    if (isStreng)
        controller->DoStrengEquip(equipIDs, OneKeyTimes);
    else
        controller->DoRefineEquip(equipIDs, 0, OneKeyTimes);
}

void EquipNewSystemStrengView::ClickOpenTimes() {
    // Any count other than 1 goes back to 1. A stored 3, for example, is used until the first tap,
    // which gives 1, and the next gives 5.
    OneKeyTimes = OneKeyTimes == 1 ? 5 : 1;
    Engine::PlayerPrefs::SetInt(PREF_ONE_KEY_TIMES, static_cast<int32_t>(OneKeyTimes));
    ChangeOpenTimes();
}

void EquipNewSystemStrengView::ClickEqiupHandler(uint32_t type, EEquipSoltType soltState,
                                                 const Piece& equip) {
    switch (soltState) {
        case EEquipSoltType::Null: {
            const auto& defaults = Game::GameData::GetGameData().defaultEquipNewIdArr;
            // Parts count from 1 and the array from 0, so part 3 reads defaults[2]. Part 0 or one
            // beyond the array gives id 0, and then no tip is shown.
            const uint32_t id = type >= 1 && type <= defaults.size() ? defaults[type - 1] : 0;
            if (id != 0)
                UI::UIUtil::ShowResTips(Game::GameResData(Game::EGameResType::EQUIP, id, 0),
                                        Game::ResTipsType::Lack);
            return;
        }
        case EEquipSoltType::HaveBag: {
            if (!_hero)
                return;
            auto candidates = EquipNewUtil::GetAllEquip(type);
            // The counts are set for this hero before the sort, so that the order is made for the
            // hero who will wear the piece.
            for (const auto& c : candidates) c->SetFateCount(_hero.get());
            Engine::SafeSort(candidates, [](const EquipNewUtil::Piece& a, const EquipNewUtil::Piece& b) {
                return EquipNewUtil::CompareEquipNewFata(*a, *b) < 0;
            });
            if (!EquipNewView::openSelectList) {
                GameBase::MDebug::LogWarning(
                    "EquipNewSystemStrengView: no selection list to choose a piece from");
                return;
            }
            // The callback captures the guid and not the view or the hero, because the choice may
            // come after this view has closed.
            const uint64_t heroGuid = _hero->guid;
            EquipNewView::openSelectList(
                EquipNewUtil::GetRecycleResData(candidates),
                [heroGuid](const EquipNewView::Selection& chosen) { SelectEquip(heroGuid, chosen); }, _hero);
            return;
        }
        case EEquipSoltType::HaveBagPerfect:
        case EEquipSoltType::Have: {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            // Without a UI manager or a piece nothing opens. The detail view gets 2 on the refine
            // tabs and 0 on the others, the quality tabs included.
            if (auto* detail = ui && equip ? ui->Open<EquipNewView>(EquipNewView::PATH) : nullptr)
                detail->OpenUI(_hero, equip, isStreng ? 0 : 2);
            return;
        }
    }
}

void EquipNewSystemStrengView::SelectEquip(uint64_t heroGuid,
                                           const std::vector<Game::RecycleResData>& entries) {
    Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    EquipNewProxy* equips = EquipNewProxy::instance;
    auto* controller = Hero::Controller::EquipNewController::instance;
    // Looked up again by guid, as the hero may be gone by the time the choice is made.
    auto wearer = heroes ? heroes->GetHero(heroGuid) : nullptr;
    if (!wearer || !equips || !controller) {
        GameBase::MDebug::LogWarning("EquipNewSystemStrengView: hero " + std::to_string(heroGuid) +
                                     " is gone; the chosen pieces are not put on");
        return;
    }
    for (const Game::RecycleResData& entry : entries) {
        auto piece = equips->GetEquipInfo(entry.guid);
        if (!piece)
            continue;
        if (piece->EquippedOnHeroId() == wearer->guid)
            return;
        // A part that is already filled needs a replace request, an empty one a plain outfit
        // request.
        if (EquipNewUtil::CheckEquipSoltIsHaveByPart(wearer.get(), piece->Part()))
            controller->DoReplaceEqiupNew(HeroId(*wearer), piece->guid);
        else
            controller->DoOutfitEquip(HeroId(*wearer), piece->guid);
    }
}

void EquipNewSystemStrengView::UpdateEquipMaster() {
    if (Engine::UIToggle* toggle = currToggle.get()) {
        // The handler ignores a toggle that is off, so it is turned on first. This is done
        // silently and the handler is then called by hand, which gives one refresh whether or not
        // the toggle was on. Before a tab was chosen nothing happens.
        toggle->Set(true, false);
        (this->*HandlerOf(goalType))(toggle);
    }
}

// The guid is not compared, so a strengthening of any piece refreshes the tab.
void EquipNewSystemStrengView::EquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t) {
    if (!_hero)
        return;
    ReadPieces();
    UpdateEquipMaster();
}

void EquipNewSystemStrengView::RefineLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel, uint32_t) {
    // An equal or lower level is ignored: 4 to 5 refreshes, 5 to 5 does not.
    if (newLevel <= oldLevel || !_hero)
        return;
    ReadPieces();
    UpdateEquipMaster();
}

void EquipNewSystemStrengView::FitOutEquipHandler(uint64_t heroId, Piece) {
    // Changes on other heroes do not touch the list shown here.
    if (!_hero || heroId != _hero->guid)
        return;
    ReadPieces();
    UpdateEquipMaster();
}

void EquipNewSystemStrengView::UnEquipHandler(uint64_t heroId, Piece piece) {
    // Taking a piece off needs the same steps as putting one on, since the worn list is read again
    // from the proxy either way.
    FitOutEquipHandler(heroId, std::move(piece));
}

void EquipNewSystemStrengView::CloseHandler() {
    if (Engine::SceneObject* c = core.get()) {
        // The name has to match the message registered in Awake, which closes the view after the
        // animation. Without core the view closes at once.
        UI::UIUtil::PlayCloseViewAni(c, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
        return;
    }
    RealClose();
}

void EquipNewSystemStrengView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::EquipNew::View
