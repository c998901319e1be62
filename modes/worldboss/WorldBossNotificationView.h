#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/searchdragongetgold/XunLongData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::WorldBoss::Model {
class WorldBossInfo;
}

namespace Zel::WorldBoss::View {

// The found-boss pop-up ("ui/world_boss/world_boss_notification_view"): the boss figure, its name and the
// choice to attack it now or later. Attacking a world boss now opens the mode at its list; the dragon search
// shows the boss of a full step in it, and attacking now opens that step's boss panel.
class WorldBossNotificationView final : public UI::BaseView {
    ZEL_COMPONENT(WorldBossNotificationView)

public:
    static constexpr const char* PATH = "ui/world_boss/world_boss_notification_view";
    static constexpr uint32_t WordAttackLater = 14100102, WordAttackNow = 14100103;
    static constexpr uint32_t WordSearchTitle = 14900003, WordSearchPrompt = 14900022;
    static constexpr uint32_t WordBossTitle = 14100105, WordBossPrompt = 14100101;

    // The world-boss form: the found boss's figure and its name with level in the grade colour.
    void SetInfo(std::shared_ptr<Model::WorldBossInfo> info);
    // The same, with an action run once the pop-up has closed.
    void SetInfoWithCloseAction(std::shared_ptr<Model::WorldBossInfo> info,
                                std::function<void()> closeAction);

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

    std::shared_ptr<Model::WorldBossInfo> _worldBossInfo;
    bool isWorldBoss = false;
    bool mClicked = false;
    std::function<void()> _closeAction;
    Engine::Ref<Engine::UILabel> attackLaterLabel, attackNowLabel, title, promptAttackLabel,
        descritptionLabel;
    Engine::Ref<Engine::SceneObject> bossModelParentPanel, modelRootTransform;
};

}  // namespace Zel::WorldBoss::View
