/*
 * Runs the world boss's main screen: a row of boss buttons with live figures, the player's own
 * ranks and today's exploits, and the ways into the other world boss screens. SetInfo receives the
 * list of bosses and builds one button for each, which keeps its boss record and opens the detail
 * view on a click. Ranks and the reward reminder are never stored here; they are read afresh from
 * the proxies whenever an event or a new list calls for it. The view subscribes under its own
 * pointer and unsubscribes the same way. When it is destroyed it loads the home screen, unless a
 * battle is about to be entered.
 */
#include "modes/worldboss/WorldBossMainView.h"

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapController.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EMapSubType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroFigure.h"
#include "modes/worldboss/ExploitRewardProxy.h"
#include "modes/worldboss/WorldBossDetailView.h"
#include "modes/worldboss/WorldBossInfo.h"
#include "modes/worldboss/WorldBossLeaderboardController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "modes/worldboss/WorldBossUtil.h"
#include "modes/worldboss/WorldBossViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::WorldBoss::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::WorldBossLeaderboardProxy;
using Model::WorldBossProxy;

namespace {
constexpr const char* kGrid = "core/scrollView/grid";
// Lies beside the scroll view and not in the grid, so it survives the clearing that starts each
// SetInfo.
constexpr const char* kTemplate = "core/worldBossButtonViewPrefab";
constexpr const char* kNoBossBoard = "core/noWorldBossTipBoard";
constexpr const char* kReminder = "core/btnExploitReward/m_spriteHasExploitRewardToReceiveReminder";

// Rank 0 stands for not ranked and gets its own wording; rank 5 is written as 5 through the
// WordValue text.
std::string RankText(uint32_t rank) {
    return rank == 0 ? Language::GetLanguageById(WorldBossMainView::WordNotRanked)
                     : Language::GetLanguageById(WorldBossMainView::WordValue, rank);
}
}  // namespace

// Builds a boss's figure under root from the hero id alone. The result is null when root or the
// hero's data is missing, and may be null when the model cannot be made, so callers have to test
// it.
Battle::Soldier::SoldierInstance* CreateBossFigure(Engine::SceneObject* root,
                                                   Engine::SceneObject* panelObject, uint32_t heroId) {
    auto hero = Hero::Model::HeroInfo::GetMockInitHeroInfo(heroId);
    if (!root || !hero || !hero->data) {
        MDebug::LogWarning("world boss: no figure for hero " + std::to_string(heroId));
        return nullptr;
    }
    // The figure takes the sorting order of the panel it stands in, so that it is drawn at that
    // panel's level. Without a panel the order is 0.
    const Engine::UIPanel* panel = panelObject ? panelObject->GetComponent<Engine::UIPanel>() : nullptr;
    auto* figure =
        Hero::View::HeroFigure::CreateShowModel(root, panel ? panel->sortingOrder() : 0, hero, 0.4f);
    if (figure)
        figure->PlayAni("idle");
    return figure;
}

// --- the boss button

void WorldBossButtonView::Awake() {
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
    modelRootTran = gameObject()->Find("modelRootTran");
    labelDiscovererName = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("labelDiscovererName");
}

// Needs parentPanel to be set beforehand, because the figure takes its sorting order from it. The
// steps go from plain to demanding: the discoverer's name appears even if the boss has no data row
// or its figure cannot be built.
void WorldBossButtonView::SetInfo(std::shared_ptr<Model::WorldBossInfo> info) {
    _worldBossInfo = std::move(info);
    // Dropped before anything else, because the old figure is among the children cleared below.
    // Each early return then leaves a null pointer and not one to a destroyed figure.
    m_figure = nullptr;
    if (!_worldBossInfo)
        return;
    if (Engine::UILabel* label = labelDiscovererName.get())
        label->text(Language::GetLanguageById(WordDiscoverer, _worldBossInfo->discovererName));
    Engine::SceneObject* root = modelRootTran.get();
    ClearChildren(root);
    const Model::WorldBossData* row = _worldBossInfo->worldBossData.get();
    // Without the data row there is no hero id to build from. The record is already stored, so a
    // click still opens the detail view.
    if (!row)
        return;
    m_figure = CreateBossFigure(root, parentPanel.get(), row->heroID);
    if (!m_figure)
        return;
    if (Battle::View::SoldierHeadView* head = m_figure->SoldierHeadView()) {
        head->SoldierName(WorldBossUtil::GetWorldBossFullName(*row));
        head->ShowNameLabel(true);
        if (Engine::UILabel* name = head->nameLabel.get())
            name->color(WorldBossUtil::GetBossNameColor(row->bossType));
        // Lifted off the figure so the label is drawn in front of it.
        Engine::SceneObject* label = head->gameObject();
        // The shift is added to the current position. That does not pile up over repeated calls,
        // since each call makes a new figure with its own head view.
        label->localPosition(label->localPosition() + HeadLabelShift);
        head->ShowHpBar(true, true, true);
        // A maximum of 0 gives an empty bar and avoids dividing by zero. The casts make it a
        // floating division: 750 of 1000 gives 0.75, where whole numbers would give 0.
        head->SoldierHp(_worldBossInfo->maxHealth == 0
                            ? 0.0f
                            : static_cast<float>(static_cast<double>(_worldBossInfo->curHealth) /
                                                 static_cast<double>(_worldBossInfo->maxHealth)));
    }
}

void WorldBossButtonView::Click() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Opens the detail view only if there is both a UI manager and a boss to show. The record is
    // handed over as a shared pointer, so the detail view and this button look at the same one.
    if (auto* detail = ui && _worldBossInfo ? ui->Open<WorldBossDetailView>(DETAIL_VIEW) : nullptr)
        detail->SetInfo(_worldBossInfo);
}

// --- the main screen

void WorldBossMainView::InitFixedObjects() {
    // The names must match the messages sent by the screen's buttons; each one is passed on to the
    // method of the same name.
    RegisterMessage("ClickGoToNormalChapter",
                    [this](const Engine::MessageArg&) { ClickGoToNormalChapter(); });
    RegisterMessage("ClickExploitReward", [this](const Engine::MessageArg&) { ClickExploitReward(); });
    RegisterMessage("ClickBattleAchievementShop",
                    [this](const Engine::MessageArg&) { ClickBattleAchievementShop(); });
    RegisterMessage("ClickLeaderboard", [this](const Engine::MessageArg&) { ClickLeaderboard(); });
    RegisterMessage("ClickFriend", [this](const Engine::MessageArg&) { ClickFriend(); });
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
    Engine::SceneObject* self = gameObject();
    grid = self->Find(kGrid);
    worldBossButtonViewPrefab = self->Find(kTemplate);
    noWorldBossTipBoard = self->Find(kNoBossBoard);
    m_spriteHasExploitRewardToReceiveReminder = self->Find(kReminder);
    // Kept as a scene object because SetInfo gives it to each button as parentPanel, where the
    // UIPanel is looked up.
    scrollView = self->Find("core/scrollView");
    Engine::UIBinder p(self);
    // Wraps each looked-up label in a Ref.
    auto label = [&p](const char* path) {
        return Engine::Ref<Engine::UILabel>(p.TryGet<Engine::UILabel>(path));
    };
    labelTitle = label("core/labelTitle");
    labelMyExploitRanking = label("core/labelMyExploitRanking");
    labelSingleAttackRanking = label("core/labelSingleAttackRanking");
    labelTodayExploitInTotal = label("core/labelTodayExploitInTotal");
    // These three hold the changing numbers and get no text here; RefreshRanking writes them.
    labelMyExploitRankingValue = label("core/labelMyExploitRankingValue");
    labelSingleAttackRankingValue = label("core/labelSingleAttackRankingValue");
    labelTodayExploitInTotalValue = label("core/labelTodayExploitInTotalValue");
    noWorldBossTipLabel = label("core/noWorldBossTipBoard/noWorldBossTipLabel");
    goToNormalChapterLabel = label("core/noWorldBossTipBoard/btnGoToNormalChapter/goToNormalChapterLabel");
    labelExploitReward = label("core/btnExploitReward/labelExploitReward");
    labelBattleAchievementShop = label("core/btnShop/labelBattleAchievementShop");
    labelLeaderboard = label("core/btnLeaderboard/labelLeaderboard");
    labelFriend = label("core/btnFriend/labelFriend");
    textureHero = p.TryGet<Engine::UITexture>("core/textureHero");
    textureBG = p.TryGet<Engine::UITexture>("core/textureBG");
    using UI::ViewParts::Label;
    // Fixed captions, written once because they do not depend on the player or the bosses.
    Label(labelTitle, Language::GetLanguageById(WordTitle));
    Label(labelMyExploitRanking, Language::GetLanguageById(WordMyExploitRanking));
    Label(labelSingleAttackRanking, Language::GetLanguageById(WordSingleAttackRanking));
    Label(labelTodayExploitInTotal, Language::GetLanguageById(WordTodayExploit));
    Label(noWorldBossTipLabel, Language::GetLanguageById(WordNoBoss));
    Label(goToNormalChapterLabel, Language::GetLanguageById(WordGoToChapter));
    Label(labelExploitReward, Language::GetLanguageById(WordExploitReward));
    Label(labelBattleAchievementShop, Language::GetLanguageById(WordShop));
    Label(labelLeaderboard, Language::GetLanguageById(WordLeaderboard));
    Label(labelFriend, Language::GetLanguageById(WordFriend));
}

// Three sources can make the screen out of date: the change of day, a change in the exploit
// rewards and a rank reply. Each leads only to the parts it affects.
void WorldBossMainView::RegisterDelegates() {
    if (WorldBossProxy* proxy = WorldBossProxy::Instance())
        proxy->DailyRefreshHandler.Add(this, &WorldBossMainView::DailyRefresh);
    // The event's argument is not needed, since the reminder is worked out anew each time. The
    // lambda is added under this view as owner, which is how RemoveAll finds it.
    if (auto* rewards = Model::ExploitRewardProxy::Instance())
        rewards->updatedExploitRewardHandler.Add(this, [this](uint32_t) { RefreshReminder(); });
    if (auto* board = Controller::WorldBossLeaderboardController::Instance())
        board->refreshRankHandler.Add(this, &WorldBossMainView::RefreshRanking);
    m_subscribed = true;
}

// Each source is looked up again and tested, as it may be gone by the time the screen closes.
// Leaving a handler behind would let an event call into a destroyed view.
void WorldBossMainView::UnregisterDelegates() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (WorldBossProxy* proxy = WorldBossProxy::Instance())
        proxy->DailyRefreshHandler.RemoveAll(this);
    if (auto* rewards = Model::ExploitRewardProxy::Instance())
        rewards->updatedExploitRewardHandler.RemoveAll(this);
    if (auto* board = Controller::WorldBossLeaderboardController::Instance())
        board->refreshRankHandler.RemoveAll(this);
}

void WorldBossMainView::OnStartProc() {
    Hero::Model::ShowHeroBodyMat(textureHero.get(), HeroPicture);
    UI::SetLanguagePicture(textureBG.get(), "texture/panjun_bg");
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    // When the player's own boss is still to be shared, the share view opens on top of this one.
    // It comes after this screen's opening animation has been started.
    if (WorldBossProxy* proxy = WorldBossProxy::Instance(); proxy && proxy->ShouldShareMyBoss())
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(SHARE_VIEW);
    RefreshReminder();
}

void WorldBossMainView::OnDestroy() {
    // The base class cleans up first; after that the game may move on to another screen.
    UI::BaseView::OnDestroy();
    Game::GameController* gc = Game::GameController::Instance();
    // When a battle is about to be entered, that is where the game goes next, and loading home
    // would get in its way. Any other way of leaving this screen ends at home.
    if (gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

// Takes the whole list and not changes to it: the old buttons are cleared and new ones made. An
// empty list shows the notice board in place of buttons.
void WorldBossMainView::SetInfo(const std::vector<std::shared_ptr<Model::WorldBossInfo>>& list) {
    Engine::SceneObject* grid = this->grid.get();
    Engine::SceneObject* templ = worldBossButtonViewPrefab.get();
    ClearChildren(grid);
    Show(noWorldBossTipBoard.get(), list.empty());
    if (!list.empty() && grid && templ) {
        Engine::SceneObject* panel = scrollView.get();
        int k = 0;
        for (const auto& info : list) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, grid);
            row->name("boss" + std::to_string(k++));
            row->SetActive(true);
            if (auto* button = row->GetComponent<WorldBossButtonView>()) {
                // Has to come before SetInfo, which builds the figure at once and reads the panel
                // for its sorting order.
                button->parentPanel = panel;
                button->SetInfo(info);
            }
        }
        Show(templ, false);
        // Laid out once, after the last button has been added.
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
        // Sent only when there are bosses and after their buttons stand in the grid, so a listener
        // that calls Buttons finds them.
        if (auto* hub = Observers::Facade::Notifier())
            hub->SendNotification(REFRESHED_LIST);
    }
    // Outside the condition above, so ranks and reminder are brought up to date for an empty list
    // too.
    RefreshRanking();
    RefreshReminder();
}

// Collects the buttons in grid order and skips children without the component. The pointers are
// good only until the next SetInfo, which clears the grid, so callers should not keep them.
std::vector<WorldBossButtonView*> WorldBossMainView::Buttons() const {
    std::vector<WorldBossButtonView*> buttons;
    if (Engine::SceneObject* list = grid.get())
        for (const auto& child : list->children())
            if (auto* b = child->GetComponent<WorldBossButtonView>())
                buttons.push_back(b);
    return buttons;
}

// Copies what the leaderboard proxy holds at this moment and sends no request. Without the proxy
// the labels keep their last text.
void WorldBossMainView::RefreshRanking() {
    const WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance();
    if (!board)
        return;
    UI::ViewParts::Label(labelMyExploitRankingValue, RankText(board->myExploitRanking));
    UI::ViewParts::Label(labelSingleAttackRankingValue, RankText(board->myHarmRanking));
    // Unlike the ranks, the exploit total does not go through RankText: 0 is a normal value here
    // and is shown as a number.
    UI::ViewParts::Label(labelTodayExploitInTotalValue,
                         Language::GetLanguageById(WordValue, board->myExploitValue));
}

// Redraws the numbers and the reminder only; the boss buttons stay until SetInfo is called with a
// new list.
void WorldBossMainView::DailyRefresh() {
    RefreshRanking();
    RefreshReminder();
}

// With no proxy to ask, the reminder is hidden and does not keep its last state.
void WorldBossMainView::RefreshReminder() {
    const WorldBossProxy* proxy = WorldBossProxy::Instance();
    Show(m_spriteHasExploitRewardToReceiveReminder.get(), proxy && proxy->WorldBossExploitReminder());
}

// The chapter map is asked to open first, and then this screen closes itself by its own path. The
// closing does not depend on the map controller being there.
void WorldBossMainView::ClickGoToNormalChapter() {
    if (auto* map = MapNew::Controller::MapController::Instance())
        map->OpenChapter(Game::EMapSubType::Normal, 0, 0);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH, true);
}

void WorldBossMainView::ClickExploitReward() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(EXPLOIT_REWARD_VIEW);
}

void WorldBossMainView::ClickBattleAchievementShop() {
    // The shop belongs to another feature, so it is opened by its function type through the game
    // proxy and not by a view path as the neighbouring buttons do.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::RebelArmyShop);
}

void WorldBossMainView::ClickLeaderboard() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(LEADERBOARD_VIEW);
}

void WorldBossMainView::ClickFriend() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(FRIEND_VIEW);
}

void WorldBossMainView::ClickHelp() {
    UI::Alert::Help(HelpText);
}

}  // namespace Zel::WorldBoss::View
