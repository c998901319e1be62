#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIToggle;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::View {

// Per stage, the configured chest contents with how many of each are unopened, and the time to midnight
// ("ui/guild/guild_raid_reward_preview_view").
class GuildRaidRewardPreviewView final : public UI::BaseView {
    ZEL_COMPONENT(GuildRaidRewardPreviewView)
public:
    static constexpr const char* PATH = "ui/guild/guild_raid_reward_preview_view";

    void SetInfo(const std::shared_ptr<Model::GuildRaidInfo>& info);
    void ClickToggle(Engine::UIToggle* toggle);
    void ClickConfirm();
    void ShowStage(size_t stageIndex);
    // Unopened chests of a content: the configured number less the opened ones, within 0 to that number.
    static uint32_t Unopened(uint32_t total, const std::shared_ptr<Model::GuildRaidInfo>& info,
                             size_t stageIndex, const std::string& key);

    std::shared_ptr<Model::GuildRaidInfo> mInfo;
    std::string countDownTemplate;
    int64_t mRemainSecondsToEndOfDay = 0;
    std::vector<std::vector<Engine::Ref<UI::GameResBigView>>> rewards;
    std::vector<Engine::Ref<UI::GameResBigView>> mCurrentDisplayingRewards;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnLeave();
    void Tick();
};

}  // namespace Zel::Guild::View
