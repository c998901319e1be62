#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildInfo.h"
#include "tests/social/guild/GuildWorld.h"
#include "tests/support/TestProviders.h"

namespace GuildTest {

// The guild world with a member of a guild and the notices of the ritual, the technology and the war; tables
// a test writes go ahead of the content pack.
struct GuildWindowWorld : GuildWorld {
    std::shared_ptr<ZelTest::MemoryProvider> tables = std::make_shared<ZelTest::MemoryProvider>();

    GuildWindowWorld() { Engine::Resources::Get().AddProvider(tables); }
    ~GuildWindowWorld() { Engine::Resources::Get().RemoveProvider(tables.get()); }

    // The player joins guild 4 of the level with the job; `unlocked` lists the guild's unlocked skills.
    void JoinAs(uint32_t job, uint32_t level, std::initializer_list<uint32_t> unlocked = {}) {
        auto g = Guild(4, level, 5, 20, "Dawn", 0, job);
        for (uint32_t id : unlocked) g.mutable_info()->add_unlocked_skill(id);
        Joined(g);
        Step();
    }

    // A ritual notice: guild progress `rate`, the option held today, ritual days, the seven-day flag, the
    // chest bits and the guild's level.
    void Ritual(uint32_t rate, uint32_t held, uint32_t days, uint32_t sevenGot, uint32_t chests,
                uint32_t level) {
        P::LOBBY2CLIENT_GuildRitual_Ntf ntf;
        P::ClientGuildRitual* d = ntf.mutable_data();
        d->set_rate(rate);
        d->set_ritual(held);
        d->set_days(days);
        d->set_rewardgot(sevenGot);
        d->set_ratereward(chests);
        d->set_guildlevel(level);
        d->set_guildexp(10);
        Deliver(P::LOBBY2CLIENT_GUILDRITUAL_NTF, ntf);
    }

    Engine::SceneObject* Open(const std::string& path) {
        ui->Open(path);
        Step();
        return ui->Get(path);
    }
    // Presses a button through the handler its layout (or its view) bound.
    bool Tap(const std::string& view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        auto* button = o ? o->GetComponent<Engine::UIButton>() : nullptr;
        if (!button)
            return false;
        button->onClick.Invoke();
        Step();
        return true;
    }
    std::string Label(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    bool Shown(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        return o && o->activeInHierarchy();
    }
    void ClearSent() { sent.clear(); }
};

}  // namespace GuildTest
