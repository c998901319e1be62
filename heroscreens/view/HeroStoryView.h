/*
 * Declares the story screen: showStoryByHeroID fills the labels bound in Awake, and closing runs
 * from CloseHandler to RealClose.
 */
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Hero::View {

// A hero's name and story ("ui/hero/hero_story_view").
class HeroStoryView final : public Engine::Component {
    ZEL_COMPONENT(HeroStoryView)

public:
    static constexpr const char* PrefabPath = "ui/hero/hero_story_view";

    void showStoryByHeroID(uint32_t heroId);
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::UILabel> labelTitle, labelDes;
    // The closing animation plays on this child, while the view's own object is passed along with
    // it.
    Engine::Ref<Engine::SceneObject> core;

protected:
    void Awake() override;
};

}  // namespace Zel::Hero::View
