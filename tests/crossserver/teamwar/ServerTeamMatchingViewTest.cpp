// The matching countdown: opened by the wait notice, it counts the seconds down on the frame clock, and the
// cancel notice closes it with its word.
#include <gtest/gtest.h>

#include "crossserver/teamwar/ServerTeamMatchingView.h"
#include "engine/ui/UILabel.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerTeamWar::View::ServerTeamMatchingView;

TEST(ServerTeamMatchingView, TheWaitCountsDownAndACancelClosesIt) {
    CrossServerWorld w;
    P::LOBBY2CLIENT_ServerTeamWaitFight_Ntf wait;
    wait.set_seconds(3);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMWAITFIGHT_NTF, wait);
    auto* view = w.ui->Get<ServerTeamMatchingView>(ServerTeamMatchingView::PrefabPath);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->CD(), 3u);
    EXPECT_EQ(w.In(ServerTeamMatchingView::PrefabPath, "count")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(ServerTeamMatchingView::WordSeconds, 3u));
    w.Step(0.5, 1);
    EXPECT_EQ(view->CD(), 3u) << "less than a second";
    w.Step(0.6, 1);
    EXPECT_EQ(view->CD(), 2u);
    w.Step(1.0, 5);
    EXPECT_EQ(view->CD(), 0u) << "stops at zero";
    wait.set_iscancle(true);
    w.Deliver(P::LOBBY2CLIENT_SERVERTEAMWAITFIGHT_NTF, wait);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(ServerTeamMatchingView::PrefabPath));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(ServerTeamWarController::WordMatchCancelled));
}

}  // namespace
