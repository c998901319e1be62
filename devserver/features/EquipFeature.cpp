/*
 * Keeps each account's equipment pieces in memory and answers the requests that strengthen,
 * refine, feed, evolve, star up, wear and swap them. ReadContent loads the part of each piece id,
 * then Configure loads limits, prices and starting pieces; PiecesOf builds an account's store from
 * these on first use. A handler decodes its request, changes the store and the account's gold, and
 * replies with a result code, 0 for success. Where gold was spent, the new balance is sent ahead
 * of the answer. A piece's `hero` field alone says who wears it, with 0 for a piece in the bag.
 */
#include "devserver/features/EquipFeature.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "equip", what);
}

// An absent key reads as 0, but a key that is present with a wrong type still throws, with the
// key's name in the message.
uint32_t Optional(const nlohmann::json& j, const char* key) {
    return j.contains(key) ? Number(j.at(key), key) : 0;
}

// Reads the shared list as well as each user's own. A part left at 0 means that the file gave
// none, and PiecesOf then looks it up in the content table.
std::vector<EquipFeature::Piece> ReadPieces(const nlohmann::json& list, const std::string& what) {
    if (!list.is_array())
        throw std::runtime_error("equip: " + what + " wants a list");
    std::vector<EquipFeature::Piece> out;
    for (const nlohmann::json& p : list) {
        if (!p.is_object() || !p.contains("guid") || !p.contains("id"))
            throw std::runtime_error("equip: a piece wants a guid and an id");
        EquipFeature::Piece piece;
        piece.guid = Number(p.at("guid"), "guid");
        piece.id = Number(p.at("id"), "id");
        piece.part = Optional(p, "part");
        piece.streng = Optional(p, "streng");
        piece.refine = Optional(p, "refine");
        piece.star = Optional(p, "star");
        piece.exp = Optional(p, "exp");
        piece.hero = Optional(p, "hero");
        if (piece.guid == 0)
            throw std::runtime_error("equip: a piece wants a guid above 0");
        out.push_back(piece);
    }
    return out;
}

}  // namespace

void EquipFeature::ReadContent(const std::string& contentDir) {
    // Cleared before the file is opened, so a pack without the table does not keep the parts of
    // the pack read before it.
    m_contentParts.clear();
    std::ifstream in(std::filesystem::path(contentDir) / "config" / "equipnew.csv");
    if (!in)
        return;  // a pack without the table: parts come from the data file alone
    // getline yields no cell after a trailing comma: "7,3," gives two cells, not three. Rows can
    // therefore be shorter than the header, which the loop below has to check.
    auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        return cells;
    };
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = split(line);
    // A name that is not in the header gives header.size(), which the range test below turns into
    // an error.
    const auto column = [&header](const char* name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const size_t idAt = column("NewEquipID"), partAt = column("EquipPart");
    if (idAt >= header.size() || partAt >= header.size())
        throw std::runtime_error("config/equipnew.csv: no NewEquipID or EquipPart column");
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = split(line);
        if (std::max(idAt, partAt) >= cells.size())
            continue;
        uint32_t id = 0, part = 0;
        const std::string& a = cells[idAt];
        const std::string& b = cells[partAt];
        // from_chars reads the digits at the front and ignores what follows, so "5 " still gives
        // 5. A row whose cell does not start with a number is passed over without an error, and of
        // two rows with the same id the later one wins.
        if (std::from_chars(a.data(), a.data() + a.size(), id).ec == std::errc() &&
            std::from_chars(b.data(), b.data() + b.size(), part).ec == std::errc())
            m_contentParts[id] = part;
    }
}

// Everything is reset before the first early return, so a data file without "equip" gives empty
// lists and zero limits instead of the former values. Clearing m_states also drops what the
// accounts gained, and their stores are built anew from the new data. m_contentParts is left alone
// because ReadContent has filled it before this call.
void EquipFeature::Configure(const nlohmann::json& data) {
    m_pieces.clear();
    m_owned.clear();
    m_strengGold.clear();
    m_strengLimit = m_refineLimit = m_refineGold = m_treasureExp = m_treasureLevelExp = 0;
    m_starLimit = m_crit = 0;
    m_evolve.clear();
    m_experience.clear();
    m_treasureLevels.clear();
    m_states.clear();
    if (!data.contains("equip"))
        return;
    const nlohmann::json& c = data.at("equip");
    if (!c.is_object())
        throw std::runtime_error("equip: wants an object");
    if (c.contains("pieces"))
        m_pieces = ReadPieces(c.at("pieces"), "pieces");
    if (c.contains("owned")) {
        if (!c.at("owned").is_object())
            throw std::runtime_error("equip: owned wants {\"user\": [pieces]}");
        for (const auto& [user, list] : c.at("owned").items())
            m_owned[user] = ReadPieces(list, "the pieces of " + user);
    }
    if (c.contains("strengGold")) {
        if (!c.at("strengGold").is_array())
            throw std::runtime_error("equip: strengGold wants a list");
        for (const nlohmann::json& g : c.at("strengGold")) m_strengGold.push_back(Number(g, "strengGold"));
    }
    // Each of these is 0 when not named. A limit of 0 refuses every strengthening or refining,
    // whereas a price of 0 makes the step free.
    m_strengLimit = Optional(c, "strengLimit");
    m_refineLimit = Optional(c, "refineLimit");
    m_refineGold = Optional(c, "refineGold");
    m_treasureExp = Optional(c, "treasureExp");
    m_treasureLevelExp = Optional(c, "treasureLevelExp");
    if (c.contains("experience")) {
        if (!c.at("experience").is_object())
            throw std::runtime_error("equip: experience wants {\"config id\": experience}");
        for (const auto& [id, exp] : c.at("experience").items())
            m_experience[DataKey(id, "equip", "experience id")] = Number(exp, "experience");
    }
    if (c.contains("treasureLevels")) {
        if (!c.at("treasureLevels").is_array())
            throw std::runtime_error("equip: treasureLevels wants a list");
        for (const nlohmann::json& n : c.at("treasureLevels"))
            m_treasureLevels.push_back(Number(n, "treasureLevels"));
    }
    m_starLimit = Optional(c, "starLimit");
    m_crit = Optional(c, "crit");
    if (c.contains("evolve"))
        for (const auto& [from, to] : c.at("evolve").items())
            m_evolve[DataKey(from, "equip", "evolve id")] = Number(to, "evolve");
}

// Creates the store on the first call for an account and returns the same one afterwards, so
// changes made through the reference last. The starting pieces are copied, which keeps one
// account's levels out of another's. States are kept by account id, but the data file names its
// owners by uid.
EquipFeature::Pieces& EquipFeature::PiecesOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (!added)
        return it->second;
    auto put = [this, &pieces = it->second](Piece p) {
        // A part written in the data file wins over the content table. An id that the table does
        // not know keeps part 0.
        if (p.part == 0)
            if (auto part = m_contentParts.find(p.id); part != m_contentParts.end())
                p.part = part->second;
        // Stored by guid, so a user's own piece, put in after the shared ones, replaces a shared
        // piece with the same guid.
        pieces[p.guid] = p;
    };
    for (const Piece& p : m_pieces) put(p);
    if (auto own = m_owned.find(account.uid); own != m_owned.end())
        for (const Piece& p : own->second) put(p);
    return it->second;
}

const EquipFeature::Piece& EquipFeature::Add(const DevAccount& account, uint32_t id) {
    Pieces& pieces = PiecesOf(account);
    Piece piece;
    // The store is ordered by guid, so its last entry holds the highest: guids 3 and 7 give 8. An
    // empty store starts at 1, since guid 0 is refused for configured pieces too.
    piece.guid = pieces.empty() ? 1 : pieces.rbegin()->first + 1;
    piece.id = id;
    if (auto part = m_contentParts.find(id); part != m_contentParts.end())
        piece.part = part->second;
    return pieces[piece.guid] = piece;
}

// The part and the wearer are not in the record; in the login message the wearer shows by which
// list the record is put in.
void EquipFeature::Fill(const Piece& piece, P::HeroEquipNew& record) {
    record.set_templateid(piece.id);
    record.set_instanceid(piece.guid);
    record.set_strenglevel(piece.streng);
    record.set_refinelevel(piece.refine);
    record.set_starlevel(piece.star);
    record.set_strengexp(piece.exp);
}

// The price of the step that reaches `level`. With a list of 100, 200, 300, reaching level 2 costs
// 200, and reaching level 9 costs 300 because the last price holds for all higher levels. Without
// a list the steps are free.
uint32_t EquipFeature::StrengGold(uint32_t level) const {
    if (m_strengGold.empty() || level == 0)
        return 0;
    return m_strengGold[std::min<size_t>(level, m_strengGold.size()) - 1];
}

// The heroes must already be in `info`, because a worn piece is attached to the bag entry with its
// hero's template id. A piece whose hero is not there is sent nowhere, not even in the bag.
void EquipFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    for (const auto& [guid, piece] : PiecesOf(account)) {
        if (piece.hero == 0) {
            Fill(piece, *info.add_equipnewbag());
            continue;
        }
        for (P::ClientHeroInfo& hero : *info.mutable_herobag())
            if (hero.templateid() == piece.hero) {
                hero.add_equipnew(piece.guid);
                Fill(piece, *hero.add_equipnewlist());
            }
    }
}

// True means that the command id belongs here, whatever became of the request. A refusal is told
// by the result code in the answer, while an unreadable request gets no answer at all.
bool EquipFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_STRENG_EQUIP_REQ:
            Strengthen(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_REFINE_EQUIP_REQ:
            Refine(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_REFINE_TREASURE_REQ:
            RefineTreasure(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_STRENG_TREASURE_REQ:
            FeedTreasure(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_EVOLVEEQUIP_REQ:
            Evolve(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_AWAKEEQUIP_REQ:
            Star(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_EQUIP_REQ:
            Wear(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_UNEQUIP_REQ:
            TakeOff(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_REPLACEEQUIP_REQ:
            Replace(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_CHANGEEQUIP_REQ:
            OneKeyChange(account, frame, reply);
            return true;
        default:
            return false;
    }
}

// One request for one piece or a hero's whole set: each piece climbs up to `strengTimes` levels while the
// limit and the gold allow, in the order the request names them.
void EquipFeature::Strengthen(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_StrengEquip_Req req;
    if (!Read(req, frame, "equip: unreadable strengthening"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_StrengEquip_Ret ret;
    // Holds the reason of the last piece that could not climb and is used only if none did. An
    // empty request leaves it at 0 and is answered with kNoPiece.
    uint32_t refusal = 0;
    for (uint64_t guid : req.equipid()) {
        auto it = pieces.find(guid);
        if (it == pieces.end()) {
            // An unknown guid ends the loop, but the pieces before it keep their levels and their
            // gold stays spent. If one of them climbed, the answer is still a success.
            refusal = kNoPiece;
            break;
        }
        Piece& piece = it->second;
        uint32_t times = 0, crits = 0;
        // Each step is checked and paid at the price of the next level, so a request for 10 steps
        // stops early when the gold runs out or the limit is reached.
        while (times < req.strengtimes() && piece.streng < m_strengLimit &&
               account.character.gold >= StrengGold(piece.streng + 1)) {
            account.character.gold -= StrengGold(piece.streng + 1);
            ++times;
            // Every m_crit-th paid step of a piece within one request climbs two levels for the
            // price of one. With m_crit 3 and a limit of 10, a piece at level 0 goes to 1, 2 and
            // then 4. A double step that would pass the limit becomes a single one, and m_crit 0
            // turns them off, which also avoids a division by zero.
            const bool crit = m_crit > 0 && times % m_crit == 0 && piece.streng + 2 <= m_strengLimit;
            piece.streng += crit ? 2 : 1;
            crits += crit ? 1 : 0;
        }
        if (times == 0) {
            refusal = piece.streng >= m_strengLimit ? kAtLimit : kNoGold;
            continue;
        }
        P::EquipStrengInfo* info = ret.add_equips();
        info->set_equipid(guid);
        info->set_strenglevel(piece.streng);
        info->set_strengtimes(times);
        info->set_crittimes(crits);
    }
    // A set request succeeds when any piece climbed; a single piece that could not is refused.
    ret.set_ret(ret.equips_size() > 0 ? 0 : (refusal ? refusal : kNoPiece));
    if (ret.ret() == 0)
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
    else
        ret.clear_equips();
    Say("strengthening of " + std::to_string(req.equipid_size()) + " piece(s) x" +
        std::to_string(req.strengtimes()) +
        (ret.ret() ? " refused (" + std::to_string(ret.ret()) + ")"
                   : ", gold left " + std::to_string(account.character.gold)));
    reply(GameFrame(P::LOBBY2CLIENT_STRENG_EQUIP_RET, ret));
}

void EquipFeature::Refine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_RefineEquip_Req req;
    if (!Read(req, frame, "equip: unreadable refining"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_RefineEquip_Ret ret;
    for (uint64_t guid : req.equipid()) {
        auto it = pieces.find(guid);
        // Unknown pieces and those at the limit are left out of the answer without stopping the
        // rest. If none is left, the code is kAtLimit for either cause.
        if (it == pieces.end() || it->second.refine >= m_refineLimit)
            continue;
        Piece& piece = it->second;
        // A request that names no times counts as one step. With a limit of 10, a piece at 8 asked
        // for 5 steps ends at 10. No gold is taken here, unlike in RefineTreasure.
        piece.refine = std::min(m_refineLimit, piece.refine + std::max<uint32_t>(req.times(), 1));
        P::EquipRefineInfo* info = ret.add_equips();
        info->set_equipid(guid);
        info->set_refinelevel(piece.refine);
    }
    ret.set_ret(ret.equips_size() > 0 ? 0 : kAtLimit);
    // Reading the first entry is valid only because a result of 0 means that at least one was
    // added.
    Say("refining of " + std::to_string(req.equipid_size()) + " piece(s)" +
        (ret.ret() ? " refused" : ", first now " + std::to_string(ret.equips(0).refinelevel())));
    reply(GameFrame(P::LOBBY2CLIENT_REFINE_EQUIP_RET, ret));
}

void EquipFeature::RefineTreasure(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_RefineTreasure_Req req;
    if (!Read(req, frame, "equip: unreadable treasure refining"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_RefineTreasure_Ret ret;
    ret.set_treasureid(req.treasureid());
    auto it = pieces.find(req.treasureid());
    if (it == pieces.end()) {
        ret.set_ret(kNoPiece);
    } else if (it->second.refine >= m_refineLimit) {
        // The limit is tested before the gold, so a treasure that is full is reported as such even
        // to an account that could not pay.
        ret.set_ret(kAtLimit);
    } else if (account.character.gold < m_refineGold) {
        ret.set_ret(kNoGold);
    } else {
        account.character.gold -= m_refineGold;
        ret.set_ret(0);
        // Incremented first, so the answer carries the level after the step.
        ret.set_refinelevel(++it->second.refine);
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
    }
    Say("treasure refining of " + std::to_string(req.treasureid()) +
        (ret.ret() ? " refused" : " to " + std::to_string(ret.refinelevel())));
    reply(GameFrame(P::LOBBY2CLIENT_REFINE_TREASURE_RET, ret));
}

// With a table of experience, an id missing from it gives 0, which FeedTreasure takes as "cannot
// be fed". Without a table every piece gives the same m_treasureExp.
uint32_t EquipFeature::FeedExp(const Piece& piece) const {
    if (m_experience.empty())
        return m_treasureExp;
    auto it = m_experience.find(piece.id);
    return it == m_experience.end() ? 0 : it->second;
}

// The experience needed to go from the level below to `level`; 0 means that the level cannot be
// reached. With a list of 100, 250, level 2 needs 250 and level 3 gives 0, so the list's length is
// the limit. Without a list each level up to m_strengLimit needs the same amount.
uint32_t EquipFeature::TreasureLevelExp(uint32_t level) const {
    if (!m_treasureLevels.empty())
        return level >= 1 && level <= m_treasureLevels.size() ? m_treasureLevels[level - 1] : 0;
    return level <= m_strengLimit ? m_treasureLevelExp : 0;
}

namespace {
bool TreasurePart(uint32_t part) {
    return part == 5 || part == 6 || part == 11 || part == 12;
}
}  // namespace

// The materials are used up and cost as much gold as the experience they give; the experience carries the
// treasure over as many levels as it fills. A material named twice, worn, of another part or giving nothing
// refuses the whole request.
void EquipFeature::FeedTreasure(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_StrengTreasure_Req req;
    if (!Read(req, frame, "equip: unreadable treasure feeding"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_StrengTreasure_Ret ret;
    ret.set_treasureid(req.treasureid());
    auto it = pieces.find(req.treasureid());
    // A sorted copy puts equal guids side by side, where adjacent_find sees them. Without this
    // check a material named twice would count twice but be used up once.
    std::vector<uint64_t> materials(req.materialid().begin(), req.materialid().end());
    std::sort(materials.begin(), materials.end());
    bool usable =
        !materials.empty() && std::adjacent_find(materials.begin(), materials.end()) == materials.end();
    // Summed in 64 bits, so that many materials cannot wrap around to a small sum that the gold
    // would cover.
    uint64_t gained = 0;
    for (uint64_t g : materials) {
        auto m = pieces.find(g);
        // Part 0 passes because the part of such a piece is simply not known. Refusing the
        // treasure's own guid also keeps the erasing below from removing the piece that `treasure`
        // refers to.
        if (m == pieces.end() || m->second.hero != 0 || g == req.treasureid() ||
            (m->second.part != 0 && !TreasurePart(m->second.part)) || FeedExp(m->second) == 0) {
            usable = false;
            break;
        }
        gained += FeedExp(m->second);
    }
    if (it == pieces.end() || !usable) {
        ret.set_ret(kNoPiece);
    } else if (account.character.gold < gained) {
        ret.set_ret(kNoGold);
    } else {
        Piece& treasure = it->second;
        account.character.gold -= static_cast<uint32_t>(gained);
        // Added in 64 bits and capped at the largest 32-bit value instead of wrapping around.
        treasure.exp = static_cast<uint32_t>(
            std::min<uint64_t>(treasure.exp + gained, std::numeric_limits<uint32_t>::max()));
        // Nothing is erased until every check has passed, so a refused request leaves materials
        // and gold as they were. The answer lists the materials in the request's order, not the
        // sorted one.
        for (uint64_t g : req.materialid()) {
            pieces.erase(g);
            ret.add_materialid(g);
        }
        // With levels at 100 and 250, a treasure at level 0 with 400 experience pays 100 and then
        // 250, ending at level 2 with 50 left. The next need is 0, which ends the loop; without
        // that test it would climb forever for free. Experience left over stays on the piece.
        for (uint32_t need = TreasureLevelExp(treasure.streng + 1); need > 0 && treasure.exp >= need;
             need = TreasureLevelExp(treasure.streng + 1)) {
            treasure.exp -= need;
            ++treasure.streng;
        }
        ret.set_ret(0);
        ret.set_strenglevel(treasure.streng);
        ret.set_strengexp(treasure.exp);
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
    }
    Say("treasure " + std::to_string(req.treasureid()) + " fed " + std::to_string(req.materialid_size()) +
        (ret.ret()
             ? " refused (" + std::to_string(ret.ret()) + ")"
             : ", level " + std::to_string(ret.strenglevel()) + " exp " + std::to_string(ret.strengexp()) +
                   ", gold left " + std::to_string(account.character.gold)));
    reply(GameFrame(P::LOBBY2CLIENT_STRENG_TREASURE_RET, ret));
}

void EquipFeature::Evolve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_EvolveEquip_Req req;
    if (!Read(req, frame, "equip: unreadable evolving"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_EvolveEquip_Ret ret;
    ret.set_equipid(req.equipid());
    auto it = pieces.find(req.equipid());
    // An unknown piece and a piece without a next id both end up as m_evolve.end(), so one test
    // refuses the two cases.
    auto next = it == pieces.end() ? m_evolve.end() : m_evolve.find(it->second.id);
    if (next == m_evolve.end()) {
        ret.set_ret(kCannotEvolve);
    } else {
        // Only the config id changes. The piece keeps its guid, levels, star, part and wearer, so
        // a worn piece evolves on its hero.
        it->second.id = next->second;
        ret.set_ret(0);
        ret.set_newtemplateid(next->second);
    }
    Say("evolving of " + std::to_string(req.equipid()) + (ret.ret() ? " refused" : " done"));
    reply(GameFrame(P::LOBBY2CLIENT_EVOLVEEQUIP_RET, ret));
}

void EquipFeature::Star(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_AwakeEquip_Req req;
    if (!Read(req, frame, "equip: unreadable star-up"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_AwakeEquip_Ret ret;
    ret.set_equipid(req.equipid());
    auto it = pieces.find(req.equipid());
    // An m_starLimit of 0, as when the data file names none, refuses every star-up.
    if (it == pieces.end() || it->second.star >= m_starLimit) {
        ret.set_ret(it == pieces.end() ? kNoPiece : kAtLimit);
    } else {
        ret.set_ret(0);
        ret.set_awakelevel(++it->second.star);
    }
    Say("star-up of " + std::to_string(req.equipid()) + (ret.ret() ? " refused" : " done"));
    reply(GameFrame(P::LOBBY2CLIENT_AWAKEEQUIP_RET, ret));
}

void EquipFeature::Wear(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_Equip_Req req;
    if (!Read(req, frame, "equip: unreadable wearing"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_Equip_Ret ret;
    auto it = pieces.find(req.equipid());
    // A piece worn by any hero, this one included, is refused with the same code as an unknown
    // one. Wearing takes nothing off; swaps go through Replace and OneKeyChange.
    if (it == pieces.end() || it->second.hero != 0) {
        ret.set_ret(kNoPiece);
    } else {
        it->second.hero = req.heroid();
        ret.set_ret(0);
        ret.set_heroid(req.heroid());
        ret.set_equipid(req.equipid());
    }
    Say("hero " + std::to_string(req.heroid()) + " wears " + std::to_string(req.equipid()) +
        (ret.ret() ? " refused" : ""));
    reply(GameFrame(P::LOBBY2CLIENT_EQUIP_RET, ret));
}

void EquipFeature::TakeOff(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UnEquip_Req req;
    if (!Read(req, frame, "equip: unreadable taking off"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_UnEquip_Ret ret;
    auto it = pieces.find(req.equipid());
    // The request must name the hero who wears the piece, so it cannot be taken off in another
    // hero's name.
    if (it == pieces.end() || it->second.hero != req.heroid()) {
        ret.set_ret(kNoPiece);
    } else {
        it->second.hero = 0;
        ret.set_ret(0);
        ret.set_heroid(req.heroid());
        ret.set_equipid(req.equipid());
    }
    Say("hero " + std::to_string(req.heroid()) + " takes off " + std::to_string(req.equipid()) +
        (ret.ret() ? " refused" : ""));
    reply(GameFrame(P::LOBBY2CLIENT_UNEQUIP_RET, ret));
}

void EquipFeature::Replace(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2Lobby_ReplaceEquip_Req req;
    if (!Read(req, frame, "equip: unreadable replacement"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_ReplaceEquip_Ret ret;
    auto on = pieces.find(req.onequipid());
    // Stays null when the hero wears nothing of the new piece's part, and the request is then
    // refused: a replacement needs a piece to replace.
    Piece* off = nullptr;
    if (on != pieces.end())
        for (auto& [guid, p] : pieces)
            if (p.hero == req.heroid() && p.part == on->second.part && guid != on->first)
                off = &p;
    if (on == pieces.end() || on->second.hero != 0 || !off) {
        ret.set_ret(kNoPiece);
    } else {
        off->hero = 0;
        on->second.hero = req.heroid();
        ret.set_ret(0);
        ret.set_heroid(req.heroid());
        // The answer carries both pieces in full, with their levels, not just their guids.
        Fill(*off, *ret.mutable_unequip());
        Fill(on->second, *ret.mutable_onequip());
    }
    // `off` may be read here only when the result is 0, since that branch is entered only with a
    // piece found.
    Say("hero " + std::to_string(req.heroid()) + " puts on " + std::to_string(req.onequipid()) +
        (ret.ret() ? " refused" : " for " + std::to_string(off->guid)));
    reply(GameFrame(P::LOBBY2CLIENT_REPLACEEQUIP_RET, ret));
}

// Every named piece goes on the hero at once, each taking off the hero's piece of its part. Nothing changes
// when one is unknown, already worn, or shares its part with another of the request.
void EquipFeature::OneKeyChange(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ChangeEquip_Req req;
    if (!Read(req, frame, "equip: unreadable one-key change"))
        return;
    Pieces& pieces = PiecesOf(account);
    P::LOBBY2CLIENT_ChangeEquip_Ret ret;
    ret.set_heroid(req.heroid());
    // All pieces are checked and gathered before the first one changes, which is what makes a
    // refusal leave everything untouched. The pointers stay valid because nothing is added to or
    // erased from the store in between.
    std::vector<Piece*> on;
    bool refused = false;
    for (uint64_t guid : req.equipid()) {
        auto it = pieces.find(guid);
        // The comparison of parts also catches a guid named twice, as a piece shares its part with
        // itself.
        if (it == pieces.end() || it->second.hero != 0 ||
            std::any_of(on.begin(), on.end(), [&](const Piece* p) { return p->part == it->second.part; })) {
            refused = true;
            break;
        }
        on.push_back(&it->second);
    }
    if (refused) {
        ret.set_ret(kNoPiece);
    } else {
        ret.set_ret(0);
        for (Piece* piece : on) {
            // The old piece has to come off before the new one gets its hero. In the other order
            // the new piece would match both the hero and the part, and be taken off again at
            // once.
            for (auto& [guid, worn] : pieces)
                if (worn.hero == req.heroid() && worn.part == piece->part) {
                    worn.hero = 0;
                    ret.add_unequipid(guid);
                }
            piece->hero = req.heroid();
            ret.add_onequipid(piece->guid);
        }
    }
    // The count comes from the answer, so it is 0 for a refused change however many pieces were
    // asked for.
    Say("hero " + std::to_string(req.heroid()) + " one-key wears " + std::to_string(ret.onequipid_size()) +
        " pieces" + (ret.ret() ? " refused" : ""));
    reply(GameFrame(P::LOBBY2CLIENT_CHANGEEQUIP_RET, ret));
}

}  // namespace Zel::DevServer
