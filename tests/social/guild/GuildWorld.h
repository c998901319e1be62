#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/SdkBase.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/RegisterGuildViews.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace GuildTest {

namespace P = Zel::Protocol;
using Zel::Guild::Controller::GuildController;
using Zel::Guild::Model::GuildProxy;

// A client on a manual clock with the real layouts, tables and words of content/, the hub, the view
// manager, the player state and the guild singletons; every request is recorded instead of sent.
struct GuildWorld : TestSupport::ViewWorldQueries<GuildWorld> {
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    GuildController* guild = nullptr;
    GuildProxy* proxy = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    std::unique_ptr<Zel::Game::SendSeam> seam;

    // beforeStart runs after the guild's registration, before its singletons are made.
    explicit GuildWorld(const std::function<void()>& beforeStart = {}) {
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Guild::RegisterGuildViews();
        if (beforeStart)
            beforeStart();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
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
        root->AddComponent<Zel::Game::GameController>();
        root->AddComponent<Zel::Platform::SdkBase>();
        Zel::Guild::AddGuildComponents(root);
        guild = GuildController::Instance();
        proxy = GuildProxy::Instance();
        seam = std::make_unique<Zel::Game::SendSeam>([this](const google::protobuf::Message& m) {
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        language->InitPreCompileLanguage("3");
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        runtime.Step(0.0);
    }
    ~GuildWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }
    Zel::Game::GameController* controller() const { return Zel::Game::GameController::Instance(); }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

    static P::ClientGuildInfo Guild(uint32_t id, uint32_t level, uint32_t members, uint32_t max,
                                    const std::string& name = "G", uint32_t applied = 0, uint32_t myJob = 0) {
        P::ClientGuildInfo g;
        P::GuildInfo* i = g.mutable_info();
        i->set_id(id);
        i->set_level(level);
        i->set_exp(0);
        i->set_creater(1);
        i->set_leader(1);
        i->set_createtime(0);
        i->set_photo(1);
        i->set_name(name);
        i->set_notice("");
        i->set_manifesto("");
        i->set_ritual(0);
        i->set_technology_level(1);
        i->set_technology_exp(0);
        g.set_membernum(members);
        g.set_membermax(max);
        g.set_isapply(applied);
        g.set_leadername("Lead");
        g.set_myjob(myJob);
        return g;
    }

    void Page(uint32_t page, uint32_t total, const std::vector<P::ClientGuildInfo>& guilds) {
        P::LOBBY2CLIENT_GetGuildList_Ret ret;
        ret.set_page(page);
        ret.set_totalpage(total);
        for (const auto& g : guilds) *ret.add_items() = g;
        Deliver(P::LOBBY2CLIENT_GETGUILDLIST_RET, ret);
    }

    void Joined(const P::ClientGuildInfo& g) {
        P::LOBBY2CLIENT_GuildInfo_Ntf ntf;
        *ntf.mutable_info() = g;
        Deliver(P::LOBBY2CLIENT_GUILDINFO_NTF, ntf);
    }

    template <class Ret>
    void Reply(P::PacketDef cmd, uint32_t code) {
        Ret r;
        r.set_ret(code);
        Deliver(cmd, r);
    }
};

}  // namespace GuildTest
