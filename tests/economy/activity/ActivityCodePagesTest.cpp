/*
 * Checks the activity pages for codes, passwords, invitations, shares, guild gifts, power ranking
 * and first recharge, by what they display and which reward requests they send. Where a page takes
 * its activity through SetData, the test lists the activity in the world, opens the page, steps
 * once so its parts are ready, and then hands over the proxy's copy. The first-recharge window
 * instead picks up listed activities by itself. Sent requests add up within one world, so a later
 * check counts on from the earlier ones. Rules that need no window, such as rank bands, gift tiers
 * and share order, are called as static functions.
 */
#include <gtest/gtest.h>

#include "economy/activity/ActivityGuildGiftView.h"
#include "economy/activity/ActivityHeroButtonView.h"
#include "economy/activity/ActivityNewFirstRechargeRewardView.h"
#include "economy/activity/ActivityPasswordView.h"
#include "economy/activity/ActivityPowerView.h"
#include "economy/activity/ActivityRecommandView.h"
#include "economy/activity/ActivityShareTemplate.h"
#include "economy/activity/ActivityShareView.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "economy/recharge/RechargeShopView.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "platform/PlatformController.h"
#include "platform/SdkChannelData.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace ActivityTest {
namespace {

using GameBase::Language::Language;
using Zel::Activity::View::ActivityGiftView;
using Zel::Activity::View::ActivityGuildGiftView;
using Zel::Activity::View::ActivityNewFirstRechargeRewardView;
using Zel::Activity::View::ActivityPasswordView;
using Zel::Activity::View::ActivityPowerItem;
using Zel::Activity::View::ActivityPowerView;
using Zel::Activity::View::ActivityRecommandTemplate;
using Zel::Activity::View::ActivityRecommandView;
using Zel::Activity::View::ActivityShareTemplate;
using Zel::Activity::View::ActivityShareView;
using Zel::Recharge::View::RechargeShopView;
using Bands = std::vector<std::vector<uint32_t>>;

// Each number is the last rank of a band, and a band starts one after the previous last. So 1, 2,
// 3, 10 gives 1, 2, 3 and 4 to 10. A band with one entry is titled by a single rank, one with two
// entries by a range. In 3, 3, 8 the second band would run from 4 to 3, so it is empty and the
// third still starts at 4.
TEST(ActivityPowerPageTest, RankBandsStartAtRankOne) {
    struct Case {
        std::vector<uint32_t> last;
        Bands bands;
    };
    const Case cases[] = {
        {{1, 2, 3, 10}, {{1}, {2}, {3}, {4, 10}}},
        {{5, 10}, {{1, 5}, {6, 10}}},  // the first band from rank 1, not 2
        {{5, 6}, {{1, 5}, {6, 6}}},    // a band of one rank after a range is still titled as a range
        {{1, 3, 4}, {{1}, {2, 3}, {4, 4}}},
        {{3, 3, 8}, {{1, 3}, {}, {4, 8}}},  // a band that goes backwards is empty
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ActivityPowerView::RankBands(c.last), c.bands);
}

TEST(ActivityPowerPageTest, RowsTitledByTheirBand) {
    ActivityWorld w;
    P::ClientActivity a = Act(46, 46);
    // Last ranks 1 and 10 give the bands 1 and 2 to 10, one for each kind of title: word 137000902
    // takes a single rank, 137000903 the first and last.
    Rows(a, {1, 10});
    // One reward for each of the two targets, so that both rows have something to show.
    for (int i = 0; i < 2; ++i) *a.add_rewards()->add_source() = Source(1, 104, 100);
    w.List({a});
    auto* page = w.ui->Open<ActivityPowerView>("ui/activity/power_view");
    ASSERT_NE(page, nullptr);
    w.Step();
    page->SetData(w.proxy->GetClientActivityById(46), true);
    const auto& rows = page->m_grid->gameObject()->children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetComponent<ActivityPowerItem>()->labelTitle->text(),
              Language::GetLanguageById(137000902, 1));
    EXPECT_EQ(rows[1]->GetComponent<ActivityPowerItem>()->labelTitle->text(),
              Language::GetLanguageById(137000903, 2, 10));
}

// Three tiers of goods pairs (yuan, other), one day each.
P::ClientActivity GuildGift(uint32_t next, uint32_t gotCount) {
    P::ClientActivity a = Act(37, 37);
    // The value is the index of the tier to buy next, counted from 0; with three tiers, 3 means
    // past the last.
    a.set_value(next);
    // The goods lie in pairs, yuan first, so a tier's yuan goods are at twice its index and the
    // other at one more. Tier 1 paid with other money is entry 3, goods 22.
    for (uint32_t id : {11u, 12u, 21u, 22u, 31u, 32u}) a.add_values(id);
    // One claim entry per tier received. The count of these, not the value alone, decides whether
    // everything is bought.
    for (uint32_t k = 0; k < gotCount; ++k) a.add_rewardgot(1);
    for (int k = 0; k < 3; ++k) a.add_everyvalues(1);
    return a;
}

// The index is held at the last tier: value 4 still gives tier 2 and its goods 32. As only two
// claims are present, that case is not reported as all bought. The activity starts an hour before
// Noon and each tier lasts a day, so tier 1 ends at Noon - 3600 + 2 * 86400. Once all is bought
// there is no end, which is 0.
TEST(ActivityGuildGiftPageTest, TheTierStopsAtTheLast) {
    struct Case {
        const char* name;
        uint32_t next, got;
        bool yuan;
        uint32_t tier, goods;
        bool all;
        int64_t end;
    };
    const Case cases[] = {
        {"first tier, yuan", 0, 0, true, 0, 11, false, Noon - 3600 + 86400},
        {"second tier, other money", 1, 1, false, 1, 22, false, Noon - 3600 + 2 * 86400},
        {"all bought", 3, 3, true, 2, 31, true, 0},
        {"past the last without the claims: the last tier", 4, 2, false, 2, 32, false,
         Noon - 3600 + 3 * 86400},
    };
    for (const Case& c : cases) {
        ZelTest::LogCapture log;
        const auto t = ActivityGuildGiftView::TierOf(GuildGift(c.next, c.got), c.yuan);
        EXPECT_EQ(t.m, c.tier) << c.name;
        EXPECT_EQ(t.goodsId, c.goods) << c.name;
        EXPECT_EQ(t.allBought, c.all) << c.name;
        EXPECT_EQ(t.end, c.end) << c.name;
    }
    // An activity without goods gives goods id 0, so the lookup must cope with an empty list.
    P::ClientActivity empty = Act(38, 37);
    EXPECT_EQ(ActivityGuildGiftView::TierOf(empty, true).goodsId, 0u);
}

// The tier to buy shows its end counting down and the recharge button; a tier done but not received shows the
// receive button instead; with every tier bought only the all-received label stands.
TEST(ActivityGuildGiftPageTest, ButtonsAndTimerFollowTheTier) {
    struct Case {
        const char* name;
        uint32_t next, got;
        bool done, recharge, receive, all;
    };
    const Case cases[] = {
        {"first tier to buy", 0, 0, false, true, false, false},
        {"second tier done", 1, 1, true, false, true, false},
        {"all bought", 3, 3, false, false, false, true},
    };
    for (const Case& c : cases) {
        ActivityWorld w;
        P::ClientActivity a = GuildGift(c.next, c.got);
        // Only the tier next in line can be marked done, and only in the case that asks for it;
        // the other entries stay 0.
        for (uint32_t k = 0; k < 3; ++k) a.add_everydonevalues(c.done && k == c.next ? 1 : 0);
        w.List({a});
        auto* page = w.ui->Open<ActivityGuildGiftView>("ui/activity/activity_guild_gift_view");
        ASSERT_NE(page, nullptr);
        w.Step();
        page->SetData(w.proxy->GetClientActivityById(37), true);
        w.Step();
        EXPECT_EQ(page->btnRecharge->activeSelf(), c.recharge) << c.name;
        EXPECT_EQ(page->btnReceive->activeSelf(), c.receive) << c.name;
        EXPECT_EQ(page->lbAllGot->gameObject()->activeSelf(), c.all) << c.name;
        EXPECT_EQ(page->lbAllGot->text(), Language::GetLanguageById(137000404)) << c.name;
        EXPECT_EQ(page->lbTimer->gameObject()->activeSelf(), !c.all) << c.name;
        EXPECT_EQ(page->spriteTimer->activeSelf(), !c.all) << c.name;
        const uint32_t m = page->CurrentTier().m;
        // The tier's name is a word of its own, found by adding the tier's index to 137000410, and
        // is set into the description.
        EXPECT_EQ(page->lbSubDesc->text(),
                  Language::GetLanguageById(137000402, "", Language::GetLanguageById(137000410 + m)))
            << c.name;
        // With everything bought the end is 0 and the timer is hidden, so there is no countdown to
        // compare.
        if (c.all)
            continue;
        // For the first tier this is 86400 - 3600 = 82800 seconds, 23 hours.
        const int64_t left = page->CurrentTier().end - Noon;
        EXPECT_EQ(page->lbTimer->text(), Zel::UI::TimeUtil::FormatTimeToHMS(left)) << c.name;
        w.Step(1.0);
        // The extra tenth carries the clock safely past the full second without reaching the next,
        // so exactly one second has gone from the label.
        w.Step(0.1);
        EXPECT_EQ(page->lbTimer->text(), Zel::UI::TimeUtil::FormatTimeToHMS(left - 1)) << c.name;
    }
}

// The chooser's hero button keeps the resource it is given and shows that hero once, named, at 80 %.
TEST(ActivityHeroButtonTest, KeepsItsResourceAndShowsItsHeroOnce) {
    ActivityWorld w;
    Engine::SceneObject* button = Engine::SceneObject::Create("hero", w.root);
    // The view puts its icon under the child named iconRoot, so this object has to be there when
    // the view starts.
    Engine::SceneObject* root = Engine::SceneObject::Create("iconRoot", button);
    auto* view = button->AddComponent<Zel::Activity::View::ActivityHeroButtonView>();
    w.Step();
    // The second hero goes into the same button, so the one icon must be updated and not joined by
    // another.
    for (uint32_t id : {301u, 302u}) {
        const Zel::Game::GameResData given(Zel::Game::EGameResType::HERO, id, 5);
        view->SetInfo(given);
        EXPECT_EQ(view->GameResData().subId, id);
        // The button keeps the full resource with its count of 5, while the icon is given a count
        // of 1. Reading the count back from the icon would lose the amount.
        EXPECT_EQ(view->GameResData().count, 5u);
        ASSERT_EQ(root->childCount(), 1) << "one icon, made once";
        auto* icon = root->GetChild(0)->GetComponent<Zel::UI::GameResBigView>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GameResData().eGameResType, Zel::Game::EGameResType::HERO);
        EXPECT_EQ(icon->GameResData().subId, id);
        EXPECT_EQ(icon->GameResData().count, 1u);
        EXPECT_TRUE(icon->isShowName);
        EXPECT_FLOAT_EQ(icon->gameObject()->localScale().x, 0.8f);
    }
}

TEST(ActivityPasswordPageTest, TheWaitTextIsNeverSentAsAPassword) {
    ActivityWorld w;
    P::ClientActivity a = Act(16, 16);
    // The value of a password activity is the time up to which the player has to wait; the world's
    // clock stands at Noon.
    a.set_value(Noon + 3);  // three seconds to wait
    w.List({a});
    auto* page = w.ui->Open<ActivityPasswordView>("ui/activity/password_view");
    ASSERT_NE(page, nullptr);
    w.Step();
    page->SetData(w.proxy->GetClientActivityById(16), true);
    EXPECT_EQ(page->lbWait->text(), Language::GetLanguageById(10130020, "00:00:03"));
    page->ClickConfirm();  // nothing typed: the empty password goes out (the server judges), not the wait
                           // text
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 16u);
    EXPECT_EQ(sent[0]->valuestr(), "");
    EXPECT_EQ(sent[0]->number(), 1u);
    // Typed text goes out even while the wait is still running: the page does not block the
    // request itself.
    page->input->value("open sesame");
    page->ClickConfirm();
    sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->valuestr(), "open sesame");
    // Four seconds outlast the wait of three. The label then goes blank, with no zero or negative
    // time left standing.
    for (int s = 0; s < 4; ++s) w.Step(1.0);
    EXPECT_EQ(page->lbWait->text(), "");
}

// A phrase picked in chat fills the input when it is a password not yet rewarded; the pick is used up either
// way. The show-panel button shows and hides the phrase panel.
TEST(ActivityPasswordPageTest, APickedPhraseFillsTheInputOnlyWhileItStillPays) {
    ActivityWorld w;
    // The phrase lookup is a static hook, here answering "p" and the id. It outlives this world,
    // so it is set back to null at the end of the test; otherwise later tests would still use it.
    Zel::Activity::Model::ActivityProxy::passwordPhrase = [](uint32_t id) {
        return "p" + std::to_string(id);
    };
    std::vector<P::PassWordState> states(2);
    states[0].set_id(1);
    // State 1 is a password that can still be rewarded, state 2 one already rewarded.
    states[0].set_state(1);
    states[1].set_id(2);
    states[1].set_state(2);  // rewarded already
    w.proxy->updatePasswordStates(states);
    w.List({Act(16, 16)});
    auto* page = w.ui->Open<ActivityPasswordView>("ui/activity/password_view");
    ASSERT_NE(page, nullptr);
    w.Step();
    struct Case {
        uint32_t picked;
        const char* input;
    };
    // Password 1 still pays, 2 is rewarded, 7 is not in the states and 0 means nothing was picked.
    // Only the first fills the input.
    for (const Case c : {Case{1, "p1"}, Case{2, ""}, Case{7, ""}, Case{0, ""}}) {
        // The input starts with other text in each round, so the test sees that SetData clears it
        // when the pick does not pay, and does not merely leave it alone.
        page->input->value("typed");
        w.proxy->fill_input_pwdid = c.picked;
        page->SetData(w.proxy->GetClientActivityById(16), true);
        EXPECT_EQ(page->input->value(), c.input) << c.picked;
        // The pick is reset even when it was refused, so the next refresh of the page does not act
        // on it again.
        EXPECT_EQ(w.proxy->fill_input_pwdid, 0u) << c.picked;
    }
    ASSERT_NE(page->passwordChat, nullptr);
    EXPECT_FALSE(page->passwordChat->activeSelf());
    page->ClickShowPWDPanel();
    EXPECT_TRUE(page->passwordChat->activeSelf());
    // The panel lists both phrases, the rewarded one too; being rewarded only keeps a phrase out
    // of the input.
    EXPECT_EQ(page->passwordChat->Find("container")->children().size(), 2u) << "a row per phrase";
    page->ClickShowPWDPanel();
    EXPECT_FALSE(page->passwordChat->activeSelf());
    Zel::Activity::Model::ActivityProxy::passwordPhrase = nullptr;
}

// Invite rows 10, 20, 30 with 25 invited and row 0 claimed: only row 1 is open to claim.
TEST(ActivityRecommendPageTest, OpenInviteRowsComeFirstTheOwnCodeIsTheCharacterAndTheGiftCodeIsSent) {
    ActivityWorld w;
    auto info = std::make_unique<Zel::Game::PlayerInfo>();
    info->charId = 9000000000123ull;  // past 32 bits: the code is the whole id
    w.game->SetPlayerInfo(std::move(info));
    P::ClientActivity invite = Act(13, 13);
    // Targets and claimed flags go by the same index: 10 is claimed, 20 and 30 are not.
    Rows(invite, {10, 20, 30}, {1, 0, 0});
    // With 25 invited, the target 20 is reached and 30 is not.
    invite.set_value(25);
    invite.mutable_desc_l()->set_str("Invite friends");
    for (int k = 0; k < 3; ++k) *invite.add_rewards()->add_source() = Source(1, 104, 10 + k);
    P::ClientActivity gift = Act(14, 14);
    *gift.add_rewards()->add_source() = Source(1, 104, 50);
    *gift.mutable_rewards(0)->add_source() = Source(1, 105, 5);
    w.List({invite, gift});
    auto* page = w.ui->Open<ActivityRecommandView>("ui/activity/recommand_view");
    ASSERT_NE(page, nullptr);
    w.Step();
    // This page shows two activities at once, the invitations and the gift code, so it takes both
    // in one call.
    page->SetRecommandData(w.proxy->GetClientActivityById(13), w.proxy->GetClientActivityById(14), true);
    w.Step();
    std::vector<std::string> order;
    // Rows from an earlier build may still hang under the grid until they are destroyed, so those
    // marked as going are skipped.
    for (const auto& child : page->m_grid->gameObject()->children())
        if (auto* row = child->GetComponent<ActivityRecommandTemplate>(); row && !child->destroying())
            order.push_back(row->m_labelDesc->text());
    // The open row moves to the front and the other two keep their own order, so claimed 10 still
    // stands before unreached 30.
    const std::vector<std::string> expected = {Language::GetLanguageById(137000044, 20),
                                               Language::GetLanguageById(137000044, 10),
                                               Language::GetLanguageById(137000044, 30)};
    EXPECT_EQ(order, expected);
    // The first tab's red dot is lit because one invitation row can be claimed.
    EXPECT_TRUE(page->red0->activeSelf());
    EXPECT_EQ(page->m_labelCode->text(),
              "Invite friends\n" + Language::GetLanguageById(137000046, "9000000000123"));
    // Both sources belong to the one gift reward, so its grid holds two icons.
    EXPECT_EQ(page->m_gridGift->gameObject()->childCount(), 2);
    page->ClickTab(1);
    EXPECT_FALSE(page->page0->activeSelf());
    EXPECT_TRUE(page->page1->activeSelf());
    page->input->value("FRIEND42");
    page->ClickConfirm();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // The code is sent for the gift activity, 14, and not for the invitation activity, 13, that
    // the same page shows.
    EXPECT_EQ(sent[0]->id(), 14u);
    EXPECT_EQ(sent[0]->valuestr(), "FRIEND42");
}

// The pages get no activity here, so these words have to be set by the pages themselves when they
// open and not by SetData.
TEST(ActivityCodePagesTest, EachPageShowsItsOwnWordsAndInputHint) {
    struct Label {
        const char* page;
        const char* path;
        uint32_t word;
    };
    // Page, path below it and word id. A label that is moved or renamed in a prefab fails with its
    // page and path in the message.
    const Label labels[] = {
        {"ui/activity/gift_view", "lbTitleTip", 137000011},
        {"ui/activity/gift_view", "btnConfirm/label", 137000134},
        {"ui/activity/gift_view", "lbTitle", 137000132},
        {"ui/activity/password_view", "lbTitle", 137000061},
        {"ui/activity/password_view", "lbTips1", 137000062},
        {"ui/activity/password_view", "lbTips2", 137000063},
        {"ui/activity/password_view", "lbDesc2", 137000065},
        {"ui/activity/password_view", "btnConfirm/label", 137000066},
        {"ui/activity/password_view", "lbTitleDesc", 137000137},
        {"ui/activity/password_view", "btnShowPanel/label", 10161007},
        {"ui/activity/recommand_view", "tab0/label", 137000041},
        {"ui/activity/recommand_view", "tab1/label", 137000042},
        {"ui/activity/recommand_view", "page1/lbDesc", 137000043},
        {"ui/activity/recommand_view", "page1/lbInputCode", 137000076},
        {"ui/activity/recommand_view", "page1/btnConfirm/label", 137000134},
    };
    ActivityWorld w;
    for (const char* page :
         {"ui/activity/gift_view", "ui/activity/password_view", "ui/activity/recommand_view"})
        ASSERT_NE(w.ui->Open(page), nullptr) << page;
    w.Step();
    for (const Label& l : labels) {
        Engine::SceneObject* o = w.In(l.page, l.path);
        // The object and its label are asserted before use, as a wrong path would otherwise end in
        // a null pointer and hide which entry failed.
        ASSERT_NE(o, nullptr) << l.page << " " << l.path;
        ASSERT_NE(o->GetComponent<Engine::UILabel>(), nullptr) << l.page << " " << l.path;
        EXPECT_EQ(o->GetComponent<Engine::UILabel>()->text(), Language::GetLanguageById(l.word))
            << l.page << " " << l.path;
    }
    // The code inputs show their hints while empty.
    EXPECT_EQ(w.In("ui/activity/gift_view", "input")->GetComponent<Engine::UIInput>()->defaultText(),
              Language::GetLanguageById(137000059));
    EXPECT_EQ(
        w.In("ui/activity/recommand_view", "page1/input")->GetComponent<Engine::UIInput>()->defaultText(),
        Language::GetLanguageById(137001110));
    // The first password line is the edition's own word.
    const auto channel = Zel::Platform::SdkChannelData::GetSdkChannelData();
    // Zero stands both for no channel data and for a channel without a word of its own. The line
    // must then be empty, not the text looked up for word 0.
    const uint32_t own = channel ? channel->passwordWord : 0;
    EXPECT_EQ(w.In("ui/activity/password_view", "lbDesc1")->GetComponent<Engine::UILabel>()->text(),
              own ? Language::GetLanguageById(own) : std::string());
}

// Unlike the password page, which lets an empty entry go to the server, the gift page holds back a
// confirm with no code typed.
TEST(ActivityGiftPageTest, AnEmptyCodeSendsNothing) {
    ActivityWorld w;
    w.List({Act(5, 5)});
    auto* page = w.ui->Open<ActivityGiftView>("ui/activity/gift_view");
    ASSERT_NE(page, nullptr);
    w.Step();
    page->SetData(w.proxy->GetClientActivityById(5), true);
    page->ClickConfirm();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    page->input->value("CODE42");
    page->ClickConfirm();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->valuestr(), "CODE42");
}

// Builds a recharge activity with one reward per target. The value is the amount recharged so far,
// and a row is open once the value reaches its target and its claimed flag is 0. With targets 60,
// 300, 980, value 300 and the first flag set, row 0 is claimed, row 1 is open and row 2 is out of
// reach.
P::ClientActivity Staged(uint32_t id, uint32_t type, std::vector<uint32_t> targets, uint32_t value,
                         std::vector<uint32_t> got) {
    P::ClientActivity a = Act(id, type);
    Rows(a, targets, got);
    a.set_value(value);
    for (size_t i = 0; i < targets.size(); ++i) *a.add_rewards()->add_source() = Source(1, 104, 10);
    return a;
}

TEST(ActivityFirstRechargeRewardsTest, DotsByRowAndExtraRowsOfALaterActivityAreLogged) {
    ActivityWorld w;
    P::ClientActivity first = Staged(51, 51, {60, 300, 980}, 300, {1, 0, 0});
    for (int k = 0; k < 3; ++k) first.add_childdesc_l()->set_str("row text");
    w.List({first});
    auto* view =
        w.ui->Open<ActivityNewFirstRechargeRewardView>(ActivityNewFirstRechargeRewardView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    ASSERT_EQ(view->Tabs().size(), 3u);
    // The reminder dot marks what can be claimed now, so neither the claimed row nor the unreached
    // one has it.
    EXPECT_FALSE(view->Tabs()[0]->goReminder->activeSelf());
    EXPECT_TRUE(view->Tabs()[1]->goReminder->activeSelf());
    EXPECT_FALSE(view->Tabs()[2]->goReminder->activeSelf());
    // A tab names its target only; the row's own text stays off the tab.
    EXPECT_EQ(view->Tabs()[1]->lbName->text(), Language::GetLanguageById(139500002, 300));
    ASSERT_NE(view->Tabs()[1]->lbDesc, nullptr);
    EXPECT_EQ(view->Tabs()[1]->lbDesc->text(), "");
    // The row's rewards show their quality effect.
    ASSERT_EQ(view->gdRewards->gameObject()->childCount(), 1);
    auto* icon = view->gdRewards->gameObject()->GetChild(0)->GetComponent<Zel::UI::GameResBigView>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isShowEffect);
    view->ClickGo();  // row 0 is claimed
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    // The tab is changed through its toggle, and the window's index and button text have to
    // follow.
    view->Tabs()[1]->toggle->Set(true, true);
    EXPECT_EQ(view->m_tabIndex, 1u);
    EXPECT_EQ(view->rechargeLable->text(), Language::GetLanguageById(14409304));
    view->ClickGo();
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // The claim names the row by its index, 1, and not by its target, 300.
    EXPECT_EQ(sent[0]->value(), 1u);
    // The first stage ends and a second one with four rows follows: the three tabs stay, row 0 is chosen.
    ZelTest::LogCapture log;
    P::ClientActivity second = Staged(52, 52, {100, 200, 400, 800}, 0, {0, 0, 0, 0});
    // Listing the new activity is enough: the window moves on from 51 to 52 without being
    // reopened. The tabs were built for three rows, so the fourth is left out and logged.
    w.List({second});
    EXPECT_EQ(view->Activity()->id(), 52u);
    // The choice made in the earlier activity, row 1, is not carried over.
    EXPECT_EQ(view->m_tabIndex, 0u);
    EXPECT_EQ(view->Tabs().size(), 3u);
    EXPECT_TRUE(log.Contains("the extra rows are not shown"));
    // The tabs that stay are given the new targets: the third now reads 400 in place of 980.
    EXPECT_EQ(view->Tabs()[2]->lbName->text(), Language::GetLanguageById(139500002, 400));
}

// A window opened before any staged activity is held builds its tabs when the first one arrives.
TEST(ActivityFirstRechargeRewardsTest, AWindowOpenedWithoutAnActivityBuildsItsTabsWhenOneArrives) {
    ActivityWorld w;
    // Type 9 is not one of the staged recharge activities, so the window opens with nothing to
    // show and must bear a null activity.
    w.List({Act(9, 9)});
    auto* view =
        w.ui->Open<ActivityNewFirstRechargeRewardView>(ActivityNewFirstRechargeRewardView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    EXPECT_EQ(view->Activity(), nullptr);
    EXPECT_TRUE(view->Tabs().empty());
    // The value 150 reaches the target 100 but not 200, so the first row is open and the button
    // offers the claim.
    w.List({Staged(52, 52, {100, 200}, 150, {0, 0})});
    ASSERT_NE(view->Activity(), nullptr);
    EXPECT_EQ(view->Activity()->id(), 52u);
    // The number of tabs follows the first activity that arrives, here two.
    ASSERT_EQ(view->Tabs().size(), 2u);
    EXPECT_EQ(view->m_tabIndex, 0u);
    EXPECT_EQ(view->rechargeLable->text(), Language::GetLanguageById(14409304));
}

// The button of a claimed row reads "claimed", is greyed, cannot be tapped and stops pulsing; tapped anyway
// it shows the refusal and sends nothing. A row to claim, or still to reach, pulses again.
TEST(ActivityFirstRechargeRewardsTest, AClaimedRowsButtonIsDisabledAndStill) {
    ActivityWorld w;
    w.List({Staged(51, 51, {60, 300, 980}, 300, {1, 0, 0})});
    auto* view =
        w.ui->Open<ActivityNewFirstRechargeRewardView>(ActivityNewFirstRechargeRewardView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    // The tap state, the colour and the pulse belong to separate parts, so each must be changed
    // with the row.
    auto* button = view->rechargeSprite->GetComponent<Engine::UIButton>();
    auto* sprite = view->rechargeSprite->GetComponent<Engine::UISprite>();
    ASSERT_TRUE(button && sprite && view->tweener);
    struct Case {
        uint32_t row, word;
        bool open;
    };
    // One row of each kind: claimed, open to claim, still to reach. The last keeps its button
    // enabled too, because there it leads to the recharge window.
    for (const Case c : {Case{0, 14450027, false}, Case{1, 14409304, true}, Case{2, 139500006, true}}) {
        view->Tabs()[c.row]->toggle->Set(true, true);
        EXPECT_EQ(view->rechargeLable->text(), Language::GetLanguageById(c.word)) << c.row;
        EXPECT_EQ(button->isEnabled(), c.open) << c.row;
        EXPECT_EQ(sprite->color(),
                  c.open ? Zel::UI::UIUtil::BTN_ENABLE_COLOR : Zel::UI::UIUtil::BTN_DISABLE_COLOR)
            << c.row;
        EXPECT_EQ(view->tweener->enabled(), c.open) << c.row;
        if (!c.open) {
            // A pulse stopped halfway would leave the button at whatever size it had, so its scale
            // must be put back to one.
            EXPECT_EQ(view->rechargeSprite->localScale(), Engine::Vector3::one());
        }
    }
    // Back on the first tab, which alone is chosen.
    view->Tabs()[0]->toggle->Set(true, true);
    EXPECT_FALSE(view->Tabs()[2]->toggle->value());
    // ClickGo is called directly, past the disabled button, so the refusal has to come from the
    // method itself.
    view->ClickGo();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{Language::GetLanguageById(137000028)}));
}

// Each line of the two text tables starts where the one above it ends, also after the texts grow.
TEST(ActivityFirstRechargeRewardsTest, TheTextLinesAreLaidOutAgainWhenTheirTextsChange) {
    ActivityWorld w;
    // The description is cut into lines at semicolons; the row text belongs to the first row. The
    // id stays 51, so listing it again updates the window and does not replace its activity.
    auto staged = [](const std::string& desc, const std::string& rowText) {
        P::ClientActivity a = Staged(51, 51, {60, 300}, 0, {0, 0});
        a.mutable_desc_l()->set_str(desc);
        a.add_child2desc_l()->set_str(rowText);
        return a;
    };
    w.List({staged("one;;two", "short")});
    auto* view =
        w.ui->Open<ActivityNewFirstRechargeRewardView>(ActivityNewFirstRechargeRewardView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    // An empty part between two parts gives two lines.
    EXPECT_EQ(view->lbDesc1->text(), "one");
    EXPECT_EQ(view->lbDesc2->text(), "two");
    EXPECT_EQ(view->lbDesc3->text(), "");
    // The long line has no spaces, so it has to break inside the word.
    const std::string longLine(400, 'x');
    // The texts are compared and measured without a step after this, so the new layout must be in
    // place when the listing returns.
    w.List({staged(longLine + ";two", longLine)});
    ASSERT_EQ(view->lbDesc1->text(), longLine);
    ASSERT_NE(view->tabelDesc, nullptr);
    ASSERT_NE(view->tabelSubDesc, nullptr);
    struct Pair {
        Engine::UITable* table;
        Engine::UILabel *above, *below;
    };
    for (const Pair& p :
         {Pair{view->tabelDesc.get(), view->lbDesc1.get(), view->lbDesc2.get()},
          Pair{view->tabelSubDesc.get(), view->lbDescReward1.get(), view->lbDescReward2.get()}}) {
        const auto* table = p.table->gameObject();
        // Both labels are measured relative to their table, so that their edges can be compared in
        // one coordinate system.
        const auto above = Engine::UIBounds::Relative(table, p.above->gameObject());
        const auto below = Engine::UIBounds::Relative(table, p.below->gameObject());
        // The larger of the two heights is taken, so the check holds whichever of the pair carries
        // the long text.
        EXPECT_GT(std::max(above.size().y, below.size().y), 40) << "the long text wraps";
        // With y pointing up, the top of the lower label is its max and the bottom of the upper
        // one is its min. These meet within half a unit, leaving neither a gap nor an overlap.
        EXPECT_NEAR(below.max.y, above.min.y, 0.5) << p.below->gameObject()->name();
    }
}

TEST(ActivityFirstRechargeRewardsTest, ARowStillToReachOpensTheRechargeWindowPastTheFirstRechargePopUps) {
    // The second round lowers the player's level to 1, at which the recharge function is not open
    // yet.
    for (bool open : {true, false}) {
        ActivityWorld w;
        // The first-recharge feature has to be running here. Without its components its pop-up
        // could not appear at all, and checking that it is absent would prove nothing.
        Zel::FirstRecharge::RegisterFirstRechargeComponents();
        Zel::FirstRecharge::AddFirstRechargeComponents(w.root);
        w.Step();
        // Never recharged: the one-time first-recharge offer applies.
        w.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 0);
        if (!open)
            w.Res(EBaseResType::Level, 1);
        w.List({Staged(51, 51, {60, 300, 980}, 300, {1, 0, 0})});
        auto* view =
            w.ui->Open<ActivityNewFirstRechargeRewardView>(ActivityNewFirstRechargeRewardView::PrefabPath);
        ASSERT_NE(view, nullptr);
        w.Step();
        // Row 2 asks for 980 with 300 recharged, so the button leads to recharging and must not
        // send a claim.
        view->Tabs()[2]->toggle->Set(true, true);
        EXPECT_EQ(view->rechargeLable->text(), Language::GetLanguageById(139500006));
        view->ClickGo();
        w.Step();
        w.Step();
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
        EXPECT_FALSE(w.ui->IsOpen(Zel::FirstRecharge::View::FirstRechargeOnceView::PATH));
        // Get gives null for a window that is not open, which tells the two rounds apart.
        auto* shop = w.ui->Get(RechargeShopView::PrefabPath);
        if (!open) {
            // The function's own not-open tip, and no window.
            EXPECT_EQ(shop, nullptr);
            EXPECT_TRUE(w.ui->IsOpen(Zel::UI::SelectView::PATH));
            continue;
        }
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->GetComponent<RechargeShopView>()->DefaultTabSelectedIndex(), 0);
        // Closing plays the close animation first.
        view->ClickClose();
        // Right after the click the window still counts as open; it is gone once the following
        // steps have let the animation finish.
        EXPECT_TRUE(w.ui->IsOpen(ActivityNewFirstRechargeRewardView::PrefabPath));
        w.Step(1.0, 3);
        EXPECT_FALSE(w.ui->IsOpen(ActivityNewFirstRechargeRewardView::PrefabPath));
    }
}

// Four shares: row 0 claimed, row 1 not shared, rows 2 and 3 shared and open.
P::ClientActivity Shares() {
    P::ClientActivity a = Act(70, 4);
    // Targets, claimed flags, share flags, share texts and rewards all go by the same row index,
    // so each needs four entries.
    Rows(a, {11, 12, 13, 14}, {1, 0, 0, 0});
    for (uint32_t v : {1u, 0u, 1u, 1u}) a.add_sharevalues(v);
    for (int k = 0; k < 4; ++k) {
        a.add_sharetex("share " + std::to_string(k));
        *a.add_rewards()->add_source() = Source(1, 104, 10);
    }
    return a;
}

TEST(ActivitySharePageTest, ClaimableRowsFirstAndAClaimOnlyAfterASuccessfulShare) {
    ActivityWorld w;
    // The controller is there before the page opens. The test plays the part of the platform by
    // calling OnShareResult on it.
    auto* platform = w.root->AddComponent<Zel::Platform::PlatformController>();
    w.List({Shares()});
    auto* page = w.ui->Open<ActivityShareView>(ActivityShareView::m_strPrefabPath);
    w.Step();
    ASSERT_NE(page, nullptr);
    page->SetData(w.proxy->GetClientActivityById(70), true);
    // This copies the list of row pointers. They hold until the next SetData, after which the rows
    // are fetched from the page again.
    const auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Shared and open rows 2 and 3, then row 1, then the claimed row 0.
    EXPECT_TRUE(rows[0]->canGot);
    EXPECT_TRUE(rows[1]->canGot);
    EXPECT_FALSE(rows[2]->ReceiveBtn->activeSelf());
    EXPECT_FALSE(rows[3]->ReceiveBtn->activeSelf());
    EXPECT_TRUE(rows[3]->AlreadyGotLabel->gameObject()->activeSelf());
    // Ordered keeps each row's original index beside it, so a claim still finds the right values
    // after sorting.
    EXPECT_EQ(ActivityShareView::Ordered(Shares())[0].i, 2u);
    EXPECT_EQ(ActivityShareView::Ordered(Shares())[2].i, 1u);
    EXPECT_EQ(ActivityShareView::Ordered(Shares())[3].i, 0u);
    // A cancelled share claims nothing; a successful one claims the row by its value.
    rows[0]->ClickButton();
    // The 500 stands for a result other than ShareOk; the row stays open and can be shared again.
    platform->OnShareResult(0, 500, "cancelled");
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().empty());
    rows[0]->ClickButton();
    platform->OnShareResult(0, ActivityShareTemplate::ShareOk, "");
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 70u);
    // The claim carries the row's target, 13 for row 2, and not its index as in the first-recharge
    // window.
    EXPECT_EQ(sent[0]->value(), 13u);
    // A row not shared yet starts no share.
    rows[2]->ClickButton();
    platform->OnShareResult(0, ActivityShareTemplate::ShareOk, "");
    // Even a successful result brings no claim when the tapped row started no share, so the count
    // stays at one.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>().size(), 1u);
    // The list is rebuilt while the player shares (a refresh of the activities): the share still claims.
    page->Rows()[1]->ClickButton();
    // The rebuild replaces the row that began the share before its result arrives. The pending
    // claim therefore cannot depend on that row object.
    page->SetData(w.proxy->GetClientActivityById(70), true);
    w.Step();
    platform->OnShareResult(0, ActivityShareTemplate::ShareOk, "");
    sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 2u);
    // Second in the order is row 3, whose target is 14: the claim is for the row that was tapped
    // before the rebuild.
    EXPECT_EQ(sent[1]->value(), 14u);
}

}  // namespace
}  // namespace ActivityTest
