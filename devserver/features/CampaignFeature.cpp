/*
 * Runs the campaign on the dev server: stages in tracks, their rewards, player levels, and each
 * account's stars, chests and resets. ReadContent parses the content pack's level table; Configure
 * starts from that result and lays the data file over it, so newly read content counts only after
 * the next Configure. A fight or sweep takes two requests. Challenge checks the rules, takes the
 * stamina and notes a pending stage, then Result uses up that note, records the stars and pays out
 * exp and items. ProgressOf creates an account's progress on first use, and AddToCharInfo reports
 * it at login.
 */
#include "devserver/features/CampaignFeature.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "devserver/ContentOverrides.h"
#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// stoul stops at the first character that is no digit, so "12a" yields 12 with used = 2, and
// comparing used with the length 3 rejects it. A failed parse sets used to 0, which would match an
// empty text, hence the separate test for that. The range test matters where unsigned long has 64
// bits.
uint32_t Id(const std::string& text, const char* what) {
    size_t used = 0;
    unsigned long v = 0;
    try {
        v = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || v > 0xffffffffUL)
        throw std::runtime_error(std::string("campaign: ") + what + " \"" + text + "\" is not a number");
    return static_cast<uint32_t>(v);
}

// Negative numbers, fractions and numbers written as strings are all refused, because the json
// library stores none of them as unsigned.
uint32_t Count(const nlohmann::json& j, const char* what) {
    if (!j.is_number_unsigned())
        throw std::runtime_error(std::string("campaign: ") + what + " wants a number of 0 or more");
    return j.get<uint32_t>();
}

// The pairs keep their order from the file, and an id listed twice stays as two entries.
std::vector<std::pair<uint32_t, uint32_t>> Pairs(const nlohmann::json& j, const char* what) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    if (!j.is_array())
        throw std::runtime_error(std::string("campaign: ") + what + " wants [[id, count], ...]");
    for (const auto& p : j) {
        if (!p.is_array() || p.size() != 2)
            throw std::runtime_error(std::string("campaign: ") + what + " wants [[id, count], ...]");
        out.emplace_back(Count(p[0], what), Count(p[1], what));
    }
    return out;
}
}  // namespace

// The levels of a player level table's text: reaching level L + 1 takes the PlayerExp of level L and gives
// the TokenAddVal (stamina) and JingliAddVal (energy) of L + 1. `name` leads the errors.
std::map<uint32_t, CampaignFeature::Level> CampaignFeature::ParseLevels(const std::string& text,
                                                                        const std::string& name) {
    // Splits on plain commas with no quoting. The '\r' is dropped so that a file with Windows line
    // ends does not spoil its last column name or number. A trailing comma adds no empty cell:
    // "1,2," gives two cells.
    auto cells = [](std::string line) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> out;
        std::istringstream s(line);
        for (std::string cell; std::getline(s, cell, ',');) out.push_back(cell);
        return out;
    };
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line))
        return {};
    const std::vector<std::string> header = cells(line);
    // Columns are found by their header name, so their order in the table is free and extra
    // columns do no harm.
    auto column = [&header, &name](const char* wanted) {
        const auto at = std::find(header.begin(), header.end(), wanted);
        if (at == header.end())
            throw std::runtime_error(name + " has no column " + wanted);
        return static_cast<size_t>(at - header.begin());
    };
    const size_t lv = column("PlayerLv"), exp = column("PlayerExp"), stamina = column("TokenAddVal"),
                 energy = column("JingliAddVal");
    std::map<uint32_t, uint32_t> expToNext;
    std::map<uint32_t, Level> gains;
    // The header is row 1, so the data starts at 2. Blank lines are skipped but still counted,
    // which keeps the row number in an error equal to the line in the text.
    for (int row = 2; std::getline(in, line); ++row) {
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> c = cells(line);
        if (c.size() <= std::max({lv, exp, stamina, energy}))
            throw std::runtime_error(name + " row " + std::to_string(row) + " is too short");
        // If a level has two rows, the later one replaces the earlier in both maps.
        const uint32_t level = Id(c[lv], "player level");
        expToNext[level] = Id(c[exp], "player exp");
        // The exp stays 0 for now because it stands in the row of the level before, which may come
        // later in the text.
        gains[level] = Level{0, Id(c[stamina], "player stamina"), Id(c[energy], "player energy")};
    }
    std::map<uint32_t, Level> levels;
    // With 100 exp in row 1 and 10 stamina in row 2, level 2 becomes {100, 10, ...}. Level 0 has
    // to be excluded by name, since 0 - 1 wraps to the largest number. A level whose previous row
    // is absent or has 0 exp is left out, and GainExp then stops below it.
    for (const auto& [level, gain] : gains) {
        const auto before = expToNext.find(level - 1);
        if (level == 0 || before == expToNext.end() || before->second == 0)
            continue;
        levels[level] = Level{before->second, gain.stamina, gain.energy};
    }
    return levels;
}

// Fills only the two content maps. The levels in use are copied from them by Configure.
void CampaignFeature::ReadContent(const std::string& contentDir) {
    m_contentLevels.clear();
    m_variantContentLevels.clear();
    // An empty optional means the file could not be opened, which the callers below accept. An
    // empty file gives an empty string instead.
    auto read = [](const std::filesystem::path& path) -> std::optional<std::string> {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::filesystem::path root(contentDir);
    const std::optional<std::string> shared = read(root / "config" / "playerexp.csv");
    if (!shared)
        return;  // a pack without the table: only the data file's levels
    m_contentLevels = ParseLevels(*shared, "config/playerexp.csv");
    // Set before the variant's file is looked for, so without one the tutorial variant uses the
    // shared levels.
    m_variantContentLevels = m_contentLevels;
    // The tutorial variant's users get the variant's rows merged in, as the client does.
    const std::optional<std::string> own = read(root / "variants" / "tutorial" / "config" / "playerexp.csv");
    if (!own)
        return;
    std::string merged, error;
    // The texts are merged before parsing, not the parsed levels, because a row's exp belongs to
    // the level after it. A variant that replaces only row 4 must also change what level 5 costs.
    if (!MergeTableRows(*shared, *own, &merged, &error))
        throw std::runtime_error("variants/tutorial/config/playerexp.csv: " + error);
    m_variantContentLevels = ParseLevels(merged, "the tutorial variant's config/playerexp.csv");
}

void CampaignFeature::Configure(const nlohmann::json& data) {
    m_tracks.clear();
    m_stages.clear();
    m_startStars.clear();
    m_progress.clear();
    // Starting from fresh copies drops the overrides of an earlier Configure. It happens before
    // the early return, so the content levels work even when the data has no "campaign" key.
    m_levels = m_contentLevels;
    m_variantLevels = m_variantContentLevels;
    if (!data.contains("campaign"))
        return;
    const nlohmann::json& c = data.at("campaign");
    if (!c.is_object())
        throw std::runtime_error("campaign: wants an object");
    auto readReward = [](const nlohmann::json& r) {
        if (!r.is_object())
            throw std::runtime_error("campaign: a reward wants an object");
        Reward out;
        if (r.contains("exp"))
            out.exp = Count(r.at("exp"), "exp");
        if (r.contains("heroExp"))
            out.heroExp = Count(r.at("heroExp"), "heroExp");
        if (r.contains("coins"))
            out.coins = Pairs(r.at("coins"), "coins");
        if (r.contains("items"))
            out.items = Pairs(r.at("items"), "items");
        return out;
    };
    // The default reward has to be read before the tracks, because each stage takes its own copy
    // of m_reward when it is created.
    if (c.contains("reward"))
        m_reward = readReward(c.at("reward"));
    if (c.contains("levels")) {
        if (!c.at("levels").is_object())
            throw std::runtime_error("campaign: levels wants an object");
        for (const auto& [level, l] : c.at("levels").items()) {
            if (!l.is_object() || !l.contains("exp"))
                throw std::runtime_error("campaign: level " + level + " wants an object with exp");
            Level out;
            out.exp = Count(l.at("exp"), "exp");
            // A level that costs nothing would always pass the test in GainExp, and the player
            // would rise for free.
            if (out.exp == 0)
                throw std::runtime_error("campaign: level " + level + " needs some exp");
            if (l.contains("stamina"))
                out.stamina = Count(l.at("stamina"), "stamina");
            if (l.contains("energy"))
                out.energy = Count(l.at("energy"), "energy");
            // The key is the level reached and exp is its cost: {"2": {"exp": 100}} lifts a level
            // 1 player who holds 100 exp. The entry replaces the content level whole, so a stamina
            // or energy left out here is not taken from the table. Both maps get it, so the data
            // file also wins for the tutorial variant.
            m_levels[Id(level, "level")] = out;
            m_variantLevels[Id(level, "level")] = out;
        }
    }
    if (c.contains("tracks")) {
        if (!c.at("tracks").is_object())
            throw std::runtime_error("campaign: tracks wants an object");
        for (const auto& [track, ids] : c.at("tracks").items()) {
            const uint32_t t = Id(track, "track");
            if (!ids.is_array())
                throw std::runtime_error("campaign: track " + track + " wants a list of stage ids");
            for (const auto& id : ids) {
                const uint32_t stage = Count(id, "stage id");
                // A Stage holds one track and one index, so a stage id may appear only once across
                // all tracks.
                if (m_stages.contains(stage))
                    throw std::runtime_error("campaign: stage " + std::to_string(stage) + " listed twice");
                // The index is the track's length before the push_back, so the two lines must keep
                // this order. A track [101, 102] gives 101 index 0 and 102 index 1, and IsOpen
                // finds the previous stage through index - 1.
                m_stages[stage] = Stage{t, static_cast<int>(m_tracks[t].size()), 0, 0, m_reward};
                m_tracks[t].push_back(stage);
            }
        }
    }
    if (c.contains("stages")) {
        for (const auto& [id, s] : c.at("stages").items()) {
            // This section only adjusts stages that the tracks have already created, so it has to
            // be read after them.
            auto it = m_stages.find(Id(id, "stage id"));
            if (it == m_stages.end())
                throw std::runtime_error("campaign: stage " + id + " is in no track");
            if (!s.is_object())
                throw std::runtime_error("campaign: stage " + id + " wants an object");
            if (s.contains("enterCount"))
                it->second.enterCount = Count(s.at("enterCount"), "enterCount");
            if (s.contains("stamina"))
                it->second.stamina = Count(s.at("stamina"), "stamina");
            // Replaces the default reward as a whole; nothing is merged. A stage that sets only
            // exp does not keep the default items.
            if (s.contains("reward"))
                it->second.reward = readReward(s.at("reward"));
            if (s.contains("after")) {
                // The tracks are complete by now, so a stage may wait for one in any track, even
                // one listed later.
                it->second.after = Count(s.at("after"), "after");
                if (!m_stages.contains(it->second.after) || it->second.after == it->first)
                    throw std::runtime_error("campaign: stage " + id + " opens after an unknown stage");
            }
        }
    }
    if (c.contains("accounts")) {
        for (const auto& [uid, a] : c.at("accounts").items()) {
            if (!a.is_object() || (a.contains("stars") && !a.at("stars").is_object()))
                throw std::runtime_error("campaign: account " + uid + " wants {\"stars\": {...}}");
            // Read before the test for stars, because an account may have a boss to find and no
            // stars, and the continue below would skip it.
            if (a.contains("worldBoss")) {
                const nlohmann::json& b = a.at("worldBoss");
                if (!b.is_object() || !b.contains("index"))
                    throw std::runtime_error("campaign: account " + uid +
                                             ": worldBoss wants {\"index\": id}");
                FoundBoss& boss = m_bossToFind[uid];
                boss.index = Count(b.at("index"), "world boss id");
                if (boss.index == 0)
                    throw std::runtime_error("campaign: account " + uid + ": world boss id 0");
                if (b.contains("lv"))
                    boss.lv = Count(b.at("lv"), "world boss lv");
                // A health of 0 is raised to 1, so the boss is never announced with no health.
                if (b.contains("health"))
                    boss.health = std::max<uint32_t>(Count(b.at("health"), "world boss health"), 1);
            }
            if (!a.contains("stars"))
                continue;
            for (const auto& [id, stars] : a.at("stars").items()) {
                const uint32_t stage = Id(id, "stage id");
                const uint32_t n = Count(stars, "stars");
                if (!m_stages.contains(stage) || n > 3)
                    throw std::runtime_error("campaign: account " + uid + ": stage " + id +
                                             " unknown or stars above 3");
                // Held by uid until the account is first used, when ProgressOf copies it into the
                // live progress.
                m_startStars[uid][stage] = n;
            }
        }
    }
}

// The configured stars are applied only when the entry is created. Later calls return what the
// player has earned since, and Configure clears m_progress to start over.
CampaignFeature::Progress& CampaignFeature::ProgressOf(const DevAccount& account) {
    auto it = m_progress.find(account.uid);
    if (it != m_progress.end())
        return it->second;
    Progress& p = m_progress[account.uid];
    if (auto s = m_startStars.find(account.uid); s != m_startStars.end())
        for (const auto& [stage, stars] : s->second) p.stages[stage].stars = stars;
    return p;
}

bool CampaignFeature::IsOpen(const Progress& p, uint32_t stageId) const {
    auto it = m_stages.find(stageId);
    if (it == m_stages.end())
        return false;
    // The first stage of a track is open from the start unless it names a stage to wait for.
    if (it->second.index == 0 && it->second.after == 0)
        return true;
    // A stage named by "after" replaces the one before it in the track. When there is none, the
    // return above guarantees an index of at least 1, so index - 1 stays inside the track.
    const uint32_t before =
        it->second.after ? it->second.after : m_tracks.at(it->second.track)[it->second.index - 1];
    // Having a record is not enough, since a lost fight leaves one with 0 stars. In a track [101,
    // 102, 103], stage 103 opens once 102 has at least one star.
    auto r = p.stages.find(before);
    return r != p.stages.end() && r->second.stars > 0;
}

bool CampaignFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        case P::CLIENT2LOBBY_CHALLENGE_INSTANCE_REQ:
            Challenge(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_CHALLENGE_RESULT:
            Result(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_GET_CHAPTERREWARD_REQ:
            Chest(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_RESETEVALUATIONTIMES_REQ:
            Reset(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_ONEKEYRESETSWEEP_REQ:
            ResetAll(account, frame, reply);
            return true;
        default:
            return false;
    }
}

void CampaignFeature::FillReward(const Reward& reward, P::InstanceReward& out) {
    out.set_rewardexp(reward.exp);
    out.set_heroexp(reward.heroExp);
    for (const auto& [type, count] : reward.coins) {
        P::CoinInfo* c = out.add_coin();
        c->set_cointype(type);
        c->set_coinnum(count);
    }
    for (const auto& [id, count] : reward.items) {
        P::ItemInfo* i = out.add_opt_items();
        i->set_templateid(id);
        i->set_totalnum(count);
    }
}

void CampaignFeature::FillBattlePlayer(const DevAccount& account, P::ClientBattlePlayer& out) {
    const auto& ch = account.character;
    out.set_charid(account.accountId);
    out.set_charname(ch.name);
    out.set_charlevel(ch.level);
    out.set_photo(ch.photo);
    out.set_effect(0);
    out.set_viplevel(ch.vipLevel);
    out.set_position(0);
    out.set_isrobot(0);
    // The formation is the first heroes, as in the login bundle.
    for (size_t slot = 0; slot < ch.heroes.size() && slot < 5; ++slot) {
        P::ClientBattleHero* h = out.add_hero();
        h->set_templateid(ch.heroes[slot].templateId);
        h->set_level(ch.heroes[slot].level);
        h->set_evolutionlevel(ch.heroes[slot].star);
        h->set_forcelevel(0);
        h->set_effect(0);
        h->set_postion(static_cast<uint32_t>(slot));
    }
}

void CampaignFeature::Challenge(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ChallengeInstanceReq req;
    P::LOBBY2CLIENT_ChallengeInstanceRet ret;
    if (!Read(req, frame, "campaign: unreadable challenge"))
        return;
    Progress& p = ProgressOf(account);
    ret.set_instanceid(req.instanceid());
    Record record;
    // Looked up with find and copied, so that a refused challenge does not create an empty record,
    // which AddToCharInfo would then send at login.
    if (auto r = p.stages.find(req.instanceid()); r != p.stages.end())
        record = r->second;
    auto stage = m_stages.find(req.instanceid());
    // Zero sweep times means a real fight, which counts as one pass.
    const uint32_t passes = req.sweeptimes() == 0 ? 1 : req.sweeptimes();
    uint32_t refusal = 0;
    // The first matching refusal wins, and the unknown stage must be tested first because the
    // later tests read the stage. An enterCount of 0 sets no limit. With a limit of 3 and 2 used,
    // a sweep of 2 makes 4 and is refused. The stamina product is computed in 64 bits so that a
    // large sweep cannot wrap round to a small price.
    if (stage == m_stages.end() || !IsOpen(p, req.instanceid()))
        refusal = kLocked;
    else if (req.sweeptimes() > 0 && record.stars < 3)
        refusal = kSweepNeedsStars;
    else if (stage->second.enterCount > 0 && record.challengeTimes + passes > stage->second.enterCount)
        refusal = kTimesOver;
    else if (static_cast<uint64_t>(stage->second.stamina) * passes > account.character.stamina)
        refusal = kNoStamina;
    ret.set_ret(refusal);
    if (refusal == 0 && stage->second.stamina > 0) {
        // The subtraction cannot go below zero, since the last test above compared this same
        // product with the stamina held.
        account.character.stamina -= stage->second.stamina * passes;
        reply(BaseInfoUpdate({{P::CoinType_TiLi, account.character.stamina}}));
    }
    if (refusal == 0) {
        // One entry per pass, so a sweep of 3 lists the stage's reward three times. This only
        // announces the reward; exp and items are credited in Result. The battle player is needed
        // for a real fight only.
        for (uint32_t i = 0; i < passes; ++i) FillReward(stage->second.reward, *ret.add_rewardlist());
        if (req.sweeptimes() == 0)
            FillBattlePlayer(account, *ret.mutable_battle_player());
        // There is one pending note per account. A newly accepted challenge replaces an unfinished
        // one, while a refused challenge leaves the earlier note in place.
        p.pendingStage = req.instanceid();
        p.pendingPasses = passes;
    }
    if (event)
        event("campaign: challenge of stage " + std::to_string(req.instanceid()) +
              (refusal ? " refused (" + std::to_string(refusal) + ")" : std::string(" accepted")));
    reply(GameFrame(P::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET, ret));
}

void CampaignFeature::Result(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ChallengeResult req;
    P::LOBBY2CLIENT_ChallengeResult ret;
    if (!Read(req, frame, "campaign: unreadable challenge result"))
        return;
    Progress& p = ProgressOf(account);
    // The stage comes from the note left by Challenge and not from the request, so a result counts
    // only for the challenge that was accepted.
    const uint32_t stageId = p.pendingStage;
    ret.set_instanceid(stageId);
    // This return leaves the note untouched, so after a result with more than 3 stars the client
    // can still send a valid one for the same challenge.
    if (stageId == 0 || req.evaluation() > 3) {
        ret.set_ret(kNoChallenge);
        if (event)
            event("campaign: result without a challenge (or stars above 3) refused");
        reply(GameFrame(P::LOBBY2CLIENT_CHALLENGE_RESULT, ret));
        return;
    }
    // Clearing the note makes a second result for the same challenge a refusal, so the reward is
    // paid once.
    p.pendingStage = 0;
    // A sweep of several passes uses as many of the day's challenges.
    const uint32_t passes = std::max<uint32_t>(p.pendingPasses, 1);
    p.pendingPasses = 0;
    Record& record = p.stages[stageId];
    // A win needs at least one star as well as the flag, because a record with 0 stars counts as
    // not yet won in IsOpen.
    const bool won = req.iswin() != 0 && req.evaluation() > 0;
    if (won) {
        // The best result stays: 3 stars followed by a win with 1 remain 3. The used challenges
        // grow only on a win, so a lost fight costs stamina but no attempt.
        record.stars = std::max(record.stars, req.evaluation());
        record.challengeTimes += passes;
    } else if (record.stars == 0) {
        // Losses are counted only until the stage has its first star.
        record.fails += 1;
    }
    ret.set_ret(0);
    ret.set_iswin(won);
    ret.set_failtimes(won ? 0 : record.fails);
    ret.set_heromap_share_count(0);
    P::ClientInstanceEvaluation* e = ret.mutable_evaluation();
    e->set_instanceid(stageId);
    e->set_evaluation(record.stars);
    e->set_challengetimes(record.challengeTimes);
    e->set_resettimes(record.resetTimes);
    if (event)
        event("campaign: stage " + std::to_string(stageId) + (won ? " won with " : " lost, ") +
              std::to_string(record.stars) + " stars");
    // The boss turns up on the first won stage of an account that has one configured, and
    // bossFound then keeps it from appearing again in this progress.
    if (auto boss = m_bossToFind.find(account.uid); won && boss != m_bossToFind.end() && !p.bossFound) {
        // The first find: the rebel-army record goes from 0 to 1 before the result names the boss.
        p.bossFound = true;
        P::LOBBY2CLIENTActionRecordNtf record;
        P::ActionRecord* rebels = record.add_action();
        rebels->set_type(P::RebelArmy);
        rebels->set_value(1);
        reply(GameFrame(P::LOBBY2CLIENT_ACTION_RECORD_NTF, record));
        P::RebelArmyBoss* found = ret.mutable_boss();
        found->set_owneruserid(account.accountId);
        found->set_maxhealth(boss->second.health);
        found->set_curhealth(boss->second.health);
        found->set_createtime(static_cast<uint32_t>(NowSeconds()));
        found->set_index(boss->second.index);
        found->set_name("");
        found->set_lv(boss->second.lv);
        found->set_share(0);
        if (event)
            event("campaign: stage " + std::to_string(stageId) + " found world boss " +
                  std::to_string(boss->second.index));
    }
    reply(GameFrame(P::LOBBY2CLIENT_CHALLENGE_RESULT, ret));
    auto stage = m_stages.find(stageId);
    if (!won || stage == m_stages.end())
        return;
    // Every pass brings the stage's exp and items (the items as the server's add-things notice).
    const Reward& reward = stage->second.reward;
    // Multiplied in 64 bits and then capped: 3000000000 exp over 2 passes would be 6000000000 and
    // becomes 4294967295, where 32 bits would wrap.
    if (reward.exp > 0)
        reply(GainExp(account, static_cast<uint32_t>(std::min<uint64_t>(
                                   static_cast<uint64_t>(reward.exp) * passes, UINT32_MAX))));
    if (!reward.items.empty()) {
        // The counts are multiplied in a copy, because the reward itself belongs to the stage and
        // serves later wins too.
        std::vector<std::pair<uint32_t, uint32_t>> items = reward.items;
        for (auto& [id, count] : items)
            count =
                static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(count) * passes, UINT32_MAX));
        reply(ItemsFeature::Grant(account, items));
    }
}

// The character's exp is what has been gained within the current level, not a lifetime total. Say
// level 2 costs 100 and level 3 costs 250: a level 1 player with 80 who gains 300 has 380, pays
// 100 and then 250, and ends at level 3 with 30. The notice is returned, not sent, so the caller
// has to reply with it.
std::string CampaignFeature::GainExp(DevAccount& account, uint32_t exp) const {
    auto& ch = account.character;
    const uint32_t before = ch.level;
    // An unsigned sum smaller than one of its parts has wrapped, and the exp is then held at the
    // maximum.
    ch.exp = ch.exp + exp < ch.exp ? UINT32_MAX : ch.exp + exp;
    const std::map<uint32_t, Level>& levels = account.tutorialVariant ? m_variantLevels : m_levels;
    // The next level is looked up again after each rise, so one gain can cross several levels. At
    // a level with no entry after it the loop ends and the exp simply builds up.
    for (auto next = levels.find(ch.level + 1); next != levels.end() && ch.exp >= next->second.exp;
         next = levels.find(ch.level + 1)) {
        ch.exp -= next->second.exp;
        ch.level += 1;
        ch.stamina += next->second.stamina;
        ch.energy += next->second.energy;
    }
    if (event && ch.level != before)
        event("campaign: level " + std::to_string(before) + " -> " + std::to_string(ch.level));
    P::LOBBY2CLIENT_CharBaseInfoUpdate update;
    auto add = [&update](P::CoinType type, uint32_t value) {
        P::ClientBaseAttr* attr = update.add_attrlist();
        attr->set_attrtype(type);
        attr->set_attrval(value);
    };
    add(P::CoinType_Exp, ch.exp);
    // Level, stamina and energy change here only through a level-up, so they are sent only then.
    // The exp always goes out.
    if (ch.level != before) {
        add(P::CoinType_Level, ch.level);
        add(P::CoinType_TiLi, ch.stamina);
        add(P::CoinType_Energy, ch.energy);
    }
    return GameFrame(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, update);
}

void CampaignFeature::Chest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetChapterReward_Req req;
    P::LOBBY2CLIENT_GetChapterReward_Ret ret;
    if (!P::Decode(&req, frame.body.data(), frame.body.size()))
        return;
    Progress& p = ProgressOf(account);
    ret.set_chapterid(req.chapterid());
    ret.set_boxindex(req.boxindex());
    ret.set_copytype(req.copytype());
    ret.set_boxtype(req.boxtype());
    // The second part of the key packs two values: copytype 2 with a box type set gives 2 * 2 + 1
    // = 5. AddToCharInfo takes it apart again with / 2 and % 2, so both places must change
    // together.
    std::vector<bool>& taken = p.chests[{req.chapterid(), req.copytype() * 2 + (req.boxtype() ? 1 : 0)}];
    // The limit of 32 keeps a client's index from growing the list without bound. An index beyond
    // the current size is a box not yet taken, and the size test has to come before the element is
    // read.
    if (req.boxindex() >= 32 || (req.boxindex() < taken.size() && taken[req.boxindex()])) {
        ret.set_ret(kChestRefused);
    } else {
        // Boxes can be taken in any order. Taking box 2 first makes the list false, false, true.
        if (taken.size() <= req.boxindex())
            taken.resize(req.boxindex() + 1, false);
        taken[req.boxindex()] = true;
        ret.set_ret(0);
    }
    reply(GameFrame(P::LOBBY2CLIENT_GET_CHAPTERREWARD_RET, ret));
}

void CampaignFeature::Reset(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ResetEvaluationTimes_Req req;
    P::LOBBY2CLIENT_ResetEvaluationTimes_Ret ret;
    if (!P::Decode(&req, frame.body.data(), frame.body.size()))
        return;
    Progress& p = ProgressOf(account);
    ret.set_instanceid(req.instanceid());
    if (!m_stages.contains(req.instanceid())) {
        ret.set_ret(kLocked);
    } else {
        Record& r = p.stages[req.instanceid()];
        // A reset gives back the stage's challenges and leaves its stars alone. A known stage that
        // was never played gets its record here.
        r.resetTimes += 1;
        r.challengeTimes = 0;
        ret.set_ret(0);
        ret.set_times(r.resetTimes);
        ret.set_challengetimes(0);
    }
    reply(GameFrame(P::LOBBY2CLIENT_RESETEVALUATIONTIMES_RET, ret));
}

void CampaignFeature::ResetAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2Lobby_OneKeyResetSweep_Req req;
    P::LOBBY2CLIENT_OneKeyResetSweep_Ret ret;
    if (!P::Decode(&req, frame.body.data(), frame.body.size()))
        return;
    Progress& p = ProgressOf(account);
    ret.set_ret(0);
    for (uint32_t id : req.mapid()) {
        // Unknown stages are passed over without an error, so the reply succeeds and lists just
        // the stages that were reset.
        if (!m_stages.contains(id))
            continue;
        Record& r = p.stages[id];
        r.resetTimes += 1;
        r.challengeTimes = 0;
        P::DBEvaluation* e = ret.add_mapinfo();
        e->set_instanceid(id);
        e->set_evaluation(r.stars);
        e->set_challengetimes(0);
        e->set_resettimes(r.resetTimes);
    }
    reply(GameFrame(P::LOBBY2CLIENT_ONEKEYRESETSWEEP_RET, ret));
}

void CampaignFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    for (const auto& [type, value] : {std::pair{P::CoinType_TiLi, account.character.stamina},
                                      std::pair{P::CoinType_Energy, account.character.energy},
                                      std::pair{P::CoinType_TiLiMax, account.character.staminaMax},
                                      std::pair{P::CoinType_JingliMax, account.character.energyMax}}) {
        P::ClientBaseAttr* attr = info.add_coins();
        attr->set_attrtype(type);
        attr->set_attrval(value);
    }
    Progress& p = ProgressOf(account);
    // Stages that were only lost or reset have a record too and are sent with 0 stars.
    for (const auto& [stage, r] : p.stages) {
        P::ClientInstanceEvaluation* e = info.add_instanceevaluation();
        e->set_instanceid(stage);
        e->set_evaluation(r.stars);
        e->set_challengetimes(r.challengeTimes);
        e->set_resettimes(r.resetTimes);
    }
    // One chapter can have several chest lists, one for each kind, and they all go into a single
    // box message. The stored pointers stay valid while more boxes are added, because protobuf
    // allocates repeated messages one by one.
    std::map<uint32_t, P::DBChapterBox*> boxes;
    for (const auto& [key, taken] : p.chests) {
        const auto [chapter, kind] = key;
        P::DBChapterBox*& box = boxes[chapter];
        if (!box) {
            box = info.add_chapterbox();
            box->set_id(chapter);
        }
        const uint32_t track = kind / 2;
        // An odd kind came from a request with the box type set. It goes into the map boxes, with
        // the track as its type.
        if (kind % 2 == 1) {
            P::ChapterMapBox* m = box->add_mapbox();
            m->set_maptype(track);
            for (bool t : taken) m->add_got(t);
            continue;
        }
        // Only these four tracks have a list of their own in the message; for another track the
        // pointer is null and nothing is written. The place in the list is the box index, so
        // untaken boxes are sent as 0: false, false, true becomes 0, 0, 1.
        auto* list = track == 1    ? box->mutable_got()
                     : track == 2  ? box->mutable_elite_got()
                     : track == 13 ? box->mutable_epic_got()
                     : track == 19 ? box->mutable_legend_got()
                                   : nullptr;
        if (list)
            for (bool t : taken) list->Add(t ? 1 : 0);
    }
}

}  // namespace Zel::DevServer
