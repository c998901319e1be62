#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "framework/Hook.h"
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

// One cell of an item list: a big reward icon under `iconRoot` with its count, an optional name and the
// icon's selection frame. The icon is made on the first fill and kept; the first fill decides whether the
// name shows. The guide finds cells by `m_uiItemCfgId`.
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
    Engine::Ref<GameResBigView> resBigView;
    bool isSelected = false;
    // What the cell shows, by its form: the owned item, the owned seed or the compose entry (kept for the
    // features that fill the cell; the widget reads none of them).
    std::shared_ptr<const Item::Model::ItemInfo> itemInfo;
    std::shared_ptr<const Plant::Model::SeedsInfo> seedInfo;
    std::shared_ptr<const Compose::Model::ComposeData> composeResData;

    // What the item form shows of an owned stack: (ITEM, id, owned count), its kind, its page and its red
    // point. The items feature works it out (it sits above this widget).
    struct ItemCell {
        Game::GameResData res;
        Game::EItemType kind = Game::EItemType::Null;
        uint32_t page = 0;
        bool redPoint = false;
    };
    ZEL_HOOK static thread_local std::function<ItemCell(const Item::Model::ItemInfo&)> itemCellOf;
    // The seed form's resource (Seed, id, owned count), from the farm.
    ZEL_HOOK static thread_local std::function<Game::GameResData(const Plant::Model::SeedsInfo&)> seedResOf;
    // What the compose form shows of an entry: its target, its compose id and its red point, from the compose
    // feature.
    struct ComposeCell {
        Game::GameResData target;
        uint32_t composeId = 0;
        bool redPoint = false;
    };
    ZEL_HOOK static thread_local std::function<ComposeCell(const Compose::Model::ComposeData&)> composeCellOf;

    // Shows an owned item stack; `m_uiItemCfgId` becomes its id. Nothing without a stack or the items'
    // rule (logged).
    void SetTempletValue(std::shared_ptr<const Item::Model::ItemInfo> item, bool showName);
    // Shows an owned seed stack, no red point.
    void SetSeedTempletValue(std::shared_ptr<const Plant::Model::SeedsInfo> seed, bool showName);
    // Shows a compose entry: its target with the entry's red point; `m_uiItemCfgId` becomes the compose id.
    void SetComposeTempletValue(std::shared_ptr<const Compose::Model::ComposeData> entry, bool showName);
    // Shows a reward or resource triple: its icon and count, no red point; `m_uiItemCfgId` becomes its id.
    void SetResTempletValue(const Game::GameResData& res, bool showName);
    // Stores the selection and, once the icon exists, shows or hides the icon's selection frame.
    void SetSelected(bool selected);
    const Game::GameResData& GameResData() const { return m_res; }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

    // The set-up every list cell gives its icon on the first fill: the name's box and place, the red point's
    // corner.
    static void SetUpCellIcon(GameResBigView& icon, bool showName);

private:
    GameResBigView* Icon(bool showName);
    // The icon made or kept, then the red point, the resource and the selection frame, in this order.
    void Show(const Game::GameResData& res, bool redPoint, bool showName);
    void ApplySelection();

    Game::GameResData m_res;
};

}  // namespace Zel::UI
