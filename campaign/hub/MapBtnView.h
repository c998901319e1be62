#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::MapNew::Model {
class MapInfo;
}

namespace Zel::MapNew::View {

// One stage button of the activity chapter screen: number or icon, name, stars, lock and its reason, level
// and stamina cost, and the mark of the chosen stage.
class MapBtnView final : public Engine::Component {
    ZEL_COMPONENT(MapBtnView)

public:
    using MapInfoPtr = std::shared_ptr<Model::MapInfo>;

    void SetTempletValue(const MapInfoPtr& mi);
    void SetMapMark(const std::string& atlas, const std::string& icon);
    void setBossMapMask(bool on);
    void SetStar(uint32_t count);
    void SetBgColorAsChosen(bool chosen);
    void SetChosen(bool chosen);
    void SetBtnSize(bool) {}

    const MapInfoPtr& MapInfo() const { return m_MapInfo; }

    float m_btnHeight = 1.05f;
    float m_btnWidth = 1.1f;

    // The button's parts, bound when it wakes.
    Engine::Ref<Engine::UISprite> m_spBG, m_spLock, m_spMapIcon, m_spBossMapMask;
    Engine::Ref<Engine::UILabel> m_lbMapIdx, m_lbMapName, m_lbUnlockCondition, m_mapLevel, m_lbConsumeStamina,
        m_lbStaminaCost;
    std::vector<Engine::Ref<Engine::UISprite>> m_arrStar;  // first star first
    Engine::Ref<Engine::SceneObject> consumeStaminaNode, currentChosenStageMark, m_goNewMapIndicator;

protected:
    void Awake() override;

private:
    void Bind();
    void InitActivityMap();
    void InitGodChallengeMap();  // as an activity stage, but without the level line
    void InitChallengeMap(bool showLevel);

    bool m_bound = false;

    MapInfoPtr m_MapInfo;
};

}  // namespace Zel::MapNew::View
