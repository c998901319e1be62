#pragma once

#include <cstdint>

#include "crossserver/godslist/CompareController.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/CompareRankData.h"
#include "crossserver/godslist/CompareTaskData.h"
#include "crossserver/godslist/RegisterGodsListViews.h"
#include "engine/ui/UIButton.h"
#include "items/rewards/RegisterItemViews.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RankProxy.h"
#include "modes/rank/RegisterRankViews.h"
#include "protocol/proto/raid.pb.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace GodsListTest {

using namespace CrossServerTest;
using Zel::GodList::Controller::CompareController;
using Zel::GodList::Model::CompareData;
using Zel::GodList::Model::CompareProxy;
using Zel::GodList::Model::CompareRankData;
using Zel::GodList::Model::CompareTaskData;

inline constexpr int64_t Day = 86400;

// The worked example of the server's calendar: A (tasks, days 1-3) with its ranking A' (reward days 4-5),
// B (tasks, days 4-7, goes to function 23) with B' (reward day 8), all repeating every 7 days, and C (tasks,
// days 1-2, first loop only).
inline constexpr const char* kCompare =
    "CompareId,Name,Type,HaveRank,fuctionid,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,RankID,Describe,"
    "loopDays\n"
    "1,19100960,1,1,0,1,3,0,0,1,0,7\n"
    "2,19100960,2,0,0,1,3,4,5,1,19100963,7\n"
    "3,19100961,1,0,23,4,7,0,0,2,0,7\n"
    "4,19100961,2,0,0,4,7,8,8,2,19100964,7\n"
    "5,19100962,1,0,0,1,2,0,0,3,0,0\n";
// A's tasks on stars (7), B's on experience (8), C's on logins (1: no leaderboard).
inline constexpr const char* kTasks =
    "Id,CompareId,GroupId,TitleText,DescribeText,RankType,TargetX,Award\n"
    "11,1,1,19100968,19100965,7,10,2:5001:1\n"
    "12,1,1,19100968,19100965,7,20,2:5001:2\n"
    "13,1,1,19100968,19100965,7,30,\n"
    "31,3,2,19100969,19100966,8,100,2:5001:1\n"
    "32,3,2,19100969,19100966,8,1000,\n"
    "51,5,3,19100970,19100967,1,1,\n";
inline constexpr const char* kRankBands =
    "Id,RankID,RankIndex,Awards\n"
    "1,1,1,1:104:100\n"
    "2,1,2,1:104:60\n"
    "3,1,3,1:104:40\n"
    "4,1,10,1:104:20\n"
    "5,1,20,\n";

// The cross-server world with the server's god lists and the leaderboards, their tables above and the player
// on day 2 of the calendar.
struct GodsListWorld : CrossServerWorld {
    CompareProxy* proxy = nullptr;
    CompareController* controller = nullptr;
    Zel::Rank::Controller::RankController* rank = nullptr;

    GodsListWorld() {
        Zel::GodList::RegisterGodsListViews();
        Zel::Rank::RegisterRankViews();
        Zel::Item::RegisterItemViews();
        memory->Put("config/compare", kCompare);
        memory->Put("config/comparetask", kTasks);
        memory->Put("config/comparerank", kRankBands);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        root->AddComponent<Zel::Rank::Model::RankProxy>();
        rank = root->AddComponent<Zel::Rank::Controller::RankController>();
        proxy = root->AddComponent<CompareProxy>();
        controller = root->AddComponent<CompareController>();
        Step();
        OnDay(2);
    }

    // The server opened so that now (noon) is in calendar day `day`.
    void OnDay(int64_t day) {
        game->playerInfo()->openServerTime = static_cast<int64_t>(Noon) - 12 * 3600 - (day - 1) * Day;
    }
    static P::Lobby2Client_GodRank_Ret State(std::vector<std::pair<uint32_t, uint32_t>> values,
                                             std::vector<uint32_t> claimed = {}, std::vector<int> got = {}) {
        P::Lobby2Client_GodRank_Ret s;
        s.set_ret(0);
        s.set_times(3);
        std::vector<uint32_t> all(13, 0);
        for (auto [quantity, value] : values) all[quantity] = value;
        for (uint32_t v : all) s.add_value(v);
        for (uint32_t id : claimed) s.add_got_reward_task_id(id);
        for (int t : got) s.add_type(static_cast<P::GodRankType>(t));
        return s;
    }
    static P::ClientRankList Ranking(int type, uint32_t myrank, std::vector<std::string> names = {}) {
        P::ClientRankList list;
        list.set_type(static_cast<P::ERankType>(type));
        list.set_myrank(myrank);
        list.set_myvalue(77);
        uint32_t place = 0;
        for (const auto& name : names) {
            P::ClientRank* r = list.add_items();
            r->set_type(list.type());
            r->set_rank(++place);
            r->set_charid(100 + place);
            r->set_playerlev(10);
            r->set_viplev(0);
            r->set_playername(name);
            r->set_playerguild("");
            r->set_value(1000 - place);
            r->set_effect(0);
            r->set_photo(0);
        }
        return list;
    }
    void LastRanking(uint32_t myrank) {
        P::Lobby2Client_GetLastGodRank_Ret last;
        last.set_ret(0);
        *last.mutable_info() = Ranking(P::ERankType_God_StarGot, myrank, {"Bo"});
        Deliver(P::LOBBY2CLIENT_GET_LAST_GOD_RANK_RET, last);
    }
    static void Press(Engine::SceneObject* o) {
        ASSERT_TRUE(o);
        auto* button = o->GetComponent<Engine::UIButton>();
        ASSERT_TRUE(button);
        button->OnClick();
    }
};

}  // namespace GodsListTest
