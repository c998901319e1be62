// The chat window, its line templates, the quick phrases and the main-screen strip.
#include <gtest/gtest.h>

#include "economy/activity/ActivityProxy.h"
#include "economy/sevendays/RegisterSevendaysComponents.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITouch.h"
#include "framework/lang/Language.h"
#include "home/mainui/HomeLinks.h"
#include "modes/teamraid/TeamChatTempView.h"
#include "social/chat/ChatFaceTempletView.h"
#include "social/chat/ChatItemView.h"
#include "social/chat/ChatOtherTemplateView.h"
#include "social/chat/ChatQuickView.h"
#include "social/chat/ChatView.h"
#include "social/chat/MainUIChatView.h"
#include "social/chat/SoundCarttonView.h"
#include "tests/social/chat/ChatWorld.h"
#include "tests/support/Restore.h"
#include "tests/support/TestProviders.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace ChatTest;
using Zel::ChatQuickView;
using Zel::Chat::View::ChatOtherTemplateView;
using Zel::Chat::View::ChatView;
using Zel::Chat::View::MainUIChatView;
using Zel::TeamBattle::View::TeamChatTempView;

// Reads the opened chat window tab by tab. Tab indexes are not chat types: a line of type 1 lands
// in tab 0, type 2 in tab 1, type 3 in tab 2 and type 5 in tab 3, so Line(3, ...) is looked for
// with Lines(view, 2).
struct Window : ChatWorld {
    // Runs one frame after opening, so a test reads the window as it stands after that frame.
    // Lines put into the proxy before this call must be picked up by the window itself, while
    // lines that arrive later reach it through the hub.
    ChatView* Open() {
        ChatView* view = ui->Open<ChatView>(ChatView::PATH);
        Step();
        return view;
    }
    // Counts the grid's children whatever they are, so a stray object under the grid would show up
    // here although Texts would skip it.
    static int Lines(ChatView* view, int tab) { return view->Grid(tab)->gameObject()->childCount(); }
    // Gives the raw chattxt of the lines in child order, not the rendered label. New lines are
    // placed first, so front() is the newest and back() the oldest.
    static std::vector<std::string> Texts(ChatView* view, int tab) {
        std::vector<std::string> out;
        for (const auto& child : view->Grid(tab)->gameObject()->children())
            if (auto* t = child->GetComponent<Zel::Chat::View::ChatLineTemplate>())
                out.push_back(t->GetChatInfo()->chattxt());
        return out;
    }
    // Types into the input of the selected tab and presses send. The tab chosen beforehand
    // therefore decides the channel; after a switch to tab 2 the same call sends a guild line.
    void Send(ChatView* view, const std::string& text) {
        view->Input(view->CurrentSelectIndex())->value(text);
        view->ClickSendHandler();
    }
};

// The limit of thirty counts all channels together at opening. Of the 45 lines added, the last
// thirty are the 5 guild lines and w5 to w29, which makes 25 world lines and leaves none of the 10
// private ones that came first.
TEST(ChatView, OpeningShowsTheLatestThirtyLinesOfAllChannelsEachInItsTab) {
    Window w;
    // These go straight into the proxy while no window exists, so the test covers the fill at
    // opening and not the arrival of a line.
    for (int i = 0; i < 10; ++i) w.chat->AddChatList(ChatWorld::Line(2, 77, "p" + std::to_string(i)));
    for (int i = 0; i < 30; ++i) w.chat->AddChatList(ChatWorld::Line(1, 77, "w" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) w.chat->AddChatList(ChatWorld::Line(3, 77, "g" + std::to_string(i)));
    ChatView* view = w.Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ShowChatList().size(), 30u);
    EXPECT_EQ(Window::Lines(view, 1), 0);
    EXPECT_EQ(Window::Lines(view, 0), 25);
    EXPECT_EQ(Window::Lines(view, 2), 5);
    // Newest first.
    EXPECT_EQ(Window::Texts(view, 0).front(), "w29");
}

// While the window is open the limit holds per tab, unlike the shared limit at opening. World
// lines w0 to w30 are 31, so w0 goes and w1 becomes the last child, while the guild line, older
// than all of them, stays.
TEST(ChatView, TheThirtyFirstLineOfATabRemovesItsOldestAndLeavesTheOthers) {
    Window w;
    ChatView* view = w.Open();
    w.Arrive(ChatWorld::Line(3, 77, "guild"));
    for (int i = 0; i < 31; ++i) w.Arrive(ChatWorld::Line(1, 77, "w" + std::to_string(i)));
    EXPECT_EQ(Window::Lines(view, 0), 30);
    EXPECT_EQ(Window::Texts(view, 0).back(), "w1");
    EXPECT_EQ(Window::Lines(view, 2), 1);
}

// The sender check and the type check are separate: the first line is of a shown type but from a
// blocked sender, the next two are of types without a place here. The last line is one that must
// show, which proves that arrivals do get through.
TEST(ChatView, BlackListedTeamCrossGuildAndEmptyRewardLinesNeverShow) {
    Window w;
    P::ClientFriendInfo black;
    black.set_charid(66);
    // The list is filled before the window opens and before the line arrives, since the filter has
    // to know id 66 by then.
    w.friends->m_blackList.push_back(black);
    ChatView* view = w.Open();
    w.Arrive(ChatWorld::Line(1, 66, "blocked"));
    w.Arrive(ChatWorld::Line(4, 77, "team"));
    w.Arrive(ChatWorld::Line(6, 77, "cross guild"));
    // Sender 0 with the system flag is a system line. Its tag names red packet 404, which was not
    // given to the proxy, so it renders to nothing and must not leave an empty row.
    w.Arrive(ChatWorld::Line(1, 0, "<type:2|404>", true));
    w.Arrive(ChatWorld::Line(5, 77, "cross"));
    EXPECT_EQ(Window::Lines(view, 0), 0);
    // Comparing the whole list also shows that the cross guild line did not slip into the tab of
    // type 5.
    EXPECT_EQ(Window::Texts(view, 3), (std::vector<std::string>{"cross"}));
}

// A refusal by the cooldown still empties the input, in contrast to a refusal for too many faces.
// That is why the input is checked after both sends and the request count decides which one went
// out.
TEST(ChatView, SendingAWorldTextClearsTheInputAndASecondOneInsideTheCooldownIsRefused) {
    Window w;
    // Starts from a known count, so the one accepted send gives "Free: 4" and the refused one must
    // not lower it further.
    w.chat->SetWorldTimes(0);
    ChatView* view = w.Open();
    w.Send(view, "hello");
    EXPECT_EQ(view->Input(0)->value(), "");
    // No frame is stepped between the two sends, so the cooldown begun by "hello" is still running
    // here.
    w.Send(view, "again");
    EXPECT_EQ(view->Input(0)->value(), "");
    auto sent = w.Sent<P::CLIENT2LOBBY_ChatInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->chattxt(), "hello");
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{w.Word(10161012)}));
    // The free count label follows the send.
    auto* free = w.In(ChatView::PATH, "core/freeCount")->GetComponent<Engine::UILabel>();
    EXPECT_EQ(free->text(), "Free: 4");
}

// The limit is checked in two places, on sending and on adding a face. Both refuse with a message
// and leave the text alone, so the player can shorten it. Three faces are the most that fit: a
// third may be added to two, a fourth may not be added to three.
TEST(ChatView, MoreThanThreeFacesAreRefusedAndTheInputKeepsItsText) {
    Window w;
    ChatView* view = w.Open();
    w.Send(view, "@01@02@03@04");
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChatInfo>().empty());
    EXPECT_EQ(view->Input(0)->value(), "@01@02@03@04");
    view->Input(0)->value("@01@02@03");
    view->AddFaceToText("@05");
    EXPECT_EQ(view->Input(0)->value(), "@01@02@03");
    // One message comes from the refused send and one from the refused face. The accepted face
    // below adds none, but is not counted here.
    EXPECT_EQ(w.FlyTexts().size(), 2u);
    view->Input(0)->value("@01@02");
    view->AddFaceToText("@05");
    EXPECT_EQ(view->Input(0)->value(), "@01@02@05");
}

TEST(ChatView, TheFacePickerHoldsOneCellPerSpriteOfTheAtlas) {
    Window w;
    ChatView* view = w.Open();
    (void)view;
    // The face button has not been pressed at this point, so the cells must be there as soon as
    // the window has opened.
    Engine::SceneObject* grid = w.In(ChatView::PATH, "core/facePanel/scroll/grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->childCount(), 9);
}

// Follows a face from the cell to the input through a real touch, so the cell's place on screen
// and its touch handling are tested along with the handler.
TEST(ChatView, AFaceCellShowsItsSpriteOfTheChatAtlasAndATapAddsItsTokenToTheInput) {
    Window w;
    ChatView* view = w.Open();
    // The picker has to be shown, and a frame run, before the tap below can hit a cell in it.
    view->ClickFaceMenuBtn();
    w.Step();
    Engine::SceneObject* grid = w.In(ChatView::PATH, "core/facePanel/scroll/grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->childCount(), 1);
    // Child indexes count from 0 and the face names from 1, so child 1 is "@02".
    auto* cell = grid->GetChild(1)->GetComponent<Zel::Chat::View::face::ChatFaceTempletView>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->faceName, "@02");
    auto* sprite = cell->gameObject()->Find("spriteFace")->GetComponent<Engine::UISprite>();
    EXPECT_EQ(sprite->spriteName(), "@02");
    EXPECT_EQ(sprite->atlas(), w.ui->GetAtlas("chat"));
    // Text is already in the input, to show that the token is appended and does not replace what
    // was typed.
    view->Input(0)->value("hi");
    Engine::UIDriver driver;
    // The driver turns the sprite's place into a screen point and the touch goes in there. A cell
    // covered by something else or without a touch area would fail here although its handler
    // works.
    Engine::UITouch::Get().Tap(driver.ScreenPointOf(cell->gameObject()->Find("spriteFace")));
    EXPECT_EQ(view->Input(0)->value(), "hi@02");
    EXPECT_FALSE(w.In(ChatView::PATH, "core/facePanel")->activeSelf()) << "the picker closes after a pick";
}

// Pressing the tab without a guild has to leave the selection where it was and tell the player
// why. The same toggle is set again after joining, which shows that the guild is looked up at the
// press and not once at opening.
TEST(ChatView, TheGuildTabNeedsAGuild) {
    Window w;
    ChatView* view = w.Open();
    auto* guildTab = w.In(ChatView::PATH, "core/tabs/tab2")->GetComponent<Engine::UIToggle>();
    guildTab->Set(true);
    EXPECT_EQ(view->CurrentSelectIndex(), 0);
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{w.Word(10161018)}));
    w.JoinGuild();
    guildTab->Set(true);
    EXPECT_EQ(view->CurrentSelectIndex(), 2);
    w.Send(view, "guild hi");
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ChatInfo>().size(), 1u);
    // Type 3 is the guild channel, although its tab has index 2.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ChatInfo>()[0]->chattype(), 3u);
}

// The id and the name of the partner are kept apart, and the id is used only while the name in the
// label still matches. With "Bea" the request carries 77; after the label is changed to "Cid" it
// carries 0 and the name, so the message cannot go to Bea under another name.
TEST(ChatView, APrivateMessageGoesToThePartnersIdOnlyWhenTheNameIsThePartners) {
    Window w;
    ChatView* view = w.Open();
    w.Arrive(ChatWorld::Line(2, 77, "psst", false, "Bea"));
    // The world tab is selected when the private line arrives, so the private tab shows its
    // reminder. Switching to that tab below takes it away.
    EXPECT_TRUE(w.In(ChatView::PATH, "core/tabs/tab1/reminder")->activeSelf());
    w.chat->UlPrivateCharId(77);
    // The line has no text, as it serves only to name the partner. Setting it makes the open
    // window switch to the private tab.
    w.chat->SetPrivateChat(ChatWorld::Line(2, 77, "", false, "Bea"));
    EXPECT_EQ(view->CurrentSelectIndex(), 1);
    EXPECT_FALSE(w.In(ChatView::PATH, "core/tabs/tab1/reminder")->activeSelf());
    w.Send(view, "to bea");
    auto* name = w.In(ChatView::PATH, "core/content1/privateName")->GetComponent<Engine::UILabel>();
    name->text("Cid");
    w.Send(view, "to cid");
    auto sent = w.Sent<P::CLIENT2LOBBY_ChatInfo>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->dstcharid(), 77u);
    EXPECT_EQ(sent[0]->name(), "Bea");
    EXPECT_EQ(sent[1]->dstcharid(), 0u);
    EXPECT_EQ(sent[1]->name(), "Cid");
}

// The partner is held by the proxy, which outlives the window, so closing has to clear it.
// Otherwise the next opening could still address the old partner.
TEST(ChatView, ClosingClearsThePartnerAndReopeningStartsOnTheWorldTabWithNoName) {
    Window w;
    ChatView* view = w.Open();
    w.chat->UlPrivateCharId(77);
    w.chat->SetPrivateChat(ChatWorld::Line(2, 77, "", false, "Bea"));
    view->ClickCloseHandler();
    // Three frames of half a second give the closing time to finish before the view manager is
    // asked for the window.
    w.Step(0.5, 3);
    EXPECT_EQ(w.ui->Get(ChatView::PATH), nullptr);
    EXPECT_EQ(w.chat->UlPrivateCharId(), 0u);
    // The view is fetched anew, as the earlier pointer belongs to the closed window.
    view = w.Open();
    EXPECT_EQ(view->CurrentSelectIndex(), 0);
    EXPECT_EQ(w.In(ChatView::PATH, "core/content1/privateName")->GetComponent<Engine::UILabel>()->text(), "");
}

// The row for a random phrase puts a placeholder, word 10161104, into the input. Sending replaces
// it by one of the phrases, while the last row remembers the placeholder, so picking that row
// again would draw a new phrase.
TEST(ChatView, TheRandomRowSendsAWeightedPhraseAndTheLastRowShowsWhatWasTyped) {
    Window w;
    // The remembered message is static and outlives the window, so it is cleared here and again at
    // the end to keep the tests independent of their order.
    ChatQuickView::lastMsg().clear();
    ChatView* view = w.Open();
    view->ClickQuickChat();
    ChatQuickView* quick = view->Quick(0);
    ASSERT_TRUE(quick->gameObject()->activeSelf());
    ASSERT_NE(quick->Row(4), nullptr);
    // With nothing remembered, the last row shows a hint word in place of a message.
    EXPECT_EQ(quick->Row(4)->Find("Label_msg")->GetComponent<Engine::UILabel>()->text(), w.Word(10161105));
    quick->click_one_msg(quick->Row(3));
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    EXPECT_EQ(view->Input(0)->value(), w.Word(10161104));
    view->ClickSendHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_ChatInfo>();
    ASSERT_EQ(sent.size(), 1u);
    // The draw is random by weight, so either phrase is right. What matters is that the
    // placeholder itself was not sent.
    EXPECT_TRUE(sent[0]->chattxt() == w.Word(10161106) || sent[0]->chattxt() == w.Word(10161107));
    EXPECT_EQ(quick->Row(4)->Find("Label_msg")->GetComponent<Engine::UILabel>()->text(), w.Word(10161104));
    view->ClickQuickChat();
    view->ClickQuickChat();
    EXPECT_EQ(quick->Row(5), nullptr);  // a second opening adds no rows
    ChatQuickView::lastMsg().clear();
}

// Guards the lookup of the labels in the line's layout: a label bound to the wrong object would
// show another value or be null. The expected level 7 is the one that ChatWorld::Line puts into
// its messages.
TEST(ChatView, AnotherPlayersLineFillsItsOwnLevelNameAndServerLabels) {
    Window w;
    ChatView* view = w.Open();
    w.Arrive(ChatWorld::Line(1, 77, "hello", false, "Bea"));
    auto* line = view->Grid(0)->gameObject()->GetChild(0)->GetComponent<ChatOtherTemplateView>();
    ASSERT_TRUE(line);
    ASSERT_TRUE(line->labelLV && line->labelName && line->labelServerName);
    EXPECT_EQ(line->labelLV->text(), "7");
    EXPECT_EQ(line->labelName->text(), "Bea");
    // The colour is given in parts of 255 because the engine's colours run from 0 to 1.
    EXPECT_EQ(line->labelName->color(), Engine::Color(44 / 255.0f, 45 / 255.0f, 46 / 255.0f, 1));
    EXPECT_FALSE(line->labelServerName->gameObject()->activeSelf());
}

// Voice playback is shared between the lines: starting one has to stop the other and make it
// touchable again. A line that plays has its touch switched off, so a further tap cannot start it
// anew.
TEST(ChatView, TappingASecondVoiceLineStopsTheFirstAndAPlayingLineIgnoresTaps) {
    Window w;
    ChatView* view = w.Open();
    w.Arrive(ChatWorld::Line(1, 77, "<type:Sound|7711|3>", true));
    w.Arrive(ChatWorld::Line(1, 78, "<type:Sound|7812|2>", true));
    auto* grid = view->Grid(0)->gameObject();
    ASSERT_EQ(grid->childCount(), 2);
    // The newest line is child 0, so the line that arrived second comes first in the grid.
    auto* second = grid->GetChild(0)->GetComponent<ChatOtherTemplateView>();
    auto* first = grid->GetChild(1)->GetComponent<ChatOtherTemplateView>();
    ASSERT_TRUE(first && second);
    // A voice line shows the bubble in place of the text label; the tag would otherwise be
    // readable as plain text.
    EXPECT_TRUE(first->SoundContainer()->activeSelf());
    EXPECT_FALSE(first->Text()->gameObject()->activeSelf());
    // Calls the handler directly with the line's own tag parameters. The number is the kind of
    // link, 3 for sound here, as 1, 2, 6 and 7 stand for the raid, red packet, password and notice
    // links in the other tests.
    first->ClickChatBtnView(3, first->StrArr());
    EXPECT_FALSE(first->touchEnabled);
    EXPECT_TRUE(first->Cartton()->Playing());
    second->ClickChatBtnView(3, second->StrArr());
    EXPECT_TRUE(first->touchEnabled);
    EXPECT_FALSE(first->Cartton()->Playing());
    EXPECT_TRUE(second->Cartton()->Playing());
    EXPECT_FALSE(second->touchEnabled);
}

// The system flag alone does not make a tag valid. The raid line has the flag but comes from
// player 77, so its link must not send anything, while the red packet line from sender 0 acts once
// the guide is over.
TEST(ChatView, APlayersTagsActOnlyWhenCheckableAndARedPacketWaitsForTheGuide) {
    Window w;
    ChatView* view = w.Open();
    P::ClientNoticeInfo packet;
    packet.set_id(5);
    packet.set_confid(0);
    packet.set_type(static_cast<P::eNoticeType>(1));
    packet.set_templateid(0);
    packet.set_hasitem(true);
    packet.set_wordsid(10161123);
    // The packet must be known before its line arrives. Without it the tag would render empty, the
    // line would be dropped and the grid would hold one child instead of two.
    w.chat->SetRedPacket({packet});
    w.Arrive(ChatWorld::Line(1, 0, "<type:2|5>", true));
    w.Arrive(ChatWorld::Line(1, 77, "Come <type:1|77|9>", true));  // a raid tag a player made up
    auto* grid = view->Grid(0)->gameObject();
    ASSERT_EQ(grid->childCount(), 2);
    auto* forged = grid->GetChild(0)->GetComponent<ChatOtherTemplateView>();
    auto* red = grid->GetChild(1)->GetComponent<ChatOtherTemplateView>();
    forged->ClickChatBtnView(1, forged->StrArr());
    EXPECT_TRUE(w.sent.empty());
    // HomeLinks is shared by the whole process, so its hook is put back when the test ends, also
    // when an assertion leaves it early.
    TestSupport::Restore keep(Zel::MainUI::HomeLinks::Get().inNewHand);
    Zel::MainUI::HomeLinks::Get().inNewHand = [] { return true; };
    red->ClickChatBtnView(2, red->StrArr());
    EXPECT_TRUE(w.sent.empty());
    // An empty hook counts as not being in the guide, so the same tap now asks for the packet.
    Zel::MainUI::HomeLinks::Get().inNewHand = nullptr;
    red->ClickChatBtnView(2, red->StrArr());
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetNoticeItem_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetNoticeItem_Req>()[0]->id(), 5u);
}

// Membership is looked up by the sender's id. JoinGuild names no members, so player 77 counts as
// one who has left and his line falls back to the member word.
TEST(ChatView, AGuildLineOfALeaverShowsTheMemberWordInBlackAndAnOwnWorldLineHidesTheNameButton) {
    Window w;
    w.JoinGuild();
    ChatView* view = w.Open();
    w.Arrive(ChatWorld::Line(3, 77, "bye"));
    w.Arrive(ChatWorld::Line(1, ChatWorld::Me, "mine"));
    w.Arrive(ChatWorld::Line(3, ChatWorld::Me, "mine too"));
    ASSERT_EQ(view->Grid(2)->gameObject()->childCount(), 2);
    ASSERT_EQ(view->Grid(0)->gameObject()->childCount(), 1);
    auto* guildLine =
        view->Grid(2)->gameObject()->GetChild(1)->GetComponent<Zel::Chat::View::ChatLineTemplate>();
    EXPECT_EQ(guildLine->TypeLabel()->text(), w.Word(14409104));
    EXPECT_EQ(guildLine->TypeLabel()->color().r, 0);
    // The name button depends on the channel as well as on the sender: the player's own line hides
    // it in the world tab and keeps it in the guild tab.
    EXPECT_FALSE(view->Grid(0)->gameObject()->GetChild(0)->Find("Btn_Name")->activeSelf());
    EXPECT_TRUE(view->Grid(2)->gameObject()->GetChild(0)->Find("Btn_Name")->activeSelf());
}

// The player's own lines read the nationality from the player state, so a later change shows on
// lines already in the list. Other players' lines take it from the message and must not move with
// it.
TEST(ChatView, AnOwnLinesFlagFollowsThePlayerAndAnotherPlayersLineKeepsItsOwn) {
    Window w;
    w.game->SetNational(1);
    ChatView* view = w.Open();
    // Line sets no nationality, so its message is copied and given 3 before it arrives.
    auto other = std::make_shared<P::ClientChatInfo>(*ChatWorld::Line(1, 77, "hello"));
    other->set_nationalid(3);
    w.Arrive(other);
    w.Arrive(ChatWorld::Line(1, ChatWorld::Me, "mine"));
    ASSERT_EQ(Window::Lines(view, 0), 2);
    // Gives null both when the line has no flag object and when that object lacks the component;
    // the assertions below catch either.
    auto flag = [&](int index) {
        Engine::SceneObject* line = view->Grid(0)->gameObject()->GetChild(index);
        Engine::SceneObject* o = line->Find("nationalSprite");
        return o ? o->GetComponent<Zel::PlayerInfoMsg::View::NationalSpriteTemp>() : nullptr;
    };
    auto* own = flag(0);  // the newest line first
    auto* others = flag(1);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(others, nullptr);
    EXPECT_EQ(own->nationalID, 1u);
    EXPECT_EQ(others->nationalID, 3u);
    // No frame is run after the change, so the flag has to follow the notification at once.
    w.game->SetNational(2);
    EXPECT_EQ(own->nationalID, 2u) << "the player's own line follows the player";
    EXPECT_EQ(others->nationalID, 3u) << "another player's line keeps the line's nationality";
}

// The loudspeaker of a voice bubble, by the frames of a manual clock: which of its three sprites show.
struct Indicator : Window {
    // A voice line is needed to reach the indicator, as it is part of the sound bubble of a chat
    // line. Null means that the row is not another player's line template.
    Zel::Chat::View::microphone::SoundCarttonView* Build() {
        ChatView* view = Open();
        Arrive(ChatWorld::Line(1, 77, "<type:Sound|7711|3>", true));
        auto* row = view->Grid(0)->gameObject()->GetChild(0)->GetComponent<ChatOtherTemplateView>();
        return row ? row->Cartton() : nullptr;
    }
    // One digit per sprite in the order s0, s1, s2, with 1 for shown. The text "110" thus means
    // the body and the first wave.
    static std::string Shown(Zel::Chat::View::microphone::SoundCarttonView* cartton) {
        std::string out;
        for (const char* name : {"s0", "s1", "s2"})
            out += cartton->gameObject()->Find(name)->activeSelf() ? '1' : '0';
        return out;
    }
    // Runs the clock on by `seconds` in frames of 10 ms.
    void Run(double seconds) { Step(0.01, static_cast<int>(seconds / 0.01 + 0.5)); }
};

// One cycle lasts 1.2 s: the first wave comes at 0.2 s, the second at 0.6 s, and at 1.2 s both are
// hidden again. So 1.45 s is 0.25 s into the second cycle and shows "110", and 1.85 s is 0.65 s
// into it and shows "111".
TEST(SoundCarttonView, TheWavesComeOneAfterTheOtherInALoopAndAStopShowsTheRestAtOnce) {
    Indicator w;
    auto* cartton = w.Build();
    ASSERT_NE(cartton, nullptr);
    EXPECT_EQ(Indicator::Shown(cartton), "111") << "at rest";
    cartton->PlayCartton();
    EXPECT_EQ(Indicator::Shown(cartton), "100");
    // The times below fall between the loop's steps at 0.2, 0.6 and 1.2 s.
    const std::pair<double, const char*> cycle[] = {
        {0.1, "100"}, {0.3, "110"}, {0.7, "111"}, {1.1, "111"}, {1.3, "100"}, {1.45, "110"}, {1.85, "111"},
    };
    double now = 0;
    for (const auto& [at, shown] : cycle) {
        // Runs only the time since the last check, as the clock goes on from there. Run rounds to
        // whole frames, so a difference that comes out a hair below 0.2 still gives 20 frames and
        // the error does not pile up.
        w.Run(at - now);
        now = at;
        EXPECT_EQ(Indicator::Shown(cartton), shown) << "at " << at << " s";
    }
    w.Run(0.6);  // 2.45 s: into the third cycle, both waves hidden again
    // Stopping here, with both waves hidden, makes the return to rest visible; at "111" a stop
    // that changed nothing would pass as well.
    ASSERT_EQ(Indicator::Shown(cartton), "100");
    cartton->StopCartton();
    EXPECT_EQ(Indicator::Shown(cartton), "111");
    // Longer than a whole cycle of 1.2 s. A step left over from the loop would have hidden the
    // waves by then or shown them out of turn.
    w.Run(1.5);
    EXPECT_EQ(Indicator::Shown(cartton), "111") << "a stopped loop stays stopped";
}

// A second start begins the loop anew instead of running a second loop out of step with the first.
TEST(SoundCarttonView, StartingAgainRestartsTheLoop) {
    Indicator w;
    auto* cartton = w.Build();
    ASSERT_NE(cartton, nullptr);
    cartton->PlayCartton();
    w.Run(0.5);
    // The loop is stopped midway with one wave shown, so that the restart has something to reset.
    ASSERT_EQ(Indicator::Shown(cartton), "110");
    cartton->PlayCartton();
    EXPECT_EQ(Indicator::Shown(cartton), "100");
    w.Run(0.15);  // 0.65 s: the first loop would have shown the second wave at 0.6 s
    EXPECT_EQ(Indicator::Shown(cartton), "100");
    // 0.25 s into the new loop, just past its first step at 0.2 s.
    w.Run(0.1);
    EXPECT_EQ(Indicator::Shown(cartton), "110");
    w.Run(0.4);  // 1.15 s: 0.65 s into the new loop
    EXPECT_EQ(Indicator::Shown(cartton), "111");
}

// Puts the main-screen strip directly under the root instead of opening it through the view
// manager, since it is a part of the main screen and not a window.
struct Strip : ChatWorld {
    // Lines added to the proxy before this call test the first fill, lines sent with Arrive after
    // it test the update. Null means that the layout or its component was not found.
    MainUIChatView* Build() {
        Engine::SceneObject* strip = Engine::Resources::Get().Instantiate(MainUIChatView::PATH, root);
        Step();
        return strip ? strip->GetComponent<MainUIChatView>() : nullptr;
    }
    // The strip uses the row template of the raid chat, so its rows are read through that class.
    // Null covers both a missing row and a row without the component.
    static TeamChatTempView* Row(MainUIChatView* strip, int index) {
        Engine::SceneObject* row = strip->Table()->GetChild(index);
        return row ? row->GetComponent<TeamChatTempView>() : nullptr;
    }
};

// The strip is filtered when it is built: of the four lines only the private one from 77 remains.
// Seven world lines then push it out, so w0 is the oldest left. The strip runs from old to new,
// the reverse of the window's grids.
TEST(MainUIChatView, ShowsTheLastSevenLinesButNoOwnPrivateTeamOrCrossGuildLine) {
    Strip s;
    s.chat->AddChatList(ChatWorld::Line(2, ChatWorld::Me, "my secret"));
    s.chat->AddChatList(ChatWorld::Line(4, 77, "team"));
    s.chat->AddChatList(ChatWorld::Line(6, 77, "cross guild"));
    s.chat->AddChatList(ChatWorld::Line(2, 77, "their secret"));
    MainUIChatView* strip = s.Build();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->ChatListInfo().size(), 1u);
    // These are the player's own lines too. They show because only the own private line is held
    // back, not all that the player wrote.
    for (int i = 0; i < 7; ++i) s.Arrive(ChatWorld::Line(1, ChatWorld::Me, "w" + std::to_string(i)));
    ASSERT_EQ(strip->ChatListInfo().size(), 7u);
    EXPECT_EQ(strip->ChatListInfo().front()->chattxt(), "w0");
    EXPECT_EQ(strip->Table()->childCount(), 7);
    // A row's text is the sender's name, a colon and the message. "Bea" is the default name of
    // ChatWorld::Line, whoever the sender id belongs to.
    EXPECT_EQ(Strip::Row(strip, 0)->Text(), "Bea:w0");
}

// The black list is applied in the world and the guild channel alike. The last line is a plain one
// from another sender, so that a strip that dropped everything would fail.
TEST(MainUIChatView, ABlackListedSendersLineAndASystemLineRenderedEmptyNeverShow) {
    Strip s;
    P::ClientFriendInfo black;
    black.set_charid(66);
    s.friends->m_blackList.push_back(black);
    MainUIChatView* strip = s.Build();
    ASSERT_NE(strip, nullptr);
    s.Arrive(ChatWorld::Line(1, 66, "blocked"));
    s.Arrive(ChatWorld::Line(3, 66, "blocked in the guild"));
    s.Arrive(ChatWorld::Line(1, 0, "<type:2|404>", true));  // a red packet this client does not hold
    s.Arrive(ChatWorld::Line(3, 77, "guild"));
    ASSERT_EQ(strip->ChatListInfo().size(), 1u);
    EXPECT_EQ(strip->ChatListInfo().front()->chattxt(), "guild");
    // The list and the rows are counted separately, as a dropped line could still leave an empty
    // row behind.
    EXPECT_EQ(strip->Table()->childCount(), 1);
}

// A voice line keeps the "Bea:" prefix as text and shows the message itself as a bubble, which
// therefore has to stand where the prefix ends.
TEST(MainUIChatView, AVoiceLineIsTheRaidRowsBubbleWithItsLengthNotTheTagText) {
    Strip s;
    MainUIChatView* strip = s.Build();
    ASSERT_NE(strip, nullptr);
    s.Arrive(ChatWorld::Line(1, 77, "<type:Sound|770001700000000|3>", true));
    s.Arrive(ChatWorld::Line(1, 77, "plain"));
    TeamChatTempView* voice = Strip::Row(strip, 0);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->Text(), "Bea:");
    EXPECT_EQ(voice->ChatSubType(), Zel::Game::EChatSubType::Sound);
    Engine::SceneObject* bubble = voice->gameObject()->Find("soundContainer");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(bubble->Find("labelSoundTime")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(TeamChatTempView::WordSeconds, "3"));
    // The bubble's first row is outlined, and the length sits 20 past its end.
    Engine::SceneObject* block = voice->gameObject()->Find("chatItemView");
    ASSERT_NE(block, nullptr);
    auto* rows = block->GetComponent<Zel::Chat::View::ChatItemView>();
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(rows->LabelCur().empty());
    Engine::UILabel* label = rows->LabelCur().front();
    EXPECT_EQ(label->effectStyle, Engine::UILabel::Effect::Outline8);
    // A width of 0 would let the position check below pass for a label that was not laid out at
    // all.
    ASSERT_GT(label->width(), 0);
    // The bubble's place depends on the measured width of the name, so the expected value is taken
    // from the label and not written as a number.
    EXPECT_FLOAT_EQ(bubble->localPosition().x, static_cast<float>(label->width()) + 20);
    EXPECT_FLOAT_EQ(bubble->localPosition().y, 10);
    // The next row is a copy of the same template: its bubble is hidden again.
    TeamChatTempView* text = Strip::Row(strip, 1);
    EXPECT_EQ(text->Text(), "Bea:plain");
    EXPECT_FALSE(text->gameObject()->Find("soundContainer")->activeSelf());
}

// A password line shows who sent it in front of its text; a link of a kind this client does not know leaves
// the row's text as it was.
TEST(MainUIChatView, APasswordLineNamesItsSenderAndAnUnknownLinkSetsNoText) {
    // Three lines differ in one point each: a password with a sender name, the same one without,
    // and a link of kind 9.
    Strip s;
    MainUIChatView* strip = s.Build();
    ASSERT_NE(strip, nullptr);
    s.Arrive(ChatWorld::Line(1, 77, "<type:6|4101|Bea>open sesame", true));
    // The sender name is empty here, but the tag still carries "Bea". The row shows the text
    // alone, so the prefix comes from the sender's field of the message and not from the tag.
    s.Arrive(ChatWorld::Line(1, 77, "<type:6|4101|Bea>open sesame", true, ""));
    s.Arrive(ChatWorld::Line(1, 77, "<type:9|1>from a newer server", true));
    TeamChatTempView* named = Strip::Row(strip, 0);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->ChatSubType(), Zel::Game::EChatSubType::SecretWord);
    EXPECT_EQ(named->Text(), "Bea:open sesame");
    EXPECT_EQ(Strip::Row(strip, 1)->Text(), "open sesame") << "without a sender name the text alone";
    TeamChatTempView* unknown = Strip::Row(strip, 2);
    // The unknown kind is kept as its plain number, which has no named value to compare with. The
    // row exists but has no text.
    EXPECT_EQ(static_cast<uint32_t>(unknown->ChatSubType()), 9u);
    EXPECT_EQ(unknown->Text(), "");
}

// The world starts the player at level 20, so the level is lowered to 1 to close the chat. The GM
// flag then opens it at the same level, which shows that the flag comes before the level check.
TEST(MainUIChatView, ATapBeforeTheChatOpensDoesNothingUnlessThePlayerIsAGM) {
    Strip s;
    MainUIChatView* strip = s.Build();
    s.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
    strip->OpenChatView();
    EXPECT_EQ(s.ui->Get(ChatView::PATH), nullptr);
    s.game->playerInfo()->isGM = true;
    strip->OpenChatView();
    EXPECT_NE(s.ui->Get(ChatView::PATH), nullptr);
}

// The window is opened through the function list and not with Open, which covers the link that the
// controller registers. The placeholder in the input is the one that sending turns into a real
// phrase.
TEST(ChatController, TheChatFunctionsOpenTheWindowAndTheQuickOneFillsTheRandomPhrase) {
    Window w;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::QuickChat, 1);
    w.Step();
    ChatView* view = ChatView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Input(0)->value(), w.Word(10161104));
    EXPECT_EQ(view->Quick(0)->ranMsg(), w.Word(10161104));
}

// Follows a password through both ends: what the player typed goes out wrapped in a link, and the
// very text that was sent is then received as another player's line and tapped. A change to one
// side of the tag format breaks the other half of the test.
TEST(ChatView, AWorldTextEqualToARunningPasswordGoesOutAsASecretWordLineThatOpensTheActivity) {
    Window w;
    // ChatWorld does not add the activity proxy, so the test that needs passwords adds it itself,
    // before the state is set.
    auto* activity = w.root->AddComponent<Zel::Activity::Model::ActivityProxy>();
    P::PassWordState state;
    state.set_id(4101);
    state.set_state(0);
    activity->updatePasswordStates({state});
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);  // the checks are skipped for it
    ChatView* view = w.Open();
    w.Send(view, w.Word(10161106));
    auto sent = w.Sent<P::CLIENT2LOBBY_ChatInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->issystem());
    // A search with rfind from position 0 tests whether the text begins with the tag. The rest of
    // the tag is left open, as it holds more parameters.
    EXPECT_EQ(sent[0]->chattxt().rfind("<type:6|4101|", 0), 0u) << sent[0]->chattxt();
    // The visible link is appended after the text, with the colour and underline codes of the
    // label.
    EXPECT_NE(sent[0]->chattxt().find("  [ee5563][u]Go[/u][-]"), std::string::npos);

    // Another player's line of that phrase acts: the password reply is asked for and the page prefilled.
    w.Arrive(ChatWorld::Line(1, 77, sent[0]->chattxt(), true));
    auto* line = view->Grid(0)->gameObject()->GetChild(0)->GetComponent<ChatOtherTemplateView>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->chatSubType, Zel::Game::EChatSubType::SecretWord);
    // The line carries the id from the tag, so the tap asks for password 4101 and also leaves that
    // id for the activity page to fill in.
    line->ClickChatBtnView(6, line->StrArr());
    auto act = w.Sent<P::CLIENT2LOBBY_ChatPasswordAct_Req>();
    ASSERT_EQ(act.size(), 1u);
    EXPECT_EQ(act[0]->passwordid(), 4101u);
    EXPECT_EQ(activity->fill_input_pwdid, 4101u);
    // A made-up password id of a player does nothing.
    w.Arrive(ChatWorld::Line(1, 77, "<type:6|999|X>hi", true));
    auto* forged = view->Grid(0)->gameObject()->GetChild(0)->GetComponent<ChatOtherTemplateView>();
    forged->ClickChatBtnView(6, forged->StrArr());
    // The count is still 1 from the tap above. The id 999 is not among the states given to the
    // activity proxy, so the forged line sends no request.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ChatPasswordAct_Req>().size(), 1u);
}

// A notice's parameters decide whether its link acts. Without any the tap is dropped, with one it
// opens the function that belongs to the task.
TEST(ChatView, ANoticeLineOpensTheFeatureOfItsTaskAndATapWithoutParametersIsIgnored) {
    Window w;
    std::vector<uint64_t> opened;
    // Replaces the real window by a recorder, so the test sees that the function was opened and
    // with which value, without needing that window.
    w.game->RegisterFunctionWindow(Zel::Game::FunctionType::Explore,
                                   [&](uint64_t v) { opened.push_back(v); });
    ChatView* view = w.Open();
    P::LOBBY2CLIENT_NoticeByTask_Ntf notice;
    notice.set_noticeid(1);
    notice.set_charname("Ann");
    notice.set_tasktype(173);
    // The notice is used twice, first without and then with a parameter. The first line ends up as
    // child 1, since the second is put before it.
    w.chat->SetNoticeTask(notice);  // no parameters
    notice.add_params(1);
    w.chat->SetNoticeTask(notice);
    auto* grid = view->Grid(0)->gameObject();
    ASSERT_EQ(grid->childCount(), 2);
    auto* bare = grid->GetChild(1)->GetComponent<ChatOtherTemplateView>();
    auto* full = grid->GetChild(0)->GetComponent<ChatOtherTemplateView>();
    bare->ClickChatBtnView(7, bare->StrArr());
    EXPECT_TRUE(opened.empty());
    full->ClickChatBtnView(7, full->StrArr());
    // The feature opens with the value 0, not with the notice's parameter 1.
    EXPECT_EQ(opened, (std::vector<uint64_t>{0}));
    EXPECT_EQ(full->TypeLabel()->text(), w.Word(10020020));
}

// A task notice of function 99 names a personal seven-day event by its key; the window of that event opens,
// on its position among the events open to the player, and only while function 99 is open.
TEST(ChatView, ASevenDayTaskNoticeOpensThePersonalEventItNames) {
    using Zel::SevendaysAward::View::SevendaysAwardView;
    using Zel::SevendaysAward::View::SevenDayType;
    // Needs a notice bound to function 99, event windows that are known in seconds, and the
    // seven-day components, none of which the basic world provides in this form. All are set up
    // before the chat window opens.
    Window w;
    auto notices = std::make_shared<ZelTest::MemoryProvider>();
    notices->Put("config/noticenew", "Id,Words,Functionid,Chatshow,Noticeshow,PRI\n9,10161120,99,1,0,1\n");
    Engine::Resources::Get().AddProvider(notices);
    // Tables that were already read are dropped, so the next lookup takes the notice table from
    // the provider just added.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Zel::SevendaysAward::RegisterSevendaysComponents();
    Zel::SevendaysAward::AddSevendaysComponents(w.root);
    auto* seven = Zel::SevendaysAward::Model::SevendaysAwardProxy::Instance();
    ASSERT_NE(seven, nullptr);
    // A fixed server time serves both the clock and the player's creation time, so the player's
    // age in the test does not depend on the real date.
    constexpr uint32_t Now = 1'800'000'000;
    w.game->SetServerTime(Now);
    auto windows = Zel::Game::GameData::Parse("SingleSevenDayActiveTime,1:0:100;2:200:300;3:0:900000\n");
    // Only the two seven-day fields are taken from the parsed text. Replacing the whole data would
    // lose the other settings that the client reads.
    auto& data = Zel::Game::GameData::GetGameData();
    data.SingleSevenDayActiveTime = windows->SingleSevenDayActiveTime;
    data.SingleSevenDayItemIndex = windows->SingleSevenDayItemIndex;
    // The player is 250 s old. Window 1 (0 to 100) is over, window 2 (200 to 300) and window 3 (0
    // to 900000) are running, which gives the list {2, 3}.
    w.game->playerInfo()->createTimeToSevenDay = Now - 250;
    seven->OpenServerTime(0);
    ASSERT_EQ(seven->GetIndividualityList(), (std::vector<int32_t>{2, 3}));
    ChatView* chatView = w.Open();
    ASSERT_NE(chatView, nullptr);

    // The kind follows the position in the open list and not the event's number: event 2 is first
    // in {2, 3} and gives IndividualityOne, event 3 is second and gives IndividualityTwo. For
    // cases that open nothing the kind is not read.
    struct Case {
        uint32_t event;
        uint32_t level;  // function 99 opens at level 1
        bool opens;
        SevenDayType kind;
    };
    const Case cases[] = {
        {2, 20, true, SevenDayType::IndividualityOne},
        {3, 20, true, SevenDayType::IndividualityTwo},
        {1, 20, false, {}},  // its window is over: not in the open list
        {3, 0, false, {}},   // function 99 is not open
    };
    for (const Case& c : cases) {
        // Function 99 is checked at the tap, so the level is set anew for each case; the last one
        // drops below level 1 for an event that would otherwise open.
        w.game->SetBaseRes(Zel::Game::EBaseResType::Level, c.level);
        P::LOBBY2CLIENT_NoticeByTask_Ntf notice;
        notice.set_noticeid(9);
        notice.set_charname("Ann");
        notice.set_tasktype(40);
        // The parameter is the key of the event. It has to be looked up in the open list before it
        // can select a page.
        notice.add_params(c.event);
        w.chat->SetNoticeTask(notice);
        w.Step();
        auto* line = chatView->Grid(0)->gameObject()->GetChild(0)->GetComponent<ChatOtherTemplateView>();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->chatSubType, Zel::Game::EChatSubType::NoticeTask);
        line->ClickChatBtnView(7, line->StrArr());
        w.Step();
        auto* window = w.ui->Get<SevendaysAwardView>(SevendaysAwardView::PATH);
        // Compares presence with the expectation in both directions, so a window that opens when
        // it should stay shut fails too.
        EXPECT_EQ(window != nullptr, c.opens) << c.event << " at level " << c.level;
        if (window && c.opens) {
            EXPECT_EQ(window->viewType, c.kind) << c.event;
        }
        // Closes the window and runs a frame before the next case, as a window left over from this
        // one would make a refused tap look accepted.
        w.ui->Close(SevendaysAwardView::PATH);
        w.Step();
    }
    // The provider is registered for the whole process, and later tests must read the real notice
    // table. The world is destroyed after this and clears the cached tables with it.
    Engine::Resources::Get().RemoveProvider(notices.get());
}

}  // namespace
