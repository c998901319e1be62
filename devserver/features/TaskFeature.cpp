/*
 * Answers task claims, buy-outs, score chests, title changes and profile edits from state held in
 * memory for each account. Configure parses the templates; StateOf copies them for an account on
 * first use, and from then on the handlers change that copy. Gold, diamonds, name, portrait and
 * nationality are written to the DevAccount itself, while score, claims, worn title and counters
 * stay in the copy. OnRequest picks a handler by frame id and returns false for frames it leaves
 * to others. Balance and progress notices go out before the reply to the request that caused them.
 */
#include "devserver/features/TaskFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "tasks", what);
}
// The message's targetvalue carries the progress, not the goal; the goal only decides the complete
// flag. With target 5, a count of 3 gives complete 0 and a count of 5 gives 1.
void FillQuest(P::ClientQuest* out, uint32_t id, uint32_t count, uint32_t target, bool show, bool got) {
    out->set_questid(id);
    out->set_complete(count >= target ? 1 : 0);
    out->set_targetvalue(count);
    out->set_isshow(show ? 1 : 0);
    out->set_isget(got ? 1 : 0);
    out->set_completetime(0);
}
}  // namespace

// Only the id is required. A missing id or an entry that is no object throws, which ends
// Configure.
TaskFeature::Quest TaskFeature::ReadQuest(const nlohmann::json& q) {
    if (!q.is_object() || !q.contains("id"))
        throw std::runtime_error("tasks: a quest wants an object with an id");
    Quest quest;
    quest.id = Number(q.at("id"), "quest id");
    // The key serves both as the lookup and as the label handed to the number reader.
    auto opt = [&q](const char* key, uint32_t fallback) {
        return q.contains(key) ? Number(q.at(key), key) : fallback;
    };
    // An entry with nothing but an id becomes a shown, unclaimed task with target 1 and count 0.
    // Its finishCost of 0 makes Finish refuse it.
    quest.target = opt("target", 1);
    quest.count = opt("count", 0);
    quest.gold = opt("gold", 0);
    quest.points = opt("points", 0);
    quest.finishCost = opt("finishCost", 0);
    quest.got = opt("got", 0) != 0;
    quest.show = opt("show", 1) != 0;
    quest.followsLevel = opt("level", 0) != 0;
    return quest;
}

void TaskFeature::Configure(const nlohmann::json& data) {
    // The reset comes before the early return, so data without "tasks" leaves the feature empty.
    // The states must go together with the templates: chestsGot is sized from m_chests, and old
    // copies would no longer fit a new list. It also means a new configuration drops the players'
    // progress.
    m_score = 0;
    m_chests.clear();
    m_quests.clear();
    m_variantQuests.clear();
    m_titles.clear();
    m_wear = 0;
    m_states.clear();
    if (!data.is_object() || !data.contains("tasks"))
        return;
    const nlohmann::json& c = data.at("tasks");
    if (!c.is_object())
        throw std::runtime_error("tasks: wants an object");
    if (c.contains("score"))
        m_score = Number(c.at("score"), "score");
    // The order matters: a chest's index selects its flag in chestsGot, and index + 1 is the
    // number sent to the client.
    for (const nlohmann::json& s : c.value("chests", nlohmann::json::array()))
        m_chests.push_back(Number(s, "chests"));
    for (const nlohmann::json& q : c.value("quests", nlohmann::json::array()))
        m_quests.push_back(ReadQuest(q));
    // The tutorial variant's users have its own quests instead: the other clients have no rows for them, and
    // the shared ones would lead the variant's task shortcut away from its stages.
    if (data.contains("tutorialVariantCharacter") && data.at("tutorialVariantCharacter").is_object())
        for (const nlohmann::json& q :
             data.at("tutorialVariantCharacter").value("quests", nlohmann::json::array()))
            m_variantQuests.push_back(ReadQuest(q));
    for (const nlohmann::json& t : c.value("titles", nlohmann::json::array()))
        m_titles.push_back(Number(t, "titles"));
    if (c.contains("wear"))
        m_wear = Number(c.at("wear"), "wear");
}

// Creates the account's state on first access and returns the same one afterwards. The reference
// stays valid while other accounts are added, since std::map doesn't move its nodes; only the
// clear in Configure ends it.
TaskFeature::State& TaskFeature::StateOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added) {
        // The variant flag is looked at only here, when the state is created. Changing it on the
        // account later doesn't swap the tasks.
        it->second.quests = account.tutorialVariant ? m_variantQuests : m_quests;
        it->second.score = m_score;
        // One flag for each configured chest, at the same index as in m_chests.
        it->second.chestsGot.assign(m_chests.size(), false);
        it->second.titles = m_titles;
        it->second.wear = m_wear;
        // A task that follows the level ignores its configured count. With target 20, level 12
        // gives 12 and level 30 gives 20, so the progress never exceeds the goal.
        for (Quest& q : it->second.quests)
            if (q.followsLevel)
                q.count = std::min(account.character.level, q.target);
    }
    return it->second;
}

// Returns null for an unknown id. The pointer leads into the state's vector, which isn't resized
// once StateOf has filled it.
TaskFeature::Quest* TaskFeature::Find(State& state, uint32_t id) {
    auto it =
        std::find_if(state.quests.begin(), state.quests.end(), [id](const Quest& q) { return q.id == id; });
    return it == state.quests.end() ? nullptr : &*it;
}

// May be the first call for an account, in which case StateOf builds its state here.
void TaskFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    State& state = StateOf(account);
    for (const Quest& q : state.quests) FillQuest(info.add_quests(), q.id, q.count, q.target, q.show, q.got);
    for (uint32_t t : state.titles) info.add_activetitleid(t);
    info.set_weartitleid(state.wear);
    // The task score travels as one more coin entry, under the same coin type that Commit uses
    // when it sends the new total.
    P::ClientBaseAttr* score = info.add_coins();
    score->set_attrtype(P::CoinType_TaskScore);
    score->set_attrval(state.score);
}

void TaskFeature::OnLevelChanged(DevAccount& account, const Reply& reply) {
    for (Quest& q : StateOf(account).quests) {
        // Comparing the capped value keeps finished tasks quiet: with target 20, a rise from level
        // 20 to 21 still gives 20 and sends nothing.
        const uint32_t count = std::min(account.character.level, q.target);
        if (!q.followsLevel || q.count == count)
            continue;
        q.count = count;
        P::LOBBY2CLIENT_QuestObj progress;
        FillQuest(progress.mutable_quest(), q.id, q.count, q.target, q.show, q.got);
        reply(GameFrame(P::LOBBY2CLIENT_QUEST_OBJ_NTF, progress));
    }
}

bool TaskFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    switch (frame.id) {
        // Claims are shared between features, so the id is looked up before anything is answered.
        // The lookup is also what Commit relies on, as it dereferences Find's result without a
        // test.
        case P::CLIENT2LOBBY_COMMIT_QUEST_REQ: {
            P::CLIENT2LOBBY_CommitQuestReq req;
            if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()) ||
                !Find(StateOf(account), req.questid()))
                return false;  // another feature's task
            Commit(account, req.questid(), reply);
            return true;
        }
        // Unlike a claim, an unknown task id isn't passed on here; Finish answers it with
        // kNotDone.
        case P::CLIENT2LOBBY_TASK_COMPLETE_REQ: {
            P::CLIENT2LOBBY_TaskComplete_Req req;
            if (!Read(req, frame, "tasks: unreadable finish-at-once"))
                return true;
            Finish(account, req.taskid(), reply);
            return true;
        }
        // Chest returns its own verdict because one command id covers several kinds of prize.
        case P::CLIENT2LOBBY_GET_PRIZE_REQ:
            return Chest(account, frame, reply);
        case P::CLIENT2LOBBY_UPDATETITLE_REQ:
            Title(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_CHANGENAME_REQ:
            Rename(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_CHANGEPHOTO_REQ:
            Photo(account, frame, reply);
            return true;
        case P::CLIENT2LOBBY_UPDATENATIONAL_REQ:
            National(account, frame, reply);
            return true;
        default:
            return false;
    }
}

// The id must exist in the account's state; OnRequest has checked that.
void TaskFeature::Commit(DevAccount& account, uint32_t id, const Reply& reply) {
    State& state = StateOf(account);
    Quest& q = *Find(state, id);
    P::LOBBY2CLIENT_CommitQuestRet ret;
    ret.set_questid(id);
    // Testing got first keeps a second claim from paying out again.
    if (q.got || q.count < q.target) {
        ret.set_ret(kNotDone);
    } else {
        // Both balances are raised before the notice is built, because it carries totals and not
        // increments: 100 gold plus a reward of 50 is sent as 150.
        q.got = true;
        account.character.gold += q.gold;
        state.score += q.points;
        ret.set_ret(0);
        // The resources come first, as the server's resource notice precedes its reply.
        reply(BaseInfoUpdate(
            {{P::CoinType_Copper, account.character.gold}, {P::CoinType_TaskScore, state.score}}));
    }
    if (event)
        event("tasks: task " + std::to_string(id) +
              (ret.ret() ? " refused" : " claimed, task score " + std::to_string(state.score)));
    reply(GameFrame(P::LOBBY2CLIENT_COMMIT_QUEST_RET, ret));
}

void TaskFeature::Finish(DevAccount& account, uint32_t id, const Reply& reply) {
    State& state = StateOf(account);
    Quest* q = Find(state, id);
    P::LOBBY2CLIENT_TaskComplete_Ret ret;
    // A cost of 0 marks a task that can't be bought. One that has already reached its target is
    // refused too, so no diamonds are spent for nothing.
    if (!q || q->finishCost == 0 || q->count >= q->target) {
        ret.set_ret(kNotDone);
    } else if (account.character.diamonds < q->finishCost) {
        ret.set_ret(kNoDiamonds);
    } else {
        // The branch above has made sure the balance covers the cost, so this can't go below zero.
        account.character.diamonds -= q->finishCost;
        // Only the progress is filled up. The task stays unclaimed, and its gold and points are
        // paid when Commit handles the claim.
        q->count = q->target;
        ret.set_ret(0);
        reply(BaseInfoUpdate({{P::CoinType_Diamonds, account.character.diamonds}}));
        P::LOBBY2CLIENT_QuestObj progress;
        FillQuest(progress.mutable_quest(), q->id, q->count, q->target, q->show, q->got);
        reply(GameFrame(P::LOBBY2CLIENT_QUEST_OBJ_NTF, progress));
    }
    if (event)
        event("tasks: finish at once of task " + std::to_string(id) + (ret.ret() ? " refused" : " done"));
    reply(GameFrame(P::LOBBY2CLIENT_TASK_COMPLETE_RET, ret));
}

bool TaskFeature::Chest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBYGetPrizeReq req;
    if (!Protocol::Decode(&req, frame.body.data(), frame.body.size()) ||
        req.choose() != P::ePrizeGet_TaskScore)
        return false;  // other prize kinds belong to other features
    State& state = StateOf(account);
    // A chest is named by the score it needs, not by its number. With chests at 20 and 50, a
    // request for 50 finds n = 1, which is reported as chest 2.
    auto it = std::find(m_chests.begin(), m_chests.end(), req.para());
    const size_t n = static_cast<size_t>(it - m_chests.begin());
    // The end test must come first: for an unknown score n equals the size of the list, and
    // chestsGot[n] would be out of range.
    if (it == m_chests.end() || state.chestsGot[n] || state.score < req.para()) {
        P::LOBBY2CLIENTGetPrizeRet ret;
        ret.set_ret(kNotDone);
        ret.set_choose(P::ePrizeGet_TaskScore);
        ret.set_para(req.para());
        reply(GameFrame(P::LOBBY2CLIENT_GET_PRIZE_RET, ret));
        return true;
    }
    state.chestsGot[n] = true;
    // A granted chest is answered with the prize notice alone; the GET_PRIZE reply is used for
    // refusals.
    P::LOBBY2CLIENT_PrizeInfoNtf prizes;
    P::PrizeInfo* p = prizes.add_item();
    p->set_type(P::ePrizeGet_TaskScore);
    p->set_got(1);
    p->set_value(static_cast<int32_t>(n + 1));
    reply(GameFrame(P::LOBBY2CLIENT_PRIZEINFO_NTF, prizes));
    if (event)
        event("tasks: score chest " + std::to_string(n + 1) + " claimed");
    return true;
}

void TaskFeature::Title(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UpdateTitle_Req req;
    if (!Read(req, frame, "tasks: unreadable title change"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_UpdateTitle_Ret ret;
    // Title 0 means wearing none, so it is accepted without being in the list.
    const bool owned = req.titleid() == 0 || std::find(state.titles.begin(), state.titles.end(),
                                                       req.titleid()) != state.titles.end();
    if (!owned) {
        ret.set_ret(kNoTitle);
    } else {
        state.wear = req.titleid();
        ret.set_ret(0);
        ret.set_titleid(state.wear);
    }
    if (event)
        event("tasks: title " + std::to_string(req.titleid()) + (ret.ret() ? " refused" : " worn"));
    reply(GameFrame(P::LOBBY2CLIENT_UPDATETITLE_RET, ret));
}

void TaskFeature::Rename(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ChangeNameReq req;
    if (!Read(req, frame, "tasks: unreadable rename"))
        return;
    State& state = StateOf(account);
    P::LOBBY2CLIENT_ChangeNameRet ret;
    // The size is counted in bytes of UTF-8. Six characters of three bytes make 18 and pass, seven
    // make 21 and are refused.
    if (req.newname().size() < 4 || req.newname().size() > 18) {
        ret.set_ret(kBadName);
    } else {
        account.character.name = req.newname();
        // Only granted renames count; a refusal leaves both the name and the counter alone.
        ++state.renames;
        ret.set_ret(0);
        ret.set_times(state.renames);
    }
    if (event)
        event("tasks: rename" + std::string(ret.ret() ? " refused" : " to " + account.character.name));
    reply(GameFrame(P::LOBBY2CLIENT_CHANGENAME_RET, ret));
}

// Every readable request is granted. The state is needed only for the counter that goes back as
// times.
void TaskFeature::Photo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_ChangePhotoReq req;
    if (!Read(req, frame, "tasks: unreadable portrait change"))
        return;
    State& state = StateOf(account);
    account.character.photo = req.newphoto();
    ++state.photos;
    P::LOBBY2CLIENT_ChangePhotoRet ret;
    ret.set_ret(0);
    ret.set_newphoto(req.newphoto());
    ret.set_times(state.photos);
    if (event)
        event("tasks: portrait " + std::to_string(req.newphoto()));
    reply(GameFrame(P::LOBBY2CLIENT_CHANGEPHOTO_RET, ret));
}

// Writes straight to the account, without touching the per-account State.
void TaskFeature::National(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    P::CLIENT2LOBBY_UpdateNational_Req req;
    if (!Read(req, frame, "tasks: unreadable nationality change"))
        return;
    account.character.national = req.nationalid();
    P::LOBBY2CLIENT_UpdateNational_Ret ret;
    ret.set_ret(0);
    ret.set_nationalid(req.nationalid());
    if (event)
        event("tasks: nationality " + std::to_string(req.nationalid()));
    reply(GameFrame(P::LOBBY2CLIENT_UPDATENATIONAL_RET, ret));
}

}  // namespace Zel::DevServer
