/*
 * Raises heroes through awakening, wings, deification, costumes and stars, and combines awakening
 * items from recipes. Configure turns the data into cost tables, and OnRequest passes each request
 * to its method. The methods that raise a level find the next step by the present level, charge it
 * through ShopFeature::Pay and only then move the level. Levels, worn items and the costume's
 * state live in m_states by account and hero, while the star is written to the hero in the account
 * itself. AddToCharInfo puts the m_states part into the login record.
 */
#include "devserver/features/HeroGrowthFeature.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr const char* kKey = "heroGrowth";

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, kKey, what);
}

// Null gives an empty list, so a cost may be left out; anything else that is not a list of triples
// stops the load with an exception. [[2, 501, 3]] becomes one Source of type 2, id 501, count 3.
std::vector<HeroGrowthFeature::Source> Costs(const nlohmann::json& j, const std::string& what) {
    std::vector<HeroGrowthFeature::Source> out;
    if (j.is_null())
        return out;
    if (!j.is_array())
        throw std::runtime_error(std::string(kKey) + ": " + what + " wants a list of [type, id, count]");
    for (const nlohmann::json& c : j) {
        if (!c.is_array() || c.size() != 3)
            throw std::runtime_error(std::string(kKey) + ": " + what + " wants [type, id, count] entries");
        out.push_back(
            {Number(c[0], what + " type"), Number(c[1], what + " id"), Number(c[2], what + " count")});
    }
    return out;
}

// Gives a static null for a missing field or a j that is not an object, so callers can nest it
// without checks. When the field exists the reference points into j, which must outlive it.
const nlohmann::json& Field(const nlohmann::json& j, const char* name) {
    static const nlohmann::json none;
    return j.is_object() && j.contains(name) ? j.at(name) : none;
}

// Returns a pointer into the account's own list, or null when the hero is not owned. Writing
// through it changes the account, which Deify and UpStar rely on for the star.
DevServerData::Character::Hero* HeroOf(DevAccount& account, uint32_t heroId) {
    auto& heroes = account.character.heroes;
    auto it =
        std::find_if(heroes.begin(), heroes.end(), [&](const auto& h) { return h.templateId == heroId; });
    return it == heroes.end() ? nullptr : &*it;
}

// Absent and null both become an empty list, so callers can loop straight over the result. Objects
// pass too, because several sections are keyed by id.
const nlohmann::json& List(const nlohmann::json& j, const char* name) {
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json& v = Field(j, name);
    if (v.is_null())
        return none;
    if (!v.is_array() && !v.is_object())
        throw std::runtime_error(std::string(kKey) + ": " + name + " wants a list or an object");
    return v;
}
}  // namespace

// Clears the tables first, so a repeated call mixes in nothing from the earlier data; m_states is
// kept. In the step lists position is the level: entry 0 is the step taken from level 0, or from
// star 1 in the star lists.
void HeroGrowthFeature::Configure(const nlohmann::json& data) {
    m_awake.clear();
    m_recipes.clear();
    m_wings.clear();
    m_huaShen.clear();
    m_costumes.clear();
    m_stars.clear();
    if (!data.contains(kKey))
        return;
    const nlohmann::json& c = data.at(kKey);
    if (!c.is_object())
        throw std::runtime_error(std::string(kKey) + ": wants an object");
    const nlohmann::json& awake = List(c, "awake");
    // List also lets arrays through, and it.key() works only on an object, so an array here is
    // passed over with nothing read. The same guard stands in the other sections keyed by id.
    for (auto it = awake.begin(); it != awake.end() && awake.is_object(); ++it) {
        std::vector<AwakeStep>& steps = m_awake[DataKey(it.key(), kKey, "awake hero id")];
        for (const nlohmann::json& st : it.value()) {
            AwakeStep step;
            for (const nlohmann::json& id : List(st, "items")) step.items.push_back(Number(id, "awake item"));
            step.cost = Costs(Field(st, "cost"), "awake cost");
            steps.push_back(std::move(step));
        }
    }
    const nlohmann::json& recipes = List(c, "recipes");
    for (auto it = recipes.begin(); it != recipes.end() && recipes.is_object(); ++it)
        m_recipes[DataKey(it.key(), kKey, "recipe item id")] =
            Costs(Field(it.value(), "cost"), "recipe cost");
    for (const nlohmann::json& st : List(c, "wings"))
        m_wings.push_back({Costs(Field(st, "cost"), "wings cost"), Number(Field(st, "luckyMax"), "luckyMax"),
                           Number(Field(st, "rate"), "wings rate")});
    // The star is optional; 0 stands for no change, since Deify takes the larger of it and the
    // hero's star.
    for (const nlohmann::json& st : List(c, "deification"))
        m_huaShen.push_back(
            {Costs(Field(st, "cost"), "deification cost"),
             Field(st, "star").is_null() ? 0 : Number(Field(st, "star"), "deification star")});
    const nlohmann::json& fashion = List(c, "fashion");
    for (auto it = fashion.begin(); it != fashion.end() && fashion.is_object(); ++it) {
        Costume& costume = m_costumes[DataKey(it.key(), kKey, "fashion hero id")];
        costume.item = Number(Field(it.value(), "item"), "fashion item");
        for (const nlohmann::json& level : List(it.value(), "levels"))
            costume.levels.push_back(Costs(level, "fashion level cost"));
    }
    const nlohmann::json& stars = List(c, "stars");
    for (auto it = stars.begin(); it != stars.end() && stars.is_object(); ++it) {
        std::vector<std::vector<Source>>& steps = m_stars[DataKey(it.key(), kKey, "stars hero id")];
        // Checked here because looping over an object would quietly take its values as steps.
        if (!it.value().is_array())
            throw std::runtime_error(std::string(kKey) + ": stars of a hero want a list of costs");
        for (const nlohmann::json& step : it.value()) steps.push_back(Costs(step, "star cost"));
    }
}

bool HeroGrowthFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_WEAR_WAKE_EQUIP_REQ:
            WearWakeEquip(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_HERO_WAKE_REQ:
            Wake(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ: {
            // Only an item with an awakening recipe; the items feature combines pieces into the others.
            P::CLIENT2LOBBY_SynWakeEquip_Req req;
            // Decodes only to look at the item id; Combine decodes the same body again.
            if (!P::Decode(&req, frame.body.data(), frame.body.size()) || !m_recipes.count(req.itemid()))
                return false;
            Combine(account, frame, reply);
            return true;
        }
        case P::CLIENT2LOBBY_HEROUPWINGS_REQ:
            UpWings(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_HERO_DEIFICATION_REQ:
            Deify(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_PUTFASHION_REQ:
            PutFashion(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_UP_FASHION_REQ:
            UpFashion(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_HERO_EVOLUTION_REQ:
            UpStar(account, frame, reply);
            return true;
        default:
            return false;
    }
}

// Replaces the growth fields of heroes that have an entry and leaves the others as they were. The
// star is not among them, because it is kept in the account's hero and not in State.
void HeroGrowthFeature::AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) {
    for (P::ClientHeroInfo& hero : *info.mutable_herobag()) {
        auto it = m_states.find({account.accountId, hero.templateid()});
        if (it == m_states.end())
            continue;
        const State& s = it->second;
        hero.set_wakelevel(s.awakeLevel);
        // Cleared first, or items already in the record would stay in front of these.
        hero.clear_wakeequips();
        for (uint32_t id : s.awakeItems) hero.add_wakeequips(id);
        hero.set_wingslevel(s.wingsLevel);
        hero.set_wingsrate(s.wingsRate);
        hero.set_deificationlevel(s.huaShen);
        hero.set_fashion_lv(s.fashionLv);
        // The login record knows only a worn costume; an active one taken off shows as not active.
        auto costume = m_costumes.find(hero.templateid());
        hero.set_fashionid(s.fashionOn && costume != m_costumes.end() ? costume->second.item : 0);
    }
}

// Returns a copy, or blank defaults for a hero with no entry, without adding one to the map.
HeroGrowthFeature::State HeroGrowthFeature::StateOf(const DevAccount& account, uint32_t heroId) const {
    auto it = m_states.find({account.accountId, heroId});
    return it == m_states.end() ? State{} : it->second;
}

// Puts items into the slots of the step the hero is working on; Wake later checks those slots and
// empties them. The items are paid for here, so Wake charges only the step's own cost.
void HeroGrowthFeature::WearWakeEquip(DevAccount& account, const FrameServer::Frame& frame,
                                      const Reply& reply) {
    P::CLIENT2LOBBY_WearWakeEquip_Req req;
    if (!Read(req, frame, "hero growth: unreadable awakening items"))
        return;
    P::LOBBY2CLIENT_WearWakeEquip_Ret ret;
    ret.set_templateid(req.templateid());
    // Adds a blank entry on the hero's first request, even if it is refused below. Map entries do
    // not move, so the lambda may hold the reference.
    State& state = m_states[{account.accountId, req.templateid()}];
    auto refuse = [&](uint32_t word, const std::string& why) {
        ret.set_ret(word);
        for (uint32_t id : state.awakeItems) ret.add_wakeequips(id);
        Say("awakening items refused: " + why);
        reply(GameFrame(P::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET, ret));
    };
    if (!HeroOf(account, req.templateid()))
        return refuse(kNoHero, "hero " + std::to_string(req.templateid()) + " not owned");
    auto steps = m_awake.find(req.templateid());
    if (steps == m_awake.end() || state.awakeLevel >= steps->second.size())
        return refuse(kAtMax, "no awakening step");
    const AwakeStep& step = steps->second[state.awakeLevel];
    // Every named item must belong to the step, not be in yet and be held; then all go in together.
    std::vector<Source> take;
    for (uint32_t id : req.equipid()) {
        if (std::find(step.items.begin(), step.items.end(), id) == step.items.end())
            return refuse(kNotInSlots, "item " + std::to_string(id) + " is not one of the step's");
        // The second test catches an id named twice in one request: for 7, 7 the first goes into
        // take and the second refuses the whole request.
        if (std::find(state.awakeItems.begin(), state.awakeItems.end(), id) != state.awakeItems.end() ||
            std::any_of(take.begin(), take.end(), [&](const Source& s) { return s.id == id; }))
            return refuse(kNotInSlots, "item " + std::to_string(id) + " is in already");
        take.push_back({2, id, 1});
    }
    if (take.empty())
        return refuse(kNotInSlots, "nothing to put in");
    if (!ShopFeature::Pay(account, take, 1, reply))
        return refuse(kShort, "an item is not held");
    for (const Source& s : take) state.awakeItems.push_back(s.id);
    ret.set_ret(0);
    for (uint32_t id : state.awakeItems) ret.add_wakeequips(id);
    Say(std::to_string(req.templateid()) + " holds " + std::to_string(state.awakeItems.size()) +
        " awakening items");
    reply(GameFrame(P::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET, ret));
}

// Moves the hero up one awakening level when the step's items are all in their slots and its cost
// is paid. A step that lists no items needs only the cost.
void HeroGrowthFeature::Wake(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_HeroWake_Req req;
    if (!Read(req, frame, "hero growth: unreadable awakening"))
        return;
    P::LOBBY2CLIENT_HeroWake_Ret ret;
    ret.set_templateid(req.templateid());
    State& state = m_states[{account.accountId, req.templateid()}];
    ret.set_newwakelevel(state.awakeLevel);
    // Touching the sub-message marks it as present, so it goes out with default values in refusals
    // as well as in a success.
    ret.mutable_property();
    auto refuse = [&](uint32_t word, const std::string& why) {
        ret.set_ret(word);
        Say("awakening refused: " + why);
        reply(GameFrame(P::LOBBY2CLIENT_HERO_WAKE_RET, ret));
    };
    if (!HeroOf(account, req.templateid()))
        return refuse(kNoHero, "hero " + std::to_string(req.templateid()) + " not owned");
    auto steps = m_awake.find(req.templateid());
    if (steps == m_awake.end() || state.awakeLevel >= steps->second.size())
        return refuse(kAtMax, "at the last awakening level");
    const AwakeStep& step = steps->second[state.awakeLevel];
    for (uint32_t id : step.items)
        if (std::find(state.awakeItems.begin(), state.awakeItems.end(), id) == state.awakeItems.end())
            return refuse(kNotInSlots, "item " + std::to_string(id) + " is not in its slot");
    if (!ShopFeature::Pay(account, step.cost, 1, reply))
        return refuse(kShort, "cost short");
    ++state.awakeLevel;
    // The next step has its own items, so its slots start empty; an id left here would count as
    // being in already if that step names it too.
    state.awakeItems.clear();
    ret.set_ret(0);
    ret.set_newwakelevel(state.awakeLevel);
    Say(std::to_string(req.templateid()) + " awakened to level " + std::to_string(state.awakeLevel));
    reply(GameFrame(P::LOBBY2CLIENT_HERO_WAKE_RET, ret));
}

// Pays the recipe for the wanted number and grants that many items. Each outcome falls through to
// the one reply at the end.
void HeroGrowthFeature::Combine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_SynWakeEquip_Req req;
    if (!Read(req, frame, "hero growth: unreadable combining"))
        return;
    P::LOBBY2CLIENT_SynWakeEquip_Ret ret;
    auto recipe = m_recipes.find(req.itemid());
    // A request for 0 is taken as 1; a request for 3 passes 3 to Pay as the multiplier and grants
    // 3.
    const uint32_t times = std::max(req.itemnum(), 1u);
    if (recipe == m_recipes.end()) {
        ret.set_ret(kNoRecipe);
        Say("combining refused: item " + std::to_string(req.itemid()) + " has no recipe");
    } else if (!ShopFeature::Pay(account, recipe->second, times, reply)) {
        ret.set_ret(kShort);
        Say("combining refused: materials short");
    } else {
        reply(ItemsFeature::Grant(account, {{req.itemid(), times}}));
        ret.set_ret(0);
        P::ClientSource* got = ret.add_sources();
        got->set_sourcetype(2);
        got->set_sourceid(req.itemid());
        got->set_sourcenum(times);
        Say("combined " + std::to_string(times) + " of item " + std::to_string(req.itemid()));
    }
    reply(GameFrame(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET, ret));
}

// Each paid try adds the step's rate, and the level rises when the sum reaches luckyMax; nothing
// is random. The steps are shared by all heroes.
void HeroGrowthFeature::UpWings(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_HeroUpWings_Req req;
    if (!Read(req, frame, "hero growth: unreadable wings"))
        return;
    P::LOBBY2CLIENT_HeroUpWings_Ret ret;
    ret.set_templateid(req.templateid());
    State& state = m_states[{account.accountId, req.templateid()}];
    // Reads state when called, so the same lambda reports the old values in a refusal and the new
    // ones after a success.
    auto answer = [&](uint32_t word) {
        ret.set_ret(word);
        ret.set_wingslev(state.wingsLevel);
        ret.set_wingsrate(state.wingsRate);
        reply(GameFrame(P::LOBBY2CLIENT_HEROUPWINGS_RET, ret));
    };
    if (!HeroOf(account, req.templateid())) {
        Say("wings refused: hero " + std::to_string(req.templateid()) + " not owned");
        return answer(kNoHero);
    }
    if (state.wingsLevel >= m_wings.size()) {
        Say("wings refused: at the top level");
        return answer(kAtMax);
    }
    const WingsStep& step = m_wings[state.wingsLevel];
    if (!ShopFeature::Pay(account, step.cost, 1, reply)) {
        Say("wings refused: cost short");
        return answer(kShort);
    }
    state.wingsRate += step.rate;
    // With a rate of 30 and a luckyMax of 100 the sum goes 30, 60, 90, 120, so the fourth try
    // lifts the level. The 20 over is dropped, not carried to the next level.
    if (state.wingsRate >= step.luckyMax) {
        ++state.wingsLevel;
        state.wingsRate = 0;
    }
    Say(std::to_string(req.templateid()) + " wings level " + std::to_string(state.wingsLevel) + ", rate " +
        std::to_string(state.wingsRate));
    answer(0);
}

// Pays the next step, which is shared by all heroes, raises the deification level in m_states and
// may lift the star in the account's hero with it.
void HeroGrowthFeature::Deify(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_HeroDeification_Req req;
    if (!Read(req, frame, "hero growth: unreadable deification"))
        return;
    P::LOBBY2CLIENT_HeroDeification_Ret ret;
    ret.set_templateid(req.templateid());
    State& state = m_states[{account.accountId, req.templateid()}];
    DevServerData::Character::Hero* hero = HeroOf(account, req.templateid());
    auto answer = [&](uint32_t word) {
        ret.set_ret(word);
        ret.set_newlevel(state.huaShen);
        ret.set_star(hero ? hero->star : 0);
        reply(GameFrame(P::LOBBY2CLIENT_HERO_DEIFICATION_RET, ret));
    };
    if (!hero) {
        Say("deification refused: hero " + std::to_string(req.templateid()) + " not owned");
        return answer(kNoHero);
    }
    if (state.huaShen >= m_huaShen.size()) {
        Say("deification refused: at the top level");
        return answer(kAtMax);
    }
    const HuaShenStep& step = m_huaShen[state.huaShen];
    if (!ShopFeature::Pay(account, step.cost, 1, reply)) {
        Say("deification refused: cost short");
        return answer(kShort);
    }
    ++state.huaShen;
    // Taking the larger value keeps the star from falling: a hero at 4 stays at 4 on a step with
    // star 3 and goes to 5 on a step with star 5. A raised star also changes which entry UpStar
    // charges next.
    hero->star = std::max(hero->star, step.star);
    Say(std::to_string(req.templateid()) + " deified to level " + std::to_string(state.huaShen));
    answer(0);
}

// Puts the costume on or takes it off. fashionOn tells whether it is worn now, fashionActive
// whether it was ever put on; the item is only looked up, not taken.
void HeroGrowthFeature::PutFashion(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_PutFashion_Req req;
    if (!Read(req, frame, "hero growth: unreadable costume"))
        return;
    P::LOBBY2CLIENT_PutFashion_Ret ret;
    ret.set_heroid(req.heroid());
    State& state = m_states[{account.accountId, req.heroid()}];
    auto answer = [&](uint32_t word) {
        ret.set_ret(word);
        ret.set_flag(state.fashionOn ? 1 : 0);
        reply(GameFrame(P::LOBBY2CLIENT_PUTFASHION_RET, ret));
    };
    auto costume = m_costumes.find(req.heroid());
    if (!HeroOf(account, req.heroid()) || costume == m_costumes.end()) {
        Say("costume refused: hero " + std::to_string(req.heroid()) + " has none");
        return answer(kNoCostume);
    }
    // Only 1 puts it on; any other flag takes it off, which needs no item and is accepted even
    // when the costume was not on.
    const bool on = req.flag() == 1;
    auto held = account.character.items.find(costume->second.item);
    // Activating needs the costume item; once active the costume stays the hero's.
    if (on && !state.fashionActive && (held == account.character.items.end() || held->second == 0)) {
        Say("costume refused: item " + std::to_string(costume->second.item) + " not held");
        return answer(kShort);
    }
    state.fashionOn = on;
    // Once true it stays true: after on and off, a second on needs no item, even if the item has
    // gone since.
    state.fashionActive = state.fashionActive || on;
    Say(std::to_string(req.heroid()) + (on ? " wears" : " takes off") + " the costume");
    answer(0);
}

// Levels up a costume that is active, worn or not. PutFashion is what activates it, so a request
// there with flag 1 must have succeeded first.
void HeroGrowthFeature::UpFashion(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UpFashion_Req req;
    if (!Read(req, frame, "hero growth: unreadable costume level"))
        return;
    P::LOBBY2CLIENT_UpFashion_Ret ret;
    ret.set_hero_id(req.hero_id());
    State& state = m_states[{account.accountId, req.hero_id()}];
    auto answer = [&](uint32_t word) {
        ret.set_ret(word);
        ret.set_fashion_lv(state.fashionLv);
        reply(GameFrame(P::LOBBY2CLIENT_UP_FASHION_RET, ret));
    };
    auto costume = m_costumes.find(req.hero_id());
    if (!HeroOf(account, req.hero_id()) || costume == m_costumes.end() || !state.fashionActive) {
        Say("costume level refused: hero " + std::to_string(req.hero_id()) + " has no active costume");
        return answer(kNoCostume);
    }
    // fashionLv is the index of the next cost, so with two entries levels 0 and 1 can rise and 2
    // is the top.
    if (state.fashionLv >= costume->second.levels.size()) {
        Say("costume level refused: at the top level");
        return answer(kAtMax);
    }
    if (!ShopFeature::Pay(account, costume->second.levels[state.fashionLv], 1, reply)) {
        Say("costume level refused: cost short");
        return answer(kShort);
    }
    ++state.fashionLv;
    // A costume that was taken off is put back on by raising its level.
    state.fashionOn = true;
    Say(std::to_string(req.hero_id()) + " costume level " + std::to_string(state.fashionLv));
    answer(0);
}

// Pays from the hero's own star list, unlike the shared wings and deification steps. It works on
// the account's hero alone and makes no entry in m_states.
void HeroGrowthFeature::UpStar(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_HeroEvolution_Req req;
    if (!Read(req, frame, "hero growth: unreadable star-up"))
        return;
    P::LOBBY2CLIENT_HeroEvolution_Ret ret;
    ret.set_templateid(req.templateid());
    DevServerData::Character::Hero* hero = HeroOf(account, req.templateid());
    auto answer = [&](uint32_t word) {
        ret.set_ret(word);
        ret.set_newlevel(hero ? hero->star : 0);
        reply(GameFrame(P::LOBBY2CLIENT_HERO_EVOLUTION_RET, ret));
    };
    if (!hero) {
        Say("star-up refused: hero " + std::to_string(req.templateid()) + " not owned");
        return answer(kNoHero);
    }
    auto steps = m_stars.find(req.templateid());
    // Star 0 is refused because the index below is the star less one and would wrap. With five
    // costs, stars 1 to 5 may rise and star 6 is the top; a hero at star 3 pays entry 2.
    if (steps == m_stars.end() || hero->star == 0 || hero->star > steps->second.size()) {
        Say("star-up refused: " + std::to_string(req.templateid()) + " is at its top star");
        return answer(kAtMax);
    }
    if (!ShopFeature::Pay(account, steps->second[hero->star - 1], 1, reply)) {
        Say("star-up refused: cost short");
        return answer(kShort);
    }
    ++hero->star;
    Say(std::to_string(req.templateid()) + " rose to star " + std::to_string(hero->star));
    answer(0);
}

}  // namespace Zel::DevServer
