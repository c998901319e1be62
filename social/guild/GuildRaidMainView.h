#pragma once

#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIPanel.h"
#include "ui/BaseView.h"

namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// The raid list ("ui/guild/guild_raid_main_view"): every chapter as a card on a zig-zag path, the current
// target marked, the chapters beyond the visible limit left out.
class GuildRaidMainView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidMainView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_main_view";

    // The last chapter shown beyond the first eight cards.
    static uint32_t VisibleLimit();
    // A card's tap: the chapter screen of its chapter.
    void ClickRaid(const std::shared_ptr<Model::GuildRaidInfo>& info);
    void RefreshRaidList();
    void DoneRefreshSize();

    bool _hasUpdatedSize = false;
    // The list's centring on the current target's card, kept while it runs.
    Engine::UICenterOnChild* CentringTarget() const { return mChild.get(); }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void OnRefreshMapInfo();
    // The centring has brought the card to the middle: it stops.
    void CenterChild();
    Engine::Ref<Engine::UICenterOnChild> mChild;
    Engine::Ref<Engine::UIPanel> m_panel;
};

}  // namespace Zel::Guild::View
