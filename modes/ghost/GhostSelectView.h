#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/ghost/GhostProxy.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Ghost::View {

class GhostSelectItemView;

// The selection screen ("ui/ghost/ghost_select_view"): rows of owned items that the player picks from, up to
// a limit, with the ghost coins the picked items yield; the confirm hands the selection to the caller.
class GhostSelectView final : public Engine::Component {
    ZEL_COMPONENT(GhostSelectView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_select_view";
    static constexpr uint32_t WordConfirm = 10410081, WordYield = 10410082, WordFull = 10410084;
    using SelectDic = Model::GhostProxy::SelectDic;
    using ItemStack = Model::GhostProxy::ItemStack;

    void Init(const std::vector<ItemStack>& items, const std::string& titleText,
              std::function<void(const SelectDic&)> callback, const SelectDic& preselection, uint32_t limit,
              bool closeWhenFull);
    void ClickRes(GhostSelectItemView* row);
    void ClickConfrimHandler();
    void CloseHandler();
    void RealClose();
    // The ghost coins the selection yields: each item's whole held count at its resolve yield.
    uint64_t SetGetCount();

    // The current selection; empty at creation.
    SelectDic currSelectResDic;
    // The item rows, one per owned item.
    std::vector<Engine::Ref<GhostSelectItemView>> templateList;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> core, grid, templ;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> title, confimLabel, currGet;
    std::function<void(const SelectDic&)> clickActionHandler;
    SelectDic defaultSelectResDic;
    uint32_t limitCount = 0;
    bool isClose = false;
};

}  // namespace Zel::Ghost::View
