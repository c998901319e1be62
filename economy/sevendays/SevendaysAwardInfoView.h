#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/sevendays/SevenDayType.h"
#include "economy/sevendays/SevendaysAwardData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UIGrid;
}  // namespace Engine

namespace Zel::SevendaysAward::View {

// One goal of the seven-day window's list: the goal text with its progress, the rewards, the status corner
// and one of the claim button, the claimed mark, the go caption or the buy button.
class SevendaysAwardInfoView final : public Engine::Component {
    ZEL_COMPONENT(SevendaysAwardInfoView)

public:
    static constexpr uint32_t WordClaim = 135000008, WordClaimed = 135000031;
    static constexpr uint32_t WordUnfinished = 135000018, WordOver = 135000032;
    static constexpr uint32_t WordPeriodOver = 135000023, WordGoalOver = 135000033;
    static constexpr uint32_t WordChooseTitle = 10032020, WordChooseTips = 10032021,
                              WordChooseAlert = 135100002;
    static constexpr uint32_t WordBuyTitle = 10032022, WordBuyTips = 10032023, WordBuyAlert = 10032024;

    void SetData(std::shared_ptr<const Model::SevendaysAwardData> data, bool isOpen, bool isOver,
                 SevenDayType kind);
    void UpdateSevendaysAwardData();
    void ClickGetaward();
    void ClickGotoHandler();
    void ClickBuyHandler();
    void SendAwardInfo(int32_t index, int32_t count);

    // The goal text of a row and its state (status, step), formatted once; none when the row is to keep what
    // it shows (a stage goal whose chapter is missing from the tables).
    static std::optional<std::string> GoalText(const Model::SevendaysAwardData& row, uint32_t status,
                                               uint64_t step);
    const std::shared_ptr<const Model::SevendaysAwardData>& Data() const { return _sevendaysAwardData; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> m_awardTitleLabel, m_unfinishedLabel, m_getawardLabel, m_buylabel;
    Engine::Ref<Engine::SceneObject> m_buyBtn, m_getawardBtn, alreadyGetT, effect, m_unfinished;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UISprite> statusSprite;
    std::shared_ptr<const Model::SevendaysAwardData> _sevendaysAwardData;
    SevenDayType _viewType = SevenDayType::Server;
    bool _isfinished = false;
    bool _isOpen = false;
    bool _isOver = false;
};

}  // namespace Zel::SevendaysAward::View
