/*
 * Plays the login, game and resource servers for one client setup in a single process, fed from a
 * JSON data set and an optional content folder. Start packs the content into resource bundles,
 * configures the features, creates the accounts and opens the login and game ports. A client then
 * logs in on the login server, gets the game address, its account id and a resource version, and
 * authenticates twice on the game server before its login data is sent. Accounts, links, the queue
 * and the current user are shared under m_lock; events have a lock of their own. Game requests not
 * handled here are offered to the features in order.
 */
#include "devserver/DevServer.h"

#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "devserver/ContentOverrides.h"
#include "devserver/features/DevFeature.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/net/EProtocolId.h"
#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/ManifestInfo.h"
#include "framework/res/ResUtil.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;
namespace fs = std::filesystem;
using Net::EProtocolId;

namespace {

// Content variants' own rows, under the content root; the tutorial variant's are packed into its version.
constexpr const char* kVariantsFolder = "variants/";
// Has no trailing slash because it is joined to the content root as a path, while kVariantsFolder
// is compared as a text prefix of relative paths. It must stay below kVariantsFolder, or the
// variant's rows would be packed into the shared version too.
constexpr const char* kTutorialVariantFolder = "variants/tutorial";
constexpr uint32_t kQueueError = 17;  // the game server's "in the queue" login answer
// The character record's filler travels under a number the record does not use.
constexpr int kCharInfoPaddingField = 9000;

std::string LoginFrame(EProtocolId id, const Net::MBinaryWriter& w) {
    return FrameServer::EncodeFrame(FrameServer::Framing::Login, static_cast<uint32_t>(id), w.ToArray());
}

// An absent key gives the fallback, so callers pass the present value of a field to leave it
// unchanged. A key that is present with the wrong type throws; FromJson turns that into a readable
// error.
template <typename T>
T Get(const nlohmann::json& j, const char* key, T fallback) {
    if (!j.contains(key))
        return fallback;
    const nlohmann::json& v = j.at(key);
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // The library would wrap -1 into a huge count; a number out of the field's range is an error.
        if (!v.is_number_integer())
            throw std::runtime_error(std::string(key) + " is not a whole number");
        // Reading through int64_t keeps the sign, so -1 for a uint32_t is below the minimum 0 and
        // is refused. A JSON number above 9223372036854775807 turns negative here and is refused
        // for the unsigned fields in the same way, which is also the ceiling for a hero's uint64_t
        // power.
        const auto n = v.get<int64_t>();
        if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (n > 0 && static_cast<uint64_t>(n) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            throw std::runtime_error(std::string(key) + " is out of range");
        return static_cast<T>(n);
    } else {
        // Strings, booleans, doubles and vectors rely on the library's own type error. Booleans
        // are kept out of the integer branch, so 1 is not accepted for true.
        return v.get<T>();
    }
}

// "CreatPlayerID,101;105" of the content's global settings: the main heroes, male first; none without it.
std::vector<uint32_t> MainHeroTemplates(const std::string& contentDir) {
    // Without the file the loop reads nothing and the list stays empty, which is no error;
    // MainHeroOf then answers 0.
    std::ifstream in(fs::path(contentDir) / "config" / "global.csv");
    std::vector<uint32_t> ids;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("CreatPlayerID,", 0) != 0)
            continue;
        // "CreatPlayerID,101;105" leaves "101;105" after the first comma, which splits into 101
        // and 105. The order matters, since MainHeroOf picks by position.
        std::istringstream list(line.substr(line.find(',') + 1));
        for (std::string id; std::getline(list, id, ';');) {
            try {
                ids.push_back(static_cast<uint32_t>(std::stoul(id)));
            } catch (const std::exception&) {
                // One entry that is not a number discards the whole list, as a partial one would
                // shift the positions that MainHeroOf relies on.
                return {};
            }
        }
    }
    return ids;
}

// Lays the JSON over a base character taken by value: keys that are missing keep the base's
// values. That is how accounts and the tutorial variant's character inherit from newCharacter
// while stating only their differences.
DevServerData::Character CharacterFrom(const nlohmann::json& j, DevServerData::Character c) {
    c.name = Get<std::string>(j, "name", c.name);
    c.level = Get<uint32_t>(j, "level", c.level);
    c.exp = Get<uint32_t>(j, "exp", c.exp);
    c.vipLevel = Get<uint32_t>(j, "vipLevel", c.vipLevel);
    c.gender = Get<uint32_t>(j, "gender", c.gender);
    c.photo = Get<uint32_t>(j, "photo", c.photo);
    c.national = Get<uint32_t>(j, "national", c.national);
    if (j.contains("heroes")) {
        // A given list replaces the base's heroes as a whole; there is no merging by templateId.
        // An empty list therefore yields a character without heroes.
        c.heroes.clear();
        for (const auto& h : j.at("heroes")) {
            DevServerData::Character::Hero hero;
            hero.templateId = Get<uint32_t>(h, "templateId", 0);
            hero.level = Get<uint32_t>(h, "level", hero.level);
            hero.star = Get<uint32_t>(h, "star", hero.star);
            hero.power = Get<uint64_t>(h, "power", hero.power);
            hero.bench = Get<bool>(h, "bench", hero.bench);
            // 0 is also what MainHeroOf returns when there is no main hero, so a hero with this id
            // would pass for the main one in SendLoginBundle.
            if (hero.templateId == 0)
                throw std::runtime_error("a hero without templateId");
            c.heroes.push_back(hero);
        }
    }
    c.gold = Get<uint32_t>(j, "gold", c.gold);
    c.diamonds = Get<uint32_t>(j, "diamonds", c.diamonds);
    c.stamina = Get<uint32_t>(j, "stamina", c.stamina);
    c.energy = Get<uint32_t>(j, "energy", c.energy);
    c.staminaMax = Get<uint32_t>(j, "staminaMax", c.staminaMax);
    c.energyMax = Get<uint32_t>(j, "energyMax", c.energyMax);
    if (j.contains("items")) {
        const nlohmann::json& list = j.at("items");
        if (!list.is_array())
            throw std::runtime_error("items wants [[item id, count], ...]");
        c.items.clear();
        for (const auto& entry : list) {
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_unsigned() ||
                !entry[1].is_number_unsigned())
                throw std::runtime_error("items wants [[item id, count], ...]");
            // Counts of a repeated item id add up: [[5,2],[5,3]] gives 5 of item 5. The list as a
            // whole still replaces the base's items.
            c.items[entry[0].get<uint32_t>()] += entry[1].get<uint32_t>();
        }
    }
    return c;
}

// Binary mode keeps the bytes as they are on disk, which bundles need. A file that cannot be
// opened comes back as an empty string, not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// Builds the data from defaults overlaid with the JSON, and throws std::runtime_error with one
// common prefix for whatever does not fit. newCharacter has to be read before
// tutorialVariantCharacter and accounts, because both start from it.
DevServerData DevServerData::FromJson(const nlohmann::json& j) {
    DevServerData d;
    try {
        if (!j.is_object())
            throw std::runtime_error("the top level is not an object");
        if (j.contains("servers")) {
            // The listed servers replace the default ones. An explicit empty list is caught after
            // the loop, as there would be nothing to choose.
            d.servers.clear();
            for (const auto& s : j.at("servers")) {
                Server server;
                server.id = Get<uint16_t>(s, "id", server.id);
                server.name = Get<std::string>(s, "name", server.name);
                server.canLogin = Get<bool>(s, "canLogin", server.canLogin);
                server.status = Get<uint8_t>(s, "status", server.status);
                d.servers.push_back(server);
            }
        }
        d.note = Get<std::string>(j, "note", d.note);
        d.lastServer = Get<uint16_t>(j, "lastServer", d.lastServer);
        d.queue = Get<uint32_t>(j, "queue", d.queue);
        d.heartbeatSeconds = Get<double>(j, "heartbeatSeconds", d.heartbeatSeconds);
        if (j.contains("slowLink")) {
            const nlohmann::json& link = j.at("slowLink");
            if (!link.is_object())
                throw std::runtime_error("slowLink wants {\"bytesPerSecond\": n, \"silentAfter\": n}");
            d.slowLink.bytesPerSecond = Get<uint32_t>(link, "bytesPerSecond", 0);
            d.slowLink.silentAfter = Get<uint64_t>(link, "silentAfter", 0);
        }
        d.charInfoPadding = Get<uint32_t>(j, "charInfoPadding", d.charInfoPadding);
        d.dropFrames = Get<std::vector<uint32_t>>(j, "dropFrames", {});
        if (j.contains("clockStart")) {
            const nlohmann::json& start = j.at("clockStart");
            // The unsigned test refuses negative numbers and fractions before the range is
            // compared, so 4294967295 passes and 4294967296 does not. An absent key leaves the
            // clock unpinned.
            if (!start.is_number_unsigned() || start.get<uint64_t>() > UINT32_MAX)
                throw std::runtime_error("clockStart wants Unix seconds of 0 to 4294967295");
            d.clockStart = start.get<int64_t>();
        }
        d.resVersion = Get<std::string>(j, "resVersion", d.resVersion);
        d.resBaseUrl = Get<std::string>(j, "resBaseUrl", d.resBaseUrl);
        d.tutorialVariantUsers = Get<std::vector<std::string>>(j, "tutorialVariantUsers", {});
        if (j.contains("newCharacter"))
            d.newCharacter = CharacterFrom(j.at("newCharacter"), d.newCharacter);
        // Without an entry of its own the variant's character equals the new one; with an entry,
        // it is newCharacter plus the differences.
        d.tutorialVariantCharacter = d.newCharacter;
        if (j.contains("tutorialVariantCharacter"))
            d.tutorialVariantCharacter = CharacterFrom(j.at("tutorialVariantCharacter"), d.newCharacter);
        if (j.contains("accounts")) {
            std::map<uint32_t, std::string> owners;
            for (const auto& [uid, c] : j.at("accounts").items()) {
                Character character = CharacterFrom(c, d.newCharacter);
                character.id = Get<uint32_t>(c, "id", 0);
                // Leaving out the id means that Start assigns one, and 0 stands for that case
                // internally. An explicit 0 is refused, so that it is not silently treated as a
                // missing id.
                if (c.contains("id") && character.id == 0)
                    throw std::runtime_error("account " + uid + ": id wants a number above 0");
                if (character.id) {
                    // emplace keeps the entry that is already there, so on a clash `at` still
                    // names the first owner and the message can give both users.
                    auto [at, fresh] = owners.emplace(character.id, uid);
                    if (!fresh)
                        throw std::runtime_error("accounts " + at->second + " and " + uid + " both have id " +
                                                 std::to_string(character.id));
                }
                d.accounts[uid] = std::move(character);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // The library's exceptions do not derive from std::runtime_error, hence two handlers for
        // the same prefix. The checks below stand outside the try block and write the prefix
        // themselves.
        throw std::runtime_error(std::string("bad dev server data: ") + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("bad dev server data: ") + e.what());
    }
    // The untouched JSON is kept because Start hands it to SetGrantStars and to each feature's
    // Configure, which read keys of their own.
    d.raw = j;
    if (d.servers.empty())
        throw std::runtime_error("bad dev server data: no servers");
    // The version becomes a folder in the served paths and part of file names in PackVersion, so a
    // name that is not a plain path part is refused here.
    if (d.resVersion.empty() || !GameBase::ResMgr::ResUtil::IsSafeSubPath(d.resVersion))
        throw std::runtime_error("bad dev server data: resVersion must be a plain name");
    return d;
}

DevServerData DevServerData::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    // With exceptions turned off, a syntax error gives a discarded value instead, which lets the
    // message name the file.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded())
        throw std::runtime_error(path + " is not valid JSON");
    return FromJson(j);
}

bool DevServerData::IsTutorialVariantUser(const std::string& uid) const {
    return std::find(tutorialVariantUsers.begin(), tutorialVariantUsers.end(), uid) !=
           tutorialVariantUsers.end();
}

// The callbacks given to the features capture `this`, so the features must not call them after the
// server is gone and the server must stay at one address. Events go to the shared list, broadcasts
// straight to the game server.
DevServer::DevServer(Options options) : m_options(std::move(options)), m_features(MakeDevFeatures()) {
    for (auto& feature : m_features) feature->event = [this](std::string text) { Event(std::move(text)); };
    for (auto& feature : m_features)
        feature->broadcast = [this](std::string bytes) { m_game.SendRaw(bytes); };
}

// Stop joins the heartbeat thread; destroying a std::thread that is still joinable would terminate
// the process.
DevServer::~DevServer() {
    Stop();
}

// Prepares everything that can fail on bad data first and opens the ports afterwards, so no client
// meets a half-configured server. False comes with a reason in `error`, which may be null. A call
// on a server that is already started does nothing and returns true.
bool DevServer::Start(std::string* error) {
    auto fail = [&](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    if (m_started)
        return true;
    // The clock is set before the features read their content and configuration, so a pinned time
    // already applies to whatever they derive from it.
    StartClockAt(m_options.data.clockStart);
    if (!m_options.contentDir.empty()) {
        if (!fs::is_directory(m_options.contentDir))
            return fail("no content folder " + m_options.contentDir);
        try {
            PackContent(m_options.contentDir);
        } catch (const std::exception& e) {
            return fail(std::string("cannot pack the content: ") + e.what());
        }
        // Read before any account can log in: character creation and the login data both look up
        // the main hero here. Without a content folder the list stays empty.
        m_mainHeroes = MainHeroTemplates(m_options.contentDir);
        for (auto& feature : m_features) {
            try {
                feature->ReadContent(m_options.contentDir);
            } catch (const std::exception& e) {
                return fail(std::string("bad content: ") + e.what());
            }
        }
    }
    try {
        SetGrantStars(m_options.data.raw);
    } catch (const std::exception& e) {
        return fail(std::string("bad dev server data: ") + e.what());
    }
    // Runs after ReadContent, so a feature can check its data against the content it has loaded.
    for (auto& feature : m_features) {
        try {
            feature->Configure(m_options.data.raw);
        } catch (const std::exception& e) {
            return fail(std::string("bad dev server data: ") + e.what());
        }
    }
    m_queueLeft = m_options.data.queue;
    // The ids the data names first, then the rest in the order of the user ids.
    for (bool named : {true, false})
        for (const auto& [uid, character] : m_options.data.accounts) {
            // The first pass reserves the named ids in m_takenIds, and only then are free ones
            // handed out. In a single pass, a user without an id could be given a number that a
            // later user names.
            if ((character.id != 0) != named)
                continue;
            Account& account = AccountFor(uid, character.id);
            account.hasCharacter = true;
            // Replaces the starting character that AccountFor filled in, also for tutorial variant
            // users: an entry under accounts counts more than either template.
            account.character = character;
        }
    // Handlers, pace and dropped frames are set before the servers listen, so the first connection
    // already finds them in place.
    m_login.SetHandler([this](const FrameServer::Frame& f, const Reply& reply) { OnLogin(f, reply); });
    m_game.SetHandler([this](const FrameServer::Frame& f, const Reply& reply) { OnGame(f, reply); });
    m_game.SetPace(m_options.data.slowLink);
    if (!m_options.data.dropFrames.empty())
        m_game.SetDropped(m_options.data.dropFrames, [this](uint32_t id) {
            Event("game server: frame " + std::to_string(id) + " not sent (the data drops it)");
        });
    if (!m_login.Start(m_options.loginPort))
        return fail("cannot listen on login port " + std::to_string(m_options.loginPort));
    if (!m_game.Start(m_options.gamePort))
        return fail("cannot listen on game port " + std::to_string(m_options.gamePort));
    if (m_resources.port() <= 0)
        return fail("cannot listen for the resource server");
    m_started = true;
    // A period of 0 or less means no heartbeats and no thread, which is why Stop tests joinable
    // first.
    if (m_options.data.heartbeatSeconds > 0)
        m_heartbeat = std::thread([this] { HeartbeatLoop(); });
    return true;
}

// The order matters: the flag and the signal wake the heartbeat loop, closing the connections
// frees it from a blocked write, and the thread is joined before m_game stops, because it sends
// through m_game.
void DevServer::Stop() {
    m_stopping = true;
    m_stopSignal.notify_all();
    // A slow write in progress holds its connection, and a heartbeat may wait behind it.
    m_game.CloseConnections();
    if (m_heartbeat.joinable())
        m_heartbeat.join();
    m_login.Stop();
    m_game.Stop();
    // A pinned clock is this server's; the next one (or a test after it) starts from the real clock.
    if (m_started && m_options.data.clockStart)
        StartClockAt(std::nullopt);
}

void DevServer::DropGame(bool stayDown) {
    // Listening stops before the connections close; the other way round, a client could reconnect
    // in between and stay connected.
    if (stayDown)
        m_game.StopListening();
    m_game.CloseConnections();
    Event(stayDown ? "game server: down" : "game server: dropped the connections");
}

// Connections that are already open live on; DropGame(true) is the variant that ends them as well.
void DevServer::RefuseGameConnects() {
    m_game.StopListening();
    Event("game server: refusing connections");
}

// Hands over the collected events and leaves an empty list, so each event is returned once and a
// second call straight after gives nothing new.
std::vector<std::string> DevServer::TakeEvents() {
    std::lock_guard lock(m_eventLock);
    return std::exchange(m_events, {});
}

void DevServer::Event(std::string text) {
    std::lock_guard lock(m_eventLock);
    // The list stops growing at 1000 entries: the oldest are kept and later ones are lost until
    // TakeEvents empties it. Event takes m_eventLock and no other lock, so it may be called with
    // m_lock held.
    if (m_events.size() < 1000)
        m_events.push_back(std::move(text));
}

// Finds the user's account or creates it. Once the servers run, the caller must hold m_lock, also
// for as long as it uses the returned reference. For a user who already has an account the id
// argument is ignored.
DevServer::Account& DevServer::AccountFor(const std::string& uid, uint32_t id) {
    auto it = m_accounts.find(uid);
    if (it != m_accounts.end())
        return it->second;
    // Id 0 asks for the next free number. If the counter stands at 5 and the data named 5 and 6,
    // the account gets 7 and the counter moves on to 8.
    if (id == 0) {
        while (m_takenIds.count(m_nextAccountId)) ++m_nextAccountId;
        id = m_nextAccountId++;
    }
    m_takenIds.insert(id);
    Account& account = m_accounts[uid];
    account.uid = uid;
    account.accountId = id;
    account.tutorialVariant = m_options.data.IsTutorialVariantUser(uid);
    // A starting template only: hasCharacter is not set here, so the client is still told to
    // create a character, which then fills in name and gender.
    account.character =
        account.tutorialVariant ? m_options.data.tutorialVariantCharacter : m_options.data.newCharacter;
    return account;
}

// Offers the purchase to the features in order until one accepts it, all under m_lock because they
// change the account. An account without a character counts as unknown.
void DevServer::Pay(uint64_t charId, uint32_t shopId) {
    std::lock_guard lock(m_lock);
    Account* account = nullptr;
    for (auto& [uid, a] : m_accounts)
        if (a.hasCharacter && a.accountId == charId)
            account = &a;
    const std::string what =
        "payment for goods " + std::to_string(shopId) + " of character " + std::to_string(charId);
    if (!account) {
        Event(what + " refused: no such character");
        return;
    }
    // An account that is not connected gets what changed with its next login data.
    auto link = m_links.find(account->accountId);
    const Reply send = link != m_links.end() ? link->second : Reply([](std::string) {});
    for (auto& feature : m_features)
        if (feature->OnPayment(*account, shopId, send))
            return;
    Event(what + " refused: no such goods");
}

// Parses a line such as "pay 1001 6" into Pay(1001, 6). Extra blanks and tabs are skipped;
// anything else that does not fit becomes an event and no payment is made.
void DevServer::PayCommand(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < line.size();) {
        const size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        // After the last word the search gives npos, and min brings that back to the line's
        // length.
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    // The whole word has to be consumed, so "12x" fails although it starts with a number; a sign
    // or an empty word fails too.
    auto number = [](std::string_view text, uint64_t& out) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    };
    uint64_t charId = 0, shopId = 0;
    // The word count is tested first, so the indexing stays in range. The shop id is parsed with
    // 64 bits and compared with the 32-bit limit, so 4294967296 is refused instead of being cut to
    // 0.
    if (words.size() != 3 || words[0] != "pay" || !number(words[1], charId) || !number(words[2], shopId) ||
        shopId > std::numeric_limits<uint32_t>::max()) {
        Event("payment refused: wants \"pay <character id> <shop id>\", got \"" +
              std::string(line.substr(0, 80)) + "\"");
        return;
    }
    Pay(charId, static_cast<uint32_t>(shopId));
}

// --- the login server

void DevServer::OnLogin(const FrameServer::Frame& f, const Reply& reply) {
    Net::MBinaryWriter w;
    try {
        Net::MBinaryReader r(f.body);
        switch (static_cast<EProtocolId>(f.id)) {
            case EProtocolId::PLATFORM_LOGIN_REQ: {
                // The device's id, then the platform's user id: the account is the user's.
                const std::string device = r.ReadStringC();
                std::string uid = r.ReadStringC();
                if (uid.empty())
                    uid = device;
                {
                    std::lock_guard lock(m_lock);
                    // The server choice carries no user, so SERVER_CHOOSE_REQ takes the user from
                    // here: the last platform login counts, whichever connection it came on.
                    m_loginUid = uid;
                    AccountFor(uid);
                }
                Event("login server: platform login of " + uid);
                w.WriteByte(0);
                reply(LoginFrame(EProtocolId::LOGIN_RET, w));
                return;
            }
            case EProtocolId::SERVER_LIST_REQ: {
                const auto& servers = m_options.data.servers;
                // The count comes first and must match the entries that follow, since the client
                // has no other mark for where the list ends and the note begins.
                w.WriteUInt16(static_cast<uint16_t>(servers.size()));
                for (const auto& s : servers) {
                    w.WriteUInt16(s.id);
                    w.WriteStringC(s.name);
                    w.WriteBoolean(s.canLogin);
                    w.WriteByte(s.status);
                }
                w.WriteStringC(m_options.data.note);
                w.WriteUInt16(m_options.data.lastServer);
                Event("login server: server list (" + std::to_string(servers.size()) + ")");
                reply(LoginFrame(EProtocolId::SERVER_LIST_RET, w));
                return;
            }
            case EProtocolId::SERVER_CHOOSE_REQ: {
                const uint16_t serverId = r.ReadUInt16();
                const DevServerData::Server* chosen = nullptr;
                for (const auto& s : m_options.data.servers)
                    if (s.id == serverId)
                        chosen = &s;
                uint32_t accountId = 0;
                std::string uid;
                {
                    std::lock_guard lock(m_lock);
                    accountId = AccountFor(m_loginUid).accountId;
                    uid = m_loginUid;
                }
                if (!chosen || !chosen->canLogin) {
                    Event("login server: refused the choice of server " + std::to_string(serverId));
                    // A leading 1 is the whole refusal. On success a 0 is followed by host, port,
                    // account id, resource address and version, in that fixed order.
                    w.WriteByte(1);
                    reply(LoginFrame(EProtocolId::SERVER_CHOOSE_RET, w));
                    return;
                }
                w.WriteByte(0);
                w.WriteStringC("127.0.0.1");
                w.WriteInt32(m_game.Port());
                w.WriteUInt32(accountId);
                // The fallback address ends in "res/" because PackVersion stores its files under
                // that prefix; the two have to change together.
                w.WriteStringC(m_options.data.resBaseUrl.empty() ? m_resources.baseUrl() + "res/"
                                                                 : m_options.data.resBaseUrl);
                w.WriteStringC(ResVersionOf(uid));
                Event("login server: server " + std::to_string(serverId) + " chosen, account " +
                      std::to_string(accountId));
                reply(LoginFrame(EProtocolId::SERVER_CHOOSE_RET, w));
                return;
            }
            default:
                Event("login server: ignored frame " + std::to_string(f.id));
                return;
        }
    } catch (const std::exception& e) {
        // An exception while a frame is read leaves the client without an answer; the event is the
        // only trace.
        Event("login server: unreadable frame " + std::to_string(f.id) + ": " + e.what());
    }
}

// --- the game server

void DevServer::OnGame(const FrameServer::Frame& f, const Reply& reply) {
    switch (f.id) {
        case P::CLIENT2LOBBY_AUTH_TOEKN_REQ:
        case P::CLIENT2LOBBY_AUTH_TOEKN2_REQ: {
            const bool second = f.id == P::CLIENT2LOBBY_AUTH_TOEKN2_REQ;
            P::CLIENT2LOBBY_AuthReq req;  // both authentications have the same fields
            if (!P::Decode(&req, f.body.data(), f.body.size())) {
                Event("game server: unreadable authentication");
                return;
            }
            P::LOBBY2CLIENT_LoginFailed answer;
            answer.set_brelogin(false);
            // A unique_lock, so that it can be released before replying: a paced connection can
            // make a write slow, and SendLoginBundle takes m_lock itself.
            std::unique_lock lock(m_lock);
            Account* account = nullptr;
            for (auto& [uid, a] : m_accounts)
                if (a.accountId == req.charid())
                    account = &a;
            if (!account) {
                lock.unlock();
                Event("game server: unknown account " + std::to_string(req.charid()));
                answer.set_error(10040063);
                reply(GameFrame(P::LOBBY2CLIENT_LOGIN_FAILED, answer));
                return;
            }
            // Later frames are not matched to an account by an id of their own; character creation
            // and the features work on the account that authenticated last.
            m_currentAccount = account->accountId;
            if (!second) {
                // The first authentication always answers with the queue; a place of 0 lets the client on at
                // once (it preloads and authenticates a second time).
                answer.set_error(kQueueError);
                answer.set_number(m_queueLeft);
                lock.unlock();
                Event("game server: authentication of account " + std::to_string(req.charid()) + ", queue " +
                      std::to_string(answer.number()));
                reply(GameFrame(P::LOBBY2CLIENT_LOGIN_FAILED, answer));
                return;
            }
            answer.set_error(0);
            answer.set_bcreatechar(!account->hasCharacter);
            // Kept so that Pay can reach the player outside a request. A new second authentication
            // replaces the link of the earlier connection.
            m_links[account->accountId] = reply;
            // The copy is what gets sent once the lock is released, when the stored account may
            // already be changing.
            Account copy = *account;
            lock.unlock();
            Event("game server: second authentication of account " + std::to_string(copy.accountId) +
                  (copy.hasCharacter ? "" : " (it has no character)"));
            reply(GameFrame(P::LOBBY2CLIENT_LOGIN_FAILED, answer));
            if (copy.hasCharacter)
                SendLoginBundle(copy, reply);
            return;
        }
        case P::CLIENT2LOBBY_AUTH_QUEUE_REQ: {
            P::LOBBY2CLIENT_AuthQueue_Ret answer;
            {
                std::lock_guard lock(m_lock);
                // With a queue of 2, authentication reports 2 and the next queries report 1, then
                // 0, where it stays; the test keeps the unsigned count from wrapping. The count is
                // the server's, not the account's, and is set in Start alone.
                if (m_queueLeft > 0)
                    --m_queueLeft;
                answer.set_ret(0);
                answer.set_number(m_queueLeft);
            }
            Event("game server: queue " + std::to_string(answer.number()));
            reply(GameFrame(P::LOBBY2CLIENT_AUTH_QUEUE_RET, answer));
            return;
        }
        case P::CLIENT2LOBBY_CREATE_CHAR_REQ: {
            P::CLIENT2LOBBY_CreateCharReq req;
            P::LOBBY2CLIENT_CreateCharFailed answer;
            if (!P::Decode(&req, f.body.data(), f.body.size())) {
                Event("game server: unreadable character creation");
                return;
            }
            std::unique_lock lock(m_lock);
            Account* account = nullptr;
            for (auto& [uid, a] : m_accounts)
                if (a.accountId == m_currentAccount)
                    account = &a;
            // Creation needs an authenticated account that has no character yet and a name that is
            // not empty. A repeated request is refused, so it cannot overwrite an existing
            // character.
            if (!account || account->hasCharacter || req.charname().empty()) {
                lock.unlock();
                answer.set_error(10040063);
                Event("game server: refused a character creation");
                reply(GameFrame(P::LOBBY2CLIENT_CREATE_CHAR_FAILED, answer));
                return;
            }
            account->hasCharacter = true;
            account->character.name = req.charname();
            account->character.gender = req.gender();
            // The gender must be stored first, because it decides which main hero leads.
            account->character.LeadWith(MainHeroOf(account->character.gender));
            Account copy = *account;
            lock.unlock();
            answer.set_error(0);
            answer.set_photo(copy.character.photo);
            Event("game server: character " + copy.character.name + " created");
            reply(GameFrame(P::LOBBY2CLIENT_CREATE_CHAR_FAILED, answer));
            SendLoginBundle(copy, reply);
            return;
        }
        case P::CLIENT2LOBBY_HEART_REP: {
            P::CLIENT2LOBBYHeartRep rep;
            if (P::Decode(&rep, f.body.data(), f.body.size()))
                Event("game server: heartbeat " + std::to_string(rep.beattime()) + " answered");
            return;
        }
        default: {
            // The lock covers the whole request, as the features change the stored account. The
            // first feature that returns true ends the search, so their order decides who answers.
            std::lock_guard lock(m_lock);
            Account* account = nullptr;
            for (auto& [uid, a] : m_accounts)
                if (a.accountId == m_currentAccount)
                    account = &a;
            if (!account)
                return;
            const uint32_t level = account->character.level;
            for (auto& feature : m_features)
                if (feature->OnRequest(*account, f, reply)) {
                    // A request can raise the level as a side effect, for instance through
                    // experience. Comparing with the level from before the call lets all features
                    // react, without the one that changed it having to know the others.
                    if (account->character.level != level)
                        for (auto& follower : m_features) follower->OnLevelChanged(*account, reply);
                    return;
                }
            return;  // requests of features the dev server does not answer
        }
    }
}

// Gender 1 takes the first entry and any other value the second: with 101;105, gender 1 gives 101
// and gender 2 gives 105. A missing entry gives 0.
uint32_t DevServer::MainHeroOf(uint32_t gender) const {
    const size_t index = gender == 1 ? 0 : 1;
    return index < m_mainHeroes.size() ? m_mainHeroes[index] : 0;
}

// Sends the character record, the team's power, the features' own messages and last the completion
// notice. The caller must not hold m_lock, which is taken here twice, and passes a copy of the
// account.
void DevServer::SendLoginBundle(const Account& account, const Reply& reply) {
    P::LOBBY2CLIENT_CharInfo info;
    info.set_charid(account.accountId);
    info.set_charname(account.character.name);
    info.set_charlevel(account.character.level);
    info.set_charexp(account.character.exp);
    info.set_viplevel(account.character.vipLevel);
    info.set_gender(account.character.gender);
    info.set_photo(account.character.photo);
    info.set_nationalid(account.character.national);
    info.set_servertime(static_cast<uint32_t>(NowSeconds()));
    // Instance ids are the hero's place in the list, counted from 1, so they are the same at each
    // login as long as the list keeps its order.
    uint64_t instance = 1;
    const uint32_t mainHero = MainHeroOf(account.character.gender);
    uint64_t teamPower = 0;
    for (size_t k = 0; k < account.character.heroes.size(); ++k) {
        const auto& hero = account.character.heroes[k];
        P::ClientHeroInfo* h = info.add_herobag();
        h->set_templateid(hero.templateId);
        h->set_instanceid(instance++);
        h->set_level(hero.level);
        h->set_exp(0);
        h->set_evolutionlevel(hero.star);
        h->set_forcelevel(0);
        // The main hero is the player's own figure and carries the character's name.
        if (hero.templateId == mainHero)
            h->set_heroname(account.character.name);
        // Only heroes of the starting formation count towards the team's power, although the whole
        // list goes into the hero bag.
        if (account.character.InStartingFormation(k)) {
            info.add_formation(hero.templateId);
            teamPower += DevServerData::Character::PowerOf(hero);
        }
    }
    {
        std::lock_guard lock(m_lock);
        for (auto& feature : m_features) feature->AddToCharInfo(account, info);
    }
    // An unknown field enlarges the record without touching its known fields; a protobuf reader
    // skips it. A padding of 1000 adds 1005 bytes: three for the tag, two for the length and the
    // filler itself.
    if (m_options.data.charInfoPadding > 0)
        info.GetReflection()->MutableUnknownFields(&info)->AddLengthDelimited(
            kCharInfoPaddingField, std::string(m_options.data.charInfoPadding, 'z'));
    reply(GameFrame(P::LOBBY2CLIENT_CHARACTER_INFO_NTF, info));
    P::LOBBY2CLIENT_TeamEffect_Ntf power;
    power.set_effect(teamPower);
    reply(GameFrame(P::LOBBY2CLIENT_TEAMEFFECT_NTF, power));
    {
        std::lock_guard lock(m_lock);
        // Looks up the stored account instead of using the caller's copy, so what a feature
        // changes while adding its messages is kept.
        for (auto& [uid, a] : m_accounts)
            if (a.accountId == account.accountId)
                for (auto& feature : m_features) feature->AddToLoginBundle(a, reply);
    }
    // Has to stay last, since it tells the client that nothing more of the login data follows.
    reply(GameFrame(P::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF, P::LOBBY2CLIENT_LoginDataComplete_Ntf()));
    Event("game server: login data of " + account.character.name + " sent");
}

void DevServer::HeartbeatLoop() {
    const auto period = std::chrono::duration<double>(m_options.data.heartbeatSeconds);
    std::unique_lock lock(m_stopLock);
    while (!m_stopping) {
        // The wait ends early with true when Stop signals and with false after a full period, so
        // the first beat goes out one period after the start. The predicate also covers wakeups
        // without a signal.
        if (m_stopSignal.wait_for(lock, period, [this] { return m_stopping.load(); }))
            break;
        P::LOBBY2CLIENTHeartNtf beat;
        // A running number, not a time; the client's answer is logged with the number it carries.
        beat.set_beattime(++m_beat);
        m_game.SendRaw(GameFrame(P::LOBBY2CLIENT_HEART_NTF, beat));
    }
}

// --- resources

// One bundle per folder of the content pack (the view layouts stay built in), under the version's tree of
// every resource kind, so that the client's check finds them whichever kind it asks for.
void DevServer::PackContent(const std::string& dir) {
    using namespace GameBase::ResMgr;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> folders;
    const fs::path root(dir);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        // Forward slashes on every platform, so the prefix tests below and the names in the
        // bundles do not depend on where the server runs.
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        // A variant's own rows go only into its version.
        if (rel.rfind(kVariantsFolder, 0) == 0)
            continue;
        // The layouts stay built in, and so does the edition table: it names the login server, which the
        // client needs before any download and which the local run points at this server.
        if (rel.rfind("ui/", 0) == 0 ||
            (fs::path(rel).parent_path() == "config" && fs::path(rel).stem() == "sdk_channel"))
            continue;
        // "config/npc.csv" goes to the folder "config"; a file directly under the root has no
        // folder name and goes to "root".
        const std::string folder = fs::path(rel).parent_path().generic_string();
        folders[folder.empty() ? "root" : folder].emplace_back(rel, ReadFile(entry.path()));
    }
    // The shared version is packed before the variant is built, because the merge below changes
    // `folders` in place.
    PackVersion(folders, m_options.data.resVersion);
    if (!m_options.data.tutorialVariantUsers.empty()) {
        // The same content with the tutorial variant on (the global settings' later line wins) and the
        // variant's own rows merged into the shared tables.
        std::vector<std::pair<std::string, std::string>> overrides;
        const fs::path own = root / kTutorialVariantFolder;
        if (fs::is_directory(own))
            for (const auto& entry : fs::recursive_directory_iterator(own))
                if (entry.is_regular_file())
                    overrides.emplace_back(fs::relative(entry.path(), own).generic_string(),
                                           ReadFile(entry.path()));
        // Directory iteration has no defined order; sorting makes the merge and its refusal events
        // come out the same on each run.
        std::sort(overrides.begin(), overrides.end());
        std::vector<std::string> refusals;
        MergeOverrides(folders, overrides, &refusals);
        for (const auto& refusal : refusals)
            Event("resources: tutorial variant row file " + refusal + "; left out");
        auto& config = folders["config"];
        auto global = std::find_if(config.begin(), config.end(),
                                   [](const auto& entry) { return entry.first == "config/global.csv"; });
        // Added after the merge, so the flag stands behind any rows of the variant's own
        // global.csv. The leading newline keeps it on its own line when the text does not end with
        // one.
        if (global == config.end())
            config.emplace_back("config/global.csv", "ModuleOldFlag1,1\n");
        else
            global->second += "\nModuleOldFlag1,1\n";
        // The suffix must match the one in ResVersionOf: for "1.0" the variant is packed as
        // "1.0tw", and its users are sent there.
        PackVersion(folders, m_options.data.resVersion + "tw");
    }
    m_bundleCount = folders.size();
}

void DevServer::PackVersion(
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& folders,
    const std::string& ver) {
    using namespace GameBase::ResMgr;
    ManifestInfo manifest;
    std::vector<std::pair<std::string, std::string>> files;
    for (auto& [folder, entries] : folders) {
        const std::string subPath = "ui/" + folder;
        std::vector<std::string> assets;
        for (const auto& [name, bytes] : entries) {
            fs::path p(name);
            // The manifest lists assets without their extension: "config/npc.csv" becomes
            // "config/npc".
            assets.push_back((p.parent_path() / p.stem()).generic_string());
        }
        // Size and hash in the manifest describe the compressed bytes, the form the client
        // downloads, so both are taken after compression.
        const std::string served = GameBase::Core::SevenZipUtil::Compress(AssetBundle::Build(entries));
        manifest.Set(subPath, std::make_shared<AssetInfo>(subPath, static_cast<int64_t>(served.size()), 1,
                                                          ResUtil::EncryptMD5(served), assets, 1, 0));
        files.emplace_back(subPath + "." + ver + ResUtil::ASSET_BUNDLE_SUFFIX, served);
        files.emplace_back(subPath + ResUtil::ASSET_BUNDLE_SUFFIX, served);
    }
    // With the version's suffix and without: the client asks for either, depending on what it has.
    const std::string manifestBytes = ResUtil::GetBytesFromManifest(manifest);
    files.emplace_back(std::string("manifest.") + ver + ResUtil::ASSET_BUNDLE_SUFFIX, manifestBytes);
    files.emplace_back(ResUtil::MANIFESTNAME, manifestBytes);
    // Every file is stored once per kind. Two folders make four bundle names and two manifest
    // names, so 18 paths in all.
    for (const char* kind : {ResUtil::UNSPLIT_FLAG, ResUtil::SPLIT_FLAG, ResUtil::INGAME_SPLIT_FLAG})
        for (const auto& [path, bytes] : files)
            m_resources.Put("res/" + ver + "/" + kind + "/android/ab/" + path, bytes);
}

std::string DevServer::ResVersionOf(const std::string& uid) const {
    return m_options.data.IsTutorialVariantUser(uid) ? m_options.data.resVersion + "tw"
                                                     : m_options.data.resVersion;
}

}  // namespace Zel::DevServer
