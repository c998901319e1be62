#pragma once

#include <cstdint>
#include <memory>

#include "engine/Task.h"
#include "guide/newhand/StepBase.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Model {
enum class EBattleEndType : uint8_t;
class BattleSoldierInfo;
}  // namespace Zel::Battle::Model

namespace Zel::NewHand::Controller {

// The first campaign stage: from the main screen's campaign button over the battle-mode hub, the chapter
// page and the stage detail view into the battle, through up to two full-anger highlights, until the first
// level-up view opens.
class Step00400 final : public StepBase {
    ZEL_COMPONENT(Step00400)

public:
    static constexpr uint32_t STORY = 700000051;
    static constexpr uint32_t TALK = 900001122;
    uint8_t _angerFullNum = 0;

    bool OpenedMainUIView(Observers::INotification* note);
    void PlayStory1Complate();
    bool OpenSelectBattleTypeView(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);
    bool OpenedChapterInfoView(Observers::INotification* note);
    bool NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification* note);
    bool OpenedChapterInfoDetailView(Observers::INotification* note);
    bool OpenedLevelupView(Observers::INotification* note);
    void EnterBattleHandler();
    void EnterHomeHandler();
    void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float oldAnger, float newAnger);
    void PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier);
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The full anger's portrait, mask, talk and freeze over the fighting battle.
    void ShowAngerLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter);
    Engine::Task PointToHubCard();
    bool m_subscribed = false;
    bool m_battleHooked = false;
};

}  // namespace Zel::NewHand::Controller
