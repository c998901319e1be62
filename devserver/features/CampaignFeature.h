#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
class InstanceReward;
}  // namespace Zel::Protocol

namespace Zel::DevServer {

// The campaign on the dev server: challenges (fights and sweeps) of the stages it knows, their results with
// stars, daily counts and the next stage unlocked, chapter chests, resets, and the campaign part of the login
// bundle. Reads the key "campaign" of the data file:
//   "tracks":   {"<sub-type>": [stage ids in play order], ...}; a stage opens once the one before it has
//   stars "stages":   {"<stage id>": {"enterCount": n, "stamina": n, "reward": {...}}}   (optional per stage;
//   "stamina" is taken when a fight is accepted, a fight without it is refused) "reward":
//   {"exp": n, "heroExp": n, "coins": [[type, count], ...], "items": [[id, count], ...]}, each pass
//   "accounts": {"<uid>": {"stars": {"<stage id>": stars, ...}}}   (the progress an account starts with;
//   "worldBoss": {"index": boss id, "lv": n, "health": n} a world boss its next won stage finds: the result
//   carries it, and the account's rebel-army record goes from 0 to 1 with it)
//   "levels":   {"<level>": {"exp": n, "stamina": n, "energy": n}}: the experience that reaches the level
//   from the one before, and the stamina and energy it gives; a won stage's experience levels the player
//   through them and the base-info update reports level, experience, stamina and energy. The levels come
//   from the served content's player level table (config/playerexp.csv: PlayerExp of the level before,
//   TokenAddVal and JingliAddVal of the level reached; the tutorial variant's users with the variant's rows
//   of that table), so that the server levels as the client counts; rows given here replace the table's.
class CampaignFeature final : public DevFeature {
public:
    // Refusal words of the dev server's answers.
    static constexpr uint32_t kLocked = 14849001;
    static constexpr uint32_t kTimesOver = 10180006;
    static constexpr uint32_t kSweepNeedsStars = 10170051;
    static constexpr uint32_t kNoChallenge = 10170066;
    static constexpr uint32_t kChestRefused = 131;
    static constexpr uint32_t kNoStamina = 10170049;

    void Configure(const nlohmann::json& data) override;
    void ReadContent(const std::string& contentDir) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    // The account's own side of a battle: its record and the first heroes (up to 5), as in the login bundle.
    static void FillBattlePlayer(const DevAccount& account, Protocol::ClientBattlePlayer& out);

private:
    struct Reward {
        uint32_t exp = 0, heroExp = 0;
        std::vector<std::pair<uint32_t, uint32_t>> coins, items;
    };
    struct Stage {
        uint32_t track = 0;
        int index = 0;            // position in its track
        uint32_t enterCount = 0;  // 0: no daily limit
        uint32_t stamina = 0;     // taken by each accepted pass
        Reward reward;
        uint32_t after = 0;  // the stage whose win opens it; 0: the one before it in its track
    };
    struct Record {
        uint32_t stars = 0, challengeTimes = 0, resetTimes = 0, fails = 0;
    };
    struct Progress {
        std::map<uint32_t, Record> stages;
        std::map<std::pair<uint32_t, uint32_t>, std::vector<bool>> chests;  // (chapter, track) -> taken
        uint32_t pendingStage = 0;   // the stage of the last accepted fight, until its result
        uint32_t pendingPasses = 0;  // its passes: 1 for a fight, the count of a sweep
        bool bossFound = false;      // the account's world boss to find was found
    };
    struct FoundBoss {
        uint32_t index = 0, lv = 1, health = 1;
    };

    bool IsOpen(const Progress& p, uint32_t stageId) const;
    void Challenge(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Result(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Chest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Reset(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void ResetAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    static void FillReward(const Reward& reward, Protocol::InstanceReward& out);
    Progress& ProgressOf(const DevAccount& account);

    std::map<uint32_t, std::vector<uint32_t>> m_tracks;
    std::map<uint32_t, Stage> m_stages;
    Reward m_reward;
    struct Level {
        uint32_t exp = 0, stamina = 0, energy = 0;
    };
    std::map<uint32_t, Level> m_levels;
    std::map<uint32_t, Level> m_contentLevels;         // from the content's player level table
    std::map<uint32_t, Level> m_variantContentLevels;  // the same with the tutorial variant's rows
    std::map<uint32_t, Level> m_variantLevels;         // the tutorial variant users' levels
    static std::map<uint32_t, Level> ParseLevels(const std::string& text, const std::string& name);
    // Adds the experience, levels up through m_levels and returns the base-info update frame.
    std::string GainExp(DevAccount& account, uint32_t exp) const;
    std::map<std::string, std::map<uint32_t, uint32_t>> m_startStars;
    std::map<std::string, FoundBoss> m_bossToFind;  // by platform user id
    std::map<std::string, Progress> m_progress;     // by platform user id
};

}  // namespace Zel::DevServer
