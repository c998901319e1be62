#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "hero/equip/EquipNewInfo.h"

namespace Engine {
class UIButton;
class UILabel;
class UITable;
class UIScrollView;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::EquipNew::View {
class SuitEquipNewTipView;
}

namespace Zel::Item::View {

// The detail panel of one equipment piece inside the equipment bag: icon, name, strengthen and refine lines,
// the suit with its pieces and bonuses, and the refine skills. A plain component of its host; the host calls
// SetEquip when a piece is selected.
class EquipInfoWinView final : public Engine::Component {
    ZEL_COMPONENT(EquipInfoWinView)

public:
    static constexpr uint32_t WordProperty = 10410042;  // name, value
    static constexpr uint32_t WordSell = 10140033;
    static constexpr uint32_t WordGet = 10140013;
    static constexpr uint32_t WordSuitCaption = 10410004;
    static constexpr uint32_t WordSuit2 = 10410005, WordSuit4 = 10410006, WordSuit6 = 10410007;
    static constexpr uint32_t WordSuitBonus = 10410047;  // bonus text
    static constexpr uint32_t WordRefineSkillTitle = 10410094;
    static constexpr uint32_t WordSkillReached = 10410092;  // name, bonus, level
    static constexpr uint32_t WordSkillLocked = 10410093;   // name, bonus, level
    static constexpr float IconScale = 105;
    static constexpr float PropertyLimit = 100000;

    std::shared_ptr<const Hero::Model::EquipNewInfo> m_equipNewInfo;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Engine::UILabel> equipName;
    Engine::Ref<Engine::UILabel> strengPropertyTitle1, strengPropertyTitle2;
    Engine::Ref<Engine::UILabel> refineProperty_1, refineProperty_2;
    std::vector<Engine::Ref<Engine::UILabel>> stringLableList;
    std::vector<Engine::Ref<Engine::UILabel>> refineLabelList;
    Engine::Ref<Engine::SceneObject> suitGo;
    Engine::Ref<Engine::UILabel> suitTitle, suitTitle_2, suitTitle_4, suitTitle_6;
    Engine::Ref<Engine::SceneObject> suitIcons;
    std::vector<Engine::Ref<EquipNew::View::SuitEquipNewTipView>> suitList;
    Engine::Ref<Engine::UILabel> refineSkillTitle, refineSkillDesc;
    Engine::Ref<Engine::UITable> refineSkillTable;
    Engine::Ref<Engine::UIScrollView> refineSkillScrollView;
    Engine::Ref<Engine::UIButton> btnSell;
    Engine::Ref<Engine::UILabel> btnSellLabel, btnGetLabel;

    // Fills the whole panel; no piece leaves it as it is.
    void SetEquip(std::shared_ptr<const Hero::Model::EquipNewInfo> piece);
    void ClickSellHandler();
    void ClickEquipDropHandler();

protected:
    void Awake() override;

private:
    void SuitInfo();
    void EquipNewRefineSkillInfo();
};

}  // namespace Zel::Item::View
