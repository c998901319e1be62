#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// The wings activation pop-up: the cost of a hero's first wings and the button that asks for them. It closes
// once its hero has wings and then calls back its opener with the tab to show.
class WingsActivateView final : public Engine::Component {
    ZEL_COMPONENT(WingsActivateView)

public:
    static constexpr const char* PrefabPath = "ui/hero/wings_activate_view";
    static constexpr uint32_t WordTitle = 10100700;
    static constexpr uint32_t WordContent = 10110709;
    static constexpr uint32_t WordConfirm = 10810006;
    static constexpr uint32_t WordActivated = 10110713;

    // Opens the pop-up for a hero (the installed wings activation link of the hero screens).
    static WingsActivateView* Open(std::shared_ptr<Model::HeroInfo> hero, int32_t index,
                                   std::function<void(int32_t)> action);

    void Init(std::shared_ptr<Model::HeroInfo> hero, int32_t callBackIndex,
              std::function<void(int32_t)> action);
    const std::shared_ptr<Model::HeroInfo>& CurrentHeroInfo() const { return _currentHeroInfo; }
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    void ActivateWings();
    void ResTipHandler();
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core, resRoot;
    Engine::Ref<Engine::UILabel> titleLabel, contentLabel, lbConfirmBtn;
    Engine::Ref<UI::GameResBigView> resView;
    std::function<void(int32_t)> finishAction;
    int32_t index = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInfo();
    void SetWingsLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                              std::shared_ptr<const Model::HeroInfo> old);

    std::shared_ptr<Model::HeroInfo> _currentHeroInfo;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
