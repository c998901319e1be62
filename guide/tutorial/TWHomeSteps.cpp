#include "guide/tutorial/TWHomeSteps.h"

#include "battle/BattleResultView.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/ChangeFormationView.h"
#include "economy/lottery/LotteryChooseView.h"
#include "economy/lottery/LotteryRewardView.h"
#include "economy/lottery/LotteryView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Notification.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskView.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroArrangeAvatarView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroViewTrain.h"
#include "heroscreens/view/HeroViewTrainItem.h"
#include "home/mainui/MainUIView.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::NewHand::Controller {

namespace {

uint32_t SortieCount() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetFormationHeroCount() : 0;
}

}  // namespace

std::shared_ptr<Hero::Model::HeroInfo> TutorialMainHero() {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    const uint32_t id = UI::GameUtil::GetMainHeroId();
    return heroes && id != 0 ? heroes->GetHeroByDataID(id) : nullptr;
}

// --- 400

void TW00400::Start() {
    if (OwnsHero(HERO)) {
        End();
        return;
    }
    WhenMainScreenOpens(&TW00400::OpenedMainUIView);
    Observe(Lottery::View::LotteryView::PrefabPath, &TW00400::OpenedLotteryView);
    Observe(Lottery::View::LotteryChooseView::PrefabPath, &TW00400::OpenedLotteryChooseView);
    Observe(Lottery::View::LotteryRewardView::PrefabPath, &TW00400::OpenedLotteryRewardView);
    Observe(NewHandController::NEW_HAND_LOTTERY_CLOSE_MODEL, &TW00400::LotteryRewardViewCloseModel);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &TW00400::OpenViewStartMove);
}

bool TW00400::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    StartCoroutine(OpenedMainUIViewCoroutine(), "OpenedMainUIViewCoroutine");
    return true;
}

Engine::Task TW00400::OpenedMainUIViewCoroutine() {
    co_await ExceptHomeNewBuilding(BUILDING);
    Talk(TALK, Engine::Vector3{-350, -65, 0});
    Leave(70000102);
}

bool TW00400::OpenViewStartMove(Observers::INotification* note) {
    if (!NoteBodyIs(note, Lottery::View::LotteryView::PrefabPath))
        return false;
    Clear();
    Invisible();
    return true;
}

bool TW00400::OpenedLotteryView(Observers::INotification* note) {
    Clear();
    if (IsOpen(note)) {
        Talk(0, {});
        StartCoroutine(OpenedLotteryViewCoroutine(), "OpenedLotteryViewCoroutine");
        Leave(80100101);
    } else if (IsClose(note) && !Ended()) {
        Report();
        End(80100106);
    }
    return true;
}

Engine::Task TW00400::OpenedLotteryViewCoroutine() {
    co_await Engine::EndOfFrame();
    Invisible();
    using Window = Lottery::View::LotteryView;
    if (Window* window = OpenedView<Window>(Window::PrefabPath))
        Point(window->objNormal.get());
}

bool TW00400::OpenedLotteryChooseView(Observers::INotification* note) {
    Clear();
    if (IsOpen(note)) {
        Leave(80100102);
        StartCoroutine(OpenedLotteryChooseViewCoroutine(), "OpenedLotteryChooseViewCoroutine");
    }
    return true;
}

Engine::Task TW00400::OpenedLotteryChooseViewCoroutine() {
    co_await Engine::EndOfFrame();
    Invisible();
    using Chooser = Lottery::View::LotteryChooseView;
    Chooser* chooser = OpenedView<Chooser>(Chooser::PrefabPath);
    if (chooser && chooser->labelBtnLabelOne)
        Point(chooser->labelBtnLabelOne->gameObject()->parent());
}

bool TW00400::OpenedLotteryRewardView(Observers::INotification* note) {
    Clear();
    if (IsOpen(note)) {
        Mask(false);
        Leave(80100103);
    } else if (IsClose(note)) {
        using Window = Lottery::View::LotteryView;
        if (Window* window = OpenedView<Window>(Window::PrefabPath))
            Point(window->closeBtn.get());
        Leave(80100105);
    }
    return true;
}

bool TW00400::LotteryRewardViewCloseModel(Observers::INotification*) {
    Mask(false);
    PlayStoryThen(STORY, &TW00400::PlayStory1Comp);
    return true;
}

void TW00400::PlayStory1Comp() {
    Mask(true);
    Leave(80100104);
    using Result = Lottery::View::LotteryRewardView;
    if (Result* result = OpenedView<Result>(Result::PrefabPath))
        Point(result->closeBtn.get());
}

// --- 500

void TW00500::Start() {
    if (!StageOpen(0)) {
        End();
        return;
    }
    WhenMainScreenOpens(&TW00500::OpenedMainUIView);
    Observe(Map::View::ArrangeHeroMainView::PREFAB_PATH, &TW00500::OpenedHeroArrangeView);
    Observe(Map::View::ChangeFormationView::PREFAB_PATH, &TW00500::OpenedHeroListView);
    Observe(NewHandController::NEW_HAND_REFRESHED_HERO_ARRANGE_LIST, &TW00500::RefreshedArrangeHeroList);
    Observe(MapNew::View::ChapterInfoDetailView::m_strPrefabPath, &TW00500::OpenedChapterInfoDetailView);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP, &TW00500::OnLoadedChapter);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &TW00500::OpenViewStartMove);
    Observe(MapNew::View::SelectBattleTypeView::PREFAB_PATH, &TWStep::OpenSelectBattleTypeView);
    HookEnterBattle();
}

bool TW00500::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    Clear();
    if (SortieCount() < 2) {
        EnsureOverlay();
        Point(MainScreenWidget(&MainUI::MainUIView::btnHeroFormation));
    } else {
        StartCoroutine(ExceptHomeNewBuilding(BUILDING), "ExceptHomeNewBuilding");
    }
    return true;
}

bool TW00500::RefreshedArrangeHeroList(Observers::INotification*) {
    if (refreshed || Ended())
        return true;
    refreshed = true;
    Leave(80200101);
    Clear();
    StartCoroutine(OpenedHeroArrangeViewCoroutine(), "OpenedHeroArrangeViewCoroutine");
    return true;
}

Engine::Task TW00500::OpenedHeroArrangeViewCoroutine() {
    co_await PointAtFormationSeat(0);
}

bool TW00500::OpenedHeroListView(Observers::INotification* note) {
    if (IsOpen(note)) {
        if (SortieCount() > 1)
            return false;
        Clear();
        StartCoroutine(OpenedHeroListViewCoroutine(), "OpenedHeroListViewCoroutine");
        Leave(80200102);
    } else if (IsClose(note)) {
        if (SortieCount() > 2)
            return false;
        StartCoroutine(ClosedHeroListViewCoroutine(), "ClosedHeroListViewCoroutine");
    }
    return true;
}

Engine::Task TW00500::OpenedHeroListViewCoroutine() {
    // The sortie list shows seat 1 at entry 3.
    co_await PointAtSortieEntry(3, 1);
}

Engine::Task TW00500::ClosedHeroListViewCoroutine() {
    co_await AfterSortieListClosed([this] { PlayStory2Comp(); });
}

// Plays no story: it only leads on to the close-button prompt.
void TW00500::PlayStory2Comp() {
    ClosedHeroListView();
}

void TW00500::ClosedHeroListView() {
    Clear();
    Point(ArrangeCloseButton());
    Leave(80200103);
}

bool TW00500::OpenedHeroArrangeView(Observers::INotification* note) {
    if (!IsClose(note) || Ended())
        return true;
    Leave(80200104);
    Clear();
    StartCoroutine(ClosedHeroArrangeViewCoroutine(), "ClosedHeroArrangeViewCoroutine");
    return true;
}

Engine::Task TW00500::ClosedHeroArrangeViewCoroutine() {
    Clear();
    Mask(true);
    co_await Engine::EndOfFrame();
    co_await ExceptHomeNewBuilding(BUILDING);
}

bool TW00500::OpenViewStartMove(Observers::INotification* note) {
    if (!NoteBodyIs(note, MapNew::View::SelectBattleTypeView::PREFAB_PATH))
        return false;
    Clear();
    Invisible();
    return true;
}

bool TW00500::OnLoadedChapter(Observers::INotification*) {
    if (!Ended())
        StartCoroutine(OpenedSelectChapterViewCoroutine(), "OpenedSelectChapterViewCoroutine");
    return true;
}

Engine::Task TW00500::OpenedSelectChapterViewCoroutine() {
    Leave(80300101);
    Clear();
    Invisible();
    co_await Engine::EndOfFrame();
    Point(NewestStage(), Engine::Vector2{0, 80});
}

bool TW00500::OpenedChapterInfoDetailView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    Leave(80300102);
    StartCoroutine(OpenedChapterInfoDetailViewCoroutine(), "OpenedChapterInfoDetailViewCoroutine");
    return true;
}

Engine::Task TW00500::OpenedChapterInfoDetailViewCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    using Detail = MapNew::View::ChapterInfoDetailView;
    Detail* detail = OpenedView<Detail>(Detail::m_strPrefabPath);
    if (!detail)
        co_return;
    detail->TutorialHideIndicator();
    if (SortieCount() >= 2) {
        Point(ParentOf(detail->m_lbFight.get()));
        co_return;
    }
    Engine::SceneObject* holder = ParentOf(detail->m_lbSetHero.get());
    Engine::SceneObject* button = holder ? holder->parent() : nullptr;
    Point(button);
    Talk(SET_HEROES_TALK, Engine::Vector3{-100, -20, 0});
}

void TW00500::EnterBattleHandler() {
    if (Ended())
        return;
    Leave(80300103);
    End();
}

// --- 600

void TW00600::Start() {
    if (!StageOpen(0)) {
        Report();
        End();
        return;
    }
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        proxy->newHandMustComboSkill = false;
    if (IsViewOpen(Game::GameController::BATTLE_VIEW)) {
        Observers::Notification open(Game::GameController::BATTLE_VIEW, {}, std::string("open"));
        OpenedBattleView(&open);
    } else {
        Observe(Game::GameController::BATTLE_VIEW, &TW00600::OpenedBattleView);
    }
    Observe(Battle::View::BattleResultView::PrefabPath, &TW00600::OpenedBattleResultView);
    HookDaZhao();
    HookBattleEnd();
}

bool TW00600::OpenedBattleView(Observers::INotification* note) {
    if (!IsOpen(note))
        return true;
    Mask(false);
    // A battle set up after the step began: its delegates exist now.
    HookDaZhao();
    HookBattleEnd();
    return true;
}

void TW00600::PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) {
    UltimateReleased(soldier, 80300104, 80300105);
}

void TW00600::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    Leave(80300106);
    Report();
    Clear();
    Talk(0, {});
}

bool TW00600::OpenedBattleResultView(Observers::INotification* note) {
    if (IsOpen(note)) {
        Mask(false);
    } else if (IsClose(note) && !Ended()) {
        Leave(80300107);
        Mask(true);
        Invisible();
        End();
    }
    return true;
}

// --- 700

void TW00700::Start() {
    WhenMainScreenOpens(&TW00700::OpenedMainUIView);
    Observe(Task::View::TaskView::PATH, &TW00700::OpenedTaskView);
    Observe(GET_AWARD_VIEW, &TW00700::OpenedGetAwardView);
    Observe(NewHandController::NEW_HAND_OPEN_MAIN_UI_SUB_MENU, &TW00700::OpenedSubMenu);
}

bool TW00700::OpenedMainUIView(Observers::INotification* note) {
    if (Ended())
        return true;
    EnsureOverlay();
    Mask(true);
    if (!IsOpen(note))
        return true;
    const Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
    auto task = tasks ? tasks->GetTask(TASK) : nullptr;
    if (!task || !task->isComplete) {
        Report();
        End();
        return false;
    }
    Leave(80300108);
    Clear();
    Point(TaskShortcut(), Engine::Vector2{0, -20});
    Talk(TALK, Engine::Vector3{-100, 90, 0});
    return true;
}

bool TW00700::OpenedSubMenu(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    Clear();
    Point(MainScreenWidget(&MainUI::MainUIView::btnTask));
    Talk(TALK, Engine::Vector3{-100, 90, 0});
    Leave(80400101);
    return true;
}

bool TW00700::OpenedTaskView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Leave(80400102);
        StartCoroutine(OpenedTaskViewCoroutine(), "OpenedTaskViewCoroutine");
    } else if (IsClose(note)) {
        Leave(80400104);
        Clear();
        End();
    }
    return true;
}

Engine::Task TW00700::OpenedTaskViewCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    using Window = Task::View::TaskView;
    Window* window = OpenedView<Window>(Window::PATH);
    Engine::UIGrid* grid = window && !window->grid.empty() ? window->grid.front().get() : nullptr;
    if (!grid || grid->gameObject()->childCount() == 0)
        co_return;
    Engine::SceneObject* row = grid->gameObject()->GetChild(0);
    // The list must not scroll away from the row the prompt points at.
    if (auto* drag = row->GetComponent<Engine::UIDragScrollView>())
        drag->enabled(false);
    Point(row);
    Talk(ROW_TALK, Engine::Vector3{-200, 20, 0});
}

bool TW00700::OpenedGetAwardView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        Leave(80400103);
        Clear();
        Mask(false);
        CancelInvoke("GetAwardViewAutoClose");
        Invoke("GetAwardViewAutoClose", 2, [] { GetAwardViewAutoClose(); });
    } else if (IsClose(note)) {
        Mask(true);
        Leave(80400104);
        Clear();
        End();
    }
    return true;
}

void TW00700::GetAwardViewAutoClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(GET_AWARD_VIEW);
}

// --- 800

std::shared_ptr<Hero::Model::HeroInfo> TW00800::MainHero() const {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    return heroes && SPECIFIC_HERO_ID != 0 ? heroes->GetHeroByDataID(static_cast<uint32_t>(SPECIFIC_HERO_ID))
                                           : nullptr;
}

void TW00800::Start() {
    SPECIFIC_HERO_ID = UI::GameUtil::GetMainHeroId();
    auto hero = MainHero();
    if (!hero || hero->level >= TARGET_LEVEL) {
        End();
        return;
    }
    WhenMainScreenOpens(&TW00800::OpenedMainUIView);
    Observe(Hero::View::HeroArrangeView::PrefabPath, &TW00800::OpenedHeroArrangeView);
    Observe(NewHandController::NEW_HAND_REFRESHED_HERO_ARRANGE_LIST, &TW00800::RefreshedArrangeHeroList);
    Observe(Hero::View::HeroDetailView::PrefabPath, &TW00800::OpenedHeroDetailView);
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setExpHandler.Add(this, &TW00800::SetExpHandler);
        heroes->setLevelHandler.Add(this, &TW00800::SetLevelHandler);
        m_heroHooked = true;
    }
}

void TW00800::OnDestroy() {
    if (m_heroHooked)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
            heroes->setExpHandler.Remove(this, &TW00800::SetExpHandler);
            heroes->setLevelHandler.Remove(this, &TW00800::SetLevelHandler);
        }
    m_heroHooked = false;
    TWStep::OnDestroy();
}

bool TW00800::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Ended())
        return true;
    EnsureOverlay();
    Clear();
    Talk(TALK, Engine::Vector3{-120, 0, 0});
    PlayStory1Comp();
    return true;
}

void TW00800::PlayStory1Comp() {
    Clear();
    Point(MainScreenWidget(&MainUI::MainUIView::btnHero));
}

bool TW00800::RefreshedArrangeHeroList(Observers::INotification*) {
    if (refreshed || Ended())
        return true;
    refreshed = true;
    StartCoroutine(OpenedHeroArrangeViewCoroutine(), "OpenedHeroArrangeViewCoroutine");
    Leave(80500101);
    return true;
}

Engine::Task TW00800::OpenedHeroArrangeViewCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    co_await Engine::WaitSeconds(1);
    using Screen = Hero::View::HeroArrangeView;
    Screen* screen = OpenedView<Screen>(Screen::PrefabPath);
    Engine::SceneObject* avatar = screen ? screen->GetSpecificPosition(0) : nullptr;
    auto* icon = avatar ? avatar->GetComponent<Hero::View::HeroArrangeAvatarView>() : nullptr;
    if (icon && icon->selectFrame && icon->selectFrame->activeSelf()) {
        HeroArrangeViewChangeHero(nullptr);
        co_return;
    }
    Observe(NewHandController::NEW_HAND_HERO_ARRANGE_VIEW_CHANGE_HERO, &TW00800::HeroArrangeViewChangeHero);
    Clear();
    Point(avatar);
}

bool TW00800::HeroArrangeViewChangeHero(Observers::INotification*) {
    StopObserving(NewHandController::NEW_HAND_HERO_ARRANGE_VIEW_CHANGE_HERO,
                  &TW00800::HeroArrangeViewChangeHero);
    Leave(80500102);
    StartCoroutine(OpenedHeroDetailViewCoroutine(), "OpenedHeroDetailViewCoroutine");
    Leave(80500103);
    return true;
}

Engine::Task TW00800::OpenedHeroDetailViewCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    using Screen = Hero::View::HeroArrangeView;
    Screen* screen = OpenedView<Screen>(Screen::PrefabPath);
    if (!screen || screen->toggleList.size() < 2 || !screen->toggleList[1])
        co_return;
    co_await PointAtTabCopy(screen->toggleList[1]->gameObject(),
                            [this] { HeroDetailViewChangeTagHandler(); });
}

void TW00800::HeroDetailViewChangeTagHandler() {
    StartCoroutine(HeroDetailViewChangeTagCoroutine(), "HeroDetailViewChangeTagCoroutine");
}

void TW00800::PointAtFirstExpItem() {
    using Screen = Hero::View::HeroArrangeView;
    Screen* screen = OpenedView<Screen>(Screen::PrefabPath);
    if (!screen || screen->contentList.size() < 2 || !screen->contentList[1])
        return;
    auto* train = screen->contentList[1]->GetComponent<Hero::View::HeroViewTrain>();
    if (!train || train->HeroViewTrainItemList().empty() || !train->HeroViewTrainItemList().front())
        return;
    Point(train->HeroViewTrainItemList().front()->iconRoot.get(), Engine::Vector2{-10, 0});
}

Engine::Task TW00800::HeroDetailViewChangeTagCoroutine() {
    Clear();
    Leave(80500104);
    using Screen = Hero::View::HeroArrangeView;
    if (Screen* screen = OpenedView<Screen>(Screen::PrefabPath);
        screen && screen->toggleList.size() > 1 && screen->toggleList[1]) {
        screen->toggleList[1]->value(true);
        screen->ClickToggleHandler(screen->toggleList[1].get());
    }
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    PointAtFirstExpItem();
    Talk(ITEM_TALK, Engine::Vector3{-324, 45, 0});
}

void TW00800::SetExpHandler(uint64_t guid, uint32_t, uint32_t) {
    auto hero = MainHero();
    if (!hero || hero->guid != guid)
        return;
    StopCoroutine("SetExpHandlerCoroutine");
    StartCoroutine(SetExpHandlerCoroutine(), "SetExpHandlerCoroutine");
}

void TW00800::SetLevelHandler(uint64_t guid, uint32_t, uint32_t,
                              std::shared_ptr<const Hero::Model::HeroInfo>) {
    SetExpHandler(guid, 0, 0);
}

Engine::Task TW00800::SetExpHandlerCoroutine() {
    co_await Engine::EndOfFrame();
    Clear();
    auto hero = MainHero();
    if (hero && hero->level < TARGET_LEVEL) {
        co_await Engine::NextFrame();
        PointAtFirstExpItem();
        co_return;
    }
    Report();
    PlayStory2Comp();
}

void TW00800::PlayStory2Comp() {
    Leave(80500105);
    Clear();
    Point(HeroArrangeCloseButton());
}

bool TW00800::OpenedHeroDetailView(Observers::INotification* note) {
    if (Ended())
        return true;
    if (IsOpen(note)) {
        StartCoroutine(OpenedHeroDetailViewCoroutine(), "OpenedHeroDetailViewCoroutine");
        Leave(80500103);
        return true;
    }
    Clear();
    Point(HeroArrangeCloseButton());
    Leave(80500106);
    return true;
}

bool TW00800::OpenedHeroArrangeView(Observers::INotification* note) {
    if (!IsClose(note) || Ended())
        return true;
    Report();
    End(80500107);
    return true;
}

}  // namespace Zel::NewHand::Controller
