// The crusade's screens: the page of level cards with its progress and reset button, the empty page's reset
// prompt, the cards' clicks, the chest of a won level, the defence screen and the sweep rows.
#include <gtest/gtest.h>

#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/FormationViews.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/ERefershType.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroResSources.h"
#include "items/model/ItemProxy.h"
#include "modes/crusade/CrusadeViews.h"
#include "tests/modes/arena/ArenaWorld.h"
#include "tests/support/PopUpClose.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace {

using namespace ArenaTest;
using Zel::Crusade::View::CrusadeClearMapView;
using Zel::Crusade::View::CrusadeDefenseView;
using Zel::Crusade::View::CrusadeLevelView;
using Zel::Crusade::View::CrusadeView;
using Zel::Crusade::View::DefenseView;
using Zel::Game::EBaseResType;
using Zel::Game::ERefershType;

// Six levels make two full pages of three, enough to test the middle of a page, its end and the
// end of the ladder.
constexpr const char* kSix = "CrusadeID,MapID\n1,601\n2,602\n3,603\n4,604\n5,605\n6,606\n";

// Delivers the opponents as a server reply, so the controller, the model and an open screen all
// take part. Names count from Guard0. A count of 0 sends a reply without opponents, which is what
// the screen sees when the page is empty.
void Robots(ArenaWorld& w, int count) {
    P::LOBBY2CLIENT_GetExpeditionRobot_Ret ret;
    for (int k = 0; k < count; ++k) *ret.add_robot() = ArenaWorld::Player("Guard" + std::to_string(k));
    w.Deliver(P::LOBBY2CLIENT_GETEXPEDITIONROBOT_RET, ret);
}

// The reply to a won battle of the current level.
void Won(ArenaWorld& w) {
    P::LOBBY2CLIENT_ExpeditionResult_Ret won;
    won.set_ret(0);
    won.set_iswin(true);
    won.set_isskip(0);
    w.Deliver(P::LOBBY2CLIENT_EXPEDITIONRESULT_RET, won);
}

// The step after opening lets the screen run a frame, so it has sent its request for opponents
// before a test delivers them with Robots.
CrusadeView* Open(ArenaWorld& w) {
    auto* view = w.ui->Open<CrusadeView>(CrusadeView::PrefabPath);
    w.Step();
    return view;
}

TEST(CrusadeView, ThePageShowsItsLevelsAgainstTheCurrentOne) {
    ArenaWorld w(kSix);
    w.crusade->Init(4, 4);  // level 5
    CrusadeView* view = Open(w);
    ASSERT_TRUE(view);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetExpeditionRobot_Req>().size(), 1u);
    Robots(w, 3);
    using S = CrusadeLevelView::State;
    // Level 5 is the second of the page 4 to 6, so this one page shows all three states: 4 is
    // cleared, 5 is current and 6 lies ahead.
    EXPECT_EQ(view->Card(0)->Level(), 4u);
    EXPECT_EQ(view->Card(0)->CurrentState(), S::Cleared);
    EXPECT_EQ(view->Card(1)->CurrentState(), S::Current);
    EXPECT_EQ(view->Card(2)->CurrentState(), S::Ahead);
    EXPECT_EQ(view->Card(0)->ChestSprite(), "icon_baoxiang_kai3");
    // The chest picture, grey on a cleared card; each card's effects wait hidden under their nodes.
    for (int k = 0; k < 3; ++k) {
        Engine::SceneObject* card = view->Card(k)->gameObject();
        auto* box = card->Find("box")->GetComponent<Engine::UISprite>();
        EXPECT_EQ(box->spriteName(), k == 0 ? "icon_baoxiang_kai3" : "icon_baoxiang_guan3") << k;
        // Both sides are booleans: the picture is white exactly when the card is not the cleared
        // one. The same form is used below for the frame and the labels.
        EXPECT_EQ(box->color() == Engine::Color::white(), k != 0) << k;
        // The cleared card shows its grey portrait and greys the chest's frame and its three labels; the
        // others show the coloured portrait and keep the labels' own colours.
        EXPECT_EQ(card->Find("photoGray")->activeSelf(), k == 0) << k;
        EXPECT_EQ(card->Find("photo")->activeSelf(), k != 0) << k;
        EXPECT_EQ(card->Find("boxFrame")->GetComponent<Engine::UISprite>()->color() == Engine::Color::white(),
                  k != 0)
            << k;
        for (const char* label : {"levelIndex", "levelName", "fightValue"})
            EXPECT_EQ(card->Find(label)->GetComponent<Engine::UILabel>()->color() == Engine::Color::white(),
                      k != 0)
                << k << " " << label;
        for (auto [node, effect] : {std::pair{"effect", CrusadeLevelView::ChestEffect},
                                    std::pair{"resetEffect", CrusadeLevelView::ResetEffect}}) {
            // The effect must already sit under its node while the node itself is inactive.
            // Playing it is then a matter of showing the node, and nothing is seen before that.
            EXPECT_TRUE(card->Find(std::string(node) + "/" + effect)) << k << " " << node;
            EXPECT_FALSE(card->Find(node)->activeSelf()) << k << " " << node;
        }
    }
    EXPECT_EQ(view->Text("currProgress"),
              GameBase::Language::Language::GetLanguageById(CrusadeView::WordProgress, 5, 6));
    // A level ahead refuses with the current level; a cleared one does nothing.
    view->Card(2)->Click();
    EXPECT_EQ(w.FlyTexts().back(),
              GameBase::Language::Language::GetLanguageById(CrusadeLevelView::WordNotYet, 5));
    // The defence screen is opened by the click on the card of level 5 alone. The click on level 6
    // before it ended in a flying text.
    view->Card(1)->Click();
    w.Step();
    auto* defence = w.ui->Get<CrusadeDefenseView>(CrusadeDefenseView::PrefabPath);
    ASSERT_TRUE(defence) << "the current level opens the defence screen";
}

TEST(CrusadeView, ProgressStopsAtTheLastLevelAndResetIsOffOnTheFirst) {
    {
        ArenaWorld w(kSix);
        // Six cleared levels put the ladder at 7, past the table. At the opening the progress
        // label holds at 6 of 6.
        w.crusade->Init(6, 6);
        CrusadeView* view = Open(w);
        EXPECT_EQ(view->Text("currProgress"),
                  GameBase::Language::Language::GetLanguageById(CrusadeView::WordProgress, 6, 6));
        // The level-index handler names the current level as it stands, past the last one.
        ASSERT_EQ(w.crusade->CurrLevelIndex(), 7u);
        // Changed after the screen has drawn its labels, so the handler below has to read the
        // count again for the label to show 2.
        w.crusade->TodayResetCount = 2;
        view->SetCurrentLevelIndexHandler();
        EXPECT_EQ(view->Text("currProgress"),
                  GameBase::Language::Language::GetLanguageById(CrusadeView::WordProgress, 7, 6));
        EXPECT_EQ(view->Text("todayCount"),
                  GameBase::Language::Language::GetLanguageById(CrusadeView::WordResetsLeft, 2));
    }
    // On the first level a tap on the reset button opens no prompt and sends nothing; above it the prompt
    // opens.
    for (const uint32_t cleared : {0u, 1u}) {
        ArenaWorld w(kSix);
        w.crusade->Init(cleared, cleared);
        // Two resets are given in both cases, so the level is the one thing that decides whether
        // the button works, not a lack of resets.
        w.crusade->TodayResetCount = 2;
        CrusadeView* view = Open(w);
        Robots(w, 3);
        ASSERT_TRUE(view);
        auto* button = w.In(CrusadeView::PrefabPath, "core/btnReset")->GetComponent<Engine::UIButton>();
        EXPECT_EQ(button->isEnabled(), cleared > 0) << cleared;
        // Nothing under the screen takes the tap of the disabled button: its background holds it.
        Engine::SceneObject* reset = w.In(CrusadeView::PrefabPath, "core/btnReset");
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(Engine::UIDriver().ScreenPointOf(reset));
        ASSERT_TRUE(hit) << cleared;
        EXPECT_TRUE(hit->IsChildOf(view->gameObject())) << cleared;
        // The tap reports whether the button took it. On level 1 it must fail, open no prompt and
        // send no request; on level 2 the request goes out after the prompt's confirm, not with
        // the tap.
        EXPECT_EQ(w.Tap(CrusadeView::PrefabPath, "core/btnReset"), cleared > 0) << cleared;
        w.Step();
        EXPECT_EQ(w.Select() != nullptr, cleared > 0) << cleared;
        if (w.Select())
            w.Select()->Confirm();
        w.Step();
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ResetExpedition_Req>().size(), cleared > 0 ? 1u : 0u) << cleared;
    }
}

TEST(CrusadeView, AnEmptyPageOpensTheResetPromptWhoseCancelCloses) {
    ArenaWorld w(kSix);
    w.crusade->Init(2, 2);
    CrusadeView* view = Open(w);
    // A reply without opponents leaves no cards to show. The screen hides the levels and opens the
    // reset prompt by itself, without a tap on the button.
    Robots(w, 0);
    EXPECT_TRUE(view->ConfirmToRestart());
    EXPECT_FALSE(view->Shown("levels"));
    ASSERT_TRUE(w.Select());
    w.Select()->Cancel();
    // Gives the screen time to close before it is looked up; straight after the cancel it may
    // still be there.
    w.Step(0.5, 4);
    EXPECT_FALSE(w.ui->Get(CrusadeView::PrefabPath)) << "cancel closes the screen";
}

TEST(CrusadeView, ClicksDuringTheAutomaticFightDoNothing) {
    ArenaWorld w(kSix);
    w.crusade->Init(0, 0);
    CrusadeView* view = Open(w);
    Robots(w, 3);
    // Switched on after the page is filled. Card 0 is then level 1, the current one, whose click
    // would otherwise open the defence screen, so the switch is what holds it back.
    CrusadeController::AutoCrusadeFight(true);
    view->Card(0)->Click();
    w.Step();
    EXPECT_FALSE(w.ui->Get(CrusadeDefenseView::PrefabPath));
    CrusadeController::AutoCrusadeFight(false);
}

// Resets used up at VIP 0 (two a day); the VIP rise arrives with the base values and the VIP 1 row allows
// three, so the label and the reset follow at once, without waiting for the next day.
TEST(CrusadeView, AVipRiseMidDayGivesTheResetsOfTheNewVipRow) {
    ArenaWorld w(kSix);
    // The item store is needed because the third reset has a price. The step lets the component
    // start before items are put into it.
    auto* items = w.root->AddComponent<Zel::Item::Model::ItemProxy>();
    w.Step();
    google::protobuf::RepeatedPtrField<P::ItemInfo> records;
    P::ItemInfo* diamond = records.Add();
    diamond->set_templateid(125021510);
    diamond->set_totalnum(5);
    items->AddItem(records);
    w.game->SetBaseRes(EBaseResType::VipLevel, 0);
    // Two used out of two at VIP 0 leaves none, which is the state the rise has to change.
    w.game->SetRefreshCount(ERefershType::Conquer, 2);
    w.crusade->Init(2, 2);  // level 3
    ASSERT_EQ(w.crusade->TodayResetCount, 0u);
    CrusadeView* view = Open(w);
    using GameBase::Language::Language;
    EXPECT_EQ(view->Text("todayCount"), Language::GetLanguageById(CrusadeView::WordResetsLeft, 0));
    int recounts = 0;
    // Added after the screen is open, so the counter holds just the recounts caused by the VIP
    // message.
    w.crusade->updateCurrentResetCountHandler.Add(&recounts, [&] { ++recounts; });

    P::LOBBY2CLIENT_CharBaseInfoUpdate rise;
    P::ClientBaseAttr* vip = rise.add_attrlist();
    vip->set_attrtype(P::CoinType_VipLevel);
    vip->set_attrval(1);
    // The VIP level comes with an ordinary update of the base values. The model then recounts
    // once, 3 - 2 = 1, and the open screen follows in the same delivery, as no step is made before
    // the label is read.
    w.Deliver(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, rise);
    EXPECT_EQ(recounts, 1);
    EXPECT_EQ(w.crusade->TodayResetCount, 1u);
    EXPECT_EQ(view->Text("todayCount"), Language::GetLanguageById(CrusadeView::WordResetsLeft, 1));

    // The third reset costs one item (the last price of the row): the prompt's confirm now sends it.
    view->ClickResetHandler();
    ASSERT_TRUE(w.Select());
    w.Select()->Confirm();
    w.Step();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ResetExpedition_Req>().size(), 1u);
    // The handler refers to a local counter and is registered under its address, so it is removed
    // before that local goes away.
    w.crusade->updateCurrentResetCountHandler.Remove(&recounts);
}

// With no resets left the reset is refused by VIP state: below the top VIP the recharge prompt (or, with VIP
// hidden, a flying word); at the top VIP another flying word.
TEST(CrusadeView, WithNoResetsLeftTheResetIsRefusedByVipState) {
    struct Case {
        uint32_t vip, used;
        bool showVip;
        uint32_t word;  // 0: the recharge prompt
    };
    // Each case has used up its day: 2 of 2 at VIP 0 and 3 of 3 at VIP 1, the top level here. What
    // differs is the way out offered: recharging helps below the top, and is not offered by prompt
    // when VIP is hidden.
    for (const Case& c : {Case{0, 2, true, 0}, Case{0, 2, false, CrusadeView::WordNoResetVip},
                          Case{1, 3, true, CrusadeView::WordNoResetMax}}) {
        ArenaWorld w(kSix);
        w.game->ShowVip(c.showVip);
        w.game->SetBaseRes(EBaseResType::VipLevel, c.vip);
        w.game->SetRefreshCount(ERefershType::Conquer, c.used);
        w.crusade->Init(2, 2);
        CrusadeView* view = Open(w);
        ASSERT_EQ(w.crusade->TodayResetCount, 0u);
        // Called directly, so the refusal is tested in the reset itself and does not lean on the
        // button or its prompt.
        view->Reset();
        w.Step();
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ResetExpedition_Req>().empty()) << c.vip;
        auto* prompt =
            w.ui->Get<Zel::Tips::View::RechargeTipsView>(Zel::Tips::View::RechargeTipsView::PrefabPath);
        if (c.word == 0) {
            ASSERT_TRUE(prompt) << "the recharge tips view opens";
            ASSERT_TRUE(prompt->contentLabel);
            EXPECT_EQ(prompt->contentLabel->text(), w.Word(CrusadeView::WordNoResetRecharge));
        } else {
            EXPECT_FALSE(prompt) << c.vip;
            // Checked before reading the last text, because back() on an empty list is undefined.
            ASSERT_FALSE(w.FlyTexts().empty()) << c.vip;
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word)) << c.vip;
        }
    }
}

TEST(CrusadeView, TheWonLevelsChestOpensAndTheNextLevelBecomesCurrent) {
    ArenaWorld w(kSix);
    w.crusade->Init(0, 0);
    // The fight is won before the screen opens, as when the player returns from battle. The screen
    // therefore finds the chest pending at its opening: the raw level is 2 while the shown one is
    // still 1.
    Won(w);
    CrusadeView* view = Open(w);
    Robots(w, 3);
    CrusadeLevelView* card = view->Card(0);
    EXPECT_EQ(card->CurrentState(), CrusadeLevelView::State::Current)
        << "level 1 stays current until the chest";
    EXPECT_TRUE(card->ChestPlaying());
    EXPECT_TRUE(card->ChestShaking()) << "the chest shakes on its animator";
    EXPECT_FALSE(view->Card(1)->ChestShaking());
    // The chest goes through two stages. After three steps of a quarter second the shaking is
    // over; the twelve steps that follow, three more seconds, let it open and finish, and then the
    // pending flag is down.
    w.Step(0.25, 3);
    EXPECT_FALSE(card->ChestShaking()) << "and comes to rest before it opens";
    w.Step(0.25, 12);
    EXPECT_FALSE(w.crusade->IsPlayEffect);
    EXPECT_EQ(w.crusade->CurrLevelIndex(), 2u);
    // One request came from the opening and one from the end of the chest. The second is sent even
    // though level 2 is on the same page as level 1.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetExpeditionRobot_Req>().size(), 2u) << "the page is asked for again";
}

TEST(CrusadeView, ASweepStartedBeforeTheChestHasPlayedStartsFromTheLevelShownAsCurrent) {
    ArenaWorld w(kSix);
    // Two cleared puts the ladder at 3, and the best is 3 as well, so winning level 3 leaves the
    // maximum alone while the raw level goes to 4.
    w.crusade->Init(2, 3);
    w.game->SetRefreshCount(ERefershType::CrusadeResetTimes, 1);
    Won(w);  // level 3 won, its chest still to play
    CrusadeView* view = Open(w);
    ASSERT_EQ(w.crusade->RawCurrLevelIndex(), 4u);
    ASSERT_EQ(w.crusade->CurrLevelIndex(), 3u);
    view->ClickSweep();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ExpeditionResultSweep_Req>().size(), 1u);
    EXPECT_TRUE(w.crusade->OpenClear);
    // The sweep starts from the shown level, 3, not from the raw 4. The player sees level 3 as
    // current until its chest has played, and the start has to match that.
    EXPECT_EQ(w.crusade->StartClearLevel, 3u);
}

TEST(CrusadeView, TheAutomaticFightAsksForTheNextBattleOnceTheChestHasPlayed) {
    struct Case {
        uint32_t cleared;  // before the won fight
        const char* what;
    };
    // Winning level 1 keeps the page, while winning level 3 turns it. The chain must survive both,
    // since the end of the chest is announced differently when a new page begins.
    for (const Case& c : {Case{0, "within the page"}, Case{2, "the page's last level"}}) {
        ArenaWorld w(kSix);
        // All six seats are filled, because a smaller team would open a prompt and the chain would
        // wait for the player.
        w.game->SetFormation({1, 2, 3, 4, 5, 6});
        w.crusade->Init(c.cleared, c.cleared);
        CrusadeController::AutoCrusadeFight(true);
        Won(w);
        CrusadeView* view = Open(w);
        ASSERT_TRUE(view) << c.what;
        Robots(w, 3);
        // The chest is still playing here, so the next battle must not have been asked for yet,
        // although the opponents have arrived.
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req>().empty()) << c.what;
        // Four seconds in quarter steps cover the whole chest. The test delivers no second set of
        // opponents, so the battle request does not wait for them, even when the page turns.
        w.Step(0.25, 16);
        EXPECT_FALSE(w.crusade->IsPlayEffect) << c.what;
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req>().size(), 1u)
            << c.what << ": the chain goes on by itself";
        CrusadeController::AutoCrusadeFight(false);
    }
}

TEST(CrusadeView, TheShopButtonsDotFollowsTheCrusadeShopOnly) {
    ArenaWorld w(kSix);
    w.crusade->Init(0, 0);
    auto& feed = Zel::UI::ReminderFeed::Get();
    namespace R = Zel::UI::Reminder;
    bool crusadeDot = true, arenaDot = false;
    // The providers read the two locals by reference, so changing a local changes the answer but
    // tells nobody. The dot follows only after Changed is called for its key.
    feed.Provide(R::ShopProxy::CheckReminder(41), [&] { return int64_t{crusadeDot}; });
    feed.Provide(R::ShopProxy::CheckReminder(26), [&] { return int64_t{arenaDot}; });
    CrusadeView* view = Open(w);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Shown("Btn_Shop/red")) << "the dot at the opening is the shop's";
    crusadeDot = false;
    arenaDot = true;
    // The crusade shop's answer is already false, yet the dot stays on, because the change
    // announced is for the other shop. If the screen reread on every change, the dot would go off
    // here.
    feed.Changed(R::ShopProxy::CheckReminder(26));
    EXPECT_TRUE(view->Shown("Btn_Shop/red")) << "another shop's change is not this screen's";
    feed.Changed(R::ShopProxy::CheckReminder(41));
    EXPECT_FALSE(view->Shown("Btn_Shop/red"));
    crusadeDot = true;
    feed.Changed(R::ShopProxy::CheckReminder(41));
    EXPECT_TRUE(view->Shown("Btn_Shop/red"));
    view->RefreshShopReminder(26, false);
    EXPECT_TRUE(view->Shown("Btn_Shop/red")) << "a flag for another function type is ignored";
    // The feed is reached through a shared object and would keep calling functions that refer to
    // locals of this test, so both are withdrawn before it ends.
    feed.Withdraw(R::ShopProxy::CheckReminder(41));
    feed.Withdraw(R::ShopProxy::CheckReminder(26));
}

TEST(CrusadeDefenseView, BadgesShowEveryDigitOfTheVipLevel) {
    struct Case {
        uint32_t vip, tens, units;
    };
    // The digits are the quotient and remainder by ten: 25 gives 2 and 5, 20 gives 2 and 0. A
    // level of 7 gives a leading 0, and whether that zero is drawn is left to the badge.
    for (const Case& c : {Case{0, 0, 0}, Case{7, 0, 7}, Case{12, 1, 2}, Case{20, 2, 0}, Case{25, 2, 5}}) {
        const auto [tens, units] = CrusadeDefenseView::VipDigits(c.vip);
        EXPECT_EQ(tens, c.tens) << c.vip;
        EXPECT_EQ(units, c.units) << c.vip;
    }
}

TEST(CrusadeDefenseView, SeatsFollowTheTeamsAndTheFormation) {
    ArenaWorld w(kSix);
    w.crusade->Init(0, 0);
    P::LOBBY2CLIENT_GetExpeditionRobot_Ret ret;
    P::ClientBattlePlayer p = ArenaWorld::Player("Guard", 3);
    p.set_viplevel(0);
    // The gap is put between two heroes on purpose. Seats are places, so the hero behind it must
    // stay in the third seat and not move up.
    p.mutable_hero(1)->set_templateid(0);  // an empty seat
    *ret.add_robot() = p;
    w.Deliver(P::LOBBY2CLIENT_GETEXPEDITIONROBOT_RET, ret);
    w.game->SetFormation({31010201, 0, 31010202});
    auto* view = w.ui->Open<CrusadeDefenseView>(CrusadeDefenseView::PrefabPath);
    w.Step();
    ASSERT_TRUE(view);
    // The screen opens without an opponent; this call gives it the level to show, and the
    // defender's side is filled from it.
    view->Chapter(w.crusade->GetCrusadeInfoAt(0));
    // Three heroes are stretched to six seats with zeros. The opponent's gap stays in place, and
    // my own formation below keeps its gap in the same way.
    EXPECT_EQ(view->DefenderSeats(), (std::vector<uint32_t>{31010201, 0, 31010203, 0, 0, 0}));
    EXPECT_FALSE(view->Shown("defender/vip"));
    EXPECT_EQ(view->VipSprites("defender"), (std::pair<std::string, std::string>{"", ""}))
        << "VIP 0: no digits";
    EXPECT_EQ(view->AttackerSeats(), (std::vector<uint32_t>{31010201, 0, 31010202, 0, 0, 0}));
    // No step is made before the seats are read, so the screen must react to the change itself and
    // not wait for its next frame.
    w.game->SetFormation({31010203});
    EXPECT_EQ(view->AttackerSeats()[0], 31010203u) << "a formation change refills my side";
    // Each side holds its widgets, bound once to its part of the layout, and its seats in seat order.
    Engine::SceneObject* o = view->gameObject();
    for (auto [name, side] :
         {std::pair{"defender", &view->defender}, std::pair{"attacker", &view->attacker}}) {
        const std::string base = std::string("core/") + name;
        EXPECT_EQ(side->photo.get(), o->Find(base + "/photo")->GetComponent<Engine::UISprite>()) << name;
        EXPECT_EQ(side->vip.get(), o->Find(base + "/vip")) << name;
        EXPECT_EQ(side->vipTens.get(), o->Find(base + "/vip/tens")->GetComponent<Engine::UISprite>()) << name;
        EXPECT_EQ(side->vipUnits.get(), o->Find(base + "/vip/units")->GetComponent<Engine::UISprite>())
            << name;
        EXPECT_EQ(side->level.get(), o->Find(base + "/level")->GetComponent<Engine::UILabel>()) << name;
        EXPECT_EQ(side->name.get(), o->Find(base + "/name")->GetComponent<Engine::UILabel>()) << name;
        EXPECT_EQ(side->power.get(), o->Find(base + "/power")->GetComponent<Engine::UILabel>()) << name;
        // Seats are found by the number in their name. Seat k must be the k-th one in the layout,
        // or heroes would appear in a different order from the formation.
        for (size_t k = 0; k < CrusadeDefenseView::SeatCount; ++k)
            EXPECT_EQ(view->Seat(name, k),
                      o->Find(base + "/seats/seat" + std::to_string(k))->GetComponent<DefenseView>());
    }
    EXPECT_EQ(view->defender.name->text(), "Guard");
}

// A seat's name in the rich-text colour of the hero's star level.
std::string Coloured(uint32_t star, const std::string& text) {
    return Zel::UI::UIUtil::FormatBBCodeString(Zel::UI::GameUtil::GetColorByHeroStar(star), text);
}

// An id without a row gives an empty name, so no missing row is read.
std::string HeroName(uint32_t id) {
    auto row = Zel::Hero::Model::HeroData::GetHeroData(id);
    return row ? row->Name() : std::string();
}

TEST(CrusadeDefenseView, SeatsShowHeroCardsNamedInTheColourOfTheirStars) {
    ArenaWorld w(kSix);
    auto& data = Zel::Game::GameData::GetGameData();
    data.createPlayerId = {101, 102};  // 101 is the male main hero
    // The prefix is picked by the strengthen level, counted from 1. The enemy hero below has level
    // 2, so it gets the second entry, the shop word, in front of its name.
    data.heroNamePrefixArr = {CrusadeView::WordTitle, CrusadeView::WordShop};
    auto* heroes = w.root->AddComponent<Zel::Hero::Model::HeroProxy>();
    google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
    // The bag holds heroes 101 and 105 with three stars each. Hero 104, which is in the formation
    // below, is left out to make a hero that is not owned.
    for (uint32_t id : {101u, 105u}) {
        P::ClientHeroInfo* h = bag.Add();
        h->set_templateid(id);
        h->set_evolutionlevel(3);
        h->set_level(12);
    }
    // The bag is filled before the screen opens, because my side's cards take their stars from the
    // owned heroes.
    heroes->InitHeroList(bag);
    w.crusade->Init(0, 0);
    P::LOBBY2CLIENT_GetExpeditionRobot_Ret ret;
    P::ClientBattlePlayer p = ArenaWorld::Player("Guard", 3);
    p.mutable_hero(0)->set_templateid(103);
    p.mutable_hero(0)->set_evolutionlevel(5);
    p.mutable_hero(0)->set_forcelevel(2);
    p.mutable_hero(0)->set_level(40);
    p.mutable_hero(1)->set_templateid(0);  // an empty seat
    // The opponent uses the same hero as my main one. The two cards must still differ: this one
    // bears the opponent's name in the colour of two stars, mine bears my name in that of three.
    p.mutable_hero(2)->set_templateid(101);
    p.mutable_hero(2)->set_evolutionlevel(2);
    *ret.add_robot() = p;
    w.Deliver(P::LOBBY2CLIENT_GETEXPEDITIONROBOT_RET, ret);
    w.game->SetFormation({101, 0, 105, 104});  // 104 is not owned
    auto* view = w.ui->Open<CrusadeDefenseView>(CrusadeDefenseView::PrefabPath);
    w.Step();
    ASSERT_TRUE(view);
    view->Chapter(w.crusade->GetCrusadeInfoAt(0));
    w.Step();
    using GameBase::Language::Language;

    // The opponent's hero: its card with stars, level and quality frame, the strengthen prefix before its
    // name.
    DefenseView* enemy = view->Seat("defender", 0);
    ASSERT_TRUE(enemy && enemy->Icon());
    EXPECT_TRUE(enemy->SeatShown());
    Zel::UI::GameResBigView* card = enemy->Icon();
    EXPECT_EQ(card->GameResData().eGameResType, Zel::Game::EGameResType::HERO);
    EXPECT_EQ(card->GameResData().subId, 103u);
    EXPECT_EQ(card->Scale(), DefenseView::IconSize);
    ASSERT_TRUE(card->nameLabel && card->starLabel && card->count && card->frame);
    EXPECT_EQ(card->nameLabel->fontSize(), DefenseView::NameFontSize);
    // The expected text is the prefix and the name joined first and coloured afterwards, so both
    // share the colour of five stars.
    EXPECT_EQ(card->nameLabel->text(),
              Coloured(5, Language::GetLanguageById(CrusadeView::WordShop) + HeroName(103)));
    EXPECT_TRUE(card->starLabel->gameObject()->activeSelf());
    EXPECT_EQ(card->starLabel->text(), "5");
    EXPECT_TRUE(card->count->gameObject()->activeSelf());
    EXPECT_EQ(card->count->text(), "40");
    EXPECT_EQ(card->frame->spriteName(), "frame_4") << "hero 103 is of five base stars";
    EXPECT_FALSE(view->Seat("defender", 1)->SeatShown()) << "guid 0 leaves the seat hidden";
    ASSERT_TRUE(view->Seat("defender", 2)->Icon());
    EXPECT_EQ(view->Seat("defender", 2)->Icon()->nameLabel->text(), Coloured(2, "Guard"))
        << "the opponent's main hero bears the opponent's name";

    // My side: the owned heroes by name alone, my main hero under my name; a hero I do not own stays out.
    DefenseView* mine = view->Seat("attacker", 0);
    ASSERT_TRUE(mine && mine->Icon());
    EXPECT_TRUE(mine->SeatShown());
    EXPECT_EQ(mine->Icon()->nameLabel->text(), Coloured(3, "Ann"));
    // The star and count labels are hidden on my side, while the opponent's cards show both.
    EXPECT_FALSE(mine->Icon()->starLabel->gameObject()->activeSelf());
    EXPECT_FALSE(mine->Icon()->count->gameObject()->activeSelf());
    EXPECT_FALSE(view->Seat("attacker", 1)->SeatShown());
    EXPECT_EQ(view->Seat("attacker", 2)->Icon()->nameLabel->text(), Coloured(3, HeroName(105)));
    EXPECT_FALSE(view->Seat("attacker", 3)->SeatShown());
    // The seat list repeats the formation, including hero 104, although the seat itself is hidden.
    // A nonzero id in the list therefore does not mean that a card is on show.
    EXPECT_EQ(view->AttackerSeats()[3], 104u);

    w.game->SetFormation({105});
    w.Step();
    EXPECT_EQ(view->Seat("attacker", 0)->HeroId(), 105u) << "a formation change refills my seats";
    EXPECT_EQ(view->Seat("attacker", 0)->Icon()->nameLabel->text(), Coloured(3, HeroName(105)));
    // The new formation has one hero, so seats filled by the earlier one must be emptied, not just
    // the first one replaced.
    EXPECT_FALSE(view->Seat("attacker", 2)->SeatShown());
    EXPECT_TRUE(view->Seat("defender", 0)->SeatShown()) << "the opponent's side stays";
}

// The formation button opens the formation screen for the maze challenge and leaves the defence screen
// open beneath it; both portraits are the heroes' photos.
TEST(CrusadeDefenseView, TheFormationButtonOpensTheFormationScreenAndBothPortraitsShow) {
    ArenaWorld w(kSix);
    Zel::Map::RegisterFormationViews();
    // The heroes' pictures as the client installs them at start.
    Zel::Hero::Model::InstallHeroResSources();
    // The removal sits in a destructor because a failed ASSERT returns from the test at once. Code
    // at the end of the test would then be skipped, and the pictures would stay installed for
    // later tests.
    struct Uninstall {
        ~Uninstall() { Zel::Hero::Model::RemoveHeroResSources(); }
    } uninstall;
    w.root->AddComponent<Zel::Hero::Model::HeroProxy>();
    // My portrait comes from the avatar id and the opponent's from the photo in the reply. Two
    // different heroes are used so that a mix-up of the sides shows.
    w.game->SetBaseRes(EBaseResType::AvatarId, 105);
    w.game->SetBaseRes(EBaseResType::VipLevel, 12);
    w.crusade->Init(0, 0);
    P::LOBBY2CLIENT_GetExpeditionRobot_Ret ret;
    P::ClientBattlePlayer p = ArenaWorld::Player("Guard", 3);
    p.set_photo(103);
    p.set_viplevel(7);
    *ret.add_robot() = p;
    w.Deliver(P::LOBBY2CLIENT_GETEXPEDITIONROBOT_RET, ret);
    auto* view = w.ui->Open<CrusadeDefenseView>(CrusadeDefenseView::PrefabPath);
    w.Step();
    ASSERT_TRUE(view);
    view->Chapter(w.crusade->GetCrusadeInfoAt(0));
    w.Step();

    const Zel::UI::IGameResSource* heroes = Zel::UI::GameResUtil::GetSource(Zel::Game::EGameResType::HERO);
    ASSERT_TRUE(heroes && heroes->Has(103) && heroes->Has(105));
    // A missing object or sprite gives an empty name, so the comparison below fails with a
    // readable message and nothing is read through a null pointer.
    auto photo = [&](const char* side) {
        Engine::SceneObject* o = w.In(CrusadeDefenseView::PrefabPath, std::string("core/") + side + "/photo");
        auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
        return sprite ? sprite->spriteName() : std::string();
    };
    EXPECT_EQ(photo("defender"), heroes->Icon(103, false));
    EXPECT_EQ(photo("attacker"), heroes->Icon(105, false));
    // If both pictures had the same name, the two checks above would pass even with the sides
    // exchanged.
    EXPECT_NE(heroes->Icon(103, false), heroes->Icon(105, false)) << "the fixture tells the sides apart";
    // VIP badges as digit sprites: 7 on its units sprite alone, 12 as 1 and 2.
    EXPECT_EQ(view->VipSprites("defender"), (std::pair<std::string, std::string>{"", "vip_7"}));
    EXPECT_EQ(view->VipSprites("attacker"), (std::pair<std::string, std::string>{"vip_1", "vip_2"}));
    EXPECT_TRUE(view->Shown("attacker/vip"));

    EXPECT_EQ(w.Text(CrusadeDefenseView::PrefabPath, "core/btnEmbattle/label"),
              w.Word(CrusadeDefenseView::WordFormation));
    EXPECT_TRUE(w.Tap(CrusadeDefenseView::PrefabPath, "core/btnEmbattle"));
    w.Step();
    auto* formation =
        w.ui->Get<Zel::Map::View::ArrangeHeroMainView>(Zel::Map::View::ArrangeHeroMainView::PREFAB_PATH);
    ASSERT_TRUE(formation) << "the formation button opens the formation screen";
    EXPECT_EQ(formation->ChallengeType(), Zel::Game::EChallengeType::maze);
    EXPECT_TRUE(w.ui->Get(CrusadeDefenseView::PrefabPath)) << "the defence screen stays open beneath";
}

TEST(CrusadeClearMapView, RowsArriveLevelByLevelAndTheFourthScrolls) {
    ArenaWorld w(kSix);
    // The ladder is at 1 and the best level is 5, so a sweep has five levels to clear, enough to
    // go past the fourth row.
    w.crusade->Init(0, 5);
    w.game->SetRefreshCount(ERefershType::CrusadeResetTimes, 1);
    CrusadeView* crusadeView = Open(w);
    crusadeView->ClickSweep();
    w.Step();
    EXPECT_FALSE(w.ui->Get(CrusadeClearMapView::PrefabPath)) << "the result screen waits for a swept level";
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ExpeditionResultSweep_Req>().size(), 1u);
    P::LOBBY2CLIENT_ExpeditionResultSweep_Ret ret;
    ret.set_ret(0);
    for (uint32_t level = 1; level <= 5; ++level) {
        auto* e = ret.add_info();
        e->set_chapterid(level);
        e->set_win(true);
        // Level k pays k coins and, on odd levels, k diamonds too.
        for (uint32_t id : {103u, 104u}) {
            if (id == 104 && level % 2 == 0)
                continue;
            P::ClientSource* src = e->add_sources();
            src->set_sourcetype(1);
            src->set_sourceid(id);
            src->set_sourcenum(level);
        }
    }
    // The one reply does everything before it returns: the first level opens the screen and the
    // later ones add their rows. No step is needed before the screen and its five rows are read.
    w.Deliver(P::LOBBY2CLIENT_EXPEDITIONRESULTSWEEP_RET, ret);
    auto* sweep = w.ui->Get<CrusadeClearMapView>(CrusadeClearMapView::PrefabPath);
    ASSERT_TRUE(sweep) << "the first level swept opens the result screen";
    EXPECT_EQ(w.crusade->SweepScreen(), sweep);
    using GameBase::Language::Language;
    const auto cards = sweep->RowRewards();
    ASSERT_EQ(cards.size(), 5u);
    for (uint32_t level = 1; level <= 5; ++level) {
        const auto& row = cards[level - 1];
        // Odd levels have two rewards and even ones have one, so a row that took its neighbour's
        // rewards would be noticed: row 4 has one card, row 5 has two.
        ASSERT_EQ(row.size(), level % 2 ? 2u : 1u) << level;
        EXPECT_EQ(row[0].subId, 103u);
        EXPECT_EQ(row[0].count, level);
        if (level % 2) {
            EXPECT_EQ(row[1].subId, 104u);
        }
    }
    // Each card is a big reward icon of 75 pixels with its count and tip.
    Engine::SceneObject* firstRow = w.In(CrusadeClearMapView::PrefabPath, "core/scroll/grid");
    ASSERT_TRUE(firstRow && !firstRow->children().empty());
    Engine::SceneObject* rowGrid = firstRow->children().front()->Find("grid");
    ASSERT_TRUE(rowGrid && !rowGrid->children().empty());
    auto* card = rowGrid->children().front()->GetComponent<Zel::UI::GameResBigView>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Scale(), CrusadeClearMapView::RewardSize);
    EXPECT_TRUE(card->isShowTip);
    EXPECT_TRUE(card->isShowCount);
    EXPECT_TRUE(card->isEnabledCollider);
    const auto rows = sweep->RowTexts();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], Language::GetLanguageById(CrusadeClearMapView::WordLevel, 1));
    EXPECT_EQ(rows[4], Language::GetLanguageById(CrusadeClearMapView::WordLevel, 5));
    EXPECT_TRUE(sweep->ScrolledToEnd());
    EXPECT_FALSE(sweep->MaskShown()) << "the sweep is over";
    EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 6u);
}

TEST(CrusadeClearMapView, TimedRowsWaitThenSlideInFromTheLeft) {
    ArenaWorld w(kSix);
    auto* sweep = w.ui->Open<CrusadeClearMapView>(CrusadeClearMapView::PrefabPath);
    w.Step();
    ASSERT_TRUE(sweep);
    const std::vector<Zel::Game::GameResData> coins = {
        Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 7)};
    // The arguments are the row's index, the level it names and its rewards. The index decides
    // both the wait and the place, so rows can be tested here without a sweep or a server reply.
    sweep->CreateTemplate(0, 3, coins);
    sweep->CreateTemplate(3, 4, coins);
    // The row is looked up anew at each call, since the second one does not exist yet. An index
    // past the rows gives null.
    auto rowAt = [&](size_t i) -> Engine::SceneObject* {
        Engine::SceneObject* grid = w.In(CrusadeClearMapView::PrefabPath, "core/scroll/grid");
        return grid && grid->children().size() > i ? grid->children()[i].get() : nullptr;
    };
    // Index 0 comes at once and slides in from the left; index 3 waits waitTime.
    ASSERT_TRUE(rowAt(0));
    EXPECT_EQ(sweep->RowTexts().size(), 1u);
    EXPECT_FALSE(sweep->ScrolledToEnd());
    // Three frames are a tenth of a second, still early in the slide. The row must have left its
    // starting point but be well short of its resting place at 0, so the bounds catch both a row
    // that stands still and one that jumps.
    w.Step(1.0 / 30, 3);
    EXPECT_LT(rowAt(0)->localPosition().x, -100.0f);
    EXPECT_GT(rowAt(0)->localPosition().x, CrusadeClearMapView::SlideFrom);
    EXPECT_EQ(sweep->RowTexts().size(), 1u) << "the second row still waits";
    // One more second covers the wait of the second row and the rest of the first row's slide.
    w.Step(0.1, 10);
    ASSERT_EQ(sweep->RowTexts().size(), 2u);
    EXPECT_EQ(sweep->RowTexts()[1],
              GameBase::Language::Language::GetLanguageById(CrusadeClearMapView::WordLevel, 4));
    EXPECT_TRUE(sweep->ScrolledToEnd()) << "past the third row";
    EXPECT_FLOAT_EQ(rowAt(0)->localPosition().x, 0.0f) << "slid in within duration";
}

TEST(CrusadeClearMapView, TimedRowsAreSpacedByTheGridsCellHeight) {
    ArenaWorld w(kSix);
    auto* sweep = w.ui->Open<CrusadeClearMapView>(CrusadeClearMapView::PrefabPath);
    w.Step();
    ASSERT_TRUE(sweep);
    Engine::SceneObject* grid = w.In(CrusadeClearMapView::PrefabPath, "core/scroll/grid");
    ASSERT_TRUE(grid && grid->GetComponent<Engine::UIGrid>());
    // Set before any row is made, since the rows take their place from it. A value that differs
    // from the layout's shows that the height is read from the grid and not fixed in the code.
    grid->GetComponent<Engine::UIGrid>()->cellHeight = 150.0f;  // taller rows than the layout's
    const std::vector<Zel::Game::GameResData> coins = {
        Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 7)};
    sweep->CreateTemplate(0, 3, coins);
    sweep->CreateTemplate(2, 4, coins);
    w.Step(0.1, 12);
    ASSERT_EQ(grid->children().size(), 2u);
    // The place follows the index passed in, not the number of rows present: index 2 at a height
    // of 150 gives -300. Counting children would put this second row at -150.
    EXPECT_FLOAT_EQ(grid->children()[1]->localPosition().y, -300.0f);
}

TEST(CrusadeClearMapView, ASweepThatClearsNothingOpensNoResultScreen) {
    struct Case {
        const char* what;
        uint32_t ret;
        int lostEntries;
        uint32_t word;  // flown
    };
    // Three ways to end with nothing cleared. An empty reply flies word 106, a refusal flies the
    // word whose id is the result itself, and a lost first level says nothing, so its expected
    // word is 0.
    for (const Case& c : {Case{"an empty reply", 0, 0, 106}, Case{"a refused sweep", 10510031, 0, 10510031},
                          Case{"a lost first level", 0, 1, 0}}) {
        ArenaWorld w(kSix);
        w.crusade->Init(0, 5);
        w.game->SetRefreshCount(ERefershType::CrusadeResetTimes, 1);
        CrusadeView* crusadeView = Open(w);
        ASSERT_TRUE(crusadeView) << c.what;
        crusadeView->ClickSweep();
        // Makes sure the sweep really is under way, so that finding the flag down afterwards
        // proves the reply ended it.
        ASSERT_TRUE(w.crusade->OpenClear) << c.what;
        P::LOBBY2CLIENT_ExpeditionResultSweep_Ret ret;
        ret.set_ret(c.ret);
        for (int k = 0; k < c.lostEntries; ++k) {
            auto* e = ret.add_info();
            e->set_chapterid(1);
            e->set_win(false);
        }
        // Counted just before the delivery, so the texts compared below are those the reply adds,
        // whatever was flown earlier.
        const size_t flown = w.FlyTexts().size();
        w.Deliver(P::LOBBY2CLIENT_EXPEDITIONRESULTSWEEP_RET, ret);
        w.Step();
        EXPECT_FALSE(w.ui->Get(CrusadeClearMapView::PrefabPath)) << c.what;
        // No screen may be left registered with the model either, since a later sweep would report
        // its levels to it.
        EXPECT_EQ(w.crusade->SweepScreen(), nullptr) << c.what;
        EXPECT_FALSE(w.crusade->OpenClear) << c.what << ": the sweep is over";
        EXPECT_EQ(w.crusade->RawCurrLevelIndex(), 1u) << c.what;
        if (c.word != 0) {
            ASSERT_EQ(w.FlyTexts().size(), flown + 1) << c.what;
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word)) << c.what;
        } else {
            EXPECT_EQ(w.FlyTexts().size(), flown) << c.what;
        }
    }
}

TEST(CrusadeView, TheAutomaticFightsMaskHoldsTheScreenOnlyWhileItsBattleIsAskedFor) {
    struct Case {
        std::vector<uint32_t> formation;
        bool asked;  // the battle request went out at once
    };
    for (const Case& c : {Case{{1, 2, 3, 4, 5, 6}, true}, Case{{1, 2, 0, 0, 0, 0}, false}}) {
        ArenaWorld w(kSix);
        w.game->SetFormation(c.formation);
        w.crusade->Init(0, 0);
        CrusadeController::AutoCrusadeFight(true);
        Won(w);
        CrusadeView* view = Open(w);
        ASSERT_TRUE(view);
        Robots(w, 3);
        // While the chest plays the mask is still down, although the automatic fight is already
        // on.
        EXPECT_FALSE(view->MaskShown());
        w.Step(0.25, 16);
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req>().size(), c.asked ? 1u : 0u);
        // The mask goes up together with the battle request. With two heroes no request is sent
        // and a prompt waits for an answer, so a mask here would lock the player out of that
        // prompt.
        EXPECT_EQ(view->MaskShown(), c.asked)
            << "a team of fewer heroes is asked first; the screen stays open";
        if (c.asked) {
            // The battle comes back for a level that is not on the page.
            P::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret off;
            // Level 9 is beyond the six-level table and so on no page. The battle cannot start,
            // and with no further reply to wait for, the mask has to drop now.
            off.set_chapterid(9);
            w.Deliver(P::LOBBY2CLIENT_GETEXPEDITIONBATTLEPLAYER_RET, off);
            EXPECT_FALSE(view->MaskShown()) << "the mask drops with the automatic fight";
            EXPECT_FALSE(CrusadeController::AutoCrusadeFight());
        }
        // Needed for the case of two heroes, where nothing above has turned the static switch off.
        CrusadeController::AutoCrusadeFight(false);
    }
}

TEST(CrusadeDefenseView, ClosesWithTheCloseOfANormalView) {
    ArenaWorld w(kSix);
    w.crusade->Init(0, 0);
    // The opponents are delivered with no level page open. The model takes them by itself, which
    // is enough for the defence screen to be given its level.
    Robots(w, 3);
    auto* view = w.ui->Open<CrusadeDefenseView>(CrusadeDefenseView::PrefabPath);
    w.Step();
    ASSERT_TRUE(view);
    view->Chapter(w.crusade->GetCrusadeInfoAt(0));
    TestSupport::ExpectClosesAsANormalView(w, view, CrusadeDefenseView::PrefabPath);
}

}  // namespace
