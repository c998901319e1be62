/*
 * Spends experience items and gold to level heroes, and gold alone to strengthen them. Configure
 * loads the tables, and OnRequest hands the two request kinds to UseExpItem and Force, which both
 * check everything first, then change the account, then answer. Level, gold and items live in the
 * account's character, while experience and strengthen level live in m_states by account and hero.
 * AddToCharInfo copies those two into the login record, so the client gets them back at the next
 * login.
 */
#include "devserver/features/HeroFeature.h"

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
constexpr uint32_t kItem = 2, kGold = 103;

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "hero", what);
}
}  // namespace

// Empties the tables before reading, so a second call keeps nothing of the earlier data, and a
// missing "hero" key leaves no items and no steps. m_states is not touched, so heroes keep their
// progress.
void HeroFeature::Configure(const nlohmann::json& data) {
    m_expItems.clear();
    m_cashRate = 0;
    m_levelExp.clear();
    m_levelCap = 0;
    m_steps.clear();
    m_variantSteps.clear();
    if (!data.contains("hero"))
        return;
    const nlohmann::json& c = data.at("hero");
    if (!c.is_object())
        throw std::runtime_error("hero: wants an object");
    // Read through named references: the key lists may be absent.
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json& items = c.contains("expItems") ? c.at("expItems") : none;
    // An empty list or null passes as no entries; the loop below then runs zero times, so
    // it.key(), which works only on objects, is not reached.
    if (!items.is_object() && !items.empty())
        throw std::runtime_error("hero: expItems wants an object");
    for (auto it = items.begin(); it != items.end(); ++it)
        m_expItems[DataKey(it.key(), "hero", "expItems item id")] = Number(it.value(), "item experience");
    if (c.contains("cashRate"))
        m_cashRate = Number(c.at("cashRate"), "cashRate");
    const nlohmann::json& levels = c.contains("levelExp") ? c.at("levelExp") : none;
    if (!levels.is_object() && !levels.empty())
        throw std::runtime_error("hero: levelExp wants an object");
    for (auto it = levels.begin(); it != levels.end(); ++it) {
        const uint32_t need = Number(it.value(), "levelExp");
        if (need == 0)
            throw std::runtime_error("hero: a levelExp entry of 0 would never stop levelling");
        m_levelExp[DataKey(it.key(), "hero", "levelExp star")] = need;
    }
    if (c.contains("levelCap"))
        m_levelCap = Number(c.at("levelCap"), "levelCap");
    // Position in the list carries the meaning: entry 0 is the step from strengthen level 0 to 1,
    // so entries stay in file order.
    auto readSteps = [&c](const char* key, std::vector<Step>& out) {
        const nlohmann::json& steps = c.contains(key) ? c.at(key) : none;
        if (!steps.is_array() && !steps.empty())
            throw std::runtime_error(std::string("hero: ") + key + " wants a list");
        for (const nlohmann::json& st : steps) {
            if (!st.is_object() || !st.contains("heroLevel") || !st.contains("gold"))
                throw std::runtime_error(std::string("hero: a step of ") + key + " wants heroLevel and gold");
            out.push_back({Number(st.at("heroLevel"), "heroLevel"), Number(st.at("gold"), "gold")});
        }
    };
    readSteps("strengthen", m_steps);
    readSteps("variantStrengthen", m_variantSteps);
}

bool HeroFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_USE_EXPITEM_REQ:
            UseExpItem(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_HERO_FORCE_REQ:
            Force(account, frame, reply);
            return true;
        default:
            return false;
    }
}

// Overwrites the two fields only for heroes that have an entry in m_states; the others keep what
// the record already held.
void HeroFeature::AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) {
    for (P::ClientHeroInfo& hero : *info.mutable_herobag()) {
        auto it = m_states.find({account.accountId, hero.templateid()});
        if (it == m_states.end())
            continue;
        hero.set_exp(it->second.exp);
        hero.set_forcelevel(it->second.strengthen);
    }
}

uint32_t HeroFeature::ExpOf(const DevAccount& account, uint32_t heroId) const {
    auto it = m_states.find({account.accountId, heroId});
    return it == m_states.end() ? 0 : it->second.exp;
}

uint32_t HeroFeature::StrengthenOf(const DevAccount& account, uint32_t heroId) const {
    auto it = m_states.find({account.accountId, heroId});
    return it == m_states.end() ? 0 : it->second.strengthen;
}

// Multiplies in 64 bits and clamps, since a large entry times the level can pass 32 bits. Level 0
// counts as level 1, so the need is not 0 there. With an entry of 50 for the star, level 4 needs
// 200; a star with no entry needs 400.
uint32_t HeroFeature::NeedAt(uint32_t level, uint32_t star) const {
    auto it = m_levelExp.find(star);
    const uint64_t need =
        static_cast<uint64_t>(it == m_levelExp.end() ? 100 : it->second) * std::max(level, 1u);
    return static_cast<uint32_t>(std::min<uint64_t>(need, UINT32_MAX));
}

// A configured cap of 0 means none was set; a player of level 12 then has heroes capped at 120.
uint32_t HeroFeature::CapOf(const DevAccount& account) const {
    return m_levelCap != 0 ? m_levelCap : account.character.level * 10;
}

// Sums the request's items, checks holdings and gold against the sums, then takes both and runs
// the level loop. An unreadable body ends it with no answer frame from here.
void HeroFeature::UseExpItem(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UseExpItem_Req req;
    if (!Read(req, frame, "hero: unreadable experience use"))
        return;
    P::LOBBY2CLIENT_UseExpItemRet ret;
    ret.set_heroid(req.herotemplateid());
    auto& heroes = account.character.heroes;
    auto hero = std::find_if(heroes.begin(), heroes.end(),
                             [&](const auto& h) { return h.templateId == req.herotemplateid(); });
    // Creates a zero entry on a hero's first request, even one that is then refused. The reference
    // stays valid because map entries do not move.
    HeroState& state = m_states[{account.accountId, req.herotemplateid()}];
    auto refuse = [&](uint32_t word, const std::string& why) {
        ret.set_ret(word);
        ret.set_newlevel(hero == heroes.end() ? 0 : hero->level);
        ret.set_newexp(state.exp);
        if (event)
            event("hero: experience refused: " + why);
        reply(GameFrame(P::LOBBY2CLIENT_USE_EXPITEM_RET, ret));
    };
    if (hero == heroes.end())
        return refuse(kNoHero, "hero " + std::to_string(req.herotemplateid()) + " not owned");
    const uint32_t cap = CapOf(account);
    if (hero->level >= cap)
        return refuse(kAtCap, "at the level cap");
    // Checked in full before anything changes: a refusal leaves items, gold and hero as they were.
    uint64_t gained = 0;
    // Adds up repeated entries of one item, so that two entries of 3 are checked against the held
    // count as 6, not as 3 twice.
    std::map<uint32_t, uint64_t> take;
    for (const P::ClientSource& s : req.sources()) {
        auto exp = m_expItems.find(s.sourceid());
        if (s.sourcetype() != kItem || exp == m_expItems.end() || s.sourcenum() == 0)
            return refuse(kNoItem, "item " + std::to_string(s.sourceid()) + " gives no experience");
        take[s.sourceid()] += s.sourcenum();
        gained += static_cast<uint64_t>(exp->second) * s.sourcenum();
    }
    if (take.empty())
        return refuse(kNoItem, "nothing to feed");
    for (const auto& [id, count] : take) {
        auto held = account.character.items.find(id);
        if (held == account.character.items.end() || held->second < count)
            return refuse(kNoItem, "item " + std::to_string(id) + " short");
    }
    // Gold is charged on the experience gained, not per item: 700 experience at a rate of 2 costs
    // 1400.
    const uint64_t gold = gained * m_cashRate;
    if (gold > account.character.gold)
        return refuse(kNoGold, "gold short");

    P::LOBBY2CLIENT_ReduceThings taken;
    for (const auto& [id, count] : take) {
        // The checks above found this item with at least count held, so the lookup succeeds and
        // the subtraction cannot go below zero.
        auto held = account.character.items.find(id);
        held->second -= static_cast<uint32_t>(count);
        P::ItemInfo* left = taken.add_items();
        left->set_templateid(id);
        left->set_totalnum(held->second);
        // Must follow the lines that read held, which is invalid after the erase; the record
        // already carries the total of 0.
        if (held->second == 0)
            account.character.items.erase(held);
    }
    account.character.gold -= static_cast<uint32_t>(gold);
    uint64_t exp = state.exp + gained;
    // At 100 per level, a hero of level 1 with 50 stored and 900 gained has 950: levels 1, 2 and 3
    // take 100, 200 and 300, leaving 350 at level 4, which needs 400. If the cap stops the loop
    // first, the rest stays as stored experience.
    while (hero->level < cap && exp >= NeedAt(hero->level, hero->star)) {
        exp -= NeedAt(hero->level, hero->star);
        ++hero->level;
    }
    state.exp = static_cast<uint32_t>(std::min<uint64_t>(exp, UINT32_MAX));
    reply(GameFrame(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, taken));
    if (gold != 0)
        reply(BaseInfoUpdate({{kGold, account.character.gold}}));
    ret.set_ret(0);
    ret.set_newlevel(hero->level);
    ret.set_newexp(state.exp);
    if (event)
        event("hero: " + std::to_string(hero->templateId) + " fed " + std::to_string(gained) +
              " experience: level " + std::to_string(hero->level) + ", experience " +
              std::to_string(state.exp));
    reply(GameFrame(P::LOBBY2CLIENT_USE_EXPITEM_RET, ret));
}

// Raises the strengthen level by one step per request; the present level is the index of the step
// to pay.
void HeroFeature::Force(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_HeroForce_Req req;
    if (!Read(req, frame, "hero: unreadable strengthen"))
        return;
    P::LOBBY2CLIENT_HeroForce_Ret ret;
    ret.set_templateid(req.templateid());
    auto& heroes = account.character.heroes;
    auto hero = std::find_if(heroes.begin(), heroes.end(),
                             [&](const auto& h) { return h.templateId == req.templateid(); });
    HeroState& state = m_states[{account.accountId, req.templateid()}];
    // Set early so that a refusal also reports the level, unchanged.
    ret.set_newlevel(state.strengthen);
    auto refuse = [&](uint32_t word, const std::string& why) {
        ret.set_ret(word);
        if (event)
            event("hero: strengthen refused: " + why);
        reply(GameFrame(P::LOBBY2CLIENT_HERO_FORCE_RET, ret));
    };
    if (hero == heroes.end())
        return refuse(kNoHero, "hero " + std::to_string(req.templateid()) + " not owned");
    // The tutorial variant's users strengthen by the variant's own steps where the data gives them.
    const std::vector<Step>& steps =
        account.tutorialVariant && !m_variantSteps.empty() ? m_variantSteps : m_steps;
    // With three steps, levels 0 to 2 may go on and level 3 is refused. This also covers an empty
    // list and keeps the index below in range.
    if (state.strengthen >= steps.size())
        return refuse(kStrengthenMax, "at the last step");
    const Step& step = steps[state.strengthen];
    if (hero->level < step.heroLevel)
        return refuse(kLevelShort, "hero level short");
    if (account.character.gold < step.gold)
        return refuse(kNoGold, "gold short");
    account.character.gold -= step.gold;
    ++state.strengthen;
    if (step.gold != 0)
        reply(BaseInfoUpdate({{kGold, account.character.gold}}));
    ret.set_ret(0);
    ret.set_newlevel(state.strengthen);
    if (event)
        event("hero: " + std::to_string(hero->templateId) + " strengthened to " +
              std::to_string(state.strengthen));
    reply(GameFrame(P::LOBBY2CLIENT_HERO_FORCE_RET, ret));
}

}  // namespace Zel::DevServer
