// Reply 210001 answers both a player-card request of the friends and the leaderboard's five-hero request:
// each reply is answered once, by whoever asked last, so a refusal shows its message once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modes/rank/RankController.h"
#include "modes/rank/RankProxy.h"
#include "modes/rank/RegisterRankViews.h"
#include "protocol/proto/arena.pb.h"
#include "social/friend/FriendInfoView.h"
#include "tests/social/friend/FriendWorld.h"

namespace {

using namespace FriendTest;
using Zel::Friend::View::FriendInfoView;
using Zel::Rank::Controller::RankController;
using Zel::Rank::Model::RankProxy;

// The same number serves as the reply's ret and as the id that Word looks up, so the text expected
// on a refusal follows from the code sent.
constexpr uint32_t Refused = 10170001;

// A friend world with the rank module added on the same root, so one delivered reply can reach
// either asker. The tips list records each object that showFileHeroDelegate passes on.
struct BothAskers : FriendWorld {
    std::vector<std::shared_ptr<const P::ClientArenaOpponent>> tips;
    BothAskers() {
        Zel::Rank::RegisterRankViews();
        Zel::Rank::AddRankComponents(root);
        Step();
        // The address of tips is the key of this subscription, and the destructor must pass the
        // same address to remove it. The lambda holds this, so it must not outlive the fixture.
        RankProxy::Instance()->showFileHeroDelegate.Add(&tips, [this](auto o) { tips.push_back(o); });
    }
    ~BothAskers() {
        // This body runs before tips and the base world are destroyed, so the handler goes while
        // its target still exists. Instance may return null, hence the test.
        if (RankProxy* ranks = RankProxy::Instance())
            ranks->showFileHeroDelegate.RemoveAll(&tips);
    }
    // Both requests in these tests ask for 2001, and the reply carries that id too. Deliver is
    // followed by a Step, so callers can check the results straight away.
    void Reply(uint32_t ret) {
        P::LOBBY2CLIENTGetTargetUserInfoRet msg;
        msg.set_ret(ret);
        msg.set_dstcharid(2001);
        msg.set_mycharid(2001);
        msg.set_charname("Bea");
        Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, msg);
        Step();
    }
    bool CardOpen() const { return ui->Get<FriendInfoView>(FriendInfoView::m_strPrefabPath) != nullptr; }
};

TEST(TargetUserInfoAnswer, TheLatestAskerAloneAnswersAndARefusalShowsOnce) {
    struct Case {
        const char* asker;
        uint32_t ret;
        // Counted as a difference from the texts already there just before the reply.
        size_t flies;  // flying errors the reply adds
        bool card;
        size_t tips;
    };
    const Case cases[] = {
        {"rank", Refused, 1, false, 0},      {"rank", 0, 0, false, 1},
        {"card", Refused, 1, false, 0},      {"card", 0, 0, true, 0},
        {"card, then rank", 0, 0, false, 1},  // the card asked before stays shut
    };
    for (const Case& c : cases) {
        BothAskers w;
        const std::string asker = c.asker;
        // A prefix test here and a search anywhere below let one string set both the askers and
        // their order: "card, then rank" sends the card request first and the rank request second,
        // while "rank" skips this one.
        if (asker.rfind("card", 0) == 0)
            w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookInfo);
        if (asker.find("rank") != std::string::npos)
            RankController::Instance()->RequestRankFiveHero(2001, 0);
        // Taken after the requests, so a text they raise themselves is not counted against the
        // reply.
        const size_t before = w.FlyTexts().size();
        w.Reply(c.ret);
        EXPECT_EQ(w.FlyTexts().size() - before, c.flies) << c.asker << " " << c.ret;
        // Only a case that expects a text looks at back(), which needs a list that is not empty.
        if (c.flies != 0) {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(Refused));
        }
        EXPECT_EQ(w.CardOpen(), c.card) << c.asker << " " << c.ret;
        EXPECT_EQ(w.tips.size(), c.tips) << c.asker << " " << c.ret;
    }
}

// The reverse order of the table's last case: the rank request goes first, the card request
// replaces it, and the reply opens the card and leaves tips empty.
TEST(TargetUserInfoAnswer, ACardAskedAfterTheLeaderboardTakesTheReplyBack) {
    BothAskers w;
    RankController::Instance()->RequestRankFiveHero(2001, 0);
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookInfo);
    w.Reply(0);
    EXPECT_TRUE(w.CardOpen());
    EXPECT_TRUE(w.tips.empty());
}

}  // namespace
