#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "campaign/story/StoryController.h"
#include "campaign/story/StoryProxy.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/device/AudioSink.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "features/CampaignLinks.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "modes/treasure/RegisterTreasureComponents.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/SourcePaths.h"
#include "tests/ui/UIWorld.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace CampaignViewTest {

// A client on a manual clock with the real layouts of content/ui, the tables and words of
// tests/fixtures/campaign_ui, a UI root with its camera, the hub, the view manager, the player state and the
// story singletons, linked to the features above the campaign as the client links them. `folder` names the
// data folder, so that two worlds in a row can share it (a restart).
struct CampaignViewWorld {
    Engine::Runtime runtime;
    std::filesystem::path data;
    std::shared_ptr<UITest::FolderProvider> fixtures;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Story::StoryController* stories = nullptr;
    Zel::Story::StoryProxy* storyProxy = nullptr;
    Zel::MapNew::Model::MapProxy* maps = nullptr;
    Zel::MapNew::Controller::MapController* mapController = nullptr;
    // The requests the campaign controller sent, oldest first.
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    std::optional<Zel::Game::SendSeam> sendSeam;  // every request sent, recorded instead
    Engine::UIDriver driver;
    bool keepData = false;

    explicit CampaignViewWorld(const std::string& folder = "") {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        data =
            std::filesystem::temp_directory_path() / ("zel-campaignui-" + (folder.empty() ? test : folder));
        if (folder.empty())
            std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::MapNew::View::RegisterCampaignViews();
        Zel::Treasure::View::RegisterTreasureComponents();
        Zel::Features::LinkCampaign();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        fixtures = std::make_shared<UITest::FolderProvider>(std::string(ZEL_FIXTURES) + "/campaign_ui");
        Engine::Resources::Get().AddProvider(fixtures);
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        root->GetComponent<Engine::UIRoot>()->UpdateScale();
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        stories = root->AddComponent<Zel::Story::StoryController>();
        storyProxy = root->AddComponent<Zel::Story::StoryProxy>();
        maps = root->AddComponent<Zel::MapNew::Model::MapProxy>();
        mapController = root->AddComponent<Zel::MapNew::Controller::MapController>();
        sendSeam.emplace([this](const google::protobuf::Message& message) {
            std::shared_ptr<google::protobuf::Message> copy(message.New());
            copy->CopyFrom(message);
            sent.push_back(std::move(copy));
        });
        language->InitPreCompileLanguage("3");
        runtime.Step(0.0);
    }
    ~CampaignViewWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Zel::Features::UnlinkCampaign();
        Engine::Resources::Get().RemoveProvider(fixtures.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
        if (!keepData) {
            std::error_code ec;
            std::filesystem::remove_all(data, ec);
        }
    }

    Zel::Game::PlayerInfo& NewPlayer(uint64_t charId = 4242, const std::string& name = "Liu Bei") {
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = charId;
        info->playerName = name;
        game->SetPlayerInfo(std::move(info));
        return *game->playerInfo();
    }
    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }
    // The item model and its controller, the player holding `count` of each item.
    void Items(const std::vector<std::pair<uint32_t, uint32_t>>& held) {
        if (!items) {
            items = root->AddComponent<Zel::Item::Model::ItemProxy>();
            root->AddComponent<Zel::Item::Controller::ItemController>();
            runtime.Step(0.0);
        }
        google::protobuf::RepeatedPtrField<Zel::Protocol::ItemInfo> records;
        for (auto [id, count] : held) {
            auto* r = records.Add();
            r->set_templateid(id);
            r->set_totalnum(count);
        }
        items->AddItem(records);
    }
    Zel::Item::Model::ItemProxy* items = nullptr;
    // The campaign records of the player: every listed stage with its stars, today's challenges and resets.
    struct Record {
        uint32_t mapId, stars, challenges = 0, resets = 0;
    };
    void Progress(const std::vector<Record>& records) {
        google::protobuf::RepeatedPtrField<Zel::Protocol::ClientInstanceEvaluation> list;
        for (const Record& r : records) {
            auto* e = list.Add();
            e->set_instanceid(r.mapId);
            e->set_evaluation(r.stars);
            e->set_challengetimes(r.challenges);
            e->set_resettimes(r.resets);
        }
        maps->InitAllMapInfo(list, true);
    }
    // The names of the requests sent, oldest first.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& m : sent) names.push_back(m->GetDescriptor()->name());
        return names;
    }
    // Steps frames of 1/30 s until `done` or `seconds` of game time passed; true when `done` held.
    template <class F>
    bool StepUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            if (done())
                return true;
            runtime.Step(1.0 / 30);
        }
        return done();
    }
    // An object of an open view by its path inside the view; null when the view or the object is missing.
    Engine::SceneObject* FindInView(const std::string& view, const std::string& path) const {
        Engine::SceneObject* root = ui->Get(view);
        return root ? root->Find(path) : nullptr;
    }
    // Taps an object through the real hit test; false when it is missing.
    bool Tap(Engine::SceneObject* object) {
        if (!object)
            return false;
        driver.TapScreen(driver.ScreenPointOf(object));
        return true;
    }
    // The text of the object's label, else of the first label under it.
    static std::string Text(const Engine::SceneObject* object) {
        if (!object)
            return "<missing>";
        if (auto* label = object->GetComponent<Engine::UILabel>())
            return label->text();
        if (auto* label = object->GetComponentInChildren<Engine::UILabel>(true))
            return label->text();
        return "";
    }
};

}  // namespace CampaignViewTest
