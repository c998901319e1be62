#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Vector.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

// How the hero screens fly a growth text (the texts come from HeroGrowthText).
struct HeroGrowthFly {
    // A gain text at `position` in the screens' gain style.
    static void Gain(const std::string& text, Engine::Vector3 position);
    // A sound of the hero screens, played on the view manager.
    static void Sound(const std::string& path);
    // The level-up prompt: the new level and what it gave since `old` at `position`, with its sound. This
    // and the strengthen prompt write large values in full and leave out BaseHp's line.
    static void LevelUp(const Model::HeroInfo& hero, uint32_t newLevel, const Model::HeroInfo* old,
                        Engine::Vector3 position);
    // The strengthen prompt: the new name of hero `guid` and what it gained since `old`, with its sound.
    static void Strengthened(uint64_t guid, const Model::HeroInfo* old, Engine::Vector3 position);
    // A hero screen's strengthen show: the input mask, the screen's effect played again, the prompt at
    // `position`, and after 1.8 s the screen's "StrengthenHero", which ends it with StrengthenShown.
    static void StrengthenShow(Engine::Component& screen, Engine::SceneObject* effect, uint64_t guid,
                               const Model::HeroInfo* old, Engine::Vector3 position);
    // The end of the show: the success view from `old` to `now` (none without a hero), the mask lifted.
    static void StrengthenShown(std::shared_ptr<const Model::HeroInfo> old,
                                std::shared_ptr<Model::HeroInfo> now);
    // The wings prompt: the auto-upgrade of the wings tab `shownTab` (when it is one) ends, what the wings
    // gave `hero` since `old` flies (nothing without a hero) and the tab's effect starts again.
    static void WingsGained(Engine::SceneObject* shownTab, const Model::HeroInfo* hero,
                            const Model::HeroInfo* old);
};

}  // namespace Zel::Hero::View
