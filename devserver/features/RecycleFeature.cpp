/*
 * Answers three client requests: a preview of what giving up things would return, the giving up
 * itself, and composing a target from a recipe's costs. Configure fills the return lists and
 * recipes, and the request handlers only read them. The preview and the real resolve share one
 * check that also adds up the gains, so both quote the same amounts for the same holdings. Changes
 * go straight into the account's character and into the equipment store. Each handler that changes
 * something checks the whole request first, then takes, then gives, and sends its result message
 * last.
 */
#include "devserver/features/RecycleFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// The codes found in the first number of a [type, id, count] triple; kGold is instead an id,
// meaningful only together with kRes.
constexpr uint32_t kRes = 1, kItem = 2, kHero = 3, kEquip = 4, kGold = 103;

// Any shape but an array of exactly three entries throws, so a bad data file fails while loading
// and not during a request. The text in what ends up in the error to point at the faulty entry.
RecycleFeature::Res ReadRes(const nlohmann::json& j, const char* what) {
    if (!j.is_array() || j.size() != 3)
        throw std::runtime_error(std::string("recycle: ") + what + " wants [type, id, count]");
    return {DataNumber(j[0], "recycle", what), DataNumber(j[1], "recycle", what),
            DataNumber(j[2], "recycle", what)};
}

// An empty list is accepted and gives an empty vector; one bad entry throws and rejects the list
// as a whole.
std::vector<RecycleFeature::Res> ReadList(const nlohmann::json& j, const char* what) {
    if (!j.is_array())
        throw std::runtime_error(std::string("recycle: ") + what + " wants a list");
    std::vector<RecycleFeature::Res> out;
    for (const auto& e : j) out.push_back(ReadRes(e, what));
    return out;
}

// Multiplies in 64 bits, where two 32-bit factors cannot overflow, then clips to the largest
// 32-bit value so callers can narrow the result. 3000000000 times 2 gives 4294967295 instead of
// wrapping round to 1705032704.
uint64_t Scaled(uint64_t a, uint64_t b) {
    return std::min<uint64_t>(a * b, 0xffffffffULL);
}
}  // namespace

void RecycleFeature::Configure(const nlohmann::json& data) {
    // Cleared before the key is looked up, so loading data without "recycle" drops the earlier
    // settings: resolving then returns nothing and every compose is refused as an unknown recipe.
    m_returns.clear();
    m_recipes.clear();
    if (!data.contains("recycle"))
        return;
    const nlohmann::json& c = data.at("recycle");
    if (!c.is_object())
        throw std::runtime_error("recycle: wants an object");
    if (c.contains("returns"))
        for (const auto& [type, list] : c.at("returns").items())
            m_returns[DataKey(type, "recycle", "resolve type")] = ReadList(list, "return");
    // Refused outright instead of ignored, because this feature keeps no pieces of its own and
    // works on those in the equipment store.
    if (c.contains("equipment"))
        throw std::runtime_error("recycle: the pieces an account owns belong under equip.owned");
    if (c.contains("compose"))
        for (const auto& [id, r] : c.at("compose").items()) {
            if (!r.is_object() || !r.contains("target"))
                throw std::runtime_error("recycle: recipe " + id + " wants a target");
            Recipe recipe;
            // Gold and cost are both optional and default to nothing; only the target is required.
            // Gold has its own field because Compose charges it separately from the cost list.
            recipe.gold = r.contains("gold") ? DataNumber(r.at("gold"), "recycle", "gold") : 0;
            if (r.contains("cost"))
                recipe.cost = ReadList(r.at("cost"), "cost");
            recipe.target = ReadRes(r.at("target"), "target");
            m_recipes[DataKey(id, "recycle", "recipe id")] = recipe;
        }
}

// Finds a piece that may be given up: it must be in this account's pieces and on no hero. A
// missing store, an unknown guid and a worn piece all give null. The pointer leads into the store
// itself, so writes through it last, and it dangles once that piece is erased.
EquipFeature::Piece* RecycleFeature::BagPiece(const DevAccount& account, uint64_t guid) {
    if (!store)
        return nullptr;
    EquipFeature::Pieces& pieces = store->PiecesOf(account);
    auto it = pieces.find(guid);
    return it != pieces.end() && it->second.hero == 0 ? &it->second : nullptr;
}

// The three ids count as handled even when the request cannot be read; in that case the handler
// returns without sending a result.
bool RecycleFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_RESOLVELOOK_REQ:
            Look(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_RESOLVEREQ:
            Resolve(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_SYNSOURCE_REQ:
            Compose(account, frame, reply);
            return true;
        default:
            return false;
    }
}

// Checks every entry against the account and adds up the gains without changing anything. Returns
// 0 or kNotHeld. A refusal can come halfway, leaving gains of earlier entries in out, so callers
// must use out only after a 0. It is a template because the preview and the resolve are different
// message types with the same item list.
template <class Request>
uint32_t RecycleFeature::Returns(DevAccount& account, const Request& req, std::vector<Res>& out) {
    if (req.items_size() == 0)
        return kNotHeld;
    // Running totals per card id, since one request may name the same card twice. With 5 held,
    // entries of 2 and 3 pass, while 3 and 3 fail at the second entry because 6 is more than 5.
    // The sums are 64-bit so large counts cannot wrap below the held number.
    std::map<uint32_t, uint64_t> itemsAsked;
    std::vector<uint64_t> piecesAsked;
    for (const P::ResolveItem& item : req.items()) {
        const uint32_t type = static_cast<uint32_t>(item.type());
        uint32_t units = 1;
        switch (item.type()) {
            case P::EResolveType_HeroCard: {
                itemsAsked[static_cast<uint32_t>(item.id())] += item.num();
                auto held = account.character.items.find(static_cast<uint32_t>(item.id()));
                if (item.num() == 0 || held == account.character.items.end() ||
                    held->second < itemsAsked[static_cast<uint32_t>(item.id())])
                    return kNotHeld;
                // Only cards multiply their returns by the count asked; a hero or a piece counts
                // as one unit whatever number the entry carries.
                units = item.num();
                break;
            }
            case P::EResolveType_HeroDel:
            case P::EResolveType_Hero: {
                const auto& heroes = account.character.heroes;
                if (std::none_of(heroes.begin(), heroes.end(),
                                 [&item](const auto& h) { return h.templateId == item.id(); }))
                    return kNotHeld;
                break;
            }
            // A guid may appear once per request across both cases, so the same piece cannot be
            // dismantled twice, or reset and dismantled together.
            case P::EResolveType_Equip:
            case P::EResolveType_EquipReset:
                if (!BagPiece(account, item.id()) ||
                    std::find(piecesAsked.begin(), piecesAsked.end(), item.id()) != piecesAsked.end())
                    return kNotHeld;
                piecesAsked.push_back(item.id());
                break;
            default:
                return kNotHeld;
        }
        auto gains = m_returns.find(type);
        // A type with no configured returns is still valid: it adds no gains, and the request goes
        // on.
        if (gains == m_returns.end())
            continue;
        // Gains of the same type and id are merged into one entry. If cards return [1, 103, 50],
        // asking for 3 of one card and 2 of another gives 150, then 250, in a single line. Both
        // the product and the sum stop at the 32-bit maximum.
        for (const Res& g : gains->second) {
            auto same = std::find_if(out.begin(), out.end(),
                                     [&g](const Res& o) { return o.type == g.type && o.id == g.id; });
            const auto add = static_cast<uint32_t>(Scaled(g.count, units));
            if (same == out.end())
                out.push_back({g.type, g.id, add});
            else
                same->count =
                    static_cast<uint32_t>(std::min<uint64_t>(uint64_t{same->count} + add, 0xffffffffULL));
        }
    }
    return 0;
}

// Runs the same check as Resolve but only reports the gains; the account stays as it was. A
// refusal is answered with the code and no sources.
void RecycleFeature::Look(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ResolveLook_Req req;
    if (!Read(req, frame, "recycle: unreadable look"))
        return;
    std::vector<Res> gains;
    P::LOBBY2CLIENT_ResolveLook_Ret ret;
    ret.set_ret(Returns(account, req, gains));
    if (ret.ret() == 0)
        for (const Res& g : gains) {
            P::ClientSource* s = ret.add_sources();
            s->set_sourcetype(g.type);
            s->set_sourceid(g.id);
            s->set_sourcenum(g.count);
        }
    if (event)
        event("recycle: look of " + std::to_string(req.items_size()) + " things" +
              (ret.ret() ? " refused (" + std::to_string(ret.ret()) + ")" : ""));
    reply(GameFrame(P::LOBBY2CLIENT_RESOLVELOOK_RET, ret));
}

// Credits gold and items, stopping at the 32-bit maximum instead of wrapping. Compose deals with
// equipment and hero targets itself and comes here for the rest.
void RecycleFeature::Give(DevAccount& account, const std::vector<Res>& gains, const Reply& reply) {
    P::LOBBY2CLIENT_SendThings things;
    bool gold = false;
    for (const Res& g : gains) {
        if (g.type == kRes && g.id == kGold) {
            account.character.gold = static_cast<uint32_t>(
                std::min<uint64_t>(uint64_t{account.character.gold} + g.count, 0xffffffffULL));
            gold = true;
        } else if (g.type == kItem) {
            // Indexing creates the entry at zero for an item not held yet. The notice carries the
            // new total, not the gain: holding 7 and gaining 3 sends 10.
            uint32_t& total = account.character.items[g.id];
            total = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{total} + g.count, 0xffffffffULL));
            P::ItemInfo* r = things.add_items();
            r->set_templateid(g.id);
            r->set_totalnum(total);
        }
    }
    // Gold travels in a base info update and items in a things notice, so each message goes out
    // only if its kind was gained.
    if (gold)
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
    if (things.items_size() > 0)
        reply(GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things));
}

void RecycleFeature::Resolve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ResolveReq req;
    if (!Read(req, frame, "recycle: unreadable resolve"))
        return;
    std::vector<Res> gains;
    P::LOBBY2CLIENT_ResolveRet ret;
    // Everything is checked before the first change, so a refused request takes nothing, and the
    // loop below can rely on the cards and pieces being there.
    ret.set_ret(Returns(account, req, gains));
    if (ret.ret() == 0) {
        // Take first, then give: the client sees the things go before the returns arrive.
        P::LOBBY2CLIENT_ReduceThings taken;
        for (const P::ResolveItem& item : req.items()) {
            switch (item.type()) {
                case P::EResolveType_HeroCard: {
                    // Used without an end test because Returns has proved the total asked for this
                    // card is held. Entries of 2 and 3 against 5 held report totals of 3 and then
                    // 0.
                    auto held = account.character.items.find(static_cast<uint32_t>(item.id()));
                    held->second -= item.num();
                    P::ItemInfo* r = taken.add_items();
                    r->set_templateid(held->first);
                    r->set_totalnum(held->second);
                    // Erased last, since the notice above still reads the id and total through
                    // this iterator. Dropping the entry keeps used-up cards out of the item map.
                    if (held->second == 0)
                        account.character.items.erase(held);
                    break;
                }
                case P::EResolveType_HeroDel: {
                    std::erase_if(account.character.heroes,
                                  [&item](const auto& h) { return h.templateId == item.id(); });
                    P::ClientHeroInfo* h = taken.add_heros();
                    h->set_templateid(static_cast<uint32_t>(item.id()));
                    // Heroes are identified by template here, so the instance id sent is the
                    // template id, the same pairing Compose uses when it gives a hero.
                    h->set_instanceid(item.id());
                    h->set_level(1);
                    h->set_exp(0);
                    h->set_evolutionlevel(0);
                    h->set_forcelevel(0);
                    break;
                }
                case P::EResolveType_Equip: {
                    // The notice is filled before the erase, because piece points into the very
                    // entry that the erase destroys.
                    if (const EquipFeature::Piece* piece = BagPiece(account, item.id())) {
                        P::HeroEquipNew* e = taken.add_equipnew();
                        e->set_templateid(piece->id);
                        e->set_instanceid(piece->guid);
                        e->set_strenglevel(0);
                        e->set_refinelevel(0);
                        store->PiecesOf(account).erase(piece->guid);
                    }
                    break;
                }
                // A reset piece stays in the bag with its two levels back at 0, so it does not
                // belong in the notice of things taken.
                case P::EResolveType_EquipReset:
                    if (EquipFeature::Piece* piece = BagPiece(account, item.id()))
                        piece->streng = piece->refine = 0;
                    break;
                default:
                    break;
            }
        }
        // A request made up only of resets has taken nothing away, so no notice is sent for it.
        if (taken.items_size() + taken.heros_size() + taken.equipnew_size() > 0)
            reply(GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, taken));
        Give(account, gains, reply);
        for (const Res& g : gains) {
            P::ClientSource* s = ret.add_sources();
            s->set_sourcetype(g.type);
            s->set_sourceid(g.id);
            s->set_sourcenum(g.count);
        }
    }
    if (event)
        event("recycle: resolve of " + std::to_string(req.items_size()) + " things" +
              (ret.ret() ? " refused (" + std::to_string(ret.ret()) + ")" : ""));
    reply(GameFrame(P::LOBBY2CLIENT_RESOLVERET, ret));
}

void RecycleFeature::Compose(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SynSource_Req req;
    if (!Read(req, frame, "recycle: unreadable compose"))
        return;
    P::LOBBY2CLIENT_SynSource_Ret ret;
    ret.set_synid(req.synid());
    // The id and count are echoed before any check, so refusals carry them too.
    ret.set_synnum(req.synnum());
    auto recipe = m_recipes.find(req.synid());
    // An empty set of pieces to bind to when there is no store; any equipment cost then finds
    // nothing held and is refused as short.
    EquipFeature::Pieces none;
    EquipFeature::Pieces& pieces = store ? store->PiecesOf(account) : none;
    // Only pieces worn by nobody and with both levels at 0 may be used up. The count and the
    // removal share this test, so a count that was high enough guarantees the removal finds all it
    // needs.
    auto isUnworked = [](uint32_t id, const EquipFeature::Piece& p) {
        return p.id == id && p.hero == 0 && p.streng == 0 && p.refine == 0;
    };
    auto unworked = [&pieces, &isUnworked](uint32_t id) {
        return static_cast<uint64_t>(std::count_if(
            pieces.begin(), pieces.end(), [&](const auto& entry) { return isUnworked(id, entry.second); }));
    };
    uint32_t refusal = 0;
    // The unknown recipe must be ruled out first, as the next condition reads the recipe through
    // the iterator.
    if (recipe == m_recipes.end())
        refusal = kUnknownRecipe;
    else if (req.synnum() == 0 || req.synnum() > 1000 ||
             account.character.gold < Scaled(recipe->second.gold, req.synnum()))
        refusal = req.synnum() == 0 || req.synnum() > 1000 ? kUnknownRecipe : kShort;
    else
        for (const Res& c : recipe->second.cost) {
            const uint64_t need = Scaled(c.count, req.synnum());
            // Cost types other than items and equipment count as none held, so needing any of them
            // refuses the recipe. Gold therefore belongs in the recipe's gold field, not in its
            // cost list.
            const uint64_t held =
                c.type == kEquip ? unworked(c.id)
                : c.type == kItem
                    ? (account.character.items.contains(c.id) ? account.character.items.at(c.id) : 0)
                    : 0;
            if (held < need)
                refusal = kShort;
        }
    ret.set_ret(refusal);
    // From here on every cost is known to be covered, so the subtractions need no further tests.
    if (refusal == 0) {
        const Recipe& r = recipe->second;
        account.character.gold -= static_cast<uint32_t>(Scaled(r.gold, req.synnum()));
        reply(BaseInfoUpdate({{P::CoinType_Copper, account.character.gold}}));
        P::LOBBY2CLIENT_ReduceThings taken;
        for (const Res& c : r.cost) {
            const auto need = static_cast<uint32_t>(Scaled(c.count, req.synnum()));
            if (c.type == kItem) {
                uint32_t& total = account.character.items[c.id];
                total -= need;
                P::ItemInfo* i = taken.add_items();
                i->set_templateid(c.id);
                i->set_totalnum(total);
                if (total == 0)
                    account.character.items.erase(c.id);
            } else if (c.type == kEquip) {
                uint32_t left = need;
                // Takes matching pieces in the map's order until enough are gone. The iterator
                // moves on by erase's return value or by the increment, never both, because
                // erasing invalidates the old one.
                for (auto it = pieces.begin(); it != pieces.end() && left > 0;) {
                    if (isUnworked(c.id, it->second)) {
                        P::HeroEquipNew* e = taken.add_equipnew();
                        e->set_templateid(it->second.id);
                        e->set_instanceid(it->second.guid);
                        e->set_strenglevel(0);
                        e->set_refinelevel(0);
                        it = pieces.erase(it);
                        --left;
                    } else {
                        ++it;
                    }
                }
            }
        }
        if (taken.items_size() + taken.equipnew_size() > 0)
            reply(GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, taken));
        // A copy, so that scaling the count leaves the stored recipe alone. A target count of 2
        // composed 3 times gives 6.
        Res target = r.target;
        target.count = static_cast<uint32_t>(Scaled(target.count, req.synnum()));
        if (target.type == kEquip) {
            P::LOBBY2CLIENT_SendThings things;
            // Each piece is added to the store on its own and reported from the record the store
            // returns, so the notice describes what was stored.
            for (uint32_t i = 0; i < target.count && store; ++i)
                EquipFeature::Fill(store->Add(account, target.id), *things.add_equipnew());
            reply(GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things));
        } else if (target.type == kHero) {
            auto& owned = account.character.heroes;
            // An account holds one hero per template, so a hero already owned is not added again
            // and no things notice is sent.
            if (std::none_of(owned.begin(), owned.end(),
                             [&target](const auto& h) { return h.templateId == target.id; })) {
                owned.push_back({target.id, 1, 0});
                P::LOBBY2CLIENT_SendThings things;
                P::ClientHeroInfo* h = things.add_heros();
                h->set_templateid(target.id);
                h->set_instanceid(target.id);
                h->set_level(1);
                h->set_exp(0);
                h->set_evolutionlevel(0);
                h->set_forcelevel(0);
                reply(GameFrame(P::LOBBY2CLIENT_SEND_THINGS_NTF, things));
            }
        } else {
            Give(account, {target}, reply);
        }
        // The result names the target with its scaled count, following the notices that already
        // updated the client's holdings.
        P::ClientSource* s = ret.add_sources();
        s->set_sourcetype(target.type);
        s->set_sourceid(target.id);
        s->set_sourcenum(target.count);
    }
    if (event)
        event("recycle: compose " + std::to_string(req.synid()) + " x" + std::to_string(req.synnum()) +
              (refusal ? " refused (" + std::to_string(refusal) + ")" : ""));
    reply(GameFrame(P::LOBBY2CLIENT_SYNSOURCE_RET, ret));
}

}  // namespace Zel::DevServer
