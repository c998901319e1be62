#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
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
    using TreasureAction = std::function<void(uint32_t treasureId, uint32_t count)>;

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
    uint32_t currTreasureId = 0;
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
    // Refused (logged, the dialog closes): the treasure model gives the treasure and its limit.
    void InitTreasure(uint32_t treasureId);
    // The combine of a treasure: 1 up to `most` (at most 100); confirming shows the waiting mask and calls
    // the action with the treasure id and the count.
    void InitTreasure(uint32_t treasureId, const Game::GameResData& treasure, uint32_t most,
                      TreasureAction action);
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
