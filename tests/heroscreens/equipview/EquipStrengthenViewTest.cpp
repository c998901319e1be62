// The older strengthen screen: the chain's next row, the cost cells and the order of the checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "features/HeroScreenSeams.h"
#include "features/ItemLinks.h"
#include "hero/equip/EquipController.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipStrengthenView.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "heroscreens/equipview/ResDropView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/hero.pb.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/util/UIUtil.h"

namespace {

using BonusTest::BonusWorld;
using GameBase::Language::Language;
using Zel::Equip::View::EquipStrengthenView;
using Zel::Equip::View::ResDropView;
using Zel::Game::EBaseResType;
using Zel::Hero::Model::EquipInfo;
namespace P = Zel::Protocol;

// 1 -> 2 -> 3 (last); the cost of 1 is gold and two diamond cells, of 2 gold and one cell; 5 has five cells.
const char* kEquip =
    "EquipID,NameUIWordsID,Quality,NeedHeroLv,EquipIcon,CollectiveDrawings,UpEquipID,TalentproVal,"
    "TalentproPer,"
    "UpCost,AllUpCost\n"
    "1,14821001,1,10,e,equip,2,4:100,0,1:103:500;1:104:5;1:104:1,\n"
    "2,14821002,2,20,e,equip,3,4:200;5:10,0,1:103:900;1:104:2,\n"
    "3,14821003,3,30,e,equip,0,4:400,0,,\n"
    "5,14821004,1,1,e,equip,2,4:1,0,1:103:1;1:104:1;1:104:1;1:104:1;1:104:1;1:104:1,\n"
    "6,14821005,1,1,e,equip,3,4:0,5:0,1:103:1,\n"
    "7,14821005,1,1,e,equip,3,0,0,1:103:1,\n";

struct StrengthenWorld : BonusWorld {
    StrengthenWorld() {
        Zel::Equip::View::RegisterEquipViews();
        Table(Zel::Hero::Model::EquipData::PATH, kEquip);
        root->AddComponent<Zel::Hero::Model::EquipProxy>();
        root->AddComponent<Zel::Hero::Controller::EquipController>();
        Step(0.0);
        hero = std::make_shared<Zel::Hero::Model::HeroInfo>(101, 15, 0);
    }
    EquipStrengthenView* Open(uint32_t equip) {
        auto* view = ui->Open<EquipStrengthenView>(EquipStrengthenView::PATH);
        Step();
        view->OpenUI(hero, 2, std::make_shared<EquipInfo>(equip, 0));
        return view;
    }
    std::string Core(const std::string& path) const {
        return Text(EquipStrengthenView::PATH, "core/" + path);
    }
    std::shared_ptr<Zel::Hero::Model::HeroInfo> hero;
};

TEST(EquipStrengthenView, ChecksGoldThenCellsThenTheHeroLevelBeforeItSends) {
    StrengthenWorld world;
    int clicks = 0;
    world.hub->RegisterObserver(EquipStrengthenView::NEW_HAND_CLICK,
                                Observers::NotifyCallback(&clicks, [&](Observers::INotification*) {
                                    ++clicks;
                                    return true;
                                }));
    EquipStrengthenView* view = world.Open(1);
    ASSERT_TRUE(view);
    EXPECT_EQ(world.Core("nextEquipInfo/nextEquipName"),
              BonusWorld::Word(14821002) + Language::GetLanguageById(10100567, 2));
    EXPECT_EQ(world.Core("strengthenRes/currencyCount"), Language::GetLanguageById(10410070, 500));
    EXPECT_EQ(world.Core("strengthenRes/heroLevel"), Language::GetLanguageById(10250010, 10));
    // Two item cells stand at -105 and 105; the others stay hidden.
    const auto& cells = view->Cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_FLOAT_EQ(cells[0]->gameObject()->localPosition().x, -105);
    EXPECT_FLOAT_EQ(cells[1]->gameObject()->localPosition().x, 105);
    EXPECT_FALSE(cells[2]->gameObject()->activeSelf());

    // Short of gold: the gold tips only.
    view->ClickStrengthenHandler();
    ASSERT_EQ(world.tips.size(), 1u);
    EXPECT_EQ(world.tips[0].first.subId, 103u);
    // Gold, then a short cell: its tips.
    world.Res(EBaseResType::Gold, 500);
    EXPECT_EQ(world.Core("strengthenRes/currencyCount"), "500");
    world.Res(EBaseResType::Diamond, 4);
    view->ClickStrengthenHandler();
    ASSERT_EQ(world.tips.size(), 2u);
    EXPECT_EQ(world.tips[1].first.subId, 104u);
    // Everything covered but the hero below the row's level 10.
    world.Res(EBaseResType::Diamond, 5);
    world.hero->level = 5;
    view->ClickStrengthenHandler();
    world.Step();
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{BonusWorld::Word(10100509)}));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_EquipForce_Req>().empty());
    world.hero->level = 15;
    view->ClickStrengthenHandler();
    auto sent = world.Sent<P::CLIENT2LOBBY_EquipForce_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->templateid(), 101u);
    EXPECT_EQ(sent[0]->equipindex(), 2u);
    EXPECT_EQ(sent[0]->optype(), 1u);
    EXPECT_EQ(clicks, 1);
    world.hub->RemoveObserver(EquipStrengthenView::NEW_HAND_CLICK,
                              Observers::NotifyCallback(&clicks, nullptr));
}

TEST(EquipStrengthenView, CellPlacesFollowTheCostAndTheLastRowShowsItsHint) {
    StrengthenWorld world;
    EquipStrengthenView* view = world.Open(2);
    const auto& cells = view->Cells();
    EXPECT_FLOAT_EQ(cells[0]->gameObject()->localPosition().x, 0);
    EXPECT_TRUE(cells[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[1]->gameObject()->activeSelf());
    // Five item entries: the cells keep their places (the last place used, the one-cell centre).
    view->EquipInfo(std::make_shared<EquipInfo>(5, 0));
    EXPECT_FLOAT_EQ(cells[0]->gameObject()->localPosition().x, 0);
    EXPECT_TRUE(cells[3]->gameObject()->activeSelf());

    view->EquipInfo(std::make_shared<EquipInfo>(3, 0));
    EXPECT_TRUE(world.Shown(EquipStrengthenView::PATH, "core/unopened"));
    EXPECT_EQ(world.Core("unopened"), BonusWorld::Word(10250019));
    EXPECT_FALSE(world.Shown(EquipStrengthenView::PATH, "core/btnStrengthen"));
    EXPECT_FALSE(world.Shown(EquipStrengthenView::PATH, "core/nextProperty"));
    EXPECT_TRUE(world.Shown(EquipStrengthenView::PATH, "core/currProperty/p0"));
}

// A row whose attributes are all zero still lists the entries its cells name, the added ones first; the next
// row is listed by its non-zero attributes only.
TEST(EquipStrengthenView, AnAllZeroRowListsItsCellsEntries) {
    StrengthenWorld world;
    EquipStrengthenView* view = world.Open(6);
    ASSERT_TRUE(view);
    using Zel::Game::EPropertyType;
    using Zel::UI::UIUtil;
    EXPECT_EQ(world.Core("currProperty/p0"),
              Language::GetLanguageById(EquipStrengthenView::WordProperty,
                                        UIUtil::GetPropertyNameByType(static_cast<EPropertyType>(4)), 0.0f));
    EXPECT_EQ(world.Core("currProperty/p1"),
              Language::GetLanguageById(EquipStrengthenView::WordProperty,
                                        UIUtil::GetPropertyNameByType(static_cast<EPropertyType>(5)), 0.0f));
    EXPECT_TRUE(world.Shown(EquipStrengthenView::PATH, "core/currProperty/p1"));
    EXPECT_FALSE(world.Shown(EquipStrengthenView::PATH, "core/currProperty/p2"));
    EXPECT_TRUE(world.Shown(EquipStrengthenView::PATH, "core/nextProperty/p0"));
    EXPECT_FALSE(world.Shown(EquipStrengthenView::PATH, "core/nextProperty/p1"));
    // Cells of "0" name nothing: no line at all.
    view->EquipInfo(std::make_shared<EquipInfo>(7, 0));
    EXPECT_FALSE(world.Shown(EquipStrengthenView::PATH, "core/currProperty/p0"));
}

// Through the client's wiring the screen follows the item model: a combined chip places and sets the cells
// again, items added or removed draw the whole cost again; once the screen is gone the events reach nothing.
TEST(EquipStrengthenView, FollowsTheItemModelsEvents) {
    StrengthenWorld world;
    auto* items = world.root->AddComponent<Zel::Item::Model::ItemProxy>();
    Zel::Features::LinkHeroScreens();
    world.Step();
    const Zel::Hero::View::HeroScreenLinks::ItemEvents events =
        Zel::Hero::View::HeroScreenLinks::ItemModelEvents();
    ASSERT_TRUE(events.combineChip && events.addItem && events.removeItem);
    const size_t followers[3] = {events.combineChip->Count(), events.addItem->Count(),
                                 events.removeItem->Count()};
    EquipStrengthenView* view = world.Open(1);
    ASSERT_TRUE(view);
    EXPECT_EQ(events.combineChip->Count(), followers[0] + 1);
    EXPECT_EQ(events.addItem->Count(), followers[1] + 1);
    EXPECT_EQ(events.removeItem->Count(), followers[2] + 1);
    const auto& cells = view->Cells();
    Engine::SceneObject* cell = cells[0]->gameObject();
    Engine::UILabel* currency = world.ui->Get(EquipStrengthenView::PATH)
                                    ->Find("core/strengthenRes/currencyCount")
                                    ->GetComponent<Engine::UILabel>();
    const std::string drawn = currency->text();
    cell->localPosition({999, 0, 0});
    items->CombineChipResult();
    EXPECT_FLOAT_EQ(cell->localPosition().x, -105);
    currency->text("stale");
    items->AddItem({});
    EXPECT_EQ(currency->text(), drawn);
    currency->text("stale");
    items->RemoveItem({});
    EXPECT_EQ(currency->text(), drawn);
    world.ui->Close(EquipStrengthenView::PATH, true);
    world.Step();
    // Closed: the screen no longer follows, and the events reach nothing of it.
    EXPECT_EQ(events.combineChip->Count(), followers[0]);
    EXPECT_EQ(events.addItem->Count(), followers[1]);
    EXPECT_EQ(events.removeItem->Count(), followers[2]);
    items->CombineChipResult();
    items->AddItem({});
    Zel::Hero::View::HeroScreenLinks::ResetAll();  // back to the client's start-up wiring
    Zel::Features::LinkHeroScreens();
    Zel::Features::LinkItems();
}

// A cost entry's tap shows where to get it only for an item or an equipment piece that has a config row.
TEST(EquipStrengthenView, ACostEntryWithoutARowShowsNoTips) {
    StrengthenWorld world;
    world.Table("config/item", "ItemID,NameUIWordsID,ItemType,ItemQuality\n104,0,3,2\n");
    world.Table(Zel::Hero::Model::EquipNewData::PATH,
                "NewEquipID,EquipName,EquipQuality,EquipPart\n3001,14821001,4,1\n");
    Zel::Features::LinkHeroScreens();
    EquipStrengthenView* view = world.Open(1);
    ASSERT_TRUE(view);
    using Zel::Game::EGameResType;
    const struct {
        EGameResType type;
        uint32_t id;
        bool tips;
    } cases[] = {{EGameResType::ITEM, 104, true},
                 {EGameResType::ITEM, 105, false},
                 {EGameResType::EQUIP, 3001, true},
                 {EGameResType::EQUIP, 3002, false},
                 {EGameResType::HERO, 104, false}};
    for (const auto& c : cases) {
        world.tips.clear();
        view->ClickNeedResHandler(Zel::Game::GameResData(c.type, c.id, 3));
        ASSERT_EQ(world.tips.size(), c.tips ? 1u : 0u) << static_cast<int>(c.type) << " " << c.id;
        if (c.tips) {
            EXPECT_EQ(world.tips[0].first.subId, c.id);
            EXPECT_EQ(world.tips[0].second, Zel::Game::ResTipsType::Lack);
        }
    }
    Zel::Hero::View::HeroScreenLinks::ResetAll();  // back to the client's start-up wiring
    Zel::Features::LinkHeroScreens();
    Zel::Features::LinkItems();
}

TEST(ResDropView, DescribesWordsAndLeadsOnlyToOpenStages) {
    StrengthenWorld world;
    auto* line = Engine::SceneObject::Create("line", world.root);
    Engine::SceneObject::Create("describe", line)->AddComponent<Engine::UILabel>();
    auto* view = line->AddComponent<ResDropView>();
    view->Data({ResDropView::EDropType::Words, 10250012});
    EXPECT_EQ(line->Find("describe")->GetComponent<Engine::UILabel>()->text(), BonusWorld::Word(10250012));
    int opened = 0;
    TestSupport::Restore keepShop(ResDropView::openShop);
    TestSupport::Restore keepLocked(ResDropView::stageLocked);
    TestSupport::Restore keepChapter(ResDropView::openChapter);
    ResDropView::openShop = [&](uint32_t f) { opened += f == ResDropView::GENERAL_SHOP ? 1 : 100; };
    view->ClickGetWayHandler();
    EXPECT_EQ(opened, 0);
    view->Data({ResDropView::EDropType::Shop, 1});
    view->ClickGetWayHandler();
    EXPECT_EQ(opened, 1);
    // A stage: locked, it says so and the go button flies the chapter's text; open, it leads to the stage.
    bool locked = true;
    std::vector<uint32_t> chapters;
    ResDropView::stageLocked = [&](uint32_t) { return locked; };
    ResDropView::openChapter = [&](Zel::Game::EMapSubType, uint32_t, uint32_t map) {
        chapters.push_back(map);
    };
    view->Data({ResDropView::EDropType::Map, 101});
    EXPECT_NE(line->Find("describe")->GetComponent<Engine::UILabel>()->text().find("(locked)"),
              std::string::npos);
    view->ClickGetWayHandler();
    world.Step();
    EXPECT_EQ(world.FlyTexts().size(), 1u);
    EXPECT_TRUE(chapters.empty());
    locked = false;
    view->ClickGetWayHandler();
    EXPECT_EQ(chapters, (std::vector<uint32_t>{101}));
    ResDropView::stageLocked = nullptr;
    ResDropView::openChapter = nullptr;
    // A stage of no row: nothing to describe or open.
    view->Data({ResDropView::EDropType::Map, 4242});
    EXPECT_EQ(line->Find("describe")->GetComponent<Engine::UILabel>()->text(), "");
    view->ClickGetWayHandler();
}

}  // namespace
