#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "game/EMapSubType.h"
#include "game/FunctionType.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::MapNew::Model {
class ActivityInfo;
}

namespace Zel::MapNew::View {

class ChapterBtnView;

// The challenge chapters: the daily activity chapters and the god-challenge chapters in four tabs by country,
// with the day's remaining times.
class SelectChallengeChapterView final : public UI::BaseView {
    ZEL_COMPONENT(SelectChallengeChapterView)

public:
    static constexpr const char* PREFAB_PATH = "ui/map_new/select_challenge_chapter_view";
    static constexpr const char* ACTIVITY_CHAPTER_INFO_VIEW = "ui/map_new/activity_chapter_info_view";

    void SwitchMapType(Game::EMapSubType type);
    void OpenChapterWithFunc(Game::FunctionType func);
    void ClickGoActivityChapter();
    void ClickGoGodChallengeChapter();
    void ClickGodChallengeTag(Engine::UIToggle* toggle);
    void ClickChapterBtn(ChapterBtnView* button);
    void ClickBuyTimes();
    void ClickBackToHome();
    void RealClose() override;

    void RefreshChapters();
    void ResetTotalRemainTimes();
    void Proc_PlayerLvUp(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void BuyTotalTimesSuccessHandler() { ResetTotalRemainTimes(); }
    // Subscribed to nothing: an activity's opening or closing and the day's change.
    void Proc_ActivityNotify(uint32_t, bool) { RefreshChapters(); }
    void DailyRefresh() { ResetTotalRemainTimes(); }

    Game::EMapSubType CurrentMapSubType() const { return m_eCurMapSubType; }
    int32_t godChallengeCurrentIndex() const { return _godChallengeCurrentIndex; }
    void godChallengeCurrentIndex(int32_t v) { _godChallengeCurrentIndex = v; }
    // The festivity ids of the chapter buttons shown, in order.
    std::vector<uint32_t> ShownChapters() const;

    float tweenScaleDelayUnitTimer = 1.0f;

    // Layout parts.
    std::vector<Engine::Ref<Engine::UIToggle>> godChallengeToggles;  // the four tabs, in tab order
    Engine::Ref<Engine::SceneObject> goActivityNode, goGodChallengeNode, goChapterTemplate;
    Engine::Ref<Engine::UIScrollView> svActivityChapters, svGodChallengeChapters;
    Engine::Ref<Engine::UIGrid> gdActivityChapters, gdGodChallengeChapters;
    Engine::Ref<Engine::UILabel> lbGoActivityBtn, lbGoGodChallengeBtn;
    Engine::Ref<Engine::SceneObject> trsGoActivityBtn, trsGoGodChallengeBtn, m_TotalRemainTimesGroup;
    Engine::Ref<Engine::SceneObject> trsChosenToggleMark, buyTimesBtn;
    Engine::Ref<Engine::UILabel> lbTitle, lbTotalRemainTimesWord, m_TotalRemainTimesLabel;
    Engine::Ref<Engine::UITexture> texBg;
    // The captions of tabs 1 to 4.
    Engine::Ref<Engine::SceneObject> labelWeiT, labelShuT, labelWuT, labelQunxiongT;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnDestroy() override;

private:
    static int32_t getNearestTab();
    void Bind();
    // Empties a chapter list: its buttons go, the grid and its scroll view start over.
    void ClearUIGridChildren(Engine::UIGrid* grid, Engine::UIScrollView* scrollView);
    // A chapter button under `parent`, scaled in after `position` steps; throws for a chapter without state.
    void CloneChapterBtn(Engine::SceneObject* parent, Engine::SceneObject* templ,
                         std::shared_ptr<Model::ActivityInfo> info, int32_t position);
    void RefreshUI();
    void SetChosenMarkPosition(Engine::UIToggle* toggle);
    Engine::UIToggle* Tab(int32_t index) const;
    Engine::Task updateChosenPos();
    Engine::Task DelayOpenSpecificChapter(Game::FunctionType func);

    Game::EMapSubType m_eCurMapSubType = Game::EMapSubType::Activity;
    int32_t _godChallengeCurrentIndex = 1;
    tsl::ordered_map<uint32_t, Engine::Ref<ChapterBtnView>> m_dictChapterBtns;
    bool m_hooked = false;
};

}  // namespace Zel::MapNew::View
