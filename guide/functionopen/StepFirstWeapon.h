#pragma once

#include <cstdint>

#include "guide/functionopen/FunctionOpenStep.h"
#include "hero/equip/EquipNewProxy.h"

namespace Zel::NewHand::Controller {

// The first weapon: from the main screen to the formation screen's weapon slot, the choice list, the item's
// detail screen and its multi-strengthen, ended when that screen closes.
class StepFirstWeapon final : public FunctionOpenStep {
    ZEL_COMPONENT(StepFirstWeapon)

public:
    static constexpr uint32_t STORY = 700000003;
    static constexpr uint32_t TALK_SLOT = 900001112;
    static constexpr uint32_t TALK_LIST = 900001113;
    static constexpr uint32_t TALK_CLOSE = 2000002920;

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedHeroView(Note* note);
    bool OpenedSelectItemView(Note* note);
    bool OpenedEquipNewStrengthenRefineView(Note* note);
    bool ClosedGetAwardView(Note* note);
    void SetEquipFitOutHandler(uint64_t heroGuid, Hero::Model::EquipNewProxy::Piece item);
    void SetEquipStrengLevelHandler(uint64_t itemGuid, uint32_t oldLevel, uint32_t newLevel, uint32_t times,
                                    uint32_t critical);
    void PlayStory1Complate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Closes every view but the main screen; the closes it announces are the guide's own doing.
    void CloseAllButMainScreen();
    void HighlightWeaponSlot(bool talk);
    bool m_closingAll = false;
    bool m_watchingModel = false;
};

}  // namespace Zel::NewHand::Controller
