#pragma once

#include <cstdint>

#include "guide/functionopen/StepArena.h"

namespace Zel::NewHand::Controller {

// The team raid: story 700000037 on every main-screen opening, the battle button, the hub's card, the raid's
// create-room button after story 700000038; the room-creation view ends the guide.
class StepTeamBattle final : public ModeOpeningGuide {
    ZEL_COMPONENT(StepTeamBattle)

public:
    static constexpr uint32_t FUNCTION = 73, STORY_MAIN = 700000037, STORY_RAID = 700000038;
    static constexpr const char* MAIN_VIEW = "ui/team_battle/team_battle_main_view";
    static constexpr const char* CREATE_VIEW = "ui/team_battle/create_team_battle_room_view";
    static constexpr const char* CREATE_BUTTON = "btn_create";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenTeamBattleNotificationView(Note* note);
    bool OpenCreateTeamBattleNotificationView(Note* note);

protected:
    uint32_t Function() const override { return FUNCTION; }
    void RegisterStep() override;

public:
    void UnRegisterStep() override;

private:
    // A frame after the raid lobby's "open": its story, then its create button.
    void OpenTeamBattleViewCoroutine();
};

}  // namespace Zel::NewHand::Controller
