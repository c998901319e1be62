/*
 * Declares the list's state and three ways to open it, two of which are short forms of the first.
 * The opener sets recycleType, calls Open and receives the result through a SelectAction. Cells
 * are reachable in display order through templetList and by guid through templateDic, and
 * selectResList refers to those same cells.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/RecycleResData.h"
#include "items/recycle/ERecycleType.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Recycle::View {

class SelectItemTempletView;

// The selection list ("ui/recycle/select_item_view"): the player picks entries out of a list the opener
// prepares; the chosen entries (the opener's own objects) go back to the opener whenever the list closes.
class SelectItemView final : public Engine::Component {
    ZEL_COMPONENT(SelectItemView)

public:
    static constexpr const char* PrefabPath = "ui/recycle/select_item_view";
    static constexpr const char* NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED =
        "NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED";
    static constexpr uint32_t WordConfirm = 14500206;
    static constexpr uint32_t WordNotEnough = 10710016;

    using Entry = std::shared_ptr<Game::RecycleResData>;
    using SelectAction = std::function<void(const std::vector<Entry>&)>;
    using LimitAlertAction = std::function<void()>;

    // Read by Open and by each tap, so set it before Open and leave it alone while the list is
    // showing.
    Game::ERecycleType recycleType = Game::ERecycleType::Null;
    std::vector<Entry> gameResDataList;
    uint32_t limitCount = 1;
    // When true, the list closes by itself as soon as limitCount cells are chosen.
    bool isClose = true;
    SelectAction selectAction;
    LimitAlertAction limitAlertAction;
    // The chosen cells in the order they were picked; RealClose returns their entries in this
    // order.
    std::vector<Engine::Ref<SelectItemTempletView>> selectResList;
    // Keyed by the entry's guid and used for preselection, whereas taps are looked up by the
    // cell's templetID.
    tsl::ordered_map<uint64_t, Engine::Ref<SelectItemTempletView>> templateDic;
    std::vector<Engine::Ref<SelectItemTempletView>> templetList;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> templateObject, core, tutorialCloseBtn;
    Engine::Ref<Engine::UILabel> confim;

    void Open(const std::vector<Entry>& list, uint32_t limit, bool close, SelectAction select,
              const std::vector<uint64_t>& selectIDList, LimitAlertAction alert);
    // Single choice: the limit is 1 and the first accepted tap closes the list.
    void Open(const std::vector<Entry>& list, SelectAction select) {
        Open(list, 1, true, std::move(select), {}, {});
    }
    // Multiple choice: reaching the limit does not close the list, so the player can still swap
    // entries before closing it.
    void Open(const std::vector<Entry>& list, uint32_t limit, SelectAction select,
              const std::vector<uint64_t>& selectIDList, LimitAlertAction alert) {
        Open(list, limit, false, std::move(select), selectIDList, std::move(alert));
    }
    void ShowEquipFateActivateCount(const Hero::Model::HeroInfo* hero);
    void SelectHandler(uint64_t id);
    // A count of 0 keeps the entry's recycleCount; other values overwrite it before the choice is
    // applied.
    void chooseItem(uint64_t id, uint32_t count);
    void CloseHandler();
    void RealClose();

    // Groups unworked identical pieces into one entry (strengthened or refined pieces stay alone).
    static std::vector<Entry> changeRecycleResDataList(const std::vector<Entry>& list);

protected:
    void Awake() override;

private:
    SelectItemTempletView* Cell(uint64_t id) const;
    bool IsChosen(const SelectItemTempletView* cell) const;
    void Unchoose(SelectItemTempletView* cell);

    // Goes from false to true once and is not reset, so one instance delivers one result.
    bool m_closed = false;
};

}  // namespace Zel::Recycle::View
