#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The guild raid on the dev server: the raid's map information, the chapter choice, attacks that fight the
// wave at the hit points the members left, their results, the chest lists, chests and first-clear prizes,
// and the reset choice. Reads the key "guildRaid" of the data file:
//   "dailyAttacks": n                        attacks a day
//   "chapters": [{"id": 1, "maps": [m1, m2, m3, m4],
//                 "monsters": {"<map>": [hp of slot 0, hp of slot 1, ...]},   0: an empty slot
//                 "chests": [[type, id, count], ...],                          every stage's chests
//                 "firstClear": [[type, id, count], ...]}]
class GuildRaidFeature final : public DevFeature {
public:
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    static constexpr uint32_t kNoAttacksLeft = 10180006;
    static constexpr uint32_t kNotTheTarget = 14419903;
    static constexpr uint32_t kChestTaken = 14419908;
    static constexpr uint32_t kStageNotPassed = 14450036;
    static constexpr uint32_t kNotAttacked = 14450037;
    static constexpr uint32_t kWrongMonsters = 14450038;

private:
    // The handlers, by command id.
    static const DevRoute<GuildRaidFeature> kRoutes[];
    bool SelectChapter(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AttackResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Rewards(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ResetChapter(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Prize(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Chapter {
        uint32_t id = 0;
        std::vector<uint32_t> maps;
        std::map<uint32_t, std::vector<uint32_t>> monsters;
        std::vector<Source> chests, firstClear;
    };
    struct Chest {
        uint64_t charId = 0;
        std::string name;
    };
    struct Stage {
        std::vector<uint32_t> hp;  // by slot; empty: untouched (full)
        bool passed = false;
        std::string finisher;
        std::vector<Chest> chests;
    };
    struct Raid {
        uint32_t target = 1;
        uint32_t passed = 0;
        bool back = false;
        bool attacked = false;
        uint32_t attacks = 0;
        uint32_t attackingMap = 0;
        std::map<uint32_t, std::vector<Stage>> stages;  // by chapter
        std::vector<int32_t> prizes;                    // taken chests (chapter*100+stage) and first clears
        std::vector<uint32_t> firstClears;
    };

    const Chapter* FindChapter(uint32_t id) const;
    Raid& StateOf(const DevAccount& account);
    std::vector<Stage>& StagesOf(Raid& raid, const Chapter& chapter);
    std::string MapInfo(const DevAccount& account);
    std::string PrizeInfo(const Raid& raid) const;
    std::string RewardList(const DevAccount& account, uint32_t chapterId);

    uint32_t m_dailyAttacks = 5;
    std::vector<Chapter> m_chapters;
    std::map<uint32_t, Raid> m_raids;  // by account
};

}  // namespace Zel::DevServer
