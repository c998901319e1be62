#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class EquipInfo;
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

// One avatar of the hero bar: the hero's big icon (portrait, frame, level, stars, formation and support
// marks) under "root" and a red dot for a sortie hero that can grow. It redraws itself when its hero levels
// or stars up and re-tests the red dot when equipment, items, gold or the player's level change.
class HeroAvatarView final : public Engine::Component {
    ZEL_COMPONENT(HeroAvatarView)

public:
    static constexpr float IconScale = 120;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    bool RedPointShown() const;
    UI::GameResBigView* ResView() const;

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<UI::GameResBigView> resView;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckFormationRedPoint();
    void SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void SetLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void AddEquipHandler(std::vector<std::shared_ptr<Model::EquipNewInfo>>);
    void FitOutEquipHandler(uint64_t, std::shared_ptr<Model::EquipNewInfo>);
    void UnEquipHandler(uint64_t, std::shared_ptr<Model::EquipNewInfo>);
    void SetStrengthenLevelHandler(uint64_t, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void Proc_AddItem();
    void Proc_RemoveItem();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t);
    // An older equipment slot of this hero changed.
    void SetEquipChange(uint64_t heroId, std::shared_ptr<const Model::EquipInfo>,
                        std::shared_ptr<const Model::EquipInfo>);
    // Binds the icon again when the event is about this avatar's hero.
    void Rebind(uint64_t guid);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
