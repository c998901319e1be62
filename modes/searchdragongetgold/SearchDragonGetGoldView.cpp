/*
 * Draws the dragon search screen: the chapter list, the current step, and the panels for a rival,
 * a trap and the boss. Clicks go to the proxy or controller, and the answers come back through the
 * proxy's events, which play an animation or close a panel. Those paths meet in RefreshInfo, which
 * rereads the proxy, picks the panel and lifts the mask that NextHandler raised. resListDrop
 * carries rewards from an answer to the moment they are shown, and _doneEventPlay tells a closing
 * panel to leave the refresh to the step animation.
 */
#include "modes/searchdragongetgold/SearchDragonGetGoldView.h"

#include <algorithm>
#include <charconv>

#include "battle/BattleProxy.h"
#include "battle/MapData.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "items/rewards/GetAwardController.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldController.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldProxy.h"
#include "social/friend/FriendController.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/component/RewardShowView.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::SearchDragonGetGold::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ESearchDragonEventType;
using Model::SearchDragonGetGoldProxy;
using Model::XunLongData;
using Model::XunLongEventData;
namespace P = Zel::Protocol;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::LabelText;
using UI::ViewParts::Part;
using UI::ViewParts::Show;
SearchDragonGetGoldProxy* Proxy() {
    return SearchDragonGetGoldProxy::Instance();
}
Controller::SearchDragonGetGoldController* Control() {
    return Controller::SearchDragonGetGoldController::Instance();
}
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
// Cards and panels hold no pointer to the screen; they find it by walking up from their own
// object, so they must sit below it in the scene tree.
SearchDragonGetGoldView* Screen(Engine::Component* part) {
    return part && part->gameObject() ? part->gameObject()->GetComponentInParent<SearchDragonGetGoldView>()
                                      : nullptr;
}
void SetFigure(Engine::SceneObject* root, std::string_view path, uint32_t heroId) {
    auto* figure = Part<Engine::UITexture>(root, path);
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    // A hero without a half body clears the figure: a reused panel must not keep the last one's picture.
    if (figure && row)
        Hero::Model::ShowHeroBodyMat(figure, row.get());
}
// A float's default text: the shortest that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the returned end. A value
    // of 50 becomes "50", without decimals.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
}  // namespace

// --- chapter cards

void ChapterTemplateView::Awake() {
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
}

// The chapter id is kept for Click. A masked card is greyed, covered by its mask and shows no
// progress text, whatever progress was passed in.
void ChapterTemplateView::SetInfo(uint32_t chapterId, const std::string& picture, uint32_t nameWord,
                                  const std::string& progress, bool masked) {
    Engine::SceneObject* self = gameObject();
    m_chapterId = chapterId;
    m_masked = masked;
    if (auto* bg = Part<Engine::UITexture>(self, "bg")) {
        bg->mainTexture("texture/" + std::string(Game::CSVCells::Trim(picture)));
        bg->color(masked ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor);
    }
    Label(self, "name", Language::GetLanguageById(nameWord));
    Label(self, "progress", masked ? std::string() : Language::GetLanguageById(10100590, progress));
    Show(self, "mask", masked);
}

void ChapterTemplateView::Click() {
    // Locked cards report their clicks too; refusing them is left to the screen's
    // ClickChapterHandler.
    if (SearchDragonGetGoldView* view = Screen(this))
        view->ClickChapterHandler(m_chapterId);
}

std::string ChapterTemplateView::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

// --- chapter list

std::vector<ChapterTemplateView*> SearchDragonMainView::Cards() const {
    std::vector<ChapterTemplateView*> out;
    // Cards are filled in the order of the list's children, and children without the card
    // component are passed over.
    if (Engine::SceneObject* list = gameObject()->Find("cards"))
        for (const auto& child : list->children())
            if (auto* card = child->GetComponent<ChapterTemplateView>())
                out.push_back(card);
    return out;
}

void SearchDragonMainView::Init() {
    const std::vector<ChapterTemplateView*> cards = Cards();
    // Every card is hidden first, so those left over when there are fewer chapters than cards stay
    // hidden.
    for (auto* card : cards) card->gameObject()->SetActive(false);
    SearchDragonGetGoldProxy* proxy = Proxy();
    if (!proxy)
        return;
    size_t i = 0;
    for (const auto& [chapterId, rows] : XunLongData::XunLongChapterDic()) {
        // Chapters beyond the number of cards in the layout are not shown. One without rows uses
        // up no card, since i grows only after a card has been filled.
        if (i >= cards.size())
            break;
        if (rows.empty())
            continue;
        const auto& first = rows.front();
        const uint32_t max = proxy->MaxSearchDragonID();
        // Chapters below the highest open one keep these defaults, complete and unmasked. Those
        // above it become 0 and masked.
        std::string progress = "100";
        bool masked = false;
        if (chapterId == max) {
            const uint32_t step = proxy->CurrSearchDragonStep();
            // Steps before the current one count as done: step 3 of 4 rows gives 2 / 4 * 100 = 50.
            // The check for step 0 comes first because the subtraction is unsigned and would wrap
            // to a huge number.
            const float share =
                step < 1 ? 0.0f : static_cast<float>(step - 1) / static_cast<float>(rows.size()) * 100.0f;
            progress = FloatText(share);
        } else if (chapterId > max) {
            progress = "0";
            masked = true;
        }
        cards[i]->gameObject()->SetActive(true);
        cards[i]->SetInfo(first->xunlongID, first->mapicon_2, first->nameWordId, progress, masked);
        ++i;
    }
}

// --- event panels

void SearchDragonPanel::TakeTween() {
    // Called from each panel's Awake, before any PlayFinsh. The tween is switched off so that it
    // waits for PlayFinsh, and its end is tied to Finished.
    m_tween = gameObject()->GetComponent<Engine::TweenScale>();
    if (Engine::TweenScale* tween = m_tween.get()) {
        tween->enabled(false);
        tween->AddOnFinished([this] { Finished(); }, this);
    }
}

// Starts closing the panel. With or without a tween the end is Finished, which is what lets the
// screen go on; a path that skipped it would leave the screen waiting.
void SearchDragonPanel::PlayFinsh() {
    m_closing = true;
    if (Engine::TweenScale* tween = m_tween.get()) {
        tween->enabled(true);
        // Panels are reused, so the tween may still stand at its end from the last closing and has
        // to be rewound.
        tween->ResetToBeginning();
        tween->PlayForward();
        return;
    }
    // A layout without the tween still closes on the same beat.
    Invoke("CloseFinished", CloseSeconds, [this] { Finished(); });
}

void SearchDragonPanel::Finished() {
    m_closing = false;
    if (SearchDragonGetGoldView* view = Screen(this))
        view->EventFinisHandler(this);
}

void SearchDragonPlayerView::Awake() {
    TakeTween();
    RegisterMessage("GetFriendHandler", [this](const Engine::MessageArg&) { GetFriendHandler(); });
    RegisterMessage("FightToPlayer", [this](const Engine::MessageArg&) { FightToPlayer(); });
}

void SearchDragonPlayerView::Init(const P::ClientBattlePlayer& rival) {
    Engine::SceneObject* self = gameObject();
    // A rival with neither name nor id is the cleared value that Enemy() returns when none is
    // pending. The panel then keeps its present contents.
    if (!rival.has_charname() && !rival.has_charid())
        return;
    m_charId = rival.charid();
    // GetFriendHandler hides this button, so a reused panel has to bring it back for the next
    // rival.
    Show(self, "btnFriend", true);
    Show(self, "cost", false);
    Label(self, "name", rival.charname());
    Label(self, "level", Language::GetLanguageById(14900009, rival.charlevel()));
    Label(self, "guild", Language::GetLanguageById(14900010, rival.guild_name()));
    Label(self, "power", Language::GetLanguageById(14900011, rival.effect64()));
    Label(self, "btnFriend/label", Language::GetLanguageById(14900007));
    Label(self, "btnFight/label", Language::GetLanguageById(14900008));
    // The first hero of the rival's line-up stands for the whole side; an empty line-up leaves the
    // figure alone.
    if (rival.hero_size() > 0)
        SetFigure(self, "figure", rival.hero(0).templateid());
}

void SearchDragonPlayerView::GetFriendHandler() {
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->RequestAddFriendById(m_charId);
    // Hidden right after the click, so one filling of the panel allows one friend request.
    Show(gameObject(), "btnFriend", false);
}

void SearchDragonPlayerView::FightToPlayer() {
    if (SearchDragonGetGoldProxy* proxy = Proxy())
        proxy->PlayerBattle(proxy->My(), {}, false, 0);
}

void SearchDragonGearView::Awake() {
    TakeTween();
    RegisterMessage("RunAwayHandler", [this](const Engine::MessageArg&) { RunAwayHandler(); });
    RegisterMessage("FightHandler", [this](const Engine::MessageArg&) { FightHandler(); });
}

void SearchDragonGearView::Init(std::shared_ptr<const Model::XunLongEventData> event) {
    Engine::SceneObject* self = gameObject();
    if (!event)
        return;
    Label(self, "btnRun/label", Language::GetLanguageById(14900012));
    Label(self, "btnFight/label", Language::GetLanguageById(14900013));
    Label(self, "desc", Language::GetLanguageById(event->chatid));
    if (auto* picture = Part<Engine::UITexture>(self, "picture"))
        picture->mainTexture("texture/" + event->iconString);
    // The needed resource decides the layout: an event that asks for none hides the cost and the
    // fight button and leaves running away as the choice.
    const bool needsKey = !event->needRes.empty();
    Show(self, "cost", needsKey);
    Show(self, "costLabel", needsKey);
    Show(self, "btnFight", needsKey);
    if (!needsKey)
        return;
    // Just the first needed resource is shown, even if the row lists more.
    const Game::GameResData& key = event->needRes.front();
    // The icon is created and set up once, then reused; later calls only give it new data.
    // Creating it on each Init would stack icons under the cost object.
    if (!m_keyIcon)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(self->Find("cost"), true)) {
            icon->isEnabledCollider = true;
            icon->isShowTip = true;
            icon->Scale(KeyIconSize);
            m_keyIcon = icon;
        }
    if (UI::GameResBigView* icon = m_keyIcon.get())
        icon->GameResData(key);
    // The text takes two numbers: the amount the event asks for and the count looked up for that
    // same resource.
    Label(self, "costLabel",
          Language::GetLanguageById(14900014, key.count, UI::GameResUtil::GetGameResCount(key, true)));
}

// Choice 2 is sent for running away and 1 for fighting. No battle is started in either case, so
// the win flag is simply true. The panel stays open until the server's answer reaches
// DoEventCallBackHandler, which closes it.
void SearchDragonGearView::RunAwayHandler() {
    if (auto* c = Control(); c && Proxy())
        c->DoGetSearchEventDone(Proxy()->CurrSearchID(), 2, true, false);
}

void SearchDragonGearView::FightHandler() {
    if (auto* c = Control(); c && Proxy())
        c->DoGetSearchEventDone(Proxy()->CurrSearchID(), 1, true, false);
}

void SearchGragonBossView::Awake() {
    TakeTween();
    RegisterMessage("FightHandler", [this](const Engine::MessageArg&) { FightHandler(); });
}

void SearchGragonBossView::Init(std::shared_ptr<const Model::XunLongData> step) {
    Engine::SceneObject* self = gameObject();
    if (!step)
        return;
    SetFigure(self, "figure", step->bossid);
    Label(self, "btnBack/label", Language::GetLanguageById(10140023));
    Label(self, "btnFight/label", Language::GetLanguageById(14900015));
    auto map = MapNew::Model::MapData::GetMapData(step->mapId);
    // Remembered for FightHandler: without a map the figure and button texts are still set, but
    // the fight button does nothing.
    m_hasMap = map != nullptr;
    if (!map)
        return;
    Label(self, "bossName", Language::GetLanguageById(map->bossNameUIWord));
    Label(self, "speech", Language::GetLanguageById(step->bossSoryWordId));
}

void SearchGragonBossView::FightHandler() {
    SearchDragonGetGoldProxy* proxy = Proxy();
    // The rewards are left empty here. BossBattle looks up the chapter and step itself, from the
    // proxy's current state.
    if (m_hasMap && proxy)
        proxy->BossBattle(proxy->My(), {}, false, 0);
}

// --- the screen

void SearchDragonGetGoldView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    // Opened while a battle still runs means opened by the battle's result: closing it goes home.
    whenExitLoadHome = Battle::Model::BattleProxy::instance != nullptr;
    Engine::SceneObject* self = gameObject();
    Label(self, "core/title", Language::GetLanguageById(14900001));
    Label(self, "core/btnShop/label", Language::GetLanguageById(14900004));
    Label(self, "core/btnNext/label", Language::GetLanguageById(14900005));
    Label(self, "core/btnReward/label", Language::GetLanguageById(14900020));
    // Parts are looked up by path once and kept. A path missing from the layout gives null, which
    // is why the later uses test each part first.
    nextBtnGo = self->Find("core/btnNext");
    topSliderBarGo = self->Find("core/topSliderBar");
    taskGo = self->Find("core/task");
    bossGo = self->Find("core/boss");
    bossLable = Part<Engine::UILabel>(self, "core/boss/label");
    ani = Part<Engine::Animator>(self, "core/bg");
    bravePoint = Part<Engine::UILabel>(self, "core/bravePoint");
    actionPoint = Part<Engine::UILabel>(self, "core/actionPoint");
    fightPoint = Part<Engine::UILabel>(self, "core/fightPoint");
    actionPointRecoverTime = Part<Engine::UILabel>(self, "core/actionPointRecoverTime");
    fightPointRecoverTime = Part<Engine::UILabel>(self, "core/fightPointRecoverTime");
    progressSlider = Part<Engine::UIProgressBar>(self, "core/topSliderBar/progressSlider");
    progressValueTitile = Part<Engine::UILabel>(self, "core/topSliderBar/progressValueTitile");
    nameAndLevle = Part<Engine::UILabel>(self, "core/nameAndLevle");
    bossSprite = Part<Engine::UISprite>(self, "core/boss/bossSprite");
    mask = self->Find("core/mask");
    mainView = Part<SearchDragonMainView>(self, "core/main");
    playerView = Part<SearchDragonPlayerView>(self, "core/player");
    gearView = Part<SearchDragonGearView>(self, "core/gear");
    bossView = Part<SearchGragonBossView>(self, "core/bossPanel");
    if (Engine::UILabel* label = bossLable.get())
        label->text(Language::GetLanguageById(14900003));
    RegisterMessage("NextHandler", [this](const Engine::MessageArg&) { NextHandler(); });
    RegisterMessage("ClickBossHandler", [this](const Engine::MessageArg&) { ClickBossHandler(); });
    RegisterMessage("ClickRewardHandler", [this](const Engine::MessageArg&) { ClickRewardHandler(); });
    RegisterMessage("ClickShop", [this](const Engine::MessageArg&) { ClickShop(); });
    RegisterMessage("ReturnHandler", [this](const Engine::MessageArg&) { ReturnHandler(); });
    RegisterMessage("BossFinsh", [this](const Engine::MessageArg&) { BossFinsh(); });
    // The controller is looked up at each click, not when the message is registered, so the
    // handler holds no pointer that could go stale.
    RegisterMessage("ClickBuyMove", [](const Engine::MessageArg&) {
        if (auto* c = Control())
            c->ClickBuyMove();
    });
    RegisterMessage("ClickBuyFight", [](const Engine::MessageArg&) {
        if (auto* c = Control())
            c->ClickBuyFight();
    });
}

void SearchDragonGetGoldView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &SearchDragonGetGoldView::OnBaseRes);
    if (SearchDragonGetGoldProxy* proxy = Proxy()) {
        proxy->doneEventHandler.Add(this, &SearchDragonGetGoldView::DoEventCallBackHandler);
        proxy->goInfoHandler.Add(this, &SearchDragonGetGoldView::GoInfoHandler);
        proxy->newDayHandler.Add(this, &SearchDragonGetGoldView::NewDayHandler);
        proxy->refreshMaskHandler.Add(this, &SearchDragonGetGoldView::RefreshMaskHandler);
    }
    // Lets UnregisterDelegates return early for a screen that was never subscribed.
    m_subscribed = true;
}

void SearchDragonGetGoldView::UnregisterDelegates() {
    if (!m_subscribed)
        return;
    // The singletons are fetched again instead of being remembered, because either may already be
    // gone when the screen closes.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.RemoveAll(this);
    if (SearchDragonGetGoldProxy* proxy = Proxy()) {
        proxy->doneEventHandler.RemoveAll(this);
        proxy->goInfoHandler.RemoveAll(this);
        proxy->newDayHandler.RemoveAll(this);
        proxy->refreshMaskHandler.RemoveAll(this);
    }
}

void SearchDragonGetGoldView::OnStartProc() {
    RestartCoroutine(RecoverCountdown(), "RecoverCountdown");
    // Init leaves the chapter list open, so the refresh below has to come after it to replace the
    // list with the current step.
    Init();
    // Back from a battle of this mode the shown step is drawn at once, as the result screen asks.
    if (whenExitLoadHome)
        RefreshInfo();
}

void SearchDragonGetGoldView::OnDestroy() {
    UI::BaseView::OnDestroy();
    UI::SoundMgr::PlayBG(Game::GameData::GetGameData().soundBgHome, true);
    // Going home is skipped while another battle is waiting to be entered, since loading the home
    // scene would get in its way.
    Game::GameController* gc = Game::GameController::Instance();
    if (whenExitLoadHome && gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

bool SearchDragonGetGoldView::Masked() const {
    return mask && mask->activeSelf();
}

std::string SearchDragonGetGoldView::Text(const char* path) const {
    return LabelText(gameObject(), path);
}

SearchDragonMainView* SearchDragonGetGoldView::MainView() const {
    return mainView.get();
}

// Redraws one counter. Resource kinds that this screen does not show fall through to the default,
// so OnBaseRes can pass on every change it hears of.
void SearchDragonGetGoldView::RefreshPoint(Game::EBaseResType type) {
    const Game::GameData& data = Game::GameData::GetGameData();
    switch (type) {
        case Game::EBaseResType::Courage:
            Label(bravePoint.get(), std::to_string(BaseRes(type)));
            break;
        case Game::EBaseResType::SearchDragonMovePoint:
            Label(actionPoint.get(), Language::GetLanguageById(14900019, BaseRes(type), data.tombMovePoint));
            break;
        case Game::EBaseResType::SearchDragonFightPoint:
            Label(fightPoint.get(), Language::GetLanguageById(10171004, BaseRes(type), data.tombFightPoint));
            break;
        default:
            break;
    }
}

void SearchDragonGetGoldView::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    RefreshPoint(type);
}

void SearchDragonGetGoldView::Init() {
    // The body runs once per screen; a repeated call must not throw the player back to the chapter
    // list.
    if (isInit)
        return;
    isInit = true;
    RefreshPoint(Game::EBaseResType::Courage);
    RefreshPoint(Game::EBaseResType::SearchDragonFightPoint);
    RefreshPoint(Game::EBaseResType::SearchDragonMovePoint);
    SearchDragonGetGoldProxy* proxy = Proxy();
    // The proxy outlives the screen, so a step that is still unfinished when the screen opens puts
    // the mask up again.
    RefreshMaskHandler(proxy && !proxy->goEventFinsh());
    OpenMain();
}

void SearchDragonGetGoldView::RefreshMaskHandler(bool show) {
    if (mask && mask->activeSelf() != show)
        mask->SetActive(show);
}

Engine::Task SearchDragonGetGoldView::RecoverCountdown() {
    while (true) {
        // The pause is a little shorter than a second so that the shown countdown does not
        // regularly skip one. The loop has no end of its own and runs until the coroutine is
        // stopped.
        co_await Engine::WaitSeconds(0.9);
        RefreshCountdowns();
    }
}

void SearchDragonGetGoldView::RefreshCountdowns() {
    SearchDragonGetGoldProxy* proxy = Proxy();
    if (!proxy)
        return;
    const Game::GameData& data = Game::GameData::GetGameData();
    // Returns an empty line when the points are full or the time is over. With a cap of 5, 5
    // points show nothing whatever the seconds say, while 3 points and 90 seconds left show those
    // 90 seconds.
    auto line = [](uint32_t points, uint32_t cap, int64_t seconds) {
        return points >= cap || seconds <= 0
                   ? std::string()
                   : Language::GetLanguageById(14900021, UI::TimeUtil::FormatTimeToHMS(seconds));
    };
    Label(actionPointRecoverTime.get(), line(BaseRes(Game::EBaseResType::SearchDragonMovePoint),
                                             data.tombMovePoint, proxy->ActionRecoverTime()));
    Label(fightPointRecoverTime.get(), line(BaseRes(Game::EBaseResType::SearchDragonFightPoint),
                                            data.tombFightPoint, proxy->FightRecoverTime()));
}

// At most one of the four panels is visible afterwards. Panel::None hides them all but still
// counts as a step view, so the next button, progress bar, task and boss remain on screen.
void SearchDragonGetGoldView::ShowPanels(Panel panel) {
    m_panel = panel;
    const std::pair<Engine::Component*, Panel> panels[] = {{mainView.get(), Panel::Main},
                                                           {playerView.get(), Panel::Player},
                                                           {gearView.get(), Panel::Gear},
                                                           {bossView.get(), Panel::Boss}};
    for (const auto& [part, which] : panels)
        if (part)
            Show(part->gameObject(), panel == which);
    // The step controls belong to every state except the chapter list.
    const bool step = panel != Panel::Main;
    for (Engine::SceneObject* part : {nextBtnGo.get(), topSliderBarGo.get(), taskGo.get(), bossGo.get()})
        if (part && part->activeSelf() != step)
            part->SetActive(step);
}

void SearchDragonGetGoldView::OpenMain() {
    ShowPanels(Panel::Main);
    // RefreshInfo puts a step's picture on this same background, so returning to the list has to
    // restore the default one.
    if (auto* bg = Part<Engine::UITexture>(gameObject(), "core/bg"))
        bg->mainTexture(std::string("texture/") + DefaultIconName);
    if (SearchDragonMainView* main = MainView())
        main->Init();
}

void SearchDragonGetGoldView::OpenPlayer() {
    ShowPanels(Panel::Player);
    if (auto* panel = playerView.get(); panel && Proxy())
        panel->Init(Proxy()->Enemy());
}

void SearchDragonGetGoldView::OpenGear() {
    ShowPanels(Panel::Gear);
    // The event row must already be in xled; RefreshInfo loads it before it opens this panel.
    if (auto* panel = gearView.get())
        panel->Init(xled);
}

void SearchDragonGetGoldView::OpenBoss() {
    ShowPanels(Panel::Boss);
    if (auto* panel = bossView.get())
        panel->Init(xlData);
}

void SearchDragonGetGoldView::RefreshInfo() {
    SearchDragonGetGoldProxy* proxy = Proxy();
    if (proxy)
        RefreshInfo(proxy->CurrSearchID(), proxy->CurrSearchDragonStep());
}

// Loads the step's row into xlData, which the boss, reward and music code reads later, then draws
// the progress. The id and step passed in select the row, while the progress itself comes from the
// proxy's current chapter.
void SearchDragonGetGoldView::SetChapterProgress(uint32_t chapterId, uint32_t step) {
    SearchDragonGetGoldProxy* proxy = Proxy();
    xlData = XunLongData::GetXunLongData(chapterId, step);
    if (!proxy)
        return;
    const uint32_t total = xlData ? xlData->total : 0;
    // Chapters below the highest open one are finished and read as full. In the highest one,
    // progress 30 of a total of 120 gives 0.25, shown as 25; the result is capped at 1, and the
    // percentage is cut to a whole number, so 1 of 3 shows 33.
    if (proxy->CurrSearchID() < proxy->MaxSearchDragonID())
        m_progress = 1.0f;
    else  // a row without a total reads as not started, never as a division by zero
        m_progress =
            total == 0 ? 0.0f : std::min(1.0f, static_cast<float>(proxy->CurrSearchDragonProgress()) / total);
    if (Engine::UIProgressBar* bar = progressSlider.get())
        bar->value(m_progress);
    Label(progressValueTitile.get(),
          Language::GetLanguageById(14900002, static_cast<int32_t>(m_progress * 100)));
    Label(nameAndLevle.get(),
          Language::GetLanguageById(14900006,
                                    xlData ? Language::GetLanguageById(xlData->nameWordId) : std::string(),
                                    proxy->CurrSearchDragonStep()));
}

// Redraws the step view from the proxy and ends the current step. Needs the proxy's current
// chapter to be set already, because the event, progress and boss state are all read from it.
void SearchDragonGetGoldView::RefreshInfo(uint32_t chapterId, uint32_t step) {
    SearchDragonGetGoldProxy* proxy = Proxy();
    if (!proxy)
        return;
    // Read anew on each refresh: no pending event leaves xled null and the kind Null, which leads
    // to the bare step view below.
    xled = XunLongEventData::GetXunLongEventData(proxy->CurrEvent());
    eventCurrType = xled ? xled->eventType : ESearchDragonEventType::Null;
    SetChapterProgress(chapterId, step);
    RefreshPoint(Game::EBaseResType::Courage);
    if (xlData)
        if (auto* bg = Part<Engine::UITexture>(gameObject(), "core/bg"))
            bg->mainTexture("texture/" + xlData->mapicon_1);
    if (xled) {
        UI::SoundMgr::PlayEff(gameObject(), xled->effect);
        if (eventCurrType == ESearchDragonEventType::Trap)
            OpenGear();
        else if (eventCurrType == ESearchDragonEventType::Player)
            OpenPlayer();
    } else {
        ShowPanels(Panel::None);
    }
    // The boss opens when the step's row exists, the chapter is the highest open one and the
    // progress has reached the row's total. With a total of 100, progress 99 keeps it grey and 100
    // gives it normal colours.
    m_bossLocked = !xlData || proxy->CurrSearchID() < proxy->MaxSearchDragonID() ||
                   proxy->CurrSearchDragonProgress() < xlData->total;
    const Engine::Color tint = m_bossLocked ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor;
    if (Engine::UISprite* picture = bossSprite.get())
        picture->color(tint);
    if (Engine::UILabel* label = bossLable.get())
        label->color(tint);
    // The row is copied into the callback, so a change of chapter during the one-second delay
    // cannot alter which boss is announced. It is not null here, as a missing row counts as
    // locked.
    if (!m_bossLocked)
        Invoke("OpenBossNotice", 1.0f, [step = xlData] {
            if (openBossNotice)
                openBossNotice(step);
            else
                MDebug::Log("search dragon: the boss of step " + std::to_string(step->id) +
                            " awaits; no notice was shown");
        });
    // Both flags are reset at the end, when the new state is drawn. Setting goEventFinsh to true
    // lifts the mask and lets NextHandler send again, so each path that begins with a search has
    // to arrive here.
    _doneEventPlay = false;
    proxy->goEventFinsh(true);
}

void SearchDragonGetGoldView::ClickChapterHandler(uint32_t chapterId) {
    SearchDragonGetGoldProxy* proxy = Proxy();
    if (!proxy)
        return;
    // The highest open chapter itself may be entered; only those above it are refused with a
    // message.
    if (chapterId > proxy->MaxSearchDragonID()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14900016));
        return;
    }
    // Must come before the step is read, because CurrSearchDragonStep() answers for the current
    // chapter.
    proxy->CurrSearchID(chapterId);
    RefreshInfo(chapterId, proxy->CurrSearchDragonStep());
    if (xlData)
        UI::SoundMgr::PlayBG(xlData->bgm, true);
}

void SearchDragonGetGoldView::ClickBossHandler() {
    SearchDragonGetGoldProxy* proxy = Proxy();
    if (!proxy)
        return;
    // Tests the same conditions as the lock in RefreshInfo, but separately, so that each refusal
    // has its own message: one for a full step in a chapter below the highest, another for a step
    // whose progress is short of its total.
    const bool reached = xlData && proxy->CurrSearchDragonProgress() >= xlData->total;
    if (reached && proxy->CurrSearchID() >= proxy->MaxSearchDragonID())
        OpenBoss();
    else if (reached)
        UI::Alert::FlyWordErr(Language::GetLanguageById(14900026));
    else
        UI::Alert::FlyWordErr(Language::GetLanguageById(14900018));
}

void SearchDragonGetGoldView::ClickRewardHandler() {
    if (!xlData)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* preview = ui->Open<UI::RewardShowView>(UI::RewardShowView::PATH))
            preview->RefreshPreviewList(xlData->rewardList);
}

void SearchDragonGetGoldView::ClickShop() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::SearchDragonShop, 0);
}

void SearchDragonGetGoldView::NextHandler() {
    SearchDragonGetGoldProxy* proxy = Proxy();
    // goEventFinsh works as a gate: it closes before the request is sent and opens again in
    // RefreshInfo, so a second click in between sends nothing. Closing it also raises the mask
    // through refreshMaskHandler.
    if (!proxy || !proxy->goEventFinsh())
        return;
    proxy->goEventFinsh(false);
    if (auto* c = Control())
        c->DoGetSearchNextInfo(proxy->CurrSearchID());
}

// Shows the waiting rewards and empties the list, so a second call before the next answer shows
// nothing twice.
void SearchDragonGetGoldView::GetReward() {
    if (resListDrop.empty())
        return;
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(resListDrop);
    resListDrop.clear();
}

void SearchDragonGetGoldView::GoInfoHandler(const std::vector<Game::GameResData>& rewards, bool passed) {
    resListDrop = rewards;
    if (passed) {
        // Set before the panel starts to close, because EventFinisHandler reads it when the
        // closing ends. Otherwise it would show the rewards and refresh in the middle of the step
        // animation.
        _doneEventPlay = true;
        if (auto* panel = playerView.get())
            panel->PlayFinsh();
    }
    RestartCoroutine(StepAnimation(), "StepAnimation");
}

void SearchDragonGetGoldView::PlayTrigger() {
    // Counts the calls, whether or not the layout has an animator.
    ++m_triggers;
    if (Engine::Animator* animator = ani.get())
        animator->SetTrigger(PlayTriggerName);
}

Engine::Task SearchDragonGetGoldView::StepAnimation() {
    // Copied into the coroutine so that the name stays valid across the waits below.
    const std::string next = Game::GameData::GetGameData().nextSound;
    // The whole run takes 0.6 + 1.5 + 1.5 = 3.6 seconds, or 5.1 with rewards to show. The refresh
    // comes last, so the mask stays up and the old step stays visible until then.
    co_await Engine::WaitSeconds(0.6);
    PlayTrigger();
    UI::SoundMgr::PlayEff(gameObject(), next);
    co_await Engine::WaitSeconds(1.5);
    PlayTrigger();
    UI::SoundMgr::PlayEff(gameObject(), next);
    co_await Engine::WaitSeconds(1.5);
    if (!resListDrop.empty()) {
        GetReward();
        co_await Engine::WaitSeconds(1.5);
    }
    RefreshInfo();
}

// Rival and trap results first close their panel, and EventFinisHandler then shows the rewards
// kept here. Other kinds have no panel to wait for, so the rewards appear at once and the refresh
// follows after 1.5 seconds.
void SearchDragonGetGoldView::DoEventCallBackHandler(const std::vector<Game::GameResData>& rewards,
                                                     ESearchDragonEventType type, bool) {
    resListDrop = rewards;
    if (type == ESearchDragonEventType::Player) {
        if (auto* panel = playerView.get())
            panel->PlayFinsh();
    } else if (type == ESearchDragonEventType::Trap) {
        if (auto* panel = gearView.get())
            panel->PlayFinsh();
    } else {
        GetReward();
        Invoke("RefreshInfo", 1.5f, [this] { RefreshInfo(); });
    }
}

void SearchDragonGetGoldView::BossFinsh() {
    // The proxy stored this list when the boss result arrived. It is copied before the panel
    // closes, because EventFinisHandler looks at resListDrop to choose between showing rewards and
    // refreshing straight away.
    if (SearchDragonGetGoldProxy* proxy = Proxy())
        resListDrop = proxy->bossRewardList;
    if (auto* panel = bossView.get())
        panel->PlayFinsh();
}

void SearchDragonGetGoldView::EventFinisHandler(SearchDragonPanel* panel) {
    if (panel && panel->gameObject()) {
        // The closing tween changes the scale, so it is set back to 1 once the panel is hidden;
        // the panel would otherwise reopen at the size the tween left.
        panel->gameObject()->SetActive(false);
        panel->gameObject()->localScale({1, 1, 1});
    }
    if (_doneEventPlay)
        return;  // the step animation goes on and refreshes at its end
    // Rewards get two seconds on screen before the step is redrawn; without any the redraw is
    // immediate.
    if (!resListDrop.empty()) {
        GetReward();
        Invoke("RefreshInfo", 2.0f, [this] { RefreshInfo(); });
    } else {
        RefreshInfo();
    }
}

}  // namespace Zel::SearchDragonGetGold::View
