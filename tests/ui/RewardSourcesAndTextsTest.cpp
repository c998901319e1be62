/*
 * Checks how rewards are looked up, drawn and compared, and how attribute values become text.
 * GameResUtil picks a source by the reward's kind and asks it by id; the big icon and the cost
 * checks build on those answers and report a shortage through the static showResTips hook.
 * RewardSources installs fixture sources for items and heroes and records each tips request, and
 * its TearDown removes both again because they are static. AttributeTexts needs none of that and
 * calls the formatting functions directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SafeSort.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/PropertyData.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UIWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::EPropertyType;
using Zel::Game::GameResData;
using Zel::Game::PropertyData;
using Zel::Game::ResTipsType;
using Zel::UI::GameResUtil;
using Zel::UI::UIUtil;

// A reward kind with two rows: 7 (quality 4, its own coloured name, 3 owned) and 8 (quality 2, no coloured
// name).
class FixtureSource final : public Zel::UI::IGameResSource {
public:
    // Owned and souls are separate counts; the soul flag of Count chooses between them.
    struct Row {
        std::string name, colorName;
        uint32_t quality;
        uint64_t owned, souls;
    };
    // Row 8 owns 0 but has 12 souls, so a mixed-up flag gives a different number. Its empty
    // coloured name forces the caller to build one.
    std::map<uint32_t, Row> rows{{7, {"Sword", "[FF00FF]Sword[-]", 4, 3, 0}}, {8, {"Shield", "", 2, 0, 12}}};

    // The lookups below ask this first, because rows.at throws for an id that is not in the map.
    bool Has(uint32_t id) const override { return rows.count(id) != 0; }
    std::string Name(uint32_t id) const override { return Has(id) ? rows.at(id).name : ""; }
    std::string ColorName(uint32_t id) const override { return Has(id) ? rows.at(id).colorName : ""; }
    std::string Desc(uint32_t id) const override { return Has(id) ? rows.at(id).name + " text" : ""; }
    uint32_t Quality(uint32_t id) const override { return Has(id) ? rows.at(id).quality : 0; }
    std::string Atlas(uint32_t id, bool big) const override {
        return Has(id) ? (big ? "big_atlas" : "atlas") : "";
    }
    std::string Icon(uint32_t id, bool) const override { return Has(id) ? "icon_" + std::to_string(id) : ""; }
    uint64_t Count(uint32_t id, bool soul) const override {
        return Has(id) ? (soul ? rows.at(id).souls : rows.at(id).owned) : 0;
    }
    // Holds the row's name as a std::string, so callers must cast to exactly that type. A missing
    // id gives an any without a value.
    std::any Row(uint32_t id) const override { return Has(id) ? std::any(rows.at(id).name) : std::any(); }
};

using LogLines = ZelTest::LogCapture;

class RewardSources : public ::testing::Test {
protected:
    void SetUp() override {
        GameResUtil::SetSource(EGameResType::ITEM, std::make_shared<FixtureSource>());
        // Items and heroes get separate sources with the same ids, so the kind of a reward decides
        // which one answers.
        GameResUtil::SetSource(EGameResType::HERO, std::make_shared<FixtureSource>());
        // Stores the reward and the tips type in call order, so tests can check both that tips
        // were asked for and of which sort.
        UIUtil::showResTips = [this](const GameResData& res, ResTipsType type) {
            tips.emplace_back(res, type);
        };
    }
    void TearDown() override {
        GameResUtil::SetSource(EGameResType::ITEM, nullptr);
        GameResUtil::SetSource(EGameResType::HERO, nullptr);
        UIUtil::showResTips = nullptr;
    }
    UITest::UIWorld world;
    std::vector<std::pair<GameResData, ResTipsType>> tips;
};

TEST_F(RewardSources, EveryKindIsAnsweredByItsSourceAndAMissingOneReadsEmpty) {
    const GameResData sword(EGameResType::ITEM, 7, 1), shield(EGameResType::ITEM, 8, 1);
    EXPECT_EQ(GameResUtil::GetGameResName(sword), "Sword");
    EXPECT_EQ(GameResUtil::GetGameResDescWordsId(sword), "Sword text");
    EXPECT_EQ(GameResUtil::GetGameResQuality(sword), 4u);
    EXPECT_EQ(GameResUtil::GetGameResAtlas(sword, true), "big_atlas");
    EXPECT_EQ(GameResUtil::GetGameResIcon(sword), "icon_7");
    // The reward itself asks for 1; the 3 is the owned count from the source.
    EXPECT_EQ(GameResUtil::GetGameResCount(sword), 3u);
    EXPECT_EQ(GameResUtil::GetGameResCount(GameResData(EGameResType::HERO, 8, 1), true), 12u);  // its souls
    EXPECT_EQ(std::any_cast<std::string>(GameResUtil::GetParseResData(sword)), "Sword");
    // The config's coloured name, else the name in its quality colour; a base resource in the colour asked
    // for.
    EXPECT_EQ(GameResUtil::GetGameResColorName(sword), "[FF00FF]Sword[-]");
    // Row 8 has no coloured name, so its plain name is wrapped in the colour of quality 2.
    EXPECT_EQ(GameResUtil::GetGameResColorName(shield), "[01DE4C]Shield[-]");
    // No source is installed here for base resources, yet the name is found. The colour passed in
    // is written as six hex digits without alpha: (1, 0, 0, 1) becomes FF0000.
    EXPECT_EQ(
        GameResUtil::GetGameResColorName(GameResData(EGameResType::RES, 3, 1), Engine::Color(1, 0, 0, 1)),
        "[FF0000]Gold[-]");
    EXPECT_EQ(Zel::UI::GameUtil::GetColorByGameRes(shield), Zel::UI::GameUtil::GetColorByQuality(2));

    // An id without a row, and a kind without a source.
    const GameResData unknown(EGameResType::ITEM, 99, 1), seed(EGameResType::Seed, 7, 1);
    // Id 7 exists in the fixture's rows, but nothing is installed for Seed, so the second case
    // fails on its kind and the first on its id. Both must read empty without throwing.
    for (const GameResData& res : {unknown, seed}) {
        SCOPED_TRACE(res.ToString());
        EXPECT_EQ(GameResUtil::GetGameResName(res), "");
        EXPECT_EQ(GameResUtil::GetGameResColorName(res), "");
        EXPECT_EQ(GameResUtil::GetGameResCount(res), 0u);
        EXPECT_FALSE(GameResUtil::GetParseResData(res).has_value());
    }
    // The same reward now reads empty, so the source is looked up on each call and not remembered.
    GameResUtil::SetSource(EGameResType::ITEM, nullptr);
    EXPECT_EQ(GameResUtil::GetGameResName(sword), "");
}

TEST_F(RewardSources, TheBigIconDrawsTheSourceAndAShortCostShowsTheLackTips) {
    auto* icon = GameResUtil::GetBaseResBigView(world.root);
    // Asks for 5 where 3 are owned, which makes the cost short.
    icon->GameResData(GameResData(EGameResType::ITEM, 7, 5));
    EXPECT_EQ(icon->nameLabel->text(), "Sword");
    EXPECT_EQ(icon->icon->spriteName(), "icon_7");
    // The frame number is one below the quality: quality 4 gives frame_3 here, and quality 6 gives
    // frame_5 in the next test.
    EXPECT_EQ(icon->frame->spriteName(), "frame_3");
    EXPECT_FALSE(icon->isEnough);
    EXPECT_FALSE(icon->CheckNeedRes());
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].first, GameResData(EGameResType::ITEM, 7, 5));
    EXPECT_EQ(tips[0].second, ResTipsType::Lack);

    // Needing 3 with 3 owned is the boundary, and it counts as enough.
    icon->GameResData(GameResData(EGameResType::ITEM, 7, 3));
    EXPECT_TRUE(icon->CheckNeedRes());
    EXPECT_EQ(tips.size(), 1u);  // enough: no tips

    // A tap without a handler on an icon that shows where to get it.
    icon->isShowResDrop = true;
    icon->OnClick();
    ASSERT_EQ(tips.size(), 2u);
    // A tap asks for the normal tips, unlike a failed cost check, which asks for the lack tips.
    EXPECT_EQ(tips[1].second, ResTipsType::Normal);
}

TEST_F(RewardSources, TheIconShowsTheCountNameOrOwnedCountItIsAskedFor) {
    auto* icon = GameResUtil::GetBaseResBigView(world.root);
    icon->GameResData(GameResData(EGameResType::ITEM, 7, 5));  // 3 owned
    // The first two flags are the modes to set; the next three say which of the count, name and
    // owned labels must be active. The count's text is checked even where that label is hidden,
    // which is why the last case still expects "5". "3/5" is owned over needed.
    struct Case {
        const char* name;
        bool ownAndCount, ownOnly;
        bool count, label, owned;
        const char* countText;
    } cases[] = {
        {"plain", false, false, true, true, false, "5"},
        {"owned and needed", true, false, true, false, false, "3/5"},
        {"owned only", false, true, false, false, true, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both modes are set before the data is assigned again, and one step runs before the
        // labels are checked.
        icon->IsShowOwnAndCount = c.ownAndCount;
        icon->IsShowOwnResCount = c.ownOnly;
        icon->GameResData(GameResData(EGameResType::ITEM, 7, 5));
        world.Step();
        EXPECT_EQ(icon->count->gameObject()->activeSelf(), c.count);
        EXPECT_EQ(icon->nameLabel->gameObject()->activeSelf(), c.label);
        EXPECT_EQ(icon->ownResCount->gameObject()->activeSelf(), c.owned);
        EXPECT_EQ(icon->count->text(), c.countText);
    }
    // The loop ended in the owned-only mode, so this label holds the 3 owned, not the 5 asked for.
    EXPECT_EQ(icon->ownResCount->text(), "3");
    const float y = icon->ownResCount->gameObject()->localPosition().y;
    icon->ownResCountYOffset = -10;
    icon->nameYOffset = 4;
    // Two steps tell a fixed offset from one added every frame: the name must rest at -66 + 4 =
    // -62, while adding again would move it to -58.
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(icon->ownResCount->gameObject()->localPosition().y, y - 10);
    EXPECT_FLOAT_EQ(icon->nameLabel->gameObject()->localPosition().y, -66 + 4);  // stays put, not climbing

    icon->SetEQuality(6);
    EXPECT_EQ(icon->frame->spriteName(), "frame_5");
    icon->IsShowBorderFrame(false);
    EXPECT_FALSE(icon->frame->gameObject()->activeSelf());
    icon->IsShowBg(false);
    // The background sprite sits on the icon's own object, so the component's enabled flag is
    // checked here and not the object's active flag as for the frame.
    EXPECT_FALSE(icon->gameObject()->GetComponent<Engine::UISprite>()->enabled());
    icon->SetNameLength(60);
    EXPECT_EQ(icon->nameLabel->width(), 60);
}

TEST_F(RewardSources, PressingAnIconWithTipsShowsThemUntilTheRelease) {
    std::vector<Zel::UI::GameResBigView*> shown;
    // Opens the tips view as well as recording the icon, so that there is something for the
    // release to close.
    Zel::UI::GameResBigView::showTip = [&](Zel::UI::GameResBigView* v) {
        shown.push_back(v);
        world.ui->Open(Zel::UI::GameResBigView::TIPS_VIEW, Zel::UI::EUILayer::TIPS);
    };
    auto* icon = GameResUtil::GetBaseResBigView(world.root);
    icon->GameResData(GameResData(EGameResType::ITEM, 7, 1));
    Engine::UIDriver driver;
    const char* at = "ui_root/game_res_big_view";
    ASSERT_TRUE(driver.Press(at));
    EXPECT_TRUE(shown.empty());  // tips are off
    // Ends the first press, so that the next one starts afresh with tips switched on.
    driver.Release(at);
    icon->isShowTip = true;
    ASSERT_TRUE(driver.Press(at));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], icon);
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::GameResBigView::TIPS_VIEW));
    driver.Release(at);
    EXPECT_FALSE(world.ui->IsOpening(Zel::UI::GameResBigView::TIPS_VIEW));
    // The hook is static and captures a local list by reference, so it is cleared once the test is
    // done with it.
    Zel::UI::GameResBigView::showTip = nullptr;
}

TEST_F(RewardSources, ABaseResourceCostIsCheckedAgainstThePlayer) {
    // Base resources are counted from the player's data, not from the sources of SetUp, so this
    // test needs a GameProxy with player info.
    auto* game = world.root->AddComponent<Zel::Game::GameProxy>();
    game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
    game->SetBaseRes(EBaseResType::Gold, 100);
    const GameResData cost(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), 100);
    // Costing 100 with 100 owned passes without tips; 101 is the first amount refused.
    EXPECT_TRUE(UIUtil::CheckNeedBaseRes(cost, EBaseResType::Gold));
    EXPECT_TRUE(tips.empty());
    const GameResData more(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Gold), 101);
    EXPECT_FALSE(UIUtil::CheckNeedBaseRes(more, EBaseResType::Gold));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].first, more);
    EXPECT_EQ(tips[0].second, ResTipsType::Lack);

    // Without a tips view the refusal still holds and is logged.
    UIUtil::showResTips = nullptr;
    LogLines log;
    EXPECT_FALSE(UIUtil::CheckNeedBaseRes(more, EBaseResType::Gold));
    EXPECT_TRUE(log.Contains("no tips view"));
}

TEST_F(RewardSources, HeroPortraitsComeFromTheRowAndAMissingRowLeavesTheSprite) {
    auto* sprite = Engine::SceneObject::Create("photo", world.root)->AddComponent<Engine::UISprite>();
    // A known name to start from, so that the change to icon_7 can be seen.
    sprite->spriteName("before");
    UIUtil::SetHeroPhoto(sprite, 7);
    EXPECT_EQ(sprite->spriteName(), "icon_7");
    LogLines log;
    // Id 404 has no row: the sprite keeps the portrait it had, and the id goes to the log.
    UIUtil::SetHeroPhoto(sprite, 404);
    EXPECT_EQ(sprite->spriteName(), "icon_7");
    EXPECT_TRUE(log.Contains("heroid not exist,heroid=404"));
}

TEST_F(RewardSources, RewardListsSortByKindThenQualityThenId) {
    std::vector<GameResData> list = {
        {EGameResType::ITEM, 8, 1}, {EGameResType::HERO, 7, 1}, {EGameResType::ITEM, 7, 1},
        {EGameResType::RES, 3, 5},  {EGameResType::RES, 3, 9},  {EGameResType::RES, 1, 1},
    };
    // CompareGameResData is a three-way comparison, so the sort turns "below zero" into its
    // less-than.
    Engine::SafeSort(list, [](const GameResData& a, const GameResData& b) {
        return GameResUtil::CompareGameResData(a, b) < 0;
    });
    // Kinds come as base resource, item, hero. Item 7 (quality 4) stands before item 8 (quality
    // 2). The two rewards with id 3 differ only in amount, and the larger one, 9, comes first
    // although it was given second.
    const std::vector<GameResData> expected = {
        {EGameResType::RES, 1, 1},  {EGameResType::RES, 3, 9},  {EGameResType::RES, 3, 5},
        {EGameResType::ITEM, 7, 1}, {EGameResType::ITEM, 8, 1}, {EGameResType::HERO, 7, 1},
    };
    EXPECT_EQ(list, expected);
    // A reward equals itself, so the sort's less-than is false for equal elements, as sorting
    // requires.
    EXPECT_EQ(GameResUtil::CompareGameResData(list[0], list[0]), 0);
}

class AttributeTexts : public ::testing::Test {
protected:
    UITest::UIWorld world;
};

TEST_F(AttributeTexts, ValuesAreShortenedAtTheLimit) {
    // Below the limit a value is written out with at most two decimals, so 12.345 gives "12.35".
    // From the limit on it is counted in ten-thousands with a "w": 123456 gives "12.3w", and
    // exactly 10000 gives "1w" without a trailing zero.
    struct Case {
        float value, limit, unit;
        const char* text;
    } cases[] = {
        {12.0f, 10000, 1000, "12"},      {12.345f, 10000, 1000, "12.35"},   {0.5f, 10000, 1000, "0.5"},
        {9999.0f, 10000, 1000, "9999"},  {123456.0f, 10000, 1000, "12.3w"}, {10000.0f, 10000, 1000, "1w"},
        {123456.0f, 10000, 0, "123456"},  // no unit: never shortened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UIUtil::ParsePropertyValue(c.value, c.limit, c.unit), c.text);
    }
}

TEST_F(AttributeTexts, LinesListPercentsFirstAndOnlyNonZeroAttributes) {
    PropertyData add, percent;
    add.SetProperty(EPropertyType::PhyAtk, 120);
    add.SetProperty(EPropertyType::HpMax, 1500.5f);
    add.SetProperty(EPropertyType::Hp, 300);
    percent.SetProperty(EPropertyType::PhyDef, 5);
    std::vector<std::string> names, values;
    UIUtil::GetPropertyValue(&add, &percent, nullptr, nullptr, names, values);
    // The percent line leads, then the plain values follow in an order of their own: HpMax was set
    // after PhyAtk but is listed before it. Hp has its own name, "Base HP", to set it apart from
    // HpMax.
    EXPECT_EQ(names, (std::vector<std::string>{"Defence", "HP", "Attack", "Base HP"}));
    EXPECT_EQ(values, (std::vector<std::string>{"5%", "1500.5", "120", "300"}));

    // Cleared so that the next check sees only what its own call adds.
    names.clear();
    values.clear();
    // The last argument switches off the Hp line; the HpMax line stays.
    UIUtil::GetPropertyValue(&add, nullptr, nullptr, nullptr, names, values, false, 0, false);
    EXPECT_EQ(names, (std::vector<std::string>{"HP", "Attack"}));  // base hit points left out

    // Nothing gained: the names of what would grow, each at 0.
    PropertyData grow;
    // Only the third argument is given here, so the 3 decides which name is listed but is not
    // itself shown.
    grow.SetProperty(EPropertyType::PhyAtk, 3);
    names.clear();
    values.clear();
    UIUtil::GetPropertyValue(nullptr, nullptr, &grow, nullptr, names, values);
    EXPECT_EQ(names, (std::vector<std::string>{"Attack"}));
    EXPECT_EQ(values, (std::vector<std::string>{"0"}));

    // The sets are added up per attribute: 120 + 120 + 0, as the third set holds only PhyDef.
    EXPECT_EQ(UIUtil::TidyPropertyAddtionList({add, add, percent}).GetProperty(EPropertyType::PhyAtk),
              240.0f);
}

TEST_F(AttributeTexts, DescriptionsJoinOneWordPerAttribute) {
    PropertyData add, percent;
    add.SetProperty(EPropertyType::PhyAtk, 120);
    add.SetProperty(EPropertyType::PhyDef, -4);
    percent.SetProperty(EPropertyType::HpMax, 10);
    EXPECT_EQ(UIUtil::GetPropertyDataDescribe(&add, &percent), "HP +10%\nAttack +120\nDefence +-4\n");
    // The third argument drops the line breaks between entries, and the fourth, in the call below,
    // puts them back.
    EXPECT_EQ(UIUtil::GetPropertyDataDescribe(&add, &percent, true), "HP +10%Attack +120Defence +-4");
    EXPECT_EQ(UIUtil::GetPropertyDataDescribe(&add, &percent, true, true),
              "HP +10%\nAttack +120\nDefence +-4\n");
    // A list of attributes limits the text to those; the empty list in the next call means no
    // limit.
    EXPECT_EQ(UIUtil::GetPropertyDataDescribe(&add, nullptr, false, false, {EPropertyType::PhyDef}),
              "Defence +-4\n");
    // With the last argument false, the negative PhyDef is left out and only the gain is
    // described.
    EXPECT_EQ(UIUtil::GetPropertyDataDescribe(&add, nullptr, false, false, {}, false), "Attack +120\n");
    EXPECT_EQ(UIUtil::GetPropertyDataDescribe(nullptr, nullptr), "");
    // Gives the same form as the description without line breaks.
    EXPECT_EQ(UIUtil::GetSuitDetail(&add, nullptr), "Attack +120Defence +-4");
    EXPECT_EQ(UIUtil::GetSuitDetail(nullptr, nullptr), "");
}

TEST_F(AttributeTexts, NamedWordsOfPagesTypesAndColours) {
    using Page = UIUtil::EItemPageType;
    EXPECT_EQ(UIUtil::GetItemBagPageName(Page::Consume), "Consumables");
    EXPECT_EQ(UIUtil::GetItemBagPageName(Page::Fashion), "Costumes");
    EXPECT_EQ(UIUtil::GetItemBagPageName(Page::AwkeItem), "Awakening");
    // The cast makes a page value that has no name, which must give an empty text. The Null hero
    // type and quality 10 below are answered the same way.
    EXPECT_EQ(UIUtil::GetItemBagPageName(static_cast<Page>(5)), "");
    EXPECT_EQ(UIUtil::GetHeroType(static_cast<Zel::Game::EHeroType>(1)), "Warrior");
    EXPECT_EQ(UIUtil::GetHeroType(Zel::Game::EHeroType::Null), "");
    EXPECT_EQ(Zel::UI::GameUtil::GetColorNameByQuality(2), "green");
    EXPECT_EQ(Zel::UI::GameUtil::GetColorNameByQuality(10), "");
}

}  // namespace
