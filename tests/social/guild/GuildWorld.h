/*
 * Runs the guild's client side in memory, with the test playing the server. Page, Joined and Reply
 * each fill a protocol message and pass it to Deliver, which sends it through the hub under the
 * name of its command, so the client is reached by notification and not by a direct call. The
 * constructor's order matters: views are registered first, then the caller's hook runs, then the
 * components go on the root, and after that the two singletons are fetched.
 */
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
#include "tests/support/ClientViewWorld.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace GuildTest {

namespace P = Zel::Protocol;
using Zel::Guild::Controller::GuildController;
using Zel::Guild::Model::GuildProxy;

// A client on a manual clock with the real layouts, tables and words of content/, the hub, the view
// manager, the player state and the guild singletons; every request is recorded instead of sent.
struct GuildWorld : TestSupport::ClientViewWorld<GuildWorld> {
    // Null until the constructor has added the guild components; borrowed from Instance(), never
    // deleted here.
    GuildController* guild = nullptr;
    GuildProxy* proxy = nullptr;

    // beforeStart runs after the guild's registration, before its singletons are made.
    explicit GuildWorld(const std::function<void()>& beforeStart = {}) : ClientViewWorld("") {
        Zel::Guild::RegisterGuildViews();
        // The default argument is an empty std::function, and calling one throws
        // std::bad_function_call, hence the test.
        if (beforeStart)
            beforeStart();
        Zel::Guild::AddGuildComponents(root);
        guild = GuildController::Instance();
        proxy = GuildProxy::Instance();
        runtime.Step(0.0);
    }
    Zel::Game::GameController* controller() const { return Zel::Game::GameController::Instance(); }

    // The hub gets a shared copy of the concrete type T, so a caller may change its message and
    // deliver it again.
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

    // The page numbers are sent as given, not worked out from `guilds`; an empty vector makes a
    // page without items.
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

    // Ret cannot be deduced from the arguments, so the call names it, and it must be the type that
    // belongs to `cmd`: the compiler does not check the pair.
    template <class Ret>
    void Reply(P::PacketDef cmd, uint32_t code) {
        Ret r;
        r.set_ret(code);
        Deliver(cmd, r);
    }
};

}  // namespace GuildTest
