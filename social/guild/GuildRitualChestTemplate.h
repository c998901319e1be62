#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Guild::Model {
class GuildRitualBoxData;
}

namespace Zel::Guild::View {

// One chest on the ritual screen's progress bar, placed at its threshold.
class GuildRitualChestTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRitualChestTemplate)
public:
    static constexpr const char* OPEN_SPRITE = "icon_baoxiang_kai3";
    static constexpr const char* CLOSED_SPRITE = "icon_baoxiang_guan3";

    // The x of a threshold on a bar of the width, the bar's middle at 0. A row without a full score puts
    // every chest at the bar's start.
    static float ChestX(int32_t parentWidth, uint32_t score, uint32_t maxscore);

    void SetData(size_t index, int32_t parentWidth);
    void ChangeChestStatus(size_t index);

    uint32_t Score() const { return _score; }

    // The chest's picture, the holder of the can-claim effect and the threshold's label.
    Engine::Ref<Engine::UISprite> spChest;
    Engine::Ref<Engine::SceneObject> goCanClaim;
    Engine::Ref<Engine::UILabel> lbScore;

protected:
    void Awake() override { Bind(); }
    void Start() override;

private:
    // Chests are filled as soon as they are copied, before they may have woken.
    void Bind();
    bool m_bound = false;
    std::shared_ptr<const Model::GuildRitualBoxData> _box;
    uint32_t _score = 0;
};

}  // namespace Zel::Guild::View
