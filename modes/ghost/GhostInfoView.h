#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Item::Model {
class ItemInfo;
}

namespace Zel::Ghost::View {

// The ghost item pop-up ("ui/ghost/ghost_info_view"): name, description, count held, in how many of its
// diagrams the item is already activated, and a row of item icons per diagram that uses it (greyed where the
// item is not activated yet).
class GhostInfoView final : public Engine::Component {
    ZEL_COMPONENT(GhostInfoView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_info_view";
    static constexpr uint32_t WordTitle = 13920700, WordGoGet = 13920702, WordHeld = 13920701,
                              WordActivated = 13920105;

    uint32_t itemID = 0;

    void SetGhostData(const Game::GameResData& res);
    void SetGhostData(const Item::Model::ItemInfo& item);
    void ClickSystemTips();
    void ClickClose();
    void RealClose();
    // A resource icon under the parent: name and count hidden, tip on, greyed when asked.
    static UI::GameResBigView* CloneGameResBigView(Engine::SceneObject* parent, float scale,
                                                   const Game::GameResData& res, bool clear, bool grey);

protected:
    void Awake() override;
    void Start() override;

private:
    // One row per diagram using the item, its items greyed where the item is not activated in it.
    void InitScrollView(const std::vector<uint32_t>* using_, const std::vector<uint32_t>* active);

    Engine::Ref<Engine::SceneObject> core, iconRoot, gridIcon, gridIconList;
    Engine::Ref<Engine::UIScrollView> scIconList;
    Engine::Ref<Engine::UILabel> titleLabel, goGetLabel, nameLabel, desLabel, hasCountLabel, activeMapLabel;
};

}  // namespace Zel::Ghost::View
