#pragma once

#include <functional>
#include <memory>

#include "items/recycle/RecycleResBase.h"

namespace Engine {
class UILabel;
class UIPanel;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Recycle::View {

// The part that puts one grown hero through rebirth, for diamond items; it shows the hero's figure.
class RecycleResViewRebirthView final : public RecycleResBase {
    ZEL_COMPONENT(RecycleResViewRebirthView)

public:
    RecycleResViewRebirthView() : RecycleResBase(Game::ERecycleType::HeroRebirth) {}
    static constexpr float PARTICLE_SCALE = 0.4f;
    static constexpr int SORTING_ABOVE_PANEL = 1;
    static constexpr int EFFECT_SORTING = 110;
    static constexpr const char* FIGURE_ANIMATION = "idle";

    Engine::Ref<Engine::UILabel> resolveLabel, needResCount, heroBaseInfo, helpDesc;
    Engine::Ref<Engine::SceneObject> addButton, modelContianer, effect1, effect2, infoBg;
    // The panel the figure is drawn one sorting step above.
    Engine::Ref<Engine::UIPanel> uiPanel;
    std::function<void()> heroEvent;

    const std::shared_ptr<::Zel::Hero::Model::HeroInfo>& Hero() const { return _hero; }
    void Hero(std::shared_ptr<::Zel::Hero::Model::HeroInfo> hero);
    void Init() override;
    void InitUIWords() override;
    void UpdateSelectRes(Game::ERecycleType type, const SlotMap& map) override;
    void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& list) override;
    void ClickResolveHandler() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<::Zel::Hero::Model::HeroInfo> _hero;
};

}  // namespace Zel::Recycle::View
