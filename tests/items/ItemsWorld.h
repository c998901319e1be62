#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "platform/SdkBase.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace ItemsTest {

namespace P = Zel::Protocol;
using Zel::Item::Controller::ItemController;
using Zel::Item::Model::ItemProxy;

// A client on a manual clock with the real layouts of content/ui and the item table and words of
// tests/fixtures/items, the hub, the view manager, the player state, the hero model, the item and reward
// singletons and the platform bridge; every item request is recorded instead of sent.
struct ItemsWorld : TestSupport::ViewWorldQueries<ItemsWorld> {
    Engine::Runtime runtime;
    std::shared_ptr<ZelTest::FolderProvider> fixtures;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* controller = nullptr;
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    ItemProxy* items = nullptr;
    ItemController* itemController = nullptr;
    Zel::GetAward::Controller::GetAwardController* awards = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    std::unique_ptr<Zel::Game::SendSeam> seam;

    // A data folder, when given, holds the device's preference store (for runs across a restart).
    explicit ItemsWorld(const std::string& dataFolder = {}) {
        if (!dataFolder.empty())
            runtime.dataFolder(dataFolder);
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Item::RegisterItemViews();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        fixtures = std::make_shared<ZelTest::FolderProvider>(std::string(ZEL_FIXTURES) + "/items");
        Engine::Resources::Get().AddProvider(fixtures);
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        controller = root->AddComponent<Zel::Game::GameController>();
        root->AddComponent<Zel::Platform::SdkBase>();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        Zel::Item::AddItemComponents(root);
        items = ItemProxy::Instance();
        itemController = ItemController::Instance();
        awards = Zel::GetAward::Controller::GetAwardController::Instance();
        seam = std::make_unique<Zel::Game::SendSeam>([this](const google::protobuf::Message& m) {
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        language->InitPreCompileLanguage("3");
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        runtime.Step(0.0);
    }
    ~ItemsWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Engine::Resources::Get().RemoveProvider(fixtures.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    template <class T>
    void Deliver(const std::string& cmd, const T& message) {
        hub->SendNotification(cmd, std::make_shared<T>(message));
    }

    // The login bag: (item id, total) records.
    void Login(const std::vector<std::pair<uint32_t, uint32_t>>& stacks) {
        P::LOBBY2CLIENT_LoadBagRet bag;
        bag.set_ret(0);
        bag.set_curbagnum(0);
        for (const auto& [id, n] : stacks) {
            P::ItemInfo* r = bag.add_propbag();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOAD_BAG_RET), bag);
    }

    static google::protobuf::RepeatedPtrField<P::ItemInfo> Records(
        const std::vector<std::pair<uint32_t, uint32_t>>& list) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> out;
        for (const auto& [id, n] : list) {
            P::ItemInfo* r = out.Add();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        return out;
    }

    // A player's touch at a part of an open view, through the hit test; false when something else takes it.
    enum class How { Tap, Press, Release };
    bool Touch(const std::string& view, const std::string& path, How how = How::Tap) {
        Engine::SceneObject* o = In(view, path);
        if (!o)
            return false;
        Engine::UIDriver driver;
        const Engine::Vector2 point = driver.ScreenPointOf(o);
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(point);
        const bool reaches = hit && hit->IsChildOf(o);
        if (how == How::Tap)
            Engine::UITouch::Get().Tap(point);
        else if (how == How::Press)
            Engine::UITouch::Get().Press(point);
        else
            Engine::UITouch::Get().Release(point);
        return reaches;
    }
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponentInChildren<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
};

}  // namespace ItemsTest
