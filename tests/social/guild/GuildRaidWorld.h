/*
 * Builds a whole guild raid client inside one test object and offers the means to drive it. The
 * constructor puts the components on one root object, and the destructor takes that root down and
 * resets the process-wide state the constructor touched. A test usually sets the player's guild,
 * builds a map notice, delivers it through the hub, steps the clock and then reads labels or the
 * recorded requests. Caches, game data and language are static, so two worlds must not be alive at
 * once.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRaidProxy.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace GuildRaidTest {

namespace P = Zel::Protocol;
using Zel::Guild::Controller::GuildController;
using Zel::Guild::Controller::GuildCopy;
using Zel::Guild::Model::GuildProxy;
using Zel::Guild::Model::GuildRaidProxy;

// A client on a manual clock with the raid tables and words of tests/fixtures/guild over the real layouts of
// content/ui, a UI root, the hub, the view manager, the player state, the main controller and the guild's
// singletons with the raid handler; every request is recorded instead of sent.
struct GuildRaidWorld : TestSupport::ViewWorldQueries<GuildRaidWorld> {
    // Declared first, so it is constructed before the constructor body uses the engine and
    // destroyed after the other members.
    Engine::Runtime runtime;
    std::shared_ptr<ZelTest::FolderProvider> fixtures;
    // This and the raw pointers below do not own anything: they point at the root and its
    // components, and are good only until the destructor destroys the root.
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* main = nullptr;
    GuildProxy* guild = nullptr;
    GuildController* controller = nullptr;
    GuildRaidProxy* raid = nullptr;
    // Requests in the order they were sent. Nothing here empties the list, so a test that counts
    // requests must allow for earlier ones.
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    // Optional so that it can be filled late in the constructor. Being declared after the list it
    // writes to, it is destroyed before it.
    std::optional<Zel::Game::SendSeam> sendSeam;

    GuildRaidWorld() {
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Guild::Controller::RegisterGuildRaidViews();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        fixtures = std::make_shared<ZelTest::FolderProvider>(std::string(ZEL_FIXTURES) + "/guild");
        Engine::Resources::Get().AddProvider(fixtures);
        GameBase::Language::Language::SystemLanguage("English");
        // Clears what an earlier test in the same process may have left, before any component
        // below can read it.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        // Uses the same 720 as the screen height above, and is set before the scale is updated.
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        root->GetComponent<Engine::UIRoot>()->UpdateScale();
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        main = root->AddComponent<Zel::Game::GameController>();
        guild = root->AddComponent<GuildProxy>();
        raid = root->AddComponent<GuildRaidProxy>();
        controller = root->AddComponent<GuildController>();
        language->InitPreCompileLanguage("3");
        // The seam captures this world's address, so the world must stay where it was built. The
        // message arrives by reference, so a new one of the same concrete type is filled from it
        // and kept; a test can cast it back to that type.
        sendSeam.emplace([this](const google::protobuf::Message& m) {
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(std::move(copy));
        });
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = 4242;
        info->playerName = "Liu Bei";
        game->SetPlayerInfo(std::move(info));
        runtime.Step(0.0);
    }
    ~GuildRaidWorld() {
        // The root goes first and a zero-length step follows while the fixtures and the send seam
        // are still in place, so requests made during teardown are still recorded.
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Engine::Resources::Get().RemoveProvider(fixtures.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
    }

    GuildCopy* Copy() const { return GuildCopy::Current(); }
    // Each step is a thirtieth of a second on the manual clock; time stands still between calls.
    void Step(int frames = 1) { runtime.Step(1.0 / 30, frames); }

    // The player's guild at that level, in that job (1 Leader ... 4 Member).
    void JoinGuild(uint32_t level, uint32_t position) {
        auto info = std::make_shared<Zel::Guild::Model::GuildInfo>();
        info->id = 7;
        info->level = level;
        info->myPosition = position;
        guild->SetMyGuildInfo(info);
    }

    // A stage takes one hit point value per monster: StageRecord(false, {50, 0}) is an unfinished
    // stage with two monsters, the second at 0.
    struct StageRecord {
        StageRecord() = default;
        StageRecord(bool p, std::vector<uint32_t> left = {}, std::string name = {})
            : passed(p), hp(std::move(left)), finisher(std::move(name)) {}
        bool passed = false;
        std::vector<uint32_t> hp;  // the monsters' hit points left, one record each
        std::string finisher;
    };
    // A map information notice: passed chapter, reset flag, current chapter and today's chapters.
    static P::LOBBY2CLIENT_GuildMapInfo_Ntf MapInfo(
        uint32_t passed, bool back, uint32_t current,
        const std::vector<std::pair<uint32_t, std::vector<StageRecord>>>& chapters, bool attacked = true) {
        P::LOBBY2CLIENT_GuildMapInfo_Ntf ntf;
        ntf.set_chapter_id(current);
        ntf.mutable_info()->set_passed_chapterid(passed);
        ntf.mutable_info()->set_chapter_back(back);
        // Chapters, stages and monsters keep the order given, and the one attacked flag goes to
        // every chapter in the call.
        for (const auto& [id, stages] : chapters) {
            P::GuildChapterMap* c = ntf.mutable_info()->add_chapter_item();
            c->set_chapter_id(id);
            c->set_self_attacked(attacked);
            for (const StageRecord& s : stages) {
                P::GuildNewMapInfo* m = c->add_map_item();
                // Map and monster ids are all 0, so entries differ only by position and by the
                // values set below.
                m->set_map_id(0);
                m->set_pass_time(s.passed ? 1000 : 0);
                m->set_pass_name(s.finisher);
                for (uint32_t hp : s.hp) {
                    P::GuildMapMonster* r = m->add_monster();
                    r->set_monster_id(0);
                    r->set_hp_per(hp);
                }
            }
        }
        return ntf;
    }

    template <class T>
    void Deliver(P::PacketDef id, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(id), std::make_shared<T>(message));
    }

    // Distinct placeholders keep a null object and an object without a label apart from a label
    // whose text is empty. Only the object itself is searched, not its children.
    static std::string Text(const Engine::SceneObject* object) {
        if (!object)
            return "<missing>";
        if (auto* label = object->GetComponent<Engine::UILabel>())
            return label->text();
        return "<no label>";
    }
};

}  // namespace GuildRaidTest
