/*
 * Shows the chapter map as a short row of scrolling pages and routes its buttons, chests, hints
 * and guide finger. Nothing is built until the scroll panel first reports its anchors: RefreshSize
 * takes the screen size from it, and DoneRefreshSize then builds the pages through RefreshChapters
 * and SwitchChapter. The page state is shared by templates, _currentIndex and _initChapterId, the
 * chapter of the first page, so code that adds or drops a page at the front has to move all three
 * together. The track being shown is not stored here but read from MapController through Track().
 * The colours of the two arrow buttons are also state, since the click handlers and the finger
 * logic read them back.
 */
#include "campaign/mapnew/ChapterInfoView.h"

#include <algorithm>

#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/MapData.h"
#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "campaign/mapnew/ChapterChestSubNode.h"
#include "campaign/mapnew/ChapterChestSubView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapStageNode.h"
#include "campaign/mapnew/MapTemplate.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/MonsterData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Controller::MapController;
using Game::EMapSubType;
using GameBase::Language::Language;
using Model::MapProxy;

constexpr const char* EPIC_BOSS_LIST_VIEW = "ui/map_new/epic_boss_list_view";

// Without a notifier the message is dropped silently, so callers need no check of their own.
void Post(const std::string& name) {
    if (auto* hub = Observers::Facade::Notifier())
        hub->SendNotification(name);
}

MapController* Controller_() {
    return MapController::Instance();
}

// Falls back to Normal while there is no controller, so the refresh methods can ask for the track
// at any time.
EMapSubType Track() {
    MapController* controller = Controller_();
    return controller ? controller->DefaultMapType() : EMapSubType::Normal;
}

// With tips set, the closed case may also tell the player why; the click handlers pass true and
// the repaint in RefreshFuncButtons passes false.
bool IsOpen(Game::FunctionType type, bool tips) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, tips);
}

// Exact float comparison is enough here because the arrow sprites are given the very constants
// they are compared with. A colour that has been blended or tinted in between matches neither
// constant.
bool SameColor(const Engine::Color& a, const Engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

namespace {
// levelUpTip is an optional hook, so an unset one counts as no level-up guide running.
bool LevelUpGuide() {
    return MapController::levelUpTip && MapController::levelUpTip().running;
}
void CloseGuideView() {
    if (UI::BaseView::closeGuideView)
        UI::BaseView::closeGuideView();
}
bool InNewHand() {
    return Battle::View::BattleScreenLinks::Get().InNewHand();
}
bool FunctionOpenGuide() {
    return !Battle::View::BattleScreenLinks::Get().CurrentFunctionOpenName().empty();
}
// Tells whether a view that must not be covered by the finger is open. A missing UIMgr counts as
// blocked, so the finger stays away when the open views can't be asked.
bool FingerBlocked() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return true;
    for (const char* path : ChapterInfoView::FINGER_BLOCKING_VIEWS)
        if (ui->IsOpen(path))
            return true;
    return false;
}
}  // namespace

ChapterInfoView* ChapterInfoView::Current() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<ChapterInfoView>(PrefabPath) : nullptr;
}

// The widgets are bound before the click messages are registered, so a handler finds its members
// filled in.
void ChapterInfoView::Awake() {
    shouldCheckBattleFinger = true;
    isWhichNewHand = true;
    Bind();
    RegisterMessage("ClickSwitchNormal", [this](const Engine::MessageArg&) { ClickSwitchNormal(); });
    RegisterMessage("ClickSwitchElite", [this](const Engine::MessageArg&) { ClickSwitchElite(); });
    RegisterMessage("ClickSwitchEpic", [this](const Engine::MessageArg&) { ClickSwitchEpic(); });
    RegisterMessage("ClickSwitchLegend", [this](const Engine::MessageArg&) { ClickSwitchLegend(); });
    RegisterMessage("ClickPageLeft", [this](const Engine::MessageArg&) { ClickPageLeft(); });
    RegisterMessage("ClickPageRight", [this](const Engine::MessageArg&) { ClickPageRight(); });
    RegisterMessage("ClickChallengeLetter", [this](const Engine::MessageArg&) { ClickChallengeLetter(); });
    RegisterMessage("ClickOpenEpicBossStageView",
                    [this](const Engine::MessageArg&) { ClickOpenEpicBossStageView(); });
    RegisterMessage("ClickOpenEpicBossView", [this](const Engine::MessageArg&) { ClickOpenEpicBossView(); });
    RegisterMessage("ClickEpicBossHelp", [this](const Engine::MessageArg&) { ClickEpicBossHelp(); });
    RegisterMessage("ClickAchievableHandler",
                    [this](const Engine::MessageArg&) { ClickAchievableHandler(); });
    RegisterMessage("ClickAutoCarryBtn", [this](const Engine::MessageArg&) { ClickAutoCarryBtn(); });
    RegisterMessage("ClickChapterChest", [this](const Engine::MessageArg& arg) {
        // The chest's position travels in the message argument. A message whose argument holds no
        // int is ignored rather than read as chest 0.
        if (const int* index = std::get_if<int>(&arg))
            ClickChapterChest(*index);
    });
    BaseView::Awake();
}

// Looks up the widgets by path under the root. The paths must match the prefab; the methods that
// use these members test them for null, so a missing widget loses its own feature and leaves the
// rest working.
void ChapterInfoView::Bind() {
    Engine::SceneObject* root = gameObject();
    sv = Engine::UIBinder(root).TryGet<Engine::UIScrollView>("core/sv");
    gd = Engine::UIBinder(root).TryGet<Engine::UIGrid>("core/sv/gd");
    center = Engine::UIBinder(root).TryGet<Engine::UICenterOnChild>("core/sv/gd");
    templateObj = root->Find("core/template");
    lbCurrentSubType = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/lbCurrentSubType");
    lbChapterName = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/lbChapterName");
    // Cleared first so that binding again replaces the four labels instead of appending to them.
    // Their order, Normal, Elite, Epic, Legend, is an index: InitFixedObjects pairs it with its
    // captions, and RefreshFuncButtons takes 1 for Elite and 3 for Legend.
    lbSubTypeBtns.clear();
    for (const char* path : {"core/btnNormal/bg/Label", "core/btnElite/bg/Label", "core/btnEpic/bg/Label",
                             "core/btnLegend/bg/Label"})
        lbSubTypeBtns.push_back(Engine::UIBinder(root).TryGet<Engine::UILabel>(path));
    btnElite = root->Find("core/btnElite");
    btnEpic = root->Find("core/btnEpic");
    btnLegend = root->Find("core/btnLegend");
    chestNode = Engine::UIBinder(root).TryGet<ChapterChestSubNode>("core/chestNode");
    spLeftBtn = Engine::UIBinder(root).TryGet<Engine::UISprite>("core/btnLeft");
    spRightBtn = Engine::UIBinder(root).TryGet<Engine::UISprite>("core/btnRight");
    goUnlockChapterEffect = root->Find("core/goUnlockChapterEffect");
    btnClose = root->Find("core/btnClose");
    goChallengeLetterBtn = root->Find("core/goChallengeLetterBtn");
    lbChallengeLetterTitle =
        Engine::UIBinder(root).TryGet<Engine::UILabel>("core/goChallengeLetterBtn/lbChallengeLetterTitle");
    remainTimesNode = root->Find("core/remainTimesNode");
    lbRemainTimes = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/remainTimesNode/lbRemainTimes");
    labelAchievable = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/btnAchievable/labelAchievable");
    achievableReminder = root->Find("core/btnAchievable/achievableReminder");
    lvAutoCarry = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/btnAutoCarry/lvAutoCarry");
    m_AutoCarrySprite = Engine::UIBinder(root).TryGet<Engine::UISprite>("core/btnAutoCarry");
    goEpicBossHint = root->Find("core/goEpicBossHint");
    lbEpicBossHint = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/goEpicBossHint/lbEpicBossHint");
    goEpicBossHint2 = root->Find("core/goEpicBossHint2");
    epicBossIconNode = root->Find("core/goEpicBossHint2/epicBossIconNode");
    lbEpicBossName = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/goEpicBossHint2/lbEpicBossName");
    lbEpicBossHintWord =
        Engine::UIBinder(root).TryGet<Engine::UILabel>("core/goEpicBossHint2/lbEpicBossHintWord");
    goEpicReminder = root->Find("core/btnEpic/goEpicReminder");
    goLegendReminder = root->Find("core/btnLegend/goLegendReminder");
}

// Sets up what does not depend on the chapter shown: captions, effects and the tint of the
// auto-carry button. It builds no pages, because their size is known only when the panel's anchors
// have been updated.
void ChapterInfoView::InitFixedObjects() {
    if (sv)
        if (auto* panel = sv->gameObject()->GetComponent<Engine::UIPanel>())
            panel->onAnchorUpdate.Add(this, &ChapterInfoView::RefreshSize);
    // Held for as long as the view is open; RealClose sets it back to false.
    if (Game::GameController* game = Game::GameController::Instance())
        game->ShouldBlockMainUIGuideChecking = true;
    // Same order as lbSubTypeBtns. The loop runs over the labels, so this array must have at least
    // as many entries as there are labels.
    const uint32_t captions[] = {14840011, 14840012, 14840013, 14840014};
    for (size_t i = 0; i < lbSubTypeBtns.size(); ++i)
        if (lbSubTypeBtns[i])
            lbSubTypeBtns[i]->text(Language::GetLanguageById(captions[i]));
    if (labelAchievable)
        labelAchievable->text(Language::GetLanguageById(14844006));
    if (lbEpicBossHint)
        lbEpicBossHint->text(Language::GetLanguageById(14844009));
    if (lbEpicBossHintWord)
        lbEpicBossHintWord->text(Language::GetLanguageById(14844014));
    if (lvAutoCarry)
        lvAutoCarry->text(Language::GetLanguageById(18020001));
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        if (goUnlockChapterEffect)
            ui->AddEffect(goUnlockChapterEffect.get(), "ui_mapfirework", gameObject(), false);
        if (goEpicBossHint2)
            ui->AddEffect(goEpicBossHint2.get(), "ui_epic_boss", gameObject(), false);
        if (goEpicBossHint)
            ui->AddEffect(goEpicBossHint.get(), "ui_epicboss", gameObject(), false);
    }
    // The effects are attached above while their holders exist, and the holders are then hidden.
    // ShowUnlockingChapterEffect and RefreshEpicBossHint turn them on when they are due.
    if (goUnlockChapterEffect)
        goUnlockChapterEffect->SetActive(false);
    if (goEpicBossHint)
        goEpicBossHint->SetActive(false);
    if (m_AutoCarrySprite) {
        Game::GameProxy* game = Game::GameProxy::Instance();
        auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::AutoCarry);
        const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
        const uint32_t vip = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
        // Reaching either the player level or the VIP level unlocks the button. With a row asking
        // for level 30 or VIP 3, level 20 with VIP 3 is unlocked, while level 20 with VIP 2 is
        // locked. ClickAutoCarryBtn works out the same rule afresh on each click, so keep the two
        // conditions alike.
        const bool locked = !row || (level < row->playerLevel && vip < row->vipLevel);
        m_AutoCarrySprite->color(locked ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR);
    }
}

// Each Add here needs its Remove in UnregisterDelegates, because the controller, the game proxy
// and the hub are shared objects that can live longer than this view.
void ChapterInfoView::RegisterDelegates() {
    if (MapController* c = Controller_()) {
        c->refreshDefaultChapterDelegate.Add(this, &ChapterInfoView::refreshDefaultChapter);
        c->onClearMapResDelegate.Add(this, &ChapterInfoView::Proc_ChallengeRes);
        c->refreshChapterChestDelegate.Add(this, &ChapterInfoView::RefreshChestProgress);
        c->showUnlockingChapterEffectDelegate.Add(this, &ChapterInfoView::ShowUnlockingChapterEffect);
        c->showChallengeLetterDelegate.Add(this, &ChapterInfoView::RefreshChallengeLetter);
        c->refreshChapterMapChestDelegate.Add(this, &ChapterInfoView::RefreshChapterMapChestAtIndex);
        c->refreshEpicBossDelegate.Add(this, &ChapterInfoView::RefreshEpicBossReminder);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &ChapterInfoView::SetBaseResHandler);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(NOTIFICATION_USER_OPERATION,
                              Observers::NotifyCallback(this, &ChapterInfoView::OnUserOperation));
}

// Besides mirroring RegisterDelegates, this removes the two handlers that normally take themselves
// off: RefreshSize, when the view closes before the panel's first anchor update, and OnCenter,
// when it closes in the middle of a scroll.
void ChapterInfoView::UnregisterDelegates() {
    if (MapController* c = Controller_()) {
        c->refreshDefaultChapterDelegate.Remove(this, &ChapterInfoView::refreshDefaultChapter);
        c->onClearMapResDelegate.Remove(this, &ChapterInfoView::Proc_ChallengeRes);
        c->refreshChapterChestDelegate.Remove(this, &ChapterInfoView::RefreshChestProgress);
        c->showUnlockingChapterEffectDelegate.Remove(this, &ChapterInfoView::ShowUnlockingChapterEffect);
        c->showChallengeLetterDelegate.Remove(this, &ChapterInfoView::RefreshChallengeLetter);
        c->refreshChapterMapChestDelegate.Remove(this, &ChapterInfoView::RefreshChapterMapChestAtIndex);
        c->refreshEpicBossDelegate.Remove(this, &ChapterInfoView::RefreshEpicBossReminder);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &ChapterInfoView::SetBaseResHandler);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(NOTIFICATION_USER_OPERATION,
                            Observers::NotifyCallback(this, &ChapterInfoView::OnUserOperation));
    if (sv)
        if (auto* panel = sv->gameObject()->GetComponent<Engine::UIPanel>())
            panel->onAnchorUpdate.Remove(this, &ChapterInfoView::RefreshSize);
    if (center)
        center->onFinished.Remove(this, &ChapterInfoView::OnCenter);
    // Leaving the chapter map over the battle scene goes home, unless a battle is about to start.
    Game::GameController* game = Game::GameController::Instance();
    if (Battle::Model::BattleProxy::instance && game && !game->WaitingEnterBattle())
        game->LoadHome();
}

void ChapterInfoView::OnStartProc() {
    RefreshReminder();
}

// Both guide flags are released before the view closes, so the main screen can check its guides
// again and a later opening of the map does not point at a battle by mistake.
void ChapterInfoView::RealClose() {
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->ShouldBlockMainUIGuideChecking = false;
        game->IsGuidingToBattle = false;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void ChapterInfoView::RefreshReminder() {
    if (achievableReminder)
        achievableReminder->SetActive(MapNewUtil::CheckIsShowReminder(Track()));
}

// One-shot handler for the panel's anchor update. The flag blocks a second run, which would
// rebuild the pages and lose the player's place.
void ChapterInfoView::RefreshSize() {
    if (_hasUpdatedSize)
        return;
    _hasUpdatedSize = true;
    if (sv)
        if (auto* panel = sv->gameObject()->GetComponent<Engine::UIPanel>()) {
            // In the clip region, z is the width and w the height. The two statics then serve as
            // page size, as grid cell size and as the step between neighbouring pages.
            UI::UIUtil::REAL_SCREEN_WIDTH = panel->baseClipRegion().z;
            UI::UIUtil::REAL_SCREEN_HEIGHT = panel->baseClipRegion().w;
            panel->onAnchorUpdate.Remove(this, &ChapterInfoView::RefreshSize);
        }
    DoneRefreshSize();
}

// First build of the page list, then the decision whether the new-chapter guide may go on. With no
// unlock effect pending, the notification is posted at once; with one pending, it is left to the
// effect's own path, such as DelaySwitchChapterToDefault.
void ChapterInfoView::DoneRefreshSize() {
    if (gd) {
        gd->cellWidth = UI::UIUtil::REAL_SCREEN_WIDTH;
        gd->cellHeight = UI::UIUtil::REAL_SCREEN_HEIGHT;
    }
    RefreshChapters(true);
    RefreshFuncButtons();
    MapProxy* proxy = MapProxy::Instance();
    if (!proxy)
        return;
    const uint32_t stage = proxy->UnlockedEffStageId();
    if (stage != 0 && proxy->UnlockedEffChapterId() == 0 && PageLacksStage(stage)) {
        // Only the stage's own node plays its unlock effect and ends the wait; a chapter layout without a
        // place for it would hold the guide behind its mask for good.
        GameBase::MDebug::LogError("chapter page: stage " + std::to_string(stage) +
                                   " has no place on its chapter's page; its unlock effect is skipped");
        proxy->ResetUnlockingEffId();
        return;
    }
    if (stage == 0 && proxy->UnlockedEffChapterId() == 0)
        Post(NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP);
}

// True only when the current page shows the stage's own chapter and none of its nodes carries that
// stage. A missing page, a missing row or a page of another chapter gives false, because none of
// these proves that the layout lacks the stage.
bool ChapterInfoView::PageLacksStage(uint32_t stage) const {
    MapTemplate* page = CurrentPage();
    const auto row = Model::MapData::GetMapData(stage);
    if (!page || !page->ChapterInfo() || !row || page->ChapterInfo()->ChapterId() != row->chapterID)
        return false;
    for (const auto& node : page->Maps())
        if (node && node->Info() && node->Info()->MapId() == stage)
            return false;
    return true;
}

// Rebuilds the list around the controller's default chapter, so the player's paging is discarded.
void ChapterInfoView::refreshDefaultChapter() {
    RefreshReminder();
    RefreshChapters(true);
}

// Updates the existing pages in place, so the player stays on the chapter being viewed. The
// argument is not needed because the whole current page is redrawn.
void ChapterInfoView::Proc_ChallengeRes(uint32_t) {
    RefreshRemainTimes();
    RefreshChapters(false);
}

void ChapterInfoView::RefreshChapterMapChestAtIndex(uint32_t index) {
    RefreshReminder();
    if (MapTemplate* page = CurrentPage())
        page->RefreshChapterMapChestAtIndex(static_cast<int32_t>(index));
}

void ChapterInfoView::RefreshChestProgress() {
    RefreshReminder();
    MapTemplate* page = CurrentPage();
    if (chestNode && page)
        chestNode->RefreshProgress(page->ChapterInfo().get(), Track());
}

// Returns null while the list is empty or the index is out of range, which callers must expect
// before the first build and after a build that made no page.
MapTemplate* ChapterInfoView::CurrentPage() const {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int32_t>(templates.size()))
        return nullptr;
    return templates[_currentIndex].get();
}

// Returns 0 when there is no page. RefreshPageButton treats that like the first chapter and greys
// the left arrow.
uint32_t ChapterInfoView::GetCurrentChapterViewId() const {
    MapTemplate* page = CurrentPage();
    return page && page->ChapterInfo() ? page->ChapterInfo()->ChapterId() : 0;
}

// Clones the template into the grid and adds the page at one end of templates. It leaves
// _currentIndex and _initChapterId alone, so after an insertion at the front the caller must
// correct both. The page is not drawn yet: the caller either refreshes it or marks it for a
// refresh when it becomes visible. Null means that nothing was added to templates.
MapTemplate* ChapterInfoView::NewPage(uint32_t chapterId, Engine::Vector3 position, bool atFront) {
    MapProxy* proxy = MapProxy::Instance();
    auto chapter = proxy ? proxy->GetChapterById(chapterId) : nullptr;
    if (!chapter || !templateObj || !gd)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templateObj.get(), gd->gameObject());
    copy->name("page_" + std::to_string(chapterId));
    copy->localPosition(position);
    copy->SetActive(true);
    auto* page = copy->GetComponent<MapTemplate>();
    if (!page)
        return nullptr;
    page->SetInfo(chapter, EMapSubType::Null, UI::UIUtil::REAL_SCREEN_WIDTH, UI::UIUtil::REAL_SCREEN_HEIGHT);
    if (atFront)
        templates.insert(templates.begin(), Engine::Ref<MapTemplate>(page));
    else
        templates.emplace_back(page);
    return page;
}

// With onInit the pages are thrown away and up to three are built around the default chapter;
// without it the existing ones are kept, the current page is redrawn and the others are marked.
// Both ways end with the list notification and the level-up finger, which need the current page in
// place.
void ChapterInfoView::RefreshChapters(bool onInit) {
    const EMapSubType track = Track();
    if (lbCurrentSubType) {
        switch (track) {
            case EMapSubType::Normal:
                lbCurrentSubType->text(Language::GetLanguageById(14840001));
                lbCurrentSubType->gradientBottom = UI::UIUtil::NEW_CHAPTER_COLOR_GREEN;
                break;
            case EMapSubType::Hard:
            case EMapSubType::Elite_Boss:
                lbCurrentSubType->text(Language::GetLanguageById(14840002));
                lbCurrentSubType->gradientBottom = UI::UIUtil::NEW_CHAPTER_COLOR_YELLOW;
                break;
            case EMapSubType::Epic:
                lbCurrentSubType->text(Language::GetLanguageById(14840003));
                lbCurrentSubType->gradientBottom = UI::UIUtil::NEW_CHAPTER_COLOR_RED;
                break;
            case EMapSubType::Legend:
                lbCurrentSubType->text(Language::GetLanguageById(14840004));
                lbCurrentSubType->gradientBottom = UI::UIUtil::NEW_CHAPTER_COLOR_ORANGE;
                break;
            default:
                break;
        }
    }
    RefreshRemainTimes();
    MapController* controller = Controller_();
    if (onInit) {
        _currentIndex = 0;
        templates.clear();
        const uint32_t maxChapter = Game::GameData::GetGameData().maxChapterID;
        const uint32_t defaultChapter = controller ? controller->DefaultChapterId() : 1;
        _initChapterId = defaultChapter;
        // Picks the first of three pages so that the default chapter has a neighbour on each side
        // where possible. With 10 chapters, default 5 starts at 4 and shows 4, 5, 6; default 1
        // starts at 1; default 10 starts at 8 and shows 8, 9, 10.
        if (_initChapterId < maxChapter) {
            if (_initChapterId > 1)
                --_initChapterId;
        } else {
            // Fewer than three chapters in all: start at the first instead of wrapping below it.
            _initChapterId = maxChapter > 2 ? maxChapter - 2 : 1;
        }
        if (gd) {
            Engine::SceneObject* grid = gd->gameObject();
            // Runs backwards because DestroyImmediate takes the child out at once and shifts the
            // ones after it.
            for (int i = grid->childCount() - 1; i >= 0; --i)
                Engine::SceneObject::DestroyImmediate(grid->GetChild(i));
            gd->Reposition();
        }
        if (sv)
            sv->ResetPosition();
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t chapterId = _initChapterId + i;
            // A maximum of 0 sets no upper limit here; NewPage then returns null for chapters the
            // proxy does not have.
            if (maxChapter != 0 && chapterId > maxChapter)
                break;
            MapTemplate* page = NewPage(chapterId, {}, false);
            if (!page)
                continue;
            // Only the page about to be seen is drawn now. The others are marked, and
            // SwitchChapter draws them when the player reaches them, which keeps opening the map
            // cheap.
            if (chapterId == defaultChapter) {
                // Taken from the list's size, not from i, so that a chapter skipped above does not
                // shift the index.
                _currentIndex = static_cast<int32_t>(templates.size()) - 1;
                page->RefreshBackGround(track);
                page->RefreshNodes();
            } else {
                page->MarkAsShouldRefresh();
            }
        }
        if (gd)
            gd->Reposition();
        // SwitchChapter(false) moves the view by a relative offset, so the scroll has to stand at
        // its start first.
        if (sv)
            sv->ResetPosition();
        SwitchChapter(false);
        const MapProxy* maps = MapProxy::Instance();
        const Game::GameController* game = Game::GameController::Instance();
        // When the player was sent here to fight, the finger goes straight to the newest stage,
        // but not while a stage's unlock effect is still pending.
        if (maps && maps->UnlockedEffStageId() == 0 && game && game->IsGuidingToBattle) {
            SetFigureObject(GetNewestMap(track), Engine::Vector3{0, 80, 0});
            ShowFinger();
        }
    } else {
        for (size_t i = 0; i < templates.size(); ++i) {
            MapTemplate* page = templates[i].get();
            if (!page)
                continue;
            if (static_cast<int32_t>(i) == _currentIndex) {
                page->RefreshBackGround(track);
                page->RefreshNodes();
            } else {
                page->MarkAsShouldRefresh();
            }
        }
    }
    Post(NEW_HAND_REFRESHED_CHAPTER_LIST);
    PointLevelUpStage();
}

// Puts the level-up guide's highlight on its stage, if that guide is at step 1. It runs after each
// refresh of the list, because a rebuild destroys the object that was highlighted.
void ChapterInfoView::PointLevelUpStage() {
    const std::optional<MapController::LevelUpTip> tip = MapController::LevelUpTipAt(1);
    if (!tip)
        return;
    // Stored before the stage is looked up, so the step is saved whether or not the page holds the
    // stage.
    Engine::PlayerPrefs::SetInt(tip->prefsKey, 2);
    MapTemplate* page = CurrentPage();
    Engine::SceneObject* stage = page ? page->GetLevelUpNewHandMap(tip->mapId) : nullptr;
    if (!stage) {
        // No such stage on the page (no stage to replay was found): a highlight of nothing would leave the
        // guide's mask over the whole screen, so the finger ends here.
        GameBase::MDebug::LogWarning("chapter map: the level-up finger's stage " +
                                     std::to_string(tip->mapId) + " is not on the page");
        if (MapController::endLevelUpTip)
            MapController::endLevelUpTip();
        CloseGuideView();
        return;
    }
    // The earlier highlight is removed first, so two stages are not highlighted at once.
    if (UI::BaseView::clearGuideHighlight)
        UI::BaseView::clearGuideHighlight();
    if (UI::BaseView::highlightGuide)
        UI::BaseView::highlightGuide(stage, Engine::Vector3{0, 100, 0});
}

// Makes the page at _currentIndex the visible one, by scrolling or by a jump, draws it if it was
// marked, and keeps a neighbour ready beyond either end of the list. The caller sets _currentIndex
// beforehand, but must read it again afterwards, since trimming and growing can both change it.
void ChapterInfoView::SwitchChapter(bool playScrollEffect) {
    auto trim = [this] {
        while (templates.size() > MAX_PAGES) {
            // Drops the end farther from the current page, which is itself never the one removed.
            // With six pages for chapters 4 to 9 and index 4, chapter 8 is on show: chapter 4
            // goes, the index becomes 3 and _initChapterId becomes 5, so 5 + 3 is still chapter 8.
            const bool removeFirst = _currentIndex >= 3;
            MapTemplate* removed = removeFirst ? templates.front().get() : templates.back().get();
            const uint32_t removedChapter =
                removed && removed->ChapterInfo() ? removed->ChapterInfo()->ChapterId() : 0;
            if (removed)
                Engine::SceneObject::DestroyImmediate(removed->gameObject());
            if (removeFirst) {
                templates.erase(templates.begin());
                --_currentIndex;
            } else {
                templates.pop_back();
            }
            if (removedChapter == _initChapterId)
                _initChapterId += removeFirst ? 1 : -1;
        }
    };
    // Has to come before CurrentPage, because it may destroy pages and move the index.
    trim();
    MapTemplate* page = CurrentPage();
    if (!page)
        return;
    if (playScrollEffect && center) {
        center->enabled(false);
        // Remove before Add keeps a single registration when the player pages again before the
        // last scroll has finished.
        center->onFinished.Remove(this, &ChapterInfoView::OnCenter);
        center->onFinished.Add(this, &ChapterInfoView::OnCenter);
        _centering = true;
        center->enabled(true);
        center->CenterOn(page->gameObject());
    } else {
        // The jump is relative and counts from the start of the scroll: index 1 with cells 1000
        // wide moves by -1000. It is right only straight after ResetPosition, as in
        // RefreshChapters.
        if (sv)
            sv->MoveRelative({-static_cast<float>(_currentIndex) * (gd ? gd->cellWidth : 0.0f), 0, 0});
        if (center)
            center->enabled(true);
    }
    const auto& chapter = page->ChapterInfo();
    if (lbChapterName && chapter && chapter->data)
        lbChapterName->text(Language::GetLanguageById(
            14841001, chapter->data->chapterID, Language::GetLanguageById(chapter->data->nameUIWordsID)));
    const EMapSubType track = Track();
    // A Legend page gets its background now, but its nodes are left to OnCenter, once the scroll
    // has come to rest.
    if (page->ShouldRefreshWhenVisible()) {
        page->RefreshBackGround(track);
        if (track != EMapSubType::Legend)
            page->RefreshNodes();
    }
    const uint32_t maxChapter = Game::GameData::GetGameData().maxChapterID;
    const uint32_t current = GetCurrentChapterViewId();
    // On the last page with chapters still to come, the next one is appended: start chapter 4,
    // index 2 shows chapter 6, so 4 + 2 + 1 = 7 is made. It is placed one screen width from the
    // current page instead of through the grid's Reposition, which leaves the running scroll
    // undisturbed.
    if (_currentIndex == static_cast<int32_t>(templates.size()) - 1 && current < maxChapter) {
        const Engine::Vector3 at =
            page->gameObject()->localPosition() + Engine::Vector3{UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0};
        if (MapTemplate* added =
                NewPage(_initChapterId + static_cast<uint32_t>(_currentIndex) + 1, at, false))
            added->MarkAsShouldRefresh();
    } else if (_currentIndex == 0 && current > 1) {
        const Engine::Vector3 at =
            page->gameObject()->localPosition() - Engine::Vector3{UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0};
        // Inserting at the front shifts each page by one, so the start chapter and the index move
        // too. Start 4 with index 0 becomes start 3 with index 1, and chapter 4 is still the
        // current page. When no page could be made, both stay as they were.
        if (MapTemplate* added = NewPage(_initChapterId - 1, at, true)) {
            --_initChapterId;
            added->MarkAsShouldRefresh();
            ++_currentIndex;
        }
    }
    // Growing by one page may leave six: trim again, so that at most five pages live.
    trim();
    // These read the current page and its chapter, so they come after the last change to the
    // index. RefreshPageButton also restarts the finger's wait.
    RefreshChestProgress();
    RefreshChallengeLetter();
    RefreshPageButton();
    RefreshEpicBossHint();
    RefreshEpicBossReminder();
}

// Ends one scroll. It takes itself off onFinished, so later centring by other means does not call
// it, and draws the Legend nodes that SwitchChapter held back.
void ChapterInfoView::OnCenter() {
    if (Track() == EMapSubType::Legend)
        if (MapTemplate* page = CurrentPage(); page && page->ShouldRefreshWhenVisible())
            page->RefreshNodes();
    if (center) {
        center->onFinished.Remove(this, &ChapterInfoView::OnCenter);
        center->enabled(true);
    }
    _centering = false;
}

// The arrow's colour decides whether the click counts; RefreshPageButton sets it.
void ChapterInfoView::ClickPageLeft() {
    if (!spLeftBtn || SameColor(spLeftBtn->color(), UI::UIUtil::BTN_DISABLE_COLOR))
        return;
    _currentIndex = std::max(0, _currentIndex - 1);
    SwitchChapter(true);
    // Size and index are read after SwitchChapter, which may have added a page at the front. The
    // page two to the right is hidden and the left neighbour shown, so only pages near the view
    // stay active.
    const int32_t count = static_cast<int32_t>(templates.size());
    if (_currentIndex + 2 < count && templates[_currentIndex + 2])
        templates[_currentIndex + 2]->gameObject()->SetActive(false);
    if (_currentIndex - 1 >= 0 && templates[_currentIndex - 1])
        templates[_currentIndex - 1]->gameObject()->SetActive(true);
}

// Mirror of ClickPageLeft: the right neighbour is shown and the page two to the left is hidden.
// The notification comes last, when the new page is already current.
void ChapterInfoView::ClickPageRight() {
    GuideCloseRule();
    if (!spRightBtn || SameColor(spRightBtn->color(), UI::UIUtil::BTN_DISABLE_COLOR))
        return;
    // The clamp keeps the index on an existing page even when SwitchChapter could not append the
    // next one.
    _currentIndex = std::min(_currentIndex + 1, static_cast<int32_t>(templates.size()) - 1);
    SwitchChapter(true);
    const int32_t count = static_cast<int32_t>(templates.size());
    if (_currentIndex + 1 < count && templates[_currentIndex + 1])
        templates[_currentIndex + 1]->gameObject()->SetActive(true);
    if (_currentIndex - 2 >= 0 && templates[_currentIndex - 2])
        templates[_currentIndex - 2]->gameObject()->SetActive(false);
    Post(NEW_HAND_SWITCHED_TO_NEXT_CHAPTER);
}

// Greys the left arrow on chapter 1 and the right arrow on the highest chapter unlocked for this
// track or on the last chapter of all. Since these colours steer clicks and the finger, they must
// be set before TryShowFinger is called.
void ChapterInfoView::RefreshPageButton() {
    const uint32_t current = GetCurrentChapterViewId();
    if (spLeftBtn)
        spLeftBtn->color(current <= 1 ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR);
    MapProxy* proxy = MapProxy::Instance();
    const uint32_t highest = proxy ? proxy->GetMaxUnlockedChapterId(Track()) : 0;
    const bool last = current == highest || current == Game::GameData::GetGameData().maxChapterID;
    if (spRightBtn)
        spRightBtn->color(last ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR);
    shouldCheckBattleFinger = true;
    TryShowFinger();
}

// Closes the guide overlay after a player action, except during the beginner's tutorial or a
// function-opening guide, which have to run to their own end.
void ChapterInfoView::GuideCloseRule() {
    if (!FunctionOpenGuide() && !InNewHand())
        CloseGuideView();
}

bool ChapterInfoView::OnUserOperation(Observers::INotification*) {
    return TryShowFinger();
}

// Restarts the idle wait for the finger; each user operation comes through here, so the finger
// appears only after the player has paused. False is returned only while the level-up guide runs,
// which also cancels any wait. The return value goes back to the hub through OnUserOperation.
bool ChapterInfoView::TryShowFinger() {
    if (LevelUpGuide()) {
        StopCoroutine("TryShowFingerCoroutine");
        return false;
    }
    if (!shouldCheckBattleFinger || !spRightBtn)
        return true;
    // An enabled right arrow means there is a further chapter, and the finger will point at the
    // arrow; a disabled one means it will point at a stage. Any other colour leaves the running
    // wait as it is.
    if (SameColor(spRightBtn->color(), UI::UIUtil::BTN_ENABLE_COLOR))
        isWhichNewHand = true;
    else if (SameColor(spRightBtn->color(), UI::UIUtil::BTN_DISABLE_COLOR))
        isWhichNewHand = false;
    else
        return true;
    StopCoroutine("TryShowFingerCoroutine");
    StartCoroutine(TryShowFingerCoroutine(), "TryShowFingerCoroutine");
    return true;
}

// Shows the finger after a pause: about 1 second for the newest stage, about 10 (1 + 9) for the
// right arrow. Conditions are tested again after each wait, because views may open and guides may
// start while the coroutine sleeps.
Engine::Task ChapterInfoView::TryShowFingerCoroutine() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Takes down a finger from an earlier round before waiting anew, but leaves the overlay alone
    // when another guide owns it.
    if ((hasShownFinger || (ui && ui->IsOpen(WEB_VIEW_INGAME))) && !FunctionOpenGuide() && !InNewHand() &&
        !LevelUpGuide()) {
        CloseGuideView();
        hasShownFinger = false;
    }
    co_await Engine::WaitSeconds(1);
    if (FingerBlocked() || LevelUpGuide())
        co_return;
    if (!isWhichNewHand) {
        // No further chapter to page to: the newest stage of the track.
        if (InNewHand()) {
            shouldShowFinger = false;
            co_return;
        }
        shouldShowFinger = true;
        const EMapSubType track = Track();
        Engine::SceneObject* newest = track == EMapSubType::Hard   ? _newestMapTwo.get()
                                      : track == EMapSubType::Epic ? _newestMapThree.get()
                                                                   : _newestMapOne.get();
        if (newest) {
            SetFigureObject(newest);
            ShowFinger();
        }
        co_return;
    }
    co_await Engine::WaitSeconds(9);
    // The arrow's colour is checked again as well: paging during the nine seconds may have reached
    // the last unlocked chapter.
    if (FingerBlocked() || InNewHand() || LevelUpGuide() || !spRightBtn ||
        !SameColor(spRightBtn->color(), UI::UIUtil::BTN_ENABLE_COLOR)) {
        shouldShowFinger = false;
        co_return;
    }
    shouldShowFinger = true;
    SetFigureObject(spRightBtn->gameObject());
    ShowFinger();
}

void ChapterInfoView::ClickEpicBossHelp() {
    GuideCloseRule();
    UI::Alert::Help(14849005);
}

// Waits half a second after a track change so that the finger logic starts once the rebuilt pages
// have settled.
Engine::Task ChapterInfoView::refreshNewHandView() {
    co_await Engine::WaitSeconds(0.5);
    TryShowFinger();
}

// Switches the track and rebuilds the pages for it. Choosing the current track again does nothing
// beyond GuideCloseRule.
void ChapterInfoView::SetMapSubType(EMapSubType type) {
    GuideCloseRule();
    MapController* controller = Controller_();
    if (!controller || type == controller->DefaultMapType())
        return;
    // Must come first: the refreshes below read the track back through Track().
    controller->SetCurrentMapType(type);
    RefreshEpicBossHint();
    if (MapTemplate* page = CurrentPage(); page && chestNode)
        chestNode->RefreshProgress(page->ChapterInfo().get(), type);
    RefreshChallengeLetter();
    // The default chapter depends on the track, and RefreshChapters(true) builds its pages around
    // it, so it is worked out again before the rebuild.
    controller->RefreshDefaultChapterId();
    RefreshChapters(true);
    RefreshReminder();
    Post(NEW_HAND_SWITCHED_MODE);
    StartCoroutine(refreshNewHandView(), "refreshNewHandView");
}

// Starts from the caption and climbs two levels, from Label over bg to the button itself. Types
// other than Hard, Epic and Legend give the Normal button; a missing node gives null.
Engine::SceneObject* ChapterInfoView::GetMapTypeButton(EMapSubType type) const {
    const char* label = "core/btnNormal/bg/Label";
    if (type == EMapSubType::Hard)
        label = "core/btnElite/bg/Label";
    else if (type == EMapSubType::Epic)
        label = "core/btnEpic/bg/Label";
    else if (type == EMapSubType::Legend)
        label = "core/btnLegend/bg/Label";
    Engine::SceneObject* text = gameObject()->Find(label);
    return text && text->parent() ? text->parent()->parent() : nullptr;
}

void ChapterInfoView::ClickSwitchNormal() {
    SetMapSubType(EMapSubType::Normal);
}
void ChapterInfoView::ClickSwitchElite() {
    if (IsOpen(Game::FunctionType::Elite, true))
        SetMapSubType(EMapSubType::Hard);
}
void ChapterInfoView::ClickSwitchEpic() {
    if (IsOpen(Game::FunctionType::Epic, true))
        SetMapSubType(EMapSubType::Epic);
}
void ChapterInfoView::ClickSwitchLegend() {
    if (IsOpen(Game::FunctionType::Legend, true))
        SetMapSubType(EMapSubType::Legend);
}

// Shows which tracks are open. Elite and Legend stay visible and turn grey while closed, and their
// caption outline turns black; Epic is hidden altogether.
void ChapterInfoView::RefreshFuncButtons() {
    auto caption = [this](size_t i) { return i < lbSubTypeBtns.size() ? lbSubTypeBtns[i].get() : nullptr; };
    const bool elite = IsOpen(Game::FunctionType::Elite, false);
    if (btnElite)
        UI::UIUtil::ChangeButtonColor(elite, btnElite.get());
    if (Engine::UILabel* label = caption(1))
        label->effectColor = elite ? UI::UIUtil::NEW_CHAPTER_COLOR_YELLOW : Engine::Color::black();
    const bool epic = IsOpen(Game::FunctionType::Epic, false);
    if (btnEpic) {
        if (epic)
            UI::UIUtil::ChangeButtonColor(true, btnEpic.get());
        btnEpic->SetActive(epic);
    }
    const bool legend = IsOpen(Game::FunctionType::Legend, false);
    if (btnLegend)
        UI::UIUtil::ChangeButtonColor(legend, btnLegend.get());
    if (Engine::UILabel* label = caption(3))
        label->effectColor = legend ? UI::UIUtil::NEW_CHAPTER_COLOR_ORANGE : Engine::Color::black();
}

// Level and VIP level can open a track, so only these two repaint the buttons; changes of other
// resources are ignored.
void ChapterInfoView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Level || type == Game::EBaseResType::VipLevel)
        RefreshFuncButtons();
}

// CalTotalRemainTimes fills remain, total and show by reference. The counter appears only when
// show is set and the track is not Hard; on Hard the text is blanked as well.
void ChapterInfoView::RefreshRemainTimes() {
    MapProxy* proxy = MapProxy::Instance();
    if (!proxy || !remainTimesNode)
        return;
    uint32_t remain = 0, total = 0;
    bool show = false;
    const EMapSubType track = Track();
    proxy->CalTotalRemainTimes(track, remain, total, show);
    if (!show) {
        remainTimesNode->SetActive(false);
    } else if (track == EMapSubType::Hard) {
        remainTimesNode->SetActive(false);
        if (lbRemainTimes)
            lbRemainTimes->text("");
    } else {
        remainTimesNode->SetActive(true);
        if (lbRemainTimes)
            lbRemainTimes->text(Language::GetLanguageById(14840050, remain, total));
    }
}

void ChapterInfoView::RefreshChallengeLetter() {
    RefreshReminder();
    if (!goChallengeLetterBtn)
        return;
    MapTemplate* page = CurrentPage();
    MapProxy* proxy = MapProxy::Instance();
    // The conditional yields a temporary shared_ptr because one branch is nullptr, and binding it
    // to a const reference keeps it alive to the end of the method.
    const auto& chapter = page ? page->ChapterInfo() : nullptr;
    // The letter belongs to the Normal track and appears once its stage is reached. While that
    // same stage still waits for its unlock effect, the button stays hidden so the effect comes
    // first. The order matters: the null tests guard the calls after them.
    const bool show = Track() == EMapSubType::Normal && chapter && chapter->data && proxy &&
                      chapter->ChallengeMapReached() &&
                      chapter->ChallengeMapId() != proxy->UnlockedEffStageId();
    goChallengeLetterBtn->SetActive(show);
    if (show && lbChallengeLetterTitle)
        lbChallengeLetterTitle->text(Language::GetLanguageById(chapter->data->challengeTitleId));
}

// Drives two hints: the first is on whenever the boss track is shown and a boss exists, the second
// only when the chapter on view has a boss that is not yet defeated. It therefore has to run after
// paging as well as after a track change.
void ChapterInfoView::RefreshEpicBossHint() {
    MapProxy* proxy = MapProxy::Instance();
    // A non-zero value puts the bosses on Legend, zero on Epic. RefreshEpicBossReminder reads the
    // setting the same way, and the two must agree or the red mark would lead to a track without
    // the hint.
    const EMapSubType bossTrack =
        Game::GameData::GetGameData().epicBossBelongToEpic != 0 ? EMapSubType::Legend : EMapSubType::Epic;
    const bool onTrack =
        proxy && Track() == bossTrack && !proxy->EpicBossList().empty() && proxy->ExistsEpicBoss();
    if (!onTrack) {
        if (goEpicBossHint)
            goEpicBossHint->SetActive(false);
        if (goEpicBossHint2)
            goEpicBossHint2->SetActive(false);
        return;
    }
    if (goEpicBossHint)
        goEpicBossHint->SetActive(true);
    const Model::EpicBossInfo* boss = proxy->GetEpicBossByChapterId(GetCurrentChapterViewId());
    if (!boss || boss->Defeated()) {
        if (goEpicBossHint2)
            goEpicBossHint2->SetActive(false);
        return;
    }
    if (goEpicBossHint2)
        goEpicBossHint2->SetActive(true);
    if (epicBossIconNode) {
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(epicBossIconNode.get(), true))
            if (auto monster = Hero::Model::MonsterData::GetMonsterData(boss->BossId()))
                icon->SetResInfo(boss->BossQuality(), monster->iconAtlas, monster->iconName);
    }
    if (lbEpicBossName)
        lbEpicBossName->text(boss->BossName());
}

// Unlike the hint, this ignores the track and chapter on view: the mark sits on the track's button
// to draw the player there, and the other button's mark is switched off.
void ChapterInfoView::RefreshEpicBossReminder() {
    MapProxy* proxy = MapProxy::Instance();
    const bool exists = proxy && proxy->ExistsEpicBoss();
    const bool legend = Game::GameData::GetGameData().epicBossBelongToEpic != 0;
    if (goLegendReminder)
        goLegendReminder->SetActive(legend && exists);
    if (goEpicReminder)
        goEpicReminder->SetActive(!legend && exists);
}

void ChapterInfoView::ShowUnlockingChapterEffect() {
    if (goUnlockChapterEffect)
        goUnlockChapterEffect->SetActive(true);
    RefreshReminder();
    StartCoroutine(DelaySwitchChapterToDefault(), "DelaySwitchChapterToDefault");
}

// Lets the firework show for 0.2 seconds, then flies the message, and offers the challenge letter
// 0.5 seconds later. The notification comes last, so the guide goes on only after all of this. The
// page itself is not changed here.
Engine::Task ChapterInfoView::DelaySwitchChapterToDefault() {
    co_await Engine::WaitSeconds(0.2);
    UI::Alert::FlyWordsProperty(Language::GetLanguageById(14849002));
    co_await Engine::WaitSeconds(0.5);
    if (MapController* controller = Controller_())
        controller->TryShowChallengeLetter(GetCurrentChapterViewId(), true);
    Post(NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP);
}

// Does nothing while auto-carry runs, so the letter does not open in the middle of it.
void ChapterInfoView::ClickChallengeLetter() {
    GuideCloseRule();
    MapProxy* proxy = MapProxy::Instance();
    if (proxy && proxy->isAutoCarry)
        return;
    if (MapController* controller = Controller_())
        controller->TryShowChallengeLetter(GetCurrentChapterViewId(), false);
}

void ChapterInfoView::ClickOpenEpicBossStageView() {
    MapProxy* proxy = MapProxy::Instance();
    if (!proxy)
        return;
    const int32_t index = proxy->GetEpicBossIndexByChapterId(GetCurrentChapterViewId());
    // A negative index means that there is no boss entry for this chapter, and nothing opens.
    if (index >= 0)
        if (MapController* controller = Controller_())
            controller->TryOpenEpicBossStageView(index);
}

void ChapterInfoView::ClickOpenEpicBossView() {
    GuideCloseRule();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(EPIC_BOSS_LIST_VIEW);
}

void ChapterInfoView::ClickAchievableHandler() {
    GuideCloseRule();
    // A fresh store reads the auto-sweep choice from the preference again.
    Controller::ChapterAchievableController::DropInstance();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(ACHIEVABLE_VIEW);
}

// The index is the position in chestSubViews, while the request and the preview use the chest's
// own Index().
void ChapterInfoView::ClickChapterChest(int32_t index) {
    if (!chestNode || index < 0 || index >= static_cast<int32_t>(chestNode->chestSubViews.size()))
        return;
    ChapterChestSubView* chest = chestNode->chestSubViews[index].get();
    MapTemplate* page = CurrentPage();
    MapController* controller = Controller_();
    if (!chest || !page || !page->ChapterInfo() || !controller)
        return;
    GuideCloseRule();
    switch (chest->Stat()) {
        // Only the request is sent; the chest is not marked as taken here. Its look changes when
        // refreshChapterChestDelegate calls RefreshChestProgress.
        case ChapterChestSubView::StatCanOpen:
            controller->SendRetrieveChapterRewardReq(page->ChapterInfo()->ChapterId(), chest->Index(),
                                                     controller->DefaultMapType(), 0);
            break;
        case ChapterChestSubView::StatTaken:
            UI::Alert::FlyWordErr(Language::GetLanguageById(131));
            break;
        default:
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto* preview = ui->Open<ChapterChestPreviewView>(ChapterChestPreviewView::PrefabPath))
                    preview->SetInfo(page->ChapterInfo(), chest->Index(), controller->DefaultMapType(), 0);
            break;
    }
}

void ChapterInfoView::ClickAutoCarryBtn() {
    auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::AutoCarry);
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    const uint32_t vip = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    // Both thresholds must be missed to be refused. Without a row the button is refused too, and
    // the message then shows 0 for both values.
    if (!row || (level < row->playerLevel && vip < row->vipLevel)) {
        UI::Alert::FlyWordErr(
            Language::GetLanguageById(10040408, row ? row->playerLevel : 0, row ? row->vipLevel : 0));
        return;
    }
    // The treasure alert's first tick lets auto-advance eat stamina buns; cancelling does nothing.
    Engine::Ref<ChapterInfoView> self(this);
    // The alert answers later, so the callback tests its reference to the view before using it.
    MapController::OpenStaminaAlert(18020002, [self](bool autoUse, bool) {
        if (self)
            self->StartAutoCarry(autoUse);
    });
}

// Starts auto-carry on the highest unlocked stage of the track. The choice about stamina buns is
// stored before the checks, so it holds even when no fight starts.
void ChapterInfoView::StartAutoCarry(bool autoUse) {
    MapProxy* proxy = MapProxy::Instance();
    MapController* controller = Controller_();
    if (!proxy || !controller)
        return;
    proxy->isAutoUse = autoUse;
    auto stage = proxy->GetMapInfo(proxy->GetMaxUnlockedMapId(Track()), false);
    if (!stage || !stage->data)
        return;
    const auto& cost = stage->data->tokenCostRes;
    // Whole-number division gives the number of runs the player can pay for: with a cost of 6,
    // owning 5 gives 0 and owning 12 gives 2. The test for a count above 0 comes first and keeps a
    // free stage from dividing by zero.
    if (cost && cost->count > 0 && UI::GameResUtil::GetGameResCount(*cost) / cost->count == 0) {
        // Eating is only requested here; the method returns without entering the fight or touching
        // isAutoCarry.
        if (autoUse)
            controller->autoEat(*cost);
        else
            UI::Alert::FlyWordErr(Language::GetLanguageById(8));
        return;
    }
    // Follows the outcome of the attempt, so a refused fight leaves auto-carry off.
    proxy->isAutoCarry = controller->TryEnterFight(stage);
}

// This and the next two lookups serve callers that need an object on the current page, such as the
// finger; they return null when there is no page.
Engine::SceneObject* ChapterInfoView::GetNewestMap(EMapSubType type) const {
    MapTemplate* page = CurrentPage();
    return page ? page->GetNewestMap(type) : nullptr;
}
Engine::SceneObject* ChapterInfoView::GetMapAtIndex(int32_t index) const {
    MapTemplate* page = CurrentPage();
    return page ? page->GetMapAtIndex(index) : nullptr;
}
Engine::SceneObject* ChapterInfoView::GetStageChestAtIndex(int32_t index) const {
    MapTemplate* page = CurrentPage();
    return page ? page->GetStageChestAtIndex(index) : nullptr;
}
// Returns a chest only while it can be opened. A taken or unreached chest gives null just like a
// bad index, so a caller can't tell these cases apart.
Engine::SceneObject* ChapterInfoView::GetChapterChestAtIndex(int32_t index) const {
    if (!chestNode || index < 0 || index >= static_cast<int32_t>(chestNode->chestSubViews.size()))
        return nullptr;
    ChapterChestSubView* chest = chestNode->chestSubViews[index].get();
    return chest && chest->Stat() == ChapterChestSubView::StatCanOpen ? chest->gameObject() : nullptr;
}

}  // namespace Zel::MapNew::View
