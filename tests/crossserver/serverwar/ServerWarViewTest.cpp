// The country war's main view with its two stage panels, the country choice, the score stage with its
// opponent slots and the battle loading view, on the layouts of content/.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/soldier/SoldierInstance.h"
#include "crossserver/serverwar/JifenRewardView.h"
#include "crossserver/serverwar/JifenView.h"
#include "crossserver/serverwar/ServerWarRankView.h"
#include "crossserver/serverwar/ServerWarView.h"
#include "crossserver/serverwar/ZhengbaView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "tests/crossserver/serverwar/ServerWarWorld.h"
#include "ui/BaseView.h"
#include "ui/alert/ServerWarLoadingView.h"
#include "ui/util/TimeUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace ServerWarTest;
using W = ServerWarWorld;
using Zel::ServerWar::View::JifenOpponentView;
using Zel::ServerWar::View::JifenView;
using Zel::ServerWar::View::SelectCountryView;
using Zel::ServerWar::View::ServerWarTypeView;
using Zel::ServerWar::View::ServerWarView;
using Language = GameBase::Language::Language;

std::string Text(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return l ? l->text() : "<none>";
}
// Asks for activity in the whole hierarchy, so an object under a hidden parent counts as hidden,
// and so does a path that is not found.
bool Shown(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o && o->activeInHierarchy();
}
// The nationality a flag widget shows, 0 when hidden; -1 when there is no flag widget or it follows the own
// player (a flag of another player must not).
int64_t Flag(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* flag = o ? o->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>() : nullptr;
    if (!flag || flag->IsFollowing())
        return -1;
    // Looks at the flag object's own switch and not at its parents', so a flag can be judged even
    // while the group around it is hidden.
    return o->activeSelf() ? int64_t{flag->nationalID} : 0;
}

struct MainWorld : W {
    ServerWarView* view = nullptr;
    // Opens the main view and answers its information request.
    void OpenMain(bool open, std::optional<P::ClientServerWarPlayer> self = std::nullopt) {
        // The clock, resources and records a test needs must be set before this call: the view
        // sends its request in the first step and fills itself from the reply. Without self the
        // reply carries no record of the player, which is a different case from a record whose
        // country is 0.
        view = ui->Open<ServerWarView>(ServerWarView::PREFAB_PATH);
        Step();
        // Exactly one request per opening. A failed ASSERT leaves this helper but not the calling
        // test.
        ASSERT_EQ(Sent<P::CLIENT2LOBBY_ServerWarGetScoreInfo_Req>().size(), 1u);
        Deliver(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET, Info(open, {}, self));
    }
    // Gives the panel's object, so that tests can look up its parts by relative paths that are the
    // same for both stages.
    Engine::SceneObject* Panel(bool jifen) const {
        return (jifen ? view->JifenWar() : view->ZhengbaWar())->gameObject();
    }
};

TEST(ServerWarView, AWarNotHeldThisRoundClosesBothPanelsAndBothEntries) {
    MainWorld w;
    w.OpenMain(false);
    // Both panels show the same text in place of their timer, while the clicks below are refused
    // with a text of their own for each stage.
    for (bool jifen : {true, false}) {
        EXPECT_FALSE(Shown(w.Panel(jifen), "enableObj")) << jifen;
        EXPECT_EQ(Text(w.Panel(jifen), "disableObj"), w.Word(14810027)) << jifen;
    }
    // The clock stands in the waiting time here, yet the model's status reads running. With the
    // war closed this field does not tell the stage.
    EXPECT_EQ(w.war->serverWarStatus.eServerWarStatus, EServerWarStatus::JifenRunning);
    w.view->ClickJifen();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810201));
    w.view->ClickZhengba();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810202));
    EXPECT_EQ(Text(w.view->gameObject(), "core/titleLabel"), w.Word(14810001));
}

TEST(ServerWarView, TheScoreStageWaitsCountsDownAndTurnsToRunningAtItsBoundary) {
    MainWorld w;
    // Set before the view opens, so that the first reply already shows two seconds on the timer.
    w.At(W::Monday + 10 * W::Hour - 2);  // two seconds before the score stage begins
    w.OpenMain(true, W::Player(W::Me));
    EXPECT_TRUE(Shown(w.Panel(true), "enableObj"));
    EXPECT_EQ(Text(w.Panel(true), "enableObj/labelTimeDesc"), w.Word(14810110));
    EXPECT_EQ(Text(w.Panel(true), "enableObj/labelTime"), Zel::UI::TimeUtil::FormatTimeToDHMSCN(2));
    // While the score stage is ahead or running, the championship's panel stays closed with the
    // same text as in a war not held, but its click opens the championship's screen all the same.
    EXPECT_EQ(Text(w.Panel(false), "disableObj"), w.Word(14810027));
    w.view->ClickJifen();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810100));
    w.view->ClickZhengba();
    EXPECT_TRUE(w.ui->IsOpening(ServerWarController::ZhengbaViewPath));
    w.ui->Close(ServerWarController::ZhengbaViewPath, true);
    // The boundary passes while the view is open: within the next check and 0.1 s the panel runs.
    w.Step(0.5, 8);
    // The view keeps a status of its own besides the model's, and both have to turn; the panel's
    // caption follows them without the view being opened again.
    EXPECT_EQ(w.view->Sws().eServerWarStatus, EServerWarStatus::JifenRunning);
    EXPECT_EQ(Text(w.Panel(true), "enableObj/labelTimeDesc"), w.Word(14810111));
    EXPECT_EQ(w.war->serverWarStatus.eServerWarStatus, EServerWarStatus::JifenRunning);
}

TEST(ServerWarView, DuringTheChampionshipTheScorePanelPointsToTheRankings) {
    MainWorld w;
    w.At(W::Monday + 5 * W::Day + 12 * W::Hour);  // Saturday noon: the championship waits
    w.OpenMain(true);
    // The score panel is closed with a different text than before its start, since its rankings
    // can still be looked at, while the championship's panel now shows the timer.
    EXPECT_EQ(Text(w.Panel(true), "disableObj"), w.Word(14810028));
    EXPECT_EQ(Text(w.Panel(false), "enableObj/labelTimeDesc"), w.Word(14810120));
    w.view->ClickZhengba();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810101));
    // No record at all: the country choice first.
    w.view->ClickJifen();
    EXPECT_TRUE(w.ui->IsOpening(ServerWarView::SelectCountryPath));
}

TEST(ServerWarView, ARunningScoreStageOffersTheChoiceOnlyToAPlayerWithoutCountry) {
    // The record exists in both rounds and differs only in its country: 0 means not chosen yet.
    // The two checks are opposites, so exactly one of the two screens opens for each player. A new
    // world per round keeps the first round's windows out of the second.
    for (uint32_t country : {0u, 2u}) {
        MainWorld w;
        w.At(W::Monday + 12 * W::Hour);
        w.OpenMain(true, W::Player(W::Me, 1000, country));
        w.view->ClickJifen();
        EXPECT_EQ(w.ui->IsOpening(ServerWarView::SelectCountryPath), country == 0) << country;
        EXPECT_EQ(w.ui->IsOpening(JifenView::PREFAB_PATH), country != 0) << country;
    }
}

TEST(ServerWarView, AnHonourChangeShowsAtOnceAndOtherResourcesDoNot) {
    MainWorld w;
    // The amount set before the opening has to be read when the view fills itself; the later
    // change arrives through a notification.
    w.game->SetBaseRes(Zel::Game::EBaseResType::ServerHonor, 12);
    w.OpenMain(true);
    EXPECT_EQ(Text(w.view->gameObject(), "core/labelRongyuB"), "12");
    // No step in between: the label has to change within the call itself. Gold fires as well but
    // must leave the honour label alone.
    w.game->SetBaseRes(Zel::Game::EBaseResType::ServerHonor, 40);
    EXPECT_EQ(Text(w.view->gameObject(), "core/labelRongyuB"), "40");
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 999);
    EXPECT_EQ(Text(w.view->gameObject(), "core/labelRongyuB"), "40");
}

TEST(SelectCountryView, ACardAsksNamingItsCountryAndTheConfirmSendsTheChoice) {
    W w;
    auto* view = w.ui->Open<SelectCountryView>(SelectCountryView::PREFAB_PATH);
    w.Step();
    EXPECT_EQ(Text(view->gameObject(), "core/Shu/labelShu"), w.Word(14810022));
    EXPECT_EQ(Text(view->gameObject(), "core/Wu/labelWuT"), w.Word(100100513));
    view->ClickCountry(ECountry::Shu);
    // The country's name is inserted into the question, so the expected text is built from the
    // same language entry with Shu's name as its argument.
    EXPECT_EQ(w.ConfirmText(), Language::GetLanguageById(14810026, w.Word(100100502)));
    // Confirming sends the request, opens the score stage and closes the choice without waiting
    // for the server. The steps after it leave time for the closing.
    view->SelectCountryConfirm();
    w.Step(0.5, 2);
    auto sent = w.Sent<P::CLIENT2LOBBY_ServerWarSetCountry_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // Shu travels as the number 2, the same value the scripts see.
    EXPECT_EQ(sent[0]->country(), 2u);
    EXPECT_FALSE(w.ui->IsOpening(SelectCountryView::PREFAB_PATH));
    EXPECT_TRUE(w.ui->IsOpening(JifenView::PREFAB_PATH)) << "at once, before the reply";
    // A refusal that comes later leaves the score stage open.
    P::LOBBY2CLIENT_ServerWarSetCountry_Ret refused;
    // A result other than 0 is the id of the text to show: 14810201 comes back as that very entry
    // on the screen.
    refused.set_ret(14810201);
    w.Deliver(P::LOBBY2CLIENT_SERVERWARSETCOUNTRY_RET, refused);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810201));
    EXPECT_TRUE(w.ui->IsOpening(JifenView::PREFAB_PATH));
}

// The main view, its stage panels and the country choice hold the controls they fill, each the layout's own.
TEST(ServerWarView, TheViewsHoldTheirLayoutControls) {
    // Some controls are held as components and some as plain objects. This turns a component
    // reference into its object, or null, so that both kinds can be compared with what Find
    // returns.
    const auto object = [](const auto& ref) -> Engine::SceneObject* {
        return ref ? ref->gameObject() : nullptr;
    };
    MainWorld w;
    w.OpenMain(true);
    Engine::SceneObject* v = w.view->gameObject();
    EXPECT_EQ(object(w.view->titleLabel), v->Find("core/titleLabel"));
    EXPECT_EQ(w.view->btnShop.get(), v->Find("core/btnShop"));
    EXPECT_EQ(object(w.view->labelRongyuA), v->Find("core/labelRongyuA"));
    EXPECT_EQ(object(w.view->labelRongyuB), v->Find("core/labelRongyuB"));
    EXPECT_EQ(object(w.view->spriteRongyu), v->Find("core/spriteRongyu"));
    EXPECT_EQ(object(w.view->bgTexture), v->Find("core/bgTexture"));
    for (bool jifen : {true, false}) {
        // Names the panel in a failure message, since the checks below are the same lines for
        // both.
        SCOPED_TRACE(jifen);
        ServerWarTypeView* panel = jifen ? w.view->JifenWar() : w.view->ZhengbaWar();
        ASSERT_TRUE(panel);
        Engine::SceneObject* p = panel->gameObject();
        // The paths are relative to the panel, so each panel must hold its own controls and not
        // those of its twin.
        EXPECT_EQ(object(panel->labelTitle), p->Find("labelTitle"));
        EXPECT_EQ(object(panel->labelTimeDesc), p->Find("enableObj/labelTimeDesc"));
        EXPECT_EQ(object(panel->labelTime), p->Find("enableObj/labelTime"));
        EXPECT_EQ(object(panel->bgLeft), p->Find("bgLeft"));
        EXPECT_EQ(object(panel->bgRight), p->Find("bgRight"));
        EXPECT_EQ(panel->enableObj.get(), p->Find("enableObj"));
        EXPECT_EQ(panel->disableObj.get(), p->Find("disableObj"));
    }
    auto* choice = w.ui->Open<SelectCountryView>(SelectCountryView::PREFAB_PATH);
    w.Step();
    Engine::SceneObject* c = choice->gameObject();
    EXPECT_EQ(object(choice->titleLabel), c->Find("core/titleLabel"));
    EXPECT_EQ(object(choice->labelWei), c->Find("core/Wei/labelWei"));
    // Held as a plain object in spite of its name, unlike labelWei above, so it is compared
    // directly.
    EXPECT_EQ(choice->labelShuT.get(), c->Find("core/Shu/labelShuT"));
    EXPECT_EQ(object(choice->bgWu), c->Find("core/Wu/bgWu"));
    EXPECT_EQ(object(choice->avatarQunxiong), c->Find("core/Qunxiong/avatarQunxiong"));
}

struct JifenWorld : W {
    JifenView* view = nullptr;
    // The view chooses between opponents and top players as it opens, so the clock has to be set
    // first.
    void OpenJifen() {
        view = ui->Open<JifenView>(JifenView::PREFAB_PATH);
        Step();
    }
    // The player in each slot, from the first slot to the last, with 0 for a slot without data.
    std::vector<uint64_t> SlotIds() const {
        std::vector<uint64_t> ids;
        for (const auto& s : view->OpponentList())
            ids.push_back(s->Data() ? s->Data()->battle_player().charid() : 0);
        return ids;
    }
};

TEST(JifenView, TheRunningStageFillsTheSlotsStrongestFirstAndSaysWhenNoneIsDrawn) {
    JifenWorld w;
    w.At(W::Monday + 12 * W::Hour);
    w.OpenJifen();
    ASSERT_EQ(w.view->OpponentList().size(), 4u);
    std::vector<P::ClientServerWarPlayer> six;
    // Powers rise with the ids, from 100 to 600, and are sent weakest first. The four slots must
    // therefore show 6, 5, 4 and 3; players 2 and 1 find no slot.
    for (uint64_t id = 1; id <= 6; ++id) six.push_back(W::Player(id, 100 * id));
    w.Deliver(P::LOBBY2CLIENT_SERVERWARGETSCOREINFO_RET, w.Info(true, six));
    EXPECT_EQ(w.SlotIds(), (std::vector<uint64_t>{6, 5, 4, 3}));
    EXPECT_TRUE(Shown(w.view->gameObject(), "core/opponentGO"));
    EXPECT_FALSE(Shown(w.view->gameObject(), "core/top4GO"));
    // Writing the model refills the slots at once. With a single opponent the other three must be
    // emptied, or players 5, 4 and 3 would stay on display.
    w.war->JifenOpponentList({W::Player(9)});
    EXPECT_EQ(w.SlotIds(), (std::vector<uint64_t>{9, 0, 0, 0}));
    EXPECT_EQ(Text(w.view->gameObject(), "core/nullOpponentDescLabel"), "");
    // The hint appears only for a list without entries; one opponent is enough to keep it blank.
    w.war->JifenOpponentList({});
    EXPECT_EQ(Text(w.view->gameObject(), "core/nullOpponentDescLabel"), w.Word(14810141));
}

TEST(JifenView, OutsideTheRunningStageTheTopOfEachCountryShows) {
    JifenWorld w;  // Monday 09:00: waiting
    // Three cases are prepared before the view opens: Shu with a nationality, Wei without one and
    // Wu without a top player at all.
    w.war->JifenTopPlayerInfoShu = W::Player(22, 1, 2);
    w.war->JifenTopPlayerInfoShu->mutable_battle_player()->set_nationalid(1);
    w.war->JifenTopPlayerInfoWei = W::Player(21, 1, 1);  // no nationality
    w.OpenJifen();
    EXPECT_TRUE(Shown(w.view->gameObject(), "core/top4GO"));
    EXPECT_FALSE(Shown(w.view->gameObject(), "core/opponentGO"));
    // Server and player name share one label, on two lines; a country without a top player shows a
    // placeholder text there.
    EXPECT_EQ(Text(w.view->gameObject(), "core/top4GO/Shu/labelShu"), "s2\np22");
    EXPECT_EQ(Text(w.view->gameObject(), "core/top4GO/Wu/labelWu"), w.Word(14810143));
    // Each top player's own flag; none without a nationality or without a top player.
    EXPECT_EQ(Flag(w.view->gameObject(), "core/top4GO/Shu/nationalSpriteShu"), 1);
    EXPECT_EQ(Flag(w.view->gameObject(), "core/top4GO/Wei/nationalSpriteWei"), 0);
    EXPECT_EQ(Flag(w.view->gameObject(), "core/top4GO/Wu/nationalSpriteWu"), 0);
    // A country without a top player leaves its flag as it stands.
    w.view->nationalSpriteWu->setInfo(3, false);
    w.view->SetTop4Info();
    EXPECT_EQ(Flag(w.view->gameObject(), "core/top4GO/Wu/nationalSpriteWu"), 3);
    // An opponent list while not running changes nothing.
    w.war->JifenOpponentList({W::Player(9)});
    EXPECT_TRUE(Shown(w.view->gameObject(), "core/top4GO"));
}

TEST(JifenView, TheCountsAndTheBottomLine) {
    JifenWorld w;
    // SetRefreshCount sets how often something was used and SetBuyTimes how many extra times were
    // bought. One free refresh used leaves one, so there are two in all.
    w.game->SetRefreshCount(Zel::Game::ERefershType::JifenFreeRefreshTimes, 1);
    w.game->SetBuyTimes(Zel::Game::ERefershType::JifenChallengeTimes, 2);
    w.game->SetRefreshCount(Zel::Game::ERefershType::JifenChallengeTimes, 8);
    w.OpenJifen();
    Engine::SceneObject* v = w.view->gameObject();
    EXPECT_EQ(Text(v, "core/btnRefresh/btnLabelRefresh"), Language::GetLanguageById(14810056, int64_t{1}));
    EXPECT_FALSE(Shown(v, "core/refreshCostGO"));
    // Left are the free challenges plus the bought ones minus those used: 3 + 2 - 8 = -3. The
    // negative number is shown as it is, not raised to 0.
    EXPECT_EQ(Text(v, "core/challengeGroup/challengeCountLabel"),
              Language::GetLanguageById(14810054, int64_t{-3}));
    // The count's background is sized to its text, also when the text grows.
    auto* count = v->Find("core/challengeGroup/challengeCountLabel")->GetComponent<Engine::UILabel>();
    auto* bg = v->Find("core/challengeGroup/challengeCountBg")->GetComponent<Engine::UISprite>();
    // The text's printed size is rounded up and a margin is added, 28 in width and 12 in height.
    // The lambda measures anew on each call, so it also holds for the longer text further down.
    const auto fits = [&] {
        return bg->width() == static_cast<int>(std::ceil(count->printedSize().x)) + 28 &&
               bg->height() == static_cast<int>(std::ceil(count->printedSize().y)) + 12;
    };
    EXPECT_TRUE(fits()) << bg->width() << "x" << bg->height();
    const int shortWidth = bg->width();
    // 3 + 2000 - 8 = 1995. The text is wider than "-3", and the background has to grow with it
    // without the view being opened again.
    w.game->SetBuyTimes(Zel::Game::ERefershType::JifenChallengeTimes, 2000);
    EXPECT_EQ(count->text(), Language::GetLanguageById(14810054, int64_t{1995}));
    EXPECT_TRUE(fits()) << bg->width() << "x" << bg->height();
    EXPECT_GT(bg->width(), shortWidth);
    // The second refresh uses up the free ones: the button changes its text and the price appears.
    w.game->SetRefreshCount(Zel::Game::ERefershType::JifenFreeRefreshTimes, 2);
    EXPECT_EQ(Text(v, "core/btnRefresh/btnLabelRefresh"), w.Word(14810057));
    EXPECT_TRUE(Shown(v, "core/refreshCostGO"));
    // The rank goes in as text, because a player without a rank gets a word there instead of a
    // number. The second number is the score, which becomes 40 below.
    EXPECT_EQ(Text(v, "core/bottomDescLabel"), Language::GetLanguageById(14810055, 0u, 0u, w.Word(14810062)));
    w.war->JifenRank(3);
    w.war->Score(40);
    EXPECT_EQ(Text(v, "core/bottomDescLabel"),
              Language::GetLanguageById(14810055, 0u, 40u, std::string("3")));
}

// The screen holds the controls it fills, each the layout's own.
TEST(JifenView, HoldsItsLayoutControls) {
    JifenWorld w;
    w.OpenJifen();
    Engine::SceneObject* v = w.view->gameObject();
    // Turns a component reference into its object, or null; controls held as plain objects are
    // compared through get() instead.
    const auto object = [](const auto& ref) -> Engine::SceneObject* {
        return ref ? ref->gameObject() : nullptr;
    };
    EXPECT_EQ(object(w.view->mainBG), v->Find("core/mainBG"));
    EXPECT_EQ(object(w.view->titleLabel), v->Find("core/titleLabel"));
    EXPECT_EQ(w.view->closeBtn.get(), v->Find("core/closeBtn"));
    EXPECT_EQ(object(w.view->btnLabelRank), v->Find("core/btnRank/btnLabelRank"));
    EXPECT_EQ(object(w.view->btnLabelReward), v->Find("core/btnReward/btnLabelReward"));
    EXPECT_EQ(object(w.view->btnLabelShop), v->Find("core/btnShop/btnLabelShop"));
    EXPECT_EQ(object(w.view->btnLabelRefresh), v->Find("core/btnRefresh/btnLabelRefresh"));
    EXPECT_EQ(w.view->refreshCostGO.get(), v->Find("core/refreshCostGO"));
    EXPECT_EQ(object(w.view->diamondLabel), v->Find("core/refreshCostGO/diamondLabel"));
    EXPECT_EQ(object(w.view->bottomDescLabel), v->Find("core/bottomDescLabel"));
    EXPECT_EQ(object(w.view->challengeCountLabel), v->Find("core/challengeGroup/challengeCountLabel"));
    EXPECT_EQ(object(w.view->nullOpponentDescLabel), v->Find("core/nullOpponentDescLabel"));
    EXPECT_EQ(w.view->opponentGO.get(), v->Find("core/opponentGO"));
    EXPECT_EQ(w.view->top4GO.get(), v->Find("core/top4GO"));
    EXPECT_EQ(object(w.view->top4TitleLabel), v->Find("core/top4GO/top4TitleLabel"));
    EXPECT_EQ(object(w.view->labelWei), v->Find("core/top4GO/Wei/labelWei"));
    // This one is held as a plain object, while labelWei above it is a component.
    EXPECT_EQ(w.view->labelShuT.get(), v->Find("core/top4GO/Shu/labelShuT"));
    EXPECT_EQ(object(w.view->bgWu), v->Find("core/top4GO/Wu/bgWu"));
    EXPECT_EQ(object(w.view->avatarQunxiong), v->Find("core/top4GO/Qunxiong/avatarQunxiong"));
    EXPECT_EQ(object(w.view->nationalSpriteQunxiong), v->Find("core/top4GO/Qunxiong/nationalSpriteQunxiong"));
    // Paths are looked up from each slot's own object, so a slot that held a neighbour's label
    // would fail.
    for (const auto& ref : w.view->OpponentList()) {
        JifenOpponentView* slot = ref.get();
        ASSERT_TRUE(slot);
        Engine::SceneObject* o = slot->gameObject();
        EXPECT_EQ(slot->modelContainer.get(), o->Find("modelContainer"));
        // Not a child of the slot: the panel is the nearest one found upwards in the hierarchy.
        EXPECT_EQ(slot->parentPanel.get(), o->GetComponentInParent<Engine::UIPanel>());
        EXPECT_EQ(object(slot->serverLabel), o->Find("msgGO/serverLabel"));
        EXPECT_EQ(object(slot->nameLabel), o->Find("msgGO/nameLabel"));
        EXPECT_EQ(object(slot->powerLabel), o->Find("msgGO/powerLabel"));
        EXPECT_EQ(object(slot->shadowTexture), o->Find("shadowTexture"));
        EXPECT_EQ(slot->bornEffGo.get(), o->Find("bornEffGo"));
        EXPECT_EQ(slot->msgGO.get(), o->Find("msgGO"));
        EXPECT_EQ(object(slot->nationalSprite), o->Find("msgGO/nationalSprite"));
    }
}

TEST(JifenView, QuickFillsOfASlotBuildOneFigureForTheLastAndABeatenOneIsGrey) {
    JifenWorld w;
    w.At(W::Monday + 12 * W::Hour);
    w.OpenJifen();
    JifenOpponentView* slot = w.view->OpponentList()[0].get();
    // The last argument marks b as beaten. Both players get different nationalities, so the flag
    // tells which of them was built.
    auto a = W::Player(1), b = W::Player(2, 5, 1, 0, 0, true);
    a.mutable_battle_player()->set_nationalid(1);
    b.mutable_battle_player()->set_nationalid(2);
    // Filling a slot does not build its figure yet. The second fill comes 0.2 s later and starts
    // the wait again: 0.4 s after it there is still no figure, 0.6 s after it there is one.
    // Scrolling through opponents quickly thus builds a single figure, for the last of them.
    slot->Data(&a);
    w.Step(0.2, 1);
    slot->Data(&b);
    w.Step(0.2, 2);
    EXPECT_EQ(slot->builds, 0);
    w.Step(0.2, 1);
    EXPECT_EQ(slot->builds, 1);
    ASSERT_NE(slot->Figure(), nullptr);
    EXPECT_TRUE(slot->Figure()->Gray());
    EXPECT_EQ(Text(slot->gameObject(), "msgGO/nameLabel"), "p2");
    EXPECT_EQ(Flag(slot->gameObject(), "msgGO/nationalSprite"), 2) << "the built player's flag";
    // Ten steps of 0.1 s make one second, longer than the fade, so the figure must be fully
    // visible.
    w.Step(0.1, 10);
    EXPECT_NEAR(slot->Figure()->Alpha(), 1.0f, 1e-3) << "faded in over 0.7 s";
    // A beaten opponent is not attacked.
    w.view->ClickOpponent(slot);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14810142));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ServerWarAttack_Req>().empty());
}

TEST(ServerWarLoadingView, TheProgressRisesOnlyAndAZeroTotalMovesNothing) {
    W w;
    auto* view = w.ui->Open<Zel::UI::ServerWarLoadingView>(Zel::UI::ServerWarLoadingView::PREFAB_PATH,
                                                           Zel::UI::EUILayer::Loading);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* v = view->gameObject();
    EXPECT_EQ(Text(v, "core/progressLabel"), "0%");
    // With a total of 0 the share would be a division by zero; the progress has to stay at 0 and
    // must not become NaN.
    view->SetCurrNum(1);  // a step before any total
    EXPECT_FALSE(std::isnan(view->Progress()));
    EXPECT_EQ(view->Progress(), 0.0f);
    // Drops the step counted before any total. Left in, it would make the three steps below 4 / 40
    // = 0.1 instead of 3 / 40 = 0.075.
    view->Clear();
    view->SetTotalNum(40);
    // SetCurrNum adds to the count rather than setting it: three calls with 1 give 3. The label
    // rounds 7.5 up to 8%.
    for (int i = 0; i < 3; ++i) view->SetCurrNum(1);
    EXPECT_NEAR(view->Progress(), 0.075f, 1e-6);
    EXPECT_EQ(Text(v, "core/progressLabel"), "8%");
    // Raising the total would lower the progress: bar and label stay.
    view->SetTotalNum(40);
    view->SetCurrNum(1);
    EXPECT_NEAR(view->Progress(), 0.075f, 1e-6);
    EXPECT_EQ(view->TotalNum(), 80);
    EXPECT_EQ(view->CurrentNum(), 4);
    // Resets the counters but not what is shown, so the bar does not jump back between two phases
    // of loading.
    view->Clear();
    EXPECT_NEAR(view->Progress(), 0.075f, 1e-6);
    view->Progress(0.2f);
    // 20.1% is shown as 21%: any part of a percent counts as a whole one.
    view->Progress(0.201f);
    EXPECT_EQ(Text(v, "core/progressLabel"), "21%") << "rounded up";
    view->Progress(1.0f);
    EXPECT_EQ(Text(v, "core/progressLabel"), "100%");
    auto* bar = v->Find("core/slider")->GetComponent<Engine::UIProgressBar>();
    EXPECT_EQ(bar->value(), 1.0f);
}

TEST(ServerWarLoadingView, EachSideShowsItsServerNameAndPowerOverTheDottedBackground) {
    W w;
    auto* view = w.ui->Open<Zel::UI::ServerWarLoadingView>(Zel::UI::ServerWarLoadingView::PREFAB_PATH,
                                                           Zel::UI::EUILayer::Loading);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* v = view->gameObject();
    // The first four arguments belong to the left side and the last four to the right, in the
    // order name, server, power. The values differ, so swapped sides or fields would be seen in
    // the labels.
    view->SetData("Ann", "S1", 1200, 101, "Cao", "S7", 3400, 102);
    const std::pair<const char*, const char*> labels[] = {
        {"core/left/leftName", "Ann"},   {"core/left/leftServer", "S1"},   {"core/left/leftPower", "1200"},
        {"core/right/rightName", "Cao"}, {"core/right/rightServer", "S7"}, {"core/right/rightPower", "3400"},
    };
    for (const auto& [part, text] : labels) EXPECT_EQ(Text(v, part), text) << part;
    // Both sides use the same texture, compared by the name the view itself declares.
    for (const char* bg : {"core/left/leftBg", "core/right/rightBg"})
        EXPECT_EQ(v->Find(bg)->GetComponent<Engine::UITexture>()->mainTexture(),
                  Zel::UI::ServerWarLoadingView::SideBackground)
            << bg;
}

// The country war's screens are plain view components, not BaseViews: each closes through the close
// animation of its own kind on `core` (the full-screen ones shrink, the others pop), then by its path.
TEST(CountryWarScreens, ArePlainViewsThatCloseThroughTheirOwnAnimation) {
    struct Case {
        const char* path;
        // Decides which way `core` has to scale while closing: below 1 for full-screen views,
        // above 1 for the others.
        bool fullScreen;
    };
    for (const Case& c :
         {Case{ServerWarView::PREFAB_PATH, true}, Case{SelectCountryView::PREFAB_PATH, false},
          Case{JifenView::PREFAB_PATH, true}, Case{Zel::ServerWar::View::JifenRewardView::PREFAB_PATH, false},
          Case{Zel::ServerWar::View::ZhengbaView::PREFAB_PATH, true},
          Case{Zel::ServerWar::View::ServerWarRankView::PREFAB_PATH, false},
          Case{Zel::ServerWar::View::ZhengbaRankView::PREFAB_PATH, false}}) {
        SCOPED_TRACE(c.path);
        W w;
        Engine::SceneObject* view = w.ui->Open(c.path);
        ASSERT_NE(view, nullptr);
        // Gives the opening a full second, so that the scale measured below comes from the
        // closing.
        w.Step(0.5, 2);
        EXPECT_EQ(view->GetComponent<Zel::UI::BaseView>(), nullptr);
        Engine::SceneObject* core = view->FindChild("core");
        ASSERT_NE(core, nullptr);
        // The click goes by name because the screens share no BaseView to call it on; the result
        // tells whether a component took it.
        ASSERT_TRUE(view->SendMessage("ClickClose"));
        // A short step catches the animation on its way: the screen is still open and its scale
        // has already left 1. The half second that follows must be enough to finish and close it.
        w.Step(0.05);
        ASSERT_TRUE(w.ui->IsOpen(c.path)) << "the close animation runs first";
        if (c.fullScreen)
            EXPECT_LT(core->localScale().x, 1.0f);
        else
            EXPECT_GT(core->localScale().x, 1.0f);
        w.Step(0.1, 5);
        EXPECT_FALSE(w.ui->IsOpen(c.path));
    }
    // The loading view is checked for its kind alone, in a world of its own, and is not sent a
    // close click.
    W w;
    Engine::SceneObject* loading = w.ui->Open(Zel::UI::ServerWarLoadingView::PREFAB_PATH);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetComponent<Zel::UI::BaseView>(), nullptr);
}

}  // namespace
