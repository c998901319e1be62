#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/ITabInfo.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
class UIGrid;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::BagNew::View {

// One cell of the bag list: the entry's icon and texts in the main or the chip layout, and in the main layout
// a panel of sub-function buttons that one cell at a time has open.
class BagNewTemplate final : public Engine::Component {
    ZEL_COMPONENT(BagNewTemplate)

public:
    static constexpr const char* GuideBlockingName = "FUNCTION_OPEN_HERO_LINEUP_SLOT4";
    static constexpr Engine::Vector3 iconNodeForUI1{-150, 10, 0};
    static constexpr Engine::Vector3 iconNodeForUI2{-150, 0, 0};
    static thread_local Engine::Ref<BagNewTemplate> currentOpenSubFuncItem;

    Engine::Ref<Engine::SceneObject> transItemNode, goMainDescNode, goSubFuncNode, goChipNode;
    Engine::Ref<Engine::UILabel> lbItemName, lbDescUnderIcon, lbInUse, lbItemLevel, lbItemProps, lbCornerWord,
        lbCount, lbGoGetBtn, lbCombineBtn, equipLimit;
    Engine::Ref<Engine::UIGrid> subFunctionsParent;
    Engine::Ref<Engine::SceneObject> templateFuncButton, switchButtonSpriteTrans, speicialButtonNode,
        goReminder, transCombineButtonEffect;
    Engine::Ref<Engine::UIButton> btnSwitchSubFunc, btnGoGet, btnCombine;
    Engine::Ref<Engine::UISprite> spBg;
    Engine::Ref<UI::GameResBigView> resView;

    void SetData(Model::ITabInfo* tab, const Model::Entry& entry);
    uint64_t ItemId() const { return _objInfo ? _objInfo->GetItemIdentity() : 0; }
    const Model::Entry& Entry() const { return _objInfo; }
    void CloneTutorialObject(const BagNewTemplate& other);
    // The stars drawn on the icon.
    uint32_t IconStars() const { return m_iconStars; }
    bool SubFuncOpen() const { return goSubFuncNode && goSubFuncNode->activeSelf(); }

    void ClickIcon();
    void ClickBg();
    void ClickSwitchButton();
    void ClickSubFunc(int index);
    void ClickGoGet();
    void ClickCombine();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildSubFunctions();

    Model::ITabInfo* _tabInfo = nullptr;
    Model::Entry _objInfo;
    bool _initedSubFunctions = false;
    bool _hasInited = false;
    uint32_t m_iconStars = 0;
};

}  // namespace Zel::BagNew::View
