/*
 * Answers a friend duel by sending two battle sides that are both filled from the asking account.
 * The first side gets the account's rank through the `rankOf` hook, while the second is relabelled
 * with the challenged id and the configured name, then weakened. Nothing is stored between
 * requests.
 */
#include "devserver/features/DuelFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/CampaignFeature.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/packet_def.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

void DuelFeature::Configure(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("duel"))
        return;
    const nlohmann::json& c = data.at("duel");
    if (!c.is_object())
        throw std::runtime_error("duel: wants an object");
    if (c.contains("name")) {
        if (!c.at("name").is_string())
            throw std::runtime_error("duel: name wants a text");
        m_name = c.at("name").get<std::string>();
    }
}

bool DuelFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    if (frame.id != P::CLIENT2LOBBY_GETPKBATTLEPLAYER_REQ)
        return false;
    P::CLIENT2LOBBY_GetPKBattlePlayer_Req req;
    // An unreadable challenge still counts as this feature's own, so it returns true, but no
    // answer goes out.
    if (!Read(req, frame, "duel: unreadable challenge"))
        return true;
    P::LOBBY2CLIENT_GetPKBattlePlayer_Ret ret;
    if (req.charid() == account.accountId) {
        ret.set_ret(kSelf);
        reply(GameFrame(P::LOBBY2CLIENT_GETPKBATTLEPLAYER_RET, ret));
        return true;
    }
    ret.set_ret(0);
    // The hook may be unset, and calling an empty std::function would throw.
    const uint32_t rank = rankOf ? rankOf(account) : 0;
    P::ClientBattlePlayer* own = ret.mutable_battle_player();
    CampaignFeature::FillBattlePlayer(account, *own);
    own->set_position(rank);
    P::ClientBattlePlayer* enemy = ret.mutable_enemy_player();
    CampaignFeature::FillBattlePlayer(account, *enemy);
    // Must follow FillBattlePlayer, which has just filled this side from the asking account.
    enemy->set_charid(req.charid());
    enemy->set_charname(m_name);
    enemy->set_position(0);
    // Level 41 becomes 20; the floor keeps a level 1 hero from dropping to 0.
    for (P::ClientBattleHero& hero : *enemy->mutable_hero()) hero.set_level(std::max(1u, hero.level() / 2));
    if (event)
        event("duel: account " + std::to_string(account.accountId) + " duels " +
              std::to_string(req.charid()));
    reply(GameFrame(P::LOBBY2CLIENT_GETPKBATTLEPLAYER_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
