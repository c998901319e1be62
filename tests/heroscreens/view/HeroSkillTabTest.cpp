// The skill row: the locked and unlocked looks by the hero's strengthen level, the gold of the next level
// against the player's gold, the tip held open while the button is down, and a row destroyed with its tip.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillData.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewSkill.h"
#include "items/rewards/RegisterItemViews.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/EUILayer.h"
#include "ui/util/GameUtil.h"

namespace {

using BonusTest::BonusWorld;
using GameBase::Language::Language;
using Zel::Game::EBaseResType;
using Zel::Hero::View::HeroScreenLinks;
using Zel::Hero::View::HeroViewSkillItem;

// Runs one skill row in a scene tree built by hand. The tests use enableGo, costLabel and m_btn
// without assigning them, so the row has to find these parts itself.
struct SkillRow : ::testing::Test {
    // Declared first and so destroyed last: the replaced hook captures the fixture and stays in
    // place until the world and the row are gone.
    TestSupport::Restore<decltype(HeroScreenLinks::openSkillTip)> keepSkillTip{HeroScreenLinks::openSkillTip};
    BonusWorld w;
    // Belongs to the scene object it was added to, so the pointer goes stale once that object is
    // destroyed.
    HeroViewSkillItem* row = nullptr;
    std::vector<uint32_t> tipsFor;  // the skill levels whose tip opened

    void SetUp() override {
        Zel::Item::RegisterItemViews();
        Engine::SceneObject* o = Engine::SceneObject::Create("skill", w.ui->Root());
        o->AddComponent<Engine::UIButton>();
        Engine::SceneObject* on = Engine::SceneObject::Create("enable", o);
        Engine::SceneObject::Create("skillLevelLabel", on)->AddComponent<Engine::UILabel>();
        Engine::SceneObject::Create("costLabel", on)->AddComponent<Engine::UILabel>();
        Engine::SceneObject::Create("costIcon", on)->AddComponent<Engine::UISprite>();
        Engine::SceneObject* off = Engine::SceneObject::Create("disable", o);
        Engine::SceneObject::Create("descLabel", off)->AddComponent<Engine::UILabel>();
        Engine::SceneObject::Create("tipsPos", o);
        row = o->AddComponent<HeroViewSkillItem>();
        // A frame of zero seconds lets the new component start up without any time passing for the
        // test.
        w.Step(0.0);
        // Stands in for the client's tip: notes the level and opens the window under the same path
        // that TipShown looks up. The anchor object is ignored.
        HeroScreenLinks::openSkillTip = [this](std::shared_ptr<const Zel::Hero::Model::SkillInfo> skill,
                                               Engine::SceneObject*) {
            tipsFor.push_back(skill->level);
            return w.ui->Open(HeroViewSkillItem::TipsPath, Zel::UI::EUILayer::TIPS);
        };
    }
    void TearDown() override {}

    // The costs are indexed from level 1: the cases expect 400 at level 2 and 900 at level 3, so
    // level 3 is the last one with a price here.
    static Zel::Hero::Model::SkillInfo Skill(uint32_t needStrengthen, uint16_t level) {
        auto data = std::make_shared<Zel::Hero::Model::SkillData>();
        data->needHeroStrengthenLv = needStrengthen;
        data->levelUpCostArr = {100, 400, 900};
        return {data, level};
    }
    std::string Label(const char* path) const {
        auto* l = Engine::UIBinder(row->gameObject()).TryGet<Engine::UILabel>(path);
        return l ? l->text() : "<none>";
    }
    bool TipShown() const { return w.ui->Get(HeroViewSkillItem::TipsPath) != nullptr; }
};

// The quality is the level plus one, held at 9: 3 gives 4, 8 gives 9, and 40 gives 9 as well.
TEST(GameUtilQuality, AStrengthenLevelStandsForTheQualityAboveIt) {
    EXPECT_EQ(Zel::UI::GameUtil::GetQualityByLevel(0), 1u);
    EXPECT_EQ(Zel::UI::GameUtil::GetQualityByLevel(3), 4u);
    EXPECT_EQ(Zel::UI::GameUtil::GetQualityByLevel(8), 9u);
    EXPECT_EQ(Zel::UI::GameUtil::GetQualityByLevel(40), 9u);
}

TEST_F(SkillRow, WithoutAHeroTheRowRefusesTheSkill) {
    try {
        // This skill needs strengthen level 0, so the missing hero is the one reason left to
        // refuse it.
        row->SkillInfo(Skill(0, 1));
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        // The text is compared because std::logic_error is also the base of errors such as
        // std::out_of_range, which would land in this catch too.
        EXPECT_STREQ(e.what(), "please set heroInfo first");
    }
    // The refused skill must not stay behind in the row.
    EXPECT_EQ(row->SkillInfo().data, nullptr);
}

TEST_F(SkillRow, TheHerosStrengthenLevelDecidesTheLookAndTheGoldColoursTheCost) {
    struct Case {
        uint32_t heroStrengthen, need, gold;
        uint16_t level;
        bool unlocked;
        std::string cost;
        bool short_;
    };
    const std::vector<Case> cases = {
        {2, 3, 1000, 1, false, "", false},    // below: the quality that unlocks it
        {3, 3, 1000, 2, true, "400", false},  // equal: unlocked, gold enough
        {5, 3, 300, 2, true, "400", true},    // gold short: the cost in the short colour
        {5, 3, 0, 3, true, "900", true},
    };
    // One row serves all the cases, so going from the first to the second also checks that a
    // locked row turns into an unlocked one.
    for (const Case& c : cases) {
        auto hero = std::make_shared<Zel::Hero::Model::HeroInfo>(101, 20, c.heroStrengthen);
        // Gold and hero go in before the skill, and no frame is stepped before the checks: the
        // setters themselves must bring the row up to date.
        w.Res(EBaseResType::Gold, c.gold);
        row->HeroInfo(hero);
        row->SkillInfo(Skill(c.need, c.level));
        EXPECT_EQ(row->enableGo->activeSelf(), c.unlocked) << c.heroStrengthen;
        EXPECT_EQ(row->disableGo->activeSelf(), !c.unlocked) << c.heroStrengthen;
        if (!c.unlocked) {
            // The text names the quality of the needed level, not the hero's: need 3 gives quality
            // 4 though the hero stands at 2.
            const uint32_t quality = Zel::UI::GameUtil::GetQualityByLevel(c.need);
            EXPECT_EQ(Label("disable/descLabel"),
                      Language::GetLanguageById(HeroViewSkillItem::WordLocked,
                                                Zel::UI::GameUtil::GetColorStringByQuality(quality),
                                                Zel::UI::GameUtil::GetColorNameByQuality(quality)));
            continue;
        }
        EXPECT_EQ(Label("enable/skillLevelLabel"),
                  Language::GetLanguageById(HeroViewSkillItem::WordLevel, c.level));
        EXPECT_EQ(Label("enable/costLabel"), c.cost);
        const auto& colour = row->costLabel->color();
        // A green part below one half counts as the short colour: 300 gold against a cost of 400
        // must give it, 1000 gold must not.
        EXPECT_EQ(colour.g < 0.5f, c.short_) << c.gold;
    }
}

TEST_F(SkillRow, TheTipShowsWhileTheButtonIsHeldAndADestroyedRowClosesIt) {
    row->HeroInfo(std::make_shared<Zel::Hero::Model::HeroInfo>(101, 20, 3));
    row->SkillInfo(Skill(0, 2));
    row->m_btn->OnPress(true);
    // No frame runs between press and check, so the tip has to open within OnPress.
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(tipsFor, std::vector<uint32_t>{2});
    row->m_btn->OnPress(false);
    // The closed window is looked for after a frame, not straight after the release.
    w.Step();
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(row->TipOpen());

    row->m_btn->OnPress(true);
    ASSERT_TRUE(TipShown());
    // The button is still held here, so no release closes the tip; the row's own end has to. After
    // the step `row` must not be used.
    Engine::SceneObject::Destroy(row->gameObject());
    w.Step();
    EXPECT_FALSE(TipShown());
    // Two presses, two openings: destroying the row opened no further tip.
    EXPECT_EQ(tipsFor.size(), 2u);
}

}  // namespace
