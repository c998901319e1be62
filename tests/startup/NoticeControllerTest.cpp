/*
 * Sends notice messages through the Facade as if they came from the lobby and watches where they
 * end up: in the proxy's queue and the notice view, at the chat handler, or in the reward pop-up.
 * Whether a notice gets through depends on state set beforehand, such as the loading flag, the
 * player's level, an open lottery view or the chat setting. Handlers are added to controllers that
 * are reached as singletons, under the fixture's address as key, and are removed by that same key.
 */
#include <gtest/gtest.h>

#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/GameResData.h"
#include "startup/NoticeController.h"
#include "startup/NoticeProxy.h"
#include "startup/SettingView.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using Zel::Login::NoticeController;
using Zel::Login::NoticeProxy;

struct Notices : ::testing::Test {
    StartupTest::StartupWorld world;

    // Ids count up from 100 and the text repeats the id, so a count of 2 queues "notice 100" and
    // "notice 101" and a popped text tells which one it was.
    static void PublishNotices(int count) {
        auto msg = std::make_shared<Zel::Protocol::LOBBY2CLIENT_Notice_Ntf>();
        for (int i = 0; i < count; ++i) {
            Zel::Protocol::ClientNoticeInfo* n = msg->add_item();
            n->set_id(static_cast<uint32_t>(100 + i));
            n->set_type(Zel::Protocol::eNoticeType_Custom);
            n->add_str("notice " + std::to_string(100 + i));
        }
        Observers::Facade::Notifier()->SendNotification(
            Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NOTICE_NTF), Observers::NotificationBody(msg));
    }
};

// The conditions are lifted one after another, each refusal having one cause left. With
// NoticeLimit 10, level 9 is refused and level 10 is enough, so the limit itself is included.
TEST_F(Notices, NoticesPlayOnlyWhenAllowed) {
    auto& proxy = *NoticeProxy::Instance();
    auto* ui = StartupTest::StartupWorld::UI();
    Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse("NoticeLimit,10\n"));
    auto info = std::make_unique<Zel::Game::PlayerInfo>();
    Zel::Game::GameProxy::Instance()->SetPlayerInfo(std::move(info));
    Zel::Game::GameProxy::Instance()->SetBaseRes(Zel::Game::EBaseResType::Level, 9);

    PublishNotices(2);
    EXPECT_EQ(proxy.Notices().size(), 2u);
    EXPECT_FALSE(ui->IsOpening(NoticeProxy::NOTICE_VIEW));  // not loading yet
    // Notices play only while this flag is true. It is set before the level is tried, since
    // otherwise the refusal below would say nothing about the level.
    proxy.isLoading = true;
    EXPECT_FALSE(proxy.PlayNotice());  // level 9 is below the limit
    Zel::Game::GameProxy::Instance()->SetBaseRes(Zel::Game::EBaseResType::Level, 10);
    ui->Open(NoticeProxy::LOTTERY_VIEW);
    EXPECT_FALSE(proxy.PlayNotice());
    ui->Close(NoticeProxy::LOTTERY_VIEW);
    EXPECT_TRUE(proxy.PlayNotice());
    EXPECT_EQ(ui->LayerOf(NoticeProxy::NOTICE_VIEW), Zel::UI::EUILayer::Notice);
    // Neither the refused attempts nor the opening of the view used up a notice: the first one
    // queued is still the first to be popped.
    NoticeProxy::Notice first;
    ASSERT_TRUE(proxy.PopNotice(first));
    EXPECT_EQ(first.text, "notice 100");
}

// The same message is sent twice, once with the setting on and once with it off, so a count of 1
// means that the second was held back.
TEST_F(Notices, TaskNoticesReachTheChatOnlyWithTheSettingOn) {
    int heard = 0;
    NoticeController::Instance()->noticeTaskHandler.Add(
        this, [&](const Zel::Protocol::LOBBY2CLIENT_NoticeByTask_Ntf&) { ++heard; });
    auto msg = std::make_shared<Zel::Protocol::LOBBY2CLIENT_NoticeByTask_Ntf>();
    EXPECT_TRUE(Zel::Login::SettingView::ChatNoticeOn());  // on by default
    Observers::Facade::Notifier()->SendNotification(
        Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NOTICEBYTASK_NTF),
        Observers::NotificationBody(msg));
    Zel::Login::SettingView::SetChatNotice(false);
    Observers::Facade::Notifier()->SendNotification(
        Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NOTICEBYTASK_NTF),
        Observers::NotificationBody(msg));
    EXPECT_EQ(heard, 1);
    // The handler writes to the local variable heard, so it has to go before this test returns.
    NoticeController::Instance()->noticeTaskHandler.Remove(this);
}

TEST_F(Notices, ANoticesGiftGoesToTheRewardPopUpAndARefusalFliesItsWord) {
    auto* game = Zel::Game::GameController::Instance();
    ASSERT_NE(game, nullptr);
    std::vector<std::vector<Zel::Game::GameResData>> shown;
    game->awardListHandler.Add(this,
                               [&](const std::vector<Zel::Game::GameResData>& r) { shown.push_back(r); });
    // Builds an answer from a result code and pairs of item id and count; the items go in even
    // when the code is a refusal.
    auto publish = [](uint32_t ret, std::vector<std::pair<uint32_t, uint32_t>> items) {
        auto msg = std::make_shared<Zel::Protocol::LOBBY2CLIENT_GetNoticeItem_Ret>();
        msg->set_ret(ret);
        for (auto [id, count] : items) {
            Zel::Protocol::ClientSource* source = msg->add_sources();
            source->set_sourcetype(Zel::Protocol::SourceType_Item);
            source->set_sourceid(id);
            source->set_sourcenum(count);
        }
        Observers::Facade::Notifier()->SendNotification(
            Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNOTICEITEM_RET),
            Observers::NotificationBody(msg));
    };
    publish(0, {{125000060, 3}, {125000061, 1}});
    // Asserted, not just expected, because the lines below index into the lists.
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(shown[0][0].subId, 125000060u);
    EXPECT_EQ(shown[0][0].count, 3u);
    EXPECT_EQ(shown[0][1].subId, 125000061u);
    EXPECT_TRUE(world.FlyTexts().empty());
    // Taken already: the word of the code flies and nothing is shown.
    publish(10230003, {{125000060, 3}});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{world.Word(10230003)}));
    // Without a body nothing happens.
    Observers::Facade::Notifier()->SendNotification(
        Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNOTICEITEM_RET));
    EXPECT_EQ(shown.size(), 1u);
    // The handler holds a reference to shown, which ends with this test.
    game->awardListHandler.Remove(this);
}

}  // namespace
