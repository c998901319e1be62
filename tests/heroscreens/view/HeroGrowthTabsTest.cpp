// The growth tabs of the hero detail screen against the dev server's growth answers: wings by tap, by hold
// and by the auto button until the feathers run out; awakening items put in and the awakening; deification at
// the top level; a costume activated and levelled; a refused reply that leaves the tab as the server had it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/EffectDestory.h"
#include "heroscreens/equipview/EquipNewRefineEffect.h"
#include "heroscreens/view/HeroAwakeResView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewAwake.h"
#include "heroscreens/view/HeroViewFashion.h"
#include "heroscreens/view/HeroViewHuaShen.h"
#include "heroscreens/view/HeroViewWings.h"
#include "heroscreens/view/StarView.h"
#include "heroscreens/view/WingsText.h"
#include "items/model/ItemData.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "tests/support/Restore.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/alert/MaskView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using namespace Zel::Hero::View;
namespace P = Zel::Protocol;

constexpr uint32_t kWake1 = 140001, kWake2 = 140002, kWakeFixed = 140003, kPiece = 140010, kFeather = 150001,
                   kCostume = 160001, kCloth = 160010, kHuaShenItem = 5001;

struct GrowthTabs : ::testing::Test {
    TestSupport::Restore<decltype(HeroScreenLinks::markItem)> keepMark{HeroScreenLinks::markItem};
    TestSupport::Restore<decltype(HeroScreenLinks::markedItems)> keepMarked{HeroScreenLinks::markedItems};
    TestSupport::Restore<decltype(HeroScreenLinks::openResConfirm)> keepResConfirm{
        HeroScreenLinks::openResConfirm};
    TestSupport::Restore<decltype(HeroScreenLinks::itemRecipe)> keepRecipe{HeroScreenLinks::itemRecipe};
    HeroScreenWorld w;
    std::vector<std::string> confirms;

    void SetUp() override {
        w.growth.Configure(nlohmann::json::parse(R"({"heroGrowth": {
            "awake": {"101": [{"items": [140001, 140002], "cost": [[1, 103, 300], [2, 140003, 1]]},
                              {"items": [140001], "cost": [[1, 103, 600]]}]},
            "wings": [{"cost": [[2, 150001, 2]], "luckyMax": 10, "rate": 5},
                      {"cost": [[2, 150001, 3]], "luckyMax": 10, "rate": 5}],
            "deification": [{"cost": [[1, 103, 1000], [2, 5001, 3]], "star": 6}],
            "fashion": {"101": {"item": 160001, "levels": [[[2, 160010, 1]], [[2, 160010, 2]]]}}}})"));
        // The recipes come from the item table.
        HeroScreenLinks::itemRecipe = [](uint32_t id) -> std::optional<std::vector<Zel::Game::GameResData>> {
            auto row = Zel::Item::Model::ItemData::GetItemData(id);
            if (!row)
                return std::nullopt;
            std::vector<Zel::Game::GameResData> out;
            for (int32_t i = 0; i < row->GetComposeCostCount(); ++i)
                out.push_back(*row->GetComposeCostByIdx(i));
            return out;
        };
        HeroScreenLinks::openResConfirm = [this](const Zel::Game::GameResData& cost, const std::string& text,
                                                 std::function<void()> confirmed) {
            confirms.push_back(cost.ToString() + " " + text);
            confirmed();
        };
    }

    // The detail screen on a tab for hero 101 (level 30), with gold and items.
    template <class Tab>
    Tab* Open(int32_t tab, uint32_t gold, std::vector<std::pair<uint32_t, uint32_t>> items) {
        w.Own(gold, items, {{101, 30, 5}, {102, 10, 4}}, {101, 102});
        auto* view = HeroDetailView::Open();
        if (!view)
            return nullptr;
        view->CurrentHeroInfo(w.world.heroes->GetHero(101));
        w.world.Step(2);
        view->OpenContent(tab);
        w.world.Step(2);
        return dynamic_cast<Tab*>(view->Content(tab));
    }
    std::string Shown(int32_t tab, const std::string& part) const {
        return w.Text(HeroDetailView::PrefabPath, "core/contents/content" + std::to_string(tab) + "/" + part);
    }
    std::shared_ptr<Zel::Hero::Model::HeroInfo> Hero101() const { return w.world.heroes->GetHero(101); }
    size_t Sent(uint32_t cmd) const {
        size_t n = 0;
        for (const auto& f : w.server.Frames()) n += f.id == cmd;
        return n;
    }
    bool Flown(const std::string& text) const {
        for (const auto& t : w.FlyTexts())
            if (t.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(GrowthTabs, OneWingsAttemptRaisesTheRateAndTheBarFollowsIt) {
    auto* tab = Open<HeroViewWings>(6, 1000, {{kFeather, 5}});
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Shown(6, "bottomView/sliderLabel"), HeroScreenWorld::Word(HeroViewWings::WordRate, 0, 10));
    EXPECT_EQ(Shown(6, "bottomView/needTotalResCount"), "5");
    tab->PressHanlder();
    tab->ReleaseHandler();
    ASSERT_TRUE(w.StepUntil([&] { return Hero101()->WingRate() == 5; }));
    ASSERT_TRUE(w.StepUntil([&] {
        return Shown(6, "bottomView/sliderLabel") == HeroScreenWorld::Word(HeroViewWings::WordRate, 5, 10);
    }));
    EXPECT_FLOAT_EQ(tab->SliderValue(), 0.5f);
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 1u);
    EXPECT_FALSE(tab->IsAuto());
    // Another hero's rate change leaves this bar and label alone.
    w.world.heroes->setWingsRateHandler.Invoke(102, 0, 9);
    w.Settle();
    EXPECT_FLOAT_EQ(tab->SliderValue(), 0.5f);
    EXPECT_EQ(Shown(6, "bottomView/sliderLabel"), HeroScreenWorld::Word(HeroViewWings::WordRate, 5, 10));
}

// The rows carry their level and their quality's colour (rows 900-902 share one name word); the cost icon
// shows its count; at the top row (no next level, luckyMax 0) the bar's label reads the full-rate word.
TEST_F(GrowthTabs, TheWingsNamesCarryLevelAndColourAndTheCostIconItsCount) {
    auto* tab = Open<HeroViewWings>(6, 1000, {{kFeather, 5}});
    ASSERT_NE(tab, nullptr);
    Hero101()->wingsLevel = 1;
    tab->HeroInfo(Hero101());
    const std::string word = HeroScreenWorld::Word(10100721);
    auto coloured = [&](uint32_t quality, const std::string& text) {
        return "[" + Zel::UI::GameUtil::GetColorStringByQuality(quality) + "]" + text + "[-]";
    };
    EXPECT_EQ(tab->currWingName->text(), coloured(2, word + " Lv.1"));
    EXPECT_EQ(tab->nextWingName->text(), coloured(3, word + " Lv.2"));
    EXPECT_NE(Zel::UI::GameUtil::GetColorStringByQuality(2), Zel::UI::GameUtil::GetColorStringByQuality(3));
    auto* icon = tab->needResIcon->GetComponentInChildren<Zel::UI::GameResBigView>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isShowCount);
    EXPECT_EQ(WingsText::RateText(0, 0), HeroScreenWorld::Word(WingsText::WordRateFull));
    EXPECT_EQ(WingsText::RateText(10, 10), HeroScreenWorld::Word(WingsText::WordRateFull));
    EXPECT_EQ(WingsText::RateText(9, 10), HeroScreenWorld::Word(WingsText::WordRate, 9, 10));
}

TEST_F(GrowthTabs, AutoModeStopsWhenTheFeathersRunOut) {
    auto* tab = Open<HeroViewWings>(6, 1000, {{kFeather, 3}});
    ASSERT_NE(tab, nullptr);
    tab->AutoUpgradeWings();
    EXPECT_TRUE(tab->IsAuto());
    // 3 feathers: 2 for rate 5; the next attempt asks 2 and only 1 is left.
    ASSERT_TRUE(w.StepAnswered<P::CLIENT2LOBBY_HeroUpWings_Req>(P::LOBBY2CLIENT_HEROUPWINGS_RET,
                                                                [&] { return !tab->IsAuto(); }));
    EXPECT_EQ(Hero101()->WingRate(), 5u);
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 1u);
    ASSERT_FALSE(w.tips.empty());
    EXPECT_EQ(w.tips.back().first.subId, kFeather);
    w.Settle();
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 1u);  // nothing more once it stopped
    // The auto button with too few feathers does not start at all.
    tab->AutoUpgradeWings();
    EXPECT_FALSE(tab->IsAuto());
    EXPECT_TRUE(Flown(HeroScreenWorld::Word(HeroViewWings::WordAutoShort)));
}

TEST_F(GrowthTabs, AutoModeEndsAtTheLevelUpItReaches) {
    auto* tab = Open<HeroViewWings>(6, 1000, {{kFeather, 5}});
    ASSERT_NE(tab, nullptr);
    tab->AutoUpgradeWings();
    // 5 feathers: 2 for rate 5, 2 more for level 1, whose prompt on the detail screen ends the auto mode.
    ASSERT_TRUE(w.StepAnswered<P::CLIENT2LOBBY_HeroUpWings_Req>(P::LOBBY2CLIENT_HEROUPWINGS_RET,
                                                                [&] { return !tab->IsAuto(); }));
    EXPECT_EQ(Hero101()->WingLv(), 1u);
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 2u);
    EXPECT_TRUE(w.tips.empty());
    w.Settle();
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 2u);
}

TEST_F(GrowthTabs, AHeldButtonTurnsIntoAutoModeAndTheReleaseEndsIt) {
    auto* tab = Open<HeroViewWings>(6, 1000, {{kFeather, 20}});
    ASSERT_NE(tab, nullptr);
    tab->PressHanlder();
    ASSERT_TRUE(w.StepUntil([&] { return Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ) == 1; }));
    ASSERT_TRUE(w.StepUntil([&] { return tab->IsAuto(); }));  // held 1.5 s
    ASSERT_TRUE(w.StepUntil([&] { return Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ) >= 2; }));
    tab->ReleaseHandler();
    EXPECT_FALSE(tab->IsAuto());
    w.Settle();
    const size_t sent = Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ);
    w.Settle();
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), sent);
}

// The wings tab holds its burst effect from the first showing; an attempt replays the single-step effect and
// auto mode shows the upgrade effect, all under the hero screen that holds the tab. The awakening tab holds
// its burst effect too.
TEST_F(GrowthTabs, TheGrowthTabsHoldTheirEffects) {
    auto* tab = Open<HeroViewWings>(6, 1000, {{kFeather, 5}});
    ASSERT_NE(tab, nullptr);
    Engine::SceneObject* root = tab->gameObject();
    const auto effect = [&](const char* holder, const char* name) {
        Engine::SceneObject* o = root->Find(holder);
        return o ? o->FindChild(name) : nullptr;
    };
    EXPECT_TRUE(effect("effect", HeroViewWings::EFFECT));
    EXPECT_FALSE(root->Find("effect")->activeSelf());
    tab->UpgradeWings();
    EXPECT_TRUE(effect("autoEffect", HeroViewWings::SINGLE_EFFECT));
    EXPECT_TRUE(root->Find("autoEffect")->activeSelf());
    tab->AutoUpgradeWings();
    ASSERT_TRUE(tab->IsAuto());
    EXPECT_TRUE(effect("upgradeEffect", HeroViewWings::EFFECT));
    EXPECT_TRUE(root->Find("upgradeEffect")->activeSelf());
    tab->ClickCancelAuto();
    auto* awake = Open<HeroViewAwake>(8, 1000, {{kWake1, 1}});
    ASSERT_NE(awake, nullptr);
    Engine::SceneObject* burst = awake->gameObject()->Find("effect");
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->FindChild(HeroViewAwake::EFFECT));
    EXPECT_FALSE(burst->activeSelf());
}

// An awakening first flies copies of the slot rows to the level; the burst and the redraw come after the
// flight and its pause.
TEST_F(GrowthTabs, AnAwakeningFliesTheSlotRowsBeforeTheBurst) {
    auto* tab = Open<HeroViewAwake>(8, 1000, {{kWake1, 1}, {kPiece, 3}});
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Slots().size(), 2u);
    ASSERT_TRUE(tab->refineEquipEffect) << "the layout's fly effect";
    EXPECT_FALSE(tab->refineEquipEffect->gameObject()->activeSelf());
    ASSERT_EQ(tab->resTransformList.size(), 2u);
    Engine::SceneObject* burst = tab->gameObject()->Find("effect");
    ASSERT_TRUE(burst);
    auto flights = [&] {
        size_t n = 0;
        for (Engine::SceneObject* row : tab->resTransformList)
            for (const auto& child : row->children())
                if (child->GetComponent<Zel::EquipNew::View::EffectDestory>())
                    ++n;
        return n;
    };
    Zel::Hero::Model::HeroProxy::instance->setAwakeLevelHandler.Invoke(101, 0, 1, Hero101());
    EXPECT_EQ(flights(), 2u);
    EXPECT_EQ(tab->refineEquipEffect->PendingGroups(), 1u);
    EXPECT_FALSE(burst->activeSelf()) << "no burst before the flight ends";
    for (int i = 0; i < 30; ++i) w.world.runtime.Step(1.0 / 30);  // 1 s: still the pause after the flight
    EXPECT_FALSE(burst->activeSelf());
    for (int i = 0; i < 6; ++i) w.world.runtime.Step(1.0 / 30);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(tab->refineEquipEffect->PendingGroups(), 0u);
}

// The awakening's input mask stays up while the slot rows fly: the tab drops it with the burst, not the
// detail screen when the new level arrives.
TEST_F(GrowthTabs, TheAwakeningsMaskLastsUntilTheBurst) {
    auto* tab = Open<HeroViewAwake>(8, 1000, {{kWake1, 1}, {kPiece, 3}});
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->refineEquipEffect) << "the layout's fly effect";
    Engine::SceneObject* burst = tab->gameObject()->Find("effect");
    ASSERT_TRUE(burst);
    auto masked = [&] { return w.world.ui->Get(Zel::UI::MaskView::PATH) != nullptr; };
    Zel::UI::Alert::ShowMaskView();  // as the awaken button does before its request
    w.world.Step();
    ASSERT_TRUE(masked());
    Zel::Hero::Model::HeroProxy::instance->setAwakeLevelHandler.Invoke(101, 0, 1, Hero101());
    w.world.runtime.Step(1.0 / 30);
    EXPECT_TRUE(masked()) << "the rows are still flying";
    for (int i = 0; i < 30; ++i) w.world.runtime.Step(1.0 / 30);
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_TRUE(masked()) << "still the pause after the flight";
    for (int i = 0; i < 6; ++i) w.world.runtime.Step(1.0 / 30);
    EXPECT_TRUE(burst->activeSelf());
    w.world.Step();
    EXPECT_FALSE(masked()) << "the burst drops the mask";
}

// A wings level-up shows its prompt and leaves alone an input mask it did not raise (here the one of a
// strengthening still waiting for its pop-up).
TEST_F(GrowthTabs, AWingsLevelUpLeavesAnotherStepsMaskUp) {
    auto* tab = Open<HeroViewWings>(6, 1000, {{kFeather, 5}});
    ASSERT_NE(tab, nullptr);
    Zel::UI::Alert::ShowMaskView();
    w.world.Step();
    ASSERT_NE(w.world.ui->Get(Zel::UI::MaskView::PATH), nullptr);
    Zel::Hero::Model::HeroProxy::instance->setWingsLevelHandler.Invoke(101, 1, 2, Hero101());
    w.world.Step();
    EXPECT_NE(w.world.ui->Get(Zel::UI::MaskView::PATH), nullptr);
}

// The base cost beside the button shows the cost's own picture: its atlas and sprite; the burst effect
// sorts with the detail screen that holds the tab.
TEST_F(GrowthTabs, TheAwakeningsBaseCostShowsItsPictureFromItsAtlas) {
    w.world.overrides->Put(std::string("uiatlas/") + Zel::UI::GameResUtil::BASE_RES_ATLAS,
                           R"(<atlas><sprite name="gold" width="30" height="30"/></atlas>)", ".xml");
    auto* tab = Open<HeroViewAwake>(8, 100, {{kWake1, 1}});
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->needBaseResIcon);
    const Zel::Game::GameResData gold(Zel::Game::EGameResType::RES, 103, 300);
    ASSERT_TRUE(tab->needBaseResIcon->atlas()) << "the layout's sprite names no atlas";
    EXPECT_EQ(tab->needBaseResIcon->atlas()->name(), Zel::UI::GameResUtil::BASE_RES_ATLAS);
    EXPECT_EQ(tab->needBaseResIcon->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(gold));
    // 100 gold of 300: the lack text in white.
    EXPECT_EQ(Shown(8, "maxObject/needResCount"), HeroScreenWorld::Word(HeroViewAwake::WordLackCount, 300u));
    EXPECT_EQ(tab->needResCount->color(), (Engine::Color{1, 1, 1, 1}));
    ASSERT_TRUE(Zel::UI::UIMgr::Instance());
    EXPECT_EQ(tab->rootGo.get(), Zel::UI::UIMgr::Instance()->Get(HeroViewAwake::DETAIL_PATH));
    EXPECT_TRUE(tab->rootGo);
}

// The attribute line of the next range of awakening levels: the hint row whose range holds the level, its
// values or percents by its show type, up to the level the hero's level allows; the star text by tens.
TEST_F(GrowthTabs, TheAwakeningsAttributeLineFollowsItsHintRowAndTheHeroLevelLimit) {
    using Zel::Game::EPropertyType;
    using Zel::Game::PropertyData;
    auto* tab = Open<HeroViewAwake>(8, 1000, {{kWake1, 1}});
    ASSERT_NE(tab, nullptr);
    auto row = std::make_shared<Zel::Hero::Model::HeroData>(*Hero101()->data);
    row->limitList = {{10, 30}, {20, 50}};
    row->wakeItemList.resize(30);
    const auto set = [](EPropertyType type, float value) {
        PropertyData data;
        data.SetProperty(type, value);
        return data;
    };
    const auto hint = [](uint32_t levelLimit, uint32_t showType, PropertyData value, PropertyData percent) {
        Zel::Hero::Model::HeroAwakenHint h;
        h.levelLimit = levelLimit;
        h.showType = showType;
        h.awakeBaseValue = std::move(value);
        h.awakeBasePercent = std::move(percent);
        return h;
    };
    row->awakePropertyHint = {hint(0, 0, set(EPropertyType::PhyAtk, 100), {}),
                              hint(4, 0, {}, set(EPropertyType::HpMax, 5)),
                              hint(6, 0, {}, {}),
                              hint(8, 1, set(EPropertyType::PhyDef, 30), {}),
                              hint(10, 1, {}, set(EPropertyType::HpMax, 7)),
                              hint(12, 1, {}, {}),
                              hint(14, 2, set(EPropertyType::PhyAtk, 1), {}),
                              hint(16, 0, {}, {})};
    auto hero = Hero101()->Copy();
    hero->data = row;
    tab->HeroInfo(hero);
    const auto name = [](EPropertyType type) { return Zel::UI::UIUtil::GetPropertyNameByType(type); };
    const auto star = [](uint32_t level) { return HeroViewAwake::GetAwakeStarDesc(level); };
    struct Case {
        uint16_t heroLevel;
        uint32_t awake;
        std::string want;
    };
    const std::vector<Case> cases = {
        {40, 2, HeroScreenWorld::Word(10100829, star(4), name(EPropertyType::PhyAtk), "100")},
        {40, 5, HeroScreenWorld::Word(10100829, star(6), name(EPropertyType::HpMax), "5%")},
        {40, 7, HeroScreenWorld::Word(10100829, star(8), "", "")},
        {40, 9, HeroScreenWorld::Word(10100824, star(10), name(EPropertyType::PhyDef), "30")},
        {40, 11, HeroScreenWorld::Word(10100831, star(12), name(EPropertyType::HpMax), "7")},
        {40, 13, ""},                                   // show type 1 with nothing to show
        {40, 15, ""},                                   // an unknown show type
        {60, 17, ""},                                   // past the last row's start
        {40, 19, HeroScreenWorld::Word(10100832, 50)},  // the hero level allows 19: the next hero level
        {20, 9, HeroScreenWorld::Word(10100824, star(10), name(EPropertyType::PhyDef), "30")},
        {20, 10, HeroScreenWorld::Word(10100832, 30)},  // below the first row: its own level, 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroLevel) + "/" + std::to_string(c.awake));
        hero->level = c.heroLevel;
        EXPECT_EQ(tab->GetAwakeAddPropertyDesc(c.awake), c.want);
    }
    EXPECT_EQ(star(27), HeroScreenWorld::Word(HeroViewAwake::WordStar, 2, 7));
    hero->level = 40;
    hero->awakeLevel = 27;
    tab->SetInfo();
    EXPECT_EQ(tab->starLevel->text(), star(27));
    EXPECT_EQ(tab->starView->StarNum(), 2);
}

TEST_F(GrowthTabs, AwakeningPutsTheItemsInThenAwakensAndARefusalKeepsTheServersState) {
    // 140002 is not owned but three pieces make one.
    auto* tab = Open<HeroViewAwake>(8, 1000, {{kWake1, 1}, {kPiece, 3}, {kWakeFixed, 1}});
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Slots().size(), 2u);
    EXPECT_EQ(tab->Slots()[0]->slotType, EHeroAwakeSlotType::CanOutFit);
    EXPECT_EQ(tab->Slots()[1]->slotType, EHeroAwakeSlotType::CanCompound);
    EXPECT_EQ(Shown(8, "maxObject/awakeBtn/awakeBtnLable"), HeroScreenWorld::Word(HeroViewAwake::WordPutIn));
    ASSERT_EQ(tab->FixedCosts().size(), 1u);

    // Both missing items go in one request; the server refuses (140002 is not held) and nothing changes.
    tab->ClickAwakeHandler();
    ASSERT_TRUE(
        w.StepUntil([&] { return Flown(HeroScreenWorld::Word(Zel::DevServer::HeroGrowthFeature::kShort)); }));
    EXPECT_TRUE(Hero101()->awakeItemList.empty());
    EXPECT_EQ(tab->Slots()[0]->slotType, EHeroAwakeSlotType::CanOutFit);

    // With the second item in the bag both go in, then the awakening takes the gold and the fixed cost.
    {
        std::lock_guard<std::mutex> guard(w.lock);
        w.account.character.items[kWake2] = 1;
    }
    w.world.Step();
    tab->ClickAwakeHandler();
    ASSERT_TRUE(w.StepUntil([&] { return Hero101()->awakeItemList.size() == 2; }));
    ASSERT_TRUE(w.StepUntil([&] {
        return tab->Slots().size() == 2 && tab->Slots()[1]->slotType == EHeroAwakeSlotType::HaveItem;
    }));
    EXPECT_EQ(Shown(8, "maxObject/awakeBtn/awakeBtnLable"), HeroScreenWorld::Word(HeroViewAwake::WordAwaken));
    tab->ClickAwakeHandler();
    ASSERT_TRUE(w.StepUntil([&] { return Hero101()->awakeLevel == 1; }));
    ASSERT_TRUE(w.StepUntil([&] { return Shown(8, "starLevel") == HeroViewAwake::GetAwakeStarDesc(1); }));
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_WEAR_WAKE_EQUIP_REQ), 2u);
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HERO_WAKE_REQ), 1u);
    EXPECT_EQ(w.account.character.gold, 700u);
    // The next level needs only 140001 again.
    ASSERT_TRUE(w.StepUntil([&] { return tab->Slots().size() == 1; }));
}

TEST_F(GrowthTabs, DeificationAtTheTopSendsNothingAndKeepsNoEarlierCost) {
    auto* tab = Open<HeroViewHuaShen>(5, 5000, {{kHuaShenItem, 3}});
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->NeedCurrency().count, 1000u);
    // Another hero at the top level: no cost of hero 101 stays behind, and the button sends nothing.
    auto top = w.world.heroes->GetHero(102);
    top->HuaShenLevel(15);
    tab->HeroInfo(top);
    EXPECT_EQ(tab->NeedCurrency().count, 0u);
    EXPECT_EQ(Shown(5, "next/futureHuaShenLevel"), HeroScreenWorld::Word(HeroViewHuaShen::WordTop));
    tab->ClickHuaShenHandler();
    w.Settle();
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HERO_DEIFICATION_REQ), 0u);
    // Back on hero 101 the step is sent and answered.
    tab->HeroInfo(Hero101());
    tab->ClickHuaShenHandler();
    ASSERT_TRUE(w.StepUntil([&] { return Hero101()->HuaShenLevel() == 1; }));
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HERO_DEIFICATION_REQ), 1u);
}

TEST_F(GrowthTabs, ACostumeIsActivatedThenLevelled) {
    auto* tab = Open<HeroViewFashion>(7, 1000, {{kCostume, 1}, {kCloth, 3}});
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->FashionType(), EHeroFashionType::Unactivated);
    EXPECT_EQ(Shown(7, "ActivateBtn/activateBtnLabel"), HeroScreenWorld::Word(HeroViewFashion::WordActivate));
    tab->ActivateFashionHandler();
    ASSERT_TRUE(w.StepUntil([&] { return tab->FashionType() == EHeroFashionType::Activate; }));
    EXPECT_TRUE(Hero101()->isActivateFashion);
    EXPECT_EQ(Shown(7, "ActivateBtn/activateBtnLabel"), HeroScreenWorld::Word(HeroViewFashion::WordLevelUp));
    tab->ActivateFashionHandler();
    ASSERT_TRUE(w.StepUntil([&] { return Hero101()->fashionLv == 1; }));
    ASSERT_EQ(confirms.size(), 1u);  // the level-up asked first, with its cost (level 0 to 1: one cloth)
    EXPECT_EQ(confirms[0].rfind("2:160010:1 ", 0), 0u) << confirms[0];
    EXPECT_EQ(w.account.character.items.count(kCloth) ? w.account.character.items[kCloth] : 0u, 2u);
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_UP_FASHION_REQ), 1u);
}

}  // namespace

namespace {

TEST_F(GrowthTabs, TheItemPopUpPutsOneItemInAndClosesAndTheMarkedListDeletesByRow) {
    auto* tab = Open<HeroViewAwake>(8, 1000, {{kWake1, 1}, {kPiece, 3}});
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Slots().size(), 2u);
    // The rows are copies of the tab's typed templates, which stay hidden.
    ASSERT_TRUE(tab->resTemplate && tab->fixResTemplate);
    EXPECT_FALSE(tab->resTemplate->gameObject()->activeSelf());
    EXPECT_FALSE(tab->fixResTemplate->gameObject()->activeSelf());
    EXPECT_NE(tab->Slots()[0].get(), tab->resTemplate.get());
    // The row's makeable count: three pieces make one of the second item; a material without a recipe
    // counts what is held.
    EXPECT_EQ(AwakeResTemplate::CheckCompoundNum(kWake2), 1u);
    EXPECT_EQ(AwakeResTemplate::CheckCompoundNum(kPiece), 3u);
    tab->Slots()[0]->ClickItemHandler();  // owned: it can go in
    w.world.Step(2);
    auto* item = w.world.ui->Get<HeroAwakeResView>(HeroAwakeResView::PrefabPath);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->outFitBtn->activeSelf());
    EXPECT_FALSE(item->compoundBtn->activeSelf());
    item->ClickFitHandler();
    ASSERT_TRUE(w.StepUntil([&] { return Hero101()->awakeItemList == std::vector<uint32_t>{kWake1}; }));
    ASSERT_TRUE(
        w.StepUntil([&] { return !w.world.ui->Get<HeroAwakeResView>(HeroAwakeResView::PrefabPath); }));
    // The makeable one offers its recipe, not the put-in.
    tab->Slots()[1]->ClickItemHandler();
    w.world.Step(2);
    item = w.world.ui->Get<HeroAwakeResView>(HeroAwakeResView::PrefabPath);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(tab->Slots()[1]->slotType, EHeroAwakeSlotType::CanCompound);
    EXPECT_TRUE(item->compoundBtn->activeSelf());
    EXPECT_FALSE(item->outFitBtn->activeSelf());

    std::vector<std::pair<uint32_t, uint32_t>> marks;
    HeroScreenLinks::markedItems = [] { return std::vector<uint32_t>{kWake1, kWake2}; };
    HeroScreenLinks::markItem = [&](uint32_t id, uint32_t op) { marks.emplace_back(id, op); };
    auto* list = w.world.ui->Open<HeroAwakeSelectItemView>(HeroAwakeSelectItemView::PrefabPath);
    ASSERT_NE(list, nullptr);
    w.world.Step(2);
    EXPECT_EQ(list->RowCount(), 2u);
    // Each row is its own template: the marked item, its icon's name, what is held of it, a delete button.
    ASSERT_TRUE(list->grid);
    std::vector<HeroAwakeSelectItemTemplate*> rows;
    for (int i = 0; i < list->grid->gameObject()->childCount(); ++i)
        if (auto* row = list->grid->gameObject()->GetChild(i)->GetComponent<HeroAwakeSelectItemTemplate>())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    HeroAwakeSelectItemTemplate* second = rows[1];
    EXPECT_EQ(second->res.subId, kWake2);
    ASSERT_TRUE(second->resView && second->resView->nameLabel);
    EXPECT_EQ(second->resView->GameResData().subId, kWake2);
    EXPECT_FALSE(second->itemName->text().empty());
    EXPECT_EQ(second->itemName->text(), second->resView->nameLabel->text());
    EXPECT_EQ(second->itemName->color(), second->resView->nameLabel->color());
    EXPECT_EQ(second->itemCount->text(), HeroScreenWorld::Word(HeroAwakeSelectItemTemplate::WordOwned, 0u));
    EXPECT_EQ(second->deleteLabel->text(), HeroScreenWorld::Word(HeroAwakeSelectItemTemplate::WordDelete));
    Engine::SceneObject* del = second->gameObject()->Find("delete");
    ASSERT_NE(del, nullptr);
    Engine::UIEventListener::Get(del)->onClick.Invoke(del);
    EXPECT_EQ(marks, (std::vector<std::pair<uint32_t, uint32_t>>{{kWake2, 2}}));
    list->DeleteSelectItem({Zel::Game::EGameResType::ITEM, kWake1, 0});
    EXPECT_EQ(marks, (std::vector<std::pair<uint32_t, uint32_t>>{{kWake2, 2}, {kWake1, 2}}));
}

}  // namespace
