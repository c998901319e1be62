#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/EBaseResType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::Protocol {
class ItemInfo;
}
namespace Zel::Item::Model {
class ItemInfo;
}

namespace Zel::Ghost::View {

class GhostBagItemView;

// The ghost bag ("ui/ghost/ghost_bag_view"): the ghost items held with the ghost coin balance, a row per item
// with details and resolve, and the batch resolve. Rows are built when the bag starts and follow removals.
class GhostBagView final : public Engine::Component {
    ZEL_COMPONENT(GhostBagView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_bag_view";
    static constexpr uint32_t WordTitle = 13920600, WordGhostName = 13920601, WordBatch = 13920602;
    using ItemStack = std::shared_ptr<Item::Model::ItemInfo>;

    Engine::Vector3 tempPositon;
    Engine::Vector2 tempOffset;

    void ClickBatchResolve();
    void ClickClose();
    void RealClose();
    void UpdateGhostCoin(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void Proc_RemoveItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& removed);
    void InitItemList();
    void CloneItemBtn(Engine::SceneObject* prototype, const ItemStack& item);
    // Negative puts a first: combinable first, then the higher quality, then the larger count.
    static int SortItem(const ItemStack& a, const ItemStack& b);
    // The rows in the grid's order.
    std::vector<GhostBagItemView*> Rows() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Relayout();

    tsl::ordered_map<uint32_t, Engine::Ref<GhostBagItemView>> ghostBagDic;
    Engine::Ref<Engine::SceneObject> core, itemBagView, gridItemList;
    Engine::Ref<Engine::UIScrollView> scrollViewItemList;
    Engine::Ref<Engine::UILabel> titleLabel, ghostNameLabel, ghostCoinLabel, batchResolveLabel;
    bool m_itemsHooked = false, m_gameHooked = false;
};

}  // namespace Zel::Ghost::View
