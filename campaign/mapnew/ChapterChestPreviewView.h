#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/mapnew/ChapterInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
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
    // A daily task-score chest: its number, the score it needs and its rewards (the task feature reads them
    // from its band).
    void SetTaskScoreReward(uint32_t chest, uint32_t score, const std::vector<Game::GameResData>& rewards,
                            bool canGet);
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
    uint32_t _taskScore = 0;  // the score the task-score chest asks for, its prize request's argument
    uint8_t _chestType = 0;
};

}  // namespace Zel::MapNew::View
