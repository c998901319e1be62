#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Item::Model {
class ItemInfo;
}
namespace Zel::Recycle::View {
class SelectItemTempletView;
}
namespace Zel::Compose::Model {
class ComposeData;
}
namespace Zel::Treasure::Model {
class TreasureData;
}

namespace Zel::Item::View {

class SelectNumView;
using Recycle::View::SelectItemTempletView;

// The multi-use dialog ("ui/itembag/use_item_single_select_view"): one thing, a count picked between 1 and a
// limit, and the opener's callback with both. It sends nothing itself. The opener opens the path and calls
// exactly one set-up: Init (an owned item, to use or resolve), InitCompose (a recipe), InitTreasure (a
// treasure to combine, its limit given by the treasure model) or InitSelectItem (a recycle cell).
class ItemMultiUseView final : public Engine::Component {
    ZEL_COMPONENT(ItemMultiUseView)

public:
    static constexpr const char* PrefabPath = "ui/itembag/use_item_single_select_view";
    static constexpr uint32_t WordConfirm = 10010001;
    static constexpr uint32_t WordOwned = 10140008;
    static constexpr uint32_t WordResolvePreview = 10140065;
    static constexpr int32_t ITEM_LIMIT = 1000;
    static constexpr int32_t RECYCLE_LIMIT = 100;
    static constexpr uint32_t TREASURE_LIMIT = 100;
    static constexpr uint64_t PREVIEW_LIMIT = 100000;
    static constexpr uint64_t PREVIEW_UNIT = 10000;

    using ItemAction = std::function<void(std::shared_ptr<Model::ItemInfo>, uint32_t)>;
    using RecycleAction = std::function<void(uint64_t, uint32_t)>;
    using ComposeAction = std::function<void(std::shared_ptr<const Compose::Model::ComposeData>, uint32_t)>;
    using TreasureAction =
        std::function<void(std::shared_ptr<const Treasure::Model::TreasureData>, uint32_t)>;
    // What the treasure model offers to combine: the treasure itself and the most combines its fragments
    // allow.
    struct TreasureOffer {
        Game::GameResData treasure;
        uint32_t most = 0;
    };
    // The treasure model's offer for a treasure; none when it has no treasure to combine.
    ZEL_HOOK static thread_local std::function<std::optional<TreasureOffer>(
        const Treasure::Model::TreasureData&)>
        treasureOffer;

    Engine::Ref<SelectNumView> selectNum;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> bigView;
    Engine::Ref<Engine::UILabel> labelName, count, desc, descJoke, confimLable;
    Engine::Ref<Engine::UIButton> confirmBtn;
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::SceneObject> resolveObject;
    Engine::Ref<Engine::UILabel> resolveDesc, resolveCount;
    Engine::Ref<Engine::UISprite> resolveResIcon;

    std::shared_ptr<Model::ItemInfo> currSelectItem;
    Engine::Ref<SelectItemTempletView> currSelectItemTemplet;
    ItemAction operationAction;
    RecycleAction recycleAction;
    std::shared_ptr<const Compose::Model::ComposeData> currComposeData;
    ComposeAction composeAction;
    std::shared_ptr<const Treasure::Model::TreasureData> currTreasureData;
    TreasureAction treasureAction;
    bool isWakenResolve = false;
    bool isCompose = false;
    bool isTreasure = false;
    bool isRecycle = false;

    void Init(std::shared_ptr<Model::ItemInfo> item, ItemAction action, bool resolve);
    // The compose of a recipe: 1 up to the times it can be composed (at most 1000).
    void InitCompose(std::shared_ptr<const Compose::Model::ComposeData> data, ComposeAction action,
                     bool resolve);
    // The recipe of an id; a missing recipe is refused (logged, the dialog closes).
    void InitCompose(uint32_t recipeId);
    // The combine of a treasure: 1 up to what the treasure model offers (at most 100); confirming shows the
    // waiting mask and calls the action with the treasure and the count. A treasure the model offers nothing
    // of is refused (logged, the dialog closes).
    void InitTreasure(std::shared_ptr<const Treasure::Model::TreasureData> treasure, TreasureAction action,
                      bool resolve);
    void InitSelectItem(SelectItemTempletView* cell, RecycleAction action, bool resolve);
    void CountChange(int32_t number);
    void ClickUseMulti();
    void CloseHandler();
    void RealClose();
    // The resolve preview's text for a chosen number.
    static std::string ResolvePreview(uint32_t perUnit, int32_t chosen);

protected:
    void Awake() override;

private:
    void Bind();
    void Show(const Game::GameResData& res, int32_t limit, uint32_t id, bool joke);
    uint32_t Chosen() const;

    bool m_bound = false;
};

}  // namespace Zel::Item::View
