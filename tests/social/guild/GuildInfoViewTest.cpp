/*
 * Opens the guild screens in a GuildWorld and checks what their rows, buttons and editors show and
 * which requests the clicks send. Most tests start with InGuild, which stores the player, the
 * guild and the member list, so the info screen can build its rows from kept data. The player's
 * job decides what a screen allows: 1 is the leader, 2 a deputy, 3 an elite. Many clicks just send
 * a request, and the screen closes, hides or goes back when the reply is delivered, so the order
 * of click, reply and check matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/EFriendLookType.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/raid.pb.h"
#include "social/friend/FriendController.h"
#include "social/guild/GuildInfoView.h"
#include "social/guild/GuildMemberInfoView.h"
#include "social/guild/GuildMemberTemplate.h"
#include "social/guild/GuildModifyText.h"
#include "tests/social/guild/GuildWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace GuildTest {
namespace {

using Zel::Guild::View::GuildInfoView;
using Zel::Guild::View::GuildMemberInfoView;
using Zel::Guild::View::GuildMemberTemplate;

// Most tests depend on just the id and the job; photo, level and effect are fixed filler that no
// check reads. The nationality is left unset, so a test that needs one sets it on the result.
P::ClientGuildMember Member(uint64_t id, uint32_t job, const std::string& name = "M", uint32_t online = 1) {
    P::ClientGuildMember m;
    m.set_charid(id), m.set_name(name), m.set_photo(101), m.set_level(10), m.set_vip(0), m.set_effect(500);
    m.set_job(job), m.set_online(online);
    return m;
}

// A player (char id 1) in guild 4 with the job, and the member list.
void InGuild(GuildWorld& w, uint32_t myJob, const std::vector<P::ClientGuildMember>& members) {
    // The player's own row is recognised by this id. Callers therefore put a member with id 1 in
    // the list, with the same job as myJob, so that guild and list agree.
    w.game->playerInfo()->charId = 1;
    // The member count comes from the list itself, so the guild's number cannot contradict the
    // rows that follow.
    w.Joined(GuildWorld::Guild(4, 2, static_cast<uint32_t>(members.size()), 20, "G", 0, myJob));
    P::LOBBY2CLIENT_GetGuildMemberList_Ret ret;
    ret.set_ret(0);
    // The entries are copied into the reply here, so changes a test makes to a member afterwards
    // do not reach the screen.
    for (const auto& m : members) *ret.add_member() = m;
    w.Deliver(P::LOBBY2CLIENT_GETGUILDMEMBERLIST_RET, ret);
}

// Returns the visible rows in grid order. Hidden children and those without the row component are
// skipped, so the size can be compared with the number of members sent.
std::vector<GuildMemberTemplate*> MemberRows(GuildInfoView* view) {
    std::vector<GuildMemberTemplate*> out;
    for (const auto& child : view->memberGrid->children())
        if (auto* t = child->GetComponent<GuildMemberTemplate>(); t && child->activeSelf())
            out.push_back(t);
    return out;
}

// Operation type 3 dissolves the guild and belongs to a leader who is its sole member. With a
// second member the leader's own row gets 2, leave, and the other row gets 1.
TEST(GuildInfoScreen, TheOwnRowOfTheLastLeaderDissolvesOtherwiseLeaves) {
    for (bool alone : {true, false}) {
        GuildWorld w;
        std::vector<P::ClientGuildMember> members = {Member(1, 1)};
        if (!alone)
            members.push_back(Member(2, 4));
        InGuild(w, 1, members);
        w.guild->OpenGuildInfo();
        w.Step();
        auto* view = w.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
        ASSERT_NE(view, nullptr);
        auto rows = MemberRows(view);
        ASSERT_EQ(rows.size(), members.size());
        // The order of rows is not taken for granted, so the own row is found by char id 1.
        GuildMemberTemplate* own = rows[0]->Member().charid() == 1 ? rows[0] : rows[1];
        EXPECT_EQ(own->OperationType(), alone ? 3u : 2u);
        EXPECT_EQ(own->lbButton->text(), GuildWorld::Word(alone ? 14401106 : 14401104));
        if (!alone) {
            GuildMemberTemplate* other = own == rows[0] ? rows[1] : rows[0];
            EXPECT_EQ(other->OperationType(), 1u);
        }
        EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetGuildMemberList_Req>().empty()) << "the kept list is shown";
    }
}

// The player's nationality is 2 in the game state but 4 in the list, and the own row must show 2.
// The other member has no fresher source, so the listed 3 is shown.
TEST(GuildInfoScreen, TheOwnRowShowsThePlayersNationalityAndOtherRowsTheMembers) {
    GuildWorld w;
    w.game->SetNational(2);
    P::ClientGuildMember mine = Member(1, 1), other = Member(2, 4);
    // Both nationalities are set before InGuild, which copies the members into its reply.
    mine.set_nationalid(4);  // the list's entry lags behind the player's change
    other.set_nationalid(3);
    InGuild(w, 1, {mine, other});
    w.guild->OpenGuildInfo();
    w.Step();
    auto* view = w.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    auto rows = MemberRows(view);
    ASSERT_EQ(rows.size(), 2u);
    for (GuildMemberTemplate* row : rows) {
        auto* flag = row->gameObject()
                         ->Find("nationalSprite")
                         ->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->nationalID, row->Member().charid() == 1 ? 2u : 3u) << row->Member().charid();
        EXPECT_TRUE(flag->gameObject()->activeSelf());
        EXPECT_FALSE(flag->IsFollowing()) << "member rows are set again with the list";
    }
}

// Job 3 is turned away on the client: the screen stays on type 0, the members, and no request goes
// out.
TEST(GuildInfoScreen, ElitesCannotOpenTheApplicants) {
    GuildWorld w;
    InGuild(w, 3, {Member(1, 3)});
    w.guild->OpenGuildInfo();
    w.Step();
    auto* view = w.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    view->ClickApplicants();
    EXPECT_EQ(view->ShowingType(), 0u);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetGuildApplyList_Req>().empty());
    auto texts = w.FlyTexts();
    // Searches the whole list of texts, because the refusal need not be the last one to fly.
    EXPECT_NE(std::find(texts.begin(), texts.end(), GuildWorld::Word(171)), texts.end());
}

TEST(GuildInfoScreen, AnEmptyApplicantListShowsTheNoApplicationLabelAndARefusalGoesBack) {
    GuildWorld d;
    InGuild(d, 2, {Member(1, 2)});
    d.guild->OpenGuildInfo();
    d.Step();
    auto* view = d.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    view->ClickApplicants();
    // Type 1 is the applicants. The view switches on the click, before a reply has come.
    EXPECT_EQ(view->ShowingType(), 1u);
    EXPECT_EQ(d.Sent<P::CLIENT2LOBBY_GetGuildApplyList_Req>().size(), 1u);
    // An accepted reply without members is an empty list: the label appears and the red point goes
    // out, as nobody is waiting.
    d.Reply<P::LOBBY2CLIENT_GetGuildApplyList_Ret>(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET, 0);
    EXPECT_TRUE(view->lbNoApplication->gameObject()->activeSelf());
    EXPECT_FALSE(view->applicantRedPoint->activeSelf());
    // A refused list goes back to the members.
    view->ClickApplicants();
    d.Reply<P::LOBBY2CLIENT_GetGuildApplyList_Ret>(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET, 171);
    // The click had already switched to type 1, so the refusal has to switch back to 0.
    EXPECT_EQ(view->ShowingType(), 0u);
}

// A rebuilt applicant list starts from its top again, however far it was dragged.
TEST(GuildInfoScreen, ARebuiltApplicantListStartsFromTheTop) {
    GuildWorld d;
    InGuild(d, 2, {Member(1, 2)});
    d.guild->OpenGuildInfo();
    d.Step();
    auto* view = d.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    P::LOBBY2CLIENT_GetGuildApplyList_Ret applicants;
    applicants.set_ret(0);
    // Eight applicants, ids 10 to 17, fill the list before it is dragged.
    for (uint64_t id = 10; id < 18; ++id) *applicants.add_member() = Member(id, 5, "A" + std::to_string(id));
    view->ClickApplicants();
    d.Deliver(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET, applicants);
    Engine::SceneObject* list = view->gameObject()->Find("core/approvalNode/list");
    ASSERT_NE(list, nullptr);
    // Taken after the list is filled, so this is the resting place of a list with rows in it.
    const Engine::Vector3 rest = list->localPosition();
    list->GetComponent<Engine::UIScrollView>()->MoveRelative({0, 150, 0});
    // Makes sure the drag really moved the list. Without this, the last check would also pass on a
    // list that cannot move.
    ASSERT_NE(list->localPosition().y, rest.y);
    // The second click and the same reply rebuild the list, which has to undo the 150 units of
    // drag.
    view->ClickApplicants();
    d.Deliver(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET, applicants);
    EXPECT_NEAR(list->localPosition().y, rest.y, 0.01);
}

// Leaves the guild with the info screen and a member's screen both open, and expects the accepted
// reply to close the two of them.
TEST(GuildInfoScreen, LeavingClosesEveryGuildScreen) {
    GuildWorld w;
    InGuild(w, 1, {Member(1, 1), Member(2, 4)});
    w.guild->OpenGuildInfo();
    w.Step();
    auto* member = w.ui->Open<GuildMemberInfoView>(GuildController::GUILD_MEMBER_INFO_VIEW);
    ASSERT_NE(member, nullptr);
    member->SetData(Member(2, 4));
    w.Step();
    // Confirms that the info screen is open beforehand; otherwise finding it closed at the end
    // would prove nothing.
    ASSERT_TRUE(w.ui->IsOpen(GuildController::GUILD_INFO_VIEW));
    w.guild->SendLeaveGuildRequest();
    w.Reply<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET, 0);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildController::GUILD_INFO_VIEW));
    EXPECT_FALSE(w.ui->IsOpen(GuildController::GUILD_MEMBER_INFO_VIEW));
}

// The labels show a text's colour tags as typed (escaped); the editor gets the guild's own text, so saving it
// unchanged sends no escape marks.
TEST(GuildInfoScreen, TheEditorGetsTheGuildsTextNotTheLabelsEscapedForm) {
    GuildWorld w;
    // InGuild is not used because the manifesto must be on the guild before it is joined. The
    // player's id is therefore set here, and no member list is delivered.
    w.game->playerInfo()->charId = 1;
    P::ClientGuildInfo guild = GuildWorld::Guild(4, 2, 1, 20, "G", 0, 1);
    guild.mutable_info()->set_manifesto("[ff0000]Red");
    w.Joined(guild);
    w.guild->OpenGuildInfo();
    w.Step();
    auto* view = w.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->lbManifesto);
    EXPECT_NE(view->lbManifesto->text(), "[ff0000]Red") << "the label escapes the tag";
    view->ClickManifesto();
    auto* editor = view->modifyTextScript.get();
    ASSERT_TRUE(editor && editor->input);
    EXPECT_EQ(editor->input->value(), "[ff0000]Red");
}

// Takes the editor through a whole edit: opening with the old text, a refused save that leaves it
// open, and an accepted one that hides it.
TEST(GuildInfoScreen, TheNoticeEditorSendsOnlyItsFieldAndHidesOnSuccess) {
    GuildWorld w;
    w.game->playerInfo()->charId = 1;
    P::ClientGuildInfo guild = GuildWorld::Guild(4, 2, 1, 20, "G", 0, 1);
    guild.mutable_info()->set_manifesto("Old words");
    w.Joined(guild);
    w.guild->OpenGuildInfo();
    w.Step();
    auto* view = w.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->lbNoticeBtn);
    EXPECT_EQ(view->lbNoticeBtn->text(), w.Word(14409929));
    EXPECT_EQ(view->lbNoticeCaption->text(), w.Word(14401110));
    // The editor is fetched while its panel has not been opened, so its labels and input are
    // checked after the click and not here.
    auto* editor = view->modifyTextScript.get();
    ASSERT_NE(editor, nullptr);
    // The first opening fills the panel before it wakes: title, confirm and the text to edit.
    view->ClickManifesto();
    ASSERT_TRUE(editor->lbTitle && editor->lbConfirm && editor->input);
    EXPECT_EQ(editor->lbTitle->text(), w.Word(14401111));
    EXPECT_EQ(editor->lbConfirm->text(), w.Word(14409929));
    EXPECT_EQ(editor->input->value(), "Old words");
    EXPECT_TRUE(editor->Shown());
    // With an argument value sets the text, as typing would; without one it reads it.
    editor->input->value("New words");
    editor->ClickSubmit();
    auto sent = w.Sent<P::CLIENT2LOBBY_ModifyGuildText_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->manifesto(), "New words");
    // Tests whether the field is present, not what it holds: an empty notice would still count as
    // sent and could be taken as a change to the notice.
    EXPECT_FALSE(sent[0]->has_notice());
    w.Reply<P::LOBBY2CLIENT_ModifyGuildText_Ret>(P::LOBBY2CLIENT_MODIFYGUILDTEXT_RET, 14409933);
    EXPECT_TRUE(editor->Shown()) << "a refusal keeps the text for another try";
    w.Reply<P::LOBBY2CLIENT_ModifyGuildText_Ret>(P::LOBBY2CLIENT_MODIFYGUILDTEXT_RET, 0);
    EXPECT_FALSE(editor->Shown());
}

// The six flags follow the order of btnList. A deputy can do nothing to the leader or to another
// deputy, and has all buttons but index 2 for an elite. The leader has all six for a deputy, and
// job 4 is left with index 4.
TEST(GuildMemberScreen, ButtonsFollowTheOwnJob) {
    struct Case {
        uint32_t mine, theirs;
        std::array<bool, 6> enabled;
    } cases[] = {
        {2, 1, {false, false, false, false, false, false}},
        {2, 2, {false, false, false, false, false, false}},
        {2, 3, {true, true, false, true, true, true}},
        {1, 2, {true, true, true, true, true, true}},
        {4, 3, {false, false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        GuildWorld w;
        // The guild holds the player and the target with the jobs of the row, so the buttons are
        // judged from matching data.
        InGuild(w, c.mine, {Member(1, c.mine), Member(2, c.theirs)});
        auto* view = w.ui->Open<GuildMemberInfoView>(GuildController::GUILD_MEMBER_INFO_VIEW);
        ASSERT_NE(view, nullptr);
        view->SetData(Member(2, c.theirs));
        for (size_t i = 0; i < 6; ++i) {
            ASSERT_TRUE(view->btnList[i]);
            // The rows have no names, so the message gives both jobs and the button index to find
            // the failing one.
            EXPECT_EQ(view->btnList[i]->isEnabled(), c.enabled[i])
                << "mine " << c.mine << " theirs " << c.theirs << " button " << i;
        }
    }
}

// The target is already a deputy, so Promote answers with a word at once. The same screen then
// shows the other path, where Remove goes through a confirm.
TEST(GuildMemberScreen, PromotingADeputyIsRefusedWithoutAConfirm) {
    GuildWorld w;
    InGuild(w, 1, {Member(1, 1), Member(2, 2)});
    auto* view = w.ui->Open<GuildMemberInfoView>(GuildController::GUILD_MEMBER_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    view->SetData(Member(2, 2));
    view->ClickButton(GuildMemberInfoView::Promote);
    auto texts = w.FlyTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), GuildWorld::Word(14409907)), texts.end());
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_OperateGuildMember_Req>().empty());
    // Remove asks first, then sends the operation; the success closes the screen.
    view->ClickButton(GuildMemberInfoView::Remove);
    auto* select = w.ui->Get<Zel::UI::SelectView>(Zel::UI::SelectView::PATH);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->confirmAction);
    // Runs the dialog's action directly in place of a click on its confirm button.
    select->confirmAction();
    auto sent = w.Sent<P::CLIENT2LOBBY_OperateGuildMember_Req>();
    ASSERT_EQ(sent.size(), 1u);
    // Type 4 is how the request names a removal.
    EXPECT_EQ(sent[0]->type(), 4u);
    w.Reply<P::LOBBY2CLIENT_OperateGuildMember_Ret>(P::LOBBY2CLIENT_OPERATEGUILDMEMBER_RET, 0);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildController::GUILD_MEMBER_INFO_VIEW));
}

// A leader's "add friend" and "line-up" go through the friends: the friend request only after its confirm,
// the line-up at once as a detail look of the member's card; the friends' social delegate closes the screen.
TEST(GuildMemberScreen, AddFriendAndLineUpAskTheFriends) {
    GuildWorld w;
    // Friend requests and card looks go through this component, so it must exist before the
    // buttons are clicked. The step lets it start first.
    auto* friends = w.root->AddComponent<Zel::Friend::Controller::FriendController>();
    w.Step();
    InGuild(w, 1, {Member(1, 1), Member(77, 4, "Finn")});
    auto* view = w.ui->Open<GuildMemberInfoView>(GuildController::GUILD_MEMBER_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    view->SetData(Member(77, 4, "Finn"));
    view->ClickButton(GuildMemberInfoView::AddFriend);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_AddFriend_Req>().empty()) << "not before the confirm";
    auto* select = w.ui->Get<Zel::UI::SelectView>(Zel::UI::SelectView::PATH);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->confirmAction);
    select->confirmAction();
    auto asked = w.Sent<P::CLIENT2LOBBY_AddFriend_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->charid(), 77u);
    // No dialog stands in between here: the card request is there right after the click.
    view->ClickButton(GuildMemberInfoView::LineUp);
    auto cards = w.Sent<P::CLIENT2LOBBYGetTargetUserinfoReq>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->dstcharid(), 77u);
    EXPECT_EQ(friends->m_type, Zel::Game::EFriendLookType::LookDetail);
    // Neither request closes the screen by itself. It stays open until the friends report a change
    // below.
    EXPECT_TRUE(w.ui->IsOpen(GuildController::GUILD_MEMBER_INFO_VIEW));
    // Calls the friends' refresh directly, without a server reply, to show that this signal alone
    // closes the screen.
    friends->RefreshSocialReminer();
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildController::GUILD_MEMBER_INFO_VIEW));
}

// The drag area scrolls the list on show: the members when the screen opens, then the list each button
// shows.
TEST(GuildInfoScreen, TheDragAreaScrollsTheListOnShow) {
    GuildWorld w;
    InGuild(w, 1, {Member(1, 1), Member(2, 4)});
    // Opened without a step, so the drag area must have its target as soon as the screen is open.
    auto* view = w.ui->Open<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    auto* drag = view->gameObject()->Find("core/dragArea")->GetComponent<Engine::UIDragScrollView>();
    ASSERT_NE(drag, nullptr);
    // Finds the scroll view by its path below the screen, so the comparison is with the real list
    // and not with a field of the view.
    auto scrollOf = [&](const char* path) {
        return view->gameObject()->Find(path)->GetComponent<Engine::UIScrollView>();
    };
    EXPECT_EQ(drag->target(), scrollOf("core/memberList"));
    view->ClickNews();
    EXPECT_EQ(drag->target(), scrollOf("core/newsList"));
    // No reply is delivered for the applicants, so the target has to change on the click itself.
    // The leader's job is needed here, as an elite would be turned away.
    view->ClickApplicants();
    EXPECT_EQ(drag->target(), scrollOf("core/approvalNode/list"));
    // Going back to the members shows that the target follows later switches too, not just the
    // first one away from the opening list.
    view->ClickMembers();
    EXPECT_EQ(drag->target(), scrollOf("core/memberList"));
}

}  // namespace
}  // namespace GuildTest
