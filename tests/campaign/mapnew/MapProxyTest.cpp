// The campaign state: unlocks from the server's records, entering, remaining daily times, chests and bosses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "campaign/mapnew/ChapterStars.h"
#include "framework/net/CommandName.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/campaign/mapnew/CampaignWorld.h"

namespace {

using namespace CampaignTest;
using E = EMapSubType;
using Zel::Game::ERefershType;

TEST(MapProxy, AFreshPlayerHasTheFirstStageOfEveryTrackOpen) {
    CampaignWorld world;
    world.Login({});
    struct Case {
        E track;
        uint32_t stage;
    };
    for (Case c : {Case{E::Normal, 110}, Case{E::Hard, 210}, Case{E::Epic, 1310}, Case{E::Legend, 1910}}) {
        EXPECT_EQ(world.maps->GetMaxUnlockedMapId(c.track), c.stage);
        EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(c.track), 1u);
    }
}

TEST(MapProxy, StarredRecordsUnlockTheNextStageAndChapter) {
    CampaignWorld world;
    world.Login({{110, 3}, {111, 2}, {112, 0}});
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 112u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Normal), 1u);
    auto chapter = world.maps->GetChapterById(1);
    EXPECT_EQ(chapter->GetGotStar(E::Normal), 5);
    EXPECT_EQ(chapter->GetTotalStar(E::Normal), 9);
    EXPECT_FALSE(chapter->NormalStageCleared());
    // A won result with stars opens the next chapter; the effect of the new chapter is remembered.
    P::LOBBY2CLIENT_ChallengeResult result;
    result.set_instanceid(112);
    result.set_iswin(true);
    auto* e = result.mutable_evaluation();
    e->set_instanceid(112);
    e->set_evaluation(1);
    e->set_challengetimes(1);
    e->set_resettimes(0);
    world.maps->UpdateMapInfo(result, true);
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 120u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Normal), 2u);
    EXPECT_EQ(world.maps->UnlockedEffChapterId(), 1u);
    EXPECT_EQ(world.maps->UnlockedEffStageId(), 0u);
    EXPECT_TRUE(chapter->NormalStageCleared());
}

TEST(MapProxy, AWonRecordWithoutStarsChangesNoUnlock) {
    CampaignWorld world;
    world.Login({{110, 3}});
    P::LOBBY2CLIENT_ChallengeResult result;
    result.set_instanceid(111);
    result.set_iswin(true);
    auto* e = result.mutable_evaluation();
    e->set_instanceid(111);
    e->set_evaluation(0);
    e->set_challengetimes(1);
    e->set_resettimes(0);
    world.maps->UpdateMapInfo(result, true);
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 111u);
    EXPECT_EQ(world.maps->GetMapInfo(111, false)->m_uiChallengeTimes, 1u);
    // A lost result is not applied at all.
    result.set_iswin(false);
    e->set_evaluation(3);
    world.maps->UpdateMapInfo(result, true);
    EXPECT_EQ(world.maps->GetMapInfo(111, false)->m_uiStar, 0u);
}

TEST(MapProxy, ClearingANormalChapterOpensTheNextChapterOfTheOtherTracks) {
    CampaignWorld world;
    // Hard stands at the last Hard stage of chapter 2 (not yet starred).
    world.Login({{210, 3},
                 {211, 3},
                 {220, 3},
                 {110, 3},
                 {111, 3},
                 {112, 3},
                 {120, 3},
                 {121, 3},
                 {122, 3},
                 {130, 3},
                 {131, 3}});
    ASSERT_EQ(world.maps->GetMaxUnlockedMapId(E::Hard), 221u);
    ASSERT_EQ(world.maps->GetMaxUnlockedChapterId(E::Hard), 2u);
    P::LOBBY2CLIENT_ChallengeResult result;
    result.set_instanceid(132);
    result.set_iswin(true);
    auto* e = result.mutable_evaluation();
    e->set_instanceid(132);
    e->set_evaluation(2);
    e->set_challengetimes(1);
    e->set_resettimes(0);
    world.maps->UpdateMapInfo(result, true);
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Hard), 230u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Hard), 3u);
    // Epic has one stage per chapter: it stood at the end of every chapter cleared and followed each one.
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Epic), 1330u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Epic), 3u);
}

// A track chapter 1 has no stages of stays closed until a cleared Normal chapter that has them opens it.
TEST(MapProxy, ATrackClosedFromTheStartOpensWithTheFirstChapterThatHasIt) {
    CampaignWorld world;
    const std::filesystem::path content =
        std::filesystem::path(testing::TempDir()) / ("campaign-no-legend-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::copy(std::string(ZEL_FIXTURES) + "/campaign", content,
                          std::filesystem::copy_options::recursive);
    {
        std::ifstream in(content / "config/chapter.csv");
        std::stringstream text;
        text << in.rdbuf();
        std::string table = text.str();
        const size_t legend = table.find(",1910,");
        ASSERT_NE(legend, std::string::npos);
        table.replace(legend, 6, ",,");
        in.close();
        std::ofstream(content / "config/chapter.csv") << table;
    }
    Engine::Resources::Get().contentRoot(content.string());
    Zel::Game::ConfigCacheRegistry::ClearAll();
    world.Login({{110, 3}, {111, 3}, {112, 3}});
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Legend), 0u);
    world.Login({{110, 3}, {111, 3}, {112, 3}, {120, 3}, {121, 3}, {122, 3}});
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Legend), 1920u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Legend), 2u);
    std::filesystem::remove_all(content);
}

// The stage after another: along the track, across to the next chapter, and none for a stage its chapter
// does not list (rather than that track's first stage).
TEST(MapProxy, TheNextStageOfAStage) {
    CampaignWorld world;
    world.Login({});
    using Zel::MapNew::Model::MapData;
    struct Case {
        uint32_t stage, next;
    };
    for (Case c :
         {Case{110, 111}, Case{112, 120}, Case{211, 220}, Case{132, 140}, Case{141, 141}, Case{500, 0}}) {
        auto row = MapData::GetMapData(c.stage);
        ASSERT_NE(row, nullptr) << c.stage;
        EXPECT_EQ(world.maps->GetNextMapId(*row), c.next) << c.stage;
    }
    MapData orphan;  // a stage of a chapter the table lacks
    orphan.mapID = 190;
    orphan.chapterID = 9;
    orphan.mapSubType = E::Normal;
    EXPECT_EQ(world.maps->GetNextMapId(orphan), 0u);
}

TEST(MapProxy, ChapterMaximaAreCappedAndBossKindsReadTheirTrack) {
    CampaignWorld world;
    world.Login({{210, 3}, {211, 3}, {220, 3}, {221, 3}, {230, 3}, {231, 3}});
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Elite_Boss), 4u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Elite_Boss),
              world.maps->GetMaxUnlockedChapterId(E::Hard));
    Zel::Game::GameData::GetGameData().maxChapterID = 3;
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Hard), 3u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Epic_Boss),
              world.maps->GetMaxUnlockedChapterId(E::Epic));
}

// The god-ranking competition hears only of stars the four tracks count: a boss stage's stars stay out.
TEST(MapProxy, OnlyStarsTheTracksCountReachTheStarHook) {
    CampaignWorld world;
    world.Login({{210, 3}, {211, 3}, {220, 3}, {221, 3}, {230, 3}, {231, 3}, {110, 3}});
    auto& improved = Zel::MapNew::Model::ChapterStars::improved;
    const auto installed = improved;
    std::vector<std::pair<uint32_t, uint32_t>> heard;
    improved = [&](uint32_t oldStars, uint32_t newStars) { heard.emplace_back(oldStars, newStars); };
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    day.set_signmon(0);
    for (auto [id, stars] : {std::pair<uint32_t, uint32_t>{2301, 3}, {111, 2}, {110, 2}}) {
        auto* e = day.add_instanceevaluation();
        e->set_instanceid(id);
        e->set_evaluation(stars);
        e->set_challengetimes(1);
        e->set_resettimes(0);
    }
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NEWDAYUPDATE_NTF), day);
    improved = installed;
    EXPECT_EQ(world.maps->GetMapInfoByChapterIdAndMapIndex(3, E::Elite_Boss, 0)->m_uiStar, 3u);
    // The elite boss is left out, the Normal stage's gain is heard and a lower record is not a gain.
    EXPECT_EQ(heard, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 2}}));
}

TEST(MapProxy, AnEliteBossStageIsEnterableOnceWhileItsChapterIsBelowTheHardChapter) {
    CampaignWorld world;
    // Hard chapter 4 is open; the elite boss of chapter 3 has no stars yet.
    world.Login({{210, 3}, {211, 3}, {220, 3}, {221, 3}, {230, 3}, {231, 3}});
    auto boss = world.maps->GetMapInfoByChapterIdAndMapIndex(3, E::Elite_Boss, 0);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsIsolatedMap());
    EXPECT_TRUE(world.maps->CanEnterStage(*boss, true));
    // Chapter 4's own boss: its chapter is not below the Hard chapter.
    auto later = world.maps->GetMapInfoByChapterIdAndMapIndex(4, E::Elite_Boss, 0);
    EXPECT_FALSE(world.maps->CanEnterStage(*later, false));
    EXPECT_TRUE(world.FlyTexts().empty());
    // After a starred record the cleared boss is locked and refused with its word.
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    day.set_signmon(0);
    auto* e = day.add_instanceevaluation();
    e->set_instanceid(2301);
    e->set_evaluation(3);
    e->set_challengetimes(1);
    e->set_resettimes(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NEWDAYUPDATE_NTF), day);
    EXPECT_EQ(boss->m_uiStar, 3u);
    EXPECT_TRUE(boss->isLock());
    EXPECT_FALSE(world.maps->CanEnterStage(*boss, true));
    world.Step();
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{CampaignWorld::Word(14849004)});
    // A stage past the track's highest is refused with the locked word.
    auto ahead = world.maps->GetMapInfo(112, false);
    EXPECT_FALSE(world.maps->CanEnterStage(*ahead, false));
    EXPECT_TRUE(world.maps->CanEnterStage(*world.maps->GetMapInfo(110, false), false));
}

TEST(MapProxy, RemainingDailyTimesOfATrack) {
    struct Case {
        const char* name;
        E track;
        uint32_t vip, bought, used;
        uint32_t remain, total;
        bool shown;
    };
    const Case cases[] = {
        {"epic: the negative difference wraps and is clamped", E::Epic, 1, 1, 7, 0, 5, true},
        {"epic: times left", E::Epic, 1, 1, 2, 4, 5, true},
        {"epic without VIP times", E::Epic, 0, 0, 0, 99, 0, false},
        {"legend", E::Legend, 1, 0, 1, 2, 3, true},
        {"god challenge", E::GodChallenge, 1, 0, 0, 2, 2, true},
        {"hard is not clamped", E::Hard, 1, 0, 0, 4294967295u, 4294967295u, true},
        {"normal", E::Normal, 1, 0, 5, 99, 0, false},
    };
    for (const Case& c : cases) {
        CampaignWorld world;
        world.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, c.vip);
        const ERefershType counter = c.track == E::Epic     ? ERefershType::Epic
                                     : c.track == E::Legend ? ERefershType::Legend
                                     : c.track == E::Hard   ? ERefershType::Hard
                                                            : ERefershType::GodChallengeMapTimes;
        world.game->SetBuyTimes(counter, c.bought);
        world.game->SetRefreshCount(counter, c.used);
        uint32_t remain = 1, total = 1;
        bool shown = !c.shown;
        world.maps->CalTotalRemainTimes(c.track, remain, total, shown);
        EXPECT_EQ(remain, c.remain) << c.name;
        EXPECT_EQ(total, c.total) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST(MapProxy, ChestsFromTheLoginBundleAndTakenChests) {
    CampaignWorld world;
    P::LOBBY2CLIENT_CharInfo info;
    P::DBChapterBox* box = info.add_chapterbox();
    box->set_id(1);
    box->add_got(1);
    box->add_got(0);
    box->add_elite_got(0);
    box->add_elite_got(0);
    box->add_elite_got(1);
    P::ChapterMapBox* mapBox = box->add_mapbox();
    mapBox->set_maptype(1);
    mapBox->add_got(false);
    mapBox->add_got(true);
    world.maps->OnCharInfo(info);
    auto chapter = world.maps->GetChapterById(1);
    EXPECT_TRUE(chapter->IsChapterChestGot(E::Normal, 0));
    EXPECT_FALSE(chapter->IsChapterChestGot(E::Normal, 1));
    EXPECT_TRUE(chapter->IsChapterChestGot(E::Hard, 2));
    EXPECT_TRUE(chapter->IsMapChestGot(E::Normal, 1));
    EXPECT_FALSE(chapter->IsMapChestGot(E::Normal, 7));
    // An in-map chest past the end of an empty list extends it.
    auto rewards = chapter->UpdateChestGotStat(E::Hard, 4, true, 1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(chapter->IsMapChestGot(E::Hard, i));
    EXPECT_TRUE(chapter->IsMapChestGot(E::Hard, 4));
    // A star chest returns its rewards; an unknown chapter gives none.
    auto gold = world.maps->SetChapterChestReceived(1, E::Normal, 2, 0);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].subId, 5001u);
    EXPECT_TRUE(chapter->IsChapterChestGot(E::Normal, 2));
    EXPECT_TRUE(world.maps->SetChapterChestReceived(404, E::Normal, 0, 0).empty());
    EXPECT_TRUE(chapter->UpdateChestGotStat(E::Normal, -1, true, 0).empty());
}

TEST(MapProxy, EpicBossesOfAChapter) {
    CampaignWorld world;
    world.Login({});
    google::protobuf::RepeatedPtrField<P::EpicBoss> list;
    auto add = [&](uint32_t chapter, uint32_t map, uint32_t state) {
        P::EpicBoss* b = list.Add();
        b->set_chapterid(chapter);
        b->set_mapid(map);
        b->set_state(state);
    };
    add(1, 1311, 1);
    add(1, 1312, 0);
    add(0, 1312, 0);
    add(2, 0, 0);
    world.maps->ResetEpicBossList(list);
    ASSERT_EQ(world.maps->EpicBossList().size(), 2u);
    EXPECT_EQ(world.maps->EpicBossList()[1].BossQuality(), 3u);
    // The first boss of the chapter is defeated: none, even though a later entry has the chapter.
    EXPECT_EQ(world.maps->GetEpicBossByChapterId(1), nullptr);
    EXPECT_EQ(world.maps->GetEpicBossIndexByChapterId(1), -1);
    EXPECT_TRUE(world.maps->ExistsEpicBoss());
}

TEST(MapProxy, ActivityChaptersBeforeTheFirstRecordsAndTheirCounts) {
    CampaignWorld world;
    EXPECT_THROW(world.maps->GetActivityInfo(1), std::runtime_error);
    world.Login({{3001, 2}});
    auto activity = world.maps->GetActivityInfo(1);
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->GetMapInfoByIndex(0)->m_uiStar, 2u);
    EXPECT_FALSE(activity->GetMapInfoByIndex(0)->isLock());
    world.maps->ReduceActivityChapterRemainTimes(1);
    EXPECT_EQ(activity->m_uiChallengeTimes, 1u);
    world.maps->FixPlayerAllActivityMapInfo(nullptr, true);
    EXPECT_EQ(activity->m_uiChallengeTimes, 0u);
    EXPECT_EQ(world.maps->GetActivityInfo(404), nullptr);
}

// A record whose stage names a chapter without a row is skipped; the records after it still count.
TEST(MapProxy, ARecordOfAChapterWithoutARowIsSkippedAndTheRestRead) {
    CampaignWorld world;
    world.Login({{110, 3}, {190, 3}, {111, 3}, {112, 2}});
    EXPECT_EQ(world.maps->GetMapInfo(190, false), nullptr);
    auto chapter = world.maps->GetChapterById(1);
    EXPECT_EQ(chapter->GetGotStar(E::Normal), 8);
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 120u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Normal), 2u);
}

// A login to another character starts from that character's records: the unlocks and the pending unlock
// effects of the one before are gone. A day change keeps them.
TEST(MapProxy, ALoginResetsTheUnlocksOfThePreviousCharacter) {
    CampaignWorld world;
    world.Login({{110, 3}, {111, 3}, {112, 3}, {120, 3}});
    P::LOBBY2CLIENT_ChallengeResult result;
    result.set_instanceid(121);
    result.set_iswin(true);
    auto* e = result.mutable_evaluation();
    e->set_instanceid(121);
    e->set_evaluation(3);
    e->set_challengetimes(1);
    e->set_resettimes(0);
    world.maps->UpdateMapInfo(result, true);
    ASSERT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 122u);
    ASSERT_EQ(world.maps->UnlockedEffStageId(), 122u);
    google::protobuf::RepeatedPtrField<P::ClientInstanceEvaluation> none;
    world.maps->InitAllMapInfo(none, false);  // the day change
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 122u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Normal), 2u);
    world.Login({{210, 1}});  // the next character
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 110u);
    EXPECT_EQ(world.maps->GetMaxUnlockedChapterId(E::Normal), 1u);
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Hard), 211u);
    EXPECT_EQ(world.maps->UnlockedEffStageId(), 0u);
    EXPECT_EQ(world.maps->UnlockedEffChapterId(), 0u);
}

}  // namespace
