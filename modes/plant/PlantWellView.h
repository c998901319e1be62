#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Plant::View {

// The upgrade screen of the player's own well ("ui/plant/plant_well_view"): level and experience, the seconds
// one watering saves now and at the next level, the cost of one use, and the buttons to use it once or as
// often as the level needs.
class PlantWellView final : public Engine::Component {
    ZEL_COMPONENT(PlantWellView)

public:
    static constexpr const char* PrefabPath = "ui/plant/plant_well_view";
    static constexpr uint32_t WordSpeedUp = 18010011, WordUse = 18010009, WordOneKey = 18010010,
                              WordLackGold = 10100502, WordLackDiamond = 136000008, WordLackItem = 10110712;

    // The held count of the cost item, as last counted.
    uint32_t OwnFlower = 0;

    void SetMenuBGInfo();
    void useButton();
    void useOneKeyUpdateBtn();
    void ClickClose();
    void RealClose();
    // Whether n uses are covered by what the player holds.
    static bool enoughRes(uint64_t n);
    // The uses that fill the current level (0 when full, or when a use gives no experience).
    static uint32_t UsesToLevel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> wellLVLabel, lvExpLabel, speedUPLabel, OldSpeedupTime, NewSpeedupTime,
        iconName, iconDes, iconCount, needGoldLabel, oneKeyneedGoldLabel, useBtnLabel, oneKeyuseBtnLabel;
    Engine::Ref<Engine::UIProgressBar> lvSlider;
    Engine::Ref<Engine::UISprite> framgBG;
    // The cost item's icon, made under "core/cost/icon" the first time an item cost is shown.
    Engine::Ref<UI::GameResBigView> bigView;
    bool m_hooked = false;
};

}  // namespace Zel::Plant::View
