#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/FunctionType.h"
#include "ui/BaseView.h"

namespace Zel::MapNew::View {

class BattleTypeTemplate;

// The battle-mode hub: one card per mode, in the order the global setting gives, each opening its mode.
class SelectBattleTypeView final : public UI::BaseView {
    ZEL_COMPONENT(SelectBattleTypeView)

public:
    static constexpr const char* PREFAB_PATH = "ui/map_new/select_battle_type_view";

    // The first card of a mode, or null.
    BattleTypeTemplate* GetButtonByFunc(Game::FunctionType func) const;
    void ClickFunction(Game::FunctionType func);
    void RealClose() override;

    void ResetTreasureChapterChestReminder();
    void ResetHasExploitRewardToReceiveReminder();
    void ResetCrossServerFightReminder();
    void ResetServerTeamWarReminder();
    void ResetUnchartedReminder();
    void ResetArenaShopReminder();
    void ResetGodChallengeReminder();
    void ResetTerritoryReminder(uint32_t territoryId = 0);

    // The events of the modes' models that the cards' dots follow (world boss, treasure, team war, uncharted,
    // shops, arena, territory): the features join the refreshes above to them when the hub opens and take
    // them off when it closes.
    ZEL_HOOK static inline thread_local std::function<void(SelectBattleTypeView& view, bool follow)>
        followFeatureEvents;

    std::vector<Engine::Ref<BattleTypeTemplate>> battleTypes;
    bool whenExitLoadHome = false;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnDestroy() override;

private:
    // Shows a card's dot when its mode is open and `waiting` says something waits there.
    void SetReminder(Game::FunctionType func, bool waiting);
    bool m_hooked = false;
};

}  // namespace Zel::MapNew::View
