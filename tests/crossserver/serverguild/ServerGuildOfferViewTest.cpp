// The job offer: the holder limit of the second rank, the hand-over only to a job that allows it and after a
// confirmation, a choice of the member's own job ignored, and closing on the answer or on removal.
#include <gtest/gtest.h>

#include "crossserver/serverguild/ServerGuildOfferView.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/alert/SelectView.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuild::View::ServerGuildOfferView;
using V = ServerGuildOfferView;

struct OfferWorld : CrossServerWorld {
    OfferWorld() {
        InGuild(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3),
                    CrossServerWorld::GuildMember(5, 2), CrossServerWorld::GuildMember(6, 1)});
    }
    V* Open(uint64_t member, uint32_t job) {
        ui->Open(V::m_strPrefabPath);
        Step();
        V* view = ui->Get<V>(V::m_strPrefabPath);
        if (view)
            view->SetInfo(member, job);
        return view;
    }
    size_t Offers() const { return Sent<P::Client2Lobby_ManageMember_Req>().size(); }
};

TEST(ServerGuildOfferView, TheSecondRankIsFullAndTheFirstIsNeverRefused) {
    OfferWorld w;
    V* view = w.Open(6, 1);
    ASSERT_TRUE(view);
    view->ClickOfferBtn();
    EXPECT_EQ(w.Offers(), 0u) << "nothing chosen";
    view->ClickGouBtn(1);
    EXPECT_EQ(view->jobLv, 0u) << "the member's own job";
    view->ClickGouBtn(2);
    EXPECT_TRUE(view->gouList[1]->activeSelf());
    view->ClickOfferBtn();
    EXPECT_EQ(w.Offers(), 0u);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14400005)) << "one holder of job 2 at most";
    V* second = w.Open(5, 2);
    second->ClickGouBtn(1);
    second->ClickOfferBtn();
    auto offers = w.Sent<P::Client2Lobby_ManageMember_Req>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->charid(), 5u);
    EXPECT_EQ(offers[0]->joblv(), 1u);
    P::Lobby2Client_ManageMember_Ret done;
    done.set_ret(0);
    done.set_charid(5);
    done.set_joblv(1);
    w.Deliver(P::LOBBY2CLIENT_MANAGE_MEMBER_RET, done);
    w.Step(0.5, 20);
    EXPECT_FALSE(w.ui->IsOpening(V::m_strPrefabPath)) << "the answer closes the offer";
}

TEST(ServerGuildOfferView, TheLeadershipGoesOnlyToAJobThatAllowsItAfterAConfirmation) {
    OfferWorld w;
    V* view = w.Open(6, 1);
    ASSERT_TRUE(view);
    view->ClickGouBtn(3);
    view->ClickOfferBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19383054));
    EXPECT_EQ(w.ConfirmText(), "");
    view->SetInfo(5, 2);
    view->ClickGouBtn(3);
    view->ClickOfferBtn();
    EXPECT_EQ(w.ConfirmText(), w.Word(19383056));
    EXPECT_EQ(w.Offers(), 0u) << "only after the confirmation";
    auto* select = w.ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
    ASSERT_TRUE(select);
    select->Confirm();
    auto offers = w.Sent<P::Client2Lobby_ManageMember_Req>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->joblv(), 3u);
    // Removed from the guild: the offer closes at once.
    P::Lobby2Client_CenterGuild_Ntf ntf;
    ntf.set_guild_id(0);
    w.Deliver(P::LOBBY2CLIENT_CENTER_GUILD_NTF, ntf);
    EXPECT_FALSE(w.ui->IsOpening(V::m_strPrefabPath));
}

}  // namespace
