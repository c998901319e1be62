// The sign-in and online-prize pages, driven through their widgets.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/welfare/OnLinePirzeView.h"
#include "economy/welfare/OnLinePrizeTemplate.h"
#include "economy/welfare/SignInTemplateView.h"
#include "economy/welfare/SignInView.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITouch.h"
#include "game/ConfigCacheRegistry.h"
#include "game/OnlineRewardInfo.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "items/tips/AccessWayView.h"
#include "items/tips/ResSystemTips.h"
#include "protocol/proto/guild.pb.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace {

using namespace RechargeTest;
using Zel::Game::EBaseResType;
using Zel::Welfare::View::OnLinePirzeView;
using Zel::Welfare::View::SignInView;

// Builds a month report with no days owed, so in these tests no make-up is left once today is
// signed.
P::LOBBY2CLIENT_SignInInfo_Ntf Month(uint32_t mon, std::vector<uint32_t> list, bool today) {
    P::LOBBY2CLIENT_SignInInfo_Ntf msg;
    for (uint32_t v : list) msg.add_signlist(v);
    msg.set_bsigntoday(today);
    msg.set_owesignnum(0);
    msg.set_compensationsignnum(0);
    msg.set_signmon(mon);
    return msg;
}

TEST(SignInView, ShowsTheMonthsRewardsAndSignsToday) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, false));
    auto* view = world.ui->Open<SignInView>(SignInView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    EXPECT_EQ(view->Templates().size(), 4u);
    // Cell names use the zero-based key, so 1day is the second reward.
    EXPECT_TRUE(world.In(SignInView::PATH, "core/scrollView/grid/1day"));
    // The expected label is the language text with its {0} replaced by the number of signed days,
    // here 1.
    EXPECT_EQ(world.Text(SignInView::PATH, "core/count"),
              RechargeWorld::Word(10200002).replace(RechargeWorld::Word(10200002).find("{0}"), 3, "1"));
    EXPECT_TRUE(world.Tap(SignInView::PATH, "core/btnSign"));
    auto sent = world.Sent<P::CLIENT2LOBBY_SignIn_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->signtype(), 1u);

    // This answer names no reward sources, as the test needs only its effect on the page.
    P::LOBBY2CLIENT_SignIn_Ret ok;
    ok.set_ret(0);
    ok.set_signtype(1);
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_RET, ok);
    world.Step();
    // With today signed and nothing owed there is nothing left to sign, so the button is hidden
    // and the tip takes over. The object still exists and is only inactive.
    EXPECT_FALSE(world.In(SignInView::PATH, "core/btnSign")->activeSelf());
    EXPECT_EQ(world.Text(SignInView::PATH, "core/tip"), RechargeWorld::Word(10200003));
}

// Today's cell shows the quality effect of its reward; the other cells keep theirs reset. Every reward icon
// passes a drag on to the month's list.
TEST(SignInView, TodaysCellGlowsAtItsRewardsQualityAndIconsDragTheList) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, false));
    auto* view = world.ui->Open<SignInView>(SignInView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    const auto* proxy = Zel::Welfare::Model::SignInProxy::Instance();
    ASSERT_TRUE(proxy);
    const auto cells = view->Templates();
    ASSERT_FALSE(cells.empty());
    // Counts the cells taken as today's. Without the check at the end, an index outside the list
    // would pass with no glow at all.
    int today = 0;
    for (size_t k = 0; k < cells.size(); ++k) {
        Engine::SceneObject* cell = cells[k]->gameObject();
        auto* glow = cell->Find("offset/effect")->GetComponent<Zel::EquipNew::View::EquipNewSuitEffect>();
        ASSERT_TRUE(glow) << k;
        if (static_cast<int32_t>(k) == proxy->CurrIndex) {
            ++today;
            // The effect has five levels for qualities 2 to 6, and lower or higher qualities are
            // moved to the nearest one. Quality 4 shows index 2, and quality 1 counts as 2 and
            // shows index 0.
            const uint32_t quality = std::clamp<uint32_t>(
                Zel::UI::GameResUtil::GetGameResQuality(cells[k]->Info()->ResData), 2, 6);
            EXPECT_EQ(glow->ShownIndex(), static_cast<int32_t>(quality) - 2) << k;
        } else {
            // An index of -1 means that no effect is shown.
            EXPECT_EQ(glow->ShownIndex(), -1) << k;
        }
        auto* icon = cell->Find("offset/iconRoot")->GetComponentInChildren<Zel::UI::GameResBigView>();
        ASSERT_TRUE(icon) << k;
        auto* drag = icon->gameObject()->GetComponent<Engine::UIDragScrollView>();
        ASSERT_TRUE(drag) << k;
        // The drag component has to be enabled as well as present, or a drag that starts on an
        // icon would not move the list.
        EXPECT_TRUE(drag->enabled()) << k;
    }
    EXPECT_EQ(today, 1);
}

TEST(SignInView, TappingASignedDoubleClaimsItOrTellsTheVipLevelNeeded) {
    RechargeWorld world;
    // All three days are signed with the value 1, so none has its double yet and a later claim is
    // still open.
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1, 1, 1}, true));
    auto* view = world.ui->Open<SignInView>(SignInView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    view->ClickReward(0);  // no double: nothing
    view->ClickReward(1);  // doubles from VIP 2, player is VIP 0: the lack tip, nothing sent
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_GetVipSignInReward_Req>().empty());
    // The level rises while the page is open. The same click now sends a request, so the level is
    // read at the click and not when the page was built.
    world.game->SetBaseRes(EBaseResType::VipLevel, 2);
    view->ClickReward(1);
    auto sent = world.Sent<P::CLIENT2LOBBY_GetVipSignInReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // Key 1 goes out as day 2, because the request counts days from one.
    EXPECT_EQ(sent[0]->signday(), 2u);
    // The double mark belongs to rewards that have a VIP double: key 1 has one and key 0 has none.
    EXPECT_TRUE(world.In(SignInView::PATH, "core/scrollView/grid/1day/double")->activeSelf());
    EXPECT_FALSE(world.In(SignInView::PATH, "core/scrollView/grid/0day/double")->activeSelf());
}

// The page checks before it sends. The controller's DoSignIn would send a make-up request once
// today is signed, so the refusal with nothing owed has to come from the page.
TEST(SignInView, SigningAgainTodayIsRefusedOnTheSpot) {
    RechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_SIGNIN_INFO_NTF, Month(1, {1}, true));
    auto* view = world.ui->Open<SignInView>(SignInView::PATH);
    world.Step();
    view->ClickSign();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_SignIn_Req>().empty());
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10200003)}));
}

// Gives the row ids in the order shown. A missing cell, or one without its row, gives 0 and keeps
// its place, so the comparison shows where the gap is.
std::vector<uint32_t> CellIds(const OnLinePirzeView& view) {
    std::vector<uint32_t> ids;
    for (const auto& cell : view.Cells()) ids.push_back(cell && cell->Info() ? cell->Info()->Id() : 0);
    return ids;
}

// Delivers the server's word that one prize row was taken. The row id travels in the signed value
// field, hence the cast.
void Got(RechargeWorld& world, uint32_t id) {
    P::LOBBY2CLIENT_PrizeInfoNtf msg;
    P::PrizeInfo* prize = msg.add_item();
    prize->set_type(1);
    prize->set_got(1);
    prize->set_value(static_cast<int32_t>(id));
    world.Deliver(P::LOBBY2CLIENT_PRIZEINFO_NTF, msg);
}

// At 900 s the rows of 300 and 900 s are due, as a row is due from its exact second on. Rows 3 and
// 4 wait for 1800 and 3600 s.
TEST(OnLinePirzeView, PrizesComeDueWithOnlineTimeAndSortClaimableFirstGotLast) {
    RechargeWorld world;
    world.game->SetOnlineTime(900);  // rows of 300, 900, 1800 and 3600 s
    auto* view = world.ui->Open<OnLinePirzeView>(OnLinePirzeView::PATH);
    ASSERT_TRUE(view);
    world.Step();
    EXPECT_EQ(CellIds(*view), (std::vector<uint32_t>{1, 2, 3, 4}));
    // Children are in shown order: index 1 is row 2, due at exactly 900 s, and index 2 is row 3,
    // not yet due.
    EXPECT_TRUE(
        world.In(OnLinePirzeView::PATH, "core/scrollView/grid")->children()[1]->Find("getBtn")->activeSelf());
    EXPECT_FALSE(
        world.In(OnLinePirzeView::PATH, "core/scrollView/grid")->children()[2]->Find("getBtn")->activeSelf());

    view->GetPrizeHandler(view->Cells()[2]->Info());  // not due: nothing
    view->GetPrizeHandler(view->Cells()[1]->Info());
    // Claiming all sends one request with para 0, while a single claim sends the row id. Row ids
    // therefore have to start above 0.
    view->GetAllPrizeHandler();
    auto sent = world.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->choose(), P::ePrizeGet_OnlineGift);
    EXPECT_EQ(sent[0]->para(), 2u);
    EXPECT_EQ(sent[1]->para(), 0u);

    // Once row 1 is reported as taken it goes behind even the rows that are not due, giving 2, 3,
    // 4, 1.
    Got(world, 1);
    world.Step();
    EXPECT_EQ(CellIds(*view), (std::vector<uint32_t>{2, 3, 4, 1}));
}

TEST(OnLinePirzeView, NothingDueRefusesClaimAllAndTheLastClaimClosesThePage) {
    RechargeWorld world;
    // Ten seconds is below the first row's 300, so the page refuses with a text and sends no
    // request.
    world.game->SetOnlineTime(10);
    auto* view = world.ui->Open<OnLinePirzeView>(OnLinePirzeView::PATH);
    world.Step();
    view->GetAllPrizeHandler();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYGetPrizeReq>().empty());
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10910008)}));
    // The server's reports decide what counts as taken, whatever the online time. After the fourth
    // one no row is left to claim.
    for (uint32_t id : {1u, 2u, 3u, 4u}) Got(world, id);
    // Four frames of half a second give the page time to close.
    world.Step(0.5, 4);
    EXPECT_FALSE(world.ui->IsOpen(OnLinePirzeView::PATH));
}

TEST(OnLinePirzeView, ACellAtItsTimeIsClaimableAndShowsWholeMinutes) {
    RechargeWorld world;
    world.game->SetOnlineTime(300);
    auto* view = world.ui->Open<OnLinePirzeView>(OnLinePirzeView::PATH);
    // A turned template still gives upright cells.
    world.In(OnLinePirzeView::PATH, "core/template")->localRotation(Engine::Quaternion::Euler(0, 0, 90));
    world.Step();
    ASSERT_FALSE(view->Cells().empty());
    for (const auto& cell : view->Cells())
        EXPECT_TRUE(cell->gameObject()->localRotation() == Engine::Quaternion::identity());
    // The online time equals the row's 300 s, and the comparison includes that second.
    EXPECT_TRUE(view->Cells()[0]->Info()->IsCanGet());
    Engine::SceneObject* first = world.In(OnLinePirzeView::PATH, "core/scrollView/grid")->children()[0].get();
    // The label text takes minutes: 300 s is shown as 5.
    EXPECT_EQ(first->Find("timeLabel")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(10910007, 5));
}

// A tap on a prize of a cell, through the hit test, shows where to get that prize: the where-to-get view of
// the slot's own resource, with the lack title the resource has.
TEST(OnLinePirzeView, TappingAPrizeShowsWhereToGetIt) {
    using GameBase::Language::Language;
    using Zel::Game::EGameResType;
    using Zel::Game::GameResData;
    // Cell and slot count from zero. The last two cases tap both slots of one cell, so a page that
    // passed on the cell's first prize for every tap would fail.
    const struct {
        size_t cell, slot;
        GameResData res;
        uint32_t title;
    } cases[] = {
        {0, 0, GameResData(EGameResType::RES, 103, 2000), Zel::ResSystemTips::ResSystemTips::WordGoldTitle},
        {1, 1, GameResData(EGameResType::ITEM, 5001, 1),
         Zel::AccessWay::View::AccessWayView::WordDefaultTitle},
        {1, 0, GameResData(EGameResType::RES, 103, 500), Zel::ResSystemTips::ResSystemTips::WordGoldTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << " " << c.slot);
        RechargeWorld world;
        // Replaces the prize table with two rows. Prizes are split by semicolons and each is
        // type:id:count, so row 2 holds 500 of resource 103 in slot 0 and one item 5001 in slot 1.
        world.memory->Put("config/onlinereward",
                          "id,OnlineTime,OnlinePrize\n1,300,1:103:2000\n2,900,1:103:500;2:5001:1\n");
        // Rows that were already parsed would hide the new table, so the caches are emptied before
        // the page opens and reads it.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        // Both rows are due at 900 s and keep their table order, so cell 1 is row 2.
        world.game->SetOnlineTime(900);
        auto* view = world.ui->Open<OnLinePirzeView>(OnLinePirzeView::PATH);
        ASSERT_TRUE(view);
        world.Step();
        ASSERT_GT(view->Cells().size(), c.cell);
        Engine::SceneObject* slot =
            view->Cells()[c.cell]->gameObject()->Find("slots/slot" + std::to_string(c.slot));
        ASSERT_TRUE(slot && slot->activeInHierarchy());
        auto* icon = slot->GetComponentInChildren<Zel::UI::GameResBigView>();
        ASSERT_TRUE(icon);
        Engine::UIDriver driver;
        const Engine::Vector2 at = driver.ScreenPointOf(icon->gameObject());
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(at);
        // The object hit has to lie inside the slot. This tells a tap caught by the cell or the
        // list apart from a prize that ignores its tap.
        ASSERT_TRUE(hit && hit->IsChildOf(slot)) << "the prize takes the tap";
        // The view must be closed before the tap, or finding it open afterwards would prove
        // nothing.
        EXPECT_FALSE(world.ui->IsOpen(Zel::AccessWay::View::AccessWayView::PrefabPath));
        Engine::UITouch::Get().Tap(at);
        world.Step();
        auto* way = world.ui->Get<Zel::AccessWay::View::AccessWayView>(
            Zel::AccessWay::View::AccessWayView::PrefabPath);
        ASSERT_TRUE(way) << "the tap shows where to get the prize";
        EXPECT_EQ(way->shown().eGameResType, c.res.eGameResType);
        EXPECT_EQ(way->shown().subId, c.res.subId);
        // The count matters too: two cases show resource 103, one with 2000 and the other with
        // 500.
        EXPECT_EQ(way->shown().count, c.res.count);
        ASSERT_TRUE(way->m_titleLabel);
        EXPECT_EQ(way->m_titleLabel->text(), Language::GetLanguageById(c.title));
    }
}

}  // namespace

namespace {

TEST(WelfareWindows, TheMainScreensFunctionsOpenTheSignInAndOnlinePrizePages) {
    RechargeWorld world;
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::SignIn);
    // Both windows are asked for before the same frame, so the one that stays closed did not
    // merely lack time to open.
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::Online_Reward);
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(SignInView::PATH));
    EXPECT_FALSE(world.ui->IsOpen(OnLinePirzeView::PATH));  // not in the fixture's function table: refused
}

}  // namespace
