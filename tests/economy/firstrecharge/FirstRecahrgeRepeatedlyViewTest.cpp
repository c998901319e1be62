// The repeated first-recharge offer on the continued step the server reports.
#include <gtest/gtest.h>

#include "economy/firstrecharge/FirstRecahrgeRepeatedlyView.h"
#include "economy/firstrecharge/FirstRechargeController.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "engine/device/AudioSink.h"
#include "game/SendSeam.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "ui/BaseView.h"
#include "ui/alert/SelectView.h"

namespace {

using namespace RechargeTest;
using GameBase::Language::Language;
using Zel::FirstRecharge::View::FirstRecahrgeRepeatedlyView;
constexpr const char* View = FirstRecahrgeRepeatedlyView::PATH;

// Fills one prize row with an entry of amount 1 for each id, all of the same type: type 3 with
// 101, 102 and 103 gives three entries. The row belongs to the message it was added to.
void AddRow(P::SourceList* row, uint32_t type, std::vector<uint32_t> ids) {
    for (uint32_t id : ids) {
        P::ClientSource* s = row->add_source();
        s->set_sourcetype(type);
        s->set_sourceid(id);
        s->set_sourcenum(1);
    }
}

// Camp 0: two rows, the last with three heroes and a combo skill; camp 1: two rows without heroes and no
// skill; camps 2 and 3: one row only.
P::LOBBY2CLIENTContinueChargeNtf ContinuedStep() {
    P::LOBBY2CLIENTContinueChargeNtf msg;
    P::ClientContinueCharge* step = msg.add_conf();
    step->set_index(1);
    step->set_cd(60);
    step->set_name("");
    step->set_chargetype(2);
    step->add_chargevalue(30);
    step->add_chargevalue(98);
    // Skills go by camp position: camp 0 has 801, camp 1 an explicit 0, and camps 2 and 3 no entry
    // at all. The display test thus covers both a zero and an absent skill.
    step->add_skillindex(801);
    step->add_skillindex(0);
    AddRow(step->add_chargeprize(), 1, {103});
    // Three heroes are one more than the two slots the display test looks at, so this row also
    // shows that a surplus hero does no harm.
    AddRow(step->add_chargeprize(), 3, {101, 102, 103});
    AddRow(step->add_chargeprize2(), 1, {103});
    AddRow(step->add_chargeprize2(), 1, {104});
    AddRow(step->add_chargeprize3(), 1, {103});
    AddRow(step->add_chargeprize4(), 1, {103});
    msg.set_starttime(0);
    msg.set_endtime(0);
    // The same number as the step's own index above; change the two together.
    msg.set_index(1);
    msg.set_gettime(0);
    msg.set_value(0);
    msg.set_complete(0);
    return msg;
}

// A world with the repeated offer already open on ContinuedStep. The components are added and
// stepped before the notice goes out, so they are there to receive it, and the notice precedes the
// opening, so the view finds its step when it is first filled.
struct RepeatedWorld : RechargeWorld {
    FirstRecahrgeRepeatedlyView* view = nullptr;
    RepeatedWorld() {
        Zel::FirstRecharge::RegisterFirstRechargeComponents();
        Zel::FirstRecharge::AddFirstRechargeComponents(root);
        RechargeWorld::Step();
        Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, ContinuedStep());
        view = ui->Open<FirstRecahrgeRepeatedlyView>(View);
        RechargeWorld::Step();
    }
    // Rows being replaced go at the end of the frame; only the live ones count.
    size_t Rows() const {
        size_t n = 0;
        for (const auto& child : In(View, "core/grid")->children()) n += child->destroying() ? 0 : 1;
        return n;
    }
    // Reads the object's own flag only, so a hidden parent does not matter here. A path that finds
    // no object counts as not shown.
    bool Shown(const std::string& path) const {
        Engine::SceneObject* o = In(View, path);
        return o && o->activeSelf();
    }
};

TEST(FirstRecahrgeRepeatedlyView, EachCampShowsItsRowsSkillAndTheHeroesThatFitTheSlots) {
    struct Case {
        int camp;
        size_t rows;
        bool hero0, hero1;
        bool skill;
    };
    // Camp 2 is left out because its data has the same shape as that of camp 3: one row, no hero,
    // no skill.
    for (const Case c :
         {Case{0, 2, true, true, true}, Case{1, 2, false, false, false}, Case{3, 1, false, false, false}}) {
        RepeatedWorld world;
        ASSERT_TRUE(world.view);
        EXPECT_TRUE(world.controller->ShouldBlockMainUIGuideChecking);
        // the automatic choice is random; choose the case's camp by touch
        const int other = (c.camp + 1) % 4;
        // Touching another camp first makes the second touch a real change, even when the random
        // choice already fell on the case's camp. For camp 3 the other one is (3 + 1) % 4 = 0.
        ASSERT_TRUE(world.Tap(View, "core/camps/camp" + std::to_string(other)));
        world.Step();
        ASSERT_TRUE(world.Tap(View, "core/camps/camp" + std::to_string(c.camp)));
        world.Step();
        EXPECT_EQ(world.view->Index(), c.camp);
        EXPECT_EQ(world.Rows(), c.rows) << "camp " << c.camp;
        EXPECT_EQ(world.Shown("core/heroes/hero0/name"), c.hero0) << "camp " << c.camp;
        EXPECT_EQ(world.Shown("core/heroes/hero0/background"), c.hero0) << "camp " << c.camp;
        EXPECT_EQ(world.Shown("core/heroes/hero1/picture"), c.hero1) << "camp " << c.camp;
        EXPECT_EQ(world.Shown("core/heroes/hero1/background"), c.hero1) << "camp " << c.camp;
        EXPECT_EQ(world.Text(View, "core/comboSkill").empty(), !c.skill) << "camp " << c.camp;
        if (c.skill) {
            // The expected text is put together from the language tables, so a change of wording
            // does not break the test.
            EXPECT_EQ(world.Text(View, "core/comboSkill"),
                      Language::GetLanguageById(FirstRecahrgeRepeatedlyView::WordComboSkill,
                                                Language::GetLanguageById(0)));
        }
        EXPECT_EQ(world.Text(View, "core/typeTips"), RechargeWorld::Word(137010012));
        EXPECT_EQ(world.Text(View, "core/title"), RechargeWorld::Word(137000114));
    }
}

// Both answers are given in one world, which also shows that the offer can still be paid after a
// cancel.
TEST(FirstRecahrgeRepeatedlyView, ACancelledPaySendsNothingAndAConfirmedOneClosesAndSendsThePosition) {
    RepeatedWorld world;
    ASSERT_TRUE(world.Tap(View, "core/camps/camp2"));
    world.Step();
    world.view->ClickPayBtn();
    world.Step();
    auto* dialog = world.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>();
    ASSERT_TRUE(dialog);
    dialog->Cancel();
    // Time passes before the check, so a request that went out late, after the dialog had closed,
    // would be found too.
    world.Step(0.5, 4);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYContinueChargeChooseReq>().empty());
    EXPECT_TRUE(world.ui->IsOpen(View));

    world.view->ClickPayBtn();
    world.Step();
    // The first dialog was cancelled, so its pointer must not be used again; the second click
    // brings up a new one.
    dialog = world.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>();
    ASSERT_TRUE(dialog);
    dialog->Confirm();
    world.Step(0.5, 4);
    auto sent = world.Sent<P::CLIENT2LOBBYContinueChargeChooseReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->choose(), 2u);  // the position, not the camp number
    EXPECT_FALSE(world.ui->IsOpen(View));
    // The display test sees this flag set while the offer is open; closing has to release it.
    EXPECT_FALSE(world.controller->ShouldBlockMainUIGuideChecking);
}

// The repeated offer closes before its choice goes out, the one-time offer sends first and then closes:
// with a close that takes no animation, the request of the repeated offer leaves with the offer gone.
TEST(FirstRecahrgeRepeatedlyView, TheRepeatedOfferClosesBeforeItSendsTheOneTimeOfferAfter) {
    using Zel::FirstRecharge::View::FirstRechargeCampView;
    using Zel::FirstRecharge::View::FirstRechargeOnceView;
    struct Case {
        const char* path;
        bool openAtSend;
    };
    for (const Case c : {Case{FirstRechargeOnceView::PATH, true}, Case{View, false}}) {
        RepeatedWorld world;
        FirstRechargeCampView* offer = world.view;
        // RepeatedWorld opens the repeated offer by itself, so the one-time case closes it first
        // and points offer at the other window.
        if (c.path == FirstRechargeOnceView::PATH) {
            world.ui->Close(View);
            world.Step();
            offer = world.ui->Open<FirstRechargeOnceView>(FirstRechargeOnceView::PATH);
            world.Step();
        }
        ASSERT_TRUE(offer) << c.path;
        // With a closing animation the window could still count as open while the request leaves,
        // and the two orders would look alike.
        offer->closeAniType = Zel::UI::UIUtil::EViewAniType::Null;  // closes at once
        // Gets one entry per message sent, holding whether the offer was open at that moment. Its
        // size therefore proves a single request and its value the order.
        std::vector<bool> openAtSend;
        // Captures world and openAtSend by reference, so it is declared after them and destroyed
        // before them.
        Zel::Game::SendSeam watch(
            [&](const google::protobuf::Message&) { openAtSend.push_back(world.ui->IsOpen(c.path)); });
        offer->ClickPayBtn();
        world.Step();
        auto* dialog = world.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>();
        ASSERT_TRUE(dialog) << c.path;
        dialog->Confirm();
        // No step lies between Confirm and this check: the request has to leave within the call
        // itself.
        ASSERT_EQ(openAtSend.size(), 1u) << c.path;
        EXPECT_EQ(openAtSend[0], c.openAtSend) << c.path;
        world.Step();
        EXPECT_FALSE(world.ui->IsOpen(c.path)) << c.path;
    }
}

TEST(FirstRecahrgeRepeatedlyView, WithoutAStepTheOfferShowsNoRows) {
    // Uses the plain recharge world, since RepeatedWorld would deliver a step in its constructor.
    RechargeWorld world;
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    Zel::FirstRecharge::AddFirstRechargeComponents(world.root);
    world.Step();
    auto* view = world.ui->Open<FirstRecahrgeRepeatedlyView>(View);
    ASSERT_TRUE(view);
    world.Step();
    // Stricter than Rows(): even a row that is just being removed would fail here.
    EXPECT_TRUE(world.In(View, "core/grid")->children().empty());
    EXPECT_TRUE(world.Text(View, "core/comboSkill").empty());
    EXPECT_TRUE(world.Text(View, "core/typeTips").empty());
}

// Unlike the one-time offer, the repeated one changes camps without a sound.
TEST(FirstRecahrgeRepeatedlyView, ACampTouchMakesNoSound) {
    RepeatedWorld world;
    ASSERT_TRUE(world.view);
    Engine::AudioSink& sink = Engine::AudioSink::Get();
    // Drops what was recorded while the offer opened, so that only the touch is judged.
    sink.ClearRecord();
    // The starting camp is random, so the target is worked out from it; from camp 3 it wraps round
    // to 0.
    const int other = (world.view->Index() + 1) % 4;
    ASSERT_TRUE(world.Tap(View, "core/camps/camp" + std::to_string(other)));
    world.Step();
    // Proves that the touch changed the camp; otherwise silence could just mean that nothing
    // happened.
    EXPECT_EQ(world.view->Index(), other);
    for (const auto& entry : sink.record()) EXPECT_NE(entry.kind, Engine::AudioSink::Kind::UI) << entry.name;
}

}  // namespace
