#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/EGuaJiORChongZhi.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EMapSubType.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::MapNew::View {

class ChapterAchievableSelectView;
class ChapterAchievableTemplate;

// The chapter achievement screen: the chapters of one track with their stars, all-stars mark, reward hint and
// red dot, sending the player to a chapter. On the Normal and Legend tracks two more tabs choose stages for
// the auto-sweep (GuaJi) and for the one-key reset (ChongZhi).
class ChapterAchievableView final : public Engine::Component {
    ZEL_COMPONENT(ChapterAchievableView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/chapter_achievable_view";
    static constexpr int32_t limitDisplayItemCount = 8;
    static constexpr uint32_t RESET_ITEM = 125021510;
    static constexpr uint32_t STAMINA_ITEM = 121000060;

    void ClickToggleHandler(Engine::UIToggle* toggle);
    void SetMapSubType(Game::EMapSubType type);
    void ChangeShow(Game::EGuaJiORChongZhi mode);
    void ClickGoChapterHandler(Game::EMapSubType type, const std::shared_ptr<Model::ChapterInfo>& chapter);
    void click_select_all();
    void click_start();
    void updateRefreshDiamond();
    void startGuaJi(bool autoUse);
    void CloseHandler();
    void RealClose();
    void Proc_RestAllMapEvaluationTimes(uint32_t mapId);
    bool OpenOrCloseUIHandler(Observers::INotification* n);

    const std::vector<uint32_t>& AllMapId() const { return allMapId; }
    const std::vector<uint32_t>& Perfect() const { return PerfectMapIds; }
    Game::EGuaJiORChongZhi CurrType() const { return curr_type; }
    uint32_t ResetAllNeedDiamond() const { return resetAllNeedDiamond; }

    Engine::Ref<Engine::SceneObject> core, wraproot, sp_select_all, sp_gou, panel_right, sp_chongzhi;
    // The hidden row template (`template` is a reserved word).
    Engine::Ref<ChapterAchievableTemplate> templateObj;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    Engine::Ref<Engine::UIGrid> tagsGrid;
    Engine::Ref<Engine::SceneObject> normalReminder, hardReminder, epicReminder, legendReminder;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void refreshTagState();
    void CheckReminder(Game::EMapSubType type);
    // The red dot of the screen's own track.
    void CheckAllTypeReminder();
    // Reset order: chapters with a stage that can be reset first, then by chapter id.
    static bool sortChongZhi(uint32_t a, uint32_t b);
    void BuildRows();
    void cleanWrap();
    void SetUpWrap();
    void OnUpdateItem(Engine::SceneObject* row, int wrapIndex, int realIndex);
    void ShowRightPanel();
    void HideRightPanel();
    void UpdateRightPanelInfo();
    void ChangeGou(bool state);
    void ConfirmGuaJi(bool autoUse);
    bool haveTiLI();
    bool haveBaoZi();
    void ClickClearMap(bool autoUse);
    void viewCloseHandler(ChapterAchievableSelectView* picker);
    bool IsPerfect(uint32_t chapterId) const;

    int32_t _defaultChapterTypeIndex = 1;
    std::vector<uint32_t> PerfectMapIds, allMapId, allMapId_01;
    bool init_once = false;
    Game::EGuaJiORChongZhi curr_type = Game::EGuaJiORChongZhi::None;
    uint32_t resetAllNeedDiamond = 0;
    Game::EMapSubType curr_select_subtype = Game::EMapSubType::Normal;
    bool is_select_all_chapter = false;
    bool _setUp = false;
    bool _subscribed = false;
};

}  // namespace Zel::MapNew::View
