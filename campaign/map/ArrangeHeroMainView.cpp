/*
 * Runs the formation screen: the two tabs, the hero list, the power and fate figures and the
 * confirming of the edit. SetInfo copies the player's formations into the two controllers, which
 * then serve as the shared working state for the panels, the list and the fate count. Start hooks
 * the outside events and calls Init, which builds the buttons once; later seat changes only hide,
 * show or refresh them. Closing sends the edited lists to the server, plays the closing animation
 * and ends in RealClose. OnDestroy drops the hooks that Start made.
 */
#include "campaign/map/ArrangeHeroMainView.h"

#include <cmath>
#include <string>

#include "battle/soldier/CacheProxy.h"
#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroView.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/ArrangeSupportHeroView.h"
#include "campaign/map/ChangeFormationView.h"
#include "campaign/map/FateDetailView.h"
#include "campaign/map/MapController.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

using Controller::ArrangeHeroController;
using Controller::ArrangeSupportHeroController;
using GameBase::Language::Language;
using Hero::Model::HeroProxy;

// A hook set from outside, separate for each thread: it takes an owner and a callback for item
// gains, and an empty callback ends that owner's watch. While it is not set, the view simply does
// not follow gains.
thread_local std::function<void(const void*, std::function<void(const ArrangeHeroMainView::ItemRecords&)>)>
    ArrangeHeroMainView::watchItemGains;

namespace {
uint64_t PlayerPower() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Gives 0 while there is no game or no player info, so callers can show the result without
    // checks of their own.
    return game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
}
}  // namespace

void ArrangeHeroMainView::Awake() {
    Bind();
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // This name is passed as text to the closing animation in ConfirmFormation, so the two must
    // stay the same or the view would not be closed after it.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("ClictFateBtn", [this](const Engine::MessageArg&) { ClictFateBtn(); });
}

void ArrangeHeroMainView::Bind() {
    if (m_bound)
        return;
    // Marks the parts as looked up, so the second of Awake and SetInfo returns at once, whichever
    // comes first.
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    btnClose = gameObject()->Find("core/btnClose");
    objSortie = gameObject()->Find("core/objSortie");
    objSupport = gameObject()->Find("core/objSupport");
    arrangeHeroView = parts.TryGet<ArrangeHeroView>("core/objSortie");
    arrangeSupportHeroView = parts.TryGet<ArrangeSupportHeroView>("core/objSupport");
    arrangeHeroLabel = parts.TryGet<Engine::UILabel>("core/tabs/tabSortie/Label");
    arrangeSupportHeroLabel = parts.TryGet<Engine::UILabel>("core/tabs/tabSupport/Label");
    lbFate = parts.TryGet<Engine::UILabel>("core/lbFate");
    lbFateDetail = parts.TryGet<Engine::UILabel>("core/btnFate/Label");
    lbPower = parts.TryGet<Engine::UILabel>("core/lbPower");
    lbTips = parts.TryGet<Engine::UILabel>("core/lbTips");
    // The order matters: ClickTag takes index 1 for the support tab and anything else for sortie.
    // Entries may be null, but both positions exist.
    toggleList = {parts.TryGet<Engine::UIToggle>("core/tabs/tabSortie"),
                  parts.TryGet<Engine::UIToggle>("core/tabs/tabSupport")};
    lbNumList.clear();
    for (int i = 0; i < 6; ++i)
        if (Engine::UILabel* l = parts.TryGet<Engine::UILabel>("core/numbers/num" + std::to_string(i)))
            lbNumList.emplace_back(l);
    m_template = gameObject()->Find("core/heroList/template");
    m_grid = parts.TryGet<Engine::UIGrid>("core/heroList/grid");
    m_svSelectHero = parts.TryGet<Engine::UIScrollView>("core/heroList");
    if (Engine::SceneObject* texture = UI::TransformUtil::FindChildAccurately(gameObject(), "bg"))
        bg = texture->GetComponent<Engine::UITexture>();
}

void ArrangeHeroMainView::SetInfo(Game::EChallengeType challengeType, const void* arenaView) {
    Bind();
    m_ChallengeType = challengeType;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Both working lists are loaded before the panels get their SetInfo, and they must be in place
    // before Init, which hides the buttons of seated heroes by them. A missing formation gives an
    // empty sortie list.
    if (ArrangeHeroController* c = ArrangeHeroController::instance)
        c->SetTempSortieHeroList(game ? game->GetFormation() : nullptr);
    if (ArrangeSupportHeroController* c = ArrangeSupportHeroController::instance)
        c->SetTempSupportHeroIDList(game ? game->GetSupportFormation() : nullptr);
    if (ArrangeHeroView* p = arrangeHeroView.get())
        p->SetInfo(this, challengeType, arenaView);
    if (ArrangeSupportHeroView* p = arrangeSupportHeroView.get())
        p->SetInfo(challengeType, this);
}

void ArrangeHeroMainView::Start() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->UpdatePlayerEffectAction.Add(this, &ArrangeHeroMainView::ServerUpdatePower);
        m_hooked = true;
    }
    if (watchItemGains) {
        // The callback reaches the view through a reference and tests it on each call, instead of
        // holding a bare pointer that could outlive the view.
        Engine::Ref<ArrangeHeroMainView> self(this);
        watchItemGains(this, [self](const ItemRecords& items) {
            if (ArrangeHeroMainView* view = self.get())
                view->RefreshHeroBtnListSoul(items);
        });
        m_watchingItems = true;
    }
    showTips = !UI::GameUtil::GetTodayAlert("huanjiangTips");
    if (bg)
        UI::UIUtil::SetLanguageTexture(bg.get(), BG_TEXTURE);
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Init();
}

void ArrangeHeroMainView::OnDestroy() {
    if (Helper::CacheProxy* cache = Helper::CacheProxy::instance)
        cache->RecallAllHeros();
    // The flags record what Start really hooked: a view destroyed before Start, or started without
    // a game, has nothing to remove.
    if (m_hooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->UpdatePlayerEffectAction.Remove(this, &ArrangeHeroMainView::ServerUpdatePower);
    if (m_watchingItems && watchItemGains)
        watchItemGains(this, nullptr);
}

void ArrangeHeroMainView::Init() {
    if (arrangeHeroLabel)
        arrangeHeroLabel->text(Language::GetLanguageById(10170011));
    if (arrangeSupportHeroLabel)
        arrangeSupportHeroLabel->text(Language::GetLanguageById(10170206));
    if (lbFateDetail)
        lbFateDetail->text(Language::GetLanguageById(13380006));
    // Seat numbers count from 1 on screen, so the label at index 0 gets 1.
    for (size_t i = 0; i < lbNumList.size(); ++i)
        if (Engine::UILabel* l = lbNumList[i].get())
            l->text(Language::GetLanguageById(14100613, static_cast<int>(i + 1)));
    // Both toggles get the same group number, so that switching one tab on turns the other off;
    // 1000 is the fallback when there is no UI manager.
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 1000;
    for (auto& toggle : toggleList)
        if (Engine::UIToggle* t = toggle.get()) {
            t->group = group;
            t->onChange.Add(this, &ArrangeHeroMainView::ClickTag);
        }
    // The controller is a separate object and may still hold the support side, so it is set here
    // together with the panels; drags choose their target panel by this flag.
    if (ArrangeHeroController* c = ArrangeHeroController::instance)
        c->isSortie = true;
    if (objSortie)
        objSortie->SetActive(true);
    if (objSupport)
        objSupport->SetActive(false);
    RefreshPower();
    // The buttons must exist before the refresh hides the seated heroes, and the notification goes
    // out last so that observers find the finished list.
    InitHeroBtnList();
    RefreshHeroBtnList(true);
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(NEW_HAND_REFRESHED_HERO_ARRANGE_LIST);
}

void ArrangeHeroMainView::CloneButton(std::shared_ptr<Hero::Model::HeroInfo> hero, bool owned) {
    Engine::SceneObject* templ = m_template.get();
    Engine::UIGrid* grid = m_grid.get();
    // A missing template, grid or hero just yields no button; the rest of the list is still built.
    if (!templ || !grid || !hero)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid->gameObject());
    copy->name("hero" + std::to_string(hero->TemplateId()));
    copy->SetActive(true);
    auto* button = copy->GetComponent<ArrangeHeroBtnTemplate>();
    if (!button)
        return;
    button->SetData(hero, owned);
    // Keyed by template id, the same id that the seat lists hold, so RefreshHeroBtnList can ask
    // the controllers about each button directly.
    _selectHeroButtonDictionary[hero->TemplateId()] = button;
}

void ArrangeHeroMainView::InitHeroBtnList() {
    Engine::UIGrid* grid = m_grid.get();
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    // The references go together with the buttons they point to, so the dictionary describes only
    // the list built below.
    _selectHeroButtonDictionary.clear();
    grid->Reposition();
    if (m_svSelectHero)
        m_svSelectHero->ResetPosition();
    const HeroProxy* heroes = HeroProxy::instance;
    std::vector<uint32_t> ids = heroes ? heroes->GetHeroeIDsList() : std::vector<uint32_t>{};
    Engine::SafeSort(ids, [](uint32_t a, uint32_t b) { return compareHeroes(a, b) < 0; });
    // Needs no null check on heroes: without the proxy the id list is empty and the loop does not
    // run.
    for (uint32_t id : ids) CloneButton(heroes->GetHero(id), true);
    // Heroes not owned follow the owned ones, in the table's own order. A row is skipped when it
    // is not meant for the team list or when the player already has that hero, which prevents a
    // second button for the same id.
    for (const auto& [id, row] : Hero::Model::HeroData::GetHeroDataDic()) {
        if (!row || !row->isShowInTeam || (heroes && heroes->GetHero(id)))
            continue;
        CloneButton(std::make_shared<Hero::Model::HeroInfo>(id), false);
    }
    grid->Reposition();
    if (m_svSelectHero)
        m_svSelectHero->ResetPosition();
}

int ArrangeHeroMainView::compareHeroes(uint64_t a, uint64_t b) {
    const HeroProxy* heroes = HeroProxy::instance;
    auto ha = heroes ? heroes->GetHero(a) : nullptr;
    auto hb = heroes ? heroes->GetHero(b) : nullptr;
    if (!ha || !hb)
        return 0;
    // A negative result puts a first. Stars outweigh level, both descending: 5 stars at level 10
    // come before 4 stars at level 60, and level decides only between equal stars.
    if (ha->StarLevel() != hb->StarLevel())
        return ha->StarLevel() > hb->StarLevel() ? -1 : 1;
    if (ha->level != hb->level)
        return ha->level > hb->level ? -1 : 1;
    return 0;
}

void ArrangeHeroMainView::RefreshHeroBtnList(bool isInit) {
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* support = ArrangeSupportHeroController::instance;
    for (auto& [id, ref] : _selectHeroButtonDictionary) {
        ArrangeHeroBtnTemplate* button = ref.get();
        if (!button)
            continue;
        const uint32_t heroId = static_cast<uint32_t>(id);
        const bool seated =
            (sortie && sortie->IsSelected(heroId)) || (support && support->IsSelected(heroId));
        // A hero seated on either side leaves the list, whichever tab is open, and comes back once
        // it is in neither list.
        button->gameObject()->SetActive(!seated);
        // On the first pass the buttons have just been filled by CloneButton, so reading the
        // heroes again is left out.
        if (!isInit && !seated)
            button->RefreshHeroView();
    }
    if (Engine::UIGrid* grid = m_grid.get()) {
        // Set before Reposition, so that the layout leaves no gaps for the buttons hidden above.
        grid->hideInactive = true;
        grid->Reposition();
    }
    if (m_svSelectHero)
        m_svSelectHero->ResetPosition();
}

void ArrangeHeroMainView::ResetActivateFateCount() {
    const HeroProxy* heroes = HeroProxy::instance;
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* support = ArrangeSupportHeroController::instance;
    size_t count = 0;
    // The fates depend on both lists together, so with either controller or the proxy absent the
    // label shows 0.
    if (heroes && sortie && support) {
        std::vector<HeroProxy::Hero> team = heroes->GetHeroesList(sortie->GetTempSortieHeroIDList());
        const std::vector<HeroProxy::Hero> helpers =
            heroes->GetHeroesList(support->GetTempSupportHeroIDList());
        Hero::Model::HeroFateDetail detail;
        Hero::Model::HeroUtil::CalHeroFateDetail(team, helpers, detail);
        // Several heroes can bring in the same fate, and it counts once: active ids 7, 7 and 9
        // give 2.
        std::vector<uint32_t> distinct;
        for (const auto& fate : detail.activeFates)
            if (fate && std::find(distinct.begin(), distinct.end(), fate->fateID) == distinct.end())
                distinct.push_back(fate->fateID);
        count = distinct.size();
    }
    if (lbFate)
        lbFate->text(Language::GetLanguageById(13380004, static_cast<int>(count)));
}

Engine::SceneObject* ArrangeHeroMainView::GetSpecificPosition(int32_t index) const {
    Engine::UIGrid* grid = m_grid.get();
    // The index is a position among the grid's children; buttons hidden for seated heroes are
    // still children of the grid.
    return grid ? grid->gameObject()->GetChild(index) : nullptr;
}

void ArrangeHeroMainView::ConfirmFormation() {
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* support = ArrangeSupportHeroController::instance;
    // Sortie and support go out in one message, so nothing is sent unless both lists are at hand.
    // The screen closes in either case.
    if (Controller::MapController* map = Controller::MapController::instance; map && sortie && support)
        map->SendMsg_C2S_ChangeFormation(*sortie->GetTempSortieHeroIDList(),
                                         *support->GetTempSupportHeroIDList(),
                                         Protocol::ChangeFormationType_Copy);
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void ArrangeHeroMainView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

void ArrangeHeroMainView::ClickClose() {
    // Closing is also confirming: the edited lists are sent each time the close button is tapped.
    ConfirmFormation();
}

void ArrangeHeroMainView::ClickTag(Engine::UIToggle* clickedToggle) {
    // A tab switch reports for the toggle going off as well; only the one now on is handled, or
    // the panels would be set twice.
    if (!clickedToggle || !clickedToggle->value())
        return;
    // The first report comes from the default tab being selected rather than from a tap, so it
    // plays no sound.
    if (!_hasChosenDefaultTab)
        _hasChosenDefaultTab = true;
    else
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    const bool support = toggleList.size() > 1 && toggleList[1].get() == clickedToggle;
    if (ArrangeHeroController* c = ArrangeHeroController::instance)
        c->isSortie = !support;
    if (objSortie)
        objSortie->SetActive(!support);
    if (objSupport)
        objSupport->SetActive(support);
    if (lbTips)
        lbTips->text(support ? Language::GetLanguageById(10170074) : "");
}

void ArrangeHeroMainView::ClictFateBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<FateDetailView>(FateDetailView::PrefabPath) : nullptr)
        view->ShowAllFate();
}

void ArrangeHeroMainView::ClickHeroBtn(ArrangeHeroBtnTemplate* ahbt) {
    if (!ahbt || !ahbt->HeroInfo())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (!ahbt->IsHave()) {
        // Remembered so that a later item gain can update this button's soul count.
        m_template2 = ahbt;
        // The ways of getting the hero's soul stones; its count follows the item gains meanwhile.
        if (ahbt->HeroInfo()->data)
            Hero::View::HeroScreenLinks::OpenAccessWay(
                Game::GameResData(Game::EGameResType::ITEM, ahbt->HeroInfo()->data->heroSoulID, 0),
                Language::GetLanguageById(WordAccessWayTitle));
        return;
    }
    // An owned hero has no soul progress to follow, so the button remembered by an earlier tap is
    // let go.
    m_template2 = nullptr;
    // Taken first: an observer of the dialog's opening (the guide clearing its copies) may destroy the
    // button.
    clickHeroID = ahbt->HeroInfo()->TemplateId();
    if (auto* dialog = ui->Open<ChangeFormationView>(ChangeFormationView::PREFAB_PATH))
        dialog->InitView();
}

void ArrangeHeroMainView::RefreshHeroBtnListSoul(const ItemRecords&) {
    if (!m_template2)
        return;
    // The records are not examined: on any gain the remembered button counts its soul stones
    // afresh.
    m_template2->RefreshHerosSoul();
}

void ArrangeHeroMainView::RefreshPower() {
    const uint64_t power = PlayerPower();
    // Writes the power without animation and keeps it as the starting value for the next
    // ResetPower.
    _currentPower = static_cast<uint32_t>(power);
    if (lbPower)
        lbPower->text(std::to_string(power));
    ResetActivateFateCount();
}

void ArrangeHeroMainView::ServerUpdatePower() {
    ResetPower(true);
}

void ArrangeHeroMainView::ResetPower(bool withFx) {
    const uint64_t power = PlayerPower();
    const uint32_t next = static_cast<uint32_t>(power);
    if (withFx && lbPower) {
        Engine::Tween::Stop(lbPower->gameObject());
        Engine::Ref<ArrangeHeroMainView> self(this);
        // The label counts from the old to the new value within a second, say from 12000 to 12500.
        // _currentPower is replaced only at the end of the method, because this start value still
        // needs the old one.
        Engine::Tween::Value(gameObject(), static_cast<float>(_currentPower), static_cast<float>(next), 1.0f,
                             [self](float v) {
                                 if (ArrangeHeroMainView* view = self.get())
                                     view->OnPowerUpdate(v);
                             });
        // A punch stopped midway can leave the label enlarged, so its scale returns to 1 before
        // the next one starts from it.
        lbPower->gameObject()->localScale({1, 1, 1});
        Engine::Tween::PunchScale(lbPower->gameObject(), {0.6f, 0.6f, 0}, 1.0f);
    } else if (lbPower) {
        lbPower->text(std::to_string(power));
    }
    _currentPower = next;
}

void ArrangeHeroMainView::OnPowerUpdate(float powerFloatValue) {
    // Limits are applied before the cast, since converting a value outside the range of uint32_t
    // is undefined. The upper one can be reached: 4294967295 as a float becomes 4294967296.
    const double rounded = std::nearbyint(static_cast<double>(powerFloatValue));
    const uint32_t shown = rounded <= 0              ? 0u
                           : rounded >= 4294967295.0 ? 4294967295u
                                                     : static_cast<uint32_t>(rounded);
    if (lbPower)
        lbPower->text(std::to_string(shown));
}

}  // namespace Zel::Map::View
