/*
 * Sets up a client with the item and ghost modules for tests and plays the server's part towards
 * it. The constructor registers views, adds the components and sets the limits, after which a test
 * sends replies through Enter, Upgraded or Deliver and reads the results from the public pointers.
 * Replies travel through the notification hub under their command name, so the real handlers
 * process them, and a frame is stepped before control returns. The stat sources are shared by all
 * worlds and are therefore withdrawn both before set-up and at destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStartInfo.h"
#include "framework/net/CommandName.h"
#include "game/GameData.h"
#include "game/IBattleEntry.h"
#include "hero/stats/StatSources.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/RegisterGhostViews.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "ui/alert/SelectView.h"

namespace GhostTest {

namespace P = Zel::Protocol;
using Zel::Ghost::Controller::GhostController;
using Zel::Ghost::Model::GhostProxy;

// Takes the battle set-up instead of loading the battle.
struct RecordingEntry final : Zel::Game::IBattleEntry {
    // Stays null until a battle is started, so a test can also check that none was.
    std::shared_ptr<Zel::Battle::Model::BattleStartInfo> got;
    // The completion callback is dropped, so whatever the caller planned for after loading does
    // not run.
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>& info,
                    std::function<void()>) override {
        got = info;
    }
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle";
    }
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo& info) const override {
        return info.eMapSubType;
    }
};

// A client over the ghost tables of tests/fixtures/ghost (two chapters of three diagrams, three achievements,
// VIP rows of 5, 5, 8 and 12 fights) with the item model and the ghost model and controller; 2 free fights
// and 3 free refreshes at 20 diamonds.
struct GhostWorld : TestSupport::ClientViewWorld<GhostWorld> {
    GhostProxy* proxy = nullptr;
    GhostController* ghost = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;

    GhostWorld() : ClientViewWorld("ghost") {
        // Sources left by an earlier world have to go before this world's components are added, or
        // their bonuses would mix with the new ones.
        Zel::Hero::Model::StatSources::WithdrawAll();
        Zel::Item::RegisterItemViews();
        Zel::Ghost::RegisterGhostViews();
        // The item components come before the ghost ones, so the item proxy already exists when
        // the ghost proxy and controller are added.
        Zel::Item::AddItemComponents(root);
        items = Zel::Item::Model::ItemProxy::Instance();
        proxy = root->AddComponent<GhostProxy>();
        ghost = root->AddComponent<GhostController>();
        auto& d = Zel::Game::GameData::GetGameData();
        d.ghostAttackFreeTimes = 2;
        d.ghostBattleRefreshFreeCount = 3;
        d.ghostBattleRefreshCostList = {Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 20)};
        // Level 40 meets the level conditions of 20 and 30 in the fixture's diagrams, which leaves
        // the other conditions to decide.
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 40);
        runtime.Step(0.0);
        Step();
    }
    ~GhostWorld() { Zel::Hero::Model::StatSources::WithdrawAll(); }

    // The command and the message type must belong together; the compiler does not check the pair.
    // The message is copied into a shared pointer, so the caller's object may be a temporary or be
    // reused.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }
    // Each pair is an item id followed by its count.
    void Hold(std::vector<std::pair<uint32_t, uint32_t>> stacks) {
        std::vector<Zel::Item::Model::ItemInfo> list;
        for (const auto& [id, count] : stacks) list.emplace_back(id, count);
        items->InitAllItems(list);
    }
    // Each pair is a diagram id followed by its level, as in Chapter(1, {{11, 2}}) for diagram 11
    // at level 2.
    static P::DiagramChapterMap Chapter(uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> diagrams) {
        P::DiagramChapterMap c;
        c.set_id(id);
        for (const auto& [diagram, level] : diagrams) {
            P::Diagram* d = c.add_diagram();
            d->set_id(diagram);
            d->set_level(level);
        }
        return c;
    }
    // Reports success with the given chapters as the player's progress. The opponent id defaults
    // to 1 for tests that don't depend on it.
    void Enter(std::vector<P::DiagramChapterMap> chapters, uint32_t opponent = 1) {
        P::LOBBY2CLIENT_EnterGhost_Ret ret;
        ret.set_ret(0);
        ret.set_id(opponent);
        for (auto& c : chapters) *ret.add_chapters() = c;
        Deliver(P::LOBBY2CLIENT_ENTERGHOST_RET, ret);
    }
    // The diagram and unlock fields are filled in even when ret is a refusal, so a test can show
    // whether a handler ignores them.
    void Upgraded(uint32_t diagram, uint32_t level, uint32_t unlock, uint32_t ret = 0) {
        P::LOBBY2CLIENT_UpgradeDiagram_Ret msg;
        msg.set_ret(ret);
        msg.mutable_diagram()->set_id(diagram);
        msg.mutable_diagram()->set_level(level);
        msg.set_unlockmaxid(unlock);
        Deliver(P::LOBBY2CLIENT_UPGRADEDIAGRAM_RET, msg);
    }
    // Returns an empty string when the dialog is not open, so comparing with a text also checks
    // that the dialog is there.
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }
};

}  // namespace GhostTest
