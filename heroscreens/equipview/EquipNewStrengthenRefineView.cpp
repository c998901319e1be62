/*
 * Hands one equipment piece and its wearer to the growth panel of the selected tab. OpenUI stores
 * the wearer with a snapshot, and the first piece runs Init, which settles the tabs and turns one
 * on. That leads to ClickToggleHandler, which swaps the panels and passes the piece on. Tabs and
 * panels share one index, and _currentSelectedIndex names the shown pair. Events hooked in Awake
 * refresh the panel and the dot until OnDestroy, and RealClose compares the wearer with the
 * snapshot.
 */
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PropertyData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::EquipNew::View {

using Game::FunctionType;
using GameBase::Language::Language;
using Hero::Model::EquipNewProxy;

// Empty until installed, so Awake and OnDestroy test it first. Being thread_local, it has to be
// installed on the thread that runs the views.
thread_local EquipNewStrengthenRefineView::FollowItems EquipNewStrengthenRefineView::followItems;

namespace {
const Engine::Color kHintColor(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1);
const Engine::Color kOutline(0, 0, 0, 1);
// Word ids by tab index; tabs 0 and 1 share one, so both strengthen tabs read the same. Init reads
// an entry for each of the TabCount tabs.
constexpr uint32_t kTabWords[] = {10140003, 10140003, 10250006, 10250022, 10250023, 10410073};

bool Open(FunctionType type, bool tips) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, tips);
}
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
}  // namespace

void EquipNewStrengthenRefineView::Awake() {
    Bind();
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (Engine::UIToggle* tab = toggleList[i].get())
            tab->onChange.Add(this, &EquipNewStrengthenRefineView::ClickToggleHandler);
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("CloseAllHandler", [this](const Engine::MessageArg&) { CloseAllHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &EquipNewStrengthenRefineView::SetBaseResHandler);
        // The three flags record which handlers were added, so that OnDestroy removes just those.
        m_resHooked = true;
    }
    if (EquipNewProxy* equips = EquipNewProxy::instance) {
        equips->setRefineLevelHandler.Add(this, &EquipNewStrengthenRefineView::SetRefineLevelHandler);
        m_refineHooked = true;
    }
    if (followItems) {
        // The callbacks test a Ref on each call, because the hook may hold them longer than the
        // view lives.
        Engine::Ref<EquipNewStrengthenRefineView> self(this);
        followItems(
            this, true,
            [self] {
                if (auto* v = self.get())
                    v->Proc_AddItem();
            },
            [self] {
                if (auto* v = self.get())
                    v->Proc_RemoveItem();
            });
        m_itemsHooked = true;
    }
}

void EquipNewStrengthenRefineView::OnDestroy() {
    if (m_resHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &EquipNewStrengthenRefineView::SetBaseResHandler);
    if (m_refineHooked)
        if (EquipNewProxy* equips = EquipNewProxy::instance)
            equips->setRefineLevelHandler.Remove(this, &EquipNewStrengthenRefineView::SetRefineLevelHandler);
    if (m_itemsHooked && followItems)
        followItems(this, false, {}, {});
    m_resHooked = m_refineHooked = m_itemsHooked = false;
}

void EquipNewStrengthenRefineView::Bind() {
    Engine::SceneObject* self = gameObject();
    // Lists and parts that are already set are kept. Tab and panel pair up by position, so each
    // child of "tabs" needs a UIToggle: one without it is skipped here and would shift the later
    // tabs against contentsList, which takes every child.
    if (toggleList.empty())
        if (Engine::SceneObject* tabs = self->Find("tabs")) {
            grid = tabs;
            for (const auto& child : tabs->children())
                if (auto* toggle = child->GetComponent<Engine::UIToggle>())
                    toggleList.emplace_back(toggle);
        }
    if (contentsList.empty())
        if (Engine::SceneObject* contents = self->Find("contents"))
            for (const auto& child : contents->children()) contentsList.emplace_back(child.get());
    if (!remineder)
        remineder = self->Find("remineder");
    if (!core)
        core = self->Find("core");
    if (!closeBtn)
        closeBtn = self->Find("closeBtn");
}

AbstractEquipNewView* EquipNewStrengthenRefineView::Panel(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(contentsList.size()))
        return nullptr;
    Engine::SceneObject* o = contentsList[index].get();
    return o ? o->GetComponent<AbstractEquipNewView>() : nullptr;
}

bool EquipNewStrengthenRefineView::TabShown(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(toggleList.size()))
        return false;
    Engine::UIToggle* tab = toggleList[index].get();
    return tab && tab->gameObject()->activeSelf();
}

void EquipNewStrengthenRefineView::ShowPanel(int32_t index, bool on) {
    if (index >= 0 && index < static_cast<int32_t>(contentsList.size()))
        Show(contentsList[index].get(), on);
}

void EquipNewStrengthenRefineView::OpenUI(Piece piece, HeroPtr wearer, int32_t defaultIndex) {
    // Wearer, snapshot and default index come before Equip, because the first piece runs Init
    // there, which may open a panel with hero at once.
    hero = std::move(wearer);
    _oldHeroInfo = hero ? hero->Copy() : nullptr;
    _defaultSelectedIndex = defaultIndex;
    Equip(std::move(piece));
    checkRemineder();
}

void EquipNewStrengthenRefineView::Equip(Piece piece) {
    _equip = std::move(piece);
    // Init runs once, on the first piece that is not null. A later piece just replaces _equip and
    // leaves the set of tabs as it is.
    if (_equip && !isInit) {
        isInit = true;
        Init();
    }
}

void EquipNewStrengthenRefineView::Init() {
    for (int32_t i = 0; i < static_cast<int32_t>(contentsList.size()); ++i) ShowPanel(i, false);
    const bool treasure = _equip->IsTreasure();
    const auto& row = _equip->data;
    auto showTab = [this](int32_t i, bool on) {
        if (Engine::UIToggle* tab = toggleList[i].get())
            Show(tab->gameObject(), on);
    };
    // The rules below give each of the six positions a fixed meaning, so a list of another size
    // skips them.
    if (toggleList.size() == TabCount) {
        const int32_t group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
        for (int32_t i = 0; i < TabCount; ++i) {
            Engine::UIToggle* tab = toggleList[i].get();
            if (!tab)
                continue;
            tab->group = group;
            if (Engine::SceneObject* label = tab->gameObject()->Find("Label"))
                if (auto* l = label->GetComponent<Engine::UILabel>())
                    l->text(Language::GetLanguageById(kTabWords[i]));
        }
        const uint8_t mode = Game::GameData::GetGameData().equipRefineMode;
        // Mode 0 keeps tab 0 for plain equipment and moves a treasure's default from 0 to 1. Mode
        // 1 offers tab 0 to treasures too; any other mode leaves the tab untouched.
        if (mode == 0) {
            showTab(0, Open(FunctionType::EquipStrengthen, false) && !treasure);
            if (treasure && _defaultSelectedIndex == 0)
                _defaultSelectedIndex = 1;
        } else if (mode == 1) {
            showTab(0, Open(FunctionType::EquipStrengthen, false));
        }
        showTab(1, Open(FunctionType::Treasure_Strengthen, false) && treasure);
        showTab(2, Open(treasure ? FunctionType::TreasureRefine : FunctionType::EquipRefine, false));
        showTab(3, Open(FunctionType::EquipNewEvolved, false));
        showTab(4, Open(FunctionType::EquipNewAwake, false));
        showTab(5, row && row->EquipUp != 0);
        if (Engine::SceneObject* g = grid.get())
            if (auto* layout = g->GetComponent<Engine::UIGrid>())
                layout->Reposition();
    }
    const int32_t count = static_cast<int32_t>(toggleList.size());
    // Overrides the rules above by hiding more: isnew 1 loses tab 2, any other piece, one without
    // a row included, loses tabs 3 and 4. The count tests are needed because showTab does not
    // check its index.
    if (row && row->isnew == 1) {
        if (count > 2)
            showTab(2, false);
    } else {
        if (count > 3)
            showTab(3, false);
        if (count > 4)
            showTab(4, false);
    }
    // An index outside the list becomes 0. A hidden default gives way to the last shown tab, as
    // the loop runs to the end: default 3 with tabs 1 and 2 shown gives 2. With none shown it
    // stays.
    if (_defaultSelectedIndex < 0 || _defaultSelectedIndex >= count) {
        _defaultSelectedIndex = 0;
    } else if (!TabShown(_defaultSelectedIndex)) {
        for (int32_t i = 0; i < count; ++i)
            if (TabShown(i))
                _defaultSelectedIndex = i;
    }
    if (count == 0)
        return;
    if (Engine::UIToggle* tab = toggleList[_defaultSelectedIndex].get()) {
        // Setting a tab that is already on changes nothing and so would open no panel; the handler
        // is called directly for it.
        if (tab->value() && tab->started())
            ClickToggleHandler(tab);
        else
            tab->Set(true);
    }
}

void EquipNewStrengthenRefineView::ClickToggleHandler(Engine::UIToggle* tab) {
    // The tab that goes off reports a change too, and its call ends here.
    if (!tab || !tab->value() || !_equip)
        return;
    int32_t index = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(toggleList.size()); ++i)
        if (toggleList[i].get() == tab)
            index = i;
    if (index < 0)
        return;
    // A piece's own kind of strengthening passes without a query: tab 0 for equipment, tab 1 for a
    // treasure. The other kind and tabs 2 to 4 must be open; tab 5 has no condition.
    const bool treasure = _equip->IsTreasure();
    bool allowed = true;
    switch (index) {
        case 0:
            allowed = !treasure || Open(FunctionType::EquipStrengthen, true);
            break;
        case 1:
            allowed = treasure || Open(FunctionType::Treasure_Strengthen, true);
            break;
        case 2:
            allowed = Open(treasure ? FunctionType::TreasureRefine : FunctionType::EquipRefine, true);
            break;
        case 3:
            allowed = Open(FunctionType::EquipNewEvolved, true);
            break;
        case 4:
            allowed = Open(FunctionType::EquipNewAwake, true);
            break;
        default:
            break;
    }
    if (!allowed) {
        // Goes back to the former tab: with 2 shown and 3 refused, 2 is set on again. If the
        // refused tab is the current one nothing is set, which keeps the handler from calling
        // itself.
        if (_currentSelectedIndex != index && _currentSelectedIndex < static_cast<int32_t>(toggleList.size()))
            if (Engine::UIToggle* current = toggleList[_currentSelectedIndex].get())
                current->Set(true);
        return;
    }
    // The old panel is hidden while the index still names it. The new one gets its piece before it
    // is shown, so it does not appear with the former piece.
    ShowPanel(_currentSelectedIndex, false);
    _currentSelectedIndex = index;
    if (AbstractEquipNewView* panel = Panel(index))
        panel->OpenUI(_equip, hero);
    ShowPanel(index, true);
    // The payload is a shared int32_t, and receivers have to read it as that type. SwitchEquip
    // sends it too, for an unchanged tab.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(NEW_HAND_CHANGE_TOGGLE, std::make_shared<int32_t>(index));
}

void EquipNewStrengthenRefineView::SwitchEquip(Piece piece) {
    // Should this be the first piece, Init then picks the tab in use.
    _defaultSelectedIndex = _currentSelectedIndex;
    Equip(std::move(piece));
    // The toggle itself does not change, so the handler is called by hand to reopen the panel with
    // the new piece.
    if (_currentSelectedIndex >= 0 && _currentSelectedIndex < static_cast<int32_t>(toggleList.size()))
        ClickToggleHandler(toggleList[_currentSelectedIndex].get());
    checkRemineder();
}

void EquipNewStrengthenRefineView::checkRemineder() {
    Show(remineder.get(), _equip && Hero::Model::HeroUtil::CheckEquipNewRefine(_equip.get()));
}

void EquipNewStrengthenRefineView::Proc_AddItem() {
    if (AbstractEquipNewView* panel = Panel(_currentSelectedIndex))
        panel->SetNeedRes();
    checkRemineder();
}

void EquipNewStrengthenRefineView::Proc_RemoveItem() {
    checkRemineder();
}

void EquipNewStrengthenRefineView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type != Game::EBaseResType::Gold)
        return;
    if (AbstractEquipNewView* panel = Panel(_currentSelectedIndex))
        panel->SetNeedRes();
    checkRemineder();
}

void EquipNewStrengthenRefineView::SetRefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                                         uint32_t) {
    // Only a rise of this very piece counts: 3 to 4 checks the dot again, an equal level or
    // another guid does nothing.
    if (newLevel > oldLevel && _equip && guid == _equip->guid)
        checkRemineder();
}

void EquipNewStrengthenRefineView::RealClose() {
    if (!hero || !_oldHeroInfo)
        return;
    std::vector<Game::PropertyData> add, percent;
    std::string text = UI::UIUtil::PromptMasterByCloseUI(_oldHeroInfo.get(), hero.get(), add, percent);
    const Game::PropertyData now = hero->HeroPD().value_or(Game::PropertyData());
    const Game::PropertyData before = _oldHeroInfo->HeroPD().value_or(Game::PropertyData());
    // The gain is the present total less the snapshot: 1200 now and 1000 before give 200. A hero
    // without property data counts as an empty PropertyData.
    const Game::PropertyData gains = now - before;
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&gains, nullptr, nullptr, nullptr, names, values, true,
                                 AbstractEquipNewView::WanLimit, false);
    text += "\n";
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (i > 0)
            text += "\n";
        text += Language::GetLanguageById(AbstractEquipNewView::WordAttribute, names[i], values[i]);
    }
    UI::Alert::FlyWordsProperty(text, {-220, 0, 0}, 24, kHintColor, kOutline);
    // Reported once per opening.
    _oldHeroInfo = nullptr;
}

void EquipNewStrengthenRefineView::CloseHandler() {
    if (Engine::SceneObject* c = core.get()) {
        // The name has to match the message registered in Awake, which leads to RealClose. Without
        // core there is nothing to animate, so it runs at once.
        UI::UIUtil::PlayCloseViewAni(c, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
        return;
    }
    RealClose();
}

void EquipNewStrengthenRefineView::CloseAllHandler() {
    // The gains are told first: closing the detail screen destroys this panel with it.
    RealClose();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(DETAIL_PATH);
}

}  // namespace Zel::EquipNew::View
