// The applications screen: agreeing and refusing one or all with the member limit, what closing sends about
// the automatic agreement, and closing at once when I am removed from the guild.
#include <gtest/gtest.h>

#include "crossserver/serverguild/ServerGuildManageView.h"
#include "crossserver/serverguild/ServerGuildMembersManageTemplate.h"
#include "engine/ui/UIInput.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/alert/FlyWord.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuild::View::ServerGuildManageView;
using Zel::ServerGuild::View::ServerGuildMembersManageTemplate;
using V = ServerGuildManageView;
using Change = V::AutoAgreeChange;

// The member count decides whether the guild is full: the default of 1 leaves two places free, and
// 3 fills it.
struct ManageWorld : CrossServerWorld {
    // I lead guild 77 (level 1: 3 places) with `members` members and two applications.
    explicit ManageWorld(uint32_t members = 1) {
        std::vector<P::CenterGuildMember> list{CrossServerWorld::GuildMember(CrossServerWorld::Me, 3)};
        for (uint32_t k = 1; k < members; ++k) list.push_back(CrossServerWorld::GuildMember(100 + k, 1));
        InGuild(3, list);
        google::protobuf::RepeatedPtrField<P::PlayerSynopsis> applicants;
        *applicants.Add() = CrossServerWorld::Player(11);
        *applicants.Add() = CrossServerWorld::Player(12);
        // Sets the applications before the screen opens, because the view builds its rows from the
        // stored list.
        guild->SetApplyInfoList(applicants);
    }
    V* Open() {
        ui->Open(V::m_strPrefabPath);
        Step();
        return ui->Get<V>(V::m_strPrefabPath);
    }
    // Finds the last fly word under the UI root that is not already being destroyed, or null if
    // there is none. FlyTexts gives just the text, while this gives access to the word's kind.
    const Zel::UI::FlyWord* LastFly() const {
        const Zel::UI::FlyWord* last = nullptr;
        for (const auto& child : ui->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
                last = word;
        return last;
    }
    // Does not check the index, so it must be below the number of rows under the grid.
    ServerGuildMembersManageTemplate* Row(V* view, size_t i) {
        return view->grid->children()[i]->GetComponent<ServerGuildMembersManageTemplate>();
    }
};

// The first part has free places, the second a full guild. Agreeing is stopped by the limit before
// anything is sent; refusing needs no place and goes through in both.
TEST(ServerGuildManageView, AgreeingRespectsTheLimitAndAnsweredRowsLeave) {
    {
        ManageWorld w;
        auto* view = w.Open();
        ASSERT_TRUE(view);
        ASSERT_EQ(view->RowCount(), 2u);
        // The click sends the request for applicant 11, but the row stays until a reply arrives.
        w.Row(view, 0)->ClickAgreeBtn();
        auto sent = w.Sent<P::Client2Lobby_ManageCenterGuildApply_Req>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->charid(), 11u);
        EXPECT_TRUE(sent[0]->isagree());
        P::Lobby2Client_ManageCenterGuildApply_Ret refused;
        refused.set_ret(0);
        // The reply is for 12 although 11 was clicked last: the charid in the reply, not the last
        // click, decides which row leaves. Row 11 then moves up to index 0.
        refused.set_charid(12);
        refused.set_isagree(false);
        w.Deliver(P::LOBBY2CLIENT_MANAGE_CENTER_GUILD_APPLY_RET, refused);
        EXPECT_EQ(view->RowCount(), 1u);
        EXPECT_EQ(w.Row(view, 0)->charID, 11u);
        EXPECT_EQ(w.FlyTexts().back(), w.Word(19383070));
        EXPECT_EQ(w.LastFly()->kind, Zel::UI::FlyWord::Kind::Info) << "an answered row is news, not an error";
        view->ClickAllAgree();
        ASSERT_EQ(w.Sent<P::Client2Lobby_ManageApplyAll_Req>().size(), 1u);
        // A default reply has a return code of 0, which counts as success.
        w.Deliver(P::LOBBY2CLIENT_MANAGE_APPLY_ALL_RET, P::Lobby2Client_ManageApplyAll_Ret());
        w.Step(0.5, 20);
        EXPECT_FALSE(w.ui->IsOpening(V::m_strPrefabPath)) << "answering all closes the screen";
    }
    {
        // Me and two others fill the 3 places of a level 1 guild, so both agree buttons must be
        // stopped on the client.
        ManageWorld full(3);
        auto* view = full.Open();
        ASSERT_TRUE(view);
        full.Row(view, 0)->ClickAgreeBtn();
        view->ClickAllAgree();
        EXPECT_TRUE(full.Sent<P::Client2Lobby_ManageCenterGuildApply_Req>().empty());
        EXPECT_TRUE(full.Sent<P::Client2Lobby_ManageApplyAll_Req>().empty());
        EXPECT_EQ(full.FlyTexts().back(), full.Word(14400005));
        full.Row(view, 0)->ClickDissmissBtn();
        view->ClickAllDismiss();
        EXPECT_EQ(full.Sent<P::Client2Lobby_ManageCenterGuildApply_Req>().size(), 1u)
            << "refusing stays possible";
        // One request in all, with all_agree false, so it comes from the refusal and not from the
        // earlier click on agreeing to all.
        ASSERT_EQ(full.Sent<P::Client2Lobby_ManageApplyAll_Req>().size(), 1u);
        EXPECT_FALSE(full.Sent<P::Client2Lobby_ManageApplyAll_Req>()[0]->all_agree());
    }
}

// Filling must clear the grid first. Otherwise a row that was there before would stay in front of
// the applicants and shift their indexes.
TEST(ServerGuildManageView, FillingReplacesRowsAlreadyUnderTheGrid) {
    ManageWorld w;
    w.ui->Open(V::m_strPrefabPath);
    // Fetches the view before any step, so it exists but has not yet filled its rows. That is the
    // moment to place a stray row.
    auto* view = w.ui->Get<V>(V::m_strPrefabPath);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->grid && view->membersTemplate);
    // A row left under the grid before the screen starts (a layout's sample row).
    Engine::SceneObject::Instantiate(view->membersTemplate.get(), view->grid.get())->SetActive(true);
    // The first step starts the view, which fills the grid from the two stored applications.
    w.Step();
    ASSERT_EQ(view->RowCount(), 2u) << "one row per application, the stray one gone";
    EXPECT_EQ(w.Row(view, 0)->charID, 11u);
    EXPECT_EQ(w.Row(view, 1)->charID, 12u);
}

// ChangeOnClose decides from the guild's stored setting and the state of the screen whether
// closing sends anything. The table tests that decision alone, and the second half tests it
// through the real buttons.
TEST(ServerGuildManageView, ClosingSendsTheAutomaticAgreementThatChanged) {
    struct Case {
        const char* name;
        // guildAuto is what the guild has stored, isAuto the switch on the screen, and isChange
        // whether the number was edited. An empty "sent" means that closing sends nothing.
        bool guildAuto;
        bool isAuto, isChange;
        const char* input;
        std::optional<Change> sent;
    };
    // Switching off sends false with 0, whatever number the input still shows. With the switch on,
    // a change goes out when the number was edited and reads as a valid one: "7000" is sent, while
    // "abc" and "-5" are not.
    const Case cases[] = {
        {"switched off", true, false, false, "5000", Change{false, 0}},
        {"stays off", false, false, true, "5000", std::nullopt},
        {"edited while on", true, true, true, "7000", Change{true, 7000}},
        {"edited to letters", true, true, true, "abc", std::nullopt},
        {"edited to a negative number", false, true, true, "-5", std::nullopt},
        {"switched on unedited sends nothing", false, true, false, "", std::nullopt},
        {"switched on unedited with a number shown sends nothing", false, true, false, "4000", std::nullopt},
        {"on and unedited", true, true, false, "4000", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(V::ChangeOnClose(c.guildAuto, c.isAuto, c.isChange, c.input), c.sent) << c.name;

    ManageWorld w;
    auto* view = w.Open();
    ASSERT_TRUE(view);
    // Turns the switch on, and the new number counts as an edit. Both are needed for closing to
    // send true with 2500, since the switch alone sends nothing.
    view->ClickAuto();
    view->effectInput->value("2500");
    view->ClickClose();
    auto sent = w.Sent<P::Client2Lobby_SetAutoAgree_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->autoagree());
    EXPECT_EQ(sent[0]->effect(), 2500u);
}

TEST(ServerGuildManageView, BeingRemovedClosesTheScreenWithoutSendingAnything) {
    ManageWorld w;
    auto* view = w.Open();
    ASSERT_TRUE(view);
    // Leaves the switch on the screen in a changed state, so the closing has something that it
    // must not pass on.
    view->ClickAuto();
    P::Lobby2Client_CenterGuild_Ntf ntf;
    ntf.set_guild_id(0);
    w.Deliver(P::LOBBY2CLIENT_CENTER_GUILD_NTF, ntf);
    // One plain step is enough here, unlike the longer stepping used after answering all, so the
    // screen has to go at once.
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(V::m_strPrefabPath));
    EXPECT_TRUE(w.Sent<P::Client2Lobby_SetAutoAgree_Req>().empty());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19383084));
}

}  // namespace
