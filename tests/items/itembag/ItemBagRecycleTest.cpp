// The item bag's recycle button, its recycle rewards, its second title and the tips of the reveal cells.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "game/FunctionType.h"
#include "items/itembag/ItemBagView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/recycle/RecycleView.h"
#include "items/rewards/GetAwardView.h"
#include "items/tips/TipsView.h"
#include "tests/items/bag/BagWorld.h"
#include "ui/widgets/ItemBtnView.h"

namespace BagTest {
namespace {

using Zel::Game::EGameResType;
using Zel::Game::ERecycleType;
using Zel::Item::View::ItemBagView;

constexpr const char* Path = ItemBagView::m_strPrefabPath;
constexpr uint32_t SoulA = 31000101, Box = 51000001;

// Each test logs in with its own stacks before it calls Open, because the selected item and the
// cells depend on what the player owns.
struct ItemBagRecycle : ::testing::Test {
    BagWorld world;

    // The soul stones' page is the second tab.
    ItemBagView* Open(uint64_t tab = 1) {
        // Tabs count from 0, so the default value 1 opens the second page; the step after it lets
        // the window come up before it is fetched.
        world.game->OpenFunctionWindow(Zel::Game::FunctionType::Bag, tab);
        world.Step();
        return world.ui->Get<ItemBagView>(Path);
    }
    void Select(ItemBagView* view, uint32_t id) {
        for (Engine::SceneObject* cell : view->Cells())
            if (auto* b = cell->GetComponent<Zel::UI::ItemBtnView>(); b && b->m_uiItemCfgId == id)
                view->ClickItemBtn(b);
        world.Step();
    }
};

TEST_F(ItemBagRecycle, TheRecycleButtonOpensTheRecycleScreenWithTheItemPlaced) {
    // Expected outcome of one tap on the button: opens is for the recycle screen, shortWord for
    // the flying word 10140034. Both are false when the function itself is not open yet.
    struct Case {
        const char* name;
        uint32_t level, owned;
        bool opens;
        bool shortWord;
    };
    for (const Case& c :
         {Case{"recycle not open", 10, 12, false, false}, Case{"below the combine count", 50, 4, false, true},
          Case{"enough", 50, 12, true, false}}) {
        // The world is shared by all three cases, so level and stacks are set afresh in each
        // round. Level 10 keeps recycling closed; at level 50 a stack of 4 is too small and one of
        // 12 is enough.
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, c.level, 0);
        world.Login({{SoulA, c.owned}}, {}, {});
        ItemBagView* view = Open();
        ASSERT_TRUE(view) << c.name;
        ASSERT_EQ(view->SelectedItemId(), SoulA) << c.name;
        view->ClickSale();
        world.Step();
        EXPECT_EQ(world.ui->IsOpening(Zel::Recycle::View::RecycleView::PrefabPath), c.opens) << c.name;
        // The words are collected after the step and compared both ways: the word must appear with
        // 4 souls and must be absent in the other two cases.
        const auto flies = world.FlyTexts();
        EXPECT_EQ(std::find(flies.begin(), flies.end(), BagWorld::Word(10140034)) != flies.end(), c.shortWord)
            << c.name;
        if (c.opens) {
            auto* recycle = Zel::Recycle::Model::RecycleProxy::Instance();
            // The whole stack is placed, not a single piece: with 12 owned the list holds one
            // entry of SoulA with count 12.
            auto placed = recycle->GetResDicValueList(ERecycleType::HeroAndRecruitToken);
            ASSERT_TRUE(placed && placed->size() == 1u) << "the item survives the first tab switch";
            EXPECT_EQ((*placed)[0]->subId, SoulA);
            EXPECT_EQ((*placed)[0]->count, c.owned);
            EXPECT_TRUE(
                world.In(Zel::Recycle::View::RecycleView::PrefabPath, "core/contents/part0")->activeSelf());
        }
        world.ui->CloseAll();
        // Without this wait the word from the case with 4 souls could still be flying in the next
        // case, which expects none.
        world.Step(1.0, 10);  // the flying words are gone too
    }
}

TEST_F(ItemBagRecycle, ARecycleResultWhileTheBagIsOpenShowsTheRewards) {
    world.Login({{Box, 1}}, {}, {});
    Open();
    // The result is delivered as a server message without any request from the bag, so only the
    // open bag's reaction to it is tested.
    P::LOBBY2CLIENT_ResolveRet done;
    done.set_ret(0);
    P::ClientSource* s = done.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(40);
    world.Deliver(P::LOBBY2CLIENT_RESOLVERET, done);
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening(Zel::GetAward::View::GetAwardView::PrefabPath));
}

TEST_F(ItemBagRecycle, BothTitlesCarryTheBagWord) {
    world.Login({{Box, 1}}, {}, {});
    Open();
    for (const char* title : {"core/titleLabelT1", "core/titleLabelT2"}) {
        auto* label = world.In(Path, title)->GetComponentInChildren<Engine::UILabel>();
        EXPECT_EQ(label->text(), BagWorld::Word(10140062)) << title;
    }
    EXPECT_TRUE(world.ui->Get<ItemBagView>(Path)->tutorialCloseBtn);
}

TEST_F(ItemBagRecycle, HoldingARevealCellShowsItsTipsUntilReleased) {
    world.Login({{Box, 1}}, {}, {});
    ItemBagView* view = Open();
    // The reveal is filled directly, without using up an item, so the single reward is the cell
    // with index 0.
    view->InstantiateObject({{EGameResType::ITEM, SoulA, 5, false}});
    world.Step();
    Engine::SceneObject* cell = view->GetDictTemplate(0)->gameObject();
    auto* button = cell->GetComponent<Engine::UIButton>();
    ASSERT_TRUE(button);
    // Press and release are fired separately because the tips live exactly between them: open
    // after the first, closed after the second.
    button->onPress.Invoke();
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening(Zel::Tips::View::TipsView::m_strPrefabPath));
    button->onRelease.Invoke();
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(Zel::Tips::View::TipsView::m_strPrefabPath));
    // The tips are closed at this point, so a call that wrongly opened them for a null cell would
    // show in the next line.
    view->ShowTipsHandler(nullptr, true);  // nothing for a missing cell
    EXPECT_FALSE(world.ui->IsOpening(Zel::Tips::View::TipsView::m_strPrefabPath));
}

}  // namespace
}  // namespace BagTest
