#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "economy/sevendays/SevenDayType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::SevendaysAward::View {

class SevendaysAwardInfoView;
class SevendaysAwardHalfSaleView;
class SevendaysAwardRankView;

// The seven-day event window: seven day buttons, up to five tabs for the selected day (three goal tabs, the
// half-price sale, the ranking), the goal list, the two countdowns and the badges, for one event kind.
class SevendaysAwardView final : public Engine::Component {
    ZEL_COMPONENT(SevendaysAwardView)

public:
    static constexpr const char* PATH = "ui/sevendays_award/sevendays_award_view";
    static constexpr uint32_t WordTitleServer = 135000028, WordTitleIndividuality = 135000029;
    static constexpr uint32_t WordDayBase = 135000001, WordCurrentDay = 137000029;
    static constexpr uint32_t WordCloseTitle = 135000021, WordUnactivedTitle = 135000020;
    static constexpr uint32_t WordOver = 135000024;
    static constexpr int32_t DayCount = 7, TabCount = 5, HalfSaleTab = 3, RankTab = 4;
    static constexpr double CountdownStep = 0.5;
    // The figure and the background by kind: index 0 for the server-wide event, 1 for the personal ones.
    static constexpr uint32_t NPC_BODYS[] = {22, 23};
    static constexpr const char* BACKGROUNDS[] = {"huodong_bg1", "huodong_bg4"};
    static constexpr const char* BG_TEXTURE = "texture/bg_huodongdi";
    static constexpr const char* BG_TOP_TEXTURE = "texture/bg_qiridi";
    static constexpr const char* NPC_GLOW = "texture/7d_guang_m";

    SevenDayType viewType = SevenDayType::Server;
    void DefaultDaySelectedIndex(int32_t index) { _defaultDaySelectedIndex = index; }
    int32_t DefaultDaySelectedIndex() const { return _defaultDaySelectedIndex; }
    void DefaultTabSelectedIndex(int32_t index) { _defaultTabSelectedIndex = index; }

    // Change events of the day and tab toggles (a tap, or a selection made by the window itself).
    void ClickDaysToggleHandler(Engine::UIToggle* toggle);
    void ClickTabToggleHandler(Engine::UIToggle* toggle);
    void ClickHelpHandler();
    void ClickRankHelp();
    void ClickClose();
    void RealClose();
    // Selects the day toggle of the selected day again (quietly).
    void ResetDayToggle();

    int32_t CurrentDaySelectedIndex() const { return _currentDaySelectedIndex; }
    int32_t CurrentTabSelectedIndex() const { return _currentTabSelectedIndex; }
    // The goal rows now listed, by goal id.
    const std::map<uint32_t, Engine::Ref<SevendaysAwardInfoView>>& Rows() const {
        return _sevendaysAwardInfoViewDic;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void ShowDay(int32_t index);
    void ShowTab(int32_t position);
    Engine::Task ReselectTab();
    void UpdateTipsIcon();
    void CreateAwardItems(uint32_t tabId);
    void DestroyAwardItems();
    void UpdateCountdowns();
    void SevendaysDataUpdate(uint32_t id);
    void DailyRefresh();

    std::vector<Engine::Ref<Engine::UIToggle>> m_dayListToggle, m_tabListToggle;
    std::vector<Engine::Ref<Engine::UILabel>> m_daysLabels, m_tabLabels;
    std::vector<Engine::Ref<Engine::SceneObject>> m_daysTipsIcon, m_tabTipsIcon;
    Engine::Ref<Engine::SceneObject> core, m_grid, m_Template, m_scrollView, helpBtn;
    Engine::Ref<SevendaysAwardHalfSaleView> m_halfSaleView;
    Engine::Ref<SevendaysAwardRankView> m_rankView;
    Engine::Ref<Engine::UILabel> unactivedTitleLabel, unactivedTimeLabel, closeTitleLabel, closeTimeLabel;
    Engine::Ref<Engine::UILabel> currDayNum;
    // The window title: every label under it shows the same text.
    Engine::Ref<Engine::SceneObject> titleMultiLabelTransform;
    std::vector<Engine::Ref<Engine::UISprite>> m_daysSlectSprite, m_daysUnSelectSprite, dayStarSpriteList;
    std::vector<Engine::Ref<Engine::UILabel>> dayCount;
    Engine::Ref<Engine::UITexture> player, npcBackGround, bg, bgTop;
    Engine::Ref<Engine::UISprite> backGround;
    std::map<uint32_t, Engine::Ref<SevendaysAwardInfoView>> _sevendaysAwardInfoViewDic;
    int32_t _currentDaySelectedIndex = 0;
    int32_t _currentTabSelectedIndex = 0;
    int32_t _defaultDaySelectedIndex = -1;
    int32_t _defaultTabSelectedIndex = -1;
    // Which selection events make the click sound: the first day selection (the window's own) and the tab
    // refresh after any day selection are silent, and the tab toggle's event while the window opens is
    // ignored.
    bool isFrist = true;
    bool _hasChosenDefaultDayTab = false;
    bool _hasChosenDefaultTypeTab = false;
    bool m_started = false;
    bool m_hooked = false;
};

}  // namespace Zel::SevendaysAward::View
