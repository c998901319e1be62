#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "crossserver/serverwar/ServerWarUtil.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "hero/model/HeroData.h"
#include "protocol/proto/cross_war.pb.h"

namespace Zel::Task::Model {
struct TaskInfo;
}

namespace Zel::ServerWar::Model {

using Hero::Model::ECountry;
using Player = Protocol::ClientServerWarPlayer;
using PlayerList = std::vector<Player>;
using TaskPtr = std::shared_ptr<Task::Model::TaskInfo>;

// What the server last reported of the country war: the opening flag, my country, ranks and score, the
// opponents of both stages, each country's top scorer, the two rankings and the score-stage reward quests.
// Each write fires its delegate, also when the value did not change. Written by the country-war controller
// (the reward list also by the login bundle and the day change); a singleton component of the start scene.
class ServerWarProxy final : public Engine::Component {
    ZEL_COMPONENT(ServerWarProxy)

public:
    static thread_local ServerWarProxy* instance;
    static ServerWarProxy* Instance() { return instance; }

    // Stored by the main screen, read by the championship screen; fires nothing.
    ServerWarStatus serverWarStatus;
    // The two sides' countries of the war battle being entered; only the scripts read them.
    ECountry myCountryInBattle = ECountry::Null;
    ECountry enemyCountryInBattle = ECountry::Null;
    // My own war record; none while the server does not report me as a participant.
    std::optional<Player> _selfPlayer;
    uint32_t ServerWarTimes = 0;
    std::optional<Player> JifenTopPlayerInfoWei, JifenTopPlayerInfoShu, JifenTopPlayerInfoWu,
        JifenTopPlayerInfoQunxiong;
    std::vector<TaskPtr> JifenRewardList;

    using SelectedCountryHandler = Engine::Event<ECountry>;
    using ValueChangeHandler = Engine::Event<uint32_t>;
    using UpdateRewardStatusHandler = Engine::Event<const TaskPtr&>;
    using UpdateJifenRankDataHandler = Engine::Event<>;
    using UpdateZhengbaRankDataHandler = Engine::Event<>;

    SelectedCountryHandler selectedCountryHandler;
    ValueChangeHandler changeJifenRankHandler;
    ValueChangeHandler changeZhengbaRankHandler;
    ValueChangeHandler changeScoreHandler;
    Engine::Event<> updateIsOpening;
    UpdateRewardStatusHandler updateRewardStatusHandler;
    Engine::Event<> updateJifenOpponentsHandler;
    Engine::Event<> updateZhengbaOpponentsHandler;
    UpdateJifenRankDataHandler updateJifenRankDataHandler;
    UpdateZhengbaRankDataHandler updateZhengbaRankDataHandler;

    bool IsOpening() const { return m_isOpening; }
    void IsOpening(bool value);
    ECountry GetECountry() const { return m_country; }
    void SetECountry(ECountry value);
    uint32_t JifenRank() const { return m_jifenRank; }
    void JifenRank(uint32_t value);
    uint32_t ZhengbaRank() const { return m_zhengbaRank; }
    void ZhengbaRank(uint32_t value);
    uint32_t Score() const { return m_score; }
    void Score(uint32_t value);

    // None before the first reply; the score-stage list is kept strongest first (power, then character id,
    // both descending), the championship list in the server's order.
    const std::optional<PlayerList>& JifenOpponentList() const { return m_jifenOpponents; }
    void JifenOpponentList(PlayerList list);
    const std::optional<PlayerList>& ZhengbaOpponentList() const { return m_zhengbaOpponents; }
    void ZhengbaOpponentList(PlayerList list);
    static void SortJifenOpponents(PlayerList& list);

    const std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetScoreRank_Ret>& JifenRankData() const {
        return m_jifenRankData;
    }
    void JifenRankData(std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetScoreRank_Ret> data);
    const std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetFightRank_Ret>& ZhengbaRankData() const {
        return m_zhengbaRankData;
    }
    void ZhengbaRankData(std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetFightRank_Ret> data);

    // Puts the quest in the place of the listed quest of its id and fires; a quest not listed is not added.
    void UpdateRewardStatus(const TaskPtr& taskInfo);
    // The top scorer known of a country (1 to 4), none for others.
    const std::optional<Player>* TopPlayer(ECountry country) const;
    std::optional<Player>* TopPlayer(ECountry country);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_isOpening = false;
    ECountry m_country = ECountry::Null;
    uint32_t m_jifenRank = 0, m_zhengbaRank = 0, m_score = 0;
    std::optional<PlayerList> m_jifenOpponents, m_zhengbaOpponents;
    std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetScoreRank_Ret> m_jifenRankData;
    std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetFightRank_Ret> m_zhengbaRankData;
};

}  // namespace Zel::ServerWar::Model
