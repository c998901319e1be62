/*
 * Shows one campaign stage in detail: boss, cost, rewards, entries left and the buttons to fight,
 * sweep, reset or arrange heroes. SetMapInfo takes the stage, fills the texts and buttons from it
 * and schedules the boss figure, so InitFixedObjects must have bound the widgets by then. Clicks
 * hand the stage to MapController, and the results come back through the delegates added in
 * RegisterDelegates. Those handlers redraw the affected parts, and where the stage record itself
 * may be newer they first fetch it again from MapProxy. A guided battle and the level-up tip also
 * point a finger at one of the buttons, which depends on the button states being settled first.
 */
#include "campaign/hub/ChapterInfoDetailView.h"

#include <string>

#include "battle/MapData.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/hub/NianYaMapView.h"
#include "campaign/hub/StageDrops.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/mapnew/ChapterData.h"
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
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/ProtocolProxy.h"
#include "game/EGameResType.h"
#include "game/FunctionData.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/StarView.h"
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
using Game::FunctionType;
using GameBase::Language::Language;

// Shared by the screens of this type on a thread, so it outlives a closed screen. ClickFight sets
// it once a fight request is accepted; the daily refresh and a reconnect clear it.
thread_local bool ChapterInfoDetailView::hasClickedFight = false;
// Optional hook for the VIP refusal in ClickNianYa; while it is empty, that text is shown as a
// flying error word instead.
thread_local std::function<void(const std::string&)> ChapterInfoDetailView::showVipLackTips;

namespace {
constexpr const char* CLEAR_MAP_VIEW = "ui/map_new/clear_map_view";
constexpr FunctionType NianYa = FunctionType(185);

Controller::MapController* Campaign() {
    return Controller::MapController::Instance();
}
Game::GameProxy* Game_() {
    return Game::GameProxy::Instance();
}
// Without a game proxy the level counts as 0, so a check against a positive required level fails.
uint32_t Level() {
    return Game_() ? Game_()->GetBaseRes(Game::EBaseResType::Level) : 0;
}
// The tracks whose exp and gold Estimate scales by the player's level.
bool MainTrack(EMapSubType t) {
    return t == EMapSubType::Normal || t == EMapSubType::Hard || t == EMapSubType::Epic ||
           t == EMapSubType::Legend;
}

// A reference may hold a scene object or a component on one; either way the scene object comes
// back. An empty reference fails both casts and gives null, so Show can be called on an unbound
// widget.
Engine::SceneObject* ObjectOf(const Engine::RefBase& widget) {
    Engine::Object* o = widget.object();
    if (auto* so = dynamic_cast<Engine::SceneObject*>(o))
        return so;
    auto* c = dynamic_cast<Engine::Component*>(o);
    return c ? c->gameObject() : nullptr;
}

void Show(const Engine::RefBase& widget, bool on) {
    if (Engine::SceneObject* o = ObjectOf(widget))
        o->SetActive(on);
}

void Text(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

// Each source is tested on its own, so a missing one does not stop the others from being hooked.
// Whatever is added here needs its counterpart in UnregisterDelegates.
void ChapterInfoDetailView::RegisterDelegates() {
    if (Controller::MapController* c = Campaign()) {
        c->onClearMapResDelegate.Add(this, &ChapterInfoDetailView::Proc_ChallengeRes);
        c->dailyRefreshDelegate.Add(this, &ChapterInfoDetailView::DailyRefresh);
        c->resetMapTimesDelegate.Add(this, &ChapterInfoDetailView::Proc_RestMapEvaluationTimes);
    }
    if (Game::GameProxy* game = Game_()) {
        game->setBaseResHandler.Add(this, &ChapterInfoDetailView::Proc_RefreshEnergy);
        // The player's own formations and the support ones share a handler, since either change
        // only means the shown power must be read again.
        game->setFormationListHandler.Add(this, &ChapterInfoDetailView::OnSetFormationListHandler);
        game->setSupportFormationListHandler.Add(this, &ChapterInfoDetailView::OnSetFormationListHandler);
        game->UpdatePlayerEffectAction.Add(this, &ChapterInfoDetailView::ShowMyPower);
    }
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(CLEAR_MAP_VIEW,
                              Observers::NotifyCallback(this, &ChapterInfoDetailView::OnCloseClearMapView));
    }
    if (Net::ProtocolProxy* net = Net::ProtocolProxy::Instance())
        net->reConnectedComplete.Add(this, &ChapterInfoDetailView::TcpReConnectedComplete);
    m_hooked = true;
}

// Does nothing when RegisterDelegates has not run. The removals mirror the additions one for one;
// an entry left out would keep a handler registered for a screen that is gone.
void ChapterInfoDetailView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (Controller::MapController* c = Campaign()) {
        c->onClearMapResDelegate.Remove(this, &ChapterInfoDetailView::Proc_ChallengeRes);
        c->dailyRefreshDelegate.Remove(this, &ChapterInfoDetailView::DailyRefresh);
        c->resetMapTimesDelegate.Remove(this, &ChapterInfoDetailView::Proc_RestMapEvaluationTimes);
    }
    if (Game::GameProxy* game = Game_()) {
        game->setBaseResHandler.Remove(this, &ChapterInfoDetailView::Proc_RefreshEnergy);
        game->setFormationListHandler.Remove(this, &ChapterInfoDetailView::OnSetFormationListHandler);
        game->setSupportFormationListHandler.Remove(this, &ChapterInfoDetailView::OnSetFormationListHandler);
        game->UpdatePlayerEffectAction.Remove(this, &ChapterInfoDetailView::ShowMyPower);
    }
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RemoveObserver(CLEAR_MAP_VIEW,
                            Observers::NotifyCallback(this, &ChapterInfoDetailView::OnCloseClearMapView));
    }
    if (Net::ProtocolProxy* net = Net::ProtocolProxy::Instance())
        net->reConnectedComplete.Remove(this, &ChapterInfoDetailView::TcpReConnectedComplete);
}

// Widgets are found by their path in the layout, so a node renamed or moved there leaves its
// member empty until the path here follows.
void ChapterInfoDetailView::InitFixedObjects() {
    uiPanel = gameObject()->GetComponent<Engine::UIPanel>();
    goLeftPanel = gameObject()->Find("core/left");
    transRightPanel = gameObject()->Find("core/right");
    Engine::SceneObject* root = gameObject();
    const Engine::UIBinder b(root);
    m_tranChapterModelRoot = root->Find("core/left/m_tranChapterModelRoot");
    m_textureBg = b.TryGet<Engine::UITexture>("m_textureBg");
    textureHeroBg = b.TryGet<Engine::UITexture>("core/right/textureHeroBg");
    nextBossNameLabel = b.TryGet<Engine::UILabel>("core/right/nextBossNameLabel");
    m_lbNextBossMapDescription = b.TryGet<Engine::UILabel>("core/right/m_lbNextBossMapDescription");
    starView = b.TryGet<Hero::View::StarView>("core/right/starView");
    cousumeTiLi = b.TryGet<Engine::UILabel>("core/right/cousumeTiLi");
    times = b.TryGet<Engine::UILabel>("core/right/times");
    levelLimit = b.TryGet<Engine::UILabel>("core/right/levelLimit");
    myPowerLabel = b.TryGet<Engine::UILabel>("core/right/myPowerLabel");
    recommendPowerLabel = b.TryGet<Engine::UILabel>("core/right/recommendPowerLabel");
    m_containerPassReward = root->Find("core/right/m_containerPassReward");
    m_lbRewardExp = b.TryGet<Engine::UILabel>("core/right/m_containerPassReward/m_lbRewardExp");
    m_sprRewardGold = root->Find("core/right/m_containerPassReward/m_sprRewardGold");
    m_lbRewardGold = b.TryGet<Engine::UILabel>("core/right/m_containerPassReward/m_lbRewardGold");
    m_RewardTypeLabel = b.TryGet<Engine::UILabel>("core/right/m_RewardTypeLabel");
    svRewards = b.TryGet<Engine::UIScrollView>("core/right/svRewards");
    gdRewards = b.TryGet<Engine::UIGrid>("core/right/svRewards/gdRewards");
    sprEliteBossIcon = b.TryGet<Engine::UISprite>("core/right/sprEliteBossIcon");
    lbEliteBossTitle = b.TryGet<Engine::UILabel>("core/right/lbEliteBossTitle");
    lbUnlockCondition = b.TryGet<Engine::UILabel>("core/right/lbUnlockCondition");
    m_FightBtn = root->Find("core/right/buttons/m_FightBtn");
    m_lbFight = b.TryGet<Engine::UILabel>("core/right/buttons/m_FightBtn/m_lbFight");
    m_SetFormationBtn = root->Find("core/right/buttons/m_SetFormationBtn");
    m_lbSetHero = b.TryGet<Engine::UILabel>("core/right/buttons/m_SetFormationBtn/m_lbSetHero");
    m_ClearMapBtn = b.TryGet<Engine::UIButton>("core/right/buttons/m_ClearMapBtn");
    m_lbClearMap = b.TryGet<Engine::UILabel>("core/right/buttons/m_ClearMapBtn/m_lbClearMap");
    m_lbResetMap = b.TryGet<Engine::UILabel>("core/right/buttons/resetBtn/m_lbResetMap");
    btn_nianya = root->Find("core/right/buttons/btn_nianya");
    // Raised while this screen is up; RealClose lowers it again.
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->ShouldBlockMainUIGuideChecking = true;
    if (textureHeroBg)
        UI::UIUtil::SetLanguageTexture(textureHeroBg.get(), std::string("texture/") + HERO_BACKGROUND);
    Text(m_lbFight, Language::GetLanguageById(10170014));
    Text(m_lbSetHero, Language::GetLanguageById(10170011));
    Text(m_lbResetMap, Language::GetLanguageById(13360010));
    // The names are the messages that trigger the methods, so they have to agree with what the
    // layout's buttons send.
    const std::pair<const char*, void (ChapterInfoDetailView::*)()> clicks[] = {
        {"ClickFight", &ChapterInfoDetailView::ClickFight},
        {"ClickClearMap", &ChapterInfoDetailView::ClickClearMap},
        {"ClickResetMap", &ChapterInfoDetailView::ClickResetMap},
        {"ClickSetHero", &ChapterInfoDetailView::ClickSetHero},
        {"ClickNianYa", &ChapterInfoDetailView::ClickNianYa},
        {"ClickBackToHome", &ChapterInfoDetailView::ClickBackToHome},
    };
    // The two possible targets of the level-up finger: the sweep button, and the reset button,
    // which is reached as the parent of its label.
    newHandObj = ObjectOf(m_ClearMapBtn);
    newHandObj2 = m_lbResetMap ? m_lbResetMap->gameObject()->parent() : nullptr;
    // The method pointer is copied into the handler because the table is local and no longer
    // exists when a click arrives.
    for (const auto& [name, method] : clicks)
        RegisterMessage(name, [this, method = method](const Engine::MessageArg&) { (this->*method)(); });
}

void ChapterInfoDetailView::OnStartProc() {
    if (m_textureBg)
        UI::UIUtil::SetLanguageTexture(m_textureBg.get(), std::string("texture/") + BACKGROUND);
    ShowMyPower();
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
}

void ChapterInfoDetailView::OnDestroy() {
    BaseView::OnDestroy();
    m_MapInfo.reset();
}

// A null stage or one without a data row is refused and leaves the screen as it was. The stage and
// its boss row are stored before the helpers run, since those read the members and take no
// arguments.
void ChapterInfoDetailView::SetMapInfo(const MapInfoPtr& mi) {
    if (!mi || !mi->data) {
        GameBase::MDebug::LogWarning("stage detail: no stage");
        return;
    }
    m_MapInfo = mi;
    const Model::MapData& row = *mi->data;
    if (cousumeTiLi) {
        // A stage without a token cost falls back to a default resource, so the label is still
        // filled.
        const Game::GameResData cost = row.tokenCostRes.value_or(Game::GameResData{});
        cousumeTiLi->text(Language::GetLanguageById(10410065, UI::GameResUtil::GetGameResName(cost)) +
                          std::to_string(cost.count));
    }
    if (starView)
        starView->StarNum(mi->m_uiStar);
    _enemyData = Hero::Model::MonsterData::GetMonsterData(row.bossID);
    Text(nextBossNameLabel, Language::GetLanguageById(row.nameWordsID));
    Text(m_lbNextBossMapDescription, Language::GetLanguageById(row.desWordsID));
    // With no boss to show, the left half goes and the right half moves to the middle.
    if (!_enemyData) {
        if (goLeftPanel)
            goLeftPanel->SetActive(false);
        if (transRightPanel)
            transRightPanel->localPosition({0, 0, 0});
    }
    InitChapterInfoWin();
    InitMapInfoWin();
    NianYaState();
    // The figure is made 0.4 seconds after the rest, so texts and buttons are already in place
    // while the screen opens.
    Invoke("DelayCreateModel", 0.4f, [this] { DelayCreateModel(); });
    // Comes last because it looks at which of the sweep and reset buttons is active, and
    // InitMapInfoWin has just decided that.
    PointLevelUpTip();
}

// Acts only while the level-up tip stands at step 2. The sweep button is preferred and the reset
// button is the second choice; ResetClearMapButtonAndResetMapButton shows at most one of them.
void ChapterInfoDetailView::PointLevelUpTip() {
    if (!Controller::MapController::LevelUpTipAt(2))
        return;
    Engine::SceneObject* target =
        newHandObj && newHandObj->activeSelf() ? newHandObj.get() : newHandObj2.get();
    if (!target || !target->activeSelf()) {
        // Neither button is shown (no sweep or reset today): a highlight of a hidden button would leave the
        // guide's mask over the whole screen, so the finger ends here.
        GameBase::MDebug::LogWarning("stage detail: no sweep or reset button for the level-up finger");
        EndLevelUpTip();
        return;
    }
    if (UI::BaseView::highlightGuide)
        UI::BaseView::highlightGuide(target, Engine::Vector3{0, 50, 0});
}

// Does nothing at any other step of the tip, so the click handlers can call it without a test.
// Each hook is optional and is skipped while unset.
void ChapterInfoDetailView::EndLevelUpTip() {
    using Controller::MapController;
    if (!MapController::LevelUpTipAt(2))
        return;
    if (MapController::endLevelUpTip)
        MapController::endLevelUpTip();
    if (UI::BaseView::clearGuideHighlight)
        UI::BaseView::clearGuideHighlight();
    if (UI::BaseView::closeGuideView)
        UI::BaseView::closeGuideView();
}

// An unset guideRunning hook counts as no guide running, and the finger is then closed.
void ChapterInfoDetailView::CloseTutorialFinger() {
    if (!(guideRunning && guideRunning()) && closeGuideView)
        closeGuideView();
}

// Without a proxy or player info the power is shown as 0.
void ChapterInfoDetailView::ShowMyPower() {
    Game::GameProxy* game = Game_();
    const uint64_t power = game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
    Text(myPowerLabel, Language::GetLanguageById(10170212, UI::UIUtil::ParseResCount(power)));
}

void ChapterInfoDetailView::OnSetFormationListHandler(const std::vector<uint32_t>&) {
    ShowMyPower();
}

// Works only during a guided battle. The finger goes to the sweep button when the stage has three
// stars and sweeping is unlocked, or when its challenge times are used up; otherwise it goes to
// the fight button.
void ChapterInfoDetailView::InitChapterInfoWin() {
    const Game::GameController* gc = Game::GameController::Instance();
    if (!gc || !gc->IsGuidingToBattle || !m_MapInfo)
        return;
    Game::GameProxy* game = Game_();
    Controller::MapController* c = Campaign();
    const bool sweep =
        (m_MapInfo->m_uiStar == 3 && game && game->FunctionIsOpen(FunctionType::Clear_Map, false)) ||
        (c && c->IsMapChallengeTimesOver(*m_MapInfo));
    SetFigureObject(
        gameObject()->Find(sweep ? "core/right/buttons/m_ClearMapBtn" : "core/right/buttons/m_FightBtn"));
    ShowFinger();
}

// Needs a stage to be set, as the pointer is not tested here. An isolated stage counts as a first
// clear whatever its stars, so its estimate comes from the first-clear list.
bool ChapterInfoDetailView::FirstClearCase() const {
    return m_MapInfo->m_uiStar == 0 || m_MapInfo->m_isIsolatedMap;
}

// Gives the amount of one base resource the stage would pay. The first entry with the wanted sub
// id counts and later ones are ignored; without a stage, a reward row or a match the count stays
// 0.
Game::GameResData ChapterInfoDetailView::Estimate(uint32_t subId, bool gold) const {
    Game::GameResData out{Game::EGameResType::RES, subId, 0};
    if (!m_MapInfo || !m_MapInfo->data)
        return out;
    auto reward = Model::MapRewardData::GetMapRewardData(m_MapInfo->data->mapRewardID);
    if (reward) {
        const auto& list = FirstClearCase() ? reward->FdRewardResData() : reward->NormalRewardBaseResData();
        for (const auto& r : list)
            if (r.subId == subId) {
                out.count = r.count;
                break;
            }
    }
    // Main-track rewards grow with the player's level, gold and exp each by its own factor. The
    // cast drops the fraction: 101 with a factor of 1.5 gives 151. Other stage types keep the
    // table's amount.
    if (MainTrack(m_MapInfo->data->mapSubType))
        if (auto exp = Game::PlayerExpData::GetPlayerExpData(Level()))
            out.count = static_cast<uint32_t>(static_cast<float>(out.count) *
                                              (gold ? exp->pveMoneyMultiply : exp->expMultiply));
    return out;
}

Game::GameResData ChapterInfoDetailView::GetCorrespondingRewardExp() const {
    return Estimate(101, false);
}
Game::GameResData ChapterInfoDetailView::GetCorrespondingRewardGold() const {
    return Estimate(103, true);
}

// Sets the caption as well as returning the list, so the text and the goods come from the same
// decision.
std::vector<Game::GameResData> ChapterInfoDetailView::GetCorrespondingRewardGoodsList() {
    auto reward = m_MapInfo && m_MapInfo->data
                      ? Model::MapRewardData::GetMapRewardData(m_MapInfo->data->mapRewardID)
                      : nullptr;
    Engine::UILabel* caption = m_RewardTypeLabel.get();
    // Normal drops are listed once an ordinary stage has a star, and also when no first-clear
    // goods exist. So an uncleared stage with an empty first-clear list shows its normal drops
    // under the normal caption.
    const bool repeat = (m_MapInfo->m_uiStar > 0 && !m_MapInfo->m_isIsolatedMap) || !reward ||
                        reward->FdRewardResData().empty();
    if (caption)
        caption->text(Language::GetLanguageById(repeat ? 10170213 : 10170214));
    if (!reward)
        return {};
    return repeat ? reward->GetNormalDropResList() : reward->FdRewardResData();
}

// Redraws the part that depends on stars, times and rewards. Proc_ChallengeRes runs it again after
// a result, so it must stay repeatable.
void ChapterInfoDetailView::InitMapInfoWin() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    const Model::MapData& row = *m_MapInfo->data;
    Show(sprEliteBossIcon, m_MapInfo->m_isIsolatedMap);
    if (m_MapInfo->m_isIsolatedMap) {
        if (Engine::UISprite* sprite = sprEliteBossIcon.get()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                sprite->atlas(ui->GetAtlas(row.mapMarkAtlas));
            sprite->spriteName(row.mapIcon);
        }
        Text(lbEliteBossTitle, Language::GetLanguageById(row.nameWordsID));
    }
    Show(m_containerPassReward, true);
    Text(m_lbRewardExp, std::to_string(GetCorrespondingRewardExp().count));
    const uint32_t gold = GetCorrespondingRewardGold().count;
    // Icon and number vanish together when the stage pays no gold, while the exp label is written
    // even for 0.
    Show(m_sprRewardGold, gold != 0);
    Show(m_lbRewardGold, gold != 0);
    Text(m_lbRewardGold, std::to_string(gold));
    ResetClearMapButtonAndResetMapButton();
    ResetTimesLabel();
    // A recommended power of 0 means none is given, and the label is emptied rather than showing a
    // zero.
    Text(recommendPowerLabel,
         row.recommendFightCapacity != 0
             ? Language::GetLanguageById(10170207, UI::UIUtil::ParseResCount(row.recommendFightCapacity))
             : std::string());
    // The drops returned are kept as the record of what the grid shows.
    m_shownDrops = ShowStageDrops(ObjectOf(svRewards), ObjectOf(gdRewards), GetCorrespondingRewardGoodsList(),
                                  [this](const Game::GameResData& r) { return CloneDropItem(r); });
}

// Decides which buttons fit the stage's stars and remaining times. Sweep and reset are hidden
// first, so the early returns for isolated stages leave both off.
void ChapterInfoDetailView::ResetClearMapButtonAndResetMapButton() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    Controller::MapController* c = Campaign();
    const Model::MapData& row = *m_MapInfo->data;
    Engine::SceneObject* resetBtn = m_lbResetMap ? m_lbResetMap->gameObject()->parent() : nullptr;
    Show(m_ClearMapBtn, false);
    if (resetBtn)
        resetBtn->SetActive(false);
    Engine::UILabel* unlock = lbUnlockCondition.get();
    if (m_MapInfo->m_isIsolatedMap) {
        const Model::MapProxy* proxy = Model::MapProxy::Instance();
        // An isolated stage can be won once: with any star, the fight and formation buttons go and
        // a text takes their place.
        if (m_MapInfo->m_uiStar > 0) {
            Show(m_FightBtn, false);
            Show(m_SetFormationBtn, false);
            if (unlock)
                unlock->text(Language::GetLanguageById(14844008));
            return;
        }
        // The stage opens only when the highest unlocked Hard chapter lies beyond its own. With 5
        // as the highest, an isolated stage of chapter 4 is open and one of chapter 5 is still
        // closed. The text then names the last Hard stage of that chapter as the condition.
        if (proxy && row.chapterID >= proxy->GetMaxUnlockedChapterId(EMapSubType::Hard)) {
            Show(m_FightBtn, false);
            Show(m_SetFormationBtn, false);
            std::string name;
            if (auto chapter = Model::ChapterData::GetChapterData(row.chapterID))
                if (const auto* ids = chapter->GetMapIds(EMapSubType::Hard); ids && !ids->empty())
                    if (auto last = Model::MapData::GetMapData(ids->back()))
                        name = Language::GetLanguageById(last->nameWordsID);
            if (unlock)
                unlock->text(Language::GetLanguageById(14844007, name));
            return;
        }
    }
    if (unlock)
        unlock->text("");
    const bool timesOver = c && c->IsMapChallengeTimesOver(*m_MapInfo);
    bool sweepShown = false;
    // Sweeping takes exactly three stars and at least one challenge left. If the sweep function
    // itself is still locked, the button is shown in its disabled colour and ClickClearMap turns
    // the tap down.
    if (m_MapInfo->m_uiStar == 3 && !timesOver) {
        Text(m_lbClearMap,
             Language::GetLanguageById(10170013, c ? c->GetDisplayCanChallengeTimes(*m_MapInfo) : 0));
        Show(m_ClearMapBtn, true);
        sweepShown = true;
        const bool open = Game_() && Game_()->FunctionIsOpen(FunctionType::Clear_Map, false);
        UI::UIUtil::ChangeButtonColor(open, ObjectOf(m_ClearMapBtn));
    }
    // Reset is offered for a stage with a star whose times are used up and whose reset limit is
    // not zero. Three stars with times left give the sweep button, three stars with none left give
    // reset, and one star with times left gives neither.
    if (resetBtn)
        resetBtn->SetActive(!sweepShown && m_MapInfo->m_uiStar >= 1 && timesOver && c &&
                            c->MaxResetTimesNotZero(*m_MapInfo));
}

// Writes the entries left and the required level. A stage with an enterCount of 0 has no entry
// text, so the level moves into the first label and the second is emptied.
void ChapterInfoDetailView::ResetTimesLabel() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    const Model::MapData& row = *m_MapInfo->data;
    Engine::UILabel* timesLabel = times.get();
    Engine::UILabel* level = levelLimit.get();
    std::string timesText;
    if (row.enterCount != 0) {
        // With 3 entries and 1 used, 2 are left. If more were used than the row allows, the result
        // is 0, where a plain subtraction would wrap to a huge unsigned number.
        const uint32_t left = row.enterCount > m_MapInfo->m_uiChallengeTimes
                                  ? row.enterCount - m_MapInfo->m_uiChallengeTimes
                                  : 0;
        timesText = Language::GetLanguageById(14844003, left, row.enterCount);
    }
    const std::string levelText = Language::GetLanguageById(14500104, row.enterPlayerLv);
    if (timesText.empty()) {
        if (timesLabel)
            timesLabel->text(levelText);
        if (level)
            level->text("");
    } else {
        if (timesLabel)
            timesLabel->text(timesText);
        if (level)
            level->text(levelText);
    }
}

// The button needs a function row, fewer than three stars, a high enough player level and a
// nonzero Fightwin on the stage.
void ChapterInfoDetailView::NianYaState() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    auto row = Game::FunctionData::GetFunctionData(NianYa);
    Engine::SceneObject* button = btn_nianya.get();
    if (!button)
        return;
    if (row && m_MapInfo->m_uiStar != 3 && Level() >= row->playerLevel) {
        const uint32_t vip = Game_() ? Game_()->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
        std::string caption = Language::GetLanguageById(10170064);
        // Too low a VIP level does not hide the button; it adds a line with the level needed, and
        // ClickNianYa refuses the tap.
        if (vip < row->vipLevel)
            caption += "\n" + Language::GetLanguageById(10170065, row->vipLevel);
        if (Engine::SceneObject* l = button->Find("label"))
            if (auto* label = l->GetComponent<Engine::UILabel>())
                label->text(caption);
        button->SetActive(m_MapInfo->data->Fightwin != 0);
    } else {
        button->SetActive(false);
    }
}

// Builds the boss figure under the model root. Old children are cleared first, so a repeated call
// replaces the figure instead of stacking a second one.
void ChapterInfoDetailView::RefreshBossModel() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    const std::shared_ptr<const Hero::Model::MonsterData> monster = _enemyData;
    Engine::SceneObject* root = m_tranChapterModelRoot.get();
    if (!monster || !root)
        return;
    UI::TransformUtil::ClearChildren(root, true);
    Battle::Soldier::SoldierInstance* si =
        Battle::Soldier::SoldierInstance::CreateSoldierInstance(monster, "show");
    _soldierInstance = si;
    const int order = uiPanel ? uiPanel->sortingOrder() : 0;
    // One above the panel's own order, so the figure is drawn over the panel's widgets.
    si->gameObject()->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
        head->ShowNameLabel(false);
    si->gameObject()->SetParent(root, false);
    si->ShowDetail();
    Hero::Model::HeroUtil::LoadHeroEffect(si->gameObject(), monster->model, order);
    // The root carries the scale, not the figure: a modelSize of 1.5 gives 90 on each axis.
    root->localScale(Engine::Vector3{60, 60, 60} * monster->modelSize);
    UI::ParticleSystemScaler::SetParticleSystemScale(root, 0.3f);
    auto* rotate = si->gameObject()->AddComponent<Hero::View::HeroPlayAniAndRotate>();
    rotate->isDrag = true;
    rotate->isUI = true;
    si->ShowCapsuleCollider(true);
    // Applied after the figure's effect has been requested, so the children attached by then move
    // to the UI layer along with it.
    UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
    si->PlayAni("idle_attack");
    UI::SoundMgr::PlayEff(si->gameObject(), monster->soundEx);
}

bool ChapterInfoDetailView::TimesUp() const {
    return m_MapInfo && Controller::MapController::StageTimesUp(*m_MapInfo);
}

// The flag is raised only when TryEnterFight accepts, so a refused attempt can be tapped again,
// while a second tap after an accepted one is ignored.
void ChapterInfoDetailView::ClickFight() {
    if (hasClickedFight || !m_MapInfo)
        return;
    if (Controller::MapController* c = Campaign(); c && c->TryEnterFight(m_MapInfo))
        hasClickedFight = true;
}

// The level-up tip ends even if sweeping turns out to be locked, as the tap it asked for has been
// made.
void ChapterInfoDetailView::ClickClearMap() {
    EndLevelUpTip();
    Game::GameProxy* game = Game_();
    if (!game || !game->FunctionIsOpen(FunctionType::Clear_Map, true) || !m_MapInfo)
        return;
    CloseTutorialFinger();
    if (Controller::MapController* c = Campaign())
        c->TryClearMap(m_MapInfo, 0);
}

// Only sends the request; the labels change when Proc_RestMapEvaluationTimes hears of the reset.
void ChapterInfoDetailView::ClickResetMap() {
    EndLevelUpTip();
    if (Controller::MapController* c = Campaign(); c && m_MapInfo)
        c->TryResetMap(m_MapInfo);
}

void ChapterInfoDetailView::ClickSetHero() {
    CloseTutorialFinger();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view =
            ui ? ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH)
               : nullptr)
        view->SetInfo(Game::EChallengeType::maze);
}

// The conditions are tested in turn: VIP level, player level, token cost, bag space. The first one
// that fails stops the click, and the stage is handed to the opened panel only after all have
// passed.
void ChapterInfoDetailView::ClickNianYa() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    const Model::MapData& row = *m_MapInfo->data;
    Game::GameProxy* game = Game_();
    auto fn = Game::FunctionData::GetFunctionData(NianYa);
    if (!game || !fn)
        return;
    if (game->GetBaseRes(Game::EBaseResType::VipLevel) < fn->vipLevel) {
        // The VIP tips lead to the recharge.
        const std::string text = Language::GetLanguageById(10170066, fn->vipLevel);
        if (showVipLackTips)
            showVipLackTips(text);
        else
            UI::Alert::FlyWordErr(text);
        return;
    }
    if (Level() < row.enterPlayerLv) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14500104, row.enterPlayerLv));
        return;
    }
    // The integer division asks for at least one full payment: 5 held against a cost of 6 gives 0
    // and is refused, 11 gives 1 and passes. Testing for a count above 0 first keeps a free stage
    // from dividing by zero.
    if (row.tokenCostRes && row.tokenCostRes->count > 0 &&
        UI::GameResUtil::GetGameResCount(*row.tokenCostRes) / row.tokenCostRes->count < 1) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(8));
        return;
    }
    if (Controller::MapController::RefusedForFullBag())
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* panel = ui->Open<NianYaMapView>(NIANYA_VIEW))
            panel->SetBaseData(m_MapInfo);
}

void ChapterInfoDetailView::ClickBackToHome() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UI::EUILayer::PanelMin);
}

// Both guide flags are lowered before closing, so the main screen's guide check is no longer
// blocked and the next stage screen does not point at a button on account of this one.
void ChapterInfoDetailView::RealClose() {
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->ShouldBlockMainUIGuideChecking = false;
        gc->IsGuidingToBattle = false;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

// Replaces the held stage with the proxy's current record of the same map id, so changed stars and
// times are seen. If the proxy has none, the old record stays, and m_MapInfo never becomes null
// here.
void ChapterInfoDetailView::Reread() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    if (Model::MapProxy* proxy = Model::MapProxy::Instance())
        if (auto fresh = proxy->GetMapInfo(m_MapInfo->data->mapID, false))
            m_MapInfo = fresh;
}

void ChapterInfoDetailView::Proc_ChallengeRes(uint32_t) {
    if (!m_MapInfo)
        return;
    // Back from a fight the guided-battle finger points again; a sweep's result screen keeps the focus.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && !ui->IsOpen("ui/map_new/clear_map_view"))
        InitChapterInfoWin();
    // The stars may have changed with the result, so the record is fetched before the star view,
    // rewards and buttons are drawn from it.
    Reread();
    if (starView)
        starView->StarNum(m_MapInfo->m_uiStar);
    InitMapInfoWin();
    NianYaState();
    ResetClearMapButtonAndResetMapButton();
}

// NianYaState runs for every resource because it depends on both the player's level and the VIP
// level. The sweep and times parts are redrawn only for TiLi.
void ChapterInfoDetailView::Proc_RefreshEnergy(Game::EBaseResType type, uint32_t, uint32_t) {
    NianYaState();
    if (type == Game::EBaseResType::TiLi) {
        ResetClearMapButtonAndResetMapButton();
        ResetTimesLabel();
    }
}

// The notice carries a map id, and one for a stage other than the shown one is ignored.
void ChapterInfoDetailView::Proc_RestMapEvaluationTimes(uint32_t mapId) {
    if (!m_MapInfo || !m_MapInfo->data || m_MapInfo->data->mapID != mapId)
        return;
    Reread();
    ResetClearMapButtonAndResetMapButton();
    ResetTimesLabel();
}

// The click flag is cleared for any stage type, but the buttons and times are redrawn only for a
// Normal stage.
void ChapterInfoDetailView::DailyRefresh() {
    hasClickedFight = false;
    if (m_MapInfo && m_MapInfo->data && m_MapInfo->data->mapSubType == EMapSubType::Normal) {
        ResetClearMapButtonAndResetMapButton();
        ResetTimesLabel();
    }
}

// Redraws from the record already held; fetching a newer one is left to Proc_ChallengeRes.
bool ChapterInfoDetailView::OnCloseClearMapView(Observers::INotification*) {
    ResetClearMapButtonAndResetMapButton();
    ResetTimesLabel();
    return true;
}

// A fight request sent before the connection dropped may never be answered, and without this the
// fight button would stay dead.
void ChapterInfoDetailView::TcpReConnectedComplete() {
    hasClickedFight = false;
}

}  // namespace Zel::MapNew::View

namespace Zel::MapNew::View {

// The View:: qualifier is needed: inside the class the plain name finds this member first and
// would not reach the shared function.
bool ChapterInfoDetailView::CloneDropItem(const Game::GameResData& res) {
    return View::CloneDropItem(ObjectOf(gdRewards), res);
}

}  // namespace Zel::MapNew::View
