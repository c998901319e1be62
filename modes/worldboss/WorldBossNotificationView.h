#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "modes/searchdragongetgold/XunLongData.h"
#include "ui/BaseView.h"

namespace Zel::WorldBoss::View {

// The found-boss pop-up ("ui/world_boss/world_boss_notification_view"): the boss figure, its name and the
// choice to attack it now or later. The dragon search shows the boss of a full step in it; attacking now
// opens that step's boss panel.
class WorldBossNotificationView final : public UI::BaseView {
    ZEL_COMPONENT(WorldBossNotificationView)

public:
    static constexpr const char* PATH = "ui/world_boss/world_boss_notification_view";
    static constexpr uint32_t WordAttackLater = 14100102, WordAttackNow = 14100103;
    static constexpr uint32_t WordSearchTitle = 14900003, WordSearchPrompt = 14900022;

    // The dragon-search form: the boss monster of the step's battle map, with the map's boss name.
    void SetInfo(std::shared_ptr<const SearchDragonGetGold::Model::XunLongData> row);
    // Closes through the close animation.
    void ClickAttackLater();
    // Once per pop-up: closes it and sends the player to the boss.
    void ClickAttackNow();

    bool IsWorldBoss() const { return isWorldBoss; }
    bool Clicked() const { return mClicked; }
    // The boss figure under the model root; null when none is shown.
    Engine::SceneObject* Figure() const;
    std::string Text(const char* path) const;

    void RealClose() override;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void ShowBossMonster(uint32_t monsterId);

    bool isWorldBoss = false;
    bool mClicked = false;
    std::function<void()> _closeAction;
};

}  // namespace Zel::WorldBoss::View
