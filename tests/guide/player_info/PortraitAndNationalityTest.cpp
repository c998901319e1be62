// The portrait window, the nationality list and its confirm window, and the profile's own flag.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "game/GameData.h"
#include "game/NationalData.h"
#include "guide/player_info/ChangePhotoView.h"
#include "guide/player_info/ConfirmNationalView.h"
#include "guide/player_info/NationalTemplate.h"
#include "guide/player_info/PlayerInfoView.h"
#include "guide/player_info/PlayerPhotoTemplate.h"
#include "guide/player_info/RegisterPlayerInfoComponents.h"
#include "guide/player_info/SelectNationalView.h"
#include "hero/model/HeroResSources.h"
#include "protocol/proto/social.pb.h"
#include "tests/guide/task/TaskWorld.h"
#include "ui/component/GameResUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using namespace TaskTest;
using Zel::PlayerInfoMsg::View::ChangePhotoView;
using Zel::PlayerInfoMsg::View::ConfirmNationalView;
using Zel::PlayerInfoMsg::View::NationalSpriteTemp;
using Zel::PlayerInfoMsg::View::NationalTemplate;
using Zel::PlayerInfoMsg::View::PlayerInfoView;
using Zel::PlayerInfoMsg::View::PlayerPhotoTemplate;
using Zel::PlayerInfoMsg::View::SelectNationalView;

// The order column differs from the id order on purpose: sorted by it, the ids run 2, 3, 1, so a
// list left in table or id order fails.
constexpr const char* kNations =
    "ID,order,Icon,CollectiveDrawings\n1,3,flag_a,flags\n2,1,flag_b,flags\n3,2,flag_c,flags\n";

// A task world with the player-info windows, the nationality table and its atlas.
struct ProfileWorld : TaskWorld {
    // Stores the tables and atlases in memory and then clears the config caches, in that order, so
    // the next read sees these texts. The flags atlas has no entry for flag_c; the test that uses
    // this flag compares the sprite's name and not a drawn picture.
    ProfileWorld() {
        Zel::PlayerInfoMsg::RegisterPlayerInfoComponents();
        memory->Put("config/playernationality", kNations);
        memory->Put("uiatlas/flags", "<atlas><sprite name=\"flag_a\"/><sprite name=\"flag_b\"/></atlas>",
                    ".xml");
        memory->Put("uiatlas/hero_1", "<atlas><sprite name=\"face\"/></atlas>", ".xml");
        memory->Put("uiatlas/hero_2", "<atlas><sprite name=\"face\"/></atlas>", ".xml");
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    // The hero picture source is not held by this world, so it is cleared here to keep it from
    // reaching the next test.
    ~ProfileWorld() { Zel::UI::GameResUtil::SetSource(Zel::Game::EGameResType::HERO, nullptr); }

    // Opens a window and runs two frames, so it is set up before the test reads or taps it. The
    // pointer comes from Open, before those frames; tests check it for null.
    template <class T>
    T* OpenWindow(const std::string& path) {
        T* view = ui->Open<T>(path);
        Step();
        Step();
        return view;
    }
    // Owned heroes by template id, one instance each.
    void Own(const std::vector<uint32_t>& templates) {
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        uint64_t guid = 1;
        for (uint32_t id : templates) {
            P::ClientHeroInfo* h = bag.Add();
            h->set_templateid(id);
            // Every hero gets its own instance id, starting at 1, so a template listed twice makes
            // two distinct heroes and not one record repeated.
            h->set_instanceid(guid++);
            h->set_level(1);
        }
        Zel::Hero::Model::HeroProxy::instance->InitHeroList(bag);
    }
    void Hold(uint32_t item, uint32_t count) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> records;
        P::ItemInfo* r = records.Add();
        r->set_templateid(item);
        r->set_totalnum(count);
        Zel::Item::Model::ItemProxy::Instance()->AddItem(records);
    }
    // Makes a global table whose single row is the cost, so settings a test made earlier do not
    // remain in the parsed text. The cell reads kind:id:count, as in 2:5001:3 for three of item
    // 5001.
    void Cost(const std::string& cell) {
        Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse("ChangeNationalCost," + cell + "\n"));
    }
    // Sets the id even when it is 0. A reply in which the field is absent has to be built by hand,
    // as the last test does.
    void NationalReply(uint32_t ret, uint32_t id) {
        P::LOBBY2CLIENT_UpdateNational_Ret msg;
        msg.set_ret(ret);
        msg.set_nationalid(id);
        Deliver(P::LOBBY2CLIENT_UPDATENATIONAL_RET, msg);
    }
};

// Keeps the order of the view's items, so comparing the result checks the sorting as well as the
// contents.
std::vector<uint32_t> PhotoIds(const ChangePhotoView* view) {
    std::vector<uint32_t> ids;
    for (const PlayerPhotoTemplate* item : view->Items()) ids.push_back(item->m_photoId);
    return ids;
}

TEST(ChangePhotoView, OwnedTeamHeroesOnceEachHighestBaseStarFirstUntilAMissingAtlas) {
    // Columns: the hero table, the owned templates, the portraits in order.
    struct Case {
        const char* name;
        const char* heroes;
        // In the first case 102 has star 5, 104 star 4 and 101 star 3; 103 is not shown in teams,
        // 105 is not owned, and the second 104 adds nothing. In the second, 106 and 104 tie at
        // star 4 and 106 must come first: its missing atlas then cuts off 104 and 101 and leaves
        // 102 alone. In the third, the hero without an icon sorts first, so nothing is left.
        std::vector<uint32_t> owned, expected;
    } cases[] = {
        {"two of one template give one portrait; a row not shown in teams gives none",
         "HeroID,NameUIWordsID,BaseStar,IconAtlas,Icon,IsShowInTeam\n"
         "101,1,3,hero_1,face,1\n102,1,5,hero_2,face,1\n103,1,4,hero_1,face,0\n104,1,4,hero_1,face,1\n"
         "105,1,5,hero_1,face,1\n",
         {101, 102, 103, 104, 104},
         {102, 104, 101}},
        {"a row without its atlas ends the list",
         "HeroID,NameUIWordsID,BaseStar,IconAtlas,Icon,IsShowInTeam\n"
         "101,1,3,hero_1,face,1\n102,1,5,hero_2,face,1\n106,1,4,nosuch,face,1\n104,1,4,hero_1,face,1\n",
         {101, 102, 104, 106},
         {102}},
        {"a row without its icon ends the list",
         "HeroID,NameUIWordsID,BaseStar,IconAtlas,Icon,IsShowInTeam\n"
         "101,1,3,hero_1,face,1\n102,1,5,hero_2,,1\n",
         {101, 102},
         {}},
        {"no hero: no portrait",
         "HeroID,NameUIWordsID,BaseStar,IconAtlas,Icon,IsShowInTeam\n101,1,3,hero_1,face,1\n",
         {},
         {}},
    };
    for (const Case& c : cases) {
        ProfileWorld w;
        w.memory->Put("config/hero", c.heroes);
        // The base world has already cleared the caches once, but the hero table has changed
        // since; the heroes are created after this so that they meet the new rows.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.Own(c.owned);
        ChangePhotoView* view = w.OpenWindow<ChangePhotoView>(ChangePhotoView::PATH);
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_EQ(PhotoIds(view), c.expected) << c.name;
        EXPECT_EQ(w.Text(ChangePhotoView::PATH, "core/m_titleLabel"), TaskWorld::Word(133900022)) << c.name;
        for (const PlayerPhotoTemplate* item : view->Items()) {
            // The depth goes with the atlas and not with the place in the list: 102 comes first
            // and still gets 22, even in the case where it is the only portrait.
            EXPECT_EQ(item->m_photoSprite->depth(), item->m_photoId == 102 ? 22 : 21)
                << c.name << ": the second hero atlas draws one higher";
        }
    }
}

TEST(ChangePhotoView, ATapAsksForThePortraitAndTheReplySetsItAndTheProfile) {
    ProfileWorld w;
    // The second icon has a name of its own, so the profile check can tell the new portrait from
    // the old. It is not in the hero_2 atlas, yet the portrait is still listed and can be tapped;
    // what ends the list is an empty icon, not an unknown one.
    w.memory->Put("config/hero",
                  "HeroID,NameUIWordsID,BaseStar,IconAtlas,Icon,IsShowInTeam\n101,1,3,hero_1,face,1\n"
                  "102,1,5,hero_2,face2,1\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Zel::Hero::Model::InstallHeroResSources();
    // A failed ASSERT returns from the test early, so the sources are removed by a destructor.
    // Being declared after the world, it runs before the world is torn down.
    struct Uninstall {
        ~Uninstall() { Zel::Hero::Model::RemoveHeroResSources(); }
    } uninstall;
    w.Own({101, 102});
    w.game->SetBaseRes(EBaseResType::AvatarId, 101);
    // The profile is opened first and stays open underneath, so the redraw after the reply can be
    // seen on a window that was already showing 101.
    w.OpenWindow<PlayerInfoView>(PlayerInfoView::PATH);
    ASSERT_NE(w.OpenWindow<ChangePhotoView>(ChangePhotoView::PATH), nullptr);
    ASSERT_TRUE(w.Tap(ChangePhotoView::PATH, "core/m_scrollView/m_grid/photo102"));
    const auto sent = w.Sent<P::CLIENT2LOBBY_ChangePhotoReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->newphoto(), 102u);
    EXPECT_EQ(w.game->GetBaseRes(EBaseResType::AvatarId), 101u) << "nothing changes before the reply";

    P::LOBBY2CLIENT_ChangePhotoRet refused;
    // The result code doubles as the id of the word shown, so a non-zero code is both the refusal
    // and its message.
    refused.set_ret(10220051);
    w.Deliver(P::LOBBY2CLIENT_CHANGEPHOTO_RET, refused);
    EXPECT_EQ(w.FlyTexts(), std::vector<std::string>{TaskWorld::Word(10220051)});
    EXPECT_TRUE(w.ui->IsOpening(ChangePhotoView::PATH)) << "a refusal keeps the window";
    EXPECT_EQ(w.game->GetBaseRes(EBaseResType::AvatarId), 101u);

    P::LOBBY2CLIENT_ChangePhotoRet ok;
    ok.set_ret(0);
    ok.set_newphoto(102);
    ok.set_times(3);
    w.Deliver(P::LOBBY2CLIENT_CHANGEPHOTO_RET, ok);
    EXPECT_EQ(w.game->GetBaseRes(EBaseResType::AvatarId), 102u);
    EXPECT_EQ(w.game->GetRefreshCount(Zel::Game::ERefershType::ChangePhoto), 3u);
    EXPECT_FALSE(w.ui->IsOpening(ChangePhotoView::PATH));
    // Read with no step after the reply, so the redraw has to happen while the reply is being
    // handled.
    auto* photo = w.In(PlayerInfoView::PATH, "core/m_photoSprite")->GetComponent<Engine::UISprite>();
    EXPECT_EQ(photo->spriteName(), "face2") << "the profile redraws the portrait at once";

    // Closed: a late reply is not this window's any more.
    ok.set_newphoto(101);
    // The message is still a success and names a valid portrait, so the closed window is the one
    // thing that keeps 101 from being set.
    w.Deliver(P::LOBBY2CLIENT_CHANGEPHOTO_RET, ok);
    EXPECT_EQ(w.game->GetBaseRes(EBaseResType::AvatarId), 102u);
}

TEST(ChangePhotoView, ASuccessWithoutAPortraitKeepsTheOldOne) {
    ProfileWorld w;
    w.game->SetBaseRes(EBaseResType::AvatarId, 101);
    ASSERT_NE(w.OpenWindow<ChangePhotoView>(ChangePhotoView::PATH), nullptr);
    // The portrait field is left unset and would read as 0. The success still counts: the number
    // of changes goes to 2 while the portrait stays at 101.
    P::LOBBY2CLIENT_ChangePhotoRet ok;
    ok.set_ret(0);
    ok.set_times(2);
    w.Deliver(P::LOBBY2CLIENT_CHANGEPHOTO_RET, ok);
    EXPECT_EQ(w.game->GetBaseRes(EBaseResType::AvatarId), 101u) << "no portrait 0";
    EXPECT_EQ(w.game->GetRefreshCount(Zel::Game::ERefershType::ChangePhoto), 2u);
}

TEST(SelectNationalView, ListsByOrderAndTheCurrentOneCannotBePressed) {
    // Columns: the current nationality, whether the list shows it at the top.
    for (uint32_t current : {0u, 3u}) {
        ProfileWorld w;
        w.game->SetNational(current);
        auto* list = w.ui->Open<SelectNationalView>(SelectNationalView::PATH);
        ASSERT_NE(list, nullptr);
        // The rows are made by this call and not by opening the window alone; the test makes it
        // here in place of the profile.
        list->Open();
        w.Step();
        std::vector<uint32_t> ids;
        for (const auto& row : list->Rows()) ids.push_back(row->nationalID);
        EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 1})) << current;
        // The row template is part of the layout and must stay hidden, or it would appear as an
        // extra entry.
        EXPECT_FALSE(w.In(SelectNationalView::PATH, "core/template")->activeSelf()) << current;
        EXPECT_EQ(w.In(SelectNationalView::PATH, "core/nationalBG")->activeSelf(), current != 0)
            << "a player without a nationality sees no current flag";
        EXPECT_EQ(w.Text(SelectNationalView::PATH, "core/curLabel"), TaskWorld::Word(19300003));
        for (const auto& row : list->Rows()) {
            const bool isCurrent = row->nationalID == current;
            EXPECT_EQ(row->isCurNational->activeSelf(), isCurrent) << current << " row " << row->nationalID;
            auto* button = row->gameObject()->GetComponent<Engine::UIButton>();
            EXPECT_EQ(button->isEnabled(), !isCurrent) << current << " row " << row->nationalID;
            if (isCurrent) {
                EXPECT_FALSE(button->pressScale);
            }
        }
        // Opened again by the profile: the list is made again, not doubled.
        list->Open();
        w.Step();
        // Both counts are needed: the row list could hold three entries while the objects of the
        // first filling still sat under the grid.
        EXPECT_EQ(list->Rows().size(), 3u);
        EXPECT_EQ(w.In(SelectNationalView::PATH, "core/scrollView/grid")->childCount(), 3);

        // The tap has to succeed in both rounds, even when 3 is the current nationality and its
        // button is disabled. What differs is the outcome: with current 0 the confirm window opens
        // for 3, with current 3 it does not.
        ASSERT_TRUE(w.Tap(SelectNationalView::PATH, "core/scrollView/grid/national3"));
        w.Step();
        auto* confirm = w.ui->Get<ConfirmNationalView>(ConfirmNationalView::PATH);
        EXPECT_EQ(confirm != nullptr, current != 3) << "only another nationality opens the confirm window";
        if (confirm) {
            ASSERT_NE(confirm->Chosen(), nullptr);
            EXPECT_EQ(confirm->Chosen()->id, 3u);
        }
    }
}

TEST(ConfirmNationalView, TheCostIsCheckedBeforeTheChangeIsAsked) {
    // Columns: the cost cell, gold, diamonds and the held items of 5001, the word shown (0: sent).
    struct Case {
        const char* cost;
        uint32_t gold, diamonds, items;
        // Each cost is tried just short and exactly enough: 99 and 100 of gold or diamonds, 2 and
        // 3 of the item. Holding exactly the cost passes. The last row names a resource the window
        // does not check, so the request goes out with nothing held.
        uint32_t word;
    } cases[] = {
        {"1:103:100", 99, 0, 0, ConfirmNationalView::WordLackGold},
        {"1:103:100", 100, 0, 0, 0},
        {"1:104:100", 0, 99, 0, ConfirmNationalView::WordLackDiamond},
        {"1:104:100", 0, 100, 0, 0},
        {"2:5001:3", 0, 0, 0, ConfirmNationalView::WordLackItem},
        {"2:5001:3", 0, 0, 2, ConfirmNationalView::WordLackItem},
        {"2:5001:3", 0, 0, 3, 0},
        {"1:105:100", 0, 0, 0, 0},  // any other cost is the server's to judge
    };
    for (const Case& c : cases) {
        ProfileWorld w;
        w.Cost(c.cost);
        w.game->SetBaseRes(EBaseResType::Gold, c.gold);
        w.game->SetBaseRes(EBaseResType::Diamond, c.diamonds);
        // With 0 no record is added, so the lack prompt is tested both for an item the player has
        // never had and for one held in too small a number.
        if (c.items)
            w.Hold(5001, c.items);
        auto* confirm = w.OpenWindow<ConfirmNationalView>(ConfirmNationalView::PATH);
        ASSERT_NE(confirm, nullptr);
        // The choice is made after opening, as this call fills in the cost, the flag and the id to
        // send; nation 2 has flag_b in the table.
        confirm->setInfo(2);
        const std::string cell = c.cost;
        // Takes what follows the last colon, so 1:103:100 gives 100 and 2:5001:3 gives 3.
        const std::string count = cell.substr(cell.rfind(':') + 1);
        EXPECT_EQ(w.Text(ConfirmNationalView::PATH, "core/costLab"), count) << c.cost;
        EXPECT_EQ(w.Text(ConfirmNationalView::PATH, "core/btnChange/changeLabel"), TaskWorld::Word(19300002));
        EXPECT_EQ(w.In(ConfirmNationalView::PATH, "core/nationalSprite")
                      ->GetComponent<Engine::UISprite>()
                      ->spriteName(),
                  "flag_b");
        ASSERT_TRUE(w.Tap(ConfirmNationalView::PATH, "core/btnChange")) << c.cost;
        const auto sent = w.Sent<P::CLIENT2LOBBY_UpdateNational_Req>();
        if (c.word == 0) {
            // The empty fly text list matters too: a request that went out along with a lack
            // prompt would be wrong.
            ASSERT_EQ(sent.size(), 1u) << c.cost << " gold " << c.gold << " diamonds " << c.diamonds;
            EXPECT_EQ(sent[0]->nationalid(), 2u);
            EXPECT_TRUE(w.FlyTexts().empty()) << c.cost;
        } else {
            EXPECT_TRUE(sent.empty()) << c.cost << " gold " << c.gold << " diamonds " << c.diamonds;
            EXPECT_EQ(w.FlyTexts(), std::vector<std::string>{TaskWorld::Word(c.word)}) << c.cost;
        }
    }
}

TEST(ConfirmNationalView, ASuccessChangesTheNationalityOnceAndClosesBothWindows) {
    ProfileWorld w;
    w.Cost("1:104:1");
    w.game->SetBaseRes(EBaseResType::Diamond, 10);
    w.game->SetNational(1);
    PlayerInfoView* profile = w.OpenWindow<PlayerInfoView>(PlayerInfoView::PATH);
    ASSERT_NE(profile, nullptr);
    // The same component is read again after the reply, so the later check shows the open profile
    // changing and not a newly built one.
    auto* flag = w.In(PlayerInfoView::PATH, "core/nationalSprite")->GetComponent<NationalSpriteTemp>();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->gameObject()->activeSelf());
    EXPECT_EQ(flag->sprite->spriteName(), "flag_a");
    EXPECT_TRUE(w.In(PlayerInfoView::PATH, "core/btnNational")->activeSelf())
        << "the demo function row 192 opens at level 10";

    ASSERT_TRUE(w.Tap(PlayerInfoView::PATH, "core/btnNational"));
    w.Step();
    auto* list = w.ui->Get<SelectNationalView>(SelectNationalView::PATH);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Rows().size(), 3u) << "the profile fills the list it opens";
    // The confirm window asked for twice is one window with one reply handler.
    list->SelectHandler(3);
    w.Step();
    list->SelectHandler(3);
    w.Step();
    w.Step();
    int changes = 0;
    w.game->setNationalHendler.Add(&w, [&](uint32_t) { ++changes; });

    // A refusal with id 0: the code is shown as a word, the count stays at 0 and both windows
    // remain, so the player can choose again.
    w.NationalReply(10110712, 0);
    EXPECT_EQ(w.FlyTexts(), std::vector<std::string>{TaskWorld::Word(10110712)});
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(w.ui->IsOpening(ConfirmNationalView::PATH)) << "a refusal keeps both windows";
    EXPECT_TRUE(w.ui->IsOpening(SelectNationalView::PATH));

    w.NationalReply(0, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.game->playerInfo()->nationalID, 3u);
    // Checked before the step, as the flag follows the change at once, while the closing of the
    // two windows is checked a frame later.
    EXPECT_EQ(flag->sprite->spriteName(), "flag_c") << "the profile's own flag follows";
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(ConfirmNationalView::PATH));
    EXPECT_FALSE(w.ui->IsOpening(SelectNationalView::PATH));
    EXPECT_TRUE(w.ui->IsOpening(PlayerInfoView::PATH));

    // Both closed: a late reply changes nothing.
    w.NationalReply(0, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.game->playerInfo()->nationalID, 3u);
    // The listener writes to a local that is destroyed before the world is, so it is removed while
    // that local still exists.
    w.game->setNationalHendler.RemoveAll(&w);
}

TEST(ConfirmNationalView, AReplyWithoutANationalityKeepsTheOldOne) {
    ProfileWorld w;
    w.game->SetNational(1);
    auto* confirm = w.OpenWindow<ConfirmNationalView>(ConfirmNationalView::PATH);
    ASSERT_NE(confirm, nullptr);
    confirm->setInfo(2);
    P::LOBBY2CLIENT_UpdateNational_Ret msg;
    // The result is a success but the id is left unset. Neither 0 nor the chosen 2 may be stored:
    // the nationality stays 1, and the window stays open as no change was made.
    msg.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_UPDATENATIONAL_RET, msg);
    EXPECT_EQ(w.game->playerInfo()->nationalID, 1u);
    EXPECT_TRUE(w.ui->IsOpening(ConfirmNationalView::PATH));
}

}  // namespace
