/*
 * Builds a small campaign client in memory for tests and tears its global state down again. The
 * constructor points the content at the fixtures, hangs the hub, the view manager and the campaign
 * components on one root object, and then fills in the player. Tests push data in through Login or
 * Deliver and move time with Step. What comes out is read from the recorded requests through Sent,
 * or from the messages on screen through FlyTexts. The language, configs and game data are shared
 * by the whole process, so they are reset on both ends.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/SourcePaths.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace CampaignTest {

using Zel::Game::EMapSubType;
using Zel::MapNew::Controller::MapController;
using Zel::MapNew::Model::MapProxy;
namespace P = Zel::Protocol;

// A client on a manual clock with the campaign fixtures as content, a player of level 25 and VIP 1, and the
// campaign's singletons; every request the campaign sends is recorded instead of sent.
struct CampaignWorld {
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* controller = nullptr;
    MapProxy* maps = nullptr;
    MapController* campaign = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    // Declared after `sent` so that it is destroyed first: its callback writes into that list. The
    // callback also captures `this`, so a world must stay where it was built and not be copied or
    // moved.
    std::optional<Zel::Game::SendSeam> sendSeam;  // every request sent, recorded instead

    CampaignWorld() {
        GameBase::Language::Language::SystemLanguage("English");
        Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/campaign");
        // The caches are static and outlive a world, so rows loaded by an earlier test would
        // otherwise be read in place of these fixtures.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        root = Engine::SceneObject::Create("Main");
        Engine::SceneObject::DontDestroyOnLoad(root);
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        controller = root->AddComponent<Zel::Game::GameController>();
        maps = root->AddComponent<MapProxy>();
        campaign = root->AddComponent<MapController>();
        language->InitPreCompileLanguage("3");
        sendSeam.emplace([this](const google::protobuf::Message& m) {
            // The message is known here just by its base class. New() makes an empty message of
            // the same concrete type, which lets Sent cast it back later.
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 25);
        game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, 1);
        game->SetFormation({101, 0, 102});
        runtime.Step(0.0);
    }
    ~CampaignWorld() {
        // This body runs before the members are destroyed, so the shared state is cleared while
        // the runtime still exists.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    // The server's stage records, as the login bundle brings them.
    void Login(std::vector<std::pair<uint32_t, uint32_t>> stars) {
        // Each pair is a stage id and its stars. Challenge and reset counts are set to 0, so a
        // test that needs used-up stages must send its own records.
        google::protobuf::RepeatedPtrField<P::ClientInstanceEvaluation> records;
        for (const auto& [id, n] : stars) {
            P::ClientInstanceEvaluation* e = records.Add();
            e->set_instanceid(id);
            e->set_evaluation(n);
            e->set_challengetimes(0);
            e->set_resettimes(0);
        }
        maps->InitAllMapInfo(records, true);
    }

    template <class T>
    void Deliver(const std::string& cmd, const T& message) {
        // The hub gets a copy, so the caller may change or drop its message afterwards.
        hub->SendNotification(cmd, std::make_shared<T>(message));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> Sent() const {
        // The cast gives null for requests of other types, which filters them out; the rest keep
        // the order of sending.
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : sent)
            if (auto t = std::dynamic_pointer_cast<T>(m))
                out.push_back(t);
        return out;
    }

    std::vector<std::string> FlyTexts() const {
        std::vector<std::string> out;
        // Looks at direct children of the UI root and skips words that are already being destroyed
        // but still listed.
        for (const auto& child : ui->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
                out.push_back(word->text);
        return out;
    }
    static std::string Word(uint32_t id) { return GameBase::Language::Language::GetLanguageById(id); }
};

}  // namespace CampaignTest
