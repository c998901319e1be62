#pragma once

#include <vector>

#include "engine/Object.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::View {

// The guild war ranking ("ui/guild/guild_war_ranking_view"); the leaderboards open it with their lists.
class GuildWarRankingView final : public UI::BaseView {
    ZEL_COMPONENT(GuildWarRankingView)
public:
    static constexpr const char* PATH = "ui/guild/guild_war_ranking_view";

    // Only the first list is shown.
    void CreateItems(const std::vector<Protocol::ClientRankList>& lists);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void LeftGuildProcess();
    Engine::Ref<Engine::UILabel> lbHint, lbTitle;
    Engine::Ref<Engine::UIScrollView> svRanking;
    Engine::Ref<Engine::UIGrid> gdRanking;
    Engine::Ref<Engine::SceneObject> templateRanking;
};

}  // namespace Zel::Guild::View
