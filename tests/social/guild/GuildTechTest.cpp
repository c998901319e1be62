/*
 * Covers the guild's technology level and its skills, from their two config tables through the
 * proxy to the technology screen, its dialogs and the campaign's experience split. Two kinds of
 * state run side by side: the skills the guild has unlocked, given at the join or by an unlock
 * reply, and the levels the member has learned, given by the login message or a level-up reply. A
 * test sets up what it needs of both, plays the server by delivering replies, and usually steps
 * the world before it looks at windows or fly texts.
 */
#include <gtest/gtest.h>

#include "campaign/mapnew/MapNewUtil.h"
#include "framework/lang/Format.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "hero/model/HeroInfo.h"
#include "hero/stats/StatSources.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildLvUpSkillConfirmView.h"
#include "social/guild/GuildSkillData.h"
#include "social/guild/GuildTech.h"
#include "social/guild/GuildTechData.h"
#include "social/guild/GuildTechRewardView.h"
#include "social/guild/GuildTechView.h"
#include "social/guild/GuildUnlockSkillConfirmView.h"
#include "tests/social/guild/GuildWindowWorld.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace GuildTest {
namespace {

using Zel::Game::EPropertyType;
using Zel::Guild::Controller::GuildTech;
using Zel::Guild::Model::GuildSkillData;
using Zel::Guild::View::GuildLvUpSkillConfirmView;
using Zel::Guild::View::GuildTechRewardView;
using Zel::Guild::View::GuildTechView;
using Zel::Guild::View::GuildUnlockSkillConfirmView;

// Keeps order and repeats as given, so a test can send the same id twice and see which record
// counts.
google::protobuf::RepeatedPtrField<P::GuildSkill> Skills(
    std::initializer_list<std::pair<uint32_t, uint32_t>> list) {
    google::protobuf::RepeatedPtrField<P::GuildSkill> out;
    for (auto [id, level] : list) {
        P::GuildSkill* s = out.Add();
        s->set_id(id);
        s->set_level(level);
    }
    return out;
}

float Hp(const GuildWindowWorld& w) {
    Zel::Game::PropertyData value, percent;
    w.proxy->ReadTotalBonusPropertyData(value, percent);
    return value.GetProperty(EPropertyType::HpMax);
}

// Plays the server's answer without a request before it. A nonzero ret is an error code, and the
// step lets the screens and fly texts catch up.
void LevelUp(GuildWindowWorld& w, uint32_t skill, uint32_t level, uint32_t ret = 0) {
    P::LOBBY2CLIENT_UpGuildSkill_Ret r;
    r.set_ret(ret);
    r.set_skillid(skill);
    r.set_skilllevel(level);
    w.Deliver(P::LOBBY2CLIENT_UPGUILDSKILL_RET, r);
    w.Step();
}

TEST(GuildSkillDataTest, RowsAreFoundByPositionWithinTheSkillsLevels) {
    GuildWindowWorld w;
    // Skill 1 has levels 1 to 3, skill 2 levels 1 to 3, skill 3 levels 1 and 2.
    EXPECT_EQ(GuildSkillData::GetTotalTechNum(), 3u);
    // The second argument is a position from 0, not a level: passing the member's current level
    // returns the row of the next one. So 1 gives the row of level 2, while the row of level n
    // itself sits at n - 1. Positions outside the rows are clamped, -1 to the first and 8 to the
    // third, but an unknown skill gives null.
    EXPECT_EQ(GuildSkillData::GetSkillDataByIDAndLevel(1, -1)->level, 1u);
    EXPECT_EQ(GuildSkillData::GetSkillDataByIDAndLevel(1, 1)->level, 2u);
    EXPECT_EQ(GuildSkillData::GetSkillDataByIDAndLevel(1, 8)->level, 3u) << "past the last row: the last";
    EXPECT_EQ(GuildSkillData::GetMaxLevelForSkill(3), 2u);
    EXPECT_EQ(GuildSkillData::GetUnlockCost(2), 800u);
    EXPECT_EQ(GuildSkillData::GetSkillDataByIDAndLevel(7, 0), nullptr);
}

TEST(GuildSkillLevels, TheLoginListGivesOneLevelPerSkillAndTheBonusOfThoseLevels) {
    GuildWindowWorld w;
    P::LOBBY2CLIENT_CharInfo info;
    *info.mutable_guild_skill() = Skills({{3, 1}, {1, 2}, {1, 3}, {9, 4}});
    w.controller()->charInfoModelsHandler.Invoke(info);
    // The index is the skill id less 1, so {2, 0, 1} means skill 1 at level 2, skill 2 not learned
    // and skill 3 at level 1.
    EXPECT_EQ(w.proxy->MyGuildSkillLevel(), (std::vector<uint32_t>{2, 0, 1}))
        << "the first record of an id counts, a missing id is 0, an id past the table is dropped";
    EXPECT_FLOAT_EQ(Hp(w), 1200) << "skill 1 at level 2";
    Zel::Game::PropertyData value, percent;
    w.proxy->ReadTotalBonusPropertyData(value, percent);
    EXPECT_FLOAT_EQ(value.GetProperty(EPropertyType::PhyDef), 80);

    const Zel::Hero::Model::HeroInfo hero(101);
    // The stat pipeline asks for the bonus by source and not through the proxy, so this shows that
    // the guild answers for that source.
    auto pair = Zel::Hero::Model::StatSources::Ask(Zel::Hero::Model::EStatSource::GuildTech, hero, false);
    EXPECT_FLOAT_EQ(pair.value.GetProperty(EPropertyType::HpMax), 1200) << "the pipeline reads the bonus";

    Zel::Game::PropertyData side, sidePercent;
    // This reader works from the levels passed in. Level 9 of skill 1 falls back to its third row
    // with 2000, while skill 2 adds to the percent output.
    w.proxy->ReadAllPropBySkillLevels(Skills({{1, 9}, {2, 3}}), side, sidePercent);
    EXPECT_FLOAT_EQ(side.GetProperty(EPropertyType::HpMax), 2000)
        << "a level past the rows takes the last row";
    EXPECT_FLOAT_EQ(sidePercent.GetProperty(EPropertyType::PhyAtk), 2);
    EXPECT_FLOAT_EQ(Hp(w), 1200) << "another side's bonus leaves the member's alone";
}

TEST(GuildSkillLevels, ALevelUpShowsItsGainAndAnIdOutsideTheListWritesNothing) {
    struct Case {
        const char* name;
        uint32_t level;
        float gain;
    };
    // The gain is the reported level's row less the row before it, whatever the member held. Skill
    // 1 has 500, 1200 and 2000 in its rows, so going from 0 to 3 shows 2000 - 1200 = 800, and
    // level 1, with no row before it, shows its full 500.
    const Case cases[] = {{"to level 1: the whole first row", 1, 500}, {"to level 3: rows 3 less 2", 3, 800}};
    for (const Case& c : cases) {
        GuildWindowWorld w;
        // The empty login message gives the level list a zero for each skill in the table, so the
        // level-up has an entry to write to.
        w.controller()->charInfoModelsHandler.Invoke(P::LOBBY2CLIENT_CharInfo());
        LevelUp(w, 1, c.level);
        Zel::Game::PropertyData gain;
        gain.SetProperty(EPropertyType::HpMax, c.gain);
        const Zel::Game::PropertyData none;
        ASSERT_FALSE(w.FlyTexts().empty()) << c.name;
        EXPECT_EQ(w.FlyTexts().back(),
                  Zel::UI::UIUtil::GetPropertyDataDescribe(&gain, &none, true, false, {}, false, true))
            << c.name;
        EXPECT_EQ(w.proxy->MySkillLevel(1), c.level) << c.name;
    }
    GuildWindowWorld w;
    w.controller()->charInfoModelsHandler.Invoke(P::LOBBY2CLIENT_CharInfo());
    // Skill 9 has no entry. The write must be skipped, neither growing the list nor running past
    // its end.
    LevelUp(w, 9, 2);
    EXPECT_EQ(w.proxy->MyGuildSkillLevel().size(), 3u);
    EXPECT_FLOAT_EQ(Hp(w), 0);
    LevelUp(w, 1, 2, 14438099);
    EXPECT_EQ(w.proxy->MySkillLevel(1), 0u) << "an error changes nothing";
}

TEST(GuildSkillLevels, ALevelUpReadsTheSkillFromTheLowByteOfItsId) {
    GuildWindowWorld w;
    w.controller()->charInfoModelsHandler.Invoke(P::LOBBY2CLIENT_CharInfo());
    // The id is 769, and its low byte is 1. Both the stored level and the gain lookup must use
    // that byte; the table has no rows for a skill 769.
    LevelUp(w, 0x300u | 1u, 3);
    EXPECT_EQ(w.proxy->MySkillLevel(1), 3u) << "bits above the low byte name no other skill";
    Zel::Game::PropertyData gain;
    gain.SetProperty(EPropertyType::HpMax, 800);
    const Zel::Game::PropertyData none;
    ASSERT_FALSE(w.FlyTexts().empty());
    EXPECT_EQ(w.FlyTexts().back(),
              Zel::UI::UIUtil::GetPropertyDataDescribe(&gain, &none, true, false, {}, false, true))
        << "the gain comes from the rows of skill 1";
}

TEST(GuildTechNotice, AnUnchangedTechnologyRaisesNothing) {
    GuildWindowWorld w;
    w.JoinAs(4, 2);
    int raised = 0;
    w.guild->refreshGuildTechHandler.Add(&raised, [&] { ++raised; });
    P::LOBBY2CLIENT_GuildTechnology_Ntf ntf;
    ntf.mutable_data()->set_technology_level(1);
    ntf.mutable_data()->set_technology_exp(0);
    // The notice equals what the proxy already holds, so the listeners are left alone. Further
    // down, a change in the experience alone is enough to raise the event.
    w.Deliver(P::LOBBY2CLIENT_GUILDTECHNOLOGY_NTF, ntf);
    EXPECT_EQ(raised, 0) << "the joined guild is already at level 1 with 0";
    ntf.mutable_data()->set_technology_exp(40);
    w.Deliver(P::LOBBY2CLIENT_GUILDTECHNOLOGY_NTF, ntf);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(w.proxy->MyGuildInfo()->techExp, 40u);
}

TEST(GuildTechSkills, OnlyTheLeaderOrADeputyUnlocksAndTheUnlockReachesTheOpenScreen) {
    {
        // The first argument of JoinAs is the member's position, the second the guild's level.
        // Position 3 is refused and 2 is allowed. The block ends this world before the next one is
        // built, so GuildTech::Current() has a single world to belong to.
        GuildWindowWorld w;
        w.JoinAs(3, 2);
        GuildTech::Current()->TryUnlockSkill(1);
        w.Step();
        EXPECT_EQ(w.FlyTexts().back(), w.Word(14439001));
        EXPECT_FALSE(w.ui->IsOpen(GuildUnlockSkillConfirmView::PATH));
    }
    GuildWindowWorld w;
    w.JoinAs(2, 2);
    w.Open(GuildTechView::PATH);
    const std::string row = "core/svTechItems/gdTechItems/skill2";
    EXPECT_TRUE(w.Shown(GuildTechView::PATH, row + "/goGuildSkillNotUnlocked"));
    // A locked row shows the unlock price of 800 in guild experience. Once the skill is unlocked,
    // the same icon switches to guild coins, which pay for the member's own levels.
    EXPECT_EQ(w.Label(GuildTechView::PATH, row + "/lbLvUpCost"),
              w.Word(14430007).replace(w.Word(14430007).find("{0}"), 3, "800"));
    const auto sprite = [&](const char* name) {
        return w.In(GuildTechView::PATH, row + "/" + name)->GetComponent<Engine::UISprite>();
    };
    using Zel::UI::GameResUtil;
    EXPECT_EQ(sprite("spCoinIcon")->spriteName(),
              GameResUtil::GetBaseResIcon(Zel::Game::EBaseResType::GuildExp));
    EXPECT_EQ(sprite("spSkillIcon")->color(), Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    const std::string description = w.Word(14432002);
    EXPECT_EQ(w.Label(GuildTechView::PATH, row + "/lbAddProp"), description);
    ASSERT_TRUE(w.Tap(GuildTechView::PATH, row));
    auto* confirm = w.ui->Get<GuildUnlockSkillConfirmView>(GuildUnlockSkillConfirmView::PATH);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->SkillId(), 2u);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_UnlockGuildSkill_Req>().empty()) << "nothing before the confirm";
    ASSERT_TRUE(w.Tap(GuildUnlockSkillConfirmView::PATH, "core/btnConfirm"));
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_UnlockGuildSkill_Req>().size(), 1u);
    P::LOBBY2CLIENT_UnlockGuildSkill_Ret ok;
    ok.set_ret(0);
    // One reply has three effects: the proxy records the unlock for the skill it names, the dialog
    // closes, and the open row redraws in place.
    ok.set_skillid(2);
    w.Deliver(P::LOBBY2CLIENT_UNLOCKGUILDSKILL_RET, ok);
    w.Step();
    EXPECT_TRUE(w.proxy->GuildSkillUnlocked(2));
    EXPECT_FALSE(w.ui->IsOpen(GuildUnlockSkillConfirmView::PATH));
    EXPECT_FALSE(w.Shown(GuildTechView::PATH, row + "/goGuildSkillNotUnlocked"));
    // The guild unlocks and the member learns, so a freshly unlocked skill stands at level 0.
    EXPECT_EQ(w.Label(GuildTechView::PATH, row + "/lbLevel"),
              w.Word(14430009).replace(w.Word(14430009).find("{0}"), 3, "0"));
    EXPECT_EQ(sprite("spCoinIcon")->spriteName(),
              GameResUtil::GetBaseResIcon(Zel::Game::EBaseResType::CoinGuild));
    EXPECT_EQ(sprite("spSkillIcon")->color(), Zel::UI::UIUtil::BTN_ENABLE_COLOR);
    EXPECT_EQ(w.Label(GuildTechView::PATH, row + "/lbAddProp"), description) << "still the description";
}

TEST(GuildTechSkills, ARowShowsTheMembersLevelAndTheNextSteps) {
    GuildWindowWorld w;
    // The third argument lists the skills that the guild has already unlocked.
    w.JoinAs(4, 2, {1, 2});
    P::LOBBY2CLIENT_CharInfo info;
    *info.mutable_guild_skill() = Skills({{1, 3}, {2, 2}});
    w.controller()->charInfoModelsHandler.Invoke(info);
    w.Open(GuildTechView::PATH);
    const std::string rows = "core/svTechItems/gdTechItems/";
    // The cost shown is that of the row at the position of the current level. Level 2 finds the
    // skill's third row, and level 3 is past the end and is clamped to the third as well, so both
    // skills read 400.
    struct Case {
        const char* row;
        uint32_t level, cost;
    };
    // Skill 1 at its last level shows the last row's cost; skill 2 at level 2 the third row's.
    for (const Case& c : {Case{"skill1", 3, 400}, Case{"skill2", 2, 400}}) {
        EXPECT_EQ(w.Label(GuildTechView::PATH, rows + c.row + "/lbLevel"),
                  Zel::Format(w.Word(14430009), c.level))
            << c.row;
        EXPECT_EQ(w.Label(GuildTechView::PATH, rows + c.row + "/lbLvUpCost"),
                  Zel::Format(w.Word(14430007), c.cost))
            << c.row;
    }
    LevelUp(w, 2, 3);
    EXPECT_EQ(w.Label(GuildTechView::PATH, rows + "skill2/lbLevel"), Zel::Format(w.Word(14430009), 3))
        << "a level-up redraws its row";
}

TEST(GuildTechSkills, ALevelReportedAsZeroShowsTheDescriptionNotTheFirstRowsBonus) {
    GuildWindowWorld w;
    w.JoinAs(4, 2, {1});
    P::LOBBY2CLIENT_CharInfo info;
    *info.mutable_guild_skill() = Skills({{1, 2}});
    w.controller()->charInfoModelsHandler.Invoke(info);
    w.Open(GuildTechView::PATH);
    const std::string row = "core/svTechItems/gdTechItems/skill1/";
    ASSERT_EQ(w.Label(GuildTechView::PATH, row + "lbLevel"), Zel::Format(w.Word(14430009), 2));
    // A reply can take a level back to 0. The bonus of level n lies at position n - 1, and -1 is
    // clamped to the first row, so without a case of its own a level of 0 would promise 500 HP
    // that the member does not have. The cost is read at position 0 and is simply the first row's
    // 100.
    LevelUp(w, 1, 0);
    EXPECT_EQ(w.Label(GuildTechView::PATH, row + "lbLevel"), Zel::Format(w.Word(14430009), 0));
    EXPECT_EQ(w.Label(GuildTechView::PATH, row + "lbAddProp"), w.Word(14432001));
    EXPECT_EQ(w.Label(GuildTechView::PATH, row + "lbLvUpCost"), Zel::Format(w.Word(14430007), 100))
        << "the first row's step";
}

TEST(GuildTechSkills, TheLevelUpDialogAtTheLastLevelOffersNoStep) {
    GuildWindowWorld w;
    w.JoinAs(4, 2, {3});
    P::LOBBY2CLIENT_CharInfo info;
    *info.mutable_guild_skill() = Skills({{3, 2}});
    w.controller()->charInfoModelsHandler.Invoke(info);
    // Position 4 may not unlock, yet the call gets through because skill 3 is unlocked already: it
    // leads to the member's own level-up, which is not tied to rank. The skill has two levels, so
    // level 2 is its last.
    GuildTech::Current()->TryUnlockSkill(3);
    w.Step();
    ASSERT_TRUE(w.ui->IsOpen(GuildLvUpSkillConfirmView::PATH)) << "an unlocked skill opens the level-up";
    EXPECT_TRUE(w.Shown(GuildLvUpSkillConfirmView::PATH, "core/lbMaxLevelHint"));
    EXPECT_FALSE(w.Shown(GuildLvUpSkillConfirmView::PATH, "core/btnLevelUp"));
    // Setting the level to 1 on the open dialog leaves one step to take, so SetData has to bring
    // back the button that the last level hid.
    w.ui->Get<GuildLvUpSkillConfirmView>(GuildLvUpSkillConfirmView::PATH)->SetData(3, 1);
    EXPECT_TRUE(w.Shown(GuildLvUpSkillConfirmView::PATH, "core/btnLevelUp"));
    ASSERT_TRUE(w.Tap(GuildLvUpSkillConfirmView::PATH, "core/btnLevelUp"));
    auto asked = w.Sent<P::CLIENT2LOBBY_UpGuildSkill_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->skillid(), 3u);
}

TEST(GuildTechReward, ThePrizeReplyGreysTheRewardAndAClaimedRewardOpensThePreview) {
    GuildWindowWorld w;
    w.JoinAs(4, 2);
    w.Open(GuildTechView::PATH);
    auto* view = w.ui->Get<GuildTechView>(GuildTechView::PATH);
    view->ClickGetTechReward();
    auto asked = w.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->choose(), P::ePrizeGet_GuildTechnologyReward);
    int received = 0;
    w.guild->receivedTechRewardHandler.Add(&received, [&] { ++received; });
    P::LOBBY2CLIENTGetPrizeRet prize;
    prize.set_ret(0);
    prize.set_choose(P::ePrizeGet_GuildTechnologyReward);
    // The reply goes straight to the controller's handler instead of through Deliver. With ret 0
    // and this prize in choose, it raises the event and greys the sprite.
    w.controller()->guildPrizeRetHandler.Invoke(prize);
    EXPECT_EQ(received, 1);
    auto* sprite = w.In(GuildTechView::PATH, "core/spReward")->GetComponent<Engine::UISprite>();
    EXPECT_EQ(sprite->color(), Zel::UI::UIUtil::BTN_DISABLE_COLOR);

    // With this record the reward counts as got, and the same click leads to the preview instead
    // of a second request.
    P::LOBBY2CLIENT_PrizeInfoNtf got;
    P::PrizeInfo* p = got.add_item();
    p->set_type(4);
    p->set_got(1);
    p->set_value(1);
    w.Deliver(P::LOBBY2CLIENT_PRIZEINFO_NTF, got);
    // The first claim is still in the sent list and would spoil the check for an empty one.
    w.ClearSent();
    view->ClickGetTechReward();
    w.Step();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBYGetPrizeReq>().empty());
    EXPECT_TRUE(w.ui->IsOpen(GuildTech::TECH_REWARD_VIEW));
}

TEST(GuildTechReward, ThePreviewListsTheLevelsRewardsOrSaysThereAreNone) {
    struct Case {
        uint32_t techLevel;
        bool none;
        int icons;
    };
    // Level 2 gives two rewards; level 5 of the table gives none.
    for (const Case& c : {Case{2, false, 2}, Case{5, true, 0}}) {
        GuildWindowWorld w;
        w.JoinAs(4, 2);
        w.proxy->MyGuildInfo()->techLevel = c.techLevel;
        w.Open(GuildTechRewardView::PATH);
        const std::string view = GuildTechRewardView::PATH;
        EXPECT_EQ(w.Label(view, "core/promptLabel"), w.Word(14430020)) << c.techLevel;
        EXPECT_EQ(w.Label(view, "core/btnConfirm/lbConfirmBtn"), w.Word(14409929)) << c.techLevel;
        EXPECT_EQ(w.Shown(view, "core/lbNoRewardHint"), c.none) << c.techLevel;
        // The text is checked in both cases, so the hint is filled in even while it is hidden.
        EXPECT_EQ(w.Label(view, "core/lbNoRewardHint"), w.Word(14430021)) << c.techLevel;
        Engine::SceneObject* grid = w.In(view, "core/gridItems");
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->childCount(), c.icons) << c.techLevel;
    }
}

TEST(GuildTechReward, TheLevelsRowDecidesTheBonusAndWhetherTheRewardWaits) {
    // The reward waits only if the row of the current level lists one. At level 5 the list is
    // empty, so the sprite is grey as it is after a claim, and a click opens the preview without a
    // request. The bonus is separate: 0 at level 1 hides its label although a reward waits.
    struct Case {
        uint32_t techLevel;
        uint32_t bonus;  // 0: hidden
        bool waits;
    };
    // The table: level 1 has no bonus, level 2 a bonus of 5, level 5 a bonus of 20 and no rewards.
    for (const Case& c : {Case{1, 0, true}, Case{2, 5, true}, Case{5, 20, false}}) {
        GuildWindowWorld w;
        w.JoinAs(4, 2);
        w.proxy->MyGuildInfo()->techLevel = c.techLevel;
        w.Open(GuildTechView::PATH);
        const std::string view = GuildTechView::PATH;
        EXPECT_EQ(w.Shown(view, "core/lbExpBonus"), c.bonus != 0) << c.techLevel;
        if (c.bonus != 0) {
            EXPECT_EQ(w.Label(view, "core/lbExpBonus"), Zel::Format(w.Word(14430003), c.bonus));
        }
        auto* sprite = w.In(view, "core/spReward")->GetComponent<Engine::UISprite>();
        auto* name = w.In(view, "core/lbRewardName")->GetComponent<Engine::UILabel>();
        EXPECT_EQ(sprite->color(),
                  c.waits ? Zel::UI::UIUtil::BTN_ENABLE_COLOR : Zel::UI::UIUtil::BTN_DISABLE_COLOR)
            << c.techLevel;
        EXPECT_FLOAT_EQ(name->alpha(), c.waits ? 1.0f : 0.0f) << c.techLevel;
        EXPECT_EQ(w.Shown(view, "core/goRewardEffect"), c.waits) << c.techLevel;
        if (c.waits) {
            EXPECT_EQ(name->text(), Zel::Format(w.Word(14430011), c.techLevel));
        }
        w.ui->Get<GuildTechView>(view)->ClickGetTechReward();
        w.Step();
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBYGetPrizeReq>().size(), c.waits ? 1u : 0u) << c.techLevel;
        EXPECT_EQ(w.ui->IsOpen(GuildTech::TECH_REWARD_VIEW), !c.waits) << c.techLevel;
    }
}

TEST(GuildTechReward, TheCoinLabelFollowsOnlyGuildCoins) {
    GuildWindowWorld w;
    w.JoinAs(4, 2);
    w.game->SetBaseRes(Zel::Game::EBaseResType::CoinGuild, 40);
    w.Open(GuildTechView::PATH);
    const std::string label = "core/lbCurrentGuildCoinValue";
    EXPECT_EQ(w.Label(GuildTechView::PATH, label), "40");
    // No step follows, so the label has to change within the call that sets the amount.
    w.game->SetBaseRes(Zel::Game::EBaseResType::CoinGuild, 75);
    EXPECT_EQ(w.Label(GuildTechView::PATH, label), "75");
    // A label changed behind the screen's back shows whether another resource redraws it.
    w.In(GuildTechView::PATH, label)->GetComponent<Engine::UILabel>()->text("kept");
    w.game->SetBaseRes(Zel::Game::EBaseResType::GuildExp, 500);
    EXPECT_EQ(w.Label(GuildTechView::PATH, label), "kept");
}

TEST(GuildTechOpen, TheScreenWaitsForTheGuildLevel) {
    GuildWindowWorld w;
    // The player's level is 30 for both tries, so the guild's level alone decides: 1 is turned
    // away with the needed level 2 in the text, and 2 gets in.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
    w.JoinAs(4, 1);
    GuildTech::Current()->OpenGuildTech();
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildTechView::PATH));
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14439002).replace(w.Word(14439002).find("{0}"), 3, "2"));
    w.JoinAs(4, 2);
    GuildTech::Current()->OpenGuildTech();
    w.Step();
    EXPECT_TRUE(w.ui->IsOpen(GuildTechView::PATH));
}

TEST(GuildTechSplit, PlayerExperienceSplitsIntoBaseAndTechnologyShare) {
    GuildWindowWorld w;
    w.tables->Put("config/guildtechnology",
                  "TechnologyLv,TechnologyExp,StrengEffect,Reward\n1,10,0,\n2,15,5,\n3,20,50,\n");
    // The total already includes the bonus, so at p percent the added share is total * p / (100 +
    // p), cut to a whole number, and the base takes the rest. For 106 at 5 % that is 530 / 105 = 5
    // and 101, so no point is lost.
    struct Case {
        uint32_t techLevel, total, base, add;
    };
    // Level 7 reads the highest row. At 5 % the split is exact: 105 is 100 + 5, 210 is 200 + 10.
    const Case cases[] = {{1, 150, 150, 0},  {3, 150, 100, 50}, {3, 151, 101, 50},
                          {7, 150, 100, 50}, {3, 0, 0, 0},      {2, 105, 100, 5},
                          {2, 210, 200, 10}, {2, 106, 101, 5},  {3, 4294967295u, 2863311530u, 1431655765u}};
    w.JoinAs(4, 2);
    for (const Case& c : cases) {
        w.proxy->MyGuildInfo()->techLevel = c.techLevel;
        uint32_t base = 0, add = 0;
        // For the largest total, total * 50 no longer fits in 32 bits, so such a product needs a
        // wider type to arrive at 1431655765.
        GuildTech::SplitExp(c.total, base, add);
        EXPECT_EQ(base, c.base) << c.techLevel << " " << c.total;
        EXPECT_EQ(add, c.add) << c.techLevel << " " << c.total;
    }
}

// The campaign's reward rows ask the guild for the split while the guild exists, and show the whole amount
// as the base once it is gone.
TEST(GuildTechSplit, TheCampaignsSplitIsTheGuildsWhileTheGuildExists) {
    uint32_t base = 0, add = 0;
    {
        GuildWindowWorld w;
        w.tables->Put("config/guildtechnology",
                      "TechnologyLv,TechnologyExp,StrengEffect,Reward\n1,10,0,\n2,20,50,\n");
        w.JoinAs(4, 2);
        w.proxy->MyGuildInfo()->techLevel = 2;
        w.Step();
        Zel::MapNew::MapNewUtil::SplitExp(150, base, add);
        EXPECT_EQ(base, 100u);
        EXPECT_EQ(add, 50u);
    }
    // The world is gone here, so the campaign must not call into its guild. base and add still
    // hold 100 and 50 from the guild's answer, which makes the checks show that the fallback
    // writes both.
    Zel::MapNew::MapNewUtil::SplitExp(150, base, add);
    EXPECT_EQ(base, 150u);
    EXPECT_EQ(add, 0u);
}

TEST(GuildTechTables, EnteringTheServerDropsTheTechnologyAndSkillTables) {
    GuildWindowWorld w;
    // These tables leave out columns that other tests include and are still read correctly,
    // because columns are matched by the names in the header.
    w.tables->Put("config/guildskill", "DisID,skillid,GuildSkillLv,SkillAddPro\n1,1,1,4:10:0:0:0\n");
    w.tables->Put("config/guildtechnology", "TechnologyLv,StrengEffect\n1,5\n");
    // These reads fill the caches. Without them the later ones would be first reads and would find
    // the new text even if ClearAll did nothing.
    ASSERT_EQ(GuildSkillData::GetTotalTechNum(), 1u);
    ASSERT_EQ(Zel::Guild::Model::GuildTechData::GetGuildTechDataByLevel(1)->bonusPowerPercent, 5u);
    w.tables->Put("config/guildskill",
                  "DisID,skillid,GuildSkillLv,SkillAddPro\n1,1,1,4:10:0:0:0\n2,2,1,4:10:0:0:0\n");
    w.tables->Put("config/guildtechnology", "TechnologyLv,StrengEffect\n1,9\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(GuildSkillData::GetTotalTechNum(), 2u);
    EXPECT_EQ(Zel::Guild::Model::GuildTechData::GetGuildTechDataByLevel(1)->bonusPowerPercent, 9u);
}

}  // namespace
}  // namespace GuildTest
