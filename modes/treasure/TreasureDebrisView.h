#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Game {
class GameResData;
}
namespace Zel::Treasure::Model {
class TreasureData;
}

namespace Zel::Treasure::View {

// The fragment panel of the main screen: the selected treasure in the middle and its fragments in a circle
// around it, grey while missing. A missing fragment opens its rob targets, an owned one its tips.
class TreasureDebrisView final : public Engine::Component {
    ZEL_COMPONENT(TreasureDebrisView)

public:
    static constexpr float Radius = 180;
    static constexpr const char* FreeWarViewPath = "ui/treasure/use_free_war_view";
    static constexpr const char* RewardViewPath = "ui/treasure/treasure_reward_view";

    // The first fragment's angle in degrees, by the number of fragments.
    static const std::map<size_t, int32_t> _iconPointDic;
    static int32_t StartAngle(size_t count);

    void SetDebrisData(std::shared_ptr<const Model::TreasureData> treasure);
    void ShowUIEffect(bool on);
    void ClickIcon(UI::GameResBigView* icon);
    void OpenPlayerList(uint32_t debrisId);
    void ClickFreeWarBtn();
    void ClickRewardHandler();
    UI::GameResBigView* TutorialTopChipBtn() const;
    UI::GameResBigView* TreasureIcon() const;
    Engine::SceneObject* DebrisContainer() const { return m_debrisContainer.get(); }
    bool EffectShown() const;

protected:
    void Awake() override;

private:
    void Bind();
    void AddDebrisIcon(size_t index, const Game::GameResData& debris, float x, float y);

    Engine::Ref<Engine::SceneObject> resRoot1, m_debrisContainer, uiEffectGO;
    Engine::Ref<UI::GameResBigView> m_treasureResBigView, _topChipBtn;
    bool m_bound = false;
};

}  // namespace Zel::Treasure::View
