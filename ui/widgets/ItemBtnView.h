#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/EItemType.h"
#include "game/GameResData.h"

namespace Zel::Item::Model {
class ItemInfo;
}
namespace Zel::Plant::Model {
class SeedsInfo;
}
namespace Zel::Compose::Model {
class ComposeData;
}

namespace Zel::UI {

class GameResBigView;

// One cell of an item list: a big reward icon under `iconRoot` with its count, an optional name and a
// selection frame. The icon is made on the first fill and kept; the first fill decides whether the name
// shows. The guide finds cells by `m_uiItemCfgId`.
class ItemBtnView final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(ItemBtnView)

public:
    static constexpr const char* TEMPLATE_PATH = "ui/widgets/item_btn_view";
    static constexpr int NAME_WIDTH = 105;
    static constexpr int NAME_HEIGHT = 40;
    static constexpr float NAME_Y_OFFSET = -74;

    uint32_t m_uiItemCfgId = 0;
    uint32_t m_tabIndex = 0;
    Game::EItemType m_eItemType = Game::EItemType::Null;
    Engine::Ref<Engine::SceneObject> iconRoot;
    // Shown while the cell is selected (when the layout has one).
    Engine::Ref<Engine::SceneObject> selectFrame;
    Engine::Ref<GameResBigView> resBigView;
    bool isSelected = false;
    // What the cell shows, by its form: the owned item, the owned seed or the compose entry (kept for the
    // features that fill the cell; the widget reads none of them).
    std::shared_ptr<const Item::Model::ItemInfo> itemInfo;
    std::shared_ptr<const Plant::Model::SeedsInfo> seedInfo;
    std::shared_ptr<const Compose::Model::ComposeData> composeResData;

    // Shows a reward or resource triple: its icon and count, no red point; `m_uiItemCfgId` becomes its id.
    void SetTempletValue(const Game::GameResData& res, bool showName);
    // Shows an owned item stack: (ITEM, id, owned count) with its kind, page and red point, which the items
    // feature works out (it sits above this widget).
    void SetItemTempletValue(std::shared_ptr<const Item::Model::ItemInfo> item, const Game::GameResData& res,
                             Game::EItemType kind, uint32_t page, bool redPoint, bool showName);
    // Shows an owned seed stack (Seed, id, owned count), no red point.
    void SetSeedTempletValue(std::shared_ptr<const Plant::Model::SeedsInfo> seed,
                             const Game::GameResData& res, bool showName);
    // Shows a compose entry: its target, with the entry's red point; `m_uiItemCfgId` becomes the entry's id.
    void SetComposeTempletValue(std::shared_ptr<const Compose::Model::ComposeData> entry,
                                const Game::GameResData& target, uint32_t composeId, bool redPoint,
                                bool showName);
    void SetSelected(bool selected);
    const Game::GameResData& GameResData() const { return m_res; }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

    // The set-up every list cell gives its icon on the first fill: the name's box and place, the red point's
    // corner.
    static void SetUpCellIcon(GameResBigView& icon, bool showName);

private:
    GameResBigView* Icon(bool showName);
    void ApplySelection();

    Game::GameResData m_res;
};

}  // namespace Zel::UI
