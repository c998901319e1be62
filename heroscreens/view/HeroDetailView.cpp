/*
 * Runs the hero detail screen around one shared piece of state, the shown hero in
 * _currentHeroInfo. Setup binds the nodes and subscribes to the hero, equipment, item and resource
 * events. A growth event is first matched against the shown hero, then usually goes through
 * Refresh, which fetches the owned hero again and redraws through the CurrentHeroInfo setter,
 * before a flying text or pop-up shows the gain. Tab clicks go from ClickToggleHandler to
 * OpenContent, which swaps the content panels. toggleList, toggleLableList and contentList are
 * parallel, so one tab index addresses all three.
 */
#include "heroscreens/view/HeroDetailView.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/GameResData.h"
#include "game/PlayerExpData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/AdvancedData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/view/AbstractHeroView.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroGrowthFly.h"
#include "heroscreens/view/HeroGrowthText.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewEquip.h"
#include "heroscreens/view/HeroViewWings.h"
#include "heroscreens/view/HuaShenSuccessView.h"
#include "heroscreens/view/StrengthenEffects.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EBaseResType;
using Game::FunctionType;
using GameBase::Language::Language;

namespace {
// OpenOrCloseUIHandler searches for this path in the body of a close notification, to tell the
// wings activation pop-up from other views.
constexpr const char* WingsActivatePath = "ui/hero/wings_activate_view";

Game::GameProxy* GameP() {
    return Game::GameProxy::Instance();
}

// Without a game proxy the amount is 0, so callers can print or compute with the result without a
// check of their own.
uint32_t Res(EBaseResType type) {
    const Game::GameProxy* game = GameP();
    return game ? game->GetBaseRes(type) : 0;
}

// A missing game proxy counts as closed, which hides the tabs gated by this check.
bool IsOpen(FunctionType type) {
    Game::GameProxy* game = GameP();
    return game && game->FunctionIsOpen(type, false);
}

// Null is accepted here and in Show, so callers can pass a bound node straight from its Ref even
// if the layout has no such node.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

}  // namespace

HeroDetailView* HeroDetailView::Open() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui) {
        GameBase::MDebug::LogError("hero detail screen: no view manager");
        return nullptr;
    }
    return ui->Open<HeroDetailView>(PrefabPath);
}

// Looks up the prefab's nodes by path. The m_bound guard matters because the tab loop appends to
// its lists: a second run would store every tab twice and SetToggle would then reject the list's
// size.
void HeroDetailView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    Engine::UIBinder b(r);
    auto label = [&](const std::string& path) { return b.TryGet<Engine::UILabel>(path); };
    core = r->Find("core");
    closeBtn = r->Find("core/closeBtn");
    rightScene = r->Find("core/rightScene");
    textureBg = b.TryGet<Engine::UITexture>("textureBg");
    heroDiZuo = b.TryGet<Engine::UITexture>("core/heroDiZuo");
    textureDetailBg = b.TryGet<Engine::UITexture>("core/textureDetailBg");
    modelContainer = r->Find("core/modelContainer");
    parentPanel = b.TryGet<Engine::UIPanel>("");
    strengthenEffect = r->Find("core/strengthenEffect");
    power = label("core/top/power");
    nameLabel = label("core/top/nameLabel");
    heroAttribute = label("core/top/heroAttribute");
    heroAptitude = label("core/top/heroAptitude");
    camp = r->Find("core/top/camp");
    leftArrow = r->Find("core/leftArrow");
    rightArrow = r->Find("core/rightArrow");
    tiLiLabel = label("core/res/tiLi/tiLiLabel");
    jingLiLabel = label("core/res/jingLi/jingLiLabel");
    diamondLabel = label("core/res/diamond/diamondLabel");
    goldLabel = label("core/res/gold/goldLabel");
    grid = b.TryGet<Engine::UIGrid>("core/tabs");
    // Tries tab0 to tab9 and stops at the first missing toggle, so the position in the list is the
    // number in the node's name. The label and content entries are added even if their lookup
    // finds nothing, which keeps the three lists the same length.
    for (int i = 0; i <= LeagueTab; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        auto toggle = b.TryGet<Engine::UIToggle>(tab);
        if (!toggle)
            break;
        toggleList.push_back(toggle);
        toggleLableList.push_back(label(tab + "/label"));
        contentList.emplace_back(r->Find("core/contents/content" + std::to_string(i)));
    }
    // The red points are tied to fixed tab numbers, 2 to 8, which must stay in step with the order
    // of the tables in SetToggle.
    heroLevelUpgradeRedPoint = r->Find("core/tabs/tab2/redPoint");
    heroStrengthenRedPoint = r->Find("core/tabs/tab3/redPoint");
    heroTalentStrengthenRedPoint = r->Find("core/tabs/tab4/redPoint");
    heroHuaShenRedPoint = r->Find("core/tabs/tab5/redPoint");
    heroWingRedPoint = r->Find("core/tabs/tab6/redPoint");
    heroFashionRedPoint = r->Find("core/tabs/tab7/redPoint");
    heroAwakeRedPoint = r->Find("core/tabs/tab8/redPoint");
}

void HeroDetailView::InitFixedObjects() {
    Bind();
    // These listeners are registered under this view as owner, and UnregisterDelegates removes
    // them by that same owner.
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Add(this, [this](Engine::UIToggle* t) { ClickToggleHandler(t); });
    // Every panel starts hidden, since OpenContent hides only the panel that was current and would
    // leave the others visible.
    for (const auto& content : contentList) Show(content.get(), false);
    // Checked at compile time: each path must end with its texture's name, as
    // "texture/texture_herobg" ends with "texture_herobg". Changing one constant without the other
    // stops the build.
    static_assert(std::string_view(TEXTURE_BG_PATH).ends_with(TEXTURE_BG) &&
                  std::string_view(TEXTURE_DI_ZUO_PATH).ends_with(TEXTURE_DI_ZUO) &&
                  std::string_view(TEXTURE_DETAIL_BG_PATH).ends_with(TEXTURE_DETAIL_BG));
    HeroFigure::LoadTexture(textureBg.get(), TEXTURE_BG_PATH);
    HeroFigure::LoadTexture(heroDiZuo.get(), TEXTURE_DI_ZUO_PATH);
    HeroFigure::LoadTexture(textureDetailBg.get(), TEXTURE_DETAIL_BG_PATH);
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && strengthenEffect)
        ui->AddEffect(strengthenEffect.get(), "ui_wujiangtupo", gameObject(), false);
    // The effect stays hidden until a strengthen step, when SetStrengthenLevelHandler hands it to
    // HeroGrowthFly::StrengthenShow.
    Show(strengthenEffect.get(), false);
    // Adapts a method without parameters to the message callback by dropping the argument. The
    // names are matched as text, so renaming a method does not rename its message.
    auto message = [this](const char* name, void (HeroDetailView::*method)()) {
        RegisterMessage(name, [this, method](const Engine::MessageArg&) { (this->*method)(); });
    };
    message("CloseHandler", &HeroDetailView::CloseHandler);
    message("ClickLeftArrow", &HeroDetailView::ClickLeftArrow);
    message("ClickRightArrow", &HeroDetailView::ClickRightArrow);
    message("ClickTiLi", &HeroDetailView::ClickTiLi);
    message("ClickGold", &HeroDetailView::ClickGold);
    message("ClickDiamond", &HeroDetailView::ClickDiamond);
    message("ClickJingLi", &HeroDetailView::ClickJingLi);
    message("StrengthenHero", &HeroDetailView::StrengthenHero);
    message("QualityEffect", &HeroDetailView::QualityEffect);
    message("UpgradeStar", &HeroDetailView::UpgradeStar);
}

// Each subscription here needs its counterpart in UnregisterDelegates, otherwise a proxy would
// keep a callback into a view that is gone. A proxy that does not exist yet is skipped and is not
// tried again later.
void HeroDetailView::RegisterDelegates() {
    if (Model::HeroProxy* h = Model::HeroProxy::instance) {
        h->setExpHandler.Add(this, &HeroDetailView::SetExpHandler);
        h->setLevelHandler.Add(this, &HeroDetailView::SetLevelHandler);
        h->setStrengthenLevelHandler.Add(this, &HeroDetailView::SetStrengthenLevelHandler);
        h->setStarLevelHandler.Add(this, &HeroDetailView::SetStarLevelHandler);
        h->setHuaShenLevelHandler.Add(this, &HeroDetailView::SetHuaShenLevelHandler);
        h->setWingsLevelHandler.Add(this, &HeroDetailView::SetWingsLevelHandler);
        h->setAwakeLevelHandler.Add(this, &HeroDetailView::SetAwakeLevelHandler);
        h->setFashionHandler.Add(this, &HeroDetailView::ActivateHandler);
        h->setHeroAwakeListHandler.Add(this, &HeroDetailView::AwakeResListRefrshHandler);
    }
    if (Model::EquipProxy* older = Model::EquipProxy::instance)
        older->setStrengthen.Add(this, &HeroDetailView::SetEquipStrengthenHandler);
    HeroScreenLinks::FollowItems(
        this, [this] { AddItemHandler(); }, [this] { RemoveItem(); });
    if (Game::GameProxy* game = GameP())
        game->setBaseResHandler.Add(this, &HeroDetailView::SetBaseResHandler);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                              Observers::NotifyCallback(this, &HeroDetailView::OpenOrCloseUIHandler));
    // Tells UnregisterDelegates that there is something to undo; without it that method returns at
    // once.
    m_hooked = true;
}

void HeroDetailView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* h = Model::HeroProxy::instance) {
        h->setExpHandler.Remove(this, &HeroDetailView::SetExpHandler);
        h->setLevelHandler.Remove(this, &HeroDetailView::SetLevelHandler);
        h->setStrengthenLevelHandler.Remove(this, &HeroDetailView::SetStrengthenLevelHandler);
        h->setStarLevelHandler.Remove(this, &HeroDetailView::SetStarLevelHandler);
        h->setHuaShenLevelHandler.Remove(this, &HeroDetailView::SetHuaShenLevelHandler);
        h->setWingsLevelHandler.Remove(this, &HeroDetailView::SetWingsLevelHandler);
        h->setAwakeLevelHandler.Remove(this, &HeroDetailView::SetAwakeLevelHandler);
        h->setFashionHandler.Remove(this, &HeroDetailView::ActivateHandler);
        h->setHeroAwakeListHandler.Remove(this, &HeroDetailView::AwakeResListRefrshHandler);
    }
    if (Model::EquipProxy* older = Model::EquipProxy::instance)
        older->setStrengthen.Remove(this, &HeroDetailView::SetEquipStrengthenHandler);
    HeroScreenLinks::StopFollowingItems(this);
    if (Game::GameProxy* game = GameP())
        game->setBaseResHandler.Remove(this, &HeroDetailView::SetBaseResHandler);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                            Observers::NotifyCallback(this, &HeroDetailView::OpenOrCloseUIHandler));
    // Also drops the tab listeners, which were added in InitFixedObjects and not in
    // RegisterDelegates.
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Remove(this);
}

// SetToggle comes before the first selection so that the toggles already have their group and
// visibility when one is switched on.
void HeroDetailView::OnStartProc() {
    CheckRedPoint();
    SetToggle();
    // A negative default is raised to 0, while a default past the last tab selects nothing. With
    // ten tabs, -1 selects tab 0 and 12 leaves the selection alone.
    const size_t start = static_cast<size_t>(std::max(0, _defaultSelectedIndex));
    if (start < toggleList.size() && toggleList[start])
        toggleList[start]->value(true);
    SetBaseResCount();
}

// Gives null for an index out of range, for an empty slot and for a content node without an
// AbstractHeroView, so callers need just one check.
AbstractHeroView* HeroDetailView::Content(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= contentList.size() || !contentList[index])
        return nullptr;
    return contentList[index]->GetComponent<AbstractHeroView>();
}

Engine::SceneObject* HeroDetailView::GetFirstUpgradeEnhancementBtn() const {
    // Content 4 is the equipment tab. dynamic_cast turns both a null panel and a panel of another
    // type into null, which the next test catches.
    auto* tab = dynamic_cast<HeroViewEquip*>(Content(4));
    return tab && !tab->equipList.empty() && tab->equipList.front() ? tab->equipList.front()->gameObject()
                                                                    : nullptr;
}

// Also false when no hero is shown. The growth handlers rely on this before they dereference
// _currentHeroInfo, and Refresh keeps that valid because it never replaces the hero with null.
bool HeroDetailView::Matches(uint64_t guid) const {
    return _currentHeroInfo && _currentHeroInfo->guid == guid;
}

// The redraw for a new or updated hero. Only the open tab receives the hero here; the other tabs
// get it from OpenContent when they are opened. A null hero still reaches the open tab, but the
// top labels, arrows and red points then keep their previous state.
void HeroDetailView::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _currentHeroInfo = std::move(hero);
    if (AbstractHeroView* panel = Content(_currentSelectedIndex))
        panel->HeroInfo(_currentHeroInfo);
    const Model::HeroInfo* h = _currentHeroInfo.get();
    if (!h)
        return;
    SetText(power.get(), UI::UIUtil::ParseResCount(
                             Battle::BattleUtil::BCalFightingCapacity(_currentHeroInfo, h->HeroPD())));
    if (h->data && camp)
        UI::UIUtil::SetText(camp.get(),
                            UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(h->data->eCountry)));
    if (Engine::UILabel* l = nameLabel.get()) {
        l->text(h->FullName());
        l->color(UI::GameUtil::GetColorByHeroStar(h->StarLevel()));
    }
    if (h->data)
        SetText(heroAttribute.get(),
                UI::UIUtil::GetHeroType(static_cast<Game::EHeroType>(h->data->heroType)));
    const bool arrows = ArrowsShown();
    Show(leftArrow.get(), arrows);
    Show(rightArrow.get(), arrows);
    // The cap comes from the player's level, not the hero's, which is why SetBaseResHandler
    // redraws the hero when the player's level changes.
    const uint32_t cap = Game::PlayerExpData::GetHeroLevelMax(Res(EBaseResType::Level));
    // The two wordings take different arguments: the main hero's has level and cap, the other one
    // also takes the aptitude, given as 0 if the hero has no config data.
    if (h->TemplateId() == UI::GameUtil::GetMainHeroId())
        SetText(heroAptitude.get(), Language::GetLanguageById(WordMainLevel, h->level, cap));
    else
        SetText(heroAptitude.get(),
                Language::GetLanguageById(WordOtherLevel, h->level, cap, h->data ? h->data->gradeVal : 0.0f));
    // tempLevel starts at -1, so the first hero gets a model. After that only a different level
    // rebuilds it: 30 to 31 does, but another hero who is also level 30 does not. Callers that
    // change the figure in any other way must call CreateModel themselves.
    if (static_cast<int32_t>(h->level) != tempLevel) {
        tempLevel = h->level;
        CreateModel();
    }
    CheckRedPoint();
}

// The arrows need the shown hero in the formation and at least one other seated hero. For hero 5,
// the formation {5, 0, 9} gives two seated and shows them; {5, 0, 0} gives one and hides them. The
// formation holds template ids, so the hero is compared by TemplateId and not by guid.
bool HeroDetailView::ArrowsShown() const {
    const Game::GameProxy* game = GameP();
    const std::vector<uint32_t>* formation = game ? game->GetFormation() : nullptr;
    if (!formation || !_currentHeroInfo)
        return false;
    // Empty seats are zeros; only seated heroes count.
    const auto seated =
        std::count_if(formation->begin(), formation->end(), [](uint32_t id) { return id != 0; });
    const bool in =
        std::find(formation->begin(), formation->end(), _currentHeroInfo->TemplateId()) != formation->end();
    return in && seated > 1;
}

// Fetches the shown hero again by guid, so the redraw uses the object the proxy holds now. A hero
// the proxy does not return keeps the object already shown.
void HeroDetailView::Refresh() {
    if (_currentHeroInfo)
        if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
            if (auto owned = heroes->GetHero(_currentHeroInfo->guid))
                _currentHeroInfo = owned;
    CurrentHeroInfo(_currentHeroInfo);
}

bool HeroDetailView::HasAwakening(const Model::HeroInfo* hero) {
    return hero && hero->data && !hero->data->wakeItemList.empty() && !hero->data->wakeResourceList.empty() &&
           !hero->data->limitList.empty();
}

// HasAwakening has to stand before the level test: it ensures that the hero and its data exist and
// that limitList is not empty, without which front() would be undefined.
bool HeroDetailView::AwakenTabShown(const Model::HeroInfo* hero) {
    return IsOpen(FunctionType::HeroAwaken) && HasAwakening(hero) &&
           hero->level >= hero->data->limitList.front().heroLevel;
}

void HeroDetailView::SetToggle() {
    // The loop below indexes all nine table entries without a bounds check, so only complete lists
    // pass: nine tabs, or ten with the league tab. A list cut short by a missing toggle in Bind
    // leaves every tab as the prefab has it.
    if (toggleList.size() != static_cast<size_t>(TabCount) &&
        toggleList.size() != static_cast<size_t>(LeagueTab + 1))
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    // Indexed by tab number, like the shown table below. Inserting or moving a tab means changing
    // both tables, the red point paths and the numbers in GetTabIndexByFunction together.
    static constexpr uint32_t words[TabCount] = {10100007, 10100008, 10100004, 10100028, 10100024,
                                                 10100025, 10100700, 10810008, 10100801};
    const Model::HeroInfo* h = _currentHeroInfo.get();
    const bool mainHero = h && h->TemplateId() == UI::GameUtil::GetMainHeroId();
    const bool awaken = AwakenTabShown(h);
    const bool shown[TabCount] = {
        IsOpen(FunctionType::Hero),
        IsOpen(FunctionType::Hero),
        !(IsOpen(FunctionType::Train) && Game::GameData::GetGameData().playerLevelUp == 0 && mainHero),
        IsOpen(FunctionType::Break),
        IsOpen(FunctionType::TalentStrengthen),
        IsOpen(FunctionType::HeroGod),
        IsOpen(FunctionType::HeroWing),
        IsOpen(FunctionType::Fashion),
        awaken,
    };
    for (int i = 0; i < TabCount; ++i) {
        Engine::UIToggle* t = toggleList[i].get();
        if (!t)
            continue;
        SetText(toggleLableList[i].get(), Language::GetLanguageById(words[i]));
        t->group = group;
        t->gameObject()->SetActive(shown[i]);
    }
    // The tenth tab is optional, so its index is checked here. It is handled apart from the loop
    // because the tables hold just the first nine.
    if (static_cast<size_t>(LeagueTab) < toggleList.size())
        if (Engine::UIToggle* t = toggleList[LeagueTab].get()) {
            SetText(toggleLableList[LeagueTab].get(), Language::GetLanguageById(WordLeagueTab));
            t->group = group;
            t->gameObject()->SetActive(IsOpen(FunctionType::Hero));
        }
    // Laid out last, once the active state of every tab is settled.
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
}

// Without a hero the red points stay as they were. The CurrentHeroInfo setter ends with this call,
// so any Refresh with a hero updates them too.
void HeroDetailView::CheckRedPoint() {
    const Model::HeroInfo* h = _currentHeroInfo.get();
    if (!h)
        return;
    using U = Model::HeroUtil;
    Show(heroStrengthenRedPoint.get(), U::CheckHeroStengthenState(h));
    Show(heroLevelUpgradeRedPoint.get(), U::CheckHeroUpgradeState(h));
    Show(heroTalentStrengthenRedPoint.get(), U::CheckHeroTalentStrengthenState(h));
    Show(heroHuaShenRedPoint.get(), U::CheckHeroHuaShenState(h));
    Show(heroWingRedPoint.get(), U::CheckHeroWing(h));
    Show(heroFashionRedPoint.get(), U::CheckHeroFashionActivate(h));
    Show(heroAwakeRedPoint.get(), U::CheckHeroWakenUpgrade(h));
}

void HeroDetailView::CreateModel() {
    Engine::SceneObject* container = modelContainer.get();
    if (!container)
        return;
    // The old figure is cleared first, otherwise each rebuild would add another model to the
    // container. With no hero the container is left empty.
    UI::TransformUtil::ClearChildren(container, true);
    if (_currentHeroInfo)
        HeroFigure::CreateModel(container, parentPanel.get(), _currentHeroInfo, HeroFigure::Options{});
}

// Switching tabs also reports the toggle that goes off; only the one that is now on opens a panel.
void HeroDetailView::ClickToggleHandler(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    auto it =
        std::find_if(toggleList.begin(), toggleList.end(), [&](const auto& t) { return t.get() == toggle; });
    if (it == toggleList.end())
        return;
    const int32_t index = static_cast<int32_t>(it - toggleList.begin());
    // With wing mode 1 and no wings yet, the wings tab opens the activation pop-up instead of its
    // panel. _currentSelectedIndex is left untouched, so it still names the tab seen before, and
    // OpenOrCloseUIHandler uses it to go back. This path sends no CHANGE_TOGGLE.
    if (index == 6 && Game::GameData::GetGameData().heroWingMode == 1 && _currentHeroInfo &&
        _currentHeroInfo->WingLv() == 0) {
        // The pop-up can outlive this screen, so the callback holds a Ref and tests it rather than
        // using a bare this.
        HeroScreenLinks::OpenWingsActivate(_currentHeroInfo, 6,
                                           [ref = Engine::Ref<HeroDetailView>(this)](int32_t i) {
                                               if (HeroDetailView* v = ref.get())
                                                   v->OpenContent(i);
                                           });
        return;
    }
    OpenContent(index);
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(CHANGE_TOGGLE, std::make_shared<int32_t>(_currentSelectedIndex));
}

// The order matters: the old panel is hidden while _currentSelectedIndex still names it, the new
// panel gets the hero before it becomes visible, and Reload runs once it is active. The hero is
// passed every time because a closed tab has missed the changes made since it was last open.
void HeroDetailView::OpenContent(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= contentList.size())
        return;
    if (static_cast<size_t>(_currentSelectedIndex) < contentList.size())
        Show(contentList[_currentSelectedIndex].get(), false);
    _currentSelectedIndex = index;
    AbstractHeroView* panel = Content(index);
    if (panel)
        panel->HeroInfo(_currentHeroInfo);
    Show(contentList[index].get(), true);
    if (panel)
        panel->Reload();
}

int32_t HeroDetailView::GetTabIndexByFunction(FunctionType type) {
    switch (type) {
        case FunctionType::EquipStrengthen:
            return 4;
        case FunctionType::Fashion:
            return 7;
        case FunctionType::HeroWing:
            return 6;
        case FunctionType::HeroAwaken:
            return 8;
        default:
            return 0;
    }
}

// Index 0 means "choose by function", not the first tab. HeroWing with 0 gives tab 6, HeroWing
// with 3 gives tab 3, and a function without an entry of its own gives tab 0.
Engine::SceneObject* HeroDetailView::GetTabObjectByFunction(FunctionType type, int32_t index) const {
    if (index == 0)
        index = GetTabIndexByFunction(type);
    return index >= 0 && static_cast<size_t>(index) < toggleList.size() && toggleList[index]
               ? toggleList[index]->gameObject()
               : nullptr;
}

// The coroutine runs under a fixed name, so another arrow click restarts the switch instead of
// adding a second one beside it.
void HeroDetailView::Switch(int step) {
    RestartCoroutine(SwitchRoutine(step), "HeroDetailView.Switch");
}

Engine::Task HeroDetailView::SwitchRoutine(int step) {
    // Proxies and hero are read after the wait, since they may have changed or gone by the end of
    // the frame.
    co_await Engine::EndOfFrame();
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    const Game::GameProxy* game = GameP();
    if (!heroes || !game || !_currentHeroInfo)
        co_return;
    std::vector<Model::HeroProxy::Hero> list = heroes->GetHeroesList(game->GetFormation());
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& h) { return h && h->guid == _currentHeroInfo->guid; });
    if (it == list.end() || list.empty())
        co_return;
    const int n = static_cast<int>(list.size());
    // Wraps round at both ends. With three heroes, going left from 0 gives (-1 % 3 + 3) % 3 = 2,
    // and going right from 2 gives 0. The added n is needed because % keeps the sign of a negative
    // number in C++.
    const int at = ((static_cast<int>(it - list.begin()) + step) % n + n) % n;
    CurrentHeroInfo(list[at]);
    // The tab gates depend on the hero, for instance on its awakening limits, so they are worked
    // out again after each switch.
    SetToggle();
    // Needed because the setter rebuilds the model only when the level differs, and two neighbours
    // in the formation can share a level.
    CreateModel();
}

void HeroDetailView::SetBaseResCount() {
    SetText(tiLiLabel.get(), std::to_string(Res(EBaseResType::TiLi)));
    SetText(jingLiLabel.get(), std::to_string(Res(EBaseResType::JingLi)));
    SetText(diamondLabel.get(), UI::UIUtil::ParseResCount(Res(EBaseResType::Diamond)));
    SetText(goldLabel.get(), UI::UIUtil::ParseResCount(Res(EBaseResType::Gold)));
}

void HeroDetailView::ClickTiLi() {
    UI::Alert::ShowBuyGameRes(10100575, {Game::EGameResType::ITEM, 121000060, 0});
}

void HeroDetailView::ClickGold() {
    if (Game::GameProxy* game = GameP())
        game->OpenFunctionWindow(FunctionType::RechargeItem, 29);
}

void HeroDetailView::ClickDiamond() {
    Game::GameProxy* game = GameP();
    if (!game || !game->FunctionIsOpen(FunctionType::Recharge, true))
        return;
    // A guide keeps the player on the shop: no first-recharge pop-up steps in while one runs.
    const bool guide = guideRunning && guideRunning();
    // While a guide runs, the short-circuit keeps OpenFirstRecharge from being called at all.
    // Otherwise a true result means its pop-up has taken over and the shop stays closed.
    if (!guide && HeroScreenLinks::OpenFirstRecharge())
        return;
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
}

void HeroDetailView::QualityEffect() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* show = ui->Open<HeroQualityEffect>(HeroQualityEffect::PrefabPath))
            show->CurrentHeroInfo(_currentHeroInfo);
    // Queued whether or not the reveal could be opened, so the strengthen result still follows.
    // The name must stay the same as the message registered in InitFixedObjects.
    Invoke("StrengthenHero", QualityDelay);
}

void HeroDetailView::UpgradeStar() {
    Refresh();
}

void HeroDetailView::CloseHandler() {
    // Set before ClickClose so that the close already finds the full-screen animation chosen.
    closeAniType = UI::UIUtil::EViewAniType::FullScreenView;
    ClickClose();
}

void HeroDetailView::ClickJingLi() {
    UI::Alert::ShowBuyEnergy(10170211);
}

void HeroDetailView::SetExpHandler(uint64_t guid, uint32_t, uint32_t) {
    if (Matches(guid))
        Refresh();
}

void HeroDetailView::SetLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                                     std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    Refresh();
    // A new level can open the awaken tab: if the first limit asks for level 40, the step from 39
    // to 40 makes it appear.
    SetToggle();
    oldHeroInfo = old;
    HeroGrowthFly::LevelUp(*_currentHeroInfo, newLevel, old.get(), {-220, 0, 0});
}

void HeroDetailView::SetStrengthenLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                               std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    // Kept for StrengthenHero, which runs later and compares this earlier state with the new one.
    // This handler starts the effect and leaves the redraw to that method.
    oldHeroInfo = old;
    HeroGrowthFly::StrengthenShow(*this, strengthenEffect.get(), guid, old.get(), {-220, 0, 0});
}

void HeroDetailView::StrengthenHero() {
    // Refreshes first so that the result is shown against the hero's new values and not the ones
    // on screen before.
    Refresh();
    HeroGrowthFly::StrengthenShown(oldHeroInfo, _currentHeroInfo);
}

void HeroDetailView::SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                         std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    oldHeroInfo = old;
    Refresh();
}

void HeroDetailView::SetWingsLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                                          std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    Refresh();
    const int32_t mode = Game::GameData::GetGameData().heroWingMode;
    // Activating wings (mode 1, level 1) only changes the figure.
    if ((mode == 1 && newLevel > 1) || mode == 0) {
        Engine::SceneObject* shown = nullptr;
        if (_currentSelectedIndex >= 0 && static_cast<size_t>(_currentSelectedIndex) < contentList.size())
            shown = contentList[_currentSelectedIndex].get();
        HeroGrowthFly::WingsGained(shown, _currentHeroInfo.get(), old.get());
    }
    // Wings alter the figure without altering the hero's level, so Refresh alone would keep the
    // old model.
    CreateModel();
    CheckRedPoint();
}

void HeroDetailView::SetAwakeLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                          std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    // Clamped because the levels are unsigned: 3 to 5 gives 2, while 5 to 3 would wrap round to a
    // huge number and gives 0 instead.
    const uint32_t gained = newLevel > oldLevel ? newLevel - oldLevel : 0;
    HeroGrowthFly::Gain(HeroGrowthText::Awake(*_currentHeroInfo, old.get(), gained), {0, 0, 0});
    Refresh();
    CheckRedPoint();
    // The awaken tab holds its mask until its rows have flown and it bursts.
}

void HeroDetailView::AwakeResListRefrshHandler(uint32_t heroId, std::vector<uint32_t> items) {
    // This event and ActivateHandler's carry a template id, so Matches, which compares guids, does
    // not fit here.
    if (!_currentHeroInfo || _currentHeroInfo->TemplateId() != heroId)
        return;
    Refresh();
    const std::string text = HeroGrowthText::AwakeItems(items);
    if (!text.empty())
        HeroGrowthFly::Gain(text, {0, 0, 0});
    CheckRedPoint();
}

void HeroDetailView::SetEquipStrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo> item,
                                               std::shared_ptr<const Model::EquipInfo> previous) {
    // Despite its name, heroId is compared with the shown hero's guid. The item is dereferenced
    // below and must exist; the previous state is passed on as a pointer and may be null.
    if (!Matches(heroId) || !item)
        return;
    Refresh();
    HeroGrowthFly::Gain(HeroGrowthText::OldEquipment(*item, previous.get(), true, false, true), {-220, 0, 0});
    HeroGrowthFly::Sound(Game::GameData::GetGameData().soundUIupwin);
}

void HeroDetailView::SetHuaShenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                            std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    // Must be stored before HuaShenHero runs, which reads oldHeroInfo for its pop-up.
    oldHeroInfo = old;
    // The level in the old snapshot takes precedence; the event's own old level serves only when
    // no snapshot came along.
    HuaShenHero(old ? old->HuaShenLevel() : oldLevel, newLevel);
}

void HeroDetailView::HuaShenHero(uint32_t oldLevel, uint32_t newLevel) {
    Refresh();
    CheckRedPoint();
    HuaShenSuccessView::Show(oldLevel, newLevel, _currentHeroInfo, oldHeroInfo);
    UI::Alert::HideMaskView();
}

void HeroDetailView::ActivateHandler(uint32_t heroId, bool isActive) {
    if (!_currentHeroInfo || _currentHeroInfo->TemplateId() != heroId)
        return;
    Refresh();
    if (isActive)
        HeroGrowthFly::Gain(HeroGrowthText::Fashion(*_currentHeroInfo), {-250, 0, 0});
    // Rebuilt for activation and deactivation alike, since a fashion changes the figure while the
    // level stays the same.
    CreateModel();
}

void HeroDetailView::AddItemHandler() {
    ThingsApplied();
}

void HeroDetailView::RemoveItem() {
    ThingsApplied();
}

// Items gained and items used end up here alike, as either can change the open tab and its red
// points.
void HeroDetailView::ThingsApplied() {
    Refresh();
    CheckRedPoint();
}

// Gold refreshes the hero and red points as well as the top bar, while the other three bar
// resources only need new numbers. The player's level changes the hero level cap and can change
// which tabs are open, so it redraws the hero and the tabs.
void HeroDetailView::SetBaseResHandler(EBaseResType type, uint32_t, uint32_t) {
    switch (type) {
        case EBaseResType::Gold:
            Refresh();
            CheckRedPoint();
            SetBaseResCount();
            break;
        case EBaseResType::TiLi:
        case EBaseResType::Diamond:
        case EBaseResType::JingLi:
            SetBaseResCount();
            break;
        case EBaseResType::Level:
            Refresh();
            SetToggle();
            CheckRedPoint();
            break;
        default:
            break;
    }
}

bool HeroDetailView::OpenOrCloseUIHandler(Observers::INotification* n) {
    // The type is optional, and a notification without one does not equal "close", so it is turned
    // away here too.
    if (!n || n->Type() != std::optional<std::string>("close"))
        return false;
    if (_currentHeroInfo && _currentHeroInfo->WingLv() != 0)
        return true;
    // The activation pop-up closed without wings: the tab shown before is selected again.
    if (n->Body().ToString().find(WingsActivatePath) != std::string::npos &&
        static_cast<size_t>(_currentSelectedIndex) < toggleList.size())
        if (Engine::UIToggle* t = toggleList[_currentSelectedIndex].get()) {
            // Takes the player back after a declined activation. If tab 3 was open and the wings
            // tab was clicked, _currentSelectedIndex is still 3, so toggle 3 is selected again. It
            // is set off first so that setting it on counts as a change.
            t->Set(false, false);
            t->Set(true, true);
        }
    return true;
}

}  // namespace Zel::Hero::View
