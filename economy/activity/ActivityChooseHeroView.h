#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIScrollView;
class UILabel;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

// The dialog that picks one hero of a country as the reward of a career row. Parts under "core":
// "labelTitle", "labelConfirm" (on "btnConfirm"), the country tabs "tab0".."tab4" (toggles, each with a
// "label"), "scrollViewHero" with "gridHero", and the hidden hero item "tempItem" (a toggle).
class ActivityChooseHeroView final : public Engine::Component {
    ZEL_COMPONENT(ActivityChooseHeroView)

public:
    static constexpr const char* PrefabPath = "ui/activity/activity_choose_hero_view";
    static constexpr uint32_t WordTitle = 137001001;
    static constexpr uint32_t WordConfirm = 137001002;
    static constexpr uint32_t WordCountryBase = 100100501;
    static constexpr int Countries = 5;

    Engine::Ref<Engine::SceneObject> core, tempItem;
    Engine::Ref<Engine::UILabel> labelTitle, labelConfirm;
    std::vector<Engine::Ref<Engine::UIToggle>> toggles;
    std::vector<Engine::Ref<Engine::UILabel>> labelNames;
    Engine::Ref<Engine::UIGrid> gridHero;
    Engine::Ref<Engine::UIScrollView> scrollViewHero;
    std::optional<Game::GameResData> chooseHeroResData;

    void SetActivityID(uint32_t id, uint32_t index);
    void InitToggles();
    void ClickToggleHandler(Engine::UIToggle* toggle);
    void CreateList();
    void ClickHeroButtonHandler(Engine::UIToggle* toggle, const Game::GameResData& hero);
    void ClickConfirmHandler();
    void ClickCloseHandler();
    void RealClose();

protected:
    void Awake() override;

private:
    uint32_t m_id = 0;
    uint32_t m_index = 0;
};

}  // namespace Zel::Activity::View
