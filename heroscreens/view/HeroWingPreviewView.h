#pragma once

#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "heroscreens/view/AbstractHeroWings.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Hero::View {

class StarView;

// The wings preview: pages through every wings row of the hero (wrapping at both ends), each shown with its
// name, stars, attributes and the hero's figure wearing it.
class HeroWingPreviewView final : public AbstractHeroWings {
    ZEL_COMPONENT(HeroWingPreviewView)

public:
    static constexpr const char* PageEffect = "ui_wing_fanye";

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void LeftChangeWingsHandler() { Page(-1); }
    void RightChangeWingsHandler() { Page(1); }

    Engine::Ref<StarView> starView;
    Engine::Ref<Engine::UILabel> addProperPropertyLabel, wingsName;
    Engine::Ref<Engine::SceneObject> effect;
    int32_t minWingsLv = 0, maxWingsLv = 0, currWingsLv = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Bind();
    void SetInfo();
    void SetWings();
    void ShowLevel();
    void Page(int step);
    void Wrap();

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    uint32_t m_mode = 0;
    bool m_started = false;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
