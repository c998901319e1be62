#include <gtest/gtest.h>

#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "startup/NoticeController.h"
#include "startup/NoticeProxy.h"
#include "startup/SettingView.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using Zel::Login::NoticeController;
using Zel::Login::NoticeProxy;

struct Notices : ::testing::Test {
    StartupTest::StartupWorld world;

    static void PublishNotices(int count) {
        auto msg = std::make_shared<Zel::Protocol::LOBBY2CLIENT_Notice_Ntf>();
        for (int i = 0; i < count; ++i) msg->add_item()->set_id(static_cast<uint32_t>(100 + i));
        Observers::Facade::Notifier()->SendNotification(
            Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NOTICE_NTF), Observers::NotificationBody(msg));
    }
};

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
    proxy.isLoading = true;
    EXPECT_FALSE(proxy.PlayNotice());  // level 9 is below the limit
    Zel::Game::GameProxy::Instance()->SetBaseRes(Zel::Game::EBaseResType::Level, 10);
    ui->Open(NoticeProxy::LOTTERY_VIEW);
    EXPECT_FALSE(proxy.PlayNotice());
    ui->Close(NoticeProxy::LOTTERY_VIEW);
    EXPECT_TRUE(proxy.PlayNotice());
    EXPECT_EQ(ui->LayerOf(NoticeProxy::NOTICE_VIEW), Zel::UI::EUILayer::Notice);
    Zel::Protocol::ClientNoticeInfo first;
    ASSERT_TRUE(proxy.PopNotice(first));
    EXPECT_EQ(first.id(), 100u);
}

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
    NoticeController::Instance()->noticeTaskHandler.Remove(this);
}

}  // namespace
