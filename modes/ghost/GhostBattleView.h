/*
 * Declares the opponent screen, whose state is the stored opponent row, references to its widgets
 * and two flags for the events it has hooked. Click methods are reached through messages
 * registered in Awake, while the handler methods are added to proxy events in Start and removed in
 * OnDestroy.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine
namespace Zel::UI {
// Names alone are enough here, since the header uses these types only through pointers and
// references.
class GameResBigView;
}

namespace Zel::Ghost::Model {
class GhostOpponentData;
}

namespace Zel::Ghost::View {

// The opponent screen ("ui/ghost/ghost_battle_view"): the current ghost opponent with its rewards, the fights
// and free refreshes left, and challenge, refresh, shop and bag.
class GhostBattleView final : public Engine::Component {
    ZEL_COMPONENT(GhostBattleView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_battle_view";
    static constexpr uint32_t WordTitle = 13920100, WordRefresh = 13920106, WordShop = 13920200,
                              WordChallenge = 13920101, WordBag = 13920103, WordTries = 13920107,
                              WordFreeRefreshes = 13920104, WordPrice = 13920113, WordRewards = 13920112,
                              WordCoins = 13920109, WordActivated = 13920111, WordWarn = 13920114,
                              WordWarnConfirm = 13920115, WordWarnCancel = 13920116;

    // Shares its name with the setter below and with the model type, which is why the type is
    // written with Model:: inside this class. The reference follows the member, so copy the
    // pointer to keep a row past the next update.
    const std::shared_ptr<const Model::GhostOpponentData>& GhostOpponentData() const { return m_opponent; }
    // Stores the row and redraws the opponent and its rewards.
    void GhostOpponentData(std::shared_ptr<const Model::GhostOpponentData> row);

    void ClickChallenge();
    void ClickRefresh();
    void ClickShop();
    void ClickBag();
    void ClickBigViewHandler(UI::GameResBigView* icon);
    void ClickClose();
    void RealClose();
    void UpdateOpponentHandler();
    // The parameter list has to match setBaseResHandler, even though the old value is not used.
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void SetRefreshCountHandler(Game::ERefershType type, uint32_t value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Null until the first update, and again when the current id has no table row.
    std::shared_ptr<const Model::GhostOpponentData> m_opponent;
    Engine::Ref<Engine::SceneObject> core, passRewardGrid, spriteDiamond;
    Engine::Ref<Engine::UILabel> titleLabel, refreshBtnLabel, shopBtnLabel, challengeBtnLabel, bagBtnLabel,
        challengeDescLabel, refreshDescLabel, activedChartLabel, ghostCoinLabel, passChapterLabel,
        heroNameLabel, labelRefresh;
    Engine::Ref<Engine::UITexture> bgTexture, heroAvatarTexture;
    // Set when Start adds the handlers, and read by OnDestroy to remove only those.
    bool m_gameHooked = false, m_proxyHooked = false;
};

}  // namespace Zel::Ghost::View
