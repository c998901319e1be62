#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crossserver/serverwar/ServerWarProxy.h"
#include "crossserver/serverwar/ServerWarRankData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}

namespace Zel::ServerWar::View {

// One row of a ranking list: rank, server, name, power, score and portrait; hidden without a player.
class ServerWarRankItemView final : public Engine::Component {
    ZEL_COMPONENT(ServerWarRankItemView)

public:
    const std::optional<Model::Player>& ClientServerWarPlayer() const { return _clientServerWarPlayer; }
    void ClientServerWarPlayer(const Model::Player* player);
    // Tapping one's own row says so; another player's row opens his detailed card.
    void ClickAvatar();

    Engine::Ref<Engine::UILabel> labelRank, labelServer, labelName, labelPower, labelScore;
    Engine::Ref<Engine::UISprite> avatarSprite;
    // The nationality flag; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;

protected:
    void Awake() override;

private:
    // A row may be filled while its list is hidden, before it woke.
    void Bind();
    bool m_bound = false;
    std::optional<Model::Player> _clientServerWarPlayer;
};

// One row of a reward table: the place or range of places and its rewards.
class ServerWarRankRewardItemView final : public Engine::Component {
    ZEL_COMPONENT(ServerWarRankRewardItemView)

public:
    void SetData(const Model::ServerWarRankData* prev, const Model::ServerWarRankData::Ptr& current);
    const Model::ServerWarRankData::Ptr& SetServerWarRankData() const { return _serverWarRankData; }
    void SetServerWarRankData(Model::ServerWarRankData::Ptr row);
    // "N" or, for a range after the previous row's place, "first-\nlast".
    static std::string RankText(const Model::ServerWarRankData* prev,
                                const Model::ServerWarRankData& current);

    Engine::Ref<Engine::UILabel> labelRank;
    Engine::Ref<Engine::SceneObject> rewardGrid;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Model::ServerWarRankData::Ptr _serverWarRankData;
};

// The rankings "ui/server_war/server_war_rank_view" of either stage (`isJifen`, set by the opener right
// after opening): the score stage ranks each country on tabs 0 to 3, the championship the whole ladder on
// tab 0; tab 4 is the stage's reward table; the settlement countdown shows while the score stage runs.
class ServerWarRankView final : public Engine::Component {
    ZEL_COMPONENT(ServerWarRankView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/server_war_rank_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();
    static constexpr int MAX_RANK_COUNT = 25, MAX_REWARD_COUNT = 12, TAB_COUNT = 5;
    static constexpr float JIFEN_PANEL_Y = 133, JIFEN_PANEL_HEIGHT = 478, JIFEN_BG_HEIGHT = 494;
    static constexpr float ZHENGBA_PANEL_Y = 154, ZHENGBA_PANEL_HEIGHT = 518, ZHENGBA_BG_HEIGHT = 535;

    bool isJifen = true;
    int DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    void DefaultSelectedIndex(int index) { _defaultSelectedIndex = index; }
    int CurrentSelectedIndex() const { return _currentSelectedIndex; }

    void InitData();
    void SetRankData();
    // A tab's toggle changed: a tab switched on is shown.
    void ClickToggleHandler(Engine::UIToggle* uiToggle);
    std::vector<ServerWarRankItemView*> RankRows() const;
    std::vector<ServerWarRankRewardItemView*> RewardRows() const;

    // The ranking list and the reward table: clipping panel, scroll view and the grid of rows.
    Engine::Ref<Engine::UIPanel> rankPanel, rewardPanel;
    Engine::Ref<Engine::UIScrollView> rankScrollView, rewardScrollView;
    Engine::Ref<Engine::SceneObject> rankItemViewGrid, rewardItemViewGrid;
    Engine::Ref<Engine::UISprite> jifenAndZhengBaBg;
    Engine::Ref<Engine::UILabel> labelRank, labelScore, labelReward;
    Engine::Ref<Engine::SceneObject> bgReward, tabGrid;
    // Decorations of one stage only.
    Engine::Ref<Engine::SceneObject> jifenObj, zhengbaObj;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task Countdown();
    int _defaultSelectedIndex = 0;
    int _currentSelectedIndex = 0;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::UILabel>> toggleLableList;  // the tabs' captions
    bool _isInitedRewardView = false;
    bool m_registered = false;
};

// One row of the championship's all-server reward ranking: a ranked player beside the rewards of his place.
class ZhengbaRankItemView final : public Engine::Component {
    ZEL_COMPONENT(ZhengbaRankItemView)

public:
    void SetData(const Model::ServerWarRankData::Ptr& serverWarRankData,
                 const Model::Player* clientServerWarPlayer);
    const Model::ServerWarRankData::Ptr& Row() const { return _serverWarRankData; }

    Engine::Ref<Engine::UILabel> labelRank, labelServer, labelName;
    Engine::Ref<Engine::SceneObject> rewardGrid;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Model::ServerWarRankData::Ptr _serverWarRankData;
    std::optional<Model::Player> _clientServerWarPlayer;
};

// The championship's all-server reward ranking "ui/server_war/zhengba_rank_view": the first ranked players,
// each with the reward row whose range of places holds his rank.
class ZhengbaRankView final : public Engine::Component {
    ZEL_COMPONENT(ZhengbaRankView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/zhengba_rank_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();
    static constexpr int MAX_RANK_COUNT = 12;

    void SetRankData();
    std::vector<ZhengbaRankItemView*> Rows() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UILabel> descLabel;
    // The grid of the rows and the list that scrolls it.
    Engine::Ref<Engine::SceneObject> rankItemViewGrid;
    Engine::Ref<Engine::UIScrollView> rankScrollView;

private:
    bool m_registered = false;
};

// Reward icons of a row under its grid: big icons with count and name, the name below the icon.
void ShowRewardIcons(Engine::SceneObject* grid, const std::vector<Game::GameResData>& rewards);
// Another player's nationality flag on the flag widget, when the layout has one.
void ShowFlag(PlayerInfoMsg::View::NationalSpriteTemp* flag, uint32_t nationalId);

}  // namespace Zel::ServerWar::View
