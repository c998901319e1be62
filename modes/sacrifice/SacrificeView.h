#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "modes/sacrifice/SacrificeData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Sacrifice {

// One altar card: locked by the table, locked by level, or open with its reward, price and button.
class SacrificeTemplate final : public Engine::Component {
    ZEL_COMPONENT(SacrificeTemplate)

public:
    static constexpr uint32_t WordNotOpen = 14000101, WordLevel = 17910035, WordLevelOpen = 139100038,
                              WordGain = 19381003, WordCost = 137000805, WordButton = 19381004;
    enum class Look { Closed, LevelLocked, Open };

    void SetInfo(const SacrificeInfo& info);
    void ClickSacr();
    Look State() const { return m_look; }
    uint32_t TabId() const { return m_tabId; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> m_title, m_levelTips, m_openTips, m_reward, m_costLabel, m_costCount,
        m_button;
    Engine::Ref<Engine::UISprite> m_lock, m_rewardIcon, m_costIcon;
    Engine::Ref<Engine::UITexture> m_bg;
    Engine::Ref<Engine::SceneObject> m_locked, m_open;
    Look m_look = Look::Closed;
    uint32_t m_tabId = 0;
    Game::GameResData m_cost;
};

// The sacrifice screen ("ui/sacrifice/sacrifice_view"): the altar cards, the one-key sacrifice, the day's
// count with its three chests and the banner of a running multiplier activity.
class SacrificeView final : public UI::BaseView {
    ZEL_COMPONENT(SacrificeView)

public:
    static constexpr const char* PrefabPath = "ui/sacrifice/sacrifice_view";
    static constexpr uint32_t WordTitle = 19381001, WordBanner = 19381002, WordActivity = 14440005,
                              WordOneKey = 19381005, WordToday = 19381006, WordNext = 19381007,
                              WordFullDay = 19381008, WordFullDayTips = 19381009, WordHelp = 19381010,
                              WordTimes = 137000803;
    static constexpr float BarWidth = 436.0f;

    void InitTimesInfo();
    void InitSacrList();
    void PressBox(uint32_t boxId);
    void ClickOneKey();
    void ClickHelp();
    std::vector<SacrificeTemplate*> Cards() const;
    bool BannerShown() const;

    // One chest of the daily total: the object placed along the bar, its times label, its icon and its glow.
    struct ChestParts {
        Engine::Ref<Engine::SceneObject> box, glow;
        Engine::Ref<Engine::UILabel> label;
        Engine::Ref<Engine::UISprite> icon;
    };
    // Chests 1 to 3, bound once.
    std::array<ChestParts, SacrificeBoxData::ShownBoxes> chests;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;

private:
    void InitActivity();
    void HideBanner();
    Engine::Task StartCdTimer();

    Engine::Ref<Engine::SceneObject> m_banner, m_template, m_nextChest;
    Engine::Ref<Engine::UILabel> m_lbBanner, lbActivity, lbActivityTime, m_lbToday, m_lbNext, m_lbOneKeyCount;
    Engine::Ref<Engine::UISprite> m_oneKeyIcon;
    Engine::Ref<Engine::UIProgressBar> m_bar;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scroll;
    bool m_hooked = false;
};

}  // namespace Zel::Sacrifice
