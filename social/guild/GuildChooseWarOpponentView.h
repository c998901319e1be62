/*
 * Declares the view that lists possible war opponents: RefreshOpponentList rebuilds on the fixed
 * objects, and ClickShowMembers takes the id of the guild whose members are wanted.
 */
#pragma once

#include <cstdint>

#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Guild::View {

// The candidate opponents the server offers for the war ("ui/guild/guild_choose_war_opponent_view").
class GuildChooseWarOpponentView final : public UI::BaseView {
    ZEL_COMPONENT(GuildChooseWarOpponentView)
public:
    static constexpr const char* PATH = "ui/guild/guild_choose_war_opponent_view";

    void RefreshOpponentList();
    void ClickShowMembers(uint32_t targetGuildId);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnLeave();
    // These four raw pointers start null and do not own what they point to.
    Engine::UILabel* lbTitle = nullptr;
    Engine::UIScrollView* svOpponents = nullptr;
    Engine::UIGrid* gdOpponents = nullptr;
    Engine::SceneObject* rowTemplate = nullptr;
};

}  // namespace Zel::Guild::View
