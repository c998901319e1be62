/*
 * Keeps the state of a guild raid for each account and answers the raid's requests. Configuration
 * loads chapters of four maps. An account then picks a target chapter, opens an attack on one of
 * its maps and reports the result, which wears down the stored hit points until the stage is
 * passed. Once all four stages are passed, the chapter counts as cleared and the next one becomes
 * the target. Chest and first-clear claims depend on that progress. Handlers look up the account's
 * state and chapter, change the state, then send an answer and often a fresh notice built from it.
 */
#include "devserver/features/GuildRaidFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
// Every loaded chapter has exactly this many maps, and every stage list is grown to the same size.
// That is why the code below indexes maps and stages with one shared index and no further bounds
// check.
constexpr size_t kStages = 4;
constexpr uint32_t kAttackCounter = 20;  // the counter of raid attacks

uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "guildRaid", what);
}

void AddSource(google::protobuf::RepeatedPtrField<P::ClientSource>* out, uint32_t type, uint32_t id,
               uint32_t count) {
    P::ClientSource* s = out->Add();
    s->set_sourcetype(type);
    s->set_sourceid(id);
    s->set_sourcenum(count);
}
// The attacker's side as the login bundle gave it: the first heroes form the formation.
void FillBattlePlayer(const DevAccount& account, P::ClientBattlePlayer& out) {
    const auto& ch = account.character;
    out.set_charid(account.accountId);
    out.set_charname(ch.name);
    out.set_charlevel(ch.level);
    out.set_photo(ch.photo);
    out.set_effect(0);
    out.set_viplevel(ch.vipLevel);
    out.set_position(0);
    out.set_isrobot(0);
    // At most five heroes go in, in the account's own order, and the index becomes the position. A
    // sixth hero is left out; an account with two heroes fills positions 0 and 1 only.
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
}  // namespace

void GuildRaidFeature::Configure(const nlohmann::json& data) {
    // The old chapters, all account progress and the attack limit are dropped before the section
    // is looked for, so data without "guildRaid" leaves the feature empty instead of keeping
    // earlier values.
    m_chapters.clear();
    m_raids.clear();
    m_dailyAttacks = 5;
    if (!data.contains("guildRaid"))
        return;
    const nlohmann::json& c = data.at("guildRaid");
    if (!c.is_object())
        throw std::runtime_error("guildRaid: wants an object");
    if (c.contains("dailyAttacks"))
        m_dailyAttacks = Number(c.at("dailyAttacks"), "dailyAttacks");
    // Turns a list such as [[1, 103, 500]] into one Source with type 1, id 103 and count 500. Any
    // entry that is not an array of exactly three stops the load with an exception.
    auto sources = [](const nlohmann::json& list) {
        std::vector<Source> out;
        if (!list.is_array())
            throw std::runtime_error("guildRaid: a reward list wants an array");
        for (const auto& j : list) {
            if (!j.is_array() || j.size() != 3)
                throw std::runtime_error("guildRaid: a reward wants [type, id, count]");
            out.push_back({Number(j[0], "type"), Number(j[1], "id"), Number(j[2], "count")});
        }
        return out;
    };
    // The attack limit has already been taken over here. Without chapters every chapter lookup
    // fails, so attacks and claims are refused and the login bundle gets nothing.
    if (!c.contains("chapters"))
        return;
    for (const auto& j : c.at("chapters")) {
        Chapter ch;
        ch.id = Number(j.at("id"), "chapter id");
        for (const auto& m : j.at("maps")) ch.maps.push_back(Number(m, "map"));
        // Stage indexes run up to kStages without looking at the size of this list, so a chapter
        // with three maps would be read past its end if it got through.
        if (ch.maps.size() != kStages)
            throw std::runtime_error("guildRaid: chapter " + std::to_string(ch.id) + " wants four maps");
        // JSON object keys are strings, so the map id is parsed from the key, and a key that does
        // not start with a number throws. The order of the hit points is the order of the monster
        // slots.
        if (j.contains("monsters"))
            for (const auto& [map, hps] : j.at("monsters").items()) {
                std::vector<uint32_t> slots;
                for (const auto& hp : hps) slots.push_back(Number(hp, "hit points"));
                ch.monsters[static_cast<uint32_t>(std::stoul(map))] = slots;
            }
        if (j.contains("chests"))
            ch.chests = sources(j.at("chests"));
        if (j.contains("firstClear"))
            ch.firstClear = sources(j.at("firstClear"));
        m_chapters.push_back(std::move(ch));
    }
}

// The pointer goes into m_chapters and is valid only until the next Configure. Null means the id
// is not configured, which callers must check.
const GuildRaidFeature::Chapter* GuildRaidFeature::FindChapter(uint32_t id) const {
    for (const Chapter& c : m_chapters)
        if (c.id == id)
            return &c;
    return nullptr;
}

// Creates a default Raid the first time an account is met, so callers never deal with a missing
// state. The key is the account id, so two accounts do not share progress.
GuildRaidFeature::Raid& GuildRaidFeature::StateOf(const DevAccount& account) {
    return m_raids[account.accountId];
}

// Stage lists are made on first use: an empty one grows to four untouched stages. Going through
// this method, not raid.stages directly, is what makes indexes 0 to 3 valid.
std::vector<GuildRaidFeature::Stage>& GuildRaidFeature::StagesOf(Raid& raid, const Chapter& chapter) {
    std::vector<Stage>& stages = raid.stages[chapter.id];
    if (stages.empty())
        stages.resize(kStages);
    return stages;
}

// Builds the whole map notice from the current state, so it has to be called after a change for
// the client to see that change.
std::string GuildRaidFeature::MapInfo(const DevAccount& account) {
    Raid& raid = StateOf(account);
    P::LOBBY2CLIENT_GuildMapInfo_Ntf ntf;
    ntf.set_chapter_id(raid.target);
    P::GuildChapterInfo* info = ntf.mutable_info();
    info->set_passed_chapterid(raid.passed);
    info->set_chapter_back(raid.back);
    // Today's chapters: the cleared ones and the target.
    for (const Chapter& chapter : m_chapters) {
        // A chapter is left out only if it lies beyond both marks. With target 2 and passed 3,
        // chapters 1 to 3 are listed; with target 3 and passed 2 the list is the same, as the
        // target itself counts.
        if (chapter.id > raid.target && chapter.id > raid.passed)
            continue;
        P::GuildChapterMap* record = info->add_chapter_item();
        record->set_chapter_id(chapter.id);
        record->set_self_attacked(raid.attacked);
        std::vector<Stage>& stages = StagesOf(raid, chapter);
        for (size_t i = 0; i < kStages; ++i) {
            const Stage& stage = stages[i];
            P::GuildNewMapInfo* map = record->add_map_item();
            map->set_map_id(chapter.maps[i]);
            map->set_pass_time(stage.passed ? 1 : 0);
            map->set_pass_name(stage.finisher);
            // The hit points stay empty until a first result is stored, so an untouched stage is
            // sent without monsters.
            for (size_t slot = 0; slot < stage.hp.size(); ++slot) {
                P::GuildMapMonster* m = map->add_monster();
                m->set_monster_id(static_cast<uint32_t>(slot));
                m->set_hp_per(stage.hp[slot]);
            }
        }
    }
    return GameFrame(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, ntf);
}

// Lists claims already made, each marked as got. Type 3 carries the stage value that Prize
// computes, type 7 the chapter id of a first clear.
std::string GuildRaidFeature::PrizeInfo(const Raid& raid) const {
    P::LOBBY2CLIENT_PrizeInfoNtf ntf;
    for (int32_t value : raid.prizes) {
        P::PrizeInfo* p = ntf.add_item();
        p->set_type(3);
        p->set_got(1);
        p->set_value(value);
    }
    for (uint32_t chapter : raid.firstClears) {
        P::PrizeInfo* p = ntf.add_item();
        p->set_type(7);
        p->set_got(1);
        p->set_value(static_cast<int32_t>(chapter));
    }
    return GameFrame(P::LOBBY2CLIENT_PRIZEINFO_NTF, ntf);
}

// An unknown chapter gives an answer with its id and no items.
std::string GuildRaidFeature::RewardList(const DevAccount& account, uint32_t chapterId) {
    Raid& raid = StateOf(account);
    P::LOBBY2CLIENT_GetGuildMapRewardList_Ret ret;
    ret.set_chapter_id(chapterId);
    if (const Chapter* chapter = FindChapter(chapterId)) {
        std::vector<Stage>& stages = StagesOf(raid, *chapter);
        for (size_t i = 0; i < kStages; ++i) {
            P::GuildMapReward* reward = ret.add_item();
            reward->set_map_id(chapter->maps[i]);
            for (size_t k = 0; k < chapter->chests.size(); ++k) {
                P::GuildMapItem* item = reward->add_item();
                // The stage's chest list is sized only at the first claim, so it may be shorter
                // than the configured one. An item is added for unopened chests too and left
                // blank, which keeps an item's position equal to its chest index.
                const Chest* chest = k < stages[i].chests.size() ? &stages[i].chests[k] : nullptr;
                if (chest && !chest->name.empty()) {
                    item->set_charid(chest->charId);
                    item->set_name(chest->name);
                    item->set_photo(account.character.photo);
                    const Source& s = chapter->chests[k];
                    P::ClientSource* source = item->mutable_source();
                    source->set_sourcetype(s.type);
                    source->set_sourceid(s.id);
                    source->set_sourcenum(s.count);
                }
            }
        }
    }
    return GameFrame(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET, ret);
}

void GuildRaidFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    if (m_chapters.empty())
        return;
    reply(MapInfo(account));
    reply(PrizeInfo(StateOf(account)));
}

// OnRequest checks at compile time that no command id appears here twice; a new request needs its
// row in this table to reach its handler.
constexpr DevRoute<GuildRaidFeature> GuildRaidFeature::kRoutes[] = {
    {P::CLIENT2LOBBY_SELECTGUILDCHAPTER_REQ, &GuildRaidFeature::SelectChapter},
    {P::CLIENT2LOBBY_ATTACKGUILDMAP_REQ, &GuildRaidFeature::Attack},
    {P::CLIENT2LOBBY_ATTACKGUILDMAPRESULT_REQ, &GuildRaidFeature::AttackResult},
    {P::CLIENT2LOBBY_GETGUILDMAPREWARDLIST_REQ, &GuildRaidFeature::Rewards},
    {P::CLIENT2LOBBY_RESETGUILDMAPTYPE_REQ, &GuildRaidFeature::ResetChapter},
    {P::CLIENT2LOBBY_GET_PRIZE_REQ, &GuildRaidFeature::Prize},
};

bool GuildRaidFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    static_assert(DistinctIds(kRoutes), "a command id stands twice in the table");
    return Answer(*this, kRoutes, account, frame, reply);
}

// With passed at 2, chapters up to 3 can be chosen and 4 is refused. A refusal leaves the target
// as it was and sends no map notice.
bool GuildRaidFeature::SelectChapter(DevAccount& account, const FrameServer::Frame& frame,
                                     const Reply& reply) {
    Raid& raid = StateOf(account);
    P::CLIENT2LOBBY_SelectGuildChapter_Req req;
    if (!Read(req, frame, "guild raid: unreadable chapter choice"))
        return true;
    P::LOBBY2CLIENT_SelectGuildChapter_Ret ret;
    const Chapter* chapter = FindChapter(req.chapterid());
    // Only a chapter already cleared or the next one can become the target.
    const bool allowed = chapter && req.chapterid() <= raid.passed + 1;
    ret.set_ret(allowed ? 0 : kNotTheTarget);
    if (allowed)
        raid.target = req.chapterid();
    reply(GameFrame(P::LOBBY2CLIENT_SELECTGUILDCHAPTER_RET, ret));
    if (allowed)
        reply(MapInfo(account));
    return true;
}

bool GuildRaidFeature::Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    Raid& raid = StateOf(account);
    P::CLIENT2LOBBY_AttackGuildMap_Req req;
    if (!Read(req, frame, "guild raid: unreadable attack"))
        return true;
    P::LOBBY2CLIENT_AttackGuildMap_Ret ret;
    ret.set_map_id(req.mapid());
    const Chapter* chapter = FindChapter(raid.target);
    // Without a chapter the iterator is only a placeholder. The test below checks the chapter
    // first, so it is never compared or used.
    auto at = chapter ? std::find(chapter->maps.begin(), chapter->maps.end(), req.mapid())
                      : std::vector<uint32_t>::const_iterator();
    if (!chapter || at == chapter->maps.end()) {
        ret.set_ret(kNotTheTarget);
        ret.set_attacked_times(raid.attacks);
    } else if (raid.attacks >= m_dailyAttacks) {
        ret.set_ret(kNoAttacksLeft);
        ret.set_attacked_times(raid.attacks);
    } else {
        // The position in the map list is the stage index: with maps 11, 12, 13, 14 a request for
        // 13 gives stage 2.
        const Stage& stage = StagesOf(raid, *chapter)[static_cast<size_t>(at - chapter->maps.begin())];
        // The attack is counted when it starts, so one without a result is still used up. Starting
        // another replaces attackingMap, after which a result for the earlier map is refused.
        ++raid.attacks;
        raid.attackingMap = req.mapid();
        ret.set_ret(0);
        ret.set_attacked_times(raid.attacks);
        for (size_t slot = 0; slot < stage.hp.size(); ++slot) {
            P::GuildMapMonster* m = ret.add_monster();
            m->set_monster_id(static_cast<uint32_t>(slot));
            m->set_hp_per(stage.hp[slot]);
        }
        FillBattlePlayer(account, *ret.mutable_battle_player());
        if (event)
            event("guild raid: attack " + std::to_string(raid.attacks) + " on map " +
                  std::to_string(req.mapid()));
    }
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKGUILDMAP_RET, ret));
    // Sent after refusals as well, so the client's counter matches the stored one either way.
    reply(RefreshTimesNotice(kAttackCounter, raid.attacks));
    return true;
}

bool GuildRaidFeature::AttackResult(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    Raid& raid = StateOf(account);
    P::CLIENT2LOBBY_AttackGuildMapResult_Req req;
    if (!Read(req, frame, "guild raid: unreadable result"))
        return true;
    P::LOBBY2CLIENT_AttackGuildMapResult_Ret ret;
    const Chapter* chapter = FindChapter(raid.target);
    auto at = chapter ? std::find(chapter->maps.begin(), chapter->maps.end(), req.mapid())
                      : std::vector<uint32_t>::const_iterator();
    // A result is taken only for the map just attacked, with one record per formation slot.
    if (!chapter || at == chapter->maps.end() || req.mapid() != raid.attackingMap) {
        ret.set_ret(kNotAttacked);
        reply(GameFrame(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET, ret));
        return true;
    }
    // This refusal comes before attackingMap is cleared, so a result with six records can still
    // follow for the same attack.
    if (req.monster_size() != 6) {
        ret.set_ret(kWrongMonsters);
        reply(GameFrame(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET, ret));
        return true;
    }
    // Zero marks that no attack is open, so a repeated result for the same attack is refused.
    raid.attackingMap = 0;
    raid.attacked = true;
    std::vector<Stage>& stages = StagesOf(raid, *chapter);
    const size_t index = static_cast<size_t>(at - chapter->maps.begin());
    Stage& stage = stages[index];
    // A map without configured monsters yields an empty list. The loop then finds nothing alive,
    // and the stage passes whatever the report says.
    const auto& full =
        chapter->monsters.count(req.mapid()) ? chapter->monsters.at(req.mapid()) : std::vector<uint32_t>();
    std::vector<uint32_t> left(full.size(), 0);
    bool alive = false;
    for (size_t slot = 0; slot < full.size(); ++slot) {
        // Empty hit points mean nobody has hurt the stage yet, so the configured values are the
        // start. With 1000 and 800 configured and 400 and 900 reported, 400 and 800 are left, and
        // the next fight begins from those.
        const uint32_t before = stage.hp.empty() ? full[slot] : stage.hp[slot];
        const uint32_t reported = req.monster(static_cast<int>(std::min<size_t>(slot, 5))).hp_per();
        // A fight takes hit points; a report of more than there were is not believed.
        left[slot] = std::min(before, reported);
        alive = alive || left[slot] > 0;
    }
    stage.hp = left;
    // A reported win clears the stage even if some hit points remain, so they are set to zero to
    // agree with the passed mark.
    if (!alive || req.iswin()) {
        stage.passed = true;
        stage.finisher = account.character.name;
        std::fill(stage.hp.begin(), stage.hp.end(), 0u);
    }
    const bool chapterDone =
        std::all_of(stages.begin(), stages.end(), [](const Stage& s) { return s.passed; });
    if (chapterDone) {
        // The maximum keeps progress from falling when an earlier chapter is fought again. After
        // the last configured chapter the target stays where it is.
        raid.passed = std::max(raid.passed, chapter->id);
        if (FindChapter(chapter->id + 1))
            raid.target = chapter->id + 1;
    }
    ret.set_ret(0);
    if (stage.passed)
        AddSource(ret.mutable_sources(), 1, 109, 30);
    reply(GameFrame(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET, ret));
    reply(MapInfo(account));
    return true;
}

bool GuildRaidFeature::Rewards(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_GetGuildMapRewardList_Req req;
    if (!Read(req, frame, "guild raid: unreadable chest list request"))
        return true;
    reply(RewardList(account, req.chapterid()));
    return true;
}

bool GuildRaidFeature::ResetChapter(DevAccount& account, const FrameServer::Frame& frame,
                                    const Reply& reply) {
    Raid& raid = StateOf(account);
    P::CLIENT2LOBBY_ResetGuildMapType_Req req;
    if (!Read(req, frame, "guild raid: unreadable reset choice"))
        return true;
    // Only stored and echoed here; the next map notice carries it as well.
    raid.back = req.chapter_back();
    P::LOBBY2CLIENT_ResetGuildMapType_Ret ret;
    ret.set_ret(0);
    ret.set_chapter_back(raid.back);
    reply(GameFrame(P::LOBBY2CLIENT_RESETGUILDMAPTYPE_RET, ret));
    return true;
}

bool GuildRaidFeature::Prize(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    Raid& raid = StateOf(account);
    P::CLIENT2LOBBYGetPrizeReq req;
    if (!Read(req, frame, "guild raid: unreadable prize claim"))
        return true;
    // Returning false leaves other kinds of prize claim unanswered by this feature.
    if (req.choose() != P::ePrizeGet_GuildMapReward && req.choose() != P::ePrizeGet_GuildCopyPassReward)
        return false;
    P::LOBBY2CLIENTGetPrizeRet ret;
    ret.set_choose(req.choose());
    ret.set_para(req.para());
    const Chapter* chapter = FindChapter(req.para());
    if (!chapter) {
        ret.set_ret(kNotTheTarget);
    } else if (req.choose() == P::ePrizeGet_GuildCopyPassReward) {
        const bool taken = std::count(raid.firstClears.begin(), raid.firstClears.end(), chapter->id) > 0;
        // A chapter not yet cleared and a reward already taken get the same refusal word.
        ret.set_ret(req.para() > raid.passed || taken ? kChestTaken : 0);
        if (ret.ret() == 0) {
            raid.firstClears.push_back(chapter->id);
            for (const Source& s : chapter->firstClear)
                AddSource(ret.mutable_sources(), s.type, s.id, s.count);
        }
    } else {
        // Stage and chest count from 1 in the request. A 0 is turned into an index just past the
        // end, so the range check below refuses it instead of 0 - 1 being used as an index.
        const size_t stageIndex = req.para2() >= 1 ? req.para2() - 1 : kStages;
        const size_t chestIndex = req.para3() >= 1 ? req.para3() - 1 : chapter->chests.size();
        // One value stands for a stage, not for a chest: chapter 2, stage 3 gives 203. Once it is
        // in the prizes, every other chest of that stage is refused too, so an account opens one
        // chest per stage.
        const int32_t value = static_cast<int32_t>(chapter->id * 100 + req.para2());
        std::vector<Stage>& stages = StagesOf(raid, *chapter);
        if (stageIndex >= kStages || chestIndex >= chapter->chests.size()) {
            ret.set_ret(kChestTaken);
        } else if (!stages[stageIndex].passed) {
            ret.set_ret(kStageNotPassed);
        } else if (std::count(raid.prizes.begin(), raid.prizes.end(), value) > 0) {
            ret.set_ret(kChestTaken);
        } else {
            auto& chests = stages[stageIndex].chests;
            if (chests.size() < chapter->chests.size())
                chests.resize(chapter->chests.size());
            if (!chests[chestIndex].name.empty()) {
                ret.set_ret(kChestTaken);
            } else {
                // The name marks the chest as opened for RewardList, while the value stored next
                // blocks further claims on the stage. Both must be written together.
                chests[chestIndex] = {account.accountId, account.character.name};
                raid.prizes.push_back(value);
                const Source& s = chapter->chests[chestIndex];
                AddSource(ret.mutable_sources(), s.type, s.id, s.count);
                ret.set_ret(0);
            }
        }
    }
    // The updated claim list goes out before the answer, and only when something was granted.
    if (ret.ret() == 0)
        reply(PrizeInfo(raid));
    reply(GameFrame(P::LOBBY2CLIENT_GET_PRIZE_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
