#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}
namespace Zel::Treasure::Model {
struct TreasurePlayerInfo;
}

namespace Zel::Treasure::View {

// One rob target of the list: name, level, the chance text, the heroes' heads and the buttons of a single
// rob and, against a robot, of a five-fold rob.
class TreasurePlayerTempletView final : public Engine::Component {
    ZEL_COMPONENT(TreasurePlayerTempletView)

public:
    static constexpr uint32_t WordLevel = 14600251, WordOneWar = 14600256, WordFiveWar = 14600255;

    // The chance table by row: the words for a real player and a robot, the text colour and the outline
    // colour (RGB).
    static constexpr uint32_t languageIds[5][2] = {{14600263, 14600262},
                                                   {14600261, 14600260},
                                                   {14600260, 14600259},
                                                   {14600258, 14600257},
                                                   {14600258, 14600257}};
    static constexpr uint8_t _colorStr[5][3] = {
        {178, 222, 238}, {163, 170, 253}, {248, 167, 83}, {243, 56, 86}, {243, 56, 86}};
    static constexpr uint8_t _colorEffct[5][3] = {
        {10, 13, 71}, {17, 17, 39}, {98, 13, 5}, {67, 6, 73}, {67, 6, 73}};

    // The chance row of a fragment quality: qualities from Blue (3) on, higher ones the last row, lower ones
    // the first row.
    struct ChanceRow {
        uint32_t wordPlayer, wordRobot;
        const uint8_t *text, *outline;
    };
    static ChanceRow ChanceOf(uint32_t quality);

    void SetData(const Model::TreasurePlayerInfo& player, uint32_t debrisId);
    void ClickOneWar();
    void ClickFiveWar();
    uint64_t charId = 0;
    Engine::SceneObject* FiveWarButton() const { return m_btnFiveWarBtn.get(); }

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Ref<Engine::UILabel> m_lbPlayerName, m_lbPlayerLevel, m_lbProbability, m_lbOneWarBtn,
        m_lbFiveWarBtn;
    Engine::Ref<Engine::UIGrid> m_gridHeroHead;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    // The target's flag; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;
    Engine::Ref<Engine::SceneObject> m_btnOneWarBtn, m_btnFiveWarBtn;
    bool m_bound = false;
};

}  // namespace Zel::Treasure::View
