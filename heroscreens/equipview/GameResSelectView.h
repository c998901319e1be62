#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::Game {
class IBagItemInfo;
}
namespace Zel::BagNew::Model {
class ITabInfo;
}

namespace Zel::EquipNew::View {

class GameResTemplate;

// Picks up to a number of bag entries for numbered slots of the screen that opened it, shows the experience
// they give against what the next level needs, and hands the pick back, keyed by slot, when it goes away.
class GameResSelectView final : public Engine::Component {
    ZEL_COMPONENT(GameResSelectView)

public:
    using Entry = std::shared_ptr<Game::IBagItemInfo>;
    using Selection = tsl::ordered_map<int32_t, Entry>;
    using Action = std::function<void(const Selection&)>;

    static constexpr const char* PATH = "ui/equipnew/game_res_select_view";
    static constexpr uint32_t WordNeed = 10410083;
    static constexpr uint32_t WordGet = 10410082;
    static constexpr uint32_t WordFull = 10410084;
    static constexpr uint32_t WordConfirm = 10410081;

    Selection currSelectResDic;
    uint32_t limitCount = 0;
    int32_t defaultIndex = 0;
    bool isClose = false;
    Action clickActionHandler;
    std::vector<Engine::Ref<GameResTemplate>> templateList;
    Engine::Ref<Engine::SceneObject> templateRow, grid, scrollView, core;
    Engine::Ref<Engine::UILabel> title, currGet, currNeed, confimLabel;

    // `currentSelection` is the opener's selection: its slots stay reserved for its entries. `tab` is the bag
    // tab the entries come from (its row style picks the rows' layout); without one the rows take the main
    // layout.
    void Init(const std::vector<Entry>& itemList, const std::string& titleStr, BagNew::Model::ITabInfo* tab,
              Action action, int32_t selectIndex, const Selection& currentSelection, uint32_t limit,
              uint32_t upgradeNeedCount, bool isSelectFinshClose);
    void ClickRes(GameResTemplate* row);
    void CloseHandler();
    void RealClose();
    // The experience of an entry: its owned piece's, 0 for anything else.
    static uint32_t Experience(const Game::IBagItemInfo& entry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetGetCount();
    Selection defaultSelectResDic;
    bool m_bound = false;
};

}  // namespace Zel::EquipNew::View
