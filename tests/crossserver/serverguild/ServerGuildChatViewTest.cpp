// The guild screen's chat tab: only the guild channel's lines, remembered ones shown once however often the
// tab is chosen, at most 30 rows, my lines in my template, faces limited, and sending on the guild channel.
#include <gtest/gtest.h>

#include "crossserver/serverguild/ServerGuildChatView.h"
#include "crossserver/serverguild/ServerGuildInfoView.h"
#include "crossserver/serverguild/ServerGuildView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIToggle.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatMyselfTemplateView.h"
#include "social/chat/ChatOtherTemplateView.h"
#include "social/chat/ChatProxy.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::Chat::Controller::ChatController;
using Zel::Chat::Model::ChatProxy;
using Zel::ServerGuild::View::ServerGuildChatView;
using Zel::ServerGuild::View::ServerGuildView;

// Chat channel numbers as they travel in chattype. The tab shows lines of type 6, and type 1
// stands for a channel it must leave out.
constexpr uint32_t Guild = 6, World = 1;

// Builds a chat line as the server would deliver it. The sender's name follows from the id, so id
// 5 becomes "p5", and passing CrossServerWorld::Me as the sender makes the line one of mine.
std::shared_ptr<P::ClientChatInfo> Line(uint32_t type, uint64_t from, const std::string& text) {
    auto line = std::make_shared<P::ClientChatInfo>();
    line->set_chattype(type);
    line->set_srccharid(from);
    line->set_srcname("p" + std::to_string(from));
    line->set_srcphoto(0);
    line->set_srclevel(7);
    line->set_viplevel(0);
    line->set_sendtime("12:00");
    line->set_chattxt(text);
    return line;
}

// TimerInterval is static and outlives a single test, so the constructor sets it to zero before
// the ChatProxy is created and the destructor puts 1000 ms back. Without that reset, later tests
// in the same process would run with the zero interval.
struct ChatTabWorld : CrossServerWorld {
    ChatProxy* chat = nullptr;
    ChatController* chatController = nullptr;
    ChatTabWorld() {
        ChatProxy::TimerInterval = std::chrono::milliseconds(0);
        chat = root->AddComponent<ChatProxy>();
        chatController = root->AddComponent<ChatController>();
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
        Step();
    }
    ~ChatTabWorld() { ChatProxy::TimerInterval = std::chrono::milliseconds(1000); }
    // Puts me in a guild as its sole member before the screen opens, because the guild view needs
    // a guild to show. The step lets the view start before callers touch its toggles and tabs.
    ServerGuildView* Open() {
        InGuild(3, {GuildMember(Me, 3)});
        ui->Open(ServerGuildView::PrefabPath);
        Step();
        return ui->Get<ServerGuildView>(ServerGuildView::PrefabPath);
    }
    // Sets the toggle as a click would and steps once, so the switch has taken effect on return.
    // Index 0 is the information tab and index 2 the chat tab.
    void Choose(ServerGuildView* view, size_t tab) {
        view->toggleList[tab]->value(true);
        Step();
    }
    // Reads the rows from top to bottom. A row carries either the template for others or the one
    // for my lines, and the "me:" prefix records which was used, so one comparison checks text,
    // order and template together.
    std::vector<std::string> Texts(ServerGuildChatView* tab) {
        std::vector<std::string> out;
        for (auto* row : tab->Rows()) {
            auto* other = row->GetComponent<Zel::Chat::View::ChatOtherTemplateView>();
            auto* mine = row->GetComponent<Zel::Chat::View::ChatMyselfTemplateView>();
            const auto& line = other ? other->GetChatInfo() : mine->GetChatInfo();
            out.push_back((mine ? "me:" : "") + line->chattxt());
        }
        return out;
    }
};

TEST(ServerGuildChatView, OnlyGuildLinesShowAndTheRememberedOnesOnceHoweverOftenTheTabIsChosen) {
    ChatTabWorld w;
    // These three lines arrive before the screen exists, so the tab can get them only from what
    // the proxy remembers. Two are guild lines and must appear later; the world line must not.
    w.chat->AddChatList(Line(Guild, 5, "before"));
    w.chat->AddChatList(Line(World, 5, "world"));
    w.chat->AddChatList(Line(Guild, CrossServerWorld::Me, "mine"));
    ServerGuildView* view = w.Open();
    ASSERT_TRUE(view && view->sgcv);
    ServerGuildChatView* tab = view->sgcv.get();
    EXPECT_FALSE(tab->gameObject()->activeSelf()) << "the information tab is shown first";
    // A line that arrives while another tab is shown still adds its row.
    w.chat->AddChatList(Line(Guild, 6, "while away"));
    w.chat->AddChatList(Line(World, 6, "other channel"));
    w.Choose(view, 2);
    EXPECT_TRUE(tab->gameObject()->activeSelf());
    EXPECT_FALSE(view->sgiv->gameObject()->activeSelf());
    // The late line comes first because its row was added while the tab was still hidden; the
    // remembered lines are filled in below it when the tab is first chosen. "while away" must not
    // come a second time from that filling.
    EXPECT_EQ(w.Texts(tab), (std::vector<std::string>{"while away", "before", "me:mine"}));
    w.Choose(view, 0);
    EXPECT_FALSE(tab->gameObject()->activeSelf());
    // Choosing the tab again must not repeat the filling: the count stays at 3 instead of growing
    // by the remembered lines.
    w.Choose(view, 2);
    EXPECT_EQ(w.Texts(tab).size(), 3u) << "each line once";
    EXPECT_EQ(view->lbChat->text(), w.Word(19383020));
}

TEST(ServerGuildChatView, TheThirtyFirstRowRemovesTheOldest) {
    ChatTabWorld w;
    ServerGuildView* view = w.Open();
    w.Choose(view, 2);
    // Feeds the handler directly, without the proxy, so the row limit is tested alone. The lines
    // run from "l0" to "l30"; the 31st pushes out "l0", which leaves "l1" to "l30", exactly 30
    // rows.
    for (int i = 0; i < 31; ++i) view->sgcv->AddChatListHandler(Line(Guild, 5, "l" + std::to_string(i)));
    const auto texts = w.Texts(view->sgcv.get());
    ASSERT_EQ(texts.size(), ServerGuildChatView::MAX_SHOW_NUMBER);
    EXPECT_EQ(texts.front(), "l1");
    EXPECT_EQ(texts.back(), "l30");
}

TEST(ServerGuildChatView, FacesAreLimitedAndSendingGoesOnTheGuildChannel) {
    ChatTabWorld w;
    ServerGuildView* view = w.Open();
    w.Choose(view, 2);
    ServerGuildChatView* tab = view->sgcv.get();
    // The picker has to be open first, otherwise the check that a chosen face hides it would prove
    // nothing.
    tab->ClickFaceMenuBtn();
    EXPECT_TRUE(tab->panelFaceList->activeSelf());
    tab->AddFaceToText("@aa");
    EXPECT_FALSE(tab->panelFaceList->activeSelf()) << "a chosen face hides the picker";
    tab->AddFaceToText("@bb");
    tab->AddFaceToText("@cc");
    // Faces are appended to the text in the order chosen. Three are allowed, so "@dd" leaves the
    // input as it was and shows a word instead.
    EXPECT_EQ(tab->input->value(), "@aa@bb@cc");
    tab->AddFaceToText("@dd");
    EXPECT_EQ(tab->input->value(), "@aa@bb@cc") << "a fourth face is refused";
    EXPECT_EQ(w.FlyTexts().back(), w.Word(ServerGuildChatView::WordTooManyFaces));
    // Typed by hand, a fourth face blocks sending.
    tab->input->value("hi @aa@bb@cc@dd");
    // The limit is checked again at sending, because typed text does not pass through
    // AddFaceToText. The refused text stays in the input, so the player can shorten it rather than
    // type it again.
    tab->ClickSendHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChatInfo>().empty());
    EXPECT_EQ(tab->input->value(), "hi @aa@bb@cc@dd");
    tab->input->value("hello guild");
    tab->ClickSendHandler();
    // Exactly one message in total also confirms that the blocked attempt above sent nothing. The
    // input is emptied once the line has gone out.
    auto sent = w.Sent<P::CLIENT2LOBBY_ChatInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->chattype(), Guild);
    EXPECT_EQ(sent[0]->chattxt(), "hello guild");
    EXPECT_EQ(tab->input->value(), "");
}

}  // namespace
