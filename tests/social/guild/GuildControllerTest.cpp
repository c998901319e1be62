/*
 * Drives the guild controller the way its screens and the server do, and checks the requests sent,
 * the guild data held, the delegates raised and the rows shown. A test builds a world, feeds it
 * messages through Page, Joined, Reply or Deliver, and then reads Sent, FlyTexts, the proxy or an
 * open view. State lasts as long as its world: the first Joined makes the player a member and
 * later ones are updates, so the order of the messages decides what is raised. The text tests
 * check that tags typed by players are shown and not parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "game/EBaseResType.h"
#include "social/guild/GuildBase.h"
#include "social/guild/GuildCreateView.h"
#include "social/guild/GuildListTemplate.h"
#include "social/guild/GuildListView.h"
#include "social/guild/GuildText.h"
#include "tests/social/guild/GuildWindowWorld.h"
#include "tests/social/guild/GuildWorld.h"
#include "ui/alert/SelectView.h"

namespace GuildTest {
namespace {

using Zel::Guild::View::GuildListTemplate;
using Zel::Guild::View::GuildListView;

// Takes out the zw marks that PlainText may put into a text, leaving the characters the player
// typed. The search starts over after each cut and ends because every cut shortens s, which is a
// copy.
std::string WithoutBreaks(std::string s) {
    const std::string zw = "\xE2\x80\x8B";
    for (size_t at; (at = s.find(zw)) != std::string::npos;) s.erase(at, zw.size());
    return s;
}

// Gives the page of the newest list request. With none sent it returns 9999, a page no case asks
// for, so the comparison fails cleanly where back() on an empty list would be undefined.
uint32_t LastPage(const GuildWorld& w) {
    auto reqs = w.Sent<P::CLIENT2LOBBY_GetGuildList_Req>();
    return reqs.empty() ? 9999 : reqs.back()->page();
}

// Each case holds the current page, the page count and the pages the two buttons must ask for.
// Pages count from 1: after 3 of 3 comes 1, before 1 of 3 comes 3, and with a single page both
// ways lead back to 1.
TEST(GuildPaging, NextAndPreviousWrapAroundThePages) {
    struct Case {
        uint32_t page, total, next, prev;
    } cases[] = {{3, 3, 1, 2}, {1, 3, 2, 3}, {1, 1, 1, 1}, {2, 4, 3, 1}};
    for (const Case& c : cases) {
        GuildWorld w;
        w.Page(c.page, c.total, {GuildWorld::Guild(1, 1, 1, 10)});
        w.guild->SendRetrieveGuildListNextPageRequest();
        EXPECT_EQ(LastPage(w), c.next) << "next from " << c.page << " of " << c.total;
        // Delivered again so that the step back starts from the case's page, whatever the request
        // for the next page left behind.
        w.Page(c.page, c.total, {GuildWorld::Guild(1, 1, 1, 10)});
        w.guild->SendRetrieveGuildListPrevPageRequest();
        EXPECT_EQ(LastPage(w), c.prev) << "previous from " << c.page << " of " << c.total;
    }
}

TEST(GuildList, OpensOnAReplyAndShowsTheRowsInTheGuildOrderWithPageButtons) {
    GuildWorld w;
    w.ui->Open(GuildController::GUILD_LIST_VIEW);
    w.Step();
    ASSERT_FALSE(w.Sent<P::CLIENT2LOBBY_GetGuildList_Req>().empty());
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetGuildList_Req>().front()->page(), 0u);
    w.Page(1, 1,
           {GuildWorld::Guild(5, 1, 1, 10), GuildWorld::Guild(3, 2, 1, 10), GuildWorld::Guild(2, 1, 1, 10)});
    w.Step();
    auto* view = w.ui->Get<GuildListView>(GuildController::GUILD_LIST_VIEW);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RowCount(), 3u);
    std::vector<uint32_t> order;
    for (const auto& child : view->grid->children())
        if (auto* t = child->GetComponent<GuildListTemplate>(); t && child->activeSelf())
            order.push_back(t->GuildID());
    // Guild 3 leads with level 2. Guilds 2 and 5 are both level 1, and the lower id goes first,
    // though the reply had them the other way round.
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 2, 5}));
    // On a single page both buttons would lead back to it, so both are off; the two-page reply
    // below turns next on.
    EXPECT_FALSE(view->btnNext->isEnabled());
    EXPECT_FALSE(view->btnPrev->isEnabled());
    w.Page(1, 2, {GuildWorld::Guild(5, 1, 1, 10)});
    EXPECT_EQ(view->RowCount(), 1u);
    EXPECT_TRUE(view->btnNext->isEnabled());
}

TEST(GuildList, ApplyMarksTheRowOnlyWhenTheServerAgrees) {
    GuildWorld w;
    w.ui->Open(GuildController::GUILD_LIST_VIEW);
    w.Step();
    // Guild 7 has room, 8 is full with 10 of 10 members, and 9 is full and already applied to.
    w.Page(1, 1,
           {GuildWorld::Guild(7, 1, 1, 10), GuildWorld::Guild(8, 1, 10, 10),
            GuildWorld::Guild(9, 1, 10, 10, "F", 1)});
    auto* view = w.ui->Get<GuildListView>(GuildController::GUILD_LIST_VIEW);
    ASSERT_NE(view, nullptr);
    // Indexed by guild id less 7, so ids 7, 8 and 9 fill slots 0, 1 and 2 in whatever order the
    // grid holds them.
    GuildListTemplate* rows[3] = {};
    for (const auto& child : view->grid->children())
        if (auto* t = child->GetComponent<GuildListTemplate>(); t && child->activeSelf())
            rows[t->GuildID() - 7] = t;
    ASSERT_TRUE(rows[0] && rows[1] && rows[2]);
    EXPECT_TRUE(rows[0]->btnApply->activeSelf());
    // Full, and full after applying: the full state wins.
    EXPECT_EQ(rows[1]->lbState->text(), GuildWorld::Word(14400005));
    EXPECT_EQ(rows[2]->lbState->text(), GuildWorld::Word(14400005));

    rows[0]->ClickApply();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ApplyGuild_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ApplyGuild_Req>()[0]->guildid(), 7u);
    // A nonzero ret is a refusal. The remembered guild id goes back to 0, and the click further
    // down can apply again.
    w.Reply<P::LOBBY2CLIENT_ApplyGuild_Ret>(P::LOBBY2CLIENT_APPLYGUILD_RET, 14409934);
    EXPECT_TRUE(rows[0]->btnApply->activeSelf()) << "a refused application changes nothing";
    EXPECT_EQ(w.guild->Base()->_applyingGuildID, 0u);

    rows[0]->ClickApply();
    w.Reply<P::LOBBY2CLIENT_ApplyGuild_Ret>(P::LOBBY2CLIENT_APPLYGUILD_RET, 0);
    EXPECT_FALSE(rows[0]->btnApply->activeSelf());
    EXPECT_EQ(rows[0]->lbState->text(), GuildWorld::Word(14400004));
}

TEST(GuildCreate, SendsOnlyWhenTheDiamondsCoverTheCost) {
    GuildWorld w;
    const uint32_t cost = Zel::Game::GameData::GetGameData().createGuildCost;
    // The next step uses cost - 1, which would wrap around for an unsigned 0.
    ASSERT_GT(cost, 0u) << "the demo content sets a founding cost";
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, cost - 1);
    w.guild->SendCreateGuildRequest("Mine", 2);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_CreateGuild_Req>().empty());
    EXPECT_TRUE(w.ui->IsOpen(Zel::UI::SelectView::PATH)) << "the recharge confirm";

    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, cost);
    w.guild->SendCreateGuildRequest("Mine", 2);
    auto sent = w.Sent<P::CLIENT2LOBBY_CreateGuild_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->name(), "Mine");
    EXPECT_EQ(sent[0]->photo(), 2u);
    // Founding a guild leaves the manifesto unset, not merely empty, and has_ tells the two apart.
    EXPECT_FALSE(sent[0]->has_manifesto());
}

TEST(GuildCreate, TheSuggestedNameIsRefusedAndAChosenEmblemIsSent) {
    GuildWorld w;
    // Plenty of diamonds, so a refusal below can come only from the name and not from the cost.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 100000);
    w.ui->Open(GuildController::GUILD_LIST_VIEW);
    w.Step();
    auto* view = w.ui->Get<GuildListView>(GuildController::GUILD_LIST_VIEW);
    ASSERT_NE(view, nullptr);
    view->ClickCreate();
    w.Step();
    auto* panel = view->createView.get();
    ASSERT_NE(panel, nullptr);
    // Three emblems in the emblem scroll view, the first chosen.
    ASSERT_TRUE(panel->emblemScrollView && panel->emblemGrid);
    EXPECT_EQ(panel->emblemGrid->parent(), panel->emblemScrollView->gameObject());
    for (const char* n : {"1", "2", "3"}) {
        Engine::SceneObject* icon = panel->emblemGrid->Find(std::string(n) + "/Sprite Icon");
        ASSERT_TRUE(icon) << n;
        EXPECT_EQ(icon->GetComponent<Engine::UISprite>()->spriteName(), n);
    }
    // The mark is moved under the node of the chosen emblem, so its parent tells which one is
    // chosen.
    EXPECT_EQ(panel->chosenMark->parent(), panel->emblemGrid->Find("1"));
    EXPECT_EQ(panel->ChosenEmblemId(), 1u);
    // The suggested name is the input's own text (as far as the layout's 12 characters take it); creating
    // with it unchanged is refused with that word.
    ASSERT_FALSE(w.Word(14409927).empty());
    EXPECT_EQ(panel->nameInput->value(), w.Word(14409927).substr(0, 12));
    panel->ClickCreate();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_CreateGuild_Req>().empty());
    ASSERT_FALSE(w.FlyTexts().empty());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14409927));
    panel->ClickEmblem(panel->emblemGrid->Find("3"));
    EXPECT_EQ(panel->chosenMark->parent(), panel->emblemGrid->Find("3"));
    EXPECT_EQ(panel->ChosenEmblemId(), 3u);
    panel->nameInput->value("Owls");
    panel->ClickCreate();
    auto sent = w.Sent<P::CLIENT2LOBBY_CreateGuild_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->name(), "Owls");
    EXPECT_EQ(sent[0]->photo(), 3u);

    // The reply and the first guild notice: founded, and the list closes.
    w.Reply<P::LOBBY2CLIENT_CreateGuild_Ret>(P::LOBBY2CLIENT_CREATEGUILD_RET, 0);
    w.Joined(GuildWorld::Guild(11, 1, 1, 15, "Owls", 0, 1));
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildController::GUILD_LIST_VIEW));
    EXPECT_TRUE(w.ui->IsOpen(GuildController::GuildEntryPath())) << "the guild's own screen";
    ASSERT_NE(w.proxy->MyGuildInfo(), nullptr);
    EXPECT_EQ(w.proxy->MyGuildInfo()->myPosition, 1u);
}

TEST(GuildState, TheFirstNoticeJoinsAndAskForTheWarButRaisesNoChange) {
    GuildWorld w;
    int joined = 0, changes = 0;
    // The first argument is only the key the handler is kept under, and the address of the counter
    // serves as a unique one.
    w.guild->joinedGuildHandler.Add(&joined, [&] { ++joined; });
    // The four change delegates share one counter, so a raise of any of them shows up in changes.
    for (auto* d : {&w.guild->refreshGuildLvExpHandler, &w.guild->refreshGuildTextHandler,
                    &w.guild->refreshMyPositionHandler, &w.guild->refreshGuildLeaderHandler})
        d->Add(&changes, [&] { ++changes; });
    w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 4));
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetGuildWarInfo_Req>().size(), 1u);
    // The level table's limit, not the message's.
    EXPECT_EQ(w.proxy->MyGuildInfo()->maxMemberCount, 20u);
    w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 4));
    EXPECT_EQ(joined, 1);
}

TEST(GuildState, AMemberCountChangeRaisesTheLevelDelegateOnceAndWithALevelChangeTwice) {
    GuildWorld w;
    w.Joined(GuildWorld::Guild(4, 2, 5, 20));
    int lvExp = 0;
    w.guild->refreshGuildLvExpHandler.Add(&lvExp, [&] { ++lvExp; });
    w.Joined(GuildWorld::Guild(4, 2, 6, 20));
    EXPECT_EQ(lvExp, 1);
    // Level 2 to 3 and members 6 to 7 in one notice: each change raises the delegate, so the count
    // goes from 1 to 3.
    w.Joined(GuildWorld::Guild(4, 3, 7, 20));
    EXPECT_EQ(lvExp, 3);
}

TEST(GuildState, LeavingClearsTheListsThenTellsTheScreensWithTheRightWord) {
    // The server's reply is the same both times. Whether the player had asked to leave decides
    // which of the two messages is shown.
    for (bool asked : {true, false}) {
        GuildWorld w;
        w.Joined(GuildWorld::Guild(4, 2, 5, 20));
        P::LOBBY2CLIENT_GetGuildMemberList_Ret members;
        members.set_ret(0);
        auto* m = members.add_member();
        m->set_charid(1), m->set_name("A"), m->set_photo(1), m->set_level(1), m->set_vip(0), m->set_effect(0);
        w.Deliver(P::LOBBY2CLIENT_GETGUILDMEMBERLIST_RET, members);
        ASSERT_TRUE(w.proxy->GuildMembersList().has_value());
        bool listsGoneFirst = false;
        int left = 0;
        // Looks at the proxy while the delegate is being raised, because a screen that reads it in
        // its handler must already find no guild and no member list.
        w.guild->leftGuildHandler.Add(&left, [&] {
            ++left;
            listsGoneFirst = !w.proxy->GuildMembersList() && !w.proxy->MyGuildInfo();
        });
        if (asked)
            w.guild->SendLeaveGuildRequest();
        w.Reply<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET, 0);
        EXPECT_EQ(left, 1);
        EXPECT_TRUE(listsGoneFirst);
        auto texts = w.FlyTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), GuildWorld::Word(asked ? 14409909 : 14409910)),
                  texts.end());
        // Back to false after the reply, so a later removal from the guild is not taken for the
        // player's own wish.
        EXPECT_FALSE(w.guild->IsApplyingQuitGuild);
    }
}

// Each case sends one notice to a guild with members 1 and 2. Kind 1 adds an unknown member (3
// makes three) and merges into a known one (1 keeps it at two). Kind 2 only updates, so the
// unknown 3 is not added. Kind 3 removes: taking out 2 leaves one member, and the unknown 3
// changes nothing.
TEST(GuildState, MemberNoticesMergeByKind) {
    struct Case {
        uint64_t id;
        uint32_t kind;
        size_t count;
    } cases[] = {{1, 1, 2}, {3, 1, 3}, {3, 2, 2}, {3, 3, 2}, {2, 3, 1}, {2, 2, 2}};
    for (const Case& c : cases) {
        GuildWorld w;
        w.Joined(GuildWorld::Guild(4, 2, 5, 20));
        P::LOBBY2CLIENT_GetGuildMemberList_Ret members;
        members.set_ret(0);
        for (uint64_t id : {1, 2}) {
            auto* m = members.add_member();
            m->set_charid(id), m->set_name("A"), m->set_photo(1), m->set_level(1), m->set_vip(0),
                m->set_effect(0);
        }
        w.Deliver(P::LOBBY2CLIENT_GETGUILDMEMBERLIST_RET, members);
        P::LOBBY2CLIENT_GuildMember_Ntf ntf;
        auto* m = ntf.mutable_member();
        m->set_charid(c.id), m->set_name("B"), m->set_photo(1), m->set_level(9), m->set_vip(0),
            m->set_effect(0);
        m->set_type(static_cast<P::eGuildMemberType>(c.kind));
        w.Deliver(P::LOBBY2CLIENT_GUILDMEMBER_NTF, ntf);
        EXPECT_EQ(w.proxy->GuildMembersList()->size(), c.count) << "member " << c.id << " kind " << c.kind;
        // The guild's own count follows the member list, not the 5 that came with Joined.
        EXPECT_EQ(w.proxy->MyGuildInfo()->memberCount, c.count);
    }
}

TEST(GuildState, AnApprovalReplyWithoutARememberedApplicantDoesNothing) {
    GuildWorld w;
    int approved = 0;
    w.guild->approvalSuccessHandler.Add(&approved, [&] { ++approved; });
    // A successful reply, but no approval was sent before it, so there is no applicant to act on
    // and the delegate stays quiet.
    w.Reply<P::LOBBY2CLIENT_ApplyGuildRespond_Ret>(P::LOBBY2CLIENT_APPLYGUILDRESPOND_RET, 0);
    EXPECT_EQ(approved, 0);
}

TEST(GuildText, TagsInPlayerTextsShowAsPlainText) {
    const std::string names[] = {"[ff0000]Red[-]", "[b]Bold[/b]", "<type:5>war", "@01face", "[url=x]a[/url]"};
    for (const std::string& name : names) {
        const std::string shown = Zel::Guild::PlainText(name);
        // StripTags removes what the label would parse as a tag. If it changes nothing, the text
        // holds no tag.
        EXPECT_EQ(Engine::UIText::StripTags(shown), shown) << name << ": no tag left to parse";
        EXPECT_EQ(shown.find('<'), std::string::npos) << name;
        // PlainText lets no < through, so a name with one cannot come back unchanged and is left
        // out of this check.
        if (name.find('<') == std::string::npos) {
            EXPECT_EQ(WithoutBreaks(shown), name) << "every character stays visible";
        }
    }
    // Brackets that form no tag pass through untouched, without marks.
    EXPECT_EQ(Zel::Guild::PlainText("plain [x] name"), "plain [x] name");
}

TEST(GuildText, AGuildRowShowsATaggedNameAsWritten) {
    GuildWorld w;
    w.ui->Open(GuildController::GUILD_LIST_VIEW);
    w.Step();
    w.Page(1, 1, {GuildWorld::Guild(1, 1, 1, 10, "[ff0000]Red[-]")});
    auto* view = w.ui->Get<GuildListView>(GuildController::GUILD_LIST_VIEW);
    ASSERT_NE(view, nullptr);
    GuildListTemplate* row = nullptr;
    for (const auto& child : view->grid->children())
        if (auto* t = child->GetComponent<GuildListTemplate>(); t && child->activeSelf())
            row = t;
    ASSERT_NE(row, nullptr);
    // Follows the text as the label treats it: tags stripped, then the marks taken out. A name put
    // in raw would lose its tags here and leave just Red.
    EXPECT_EQ(WithoutBreaks(Engine::UIText::StripTags(row->lbName->text())), "[ff0000]Red[-]");
}

TEST(GuildNews, JobChangeNamesTheOldAndNewJobs) {
    GuildWorld w;
    P::ClientGuildState s;
    s.set_job(2), s.set_name("Ann"), s.set_type(P::eGuildStateType(3)), s.set_value(1);
    EXPECT_EQ(GuildProxy::GetNewsString(s),
              GameBase::Language::Language::GetLanguageById(14409204, "Ann", GuildWorld::Word(14409103),
                                                            GuildWorld::Word(14409102)));
}

// The controller carries the raid, ritual, technology and war operations: each reaches its feature handler,
// which sends its request; the war state reads through it too.
TEST(GuildOperations, TheControllersOperationsReachTheirFeatures) {
    GuildWindowWorld w;
    w.JoinAs(4, 3);
    GuildController* c = w.guild;
    // The call is wrapped in a std::function so operations with different arguments fit one table;
    // message is the request's type name without its package.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"choose target", [c] { c->SendChooseAttackTargetRequest(3); },
         "CLIENT2LOBBY_SelectGuildChapter_Req"},
        {"reward list", [c] { c->SendRetrieveRewardListRequest(3); },
         "CLIENT2LOBBY_GetGuildMapRewardList_Req"},
        {"ritual", [c] { c->SendGuildRitualRequest(2); }, "CLIENT2LOBBY_GuildRitual_Req"},
        {"ritual chest", [c] { c->SendRetriveGuildRitualRewardRequest(1); },
         "CLIENT2LOBBY_GetGuildRitualRateReward_Req"},
        {"seven days", [c] { c->SendRetrieveRitualSevenDayRewardRequest(); },
         "CLIENT2LOBBY_GetGuildRitual7DayReward_Req"},
        {"unlock", [c] { c->SendUnlockSkillRequest(2); }, "CLIENT2LOBBY_UnlockGuildSkill_Req"},
        {"level up", [c] { c->SendLevelUpSkillRequest(2); }, "CLIENT2LOBBY_UpGuildSkill_Req"},
        {"tech reward", [c] { c->SendGetTechRewardsRequest(); }, "CLIENT2LOBBYGetPrizeReq"},
        {"war info", [c] { c->SendRetrieveWarInfoRequest(); }, "CLIENT2LOBBY_GetGuildWarInfo_Req"},
        {"opponents", [c] { c->SendRetrieveOpponentListRequest(); }, "CLIENT2LOBBY_GetGuildWarEnemyList_Req"},
        {"members", [c] { c->SendRetrieveOpponentMembersRequest(9); },
         "CLIENT2LOBBY_ShowGuildWarEnemyMembers_Req"},
        {"attack", [c] { c->SendStartWarRequest(); }, "CLIENT2LOBBY_AttackGuildWarEnemy_Req"},
        {"war result", [c] { c->SendGuildWarResultRequest(true); },
         "CLIENT2LOBBY_AttackGuildWarEnemyResult_Req"},
    };
    for (const Case& k : cases) {
        // Emptied first, so that back() below is this case's request and not one left from joining
        // or from the case before.
        w.sent.clear();
        k.call();
        ASSERT_FALSE(w.sent.empty()) << k.name;
        EXPECT_EQ(w.sent.back()->GetTypeName(), std::string("Zel.Protocol.") + k.message) << k.name;
    }
    // The war state as the war handler holds it.
    P::LOBBY2CLIENT_GetGuildWarInfo_Ret info;
    info.set_opening(true);
    info.set_seconds(600);
    *info.mutable_enemyguild() = GuildWorld::Guild(9, 3, 8, 20, "Owls");
    w.Deliver(P::LOBBY2CLIENT_GETGUILDWARINFO_RET, info);
    w.Step();
    EXPECT_TRUE(c->IsWarInProgress());
    EXPECT_EQ(c->WarRemainSeconds(), 600u);
    ASSERT_TRUE(c->CurrentInWarEnemy());
    EXPECT_EQ(c->CurrentInWarEnemy()->info().id(), 9u);
    EXPECT_FALSE(c->EnemyPlayer());
    // The ritual's two raisers tell the open screens.
    int guildProgress = 0, myProgress = 0;
    c->refreshGuildRitualProgressHandler.Add(&guildProgress, [&] { ++guildProgress; });
    c->refreshMyRitualProgressHandler.Add(&myProgress, [&] { ++myProgress; });
    c->RefreshGuildRitualProgress();
    c->RefreshMyRitualProgress();
    EXPECT_EQ(guildProgress, 1);
    EXPECT_EQ(myProgress, 1);
    // The handlers hold references to the two counters, which go out of scope before w does.
    c->refreshGuildRitualProgressHandler.Remove(&guildProgress);
    c->refreshMyRitualProgressHandler.Remove(&myProgress);
    // The guild orders read as the guild model's.
    const auto a = GuildWorld::Guild(1, 5, 5, 20, "A"), b = GuildWorld::Guild(2, 3, 5, 20, "B");
    // Compared in both directions, since an order that agreed one way could still differ the other
    // way round.
    EXPECT_EQ(GuildController::CustomSortGuildList(a, b), GuildProxy::CustomSortGuildList(a, b));
    EXPECT_EQ(GuildController::CustomSortGuildList(b, a), GuildProxy::CustomSortGuildList(b, a));
}

}  // namespace
}  // namespace GuildTest
