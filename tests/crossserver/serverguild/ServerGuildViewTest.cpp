// The guild's main screen: opened by founding or joining, filled from my guild and my rights, its two tabs,
// the member rows and their buttons by rights, the notice editor's rights, and closing on leaving or removal.
#include <gtest/gtest.h>

#include <tuple>

#include "crossserver/serverguild/ServerGuildInfoView.h"
#include "crossserver/serverguild/ServerGuildMembersTemplate.h"
#include "crossserver/serverguild/ServerGuildMembersView.h"
#include "crossserver/serverguild/ServerGuildView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "social/guild/GuildModifyText.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuild::View::ServerGuildInfoView;
using Zel::ServerGuild::View::ServerGuildMembersTemplate;
using Zel::ServerGuild::View::ServerGuildView;
using V = ServerGuildView;

template <class... A>
std::string Words(uint32_t id, A... values) {
    return GameBase::Language::Language::GetLanguageById(id, values...);
}

struct MainWorld : CrossServerWorld {
    V* View() { return ui->Get<V>(V::PrefabPath); }
    V* Open(uint32_t job, std::vector<P::CenterGuildMember> members) {
        InGuild(job, std::move(members));
        ui->Open(V::PrefabPath);
        Step();
        return View();
    }
    std::vector<ServerGuildMembersTemplate*> Rows() {
        std::vector<ServerGuildMembersTemplate*> rows;
        if (V* v = View())
            for (auto* row : v->sgmv->Rows()) rows.push_back(row->GetComponent<ServerGuildMembersTemplate>());
        return rows;
    }
    ServerGuildMembersTemplate* Row(uint64_t id) {
        for (auto* row : Rows())
            if (row->charID == id)
                return row;
        return nullptr;
    }
    void ChooseMembers() {
        View()->toggleList[1]->value(true);
        Step();
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeSelf(); }
};

TEST(ServerGuildView, FoundingOpensTheScreenFilledFromTheGuildAndAskForItsLists) {
    MainWorld w;
    P::Lobby2Client_CreateCenterGuild_Ret made;
    made.set_ret(0);
    auto info = CrossServerWorld::GuildInfo(88);
    info.set_exp(25);
    info.set_gold(500);
    *made.mutable_info() = info;
    made.set_self_job_lv(3);
    w.Deliver(P::LOBBY2CLIENT_CREATE_CENTER_GUILD_RET, made);
    w.Step();
    V* view = w.View();
    ASSERT_TRUE(view) << "a founded guild opens its main screen";
    EXPECT_EQ(w.Sent<P::Client2Lobby_GetCenterGuildMembers_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::Client2Lobby_GetCenterGuildApplyList_Req>().size(), 1u) << "the leader may invite";
    EXPECT_EQ(view->lbGuildName->text(), "guild88");
    EXPECT_EQ(view->guildLevel->text(), Words(14430009, 1u));
    EXPECT_EQ(view->lbGuildExp->text(), Words(139006008, 25u, 100u));
    EXPECT_FLOAT_EQ(view->guildExpSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(view->guildGoldSlider->value(), 0.5f);
    EXPECT_EQ(view->lbMembersCount->text(), Words(19383044, 1u, 3u));
    EXPECT_EQ(view->guildFlag->spriteName(), "flag_serverguild_1");
    EXPECT_TRUE(MainWorld::Shown(view->manageBtn));
    EXPECT_TRUE(view->sgiv->gameObject()->activeSelf());
    EXPECT_FALSE(view->sgmv->gameObject()->activeSelf());
    EXPECT_TRUE(MainWorld::Shown(view->sgiv->btnDismiss)) << "a guild of one may be dismissed";
    EXPECT_TRUE(MainWorld::Shown(view->sgiv->btnBoard));
    EXPECT_EQ(view->sgiv->lbName->text(), w.Word(19383052) + ":lead.s1");
    EXPECT_EQ(view->sgiv->lbBoardContent->text(), "inside");
}

TEST(ServerGuildView, JoiningWithoutTheInviteRightHidesManagementAndAsksNoApplications) {
    MainWorld w;
    P::Lobby2Client_ApplyCenterGuild_Ret joined;
    joined.set_ret(0);
    *joined.mutable_info() = CrossServerWorld::GuildInfo(91, 1, 2);
    joined.set_self_job_lv(1);
    w.Deliver(P::LOBBY2CLIENT_APPLY_CENTER_GUILD_RET, joined);
    w.Step();
    V* view = w.View();
    ASSERT_TRUE(view) << "joining opens the main screen";
    EXPECT_EQ(w.Sent<P::Client2Lobby_GetCenterGuildMembers_Req>().size(), 1u);
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetCenterGuildApplyList_Req>().empty());
    EXPECT_FALSE(MainWorld::Shown(view->manageBtn));
    EXPECT_FALSE(MainWorld::Shown(view->sgiv->btnBoard));
    EXPECT_FALSE(MainWorld::Shown(view->sgiv->btnDismiss)) << "two members";
}

TEST(ServerGuildView, EnteringAgainWhileOpenReplacesTheRecordAndRaisesTheScreenUnfilled) {
    MainWorld w;
    V* view = w.Open(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3)});
    ASSERT_TRUE(view);
    Engine::SceneObject* other = w.ui->Open("ui/server_guild/server_guild_offer_view");
    w.Step();
    w.ClearSent();
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::ServerGuild);
    ASSERT_EQ(w.Sent<P::Client2Lobby_GetCenterGuildInfo_Req>().size(), 1u);
    P::Lobby2Client_GetCenterGuildInfo_Ret info;
    info.set_ret(0);
    auto renamed = CrossServerWorld::GuildInfo(77);
    renamed.mutable_synopsis()->set_name("renamed");
    *info.mutable_info() = renamed;
    info.set_self_job_lv(3);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_INFO_RET, info);
    w.Step();
    EXPECT_EQ(w.View(), view) << "the open screen is raised, not built again";
    EXPECT_EQ(w.guild->myServerGuildInfo->guildName, "renamed");
    EXPECT_EQ(view->lbGuildName->text(), "guild77") << "the screen is not filled again";
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetCenterGuildMembers_Req>().empty()) << "nor asks for its lists";
    EXPECT_GT(view->gameObject()->GetComponent<Engine::UIPanel>()->sortingOrder(),
              other->GetComponent<Engine::UIPanel>()->sortingOrder())
        << "raised above the screen opened after it";
    // The next screen created shows the new record.
    w.ui->Close(V::PrefabPath);
    w.Step();
    w.ui->Open(V::PrefabPath);
    w.Step();
    EXPECT_EQ(w.View()->lbGuildName->text(), "renamed");
}

TEST(ServerGuildView, TheApplicationsDotFollowsTheApplicationList) {
    MainWorld w;
    V* view = w.Open(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3)});
    ASSERT_TRUE(view);
    EXPECT_FALSE(MainWorld::Shown(view->reminder));
    P::Lobby2Client_GetCenterGuildApplyList_Ret list;
    list.set_ret(0);
    *list.add_list() = CrossServerWorld::Player(40);
    w.Deliver(P::LOBBY2CLIENT_GET_CENTER_GUILD_APPLY_LIST_RET, list);
    EXPECT_TRUE(MainWorld::Shown(view->reminder));
    P::Lobby2Client_ManageCenterGuildApply_Ret refused;
    refused.set_ret(0);
    refused.set_charid(40);
    refused.set_isagree(false);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET, refused);
    EXPECT_FALSE(MainWorld::Shown(view->reminder));
}

// Which rows show the job offer and the exit button, for my job: the leader offers on every row but his
// own and expels up to job 2; job 2 expels up to job 1; job 1 only leaves.
TEST(ServerGuildView, MemberRowButtonsFollowMyRights) {
    struct Case {
        uint32_t myJob;
        std::vector<std::tuple<uint64_t, bool, bool>> rows;  // member, manage shown, exit shown
    };
    const std::vector<Case> cases = {
        {3, {{CrossServerWorld::Me, false, true}, {5, true, true}, {6, true, true}}},
        {2, {{CrossServerWorld::Me, false, true}, {4, false, false}, {6, false, true}}},
        {1, {{CrossServerWorld::Me, false, true}, {4, false, false}, {5, false, false}}},
    };
    for (const Case& c : cases) {
        MainWorld w;
        std::vector<P::CenterGuildMember> members;
        for (const auto& [id, manage, exit] : c.rows) {
            (void)manage, (void)exit;
            const uint32_t job = id == CrossServerWorld::Me ? c.myJob : id == 4 ? 3 : id == 5 ? 2 : 1;
            members.push_back(CrossServerWorld::GuildMember(id, job));
        }
        ASSERT_TRUE(w.Open(c.myJob, members));
        EXPECT_TRUE(w.Rows().empty()) << "rows are built when the tab is chosen";
        w.ChooseMembers();
        ASSERT_EQ(w.Rows().size(), c.rows.size()) << "job " << c.myJob;
        EXPECT_EQ(w.Rows()[0]->charID, CrossServerWorld::Me) << "my own row first";
        for (const auto& [id, manage, exit] : c.rows) {
            auto* row = w.Row(id);
            ASSERT_TRUE(row) << id;
            EXPECT_EQ(MainWorld::Shown(row->btnManage), manage) << "job " << c.myJob << " row " << id;
            EXPECT_EQ(MainWorld::Shown(row->btnExit), exit) << "job " << c.myJob << " row " << id;
        }
        EXPECT_EQ(w.Row(CrossServerWorld::Me)->lbExit->text(), w.Word(19383073));
        EXPECT_FALSE(w.View()->sgiv->gameObject()->activeSelf());
    }
}

TEST(ServerGuildView, TheLeaderCannotLeaveAndExpellingAndJoiningPatchTheRows) {
    MainWorld w;
    V* view = w.Open(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3),
                         CrossServerWorld::GuildMember(5, 2), CrossServerWorld::GuildMember(6, 1)});
    ASSERT_TRUE(view);
    w.ChooseMembers();
    w.Row(CrossServerWorld::Me)->ClickExitBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19383049));
    EXPECT_TRUE(w.Sent<P::Client2Lobby_ManageMember_Req>().empty());
    w.Row(6)->ClickExitBtn();
    auto sent = w.Sent<P::Client2Lobby_ManageMember_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->charid(), 6u);
    EXPECT_EQ(sent[0]->joblv(), 0u);
    P::Lobby2Client_ManageMember_Ret gone;
    gone.set_ret(0);
    gone.set_charid(6);
    gone.set_joblv(0);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_MEMBER_RET, gone);
    EXPECT_EQ(w.Rows().size(), 2u);
    EXPECT_FALSE(w.Row(6));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19383074));
    EXPECT_EQ(view->lbMembersCount->text(), Words(19383044, 2u, 3u));
    // An expulsion of someone not shown changes no row.
    gone.set_charid(77);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_MEMBER_RET, gone);
    EXPECT_EQ(w.Rows().size(), 2u);
    // An agreed application adds its member as the last row.
    P::Lobby2Client_ManageCenterGuildApply_Ret agreed;
    agreed.set_ret(0);
    agreed.set_charid(41);
    agreed.set_isagree(true);
    *agreed.mutable_member() = CrossServerWorld::GuildMember(41, 1);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET, agreed);
    ASSERT_EQ(w.Rows().size(), 3u);
    EXPECT_EQ(w.Rows().back()->charID, 41u);
    // Choosing the tab again puts the rows in member order.
    view->toggleList[0]->value(true);
    w.ChooseMembers();
    ASSERT_EQ(w.Rows().size(), 3u);
    EXPECT_EQ(w.Rows()[0]->charID, CrossServerWorld::Me);
}

TEST(ServerGuildView, TheNoticeEditorOpensWithTheRightsOfMyJob) {
    EXPECT_EQ(ServerGuildInfoView::NoticeRight(false, false), 0u);
    EXPECT_EQ(ServerGuildInfoView::NoticeRight(false, true), 0u) << "the notice right alone: internal only";
    EXPECT_EQ(ServerGuildInfoView::NoticeRight(true, false), 1u) << "the post right alone: external only";
    EXPECT_EQ(ServerGuildInfoView::NoticeRight(true, true), 2u);
    MainWorld w;
    V* view = w.Open(
        2, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 2), CrossServerWorld::GuildMember(4, 3)});
    ASSERT_TRUE(view);
    EXPECT_TRUE(MainWorld::Shown(view->sgiv->btnBoard)) << "job 2 holds the notice right";
    view->sgiv->lbBoardContent->text("");
    view->sgiv->ClickBoardBtn();
    auto* editor = view->sgiv->modifyTextScript.get();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->Shown());
    EXPECT_EQ(editor->input->value(), w.Word(10161002)) << "an empty notice shows the placeholder";
    EXPECT_FALSE(editor->secondTab->activeSelf()) << "internal notice only";
    EXPECT_TRUE(editor->toggleList[0]->gameObject()->activeSelf()) << "the one tab names the notice";
    EXPECT_EQ(editor->lbInside->text(), w.Word(19383046));
    editor->input->value("meet at nine");
    editor->ClickSubmit();
    auto sent = w.Sent<P::Client2Lobby_SetCenterGuildNotify_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type(), 0u);
    EXPECT_EQ(sent[0]->content(), "meet at nine");
    P::Lobby2Client_SetCenterGuildNotify_Ret saved;
    saved.set_ret(0);
    saved.set_type(0);
    saved.set_content("meet at nine");
    w.Deliver(P::LOBBY2CLIENT_SET_CENTER_GUILD_NOTIFY_RET, saved);
    EXPECT_FALSE(editor->Shown()) << "a saved notice hides the editor";
    EXPECT_EQ(view->sgiv->lbBoardContent->text(), "meet at nine");
}

// With both rights the editor shows both tabs and starts on the inner notice; the second tab edits the outer.
TEST(ServerGuildView, WithBothRightsTheEditorsTabsChooseTheNotice) {
    MainWorld w;
    V* view = w.Open(
        3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3), CrossServerWorld::GuildMember(4, 2)});
    ASSERT_TRUE(view);
    view->sgiv->lbBoardContent->text("inner words");
    view->sgiv->ClickBoardBtn();
    auto* editor = view->sgiv->modifyTextScript.get();
    ASSERT_TRUE(editor && editor->Shown());
    ASSERT_TRUE(editor->toggleList.size() == 2 && editor->toggleList[0] && editor->toggleList[1]);
    EXPECT_TRUE(editor->toggleList[0]->gameObject()->activeSelf());
    EXPECT_TRUE(editor->secondTab->activeSelf());
    EXPECT_TRUE(editor->toggleList[0]->value());
    EXPECT_EQ(editor->toggleList[0]->group, editor->toggleList[1]->group);
    EXPECT_NE(editor->toggleList[0]->group, 0);
    EXPECT_EQ(editor->lbInside->text(), w.Word(19383046));
    EXPECT_EQ(editor->lbOutSide->text(), w.Word(19383047));
    EXPECT_TRUE(editor->insideObj->activeSelf());
    EXPECT_FALSE(editor->outsideObj->activeSelf());
    // Untouched tabs: the inner text as notice type 0.
    editor->ClickSubmit();
    auto sent = w.Sent<P::Client2Lobby_SetCenterGuildNotify_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type(), 0u);
    EXPECT_EQ(sent[0]->content(), "inner words");
    // The second tab: the outer text as notice type 1.
    editor->outsideInput->value("outer words");
    editor->ClickTag(false);
    EXPECT_FALSE(editor->insideObj->activeSelf());
    EXPECT_TRUE(editor->outsideObj->activeSelf());
    editor->ClickSubmit();
    sent = w.Sent<P::Client2Lobby_SetCenterGuildNotify_Req>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->type(), 1u);
    EXPECT_EQ(sent[1]->content(), "outer words");
}

TEST(ServerGuildView, LeavingClosesTheScreenAndRemovalClosesItAtOnce) {
    {
        MainWorld w;
        V* view = w.Open(
            1, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 1), CrossServerWorld::GuildMember(4, 3)});
        ASSERT_TRUE(view);
        w.ChooseMembers();
        w.Row(CrossServerWorld::Me)->ClickExitBtn();
        ASSERT_EQ(w.Sent<P::Client2Lobby_ManageMember_Req>().size(), 1u);
        P::Lobby2Client_ManageMember_Ret left;
        left.set_ret(0);
        left.set_charid(CrossServerWorld::Me);
        left.set_joblv(0);
        w.Deliver(P::LOBBY2CLIENT_MANAGE_MEMBER_RET, left);
        w.Step(0.5, 20);
        EXPECT_FALSE(w.ui->IsOpening(V::PrefabPath)) << "leaving closes the main screen";
        EXPECT_EQ(w.game->playerInfo()->serverGuildID, 0u);
    }
    {
        MainWorld w;
        ASSERT_TRUE(w.Open(1, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 1)}));
        P::Lobby2Client_CenterGuild_Ntf ntf;
        ntf.set_guild_id(0);
        w.Deliver(P::LOBBY2CLIENT_CENTER_GUILD_NTF, ntf);
        EXPECT_FALSE(w.ui->IsOpening(V::PrefabPath)) << "removal closes it at once";
    }
}

}  // namespace
