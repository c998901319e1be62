#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"

namespace Engine {
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Tips::View {

// "Your level is too low" ("ui/alert/level_up_alert_view"): the level needed and three ways to gain levels
// (replay a stage, the daily tasks, their score chests). The first time a character sees it outside the
// main-line guide and the automatic campaign, a finger leads from the stage entry to a stage to replay; the
// mark "<charId>NewHandTips" in the preference store keeps it to once per character on the device.
class LevelUpAlertTipsView final : public Engine::Component {
    ZEL_COMPONENT(LevelUpAlertTipsView)

public:
    static constexpr const char* PrefabPath = "ui/alert/level_up_alert_view";
    static constexpr const char* HeroTexture = "texture/shouci_chognzhi_renwu_tu";

    // The finger is running; the stage it leads to; its preference key (shared with the campaign screens).
    static thread_local bool isLevelUPNewHand;
    static thread_local uint32_t newHandMapID;
    static thread_local std::string prefsKey;
    // Whether the main-line guide is running (the guide installs it; none: not running).
    ZEL_HOOK static thread_local std::function<bool()> inNewHand;
    // The task model's two answers behind the task dots: an everyday task done and unclaimed, a daily score
    // chest to claim (the task feature installs them; none: no dot).
    ZEL_HOOK static thread_local std::function<bool()> everyDayTaskHasFinish;
    ZEL_HOOK static thread_local std::function<bool()> isTaskRewardCanGet;

    Engine::Ref<Engine::SceneObject> core, rewardReminder, taskReminder, task2Reminder, newHandBtn;
    Engine::Ref<Engine::UILabel> lbLevel, lbLevelLimit, lbDesc, lbName1, lbName2, lbName3, lbNameDesc1,
        lbNameDesc2, lbNameDesc3, lbGoTo1, lbGoTo2, lbGoTo3;
    Engine::Ref<Engine::UITexture> m_heroTex;

    static LevelUpAlertTipsView* Open(uint32_t levelNeeded);
    // Lets the campaign's too-low-level check open this alert filled, and its screens follow the finger.
    static void Install();
    void SetLevelUpView(uint32_t levelNeeded);
    void ClickGotoBossBattle();
    void ClickGotoTask();
    void ClickGotoTask2() { ClickGotoTask(); }
    void RealClose();
    // The highest chapter (from the highest unlocked down) with a normal stage of three stars, a daily limit
    // and no lock; 0 when there is none. `lastStage` gets that chapter's last such stage.
    static uint32_t FindReplayChapter(uint32_t* lastStage);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::Tips::View
