/*
 * Answers the nearby-players request from a list loaded out of the configuration data. Configure
 * replaces that list and throws std::runtime_error when the data has the wrong shape; OnRequest
 * then copies entries into the reply in list order, leaving out the asking account. The list is
 * the only state kept here, and requests read it without changing it.
 */
#include "devserver/features/HomePlayers.h"

#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Gives the fallback only for a missing key; a value that is present but of the wrong kind makes
// get throw, which Configure turns into its own error.
template <class T>
T Field(const nlohmann::json& j, const char* key, T fallback) {
    if (!j.contains(key))
        return fallback;
    return j.at(key).get<T>();
}
}  // namespace

void HomePlayersFeature::Configure(const nlohmann::json& data) {
    // Cleared before the early returns, so data without "home" or "nearbyPlayers" leaves no
    // players from an earlier load.
    m_players.clear();
    if (!data.is_object() || !data.contains("home"))
        return;
    const nlohmann::json& home = data.at("home");
    if (!home.is_object())
        throw std::runtime_error("\"home\" is not an object");
    if (!home.contains("nearbyPlayers"))
        return;
    const nlohmann::json& list = home.at("nearbyPlayers");
    if (!list.is_array())
        throw std::runtime_error("\"home.nearbyPlayers\" is not a list");
    for (const nlohmann::json& p : list) {
        if (!p.is_object() || !p.contains("charId") || !p.at("charId").is_number_unsigned())
            throw std::runtime_error("a nearby player needs an unsigned \"charId\"");
        try {
            Player player;
            player.charId = p.at("charId").get<uint64_t>();
            player.name = Field<std::string>(p, "name", "Player" + std::to_string(player.charId));
            player.photo = Field<uint32_t>(p, "photo", 1);
            player.gender = Field<uint32_t>(p, "gender", 1);
            player.level = Field<uint32_t>(p, "level", 1);
            player.vipLevel = Field<uint32_t>(p, "vipLevel", 0);
            player.star = Field<uint32_t>(p, "star", 1);
            player.guild = Field<std::string>(p, "guild", "");
            m_players.push_back(std::move(player));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(std::string("a nearby player has a bad field: ") + e.what());
        }
    }
}

bool HomePlayersFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    if (frame.id != P::CLIENT2LOBBY_GETNEARBYPLAYERS_REQ)
        return false;
    P::CLIENT2LOBBY_GetNearbyPlayers_Req req;
    if (!P::Decode(&req, frame.body.data(), frame.body.size())) {
        if (event)
            event("home: malformed nearby-players request ignored");
        return true;
    }
    P::LOBBY2CLIENT_GetNearbyPlayers_Ret ret;
    for (const Player& p : m_players) {
        // The cap is tested against the entries already added, so skipping the asker uses up none
        // of the count: with players 5, 6 and 7, account 6 and a count of 2, the reply holds 5 and
        // 7. A count of 0 gives an empty reply.
        if (static_cast<uint32_t>(ret.players_size()) >= req.count())
            break;
        if (p.charId == account.accountId)
            continue;
        P::NearbyPlayer* out = ret.add_players();
        out->set_charid(p.charId);
        out->set_name(p.name);
        out->set_photo(p.photo);
        out->set_gender(p.gender);
        out->set_guild(p.guild);
        out->set_effect(0);
        out->set_level(p.level);
        out->set_viplevel(p.vipLevel);
        out->set_star(p.star);
    }
    std::string body;
    P::Encode(ret, &body);
    reply(FrameServer::EncodeFrame(FrameServer::Framing::Game, P::LOBBY2CLIENT_GETNEARBYPLAYERS_RET, body));
    if (event)
        event("home: " + std::to_string(ret.players_size()) + " nearby players sent");
    return true;
}

}  // namespace Zel::DevServer
