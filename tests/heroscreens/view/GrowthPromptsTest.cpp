// The flying texts of the three hero screens after a costume, wings, awakening, awakening-item or older
// equipment step of the hero shown, and the classic screen's way to the hero rebirth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "game/PropertyData.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroGrowthText.h"
#include "heroscreens/view/HeroView.h"
#include "items/recycle/RecycleProxy.h"
#include "items/recycle/RecycleView.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "ui/util/UIUtil.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using Zel::Hero::View::HeroArrangeView;
using Zel::Hero::View::HeroDetailView;
using Zel::Hero::View::HeroGrowthText;
using Zel::Hero::View::HeroView;

enum class Screen { Arrange, Detail, Classic };

// The hero screens' client with the older equipment model; the global settings come back afterwards.
struct Prompts {
    HeroScreenWorld w;
    Zel::Game::GameData saved = Zel::Game::GameData::GetGameData();
    Zel::Hero::Model::EquipProxy* older = nullptr;

    Prompts() { older = w.world.root->AddComponent<Zel::Hero::Model::EquipProxy>(); }
    ~Prompts() { Zel::Game::GameData::GetGameData() = saved; }

    // Opens the screen on hero 101 and clears what its opening flew.
    void Open(Screen screen) {
        w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
        if (screen == Screen::Arrange) {
            HeroArrangeView::Open(0, 101);
        } else if (screen == Screen::Detail) {
            auto* view = HeroDetailView::Open();
            ASSERT_NE(view, nullptr);
            view->CurrentHeroInfo(Hero(101));
        } else {
            w.world.ui->Open<HeroView>(HeroView::PrefabPath);
        }
        w.world.Step(3);
        Shown();
    }
    std::shared_ptr<Zel::Hero::Model::HeroInfo> Hero(uint32_t id) const {
        return w.world.heroes->GetHero(id);
    }
    // The texts flown since the last call whose first line is the given word's text.
    std::vector<std::string> Flown(const std::string& head) {
        std::vector<std::string> out;
        for (const std::string& text : Shown())
            if (text.rfind(head, 0) == 0)
                out.push_back(text);
        return out;
    }
    // The texts that started flying since the last call: the queue lets one out every 0.3 s, so a second of
    // frames is stepped and every new flying word is taken as it appears.
    std::vector<std::string> Shown() {
        std::vector<std::string> fresh;
        for (int i = 0; i < 40; ++i) {
            for (const auto& child : w.world.ui->Root()->children()) {
                auto* word = child->GetComponent<Zel::UI::FlyWord>();
                if (!word || child->destroying() ||
                    std::find(seen.begin(), seen.end(), child.get()) != seen.end())
                    continue;
                seen.push_back(child.get());
                fresh.push_back(word->text);
            }
            w.world.runtime.Step(0.025);
        }
        return fresh;
    }
    void Fashion(uint32_t heroId, bool active) {
        w.world.heroes->setFashionHandler.Invoke(heroId, active);
        w.world.Step();
    }
    void Upgrade(uint32_t heroId, uint32_t equipId) {
        Zel::Protocol::HeroEquipInfo record;
        record.set_templateid(equipId);
        record.set_star(0);
        const uint32_t slot = static_cast<uint32_t>(Hero(heroId)->equip.size());
        ASSERT_TRUE(older->StrengthenEquip(heroId, slot == 0 ? 0 : slot - 1, record));
        w.world.Step();
    }
    std::vector<const Engine::SceneObject*> seen;
};

const std::string kFashion = HeroScreenWorld::Word(HeroGrowthText::WordFashion);
const std::string kWings = HeroScreenWorld::Word(HeroGrowthText::WordWings);

// An activated costume flies its bonus on every screen; a costume taken off, or another hero's, flies none.
TEST(GrowthPrompts, ACostumeActivatedFliesItsBonusOnEveryScreen) {
    for (Screen screen : {Screen::Arrange, Screen::Detail, Screen::Classic}) {
        SCOPED_TRACE(static_cast<int>(screen));
        Prompts fresh;
        fresh.Open(screen);
        fresh.Fashion(102, true);
        EXPECT_TRUE(fresh.Flown(kFashion).empty()) << "another hero's costume";
        fresh.Fashion(101, false);
        EXPECT_TRUE(fresh.Flown(kFashion).empty()) << "a costume taken off";
        fresh.Fashion(101, true);
        const auto texts = fresh.Flown(kFashion);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], HeroGrowthText::Fashion(*fresh.Hero(101)));
    }
}

// Wings in mode 0 fly at every level; in mode 1 the activation (level 1) only changes the figure.
TEST(GrowthPrompts, WingsFlyTheirGainExceptForTheActivationOfModeOne) {
    struct Case {
        int32_t mode;
        uint32_t level;
        bool flown;
    };
    for (Screen screen : {Screen::Arrange, Screen::Detail}) {
        for (const Case c : {Case{0, 1, true}, Case{1, 1, false}, Case{1, 2, true}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen)) + " mode " + std::to_string(c.mode) +
                         " level " + std::to_string(c.level));
            Prompts fresh;
            Zel::Game::GameData::GetGameData().heroWingMode = c.mode;
            fresh.Open(screen);
            auto old = fresh.Hero(101)->Copy();
            fresh.Hero(101)->wingsLevel = c.level;
            fresh.w.world.heroes->setWingsLevelHandler.Invoke(101, c.level - 1, c.level, old);
            fresh.w.world.Step();
            EXPECT_EQ(fresh.Flown(kWings).size(), c.flown ? 1u : 0u);
            fresh.w.world.heroes->setWingsLevelHandler.Invoke(102, 0, c.level, fresh.Hero(102)->Copy());
            fresh.w.world.Step();
            EXPECT_TRUE(fresh.Flown(kWings).empty()) << "another hero's wings";
        }
    }
}

// The detail screen flies the awakening levels gained, and what the awakening items put in give.
TEST(GrowthPrompts, TheDetailScreenFliesAwakeningLevelsAndItems) {
    Prompts p;
    auto& w = p.w;
    auto Hero = [&](uint32_t id) { return p.Hero(id); };
    auto Flown = [&](const std::string& head) { return p.Flown(head); };
    auto Shown = [&] { return p.Shown(); };
    p.Open(Screen::Detail);
    auto old = Hero(101)->Copy();
    Hero(101)->awakeLevel = 2;
    w.world.heroes->setAwakeLevelHandler.Invoke(101, 0, 2, old);
    w.world.Step();
    const auto awake = Flown(HeroScreenWorld::Word(HeroGrowthText::WordAwake, 2u));
    ASSERT_EQ(awake.size(), 1u);
    EXPECT_EQ(awake[0], HeroGrowthText::Awake(*Hero(101), old.get(), 2));
    w.world.heroes->setAwakeLevelHandler.Invoke(102, 0, 1, Hero(102)->Copy());
    w.world.Step();
    EXPECT_TRUE(Flown(HeroScreenWorld::Word(HeroGrowthText::WordAwake, 1u)).empty()) << "another hero";
    // An awakening item of the demo table with attributes, and one id without a row.
    const std::string items = HeroGrowthText::AwakeItems({140001, 99999999});
    ASSERT_FALSE(items.empty()) << "the item table's link is installed at start-up";
    w.world.heroes->setHeroAwakeListHandler.Invoke(101, {140001, 99999999});
    w.world.Step();
    const auto texts = Shown();
    EXPECT_NE(std::find(texts.begin(), texts.end(), items), texts.end());
}

// An older equipment slot's upgrade names the item; the hero and detail screens fly the gain over the
// previous item, the classic screen the new item's whole sets.
TEST(GrowthPrompts, AnOlderEquipmentUpgradeNamesTheItemAndItsAttributes) {
    const std::string sword =
        HeroScreenWorld::Word(HeroGrowthText::WordOldEquip, HeroScreenWorld::Word(14821001));
    for (Screen screen : {Screen::Arrange, Screen::Detail, Screen::Classic}) {
        SCOPED_TRACE(static_cast<int>(screen));
        Prompts fresh;
        fresh.Open(screen);
        fresh.Upgrade(101, 1);  // a new slot: nothing before it
        fresh.Upgrade(101, 2);  // 20 up to 45 attack
        const auto texts = fresh.Flown(sword);
        ASSERT_EQ(texts.size(), 2u);
        const bool whole = screen == Screen::Classic;
        EXPECT_NE(texts[1].find(whole ? "45" : "25"), std::string::npos) << texts[1];
        fresh.Upgrade(102, 1);
        EXPECT_TRUE(fresh.Flown(sword).empty()) << "another hero's item";
    }
}

// The gain lines as each screen asks for them: the hero and detail screens leave out BaseHp's attribute in
// the level prompt and write large numbers in full; the classic screen keeps both the Hp line and the short
// form. The older equipment's prompt keeps the Hp line everywhere.
TEST(GrowthPrompts, EachScreensGainLinesShowOrLeaveOutHpAndLargeNumbersAsItAsks) {
    using Zel::Game::EPropertyType;
    auto line = [](EPropertyType type, float value, bool shortForm) {
        Zel::Game::PropertyData set;
        set.SetProperty(type, value);
        std::vector<std::string> names, values;
        Zel::UI::UIUtil::GetPropertyValue(&set, nullptr, nullptr, nullptr, names, values, shortForm, 100000);
        return names.empty() ? std::string("<none>")
                             : HeroScreenWorld::Word(HeroGrowthText::WordGain, names[0], values[0]);
    };
    auto has = [](const std::string& text, const std::string& wanted) {
        size_t from = 0;
        while (from <= text.size()) {
            const size_t end = std::min(text.find('\n', from), text.size());
            if (text.compare(from, end - from, wanted) == 0)
                return true;
            from = end + 1;
        }
        return false;
    };
    // Sword 1 gives 10 Hp and 20 attack, sword 2 60 Hp and 100020 attack.
    const char* kSwords =
        "EquipID,NameUIWordsID,Quality,NeedHeroLv,EquipIcon,CollectiveDrawings,UpEquipID,TalentproVal,"
        "TalentproPer,UpCost,AllUpCost\n"
        "1,14821001,1,1,equip_sword_1,equip,2,22:10;5:20,0,1:103:500,\n"
        "2,14821001,2,10,equip_sword_2,equip,0,22:60;5:100020,0,,\n";
    const struct {
        Screen screen;
        bool hpInLevel, shortForm;
    } cases[] = {
        {Screen::Arrange, false, false}, {Screen::Detail, false, false}, {Screen::Classic, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        Prompts fresh;
        fresh.w.world.overrides->Put("config/equip", kSwords);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        fresh.Open(c.screen);
        ASSERT_NE(line(EPropertyType::PhyAtk, 200000, true), line(EPropertyType::PhyAtk, 200000, false));
        auto hero = fresh.Hero(101);
        ASSERT_TRUE(hero->heroPD);
        auto old = hero->Copy();
        old->heroPD->SetProperty(EPropertyType::Hp, hero->heroPD->GetProperty(EPropertyType::Hp) - 50);
        old->heroPD->SetProperty(EPropertyType::PhyAtk,
                                 hero->heroPD->GetProperty(EPropertyType::PhyAtk) - 200000);
        fresh.w.world.heroes->setLevelHandler.Invoke(101, 12, 13, old);
        fresh.w.world.Step();
        const auto level =
            fresh.Flown(HeroScreenWorld::Word(HeroGrowthText::WordLevelUp, hero->RealName(), 13u));
        ASSERT_EQ(level.size(), 1u);
        EXPECT_EQ(has(level[0], line(EPropertyType::Hp, 50, c.shortForm)), c.hpInLevel) << level[0];
        EXPECT_TRUE(has(level[0], line(EPropertyType::PhyAtk, 200000, c.shortForm))) << level[0];

        fresh.Upgrade(101, 1);
        fresh.Upgrade(101, 2);
        const auto equip =
            fresh.Flown(HeroScreenWorld::Word(HeroGrowthText::WordOldEquip, HeroScreenWorld::Word(14821001)));
        ASSERT_EQ(equip.size(), 2u);
        const bool whole = c.screen == Screen::Classic;
        EXPECT_TRUE(has(equip[1], line(EPropertyType::Hp, whole ? 60 : 50, c.shortForm))) << equip[1];
        EXPECT_TRUE(has(equip[1], line(EPropertyType::PhyAtk, whole ? 100020 : 100000, c.shortForm)))
            << equip[1];
    }
}

TEST(GrowthPrompts, TheClassicScreensRebirthButtonOpensTheRecycleScreensRebirthPart) {
    Prompts p;
    auto& w = p.w;
    p.Open(Screen::Classic);
    Engine::SceneObject* button = w.world.ViewPart(HeroView::PrefabPath, "core/main/btnRebirth");
    ASSERT_NE(button, nullptr);
    w.world.Tap(button);
    w.world.Step(2);
    auto* recycle =
        w.world.ui->Get<Zel::Recycle::View::RecycleView>(Zel::Recycle::View::RecycleView::PrefabPath);
    ASSERT_NE(recycle, nullptr);
    EXPECT_EQ(recycle->DefaultSelectedIndex(), 2);
    ASSERT_NE(Zel::Recycle::Model::RecycleProxy::Instance(), nullptr);
    EXPECT_EQ(Zel::Recycle::Model::RecycleProxy::Instance()->RecycleType(),
              Zel::Game::ERecycleType::HeroRebirth);
}

}  // namespace
