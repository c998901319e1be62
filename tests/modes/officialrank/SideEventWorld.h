/*
 * Builds a small in-memory client for tests of the official rank, duel and sacrifice modes. The
 * constructor writes the CSV tables into the memory store, registers the views, adds the
 * components to the root and then takes pointers to the models and controllers. Tests feed it with
 * server replies through Deliver, which notifies the hub and runs a frame, or act as a player
 * through Tap. What came of it is then read from the models, the sent requests or the text of an
 * open view. The reminder feed is shared by the whole process, so it is emptied on both ends of a
 * world's life.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "campaign/mapnew/RegisterCampaignViews.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "framework/net/CommandName.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "modes/officialrank/OfficialRankController.h"
#include "modes/officialrank/OfficialRankProxy.h"
#include "modes/officialrank/RegisterOfficialRankComponents.h"
#include "modes/pk/PKController.h"
#include "modes/pk/RegisterPKComponents.h"
#include "modes/sacrifice/RegisterSacrificeComponents.h"
#include "modes/sacrifice/SacrificeController.h"
#include "modes/sacrifice/SacrificeProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/reminder/ReminderFeed.h"

namespace SideEventTest {

namespace P = Zel::Protocol;
using Zel::Game::EBaseResType;
using Zel::OfficialRank::Controller::OfficialRankController;
using Zel::OfficialRank::Model::OfficialRankProxy;

// Five ranks in two degrees: rank 1 grants HP, rank 2 an item, rank 3 a higher star, rank 4 attack and HP,
// rank 5 costs gold and an item. Three altars (the third opens at level 40, the second is closed), four
// chests.
inline constexpr const char* kPositions =
    "PostionId,Degreeid,Position_name,Position_index,Position_icon,Reward_star,PromoteCost,Reward_item,"
    "Reward_Cha\n"
    "1,1,14600101,1,rank_a,1,1:103:100,,22:200:0:10:0\n"
    "2,1,14600102,2,rank_b,1,1:103:200,2:5001:5,0\n"
    "3,1,14600103,3,rank_c,2,1:103:400,,0\n"
    "4,2,14600104,1,rank_d,2,1:103:800,,5:50:0:0:0;22:30:0:0:0\n"
    "5,2,14600105,2,rank_e,2,1:103:1600;2:5001:2,,0\n";
// Rows exist for Times 1 and 2 alone, and each Award cell holds three rewards divided by a bar.
inline constexpr const char* kJisi =
    "Times,Cost,Award\n1,1:103:30,1:103:500|1:101:50|1:103:800\n2,1:103:50,1:103:600|1:101:60|1:103:900\n";
// The fourth chest's reward cell is 0 while the other three hold a reward in the kind:id:count
// form.
inline constexpr const char* kJisiBox =
    "id,times,reward\n1,2,1:103:1000\n2,4,1:104:20\n3,6,2:5001:5\n4,9,0\n";
// Adjacent literals are joined, so the pieces around the break give the single name jisi_tab3, and
// the 40 that follows is still the level cell of row 3.
inline constexpr const char* kJisiTab =
    "id,name,backgroud,level,isopen\n1,19381101,jisi_tab1,1,1\n2,19381102,jisi_tab2,1,0\n3,19381103,jisi_"
    "tab3,"
    "40,1\n";

// A client over those tables with the items, heroes, official rank, duel and sacrifice models and
// controllers; a level-30 player with 1000 gold.
struct SideEventWorld : TestSupport::ClientViewWorld<SideEventWorld> {
    // These pointers are borrowed. They stay null until the constructor's lookups, and the world
    // does not delete them.
    OfficialRankProxy* rank = nullptr;
    OfficialRankController* rankController = nullptr;
    Zel::PK::PKController* pk = nullptr;
    Zel::Sacrifice::SacrificeProxy* sacrifice = nullptr;
    Zel::Sacrifice::SacrificeController* sacrificeController = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;

    // A test can swap the rank table through the argument; the other three tables are fixed. The
    // tables are stored before the components are added, so a component that reads one finds it in
    // place.
    explicit SideEventWorld(const char* positions = kPositions) : ClientViewWorld("") {
        memory->Put("config/position", positions);
        memory->Put("config/jisi", kJisi);
        memory->Put("config/jisibox", kJisiBox);
        memory->Put("config/jisitab", kJisiTab);
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Item::RegisterItemViews();
        Zel::OfficialRank::RegisterOfficialRankComponents();
        Zel::Sacrifice::RegisterSacrificeComponents();
        Zel::MapNew::View::RegisterCampaignViews();
        Zel::Item::AddItemComponents(root);
        root->AddComponent<Zel::Hero::Model::HeroProxy>();
        Zel::OfficialRank::AddOfficialRankComponents(root);
        Zel::PK::AddPKComponents(root);
        Zel::Sacrifice::AddSacrificeComponents(root);
        // The lookups wait until the components have been added to the root, since these are the
        // instances the tests work on.
        rank = OfficialRankProxy::Instance();
        rankController = OfficialRankController::Instance();
        pk = Zel::PK::PKController::Instance();
        sacrifice = Zel::Sacrifice::SacrificeProxy::Instance();
        sacrificeController = Zel::Sacrifice::SacrificeController::Instance();
        items = Zel::Item::Model::ItemProxy::Instance();
        // A fixed clock gives each test the same server time.
        game->SetServerTime(1'800'000'000);
        game->SetBaseRes(EBaseResType::Level, 30);
        game->SetBaseRes(EBaseResType::Gold, 1000);
        // A frame of zero length comes first, then one of the default length, so a test begins
        // with both behind it.
        Step(0.0);
        Step();
    }
    ~SideEventWorld() { Zel::UI::ReminderFeed::Get().Clear(); }

    // The message is copied into a shared pointer, so the caller may change its own and deliver it
    // again. The frame afterwards lets the client react before the test looks.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }
    // The record goes straight into the item model: no reply is delivered and no frame is run.
    void GiveItem(uint32_t id, uint32_t count) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> records;
        P::ItemInfo* r = records.Add();
        r->set_templateid(id);
        r->set_totalnum(count);
        items->AddItem(records);
    }
    // A refusal carries no position, so a handler that read it would find the default 0.
    void PromotionReply(uint32_t ret, uint32_t position) {
        P::LOBBY2CLIENT_UpPosition_Ret msg;
        msg.set_ret(ret);
        if (ret == 0)
            msg.set_position(position);
        Deliver(P::LOBBY2CLIENT_UPPOSITION_RET, msg);
    }
    // A player's tap at a part of an open view, through the hit test; false when the part is missing.
    bool Tap(const std::string& view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        if (!o)
            return false;
        // True only says that the part was found and the tap sent. Something lying over the part
        // can still take the tap.
        Engine::UIDriver driver;
        driver.TapScreen(driver.ScreenPointOf(o));
        // The zero-length frame handles the tap without moving time on.
        Step(0.0);
        return true;
    }
    // A missing part, a part without a label and an empty label all give an empty string.
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    bool AccessWayOpen() const { return ui->IsOpening("ui/access_way/access_way_view"); }
};

}  // namespace SideEventTest
