/*
 * Fills a list cell from one of four kinds of data. The item, seed and compose forms turn their
 * argument into a resource through a hook set from outside, while the resource form takes it
 * directly. They all draw through Show, which obtains the icon on demand, and then record the id.
 * A form whose hook is empty logs a warning and leaves the cell as it was.
 */
#include "ui/widgets/ItemBtnView.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIWidget.h"
#include "framework/log/MDebug.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::UI {

// These hooks exist once per thread and start empty, so they must be assigned on the thread that
// fills cells. The forms test them first because calling an empty std::function throws.
thread_local std::function<ItemBtnView::ItemCell(const Item::Model::ItemInfo&)> ItemBtnView::itemCellOf;
thread_local std::function<Game::GameResData(const Plant::Model::SeedsInfo&)> ItemBtnView::seedResOf;
thread_local std::function<ItemBtnView::ComposeCell(const Compose::Model::ComposeData&)>
    ItemBtnView::composeCellOf;

GameResBigView* ItemBtnView::Icon(bool showName) {
    if (resBigView)
        return resBigView.get();
    // Without an iconRoot object the icon goes under the cell's own object.
    Engine::SceneObject* root = iconRoot ? iconRoot.get() : gameObject();
    GameResBigView* icon = GameResUtil::GetBaseResBigView(root, iconRoot.assigned());
    if (!icon)
        return nullptr;
    resBigView = icon;
    SetUpCellIcon(*icon, showName);
    icon->isShowCount = true;
    return icon;
}

void ItemBtnView::SetUpCellIcon(GameResBigView& icon, bool showName) {
    icon.isShowName = showName;
    // A tap on the cell selects it: the icon above takes no touches of its own.
    icon.isEnabledCollider = false;
    if (auto* body = icon.gameObject()->GetComponent<Engine::UIWidget>())
        body->pivot(Engine::UIPivot::Center);
    icon.nameYOffset = NAME_Y_OFFSET;
    // With ResizeHeight the label keeps its width and grows in height, so a long name wraps onto
    // further lines.
    if (Engine::UILabel* name = icon.nameLabel.get()) {
        name->overflowMethod(Engine::UILabel::Overflow::ResizeHeight);
        name->width(NAME_WIDTH);
        name->height(NAME_HEIGHT);
    }
    if (Engine::SceneObject* dot = icon.redPoint.get()) {
        // The current z is read back so that the dot moves in the plane without changing depth.
        Engine::Vector3 p = dot->localPosition();
        dot->localPosition({40, 40, p.z});
    }
}

void ItemBtnView::Show(const Game::GameResData& res, bool redPoint, bool showName) {
    m_res = res;
    if (GameResBigView* icon = Icon(showName)) {
        icon->IsShowRedPoint(redPoint);
        icon->GameResData(res);
    }
    // A selection set before the first fill had no icon to show it, so the stored state is applied
    // again here.
    ApplySelection();
}

void ItemBtnView::SetTempletValue(std::shared_ptr<const Item::Model::ItemInfo> item, bool showName) {
    if (!item)
        return;
    if (!itemCellOf) {
        GameBase::MDebug::LogWarning("item cell: no item rule to show a stack");
        return;
    }
    // The hook has to read the stack before the pointer is moved into itemInfo; after the move,
    // `item` is null.
    const ItemCell cell = itemCellOf(*item);
    itemInfo = std::move(item);
    Show(cell.res, cell.redPoint, showName);
    m_uiItemCfgId = cell.res.subId;
    m_eItemType = cell.kind;
    m_tabIndex = cell.page;
}

void ItemBtnView::SetSeedTempletValue(std::shared_ptr<const Plant::Model::SeedsInfo> seed, bool showName) {
    if (!seed)
        return;
    if (!seedResOf) {
        GameBase::MDebug::LogWarning("item cell: no farm to show a seed");
        return;
    }
    // The seed is likewise read before its pointer is moved away.
    const Game::GameResData res = seedResOf(*seed);
    seedInfo = std::move(seed);
    Show(res, false, showName);
    m_uiItemCfgId = res.subId;
}

void ItemBtnView::SetComposeTempletValue(std::shared_ptr<const Compose::Model::ComposeData> entry,
                                         bool showName) {
    if (!entry)
        return;
    if (!composeCellOf) {
        GameBase::MDebug::LogWarning("item cell: no compose rule to show an entry");
        return;
    }
    const ComposeCell cell = composeCellOf(*entry);
    composeResData = std::move(entry);
    Show(cell.target, cell.redPoint, showName);
    m_uiItemCfgId = cell.composeId;
}

// Works with no hook set, and leaves the kind, the page and the stored source pointers as they
// are.
void ItemBtnView::SetResTempletValue(const Game::GameResData& res, bool showName) {
    Show(res, false, showName);
    m_uiItemCfgId = res.subId;
}

void ItemBtnView::SetSelected(bool selected) {
    isSelected = selected;
    ApplySelection();
}

void ItemBtnView::ApplySelection() {
    if (GameResBigView* icon = resBigView.get())
        icon->IsShowSelectFrame(isSelected);
}

bool ItemBtnView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    // The root has to be set before the first fill, since a kept icon is not moved to a new root.
    if (key == "iconRoot") {
        iconRoot = value.Object();
        return iconRoot.assigned();
    }
    return false;
}

}  // namespace Zel::UI
