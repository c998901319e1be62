/*
 * Sets up a client world in which seven-day tests can run and gives them short ways to feed it.
 * The constructor registers views and components, fetches the singleton models and controllers,
 * fixes clock, level and activity lengths, and ends with one step. After that a test shapes state
 * in two ways: it writes player and global data directly, or it sends protocol messages through
 * the hub under their command name. The reminder feed and the global data are reached through
 * static accessors, so what is written there is visible outside this object.
 */
#pragma once

#include <string>

#include "economy/sevendays/RegisterSevendaysComponents.h"
#include "economy/sevendays/SevenDayRankingController.h"
#include "economy/sevendays/SevenDayRankingProxy.h"
#include "economy/sevendays/SevendaysAwardController.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "ui/reminder/ReminderFeed.h"

namespace SevendaysTest {

namespace P = Zel::Protocol;
using Zel::SevendaysAward::Controller::SevendaysAwardController;
using Zel::SevendaysAward::Model::SevendaysAwardProxy;
using Zel::SevendaysAward::View::SevenDayType;

// A client over the seven-day tables of tests/fixtures/sevendays with the seven-day and contest models and
// controllers, the reward views, a level-60 character created `Created` seconds after 1970 and the server
// clock at `ServerNow`.
struct SevendaysWorld : TestSupport::ClientViewWorld<SevendaysWorld> {
    // Whole seconds on the same scale as `Created`, so a character's age is a plain difference:
    // created at ServerNow - 2 * 86400, it is two days old.
    static constexpr uint32_t ServerNow = 1'800'000'000;
    SevendaysAwardProxy* proxy = nullptr;
    SevendaysAwardController* seven = nullptr;
    Zel::SevenDayRanking::Model::SevenDayRankingProxy* ranking = nullptr;
    Zel::SevenDayRanking::Controller::SevenDayRankingController* rankingController = nullptr;

    SevendaysWorld() : ClientViewWorld("sevendays") {
        // The feed is shared, so it is emptied here and again in the destructor; dots lit by one
        // test would otherwise show up in the next.
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Item::RegisterItemViews();
        Zel::SevendaysAward::RegisterSevendaysComponents();
        Zel::Item::AddItemComponents(root);
        Zel::SevendaysAward::AddSevendaysComponents(root);
        proxy = SevendaysAwardProxy::Instance();
        seven = SevendaysAwardController::Instance();
        ranking = Zel::SevenDayRanking::Model::SevenDayRankingProxy::Instance();
        rankingController = Zel::SevenDayRanking::Controller::SevenDayRankingController::Instance();
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
        auto& d = Zel::Game::GameData::GetGameData();
        // Both lengths are in seconds: six days are 518400 and seven days 604800.
        d.sevenDayActiveTime = 6 * 86400;
        d.sevenDayActiveOpenTime = 7 * 86400;
        runtime.Step(0.0);
    }
    ~SevendaysWorld() { Zel::UI::ReminderFeed::Get().Clear(); }

    void Created(uint64_t seconds) { game->playerInfo()->createTimeToSevenDay = seconds; }
    // Personal windows "key:start:end;..." as the global setting writes them.
    static void Windows(const std::string& cell) {
        // The cell goes through the real parser as a one-row table, and just the two window fields
        // are copied over. The rest of the global data, such as the lengths set by the
        // constructor, stays as it was.
        auto parsed = Zel::Game::GameData::Parse("SingleSevenDayActiveTime," + cell + "\n");
        auto& d = Zel::Game::GameData::GetGameData();
        d.SingleSevenDayActiveTime = parsed->SingleSevenDayActiveTime;
        d.SingleSevenDayItemIndex = parsed->SingleSevenDayItemIndex;
    }
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // The message is copied into the shared pointer, so a test may alter its own object and
        // deliver it again.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }
    static P::ClientSevenDayElement Goal(uint32_t index, uint32_t status, uint64_t step = 0) {
        P::ClientSevenDayElement e;
        e.set_index(index);
        e.set_status(status);
        e.set_step(step);
        return e;
    }
    // Packs all goals into one notification in the order given, so the model gets them as one
    // message and not goal by goal.
    void Goals(std::initializer_list<P::ClientSevenDayElement> goals) {
        P::LOBBY2CLIENTSevenNtf ntf;
        for (const auto& g : goals) *ntf.add_seven() = g;
        Deliver(P::LOBBY2CLIENT_SEVEN_NTF, ntf);
    }
};

}  // namespace SevendaysTest
