/*
 * Runs sweeps and lists their rewards, either for one stage (SetBaseData) or for a whole list of
 * chapters and stages (StartGuaJI). StartNextClear schedules SendClearMapMsg after a short
 * interval; the controller's two delegates then bring the reward lists, which become rows, and the
 * stage result, which decides what runs next. In the list mode chapterindex and mapindex mark the
 * current stage, and a stage is left only once it has no attempts. A level-up or a world boss
 * notice sets m_pause, and closing that view resumes the run. Running out of stamina either ends
 * the run or eats buns and re-enters the same stage.
 */
#include "campaign/mapnew/ClearMapView.h"

#include <algorithm>

#include "battle/BattleScreenLinks.h"
#include "campaign/map/MapController.h"
#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/ClearMapResultBtnView.h"
#include "campaign/mapnew/EBattleReqType.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Controller::MapController;
using Game::EBaseResType;
using GameBase::Language::Language;

uint32_t PlayerRes(EBaseResType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

// How many times the player can pay the cost; a stage without a cost (or a cost of 0) never runs short.
uint64_t Affordable(const std::optional<Game::GameResData>& cost, uint64_t held) {
    // Stands for "no limit". Callers either compare the result with 0 or take its minimum with the
    // attempts left.
    if (!cost || cost->count == 0)
        return UINT32_MAX;
    // Whole payments only: 50 held at a cost of 12 gives 4, and 11 held gives 0.
    return held / cost->count;
}
}  // namespace

void ClearMapView::Awake() {
    Engine::SceneObject* self = gameObject();
    m_goCore = self->Find("core");
    m_Mask = self->Find("core/mask");
    m_lbTitle = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbTitle");
    m_lbClearFinish = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/btnFinish/lbClearFinish");
    playerLvLabel = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/playerLvLabel");
    playerExpBar = Engine::UIBinder(self).TryGet<Engine::UIProgressBar>("core/playerExpBar");
    m_clearMapResultBtnTemplate = Engine::UIBinder(self).TryGet<ClearMapResultBtnView>("core/template");
    svClearMapResult = Engine::UIBinder(self).TryGet<Engine::UIScrollView>("core/sv");
    m_gdClearMapResult = Engine::UIBinder(self).TryGet<Engine::UIGrid>("core/sv/grid");
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("ClcikClearFinish", [this](const Engine::MessageArg&) { ClcikClearFinish(); });
    RegisterMessage("ClcikStop", [this](const Engine::MessageArg&) { ClcikStop(); });
    RegisterMessage("ClickRewardItemBtn", [this](const Engine::MessageArg&) { ClickRewardItemBtn(); });
}

void ClearMapView::Start() {
    UI::UIUtil::PlayOpenViewAni(m_goCore ? m_goCore.get() : gameObject(), UI::UIUtil::EViewAniType::Null);
    if (MapController* c = MapController::Instance()) {
        c->onClearMapRetDelegate.Add(this, &ClearMapView::Proc_ChallengeRet);
        c->onClearMapResDelegate.Add(this, &ClearMapView::Proc_ChallengeRes);
    }
    // Subscribing comes before Init, because in the auto-sweep Init already starts the first stage
    // and replies or resource changes may follow from it.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &ClearMapView::Proc_PlayerLvUp);
    // Tells OnDestroy that there are handlers to remove; a view destroyed before Start has added
    // none.
    _subscribed = true;
    Init();
}

void ClearMapView::OnDestroy() {
    if (_subscribed) {
        if (MapController* c = MapController::Instance()) {
            c->onClearMapRetDelegate.Remove(this, &ClearMapView::Proc_ChallengeRet);
            c->onClearMapResDelegate.Remove(this, &ClearMapView::Proc_ChallengeRes);
        }
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &ClearMapView::Proc_PlayerLvUp);
    }
    // A bun's stamina that arrives after the view has gone has nothing left to resume.
    if (_eating)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &ClearMapView::UpdateEnergyHandler);
    // The scheduled callback holds a plain pointer to this view, so it must not outlive it.
    CancelInvoke("SendClearMapMsg");
    UI::Alert::HideWaitingView();
}

// The button is reached as the parent of its caption, so it is null when the label was not found
// and callers have to test it.
Engine::SceneObject* ClearMapView::FinishButton() const {
    return m_lbClearFinish ? m_lbClearFinish->gameObject()->parent() : nullptr;
}

// Sets the opening state. A single sweep keeps the finish button hidden and the mask up until
// showCloseBtn; the auto-sweep shows the button at once with a caption of its own and starts its
// first stage.
void ClearMapView::Init() {
    _prevLevel = PlayerRes(EBaseResType::Level);
    _prevExp = PlayerRes(EBaseResType::Exp);
    if (m_lbTitle)
        m_lbTitle->text(Language::GetLanguageById(10170027));
    if (m_lbClearFinish)
        m_lbClearFinish->text(Language::GetLanguageById(10170052));
    if (Engine::SceneObject* button = FinishButton())
        button->SetActive(false);
    if (m_Mask)
        m_Mask->SetActive(true);
    baozi = m_goCore ? m_goCore->Find("baozi") : nullptr;
    baozi_num = baozi ? Engine::UIBinder(baozi.get()).TryGet<Engine::UILabel>("Label_num")
                      : Engine::Ref<Engine::UILabel>();
    showBaoziNum();
    SetPlayerLvAndExp();
    if (!isGuaJi) {
        if (baozi)
            baozi->SetActive(false);
        return;
    }
    showBaozi();
    if (Engine::SceneObject* button = FinishButton())
        button->SetActive(true);
    if (m_lbClearFinish)
        m_lbClearFinish->text(Language::GetLanguageById(14844040));
    // The auto-sweep's run begins here, so StartGuaJI must have filled the lists before Start;
    // otherwise isGuaJi is still false and Init has already returned.
    nextMap();
}

void ClearMapView::showBaoziNum() {
    if (!baozi_num)
        return;
    const uint64_t held = UI::GameResUtil::GetGameResCount({Game::EGameResType::ITEM, baozi_id, 1});
    baozi_num->text(std::to_string(held));
}

void ClearMapView::showBaozi() {
    if (!baozi)
        return;
    if (auto surplus = Engine::UIBinder(baozi.get()).TryGet<Engine::UILabel>("Label_surplus"))
        surplus->text(Language::GetLanguageById(
            14700410, UI::GameResUtil::GetGameResColorName(
                          {Game::EGameResType::ITEM, baozi_id, 1},
                          UI::GameResUtil::GetGameResColor({Game::EGameResType::ITEM, baozi_id, 1}))));
    if (auto icon = Engine::UIBinder(baozi.get()).TryGet<Engine::UISprite>("Sprite_energy")) {
        const Game::GameResData bun{Game::EGameResType::ITEM, baozi_id, 1};
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(bun)))
                icon->atlas(atlas);
        icon->spriteName(UI::GameResUtil::GetGameResIcon(bun));
    }
    baozi->SetActive(true);
}

// Draws the level and exp remembered in _prevLevel and _prevExp, whereas RefreshExpBar reads the
// live values after each row.
void ClearMapView::SetPlayerLvAndExp() {
    if (m_gdClearMapResult)
        m_gdClearMapResult->Reposition();
    if (svClearMapResult)
        svClearMapResult->ResetPosition();
    if (playerLvLabel)
        playerLvLabel->text(Language::GetLanguageById(10180005, _prevLevel));
    auto row = Game::PlayerExpData::GetPlayerExpData(_prevLevel);
    // The share of the level's exp: 300 of 1200 gives 0.25. A level without a row, or with a
    // requirement of 0, gives an empty bar instead of a division by zero.
    if (playerExpBar)
        playerExpBar->value(row && row->playerExp > 0 ? static_cast<float>(_prevExp) / row->playerExp : 0.0f);
}

void ClearMapView::RefreshExpBar() {
    const uint32_t level = PlayerRes(EBaseResType::Level);
    if (playerLvLabel)
        playerLvLabel->text(Language::GetLanguageById(10180005, level));
    auto row = Game::PlayerExpData::GetPlayerExpData(level);
    if (playerExpBar)
        playerExpBar->value(row && row->playerExp > 0
                                ? static_cast<float>(PlayerRes(EBaseResType::Exp)) / row->playerExp
                                : 0.0f);
}

void ClearMapView::SetBaseData(std::shared_ptr<Model::MapInfo> stage, uint32_t target) {
    m_MapInfo = std::move(stage);
    m_targetClearTimes = target;
    StartNextClear();
}

// Only prepares the run: it resets the position, copies the stage list and sets the flags. Nothing
// is sent until Init calls nextMap.
void ClearMapView::StartGuaJI(bool autoUser) {
    mapindex = 0;
    chapterindex = 0;
    guajiTimes = 0;
    isGuaJi = true;
    // While this is set, ClcikStop stops the run; once it is cleared, the next call closes the
    // view.
    needstop = true;
    autoUseBaoZi = autoUser;
    all = Controller::ChapterAchievableController::getInstance().getall();
    allChapterids.clear();
    allMapids.clear();
    // The two vectors are filled in step, so chapterindex addresses a chapter's id in one and its
    // stages in the other. They must keep the same length.
    for (const auto& [chapterId, maps] : all) {
        allChapterids.push_back(chapterId);
        allMapids.push_back(maps);
    }
}

void ClearMapView::StartNextClear() {
    _prevLevel = PlayerRes(EBaseResType::Level);
    _prevExp = PlayerRes(EBaseResType::Exp);
    // A single-stage sweep is one request for all its sweeps; resuming after a level-up or a notice must not
    // send a second one the player never asked for.
    if (!isGuaJi && m_currentClearTimes > 0)
        return;
    // m_currentClearTimes counts requests while the target counts attempts, and one request may
    // cover several attempts. After a request for all 3 attempts the count is 1, below 3, so
    // another pass is scheduled; SendClearMapMsg then finds no attempts left and moves on.
    if (m_currentClearTimes < m_targetClearTimes && !m_pause) {
        // Drops an earlier schedule first, so that resuming twice in a row still leaves a single
        // pending request.
        CancelInvoke("SendClearMapMsg");
        Invoke("SendClearMapMsg", m_clearInterval, [this] { SendClearMapMsg(); });
    }
}

// Starts the stage at the current position without advancing it. Callers that are done with a
// stage raise mapindex first; callers that want it again, as after eating buns, leave it alone.
void ClearMapView::nextMap() {
    if (!isGuaJi)
        return;
    if (chapterindex >= 0 && static_cast<size_t>(chapterindex) < allMapids.size() && mapindex >= 0 &&
        static_cast<size_t>(mapindex) < allMapids[chapterindex].size()) {
        StartMap(allChapterids[chapterindex], allMapids[chapterindex][mapindex]);
        return;
    }
    mapindex = 0;
    nextChapter();
}

// Moves to the next chapter that has stages, or ends the run. With stage counts of 2, 0 and 3,
// leaving the first chapter skips the second and starts the third at its first stage. An empty
// list ends here at once, since chapterindex 1 is already past its size.
void ClearMapView::nextChapter() {
    do {
        ++chapterindex;
    } while (static_cast<size_t>(chapterindex) < allMapids.size() && allMapids[chapterindex].empty());
    if (static_cast<size_t>(chapterindex) >= allMapids.size()) {
        showCloseBtn();
        return;
    }
    StartMap(allChapterids[chapterindex], allMapids[chapterindex][0]);
}

// Enters a stage and picks one of three ways on: sweep it, skip it because it has no attempts
// left, or handle a cost that cannot be paid even once. Skipping goes back through nextMap, so a
// row of finished stages is passed in one go.
void ClearMapView::StartMap(uint32_t chapterId, uint32_t mapId) {
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    MapController* controller = MapController::Instance();
    auto chapter = proxy ? proxy->GetChapterById(chapterId) : nullptr;
    auto row = Model::MapData::GetMapData(mapId);
    m_MapInfo = chapter && row ? chapter->GetMapInfo(*row) : nullptr;
    // A stage that cannot be resolved is skipped rather than ending the run; raising mapindex is
    // what keeps nextMap from choosing it again.
    if (!m_MapInfo || !controller) {
        GameBase::MDebug::LogWarning("auto-sweep: stage " + std::to_string(mapId) + " of chapter " +
                                     std::to_string(chapterId) + " is unknown; skipped");
        ++mapindex;
        nextMap();
        return;
    }
    const auto& cost = m_MapInfo->data->tokenCostRes;
    const uint64_t affordable = Affordable(cost, cost ? UI::GameResUtil::GetGameResCount(*cost) : 0);
    // Reset for each entry, or the count left by the previous stage could stop StartNextClear from
    // scheduling this one.
    m_currentClearTimes = 0;
    m_targetClearTimes = controller->GetDisplayCanChallengeTimes(*m_MapInfo);
    if (affordable != 0 && m_targetClearTimes != 0) {
        StartNextClear();
    } else if (affordable != 0) {
        ++mapindex;
        nextMap();
    } else {
        NoStamina(cost ? &*cost : nullptr);
    }
}

// Eats buns when the player allowed it and the stage has a cost; otherwise shows a message and
// ends the run.
void ClearMapView::NoStamina(const Game::GameResData* cost) {
    if (autoUseBaoZi && cost) {
        autoEat(*cost);
        return;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(8), nullptr, nullptr);
    showCloseBtn();
}

void ClearMapView::SendClearMapMsg() {
    MapController* controller = MapController::Instance();
    if (!controller || !m_MapInfo || !m_MapInfo->data)
        return;
    // Counted before the checks below, so a single sweep that got this far is not scheduled again
    // by a later resume.
    ++m_currentClearTimes;
    if (Map::Controller::MapController* formation = Map::Controller::MapController::instance)
        formation->_Star(3);
    // Asked again instead of using m_targetClearTimes, because attempts and stamina may have
    // changed during the interval or since the last request.
    uint32_t times = controller->GetDisplayCanChallengeTimes(*m_MapInfo);
    if (times == 0) {
        nextMap();
        return;
    }
    const auto& cost = m_MapInfo->data->tokenCostRes;
    // The minimum is never above times, so the narrowing cast loses nothing even when Affordable
    // reports no limit. With 5 attempts, 50 stamina and a cost of 12, this leaves 4.
    times = static_cast<uint32_t>(std::min<uint64_t>(times, Affordable(cost, PlayerRes(EBaseResType::TiLi))));
    if (times == 0) {
        NoStamina(cost ? &*cost : nullptr);
        return;
    }
    // touchTimes can only lower the number, and 0 means no wish: with 4 possible, a touchTimes of
    // 3 sends 3, while 0 or 9 sends 4.
    const uint32_t count = touchTimes != 0 && touchTimes < times ? touchTimes : times;
    controller->SendMsg_C2S_ChallengeReq(m_MapInfo->data->mapID, count, Game::EBattleReqType::CLEAR_UP,
                                         false);
    controller->SendMsg_C2S_FinishChallenge(1, 3);
}

void ClearMapView::Proc_ChallengeRet(const std::vector<uint32_t>&,
                                     const std::vector<std::vector<Game::GameResData>>& rewardLists) {
    // Each reward list becomes a row of its own, so one request for several sweeps can add several
    // rows.
    for (const auto& list : rewardLists) initClearMapResultTemp(list);
    if (!isGuaJi)
        showCloseBtn();
}

void ClearMapView::initClearMapResultTemp(const std::vector<Game::GameResData>& list) {
    // From here until the row reports back, ClickClose only notes the wish to close. Every way out
    // of this method therefore has to clear the flag.
    _clearing = true;
    // n is the zero-based slot and guajiTimes the running number from 1: the third row gets n = 2,
    // a height of -2 cells and the number 3 in its caption. The number keeps rising when old rows
    // are dropped.
    const uint32_t n = guajiTimes++;
    // The new row's first frame drags the list to its end again once the rows fill the view.
    if (guajiTimes > 2 && svClearMapResult) {
        svClearMapResult->SetDragAmount(1, 1, false);
        svClearMapResult->ResetPosition();
    }
    if (!m_gdClearMapResult || !m_clearMapResultBtnTemplate) {
        _clearing = false;
        return;
    }
    Engine::SceneObject* grid = m_gdClearMapResult->gameObject();
    // Makes room before the new row is added, so a long run keeps the list at MAX_ROWS at most.
    if (static_cast<size_t>(grid->childCount()) >= MAX_ROWS)
        Engine::SceneObject::DestroyImmediate(grid->GetChild(0));
    Engine::SceneObject* copy =
        Engine::SceneObject::Instantiate(m_clearMapResultBtnTemplate->gameObject(), grid);
    copy->name("row_" + std::to_string(guajiTimes));
    // A first placement only; the row's own Start repositions the whole grid.
    copy->localPosition({0, -static_cast<float>(n) * m_gdClearMapResult->cellHeight, 0});
    copy->SetActive(true);
    if (auto* row = copy->GetComponent<ClearMapResultBtnView>()) {
        // Must precede setData, which calls OnCurrentClearFinish through this pointer. Without it
        // _clearing would stay set and the view could not be closed.
        row->clearMapView = this;
        row->setData(Language::GetLanguageById(10170028, guajiTimes), list, 1, isGuaJi);
    } else {
        _clearing = false;
    }
}

// Called by the row at the end of its setData. It carries out a close that was asked for while the
// row was being built; during a pause that is left to CloseLevelUpView.
void ClearMapView::OnCurrentClearFinish() {
    _clearing = false;
    // Closing may destroy this view at once: nothing is touched after it.
    if (!m_pause && _closing)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(PrefabPath);
}

void ClearMapView::Proc_ChallengeRes(uint32_t mapId) {
    // Takes the stage's current record, when there is one, so that the attempts read below come
    // from it.
    if (Model::MapProxy* proxy = Model::MapProxy::Instance())
        if (auto info = proxy->GetMapInfo(mapId, false))
            m_MapInfo = info;
    if (!isGuaJi) {
        showCloseBtn();
        // A boss this sweep found shows now, unless the campaign advances by itself; the screen waits for
        // its pop-up to close.
        if (!Battle::View::BattleScreenLinks::Get().IsAutoCarry()) {
            Engine::Ref<ClearMapView> self(this);
            if (Controller::MapController::ShowFoundWorldBoss([self] {
                    if (self)
                        self->CloseWorldBossNotificationView();
                }))
                m_pause = true;
        }
        return;
    }
    // Enters the same stage again instead of advancing: StartMap reads the attempts anew and
    // raises mapindex itself when none are left. With a target of 1, the first reply already leads
    // here.
    if (m_currentClearTimes >= m_targetClearTimes) {
        if (static_cast<size_t>(chapterindex) < allChapterids.size() &&
            static_cast<size_t>(mapindex) < allMapids[chapterindex].size())
            StartMap(allChapterids[chapterindex], allMapids[chapterindex][mapindex]);
        else
            nextMap();
    } else if (!m_pause) {
        StartNextClear();
    }
}

void ClearMapView::Proc_PlayerLvUp(EBaseResType type, uint32_t, uint32_t) {
    if (type != EBaseResType::Level)
        return;
    // Set before TriggerLevel, so that a close callback running inside that call would still leave
    // the run unpaused.
    m_pause = true;
    // The callback may run after this view has gone; the Ref is tested there before use.
    Engine::Ref<ClearMapView> self(this);
    Game::GameProxy* game = Game::GameProxy::Instance();
    const bool shown = game && game->TriggerLevel([self] {
        if (self)
            self->CloseLevelUpView();
    });
    // No level-up view opened (already shown for this level): nothing would ever resume the run.
    if (!shown)
        m_pause = false;
    RefreshExpBar();
}

void ClearMapView::CloseWorldBossNotificationView() {
    m_pause = false;
    StartNextClear();
}

void ClearMapView::CloseLevelUpView() {
    // A close asked for while the level-up view was up was held back by the pause, so it is
    // carried out now instead of resuming.
    if (_closing) {
        ClickClose();
        return;
    }
    m_pause = false;
    StartNextClear();
}

// Tries to refill stamina. It waits for the change when buns could be eaten; with no buns, a cost
// that is not a base resource, or a failed request, it shows a message and ends the run.
void ClearMapView::autoEat(const Game::GameResData& cost) {
    const uint64_t held = UI::GameResUtil::GetGameResCount({Game::EGameResType::ITEM, baozi_id, 1});
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && held > 0 && cost.eGameResType == Game::EGameResType::RES) {
        // At most four buns at a time; the run goes on once their stamina arrives.
        game->setBaseResHandler.Remove(this, &ClearMapView::UpdateEnergyHandler);
        // Added before the request, so that stamina arriving during the call is not missed. The
        // removal just before keeps the handler from being registered twice.
        game->setBaseResHandler.Add(this, &ClearMapView::UpdateEnergyHandler);
        _eating = true;
        if (MapController::EatStaminaItems(
                static_cast<uint32_t>(std::min<uint64_t>(held, MAX_BAOZI_AT_ONCE))))
            return;
        // No stamina is coming from a failed request, and a handler left behind would restart the
        // run at some later stamina change.
        game->setBaseResHandler.Remove(this, &ClearMapView::UpdateEnergyHandler);
        _eating = false;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(baozi_id) + Language::GetLanguageById(17910029),
                                nullptr, nullptr);
    showCloseBtn();
}

// Works once per meal: it unhooks itself at the first stamina change, then re-enters the stage
// that ran short, since the indices have not moved. If the stamina still does not cover one sweep,
// StartMap leads back to autoEat, until the buns run out.
void ClearMapView::UpdateEnergyHandler(EBaseResType type, uint32_t, uint32_t) {
    if (type != EBaseResType::TiLi)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &ClearMapView::UpdateEnergyHandler);
    _eating = false;
    m_currentClearTimes = 0;
    MapController* controller = MapController::Instance();
    m_targetClearTimes = m_MapInfo && controller ? controller->GetDisplayCanChallengeTimes(*m_MapInfo) : 0;
    showBaoziNum();
    nextMap();
}

// Only frees the screen; the run's flags and a scheduled request stay as they are.
void ClearMapView::StopClear() {
    if (Engine::SceneObject* button = FinishButton())
        button->SetActive(true);
    if (m_Mask)
        m_Mask->SetActive(false);
}

void ClearMapView::showCloseBtn() {
    if (Engine::SceneObject* button = FinishButton())
        button->SetActive(true);
    if (isGuaJi) {
        if (m_lbClearFinish)
            m_lbClearFinish->text(Language::GetLanguageById(14844041));
        // The run is over, so the next ClcikStop closes the view rather than stopping anything.
        needstop = false;
    }
    if (m_Mask)
        m_Mask->SetActive(false);
}

void ClearMapView::ClickClose() {
    if (!_clearing) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(PrefabPath);
    } else {
        // Remembered for OnCurrentClearFinish or CloseLevelUpView, as closing now would destroy
        // the list while a row is being built.
        _closing = true;
    }
}

void ClearMapView::ClcikClearFinish() {
    CancelInvoke("SendClearMapMsg");
    ClickClose();
}

// Works in two steps: the first call stops a running auto-sweep but keeps the view and its rows,
// the second closes it.
void ClearMapView::ClcikStop() {
    if (needstop) {
        m_pause = true;
        if (m_lbClearFinish)
            m_lbClearFinish->text(Language::GetLanguageById(14844041));
        // The pause only keeps StartNextClear from scheduling more. A request already scheduled
        // does not test it and would still be sent.
        CancelInvoke("SendClearMapMsg");
        needstop = false;
        if (m_Mask)
            m_Mask->SetActive(false);
        return;
    }
    CancelInvoke("SendClearMapMsg");
    ClickClose();
}

}  // namespace Zel::MapNew::View
