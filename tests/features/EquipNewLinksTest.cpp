// The detail screen's links to the items feature: the replacement list, the recycle screen and the
// recommended panel's item-source widget, over the real screens.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/UILabel.h"
#include "features/EquipNewLinks.h"
#include "heroscreens/equipview/EquipNewRecommendedView.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "items/recycle/RecycleView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"
#include "items/tips/AccessWayView.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"

namespace {

using RecycleTest::RecycleWorld;
using Zel::EquipNew::View::EquipNewView;
using Zel::Recycle::View::RecycleView;
using Zel::Recycle::View::SelectItemView;
namespace P = Zel::Protocol;

// The recycle fixture's pieces, the weapon 3001 recommending 3002.
const char* kEquipNew =
    "NewEquipID,EquipName,EquipQuality,EquipPart,EquipSuitID,StrengProperty,RefineProperty,herostrlimit,"
    "CanReclaim,EquipUp,IsOpen\n"
    "3001,0,4,1,41,5:10:2:0:0,4:100:10:0:0,0,1,3002,1\n"
    "3002,0,5,1,0,0,0,0,1,0,1\n";

// The recycle world with its own equipment table and the detail screen's links installed. The
// provider, the config caches and the links are global, so the constructor's order matters and the
// destructor has to undo what would outlive the world.
struct LinkedWorld : RecycleWorld {
    std::shared_ptr<ZelTest::MemoryProvider> tables = std::make_shared<ZelTest::MemoryProvider>();
    LinkedWorld() {
        Zel::Equip::View::RegisterEquipViews();
        tables->Put("config/equipnew", kEquipNew);
        Engine::Resources::Get().AddProvider(tables);
        // Cleared only once the new provider is in place, so that the next lookup reads the table
        // above. Rows cached by an earlier world would otherwise still be served.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Features::LinkEquipNew();
    }
    // The body runs before the members are destroyed, so the provider is still alive when it is
    // removed by its pointer.
    ~LinkedWorld() {
        Zel::Features::UnlinkEquipNew();
        Engine::Resources::Get().RemoveProvider(tables.get());
    }
    // The hero 101 wearing the weapon 1, with the weapon 2 in the bag; the detail screen open on the first.
    EquipNewView* Detail(int tab = 0) {
        Login({}, {{101, 30, 5, 1}}, {PieceRecord(3002, 2)});
        // The login's lists hold only piece 2. Piece 1 arrives here on the hero's own record,
        // which makes it a worn piece, and this has to happen before GetEquipInfo(1) is asked for
        // it below.
        P::ClientHeroInfo record;
        record.set_templateid(101);
        record.set_instanceid(101);
        record.set_level(30);
        record.set_exp(0);
        record.set_evolutionlevel(1);
        record.set_forcelevel(5);
        *record.add_equipnewlist() = PieceRecord(3001, 1);
        heroes->UpdateHeroInfo(record);
        auto* view = ui->Open<EquipNewView>(EquipNewView::PATH);
        // A screen that failed to open is returned as null, which the tests assert on.
        if (view)
            view->OpenUI(heroes->GetHero(101), equips->GetEquipInfo(1), tab);
        Step();
        return view;
    }
};

TEST(EquipNewLinks, TheReplaceButtonOpensTheSelectionListWhoseChoiceReplacesThePiece) {
    LinkedWorld world;
    ASSERT_TRUE(world.Detail());
    EXPECT_TRUE(world.Press(EquipNewView::PATH, "core/btnGrid/btnReplace"));
    world.Step();
    // The detail screen gave way to the list of the hero's other weapons.
    EXPECT_FALSE(world.Open(EquipNewView::PATH));
    auto* list = world.ui->Get<SelectItemView>(SelectItemView::PrefabPath);
    ASSERT_TRUE(list);
    // Both pieces have part 1 in the table, but piece 1 is the one being worn, so only piece 2
    // from the bag is offered.
    ASSERT_EQ(list->templetList.size(), 1u);
    list->SelectHandler(list->templetList[0]->templetID);
    world.Step();
    auto sent = world.Sent<P::CLIENT2Lobby_ReplaceEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroid(), 101u);
    // The request names the piece by its instance id, 2, and not by its table id, 3002.
    EXPECT_EQ(sent[0]->onequipid(), 2u);
}

TEST(EquipNewLinks, TheRecycleButtonOpensTheRecycleScreenOnTheEquipmentPart) {
    LinkedWorld world;
    ASSERT_TRUE(world.Detail());
    EXPECT_TRUE(world.Press(EquipNewView::PATH, "core/btnGrid/btnRecycle"));
    world.Step();
    auto* recycle = world.ui->Get<RecycleView>(RecycleView::PrefabPath);
    ASSERT_TRUE(recycle);
    // The recycle screen can open on several parts; index 1 shows that the link passed the
    // equipment part along.
    EXPECT_EQ(recycle->DefaultSelectedIndex(), 1);
}

TEST(EquipNewLinks, TheRecommendedPanelFillsTheItemSourceWidget) {
    LinkedWorld world;
    // Tab 5 is the recommended panel. The row of the worn piece 3001 has 3002 in its EquipUp
    // column, so 3002 is the item that both the panel and the widget must show.
    EquipNewView* view = world.Detail(5);
    ASSERT_TRUE(view);
    world.Step();
    ASSERT_EQ(view->equipControlView->CurrentSelectedIndex(), 5);
    auto* widget =
        world.In(EquipNewView::PATH, "core/equipControlView/contents/recommendedPanel/recommended")
            ->GetComponent<Zel::AccessWay::View::AccessWayViewInShow>();
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->m_titleLabel);
    auto* panel = view->equipControlView->Panel(5);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    // Checks the panel's own record of what it shows; the widget's item is checked separately
    // below, so a link that fails to pass the item on is caught even when the panel itself is
    // right.
    EXPECT_EQ(dynamic_cast<Zel::EquipNew::View::EquipNewRecommendedView*>(panel)->shown.subId, 3002u);
    EXPECT_EQ(widget->m_titleLabel->text(), GameBase::Language::Language::GetLanguageById(
                                                Zel::EquipNew::View::EquipNewRecommendedView::WordTitle));
    ASSERT_TRUE(widget->m_grbv);
    EXPECT_EQ(widget->m_grbv->GameResData().subId, 3002u);
}

}  // namespace
