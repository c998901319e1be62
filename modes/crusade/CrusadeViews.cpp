/*
 * Drives the expedition's screens from the state in CrusadeProxy and sends the player's choices to
 * CrusadeController. The crusade screen's Init asks for the opponents, RefreshStages fills the
 * cards, and a tap on the current card opens the defence screen, from which the fight starts.
 * After a win the card plays its chest and calls UpdateEffect, whose event brings the crusade
 * screen back to Init and, in an automatic fight, on to the next battle. The sweep result screen
 * adds a row per level reported to it and tells the proxy when it is destroyed.
 */
#include "modes/crusade/CrusadeViews.h"

#include <algorithm>

#include "campaign/map/ArrangeHeroMainView.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "hero/model/HeroColor.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetHeroView.h"
#include "items/tips/ResSystemTips.h"
#include "modes/crusade/CrusadeController.h"
#include "modes/rank/RankController.h"
#include "protocol/proto/enums.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/component/RewardCards.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/util/VipLevelDigits.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::Crusade::View {

using Controller::CrusadeController;
using GameBase::Language::Language;
using Model::CrusadeProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::LabelText;
using UI::ViewParts::Part;
using UI::ViewParts::Show;
using UI::ViewParts::Shown;
constexpr uint32_t ResetItem = 125021510;

std::string W(uint32_t id) {
    return Language::GetLanguageById(id);
}
Game::GameProxy* Game() {
    return Game::GameProxy::Instance();
}
// This and RefreshCount read 0 when there is no GameProxy, so the screens still draw, as for a
// player of VIP level 0 with no resets used.
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* g = Game();
    return g ? g->GetBaseRes(type) : 0;
}
uint32_t RefreshCount(Game::ERefershType type) {
    const Game::GameProxy* g = Game();
    return g ? g->GetRefreshCount(type) : 0;
}
// Null when the root is null, the path finds nothing or the object lacks the component. A layout
// without some part therefore gives an empty reference here instead of a failure during binding.
template <class W>
W* WidgetAt(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<W>() : nullptr;
}
// The looks of a cleared card.
const Engine::Color kDarkText{0.45f, 0.45f, 0.45f, 1};
const Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Looks the screen up afresh on each call and gives null when it is not open. The prompts'
// callbacks use it instead of capturing this, because the player may answer after the screen has
// closed.
CrusadeView* OpenCrusadeView() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* o = ui ? ui->Get(CrusadeView::PrefabPath) : nullptr;
    return o ? o->GetComponent<CrusadeView>() : nullptr;
}
}  // namespace

// --- a level card

void CrusadeLevelView::Bind() {
    if (m_bound)
        return;
    // Awake and SetInfo both bind, so a card can be filled whether or not its Awake has run; the
    // flag makes the second call free.
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    levelIndex = Part<Engine::UILabel>(o, "levelIndex");
    levelName = Part<Engine::UILabel>(o, "levelName");
    fightValue = Part<Engine::UILabel>(o, "fightValue");
    levelBox = WidgetAt<Engine::UISprite>(o, "box");
    levelBoxFrame = WidgetAt<Engine::UISprite>(o, "boxFrame");
    rolePhoto = WidgetAt<Engine::UITexture>(o, "photo");
    rolePhotoGray = WidgetAt<Engine::UITexture>(o, "photoGray");
    passSprite = o->Find("pass");
    masking = o->Find("masking");
    effect = o->Find("effect");
    resetEffect = o->Find("resetEffect");
}

void CrusadeLevelView::Awake() {
    Bind();
    if (Engine::SceneObject* mask = masking.get())
        mask->SetActive(false);
    Label(gameObject(), "pass", W(WordCleared));
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
}

// i is a place in the proxy's page list, not a level: on the page of levels 4, 5 and 6, SetInfo(1)
// shows level 5. A place past the end of the list hides the card, which is how a short page shows
// fewer cards.
void CrusadeLevelView::SetInfo(int32_t i) {
    Bind();
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    info = proxy ? proxy->GetCrusadeInfoAt(i) : nullptr;
    if (!info) {
        gameObject()->SetActive(false);
        m_state = State::Hidden;
        return;
    }
    gameObject()->SetActive(true);
    // The layout's own text colours are taken once, before the first Tint. Taken again on a later
    // fill, they could be the dark text of a cleared level, and the card would never get its real
    // colours back.
    if (!isInit) {
        isInit = true;
        if (Engine::UILabel* l = levelIndex.get())
            levelIndexColor = l->color();
        if (Engine::UILabel* l = levelName.get())
            levelNameColor = l->color();
        if (Engine::UILabel* l = fightValue.get())
            fightValueColor = l->color();
    }
    // The level also picks the portrait by its remainder: level 4 takes entry 1 of PortraitHeroes,
    // level 5 entry 2 and level 6 entry 0, after which the three repeat.
    crusadeIndex = info->Index;
    // Both portraits, the coloured one and the grey one, show the level's hero.
    if (auto row = Hero::Model::HeroData::GetHeroData(PortraitHeroes[crusadeIndex % 3]);
        row && Hero::Model::HeroUtil::LoadHeroBodyMat(row.get())) {
        // Reached only when the hero has a row and LoadHeroBodyMat returned true; otherwise both
        // portraits keep the material they had.
        const std::string material = "texture_hero/" + row->halfBody + "/b0_m";
        for (Engine::UITexture* photo : {rolePhoto.get(), rolePhotoGray.get()})
            if (photo)
                photo->material(material);
    }
    if (Engine::UILabel* l = levelIndex.get())
        l->text(Language::GetLanguageById(WordLevel, crusadeIndex));
    if (Engine::UILabel* l = levelName.get())
        l->text(info->PlayerName);
    if (Engine::UILabel* l = fightValue.get())
        l->text(Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(info->FightValue)));
    // Comes last because it compares crusadeIndex with the current level and tints with the
    // colours kept above, so both must be set by now.
    UpdateState();
}

void CrusadeLevelView::Tint(bool grey) {
    const std::pair<Engine::UILabel*, Engine::Color> labels[] = {{levelIndex.get(), levelIndexColor},
                                                                 {levelName.get(), levelNameColor},
                                                                 {fightValue.get(), fightValueColor}};
    // With grey false this puts the kept colours back, so a card that showed a cleared level can
    // be reused for an open one after a reset.
    for (const auto& [label, kept] : labels)
        if (label)
            label->color(grey ? kDarkText : kept);
    const Engine::Color tint = grey ? kGrey : Engine::Color::white();
    if (auto* frame = gameObject()->GetComponent<Engine::UISprite>())
        frame->color(tint);
    // A cleared level shows its grey portrait; the others their coloured one.
    if (Engine::UITexture* photo = rolePhoto.get()) {
        photo->color(tint);
        // The coloured portrait gives way only when a grey one exists to replace it. Without a
        // grey one it stays visible and just carries the grey tint.
        if (rolePhotoGray)
            photo->gameObject()->SetActive(!grey);
    }
    if (Engine::UITexture* photo = rolePhotoGray.get()) {
        photo->color(tint);
        photo->gameObject()->SetActive(grey);
    }
    if (Engine::UISprite* frame = levelBoxFrame.get())
        frame->color(tint);
    if (Engine::UISprite* box = levelBox.get()) {
        box->color(tint);
        // The sprite name comes from m_chestSprite, so whoever changes the chest's look sets that
        // field before calling Tint. MakePixelPerfect then fits the widget to the size of the new
        // sprite.
        box->spriteName(m_chestSprite);
        box->MakePixelPerfect();
    }
}

void CrusadeLevelView::PlayResetEffect() {
    ++m_resetEffects;
    if (Engine::SceneObject* o = resetEffect.get()) {
        // Switching on an object that is already active does nothing, so it goes off first to make
        // the effect start from the beginning. The counter above goes up even when the card has no
        // effect object.
        o->SetActive(false);
        o->SetActive(true);
    }
}

void CrusadeLevelView::UpdateState() {
    // The chest's and the reset's effects, sorted with the crusade screen, wait hidden.
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        CrusadeView* screen = OpenCrusadeView();
        Engine::SceneObject* screenRoot = screen ? screen->gameObject() : nullptr;
        ui->AddEffect(effect.get(), ChestEffect, screenRoot, false);
        ui->AddEffect(resetEffect.get(), ResetEffect, screenRoot, false);
    }
    aniBox = levelBox ? levelBox->gameObject()->GetComponent<Engine::Animator>() : nullptr;
    // The animator is what shakes the chest, so it stays off here until Chest() turns it on.
    if (Engine::Animator* shake = aniBox.get())
        shake->enabled(false);
    for (Engine::SceneObject* o : {effect.get(), resetEffect.get()})
        if (o)
            o->SetActive(false);
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    const uint32_t current = proxy ? proxy->CurrLevelIndex() : 1;
    // With level 5 current, card 4 is Cleared with an open chest, card 5 is Current and card 6 is
    // Ahead, both with closed chests. Without a proxy, level 1 counts as current.
    if (crusadeIndex < current) {
        m_state = State::Cleared;
        m_chestSprite = "icon_baoxiang_kai3";
    } else {
        m_state = crusadeIndex == current ? State::Current : State::Ahead;
        m_chestSprite = "icon_baoxiang_guan3";
    }
    // Tint draws the chest as well, so m_chestSprite has to be chosen above before this call.
    Tint(m_state == State::Cleared);
    if (Engine::SceneObject* pass = passSprite.get())
        pass->SetActive(m_state == State::Cleared);
    // While a won fight's chest is outstanding, CurrLevelIndex() still names the level just
    // beaten. Its card is therefore Current with a closed chest at this point, and that is the
    // card that plays the opening.
    if (m_state == State::Current && proxy && proxy->IsPlayEffect)
        PlayChest();
}

bool CrusadeLevelView::ChestShaking() const {
    const Engine::Animator* shake = aniBox.get();
    return shake && shake->enabled();
}

void CrusadeLevelView::PlayChest() {
    // UpdateState may run again while the chest is still opening, for instance when the page is
    // refreshed. The flag keeps a second coroutine from starting, which would hand over the same
    // rewards twice.
    if (m_chestPlaying)
        return;
    m_chestPlaying = true;
    if (Engine::SceneObject* mask = masking.get())
        mask->SetActive(true);
    StartCoroutine(Chest(), "Chest");
}

// Timeline in seconds from the start: shaking from 0, the burst effect at 0.3, the shaking stopped
// at 0.45, the open chest at 0.6, the rewards at 0.7 and the end at 1.7. The waits add up, so
// changing one moves all the steps after it.
Engine::Task CrusadeLevelView::Chest() {
    // The chest shakes on its animator, then comes to rest upright.
    if (Engine::Animator* shake = aniBox.get())
        shake->enabled(true);
    co_await Engine::WaitSeconds(0.3);
    if (Engine::SceneObject* o = effect.get()) {
        o->SetActive(false);
        o->SetActive(true);
    }
    co_await Engine::WaitSeconds(0.15);
    if (Engine::UISprite* box = levelBox.get())
        box->gameObject()->localRotation(Engine::Quaternion::identity());
    if (Engine::Animator* shake = aniBox.get())
        shake->enabled(false);
    co_await Engine::WaitSeconds(0.15);
    m_chestSprite = "icon_baoxiang_kai3";
    if (Engine::UISprite* box = levelBox.get()) {
        box->spriteName(m_chestSprite);
        box->MakePixelPerfect();
    }
    co_await Engine::WaitSeconds(0.1);
    CrusadeProxy* proxy = CrusadeProxy::Instance();
    // Decides who ends the chest. In an automatic fight the reward list gets a finish callback
    // that calls UpdateEffect, so the next battle waits for the rewards; otherwise the callback is
    // empty and the code after the last wait does it.
    const bool autoFight = CrusadeController::AutoCrusadeFight();
    if (proxy)
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardListWithFinish(proxy->WinAwards, autoFight ? std::function<void()>([] {
                                              if (CrusadeProxy* p = CrusadeProxy::Instance())
                                                  p->UpdateEffect();
                                          })
                                                                      : std::function<void()>());
    // Only the first hero among the rewards gets the hero screen; the break keeps further heroes
    // from opening it again. WinAwards is still filled here because UpdateEffect, which clears it,
    // has not been called yet.
    if (proxy)
        for (const Game::GameResData& reward : proxy->WinAwards)
            if (reward.eGameResType == Game::EGameResType::HERO) {
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    if (auto* hero =
                            ui->Open<Item::View::GetHeroView>(Item::View::GetHeroView::m_strPrefabPath))
                        hero->ShowModelInterface(reward.subId, 3, 0);
                break;
            }
    co_await Engine::WaitSeconds(1.0);
    m_chestPlaying = false;
    // Read again rather than reusing autoFight, because the automatic fight may have stopped
    // during the last second. The finish callback may then call UpdateEffect as well, which does
    // no harm: the first call lowers IsPlayEffect and the second returns at once.
    if (!CrusadeController::AutoCrusadeFight()) {
        if (Engine::SceneObject* mask = masking.get())
            mask->SetActive(false);
        if (CrusadeProxy* p = CrusadeProxy::Instance())
            p->UpdateEffect();
    } else if (!GetAward::Controller::GetAwardController::Instance()) {
        // No reward pop-up to end the chest: the chain goes on from here.
        if (CrusadeProxy* p = CrusadeProxy::Instance())
            p->UpdateEffect();
    }
}

void CrusadeLevelView::Click() {
    if (CrusadeController::AutoCrusadeFight())
        return;
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    const uint32_t current = proxy ? proxy->CurrLevelIndex() : 1;
    // A level ahead only gets a message carrying the level to beat first: tapping 6 while 5 is
    // current puts 5 into the text. Once current has passed the last level there is no such level
    // to name, so nothing is shown.
    if (crusadeIndex > current) {
        if (current <= CrusadeProxy::TotalCount())
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordNotYet, current));
        return;
    }
    // Cleared levels ignore the tap, so the defence screen opens for the current level alone.
    if (crusadeIndex < current)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<CrusadeDefenseView>(CrusadeDefenseView::PrefabPath))
            view->Chapter(info);
}

std::string CrusadeLevelView::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

// --- the crusade screen

void CrusadeView::RegisterDelegates() {
    RegisterMessage("ClickReset", [this](const Engine::MessageArg&) { ClickResetHandler(); });
    RegisterMessage("ClickAutoFight", [this](const Engine::MessageArg&) { ClickAutoFight(); });
    RegisterMessage("ClickSweep", [this](const Engine::MessageArg&) { ClickSweep(); });
    RegisterMessage("ClickRanking", [this](const Engine::MessageArg&) { ClickRanking(); });
    RegisterMessage("ClickShop", [this](const Engine::MessageArg&) { ClickShop(); });
    RegisterMessage("ClickRules", [this](const Engine::MessageArg&) { ClickRules(); });
    // The proxy's events say when to redraw, the controller's when the opponents have changed or
    // the mask must go. A singleton that does not exist yet is skipped, and nothing here
    // subscribes to it later.
    if (CrusadeProxy* proxy = CrusadeProxy::Instance()) {
        proxy->resetCrusadeHandler.Add(this, &CrusadeView::ResetCrusadeHandler);
        proxy->updateCurrentResetCountHandler.Add(this, &CrusadeView::SetResetCountHandler);
    }
    if (CrusadeController* c = CrusadeController::Instance()) {
        c->refreshStagesDelegate.Add(this, &CrusadeView::RefreshStages);
        c->masksHiddenHandler.Add(this, &CrusadeView::HideMask);
    }
    if (Game::GameProxy* g = Game())
        g->CrusadeResetTimesAction.Add(this, &CrusadeView::UpdateResetTimes);
    // The shop's dots come through the reminder feed: the shop sits beside this feature, not below it.
    UI::ReminderFeed::Get().changed.Add(this, &CrusadeView::OnFeedChanged);
    m_hooked = true;
}

void CrusadeView::UnregisterDelegates() {
    // Mirrors RegisterDelegates: a subscription added there needs its Remove here. The singletons
    // are looked up again instead of being remembered, since some may already be gone when the
    // screen closes.
    if (!m_hooked)
        return;
    if (CrusadeProxy* proxy = CrusadeProxy::Instance()) {
        proxy->resetCrusadeHandler.Remove(this, &CrusadeView::ResetCrusadeHandler);
        proxy->updateCurrentResetCountHandler.Remove(this, &CrusadeView::SetResetCountHandler);
    }
    if (CrusadeController* c = CrusadeController::Instance()) {
        c->refreshStagesDelegate.Remove(this, &CrusadeView::RefreshStages);
        c->masksHiddenHandler.Remove(this, &CrusadeView::HideMask);
    }
    if (Game::GameProxy* g = Game())
        g->CrusadeResetTimesAction.Remove(this, &CrusadeView::UpdateResetTimes);
    UI::ReminderFeed::Get().changed.Remove(this, &CrusadeView::OnFeedChanged);
}

void CrusadeView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    title = Part<Engine::UILabel>(o, "core/title");
    shopBtn = Part<Engine::UILabel>(o, "core/Btn_Shop/label");
    resetBtn = Part<Engine::UILabel>(o, "core/btnReset/label");
    clearLabel = Part<Engine::UILabel>(o, "core/btnSweep/label");
    rankBtn = Part<Engine::UILabel>(o, "core/btnRanking/label");
    autoFightLabel = Part<Engine::UILabel>(o, "core/btnAutoFight/label");
    currProgress = Part<Engine::UILabel>(o, "core/currProgress");
    todayCount = Part<Engine::UILabel>(o, "core/todayCount");
    mainBg = WidgetAt<Engine::UITexture>(o, "core/bg");
    clearBtn = o->Find("core/btnSweep");
    autoFightBtn = o->Find("core/btnAutoFight");
    shopReminder = o->Find("core/Btn_Shop/red");
    goLevelsNode = o->Find("core/levels");
    masking = o->Find("core/masking");
    levels.clear();
    for (size_t i = 0; i < CardCount; ++i) {
        Engine::SceneObject* card = o->Find("core/levels/level" + std::to_string(i));
        // A missing card still adds an empty entry, so that index i in levels stays the card named
        // level i. Card() then gives null for it and the loops over the cards pass over it.
        levels.emplace_back(card ? card->GetComponent<CrusadeLevelView>() : nullptr);
    }
}

void CrusadeView::InitFixedObjects() {
    Bind();
    const std::pair<Engine::UILabel*, uint32_t> texts[] = {
        {title.get(), WordTitle},      {shopBtn.get(), WordShop},    {resetBtn.get(), WordReset},
        {clearLabel.get(), WordSweep}, {rankBtn.get(), WordRanking}, {autoFightLabel.get(), WordAutoFight}};
    for (const auto& [label, word] : texts)
        if (label)
            label->text(W(word));
}

void CrusadeView::OnStartProc() {
    Bind();
    UI::UIUtil::SetLanguageTexture(mainBg.get(), Background);
    Init();
    UpdateResetTimes();
    const auto shop = static_cast<uint32_t>(Game::FunctionType::CrusadeShop);
    // The feed's event reports changes only, so the dot's present state has to be read once on
    // opening; OnFeedChanged keeps it up to date from then on.
    RefreshShopReminder(shop, UI::ReminderFeed::Get().Test(UI::Reminder::ShopProxy::CheckReminder(shop)));
    // A layout without a core node animates the whole screen object instead.
    UI::UIUtil::PlayOpenViewAni(core.get() ? core.get() : gameObject(),
                                UI::UIUtil::EViewAniType::FullScreenView);
}

void CrusadeView::OnDestroy() {
    UI::BaseView::OnDestroy();
    Game::GameController* gc = Game::GameController::Instance();
    // Leaving this screen loads home. The exception is a screen that goes away while the game is
    // waiting to enter a battle: loading home then would cut across the way into the battle.
    if (gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

// Runs on opening and again after each chest or reset. It draws the texts at once but only asks
// for the opponents; the cards change later, when the controller raises refreshStagesDelegate and
// RefreshStages runs.
void CrusadeView::Init() {
    Bind();
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    const uint32_t total = CrusadeProxy::TotalCount();
    const uint32_t current = proxy ? proxy->CurrLevelIndex() : 1;
    // After the last level the current one lies past the end: with 30 levels all cleared it is 31,
    // and the smaller of the two shows 30 of 30.
    if (Engine::UILabel* progress = currProgress.get())
        progress->text(Language::GetLanguageById(WordProgress, std::min(current, total), total));
    SetResetCountHandler();
    if (CrusadeController* c = CrusadeController::Instance())
        c->DoGetRobotList();
    // The reset button is the one the reset label sits on; on the first level there is nothing to reset, so
    // it takes no tap (a confirm would spend one of the day's resets).
    if (Engine::SceneObject* reset = resetBtn ? resetBtn->gameObject()->parent() : nullptr) {
        if (auto* button = reset->GetComponent<Engine::UIButton>())
            button->isEnabled(current > 1);
        UI::UIUtil::ChangeButtonColor(current > 1, reset);
    }
}

void CrusadeView::SetCurrentLevelIndexHandler() {
    Bind();
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    if (Engine::UILabel* progress = currProgress.get())
        progress->text(Language::GetLanguageById(WordProgress, proxy ? proxy->CurrLevelIndex() : 1,
                                                 CrusadeProxy::TotalCount()));
    SetResetCountHandler();
}

void CrusadeView::SetResetCountHandler() {
    Bind();
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    if (Engine::UILabel* count = todayCount.get())
        count->text(Language::GetLanguageById(WordResetsLeft, proxy ? proxy->TodayResetCount : 0));
}

void CrusadeView::UpdateResetTimes() {
    Bind();
    // Shows the sweep button only while the CrusadeResetTimes count is above zero. ClickSweep
    // tests the same count again, so a change of the condition belongs in both places.
    if (Engine::SceneObject* sweep = clearBtn.get())
        sweep->SetActive(RefreshCount(Game::ERefershType::CrusadeResetTimes) != 0);
}

void CrusadeView::OnFeedChanged(const std::string& name) {
    const auto shop = static_cast<uint32_t>(Game::FunctionType::CrusadeShop);
    // The feed raises one event for all its dots, so the name is compared first and news about
    // other features is dropped.
    if (const std::string dot = UI::Reminder::ShopProxy::CheckReminder(shop); name == dot)
        RefreshShopReminder(shop, UI::ReminderFeed::Get().Test(dot));
}

void CrusadeView::RefreshShopReminder(uint32_t funcType, bool show) {
    Bind();
    if (funcType == static_cast<uint32_t>(Game::FunctionType::CrusadeShop))
        if (Engine::SceneObject* dot = shopReminder.get())
            dot->SetActive(show);
}

void CrusadeView::RefreshStages() {
    Bind();
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    // A filled list means a page to play; an empty one leads to the offer to restart further down.
    // Calling SetInfo for all the cards, even those past the end of the list, is what hides the
    // cards without an opponent.
    if (proxy && !proxy->GetCrusadeInfoList().empty()) {
        mConfirmToRestart = false;
        for (size_t i = 0; i < CardCount; ++i)
            if (CrusadeLevelView* card = Card(i))
                card->SetInfo(static_cast<int32_t>(i));
        if (Engine::SceneObject* cards = goLevelsNode.get())
            cards->SetActive(true);
        return;
    }
    // Set before the prompt opens, because its cancel button goes through TryCloseUI, which closes
    // the screen only while this flag is up. With no page to go back to, declining the restart
    // means leaving; after an ordinary tap on reset the screen stays.
    mConfirmToRestart = true;
    if (Engine::SceneObject* cards = goLevelsNode.get())
        cards->SetActive(false);
    ClickResetHandler();
}

void CrusadeView::ClickResetHandler() {
    // The price depends on how many resets were already used. It is kept in a member because
    // Reset() compares it with the player's items once the prompt is confirmed, so the price asked
    // is the price checked.
    needCount = Game::RefreshData::GetrefreshValueArrByIndex(Game::ERefershType::Conquer,
                                                             RefreshCount(Game::ERefershType::Conquer));
    auto cancel = [] {
        if (CrusadeView* v = OpenCrusadeView())
            v->TryCloseUI();
    };
    auto confirm = [] {
        if (CrusadeView* v = OpenCrusadeView())
            v->Reset();
    };
    // A price above zero is shown in the prompt as an item cost. At zero the plain prompt is used,
    // and the item check in Reset() then passes with no items owned.
    if (needCount > 0)
        UI::Alert::Confirm(W(WordResetAsk), W(WordResetCost),
                           Game::GameResData(Game::EGameResType::ITEM, ResetItem, needCount), confirm,
                           cancel);
    else
        UI::Alert::Confirm("", W(WordResetAsk), W(WordReset), W(CrusadeController::WordCancel), confirm,
                           cancel);
}

void CrusadeView::TryCloseUI() {
    // Only the prompt of an empty page closes the screen.
    if (mConfirmToRestart)
        ClickClose();
}

void CrusadeView::Reset() {
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    if (!proxy)
        return;
    // The count of resets left is tested before the items, so a player with none left is not told
    // to get more items. The message varies: at the highest VIP level a plain refusal, below it
    // the recharge window if VIP is shown at all, and otherwise a text of its own.
    if (proxy->TodayResetCount == 0) {
        const uint32_t vip = BaseRes(Game::EBaseResType::VipLevel);
        const Game::GameProxy* g = Game();
        if (vip >= Game::VipData::GetVipMaxLV())
            UI::Alert::FlyWordErr(W(WordNoResetMax));
        else if (g && g->ShowVip())
            Tips::View::RechargeTipsView::Open(W(WordNoResetRecharge));
        else
            UI::Alert::FlyWordErr(W(WordNoResetVip));
        return;
    }
    if (proxy->CurrLevelIndex() == 0)
        return;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    const uint32_t owned = items ? items->GetItemCount(ResetItem) : 0;
    if (owned >= needCount) {
        // Only the request goes out here; the level and the reset count stay as they are until the
        // proxy's ResetCrusadeInfo runs.
        if (CrusadeController* c = CrusadeController::Instance())
            c->DoResetCrusadeInfo();
        return;
    }
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, ResetItem, Game::ResTipsType::Lack,
                                              std::nullopt);
}

void CrusadeView::ClickAutoFight() {
    if (CrusadeController::AutoCrusadeFight())
        return;
    UI::Alert::ConfirmWithClose(
        "", W(WordAutoAsk),
        [] {
            // Confirming starts the battle half a second later, through a timer on the screen
            // found at that moment. If the screen has closed by then, nothing starts. The
            // automatic flag is not set here; true tells the controller which kind of battle is
            // wanted.
            if (CrusadeView* v = OpenCrusadeView())
                v->Invoke("AutoFightStart", 0.5f, [] {
                    if (CrusadeController* c = CrusadeController::Instance())
                        c->StartCrusadeBattle(true);
                });
        },
        nullptr);
}

void CrusadeView::ClickSweep() {
    if (CrusadeController::AutoCrusadeFight() || RefreshCount(Game::ERefershType::CrusadeResetTimes) == 0)
        return;
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    // CrusadeMaxLevel counts from 1, so 0 means that no level was ever cleared and there is
    // nothing a sweep could repeat.
    if (!proxy || proxy->CrusadeMaxLevel == 0) {
        UI::Alert::FlyWordErr(W(WordNothingSwept));
        return;
    }
    // The result screen opens with the first level swept (the ladder opens it).
    if (CrusadeController* c = CrusadeController::Instance())
        c->DoCrusadeAllResult();
}

void CrusadeView::ClickRanking() {
    if (Rank::Controller::RankController* rank = Rank::Controller::RankController::Instance())
        rank->RequestRankData(Protocol::ERankType_Crusade, false);
}

void CrusadeView::ClickShop() {
    if (Game::GameProxy* g = Game())
        g->OpenFunctionWindow(Game::FunctionType::CrusadeShop, 0);
}

void CrusadeView::ClickRules() {
    UI::Alert::Help(WordRules);
}

void CrusadeView::ResetCrusadeHandler(bool playEffect) {
    // False means that the page goes on, true that a new one begins. After beating level 4,
    // UpdateEffect computes (5 - 1) % 3 = 1 and sends false, so the refresh is immediate; after
    // level 6 it computes 6 % 3 = 0 and sends true, so the cards play their effect for a second
    // first. Both ways end in AutoStartCrusade.
    if (!playEffect) {
        Init();
        AutoStartCrusade();
        return;
    }
    Bind();
    for (size_t i = 0; i < CardCount; ++i)
        if (CrusadeLevelView* card = Card(i))
            card->PlayResetEffect();
    Invoke("Init", 1.0f, [this] { Init(); });
    Invoke("AutoStartCrusade", 1.0f, [this] { AutoStartCrusade(); });
}

void CrusadeView::AutoStartCrusade() {
    // Does nothing outside an automatic fight, so ResetCrusadeHandler can call it after every
    // refresh. This is the link that closes the chain: a win plays the chest, UpdateEffect raises
    // the event, and the next battle is asked for here.
    if (!CrusadeController::AutoCrusadeFight())
        return;
    Bind();
    // Only a battle asked for holds the screen; a refusal or a question leaves it to the player.
    CrusadeController* c = CrusadeController::Instance();
    if (c && c->StartCrusadeBattle(true))
        if (Engine::SceneObject* mask = masking.get())
            mask->SetActive(true);
}

void CrusadeView::HideMask() {
    Bind();
    if (Engine::SceneObject* mask = masking.get())
        mask->SetActive(false);
}

bool CrusadeView::MaskShown() const {
    const Engine::SceneObject* mask = masking.get();
    return mask && mask->activeSelf();
}

CrusadeLevelView* CrusadeView::Card(size_t i) const {
    return i < levels.size() ? levels[i].get() : nullptr;
}

std::string CrusadeView::Text(const char* part) const {
    return LabelText(gameObject(), std::string("core/") + part);
}

bool CrusadeView::Shown(const char* part) const {
    return UI::ViewParts::Shown(gameObject(), std::string("core/") + part);
}

// --- a seat of the defence screen

void DefenseView::Init(const std::string& playerName) {
    // A seat may be hidden from the start, so it binds its parts on its first fill.
    if (!heroIcon)
        heroIcon = gameObject()->Find("heroIcon");
    // Init runs for each fill of the defence screen, but the hero card is made only once and then
    // reused. If no card could be made, the next fill tries again.
    if (!bigView)
        if (Engine::SceneObject* parent = heroIcon.get())
            if (UI::GameResBigView* made = UI::GameResUtil::GetGameResBigView(parent)) {
                made->Scale(IconSize);
                made->IsShowDetail = true;
                made->isShowName = true;
                bigView = made;
            }
    // Each fill empties and hides the seat first, and only a later SetInfo shows it again. Without
    // this, a hero from the previous fill would stay visible in a seat that is now empty.
    m_heroId = 0;
    // Kept for SetInfo, which shows the main hero under the player's name instead of a hero name.
    realName = playerName;
    if (gameObject()->activeSelf())
        gameObject()->SetActive(false);
}

void DefenseView::SetInfo(const std::shared_ptr<const Hero::Model::HeroInfo>& hero, bool isLocal) {
    if (!hero)
        return;
    // The id is stored and the seat shown before the card is tested, so a seat without a card
    // still records which hero it holds.
    m_heroId = hero->TemplateId();
    if (!gameObject()->activeSelf())
        gameObject()->SetActive(true);
    UI::GameResBigView* card = bigView.get();
    if (!card)
        return;
    // isLocal marks the player's own team, whose cards show neither stars nor a number. The flags
    // are set on every fill because the card is reused.
    card->heroRes.IsShowStar = !isLocal;
    card->isShowCount = !isLocal;
    card->heroRes.SetHero(m_heroId, hero->StarLevel(), hero->level);
    card->GameResData(Game::GameResData(Game::EGameResType::HERO, m_heroId, 1));
    if (!isLocal) {
        // On the opponent's side the count label is borrowed for the hero's level: the resource
        // itself has a count of 1, and the label then reads, say, 45 for a hero of level 45.
        card->SetEQuality(static_cast<uint32_t>(hero->GetItemQuality()));
        if (card->count)
            card->count->text(std::to_string(hero->level));
    }
    if (Engine::UILabel* label = card->nameLabel.get()) {
        label->fontSize(NameFontSize);
        label->color(Engine::Color::white());
        // The main hero carries the player's name, while other heroes get their own name behind a
        // prefix that follows the strengthen level. The whole text is then wrapped according to
        // the star level.
        const std::string name =
            UI::GameUtil::IsMainHeroId(m_heroId)
                ? realName
                : UI::UIUtil::GetHeroPrefixByStrengthenLevel(hero->StrengthenLevel()) + hero->RealName();
        label->text(Hero::Model::HeroColor::Wrap(hero->StarLevel(), name));
    }
}

// --- the defence screen

std::pair<uint32_t, uint32_t> CrusadeDefenseView::VipDigits(uint32_t vipLevel) {
    return UI::VipLevelDigits::Split(vipLevel);
}

void CrusadeDefenseView::RegisterDelegates() {
    RegisterMessage("ClickFight", [this](const Engine::MessageArg&) { ClickFight(); });
    RegisterMessage("ClickEmbattle", [this](const Engine::MessageArg&) { ClickEmbattle(); });
    if (Game::GameProxy* g = Game()) {
        g->setFormationListHandler.Add(this, &CrusadeDefenseView::OnFormation);
        // Set only when the handler was really added, so closing a screen that opened without a
        // GameProxy removes nothing.
        m_hooked = true;
    }
}

void CrusadeDefenseView::UnregisterDelegates() {
    if (m_hooked)
        if (Game::GameProxy* g = Game())
            g->setFormationListHandler.Remove(this, &CrusadeDefenseView::OnFormation);
}

void CrusadeDefenseView::BindSides() {
    // InitFixedObjects, both fills and Seat() all come through here, so none of them relies on
    // another having run first; only the first call does the lookups.
    if (m_sidesBound)
        return;
    m_sidesBound = true;
    // Both sides have the same layout below core/defender and core/attacker, so one loop binds
    // them. A part added to one side in the layout has to exist under the same name on the other.
    for (auto [name, side] : {std::pair{"defender", &defender}, std::pair{"attacker", &attacker}}) {
        const std::string base = std::string("core/") + name;
        side->photo = WidgetAt<Engine::UISprite>(gameObject(), base + "/photo");
        side->vip = gameObject()->Find(base + "/vip");
        side->vipTens = WidgetAt<Engine::UISprite>(gameObject(), base + "/vip/tens");
        side->vipUnits = WidgetAt<Engine::UISprite>(gameObject(), base + "/vip/units");
        side->level = WidgetAt<Engine::UILabel>(gameObject(), base + "/level");
        side->name = WidgetAt<Engine::UILabel>(gameObject(), base + "/name");
        side->power = WidgetAt<Engine::UILabel>(gameObject(), base + "/power");
    }
    // The seats in seat order.
    for (auto [name, list] : {std::pair{"defender", &defenseList}, std::pair{"attacker", &attackList}}) {
        list->clear();
        for (size_t k = 0; k < SeatCount; ++k) {
            Engine::SceneObject* o =
                gameObject()->Find(std::string("core/") + name + "/seats/seat" + std::to_string(k));
            // Missing seats are kept as empty entries, so that list position k remains seat k for
            // heroes and formation alike.
            list->emplace_back(o ? o->GetComponent<DefenseView>() : nullptr);
        }
    }
}

const CrusadeDefenseView::SideParts& CrusadeDefenseView::Side(const char* side) const {
    // The string_view compares the text and not the pointers. Any name other than "defender" gives
    // the attacker.
    return std::string_view(side) == "defender" ? defender : attacker;
}

void CrusadeDefenseView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    BindSides();
    btnMakeWar = Part<Engine::UILabel>(gameObject(), "core/btnMakeWar/label");
    btnEmbattle = Part<Engine::UILabel>(gameObject(), "core/btnEmbattle/label");
    if (btnMakeWar)
        btnMakeWar->text(W(WordFight));
    if (btnEmbattle)
        btnEmbattle->text(W(WordFormation));
    for (SideParts* side : {&defender, &attacker}) {
        // The digits start hidden, so no placeholder numbers appear before a fill calls SetVip.
        Show(side->vipTens, false);
        Show(side->vipUnits, false);
        if (!ShowsVip())
            Show(side->vip, false);
    }
}

void CrusadeDefenseView::SetVip(SideParts& side, uint32_t vipLevel) {
    // The badge needs both a VIP level and a game that shows VIP at all. The digits below are
    // drawn without asking ShowsVip(): they sit under the badge and vanish with it.
    Show(side.vip, vipLevel != 0 && ShowsVip());
    if (vipLevel == 0) {
        Show(side.vipTens, false);
        Show(side.vipUnits, false);
        return;
    }
    // A level of one digit goes on the units sprite, so VIP 7 uses the right-hand place of the
    // pair.
    UI::VipLevelDigits::Draw(vipLevel, side.vipTens.get(), side.vipUnits.get(),
                             UI::VipLevelDigits::OneDigitOn::Units);
}

bool CrusadeDefenseView::ShowsVip() {
    const Game::GameProxy* g = Game();
    // With no GameProxy to ask, VIP counts as shown.
    return !g || g->ShowVip();
}

std::pair<std::string, std::string> CrusadeDefenseView::VipSprites(const char* side) const {
    const SideParts& parts = Side(side);
    auto name = [](const Engine::Ref<Engine::UISprite>& digit) {
        const Engine::UISprite* sprite = digit.get();
        // A digit that is switched off reads as an empty string. activeSelf looks at the digit
        // alone, so a hidden badge does not blank the answer.
        return sprite && sprite->gameObject()->activeSelf() ? sprite->spriteName() : std::string();
    };
    return {name(parts.vipTens), name(parts.vipUnits)};
}

// The entry point after the screen has been opened: the opponent arrives here, and both sides are
// filled from scratch, which lets the same screen take another opponent.
void CrusadeDefenseView::Chapter(std::shared_ptr<const Model::CrusadeInfo> chapter) {
    _chapter = std::move(chapter);
    FillDefender();
    FillAttacker();
}

void CrusadeDefenseView::FillDefender() {
    // Sized and zeroed before the early return, so DefenderSeats() has SeatCount entries even
    // without an opponent, with 0 for an empty seat.
    m_defender.assign(SeatCount, 0);
    if (!_chapter)
        return;
    BindSides();
    UI::UIUtil::SetHeroPhoto(defender.photo.get(), _chapter->PlayIcon);
    Label(defender.level, std::to_string(_chapter->PlayerLevel));
    Label(defender.name, _chapter->PlayerName);
    Label(defender.power,
          Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(_chapter->FightValue)));
    SetVip(defender, _chapter->VipLevel);
    // All the seats are emptied before the first hero goes in; the loop below touches occupied
    // seats only and would leave old heroes in the rest.
    for (size_t k = 0; k < SeatCount; ++k)
        if (DefenseView* seat = Seat("defender", k))
            seat->Init(_chapter->PlayerName);
    // Position in the list is position on the field, so empty seats are skipped without closing
    // the gap. Heroes A, guid 0 and B fill seats 0 and 2 and leave m_defender with A's template, 0
    // and B's. Entries beyond SeatCount are ignored.
    for (size_t k = 0; k < _chapter->CrusadeHeroList.size() && k < SeatCount; ++k) {
        const auto& hero = _chapter->CrusadeHeroList[k];
        if (!hero || hero->guid == 0)
            continue;
        m_defender[k] = hero->templateId;
        if (DefenseView* seat = Seat("defender", k))
            seat->SetInfo(hero, false);
    }
}

void CrusadeDefenseView::FillAttacker() {
    m_attacker.assign(SeatCount, 0);
    const Game::GameProxy* g = Game();
    // Without player info the name stays empty and the power reads as 0, but the side is still
    // drawn.
    const Game::PlayerInfo* me = g ? g->playerInfo() : nullptr;
    const std::string name = me ? me->playerName : std::string();
    BindSides();
    UI::UIUtil::SetHeroPhoto(attacker.photo.get(), BaseRes(Game::EBaseResType::AvatarId));
    Label(attacker.level, std::to_string(BaseRes(Game::EBaseResType::Level)));
    Label(attacker.name, name);
    Label(attacker.power,
          Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(me ? me->PlayerEffect : 0)));
    SetVip(attacker, BaseRes(Game::EBaseResType::VipLevel));
    for (size_t k = 0; k < SeatCount; ++k)
        if (DefenseView* seat = Seat("attacker", k))
            seat->Init(name);
    const std::vector<uint32_t>* formation = g ? g->GetFormation() : nullptr;
    // By now the seats are already emptied, so with no formation the player's side shows no heroes
    // and m_attacker holds zeros.
    if (!formation)
        return;
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    for (size_t k = 0; k < formation->size() && k < SeatCount; ++k) {
        // The formation entry is recorded before the hero is looked up, so AttackerSeats() reports
        // the formation itself, including a hero whose seat could not be drawn.
        m_attacker[k] = (*formation)[k];
        if (m_attacker[k] == 0 || !heroes)
            continue;
        // A formation entry ahead of the hero model leaves its seat empty.
        if (auto hero = heroes->GetHeroByDataID(m_attacker[k]))
            if (DefenseView* seat = Seat("attacker", k))
                seat->SetInfo(hero, true);
    }
}

DefenseView* CrusadeDefenseView::Seat(const char* side, size_t i) {
    // Bound on demand, so a seat can be asked for before InitFixedObjects has run. The result is
    // null for an index past the end or a seat the layout lacks.
    BindSides();
    const auto& list = std::string_view(side) == "defender" ? defenseList : attackList;
    return i < list.size() ? list[i].get() : nullptr;
}

void CrusadeDefenseView::ClickFight() {
    if (CrusadeController* c = CrusadeController::Instance())
        c->StartCrusadeBattle(false);
}

void CrusadeDefenseView::ClickEmbattle() {
    if (!_chapter)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view =
            ui ? ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH)
               : nullptr)
        view->SetInfo(Game::EChallengeType::maze);
}

std::vector<uint32_t> CrusadeDefenseView::DefenderSeats() const {
    return m_defender;
}

std::vector<uint32_t> CrusadeDefenseView::AttackerSeats() const {
    return m_attacker;
}

std::string CrusadeDefenseView::Text(const char* part) const {
    return LabelText(gameObject(), std::string("core/") + part);
}

bool CrusadeDefenseView::Shown(const char* part) const {
    return UI::ViewParts::Shown(gameObject(), std::string("core/") + part);
}

// --- the sweep result

void CrusadeClearMapView::InitFixedObjects() {
    Engine::SceneObject* o = gameObject();
    templateObject = o->Find("core/template");
    mask = o->Find("mask");
    titleLable = Part<Engine::UILabel>(o, "core/title");
    finshClearLable = Part<Engine::UILabel>(o, "core/finshClearLable");
    grid = WidgetAt<Engine::UIGrid>(o, "core/scroll/grid");
    scrollView = WidgetAt<Engine::UIScrollView>(o, "core/scroll");
    finshClearBtn = o->Find("core/finshClearBtn");
    // The template only serves as the pattern for NewRow and must not appear as a row itself.
    if (templateObject)
        templateObject->SetActive(false);
    if (mask)
        mask->SetActive(false);
}

void CrusadeClearMapView::OnStartProc() {
    _isClose = false;
    if (titleLable)
        titleLable->text(W(WordTitle));
    if (finshClearLable)
        finshClearLable->text(W(WordFinish));
}

void CrusadeClearMapView::OnDestroy() {
    UI::BaseView::OnDestroy();
    // Only the screen the proxy has registered may end the sweep. The comparison keeps any other
    // instance from clearing the proxy's pointer and raising its reset event.
    if (CrusadeProxy* proxy = CrusadeProxy::Instance(); proxy && proxy->SweepScreen() == this)
        proxy->CloseClear();
}

void CrusadeClearMapView::SetCrusadeClear(uint32_t startLevel, uint32_t clearedLevel,
                                          const std::vector<Game::GameResData>& awards) {
    // The mask covers the screen while the sweep goes on. It is lifted by StopClear, which FillRow
    // can reach through ClearMapFinsh once the last level is in.
    if (mask)
        mask->SetActive(true);
    _isFinsh = false;
    // The row's place counted from 0: a sweep begun on level 5 that has just cleared level 7 gives
    // 2, the third row. The comparison keeps the unsigned subtraction from wrapping when the
    // cleared level is below the start.
    const uint32_t offset = clearedLevel >= startLevel ? clearedLevel - startLevel : 0;
    Engine::SceneObject* row = NewRow(offset, 0.0f);
    if (!row)
        return;
    LayOut(offset);
    FillRow(row, clearedLevel, awards);
}

void CrusadeClearMapView::CreateTemplate(uint32_t index, uint32_t level,
                                         const std::vector<Game::GameResData>& rewards) {
    // The timed way to add a row, with a wait and a slide, whereas SetCrusadeClear puts its row in
    // place at once.
    StartCoroutine(TimedRow(index, level, rewards));
}

// The rewards are taken by value because the coroutine may be suspended for waitTime; a reference
// to the caller's list could be dead by the time the row is filled.
Engine::Task CrusadeClearMapView::TimedRow(uint32_t index, uint32_t level,
                                           std::vector<Game::GameResData> rewards) {
    // The first row appears without delay; each later one waits the same waitTime from its own
    // start, not a multiple of its index.
    if (index > 0)
        co_await Engine::WaitSeconds(static_cast<double>(waitTime));
    Engine::SceneObject* row = NewRow(index, SlideFrom);
    if (!row)
        co_return;
    // The row starts at SlideFrom and slides sideways to x 0 at its own height. With a row height
    // of 100, index 2 ends at y -200, since rows run downwards.
    Engine::TweenPosition::Begin(row, duration, {0.0f, -static_cast<float>(index) * RowHeight(), 0.0f});
    LayOut(index);
    FillRow(row, level, rewards);
}

// The grid's cell height spaces the rows, so a layout with taller rows keeps them apart.
float CrusadeClearMapView::RowHeight() const {
    const Engine::UIGrid* g = grid.get();
    return g ? g->cellHeight : CellHeight;
}

Engine::SceneObject* CrusadeClearMapView::NewRow(uint32_t offset, float x) {
    Engine::SceneObject* templ = templateObject.get();
    Engine::SceneObject* rows = grid ? grid->gameObject() : nullptr;
    // Either part missing gives null, and both callers then leave without laying out or filling
    // anything.
    if (!templ || !rows)
        return nullptr;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, rows);
    // InitFixedObjects switched the template off, so its copy has to be switched on.
    row->SetActive(true);
    row->localPosition({x, -static_cast<float>(offset) * RowHeight(), 0.0f});
    row->localScale({1.0f, 1.0f, 1.0f});
    return row;
}

void CrusadeClearMapView::LayOut(uint32_t offset) {
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
    if (Engine::UIScrollView* sv = scrollView.get()) {
        sv->ResetPosition();
        // Three rows, offsets 0 to 2, leave the list at its top. From the fourth on, the view is
        // dragged to its end so that the newest row is the one in sight; ResetPosition comes first
        // so that the drag starts from a known place.
        if (offset > 2) {
            sv->SetDragAmount(1.0f, 1.0f, false);
            m_scrolledToEnd = true;
        }
    }
}

// The row reports back once it is filled.
void CrusadeClearMapView::FillRow(Engine::SceneObject* row, uint32_t level,
                                  const std::vector<Game::GameResData>& rewards) {
    if (auto* r = row->GetComponent<CrusadeClearMapResutlTempalte>()) {
        // Set before SetInfo, which calls back through this reference when it has finished.
        r->clearMapView = this;
        r->SetInfo(level, rewards);
    } else {
        // A row without the component cannot report back, so the screen does it itself; otherwise
        // the mask would stay up after the last level.
        ClearMapFinsh();
    }
}

// --- a sweep row

void CrusadeClearMapResutlTempalte::Awake() {
    grid = gameObject()->Find("grid");
    levleIndex = WidgetAt<Engine::UILabel>(gameObject(), "levleIndex");
}

void CrusadeClearMapResutlTempalte::SetInfo(uint32_t index, const std::vector<Game::GameResData>& rewards) {
    if (Engine::UILabel* label = levleIndex.get())
        label->text(Language::GetLanguageById(CrusadeClearMapView::WordLevel, index));
    UI::FillRewardCards(grid.get(), rewards, CrusadeClearMapView::RewardSize);
    // Must remain the last step, as it may end the sweep display and lift the mask, which is right
    // only once the rewards are laid out. A row that was given no screen just fills itself.
    if (CrusadeClearMapView* screen = clearMapView.get())
        screen->ClearMapFinsh();
}

std::string CrusadeClearMapResutlTempalte::LevelText() const {
    const Engine::UILabel* label = levleIndex.get();
    return label ? label->text() : std::string();
}

void CrusadeClearMapView::ClearMapFinsh() {
    _isFinsh = true;
    const CrusadeProxy* proxy = CrusadeProxy::Instance();
    // The mask stays while the sweep is open and levels remain. RawCurrLevelIndex() - 1 is the
    // level just cleared: of 30 levels, clearing 29 returns here and clearing 30 goes on to
    // StopClear. The raw index is used because the shown one can lag a level behind while a chest
    // is pending.
    if (!_isClose && proxy && proxy->OpenClear && proxy->RawCurrLevelIndex() - 1 < CrusadeProxy::TotalCount())
        return;
    StopClear();
}

void CrusadeClearMapView::StopClear() {
    if (finshClearLable)
        finshClearLable->text(W(WordFinish));
    // Lifts the mask but leaves the screen open, so the rows stay there to read. The proxy also
    // calls this when a sweep reply without a win ends an open sweep.
    if (mask)
        mask->SetActive(false);
}

void CrusadeClearMapView::CloseScreen() {
    // Closes by path through the UIMgr. When the screen is then destroyed, OnDestroy calls the
    // proxy's CloseClear, which forgets the screen and has the crusade screen refresh itself if
    // levels were swept.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

std::vector<CrusadeClearMapResutlTempalte*> CrusadeClearMapView::Rows() const {
    std::vector<CrusadeClearMapResutlTempalte*> out;
    if (Engine::SceneObject* rows = grid ? grid->gameObject() : nullptr)
        for (const auto& child : rows->children())
            if (auto* row =
                    child->destroying() ? nullptr : child->GetComponent<CrusadeClearMapResutlTempalte>())
                out.push_back(row);
    return out;
}

std::vector<std::vector<Game::GameResData>> CrusadeClearMapView::RowRewards() const {
    std::vector<std::vector<Game::GameResData>> out;
    for (const CrusadeClearMapResutlTempalte* row : Rows()) {
        // The entry is added before the cards are looked at, so a row without any still gives an
        // empty list and the result lines up with Rows() and RowTexts().
        std::vector<Game::GameResData>& rewards = out.emplace_back();
        if (Engine::SceneObject* cards = row->grid.get())
            for (const auto& card : cards->children())
                if (auto* big = card->destroying() ? nullptr : card->GetComponent<UI::GameResBigView>())
                    rewards.push_back(big->GameResData());
    }
    return out;
}

std::vector<std::string> CrusadeClearMapView::RowTexts() const {
    std::vector<std::string> out;
    for (const CrusadeClearMapResutlTempalte* row : Rows()) out.push_back(row->LevelText());
    return out;
}

bool CrusadeClearMapView::MaskShown() const {
    // Asks for the whole hierarchy, so a mask that is switched on inside a hidden screen does not
    // count as shown.
    return mask && mask->activeInHierarchy();
}

}  // namespace Zel::Crusade::View
