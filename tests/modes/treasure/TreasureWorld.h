/*
 * Sets up a client on small in-memory config tables, so that treasure tests can feed it server
 * messages and read back what it did. The constructor registers the views, stores the tables and
 * then adds the models and controllers, so a test begins with the player already set up. Input
 * enters as a protobuf reply posted on the hub, or directly through the item model. Results are
 * read from the list of sent messages, filtered by type, and from the text of the confirm dialog.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/task/TaskController.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/model/ItemResSource.h"
#include "items/rewards/RegisterItemViews.h"
#include "modes/treasure/RegisterTreasureComponents.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureProxy.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace TreasureTest {

namespace P = Zel::Protocol;
using Zel::Treasure::Controller::TreasureController;
using Zel::Treasure::Model::TreasureProxy;

// Treasure 1 (equipment 3205, quality 4, always listed) of fragments 11, 12, 13; treasure 2 (equipment 3206,
// quality 6) of fragments 21 and two of 22; treasure 3 (3207, quality 6, not listed) of fragment 31, which
// treasure 4 (3207 too) also names.
inline constexpr const char* kTreasures =
    "TreasureID,TreasureCon,IsOpen,Compose,JingLi,TreasureLv,MapID\n"
    "1,4:3205:1,1,2:11:1;2:12:1;2:13:1,2,1,971050010\n"
    "2,4:3206:1,0,2:21:1;2:22:2,3,1,971050010\n"
    "3,4:3207:1,0,2:31:1,2,1,971050010\n"
    "4,4:3207:1,0,2:31:1;2:41:1,2,1,971050010\n";
// The ids match the middle field of TreasureCon above: 4:3205:1 leads to the row of 3205.
inline constexpr const char* kEquips =
    "NewEquipID,EquipName,EquipQuality,EquipPart\n3205,0,4,5\n3206,0,6,6\n3207,0,6,5\n";
inline constexpr const char* kItems =
    "ItemID,NameUIWordsID,ItemType,ItemQuality\n"
    "11,97105101,11,4\n12,97105102,11,4\n13,97105103,11,4\n21,0,11,8\n22,0,11,2\n31,0,11,5\n41,0,11,5\n"
    "5001,0,3,2\n121000070,0,3,3\n125000190,0,3,3\n125000200,0,3,4\n";
// TreasureTimes equals the level in each row, so a count of 2 can come only from VIP 2.
inline constexpr const char* kVip = "VipLv,TreasureTimes\n0,0\n1,1\n2,2\n";

// The shared view world over content/ with the tables above, the player (level 30, VIP 0, 10 energy) on
// server time, the item model and the treasure model and controller.
struct TreasureWorld : TestSupport::ClientViewWorld<TreasureWorld> {
    Zel::Game::GameController* gc = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;
    TreasureProxy* proxy = nullptr;
    TreasureController* controller = nullptr;

    // A test may swap the treasure table alone; its rows should then keep to the equipment and
    // item ids of the other tables.
    explicit TreasureWorld(const char* treasures = kTreasures) : ClientViewWorld("") {
        Zel::Item::RegisterItemViews();
        Zel::Treasure::View::RegisterTreasureComponents();
        Zel::Item::Model::InstallItemResSource();
        // The tables go in before the models are added, so a model that reads its config on
        // creation finds these rows.
        memory->Put("config/treasure", treasures);
        memory->Put("config/equipnew", kEquips);
        memory->Put("config/item", kItems);
        memory->Put("config/vip", kVip);
        // Qualified because this struct's own controller, of another type, hides the base member.
        gc = ClientViewWorld::controller;
        items = root->AddComponent<Zel::Item::Model::ItemProxy>();
        Zel::Treasure::AddTreasureComponents(root);
        // The task feature hands the treasure quests over.
        root->AddComponent<Zel::Task::Controller::TaskController>();
        proxy = TreasureProxy::Instance();
        controller = TreasureController::Instance();
        game->playerInfo()->charId = 900;
        game->playerInfo()->playerName = "Ann";
        // A fixed time keeps results independent of the machine's clock.
        game->SetServerTime(1'800'000'000);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
        game->SetBaseRes(Zel::Game::EBaseResType::JingLi, 10);
        game->ShowVip(true);
        // Stepping comes after the player's values are set, so these updates already see level 30
        // and 10 energy.
        Step(0.0);
        Step();
    }

    // Posts a copy, so a test can change its message and deliver it again. Nothing here ties T to
    // cmd; the caller must pair them.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }
    // The bag holds exactly these (item id, count) stacks.
    void Hold(std::vector<std::pair<uint32_t, uint32_t>> stacks) {
        std::vector<Zel::Item::Model::ItemInfo> list;
        for (auto [id, n] : stacks) list.emplace_back(id, n);
        // Unlike Deliver, neither Hold nor Add steps the world, so a test waiting for work of the
        // next update must step itself.
        items->InitAllItems(list);
    }
    // The item model's add notice for these (item id, new total) stacks.
    void Add(std::vector<std::pair<uint32_t, uint32_t>> stacks) {
        Zel::Item::Model::ItemProxy::Records records;
        for (auto [id, n] : stacks) {
            P::ItemInfo* r = records.Add();
            r->set_templateid(id);
            // A total, not a gain: with 3 held, receiving 2 more is written {id, 5}.
            r->set_totalnum(n);
        }
        items->AddItem(records);
    }
    // Keeps sending order and counts from the world's creation. The pointers are borrowed from
    // sent and must not outlive its messages.
    template <class T>
    std::vector<const T*> Sent() const {
        std::vector<const T*> out;
        for (const auto& m : sent)
            if (auto* t = dynamic_cast<const T*>(m.get()))
                out.push_back(t);
        return out;
    }
    // Empty when the dialog is not there, so a test can compare with "" to show that no question
    // was asked.
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }
};

}  // namespace TreasureTest
