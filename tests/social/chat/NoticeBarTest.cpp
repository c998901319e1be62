// The notice bar: broadcast notices and the task notices whose row asks for the bar scroll through it one at
// a time, the higher priority first, and the bar closes once none waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UILabel.h"
#include "startup/NoticeProxy.h"
#include "startup/NoticeView.h"
#include "startup/SettingView.h"
#include "tests/social/chat/ChatWorld.h"

namespace {

using ChatTest::ChatWorld;
using Zel::Login::NoticeProxy;
using Zel::Login::NoticeView;
namespace P = Zel::Protocol;

struct NoticeBar : ::testing::Test {
    ChatWorld world;
    NoticeProxy* notices = nullptr;

    NoticeBar() {
        notices = world.root->AddComponent<NoticeProxy>();
        notices->isLoading = true;  // the game has been entered
        world.Step(0);
    }

    NoticeView* Bar() const {
        Engine::SceneObject* view = world.ui->Get(NoticeProxy::NOTICE_VIEW);
        return view ? view->GetComponent<NoticeView>() : nullptr;
    }
    std::string Label() const {
        Engine::SceneObject* view = world.ui->Get(NoticeProxy::NOTICE_VIEW);
        Engine::SceneObject* label = view ? view->Find("core/clip/label") : nullptr;
        return label ? label->GetComponent<Engine::UILabel>()->text() : std::string("(no bar)");
    }

    // The texts the bar shows, in turn, until it closes (at most two minutes of frames).
    std::vector<std::string> PlayedUntilClosed() {
        std::vector<std::string> played;
        for (int frame = 0; frame < 30 * 120 && Bar(); ++frame) {
            if (!Bar()->Showing().empty() && (played.empty() || played.back() != Bar()->Showing()))
                played.push_back(Bar()->Showing());
            world.Step(1.0 / 30);
        }
        return played;
    }

    static P::ClientNoticeInfo Notice(uint32_t id, uint32_t word, const std::string& name, uint32_t star,
                                      uint32_t value) {
        P::ClientNoticeInfo n;
        n.set_id(id);
        n.set_confid(0);
        n.set_type(static_cast<P::eNoticeType>(1));
        n.set_templateid(0);
        n.set_hasitem(false);
        n.set_wordsid(word);
        n.set_playername(name);
        n.set_playerstar(star);
        n.set_value(value);
        return n;
    }
    static P::LOBBY2CLIENT_NoticeByTask_Ntf TaskNotice(uint32_t row, const std::string& name,
                                                       uint32_t quality, std::vector<uint32_t> params = {}) {
        P::LOBBY2CLIENT_NoticeByTask_Ntf n;
        n.set_noticeid(row);
        n.set_charname(name);
        n.set_quality(quality);
        for (uint32_t p : params) n.add_params(p);
        return n;
    }
};

// A server notice and a task notice of row 4 (bar only, not the chat): each opens the bar on the notice
// layer, shows its text with the name in its colour, and the bar closes once the queue is empty.
TEST_F(NoticeBar, AServerNoticeAndABarTaskNoticeEachScrollThroughTheBarWhichThenCloses) {
    P::LOBBY2CLIENT_Notice_Ntf server;
    *server.add_item() = Notice(7, 10161123, "Bea", 3, 20);
    world.Deliver(P::LOBBY2CLIENT_NOTICE_NTF, server);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(world.ui->LayerOf(NoticeProxy::NOTICE_VIEW), Zel::UI::EUILayer::Notice);
    world.Step(0);
    EXPECT_EQ(Label(), "[01E9FD]Bea[-] hands out a red packet of 20");
    EXPECT_EQ(PlayedUntilClosed(), (std::vector<std::string>{"[01E9FD]Bea[-] hands out a red packet of 20"}));
    EXPECT_EQ(Bar(), nullptr);

    const size_t chatLines = world.chat->GetChatList().size();
    world.Deliver(P::LOBBY2CLIENT_NOTICEBYTASK_NTF, TaskNotice(4, "Ann", 2));
    ASSERT_NE(Bar(), nullptr);
    world.Step(0);
    EXPECT_EQ(Label(), "[01DE4C]Ann[-] found a treasure exploring");
    EXPECT_EQ(PlayedUntilClosed(), (std::vector<std::string>{"[01DE4C]Ann[-] found a treasure exploring"}));
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(world.chat->GetChatList().size(), chatLines);  // row 4 is not for the chat
}

// Which task notice rows reach the bar, whatever the chat-notice setting says.
TEST_F(NoticeBar, OnlyRowsMeantForTheBarReachItAndTheChatSettingGatesOnlyTheChat) {
    struct Case {
        const char* name;
        uint32_t row;
        bool chatNotices;
        bool bar;
    };
    const Case cases[] = {
        {"row 1: chat only", 1, true, false},
        {"row 3: both", 3, true, true},
        {"row 3 with the chat notices off: the bar still", 3, false, true},
        {"row 4: the bar only", 4, true, true},
        {"a row the table lacks", 99, true, false},
    };
    for (const Case& c : cases) {
        Zel::Login::SettingView::SetChatNotice(c.chatNotices);
        world.Deliver(P::LOBBY2CLIENT_NOTICEBYTASK_NTF, TaskNotice(c.row, "Ann", 1));
        EXPECT_EQ(Bar() != nullptr, c.bar) << c.name;
        PlayedUntilClosed();
    }
    Zel::Login::SettingView::SetChatNotice(true);
}

// Notices that wait play by priority, a higher PRI first, a server notice counting as 0; equal priorities
// keep their order of arrival. Notices that arrive while one scrolls wait for it to leave.
TEST_F(NoticeBar, WaitingNoticesPlayByPriorityThenInArrivalOrder) {
    P::LOBBY2CLIENT_Notice_Ntf first;
    *first.add_item() = Notice(1, 10161121, "One", 1, 0);
    world.Deliver(P::LOBBY2CLIENT_NOTICE_NTF, first);
    world.Step(0);
    P::LOBBY2CLIENT_Notice_Ntf more;
    *more.add_item() = Notice(2, 10161121, "Two", 1, 0);
    world.Deliver(P::LOBBY2CLIENT_NOTICE_NTF, more);
    world.Deliver(P::LOBBY2CLIENT_NOTICEBYTASK_NTF, TaskNotice(4, "Four", 1));        // PRI 1
    world.Deliver(P::LOBBY2CLIENT_NOTICEBYTASK_NTF, TaskNotice(3, "Three", 1, {7}));  // PRI 2
    EXPECT_EQ(PlayedUntilClosed(),
              (std::vector<std::string>{"[FFFFFF]One[-] won a hero", "[FFFFFF]Three[-] won equipment 7",
                                        "[FFFFFF]Four[-] found a treasure exploring",
                                        "[FFFFFF]Two[-] won a hero"}));
}

// A new guild's notice fills the guild name where others put their value; a custom one is its first text.
TEST_F(NoticeBar, ANewGuildsNoticeNamesTheGuildAndACustomOneIsItsOwnText) {
    P::LOBBY2CLIENT_Notice_Ntf ntf;
    P::ClientNoticeInfo guild = Notice(1, 10161122, "Bea", 0, 5);
    guild.set_type(P::eNoticeType_CreateGuild);
    guild.add_str("Lions");
    *ntf.add_item() = guild;
    P::ClientNoticeInfo custom = Notice(2, 10161122, "Bea", 0, 5);
    custom.set_type(P::eNoticeType_Custom);
    custom.add_str("Happy new year");
    *ntf.add_item() = custom;
    world.Deliver(P::LOBBY2CLIENT_NOTICE_NTF, ntf);
    EXPECT_EQ(PlayedUntilClosed(),
              (std::vector<std::string>{"[FFFFFF]Bea[-] won equipment Lions", "Happy new year"}));
}

}  // namespace
