#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::Model {
class EquipNewData;
class EquipNewInfo;
}  // namespace Zel::Hero::Model

namespace Zel::EquipNew::View {

class EquipNewSuitEffect;

// One suit piece of a suit block: grey while the hero lacks it, in colour with its quality frame when worn.
// Its parts are the children "iconRoot" (the object itself without one) and "effect".
class EquipNewSuitTemplate final : public Engine::Component {
    ZEL_COMPONENT(EquipNewSuitTemplate)

public:
    static constexpr float IconScale = 64;
    static constexpr float EffectScale = 0.62f;

    std::shared_ptr<const Hero::Model::EquipNewData> equipNewData;
    uint32_t equipID = 0;
    std::shared_ptr<Hero::Model::EquipNewInfo> equip;
    bool isHave = false;
    Engine::Ref<EquipNewSuitEffect> effect;
    Engine::Ref<Engine::SceneObject> iconRoot;
    // A tap on the piece's icon, with this piece (its worn item, none when not worn, and its id).
    std::function<void(EquipNewSuitTemplate*)> onClick;

    // The piece of a config row, not worn; a missing row logs and leaves the piece as it was.
    void Init(std::shared_ptr<const Hero::Model::EquipNewData> row);
    // The hero wears it.
    void SetInfo(std::shared_ptr<Hero::Model::EquipNewInfo> piece);
    void LoadGameResBigView();
    UI::GameResBigView* ResBigView() const;

protected:
    void Awake() override;

private:
    void Bind();
    Engine::Ref<UI::GameResBigView> resBigView;
};

}  // namespace Zel::EquipNew::View
