#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Guild::View {

class GuildCreateView;

// The guild list ("ui/guild/guild_list_view") of a player without a guild: one page of guilds with an apply
// button each, the page buttons and the founding panel.
class GuildListView final : public UI::BaseView {
    ZEL_COMPONENT(GuildListView)

public:
    Engine::Ref<Engine::UILabel> lbTitle, lbCreate;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> grid, itemTemplate;
    Engine::Ref<Engine::UIButton> btnPrev, btnNext;
    Engine::Ref<GuildCreateView> createView;

    void RefreshGuildList();
    void ApplyGuildSuccess(uint32_t guildId);
    void ClickNext();
    void ClickPrev();
    void ClickCreate();
    size_t RowCount() const;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnJoined();
};

}  // namespace Zel::Guild::View
