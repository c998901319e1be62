#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
class GameResSmallView;
}  // namespace Zel::UI
namespace Zel::Treasure::Model {
struct TreasureRewardInfo;
}

namespace Zel::Treasure::View {

// One row of the multi-rob result: the rob's number, whether it won the fragment, its other rewards, the
// box prizes and the energy item it used; or the closing row with the treasure's name.
class TreasureFiveWarTempletView final : public Engine::Component {
    ZEL_COMPONENT(TreasureFiveWarTempletView)

public:
    static constexpr uint32_t WordTimes = 14600401, WordNoDebris = 14600403, WordDebris = 14600405,
                              WordSmallName = 14600406, WordOver = 14700408, WordEnergyUse = 14700409;

    void SetData(const Model::TreasureRewardInfo& record, int32_t rowNumber);
    void SetData(const std::string& name);

    const std::vector<Game::GameResData>& SmallRewards() const { return _gameResSmallDataList; }
    size_t SmallViewCount() const { return gameResSmallViewList.size(); }
    size_t BigRewardCount() const { return gameResBigViewList.size(); }

protected:
    void Awake() override;

private:
    void Bind();
    // A further small icon and its name after the last one; false when the row has none to copy.
    bool AddSmallView();

    Engine::Ref<Engine::UILabel> labelUserEnegry, labelUserNum, m_lbTimes, m_lbResult, m_lbDebrisName,
        m_lbOver;
    Engine::Ref<Engine::UISprite> spriteUserEnegty;
    Engine::Ref<Engine::SceneObject> container, root;
    std::vector<Engine::Ref<UI::GameResSmallView>> gameResSmallViewList;
    std::vector<Engine::Ref<Engine::UILabel>> smallViewNameList;
    std::vector<Game::GameResData> _gameResSmallDataList;
    std::vector<Engine::Ref<UI::GameResBigView>> gameResBigViewList;
    bool m_bound = false;
};

}  // namespace Zel::Treasure::View
