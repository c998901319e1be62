#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/BaseView.h"

namespace Zel::ServerTeamWar::View {

// The team war's rankings "ui/server_team_war/server_team_ranking_view": the honour leaderboard, the rewards
// by place and the titles by wins, one tab at a time, each rebuilt whenever it is chosen.
class ServerTeamWarRankingView final : public UI::BaseView {
    ZEL_COMPONENT(ServerTeamWarRankingView)

public:
    static constexpr const char* PrefabPath = "ui/server_team_war/server_team_ranking_view";
    static constexpr uint32_t WordNoRanking = 14835014, WordPlace = 14835013;

    void CreateItems(int tab);
    int Tab() const { return m_tab; }
    // The texts of the rows now listed, each row's labels joined by "|".
    std::vector<std::string> Rows() const;
    bool NoRankingShown() const;

protected:
    void InitFixedObjects() override;

private:
    int m_tab = 0;
};

}  // namespace Zel::ServerTeamWar::View
