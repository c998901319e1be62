#pragma once

#include <cstdint>

#include "guide/newhand/StepBase.h"

namespace Zel::Battle::Model {
enum class EBattleEndType : uint8_t;
}

namespace Zel::NewHand::Controller {

// The later campaign steps lead along one route: the battle-mode hub's campaign card, the chapter page under
// the invisible mask, its newest stage, the stage's fight button and the battle, without guidance inside it.
// A step gives the leave points of the route; the battle's end stores the progress and lets touches through
// unless the step does more.
class CampaignRouteStep : public StepBase {
public:
    struct RouteLeavePoints {
        uint32_t newestStage = 0;
        uint32_t detailView = 0;
        uint32_t battle = 0;
        uint32_t battleEnd = 0;
    };

    explicit CampaignRouteStep(RouteLeavePoints points) : m_points(points) {}

    // Each step names these handlers as its own (a using-declaration where it adds nothing).
    bool OpenSelectBattleTypeView(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);
    virtual bool OpenedChapterInfoView(Observers::INotification* note);
    virtual bool NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification* note);
    bool OpenedChapterInfoDetailView(Observers::INotification* note);
    virtual void EnterBattleHandler();
    virtual void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars);

protected:
    // Observes the route's notes in the order the steps name them and hears the battles begin.
    void ObserveRoute();
    // Only the hub's card (a step that leads to the chapter page by itself).
    void ObserveHub();
    // The main screen's campaign button, one frame after the overlay opened, with a talk unless 0.
    void PointToCampaignButton(uint32_t talk);
    // No longer hears the battles begin (a step that ends at the first one).
    void StopHearingBattleEntry();
    void OnDestroy() override;

private:
    RouteLeavePoints m_points;
    bool m_enterHooked = false;
    bool m_endHooked = false;
};

}  // namespace Zel::NewHand::Controller
