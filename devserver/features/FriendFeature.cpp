/*
 * Answers friend requests from configured data. Configure reads the known players and the starting
 * lists, and StateOf copies those lists into an account's own state when the account is first
 * seen. Handlers then change only that copy, so Configure has to run before the first login or
 * request. OnRequest picks the handler through kRoutes; most handlers decode the body, look the
 * player up, adjust the state and reply with a result word, 0 for success. The state holds ids,
 * not names or levels, so Record and UserProfile look those up in m_players for each reply.
 */
#include "devserver/features/FriendFeature.h"

#include <algorithm>

#include "devserver/DevServer.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr const char* kFeature = "friend";

// Player ids are 64 bits wide, so they are read here and not through DataNumber, whose results are
// kept in 32 bits. A negative, fractional or quoted id throws.
uint64_t DataId(const nlohmann::json& j, const std::string& what) {
    if (!j.is_number_unsigned())
        throw std::runtime_error(std::string(kFeature) + ": " + what + " wants a player id");
    return j.get<uint64_t>();
}

// A missing key gives an empty list, so each of the four lists is optional.
std::vector<uint64_t> Ids(const nlohmann::json& data, const char* key) {
    std::vector<uint64_t> out;
    if (data.contains(key))
        for (const auto& id : data.at(key)) out.push_back(DataId(id, key));
    return out;
}

template <class V>
bool Has(const V& v, uint64_t id) {
    return std::find(v.begin(), v.end(), id) != v.end();
}

// Removes every copy of the id and does nothing when it is absent, so callers need no check first.
template <class V>
void Drop(V& v, uint64_t id) {
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
}
}  // namespace

void FriendFeature::Configure(const nlohmann::json& all) {
    if (!all.is_object() || !all.contains("friend"))
        return;
    const nlohmann::json& data = all.at("friend");
    if (!data.is_object())
        throw std::runtime_error("friend: wants an object");
    if (data.contains("players"))
        for (const auto& p : data.at("players")) {
            Player player;
            player.charId = DataId(p.at("charId"), "charId");
            player.name = p.value("name", std::string());
            player.guild = p.value("guild", std::string());
            player.photo = DataNumber(p.value("photo", nlohmann::json(0u)), kFeature, "photo");
            player.level = DataNumber(p.value("level", nlohmann::json(1u)), kFeature, "level");
            player.vip = DataNumber(p.value("vip", nlohmann::json(0u)), kFeature, "vip");
            player.loginAgo = DataNumber(p.value("loginAgo", nlohmann::json(0u)), kFeature, "loginAgo");
            player.power = p.value("power", uint64_t{0});
            if (p.contains("heroes"))
                for (const auto& h : p.at("heroes")) {
                    std::vector<uint32_t> hero;
                    for (const auto& n : h) hero.push_back(DataNumber(n, kFeature, "hero"));
                    // UserProfile reads the first number of a hero without a size check, so an
                    // empty hero has to be stopped here. Level and star may be left out: [501] is
                    // shown at level 1 with evolution level 0.
                    if (hero.empty())
                        throw std::runtime_error("friend: a hero wants [templateId, level, star]");
                    player.heroes.push_back(hero);
                }
            m_players.push_back(std::move(player));
        }
    m_friends = Ids(data, "friends");
    m_applies = Ids(data, "applies");
    m_black = Ids(data, "black");
    m_recommended = Ids(data, "recommended");
    // JSON object keys are text, so the player id is parsed from the key; std::stoull throws when
    // the key does not start with a number.
    if (data.contains("gifts"))
        for (const auto& [key, value] : data.at("gifts").items())
            m_gifts[std::stoull(key)] = DataNumber(value, kFeature, "gift");
    m_energyLimit = DataNumber(data.value("energyLimit", nlohmann::json(10u)), kFeature, "energyLimit");
    m_energy = DataNumber(data.value("energy", nlohmann::json(2u)), kFeature, "energy");
    // Runs after the players are read, because each listed id is looked up among them. Gifts are
    // not checked: one from somebody outside the starting friends is simply not used by StateOf.
    for (const auto* list : {&m_friends, &m_applies, &m_black, &m_recommended})
        for (uint64_t id : *list)
            if (!Find(id))
                throw std::runtime_error("friend: list names player " + std::to_string(id) +
                                         ", who is not a player");
}

// Returns a reference that stays valid while other accounts are added, since std::map does not
// move its elements. The starting lists are copied only when the entry is new; copying them on
// each call would bring back deleted friends and make collected gifts collectable again.
FriendFeature::State& FriendFeature::StateOf(const DevAccount& account) {
    auto [it, fresh] = m_states.try_emplace(account.accountId);
    if (fresh) {
        for (uint64_t id : m_friends) {
            auto gift = m_gifts.find(id);
            it->second.friends.push_back({id, false, gift == m_gifts.end() ? 0 : gift->second});
        }
        it->second.applies = m_applies;
        it->second.black = m_black;
        it->second.recommended = m_recommended;
    }
    return it->second;
}

// The pointer goes into m_players and lasts only until that vector changes. Null means an id the
// server does not know.
const FriendFeature::Player* FriendFeature::Find(uint64_t charId) const {
    for (const Player& p : m_players)
        if (p.charId == charId)
            return &p;
    return nullptr;
}

// Combines the configured player with the gift flags of the friend entry. The lists other than
// friends pass null for f, which reports nothing sent and nothing to receive. An unknown id still
// gives a complete entry, with an empty name and level 1.
void FriendFeature::Record(uint64_t charId, const Friend* f, P::ClientFriendInfo* out) const {
    const Player* p = Find(charId);
    out->set_charid(charId);
    out->set_charname(p ? p->name : std::string());
    out->set_photo(p ? p->photo : 0);
    out->set_charlevel(p ? p->level : 1);
    out->set_effect(0);
    out->set_viplevel(p ? p->vip : 0);
    out->set_guildname(p ? p->guild : std::string());
    out->set_bsend(f && f->sent);
    out->set_receive(f ? f->receive : 0);
    // loginAgo counts back from the moment of the reply, so 3600 reads as one hour ago whenever it
    // is asked for. A value of 0 is sent as 0, not as the present time.
    out->set_logintime(p && p->loginAgo ? static_cast<uint32_t>(NowSeconds() - p->loginAgo) : 0);
    out->set_effect64(p ? p->power : 0);
}

// Login and the Friends request both send this frame, so a client can replace all four lists from
// either. Only friends pass their own entry to Record, as only they have gift flags.
std::string FriendFeature::ListFrame(const State& s) const {
    P::LOBBY2CLIENT_FriendList_Ret ret;
    for (const Friend& f : s.friends) Record(f.charId, &f, ret.add_friendlist());
    for (uint64_t id : s.black) Record(id, nullptr, ret.add_blacklist());
    for (uint64_t id : s.applies) Record(id, nullptr, ret.add_applylist());
    for (uint64_t id : s.recommended) Record(id, nullptr, ret.add_recommandlist());
    ret.set_rcvtimes(s.rcvTimes);
    return GameFrame(P::LOBBY2CLIENT_FRIENDLIST_RET, ret);
}

// Goes through StateOf, so asking about an account that was not seen before creates its state.
std::vector<std::pair<uint64_t, std::string>> FriendFeature::FriendsOf(const DevAccount& account) {
    std::vector<std::pair<uint64_t, std::string>> out;
    for (const Friend& f : StateOf(account).friends) {
        const Player* p = Find(f.charId);
        out.emplace_back(f.charId, p ? p->name : std::string());
    }
    return out;
}

void FriendFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    reply(ListFrame(StateOf(account)));
}

// The pointer goes into s.friends; adding or erasing a friend can invalidate it, so finish with it
// before doing either.
FriendFeature::Friend* FriendFeature::FriendOf(State& s, uint64_t id) {
    for (Friend& f : s.friends)
        if (f.charId == id)
            return &f;
    return nullptr;
}

// A new handler needs a line here besides its declaration, or OnRequest will not reach it.
constexpr DevRoute<FriendFeature> FriendFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_GET_FRIENDINFO_REQ, &FriendFeature::Friends},
    {P::CLIENT2LOBBY_ADD_FRIEND_REQ, &FriendFeature::AddFriend},
    {P::CLIENT2LOBBY_DEL_FRIEND_REQ, &FriendFeature::RemoveFriend},
    {P::CLIENT2LOBBY_OP_APPLYLIST_REQ, &FriendFeature::AnswerApplication},
    {P::CLIENT2LOBBY_ADD_BLACKLIST_REQ, &FriendFeature::Block},
    {P::CLIENT2LOBBY_ENERGYONCE_REQ, &FriendFeature::EnergyOnce},
    {P::CLIENT2LOBBY_ENERGYALL_REQ, &FriendFeature::EnergyAll},
    {P::CLIENT2LOBBY_GET_TARGET_FRIENDINFO_REQ, &FriendFeature::FriendProfile},
    {P::CLIENT2LOBBY_GET_TARGET_USERINFO_REQ, &FriendFeature::UserProfile},
    {P::CLIENT2LOBBY_RECOMMAND_FRIENDLIST_REQ, &FriendFeature::Recommended},
};

bool FriendFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    // A repeated id stops the build, so no handler can hide behind another one with the same
    // command.
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

bool FriendFeature::Friends(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    reply(ListFrame(s));
    return true;
}

// A successful application only takes the player off the recommended list; it does not make a
// friend. After the state is created, friends are added by AnswerApplication alone.
bool FriendFeature::AddFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBY_AddFriend_Req req;
    // No reply is sent for an unreadable body, yet true still marks the frame as handled. The
    // other handlers that read a body do the same.
    if (!Read(req, frame, "friend: unreadable application"))
        return true;
    P::LOBBY2CLIENT_AddFriend_Ret ret;
    ret.set_charid(req.charid());
    // An unknown player is ruled out first, then an existing friend; 0 remains for an application
    // that goes through.
    ret.set_ret(!Find(req.charid()) ? kNoSuchPlayer : FriendOf(s, req.charid()) ? kAlreadyFriend : 0);
    if (ret.ret() == 0)
        Drop(s.recommended, req.charid());
    Say("friend: application to " + std::to_string(req.charid()) + " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_ADD_FRIEND_RET, ret));
    return true;
}

bool FriendFeature::RemoveFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBY_DelFriend_Req req;
    if (!Read(req, frame, "friend: unreadable delete"))
        return true;
    P::LOBBY2CLIENT_DelFriend_Ret ret;
    ret.set_charid(req.charid());
    // The result is settled before the erase, because afterwards the friend could no longer be
    // found.
    ret.set_ret(FriendOf(s, req.charid()) ? 0 : kNotAFriend);
    s.friends.erase(std::remove_if(s.friends.begin(), s.friends.end(),
                                   [&](const Friend& f) { return f.charId == req.charid(); }),
                    s.friends.end());
    reply(GameFrame(P::LOBBY2CLIENT_DEL_FRIEND_RET, ret));
    return true;
}

bool FriendFeature::AnswerApplication(DevAccount& account, const FrameServer::Frame& frame,
                                      const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBY_OPApplyList_Req req;
    if (!Read(req, frame, "friend: unreadable application answer"))
        return true;
    // The request carries 32 bits of the id: the applicant is found by them.
    uint64_t id = 0;
    // Comparing the low half finds applicant 4294967301 for a request that carries 5. An id of 0
    // stands for no match, and if two applicants share their low 32 bits the later one is taken.
    for (uint64_t a : s.applies)
        if (static_cast<uint32_t>(a) == req.charid())
            id = a;
    P::LOBBY2CLIENT_ApplyList_Ret ret;
    ret.set_ret(id ? 0 : kNoSuchPlayer);
    // The reply carries the full 64-bit id once the applicant is known, and otherwise echoes the
    // 32 bits of the request.
    ret.set_charid(id ? id : req.charid());
    ret.set_bagree(req.bagree());
    if (id) {
        // Either answer uses up the application. Agreeing also adds the friend, with no gift sent
        // or waiting.
        Drop(s.applies, id);
        if (req.bagree())
            s.friends.push_back({id, false, 0});
    }
    reply(GameFrame(P::LOBBY2CLIENT_OP_APPLYLIST_RET, ret));
    return true;
}

bool FriendFeature::Block(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBY_AddBlackList_Req req;
    if (!Read(req, frame, "friend: unreadable black-list change"))
        return true;
    P::LOBBY2CLIENT_AddBlackList_Ret ret;
    ret.set_optype(req.optype());
    ret.set_charid(req.charid());
    ret.set_ret(Find(req.charid()) ? 0 : kNoSuchPlayer);
    // An optype of 1 blocks and 2 unblocks. Blocking somebody who is already on the list succeeds
    // too, but adds no second entry and leaves charinfo out of the reply. The friend list is not
    // touched either way.
    if (ret.ret() == 0 && req.optype() == 1 && !Has(s.black, req.charid())) {
        s.black.push_back(req.charid());
        Record(req.charid(), nullptr, ret.mutable_charinfo());
    } else if (ret.ret() == 0 && req.optype() == 2) {
        Drop(s.black, req.charid());
    }
    reply(GameFrame(P::LOBBY2CLIENT_ADD_BLACKLIST_RET, ret));
    return true;
}

bool FriendFeature::EnergyOnce(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBY_SendRcvEnergyOnce_Req req;
    if (!Read(req, frame, "friend: unreadable gift"))
        return true;
    P::LOBBY2CLIENT_SendRcvEnergyOnce_Ret ret;
    ret.set_charid(req.charid());
    ret.set_optype(req.optype());
    ret.set_getenergy(0);
    Friend* f = FriendOf(s, req.charid());
    if (!f) {
        ret.set_ret(kNotAFriend);
    } else if (req.optype() == 2 && (f->receive != 1 || s.rcvTimes >= m_energyLimit)) {
        // Collecting can fail because the limit is reached or because no gift waits, and the limit
        // wins when both hold: at 10 of 10 collections the answer is kLimitReached even for a
        // friend without a gift.
        ret.set_ret(s.rcvTimes >= m_energyLimit ? kLimitReached : kNotAFriend);
    } else {
        ret.set_ret(0);
        if (req.optype() == 1) {
            f->sent = true;
        } else {
            // A receive of 1 is a gift waiting and 2 is one already collected, so a second attempt
            // fails the test above and the energy is paid once.
            f->receive = 2;
            ++s.rcvTimes;
        }
        ret.set_getenergy(m_energy);
    }
    ret.set_rcvtimes(s.rcvTimes);
    Say("friend: gift " + std::to_string(req.optype()) + " with " + std::to_string(req.charid()) + " -> " +
        std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_ENERGYONCE_RET, ret));
    return true;
}

// Sends to every friend and collects from those with a waiting gift in one pass, in list order.
bool FriendFeature::EnergyAll(DevAccount& account, const FrameServer::Frame&, const Reply& reply) {
    State& s = StateOf(account);
    P::LOBBY2CLIENT_SendRcvEnergyAll_Ret ret;
    uint32_t got = 0;
    for (Friend& f : s.friends) {
        f.sent = true;
        // The limit is tested for each friend, since rcvTimes grows inside the loop. With a limit
        // of 10, 9 collections made and two gifts waiting at 2 energy each, the first gives 2 and
        // the second keeps its receive of 1 for a later request.
        if (f.receive == 1 && s.rcvTimes < m_energyLimit) {
            f.receive = 2;
            ++s.rcvTimes;
            got += m_energy;
        }
    }
    ret.set_ret(0);
    ret.set_rcvtimes(s.rcvTimes);
    ret.set_getenergy(got);
    reply(GameFrame(P::LOBBY2CLIENT_ENERGYALL_RET, ret));
    return true;
}

// Reports only how the target stands to the account. The three flags come from the state and are
// filled even when the result says the player is unknown.
bool FriendFeature::FriendProfile(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBY_GetTargetFriendInfo_Req req;
    if (!Read(req, frame, "friend: unreadable relationship request"))
        return true;
    P::LOBBY2CLIENT_GetTargetFriendInfo_Ret ret;
    ret.set_ret(Find(req.targetcharid()) ? 0 : kNoSuchPlayer);
    ret.set_bfriend(FriendOf(s, req.targetcharid()) != nullptr);
    ret.set_black(Has(s.black, req.targetcharid()));
    ret.set_apply(Has(s.applies, req.targetcharid()));
    Say("friend: relationship with " + std::to_string(req.targetcharid()) + " -> " +
        std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET, ret));
    return true;
}

bool FriendFeature::UserProfile(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBYGetTargetUserinfoReq req;
    if (!Read(req, frame, "friend: unreadable profile request"))
        return true;
    P::LOBBY2CLIENTGetTargetUserInfoRet ret;
    const Player* p = Find(req.dstcharid());
    ret.set_ret(p ? 0 : kNoSuchPlayer);
    // For an unknown player the reply holds the result word alone.
    if (p) {
        ret.set_bfriend(FriendOf(s, p->charId) != nullptr);
        ret.set_black(Has(s.black, p->charId));
        ret.set_apply(Has(s.applies, p->charId));
        ret.set_dstcharid(p->charId);
        ret.set_charname(p->name);
        ret.set_photo(p->photo);
        ret.set_charlevel(p->level);
        ret.set_effect(p->power);
        ret.set_viplevel(p->vip);
        ret.set_guildname(p->guild);
        for (const auto& h : p->heroes) {
            P::ClientHeroInfo* hero = ret.add_formationhero();
            hero->set_templateid(h[0]);
            hero->set_level(h.size() > 1 ? h[1] : 1);
            hero->set_evolutionlevel(h.size() > 2 ? h[2] : 0);
            // The configuration gives heroes no instance of their own, so the template id fills
            // that field as well.
            hero->set_instanceid(h[0]);
            hero->set_exp(0);
            hero->set_forcelevel(0);
        }
    }
    Say("friend: profile of " + std::to_string(req.dstcharid()) + " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, ret));
    return true;
}

bool FriendFeature::Recommended(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    State& s = StateOf(account);
    P::CLIENT2LOBBYRecommandFriendListReq req;
    if (!Read(req, frame, "friend: unreadable recommendation request"))
        return true;
    P::LOBBY2CLIENTRecommandFriendListRet ret;
    ret.set_opt(req.opt());
    // Offers every known player who is neither a friend nor blocked. It reads m_players and not
    // s.recommended, which only ListFrame sends, so the answer can differ from the list at login.
    for (const Player& p : m_players)
        if (!FriendOf(s, p.charId) && !Has(s.black, p.charId))
            Record(p.charId, nullptr, ret.add_recommandlist());
    reply(GameFrame(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
