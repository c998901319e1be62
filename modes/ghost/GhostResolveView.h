#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Item::Model {
class ItemInfo;
}
namespace Zel::Item::View {
class SelectNumView;
}

namespace Zel::Ghost::View {

// The resolve pop-up ("ui/ghost/ghost_resolve_view"): a chosen number of one ghost item and the ghost coins
// it yields; the confirm hands the number to the caller.
class GhostResolveView final : public Engine::Component {
    ZEL_COMPONENT(GhostResolveView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_resolve_view";
    static constexpr uint32_t WordConfirm = 10010001, WordCancel = 10010002, WordHeld = 13920607,
                              WordCoinTitle = 13920606;

    int max = 0;

    void SetData(const Item::Model::ItemInfo& item, uint32_t titleWord,
                 std::function<void(int32_t)> callback);
    void ClickConfimHandler();
    void ClickBigViewHandler(UI::GameResBigView* icon);
    void CloseHandler();
    void RealClose();
    // The coins `count` units yield.
    uint64_t Yield(int64_t count) const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::function<void(int32_t)> _confirmCallBack;
    Game::GameResData m_yield;
    Engine::Ref<Engine::SceneObject> core, iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Item::View::SelectNumView> selectNum;
    Engine::Ref<Engine::UILabel> labelTitle, labelConfirm, labelCancel, labelName, labelHasNum,
        labelCoinTitle, labelCoin;
    Engine::Ref<Engine::UISprite> spriteGhostCoin;
};

}  // namespace Zel::Ghost::View
