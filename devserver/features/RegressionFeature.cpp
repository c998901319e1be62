/*
 * Serves the returning-player event: Configure turns the data into settings and a list of task
 * templates, AddToLoginBundle sends the notice, and OnRequest answers reward claims. Both of the
 * latter go through TasksOf, which gives an account its own copy of the templates on first use, so
 * that a claim changes that account's task alone. The copies live in memory by account id, and the
 * next Configure drops them.
 */
#include "devserver/features/RegressionFeature.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
uint32_t Number(const nlohmann::json& j, const std::string& what) {
    return DataNumber(j, "regression", what);
}
}  // namespace

// Everything is reset before the key is looked for, so data without "regression" switches the
// event off. Clearing m_states also forgets claims already made.
void RegressionFeature::Configure(const nlohmann::json& data) {
    m_enabled = false;
    m_open.clear();
    m_seconds = 0;
    m_tasks.clear();
    m_states.clear();
    m_returning.clear();
    m_everyoneReturns = true;
    if (!data.contains("regression"))
        return;
    const nlohmann::json& c = data.at("regression");
    if (!c.is_object())
        throw std::runtime_error("regression: wants an object");
    m_enabled = true;
    for (const nlohmann::json& t : c.value("open", nlohmann::json::array()))
        m_open.push_back(Number(t, "open"));
    m_seconds = Number(c.value("seconds", nlohmann::json(86400u)), "seconds");
    // The presence of the list is what counts: an empty one means that nobody returns, a missing
    // one that everybody does.
    if (c.contains("returning")) {
        if (!c.at("returning").is_array())
            throw std::runtime_error("regression: \"returning\" wants a list of users");
        m_everyoneReturns = false;
        for (const nlohmann::json& u : c.at("returning")) {
            if (!u.is_string())
                throw std::runtime_error("regression: a returning user is a name");
            m_returning.push_back(u.get<std::string>());
        }
    }
    for (const nlohmann::json& t : c.value("tasks", nlohmann::json::array())) {
        Task task{Number(t.at("id"), "id"),
                  Number(t.value("status", nlohmann::json(0u)), "status"),
                  Number(t.value("step", nlohmann::json(0u)), "step"),
                  {}};
        // A claim pays at 1 and moves the task to 2, so data may start a task at 2 to show it as
        // already taken.
        if (task.status > 2)
            throw std::runtime_error("regression: a task status is 0, 1 or 2");
        for (const nlohmann::json& g : t.value("gives", nlohmann::json::array())) {
            if (!g.is_array() || g.size() != 3)
                throw std::runtime_error("regression: a reward wants [type, id, count]");
            task.gives.push_back({Number(g[0], "type"), Number(g[1], "id"), Number(g[2], "count")});
        }
        m_tasks.push_back(task);
    }
}

// try_emplace tells a first visit from a later one, and only the first copies the templates. When
// two tasks share an id, the later one in the data wins. The reference holds until Configure
// clears the map.
std::map<uint32_t, RegressionFeature::Task>& RegressionFeature::TasksOf(const DevAccount& account) {
    auto [it, added] = m_states.try_emplace(account.accountId);
    if (added)
        for (const Task& t : m_tasks) it->second[t.id] = t;
    return it->second;
}

namespace {
void FillTask(P::ReturnTask* out, uint32_t id, uint32_t status, uint32_t step) {
    out->set_id(id);
    out->set_status(status);
    out->set_step(step);
    out->set_step64(step);
}
}  // namespace

void RegressionFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    if (!m_enabled)
        return;
    // The period is counted from this very login, so each login moves the end: with 86400 seconds
    // it lies one day after the login.
    const int64_t now = NowSeconds();
    P::LOBBY2CLIENT_ReturnSystem_Ntf ntf;
    ntf.set_return_time(static_cast<uint32_t>(now));
    ntf.set_end_time(static_cast<uint32_t>(now + m_seconds));
    for (uint32_t tab : m_open) ntf.add_open_type(tab);
    for (const auto& [id, task] : TasksOf(account)) FillTask(ntf.add_task(), id, task.status, task.step);
    ntf.set_isreturn(m_everyoneReturns ||
                     std::find(m_returning.begin(), m_returning.end(), account.uid) != m_returning.end());
    reply(GameFrame(P::LOBBY2CLIENT_RETURNSYSTEM_NTF, ntf));
}

bool RegressionFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    if (frame.id != P::CLIENT2LOBBY_GETRETURNTASKREWARD_REQ)
        return false;
    P::CLIENT2LOBBY_GetReturnTaskReward_Req req;
    if (!Read(req, frame, "regression: unreadable claim"))
        return true;
    auto& tasks = TasksOf(account);
    auto it = tasks.find(req.id());
    P::LOBBY2CLIENT_GetReturnTaskReward_Ret ret;
    // An unknown id, an unfinished task and one already paid all get the same refusal; `it` is
    // read further down only when this holds.
    const bool claimable = it != tasks.end() && it->second.status == 1;
    ret.set_ret(claimable ? 0 : kNotFinished);
    if (claimable) {
        it->second.status = 2;
        const std::vector<Source>& gives = it->second.gives;
        // A choice k (from 1) pays reward k only, the last one past the end; no choice pays all of them.
        const size_t picked = std::min<size_t>(req.choose(), gives.size());
        // With three rewards, choice 2 gives picked 2 and pays index 1, while choice 5 is cut to 3
        // and pays index 2. Choice 0 gives picked 0, which matches no index, hence the separate
        // test.
        for (size_t i = 0; i < gives.size(); ++i)
            if (req.choose() == 0 || i + 1 == picked) {
                P::ClientSource* s = ret.add_sources();
                s->set_sourcetype(gives[i].type);
                s->set_sourceid(gives[i].id);
                s->set_sourcenum(gives[i].count);
            }
        FillTask(ret.mutable_task(), it->first, it->second.status, it->second.step);
    }
    if (event)
        event("regression: claim of task " + std::to_string(req.id()) + " -> " + std::to_string(ret.ret()));
    reply(GameFrame(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET, ret));
    return true;
}

}  // namespace Zel::DevServer
