#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Activity::Model {
class LevelPackData;
}

namespace Zel::Activity::View {

// One pack on the level-gift wheel: its level, the icon, name and description of its game function, and
// either the go button or why the pack is still closed. Parts "labelLevel", "spriteIcon", "labelName",
// "labelDesc", "labelLevelInsufficient", "spriteGo" (the go button, with "labelGo"), "spriteMask",
// "spriteReminder"; the go button binds ClickGoHandler.
class ActivityLevelGiftItemView final : public Engine::Component {
    ZEL_COMPONENT(ActivityLevelGiftItemView)

public:
    static constexpr uint32_t WordLevel = 137001101;
    static constexpr uint32_t WordLevelInsufficient = 137001102;
    static constexpr uint32_t WordGo = 137001103;

    Engine::Ref<Engine::UILabel> labelLevel, labelName, labelDesc, labelLevelInsufficient, labelGo;
    Engine::Ref<Engine::UISprite> spriteIcon, spriteGo, spriteMask;
    Engine::Ref<Engine::SceneObject> spriteReminder;
    std::shared_ptr<const Model::LevelPackData> tempLevelPackData;

    // Fills the item for a pack; the red dot shows only when allowed and the pack has goods left.
    void SetData(std::shared_ptr<const Model::LevelPackData> pack, bool showReminder);
    // Only the red dot, by the same rule.
    void RefreshReminder(bool showReminder);
    void ClickGoHandler();

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
