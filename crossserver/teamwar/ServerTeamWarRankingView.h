#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/cross_war.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::ServerTeamWar::Model {
class ServerTeamData;
class ServerTeamRankingData;
}  // namespace Zel::ServerTeamWar::Model

namespace Zel::ServerTeamWar::View {

// A leaderboard row: the player's portrait, name, title and server, place, honour and power.
class ServerTeamRankingTemplate1 final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamRankingTemplate1)

public:
    void SetData(const Protocol::ClientServerTeamPlayer& p);

    Engine::Ref<Engine::UISprite> m_photoSprite;
    Engine::Ref<Engine::UILabel> m_nameLabel, m_rankDescLabel, m_rankingLabel;
    Engine::Ref<Engine::UISprite> m_rankingSprite;
    Engine::Ref<Engine::UILabel> m_honourLabel, m_powerLabel;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;

protected:
    void Awake() override;
};

// A reward row: the place and the rewards it earns.
class ServerTeamRankingTemplate2 final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamRankingTemplate2)

public:
    void SetData(const Model::ServerTeamRankingData& row);

    Engine::Ref<Engine::UILabel> m_rankingLabel;
    Engine::Ref<Engine::UISprite> m_rankingSprite;
    std::vector<Engine::Ref<UI::GameResBigView>> rewards;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
    Engine::Ref<Engine::UIGrid> grid;

protected:
    void Awake() override;
};

// A title row: the title, its attribute bonus and the wins it takes.
class ServerTeamRankingTemplate3 final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamRankingTemplate3)

public:
    void SetData(const Model::ServerTeamData& row);

    Engine::Ref<Engine::UILabel> m_nameLabel, m_effectLabel, m_winTimesLabel;

protected:
    void Awake() override;
};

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
    std::vector<Engine::Ref<Engine::SceneObject>> m_listTemplate;
    Engine::Ref<Engine::UIScrollView> m_ScrollView;
    Engine::Ref<Engine::UIGrid> m_Grid;
    Engine::Ref<Engine::UILabel> m_NoRankingLabel, m_MyHonourLabel, m_MyPowerLabel, m_MyRankingLabel;
};

}  // namespace Zel::ServerTeamWar::View
