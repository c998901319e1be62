// The mail window: the list, opening a mail, taking its attachments, deleting, closing the panel, read-all
// and the contact button.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/device/BridgeHost.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/GetAwardView.h"
#include "social/mail/MailBtnView.h"
#include "social/mail/MailContentView.h"
#include "social/mail/MailRewardItemView.h"
#include "social/mail/MailView.h"
#include "tests/social/mail/MailWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace MailTest;
using Zel::Mail::View::MailBtnView;
using Zel::Mail::View::MailContentView;
using Zel::Mail::View::MailView;

constexpr const char* kPath = MailView::m_strPrefabPath;

// Steps the world once after opening, so the tests look at the window after a frame has run.
MailView* Open(MailWorld& w) {
    auto* view = w.ui->Open<MailView>(kPath);
    w.Step();
    return view;
}

std::string Text(MailWorld& w, const std::string& path) {
    Engine::SceneObject* o = w.In(kPath, path);
    auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return l ? l->text() : "<none>";
}

// Reads the node's own flag, not that of its parents; a missing node counts as closed.
bool PanelOpen(MailWorld& w) {
    Engine::SceneObject* o = w.In(kPath, "core/mailContent");
    return o && o->activeSelf();
}

// Needs the window to be open with its layout loaded, since the node is used without a null check.
bool ListShown(MailWorld& w) {
    return w.In(kPath, "core/listWin")->activeSelf();
}

// Gives null for an id without a row. The pointer is borrowed from the view's map, so look the row
// up again after the list has changed.
MailBtnView* Row(MailView* view, uint64_t id) {
    auto it = view->Rows().find(id);
    return it == view->Rows().end() ? nullptr : it->second.get();
}

TEST(MailView, AnEmptyMailboxSaysSoAndReadAllSendsNothing) {
    MailWorld w;
    MailView* view = Open(w);
    EXPECT_TRUE(w.In(kPath, "core/listWin/noMail")->activeSelf());
    EXPECT_EQ(Text(w, "core/listWin/noMail"), "No mail");
    view->ClickReadAllMailBtn();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ReadMailAll_Req>().empty());
}

// Follows one mail through both uses of the same button. Each step needs the server: the click
// only sends a request, and the count, the label and the rows change when the reply is delivered.
TEST(MailView, AMailWithAttachmentsIsTakenThenDeletedAndTheDotFollows) {
    MailWorld w;
    // The reward pop-up expected after the take reply belongs to these two components, which this
    // test adds to the root itself.
    w.root->AddComponent<Zel::GetAward::Model::GetAwardProxy>();
    w.root->AddComponent<Zel::GetAward::Controller::GetAwardController>();
    // Three kinds of attachment: type 1 is a resource, type 2 an item and type 5 a title. Mail 7
    // is unread and so sorts first, which makes it the row mail0.
    w.List({MailWorld::Mail(7, false, 100, {{1, 103, 500}, {2, 5001, 2}, {5, 1, 1}}, "Welcome"),
            MailWorld::Mail(8, true, 50)});
    MailView* view = Open(w);
    EXPECT_EQ(view->Rows().size(), 2u);
    EXPECT_EQ(Text(w, "core/listWin/scrollView/grid/mail0/stat"), "Attachments");
    EXPECT_TRUE(w.In(kPath, "core/listWin/scrollView/grid/mail0/newMail")->activeSelf());
    view->ClickMail(Row(view, 7));
    EXPECT_TRUE(PanelOpen(w));
    EXPECT_FALSE(ListShown(w));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ReadMail_Req>().empty());  // opening takes nothing
    EXPECT_EQ(Text(w, "core/mailContent/btnGet/Label"), "Take");
    // The resource shows among the resources, the item among the items, the title in neither.
    MailContentView* panel = view->Content();
    Engine::SceneObject* table = w.In(kPath, "core/mailContent/scrollView/table");
    // Stops the test here if the count is off, because the lines below index the children: 0 is
    // the text, 1 the resources, 2 the items.
    ASSERT_EQ(table->children().size(), 3u);
    EXPECT_EQ(table->children()[1]->GetComponent<Zel::Mail::View::MailContentResTemplate>()->Shown(), 1u);
    EXPECT_EQ(table->children()[2]->GetComponent<Zel::Mail::View::MailContentItemTemplate>()->Shown(), 1u);
    EXPECT_EQ(table->children()[0]->Find("title")->GetComponent<Engine::UILabel>()->text(), "Text");
    view->ClickOKMailInfo(panel->info);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ReadMail_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ReadMail_Req>()[0]->instanceid(), 7u);
    // Sending the request alone marks nothing as read: the count is still 1 and the pop-up still
    // closed until the reply comes.
    EXPECT_EQ(w.box->UnReadMailNum(), 1);
    EXPECT_FALSE(w.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath));
    w.ReadReply(7, 0, {{2, 5001, 2}});
    EXPECT_TRUE(w.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath));  // the reward pop-up
    EXPECT_EQ(w.box->UnReadMailNum(), 0);
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(Zel::UI::Reminder::MailProxy::unReadMailNum), 0);
    EXPECT_EQ(Text(w, "core/mailContent/btnGet/Label"), "Delete");
    EXPECT_TRUE(ListShown(w));
    // The same call as before now sends a delete request, because the reply has marked the mail as
    // read.
    view->ClickOKMailInfo(panel->info);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_DelMail_Req>().size(), 1u);
    P::LOBBY2CLIENT_DelMail_Ret del;
    del.set_ret(0);
    del.add_instanceid(7);
    w.Deliver(P::LOBBY2CLIENT_DELMAIL_RET, del);
    // The panel closes and the row goes on the server's agreement to the deletion; mail 8 is the
    // row left.
    EXPECT_FALSE(PanelOpen(w));
    EXPECT_EQ(view->Rows().size(), 1u);
}

TEST(MailView, AMailWithoutAttachmentsIsReadByOpeningAndItsPanelClosesEvenWhileTheReadFails) {
    MailWorld w;
    w.List({MailWorld::Mail(3, false, 100)});
    MailView* view = Open(w);
    view->ClickMail(Row(view, 3));
    // With nothing to take, opening the mail sends the read request at once, unlike a mail with
    // attachments.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ReadMail_Req>().size(), 1u);
    w.ReadReply(3, 10120056);  // refused
    EXPECT_TRUE(PanelOpen(w));
    // The refusal left the mail unread, so closing asks again: one request from opening and one
    // from closing make the 2 below. The panel closes without waiting for an answer.
    view->ClickCloseMailInfo(view->Content()->info);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ReadMail_Req>().size(), 2u);  // tried once more
    EXPECT_FALSE(PanelOpen(w));
    EXPECT_TRUE(ListShown(w));
    EXPECT_EQ(w.box->UnReadMailNum(), 1);
    // Its later success marks the row read.
    w.ReadReply(3);
    EXPECT_FALSE(w.In(kPath, "core/listWin/scrollView/grid/mail0/newMail")->activeSelf());
    // The only mail held is read by now, yet the request is sent; with an empty mailbox nothing
    // goes out.
    view->ClickReadAllMailBtn();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ReadMailAll_Req>().size(), 1u);
}

TEST(MailView, TheRowIconTakesTheMailSettingOnlyInItsThreePartForm) {
    MailWorld w;
    w.List({MailWorld::Mail(3, false, 100)});
    Open(w);
    // The content's setting has three parts: the icon shows its sprite.
    Engine::SceneObject* icon = w.In(kPath, "core/listWin/scrollView/grid/mail0/iconRoot");
    ASSERT_FALSE(icon->children().empty());
    // Split at the colons, the setting gives "item", "icon_mail" and "3", the three parts the icon
    // needs.
    EXPECT_EQ(Zel::Game::GameData::GetGameData().emaliIcon, "item:icon_mail:3");
    // Only the year is compared, so the hour that the server's zone adds to the epoch plays no
    // part.
    EXPECT_EQ(MailBtnView::TimeText(0).substr(0, 4), "1970");
}

// The list's words, the contact button only while its function is open, and a row's time in the server's
// zone as plain numbers.
TEST(MailView, TheListsWordsTheContactButtonByItsFunctionAndTheRowsTime) {
    MailWorld w;
    // Set before the list and the window are made, so that the row's time is written in this zone.
    w.game->ServerTimezone(8);
    const uint32_t newYear = 1767225600;  // 2026-01-01 00:00 UTC
    // The mail is dated 03:05 UTC; eight hours on, that is 11:05. The row shows it as "11:5",
    // since neither the month, the day nor the minute is padded with a zero.
    w.List({MailWorld::Mail(3, true, newYear + 3 * 3600 + 5 * 60)});
    MailView* view = Open(w);
    EXPECT_EQ(Text(w, "core/listWin/btnReadAll/Label"), w.Word(MailView::WordReadAll));
    EXPECT_EQ(Text(w, "core/listWin/title"), w.Word(MailView::WordTitle));
    EXPECT_TRUE(w.In(kPath, "core/listWin/btnGM")->activeSelf());
    EXPECT_EQ(Text(w, "core/listWin/btnGM/Label"), w.Word(MailView::WordContact));
    EXPECT_EQ(Text(w, "core/listWin/scrollView/grid/mail0/time"), "2026-1-1 11:5");
    EXPECT_EQ(Text(w, "core/listWin/scrollView/grid/mail0/title"), "Subject");
    EXPECT_EQ(Text(w, "core/listWin/scrollView/grid/mail0/from"), "Council");
    // A read mail offers its button instead of the status.
    EXPECT_TRUE(w.In(kPath, "core/listWin/scrollView/grid/mail0/operBtn")->activeSelf());
    EXPECT_FALSE(w.In(kPath, "core/listWin/scrollView/grid/mail0/stat")->activeSelf());
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 0);  // the contact opens at level 1
    // Fills the list window again by hand, so that the button is judged by the new level 0, which
    // is below the 1 it needs.
    view->InitMailListWin();
    EXPECT_FALSE(w.In(kPath, "core/listWin/btnGM")->activeSelf());
}

// A mail setting of two parts leaves the icon of a mail without attachments as it was.
TEST(MailView, AMailIconSettingOfTwoPartsLeavesTheIconUnset) {
    struct Case {
        const char* setting;
        const char* sprite;  // the icon's sprite after the fill
    };
    // Cut at the colons, the settings have three, two and four parts. Only the first gives a
    // sprite, so a part too many is turned down just like a part too few.
    for (const Case& c :
         {Case{"EmailIcon,item:icon_mail:3\n", "icon_mail"}, Case{"EmailIcon,item:icon_mail\n", ""},
          Case{"EmailIcon,item:icon_mail:3:4\n", ""}}) {
        MailWorld w;
        // The setting must be in place before the window opens, because the row's icon is filled
        // from it then.
        Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse(c.setting));
        w.List({MailWorld::Mail(3, false, 100)});
        Open(w);
        Engine::SceneObject* root = w.In(kPath, "core/listWin/scrollView/grid/mail0/iconRoot");
        ASSERT_NE(root, nullptr) << c.setting;
        auto* icon = root->GetComponentInChildren<Zel::UI::GameResBigView>(true);
        ASSERT_NE(icon, nullptr) << c.setting;
        ASSERT_NE(icon->icon, nullptr) << c.setting;
        EXPECT_EQ(icon->icon->spriteName(), c.sprite) << c.setting;
        // The game data is shared by the whole process, so the parsed setting is taken out before
        // the next case builds its own world.
        Zel::Game::GameData::SetGameData(nullptr);
    }
}

TEST(MailView, TheContactButtonCallsThePlatform) {
    MailWorld w;
    MailView* view = Open(w);
    // The bridge host is a singleton that keeps its calls; emptied here, it holds only what the
    // click below adds.
    Engine::BridgeHost::Get().ClearCalls();
    view->ClickContactGM();
    ASSERT_EQ(Engine::BridgeHost::Get().calls().size(), 1u);
    EXPECT_EQ(Engine::BridgeHost::Get().calls()[0].args.at(1), "ContactGM");
}

TEST(MailView, ARewardCellTapOpensNothingAndATapWithoutACellIsLogged) {
    MailWorld w;
    MailView* view = Open(w);
    {
        ZelTest::LogCapture log;
        // Sent without an argument, the message reaches the handler with no cell. The true result
        // shows that a handler was found, so the tap is refused inside it and not lost on the way.
        EXPECT_TRUE(view->gameObject()->SendMessage("ClickRewardItem"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Click reward item failed: null box colliderBox."));
    }
    Engine::SceneObject* cell = Engine::SceneObject::Create("cell", view->gameObject());
    // A fresh capture: the first one ended with its block, so the line it saw cannot be mistaken
    // for one from this tap.
    ZelTest::LogCapture log;
    view->ClickRewardItem(cell->AddComponent<Zel::Mail::View::MailRewardItemView>());
    EXPECT_FALSE(log.Contains("Click reward item failed"));
    EXPECT_FALSE(PanelOpen(w));
    EXPECT_TRUE(ListShown(w));
}

// The attachment cells find their atlases in the folders every atlas of the interface comes from.
TEST(MailView, TheAttachmentCellsTakeTheirAtlasesFromTheInterfaceFolders) {
    MailWorld w;
    // Adds the provider on construction and removes it on destruction, so the shared resource list
    // is restored even when an ASSERT leaves the test early. Declared after the world, it also
    // goes before it.
    struct Atlases {
        std::shared_ptr<ZelTest::MemoryProvider> memory = std::make_shared<ZelTest::MemoryProvider>();
        Atlases() { Engine::Resources::Get().AddProvider(memory); }
        ~Atlases() { Engine::Resources::Get().RemoveProvider(memory.get()); }
    } atlases;
    atlases.memory->Put(std::string("uiatlas/") + Zel::UI::GameResUtil::BASE_RES_ATLAS,
                        "<atlas><sprite name=\"res_104\" width=\"30\" height=\"30\"/></atlas>", ".xml");
    // The money cell is given just a sprite name and a number, so the atlas has to be found by the
    // cell itself; only this atlas in memory holds "coin".
    atlases.memory->Put("uiatlas/item_6", "<atlas><sprite name=\"coin\" width=\"30\" height=\"30\"/></atlas>",
                        ".xml");
    Engine::SceneObject* root = Engine::SceneObject::Create("cells", nullptr);
    // Builds the least a reward cell needs: children named "icon" and "count" with their sprite
    // and label. They must exist before the cell is given its value, and the checks below find
    // them by the same names.
    auto cell = [root](const char* name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name, root);
        Engine::SceneObject::Create("icon", o)->AddComponent<Engine::UISprite>();
        Engine::SceneObject::Create("count", o)->AddComponent<Engine::UILabel>();
        return o;
    };
    Engine::SceneObject* item = cell("item");
    item->AddComponent<Zel::Mail::View::MailRewardItemView>()->SetTempletValue(
        Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 20));
    Engine::SceneObject* money = cell("money");
    money->AddComponent<Zel::Mail::View::MailRewardMoneyView>()->SetTempletValue("coin", 7);
    // The two cells write their number differently: 20 is shown plain on the item cell, while 7 on
    // the money cell becomes "x7".
    const struct {
        Engine::SceneObject* cell;
        std::string atlas, sprite, count;
    } cases[] = {{item, Zel::UI::GameResUtil::BASE_RES_ATLAS, "res_104", "20"},
                 {money, "item_6", "coin", "x7"}};
    for (const auto& c : cases) {
        auto* icon = c.cell->Find("icon")->GetComponent<Engine::UISprite>();
        EXPECT_EQ(icon->spriteName(), c.sprite) << c.cell->name();
        ASSERT_NE(icon->atlas(), nullptr) << c.cell->name();
        EXPECT_EQ(icon->atlas()->name(), c.atlas) << c.cell->name();
        EXPECT_EQ(c.cell->Find("count")->GetComponent<Engine::UILabel>()->text(), c.count) << c.cell->name();
    }
    // The root was created without a parent, so the test destroys it itself, and the cells under
    // it go too.
    Engine::SceneObject::Destroy(root);
}

// The window is already open on an empty mailbox when the notice arrives; the row must appear and
// the "no mail" text vanish without opening the window again.
TEST(MailView, ANewMailRebuildsTheList) {
    MailWorld w;
    MailView* view = Open(w);
    P::LOBBY2CLIENT_NewMail_Ntf ntf;
    *ntf.mutable_newmail() = MailWorld::Mail(11, false, 5);
    w.Deliver(P::LOBBY2CLIENT_NEW_MAIL_NTF, ntf);
    EXPECT_EQ(view->Rows().size(), 1u);
    EXPECT_FALSE(w.In(kPath, "core/listWin/noMail")->activeSelf());
}

}  // namespace
