/*
 * Fills one row of a resource selection list from a bag entry and reports clicks on it. Every
 * entry point that needs child objects first runs Bind, so a row can be filled or marked before
 * Awake. SetInfo stores the entry and its tab, builds the icon, then writes the texts into one of
 * two layouts. The selection flag is not stored: it is the active state of the mark object itself.
 */
#include "heroscreens/equipview/GameResTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "game/IBagItemInfo.h"
#include "game/ITabInfo.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::EquipNew::View {

void GameResTemplate::Awake() {
    Bind();
    RegisterMessage("ClickRes", [this](const Engine::MessageArg&) { ClickRes(); });
}

void GameResTemplate::Bind() {
    // One pass only, even if some children were not found: a child added later is not picked up.
    // The users below therefore check each reference before using it.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    transItemNode = gameObject()->Find("transItemNode");
    goMainDescNode = gameObject()->Find("goMainDescNode");
    goChipNode = gameObject()->Find("goChipNode");
    selectIcon = gameObject()->Find("selectIcon");
    lbItemName = label("lbItemName");
    lbDescUnderIcon = label("lbDescUnderIcon");
    lbInUse = label("lbInUse");
    lbCornerWord = label("lbCornerWord");
    lbItemLevel = label("goMainDescNode/lbItemLevel");
    lbItemProps = label("goMainDescNode/lbItemProps");
    lbCount = label("goChipNode/lbCount");
}

void GameResTemplate::SetInfo(BagNew::Model::ITabInfo* tab, Entry entry, int32_t selectIndex) {
    Bind();
    _tabInfo = tab;
    _objInfo = std::move(entry);
    index = selectIndex;
    // A null entry is stored, so ObjInfo() returns null, but the icon and texts of the previous
    // entry stay on screen.
    if (!_objInfo)
        return;
    // A row without an icon node or icon view skips only the icon; its texts are still filled.
    if (Engine::SceneObject* root = transItemNode.get())
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(root)) {
            icon->isShowTip = false;
            icon->isEnabledCollider = true;
            icon->isShowCount = false;
            icon->Scale(IconScale);
            icon->GameResData(_objInfo->GetIconResData());
        }
    auto text = [](const Engine::Ref<Engine::UILabel>& l, const std::string& t) {
        if (Engine::UILabel* label = l.get())
            label->text(t);
    };
    text(lbDescUnderIcon, _objInfo->GetItemDesc());
    text(lbItemName, _objInfo->GetItemName());
    text(lbInUse, _objInfo->GetStatDetail());
    text(lbCornerWord, _objInfo->GetStat());
    // A row without a tab falls back to the main layout. With UIStyle() 2, chip is true:
    // goChipNode is shown, goMainDescNode hidden.
    const bool chip = _tabInfo && _tabInfo->UIStyle() == ChipStyle;
    if (goMainDescNode)
        goMainDescNode->SetActive(!chip);
    if (goChipNode)
        goChipNode->SetActive(chip);
    // Props goes to a different label in each layout. The hidden layout keeps its old texts until
    // a later SetInfo switches to it and rewrites them.
    if (chip) {
        text(lbCount, _objInfo->GetProps());
    } else {
        text(lbItemProps, _objInfo->GetProps());
        text(lbItemLevel, _objInfo->GetSubLevel());
    }
}

void GameResTemplate::SetSelect(bool selected) {
    Bind();
    if (Engine::SceneObject* mark = selectIcon.get())
        mark->SetActive(selected);
}

bool GameResTemplate::Selected() const {
    // Does not bind, so it answers false until Bind has found the mark.
    return selectIcon && selectIcon->activeSelf();
}

void GameResTemplate::ClickRes() {
    if (onClick) {
        // Calls a copy, because the handler may replace or clear onClick on this row, which would
        // otherwise destroy the function while it is running.
        auto click = onClick;
        click(this);
    }
}

}  // namespace Zel::EquipNew::View
