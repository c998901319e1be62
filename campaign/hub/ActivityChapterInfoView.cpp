/*
 * Runs the screen of one activity or challenge chapter: a list of stage buttons on the left, and
 * the chosen stage's rewards, power figures and boss model beside it. The caller hands in the
 * chapter through SetActivityInfoAndType; OnStartProc then clones a button per stage and
 * ResetNewMapIndicator picks one. Choosing a stage stores it through MapInfo, marks its button and
 * refills the panel, in that order, since the later steps read the stored stage. Game delegates
 * and notices replace the chapter and stage records with fresh ones while the screen is open.
 * Fighting, buying and resetting go out through MapController.
 */
#include "campaign/hub/ActivityChapterInfoView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/MapData.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/hub/MapBtnView.h"
#include "campaign/hub/StageDrops.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/mapnew/ActivityData.h"
#include "campaign/mapnew/ActivityInfo.h"
#include "campaign/mapnew/EBattleReqType.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapRewardData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EGameResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/GameResData.h"
#include "game/RefreshData.h"
#include "game/ResTipsType.h"
#include "game/VipData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/MonsterData.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

using Game::EMapSubType;
using Game::ERefershType;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
constexpr const char* GRID = "core/left/m_svMapList/m_gdMapList";
constexpr const char* TEMPLATE = "core/left/m_T_MapBtn";

// May return null, so every caller tests the result before using it.
Controller::MapController* Campaign() {
    return Controller::MapController::Instance();
}
Game::GameProxy* Game_() {
    return Game::GameProxy::Instance();
}

void LoadTexture(const Engine::Ref<Engine::UITexture>& texture, const std::string& name) {
    if (texture)
        UI::UIUtil::SetLanguageTexture(texture.get(), name);
}

// A widget reference may point at a scene object or at a component on one, and both lead to the
// scene object. An empty reference fails both casts and gives null.
Engine::SceneObject* ObjectOf(const Engine::RefBase& widget) {
    Engine::Object* o = widget.object();
    if (auto* so = dynamic_cast<Engine::SceneObject*>(o))
        return so;
    auto* c = dynamic_cast<Engine::Component*>(o);
    return c ? c->gameObject() : nullptr;
}

// Does nothing when the widget is not bound, so callers need no test of their own.
void Show(const Engine::RefBase& widget, bool on) {
    if (Engine::SceneObject* o = ObjectOf(widget))
        o->SetActive(on);
}

void Text(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

// Looks up widgets by their path below the root, so renaming or moving a node in the prefab means
// changing its path here. The flag makes a second call return at once.
void ActivityChapterInfoView::BindWidgets() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    const Engine::UIBinder b(root);
    // Nodes that are only shown, hidden or used as a parent are kept as scene objects; the others
    // are bound as the component the code works with.
    m_tranChapterModelRoot = root->Find("core/mid/m_tranChapterModelRoot");
    uiPanel = root->GetComponent<Engine::UIPanel>();
    m_textureBg = b.TryGet<Engine::UITexture>("m_textureBg");
    textureHeroBg = b.TryGet<Engine::UITexture>("core/right/textureHeroBg");
    textureListBg = b.TryGet<Engine::UITexture>("core/left/textureListBg");
    nextBossNameLabel = b.TryGet<Engine::UILabel>("core/right/nextBossNameLabel");
    m_lbNextBossMapDescription = b.TryGet<Engine::UILabel>("core/right/m_lbNextBossMapDescription");
    myPowerLabel = b.TryGet<Engine::UILabel>("core/right/myPowerLabel");
    recommendPowerLabel = b.TryGet<Engine::UILabel>("core/right/recommendPowerLabel");
    m_containerPassReward = root->Find("core/right/m_containerPassReward");
    m_lbRewardExp = b.TryGet<Engine::UILabel>("core/right/m_containerPassReward/m_lbRewardExp");
    m_sprRewardGold = root->Find("core/right/m_containerPassReward/m_sprRewardGold");
    m_lbRewardGold = b.TryGet<Engine::UILabel>("core/right/m_containerPassReward/m_lbRewardGold");
    m_RewardTypeLabel = b.TryGet<Engine::UILabel>("core/right/m_RewardTypeLabel");
    svRewards = b.TryGet<Engine::UIScrollView>("core/right/svRewards");
    gdRewards = b.TryGet<Engine::UIGrid>("core/right/svRewards/gdRewards");
    m_FightBtn = root->Find("core/right/buttons/m_FightBtn");
    m_lbFight = b.TryGet<Engine::UILabel>("core/right/buttons/m_FightBtn/m_lbFight");
    m_lbSetHero = b.TryGet<Engine::UILabel>("core/right/buttons/m_SetFormationBtn/m_lbSetHero");
    m_lbClearMap = b.TryGet<Engine::UILabel>("core/right/buttons/m_lbClearMap");
    m_lbResetMap = b.TryGet<Engine::UILabel>("core/right/buttons/resetBtn/m_lbResetMap");
    m_svMapList = b.TryGet<Engine::UIScrollView>("core/left/m_svMapList");
    m_gdMapList = b.TryGet<Engine::UIGrid>(GRID);
    m_T_MapBtn = root->Find(TEMPLATE);
    m_lbActivityDescription = b.TryGet<Engine::UILabel>("core/left/m_lbActivityDescription");
    lbActivityRemainTimes = b.TryGet<Engine::UILabel>("core/left/lbActivityRemainTimes");
    BuyTimesBtn = root->Find("core/left/BuyTimesBtn");
}

void ActivityChapterInfoView::RegisterDelegates() {
    Game::GameProxy* game = Game_();
    if (!game)
        return;
    game->setBaseResHandler.Add(this, &ActivityChapterInfoView::Proc_PlayerLvUp);
    game->setFormationListHandler.Add(this, &ActivityChapterInfoView::OnSetFormationListHandler);
    // Both formation lists share one handler, so a change to either is treated alike.
    game->setSupportFormationListHandler.Add(this, &ActivityChapterInfoView::OnSetFormationListHandler);
    game->UpdatePlayerEffectAction.Add(this, &ActivityChapterInfoView::ShowMyPower);
    game->refreshPurchaseTimesDelegate.Add(this, &ActivityChapterInfoView::RefreshRemainTimes);
    // Set only once the handlers are attached. UnregisterDelegates tests it, so a screen that
    // found no GameProxy does not try to detach anything.
    m_hooked = true;
}

void ActivityChapterInfoView::UnregisterDelegates() {
    Game::GameProxy* game = Game_();
    if (!m_hooked || !game)
        return;
    // These pairs must mirror those in RegisterDelegates. A handler added there but not removed
    // here would leave the delegate holding an entry for this view.
    game->setBaseResHandler.Remove(this, &ActivityChapterInfoView::Proc_PlayerLvUp);
    game->setFormationListHandler.Remove(this, &ActivityChapterInfoView::OnSetFormationListHandler);
    game->setSupportFormationListHandler.Remove(this, &ActivityChapterInfoView::OnSetFormationListHandler);
    game->UpdatePlayerEffectAction.Remove(this, &ActivityChapterInfoView::ShowMyPower);
    game->refreshPurchaseTimesDelegate.Remove(this, &ActivityChapterInfoView::RefreshRemainTimes);
}

void ActivityChapterInfoView::InitFixedObjects() {
    // Raised when the screen is set up and lowered again in RealClose.
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->ShouldBlockMainUIGuideChecking = true;
    BindWidgets();
    Text(m_lbFight, Language::GetLanguageById(10170014));
    Text(m_lbSetHero, Language::GetLanguageById(10170011));
    Text(m_lbResetMap, Language::GetLanguageById(13360010));
    // Message names and the methods they run. A new button message needs just one more row.
    const std::pair<const char*, void (ActivityChapterInfoView::*)()> clicks[] = {
        {"ClickFight", &ActivityChapterInfoView::ClickFight},
        {"ClickSetHero", &ActivityChapterInfoView::ClickSetHero},
        {"ClickBackToHome", &ActivityChapterInfoView::ClickBackToHome},
        {"ClickBuyTodayTimes", &ActivityChapterInfoView::ClickBuyTodayTimes},
        {"ClickResetMap", &ActivityChapterInfoView::ClickResetMap},
        {"ClickConfimResetMap", &ActivityChapterInfoView::ClickConfimResetMap},
    };
    // The init capture copies the member pointer into the handler, which runs long after this
    // local table is gone.
    for (const auto& [name, method] : clicks)
        RegisterMessage(name, [this, method = method](const Engine::MessageArg&) { (this->*method)(); });
}

// Without a chapter row it returns before storing anything, so the previous chapter and mode stay
// in force.
void ActivityChapterInfoView::SetActivityInfoAndType(const ActivityInfoPtr& info, ERefershType type) {
    if (!info || !info->data) {
        MDebug::LogError("activity chapter: no chapter given");
        return;
    }
    m_ActivityInfo = info;
    // A challenge chapter leaves type unused and hides the counter and the buy button; ClickFight
    // counts its attempts under GodChallengeMapTimes instead.
    if (info->IsChallengeInfo()) {
        m_eCurMapSubType = EMapSubType::GodChallenge;
        Show(BuyTimesBtn, false);
        Show(lbActivityRemainTimes, false);
    } else {
        // Mode and refresh type must both be set before RefreshRemainTimes, which returns early
        // outside Activity mode and looks up its counts by that type.
        m_eCurMapSubType = EMapSubType::Activity;
        m_eRefershType = type;
        RefreshRemainTimes();
    }
}

// Stores the stage and fills the boss name. It does not touch the reward panel or the model, so
// callers follow it with InitMapInfoWin and, where needed, RefreshBossModel.
void ActivityChapterInfoView::MapInfo(const MapInfoPtr& mi) {
    if (!mi || !mi->data) {
        MDebug::LogWarning("activity chapter: no stage");
        return;
    }
    m_MapInfo = mi;
    LoadTexture(textureListBg, std::string("texture/") + LIST_BACKGROUND);
    LoadTexture(textureHeroBg, std::string("texture/") + HERO_BACKGROUND);
    // RefreshBossModel takes the monster from this field, so the stage has to be set before the
    // model is built.
    _enemyData = Hero::Model::MonsterData::GetMonsterData(mi->data->bossID);
    Text(nextBossNameLabel, Language::GetLanguageById(mi->data->bossNameUIWord));
}

void ActivityChapterInfoView::OnStartProc() {
    // Must come before InitChapterInfoWinEx, because CloneMapBtn dereferences the dictionary
    // without testing that it exists.
    m_dictMapBtn.emplace();
    LoadTexture(m_textureBg, std::string("texture/") + BACKGROUND);
    ShowMyPower();
    InitChapterInfoWinEx();
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    // The boss model waits 0.4 seconds, so it is not created in the same step that starts the
    // opening animation.
    Invoke("DelayCreateModel", 0.4f, [this] { DelayCreateModel(); });
}

void ActivityChapterInfoView::OnDestroy() {
    BaseView::OnDestroy();
    if (m_dictMapBtn)
        m_dictMapBtn->clear();
    // From here on Buttons returns an empty list, so a late refresh has no buttons to walk.
    m_dictMapBtn.reset();
    m_MapInfo.reset();
}

void ActivityChapterInfoView::ShowMyPower() {
    Game::GameProxy* game = Game_();
    // Without a game proxy or player record the label shows the text for a power of 0.
    const uint64_t power = game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
    Text(myPowerLabel, Language::GetLanguageById(10170212, UI::UIUtil::ParseResCount(power)));
}

void ActivityChapterInfoView::InitChapterInfoWinEx() {
    Engine::SceneObject* grid = m_gdMapList ? m_gdMapList->gameObject() : nullptr;
    // Old buttons go first, otherwise filling the list again would add a second set to the grid.
    if (grid)
        UI::TransformUtil::ClearChildren(grid, true);
    Engine::SceneObject* templ = m_T_MapBtn.get();
    if (!m_ActivityInfo || !m_ActivityInfo->data) {
        // Opened without a chapter: nothing to list, and nothing to fight.
        MDebug::LogError("activity chapter: opened without a chapter");
        if (templ)
            templ->SetActive(false);
        return;
    }
    for (int32_t i = 0; i < m_ActivityInfo->GetMapCount(); ++i) {
        try {
            CloneMapBtn(templ, m_ActivityInfo->GetMapInfoByIndex(i));
        } catch (const std::exception& e) {
            // One bad stage row leaves the others listed.
            MDebug::LogError(e.what());
        }
    }
    // CloneMapBtn switches the template on to copy it, so it can be hidden only after the last
    // copy is made.
    if (templ)
        templ->SetActive(false);
    // The grid lays out the new buttons before the scroll view resets, so the reset works with
    // their final places.
    if (m_gdMapList)
        m_gdMapList->Reposition();
    if (m_svMapList)
        m_svMapList->ResetPosition();
    Text(m_lbActivityDescription, Language::GetLanguageById(m_ActivityInfo->data->fesDes));
    Show(m_lbActivityDescription, true);
    // Runs last of the list work because it chooses among the buttons registered by the loop
    // above.
    ResetNewMapIndicator();
    Show(m_lbNextBossMapDescription, false);
}

// Copies the template into the grid, fills the copy and records it under its stage id. It throws
// on missing input, and InitChapterInfoWinEx catches that per stage.
View::MapBtnView* ActivityChapterInfoView::CloneMapBtn(Engine::SceneObject* templ, const MapInfoPtr& mi) {
    Engine::SceneObject* grid = m_gdMapList ? m_gdMapList->gameObject() : nullptr;
    if (!templ || !mi || !mi->data || !grid)
        throw std::runtime_error("Clone map btn failed: null map info.");
    if (!templ->activeSelf())
        templ->SetActive(true);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid);
    copy->name("map" + std::to_string(mi->data->mapID));
    auto* button = copy->GetComponent<View::MapBtnView>();
    if (!button)
        throw std::runtime_error("Clone map btn failed: the template has no stage button.");
    button->SetTempletValue(mi);
    // The click handler holds engine references instead of raw pointers and tests the view when it
    // runs. A missing button is passed on as null, which ClickMapBtn ignores.
    if (auto* press = copy->GetComponent<Engine::UIButton>())
        press->onClick.Add(button, [self = Engine::Ref<ActivityChapterInfoView>(this),
                                    target = Engine::Ref<View::MapBtnView>(button)] {
            if (ActivityChapterInfoView* view = self.get())
                view->ClickMapBtn(target.get());
        });
    // The first button for a stage id keeps the entry. A second one with the same id still appears
    // and can be clicked, but Buttons does not return it.
    if (!m_dictMapBtn->contains(mi->data->mapID))
        (*m_dictMapBtn)[mi->data->mapID] = button;
    return button;
}

// Collects the live buttons in the dictionary's own order, skipping references whose button is
// gone. ResetNewMapIndicator's index counts positions in this result.
std::vector<View::MapBtnView*> ActivityChapterInfoView::Buttons() const {
    std::vector<View::MapBtnView*> out;
    if (m_dictMapBtn)
        for (const auto& [id, ref] : *m_dictMapBtn)
            if (ref)
                out.push_back(ref.get());
    return out;
}

// Inside this class MapBtnView names this getter and the setter below, so the button type has to
// be written View::MapBtnView.
View::MapBtnView* ActivityChapterInfoView::MapBtnView() const {
    return _mapBtnView.get();
}

// Picks the stage to present and refills the panel for it. In an activity chapter the walk goes on
// and the last unlocked stage wins: with stages 0 to 2 open and 3 locked it ends on 2. For other
// subtypes the first unlocked stage without stars ends the walk.
void ActivityChapterInfoView::ResetNewMapIndicator() {
    const std::vector<View::MapBtnView*> buttons = Buttons();
    const uint32_t shown = m_MapInfo ? m_MapInfo->MapId() : 0;
    View::MapBtnView* chosen = nullptr;
    int32_t chosenIndex = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const MapInfoPtr& mi = buttons[i]->MapInfo();
        if (!mi || !mi->data)
            continue;
        const EMapSubType t = mi->data->mapSubType;
        const bool activity = t == EMapSubType::Activity || t == EMapSubType::GodChallenge;
        // The stage already on show is kept when the walk reaches it, even if it is locked,
        // because this test comes before the lock test.
        if (shown != 0 && mi->MapId() == shown) {
            chosen = buttons[i];
            chosenIndex = static_cast<int32_t>(i);
            break;
        }
        if (mi->isLock())
            continue;
        if (activity) {
            chosen = buttons[i];
            chosenIndex = static_cast<int32_t>(i);
        } else if (mi->m_uiStar == 0) {
            chosen = buttons[i];
            chosenIndex = static_cast<int32_t>(i);
            break;
        }
    }
    // Reached when no stage qualified, for example when all are locked: activity and challenge
    // chapters fall back to the first button, others to the last.
    if (!chosen && !buttons.empty()) {
        const bool activity =
            m_eCurMapSubType == EMapSubType::Activity || m_eCurMapSubType == EMapSubType::GodChallenge;
        chosenIndex = activity ? 0 : static_cast<int32_t>(buttons.size()) - 1;
        chosen = buttons[chosenIndex];
    }
    if (!chosen) {
        MDebug::LogWarning("activity chapter: no stage to choose");
        return;
    }
    // Indexes 0 to 4 leave the list where it is; from the sixth button on, it is scrolled to the
    // choice.
    if (chosenIndex > 4)
        NavigateTo(chosen);
    // MapInfo stores the stage that InitMapInfoWin reads, so it has to come first.
    MapInfo(chosen->MapInfo());
    MapBtnView(chosen);
    InitMapInfoWin();
}

void ActivityChapterInfoView::NavigateTo(View::MapBtnView* button) {
    Engine::UIScrollView* scroll = m_svMapList.get();
    if (!scroll || !button)
        return;
    Engine::SceneObject* sv = scroll->gameObject();
    sv->localPosition({0, -button->gameObject()->position().y, 0});
    // Moving the list to a button near its end can overshoot, so the view is brought back within
    // its bounds afterwards.
    scroll->RestrictWithinBounds(true);
}

void ActivityChapterInfoView::MapBtnView(View::MapBtnView* button) {
    // The old button is cleared before the new one is marked. In the other order, choosing the
    // same button again would leave it unmarked.
    if (View::MapBtnView* previous = _mapBtnView.get())
        previous->SetChosen(false);
    _mapBtnView = button;
    if (button)
        button->SetChosen(true);
}

// Returns the amount of one resource in the stage's reward row, taking the first matching entry.
// The count stays 0 when the stage, the row or the entry is missing, so callers always get a
// usable value.
Game::GameResData ActivityChapterInfoView::Estimate(uint32_t subId) const {
    Game::GameResData out{Game::EGameResType::RES, subId, 0};
    if (!m_MapInfo || !m_MapInfo->data)
        return out;
    auto reward = Model::MapRewardData::GetMapRewardData(m_MapInfo->data->mapRewardID);
    if (!reward)
        return out;
    const auto& list =
        m_MapInfo->m_uiStar > 0 ? reward->NormalRewardBaseResData() : reward->FdRewardResData();
    for (const auto& r : list)
        if (r.subId == subId) {
            out.count = r.count;
            break;
        }
    return out;
}

std::vector<Game::GameResData> ActivityChapterInfoView::GetCorrespondingRewardGoodsList() {
    if (!m_MapInfo || !m_MapInfo->data)
        return {};
    auto reward = Model::MapRewardData::GetMapRewardData(m_MapInfo->data->mapRewardID);
    // The repeat list applies once the stage has a star, and also when there is no reward row or
    // its FdReward list is empty. A stage with 0 stars and a filled FdReward list gets that list
    // and text 10170214.
    const bool repeat = m_MapInfo->m_uiStar > 0 || !reward || reward->FdRewardResData().empty();
    // Set before the missing row is handled, so the heading matches the new stage even when the
    // list comes back empty.
    Text(m_RewardTypeLabel, Language::GetLanguageById(repeat ? 10170213 : 10170214));
    if (!reward)
        return {};
    return repeat ? reward->GetNormalDropResList() : reward->FdRewardResData();
}

void ActivityChapterInfoView::InitMapInfoWin() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    const Model::MapData& row = *m_MapInfo->data;
    Show(m_containerPassReward, true);
    Text(m_lbRewardExp, std::to_string(GetCorrespondingRewardExp().count));
    const uint32_t gold = GetCorrespondingRewardGold().count;
    // The icon and the figure are switched together, so a stage without gold shows neither, rather
    // than a 0.
    Show(m_sprRewardGold, gold != 0);
    Show(m_lbRewardGold, gold != 0);
    Text(m_lbRewardGold, std::to_string(gold));
    ResetClearMapButtonAndResetMapButton();
    // A recommended power of 0 clears the label, which would otherwise keep the text of the stage
    // chosen before.
    Text(recommendPowerLabel,
         row.recommendFightCapacity != 0
             ? Language::GetLanguageById(10170207, UI::UIUtil::ParseResCount(row.recommendFightCapacity))
             : std::string());
    // The grid and scroll view are handed over as scene objects, and the callback makes each item
    // through this view's own CloneDropItem.
    m_shownDrops = ShowStageDrops(ObjectOf(svRewards), ObjectOf(gdRewards), GetCorrespondingRewardGoodsList(),
                                  [this](const Game::GameResData& r) { return CloneDropItem(r); });
}

void ActivityChapterInfoView::RefreshRemainTimes() {
    if (m_eCurMapSubType != EMapSubType::Activity || !m_ActivityInfo || !m_ActivityInfo->data)
        return;
    Game::GameProxy* game = Game_();
    const uint32_t daily = m_ActivityInfo->data->enterCount;
    // Without a game proxy both counts are 0, so the label shows the full daily allowance.
    const uint32_t bought = game ? game->GetBuyTimes(m_eRefershType) : 0;
    const uint32_t used = game ? game->GetRefreshCount(m_eRefershType) : 0;
    // More used than held (a stale count) shows none left rather than a wrapped figure.
    const uint32_t left = bought + daily > used ? bought + daily - used : 0;
    // With 3 daily entries, 2 bought and 4 used, the label gets 1 and 3: the second figure is the
    // daily allowance without the bought ones.
    Text(lbActivityRemainTimes, Language::GetLanguageById(10170209, left, daily));
}

// Replaces the boss model with that of the current stage. The old model is removed before the
// monster is checked, so a stage without a boss row shows an empty place and not the previous
// boss.
void ActivityChapterInfoView::RefreshBossModel() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    // This copy of the shared pointer keeps the row alive to the end of the method, even if
    // _enemyData is replaced meanwhile.
    const std::shared_ptr<const Hero::Model::MonsterData> monster = _enemyData;
    Engine::SceneObject* root = m_tranChapterModelRoot.get();
    if (!root)
        return;
    UI::TransformUtil::ClearChildren(root, true);
    // The stored pointer referred to a child that was just cleared, so it is dropped before any
    // early return.
    _soldierInstance = nullptr;
    if (!monster) {
        MDebug::LogWarning("activity chapter: stage " + std::to_string(m_MapInfo->MapId()) +
                           " names no boss row");
        return;
    }
    Battle::Soldier::SoldierInstance* si =
        Battle::Soldier::SoldierInstance::CreateSoldierInstance(monster, "show");
    // One above the panel's own sorting order, so the model is drawn in front of the panel;
    // without a panel the order is 1.
    si->gameObject()->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(
        (uiPanel ? uiPanel->sortingOrder() : 0) + 1);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
        head->ShowNameLabel(false);
    si->gameObject()->SetParent(root, false);
    UI::ParticleSystemScaler::SetParticleSystemScale(root, 0.3f);
    auto* rotate = si->gameObject()->AddComponent<Hero::View::HeroPlayAniAndRotate>();
    rotate->isDrag = true;
    rotate->isUI = true;
    si->ShowCapsuleCollider(true);
    UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
    // The size goes on the shared root and is set anew for each boss: a modelSize of 1.5 gives a
    // scale of 90 on every axis.
    root->localScale(Engine::Vector3{60, 60, 60} * monster->modelSize);
    si->PlayAni("idle_attack");
    UI::SoundMgr::PlayEff(si->gameObject(), monster->soundEx);
    _soldierInstance = si;
}

void ActivityChapterInfoView::ClickMapBtn(View::MapBtnView* button) {
    if (!button || !button->MapInfo() || !button->MapInfo()->data)
        return;
    CloseTutorialFinger();
    const MapInfoPtr mi = button->MapInfo();
    // A locked stage only shows its reason; the stage, button and model on show stay as they were.
    if (mi->isLock()) {
        UI::Alert::FlyWordErr(mi->LockReason());
        return;
    }
    // Same order as in ResetNewMapIndicator, with the stage stored first, and the boss model
    // rebuilt as well.
    MapInfo(mi);
    MapBtnView(button);
    InitMapInfoWin();
    RefreshBossModel();
}

// Checks the data, the attempts left, the formation and the stamina in that order, and stops at
// the first that fails with its own prompt or log entry. Only when all pass is the challenge
// request sent.
void ActivityChapterInfoView::ClickFight() {
    if (hasClickedFight)
        return;
    Controller::MapController* c = Campaign();
    Game::GameProxy* game = Game_();
    if (!m_MapInfo || !m_MapInfo->data || !m_ActivityInfo || !m_ActivityInfo->data || !c || !game) {
        MDebug::LogWarning("activity chapter: no stage to fight");
        return;
    }
    if (m_eCurMapSubType == EMapSubType::GodChallenge) {
        auto vip = Game::VipData::GetVipData(game->GetBaseRes(Game::EBaseResType::VipLevel));
        // With 3 attempts from the VIP row and 1 bought, the limit is 4, so the fifth try opens
        // the purchase prompt instead. A missing VIP row counts as 0.
        const uint32_t limit =
            (vip ? vip->godChallengeMapTimes : 0) + game->GetBuyTimes(ERefershType::GodChallengeMapTimes);
        if (game->GetRefreshCount(ERefershType::GodChallengeMapTimes) >= limit) {
            c->ShowBuyMapCount(EMapSubType::GodChallenge, nullptr);
            return;
        }
    } else if (game->GetRefreshCount(m_eRefershType) >=
               game->GetBuyTimes(m_eRefershType) + m_ActivityInfo->data->enterCount) {
        ClickBuyTodayTimes();
        return;
    }
    const std::vector<uint32_t>* formation = game->GetFormation();
    bool empty = true;
    // A missing formation and one made up only of zero ids both count as empty; a single nonzero
    // id is enough to go on.
    if (formation)
        for (uint32_t id : *formation) empty = empty && id == 0;
    if (empty) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(10170031));
        return;
    }
    if (c->NotEnoughStamina(*m_MapInfo)) {
        c->ShowBuyStaminaTips();
        return;
    }
    c->SendMsg_C2S_ChallengeReq(m_MapInfo->data->mapID, 0, Game::EBattleReqType::BATTLE, false);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIbtfight, ui->gameObject());
    // Set only after the request is sent, so a refused click can be tried again while a second
    // click after sending does nothing.
    hasClickedFight = true;
}

void ActivityChapterInfoView::ClickBuyTodayTimes() {
    if (Controller::MapController* c = Campaign())
        c->BuyActivityTodayTimes(m_eRefershType);
}

void ActivityChapterInfoView::CloseTutorialFinger() {
    // Both callbacks are optional. An unset guideRunning counts as no guide running, and then the
    // guide view is closed if there is a callback for it.
    if (!(guideRunning && guideRunning()) && closeGuideView)
        closeGuideView();
}

void ActivityChapterInfoView::ClickSetHero() {
    CloseTutorialFinger();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view =
            ui ? ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH)
               : nullptr)
        view->SetInfo(Game::EChallengeType::maze);
}

void ActivityChapterInfoView::ClickBackToHome() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UI::EUILayer::PanelMin);
}

void ActivityChapterInfoView::ClickConfimResetMap() {
    Game::GameProxy* game = Game_();
    Controller::MapController* c = Campaign();
    if (!m_MapInfo || !m_MapInfo->data || !game || !c)
        return;
    // The price depends on how often this stage was reset already, since that count is the index
    // into the price list.
    const uint32_t price =
        Game::RefreshData::GetrefreshValueArrByIndex(static_cast<ERefershType>(9), m_MapInfo->m_uiResetTimes);
    // Holding exactly the price is enough; with less, no request goes out and the shortage tip
    // appears.
    if (game->GetBaseRes(Game::EBaseResType::Diamond) >= price)
        c->SendMsg_C2S_ResetEvaluationTimes(m_MapInfo->data->mapID);
    else
        UI::UIUtil::ShowResTips(
            Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Diamond), 0),
            Game::ResTipsType::Lack);
}

void ActivityChapterInfoView::RealClose() {
    // Both guide flags are lowered before the close request, and also when there is no UIMgr to
    // carry it out.
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->ShouldBlockMainUIGuideChecking = false;
        gc->IsGuidingToBattle = false;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void ActivityChapterInfoView::Proc_PlayerLvUp(Game::EBaseResType type, uint32_t, uint32_t) {
    // The handler hears of every base resource change, but only a new level makes it reload the
    // chapter and the buttons.
    if (type != Game::EBaseResType::Level || !m_ActivityInfo || !m_ActivityInfo->data)
        return;
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    if (!proxy)
        return;
    // An exception from the lookup is logged here and does not travel back into the delegate that
    // called this handler.
    try {
        if (auto fresh = proxy->GetActivityInfo(m_ActivityInfo->data->festivityID))
            m_ActivityInfo = fresh;
        ResetMapBtn();
    } catch (const std::exception& e) {
        MDebug::LogError(std::string("activity chapter: ") + e.what());
    }
}

// Refills the existing buttons in place from fresh stage records, so clicks and layout survive. A
// button whose record cannot be found keeps its old one.
void ActivityChapterInfoView::ResetMapBtn() {
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    if (!proxy)
        return;
    for (View::MapBtnView* button : Buttons()) {
        if (!button->MapInfo())
            continue;
        if (auto fresh = proxy->GetMapInfo(button->MapInfo()->MapId(), true))
            button->SetTempletValue(fresh);
    }
    // Refilling recolours every button as not chosen; the choice itself stays.
    if (View::MapBtnView* chosen = _mapBtnView.get())
        chosen->SetChosen(true);
}

void ActivityChapterInfoView::Proc_ActivityNotify(uint32_t activityId, bool open) {
    if (m_eCurMapSubType != EMapSubType::Activity && m_eCurMapSubType != EMapSubType::GodChallenge)
        return;
    if (!m_ActivityInfo || !m_ActivityInfo->data)
        return;
    // Copied before the chapter record may be replaced, so the comparison at the end uses the id
    // the screen was showing.
    const uint32_t festivity = m_ActivityInfo->data->festivityID;
    if (Model::MapProxy* proxy = Model::MapProxy::Instance()) {
        try {
            if (auto fresh = proxy->GetActivityInfo(festivity))
                m_ActivityInfo = fresh;
        } catch (const std::exception& e) {
            MDebug::LogError(std::string("activity chapter: ") + e.what());
        }
    }
    // Any notice refreshes the chapter record, but the screen closes only when its own activity
    // has ended, and it does so even if the refresh failed.
    if (!open && activityId == festivity)
        RealClose();
}

void ActivityChapterInfoView::Proc_RestMapEvaluationTimes(uint32_t mapId) {
    // A reset of a stage other than the one on show changes nothing here.
    if (!m_MapInfo || !m_MapInfo->data || m_MapInfo->data->mapID != mapId)
        return;
    if (Model::MapProxy* proxy = Model::MapProxy::Instance())
        if (auto fresh = proxy->GetMapInfo(mapId, true))
            m_MapInfo = fresh;
    ResetClearMapButtonAndResetMapButton();
}

void ActivityChapterInfoView::ResetClearMapButtonAndResetMapButton() {
    // The label is bound below resetBtn, so switching off its parent hides the whole button and
    // not just the text.
    if (m_lbResetMap)
        m_lbResetMap->gameObject()->parent()->SetActive(false);
}

bool ActivityChapterInfoView::OnCloseClearMapView(Observers::INotification*) {
    ResetClearMapButtonAndResetMapButton();
    return true;
}

// The rule itself lives in MapController; here a missing stage counts as 0 attempts, and TimesUp
// likewise answers false without one.
uint32_t ActivityChapterInfoView::GetDisplayCanChallengeTimes() const {
    return m_MapInfo ? Controller::MapController::StageChallengeTimes(*m_MapInfo) : 0;
}

bool ActivityChapterInfoView::TimesUp() const {
    return m_MapInfo && Controller::MapController::StageTimesUp(*m_MapInfo);
}

bool ActivityChapterInfoView::RequiredGodHeroNotFit() const {
    if (m_eCurMapSubType != EMapSubType::GodChallenge)
        return true;
    if (!m_ActivityInfo || !m_ActivityInfo->data || !m_MapInfo)
        return false;
    const Model::ActivityData& row = *m_ActivityInfo->data;
    const uint32_t hero = row.GetRequiredHeroId(row.GetMapIdx(m_MapInfo->MapId()));
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    return hero != 0 && heroes && heroes->GetHeroByDataID(hero) != nullptr;
}

}  // namespace Zel::MapNew::View

namespace Zel::MapNew::View {

bool ActivityChapterInfoView::CloneDropItem(const Game::GameResData& res) {
    // The View:: qualifier is needed to reach the free function, because inside this class the
    // plain name finds this member, which takes a single argument.
    return View::CloneDropItem(ObjectOf(gdRewards), res);
}

}  // namespace Zel::MapNew::View
