#pragma once

namespace Zel::Protocol {
class LOBBY2CLIENTGetPrizeRet;
}

namespace Zel::Guild::Controller {

// One feature handler of the guild (the core, the ritual, the raid, the technology, the war): a plain object
// that the guild controller creates when it starts and drops when it is destroyed. Each one registers the
// hub handlers of its messages and answers the controller's calls that reach every feature.
class GuildFeature {
public:
    GuildFeature() = default;
    GuildFeature(const GuildFeature&) = delete;
    GuildFeature& operator=(const GuildFeature&) = delete;
    virtual ~GuildFeature() = default;

    virtual void RegisterProtocol() = 0;
    virtual void RemoveProtocol() = 0;

    // The model's part of the day change, before the controller raises its daily delegates.
    virtual void DailyRefresh() {}
    // The player's guild is gone (after the leave reply): drop what the feature kept of it.
    virtual void ClearGuildRecords() {}
    // The feature's share of the guild's red dot on the main screen.
    virtual bool ShowMainReminder() const { return false; }
    // A granted guild prize claim (the game core routes kinds 3, 4 and 7 here); true when the feature took it.
    virtual bool OnGuildPrize(const Protocol::LOBBY2CLIENTGetPrizeRet&) { return false; }

protected:
    // Raises a delegate only when a handler is set.
    template <class D, class... A>
    static void CallRefreshDelegate(const D& d, A&&... args) {
        if (!d.Empty())
            d.Invoke(static_cast<A&&>(args)...);
    }
};

}  // namespace Zel::Guild::Controller
