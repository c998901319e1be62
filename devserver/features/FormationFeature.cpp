/*
 * Handles one request id: it decodes the wanted formation, has Judge check it against the
 * account's heroes, and answers with the accepted lists or a refusal word. An accepted change is
 * written twice, to m_kept for the next login bundle and to the character's sortie, while a
 * refused one changes neither. Configure can set a fixed word that overrides Judge. Reply and
 * login notice are the same message type, so both go out through Frame.
 */
#include "devserver/features/FormationFeature.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/battle.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr uint32_t ChangeFormationReq = 100005;
constexpr uint32_t ChangeFormationRet = 200005;
constexpr size_t MaxSeats = 6;
// The hero list's changes send the support list padded to twelve places, its seats first.
constexpr size_t MaxSupportPlaces = 12;

std::string Frame(const google::protobuf::Message& msg) {
    std::string body;
    P::Encode(msg, &body);
    return FrameServer::EncodeFrame(FrameServer::Framing::Game, ChangeFormationRet, body);
}

std::string Join(const std::vector<uint32_t>& ids) {
    std::string s;
    for (uint32_t id : ids) s += (s.empty() ? "" : ",") + std::to_string(id);
    return s;
}
}  // namespace

// A missing or null "formation" leaves the earlier word in place; a value of the wrong type
// throws.
void FormationFeature::Configure(const nlohmann::json& file) {
    if (!file.is_object() || !file.contains("formation"))
        return;
    const nlohmann::json& data = file["formation"];
    if (data.is_null())
        return;
    if (!data.is_object())
        throw std::runtime_error("\"formation\" must be an object");
    if (data.contains("refuseWord")) {
        const auto& w = data["refuseWord"];
        // The range is checked on 64 bits before the value is narrowed, so -1 or 4294967296 throws
        // instead of turning into another word.
        if (!w.is_number_integer() || w.get<int64_t>() < 0 || w.get<int64_t>() > 0xFFFFFFFFll)
            throw std::runtime_error("\"formation.refuseWord\" must be a word id");
        m_refuseWord = w.get<uint32_t>();
    }
}

// The first check that fails picks the word: sizes, then the empty sortie, then ownership and
// repeats, hero by hero. An id of 0 is an empty seat and is skipped.
uint32_t FormationFeature::Judge(const DevAccount& account, const std::vector<uint32_t>& sortie,
                                 const std::vector<uint32_t>& support) {
    const auto heroes = [](const std::vector<uint32_t>& list) {
        return static_cast<size_t>(
            std::count_if(list.begin(), list.end(), [](uint32_t id) { return id != 0; }));
    };
    // Padding counts toward the length but not toward the seats: twelve support places holding six
    // heroes pass, with seven heroes they do not. A list that is too long shares the word for a
    // repeated hero.
    if (sortie.size() > MaxSeats || support.size() > MaxSupportPlaces || heroes(support) > MaxSeats)
        return WordRepeated;
    if (std::none_of(sortie.begin(), sortie.end(), [](uint32_t id) { return id != 0; }))
        return WordEmptySortie;
    // One set covers both lists, so sortie {11, 0, 12} with support {12} is refused at the second
    // 12, provided both heroes are owned.
    std::set<uint32_t> seen;
    for (const auto* list : {&sortie, &support}) {
        for (uint32_t id : *list) {
            if (id == 0)
                continue;
            const auto& heroes = account.character.heroes;
            if (std::none_of(heroes.begin(), heroes.end(), [&](const auto& h) { return h.templateId == id; }))
                return WordNotOwned;
            if (!seen.insert(id).second)
                return WordRepeated;
        }
    }
    return 0;
}

bool FormationFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    if (frame.id != ChangeFormationReq)
        return false;
    P::CLIENT2LOBBY_ChangeFormation_Req req;
    P::LOBBY2CLIENT_ChangeFormation_Ret ret;
    ret.set_type(P::ChangeFormationType_Copy);
    // An undecodable body is still answered, with a refusal that carries no lists.
    if (!P::Decode(&req, frame.body.data(), frame.body.size())) {
        ret.set_ret(WordRepeated);
        if (event)
            event("formation: undecodable change refused");
        reply(Frame(ret));
        return true;
    }
    const std::vector<uint32_t> sortie(req.formation().begin(), req.formation().end());
    const std::vector<uint32_t> support(req.assistformation().begin(), req.assistformation().end());
    const uint32_t word = m_refuseWord != 0 ? m_refuseWord : Judge(account, sortie, support);
    ret.set_ret(word);
    if (word == 0) {
        Kept& kept = m_kept[account.accountId];
        kept.sortie = sortie;
        kept.support = support;
        account.character.sortie = sortie;
        for (uint32_t id : sortie) ret.add_formation(id);
        for (uint32_t id : support) ret.add_assistformation(id);
        if (event)
            event("formation: " + Join(sortie) + " support " + Join(support));
    } else if (event) {
        event("formation: change " + Join(sortie) + " refused with word " + std::to_string(word));
    }
    reply(Frame(ret));
    return true;
}

void FormationFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    // Looked up with find, so an account that never had a change accepted gets no entry and no
    // notice.
    auto it = m_kept.find(account.accountId);
    if (it == m_kept.end())
        return;
    P::LOBBY2CLIENT_ChangeFormation_Ret ret;
    ret.set_ret(0);
    ret.set_type(P::ChangeFormationType_Copy);
    for (uint32_t id : it->second.sortie) ret.add_formation(id);
    for (uint32_t id : it->second.support) ret.add_assistformation(id);
    reply(Frame(ret));
}

}  // namespace Zel::DevServer
