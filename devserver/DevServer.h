#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/http/ResourceServer.h"
#include "devserver/net/FrameServer.h"

namespace Zel::DevServer {

class DevFeature;

// What the dev server answers, read from a JSON data file (every key optional; see
// devserver/data/local.json).
struct DevServerData {
    struct Server {
        uint16_t id = 1;
        std::string name = "Local";
        bool canLogin = true;
        uint8_t status = 0;
    };
    struct Character {
        std::string name;
        uint32_t level = 1;
        uint32_t exp = 0;
        uint32_t vipLevel = 0;
        uint32_t gender = 1;
        uint32_t photo = 1;
        struct Hero {
            uint32_t templateId = 0;
            uint32_t level = 1;
            uint32_t star = 0;  // evolution level
            // Its fighting power as the server reports it; 0: the dev server's stand-in, PowerOf.
            uint64_t power = 0;
            bool bench = false;  // owned, but not in the formation the character starts with
        };
        // The hero's power: the data's, else a stand-in that grows with level and stars (the game server's
        // formula is its own).
        static uint64_t PowerOf(const Hero& hero) {
            return hero.power != 0 ? hero.power : uint64_t{hero.level} * (hero.star + 1) * 100;
        }
        std::vector<Hero> heroes;  // owned heroes; the first ones (up to 5) not benched form the formation
        // The formation the character starts with: the first heroes (up to 5) not benched.
        bool InStartingFormation(size_t index) const {
            if (index >= heroes.size() || heroes[index].bench)
                return false;
            size_t before = 0;
            for (size_t k = 0; k < index; ++k) before += heroes[k].bench ? 0 : 1;
            return before < 5;
        }
        // A created character leads with its gender's main hero: the first seat's hero becomes that hero,
        // keeping its level and stars; where the main hero sits further back, the two change places. No main
        // hero (0), no heroes or a benched first hero: nothing changes.
        void LeadWith(uint32_t mainHero) {
            if (mainHero == 0 || heroes.empty() || heroes.front().bench ||
                heroes.front().templateId == mainHero)
                return;
            for (size_t k = 1; k < heroes.size(); ++k)
                if (heroes[k].templateId == mainHero) {
                    std::swap(heroes.front().templateId, heroes[k].templateId);
                    return;
                }
            heroes.front().templateId = mainHero;
        }
        // The sortie as the player last changed it; unset: the starting formation.
        std::optional<std::vector<uint32_t>> sortie;
        // The sortie the server holds now: the last change, else the starting formation.
        std::vector<uint32_t> Formation() const {
            if (sortie)
                return *sortie;
            std::vector<uint32_t> ids;
            for (size_t k = 0; k < heroes.size(); ++k)
                if (InStartingFormation(k))
                    ids.push_back(heroes[k].templateId);
            return ids;
        }
        uint32_t gold = 0;
        uint32_t diamonds = 0;  // one balance every feature pays from and credits
        uint32_t stamina = 0;
        uint32_t energy = 0;
        uint32_t staminaMax = 100;  // the maxima the screens show beside stamina and energy
        uint32_t energyMax = 50;
        // Owned item stacks by item id (totals); the item and campaign answers change them.
        std::map<uint32_t, uint32_t> items;
        uint32_t national = 0;  // nationality id; 0: none chosen
        // The character id a prepared account keeps ("id"); 0: the lowest free one, given in the order of the
        // user ids before the run creates any account.
        uint32_t id = 0;
    };
    std::vector<Server> servers{Server{}};
    std::string note = "Welcome to the local run";
    uint16_t lastServer = 0;
    uint32_t queue = 0;             // places ahead in the login queue at the first authentication
    double heartbeatSeconds = 5.0;  // 0: no heartbeats
    // A slow link on the game connections ("slowLink": {"bytesPerSecond", "silentAfter"}): see
    // FrameServer::SetPace. Unset: at once.
    FrameServer::Pace slowLink;
    // Bytes of filler the character record carries in a field of no meaning to the client
    // ("charInfoPadding"): the size of a long-played account's record, for the slow-link runs. 0: none.
    uint32_t charInfoPadding = 0;
    // Game-server frames never sent, by command id ("dropFrames": [ids]): a server that loses one kind of
    // answer while it goes on sending the others. Empty: none.
    std::vector<uint32_t> dropFrames;
    // The Unix time at which the server's clock starts (its answers and the login bundle's server time run
    // on from there); none: the real clock. Runs that must not depend on the day pin it.
    std::optional<int64_t> clockStart;
    std::string resVersion = "local1";
    // The resource base the server choice names; empty: our own resource server. Another one (e.g. a closed
    // port) tries the client's handling of an unreachable resource server.
    std::string resBaseUrl;
    // Users who get the content with the tutorial variant switched on (the global setting ModuleOldFlag1),
    // served as a resource version of its own ("<resVersion>tw").
    std::vector<std::string> tutorialVariantUsers;
    // The rest of a character those users create (the variant's guide wants its own start); unset: as
    // newCharacter.
    Character tutorialVariantCharacter;
    // Accounts that already have a character, by platform user id; any other user creates one. A created
    // character takes the lowest id from 1001 up that no account holds, so accounts prepared with an id of
    // their own leave the ids of created ones where they were.
    std::map<std::string, Character> accounts;
    Character newCharacter;                         // the rest of a created character
    nlohmann::json raw = nlohmann::json::object();  // the whole file, for the features' own keys

    // Throws std::runtime_error with a readable text on a malformed file.
    static DevServerData FromJson(const nlohmann::json& j);
    static DevServerData Load(const std::string& path);

    // The user plays the tutorial variant: its version, its character and what the features keep for it.
    bool IsTutorialVariantUser(const std::string& uid) const;
};

// One account of the dev server, as its features see it.
struct DevAccount {
    uint32_t accountId = 0;
    std::string uid;
    bool hasCharacter = false;
    // Set once at creation from the data (DevServerData::IsTutorialVariantUser).
    bool tutorialVariant = false;
    DevServerData::Character character;
};

// The login server, game server and resource server of the local run, on loopback. It answers the client's
// start-up dialogue from its data and keeps each account's state in memory, so that later answers agree with
// what the client changed (a created character stays created). It is a test peer, not a game server.
//
// The login dialogue of one connection is tied to the user of its platform login, and the game-server
// requests that carry no account (queue polls, character creation) go to the account that authenticated last:
// the dev server serves one client at a time.
class DevServer {
public:
    struct Options {
        std::string contentDir;  // packed into bundles and a manifest; empty: no resources
        uint16_t loginPort = 0;  // 0: an ephemeral port
        uint16_t gamePort = 0;
        DevServerData data;
    };

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Packs the content, then listens. False, with a reason, when it can't.
    bool Start(std::string* error);
    void Stop();

    uint16_t LoginPort() const { return m_login.Port(); }
    uint16_t GamePort() const { return m_game.Port(); }
    int ResourcePort() const { return m_resources.port(); }
    size_t BundleCount() const { return m_bundleCount; }

    // Closes the game connections; with `stayDown` also refuses every later connect.
    void DropGame(bool stayDown);
    // Refuses every later game connect and leaves the open ones alone (a server gone from the network).
    void RefuseGameConnects();

    // A payment reported for a character (its id) and goods: the feature that sells the goods credits it and
    // tells that account's game connection. An unknown character or goods is refused with an event line.
    // Thread-safe.
    void Pay(uint64_t charId, uint32_t shopId);
    // The standard-input command "pay <character id> <shop id>"; anything else is refused with an event line.
    void PayCommand(std::string_view line);

    FrameServer& login() { return m_login; }
    FrameServer& game() { return m_game; }

    // One line per request answered, for the dev server's own output. Thread-safe.
    std::vector<std::string> TakeEvents();

private:
    using Account = DevAccount;
    using Reply = std::function<void(std::string)>;

    void OnLogin(const FrameServer::Frame& f, const Reply& reply);
    void OnGame(const FrameServer::Frame& f, const Reply& reply);
    void SendLoginBundle(const Account& account, const Reply& reply);
    Account& AccountFor(const std::string& uid, uint32_t id = 0);  // under m_lock; 0: the lowest free id
    void Event(std::string text);
    void PackContent(const std::string& dir);
    // Packs the files as the bundles and manifest of one resource version.
    void PackVersion(const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& folders,
                     const std::string& ver);
    std::string ResVersionOf(const std::string& uid) const;
    void HeartbeatLoop();

    Options m_options;
    FrameServer m_login{FrameServer::Framing::Login};
    FrameServer m_game{FrameServer::Framing::Game};
    ResourceServer m_resources;
    size_t m_bundleCount = 0;
    // The main hero's template of each gender (the content's global setting CreatPlayerID, male first): the
    // hero that carries the character's name.
    std::vector<uint32_t> m_mainHeroes;
    uint32_t MainHeroOf(uint32_t gender) const;  // 0: the content names none

    std::mutex m_lock;
    std::map<std::string, Account> m_accounts;  // by platform user id
    uint32_t m_nextAccountId = 1001;            // no free id below it
    std::set<uint32_t> m_takenIds;
    std::string m_loginUid;         // the user of the latest platform login
    uint32_t m_currentAccount = 0;  // the account that authenticated last
    uint32_t m_queueLeft = 0;
    std::mutex m_eventLock;  // apart from m_lock: features log while the server's lock is held
    std::vector<std::string> m_events;
    uint32_t m_beat = 0;

    std::atomic<bool> m_stopping{false};
    std::mutex m_stopLock;
    std::condition_variable m_stopSignal;
    std::thread m_heartbeat;
    bool m_started = false;
    std::vector<std::unique_ptr<DevFeature>> m_features;
    std::map<uint32_t, Reply> m_links;  // each account's game connection, from its latest authentication
};

}  // namespace Zel::DevServer
