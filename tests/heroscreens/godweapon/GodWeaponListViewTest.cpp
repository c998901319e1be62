// The god-weapon screen: items of a site, closed tabs, the held-icon details and the summed attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "heroscreens/godweapon/GodWeaponController.h"
#include "heroscreens/godweapon/GodWeaponData.h"
#include "heroscreens/godweapon/GodWeaponItemTemplate.h"
#include "heroscreens/godweapon/GodWeaponListView.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/util/UIUtil.h"

namespace {

using BonusTest::BonusWorld;
using Zel::Game::EBaseResType;
using Zel::GodWeapon::Model::GodWeaponData;
using Zel::GodWeapon::Model::GodWeaponProxy;
using Zel::GodWeapon::View::GodWeaponItemTemplate;
using Zel::GodWeapon::View::GodWeaponListView;
namespace P = Zel::Protocol;

// Checks the god-weapon list screen by opening its window in a test world and reading back labels,
// colours and item objects. ListWorld loads this small table, gives the account its levels and
// opens the window; the tests then hold, tap, change resources or deliver a server reply and look
// at the result. Site 1 holds weapons 10 and 30, site 2 only weapon 20. Weapon 10 has two rows
// while 30 and 20 have one each, so level 1 is already the top for those two.
const char* kTable =
    "ID,weaponID,lv,name,Drawings,icon,quality,site,explain,statusex,materialnum,materialid,property\n"
    "1,10,1,14821001,godweapon,gw_sword,3,1,14821101,14821201,1:103:100,1:104:1,4:200:0:0:0\n"
    "2,10,2,14821001,godweapon,gw_sword,3,1,14821101,14821201,1:103:200,1:104:2,4:500:0:0:0\n"
    "3,30,1,14821003,godweapon,gw_bow,4,1,14821103,14821203,1:103:300,1:104:3,5:40:0:0:0\n"
    "4,20,1,14821002,godweapon,gw_spear,3,2,14821102,14821202,1:103:100,1:104:1,5:30:0:0:0\n";

struct ListWorld : BonusWorld {
    ListWorld(std::vector<std::pair<uint32_t, uint32_t>> levels) {
        // The table must be in place before anything looks a weapon up: GodWeaponData reads it
        // once and keeps it until the config caches are cleared.
        Table(GodWeaponData::PATH, kTable);
        AddFeatures();
        google::protobuf::RepeatedPtrField<P::ClientHandBook> books;
        for (auto [k, v] : levels) {
            P::ClientHandBook* b = books.Add();
            b->set_key(k);
            b->set_val(v);
        }
        // A weapon left out of the list still gets an entry at level 0, so {{30, 1}} leaves weapon
        // 10 at level 0 and an empty list leaves all three there.
        GodWeaponProxy::Instance()->InitGodWeaponLevels(books);
    }
    // Steps once between asking for the window and looking it up by path. The result is null when
    // the window is not there, so callers assert on it before use.
    GodWeaponListView* Open() {
        game->OpenFunctionWindow(Zel::Game::FunctionType::GodWeapon);
        Step();
        auto* o = ui->Get(GodWeaponListView::PATH);
        return o ? o->GetComponent<GodWeaponListView>() : nullptr;
    }
    // Keeps the list's order, which is by ascending weapon id: index 0 is weapon 10 and index 1 is
    // weapon 30 on site 1. Ask again after a promotion or a tab change instead of keeping earlier
    // pointers.
    std::vector<GodWeaponItemTemplate*> Items(GodWeaponListView* view) {
        std::vector<GodWeaponItemTemplate*> out;
        for (auto* o : Live(view->Items())) out.push_back(o->GetComponent<GodWeaponItemTemplate>());
        return out;
    }
    static std::string Label(Engine::SceneObject* item, const std::string& path) {
        auto* o = item->Find(path);
        auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return l ? l->text() : std::string("<none>");
    }
};

TEST(GodWeaponListView, ASiteListsItsWeaponsWithLevelCostsAndTheHighestLevelHint) {
    ListWorld world({{30, 1}});
    // 150 gold covers the sword's first row (100), and no diamonds are given, so the diamond cost
    // is the one that fails further down.
    world.Res(EBaseResType::Gold, 150);
    GodWeaponListView* view = world.Open();
    ASSERT_TRUE(view);
    auto items = world.Items(view);
    ASSERT_EQ(items.size(), 2u);
    Engine::SceneObject* sword = items[0]->gameObject();
    Engine::SceneObject* bow = items[1]->gameObject();
    EXPECT_EQ(items[0]->Info()->WeaponId(), 10u);
    // Level 0: no level number and the "statusex" text; its next level is the first row (100 gold held,
    // diamonds short).
    EXPECT_EQ(ListWorld::Label(sword, "lbLevel"), "");
    EXPECT_EQ(ListWorld::Label(sword, "lbProp"), BonusWorld::Word(14821201));
    // The price is the 100 of the next row, not the 150 held.
    EXPECT_EQ(ListWorld::Label(sword, "lbPrice"),
              GameBase::Language::Language::GetLanguageById(14820019, 100));
    // The two arguments are the diamonds held and needed: 0 of 1.
    EXPECT_EQ(ListWorld::Label(sword, "lbCount"),
              GameBase::Language::Language::GetLanguageById(14820022, 0, 1));
    EXPECT_TRUE(sword->Find("btnPromote")->activeSelf());
    // The bow is at its highest level.
    EXPECT_EQ(ListWorld::Label(bow, "lbLevel"), "1");
    EXPECT_TRUE(bow->Find("lbReachedMaxHint")->activeSelf());
    EXPECT_FALSE(bow->Find("btnPromote")->activeSelf());
    EXPECT_EQ(ListWorld::Label(bow, "lbPrice"), "");
    // The summed attributes: the bow's attack only.
    ASSERT_EQ(BonusWorld::Live(view->TotalProps()).size(), 1u);

    // Holding the sword's icon shows its details: level-0 text now, the first row next.
    auto* button = items[0]->BigView()->GetComponent<Engine::UIButton>();
    ASSERT_TRUE(button);
    // The details stay up only between press and release, so both events are raised by hand, with
    // the checks in between.
    button->onPress.Invoke();
    ASSERT_TRUE(view->Detail()->activeSelf());
    EXPECT_EQ(ListWorld::Label(view->Detail(), "lbCurrentProp"), BonusWorld::Word(14821201));
    // Looks only for the number from the first row's 4:200, so the wording around it may change.
    EXPECT_NE(ListWorld::Label(view->Detail(), "lbNextProp").find("200"), std::string::npos);
    button->onRelease.Invoke();
    EXPECT_FALSE(view->Detail()->activeSelf());

    // The promote button checks the next row's cost: the diamond tips, nothing sent.
    world.Step();
    EXPECT_TRUE(world.Tap(sword->Find("btnPromote"))) << (world.lastHit ? world.lastHit->name() : "nothing");
    // A single tip shows that the gold check passed: 150 is enough for 100, and only resource 104
    // is reported.
    ASSERT_EQ(world.tips.size(), 1u);
    EXPECT_EQ(world.tips[0].first.subId, 104u);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYHandBookStrengthReq>().empty());
}

TEST(GodWeaponListView, AClosedTabKeepsTheShownSiteAndAPromotionRedrawsItsItem) {
    ListWorld world({});
    world.Res(EBaseResType::Level, 11);  // the site-2 switch opens at 12
    GodWeaponListView* view = world.Open();
    ASSERT_TRUE(view);
    auto* tab1 = world.In(GodWeaponListView::PATH, "core/tabs/tab1")->GetComponent<Engine::UIToggle>();
    auto* tab2 = world.In(GodWeaponListView::PATH, "core/tabs/tab2")->GetComponent<Engine::UIToggle>();
    // Closed tabs (sites 2 to 4 at level 11) take the disabled colour on both backgrounds; site 1 keeps its.
    for (const char* tab : {"tab1", "tab2", "tab3", "tab4"})
        for (const char* bg : {"selectedBg", "unselectedBg"}) {
            const Engine::Color c =
                world.In(GodWeaponListView::PATH, std::string("core/tabs/") + tab + "/" + bg)
                    ->GetComponent<Engine::UISprite>()
                    ->color();
            const Engine::Color disabled = Zel::UI::UIUtil::BTN_DISABLE_COLOR;
            const bool grey = c.r == disabled.r && c.g == disabled.g && c.b == disabled.b;
            // Alpha is left out of the comparison; only red, green and blue decide whether a
            // background counts as disabled.
            EXPECT_EQ(grey, std::string(tab) != "tab1") << tab << "/" << bg;
        }
    tab2->value(true);
    world.Step();
    // The refused tab has to be undone on the toggles as well as in the view: site 1 stays
    // selected, tab1 is on again and tab2 is off.
    EXPECT_EQ(view->SelectedSite(), 1);
    EXPECT_TRUE(tab1->value());
    EXPECT_FALSE(tab2->value());
    EXPECT_TRUE(world.ui->Root()->GetComponentInChildren<Zel::UI::SelectView>());  // the closed-function tip
    EXPECT_EQ(world.Items(view).size(), 2u);

    // The reply is delivered without a request before it, so the redraw has to come from the reply
    // alone. A ret of 0 means success.
    P::LOBBY2CLIENTHandBookStrengthRet r;
    r.set_ret(0);
    r.set_charid(1);
    r.set_weaponindex(10);
    r.set_weaponlv(1);
    world.Deliver(P::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET, r);
    Engine::SceneObject* sword = world.Items(view)[0]->gameObject();
    EXPECT_EQ(ListWorld::Label(sword, "lbLevel"), "1");
    // With no levels at the start nothing was summed; weapon 10 at level 1 now adds its one
    // property, 4:200.
    EXPECT_EQ(BonusWorld::Live(view->TotalProps()).size(), 1u);

    // The window stays open while the level rises, so the switch has to be tested again at the
    // time of the change. The earlier refusal left tab2 off, which makes this a fresh change from
    // off to on.
    world.Res(EBaseResType::Level, 50);
    tab2->value(true);
    world.Step();
    EXPECT_EQ(view->SelectedSite(), 2);
    ASSERT_EQ(world.Items(view).size(), 1u);
    EXPECT_EQ(world.Items(view)[0]->Info()->WeaponId(), 20u);
}

}  // namespace
