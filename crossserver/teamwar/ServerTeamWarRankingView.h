#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Zel::ServerTeamWar::View {

// The team war's rankings "ui/server_team_war/server_team_ranking_view": the honour leaderboard, the rewards
// by place and the titles by wins, one tab at a time, each rebuilt whenever it is chosen.
class ServerTeamWarRankingView final : public UI::BaseView {
    ZEL_COMPONENT(ServerTeamWarRankingView)

public:
    static constexpr const char* PrefabPath = "ui/server_team_war/server_team_ranking_view";
    static constexpr uint32_t WordNoRanking = 14835014, WordPlace = 14835013;

    static constexpr int TabCount = 3;

    // A tab's toggle changed: a tab switched on is filled.
    void ClickToggle(Engine::UIToggle* toggle);
    void CreateItems(int tab);
    int Tab() const { return m_tab; }
    // The texts of the rows now listed, each row's labels joined by "|".
    std::vector<std::string> Rows() const;
    bool NoRankingShown() const;

protected:
    void InitFixedObjects() override;

private:
    int m_tab = 0;
    std::vector<Engine::Ref<Engine::UIToggle>> m_listToggleBtn;
    std::vector<Engine::Ref<Engine::UILabel>> m_listToggleLabel;
    Engine::Ref<Engine::UIScrollView> m_ScrollView;
    Engine::Ref<Engine::UIGrid> m_Grid;
    Engine::Ref<Engine::UILabel> m_NoRankingLabel, m_MyHonourLabel, m_MyPowerLabel, m_MyRankingLabel;
};

}  // namespace Zel::ServerTeamWar::View
