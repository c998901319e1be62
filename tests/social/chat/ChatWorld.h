/*
 * Builds a client in one process for the chat tests, with a root object that carries the hub, the
 * view manager, the player state and the chat components. Server messages go in through Deliver
 * and travel over the hub, and what the client wants to send comes out as copies in the sent list.
 * Time moves only when a test steps the runtime. Much of the setup is static and shared by the
 * process, so the constructor resets it before building and the destructor puts it back, which
 * means that worlds must not overlap.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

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
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "platform/SdkBase.h"
#include "protocol/proto/social.pb.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatKeyData.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/RegisterChatViews.h"
#include "social/friend/FriendProxy.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/RegisterGuildViews.h"
#include "startup/NoticeController.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace ChatTest {

namespace P = Zel::Protocol;
using Zel::Chat::Controller::ChatController;
using Zel::Chat::Model::ChatLine;
using Zel::Chat::Model::ChatProxy;
using Zel::Friend::Model::FriendProxy;

// A client on a manual clock with the content's layouts, tables and words, the hub, the view manager, the
// player state, the guild, notice and chat singletons; requests are recorded instead of sent and the
// cooldown timer is stepped by hand.
struct ChatWorld : TestSupport::ViewWorldQueries<ChatWorld> {
    // The id of the player. A line with this sender counts as the player's own; the tests use
    // other ids, such as 77, for other people.
    static constexpr uint64_t Me = 9001;

    Engine::Runtime runtime;
    // This and the pointers below are not owning. The objects belong to the scene and end when the
    // destructor destroys the root.
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    ChatProxy* chat = nullptr;
    ChatController* controller = nullptr;
    FriendProxy* friends = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    // Declared after the list it fills, so it is destroyed first and its callback cannot write to
    // a list that is gone.
    std::unique_ptr<Zel::Game::SendSeam> seam;

    // The order matters: layouts and views are registered and the caches cleared before components
    // are added, and the player comes last, when the parts that react to him exist.
    ChatWorld() {
        // Set before the chat components are added further down, so the proxy does not start with
        // the normal interval.
        ChatProxy::TimerInterval = std::chrono::milliseconds(0);
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Guild::RegisterGuildViews();
        Zel::Chat::RegisterChatViews();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Chat::Model::ChatKeyData::ResetRandomList();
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
        root->AddComponent<Zel::Login::NoticeController>();
        Zel::Guild::AddGuildComponents(root);
        Zel::Chat::AddChatComponents(root);
        chat = ChatProxy::Instance();
        controller = ChatController::Instance();
        friends = FriendProxy::Instance();
        seam = std::make_unique<Zel::Game::SendSeam>([this](const google::protobuf::Message& m) {
            // The message is only lent for the call, so a copy is kept. New() gives an empty
            // message of the same concrete type, which lets a test ask for the type later.
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        language->InitPreCompileLanguage("3");
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = Me;
        game->SetPlayerInfo(std::move(info));
        // High enough for the chat to be open; tests for the closed state lower it to 1.
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);
        // A frame of zero length lets the new components start without moving the clock.
        runtime.Step(0.0);
    }
    // The frame after Destroy completes the removal while the runtime still exists. The shared
    // state is reset after that, when no component can read it any more.
    ~ChatWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Chat::Model::ChatKeyData::ResetRandomList();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
        ChatProxy::TimerInterval = std::chrono::milliseconds(1000);
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // The message is copied into a shared pointer, so the caller may pass a local one. The hub
        // finds the receivers by the name made from the packet id.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

    // Fills the fields that the line templates read with fixed values, such as level 7. The system
    // flag is set only on request; sender 0 together with the flag makes a true system line.
    static ChatLine Line(uint32_t type, uint64_t from, const std::string& text, bool system = false,
                         const std::string& name = "Bea") {
        auto line = std::make_shared<P::ClientChatInfo>();
        line->set_chattype(type);
        line->set_srccharid(from);
        line->set_srcname(name);
        line->set_srcphoto(0);
        line->set_srclevel(7);
        line->set_viplevel(0);
        line->set_sendtime("12:00");
        line->set_chattxt(text);
        if (system)
            line->set_issystem(1);
        return line;
    }

    // Adds a line as the server's new-line notice would.
    void Arrive(const ChatLine& line) {
        // A result of 0 marks success, and the line is copied into the notice, so the same line
        // may be used again.
        P::LOBBY2CLIENT_ChatInfo ntf;
        ntf.set_ret(0);
        *ntf.mutable_chatinfo() = *line;
        Deliver(P::LOBBY2CLIENT_CHAT_INFO_NTF, ntf);
    }

    // Sets just an id and a name, enough to count as being in a guild. No members are listed, so
    // other senders of guild lines are unknown to it.
    void JoinGuild() {
        auto* guild = Zel::Guild::Model::GuildProxy::Instance();
        P::ClientGuildInfo info;
        info.mutable_info()->set_id(1);
        info.mutable_info()->set_name("G");
        guild->SetMyGuildInfo(std::make_shared<Zel::Guild::Model::GuildInfo>(info));
    }
};

}  // namespace ChatTest
