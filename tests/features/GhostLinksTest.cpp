// The ghost lottery through the recruitment service: the screens' draws become the service's open-box
// requests of the ghost box types, its cooldown reaches the lottery screen, and its ghost draw replies open
// the ghost result screen, whose again button draws the same kind once more.
#include <gtest/gtest.h>

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/RegisterLotteryComponents.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "features/GhostLinks.h"
#include "modes/ghost/GhostLinks.h"
#include "modes/ghost/GhostLotteryRewardView.h"
#include "modes/ghost/GhostLotteryView.h"
#include "protocol/proto/shop.pb.h"
#include "tests/modes/ghost/GhostWorld.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace GhostTest;
using GameBase::Language::Language;
using Zel::Ghost::GhostLinks;
using Zel::Ghost::View::GhostLotteryRewardView;
using Zel::Ghost::View::GhostLotteryView;
using Zel::Lottery::Controller::LotteryController;
using Zel::Lottery::Model::LotteryProxy;

// The ghost world with the recruitment service linked to the ghost screens; the service's one-second timer
// does not run.
struct LinkedWorld {
    // Member initialisers run before the constructor's body, so the interval and the links are
    // saved here before either is changed.
    std::chrono::milliseconds interval = LotteryProxy::TimerInterval;
    GhostLinks saved = GhostLinks::Get();
    // Held by pointer so that the world can be created after the timer is switched off and
    // destroyed before the links are put back.
    std::unique_ptr<GhostWorld> w;
    LotteryProxy* lottery = nullptr;

    LinkedWorld() {
        LotteryProxy::TimerInterval = std::chrono::milliseconds(0);
        w = std::make_unique<GhostWorld>();
        Zel::Lottery::RegisterLotteryComponents();
        // The components must be on the root before Instance is asked for the proxy, and the links
        // are installed once the service exists.
        Zel::Lottery::Controller::AddLotteryComponents(w->root);
        lottery = LotteryProxy::Instance();
        Zel::Features::LinkGhost();
        w->Step();
    }
    ~LinkedWorld() {
        // The world goes first, while its screens still have the links they were opened with. Then
        // the five saved links return, and the interval last.
        w.reset();
        GhostLinks::Get().openBox = saved.openBox;
        GhostLinks::Get().nextRareGhostRemainCount = saved.nextRareGhostRemainCount;
        GhostLinks::Get().freeCooldown = saved.freeCooldown;
        GhostLinks::Get().onePriceText = saved.onePriceText;
        GhostLinks::Get().tenPriceText = saved.tenPriceText;
        LotteryProxy::TimerInterval = interval;
    }
    // Collects the box types of the requests sent since the world began, in order. Nothing is
    // cleared between steps, so the expected lists grow: {10} after the first tap, {10, 11, 12}
    // after two more.
    std::vector<uint32_t> Draws() const {
        std::vector<uint32_t> out;
        for (const auto& r : w->Sent<P::CLIENT2LOBBY_OpenBox_Req>())
            out.push_back(static_cast<uint32_t>(r->openboxtype()));
        return out;
    }
    void Tap(Engine::SceneObject* o) {
        // In a helper a failed assertion leaves only the helper; the calling test runs on.
        ASSERT_TRUE(o);
        Engine::UIDriver driver;
        driver.TapScreen(driver.ScreenPointOf(o));
        w->Step();
    }
    // Answers a draw with success. Each item adds one source and one entry of 10 points, so the
    // two lists stay parallel: five items give five sources and five tens.
    void Reply(uint32_t box, std::vector<uint32_t> items) {
        P::LOBBY2CLIENT_OpenBox_Ret ret;
        ret.set_ret(0);
        ret.set_openboxtype(box);
        for (uint32_t item : items) {
            P::ClientSource* s = ret.add_sources();
            s->set_sourcetype(2);
            s->set_sourceid(item);
            s->set_sourcenum(1);
            ret.add_adventure(10);
        }
        w->Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, ret);
    }
    std::string Text(const char* path) const {
        Engine::SceneObject* o = w->In(GhostLotteryView::PrefabPath, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        // The marker keeps a missing object or label apart from a label whose text is empty.
        return label ? label->text() : std::string("<none>");
    }
    // Only the ghost cooldown and the count to the next rare ghost vary; the other fields are
    // fixed filler for the message.
    void BoxInfo(uint32_t ghostCooldown, uint32_t rareGhostIn) {
        P::LOBBY2CLIENT_GetOpenBoxInfo_Ret info;
        info.set_opencopperboxnum(0);
        info.set_freecopperboxcd(0);
        info.set_freediamondboxcd(0);
        info.set_freeastrologycd(0);
        info.set_freeghostboxcd(ghostCooldown);
        info.set_diamondageisnum(10);
        info.set_equipageisnum(10);
        info.set_ghostageisnum(rareGhostIn);
        info.set_iscreateday(false);
        info.set_astrologycountry(1);
        info.set_astrologycountrynextseconds(3600);
        info.set_astrologylucky(0);
        w->Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, info);
    }
    // Reads the object's own flag, not its parents'. A missing path also reads as not shown, which
    // is why the tests check the free and cost marks as opposites.
    bool Shown(const char* path) const {
        Engine::SceneObject* o = w->In(GhostLotteryView::PrefabPath, path);
        return o && o->activeSelf();
    }
};

TEST(GhostLinks, TheSingleDrawIsFreeUntilItsCooldownRunsAndThenPaidAndTheFiveDrawIsItsOwnBox) {
    LinkedWorld lw;
    GhostWorld& w = *lw.w;
    auto* view = w.ui->Open<GhostLotteryView>(GhostLotteryView::PrefabPath);
    ASSERT_TRUE(view);
    w.Step(0.1, 10);  // the open animation
    EXPECT_TRUE(lw.Shown("core/btnLottery1/free"));
    EXPECT_FALSE(lw.Shown("core/btnLottery1/cost"));
    lw.Tap(w.In(GhostLotteryView::PrefabPath, "core/btnLottery1"));
    EXPECT_EQ(lw.Draws(), (std::vector<uint32_t>{10}));
    // The free draw's reply starts the cooldown; the service's next tick redraws the screen.
    lw.Reply(10, {126100001});
    EXPECT_GT(lw.lottery->GetCDTimerByType(3), 0u);
    // The timer is off in this world, so the tick is made by hand.
    lw.lottery->UpdateRecoverTime();
    EXPECT_FALSE(lw.Shown("core/btnLottery1/free"));
    EXPECT_TRUE(lw.Shown("core/btnLottery1/cost"));
    // The reply opened the result screen. Taps go to a screen point, so it is closed before the
    // lottery buttons are tapped again.
    w.ui->Close(GhostLotteryRewardView::PrefabPath, true);
    w.Step();
    lw.Tap(w.In(GhostLotteryView::PrefabPath, "core/btnLottery1"));
    lw.Tap(w.In(GhostLotteryView::PrefabPath, "core/btnLottery5"));
    // Box 10 is the free single draw, 11 the paid one and 12 the five draw.
    EXPECT_EQ(lw.Draws(), (std::vector<uint32_t>{10, 11, 12}));
}

TEST(GhostLinks, AGhostDrawReplyOpensTheResultWithItsPointsAndAgainDrawsTheSameKind) {
    LinkedWorld lw;
    GhostWorld& w = *lw.w;
    // The fourth entry is the ghost cooldown, the one read elsewhere as type 3. At 300 a single
    // draw has to be paid.
    lw.lottery->RecoverTime({0, 0, 0, 300});
    lw.Reply(11, {126100002});
    auto* result = w.ui->Get<GhostLotteryRewardView>(GhostLotteryRewardView::PrefabPath);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->curType, GhostLinks::BtnOne);
    ASSERT_EQ(result->Flown().size(), 1u);
    EXPECT_EQ(result->Flown()[0].get()->GameResData().subId, 126100002u);
    Engine::SceneObject* slot1 = result->gameObject()->Find("core/slots/s1");
    ASSERT_TRUE(slot1);
    ASSERT_EQ(slot1->children().size(), 1u);
    EXPECT_EQ(slot1->children()[0]->GetComponent<Engine::UILabel>()->text(),
              Language::GetLanguageById(13920411, 10));
    // Again after a single draw asks for a single draw as the cooldown now stands: paid, then free.
    result->ClickAgain();
    w.Step();
    EXPECT_FALSE(w.ui->Get(GhostLotteryRewardView::PrefabPath));
    lw.Reply(11, {126100003});
    // The cooldown ends after the paid draw's reply has opened the result, so the click must read
    // it afresh: the reply was for box 11, yet the next request is for box 10.
    lw.lottery->RecoverTime({0, 0, 0, 0});
    w.ui->Get<GhostLotteryRewardView>(GhostLotteryRewardView::PrefabPath)->ClickAgain();
    w.Step();
    // A five draw's reply flies five and its again button draws five again.
    lw.Reply(12, {126100001, 126100002, 126100003, 126100004, 126100001});
    // The earlier result screen was closed by its again button, so the old pointer must not be
    // used and the new screen is fetched.
    result = w.ui->Get<GhostLotteryRewardView>(GhostLotteryRewardView::PrefabPath);
    ASSERT_TRUE(result);
    // BtnTen is the kind of the five draw here, despite its name.
    EXPECT_EQ(result->curType, GhostLinks::BtnTen);
    // Twelve steps of 0.35 seconds, 4.2 in all, give the five items time to fly out before the
    // count and the buttons are checked.
    w.Step(0.35, 12);
    EXPECT_EQ(result->Flown().size(), 5u);
    EXPECT_TRUE(result->ButtonsShown());
    result->ClickAgain();
    w.Step();
    EXPECT_EQ(lw.Draws(), (std::vector<uint32_t>{11, 10, 12}));
}

// The box info reaches the open screen through the service's cooldown delegate.
TEST(GhostLinks, TheGuaranteeAndThePricesFollowTheServicesBoxInfo) {
    LinkedWorld lw;
    GhostWorld& w = *lw.w;
    ASSERT_TRUE(w.ui->Open<GhostLotteryView>(GhostLotteryView::PrefabPath));
    w.Step(0.1, 10);  // the open animation
    struct Case {
        uint32_t cooldown, rareIn;
        std::string guarantee;
        bool free;
    };
    // The same open screen goes from paid to free, so the second case also proves that the marks
    // switch back. A count of 4 is worked into its sentence; at 0 a different sentence without a
    // number is used.
    const Case cases[] = {
        {120, 4, Language::GetLanguageById(13920408, 4), false},
        {0, 0, Language::GetLanguageById(13920409), true},
    };
    for (const Case& c : cases) {
        lw.BoxInfo(c.cooldown, c.rareIn);
        EXPECT_EQ(lw.Text("core/desc"), Language::GetLanguageById(13920406, 10, c.guarantee)) << c.rareIn;
        // The service numbers its prices and cooldowns separately: ghost prices are type 5, while
        // the ghost cooldown is type 3.
        EXPECT_EQ(lw.Text("core/btnLottery1/cost/Label"), lw.lottery->GetOnePriceStrByType(5));
        EXPECT_EQ(lw.Shown("core/btnLottery1/free"), c.free) << c.cooldown;
        EXPECT_EQ(lw.Shown("core/btnLottery1/cost"), !c.free) << c.cooldown;
    }
    EXPECT_EQ(lw.Text("core/btnLottery5/cost/Label"), lw.lottery->GetTenPriceStrByType(5));
    // Without this, two empty strings would pass the comparison above.
    EXPECT_FALSE(lw.Text("core/btnLottery5/cost/Label").empty());
}

}  // namespace
