// The duel replay: it moves on only when its animations report their ends, on the frame clock; the round
// texts name the winner with its streak, a duel without a fall shows none, the fight's music, effect and one
// clash sound a duel, and the end hands over to the controller.
#include <gtest/gtest.h>

#include "battle/LayoutAnimator.h"
#include "crossserver/teamwar/ServerTeamBattleView.h"
#include "engine/ComponentRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/device/AudioSink.h"
#include "engine/motion/TweenScale.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerTeamWar::View::ServerTeamBattleView;
using Zel::ServerTeamWar::View::ServerTeamPlayerTemplate;

// One turn of the replay. mine and theirs are zero-based places in the two teams. Each damage is
// what that side's fighter takes, and the falls are stated separately, not derived from it: {0, 2,
// 1000, 200, true, false} means that our first fighter takes 1000 and falls while their third
// takes 200 and stands.
struct Duel {
    uint32_t mine, theirs;
    uint64_t myDamage, theirDamage;
    bool myFall, theirFall;
};

// Delivers a fight result and opens the view on it. The view is destroyed when the replay ends, so
// the returned pointer may be used only while Open(w) holds.
ServerTeamBattleView* Replay(CrossServerWorld& w, const std::vector<Duel>& duels) {
    Engine::ComponentRegistry::Register<Zel::Battle::View::LayoutAnimator>();
    P::LOBBY2CLIENT_ServerTeamFightReuslt_Ntf ntf;
    ntf.set_iswin(true);
    auto* res = ntf.mutable_res();
    // Our team is 900, 901, 902 and theirs 11, 12, 13. The position given to Member counts from 1
    // but the duels count from 0, so a duel {1, 2} is p901 against p13.
    for (uint64_t k = 0; k < 3; ++k) *res->add_item1() = w.Member(900 + k, static_cast<uint32_t>(k + 1));
    for (uint64_t k = 0; k < 3; ++k) *res->add_item2() = w.Member(11 + k, static_cast<uint32_t>(k + 1));
    // We are team 1 and team 1 wins, whatever the duels say; the tests check the course of the
    // replay, not who won the fight.
    res->set_myteam(1);
    res->set_winteam(1);
    for (const Duel& d : duels) {
        auto* t = res->add_turn();
        t->set_pos1(d.mine);
        t->set_pos2(d.theirs);
        // These fields carry the loss in this duel, not the hit points left.
        t->set_hp1(d.myDamage);
        t->set_hp2(d.theirDamage);
        t->set_dead1(d.myFall);
        t->set_dead2(d.theirFall);
    }
    // The result has to arrive before the view opens, as the replay is played from it.
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMFIGHTRESULT_NTF, ntf);
    return w.ui->Open<ServerTeamBattleView>(ServerTeamBattleView::PrefabPath);
}

// Asks the UI manager by path and does not touch the view, so it can still be called after the
// view is gone.
bool Open(const CrossServerWorld& w) {
    return w.ui->IsOpening(ServerTeamBattleView::PrefabPath);
}

// The word id is the base plus the streak, with the winner's name first: a second win in a row
// takes WordRoundResult + 2. A streak of 0 is the text for a duel in which both fall.
std::string Result(uint32_t combo, const std::string& a, const std::string& b) {
    return GameBase::Language::Language::GetLanguageById(ServerTeamBattleView::WordRoundResult + combo, a, b);
}

// p900 beats p11 and p12, which makes streaks 1 and 2, then falls to p13, whose own streak starts
// at 1. Nobody falls in the fourth duel, so four duels leave three texts.
TEST(ServerTeamBattleView, TheReplayWaitsForItsAnimationsAndNamesEachStreak) {
    CrossServerWorld w;
    int rankingRefreshes = 0;
    w.teamController->refreshMyRankingDelegate.Add(&w, [&] { ++rankingRefreshes; });
    ServerTeamBattleView* view = Replay(w, {{0, 0, 300, 1000, false, true},
                                            {0, 1, 300, 1000, false, true},
                                            {0, 2, 1000, 200, true, false},
                                            {1, 2, 100, 100, false, false}});
    ASSERT_TRUE(view);
    Engine::Animator* clock = view->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_TRUE(clock);
    w.Step(1.0 / 30, 3);
    // Frozen animations: no event, so the replay stands still however long the frames run.
    clock->speed = 0;
    // Ten seconds of frames, far longer than the start animation; a replay driven by a timer would
    // have moved on by now.
    w.Step(1.0 / 30, 300);
    EXPECT_EQ(view->CurrentRound(), 0);
    EXPECT_FALSE(view->FighterNode(true)->gameObject()->activeSelf()) << "still in the start animation";
    clock->speed = 1;
    // The end closes the view: its texts are read while it is open.
    std::vector<std::string> texts;
    // The limit is 1800 frames, one minute of replay, so a replay that hangs fails the assertion
    // below instead of blocking the run.
    for (int frame = 0; frame < 30 * 60 && Open(w); ++frame) {
        // Copied before the step, because the step may destroy the view. The last copy is the
        // state one frame before the close.
        texts = view->roundTexts;
        w.Step(1.0 / 30);
    }
    ASSERT_FALSE(Open(w));
    EXPECT_EQ(texts, (std::vector<std::string>{Result(1, "p900", "p11"), Result(2, "p900", "p12"),
                                               Result(1, "p13", "p900")}));
    EXPECT_EQ(rankingRefreshes, 1) << "the end hands over to the controller once";
}

// The damage number pops: it shows up larger than its rest size and shrinks to it while it is shown.
TEST(ServerTeamBattleView, TheDamageNumberPopsFromTheTweensStartScale) {
    CrossServerWorld w;
    ServerTeamBattleView* view = Replay(w, {{0, 0, 300, 1000, false, true}});
    ASSERT_TRUE(view);
    Engine::SceneObject* damage = view->FighterNode(true)->gameObject()->Find("damage");
    ASSERT_TRUE(damage);
    auto* tween = damage->GetComponent<Engine::TweenScale>();
    ASSERT_TRUE(tween);
    // Without a start larger than the rest size, the comparisons below would prove nothing about a
    // pop.
    ASSERT_GT(tween->from.x, tween->to.x);
    // Kept: the tween goes with the view when the replay ends.
    const float from = tween->from.x, rest = tween->to.x;
    std::vector<float> shown;
    for (int frame = 0; frame < 30 * 60 && Open(w); ++frame) {
        w.Step(1.0 / 30);
        // The replay's end destroys the view with its damage number.
        if (!Open(w))
            break;
        // Sizes are taken only while the number is visible; a hidden one would add samples that
        // nobody sees.
        if (damage->activeInHierarchy())
            shown.push_back(damage->localScale().x);
    }
    ASSERT_FALSE(shown.empty()) << "the damage was never shown";
    EXPECT_GT(shown.front(), rest) << "it starts from the tween's start";
    // The first sample is read after a step, when the tween may already have shrunk a little, so
    // it need not equal the start.
    EXPECT_LE(shown.front(), from);
    EXPECT_FLOAT_EQ(shown.back(), rest) << "and rests at its end";
}

// Both fighters play one animation turned to their own side, on every clip; the view's clash ends with the
// duel (its "stat" back to 0 when the damage shows), not a second later with the bars.
TEST(ServerTeamBattleView, EachFighterPlaysOnItsOwnSideAndTheClashEndsWithTheDuel) {
    CrossServerWorld w;
    ServerTeamBattleView* view = Replay(w, {{0, 0, 300, 1000, false, true}, {0, 1, 300, 300, false, false}});
    ASSERT_TRUE(view);
    Engine::Animator* clash = view->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_TRUE(clash);
    Engine::SceneObject* damage = view->FighterNode(true)->gameObject()->Find("damage");
    ASSERT_TRUE(damage);
    int sideChecks = 0, duelEnds = 0;
    bool wasShown = false;
    for (int frame = 0; frame < 30 * 60 && Open(w); ++frame) {
        w.Step(1.0 / 30);
        if (!Open(w))
            break;
        for (bool mine : {true, false}) {
            auto* fighter = view->FighterNode(mine)->gameObject();
            // A hidden fighter gives no animator and is skipped for this frame.
            auto* anim = fighter->activeInHierarchy() ? fighter->GetComponent<Engine::Animator>() : nullptr;
            // At "stat" 0 no fight clip is asked for, so the side is checked only for the other
            // values.
            if (anim && anim->GetInteger("stat") != 0) {
                EXPECT_EQ(anim->GetBool("is_my_side"), mine) << "frame " << frame;
                ++sideChecks;
            }
        }
        const bool shown = damage->activeInHierarchy();
        // The number stays up for several frames, so just the change from hidden to shown counts
        // as a duel's end. Our fighter takes damage in both duels, which gives two such changes.
        if (shown && !wasShown) {
            EXPECT_EQ(clash->GetInteger("stat"), 0) << "the duel's end, round " << view->CurrentRound();
            ++duelEnds;
        }
        wasShown = shown;
    }
    // Guards against passing without a single side having been checked.
    EXPECT_GT(sideChecks, 0);
    EXPECT_EQ(duelEnds, 2);
}

// Both fighters take more than they have and both fall: the hit points must stop at 0, and the
// text is the one for streak 0. The second duel keeps the view open while the cards are read.
TEST(ServerTeamBattleView, DamageBeyondTheHitPointsLeavesZeroAndMarksTheFallenCards) {
    CrossServerWorld w;
    ServerTeamBattleView* view = Replay(w, {{0, 0, 5000, 1500, true, true}, {1, 1, 0, 0, false, false}});
    ASSERT_TRUE(view);
    ServerTeamPlayerTemplate* myFirst = nullptr;
    for (int frame = 0; frame < 30 * 60 && Open(w); ++frame) {
        w.Step(1.0 / 30);
        if (!myFirst)
            myFirst = view->Card(true, 0);
        // Stops in the second duel, once the first has left its text; running on to the end would
        // destroy the view and its cards.
        if (view->CurrentRound() == 1 && view->roundTexts.size() == 1)
            break;
    }
    ASSERT_TRUE(myFirst);
    EXPECT_TRUE(myFirst->IsLeft());
    EXPECT_EQ(myFirst->LeftPicture(), "jjc_lose");
    EXPECT_TRUE(view->Card(false, 0)->IsLeft());
    EXPECT_FALSE(view->Card(true, 1)->IsLeft());
    ASSERT_EQ(view->roundTexts.size(), 1u);
    EXPECT_EQ(view->roundTexts[0], Result(0, "p900", "p11"));
    EXPECT_EQ(w.teamController->GetTeamMemberAtPos(true, 0)->CurrentHp, 0u);
    EXPECT_EQ(w.teamController->GetTeamMemberAtPos(false, 0)->CurrentHp, 0u);
}

// Our second duel is fought by place 2, not 1, so that the card of the fighter who really left,
// place 0, differs from the one just before the newcomer's. Their place 0 fights on and must stay
// unmarked.
TEST(ServerTeamBattleView, AFighterWhoLeftWithoutFallingMarksItsOwnCard) {
    CrossServerWorld w;
    ServerTeamBattleView* view = Replay(w, {{0, 0, 10, 10, false, false}, {2, 0, 10, 10, false, false}});
    ASSERT_TRUE(view);
    bool marked = false;
    for (int frame = 0; frame < 30 * 60 && Open(w) && !marked; ++frame) {
        w.Step(1.0 / 30);
        // Open comes first, so the card is not asked for once the step has closed the view.
        marked = Open(w) && view->Card(true, 0)->IsLeft();
        if (marked) {
            // A fighter who leaves standing gets this picture, while a fallen one gets "jjc_lose".
            EXPECT_EQ(view->Card(true, 0)->LeftPicture(), "jjc_mvp");
            EXPECT_TRUE(view->Card(true, 0)->IsGray());
            EXPECT_FALSE(view->Card(true, 1)->IsLeft()) << "not the card before the new fighter's";
            EXPECT_FALSE(view->Card(false, 0)->IsLeft());
        }
    }
    EXPECT_TRUE(marked);
}

TEST(ServerTeamBattleView, ItsOwnCloseLeavesTheReplayRunning) {
    CrossServerWorld w;
    ServerTeamBattleView* view = Replay(w, {});
    ASSERT_TRUE(view);
    view->RealClose();
    // Gives the close a frame to take effect, so the checks below would notice it.
    w.Step();
    EXPECT_TRUE(Open(w));
    EXPECT_FALSE(view->Ended());
}

TEST(ServerTeamBattleView, AResultWithoutDuelsEndsAfterTheStartAnimation) {
    CrossServerWorld w;
    ServerTeamBattleView* view = Replay(w, {});
    ASSERT_TRUE(view);
    // The start clip (1.15 s) and the 0.8 s wait.
    w.Step(1.0 / 30, 45);
    // 45 frames are 1.5 s: the clip is over, but the wait lasts until 1.95 s.
    EXPECT_TRUE(Open(w));
    EXPECT_FALSE(view->Ended());
    // Up to two more seconds, 3.5 s in total, which leaves ample room past 1.95 s.
    for (int frame = 0; frame < 60 && Open(w); ++frame) w.Step(1.0 / 30);
    EXPECT_FALSE(Open(w));
}

TEST(ServerTeamBattleView, TheFightHasItsMusicEffectAndOneClashADuelThenHomeMusic) {
    CrossServerWorld w;
    // The paths are set before the replay opens, since its music starts on opening. A setting
    // "/bg/home" is played as "sound/bg/home", the name under which the home music is put into
    // memory below.
    w.Settings().soundBgServerTeamBattle = "/bg/serverteam_battle";
    w.Settings().soundUIServerTeamBattle = "/ui/serverteam_battle";
    w.Settings().soundBgHome = "/bg/home";
    w.memory->Put("sound/bg/home", "{\"length\": 3}");
    Engine::AudioSink& sink = Engine::AudioSink::Get();
    // The sink is shared by the whole process, so sounds recorded before the replay are dropped
    // first.
    sink.ClearRecord();
    ServerTeamBattleView* view = Replay(w, {{0, 0, 300, 1000, false, true}, {0, 1, 100, 100, false, false}});
    ASSERT_TRUE(view);
    EXPECT_EQ(sink.music(), "sound/bg/serverteam_battle");
    EXPECT_TRUE(view->gameObject()->Find("core/effect/" + std::string(ServerTeamBattleView::FightEffect)));
    for (int frame = 0; frame < 30 * 60 && Open(w); ++frame) w.Step(1.0 / 30);
    ASSERT_FALSE(Open(w));
    int clashes = 0;
    std::vector<std::string> music;
    for (const auto& e : sink.record()) {
        // The comparison adds 1 for a clash and 0 for any other sound.
        clashes += e.kind == Engine::AudioSink::Kind::UI && e.name == "sound/ui/serverteam_battle";
        if (e.kind == Engine::AudioSink::Kind::Music)
            music.push_back(e.name);
    }
    EXPECT_EQ(clashes, 2) << "both fighters report the clash; it sounds once a duel";
    // The result screen has its own sounds afterwards; the replay's end goes back to the home music.
    EXPECT_EQ(music, (std::vector<std::string>{"sound/bg/serverteam_battle", "sound/bg/home"}));
}

}  // namespace
