/*
 * Opens the raid's screens in a GuildRaidWorld and checks what their scene nodes show. Data enters
 * as server notices through Deliver, or directly through the raid proxy, then Step gives the
 * screens frames to lay out, animate and count down. Results are read by node path, by the view's
 * own methods and from the requests collected in Sent. Resource providers and the config cache are
 * shared by the whole process, so tests that add pictures or tables take them out again and clear
 * the cache when a table was involved.
 */
#include "engine/Resources.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/ConfigCacheRegistry.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RankProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "social/guild/GuildRaidClearRewardTemplate.h"
#include "social/guild/GuildRaidClearRewardView.h"
#include "social/guild/GuildRaidDetailView.h"
#include "social/guild/GuildRaidFirstClearRewardView.h"
#include "social/guild/GuildRaidFrame.h"
#include "social/guild/GuildRaidMainView.h"
#include "social/guild/GuildRaidRankingView.h"
#include "social/guild/GuildRaidResetView.h"
#include "social/guild/GuildRaidRewardPreviewView.h"
#include "social/guild/GuildRaidTemplate.h"
#include "tests/social/guild/GuildRaidWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace GuildRaidTest {
namespace {

using namespace Zel::Guild::View;

// The chest list of chapter 1 with stage 1's chests opened by these players (0: unopened), each holding 5 of
// item 5001.
P::LOBBY2CLIENT_GetGuildMapRewardList_Ret ChestList(const std::vector<uint64_t>& openers) {
    P::LOBBY2CLIENT_GetGuildMapRewardList_Ret list;
    list.set_chapter_id(1);
    P::GuildMapReward* stage = list.add_item();
    // The order of the openers is the order of the chests: {77, 0} makes chest 0 opened by 77 and
    // chest 1 closed.
    for (uint64_t opener : openers) {
        P::GuildMapItem* item = stage->add_item();
        // The item is already added at this point, so an unopened chest still counts as one of the
        // stage's chests.
        if (opener == 0)
            continue;
        item->set_charid(opener);
        item->set_name("member " + std::to_string(opener));
        P::ClientSource* s = item->mutable_source();
        s->set_sourcetype(2);
        s->set_sourceid(5001);
        s->set_sourcenum(5);
    }
    return list;
}

TEST(GuildRaidScreens, TheListPlacesTheCardsOnTheZigZagAndMarksTheTarget) {
    GuildRaidWorld world;
    auto pictures = std::make_shared<ZelTest::MemoryProvider>();
    pictures->Put("texture/chapter_pic1_m", "mat", ".mat");
    pictures->Put("texture/chapter_pic2_m", "mat", ".mat");
    // The pictures have to be available before the list opens, because a card whose material is
    // not found keeps an empty one.
    Engine::Resources::Get().AddProvider(pictures);
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(0, false, 1, {{1, {{false, {935}}}}}));
    EXPECT_EQ(GuildRaidMainView::VisibleLimit(), 2u) << "the target + 1";
    world.Copy()->OpenGuildStage();
    world.Step(2);
    Engine::SceneObject* content = world.ui->Get(GuildRaidMainView::PATH)->Find("core/sv/content");
    ASSERT_NE(content, nullptr);
    // One card for each of the fixture's three chapters. The limit of 2 does not cut them, since
    // it matters only beyond the eighth card.
    ASSERT_EQ(content->childCount(), 3) << "the first eight cards are always shown";
    Engine::SceneObject* second = content->Find("raid_2");
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->localPosition().x, 150);
    // The cards alternate above and below the middle line: raid_1 lies at y -100 and raid_2 at y
    // 100.
    EXPECT_FLOAT_EQ(second->localPosition().y, 100);
    EXPECT_FLOAT_EQ(content->Find("raid_1")->localPosition().y, -100);
    Engine::SceneObject* first = content->Find("raid_1");
    EXPECT_TRUE(first->Find("goFighting")->activeSelf());
    // Stage 1 has 935 of its 1870 hit points left. The lost half is measured against all four
    // stages of the chapter, which makes 17% and not 50%.
    EXPECT_EQ(GuildRaidWorld::Text(first->Find("pbProgress/lbProgress")), "Progress 17%");
    EXPECT_TRUE(second->Find("goSeal")->activeSelf());
    // A sealed card names the chapter before it, here chapter 1.
    EXPECT_EQ(GuildRaidWorld::Text(second->Find("lbRequire")), "Clear Yellow Turbans first");
    // Each card's picture is its chapter's material, one of fifteen in turn.
    EXPECT_EQ(first->Find("texPic")->GetComponent<Engine::UITexture>()->material(), "texture/chapter_pic1_m");
    EXPECT_EQ(second->Find("texPic")->GetComponent<Engine::UITexture>()->material(),
              "texture/chapter_pic2_m");
    // Without a known target the limit is the passed chapter + 2, within the chapter count.
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(2, false, 9, {}));
    // Target 9 is not in the table, so the passed chapter counts: 2 + 2 = 4, held to the chapter
    // count of 3.
    EXPECT_EQ(GuildRaidMainView::VisibleLimit(), 3u);
    EXPECT_EQ(content->childCount(), 3) << "rebuilt, not added to";
    Engine::Resources::Get().RemoveProvider(pictures.get());
}

// The list, chapter and chest screens take their pictures through the language folders: one the content
// lacks leaves the picture empty.
TEST(GuildRaidScreens, TheRaidScreensPicturesComeThroughTheLanguageFolders) {
    for (const bool shipped : {true, false}) {
        SCOPED_TRACE(shipped ? "shipped" : "missing");
        GuildRaidWorld world;
        auto pictures = std::make_shared<ZelTest::MemoryProvider>();
        if (shipped) {
            pictures->Put("texture/chapter_bg1", "png", ".png");
            pictures->Put("texture/guild_raid_bg1", "png", ".png");
            pictures->Put("texture/shengxing_bg", "png", ".png");
            pictures->Put("texture/chapter_pic1_m", "mat", ".mat");
        }
        Engine::Resources::Get().AddProvider(pictures);
        // The same checks serve both runs: the path itself when the picture exists, an empty
        // string when it does not.
        auto expect = [shipped](const std::string& path) { return shipped ? path : std::string(); };
        // Returns null for a missing view, node or component, so the ASSERT at the call reports it
        // instead of a crash here.
        auto texture = [](Engine::SceneObject* view, const char* part) {
            Engine::SceneObject* o = view ? view->Find(part) : nullptr;
            return o ? o->GetComponent<Engine::UITexture>() : nullptr;
        };
        world.JoinGuild(3, 4);
        world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                      GuildRaidWorld::MapInfo(0, false, 1, {{1, {{false, {935}}}}}));
        world.Copy()->OpenGuildStage();
        world.Step(2);
        Engine::SceneObject* list = world.ui->Get(GuildRaidMainView::PATH);
        Engine::UITexture* listBg = texture(list, "core/texBg");
        ASSERT_NE(listBg, nullptr);
        EXPECT_EQ(listBg->mainTexture(), expect("texture/chapter_bg1"));
        Engine::UITexture* card = texture(list, "core/sv/content/raid_1/texPic");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->material(), expect("texture/chapter_pic1_m"));
        world.ui->Open(GuildCopy::RAID_DETAIL_VIEW);
        auto* detail = world.ui->Get<Zel::Guild::View::GuildRaidDetailView>(GuildCopy::RAID_DETAIL_VIEW);
        ASSERT_NE(detail, nullptr);
        // The screen was opened by its path alone, so it has to be told its chapter before its
        // background can be chosen.
        detail->SetInfo(world.raid->TryGetRaidInfo(1));
        Engine::UITexture* detailBg = texture(detail->gameObject(), "core/texBg");
        ASSERT_NE(detailBg, nullptr);
        EXPECT_EQ(detailBg->mainTexture(), expect("texture/guild_raid_bg1"))
            << "the chapter's own background";
        world.Copy()->TryOpenRaidStageClearView(world.raid->TryGetRaidInfo(1));
        auto* chests = world.ui->Get<GuildRaidClearRewardView>(GuildRaidClearRewardView::PATH);
        ASSERT_NE(chests, nullptr);
        Engine::UITexture* up = texture(chests->gameObject(), "core/texBgUp");
        Engine::UITexture* down = texture(chests->gameObject(), "core/texBgDown");
        ASSERT_NE(up, nullptr);
        ASSERT_NE(down, nullptr);
        // The upper half repeats the chapter's own background, while the lower half has a picture
        // of its own.
        EXPECT_EQ(up->mainTexture(), expect("texture/guild_raid_bg1"));
        EXPECT_EQ(down->mainTexture(), expect("texture/shengxing_bg"));
        Engine::Resources::Get().RemoveProvider(pictures.get());
    }
}

// The cards are placed on the scroll panel's first layout pass, which also gives the screen's real size;
// later passes neither read the size again nor place the cards twice.
TEST(GuildRaidScreens, TheListIsBuiltOnTheScrollPanelsFirstLayoutPassOnly) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(0, false, 1, {{1, {{false, {935}}}}}));
    // These are statics that another test may have filled. Zeroed here, they can hold 1240 and 480
    // later only if this screen's layout wrote them.
    Zel::UI::UIUtil::REAL_SCREEN_WIDTH = 0;
    Zel::UI::UIUtil::REAL_SCREEN_HEIGHT = 0;
    world.Copy()->OpenGuildStage();
    world.Step(2);
    Engine::SceneObject* view = world.ui->Get(GuildRaidMainView::PATH);
    ASSERT_NE(view, nullptr);
    auto* panel = view->Find("core/sv")->GetComponent<Engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(Zel::UI::UIUtil::REAL_SCREEN_WIDTH, 1240);
    EXPECT_FLOAT_EQ(Zel::UI::UIUtil::REAL_SCREEN_HEIGHT, 480);
    Engine::SceneObject* content = view->Find("core/sv/content");
    ASSERT_EQ(content->childCount(), 3);
    // Changes the panel's region so that a later layout pass has a different size to offer. A
    // screen still listening would take it over, and the width would no longer be 1240.
    panel->baseClipRegion({0, 0, 900, 300});
    world.Step(2);
    EXPECT_FLOAT_EQ(Zel::UI::UIUtil::REAL_SCREEN_WIDTH, 1240) << "only the first pass is followed";
    EXPECT_EQ(content->childCount(), 3);
}

// Back from a battle that moved the target on, the new target's card plays its unlock (drawn one above the
// list the card lies in) under the seal, and 0.6 s later shows itself as the target and clears the mark.
TEST(GuildRaidScreens, ACardUnlockedDuringABattlePlaysItsEffectThenShowsTheTarget) {
    GuildRaidWorld world;
    // Stands in for the effect's prefab. It needs a panel, because the card sets the drawing order
    // on it and the test reads it back. The card also names it: created as passmap, it is found as
    // ui_passmap.
    Engine::Resources::Get().RegisterTemplate("effuinew/ui_passmap", [](Engine::SceneObject* parent) {
        Engine::SceneObject* effect = Engine::SceneObject::Create("passmap", parent);
        effect->AddComponent<Engine::UIPanel>();
        return effect;
    });
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(0, false, 1, {{1, {}}}));
    // Sent while chapter 1 is still the target. The next notice moves the target to chapter 2, and
    // that change during a battle is what marks the new unlock.
    world.Copy()->SendStartBattleRequest(1, 804);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(1, false, 2, {{1, {{true}, {true}, {true}, {true}}}, {2, {}}}));
    // True means the raid has taken over what is shown after the battle; it opens the chapter list
    // by itself.
    ASSERT_TRUE(world.Copy()->OpenHomeUIViewsWhenLeavingBattle());
    world.Step(2);
    Engine::SceneObject* view = world.ui->Get(GuildRaidMainView::PATH);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* card = view->Find("core/sv/content/raid_2");
    ASSERT_NE(card, nullptr);
    Engine::SceneObject* effect = card->Find("ui_passmap");
    ASSERT_NE(effect, nullptr);
    // The search starts at the card's parent, so it finds the list's panel and cannot pick up the
    // effect's, which hangs under the card.
    const auto* list = card->parent()->GetComponentInParent<Engine::UIPanel>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(effect->GetComponent<Engine::UIPanel>()->sortingOrder(), list->sortingOrder() + 1)
        << "drawn one above the list the card lies in";
    // While the effect plays, the card still looks locked: seal on, fighting mark off, picture
    // greyed. The proxy already has chapter 2 as its target, so the card holds its new look back
    // on purpose.
    EXPECT_TRUE(card->Find("goSeal")->activeSelf());
    EXPECT_FALSE(card->Find("goFighting")->activeSelf());
    EXPECT_TRUE(card->Find("texPic")->GetComponent<Engine::UITexture>()->color() ==
                Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    EXPECT_EQ(world.FlyTexts().back(), GuildRaidWorld::Word(14450055));
    EXPECT_TRUE(world.controller->mNewRaidUnlock);
    // Long enough to pass the 0.6 s, after which seal, fighting mark and picture colour change
    // over together.
    world.Step(20);
    EXPECT_FALSE(card->Find("goSeal")->activeSelf());
    EXPECT_TRUE(card->Find("goFighting")->activeSelf());
    EXPECT_TRUE(card->Find("texPic")->GetComponent<Engine::UITexture>()->color() ==
                Zel::UI::UIUtil::BTN_ENABLE_COLOR);
    EXPECT_FALSE(world.controller->mNewRaidUnlock) << "the unlock plays once";
}

// From the sixth chapter on the target's card lies off screen: the list centres on it and stops centring
// once it has arrived.
TEST(GuildRaidScreens, TheListCentresOnATargetFromTheSixthChapterOnAndThenStops) {
    GuildRaidWorld world;
    // The fixture has three chapters, too few to reach the centring, so a table of seven is built
    // here. The rows differ in their chapter number alone.
    std::string table =
        "ChapterID,NameUIWordsID,BoxWordsID,LittleChapterBg,ChallengeReward,MapID,CounterPercent,GuildLv,"
        "GuildReward,ChapterReward1,ChapterReward2,ChapterReward3,ChapterReward4,KillGuildAward,FightRate\n";
    for (int id = 1; id <= 7; ++id)
        table +=
            std::to_string(id) +
            ",14460103,14460203,guild_raid_bg3,0,809;809;809;809,0;0;0;0,1,1:104:90,0,0,0,0,1:109:50,0\n";
    auto chapters = std::make_shared<ZelTest::MemoryProvider>();
    chapters->Put("config/guildcopy", table);
    Engine::Resources::Get().AddProvider(chapters);
    // Tables already read stay in the cache, so it is emptied to make the next lookup read the
    // seven rows.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(6, false, 7, {{7, {{false, {}}}}}));
    world.Copy()->OpenGuildStage();
    world.Step(2);
    auto* view = world.ui->Get<GuildRaidMainView>(GuildRaidMainView::PATH);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* content = view->gameObject()->Find("core/sv/content");
    ASSERT_EQ(content->childCount(), 7);
    // CentringTarget gives the centring component while the list is still moving and null when it
    // is not, which makes it the sign of arrival below.
    Engine::UICenterOnChild* centring = view->CentringTarget();
    ASSERT_NE(centring, nullptr) << "the seventh chapter is the target";
    EXPECT_EQ(centring->centeredObject(), content->Find("raid_7"));
    EXPECT_TRUE(centring->enabled());
    world.Step(120);
    EXPECT_EQ(view->CentringTarget(), nullptr) << "the centring ends when the card has arrived";
    // The component stays on the content and is switched off, so it no longer acts on the list
    // after the card has arrived.
    EXPECT_FALSE(content->GetComponent<Engine::UICenterOnChild>()->enabled());
    Engine::Resources::Get().RemoveProvider(chapters.get());
    // Cleared once more after the provider is gone; otherwise later tests would find seven
    // chapters in the cache.
    Zel::Game::ConfigCacheRegistry::ClearAll();
}

TEST(GuildRaidScreens, AnOpenedChestRefusesAndAClosedOneIsClaimed) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Copy()->TryOpenRaidStageClearView(world.raid->TryGetRaidInfo(1));
    auto* view = world.ui->Get<GuildRaidClearRewardView>(GuildRaidClearRewardView::PATH);
    ASSERT_NE(view, nullptr);
    // Opening the screen sends exactly one request, and the chests appear with the reply delivered
    // next.
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_GetGuildMapRewardList_Req>().size(), 1u) << "the list is asked for";
    world.Deliver(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET, ChestList({77, 0}));
    Engine::SceneObject* grid = view->gameObject()->Find("core/sv/gdChests");
    ASSERT_EQ(grid->childCount(), 2);
    EXPECT_EQ(GuildRaidWorld::Text(grid->Find("chest_0/goOpen/lbOpener")), "member 77");
    view->ClickChest(0);
    EXPECT_EQ(world.FlyTexts().back(), GuildRaidWorld::Word(14419908));
    // An opened chest is refused on the client: the player gets a fly text and the server hears
    // nothing.
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBYGetPrizeReq>().empty());
    view->ClickChest(1);
    auto claims = world.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->para(), 1u);
    EXPECT_EQ(claims[0]->para2(), 1u);
    // ClickChest counts from 0 and the request from 1, so a click on chest 1 sends 2.
    EXPECT_EQ(claims[0]->para3(), 2u);
    // The tab already selected does not redraw; the player's leaving closes the screen.
    Engine::SceneObject* before = grid->GetChild(0);
    view->ClickTab(0);
    EXPECT_EQ(grid->GetChild(0), before);
    world.controller->leftGuildHandler.Invoke();
    // The steps let the closing run to its end before the screen is checked.
    world.Step(20);
    EXPECT_FALSE(world.ui->IsOpening(GuildRaidClearRewardView::PATH));
}

// The raid maps' boss 7101 gets the half body "raid_boss", whose material the content holds when shipped;
// gone again with the guard.
struct BossHalfBody {
    // The member assets is initialised before this body runs, although it is declared last, so it
    // can be filled here.
    explicit BossHalfBody(bool shipped = true) {
        assets->Put(
            "config/monster",
            "MonsterID,NameUIWordsID,MonsterLv,MonsterMod,WeaponMod,UseHeroModel,Country,Gender,HeroType,ex,"
            "OutLine,MoSize,FootHalo,IconAtlas,Icon,HalfBody,SkillID,SkillLevel,StartSkill,NormalSkill,"
            "SpecialSkill,NormalAtk,DaZhao,AtkInterval,IsBoss,Property\n"
            "7101,0,12,,,0,3,1,2,,0,1,0,,,raid_boss,,,,2001,,2001,0,1,1,4:1000;5:60\n");
        if (shipped)
            assets->Put("texture_hero/raid_boss/b0_m", "mat", ".mat");
        Engine::Resources::Get().AddProvider(assets);
        // Without this, a monster table read earlier would hide the row of boss 7101 added above.
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    // Removes the provider first and then empties the cache, so the next test reads the monster
    // table without this row.
    ~BossHalfBody() {
        Engine::Resources::Get().RemoveProvider(assets.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    // A copy would remove the shared provider a second time, and would take it away while the
    // first guard still needs it.
    BossHalfBody(const BossHalfBody&) = delete;
    BossHalfBody& operator=(const BossHalfBody&) = delete;
    std::shared_ptr<ZelTest::MemoryProvider> assets = std::make_shared<ZelTest::MemoryProvider>();
};

TEST(GuildRaidScreens, AStageTabWithoutTheOwnRewardShowsItsBossesHalfBodyMaterial) {
    GuildRaidWorld world;
    // Must exist before the screen opens and looks up the boss. Declared after the world, it is
    // also taken down before it.
    BossHalfBody bossBody;
    world.JoinGuild(3, 4);
    world.Copy()->TryOpenRaidStageClearView(world.raid->TryGetRaidInfo(1));
    auto* view = world.ui->Get<GuildRaidClearRewardView>(GuildRaidClearRewardView::PATH);
    ASSERT_NE(view, nullptr);
    // One chest is opened by 77 and one is closed. None belongs to player 4242, so the tab shows
    // the boss instead of a reward.
    world.Deliver(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET, ChestList({77, 0}));
    Engine::SceneObject* boss = view->gameObject()->Find("core/tabs/tab1/texBoss");
    ASSERT_NE(boss, nullptr);
    auto* picture = boss->GetComponent<Engine::UITexture>();
    ASSERT_NE(picture, nullptr);
    // The path is built from the monster's half body name: the folder texture_hero, then
    // raid_boss, then the material b0_m.
    EXPECT_EQ(picture->material(), "texture_hero/raid_boss/b0_m");
    EXPECT_FLOAT_EQ(picture->alpha(), 1.0f);
}

TEST(GuildRaidScreens, AStageTabShowsTheOwnRewardOnceAndDropsItWhenTheRewardIsGone) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Copy()->TryOpenRaidStageClearView(world.raid->TryGetRaidInfo(1));
    auto* view = world.ui->Get<GuildRaidClearRewardView>(GuildRaidClearRewardView::PATH);
    ASSERT_NE(view, nullptr);
    world.Deliver(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET, ChestList({4242}));
    Engine::SceneObject* anchor = view->gameObject()->Find("core/tabs/tab1/rewardAnchor");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->childCount(), 1) << "the player opened a chest of stage 1";
    // Remembered so that the second list can be shown to reuse this very widget, not to replace it
    // with another.
    Engine::SceneObject* widget = anchor->GetChild(0);
    auto* boss = view->gameObject()->Find("core/tabs/tab1/texBoss")->GetComponent<Engine::UITexture>();
    ASSERT_NE(boss, nullptr);
    // The boss gives way to the reward by its alpha, so its node and material stay in place for
    // when the reward is gone.
    EXPECT_FLOAT_EQ(boss->alpha(), 0.0f);
    world.Deliver(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET, ChestList({4242, 77}));
    ASSERT_EQ(anchor->childCount(), 1) << "the widget is made once";
    EXPECT_EQ(anchor->GetChild(0), widget);
    // A new day's list without the player's chest: the boss is back and the widget gone.
    world.raid->TryGetRaidInfo(1)->mRaidStages[0].mMyReward.reset();
    world.Deliver(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET, ChestList({77}));
    EXPECT_EQ(anchor->childCount(), 0);
    EXPECT_FLOAT_EQ(boss->alpha(), 1.0f);
}

TEST(GuildRaidScreens, ThePreviewCountsTheUnopenedChestsWithinTheirNumber) {
    struct Case {
        std::vector<uint64_t> openers;
        const char* shown;
    };
    // The label is unopened / total for the stage's first content, which has 3 chests in the
    // fixture. One opener leaves 2/3 and none leaves 3/3. Four openers would give 3 - 4 = -1,
    // which is held at 0/3.
    for (const Case& c : {Case{{77}, "2/3"}, Case{{77, 78, 79, 80}, "0/3"}, Case{{}, "3/3"}}) {
        GuildRaidWorld world;
        // The list goes straight into the proxy before the preview opens, so the counts are there
        // from the first drawing.
        world.raid->SetMapRewardList(1, ChestList(c.openers).item());
        world.Copy()->OpenGuildCopyClearRewardPreview(world.raid->TryGetRaidInfo(1));
        auto* view = world.ui->Get<GuildRaidRewardPreviewView>(GuildRaidRewardPreviewView::PATH);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->rewards.size(), 4u);
        ASSERT_EQ(view->rewards[0].size(), 2u) << "stage 1 holds two contents";
        auto* name = view->rewards[0][0]->gameObject()->Find("name");
        EXPECT_EQ(GuildRaidWorld::Text(name), c.shown);
        // The second size 2 is that of the shown stage: the preview starts with both contents of
        // stage 1 on display.
        EXPECT_EQ(view->mCurrentDisplayingRewards.size(), 2u) << "stage 1 shown first";
    }
}

TEST(GuildRaidScreens, FirstClearCardsStillToTakeComeFirst) {
    GuildRaidWorld world;
    // Chapter 3 is passed, so the first clears of chapters 1 to 3 are earned. The prize record
    // below marks that of chapter 1 as taken.
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(3, false, 3, {}));
    P::PrizeInfo taken;
    taken.set_type(7);
    taken.set_got(1);
    taken.set_value(1);
    world.game->SetPrizeInfo(taken);
    world.ui->Open(GuildCopy::RAID_FIRST_CLEAR_REWARD_VIEW);
    Engine::SceneObject* grid = world.ui->Get(GuildCopy::RAID_FIRST_CLEAR_REWARD_VIEW)->Find("core/sv/grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 3);
    std::vector<int32_t> order;
    for (const auto& child : grid->children())
        order.push_back(child->GetComponent<GuildRaidClearRewardTemplate>()->RaidId());
    // Chapters 2 and 3 are still to take and come first in chapter order; chapter 1 is taken and
    // moves to the end.
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1}));
    // The nodes are named after the chapter and not the place, so card_1 is the one lying last.
    EXPECT_FALSE(grid->Find("card_1/btnReceive")->activeSelf()) << "taken";
    EXPECT_TRUE(grid->Find("card_2/btnReceive")->activeSelf()) << "cleared, still to take";
}

TEST(GuildRaidScreens, AMemberSeesTheResetChoiceWithoutTouchingIt) {
    // Position 2 may change the reset, position 4 may only look at it.
    for (uint32_t position : {2u, 4u}) {
        GuildRaidWorld world;
        world.JoinGuild(3, position);
        world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(2, true, 2, {}));
        world.ui->Open(GuildCopy::RAID_RESET_VIEW);
        auto* view = world.ui->Get<GuildRaidResetView>(GuildCopy::RAID_RESET_VIEW);
        ASSERT_NE(view, nullptr);
        Engine::SceneObject* root = view->gameObject();
        const bool leader = position <= 2;
        // The notice has the reset going back, which is choice 2 for a player who may change it. A
        // plain member's choice stays 0.
        EXPECT_EQ(view->mChoice, leader ? 2 : 0);
        // With its collider off the toggle stays visible but no longer takes taps.
        EXPECT_EQ(root->Find("core/toggle1")->GetComponent<Engine::UIBoxCollider>()->enabled(), leader);
        EXPECT_EQ(root->Find("core/btnConfirm")->activeSelf(), leader);
        EXPECT_EQ(root->Find("core/lbHint")->activeSelf(), !leader);
        // Calls the handler directly although the button is hidden for a member, so the handler
        // itself must hold back the request.
        view->ClickConfirm();
        EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ResetGuildMapType_Req>().size(), leader ? 1u : 0u);
    }
}

TEST(GuildRaidScreens, TheRankingShowsMedalsForTheFirstThreeAndTheOwnPlace) {
    GuildRaidWorld world;
    world.ui->Open(GuildCopy::RAID_RANKING_VIEW);
    auto* view = world.ui->Get<GuildRaidRankingView>(GuildCopy::RAID_RANKING_VIEW);
    ASSERT_NE(view, nullptr);
    std::vector<P::ClientRankList> lists(1);
    // The places have a gap, so the row names and medals must follow the rank in the record and
    // not its position in the list.
    for (uint32_t place : {1u, 2u, 7u}) {
        P::ClientRank* r = lists[0].add_items();
        r->set_rank(place);
        // Puts the player, 4242, on place 2.
        r->set_charid(place == 2 ? 4242 : place);
        r->set_playername(place == 7 ? "[ff0000]Cao Cao" : "member");
        r->set_value(place * 1000);
    }
    view->CreateItems(&lists);
    Engine::SceneObject* grid = view->gameObject()->Find("core/sv/grid");
    auto* medal = grid->Find("rank_2/spMedal")->GetComponent<Engine::UISprite>();
    // The sprite name contains the place, 2 here; place 7 lies beyond the third and has its medal
    // switched off.
    EXPECT_EQ(medal->spriteName(), "paihangbang_no2_icon");
    EXPECT_TRUE(grid->Find("rank_2/effect2")->activeSelf());
    EXPECT_FALSE(grid->Find("rank_7/spMedal")->activeSelf());
    // The tag in the name would colour the label if it were passed through, so the label must
    // differ from the raw name.
    EXPECT_NE(GuildRaidWorld::Text(grid->Find("rank_7/lbName")), "[ff0000]Cao Cao") << "shown as plain text";
    // A null list must be accepted too. Nothing is checked after it: getting past the call is the
    // test.
    view->CreateItems(nullptr);
}

}  // namespace
}  // namespace GuildRaidTest

namespace GuildRaidTest {
namespace {

TEST(GuildRaidScreens, TheEndOfDayLineNamesTheChapterTheGuildFacesNext) {
    struct Case {
        const char* name;
        uint32_t passed;
        bool back;
        uint32_t named;
    };
    // Three chapters in the fixture.
    for (const Case& c :
         {Case{"NothingPassedNamesTheScreensChapter", 0, false, 1}, Case{"GoingOnNamesTheNext", 1, false, 2},
          Case{"GoingBackNamesThePassedOne", 1, true, 1}, Case{"TheLastNamesItself", 3, false, 3}}) {
        GuildRaidWorld world;
        world.JoinGuild(3, 4);
        world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                      GuildRaidWorld::MapInfo(c.passed, c.back, 1, {{1, {}}}));
        world.ui->Open(GuildCopy::RAID_DETAIL_VIEW);
        auto* view = world.ui->Get<Zel::Guild::View::GuildRaidDetailView>(GuildCopy::RAID_DETAIL_VIEW);
        ASSERT_NE(view, nullptr) << c.name;
        view->SetInfo(world.raid->TryGetRaidInfo(1));
        // Asserted because the next line reads the chapter number through this pointer.
        ASSERT_NE(view->CountdownChapter(), nullptr) << c.name;
        EXPECT_EQ(view->CountdownChapter()->ChapterId(), c.named) << c.name;
    }
}

TEST(GuildRaidScreens, AChapterOpensOnlyWhileItIsFoughtTodayAndHasChestsLeft) {
    GuildRaidWorld world;
    // Guild level 1, below the level 3 that chapter 2 asks for.
    world.JoinGuild(1, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(1, false, 1, {{1, {}}}));
    world.Copy()->TryOpenRaidDetailView(world.raid->TryGetRaidInfo(3));
    // The chapter named is the one before the refused one: chapter 3 asks for chapter 2.
    EXPECT_EQ(world.FlyTexts().back(), "Clear Dong Zhuo first") << "beyond the next chapter";
    // Chapter 2 follows the passed chapter 1, so the order is no obstacle and the refusal comes
    // from the guild level.
    world.Copy()->TryOpenRaidDetailView(world.raid->TryGetRaidInfo(2));
    EXPECT_EQ(world.FlyTexts().back(), GuildRaidWorld::Word(14450904))
        << "the next chapter wants guild level 3";
    // Checked after both refusals and before the accepted call, since that one opens the same
    // screen.
    EXPECT_FALSE(world.ui->IsOpening(GuildCopy::RAID_DETAIL_VIEW));
    world.Copy()->TryOpenRaidDetailView(world.raid->TryGetRaidInfo(1));
    EXPECT_TRUE(world.ui->IsOpening(GuildCopy::RAID_DETAIL_VIEW));
    // A stage screen opens only for a stage not passed yet.
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(1, false, 1, {{1, {{true}, {false, {10}}, {}, {}}}}));
    // Stage index 0 is passed in the notice just delivered and index 1 has 10 hit points left, so
    // the same call refuses the first and opens the second.
    world.Copy()->TryEnterRaidStage(0, world.raid->TryGetRaidInfo(1));
    EXPECT_FALSE(world.ui->IsOpening(GuildCopy::RAID_STAGE_VIEW));
    world.Copy()->TryEnterRaidStage(1, world.raid->TryGetRaidInfo(1));
    EXPECT_TRUE(world.ui->IsOpening(GuildCopy::RAID_STAGE_VIEW));
}

}  // namespace
}  // namespace GuildRaidTest

namespace GuildRaidTest {
namespace {

// The frame's ranking button asks the leaderboards for the raid damage ranking afresh (kind 21), and the
// leaderboards open the raid's ranking screen with the reply.
TEST(GuildRaidScreens, TheRankingButtonAsksTheLeaderboardsForTheRaidDamageRanking) {
    GuildRaidWorld world;
    world.root->AddComponent<Zel::Rank::Model::RankProxy>();
    world.root->AddComponent<Zel::Rank::Controller::RankController>();
    // The ranking components were just added, so they get a step to start before the button relies
    // on them.
    world.Step();
    world.JoinGuild(3, 4);
    // The frame hangs on a bare object here: pressing the ranking button works without the screen
    // it normally belongs to.
    Engine::SceneObject* holder = Engine::SceneObject::Create("frame", world.root);
    auto* frame = holder->AddComponent<GuildRaidFrame>();
    frame->ClickRanking();
    auto asked = world.Sent<P::CLIENT2LOBBY_GetRankData_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->type(), P::ERankType_GuildMapHarm);
    P::LOBBY2CLIENT_GetRankData_Ret ret;
    ret.set_ret(0);
    // The type in the reply tells the leaderboards which screen to open; with the raid damage type
    // it is the raid's ranking screen.
    ret.mutable_info()->set_type(P::ERankType_GuildMapHarm);
    ret.mutable_info()->set_myrank(0);
    P::ClientRank* r = ret.mutable_info()->add_items();
    r->set_rank(1);
    r->set_charid(2003);
    r->set_playername("Dora");
    r->set_value(81000);
    world.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, ret);
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(GuildCopy::RAID_RANKING_VIEW));
    // A second press asks again rather than showing the kept list.
    frame->ClickRanking();
    // Sent holds the requests since the start of the test, so 2 is the first press plus this one.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_GetRankData_Req>().size(), 2u);
}

}  // namespace
}  // namespace GuildRaidTest

namespace GuildRaidTest {
namespace {

// A stage still to finish pulses on its scale tween; a finished one stands still at scale 1, its boss greyed.
TEST(GuildRaidScreens, StagesWithoutAFinisherPulseAndFinishedOnesStandStill) {
    GuildRaidWorld world;
    world.JoinGuild(1, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(1, false, 1, {{1, {{true, {0}, "Ann"}, {false, {10}}, {}, {}}}}));
    world.Copy()->TryOpenRaidDetailView(world.raid->TryGetRaidInfo(1));
    ASSERT_TRUE(world.ui->IsOpening(GuildCopy::RAID_DETAIL_VIEW));
    // Gives the tween time to move away from scale 1, which the pulse check on stage 2 depends on.
    world.Step(18);
    Engine::SceneObject* view = world.ui->Get(GuildCopy::RAID_DETAIL_VIEW);
    // The nodes are numbered from 1, so stage(1) is the first record, finished by Ann, and
    // stage(2) the one with 10 hit points left.
    auto stage = [&](int i) { return view->Find("core/stage" + std::to_string(i) + "/stage"); };
    ASSERT_TRUE(stage(1) && stage(2));
    auto* finished = stage(1)->GetComponent<Engine::TweenScale>();
    auto* open = stage(2)->GetComponent<Engine::TweenScale>();
    ASSERT_TRUE(finished && open);
    EXPECT_FALSE(finished->enabled());
    // Switching the tween off could leave the node at whatever size it had reached, so the scale
    // has to be back at exactly 1.
    EXPECT_FLOAT_EQ(stage(1)->localScale().x, 1.0f);
    EXPECT_TRUE(stage(1)->Find("texBoss")->GetComponent<Engine::UITexture>()->color() ==
                Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    EXPECT_TRUE(open->enabled()) << "the stage pulses";
    // The exact scale depends on the moment within the pulse, so the test asks only that it is
    // above 1.
    EXPECT_GT(stage(2)->localScale().x, 1.0f);
    // The finished hint shows on the passed stage only.
    EXPECT_TRUE(stage(1)->Find("goFinished")->activeSelf());
    EXPECT_EQ(GuildRaidWorld::Text(stage(1)->Find("goFinished/lbFinished")), "Cleared");
    EXPECT_FALSE(stage(2)->Find("goFinished")->activeSelf());
}

TEST(GuildRaidScreens, EveryStageOfTheChapterShowsItsBossesHalfBodyMaterial) {
    for (bool shipped : {true, false}) {
        GuildRaidWorld world;
        // A picture the content does not ship is named all the same.
        BossHalfBody bossBody(shipped);
        world.JoinGuild(1, 4);
        world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                      GuildRaidWorld::MapInfo(1, false, 1, {{1, {{false, {10}}, {false, {10}}, {}, {}}}}));
        world.Copy()->TryOpenRaidDetailView(world.raid->TryGetRaidInfo(1));
        world.Step(18);
        Engine::SceneObject* view = world.ui->Get(GuildCopy::RAID_DETAIL_VIEW);
        ASSERT_NE(view, nullptr);
        for (int i : {1, 2}) {
            Engine::SceneObject* boss = view->Find("core/stage" + std::to_string(i) + "/stage/texBoss");
            ASSERT_NE(boss, nullptr) << "stage " << i;
            auto* picture = boss->GetComponent<Engine::UITexture>();
            ASSERT_NE(picture, nullptr);
            // The material name is set whether or not the content has it, unlike the list's cards,
            // whose material stays empty when the picture is missing.
            EXPECT_EQ(picture->material(), "texture_hero/raid_boss/b0_m") << "stage " << i << " " << shipped;
            // The half body is shown through the material alone; the texture's own picture stays
            // empty.
            EXPECT_TRUE(picture->mainTexture().empty()) << "stage " << i;
        }
    }
}

// The chapter screen counts down to the next regained attack in the opening-hours text, and not at all while
// every attack of the day remains; the list shows the opening hours as hh:mm.
TEST(GuildRaidScreens, TheChapterScreenCountsDownToTheNextRegainedAttack) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(0, false, 1, {{1, {}}}));
    world.game->SetServerTime(1'700'000'000);
    // Read back from the game and not taken from the constant, so that the recovery time below is
    // relative to the clock the screen uses.
    const auto now = static_cast<uint32_t>(world.game->ServerTimeTicksSEC());
    world.game->SetRefreshCount(Zel::Game::ERefershType::AttackGuildMapTimes, 1);
    // This counter holds a point in time and not a number of uses: now + 90 seconds shows as
    // 01:30.
    world.game->SetRefreshCount(Zel::Game::ERefershType::GuildAttackTimesRecovery, now + 90);
    world.ui->Open(GuildCopy::RAID_DETAIL_VIEW);
    auto* view = world.ui->Get<Zel::Guild::View::GuildRaidDetailView>(GuildCopy::RAID_DETAIL_VIEW);
    ASSERT_NE(view, nullptr);
    view->SetInfo(world.raid->TryGetRaidInfo(1));
    Engine::SceneObject* self = view->gameObject();
    const std::string hint = "Open 10:00-22:00; one attack back every 2 h; next in ";
    EXPECT_EQ(GuildRaidWorld::Text(self->Find("core/lbRecovery")), hint + "01:30");
    // A little over one second of frames, so the countdown moves by a single second to 01:29.
    world.Step(31);
    EXPECT_EQ(GuildRaidWorld::Text(self->Find("core/lbRecovery")), hint + "01:29");
    EXPECT_NE(
        GuildRaidWorld::Text(self->Find("core/lbEndOfDay")).find(world.raid->TryGetRaidInfo(1)->FullName()),
        std::string::npos);
    // The player's attacks all back: the recovery line empties and the end-of-day line stops.
    world.game->SetRefreshCount(Zel::Game::ERefershType::AttackGuildMapTimes, 0);
    // The recovery time still lies ahead, so the line empties because no attack is used up and not
    // because the time ran out.
    world.game->SetRefreshCount(Zel::Game::ERefershType::GuildAttackTimesRecovery, now + 90);
    EXPECT_EQ(GuildRaidWorld::Text(self->Find("core/lbRecovery")), "");
    const std::string endOfDay = GuildRaidWorld::Text(self->Find("core/lbEndOfDay"));
    // Over a second passes, enough for a running countdown to change its text; an equal text shows
    // that it has stopped.
    world.Step(31);
    EXPECT_EQ(GuildRaidWorld::Text(self->Find("core/lbEndOfDay")), endOfDay);

    world.Copy()->OpenGuildStage();
    world.Step(2);
    EXPECT_EQ(GuildRaidWorld::Text(world.ui->Get(GuildRaidMainView::PATH)->Find("core/lbOpenTime")),
              "Open 10:00-22:00");
}

// A player's taps lead from a chapter's stage to the stage screen and its fight, and from the frame to its
// screens.
TEST(GuildRaidScreens, TheChapterStageAndFrameButtonsLeadToTheirScreensAndTheFight) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(0, false, 1, {{1, {}}}));
    world.game->SetRefreshCount(Zel::Game::ERefershType::AttackGuildMapTimes, 1);
    world.Copy()->OpenGuildStage();
    world.Step(2);
    EXPECT_TRUE(world.Tap(GuildRaidMainView::PATH, "core/sv/content/raid_1"));
    world.Step(2);
    ASSERT_TRUE(world.ui->IsOpening(GuildCopy::RAID_DETAIL_VIEW)) << "the card's tap opens its chapter";
    auto* detail = world.ui->Get<Zel::Guild::View::GuildRaidDetailView>(GuildCopy::RAID_DETAIL_VIEW);
    ASSERT_TRUE(detail && detail->mInfo);
    // The chapter screen works on the proxy's own info object and not on a copy, so later notices
    // reach it.
    EXPECT_EQ(detail->mInfo, world.raid->TryGetRaidInfo(1));
    EXPECT_TRUE(world.Tap(GuildCopy::RAID_DETAIL_VIEW, "core/stage2/stage"));
    world.Step(2);
    ASSERT_TRUE(world.ui->IsOpening(GuildCopy::RAID_STAGE_VIEW)) << "the second stage's tap opens its screen";
    EXPECT_TRUE(world.Tap(GuildCopy::RAID_STAGE_VIEW, "core/btnFight"));
    // One tap sends one attack request; the next check reads its first entry and needs it to
    // exist.
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_AttackGuildMap_Req>().size(), 1u);
    // The node stage2 is stage index 1, so the request carries the chapter's second map, 802 in
    // the fixture.
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_AttackGuildMap_Req>()[0]->mapid(),
              world.raid->TryGetRaidInfo(1)->Data()->MapIdAt(1));
    world.ui->Close(GuildCopy::RAID_STAGE_VIEW);
    // The stage screen gets time to finish closing before the frame under it is tapped.
    world.Step(30);
    EXPECT_TRUE(world.Tap(GuildCopy::RAID_DETAIL_VIEW, "core/frame/btnReset"));
    world.Step(2);
    EXPECT_TRUE(world.ui->IsOpening(GuildCopy::RAID_RESET_VIEW));
    world.ui->Close(GuildCopy::RAID_RESET_VIEW);
    world.Step(30);
    EXPECT_TRUE(world.Tap(GuildCopy::RAID_DETAIL_VIEW, "core/frame/btnClearReward"));
    world.Step(2);
    EXPECT_TRUE(world.ui->IsOpening(GuildCopy::RAID_FIRST_CLEAR_REWARD_VIEW));
}

// The stage screen shows the stage's favoured country with its bonus, the hit points left, the kill reward's
// count and one widget per challenge reward.
TEST(GuildRaidScreens, TheStageScreenShowsItsCountryBonusHitPointsAndRewards) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(0, false, 1, {{1, {{false, {935}}, {false, {10}}}}}));
    // Index 1 is the second stage, the one with 10 hit points left in the notice.
    world.Copy()->TryEnterRaidStage(1, world.raid->TryGetRaidInfo(1));
    world.Step(2);
    ASSERT_TRUE(world.ui->IsOpening(GuildCopy::RAID_STAGE_VIEW));
    const std::string line = GuildRaidWorld::Text(world.In(GuildCopy::RAID_STAGE_VIEW, "core/lbCountryLine"));
    const std::string country = GuildRaidWorld::Text(world.In(GuildCopy::RAID_STAGE_VIEW, "core/lbCountry"));
    EXPECT_FALSE(country.empty());
    // A failed word lookup yields a text with these words in place of a name, so a label that is
    // merely filled would not be enough.
    EXPECT_EQ(country.find("can not find"), std::string::npos) << "a camp name";
    // The bonuses in the chapter row are 10, 20, 30 and 40 percent by stage, so index 1 gives 20.
    EXPECT_EQ(line, country + " +20%") << "the second stage's bonus";
    const Zel::Guild::Model::GuildRaidStageInfo* stage =
        world.raid->TryGetRaidInfo(1)->GetStageInfoAtIndex(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(GuildRaidWorld::Text(world.In(GuildCopy::RAID_STAGE_VIEW, "core/pbHp/lbHp")),
              std::to_string(stage->mEnemyCurrentHp) + "/" + std::to_string(stage->mEnemyMaxHp));
    // The count of the chapter's additional stage clear reward, 500 in the fixture.
    EXPECT_EQ(GuildRaidWorld::Text(world.In(GuildCopy::RAID_STAGE_VIEW, "core/tbKill/lbKillCount")), "x500");
    EXPECT_EQ(world.In(GuildCopy::RAID_STAGE_VIEW, "core/gdChallenge")->childCount(), 1);
}

}  // namespace
}  // namespace GuildRaidTest
