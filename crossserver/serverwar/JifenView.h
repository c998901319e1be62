#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "crossserver/serverwar/ServerWarProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"

namespace Engine {
class UILabel;
class UIPanel;
class UITexture;
}  // namespace Engine

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}

namespace Zel::ServerWar::View {

// One opponent slot of the score stage: server, name and power over the opponent's figure, built 0.5 s after
// the slot is filled (only the last of quick fills builds one), faded in and greyed once beaten.
class JifenOpponentView final : public Engine::Component {
    ZEL_COMPONENT(JifenOpponentView)

public:
    static constexpr double ModelDelay = 0.5;
    static constexpr float FadeSeconds = 0.7f, ParticleScale = 0.4f;

    const std::optional<Model::Player>& Data() const { return _data; }
    void Data(const Model::Player* player);
    void CreateModel();
    // The figure built for the slot, none before it is built.
    Battle::Soldier::SoldierInstance* Figure() const;
    int builds = 0;  // figures built since the slot exists

    // The holder of the figure and the panel whose sorting order the figure is drawn over.
    Engine::Ref<Engine::SceneObject> modelContainer;
    Engine::Ref<Engine::UIPanel> parentPanel;
    Engine::Ref<Engine::UILabel> serverLabel, nameLabel, powerLabel;
    Engine::Ref<Engine::UITexture> shadowTexture;
    // The appearance effect, and the group of the three labels.
    Engine::Ref<Engine::SceneObject> bornEffGo, msgGO;
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task DelayedModel();
    std::optional<Model::Player> _data;
};

// The score stage "ui/server_war/jifen_view": while the stage runs the drawn opponents (slot i shows entry i
// of the strongest-first list), the challenges left and the draw button; at any other time the top scorer of
// each country. The bottom line shows honour, score and rank.
class JifenView final : public Engine::Component {
    ZEL_COMPONENT(JifenView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/jifen_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();
    static constexpr uint32_t Portraits[4] = {17, 2, 14, 36};

    Engine::Ref<Engine::UITexture> mainBG;
    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::SceneObject> closeBtn;
    Engine::Ref<Engine::UILabel> btnLabelRank, btnLabelReward, btnLabelShop, btnLabelRefresh;
    // Shown beside the refresh button while a refresh costs diamonds, with the price in `diamondLabel`.
    Engine::Ref<Engine::SceneObject> refreshCostGO;
    Engine::Ref<Engine::UILabel> diamondLabel, bottomDescLabel, challengeCountLabel, nullOpponentDescLabel;
    Engine::Ref<Engine::SceneObject> opponentGO, top4GO;
    Engine::Ref<Engine::UILabel> top4TitleLabel;
    // The four countries' cards, Wei, Shu, Wu, Qunxiong; a caption holder's labels all get the caption.
    Engine::Ref<Engine::UILabel> labelWei, labelShu, labelWu, labelQunxiong;
    Engine::Ref<Engine::SceneObject> labelWeiT, labelShuT, labelWuT, labelQunxiongT;
    Engine::Ref<Engine::UITexture> bgWei, bgShu, bgWu, bgQunxiong;
    Engine::Ref<Engine::UITexture> avatarWei, avatarShu, avatarWu, avatarQunxiong;
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSpriteWei, nationalSpriteShu,
        nationalSpriteWu, nationalSpriteQunxiong;

    void ClickOpponent(JifenOpponentView* slot);
    void ClickRefreshOpponent();
    void ClickBuyChallengeCount();
    void ClickReward();
    void ClickRank();
    void ClickShop();
    void ClickHelp();

    void UpdateJifenOpponentsHandler();
    void UpdateLeftFreeRefreshCountHandler();
    void UpdateLeftChallengeCountHandler();
    void SetTop4Info();
    void SetBottomLine();
    void ChangeScoreHandler(uint32_t value);
    void ChangeJifenRankHandler(uint32_t value);
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void SetRefreshCountHandler(Game::ERefershType type, uint32_t value);
    void SetBuyTimeCountHandler(Game::ERefershType type, uint32_t value);

    const std::vector<Engine::Ref<JifenOpponentView>>& OpponentList() const { return opponentList; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The challenge label's group, shown and hidden as a whole.
    Engine::SceneObject* ChallengeGroup() const;
    std::vector<Engine::Ref<JifenOpponentView>> opponentList;
    bool m_registered = false;
};

}  // namespace Zel::ServerWar::View
