#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/PropertyData.h"

namespace Engine {
class SceneObject;
class TweenPosition;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Ghost::View {

class GhostChartChapterTemplate;

// The diagram chart ("ui/ghost/ghost_chart_view"): a row per chapter, the diagram value and activated
// diagrams, a slide-in panel with the bonus of every activated diagram, and the ranking, achievement and bag
// buttons.
class GhostChartView final : public Engine::Component {
    ZEL_COMPONENT(GhostChartView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_chart_view";
    static constexpr uint32_t WordTitle = 13920400, WordBonusTip = 13921005, WordBonusTitle = 13921006,
                              WordRank = 13920800, WordAchievements = 13921015, WordValue = 13920110,
                              WordActivated = 13920111, WordBonusLine = 13921024;

    bool isShow = false;

    void ClickArrowHandle();
    void ClickRankHandler();
    void ClickDiagramAchievementHandler();
    void ClickBagHandler();
    void ClickClose();
    void RealClose();
    void UpdateDiagramChapterHandler();
    void UpdateGhostCoin(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void UpdataDiagramActivateHandler(uint32_t diagramId, uint32_t chapterId);
    void UpdataAchievementHandler(uint32_t id);
    // The chapter rows in list order.
    std::vector<Engine::Ref<GhostChartChapterTemplate>> chapterList;
    // Writes lines "name value" of the two sets with the word, as many as there are labels.
    static void WriteBonusLines(const std::vector<Engine::Ref<Engine::UILabel>>& lines, uint32_t word,
                                const Game::PropertyData& add, const Game::PropertyData& percent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void ShowDiagromProperty();
    void SetActivatedText();
    void SetAchievementMark();

    std::vector<Engine::Ref<Engine::UILabel>> propertyDescList;
    Engine::Ref<Engine::SceneObject> core, arrow, achievemengReminder;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<GhostChartChapterTemplate> chapterTemplate;
    Engine::Ref<Engine::TweenPosition> tweenPosition;  // slides the bonus panel
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> titleLabel, propertyAddTip, propertyTitle, diagramRankLabel,
        diagramAchievementLable, diagramValue, activateDiagramCount;
    Engine::Ref<Engine::UITexture> bg;
    bool m_gameHooked = false, m_proxyHooked = false;
};

}  // namespace Zel::Ghost::View
