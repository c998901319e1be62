// The one-time first-recharge offer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "economy/firstrecharge/FirstRechargeController.h"
#include "economy/firstrecharge/FirstRechargeData.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UITexture.h"
#include "hero/model/HeroData.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "ui/BaseView.h"
#include "ui/alert/SelectView.h"

namespace {

using namespace RechargeTest;
using Zel::FirstRecharge::Model::FirstRechargeData;
using Zel::FirstRecharge::View::FirstRechargeOnceView;

// Checks the one-time offer from its data rows to the request it sends, and then parts of the step
// proxy. Data rows and the sent choice count camps from 1, while the view's Index counts them from
// 0, so the tests add one when they go from the view to either. The view tests register the
// components, open the window and step the world before they read it, and step again after each
// tap. The proxy tests also add the components to the scene root, then deliver a notice or call
// the proxy directly.
TEST(FirstRechargeData, RowsGiveTheRewardsOfEachPaymentStep) {
    RechargeWorld world;
    auto row = FirstRechargeData::GetFirstRechargeByInfluence(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->firstPaySum, (std::vector<uint32_t>{6, 30, 98, 198}));
    // The pay count starts at 1: with four sums, 4 asks for the last step's rewards and 5 is past
    // the end and gives null.
    ASSERT_TRUE(row->GetRewardsByPayCount(4));
    EXPECT_EQ(row->GetRewardsByPayCount(4)->front().subId, 102u);
    EXPECT_EQ(row->GetRewardsByPayCount(5), nullptr);
    // A number with no row gives null, so callers have to test the result before using it.
    EXPECT_EQ(FirstRechargeData::GetFirstRechargeByInfluence(9), nullptr);
}

TEST(FirstRechargeOnceView, ShowsACampsStepsAndHeroThenPaysForTheChosenCamp) {
    RechargeWorld world;
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    auto* view = world.ui->Open<FirstRechargeOnceView>(FirstRechargeOnceView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    // The camp the view opens on is not fixed, so the test accepts 0 to 3 and measures the later
    // choice against the one it found.
    const int32_t camp = view->Index();
    ASSERT_GE(camp, 0);
    ASSERT_LT(camp, 4);
    // The grid holds one row for each of the four payment steps.
    EXPECT_EQ(world.In(FirstRechargeOnceView::PATH, "core/grid")->children().size(), 4u);
    EXPECT_TRUE(world.In(FirstRechargeOnceView::PATH, "core/heroes/hero0/name")->activeSelf());
    // The main screen's guide check is held back while the offer is open and must be released when
    // it closes, as the last line of this test checks.
    EXPECT_TRUE(world.controller->ShouldBlockMainUIGuideChecking);

    world.Step(1.0, 6);  // the guide finger comes after ShowHandRechargeTime seconds
    EXPECT_EQ(view->FingerTarget(), world.In(FirstRechargeOnceView::PATH, "core/btnPay/Label"));

    // The click only brings up a confirmation dialog; the choice is sent after Confirm.
    view->ClickPayBtn();
    world.Step();
    // The dialog is found by its component anywhere under the UI root, so the test does not depend
    // on its path.
    auto* dialog = world.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>();
    ASSERT_TRUE(dialog);
    dialog->Confirm();
    world.Step(0.5, 4);
    auto sent = world.Sent<P::CLIENT2LOBBYFirstChargeChooseReq>();
    ASSERT_EQ(sent.size(), 1u);
    // With Index 2, for example, the request must carry 3.
    EXPECT_EQ(sent[0]->choose(), static_cast<uint32_t>(camp + 1));
    EXPECT_FALSE(world.ui->IsOpen(FirstRechargeOnceView::PATH));
    EXPECT_FALSE(world.controller->ShouldBlockMainUIGuideChecking);
}

// Camp pictures come from the edition's folder, the default one or the plain path; one the bundles lack
// stays blank.
TEST(FirstRechargeOnceView, CampPicturesLoadWhereTheBundlesHoldThem) {
    RechargeWorld world;
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    // The two pictures lie in different places, the first in the default edition folder and the
    // second at the plain path. They are put there before the view opens, so that they can be
    // found when it asks for them.
    world.memory->Put("i18n_default/texture/chongzhi_wei_m", "mat", ".mat");
    world.memory->Put("texture/chongzhi_shu_m", "mat", ".mat");
    ASSERT_TRUE(world.ui->Open<FirstRechargeOnceView>(FirstRechargeOnceView::PATH));
    world.Step();
    // The first name has no folder prefix although its file lies under i18n_default: the material
    // keeps the plain name wherever the file was found. Nothing was put in for the last two camps,
    // so they stay empty.
    const char* expected[] = {"texture/chongzhi_wei_m", "texture/chongzhi_shu_m", "", ""};
    for (int i = 0; i < 4; ++i) {
        Engine::SceneObject* o =
            world.In(FirstRechargeOnceView::PATH, "core/camps/camp" + std::to_string(i) + "/picture");
        ASSERT_TRUE(o) << i;
        auto* texture = o->GetComponent<Engine::UITexture>();
        ASSERT_TRUE(texture) << i;
        EXPECT_EQ(texture->material(), expected[i]) << i;
    }
}

// The hero slot names the hero's half-body picture whether or not this edition ships it, and each camp
// shows its own hero.
TEST(FirstRechargeOnceView, TheHeroSlotNamesTheLastStepsHeroBodyOnEveryCamp) {
    RechargeWorld world;
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    auto* view = world.ui->Open<FirstRechargeOnceView>(FirstRechargeOnceView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    // Counts the camps whose hero has a body picture, so that the end of the test can tell whether
    // both kinds were met.
    int withBody = 0;
    for (int step = 1; step <= 4; ++step) {
        // Going one camp on, four times, visits each camp once from any start: from 2 the order is
        // 3, 0, 1, 2. The tapped camp is also never the one already chosen.
        const int camp = (view->Index() + 1) % 4;
        ASSERT_TRUE(world.Tap(FirstRechargeOnceView::PATH, "core/camps/camp" + std::to_string(camp)));
        world.Step();
        ASSERT_EQ(view->Index(), camp);
        auto row = FirstRechargeData::GetFirstRechargeByInfluence(static_cast<uint32_t>(camp + 1));
        ASSERT_TRUE(row);
        // The number of sums is also the number of the last step, because steps count from 1.
        const auto* last = row->GetRewardsByPayCount(static_cast<uint32_t>(row->firstPaySum.size()));
        ASSERT_TRUE(last);
        // The hero is the last reward of the last step. This is asserted first because subId is
        // read as a hero id just below.
        ASSERT_EQ(last->back().eGameResType, Zel::Game::EGameResType::HERO);
        auto hero = Zel::Hero::Model::HeroData::GetHeroData(last->back().subId);
        ASSERT_TRUE(hero);
        auto* picture = world.In(FirstRechargeOnceView::PATH, "core/heroes/hero0/picture")
                            ->GetComponent<Engine::UITexture>();
        ASSERT_TRUE(picture);
        const std::string expected =
            hero->halfBody.empty() ? std::string() : "texture_hero/" + hero->halfBody + "/b0_m";
        withBody += hero->halfBody.empty() ? 0 : 1;
        EXPECT_EQ(picture->material(), expected) << "camp " << camp;
    }
    // The demo's camps give heroes with and without a body, so both cases ran.
    EXPECT_GT(withBody, 0);
    EXPECT_LT(withBody, 4);
}

TEST(FirstRechargeOnceView, ChangingTheCampReplacesEveryRow) {
    RechargeWorld world;
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    auto* view = world.ui->Open<FirstRechargeOnceView>(FirstRechargeOnceView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    // The next camp differs from the current one for any start, with 3 wrapping to 0, so the tap
    // is a real change.
    const int other = (view->Index() + 1) % 4;
    ASSERT_TRUE(world.Tap(FirstRechargeOnceView::PATH, "core/camps/camp" + std::to_string(other)));
    world.Step();
    EXPECT_EQ(view->Index(), other);
    // Rows of the former camp may still hang under the grid while they are being destroyed, so
    // only rows not marked as destroying count towards the four.
    size_t live = 0;
    for (const auto& row : world.In(FirstRechargeOnceView::PATH, "core/grid")->children())
        live += row->destroying() ? 0 : 1;
    EXPECT_EQ(live, 4u);
}

}  // namespace

namespace {

TEST(FirstRechargeProxy, TheCurrentStepGivesItsAmountsSkillsAndCampRewards) {
    RechargeWorld world;
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    Zel::FirstRecharge::AddFirstRechargeComponents(world.root);
    world.Step();
    auto* proxy = Zel::FirstRecharge::Model::FirstRechargeProxy::Instance();
    ASSERT_TRUE(proxy);
    // Before any notice there is no current step and so no amounts.
    EXPECT_FALSE(proxy->GetChargeStalls());
    int icons = 0;
    proxy->UpdateFirstRechargeIcon.Add(&icons, [&] { ++icons; });
    P::LOBBY2CLIENTContinueChargeNtf msg;
    P::ClientContinueCharge* step = msg.add_conf();
    // The step's index must match the index set on the message below, which names the current
    // step.
    step->set_index(1);
    step->set_cd(60);
    step->set_name("");
    step->set_chargetype(2);
    step->add_chargevalue(30);
    step->add_chargevalue(98);
    step->add_skillindex(7);
    // Only the second prize list is filled. It is read back with a first index of 1, while 0 gives
    // nothing.
    P::ClientSource* s = step->add_chargeprize2()->add_source();
    s->set_sourcetype(3);
    s->set_sourceid(102);
    s->set_sourcenum(1);
    msg.set_starttime(0);
    msg.set_endtime(0);
    msg.set_index(1);
    msg.set_gettime(0);
    msg.set_value(0);
    msg.set_complete(0);
    world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, msg);
    // One notice raises the icon event once, even though it carries many fields.
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(proxy->GetChargeStalls(), (std::vector<uint32_t>{30, 98}));
    EXPECT_EQ(proxy->GetSkillNameByIndex(0), 7u);
    // The step has a single skill, so position 3 is past the end and gives 0 instead of failing.
    EXPECT_EQ(proxy->GetSkillNameByIndex(3), 0u);
    ASSERT_TRUE(proxy->GetRewardsByIndex(1, 0));
    EXPECT_EQ(proxy->GetRewardsByIndex(1, 0)->front().subId, 102u);
    EXPECT_FALSE(proxy->GetRewardsByIndex(0, 0));
    EXPECT_EQ(proxy->GetTypeName(), RechargeWorld::Word(137010012));

    Zel::FirstRecharge::Controller::FirstRechargeController::Instance()->RequestChoose(1);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBYContinueChargeChooseReq>().size(), 1u);
    P::LOBBY2CLIENTContinueChargeChooseRet refused;
    // A refused choice is shown to the player as the word whose number is the return code.
    refused.set_ret(10610026);
    refused.set_choose(1);
    world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET, refused);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10610026)}));
}

}  // namespace

namespace {

TEST(FirstRechargeProxy, TheNewFirstRechargeViewOpensOneFrameLater) {
    RechargeWorld world;
    // A stand-in layout at the new view's path, in a folder of this test's own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zel_new_first_" + std::to_string(::getpid()));
    const std::filesystem::path layout = folder / "ui/new_activity/new_first_recharge_activity_view.xml";
    // The folders must exist first, because an output stream creates the file but not its parent
    // folders.
    std::filesystem::create_directories(layout.parent_path());
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the view can load it.
    std::ofstream(layout) << "<layout><object name=\"new_first_recharge_activity_view\" layer=\"UI\">"
                             "<UIPanel depth=\"0\" sortingOrder=\"0\"/></object></layout>\n";
    auto provider = std::make_shared<ZelTest::FolderProvider>(folder);
    // The provider joins the process-wide resources, so it would outlive this test if it were not
    // removed below.
    Engine::Resources::Get().AddProvider(provider);
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    Zel::FirstRecharge::AddFirstRechargeComponents(world.root);
    world.Step();
    auto* proxy = Zel::FirstRecharge::Model::FirstRechargeProxy::Instance();
    ASSERT_TRUE(proxy);
    proxy->StartOpenNewFirst();
    const std::string path = Zel::FirstRecharge::Model::FirstRechargeProxy::NewFirstRechargeViewPath;
    // The call only schedules the opening; the window must not be there in the same frame.
    EXPECT_FALSE(world.ui->IsOpen(path));
    world.Step();
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(path));
    // The provider goes before its folder is deleted, so that no later lookup reaches for files
    // that are gone.
    Engine::Resources::Get().RemoveProvider(provider.get());
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// The camp the offer opens on is picked silently; each camp the player touches afterwards sounds.
TEST(FirstRechargeOnceView, OnlyACampThePlayerTouchesSounds) {
    RechargeWorld world;
    Zel::FirstRecharge::RegisterFirstRechargeComponents();
    Engine::AudioSink& sink = Engine::AudioSink::Get();
    // The sink is shared by the whole process, so sounds recorded earlier have to be dropped
    // before counting.
    sink.ClearRecord();
    // Reads the record anew on each call and counts only UI entries with this one name, so other
    // sounds do not disturb the result.
    auto uiSounds = [&] {
        size_t n = 0;
        for (const auto& entry : sink.record())
            n += entry.kind == Engine::AudioSink::Kind::UI && entry.name == "sound/ui/on" ? 1 : 0;
        return n;
    };
    auto* view = world.ui->Open<FirstRechargeOnceView>(FirstRechargeOnceView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    // By now the view has chosen its opening camp, and that choice must have left no sound.
    EXPECT_EQ(uiSounds(), 0u);
    const int other = (view->Index() + 1) % 4;
    ASSERT_TRUE(world.Tap(FirstRechargeOnceView::PATH, "core/camps/camp" + std::to_string(other)));
    world.Step();
    EXPECT_EQ(uiSounds(), 1u);
}

}  // namespace
