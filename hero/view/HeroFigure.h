#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Hero::Model {
class HeroInfo;
class MonsterData;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

// The display side of a figure shown on a view or in the home: which hero or monster it is, its control set,
// and the state of its head view (name, level label, star row) and of its looks that a renderer would show.
// It rides on the figure's SoldierInstance object; the battle's fighter record is not needed for display.
class HeroFigure final : public Engine::Component {
    ZEL_COMPONENT(HeroFigure)

public:
    static constexpr const char* DefaultTag = "Hero";

    // A figure of an owned (or bare) hero in a control set ("show", "idle"), idle, under `parent`.
    static Battle::Soldier::SoldierInstance* CreateSoldierInstance(std::shared_ptr<Model::HeroInfo> hero,
                                                                  const std::string& controlSet,
                                                                  Engine::SceneObject* parent = nullptr);
    static Battle::Soldier::SoldierInstance* CreateSoldierInstance(std::shared_ptr<const Model::MonsterData> monster,
                                                                  const std::string& controlSet,
                                                                  Engine::SceneObject* parent = nullptr);
    // The figure component of a figure object (its own object).
    static HeroFigure* Of(const Battle::Soldier::SoldierInstance* si);
    static HeroFigure* Of(const Engine::SceneObject* figure);

    // Rebuilds the model for a hero in a control set, keeping the object.
    void RefreshModel(std::shared_ptr<Model::HeroInfo> hero, const std::string& controlSet);
    // Takes the hero's current name into the head view.
    void RefreshHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    // The pick collider: a capsule of height 2.5 and radius 0.65 on the foot point, tagged "Hero".
    void ShowCapsuleCollider(bool show);
    bool CapsuleColliderShown() const { return m_capsule; }

    uint32_t HeroId() const;

    std::shared_ptr<Model::HeroInfo> heroInfo;
    std::shared_ptr<const Model::MonsterData> monsterData;
    std::string controlSet;
    // head view
    std::string soldierName;
    bool nameLabelShown = true;
    bool levelLabelShown = true;
    bool starRowShown = true;
    float headViewZ = 0;
    // looks
    std::string wingModel;
    bool weaponEffShown = false;
    bool detailShown = false;
    bool footShadowShown = false;

private:
    void PlayIdle();
    bool m_capsule = false;
};

}  // namespace Zel::Hero::View
