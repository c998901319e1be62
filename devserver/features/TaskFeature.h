#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The tasks, titles and profile changes on the dev server. Reads the key "tasks":
//   "score": the task score at login,
//   "chests": [score needed by chest 1, 2, ...] the daily score chests (claimed by their score),
//   "quests": [{"id": n, "target": t, "count": c, "got": 0/1, "show": 0/1, "gold": g, "points": p,
//               "finishCost": diamonds, "level": 0/1}] the tasks of the login bundle ("gold" and "points" are
//               granted on a claim, "finishCost" makes it finishable at once; with "level" the count is the
//               player's level, sent again when it rises, as for the "Reach player level" tasks),
//   "titles": [title ids obtained], "wear": the worn title.
// Renames, portrait and nationality changes are granted and counted; a name must have 4 to 18 bytes.
class TaskFeature final : public DevFeature {
public:
    static constexpr uint32_t kNotDone = 10110711;
    static constexpr uint32_t kNoDiamonds = 136000008;
    static constexpr uint32_t kNoTitle = 139200012;
    static constexpr uint32_t kBadName = 10220052;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    void OnLevelChanged(DevAccount& account, const Reply& reply) override;

private:
    struct Quest {
        uint32_t id = 0, target = 1, count = 0, gold = 0, points = 0, finishCost = 0;
        bool got = false, show = true;
        bool followsLevel = false;
    };
    struct State {
        std::vector<Quest> quests;
        uint32_t score = 0;
        std::vector<bool> chestsGot;
        std::vector<uint32_t> titles;
        uint32_t wear = 0;
        uint32_t renames = 0, photos = 0;
    };
    static Quest ReadQuest(const nlohmann::json& q);
    State& StateOf(const DevAccount& account);
    Quest* Find(State& state, uint32_t id);
    void Commit(DevAccount& account, uint32_t id, const Reply& reply);
    void Finish(DevAccount& account, uint32_t id, const Reply& reply);
    bool Chest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Title(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Rename(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Photo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void National(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    uint32_t m_score = 0;
    std::vector<uint32_t> m_chests;
    std::vector<Quest> m_quests;
    std::vector<Quest> m_variantQuests;
    std::vector<uint32_t> m_titles;
    uint32_t m_wear = 0;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
