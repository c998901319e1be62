#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::EquipNew::View {

class EquipNewBagTemplateView;

// The list of a hero's unworn pieces of one part; the chosen one replaces the hero's piece of that part or
// is put on. Its parts: "core", "core/scrollView/grid" and the hidden row "core/template".
class EquipNewBagView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewBagView)

public:
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;
    static constexpr const char* PATH = "ui/equipnew/equip_new_list_view";

    std::shared_ptr<Hero::Model::HeroInfo> _hero;
    uint32_t equipType = 0;
    Engine::Ref<Engine::SceneObject> grid, templateRow, core;
    std::vector<Engine::Ref<EquipNewBagTemplateView>> equipList;

    void Open(std::shared_ptr<Hero::Model::HeroInfo> hero, uint32_t part);
    void Hero(std::shared_ptr<Hero::Model::HeroInfo> hero);
    // The rows of the unworn pieces of the part, in the bag's order; a second fill replaces the first.
    void InitAllEquip(uint32_t part);
    EquipNewBagTemplateView* Create(const Piece& piece);
    void SelectEquipHandler(const Piece& piece);
    // Whether the hero wears a piece of the same part, and its guid.
    bool CheckIsReplace(const Piece& piece, uint64_t& wornGuid) const;
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;

private:
    void Bind();
};

}  // namespace Zel::EquipNew::View
