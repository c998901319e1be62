#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/GameResData.h"
#include "items/tips/AccessWayRow.h"

namespace Engine {
class UIGrid;
}  // namespace Engine

namespace Zel::AccessWay::View {

// One place of the full access-way list: the function's name, a line about it and a jump there. A campaign
// stage row shows the fights left today, the stage's rewards and a sweep (or reset) button instead.
class AccessWayItem final : public AccessWayRow {
    ZEL_COMPONENT(AccessWayItem)

public:
    static constexpr uint32_t WordGoto = 10020047;
    static constexpr uint32_t WordSweep = 10170013;  // count
    static constexpr uint32_t WordReset = 15001109;
    static constexpr float RewardScale = 50;

    Engine::Ref<Engine::UISprite> btnSprite;
    Engine::Ref<Engine::UILabel> btnLabel;
    Engine::Ref<Engine::SceneObject> bgObj, btnObj;
    Engine::Ref<Engine::UIGrid> gdRewards;
    bool isSaoDang = false;

    void ClickBtn();
    // The stage's rewards as its icons show them: first-clear rewards while it has no stars (or is isolated).
    static std::vector<Game::GameResData> GetCorrespondingRewardGoodsList(
        const MapNew::Model::MapInfo& stage);

    uint32_t canSaoDangTimes() const { return _canSaoDangTimes; }
    uint32_t curMapID() const { return _curMapID; }

protected:
    uint32_t GotoWord() const override { return WordGoto; }
    void BindParts(Engine::UIBinder& parts) override;
    void SubscribeCampaign(MapNew::Controller::MapController& campaign, bool add) override;
    void BeginData() override { isSaoDang = false; }
    void BeginStage(uint32_t stageId) override;
    void ShowStage(const MapNew::Model::MapInfo& stage) override;
    void ShowTimes(uint32_t times, uint32_t daily) override;
    void ShowOpen(bool open) override;
    bool Jumps() const override { return !isSaoDang; }

private:
    void UpdateChooseTimes();

    uint32_t _canSaoDangTimes = 0;
    uint32_t _curMapID = 0;
};

}  // namespace Zel::AccessWay::View
