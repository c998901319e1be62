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

// The first chapter chest: the chapter page's chest 0, the reward view (closed by itself after 2 s) and the
// page's closing, which finishes the step.
class Step00600 final : public StepBase {
    ZEL_COMPONENT(Step00600)

public:
    static constexpr const char* GET_AWARD_VIEW = "ui/get_award/get_award_view";
    static constexpr uint32_t TALK = 900001301;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);
    bool OpenedChapterInfoView(Observers::INotification* note);
    bool GuideToNewestStage(Observers::INotification* note);
    bool OpenedGetAwardView(Observers::INotification* note);
    void PointToChest();
    void GetAwardViewAutoClose();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task PointToChestNextFrame();
    Engine::Task PointToCloseNextFrame();
};

// The second campaign stage: the campaign button with its talk, the newest stage, the fight button, up to two
// full-anger highlights, and the level-up view whose closing finishes the step.
class Step00800 final : public StepBase {
    ZEL_COMPONENT(Step00800)

public:
    static constexpr uint32_t CAMPAIGN_TALK = 900001303;
    static constexpr uint32_t ANGER_TALK = 900001115;
    uint8_t _angerFullNum = 0;
    int32_t _daZhaoIndex = 0;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedChapterInfoView(Observers::INotification* note);
    bool NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification* note);
    bool OpenedChapterInfoDetailView(Observers::INotification* note);
    bool OpenedLevelupView(Observers::INotification* note);
    void EnterBattleHandler();
    void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float oldAnger, float newAnger);
    void PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier);
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The full anger's portrait, mask, talk and freeze over the fighting battle.
    void ShowAngerLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter);
    Engine::Task PointToCampaign();
    bool m_subscribed = false;
    bool m_battleHooked = false;
};

}  // namespace Zel::NewHand::Controller
