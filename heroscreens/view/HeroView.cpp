/*
 * Drives the main hero screen: the hero bar picks a hero, the toggles pick a tab, and both feed
 * the panels. CurrentHeroInfo is the centre, pushing the hero into the labels, the equipment, the
 * costume panel and the open tab. Proxy events pass through handlers that mostly check the guid
 * and call Refresh, which fetches the model's present record and runs CurrentHeroInfo again. The
 * 3D figure is outside that path and needs CreateModel. InitFixedObjects must bind the parts
 * before OnStartProc fills the bar and selects the first tab.
 */
#include "heroscreens/view/HeroView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/AdvancedData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/view/AbstractHeroView.h"
#include "heroscreens/view/HeroBarView.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroGrowthFly.h"
#include "heroscreens/view/HeroGrowthText.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewFashion.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "heroscreens/view/HeroWingsView.h"
#include "heroscreens/view/HuaShenSuccessView.h"
#include "heroscreens/view/StrengthenEffects.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EBaseResType;
using Game::FunctionType;
using GameBase::Language::Language;

namespace {
const Engine::Color kWhite{1, 1, 1, 1};

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

// Like SetText, this accepts null, so a layout lacking a part simply doesn't show it.
void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

void PlaySound(const std::string& path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayEff(ui->gameObject(), path);
}

// The tabs: caption, the function whose row says whether the tab is shown, and the gate.
struct Tab {
    uint32_t word;
    FunctionType shownBy;
    FunctionType gate;
};
// Rows are in toggle order: index 2 is the caption, visibility and gate of "core/tabs/tab2".
// Moving a row without moving the layout's toggle and content would gate the wrong panel.
constexpr Tab kTabs[HeroView::TabCount] = {
    {10100007, FunctionType::Hero, FunctionType::Hero},
    {10100028, FunctionType::Break, FunctionType::Break},
    {10100004, FunctionType::Train, FunctionType::Train},
    {10100024, FunctionType::TalentStrengthen, FunctionType::TalentStrengthen},
    {10100025, FunctionType::HeroGod, FunctionType::HeroGod},
};
}  // namespace

HeroBarView* HeroView::GetHeroBarView(Engine::SceneObject* parent) {
    return HeroBarView::Create(parent);
}

void HeroView::Bind() {
    // The lists below are appended to, so a second pass would double their entries.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    Engine::UIBinder b(r);
    auto label = [&](const std::string& path) { return b.TryGet<Engine::UILabel>(path); };
    core = r->Find("core");
    closeBtn = r->Find("core/closeBtn");
    modelContainer = r->Find("core/main/modelContainer");
    textureBg = b.TryGet<Engine::UITexture>("textureBg");
    textureDetailBg = b.TryGet<Engine::UITexture>("core/textureDetailBg");
    heroDiZuo = b.TryGet<Engine::UITexture>("core/main/heroDiZuo");
    parentPanel = b.TryGet<Engine::UIPanel>("");
    fightForceLabel = label("core/main/fightForceLabel");
    nameLabel = label("core/main/nameLabel");
    heroAttribute = label("core/main/heroAttribute");
    camp = r->Find("core/main/camp");
    talentShowLable = label("core/main/talentShowLable");
    strengthenLabel = label("core/main/strengthenLabel");
    fashionLabel = label("core/main/fashionLabel");
    wingsLabel = label("core/main/btnWings/wingsLabel");
    fashionBtnLabel = label("core/main/btnFashion/fashionBtnLabel");
    masking = r->Find("masking");
    strengthenEffect = r->Find("core/main/strengthenEffect");
    fashion = r->Find("core/fashion");
    main = r->Find("core/main");
    btnArrange = r->Find("core/main/btnArrange");
    equip = b.TryGet<HeroViewNewEquip>("core/main/equip");
    fashionView = b.TryGet<HeroViewFashion>("core/fashion");
    heroStrengthenRedPoint = r->Find("core/tabs/tab1/redPoint");
    heroLevelUpgradeRedPoint = r->Find("core/tabs/tab2/redPoint");
    heroTalentStrengthenRedPoint = r->Find("core/tabs/tab3/redPoint");
    heroHuaShenRedPoint = r->Find("core/tabs/tab4/redPoint");
    heroWingRedPoint = r->Find("core/main/btnWings/redPoint");
    // Tabs are probed by number until one is missing: with tab0 to tab4 in the layout, the loop
    // adds five and stops at tab5. A gap in the numbering hides whatever follows it.
    for (int i = 0;; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        auto toggle = b.TryGet<Engine::UIToggle>(tab);
        if (!toggle)
            break;
        toggleList.push_back(toggle);
        // The label and content are pushed even when not found, so the three lists share one
        // index; readers must check the entry for null.
        toggleLableList.push_back(label(tab + "/label"));
        contentList.emplace_back(r->Find("core/contents/content" + std::to_string(i)));
    }
    // Fate labels are found the same way, so the layout decides how many fates can be shown.
    for (int i = 0;; ++i) {
        auto fate = label("core/main/fates/fate" + std::to_string(i));
        if (!fate)
            break;
        fateNameList.push_back(fate);
    }
}

void HeroView::InitFixedObjects() {
    Bind();
    Show(masking.get(), false);
    for (auto* dot : {heroStrengthenRedPoint.get(), heroLevelUpgradeRedPoint.get(),
                      heroTalentStrengthenRedPoint.get(), heroHuaShenRedPoint.get(), heroWingRedPoint.get()})
        Show(dot, false);
    // Checked at compile time: each texture path has to end with its texture name, so changing one
    // constant without the other stops the build.
    static_assert(std::string_view(TEXTURE_BG_PATH).ends_with(TEXTURE_BG) &&
                  std::string_view(TEXTURE_DI_ZUO_PATH).ends_with(TEXTURE_DI_ZUO) &&
                  std::string_view(TEXTURE_DETAIL_BG_PATH).ends_with(TEXTURE_DETAIL_BG));
    HeroFigure::LoadTexture(textureBg.get(), TEXTURE_BG_PATH);
    HeroFigure::LoadTexture(textureDetailBg.get(), TEXTURE_DETAIL_BG_PATH);
    HeroFigure::LoadTexture(heroDiZuo.get(), TEXTURE_DI_ZUO_PATH);
    // The layout's own colour is saved before SetFateLabelList paints labels white; it is the
    // colour inactive fates go back to.
    if (!fateNameList.empty() && fateNameList[0])
        tempColor = fateNameList[0]->color();
    // All panels start hidden; ClickToggleHandler shows the one whose toggle is turned on.
    for (const auto& content : contentList) Show(content.get(), false);
    if (Engine::SceneObject* holder = gameObject()->Find("core/barRoot"))
        heroBarView = GetHeroBarView(holder);
    // The toggles are hooked before OnStartProc sets the starting one, so that first change
    // already goes through ClickToggleHandler.
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Add(this, [this](Engine::UIToggle* t) { ClickToggleHandler(t); });
    auto message = [this](const char* name, void (HeroView::*method)()) {
        // The names are the messages this screen answers; the lambda ties each one to a member
        // function without arguments.
        RegisterMessage(name, [this, method](const Engine::MessageArg&) { (this->*method)(); });
    };
    message("StrengthenHero", &HeroView::StrengthenHero);
    message("QualityEffect", &HeroView::QualityEffect);
    message("UpgradeStar", &HeroView::UpgradeStar);
    message("ClickFateDetail", &HeroView::ClickFateDetail);
    message("OpenFashion", &HeroView::OpenFashion);
    message("ClickWings", &HeroView::ClickWings);
    message("ClickRecycleHeroRebirth", &HeroView::ClickRecycleHeroRebirth);
    message("CloseHandler", &HeroView::CloseHandler);
}

void HeroView::RegisterDelegates() {
    if (Model::HeroProxy* h = Model::HeroProxy::instance) {
        h->setExpHandler.Add(this, &HeroView::SetExpHandler);
        h->setLevelHandler.Add(this, &HeroView::SetLevelHandler);
        h->setStrengthenLevelHandler.Add(this, &HeroView::SetStrengthenLevelHandler);
        h->setStarLevelHandler.Add(this, &HeroView::SetStarLevelHandler);
        h->setHuaShenLevelHandler.Add(this, &HeroView::SetHuaShenLevelHandler);
        h->setWingsLevelHandler.Add(this, &HeroView::SetWingsLevelHandler);
        h->setFashionHandler.Add(this, &HeroView::ActivateHandler);
    }
    if (Model::EquipNewProxy* e = Model::EquipNewProxy::instance) {
        e->setEquipFitOutHandler.Add(this, &HeroView::FitOutEquipHandler);
        e->setUnEquipHandler.Add(this, &HeroView::UnEquipHandler);
        e->setEquipStrengLevelHandler.Add(this, &HeroView::EquipStrengLevelHandler);
        e->setRefineLevelHandler.Add(this, &HeroView::RefineLevelHandler);
        e->setEquipStarHandler.Add(this, &HeroView::SetEquipStarHandler);
    }
    if (Model::EquipProxy* old = Model::EquipProxy::instance)
        old->setStrengthen.Add(this, &HeroView::SetEquipStrengthenHandler);
    // The item callbacks are registered under this object, which is the key StopFollowingItems
    // uses to drop them.
    HeroScreenLinks::FollowItems(
        this, [this] { AddItemHandler(); }, [this] { RemoveItem(); });
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &HeroView::SetBaseResHandler);
    // Lets UnregisterDelegates tell whether hooks were made. Each handler added above needs its
    // matching Remove there.
    m_hooked = true;
}

void HeroView::SetExpHandler(uint64_t guid, uint32_t, uint32_t) {
    if (Matches(guid))
        Refresh();
}

void HeroView::SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                   std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    // The copy from before the rise is kept first, then the screen and the bar are redrawn.
    oldHeroInfo = std::move(old);
    UpgradeStar();
}

void HeroView::SetHuaShenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                      std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    oldHeroInfo = old;
    // The level in the old copy is preferred; the event's own number serves when no copy came with
    // it.
    HuaShenHero(old ? old->HuaShenLevel() : oldLevel, newLevel);
}

void HeroView::SetWingsLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                    std::shared_ptr<const Model::HeroInfo>) {
    if (!Matches(guid))
        return;
    Refresh();
    // Refresh redraws the labels and panels but not the figure, so a change of wings has to
    // rebuild the model itself.
    CreateModel();
    CheckRedPoint();
}

void HeroView::ActivateHandler(uint32_t heroId, bool active) {
    // Costumes are reported by template id, not by guid, so the comparison differs from the other
    // handlers.
    if (!_currentHeroInfo || heroId != _currentHeroInfo->TemplateId())
        return;
    Refresh();
    // The gain text flies only when a costume is put into effect; the model is rebuilt either way.
    if (active)
        HeroGrowthFly::Gain(HeroGrowthText::Fashion(*_currentHeroInfo), {-250, 70, 0});
    CreateModel();
}

void HeroView::FitOutEquipHandler(uint64_t guid, std::shared_ptr<Model::EquipNewInfo>) {
    if (!Matches(guid))
        return;
    Refresh();
    PlaySound(Game::GameData::GetGameData().soundUIequip);
}

void HeroView::UnEquipHandler(uint64_t guid, std::shared_ptr<Model::EquipNewInfo>) {
    if (Matches(guid))
        Refresh();
}

void HeroView::EquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t) {
    // No hero is checked here, so a change to equipment refreshes the shown hero whichever piece
    // it was.
    Refresh();
}

void HeroView::RefineLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel, uint32_t) {
    // Only a rise in refine level refreshes; an equal or lower level is ignored.
    if (newLevel > oldLevel)
        Refresh();
}

void HeroView::SetEquipStarHandler(uint64_t, uint32_t, uint32_t) {
    Refresh();
}

void HeroView::SetEquipStrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo> item,
                                         std::shared_ptr<const Model::EquipInfo>) {
    if (!Matches(heroId))
        return;
    Refresh();
    // With no new item the screen is still refreshed, but there is no gain to fly and no sound.
    if (!item)
        return;
    // This screen shows the new item's whole sets, not the gain over the previous one.
    HeroGrowthFly::Gain(HeroGrowthText::OldEquipment(*item, nullptr, false, true, true), {-220, 150, 0});
    PlaySound(Game::GameData::GetGameData().soundUIupwin);
}

void HeroView::AddItemHandler() {
    Refresh();
}

void HeroView::RemoveItem() {
    Refresh();
}

void HeroView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* h = Model::HeroProxy::instance) {
        h->setExpHandler.Remove(this, &HeroView::SetExpHandler);
        h->setLevelHandler.Remove(this, &HeroView::SetLevelHandler);
        h->setStrengthenLevelHandler.Remove(this, &HeroView::SetStrengthenLevelHandler);
        h->setStarLevelHandler.Remove(this, &HeroView::SetStarLevelHandler);
        h->setHuaShenLevelHandler.Remove(this, &HeroView::SetHuaShenLevelHandler);
        h->setWingsLevelHandler.Remove(this, &HeroView::SetWingsLevelHandler);
        h->setFashionHandler.Remove(this, &HeroView::ActivateHandler);
    }
    if (Model::EquipNewProxy* e = Model::EquipNewProxy::instance) {
        e->setEquipFitOutHandler.Remove(this, &HeroView::FitOutEquipHandler);
        e->setUnEquipHandler.Remove(this, &HeroView::UnEquipHandler);
        e->setEquipStrengLevelHandler.Remove(this, &HeroView::EquipStrengLevelHandler);
        e->setRefineLevelHandler.Remove(this, &HeroView::RefineLevelHandler);
        e->setEquipStarHandler.Remove(this, &HeroView::SetEquipStarHandler);
    }
    if (Model::EquipProxy* old = Model::EquipProxy::instance)
        old->setStrengthen.Remove(this, &HeroView::SetEquipStrengthenHandler);
    // These callbacks capture this object, so they must be dropped before it goes away.
    HeroScreenLinks::StopFollowingItems(this);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &HeroView::SetBaseResHandler);
    // The bar's handler was added in OnStartProc, not in RegisterDelegates, but it is taken off
    // here with the rest.
    if (HeroBarView* bar = heroBarView.get())
        bar->selectedHeroAvatarHandler.RemoveAll(this);
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Remove(this);
    UI::Alert::StopEffCQueue();
}

void HeroView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    if (HeroBarView* bar = heroBarView.get()) {
        // Hooked before InitHeroes, so a selection raised while the bar is being filled already
        // reaches this screen.
        bar->selectedHeroAvatarHandler.Add(this, [this](std::shared_ptr<Model::HeroInfo> hero, bool on) {
            SelectedHeroAvatarHandler(hero, on);
        });
        const Model::HeroProxy* heroes = Model::HeroProxy::instance;
        // Without a hero model the bar is given an empty list.
        bar->InitHeroes(heroes ? heroes->GetHeroesList() : std::vector<std::shared_ptr<Model::HeroInfo>>{},
                        false, _defaulteSelectHero);
        bar->SetResize();
    }
    SetText(strengthenLabel.get(), Language::GetLanguageById(10410062));
    SetText(fashionLabel.get(), Language::GetLanguageById(10810008));
    SetText(wingsLabel.get(), Language::GetLanguageById(10100700));
    SetText(fashionBtnLabel.get(), Language::GetLanguageById(10810008));
    // With a different number of toggles than TabCount, captions, grouping, visibility and the
    // starting tab are all left alone, as kTabs can't be matched to them.
    if (toggleList.size() != static_cast<size_t>(TabCount))
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    for (int i = 0; i < TabCount; ++i) {
        Engine::UIToggle* t = toggleList[i].get();
        if (!t)
            continue;
        // The group is set before a toggle is switched on below, since it is what makes the tabs
        // exclude each other.
        t->group = group;
        SetText(toggleLableList[i].get(), Language::GetLanguageById(kTabs[i].word));
        auto row = Game::FunctionData::GetFunctionData(kTabs[i].shownBy);
        // A tab whose function has no row is hidden, the same as one whose row says not to show
        // it.
        t->gameObject()->SetActive(row && row->isShow);
    }
    // A negative default becomes 0, so -1 opens the first tab; an index past the end selects none.
    const size_t start = static_cast<size_t>(std::max(0, _defaultSelectedIndex));
    if (start < toggleList.size() && toggleList[start])
        toggleList[start]->value(true);
}

HeroBarView* HeroView::Bar() const {
    return heroBarView.get();
}

// Gives null for an index out of range, a missing content object or one without a panel component,
// so callers can pass the current index unchecked.
AbstractHeroView* HeroView::Content(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= contentList.size() || !contentList[index])
        return nullptr;
    return contentList[index]->GetComponent<AbstractHeroView>();
}

bool HeroView::Matches(uint64_t guid) const {
    return _currentHeroInfo && _currentHeroInfo->guid == guid;
}

// Events may leave the model with a new record for the same guid, so it is looked up again; if the
// model no longer has the hero, the record held here stays. A non-null hero therefore never
// becomes null through this call, which handlers rely on after Matches.
void HeroView::Refresh() {
    if (!_currentHeroInfo)
        return;
    if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
        if (auto owned = heroes->GetHero(_currentHeroInfo->guid))
            _currentHeroInfo = owned;
    CurrentHeroInfo(_currentHeroInfo);
}

void HeroView::ClickToggleHandler(Engine::UIToggle* toggle) {
    // Switching tabs also reports the toggle that went off; only the one now on is handled.
    if (!toggle || !toggle->value())
        return;
    const auto it = std::find_if(toggleList.begin(), toggleList.end(),
                                 [toggle](const auto& t) { return t.get() == toggle; });
    if (it == toggleList.end())
        return;
    const int32_t index = static_cast<int32_t>(it - toggleList.begin());
    // Index 2 takes the Train gate from the table, an index equal to TabCount takes
    // CharacterUpStar, and a later one has no gate and opens freely.
    std::optional<FunctionType> gate;
    if (index < TabCount)
        gate = kTabs[index].gate;
    else if (index == TabCount)
        gate = FunctionType::CharacterUpStar;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // A missing game proxy counts as locked for a gated tab.
    if (gate && (!game || !game->FunctionIsOpen(*gate, true))) {
        // The locked tab's tips are shown; the tab shown before comes back through its own change.
        if (static_cast<size_t>(_currentSelectedIndex) < toggleList.size() &&
            toggleList[_currentSelectedIndex])
            toggleList[_currentSelectedIndex]->value(true);
        return;
    }
    // The old panel is hidden before the new one is shown. The order matters when both are the
    // same, as when a locked tab sends the selection back: the panel ends up visible. A negative
    // index turns into a huge size_t, so the one comparison rejects it too.
    if (static_cast<size_t>(_currentSelectedIndex) < contentList.size())
        Show(contentList[_currentSelectedIndex].get(), false);
    _currentSelectedIndex = index;
    if (static_cast<size_t>(index) < contentList.size())
        Show(contentList[index].get(), true);
    // Panels that aren't open don't follow the hero, so a panel gets the current one when its tab
    // is opened.
    if (AbstractHeroView* panel = Content(index))
        panel->HeroInfo(_currentHeroInfo);
    // Listeners get the tab index as a shared int32_t, sent after the panel has been switched and
    // filled.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(CHANGE_TOGGLE, Observers::NotificationBody(std::make_shared<int32_t>(index)));
}

// Every change of hero or of its data ends here. The argument is taken by value, so Refresh can
// pass the member itself. A null hero is stored, but the labels and panels keep what they showed.
void HeroView::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _currentHeroInfo = std::move(hero);
    if (!_currentHeroInfo)
        return;
    if (HeroViewNewEquip* slots = equip.get())
        slots->CurrentHeroInfo(_currentHeroInfo);
    // The costume panel follows the current hero whether it is open or not.
    if (HeroViewFashion* costume = fashionView.get())
        costume->HeroInfo(_currentHeroInfo);
    if (AbstractHeroView* panel = Content(_currentSelectedIndex))
        panel->HeroInfo(_currentHeroInfo);
    // The power is worked out later in a coroutine, which receives the last target value as the
    // start of its count.
    StartCoroutine(ResetPower(m_currentUIPower));
    const Model::HeroInfo& h = *_currentHeroInfo;
    if (Engine::UILabel* l = nameLabel.get()) {
        l->text(h.FullName());
        l->color(UI::GameUtil::GetColorByHeroStar(h.StarLevel()));
    }
    if (h.data) {
        SetText(heroAttribute.get(), UI::UIUtil::GetHeroType(static_cast<Game::EHeroType>(h.data->heroType)));
        if (camp)
            UI::UIUtil::SetText(camp.get(),
                                UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(h.data->eCountry)));
    }
    SetFateLabelList();
    CheckRedPoint();
    ShowTalent();
}

void HeroView::ShowTalent() {
    if (_currentHeroInfo && _currentHeroInfo->data)
        SetText(talentShowLable.get(),
                Language::GetLanguageById(WordTalent, _currentHeroInfo->data->gradeVal));
}

// The wait lets the hero change before the costly part: the hero is read after it, so the result
// belongs to whichever one is current by then.
Engine::Task HeroView::ResetPower(uint32_t oldPower) {
    co_await Engine::WaitSeconds(PowerWait);
    if (!_currentHeroInfo)
        co_return;
    const uint64_t capacity =
        Battle::BattleUtil::BCalFightingCapacity(_currentHeroInfo, _currentHeroInfo->HeroPD());
    // Capacity is 64-bit while the screen keeps 32 bits; larger values stop at UINT32_MAX instead
    // of wrapping.
    const uint32_t newPower = static_cast<uint32_t>(std::min<uint64_t>(capacity, UINT32_MAX));
    if (newPower == oldPower)
        co_return;
    // The target is recorded before the count is finished, so a later ResetPower starts from this
    // value and not from the figure halfway shown.
    m_currentUIPower = newPower;
    if (fightForceLabel) {
        // A punch still running is stopped and the scale put back to 1, or the new punch would
        // start from a distorted size.
        Engine::Tween::Stop(fightForceLabel->gameObject());
        fightForceLabel->gameObject()->localScale({1, 1, 1});
        Engine::Tween::PunchScale(fightForceLabel->gameObject(), {0.6f, 0.6f, 0}, PowerSeconds);
    }
    // The label counts from the old value to the new one in a second of game time.
    for (float t = 0; t < PowerSeconds;) {
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
        // The fraction is capped at 1, so a long last frame ends on the new value rather than past
        // it. Going from 1000 to 1500, half of the time gives k = 0.5 and shows 1250.
        const float k = std::min(1.0f, t / PowerSeconds);
        OnPowerUpdate(static_cast<float>(oldPower) + (static_cast<float>(newPower) - oldPower) * k);
    }
}

void HeroView::OnPowerUpdate(float value) {
    // Negative values show as 0. With the default rounding mode, halves go to the even number, so
    // 2.5 shows as 2.
    const float rounded = std::nearbyint(std::max(0.0f, value));
    SetText(fightForceLabel.get(), std::to_string(static_cast<uint64_t>(rounded)));
}

void HeroView::SetFateLabelList() {
    const Model::HeroInfo* h = _currentHeroInfo.get();
    if (!h || !h->data)
        return;
    std::vector<std::shared_ptr<const Model::FateData>> active, inactive;
    for (uint32_t id : h->data->fateIDArr) {
        // The scan ends once MaxActiveFates active ones are found, so inactive fates later in the
        // row's list aren't collected or shown.
        if (active.size() >= MaxActiveFates)
            break;
        auto fate = Model::FateData::GetFateData(id);
        if (!fate)
            continue;
        (Model::HeroUtil::CheckActivateFate(fate.get(), h) ? active : inactive).push_back(fate);
    }
    for (size_t i = 0; i < fateNameList.size(); ++i) {
        Engine::UILabel* l = fateNameList[i].get();
        if (!l)
            continue;
        // Active fates fill the first labels and inactive ones follow.
        if (i < active.size()) {
            l->color(kWhite);
            l->text(
                Language::GetLanguageById(WordActiveFate, Language::GetLanguageById(active[i]->desUIWordID)));
        } else {
            l->color(tempColor);
            // With 2 active fates, label 3 gives k = 1, the second inactive one. Labels beyond
            // both lists are emptied, which clears text left by the previous hero.
            const size_t k = i - active.size();
            l->text(k < inactive.size() ? Language::GetLanguageById(inactive[k]->desUIWordID)
                                        : std::string());
        }
    }
}

void HeroView::CheckRedPoint() {
    const Model::HeroInfo* h = _currentHeroInfo.get();
    if (!h)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* sortie = game ? game->GetFormation() : nullptr;
    // The formation holds template ids, so the hero is looked up by that id and not by its guid.
    const bool seated = sortie && std::find(sortie->begin(), sortie->end(), h->TemplateId()) != sortie->end();
    using U = Model::HeroUtil;
    // A hero outside the formation gets no dots: the seated test comes first, so its growth checks
    // are skipped and the dots are turned off.
    Show(heroStrengthenRedPoint.get(), seated && U::CheckHeroStengthenState(h));
    Show(heroLevelUpgradeRedPoint.get(), seated && U::CheckHeroUpgradeState(h));
    Show(heroTalentStrengthenRedPoint.get(), seated && U::CheckHeroTalentStrengthenState(h));
    Show(heroHuaShenRedPoint.get(), seated && U::CheckHeroHuaShenState(h));
    Show(heroWingRedPoint.get(), seated && U::CheckHeroWing(h));
}

void HeroView::SelectedHeroAvatarHandler(std::shared_ptr<Model::HeroInfo> hero, bool selected) {
    // The bar also reports avatars being deselected; those must not replace the shown hero.
    if (!selected || !hero)
        return;
    // The set counts distinct heroes, so going back and forth between two adds nothing after the
    // first visits.
    _viewedHeroGuid.insert(hero->guid);
    // Once more than ViewedBeforeRelease heroes have been seen, memory is released and the count
    // starts from empty. With a limit of 10, the eleventh hero would trigger it.
    if (_viewedHeroGuid.size() > ViewedBeforeRelease) {
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->ReleaseMemory(true);
        _viewedHeroGuid.clear();
    }
    CurrentHeroInfo(std::move(hero));
    // The first figure is put off by FirstModelDelay; later selections build at once. The delayed
    // call reads the current hero when it runs, so it shows the latest one chosen.
    if (_isFirstLoadModel) {
        _isFirstLoadModel = false;
        Invoke("CreateModel", FirstModelDelay, [this] { CreateModel(); });
    } else {
        CreateModel();
    }
}

void HeroView::CreateModel() {
    if (!modelContainer || !_currentHeroInfo)
        return;
    HeroFigure::Options options;
    options.detailAndEffect = false;
    HeroFigure::CreateModel(modelContainer.get(), parentPanel.get(), _currentHeroInfo, options);
}

void HeroView::SetLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                               std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    // Refreshing first makes the gain text below read the record after the level-up, while old
    // supplies the values to compare with.
    Refresh();
    oldHeroInfo = old;
    const Model::HeroInfo& h = *_currentHeroInfo;
    std::string text = HeroGrowthText::LevelUp(h, newLevel, old.get(), true, true);
    HeroGrowthFly::Gain(text, {-220, 150, 0});
    PlaySound(Game::GameData::GetGameData().soundUIupboom);
}

void HeroView::SetStrengthenLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                         std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    // Both masks stay up until StrengthenHero takes them down, so input is held while the effect
    // plays.
    UI::Alert::ShowMaskView();
    Show(masking.get(), true);
    oldHeroInfo = old;
    if (strengthenEffect) {
        // Switching the object off and on restarts an effect that is still active from an earlier
        // strengthening.
        strengthenEffect->SetActive(false);
        strengthenEffect->SetActive(true);
    }
    // The refresh and the success view wait for this delay, whereas the gain text and the sound
    // below start at once.
    Invoke("StrengthenHero", StrengthenDelay, [this] { StrengthenHero(); });
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    // Refresh hasn't run yet, so the new record is fetched from the model instead of taken from
    // the member.
    auto now = heroes ? heroes->GetHero(guid) : nullptr;
    const std::string text = HeroGrowthText::Strengthened(now.get(), old.get(), true, true);
    HeroGrowthFly::Gain(text, {-220, 150, 0});
    PlaySound(Game::GameData::GetGameData().soundUIstrengthup);
}

void HeroView::SetBaseResHandler(EBaseResType type, uint32_t, uint32_t) {
    // Gold and player level affect what can be upgraded, so only these two refresh the panels and
    // dots.
    if (type == EBaseResType::Gold || type == EBaseResType::Level)
        Refresh();
}

// Reached from the delayed calls and from the "StrengthenHero" message. It uses the oldHeroInfo
// saved by the last handler, and it lowers both masks even when there is no hero, so the screen
// can't stay covered.
void HeroView::StrengthenHero() {
    Refresh();
    if (_currentHeroInfo)
        StrengthenSuccessView::Show(oldHeroInfo, _currentHeroInfo);
    Show(masking.get(), false);
    UI::Alert::HideMaskView();
}

void HeroView::HuaShenHero(uint32_t oldLevel, uint32_t newLevel) {
    // The refresh comes first so that the success view compares the old copy with the updated
    // hero.
    Refresh();
    HuaShenSuccessView::Show(oldLevel, newLevel, _currentHeroInfo, oldHeroInfo);
    Show(masking.get(), false);
    UI::Alert::HideMaskView();
}

void HeroView::QualityEffect() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* show = ui->Open<HeroQualityEffect>(HeroQualityEffect::PrefabPath)) {
            // The effect view is given its hero before Init starts it.
            show->CurrentHeroInfo(_currentHeroInfo);
            show->Init();
        }
    // The success step is scheduled whether or not the effect view could be opened.
    Invoke("StrengthenHero", QualityDelay, [this] { StrengthenHero(); });
}

void HeroView::UpgradeStar() {
    Refresh();
    // The bar shows stars as well as this screen, so its avatars are redrawn too.
    if (HeroBarView* bar = heroBarView.get())
        bar->Refresh(_defaulteSelectHero);
}

void HeroView::ClickFateDetail() {
    if (_currentHeroInfo)
        HeroScreenLinks::OpenFateDetail(_currentHeroInfo);
}

void HeroView::ClickWings() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!_currentHeroInfo || !game || !game->FunctionIsOpen(FunctionType::HeroWing, true))
        return;
    // A wing level of 0 means the wings aren't activated yet and leads to the activation window;
    // any other level opens the wings screen.
    if (_currentHeroInfo->WingLv() != 0) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Open<HeroWingsView>(HeroWingsView::PrefabPath))
                view->CurrentHeroInfo(_currentHeroInfo);
        return;
    }
    HeroScreenLinks::OpenWingsActivate(_currentHeroInfo, 0, [](int32_t) {});
}

void HeroView::ClickRecycleHeroRebirth() {
    HeroScreenLinks::OpenRecycleRebirth();
}

void HeroView::OpenFashion() {
    // Each object flips its own state, so the costume panel and the main area alternate only as
    // long as they start out opposite. The same message therefore opens the costume panel and
    // leaves it.
    if (fashion)
        fashion->SetActive(!fashion->activeSelf());
    if (main)
        main->SetActive(!main->activeSelf());
}

}  // namespace Zel::Hero::View
