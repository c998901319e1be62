#include "ui/widgets/ItemBtnView.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIWidget.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::UI {

GameResBigView* ItemBtnView::Icon(bool showName) {
    if (resBigView)
        return resBigView.get();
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
    if (Engine::UILabel* name = icon.nameLabel.get()) {
        name->overflowMethod(Engine::UILabel::Overflow::ResizeHeight);
        name->width(NAME_WIDTH);
        name->height(NAME_HEIGHT);
    }
    if (Engine::SceneObject* dot = icon.redPoint.get()) {
        Engine::Vector3 p = dot->localPosition();
        dot->localPosition({40, 40, p.z});
    }
}

void ItemBtnView::SetTempletValue(const Game::GameResData& res, bool showName) {
    m_res = res;
    GameResBigView* icon = Icon(showName);
    if (icon) {
        icon->IsShowRedPoint(false);
        icon->GameResData(res);
    }
    ApplySelection();
    m_uiItemCfgId = res.subId;
}

void ItemBtnView::SetItemTempletValue(std::shared_ptr<const Item::Model::ItemInfo> item,
                                      const Game::GameResData& res, Game::EItemType kind, uint32_t page,
                                      bool redPoint, bool showName) {
    itemInfo = std::move(item);
    m_res = res;
    if (GameResBigView* icon = Icon(showName)) {
        icon->IsShowRedPoint(redPoint);
        icon->GameResData(res);
    }
    ApplySelection();
    m_uiItemCfgId = res.subId;
    m_eItemType = kind;
    m_tabIndex = page;
}

void ItemBtnView::SetSeedTempletValue(std::shared_ptr<const Plant::Model::SeedsInfo> seed,
                                      const Game::GameResData& res, bool showName) {
    seedInfo = std::move(seed);
    SetTempletValue(res, showName);
}

void ItemBtnView::SetComposeTempletValue(std::shared_ptr<const Compose::Model::ComposeData> entry,
                                         const Game::GameResData& target, uint32_t composeId, bool redPoint,
                                         bool showName) {
    composeResData = std::move(entry);
    m_res = target;
    if (GameResBigView* icon = Icon(showName)) {
        icon->IsShowRedPoint(redPoint);
        icon->GameResData(target);
    }
    ApplySelection();
    m_uiItemCfgId = composeId;
}

void ItemBtnView::SetSelected(bool selected) {
    isSelected = selected;
    ApplySelection();
}

void ItemBtnView::ApplySelection() {
    if (resBigView && selectFrame)
        selectFrame->SetActive(isSelected);
}

bool ItemBtnView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "iconRoot") {
        iconRoot = value.Object();
        return iconRoot.assigned();
    }
    if (key == "selectFrame") {
        selectFrame = value.Object();
        return selectFrame.assigned();
    }
    return false;
}

}  // namespace Zel::UI
