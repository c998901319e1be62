/*
 * Declares the help window, which the opener fills through SetData and which closes itself through
 * ClickCloseHandler and RealClose.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "economy/sevendays/SevenDayType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UITable;
}  // namespace Engine

namespace Zel::SevendaysAward::View {

// The seven-day event's help: the heroes the day-7 choice offers and one line a day about the sale.
class SevenDayHelpView final : public Engine::Component {
    ZEL_COMPONENT(SevenDayHelpView)

public:
    // RealClose looks the window up under this path, so it has to be opened under the same one.
    static constexpr const char* PATH = "ui/sevendays_award/seven_day_help_view";
    static constexpr const char* HeroIllustrationPath = "ui/lottery/hero_illustration_view";
    static constexpr uint32_t WordTitle = 135000038;
    static constexpr uint32_t WordFreeTitle = 135000039;
    static constexpr uint32_t WordSaleTitle = 135000040;
    // The two tip words each take the joined hero names as their argument; SetData picks one by
    // event type.
    static constexpr uint32_t WordTipsServer = 135000041;
    static constexpr uint32_t WordTipsPersonal = 135000042;
    // Also the number of consecutive word ids that must exist from the proxy's base id on.
    static constexpr int32_t SaleLines = 7;

    void SetData(SevenDayType viewType);
    void ClickCloseHandler();
    void RealClose();
    // The heroes shown as free rewards, in order.
    const std::vector<Game::GameResData>& FreeRewards() const { return m_freeRewards; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ClickHero(uint32_t heroId);

    // Looked up in Awake; a part the layout lacks stays null, hence the test before each use.
    Engine::Ref<Engine::SceneObject> core, tempLabel;
    Engine::Ref<Engine::UILabel> labelTitle, labelFreeTitle, labelSaleTitle, labelTips;
    Engine::Ref<Engine::UIGrid> gridFreeReward;
    Engine::Ref<Engine::UITable> tableSaleReward;
    Engine::Ref<Engine::UIScrollView> scrollView;
    // Rebuilt by SetData; its entries are of kind HERO with a nonzero id and a count of 0.
    std::vector<Game::GameResData> m_freeRewards;
};

}  // namespace Zel::SevendaysAward::View
