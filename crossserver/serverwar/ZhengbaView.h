#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "crossserver/serverwar/ServerWarProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}

namespace Zel::ServerWar::View {

// One slot of the championship ladder: server and name, rank, power and portrait; hidden without a player.
class ZhengbaOpponentView final : public Engine::Component {
    ZEL_COMPONENT(ZhengbaOpponentView)

public:
    int posIndex = 0;  // the slot's column, 0 to 4

    const std::optional<Model::Player>& Data() const { return _data; }
    void Data(const Model::Player* player);

    Engine::Ref<Engine::UILabel> serverNameLabel, rankLabel, powerLabel;
    Engine::Ref<Engine::UISprite> avatarSprite;
    // The nationality flag; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;

protected:
    void Awake() override;

private:
    // A slot may be filled while the ladder is hidden, before it woke.
    void Bind();
    bool m_bound = false;
    std::optional<Model::Player> _data;
};

// The championship "ui/server_war/zhengba_view": while it runs, up to 15 opponents the server picked, laid
// from the column of the last attacked one; otherwise the first 10 of the ranking from column 3. The ladder
// is filled once per opening; a tap attacks as a championship battle.
class ZhengbaView final : public Engine::Component {
    ZEL_COMPONENT(ZhengbaView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/zhengba_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();
    static constexpr const char* POS_INDEX_KEY = "ZHENGBA_VIEW_POS_INDEX_KEY";
    static constexpr int Columns = 5;

    void UpdateZhengbaRankDataHandler();
    void UpdateZhengbaOpponentsHandler();
    void ChangeZhengbaRankHandler(uint32_t value);
    // Fills the ladder: the first `_maxOpponentCount` players reversed from column `posIndex` (0 from 5 on);
    // nothing is written past the layout's slots and backgrounds.
    void SetOpponentListData(const std::vector<const Model::Player*>& cswpList, int posIndex);
    void ClickOpponent(ZhengbaOpponentView* zhengbaOpponentView);
    void ClickReward();
    void ClickRank();
    void ClickShop();
    void ClickHelp();
    void ClickArrange();

    int MaxOpponentCount() const { return _maxOpponentCount; }
    const std::vector<Engine::Ref<ZhengbaOpponentView>>& OpponentList() const { return opponentList; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& OpponentBgList() const { return opponentBgList; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task Countdown();
    void ShowRankLine();

    Engine::Ref<Engine::UILabel> btnLabelReward, btnLabelRank, btnLabelShop, btnLabelRule, btnLabelArrange,
        labelTitle2, labelRank, labelTime;
    Engine::Ref<Engine::UIScrollView> uiScrollView;
    int _maxOpponentCount = 10;
    std::vector<Engine::Ref<ZhengbaOpponentView>> opponentList;
    std::vector<Engine::Ref<Engine::SceneObject>> opponentBgList;
    bool m_registered = false;
};

}  // namespace Zel::ServerWar::View
