/*
 * Runs the mode's main screen, which switches between a chapter overview and a running chapter
 * with three floor buttons. RegisterDelegates subscribes the view to the controller and the game
 * proxy; their events call the small Refresh methods, which read the present state again and
 * redraw one part. Clicks travel the other way, mostly as a plain request to the controller, whose
 * answer comes back through those events. Floor buttons and chapter rows are components that look
 * up their widgets once, on first use. Controller and proxy may be absent, so the refreshes have
 * fallback values.
 */
#include "modes/uncharted/UnchartedMainView.h"

#include <cmath>
#include <variant>

#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/uncharted/UnchartedData.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "modes/uncharted/UnchartedRankingView.h"
#include "modes/uncharted/UnchartedViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/UIUtil.h"

namespace Zel::Uncharted::View {

using Controller::UnchartedController;
using GameBase::Language::Language;
using Model::UnchartedProxy;

namespace {
// Fetched anew on each use and not stored; it can be null, and callers test it.
UnchartedController* Ctl() {
    return UnchartedController::Instance();
}
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
void OpenPath(const char* path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(path);
}
void SetBody(Engine::UITexture* texture, uint32_t heroId) {
    // The temporary shared pointer lives until the end of this statement, so the raw pointer is
    // valid for the length of the call but must not be kept from here.
    Hero::Model::ShowHeroBodyMat(texture, Hero::Model::HeroData::GetHeroData(heroId).get());
}
}  // namespace

// The full price shown beside a sale price: the sale price divided by the discount, or three times it
// without a usable discount (both screens of the offer).
int64_t UnchartedFullPrice(int64_t salePrice, float discount) {
    // The test also keeps a zero discount out of the division. A sale price of 300 at 0.5 gives
    // 600, 100 at 0.75 gives 133 after rounding down, and 300 with discount 0 gives 900.
    if (discount > 0)
        return static_cast<int64_t>(std::floor(static_cast<double>(salePrice) / discount));
    return salePrice * 3;
}

// --- floor button

void UnchartedStageTemplate::Awake() {
    Bind();
    Show(resetEffect, false);
}

void UnchartedStageTemplate::Bind() {
    // Both Awake and RefreshStageAt come through here, so a button that is refreshed before its
    // Awake has its widgets, and the later call costs nothing.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    lbStageName = p.TryGet<Engine::UILabel>("name");
    lbEnemyName = p.TryGet<Engine::UILabel>("enemyName");
    spEnemyHead = p.TryGet<Engine::UISprite>("enemyHead");
    tsCurrentMark = gameObject()->Find("currentMark");
    goClearMark = gameObject()->Find("clearMark");
    lbClearMark = p.TryGet<Engine::UILabel>("clearMark/label");
    spBg1 = p.TryGet<Engine::UISprite>("bg1");
    spBg2 = p.TryGet<Engine::UISprite>("bg2");
    resetEffect = gameObject()->Find("resetEffect");
}

void UnchartedStageTemplate::Start() {
    Label(lbClearMark, Word(WordClearMark));
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && resetEffect)
        ui->AddEffect(resetEffect.get(), "ui_xuezhan_born_1", ui->Get(UnchartedMainView::PrefabPath), false);
}

// Assigns a floor to this button. The old names and the clear mark go first, so nothing of the
// previous floor is seen while the effect plays. If the floors have changed, the real drawing
// waits for the effect; otherwise it happens at once.
void UnchartedStageTemplate::RefreshStageAt(int32_t slot) {
    Bind();
    // Slots run from 0 to 2; the last one announces the finished refresh on behalf of the row.
    m_lastSlot = slot == 2;
    Label(lbEnemyName, "");
    Label(lbStageName, "");
    Show(goClearMark, false);
    UnchartedController* c = Ctl();
    // Without a controller the slot number itself serves as the floor index.
    m_stageIndex = c ? c->GetCurrentStageIdAt(slot) : slot;
    if (c && c->HasChangedStageIndex()) {
        // Switched off and on again so that the effect starts afresh even if it is still active
        // from the last change.
        Show(resetEffect, false);
        Show(resetEffect, true);
        // The new floor is drawn one second later, behind the effect. m_stageIndex is already set,
        // so StageIndex() gives the new floor during the wait.
        Invoke("Refresh", 1.0f, [this] { Refresh(); });
        return;
    }
    Show(resetEffect, false);
    // The pulse may have stopped at any size, so the mark is put back to normal before Refresh
    // decides whether it pulses again.
    if (Engine::SceneObject* mark = tsCurrentMark.get())
        mark->localScale(Engine::Vector3::one());
    Refresh();
}

void UnchartedStageTemplate::Refresh() {
    // Floor indexes count from 0 and players count from 1: index 4 is shown as 5.
    Label(lbStageName, Language::GetLanguageById(WordStageName, m_stageIndex + 1));
    const UnchartedController* c = Ctl();
    // The button shows the enemy of difficulty 0. With no enemy data the name stays blank, as
    // RefreshStageAt left it, and the head sprite is not changed.
    if (const Protocol::ClientBattlePlayer* enemy =
            c ? c->GetEnemyInfoAtStageAndDiff(m_stageIndex, 0) : nullptr) {
        Label(lbEnemyName, enemy->charname());
        if (spEnemyHead)
            UI::UIUtil::SetHeroPhoto(spEnemyHead.get(), enemy->photo());
    }
    const bool toFight = c && c->CanOpenStageAt(m_stageIndex);
    // Asked only when the floor cannot be fought, so the current mark and the clear mark never
    // show together.
    const bool cleared = !toFight && c && c->IsStageAlreadyCleared(m_stageIndex);
    // 0 is the floor to fight, 1 a cleared floor and 2 a floor still out of reach, which is the
    // only one drawn in the disabled colour.
    m_state = toFight ? 0 : cleared ? 1 : 2;
    Show(tsCurrentMark, toFight);
    // The floor to fight pulses; the others stand still.
    if (Engine::SceneObject* mark = tsCurrentMark.get())
        if (auto* pulse = mark->GetComponent<Engine::TweenScale>())
            pulse->enabled(toFight);
    Show(goClearMark, cleared);
    const Engine::Color colour = m_state == 2 ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR;
    for (Engine::UISprite* s : {spBg1.get(), spBg2.get(), spEnemyHead.get()})
        if (s)
            s->color(colour);
    // Sent from Refresh and not from RefreshStageAt, so after a floor change the listeners hear of
    // it when the delayed drawing is done.
    if (m_lastSlot)
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification(RefreshedNotification);
}

// --- chapter row

void UnchartedChapterTemplate::Awake() {
    Bind();
}

// Rows are copies of a template: a copy made before its first frame binds on first use.
void UnchartedChapterTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    lbName = p.TryGet<Engine::UILabel>("name");
    lbStars = p.TryGet<Engine::UILabel>("stars");
    lbRewardWord = p.TryGet<Engine::UILabel>("rewardWord");
    lbRewardName = p.TryGet<Engine::UILabel>("rewardName");
    lbRequireLevel = p.TryGet<Engine::UILabel>("requireLevel");
    texMain = p.TryGet<Engine::UITexture>("texMain");
    texBg = p.TryGet<Engine::UITexture>("texBg");
}

// Sets the parts that depend on the chapter id alone, then leaves those that follow the player's
// progress to RefreshData, which can be called again by itself.
void UnchartedChapterTemplate::SetData(int32_t chapterId) {
    Bind();
    m_chapterId = chapterId;
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    Label(lbName.get(), proxy ? proxy->GetChapterNameById(chapterId) : std::string());
    Label(lbRewardWord.get(), Word(15001101));
    RefreshData();
}

void UnchartedChapterTemplate::RefreshData() {
    Bind();
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    auto info = proxy ? proxy->GetChapterInfoById(m_chapterId) : nullptr;
    // The row held by the player's chapter info is preferred. A chapter without such info, or
    // whose info has no row, falls back to the config table, so its name and level gate can still
    // be shown.
    auto row = info && info->Data() ? info->Data() : Model::UnchartedChapterData::GetDataById(m_chapterId);
    const int32_t stars = info ? info->TotalStarCount() : 0;
    for (Engine::UITexture* tex : {texMain.get(), texBg.get()})
        if (tex) {
            // Missing chapter info is what greys the pictures; the level gate below is separate
            // and shows as a text.
            tex->color(info ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
            if (row)
                SetBody(tex, row->chapterBgHeroId);
        }
    // Comes after the tinting, so a chapter without a config row is still coloured by its state.
    if (!row)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Reaching the required level exactly opens the gate: with a required level of 30, level 29 is
    // gated and 30 is not. Without a game proxy the level is unknown and the chapter counts as
    // gated.
    const bool gated = !game || game->GetBaseRes(Game::EBaseResType::Level) < row->requiredLevel;
    if (Engine::UILabel* gate = lbRequireLevel.get()) {
        Show(gate->gameObject(), gated);
        gate->text(Language::GetLanguageById(15001103, row->requiredLevel));
    }
    Label(lbRewardName.get(), Word(row->rewardNameId));
    // A floor is worth up to three stars, so a chapter of 15 floors shows its count out of 45.
    Label(lbStars.get(), Language::GetLanguageById(15001102, stars, row->stageCount * 3));
}

// --- main view

void UnchartedMainView::RegisterDelegates() {
    // A subscription added here needs its match in UnregisterDelegates, or the event would go on
    // calling a view that is gone.
    UnchartedController* c = Ctl();
    if (c) {
        c->initedChapterInfoDelegate.Add(this, &UnchartedMainView::InitChapters);
        c->enterChapterDelegate.Add(this, &UnchartedMainView::EnterChapter);
        c->leaveChapterDelegate.Add(this, &UnchartedMainView::LeaveChapter);
        c->refreshStagesDelegate.Add(this, &UnchartedMainView::OnStagesDelegate);
        c->refreshCurrentChapterStarDelegate.Add(this, &UnchartedMainView::OnEliteDelegate);
        c->refreshStarCountDelegate.Add(this, &UnchartedMainView::RefreshTotalStar);
        c->refreshOnSaleDelegate.Add(this, &UnchartedMainView::RefreshOnSaleGoods);
        c->refreshCoinDelegate.Add(this, &UnchartedMainView::RefreshCoin);
        c->refreshRemainTimesDelegate.Add(this, &UnchartedMainView::RefreshRemainTimes);
        c->openedBoxDelegate.Add(this, &UnchartedMainView::RefreshChestStat);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &UnchartedMainView::OnBaseRes);
        game->setBuyTimeCountHandler.Add(this, &UnchartedMainView::SetBuyTimeCountHandler);
    }
    m_joined = true;
}

void UnchartedMainView::UnregisterDelegates() {
    // Makes a second call, or one without a registration before it, do nothing.
    if (!m_joined)
        return;
    if (UnchartedController* c = Ctl()) {
        c->initedChapterInfoDelegate.Remove(this, &UnchartedMainView::InitChapters);
        c->enterChapterDelegate.Remove(this, &UnchartedMainView::EnterChapter);
        c->leaveChapterDelegate.Remove(this, &UnchartedMainView::LeaveChapter);
        c->refreshStagesDelegate.Remove(this, &UnchartedMainView::OnStagesDelegate);
        c->refreshCurrentChapterStarDelegate.Remove(this, &UnchartedMainView::OnEliteDelegate);
        c->refreshStarCountDelegate.Remove(this, &UnchartedMainView::RefreshTotalStar);
        c->refreshOnSaleDelegate.Remove(this, &UnchartedMainView::RefreshOnSaleGoods);
        c->refreshCoinDelegate.Remove(this, &UnchartedMainView::RefreshCoin);
        c->refreshRemainTimesDelegate.Remove(this, &UnchartedMainView::RefreshRemainTimes);
        c->openedBoxDelegate.Remove(this, &UnchartedMainView::RefreshChestStat);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Remove(this, &UnchartedMainView::OnBaseRes);
        game->setBuyTimeCountHandler.Remove(this, &UnchartedMainView::SetBuyTimeCountHandler);
    }
    m_joined = false;
}

void UnchartedMainView::InitFixedObjects() {
    RegisterMessage("ClickReset", [this](const Engine::MessageArg&) { ClickReset(); });
    // The chapter id travels in the message argument; a message that carries something other than
    // an int is dropped.
    RegisterMessage("ClickChapter", [this](const Engine::MessageArg& a) {
        if (const int* v = std::get_if<int>(&a))
            ClickChapter(*v);
    });
    // The argument is the slot of the button, not a floor. The floor is read from the button at
    // the time of the click, because the same three buttons show different floors as the run goes
    // on.
    RegisterMessage("ClickStage", [this](const Engine::MessageArg& a) {
        const int* slot = std::get_if<int>(&a);
        if (slot && *slot >= 0 && static_cast<size_t>(*slot) < goStages.size())
            if (UnchartedStageTemplate* s = goStages[static_cast<size_t>(*slot)].get())
                ClickStage(s->StageIndex());
    });
    RegisterMessage("ClickBox", [this](const Engine::MessageArg&) { ClickBox(); });
    RegisterMessage("ClickBuyBuff", [this](const Engine::MessageArg&) { ClickBuyBuff(); });
    RegisterMessage("ClickSweep", [this](const Engine::MessageArg&) { ClickSweep(); });
    RegisterMessage("ClickRanking", [this](const Engine::MessageArg&) { ClickRanking(); });
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
    RegisterMessage("ClickCurrentBuffs", [this](const Engine::MessageArg&) { ClickCurrentBuffs(); });
    RegisterMessage("ClickShop", [this](const Engine::MessageArg&) { ClickShop(); });
    RegisterMessage("ClickGoodsOnSale", [this](const Engine::MessageArg&) { ClickGoodsOnSale(); });
    RegisterMessage("ClickElite", [this](const Engine::MessageArg&) { ClickElite(); });

    Engine::UIBinder p(gameObject());
    goMainNode = gameObject()->Find("core/main");
    goChapterDetailNode = gameObject()->Find("core/run");
    goResetBtn = gameObject()->Find("core/main/btnReset");
    lbResetCost = p.TryGet<Engine::UILabel>("core/main/btnReset/cost");
    lbPrevRecord = p.TryGet<Engine::UILabel>("core/main/prevRecord");
    lbHistoryRecord = p.TryGet<Engine::UILabel>("core/main/history");
    lbTotalStarCount = p.TryGet<Engine::UILabel>("core/main/totalStars");
    goSweepBtn = gameObject()->Find("core/run/btnSweep");
    goCurrentBuffBtn = gameObject()->Find("core/run/btnCurrentBuffs");
    lbCurrentChapterName = p.TryGet<Engine::UILabel>("core/run/chapterName");
    lbCurrentStar = p.TryGet<Engine::UILabel>("core/run/stars");
    sprRewardIcon = p.TryGet<Engine::UISprite>("core/run/btnBox");
    lbRemainTimes = p.TryGet<Engine::UILabel>("core/remain");
    lbEnterCost = p.TryGet<Engine::UILabel>("core/enterCost");
    coinUI = p.TryGet<UI::CommonCoinUI>("core/coin");
    goOnSaleGoods = gameObject()->Find("core/onSale");
    sprGoodsIcon = gameObject()->Find("core/onSale/icon");
    lbOriginPrice = p.TryGet<Engine::UILabel>("core/onSale/origin");
    spOriginPriceUnit = p.TryGet<Engine::UISprite>("core/onSale/origin/unit");
    lbOnSalePrice = p.TryGet<Engine::UILabel>("core/onSale/sale");
    spOnSalePriceUnit = p.TryGet<Engine::UISprite>("core/onSale/sale/unit");
    goEliteBtn = gameObject()->Find("core/btnElite");
    lbEliteBtn = p.TryGet<Engine::UILabel>("core/btnElite/label");
    eliteRedSprite = gameObject()->Find("core/btnElite/red");
    tutorialShopBtn = gameObject()->Find("core/btnShop");
    texAvatar = p.TryGet<Engine::UITexture>("core/avatar");
    texBg1 = p.TryGet<Engine::UITexture>("core/bg1");
    texBg2 = p.TryGet<Engine::UITexture>("core/bg2");
    // The place in this list is used as the slot number by ClickStage and RefreshStages, so the
    // prefab needs stage0 to stage2 without a gap.
    goStages.clear();
    for (int i = 0; i < 3; ++i)
        if (auto* s = p.TryGet<UnchartedStageTemplate>("core/run/stages/stage" + std::to_string(i)))
            goStages.emplace_back(s);

    // The counter shows the mode's own coin, and follows it (the shop's currency).
    if (coinUI)
        coinUI->SetCoinType(Game::EBaseResType::Uncharted_Coin);
    // First fill from whatever is known already. The same methods serve the events later, and they
    // cope with an absent proxy or controller.
    RefreshHistoryRecord();
    RefreshTotalStar();
    RefreshCoin();
    RefreshRemainTimes();
    RefreshOnSaleGoods();
    RefreshCurrentStarCount();
    RefreshEliteBtn();
    if (UnchartedController* c = Ctl())
        c->TryRetrieveChapterInfos();

    SetBody(texAvatar.get(), 23);
    Label(p.TryGet<Engine::UILabel>("core/title"), Word(WordTitle));
    Label(p.TryGet<Engine::UILabel>("core/run/btnCurrentBuffs/label"), Word(15001001));
    Label(p.TryGet<Engine::UILabel>("core/btnRanking/label"), Word(15001002));
    Label(p.TryGet<Engine::UILabel>("core/btnShop/label"), Word(15001003));
    Label(lbEliteBtn, Word(15001009));
    Label(p.TryGet<Engine::UILabel>("core/run/btnBox/label"), Word(15001104));
    Label(p.TryGet<Engine::UILabel>("core/run/btnBuyBuff/label"), Word(15001105));
    Label(p.TryGet<Engine::UILabel>("core/run/btnSweep/label"), Word(15001106));
    Label(p.TryGet<Engine::UILabel>("core/main/btnReset/label"), Word(15001109));
    for (Engine::UITexture* bg : {texBg1.get(), texBg2.get()})
        UI::SetLanguagePicture(bg, "texture/shengxing_bg");
    // The view opens on the overview, with the run part hidden until EnterChapter.
    Show(goMainNode, true);
    Show(goChapterDetailNode, false);
    if (const UnchartedController* c = Ctl())
        Label(lbPrevRecord, c->GetPrevRecord());
    // Sweep and reset stay hidden at first: EnterChapter brings the sweep button, InitChapters the
    // reset button.
    Show(goSweepBtn, false);
    Show(goResetBtn, false);
    // Calls the event handler by hand, with the type it filters for, so the red mark is right from
    // the start and not only after the first purchase.
    SetBuyTimeCountHandler(Game::ERefershType::UnChartedEliteTimes, 0);
}

void UnchartedMainView::OnDestroy() {
    UI::BaseView::OnDestroy();
    Game::GameController* gc = Game::GameController::Instance();
    // Closing the screen leads home only if that was asked for, and not while a battle is about to
    // load; otherwise the home scene would be loaded over the battle.
    if (whenExitLoadHome && gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

void UnchartedMainView::ClickReset() {
    // A reset is an entry into chapter 1 and takes the same path as a click on that chapter.
    if (UnchartedController* c = Ctl())
        c->TryEnterChapter(1);
}
void UnchartedMainView::ClickChapter(int32_t chapterId) {
    if (UnchartedController* c = Ctl())
        c->TryEnterChapter(chapterId);
}
void UnchartedMainView::ClickStage(int32_t stageIndex) {
    if (UnchartedController* c = Ctl())
        c->TryOpenStageAt(stageIndex);
}
void UnchartedMainView::ClickBox() {
    if (UnchartedController* c = Ctl())
        c->TryOpenBoxView(true);
}
void UnchartedMainView::ClickBuyBuff() {
    if (UnchartedController* c = Ctl())
        c->TryOpenBuyBuffView(true);
}
void UnchartedMainView::ClickSweep() {
    if (UnchartedController* c = Ctl())
        c->TrySweep();
}
void UnchartedMainView::ClickRanking() {
    if (UnchartedController* c = Ctl())
        c->TryRetrieveRankingData();
}
void UnchartedMainView::ClickHelp() {
    UI::Alert::Help(WordHelp);
}
void UnchartedMainView::ClickCurrentBuffs() {
    OpenPath(UnchartedController::CurrentBuffsViewPath);
}
void UnchartedMainView::ClickShop() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::UnchartedShop, 0);
}
void UnchartedMainView::ClickGoodsOnSale() {
    OpenPath(UnchartedController::PurchaseViewPath);
}
void UnchartedMainView::ClickElite() {
    OpenPath(UnchartedController::EliteViewPath);
}

void UnchartedMainView::RefreshHistoryRecord() {
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    Label(lbHistoryRecord,
          Language::GetLanguageById(WordHistory, proxy ? proxy->GetHistoryRecordWord() : std::string()));
}

void UnchartedMainView::RefreshTotalStar() {
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    Label(lbTotalStarCount,
          Language::GetLanguageById(WordTotalStars, proxy ? proxy->HistoryStarCount() : 0u));
    // The record line has no subscription of its own in RegisterDelegates, so it is renewed
    // together with the star total.
    RefreshHistoryRecord();
}

void UnchartedMainView::RefreshRemainTimes() {
    // These zeros stand when there is no proxy, which shows no remaining entries and the free
    // wording.
    uint32_t remain = 0, total = 0, cost = 0;
    if (const UnchartedProxy* proxy = UnchartedProxy::Instance())
        proxy->ReadOpenChapterTimes(remain, total, cost);
    Label(lbRemainTimes, Language::GetLanguageById(WordRemain, remain));
    const std::string diamond = UI::GameResUtil::GetGameResName(
        {Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Diamond), 0});
    // Name and price are passed for both texts; a cost of 0 only picks the wording without a
    // price.
    Label(lbEnterCost, Language::GetLanguageById(cost == 0 ? WordEnterFree : WordEnterCost, diamond, cost));
}

// Returns the screen to the overview once the chapter information is there, and undoes what
// EnterChapter showed: the reset button comes back, while the sweep and current buff buttons go.
void UnchartedMainView::InitChapters() {
    Show(goMainNode, true);
    Show(goChapterDetailNode, false);
    if (const UnchartedController* c = Ctl())
        Label(lbPrevRecord, c->GetPrevRecord());
    uint32_t remain = 0, total = 0, cost = 0;
    if (const UnchartedProxy* proxy = UnchartedProxy::Instance())
        proxy->ReadOpenChapterTimes(remain, total, cost);
    Label(lbResetCost, Language::GetLanguageById(cost == 0 ? WordResetFree : WordResetCost, cost));
    Show(goResetBtn, true);
    Show(goSweepBtn, false);
    Show(goCurrentBuffBtn, false);
    RefreshRemainTimes();
}

// Switches the screen to the running chapter. The id handed over by the event is not used; name,
// stars and chest are read from the controller, which therefore has to hold the new chapter before
// it raises the event.
void UnchartedMainView::EnterChapter(int32_t) {
    UnchartedController* c = Ctl();
    if (c)
        c->NotifyStageChanged();
    Show(goMainNode, false);
    Show(goChapterDetailNode, true);
    Label(lbCurrentChapterName, c ? Word(c->GetCurrentChapterNameId()) : std::string());
    RefreshCurrentStarCount();
    Show(goResetBtn, false);
    Show(goSweepBtn, true);
    Show(goCurrentBuffBtn, true);
    RefreshChestStat();
}

void UnchartedMainView::RefreshStages() {
    // Slots are handled in rising order, so slot 2, whose Refresh sends the notification, comes
    // after the other two.
    for (size_t i = 0; i < goStages.size(); ++i)
        if (UnchartedStageTemplate* s = goStages[i].get())
            s->RefreshStageAt(static_cast<int32_t>(i));
    RefreshChestStat();
}

void UnchartedMainView::RefreshChestStat() {
    const UnchartedController* c = Ctl();
    // The chest is drawn closed when there is no controller to ask.
    if (sprRewardIcon)
        sprRewardIcon->spriteName(!c || c->BoxDisplayAsClosed() ? "icon_baoxiang_guan3"
                                                                : "icon_baoxiang_kai3");
}

void UnchartedMainView::RefreshEliteBtn() {
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    auto first = UnCharted::Model::UnchartedEliteData::GetUnchartedEliteData(1);
    const int32_t best = proxy ? proxy->HistoryRecordMaxStage() : -1;
    // The entrance opens with the first elite boss: with a limit of 15, a best of 15 shows the
    // button and 14 hides it. A best of -1 means no record and must be ruled out before the cast,
    // which would turn it into a huge number.
    Show(goEliteBtn, first && best >= 0 && static_cast<uint32_t>(best) >= first->challengeLimit);
}

void UnchartedMainView::RefreshCoin() {
    if (coinUI)
        coinUI->RefreshCount();
}

void UnchartedMainView::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    // Other resources change often and have no place on this counter, so they are ignored. The new
    // amount in the event is not used either, since the counter reads its own.
    if (type == Game::EBaseResType::Uncharted_Coin)
        RefreshCoin();
}

void UnchartedMainView::RefreshCurrentStarCount() {
    const UnchartedController* c = Ctl();
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    Label(lbCurrentStar, Language::GetLanguageById(WordRunStars, c ? c->CurrentStageStars() : 0,
                                                   proxy ? proxy->HistoryStarCount() : 0u));
}

void UnchartedMainView::RefreshOnSaleGoods() {
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    // The conditional makes a temporary optional, and binding it to a const reference keeps it
    // alive until the method returns. The pointer-like uses of the offer below depend on that.
    const auto& offer = proxy ? proxy->OnSaleGoodsInfo() : std::nullopt;
    // An offer needs something to sell and a price; if either list is empty the whole block is
    // hidden before any entry is read.
    if (!offer || offer->sell_size() == 0 || offer->cost_size() == 0) {
        Show(goOnSaleGoods, false);
        return;
    }
    const Game::GameResData sold = UI::GameResUtil::ConvertGameResDataFromClientSource(offer->sell(0));
    const Game::GameResData cost = UI::GameResUtil::ConvertGameResDataFromClientSource(offer->cost(0));
    if (Engine::SceneObject* holder = sprGoodsIcon.get()) {
        // This method runs again on each change of the offer, so the old icon has to go before a
        // new one is added.
        ClearChildren(holder);
        if (auto* icon = UI::GameResUtil::GetGameResBigView(holder)) {
            icon->isShowCount = true;
            icon->GameResData(sold);
            icon->Scale(56);
        }
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The full price and the sale price are in the same currency, so both unit icons come from the
    // one cost entry.
    for (Engine::UISprite* unit : {spOriginPriceUnit.get(), spOnSalePriceUnit.get()})
        if (unit && ui) {
            unit->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(cost)));
            unit->spriteName(UI::GameResUtil::GetGameResIcon(cost));
        }
    Label(lbOnSalePrice, std::to_string(cost.count));
    Label(lbOriginPrice, std::to_string(UnchartedFullPrice(cost.count, offer->discount())));
    Show(goOnSaleGoods, true);
}

void UnchartedMainView::SetBuyTimeCountHandler(Game::ERefershType type, uint32_t) {
    if (type != Game::ERefershType::UnChartedEliteTimes)
        return;
    const UnchartedProxy* proxy = UnchartedProxy::Instance();
    // The red mark means that elite tries are left, whether or not the elite button itself is
    // visible.
    Show(eliteRedSprite, proxy && proxy->EliteChallengeLeftTime() > 0);
}

// Finds the button that shows the floor the run has reached. It gives null without a run, and also
// when none of the buttons shows that floor, so callers have to test the result.
Engine::SceneObject* UnchartedMainView::GetNewestStage() const {
    const UnchartedController* c = Ctl();
    const auto* run = c ? c->CurrentChapterInfo() : nullptr;
    if (!run)
        return nullptr;
    for (const auto& ref : goStages)
        if (const UnchartedStageTemplate* s = ref.get(); s && s->StageIndex() == run->CurrentStageIndex())
            return s->gameObject();
    return nullptr;
}

void UnchartedMainView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Uncharted::View
