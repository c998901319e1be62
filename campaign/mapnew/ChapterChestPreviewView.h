#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "campaign/mapnew/ChapterInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Protocol {
class ClientSource;
}

namespace Zel::MapNew::View {

// The reward preview of a chest that cannot be taken yet: a chapter star chest or in-map chest, a sacrifice
// box, a recruit-the-wealth box or the online prize. Children of "core": "titleLabel", "promptLabel",
// "rewardResGrid"; buttons bind ClickClose and ClickReceive.
class ChapterChestPreviewView final : public Engine::Component {
    ZEL_COMPONENT(ChapterChestPreviewView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/chapter_chest_preview_view";
    static constexpr uint32_t WordTaskScoreTitle = 10130021, WordTaskScorePrompt = 10130022;

    void SetInfo(std::shared_ptr<Model::ChapterInfo> chapter, int32_t chestIndex, Game::EMapSubType type,
                 uint8_t chestType);
    void SetSacrificeBox(const Game::GameResData& reward, int32_t boxNumber);
    void SetOnlinePrize();
    void SetRecruitReward(const std::vector<Protocol::ClientSource>& sources);
    // A daily task-score chest by its 1-based number; the claimable flag is ignored.
    void SetTaskScoreReward(uint32_t chest, bool canGet);
    // One reward's icon under the grid, which is not cleared.
    void CloneRewardResItem(const Game::GameResData& reward);

    // A task-score chest's row for a player level and a 1-based chest number (the task feature installs
    // it); none without a row.
    struct TaskScoreRow {
        uint32_t score = 0;
        std::vector<Game::GameResData> rewardList;
    };
    ZEL_HOOK static inline thread_local std::function<std::optional<TaskScoreRow>(uint32_t level,
                                                                                  uint32_t chest)>
        taskScoreRow;
    void ClickReceive();
    void ClickClose();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> titleLabel, promptLabel;
    Engine::Ref<Engine::UIGrid> rewardResGrid;

protected:
    void Awake() override;

private:
    void ShowRewards(const std::vector<Game::GameResData>& rewards);

    std::shared_ptr<Model::ChapterInfo> _chapterInfo;
    Game::EMapSubType _mapSubType = Game::EMapSubType::Null;
    int32_t _chestIndex = 0;
    uint32_t _taskScoreId = 0;
    uint8_t _chestType = 0;
};

}  // namespace Zel::MapNew::View
