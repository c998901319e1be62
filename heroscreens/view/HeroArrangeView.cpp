/*
 * Runs the hero screen: a list of icons on one side, and the model, properties, fates, equipment
 * and tab panels of the selected hero on the other. OnStartProc computes the fates, then Init
 * builds the list and opens the start tab. A tap reaches SelectSlot, which records the position
 * and hands the hero to CurrentHeroInfo, the one place that redraws the hero's parts. Model events
 * come in through the handlers at the end, which mostly check the hero and call Refresh. The hero
 * chosen for a place returns through ClickHeroCallBack, which sends the new formation.
 */
#include "heroscreens/view/HeroArrangeView.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/soldier/SoldierInstance.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenRotation.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/EEquipNewType.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/AdvancedData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/equipview/EquipNewSystemStrengView.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/view/AbstractHeroView.h"
#include "heroscreens/view/ArrangeView.h"
#include "heroscreens/view/HeroArrangeAvatarView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroGrowthFly.h"
#include "heroscreens/view/HeroGrowthText.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroSoulTipView.h"
#include "heroscreens/view/HeroStoryView.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "heroscreens/view/HeroViewWings.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/alert/TodayAlertView.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::FunctionType;
using GameBase::Language::Language;

// The selected position, -1 for none. Being static it outlives a single screen, so a rebuilt or
// reopened list frames the icon at the same position again.
thread_local int32_t HeroArrangeView::selectIndex = -1;
// The icon framed last. A rebuild of the list replaces the icons, so SelectSlot also clears the
// frame by position and does not rely on this reference alone.
thread_local Engine::Ref<HeroArrangeAvatarView> HeroArrangeView::mPrevSelectedSlot;

namespace {
Game::GameProxy* GameP() {
    return Game::GameProxy::Instance();
}

bool FunctionOpen(FunctionType type) {
    Game::GameProxy* game = GameP();
    return game && game->FunctionIsOpen(type, false);
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

void Enable(Engine::UIButton* b, bool on) {
    if (b)
        b->isEnabled(on);
}

void Publish(const std::string& name, Observers::NotificationBody body = {}) {
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(name, std::move(body));
}

// Drops the zero ids of a formation and keeps the order of the rest. A null list gives an empty
// result, so callers can pass the formation on without a check.
std::vector<uint32_t> NonZero(const std::vector<uint32_t>* ids) {
    std::vector<uint32_t> out;
    if (ids)
        for (uint32_t id : *ids)
            if (id != 0)
                out.push_back(id);
    return out;
}

// Main hero first, then more stars, then higher level; the rest in the order found.
void SortHeroes(std::vector<std::shared_ptr<Model::HeroInfo>>& heroes, uint32_t mainHeroID) {
    // With main hero 7, the heroes 3 (5 stars, level 10), 7 (2 stars, level 1) and 4 (5 stars,
    // level 20) come out as 7, 4, 3: the main hero wins outright, the stars of 3 and 4 tie, and
    // the level decides. Equal heroes compare false both ways, as the sort requires.
    std::stable_sort(heroes.begin(), heroes.end(), [mainHeroID](const auto& a, const auto& b) {
        const bool am = a->TemplateId() == mainHeroID, bm = b->TemplateId() == mainHeroID;
        if (am != bm)
            return am;
        if (a->StarLevel() != b->StarLevel())
            return a->StarLevel() > b->StarLevel();
        return a->level > b->level;
    });
}
}  // namespace

// Null means that there is no view manager or that the screen did not open; nothing is stored in
// either case. A heroGuid of 0 asks for the main hero.
HeroArrangeView* HeroArrangeView::Open(int32_t tab, uint64_t heroGuid) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui) {
        GameBase::MDebug::LogError("hero screen: no view manager");
        return nullptr;
    }
    HeroArrangeView* view = ui->Open<HeroArrangeView>(PrefabPath);
    if (!view)
        return nullptr;
    // Init reads the tab and SetFormation reads changeToHeroID, so both have to be in place before
    // OnStartProc runs.
    view->DefaultSelectedIndex(tab);
    view->changeToHeroID = heroGuid != 0 ? heroGuid : UI::GameUtil::GetMainHeroId();
    return view;
}

// Finds the parts by their path in the layout. It must run once only, because the label, toggle
// and content lists are appended to and a second pass would double them; SetFormation calls it
// too, in case the list is wanted first.
void HeroArrangeView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    Engine::UIBinder b(r);
    auto label = [&](const std::string& path) { return b.TryGet<Engine::UILabel>(path); };
    core = r->Find("core");
    closeBtn = r->Find("core/closeBtn");
    svHeroes = b.TryGet<Engine::UIScrollView>("core/left/svHeroes");
    gdHeroes = b.TryGet<Engine::UIGrid>("core/left/svHeroes/gdHeroes");
    heroTemplate = r->Find("core/left/heroTemplate");
    goHeroTopBar = r->Find("core/hero/goHeroTopBar");
    nameLabel = label("core/hero/goHeroTopBar/nameLabel");
    heroAttribute = label("core/hero/goHeroTopBar/heroAttribute");
    camp = r->Find("core/hero/goHeroTopBar/camp");
    heroPower = label("core/hero/goHeroTopBar/heroPower");
    heroAptitude = label("core/hero/goHeroTopBar/heroAptitude");
    soulTip = b.TryGet<HeroSoulTipView>("core/hero/goHeroTopBar/soulTip");
    modelGameobject = r->Find("core/hero/modelGameobject");
    otherGameobject = r->Find("core/hero/otherGameobject");
    goHeroModelNode = r->Find("core/hero/modelGameobject/goHeroModelNode");
    modelContainer = r->Find("core/hero/modelGameobject/goHeroModelNode/modelContainer");
    parentPanel = b.TryGet<Engine::UIPanel>("");
    strengthenEffect = r->Find("core/hero/strengthenEffect");
    effectNode = r->Find("core/effectNode");
    gridBtn = b.TryGet<Engine::UIGrid>("core/hero/otherGameobject/gridBtn");
    jobBtn = b.TryGet<Engine::UIButton>("core/hero/otherGameobject/gridBtn/jobBtn");
    trainBtn = b.TryGet<Engine::UIButton>("core/hero/otherGameobject/gridBtn/trainBtn");
    changeBtn = b.TryGet<Engine::UIButton>("core/hero/otherGameobject/gridBtn/changeBtn");
    fateDetailBtn = b.TryGet<Engine::UIButton>("core/hero/otherGameobject/gridBtn/fateDetailBtn");
    job = label("core/hero/otherGameobject/gridBtn/jobBtn/job");
    heroDevelop = label("core/hero/otherGameobject/gridBtn/trainBtn/heroDevelop");
    change = label("core/hero/otherGameobject/gridBtn/changeBtn/change");
    lbFateDetail = label("core/hero/otherGameobject/gridBtn/fateDetailBtn/lbFateDetail");
    lbStory = label("core/hero/goHeroTopBar/storyBtn/lbStory");
    lbArrange = label("core/hero/goHeroTopBar/arrangeBtn/lbArrange");
    wakenBtn = b.TryGet<Engine::UIButton>("core/hero/otherGameobject/gridBtn/wakenBtn");
    lbWaken = label("core/hero/otherGameobject/gridBtn/wakenBtn/lbWaken");
    lbAllFate = label("core/fates/allFateBtn/lbAllFate");
    textureBg = b.TryGet<Engine::UITexture>("textureBg");
    heroDiZuo = b.TryGet<Engine::UITexture>("core/hero/modelGameobject/heroDiZuo");
    textureDetailBg = b.TryGet<Engine::UITexture>("core/textureDetailBg");
    objProperty = r->Find("core/objProperty");
    lbPropertyTitle = label("core/objProperty/lbPropertyTitle");
    goHeroPropsNode = r->Find("core/props/goHeroPropsNode");
    lbNoHeroDetailHint = label("core/props/lbNoHeroDetailHint");
    baseInfoTitle = label("core/props/baseInfoTitle");
    heroProperty = label("core/props/heroProperty");  // the layout's caption, left as it is set
    power = label("core/props/goHeroPropsNode/power");
    level = label("core/props/goHeroPropsNode/level");
    // The numbering in the layout has to be unbroken: the first missing number ends the list, so
    // with prop0, prop1 and prop3 only two labels are used. The fate labels below follow the same
    // rule.
    for (int i = 0;; ++i) {
        auto l = label("core/props/goHeroPropsNode/prop" + std::to_string(i));
        if (!l)
            break;
        heroPropertyList.push_back(l);
    }
    goHeroFatesNode = r->Find("core/fates/goHeroFatesNode");
    lbNoFateDetailHint = label("core/fates/lbNoFateDetailHint");
    for (int i = 0;; ++i) {
        auto l = label("core/fates/goHeroFatesNode/fate" + std::to_string(i));
        if (!l)
            break;
        fateNameList.push_back(l);
    }
    normalEquip = r->Find("core/equip/normalEquip");
    starEquip = r->Find("core/equip/starEquip");
    switchLab = label("core/equip/switchBtn/switchLab");
    oneKeyEquip = label("core/equip/oneKeyBtn/oneKeyEquip");
    equipNewStreng = label("core/equip/strengBtn/equipNewStreng");
    equip = b.TryGet<HeroViewNewEquip>("core/equip/normalEquip");
    grid = b.TryGet<Engine::UIGrid>("core/tabs");
    // The three lists grow together, so one index means the same tab in each of them. A label or
    // content may be null, which its users check, but a missing toggle ends the loop and leaves
    // the lists shorter than TabCount.
    for (int i = 0; i < TabCount; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        auto toggle = b.TryGet<Engine::UIToggle>(tab);
        if (!toggle)
            break;
        toggleList.push_back(toggle);
        toggleLableList.push_back(label(tab + "/label"));
        contentList.emplace_back(r->Find("core/contents/content" + std::to_string(i)));
    }
    heroStrengthenRedPoint = r->Find("core/tabs/tab2/redPoint");
    heroLevelUpgradeRedPoint = r->Find("core/tabs/tab1/redPoint");
    heroWingRedPoint = r->Find("core/tabs/tab3/redPoint");
    heroFashionRedPoint = r->Find("core/tabs/tab4/redPoint");
}

// Sets what does not depend on the hero shown: captions, backgrounds, tab listeners and button
// messages. The template is switched off here, so copies of it start hidden until SetFormation has
// filled them.
void HeroArrangeView::InitFixedObjects() {
    Bind();
    if (heroTemplate)
        heroTemplate->SetActive(false);
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Add(this, [this](Engine::UIToggle* t) { ClickToggleHandler(t); });
    // The panels start hidden; OpenContent then shows one and hides the one before it.
    for (const auto& content : contentList) Show(content.get(), false);
    SetText(job.get(), Language::GetLanguageById(10100402));
    SetText(heroDevelop.get(), Language::GetLanguageById(10100403));
    SetText(oneKeyEquip.get(), Language::GetLanguageById(10100404));
    SetText(lbFateDetail.get(), Language::GetLanguageById(10100440));
    SetText(lbStory.get(), Language::GetLanguageById(WordStory));
    SetText(lbWaken.get(), Language::GetLanguageById(WordWaken));
    SetText(lbAllFate.get(), Language::GetLanguageById(WordAllFate));
    SetText(lbArrange.get(), Language::GetLanguageById(WordArrange));
    // Checked while compiling: each path has to end with its texture's name, so changing one
    // without the other stops the build.
    static_assert(std::string_view(TEXTURE_BG_PATH).ends_with(TEXTURE_BG) &&
                  std::string_view(TEXTURE_DI_ZUO_PATH).ends_with(TEXTURE_DI_ZUO) &&
                  std::string_view(TEXTURE_DETAIL_BG_PATH).ends_with(TEXTURE_DETAIL_BG));
    HeroFigure::LoadTexture(textureBg.get(), TEXTURE_BG_PATH);
    HeroFigure::LoadTexture(heroDiZuo.get(), TEXTURE_DI_ZUO_PATH);
    SetText(baseInfoTitle.get(), Language::GetLanguageById(10100405));
    SetText(equipNewStreng.get(), Language::GetLanguageById(10410113));
    SetText(change.get(), Language::GetLanguageById(10100422));
    SetText(lbNoHeroDetailHint.get(), Language::GetLanguageById(10100432));
    SetText(lbNoFateDetailHint.get(), Language::GetLanguageById(10100433));
    SetText(lbPropertyTitle.get(), Language::GetLanguageById(15001001));
    // The layout's own colour is kept for fates that are not active. It has to be read before
    // SetFateLabelList paints a label white, or that white would be taken for the normal colour.
    if (!fateNameList.empty() && fateNameList[0])
        tempColor = fateNameList[0]->color();
    if (changeBtn)
        Show(changeBtn->gameObject(), false);
    if (jobBtn)
        Show(jobBtn->gameObject(), true);
    // Ties a message name to a method without arguments. The name is the only link to the sender,
    // so renaming one here without renaming it there leaves the button without effect.
    auto message = [this](const char* name, void (HeroArrangeView::*method)()) {
        RegisterMessage(name, [this, method](const Engine::MessageArg&) { (this->*method)(); });
    };
    message("ClickHeroDetail", &HeroArrangeView::ClickHeroDetail);
    message("ClickHeroWaken", &HeroArrangeView::ClickHeroWaken);
    message("ClickChangeHero", &HeroArrangeView::ClickChangeHero);
    message("ClickAllFateDetail", &HeroArrangeView::ClickAllFateDetail);
    message("ClickFateDetail", &HeroArrangeView::ClickFateDetail);
    message("ClickStory", &HeroArrangeView::ClickStory);
    message("ClickJobView", &HeroArrangeView::ClickJobView);
    message("ClickArrangeView", &HeroArrangeView::ClickArrangeView);
    message("ClickEquipStrengSystemHandler", &HeroArrangeView::ClickEquipStrengSystemHandler);
    message("ClickOneKeyFitOut", &HeroArrangeView::ClickOneKeyFitOut);
    message("ClosePropertyObj", &HeroArrangeView::ClosePropertyObj);
    message("CloseHandler", &HeroArrangeView::CloseHandler);
    message("StrengthenHero", &HeroArrangeView::StrengthenHero);
    // The clicked button is taken from UIButton::current so that it can be turned; without one the
    // equipment still switches, only without the rotation.
    RegisterMessage("ClickSwitchEquipHandler", [this](const Engine::MessageArg&) {
        Engine::UIButton* b = Engine::UIButton::current();
        ClickSwitchEquipHandler(b ? b->gameObject() : nullptr);
    });
    // Target of the repeating call that StartIdleTimer sets up under the same name. hpaar is empty
    // while no model is shown, and the beat then passes without effect.
    RegisterMessage("PlayAni", [this](const Engine::MessageArg&) {
        if (HeroPlayAniAndRotate* figure = hpaar.get())
            figure->PlayAnimat();
    });
}

// A handler added here needs its counterpart in UnregisterDelegates, or the proxy would keep
// calling a screen that is gone. A proxy that does not exist at this moment is skipped and is not
// hooked later.
void HeroArrangeView::RegisterDelegates() {
    if (Model::HeroProxy* h = Model::HeroProxy::instance) {
        h->setLevelHandler.Add(this, &HeroArrangeView::SetLevelHandler);
        h->setStrengthenLevelHandler.Add(this, &HeroArrangeView::SetStrengthenLevelHandler);
        h->setStarLevelHandler.Add(this, &HeroArrangeView::SetStarLevelHandler);
        h->setHuaShenLevelHandler.Add(this, &HeroArrangeView::SetHuaShenLevelHandler);
        h->setAwakeLevelHandler.Add(this, &HeroArrangeView::SetAwakeLevelHandler);
        h->setWingsLevelHandler.Add(this, &HeroArrangeView::SetWingsLevelHandler);
        h->setFashionHandler.Add(this, &HeroArrangeView::ActivateHandler);
        h->setHeroAwakeListHandler.Add(this, &HeroArrangeView::AwakeResListRefrshHandler);
    }
    if (Model::EquipNewProxy* e = Model::EquipNewProxy::instance) {
        e->setEquipFitOutHandler.Add(this, &HeroArrangeView::FitOutEquipHandler);
        e->setUnEquipHandler.Add(this, &HeroArrangeView::UnEquipHandler);
        e->setEquipStrengLevelHandler.Add(this, &HeroArrangeView::EquipStrengLevelHandler);
        e->setRefineLevelHandler.Add(this, &HeroArrangeView::RefineLevelHandler);
        e->setEquipStarHandler.Add(this, &HeroArrangeView::SetEquipStarHandler);
        e->setOneKeyChangeEquipNewHandler.Add(this, &HeroArrangeView::SetOneKeyChangeEquipNewHandler);
    }
    if (Model::EquipProxy* older = Model::EquipProxy::instance) {
        older->setStrengthen.Add(this, &HeroArrangeView::SetEquipStrengthenHandler);
    }
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                              Observers::NotifyCallback(this, &HeroArrangeView::OpenOrCloseUIHandler));
    m_hooked = true;
}

// Does nothing unless RegisterDelegates has run. The proxies are fetched and checked again,
// because one of them may have gone since then.
void HeroArrangeView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* h = Model::HeroProxy::instance) {
        h->setLevelHandler.Remove(this, &HeroArrangeView::SetLevelHandler);
        h->setStrengthenLevelHandler.Remove(this, &HeroArrangeView::SetStrengthenLevelHandler);
        h->setStarLevelHandler.Remove(this, &HeroArrangeView::SetStarLevelHandler);
        h->setHuaShenLevelHandler.Remove(this, &HeroArrangeView::SetHuaShenLevelHandler);
        h->setAwakeLevelHandler.Remove(this, &HeroArrangeView::SetAwakeLevelHandler);
        h->setWingsLevelHandler.Remove(this, &HeroArrangeView::SetWingsLevelHandler);
        h->setFashionHandler.Remove(this, &HeroArrangeView::ActivateHandler);
        h->setHeroAwakeListHandler.Remove(this, &HeroArrangeView::AwakeResListRefrshHandler);
    }
    if (Model::EquipNewProxy* e = Model::EquipNewProxy::instance) {
        e->setEquipFitOutHandler.Remove(this, &HeroArrangeView::FitOutEquipHandler);
        e->setUnEquipHandler.Remove(this, &HeroArrangeView::UnEquipHandler);
        e->setEquipStrengLevelHandler.Remove(this, &HeroArrangeView::EquipStrengLevelHandler);
        e->setRefineLevelHandler.Remove(this, &HeroArrangeView::RefineLevelHandler);
        e->setEquipStarHandler.Remove(this, &HeroArrangeView::SetEquipStarHandler);
        e->setOneKeyChangeEquipNewHandler.Remove(this, &HeroArrangeView::SetOneKeyChangeEquipNewHandler);
    }
    if (Model::EquipProxy* older = Model::EquipProxy::instance) {
        older->setStrengthen.Remove(this, &HeroArrangeView::SetEquipStrengthenHandler);
    }
    // The callback is built from the same object and method as at registration, so that it names
    // the same observer.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                            Observers::NotifyCallback(this, &HeroArrangeView::OpenOrCloseUIHandler));
    // Removes the tab listeners that InitFixedObjects added, not RegisterDelegates.
    for (const auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Remove(this);
}

// The fates come first because Init selects a hero and so draws the screen, while the results of
// RefreshFormationInfos should already be stored.
void HeroArrangeView::OnStartProc() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && effectNode)
        ui->AddEffect(effectNode.get(), "ui_wujiangbeijing1", gameObject(), false);
    RefreshFormationInfos();
    Init();
    StartIdleTimer();
}

// The first beat comes after one second, then one every 8 to 11 seconds; the interval is drawn
// once per start, not per beat. The check keeps a second start, from SelectSlot or a window event,
// from stacking another timer or restarting the running one.
void HeroArrangeView::StartIdleTimer() {
    if (IsInvoking("PlayAni"))
        return;
    const int interval = Engine::Random::Range(8, 12);  // a whole number from 8 to 11
    InvokeRepeating("PlayAni", 1.0f, static_cast<float>(interval));
}

void HeroArrangeView::StopIdleTimer() {
    CancelInvoke("PlayAni");
}

// Puts the screen in its starting state. SetFormation comes before SetToggle because it selects a
// hero, and the gate of the train tab depends on which hero is shown.
void HeroArrangeView::Init() {
    Show(modelGameobject.get(), true);
    Show(otherGameobject.get(), true);
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && strengthenEffect)
        ui->AddEffect(strengthenEffect.get(), "ui_wujiangtupo", gameObject(), false);
    // Kept hidden until a strengthening; SetStrengthenLevelHandler hands this object to the
    // effect.
    Show(strengthenEffect.get(), false);
    SetText(switchLab.get(), Language::GetLanguageById(WordSwitchNormal));
    HeroFigure::LoadTexture(textureDetailBg.get(), TEXTURE_DETAIL_BG_PATH);
    Show(normalEquip.get(), true);
    Show(starEquip.get(), false);
    SetFormation(true);
    SetToggle();
    // A negative start index counts as 0, and one past the last toggle opens no tab. Switching the
    // toggle on leads to ClickToggleHandler, so the tab is opened the same way as by a tap.
    const size_t start = static_cast<size_t>(std::max(0, _defaultSelectedIndex));
    if (start < toggleList.size() && toggleList[start])
        toggleList[start]->value(true);
}

// Works out the fates and the support power from the two formations. Refresh repeats it before
// drawing, since a changed hero can change both. Without the proxies the earlier results stay.
void HeroArrangeView::RefreshFormationInfos() {
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    const Game::GameProxy* game = GameP();
    if (!heroes || !game)
        return;
    std::vector<Model::HeroProxy::Hero> team = heroes->GetHeroesList(game->GetFormation());
    std::vector<Model::HeroProxy::Hero> support = heroes->GetHeroesList(game->GetSupportFormation());
    Model::HeroFateDetail detail;
    // The fate calculation gets its own copy, so the list used for the support power below stays
    // as it was loaded.
    std::vector<Model::HeroProxy::Hero> supportCopy = support;
    Model::HeroUtil::CalHeroFateDetail(team, supportCopy, detail);
    mHeroFateAddPropertyDic = detail.fateAdd;
    mHeroFateListDic = detail.activeFatesByHero;
    mActivatedFateCount = static_cast<int32_t>(detail.activeFates.size());
    mSupportPower = Battle::BattleUtil::SupportTeamPower(support);
}

// Does nothing unless exactly TabCount toggles were found, since the words and conditions below
// are matched to tabs by index alone. A new tab needs an entry in both arrays at the same
// position.
void HeroArrangeView::SetToggle() {
    if (toggleList.size() != static_cast<size_t>(TabCount))
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    static constexpr uint32_t words[TabCount] = {10100007, 10100004, 10100028, 10100700, 10810008};
    const bool shown[TabCount] = {
        FunctionOpen(FunctionType::Hero),    TrainTabShown(),
        FunctionOpen(FunctionType::Break),   FunctionOpen(FunctionType::HeroWing),
        FunctionOpen(FunctionType::Fashion),
    };
    for (int i = 0; i < TabCount; ++i) {
        Engine::UIToggle* t = toggleList[i].get();
        if (!t)
            continue;
        t->group = group;
        SetText(toggleLableList[i].get(), Language::GetLanguageById(words[i]));
        t->gameObject()->SetActive(shown[i]);
    }
    // Tabs that are switched off would leave holes in the row, so it is laid out again.
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
}

// The tab is hidden only when three things hold together: the Train function is open,
// playerLevelUp is 0 and the hero shown is the main hero. For any other hero, or with no hero, it
// is shown.
bool HeroArrangeView::TrainTabShown() const {
    const bool mainHero = _currentHeroInfo && _currentHeroInfo->TemplateId() == UI::GameUtil::GetMainHeroId();
    return !(FunctionOpen(FunctionType::Train) && Game::GameData::GetGameData().playerLevelUp == 0 &&
             mainHero);
}

void HeroArrangeView::FollowTrainGate() {
    // The train tab's gate is about the main hero, so it follows the hero shown rather than the first one.
    if (toggleList.size() != static_cast<size_t>(TabCount) || !toggleList[1])
        return;
    const bool shown = TrainTabShown();
    toggleList[1]->gameObject()->SetActive(shown);
    // The open tab is about to lose its button, so the first tab is switched on in its place;
    // otherwise a panel would stay open with no tab to show for it.
    if (!shown && _currentSelectedIndex == 1 && toggleList[0])
        toggleList[0]->value(true);
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
}

// Null for an index out of range, a content object that was not found, or one without a panel
// component. Callers have to check before using it.
AbstractHeroView* HeroArrangeView::Content(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= contentList.size() || !contentList[index])
        return nullptr;
    // A slot whose tab is built elsewhere may still be empty.
    return contentList[index]->GetComponent<AbstractHeroView>();
}

// Turns a toggle change into an open tab. The toggle that goes off reports a change as well; only
// the one that is now on counts, or each switch would be handled twice.
void HeroArrangeView::ClickToggleHandler(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    auto it =
        std::find_if(toggleList.begin(), toggleList.end(), [&](const auto& t) { return t.get() == toggle; });
    if (it == toggleList.end())
        return;
    const int32_t index = static_cast<int32_t>(it - toggleList.begin());
    // Wings still at level 0 have nothing to show on their tab in mode 1, so the activation window
    // opens instead and its callback opens the tab it names. With mode 0, or wings at level 1, the
    // tab opens directly. On this path CHANGE_TOGGLE is not published.
    if (index == 3 && Game::GameData::GetGameData().heroWingMode == 1 && _currentHeroInfo &&
        _currentHeroInfo->WingLv() == 0) {
        HeroScreenLinks::OpenWingsActivate(_currentHeroInfo, 3,
                                           [ref = Engine::Ref<HeroArrangeView>(this)](int32_t i) {
                                               if (HeroArrangeView* v = ref.get())
                                                   v->OpenContent(i);
                                           });
        return;
    }
    OpenContent(index);
    Publish(CHANGE_TOGGLE, std::make_shared<int32_t>(_currentSelectedIndex));
}

// Swaps the visible panel. The panel gets the hero before it is shown and reloads after that, so
// it does not appear with the previous hero. An index out of range leaves the current tab open.
void HeroArrangeView::OpenContent(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= contentList.size())
        return;
    // A negative index turns into a huge number in the cast, so this one comparison also covers
    // the case where no tab is open yet.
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

// Redraws the hero's parts for a new hero, or for the same one again after a change. Null is
// allowed and stands for an empty place: the hero's bar is hidden and its buttons are hidden or
// disabled. The pointer is taken by value, so Refresh can pass the member itself.
void HeroArrangeView::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _currentHeroInfo = std::move(hero);
    // Runs before the panel is fetched, because it may switch from the train tab to the first one;
    // the panel that is open afterwards is the one that needs the hero.
    FollowTrainGate();
    if (AbstractHeroView* panel = Content(_currentSelectedIndex))
        panel->HeroInfo(_currentHeroInfo);
    CheckRedPoint();
    CreateModel();
    SetFateLabelList();
    SetHeroProperty();
    if (HeroViewNewEquip* slots = equip.get())
        slots->CurrentHeroInfo(_currentHeroInfo);
    if (HeroSoulTipView* tip = soulTip.get()) {
        tip->SetInfo(_currentHeroInfo);
        Show(tip->gameObject(), tip->ItemId() != 0);  // a hero without a soul item has nothing to tip
    }
    const Model::HeroInfo* h = _currentHeroInfo.get();
    if (!h) {
        Show(goHeroTopBar.get(), false);
        Enable(trainBtn.get(), false);
        if (jobBtn)
            Show(jobBtn->gameObject(), false);
        // An empty place shows the change button, but disabled; the choice of a hero for it starts
        // with a tap on the icon instead.
        if (changeBtn) {
            Show(changeBtn->gameObject(), true);
            Enable(changeBtn.get(), false);
        }
        Enable(fateDetailBtn.get(), false);
        if (wakenBtn)
            Show(wakenBtn->gameObject(), false);
    } else {
        if (Engine::UILabel* l = nameLabel.get()) {
            l->text(h->FullName());
            l->color(UI::GameUtil::GetColorByHeroStar(h->StarLevel()));
        }
        if (h->data) {
            SetText(heroAttribute.get(),
                    UI::UIUtil::GetHeroType(static_cast<Game::EHeroType>(h->data->heroType)));
            if (camp)
                UI::UIUtil::SetText(camp.get(),
                                    UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(h->data->eCountry)));
            SetText(heroAptitude.get(),
                    Language::GetLanguageById(WordAptitude) + Zel::Format("{0}", h->data->gradeVal));
        }
        SetText(heroPower.get(), UI::UIUtil::ParseResCount(Battle::BattleUtil::BCalFightingCapacity(
                                     _currentHeroInfo, h->HeroPD())));
        // The main hero has the job button where other heroes have the change button, so only one
        // of the two is visible at a time.
        const bool main = h->TemplateId() == UI::GameUtil::GetMainHeroId();
        if (changeBtn) {
            Show(changeBtn->gameObject(), !main);
            Enable(changeBtn.get(), true);
        }
        if (jobBtn)
            Show(jobBtn->gameObject(), main);
        Show(goHeroTopBar.get(), true);
        Enable(trainBtn.get(), true);
        Enable(jobBtn.get(), true);
        Enable(fateDetailBtn.get(), true);
        if (wakenBtn)
            Show(wakenBtn->gameObject(), HeroDetailView::HasAwakening(h));
    }
    // The buttons above were shown and hidden by hero, so the row has to close its gaps.
    if (Engine::UIGrid* g = gridBtn.get())
        g->Reposition();
    // Sent last, when the screen's own parts already show the new hero. It goes out for an empty
    // place and for a plain Refresh too, so it does not prove that the hero differs.
    Publish(CHANGE_HERO);
}

// Brings the screen up to date after a model change. The record is looked up again by guid; if the
// model no longer has it, the one held here stays in use.
void HeroArrangeView::Refresh() {
    RefreshFormationInfos();
    // The model may have replaced the record since; show the one it holds now.
    if (_currentHeroInfo)
        if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
            if (auto owned = heroes->GetHero(_currentHeroInfo->guid))
                _currentHeroInfo = owned;
    CurrentHeroInfo(_currentHeroInfo);
}

// Lights the dots of the tabs 1 to 4 from the same checks that the list icon uses for its own dot,
// so the two should be changed together.
void HeroArrangeView::CheckRedPoint() {
    const Model::HeroInfo* h = _currentHeroInfo.get();
    if (!h)
        return;
    const bool s = Model::HeroUtil::CheckHeroStengthenState(h), u = Model::HeroUtil::CheckHeroUpgradeState(h),
               w = Model::HeroUtil::CheckHeroWing(h), f = Model::HeroUtil::CheckHeroFashionActivate(h);
    Show(heroStrengthenRedPoint.get(), s);
    Show(heroLevelUpgradeRedPoint.get(), u);
    Show(heroWingRedPoint.get(), w);
    Show(heroFashionRedPoint.get(), f);
    // With no tab left to give a reason, only the equipment can still keep the icon's dot on, so
    // that is checked alone. If a tab dot is lit, the icon is left as it is.
    if (!s && !u && !w && !f)
        if (HeroArrangeAvatarView* icon = GetHeroViewAtIndex(selectIndex))
            icon->ReCheckRedPoint();
}

// Replaces the figure. The container is emptied first, so repeated calls, which are common here,
// do not pile up models. Without a hero the node is hidden and nothing is built.
void HeroArrangeView::CreateModel() {
    Engine::SceneObject* container = modelContainer.get();
    if (container)
        UI::TransformUtil::ClearChildren(container, true);
    // Cleared before the early returns below, so that the idle timer cannot drive the figure of
    // the hero shown before.
    hpaar = nullptr;
    Show(goHeroModelNode.get(), _currentHeroInfo != nullptr);
    if (!_currentHeroInfo || !container)
        return;
    HeroFigure::Options options;
    auto* body = HeroFigure::CreateModel(container, parentPanel.get(), _currentHeroInfo, options);
    if (!body)
        return;
    if (auto* figure = body->gameObject()->GetComponent<HeroPlayAniAndRotate>()) {
        hpaar = figure;
        // The figure may outlast the screen, so the tap goes through a reference that is checked
        // when it arrives.
        figure->clickModelActionHandler = [ref = Engine::Ref<HeroArrangeView>(this)] {
            if (HeroArrangeView* v = ref.get())
                v->ClickHeroDetail();
        };
    }
}

// Lists the active fates first, in white, then the inactive ones in the layout's colour. Labels
// left over are blanked, because they may still hold the names of the previous hero.
void HeroArrangeView::SetFateLabelList() {
    const Model::HeroInfo* h = _currentHeroInfo.get();
    Show(goHeroFatesNode.get(), h != nullptr);
    if (lbNoFateDetailHint)
        Show(lbNoFateDetailHint->gameObject(), h == nullptr);
    if (!h || !h->data)
        return;
    std::vector<std::shared_ptr<const Model::FateData>> active, inactive;
    for (uint32_t id : h->data->fateIDArr) {
        // Once MaxActiveFates active fates are found the scan stops, so fates later in the table
        // are not listed, not even as inactive ones.
        if (active.size() >= static_cast<size_t>(MaxActiveFates))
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
        if (i < active.size()) {
            l->color(Engine::Color{1, 1, 1, 1});
            l->text(
                Language::GetLanguageById(WordActiveFate, Language::GetLanguageById(active[i]->desUIWordID)));
        } else {
            l->color(tempColor);
            // The inactive fates start right after the active ones. With 2 active, 3 inactive and
            // 6 labels, label 2 gets j = 0, label 4 gets j = 2, and label 5 gets j = 3, which is
            // past the end and leaves it blank.
            const size_t j = i - active.size();
            l->text(j < inactive.size() ? Language::GetLanguageById(inactive[j]->desUIWordID)
                                        : std::string());
        }
    }
}

// Fills the power, the level and the property lines. Without a hero only the hint is shown, and
// the hidden labels keep their old text.
void HeroArrangeView::SetHeroProperty() {
    const Model::HeroInfo* h = _currentHeroInfo.get();
    Show(goHeroPropsNode.get(), h != nullptr);
    if (lbNoHeroDetailHint)
        Show(lbNoHeroDetailHint->gameObject(), h == nullptr);
    if (!h)
        return;
    const Game::GameProxy* game = GameP();
    SetText(power.get(), Language::GetLanguageById(
                             WordPower, UI::UIUtil::ParseResCount(Battle::BattleUtil::BCalFightingCapacity(
                                            _currentHeroInfo, h->HeroPD()))));
    // The level is shown next to its maximum, which comes from the player's level and not from the
    // hero.
    SetText(level.get(),
            Language::GetLanguageById(WordLevel, h->level,
                                      Game::PlayerExpData::GetHeroLevelMax(
                                          game ? game->GetBaseRes(Game::EBaseResType::Level) : 0)));
    // The loop below adds to the text a label already has, so each label has to start empty;
    // otherwise every refresh would add the same line again.
    for (const auto& l : heroPropertyList) SetText(l.get(), "");
    const Game::GameData& data = Game::GameData::GetGameData();
    // Runs to the end of the shorter list: extra labels stay empty, and properties without a label
    // are not shown.
    for (size_t i = 0; i < data.propertyArr.size() && i < heroPropertyList.size(); ++i) {
        Engine::UILabel* l = heroPropertyList[i].get();
        if (!l)
            continue;
        const auto type = static_cast<Game::EPropertyType>(data.propertyArr[i]);
        const float v = h->HeroPD() ? h->HeroPD()->GetProperty(type) : 0.0f;
        // The fraction is cut off, so 153.9 shows as 153. Zero and negative values become 0 before
        // the cast, because turning a negative float into an unsigned number is undefined.
        std::string value = UI::UIUtil::ParseResCount(v > 0 ? static_cast<uint64_t>(v) : 0);
        if (std::find(data.propertyPercentShowList.begin(), data.propertyPercentShowList.end(),
                      data.propertyArr[i]) != data.propertyPercentShowList.end())
            value = Language::GetLanguageById(WordPercent, value);
        l->text(l->text() +
                Language::GetLanguageById(WordProperty, UI::UIUtil::GetPropertyNameByType(type), value));
    }
}

// --- the list

HeroArrangeAvatarView* HeroArrangeView::AddIcon(uint32_t index, EArrangeHeroType type) {
    Engine::SceneObject* templ = heroTemplate.get();
    Engine::UIGrid* g = gdHeroes.get();
    if (!templ || !g)
        return nullptr;
    // The copy comes out inactive, like the template, and the caller switches it on after filling
    // it.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, g->gameObject());
    copy->name("hero" + std::to_string(index));
    auto* icon = copy->GetComponent<HeroArrangeAvatarView>();
    if (!icon) {
        Engine::SceneObject::Destroy(copy);
        return nullptr;
    }
    // The group and position are set before the caller passes the hero, since HeroInfo draws by
    // the group.
    icon->sortieHeroType = type;
    icon->Init(static_cast<int32_t>(index));
    return icon;
}

// The icons in the order of the grid's children. Destroyed children can still be in the grid for a
// while, so those marked as going are left out; otherwise a rebuild would find the old icons next
// to the new ones.
std::vector<HeroArrangeAvatarView*> HeroArrangeView::Icons() const {
    std::vector<HeroArrangeAvatarView*> out;
    if (!gdHeroes)
        return out;
    for (const auto& child : gdHeroes->gameObject()->children())
        if (!child->destroying())
            if (auto* icon = child->GetComponent<HeroArrangeAvatarView>())
                out.push_back(icon);
    return out;
}

// Searches by the position stored in the icon, not by its place in the grid; the two differ as
// soon as heroes not owned leave gaps. An index of -1 matches no icon, so the result is null.
HeroArrangeAvatarView* HeroArrangeView::GetHeroViewAtIndex(int32_t index) const {
    for (HeroArrangeAvatarView* icon : Icons())
        if (icon->Index() == index)
            return icon;
    return nullptr;
}

// Builds the list again from the model: sortie, support, the other owned heroes, then those not
// owned. With relocateFirst the first sortie place is selected on the way. The old icons go first,
// and without the proxies the list stays empty.
void HeroArrangeView::SetFormation(bool relocateFirst) {
    Bind();
    mainHeroID = UI::GameUtil::GetMainHeroId();
    if (Engine::UIGrid* g = gdHeroes.get())
        for (const auto& child : g->gameObject()->children()) Engine::SceneObject::Destroy(child.get());
    if (Engine::UIGrid* g = gdHeroes.get())
        g->Reposition();
    if (Engine::UIScrollView* s = svHeroes.get())
        s->ResetPosition();
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    const Game::GameProxy* game = GameP();
    if (!heroes || !game)
        return;
    changeToHeroView = nullptr;
    // A group's heroes, then `emptyPlaces` places without a hero (whose add mark asks for one).
    auto group = [&](const std::vector<uint32_t>& ids, EArrangeHeroType type, bool sortGroup,
                     bool selectFirst, size_t emptyPlaces) {
        std::vector<std::shared_ptr<Model::HeroInfo>> list = heroes->GetHeroesList(ids);
        if (sortGroup)
            SortHeroes(list, mainHeroID);
        const size_t places = list.size() + emptyPlaces;
        for (size_t i = 0; i < places; ++i) {
            // Positions run on across the groups. With 3 sortie heroes and 5 open seats the sortie
            // group takes 0 to 4, so the first support hero is at 5.
            const uint32_t at = static_cast<uint32_t>(_index) + static_cast<uint32_t>(i);
            HeroArrangeAvatarView* icon = AddIcon(at, type);
            if (!icon)
                continue;
            // Past the end of the heroes the place is empty: the icon gets null and then
            // RefreshLock, which puts up the add mark.
            const std::shared_ptr<Model::HeroInfo> hero = i < list.size() ? list[i] : nullptr;
            icon->HeroInfo(hero);
            if (!hero)
                icon->RefreshLock();
            icon->gameObject()->SetActive(true);
            const bool seat =
                type != EArrangeHeroType::Null && static_cast<int32_t>(i) == heroes->formation_index;
            if ((selectFirst && i == 0) || seat)
                SelectSlot(icon, false);
            else
                icon->ShowSelectFrame(false);
            // The frame follows selectIndex, whichever branch ran above. So a rebuild that selects
            // nothing still frames the icon at the remembered position.
            icon->ShowSelectFrame(icon->Index() == selectIndex);
            if (hero && changeToHeroID != 0 && hero->guid == changeToHeroID)
                changeToHeroView = icon;
        }
        // Counts the places, not the icons made, so a failed copy does not shift the groups after
        // it.
        _index += static_cast<int32_t>(places);
    };
    // The groups below advance this counter, so their order decides the positions.
    _index = 0;
    // The sortie group holds the formation's open seats: its heroes first, then the seats still empty.
    const std::vector<uint32_t> sortie = NonZero(game->GetFormation());
    // The player's level decides how many seats are open. With 5 open and 3 filled, 2 empty places
    // follow; with as many heroes as seats, or more, there are none, and the comparison keeps the
    // unsigned subtraction from wrapping.
    const size_t openSeats =
        static_cast<size_t>(ArrangeView::OpenSeatCount(game->GetBaseRes(Game::EBaseResType::Level)));
    group(sortie, EArrangeHeroType::Sortie, true, relocateFirst,
          openSeats > sortie.size() ? openSeats - sortie.size() : 0);
    group(NonZero(game->GetSupportFormation()), EArrangeHeroType::Support, true, false, 0);
    group(game->GetBackupFormation(), EArrangeHeroType::Null, true, false, 0);
    // Heroes not owned yet keep their place in the hero table, so their positions may leave gaps.
    std::vector<uint32_t> keys;
    for (const auto& [id, row] : Model::HeroData::GetHeroDataDic()) keys.push_back(id);
    for (size_t k = 0; k < keys.size(); ++k) {
        auto row = Model::HeroData::GetHeroData(keys[k]);
        // A skipped row still uses up its k. If _index is 10 and the row at k = 1 is already
        // owned, the next icons are at 10 and 12.
        if (!row || !row->isShowInTeam || heroes->IsAlreadyHaveHero(keys[k]))
            continue;
        HeroArrangeAvatarView* icon =
            AddIcon(static_cast<uint32_t>(_index) + static_cast<uint32_t>(k), EArrangeHeroType::NoHave);
        if (!icon)
            continue;
        // There is no record of a hero not owned, so one is made from the template id just for the
        // icon.
        icon->HeroInfo(std::make_shared<Model::HeroInfo>(keys[k]));
        icon->gameObject()->SetActive(true);
        icon->ShowSelectFrame(icon->Index() == selectIndex);
    }
    if (Engine::UIGrid* g = gdHeroes.get())
        g->Reposition();
    if (Engine::UIScrollView* s = svHeroes.get())
        s->ResetPosition();
    SetText(switchLab.get(), Language::GetLanguageById(WordSwitchNormal));
    Show(normalEquip.get(), true);
    Show(starEquip.get(), false);
    // The hero asked for in Open is selected only now, when the list is complete. The request is
    // cleared afterwards, so a later rebuild does not jump back to that hero.
    if (HeroArrangeAvatarView* target = changeToHeroView.get()) {
        showTips = false;
        SelectSlot(target, true);
        // Turns the position into a share of the list: position 6 of 24 icons gives 0.25. Because
        // of the gaps, position 30 of 24 icons would give 1.25 and is cut to 1.
        const size_t count = Icons().size();
        // Positions of heroes not owned leave gaps; the scroll amount stays within its range.
        _pos = count == 0
                   ? 0
                   : std::clamp(static_cast<float>(target->Index()) / static_cast<float>(count), 0.0f, 1.0f);
        // Scrolls 0.2 seconds later, separate from the layout and the reset of the scroll view
        // done above in this call.
        Invoke("ScrollToPos", 0.2f, [this] { ScrollToPos(); });
        changeToHeroView = nullptr;
        changeToHeroID = 0;
    }
    Publish(REFRESHED_LIST);
}

void HeroArrangeView::ScrollToPos() {
    // Both axes get the same amount, so the list's direction need not be known here.
    if (Engine::UIScrollView* s = svHeroes.get())
        s->SetDragAmount(_pos, _pos, false);
}

// Makes an icon the selected one and shows its hero. byTap tells a tap on the list from a
// selection made while it is built; only a tap on an empty place opens the choice of heroes, or
// building the list could open that window by itself.
void HeroArrangeView::SelectSlot(HeroArrangeAvatarView* icon, bool byTap) {
    if (!icon)
        return;
    // A hero not owned cannot be selected: the window with the ways to get it opens, and the
    // earlier selection stays untouched.
    if (icon->sortieHeroType == EArrangeHeroType::NoHave) {
        const auto& hero = icon->HeroInfo();
        if (hero && hero->data)
            HeroScreenLinks::OpenAccessWay(hero->data->heroSoulResData,
                                           Language::GetLanguageById(WordAccessTitle));
        return;
    }
    if (HeroArrangeAvatarView* prev = mPrevSelectedSlot.get())
        prev->ShowSelectFrame(false);
    mPrevSelectedSlot = icon;
    if (HeroArrangeAvatarView* old = GetHeroViewAtIndex(selectIndex))
        old->ShowSelectFrame(false);
    // Has to be set before CurrentHeroInfo, since CheckRedPoint uses it there to find the icon
    // whose dot it updates.
    selectIndex = icon->Index();
    icon->ShowSelectFrame(true);
    _defaultSelectIndex = icon->Index();
    CurrentHeroInfo(icon->HeroInfo());
    const bool hasHero = icon->HeroInfo() != nullptr;
    if (icon->sortieHeroType == EArrangeHeroType::Sortie && hasHero) {
        Show(modelGameobject.get(), true);
        Show(otherGameobject.get(), true);
        // The first sortie hero shown gets its model built a second time after 0.4 seconds.
        // CreateModel empties the container first, so this replaces the figure and does not add
        // one.
        if (_isFirstLoadModel) {
            _isFirstLoadModel = false;
            Invoke("CreateModel", 0.4f, [this] { CreateModel(); });
        }
        StartIdleTimer();
    } else if ((icon->sortieHeroType == EArrangeHeroType::Sortie ||
                icon->sortieHeroType == EArrangeHeroType::Support) &&
               !hasHero && byTap) {
        OpenHeroListView(icon);
    } else if (icon->sortieHeroType == EArrangeHeroType::Null && icon->isSupportBtn) {
        Show(modelGameobject.get(), false);
        Show(otherGameobject.get(), false);
        StopIdleTimer();
    }
    // A new selection goes back to the normal equipment page, whichever page was open for the hero
    // before.
    SetText(switchLab.get(), Language::GetLanguageById(WordSwitchNormal));
    Show(normalEquip.get(), true);
    Show(starEquip.get(), false);
}

// Filling a place from its add mark asks for no confirmation, so the tip is switched off before
// the selection opens the hero list.
void HeroArrangeView::ClickAddSlot(HeroArrangeAvatarView* icon) {
    showTips = false;
    SelectSlot(icon, true);
}

// Exchanging a hero may show a tip first, unless the player has turned it off for today. It works
// on the position that SelectSlot stored last.
void HeroArrangeView::ClickChangeHero() {
    showTips = !UI::GameUtil::GetTodayAlert(TODAY_KEY);
    OpenHeroListView(GetHeroViewAtIndex(_defaultSelectIndex));
}

// Offers the owned heroes that are in neither formation. With none to offer, a message says so and
// the list is not opened.
void HeroArrangeView::OpenHeroListView(HeroArrangeAvatarView* icon) {
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    const Game::GameProxy* game = GameP();
    if (!icon || !heroes || !game)
        return;
    auto in = [](const std::vector<uint32_t>* list, uint32_t id) {
        return list && std::find(list->begin(), list->end(), id) != list->end();
    };
    std::vector<HeroScreenLinks::Hero> candidates;
    for (const auto& hero : heroes->GetHeroesList())
        if (hero && !in(game->GetFormation(), hero->TemplateId()) &&
            !in(game->GetSupportFormation(), hero->TemplateId()))
            candidates.push_back(hero);
    if (candidates.empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoCandidate));
        return;
    }
    // The pointer may be null, for an empty place. The properties of the hero to be replaced are
    // copied by value, so later changes to its record do not reach them; for a hero outside the
    // sortie formation the copy is an empty set.
    const auto& inPlace = icon->HeroInfo();
    oldChangeHeroPD = inPlace && in(game->GetFormation(), inPlace->TemplateId()) && inPlace->HeroPD()
                          ? *inPlace->HeroPD()
                          : Game::PropertyData{};
    // The answer comes back later, perhaps after the screen has closed, so the callback holds a
    // reference that it checks, not the bare pointer.
    HeroScreenLinks::OpenHeroList(
        candidates, static_cast<uint32_t>(icon->sortieHeroType), icon->Index(), inPlace,
        [ref = Engine::Ref<HeroArrangeView>(this)](const std::vector<uint32_t>& sortie,
                                                   const std::vector<uint32_t>& support,
                                                   HeroScreenLinks::Hero putIn) {
            if (HeroArrangeView* v = ref.get())
                v->ClickHeroCallBack(sortie, support, std::move(putIn));
        });
}

// Takes the choice made in the hero list and sends both formations. The tip comes up only when
// showTips is set and the hero shown and the new one have the same costType; if its window cannot
// open, the change goes out without it.
void HeroArrangeView::ClickHeroCallBack(const std::vector<uint32_t>& sortie,
                                        const std::vector<uint32_t>& support,
                                        std::shared_ptr<Model::HeroInfo> putIn) {
    // The lists are copied because the answer to the tip comes after this call has returned, when
    // the references may no longer be valid. If the screen has closed by then, the formation is
    // still sent and only newChangeHero is skipped.
    auto send = [sortie, support, putIn, ref = Engine::Ref<HeroArrangeView>(this)] {
        if (HeroArrangeView* v = ref.get())
            v->newChangeHero = putIn;
        HeroScreenLinks::ChangeFormation(sortie, support);
    };
    const bool sameCost = _currentHeroInfo && _currentHeroInfo->data && putIn && putIn->data &&
                          _currentHeroInfo->data->costType == putIn->data->costType;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (showTips && sameCost && ui) {
        if (auto* alert = ui->Open<UI::TodayAlertView>(UI::TodayAlertView::PATH)) {
            alert->Content("");
            alert->Content2(Language::GetLanguageById(WordChangeTips));
            alert->setShowTips(true);
            alert->CallBack = [send](bool confirmed, bool notToday) {
                // The wish not to be asked again today is kept whether or not the change was
                // confirmed.
                if (notToday)
                    UI::GameUtil::SetTodayNeverAlert(TODAY_KEY);
                if (confirmed)
                    send();
            };
            return;
        }
    }
    send();
}

// --- buttons

void HeroArrangeView::ClickHeroDetail() {
    if (!_currentHeroInfo)
        return;
    if (HeroDetailView* detail = HeroDetailView::Open())
        detail->CurrentHeroInfo(_currentHeroInfo);
}

void HeroArrangeView::ClickHeroWaken() {
    const Model::HeroInfo* h = _currentHeroInfo.get();
    if (!h)
        return;
    // A locked awaken tab would open the detail screen with no tab shown: say why instead.
    if (!HeroDetailView::AwakenTabShown(h)) {
        Game::GameProxy* game = GameP();
        if (!game || !game->FunctionIsOpen(FunctionType::HeroAwaken, true))
            return;
        // The function is open here, so either the hero's level is too low or it has no awakening
        // at all. limitList.front() is read only after HasAwakening has said yes, since front() of
        // an empty list is undefined.
        if (HeroDetailView::HasAwakening(h))
            UI::Alert::FlyWordErr(
                Language::GetLanguageById(WordAwakenLevel, h->data->limitList.front().heroLevel));
        else
            GameBase::MDebug::Log("hero screen: hero " + std::to_string(h->TemplateId()) +
                                  " has no awakening");
        return;
    }
    if (HeroDetailView* detail = HeroDetailView::Open()) {
        // The tab is chosen before the hero is passed on, so the detail screen already knows it
        // when the hero arrives.
        detail->DefaultSelectedIndex(8);
        detail->CurrentHeroInfo(_currentHeroInfo);
    }
}

void HeroArrangeView::CloseHandler() {
    closeAniType = UI::UIUtil::EViewAniType::FullScreenView;
    ClickClose();
}

// May pass a null hero, so it also works from an empty place; ClickFateDetail needs a hero and
// otherwise does nothing.
void HeroArrangeView::ClickAllFateDetail() {
    HeroScreenLinks::OpenFateDetail(_currentHeroInfo);
}

void HeroArrangeView::ClickFateDetail() {
    if (_currentHeroInfo)
        HeroScreenLinks::OpenFateDetail(_currentHeroInfo);
}

void HeroArrangeView::ClickStory() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!_currentHeroInfo || !ui)
        return;
    if (auto* view = ui->Open<HeroStoryView>(HeroStoryView::PrefabPath))
        view->showStoryByHeroID(_currentHeroInfo->TemplateId());
}

void HeroArrangeView::ClickJobView() {
    if (Game::GameProxy* game = GameP())
        game->OpenFunctionWindow(FunctionType::Official_Rank, 0);
}

void HeroArrangeView::ClickArrangeView() {
    HeroScreenLinks::OpenArrangeMain();
}

void HeroArrangeView::ClickEquipStrengSystemHandler() {
    // The set strengthening of the hero shown, on its first tab.
    if (_currentHeroInfo)
        EquipNew::View::EquipNewSystemStrengView::OpenFor(_currentHeroInfo, 0);
}

void HeroArrangeView::ClickSwitchEquipHandler(Engine::SceneObject* clicked) {
    // Turns the button by half a turn from where it stands now: from 0 to 180, and on the next tap
    // from 180 to 360.
    if (clicked)
        Engine::TweenRotation::Begin(clicked, 0.5f,
                                     Engine::Quaternion::Euler(0, 0, clicked->localEulerAngles().z + 180));
    // Read once before the pages are swapped, because both calls and the caption depend on the old
    // state. The caption names the page that is shown afterwards.
    const bool normal = normalEquip && normalEquip->activeSelf();
    Show(normalEquip.get(), !normal);
    Show(starEquip.get(), normal);
    SetText(switchLab.get(), Language::GetLanguageById(!normal ? WordSwitchNormal : WordSwitchStar));
}

// Collects at most one piece for each part and sends them in a single request. Parts without a
// better or available piece add nothing, so the list can be shorter than the number of parts, and
// it is sent even when empty.
void HeroArrangeView::ClickOneKeyFitOut() {
    if (!_currentHeroInfo || !_currentHeroInfo->data)
        return;
    std::vector<uint64_t> guids;
    // Relies on the enum values from Weapon to Jewel2 being consecutive; a value placed between
    // them would be included as a part as well.
    for (uint32_t part = static_cast<uint32_t>(Game::EEquipNewType::Weapon);
         part <= static_cast<uint32_t>(Game::EEquipNewType::Jewel2); ++part) {
        Model::EquipNewUtil::Piece worn =
            Model::EquipNewUtil::CheckEquipSoltIsHaveByPart(_currentHeroInfo.get(), part);
        Model::EquipNewUtil::Piece pick;
        // A worn piece is replaced only if IsHavePerfect offers another one for it, while an empty
        // part takes whatever IsHaveEquip finds.
        if (worn) {
            if (Model::EquipNewUtil::IsHavePerfect(part, worn.get(), pick) && pick)
                guids.push_back(pick->Guid());
        } else if (Model::EquipNewUtil::IsHaveEquip(part, pick) && pick) {
            guids.push_back(pick->Guid());
        }
    }
    if (Controller::EquipNewController* equips = Controller::EquipNewController::instance)
        equips->DoOneKeyChangeEqiupNew(_currentHeroInfo->data->id, guids);
}

void HeroArrangeView::ClosePropertyObj() {
    Show(objProperty.get(), false);
}

// Counts the grid's children from 0, unlike GetHeroViewAtIndex, which goes by the stored position.
// Null when the index is out of range.
Engine::SceneObject* HeroArrangeView::GetSpecificPosition(int32_t index) const {
    if (!gdHeroes || index < 0)
        return nullptr;
    const auto& children = gdHeroes->gameObject()->children();
    return static_cast<size_t>(index) < children.size() ? children[index].get() : nullptr;
}

// The first icon is never offered, even if it is empty: the search starts at the second and
// returns the first one without a hero, or null if there is none.
Engine::SceneObject* HeroArrangeView::GetFirstAvailablePosition() const {
    const std::vector<HeroArrangeAvatarView*> icons = Icons();
    for (size_t i = 1; i < icons.size(); ++i)
        if (!icons[i]->HeroInfo())
            return icons[i]->gameObject();
    return nullptr;
}

// The negative test has to come before the cast to an unsigned type. A slot in range may still be
// empty and then also gives null.
Engine::SceneObject* HeroArrangeView::GetEquipSlotAt(int32_t index) const {
    const HeroViewNewEquip* slots = equip.get();
    if (!slots || index < 0 || static_cast<size_t>(index) >= slots->heroEquipList.size())
        return nullptr;
    const auto& slot = slots->heroEquipList[index];
    return slot ? slot->gameObject() : nullptr;
}

// --- model handlers

bool HeroArrangeView::Matches(uint64_t guid) const {
    return _currentHeroInfo && _currentHeroInfo->guid == guid;
}

// Refresh runs first so that the numbers on screen are already new when the level prompt appears.
// _currentHeroInfo can be dereferenced after it, because Matches found a hero and Refresh replaces
// the record only with one it has found.
void HeroArrangeView::SetLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                                      std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    // The model already holds the new level; the prompt reads it and never writes the hero.
    Refresh();
    oldHeroInfo = old;
    HeroGrowthFly::LevelUp(*_currentHeroInfo, newLevel, old.get(), {-220, 100, 0});
}

// Does not refresh at once, unlike the other handlers: the effect is started and the old record is
// kept, and StrengthenHero does the rest when its message arrives.
void HeroArrangeView::SetStrengthenLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                                std::shared_ptr<const Model::HeroInfo> old) {
    if (!Matches(guid))
        return;
    oldHeroInfo = old;
    HeroGrowthFly::StrengthenShow(*this, strengthenEffect.get(), guid, old.get(), {-220, 100, 0});
}

// Second half of the strengthening. After Refresh the current record is the new one, so it can be
// compared with the one saved in oldHeroInfo.
void HeroArrangeView::StrengthenHero() {
    Refresh();
    HeroGrowthFly::StrengthenShown(oldHeroInfo, _currentHeroInfo);
}

void HeroArrangeView::RefreshFor(uint64_t guid) {
    if (Matches(guid))
        Refresh();
}

void HeroArrangeView::SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                          std::shared_ptr<const Model::HeroInfo>) {
    RefreshFor(guid);
}

void HeroArrangeView::SetHuaShenLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                             std::shared_ptr<const Model::HeroInfo>) {
    RefreshFor(guid);
}

void HeroArrangeView::SetAwakeLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                           std::shared_ptr<const Model::HeroInfo>) {
    RefreshFor(guid);
}

void HeroArrangeView::SetWingsLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                                           std::shared_ptr<const Model::HeroInfo> old) {
    // Another hero's wings change nothing on this screen: its old record says nothing of the hero shown.
    if (!Matches(guid))
        return;
    Refresh();
    // In mode 0 a gain is shown for any level, in mode 1 only from level 2 on. So a step to level
    // 1 shows one in mode 0 but not in mode 1.
    const int32_t mode = Game::GameData::GetGameData().heroWingMode;
    // Activating wings (mode 1, level 1) or an unknown mode only changes the figure.
    if ((mode == 1 && newLevel < 2) || (mode != 0 && mode != 1)) {
        CreateModel();
        return;
    }
    // The gain is shown over the open tab's content; with no tab open the object stays null.
    Engine::SceneObject* shown = nullptr;
    if (_currentSelectedIndex >= 0 && static_cast<size_t>(_currentSelectedIndex) < contentList.size())
        shown = contentList[_currentSelectedIndex].get();
    HeroGrowthFly::WingsGained(shown, _currentHeroInfo.get(), old.get());
    CreateModel();
}

// Goes by the template id, as this event carries no guid. Putting a fashion off refreshes the
// screen too, but only an activation shows a gain.
void HeroArrangeView::ActivateHandler(uint32_t heroId, bool isActive) {
    if (!_currentHeroInfo || _currentHeroInfo->TemplateId() != heroId)
        return;
    Refresh();
    if (isActive && _currentHeroInfo)
        HeroGrowthFly::Gain(HeroGrowthText::Fashion(*_currentHeroInfo), {-220, 100, 0});
    CreateModel();
}

// The item is dereferenced for the gain text and so is required, while the previous state may be
// null.
void HeroArrangeView::SetEquipStrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo> item,
                                                std::shared_ptr<const Model::EquipInfo> previous) {
    if (!Matches(heroId) || !item)
        return;
    Refresh();
    HeroGrowthFly::Gain(HeroGrowthText::OldEquipment(*item, previous.get(), true, false, true),
                        {-220, 100, 0});
    HeroGrowthFly::Sound(Game::GameData::GetGameData().soundUIupwin);
}

void HeroArrangeView::AwakeResListRefrshHandler(uint32_t heroId, std::vector<uint32_t>) {
    if (_currentHeroInfo && _currentHeroInfo->TemplateId() == heroId)
        Refresh();
}

// With no hero shown it refreshes as well; only an event for another hero is ignored.
// FitOutEquipHandler applies the same rule.
void HeroArrangeView::UnEquipHandler(uint64_t heroGuid, std::shared_ptr<Model::EquipNewInfo>) {
    if (!_currentHeroInfo || Matches(heroGuid))
        Refresh();
}

void HeroArrangeView::FitOutEquipHandler(uint64_t heroGuid, std::shared_ptr<Model::EquipNewInfo>) {
    if (_currentHeroInfo && !Matches(heroGuid))
        return;
    Refresh();
    HeroGrowthFly::Sound(Game::GameData::GetGameData().soundUIequip);
}

// The event is not tied to a hero here, so the screen refreshes for any strengthened piece, worn
// by the hero shown or not.
void HeroArrangeView::EquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t) {
    Refresh();
}

// Only a rise refreshes the screen; an equal or lower level is passed over.
void HeroArrangeView::RefineLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel, uint32_t) {
    if (newLevel > oldLevel)
        Refresh();
}

void HeroArrangeView::SetEquipStarHandler(uint64_t, uint32_t, uint32_t) {
    Refresh();
}

void HeroArrangeView::SetOneKeyChangeEquipNewHandler(uint32_t heroId, std::vector<uint64_t>) {
    if (!_currentHeroInfo || Matches(heroId))
        Refresh();
}

// Rests the idle animation while another window is on top. An event about this screen itself
// counts as well, even if the top path names another view.
bool HeroArrangeView::OpenOrCloseUIHandler(Observers::INotification* n) {
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    const std::string top = ui ? ui->GetTopUIPath() : std::string();
    const std::string body = n ? n->Body().ToString() : std::string();
    // Repeated events are no problem: starting checks for a running timer, and stopping cancels by
    // name.
    if (top != PrefabPath && body != PrefabPath)
        StopIdleTimer();
    else
        StartIdleTimer();
    return true;
}

}  // namespace Zel::Hero::View
