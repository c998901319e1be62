// The cross-server guild's chat lines name their sender's job from that guild's member list and rights
// table, through the hooks the client installs at start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "crossserver/serverguild/ServerGuildChatView.h"
#include "crossserver/serverguild/ServerGuildView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/ChatLinks.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatLineTemplate.h"
#include "social/chat/ChatMyselfTemplateView.h"
#include "social/chat/ChatOtherTemplateView.h"
#include "social/chat/ChatProxy.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::Chat::View::ChatLineTemplate;
using Zel::ServerGuild::View::ServerGuildView;

constexpr uint32_t ServerGuildChannel = 6;

// Builds a chat record as the server would send it. It carries the sender's id, name and level but
// no job, so whatever job a row shows must have been looked up from the id. The name is derived
// from the id: sender 31 becomes "p31".
std::shared_ptr<P::ClientChatInfo> Line(uint64_t from, const std::string& text) {
    auto line = std::make_shared<P::ClientChatInfo>();
    line->set_chattype(ServerGuildChannel);
    line->set_srccharid(from);
    line->set_srcname("p" + std::to_string(from));
    line->set_srclevel(7);
    line->set_sendtime("12:00");
    line->set_chattxt(text);
    return line;
}

struct GuildChatWorld : CrossServerWorld {
    Zel::Chat::Model::ChatProxy* chat = nullptr;
    GuildChatWorld() {
        // The interval is static, so it is set before the proxy is created, and the destructor
        // puts one second back for the worlds that follow.
        Zel::Chat::Model::ChatProxy::TimerInterval = std::chrono::milliseconds(0);
        chat = root->AddComponent<Zel::Chat::Model::ChatProxy>();
        root->AddComponent<Zel::Chat::Controller::ChatController>();
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
        Zel::Features::LinkChat();
        Step();
    }
    ~GuildChatWorld() { Zel::Chat::Model::ChatProxy::TimerInterval = std::chrono::milliseconds(1000); }
    // Returns null when the guild screen did not open or has no chat view, so callers assert on it
    // first. InGuild has to come before this call, as the screen is that of a player in a guild.
    Zel::ServerGuild::View::ServerGuildChatView* OpenChatTab() {
        ui->Open(ServerGuildView::PrefabPath);
        Step();
        auto* view = ui->Get<ServerGuildView>(ServerGuildView::PrefabPath);
        if (!view || !view->sgcv)
            return nullptr;
        view->toggleList[2]->value(true);
        Step();
        return view->sgcv.get();
    }
};

TEST(ChatLinks, ACrossServerGuildLineNamesTheSendersJobInItsColour) {
    GuildChatWorld w;
    // The rights table of the world: level 1 member, 2 second, 3 leader.
    w.InGuild(1,
              {CrossServerWorld::GuildMember(CrossServerWorld::Me, 1), CrossServerWorld::GuildMember(31, 3),
               CrossServerWorld::GuildMember(32, 2), CrossServerWorld::GuildMember(33, 1)});
    auto* tab = w.OpenChatTab();
    ASSERT_NE(tab, nullptr);
    struct Case {
        uint64_t sender;
        uint32_t word;
        Engine::Color colour;
    };
    // The word ids run in step with the jobs: job 1 reads 19383050, job 2 reads 19383051 and job 3
    // reads 19383052. Sender 31 has job 3 and so expects 19383052.
    const Case cases[] = {
        {31, 19383052, ChatLineTemplate::Rgb(255, 0, 0)},   // the leader
        {32, 19383051, ChatLineTemplate::Rgb(76, 40, 92)},  // the second
        {33, 19383050, ChatLineTemplate::Rgb(0, 0, 0)},     // a member
        {44, 19383050, ChatLineTemplate::Rgb(0, 0, 0)},     // not (or no longer) in the list: the lowest job
        {CrossServerWorld::Me, 19383050, ChatLineTemplate::Rgb(0, 0, 0)},  // my own line, my own job
    };
    // The cases share one world and one tab, so rows pile up, and each pass looks at the last row
    // only.
    for (const Case& c : cases) {
        tab->AddChatListHandler(Line(c.sender, "hello " + std::to_string(c.sender)));
        auto rows = tab->Rows();
        ASSERT_FALSE(rows.empty());
        Engine::SceneObject* row = rows.back();
        auto* other = row->GetComponent<Zel::Chat::View::ChatOtherTemplateView>();
        auto* mine = row->GetComponent<Zel::Chat::View::ChatMyselfTemplateView>();
        // A row carries one of two templates, depending on whether the sender is the player. The
        // cast gives both branches of the conditional a common base type; a row with neither
        // template ends as null and fails the assertion below.
        ChatLineTemplate* line = other ? static_cast<ChatLineTemplate*>(other) : mine;
        ASSERT_NE(line, nullptr) << c.sender;
        ASSERT_EQ(line->GetChatInfo()->srccharid(), c.sender) << "the newest row is the line just added";
        ASSERT_NE(line->TypeLabel(), nullptr);
        EXPECT_EQ(line->TypeLabel()->text(), w.Word(c.word)) << c.sender;
        EXPECT_EQ(line->TypeLabel()->color(), c.colour) << c.sender;
    }
}

TEST(ChatLinks, WithoutAMemberListEveryLineShowsTheLowestJob) {
    GuildChatWorld w;
    w.InGuild(1, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 1)});
    auto* tab = w.OpenChatTab();
    ASSERT_NE(tab, nullptr);
    // The list is emptied before the line is added, so the lookup for sender 31 meets no members
    // at all, whereas sender 44 in the test above was missing from a filled list. Both must fall
    // back to job 1.
    w.guild->memberInfoList.clear();
    tab->AddChatListHandler(Line(31, "hello"));
    auto* line = tab->Rows().back()->GetComponent<Zel::Chat::View::ChatOtherTemplateView>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->TypeLabel()->text(), w.Word(19383050));
    EXPECT_EQ(line->TypeLabel()->color(), ChatLineTemplate::Rgb(0, 0, 0));
}

}  // namespace
