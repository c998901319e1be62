#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/motion/TweenScale.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"
#include "modes/searchdragongetgold/XunLongData.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/BaseView.h"
#include "ui/component/GameResBigView.h"

namespace Engine {
class Animator;
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::SearchDragonGetGold::View {

class SearchDragonGetGoldView;

// A chapter card of the chapter list.
class ChapterTemplateView final : public Engine::Component {
    ZEL_COMPONENT(ChapterTemplateView)

public:
    void SetInfo(uint32_t chapterId, const std::string& picture, uint32_t nameWord,
                 const std::string& progress, bool masked);
    void Click();
    uint32_t ChapterId() const { return m_chapterId; }
    std::string Text(const char* part) const;
    bool Masked() const { return m_masked; }

protected:
    void Awake() override;

private:
    uint32_t m_chapterId = 0;
    bool m_masked = false;
};

// The chapter list: one card per chapter of the table, in the order the chapters first appear.
class SearchDragonMainView final : public Engine::Component {
    ZEL_COMPONENT(SearchDragonMainView)

public:
    void Init();
    std::vector<ChapterTemplateView*> Cards() const;
};

// An event panel's closing animation (its scale tween, kept as state): when it ends the screen's
// EventFinisHandler runs for the panel.
class SearchDragonPanel : public Engine::Component {
public:
    static constexpr float CloseSeconds = 0.3f;
    // The closing animation: the panel's scale tween from its start; its end tells the screen.
    void PlayFinsh();
    bool Closing() const { return m_closing; }
    Engine::TweenScale* CloseTween() const { return m_tween.get(); }

protected:
    // Takes the scale tween of the panel's object and switches it off until the panel closes.
    void TakeTween();

private:
    void Finished();
    Engine::Ref<Engine::TweenScale> m_tween;
    bool m_closing = false;
};

// The rival panel: the player found, befriended or fought.
class SearchDragonPlayerView final : public SearchDragonPanel {
    ZEL_COMPONENT(SearchDragonPlayerView)
public:
    void Init(const Protocol::ClientBattlePlayer& rival);
    void GetFriendHandler();
    void FightToPlayer();

protected:
    void Awake() override;

private:
    uint64_t m_charId = 0;
};

// The trap panel: fight it (with its key item, when it needs one) or run away.
class SearchDragonGearView final : public SearchDragonPanel {
    ZEL_COMPONENT(SearchDragonGearView)
public:
    static constexpr float KeyIconSize = 35.0f;

    void Init(std::shared_ptr<const Model::XunLongEventData> event);
    void RunAwayHandler();
    void FightHandler();
    // The first key item's icon (made on the first event that needs a key).
    UI::GameResBigView* KeyIcon() const { return m_keyIcon.get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<UI::GameResBigView> m_keyIcon;
};

// The boss panel of a full step.
class SearchGragonBossView final : public SearchDragonPanel {
    ZEL_COMPONENT(SearchGragonBossView)
public:
    void Init(std::shared_ptr<const Model::XunLongData> step);
    void FightHandler();
    bool HasMap() const { return m_hasMap; }

protected:
    void Awake() override;

private:
    bool m_hasMap = false;
};

// The dragon search ("ui/search_dragon_get_gold/search_dragon_get_gold_view"): points and their recovery,
// the chapters, the shown step's progress and boss and the panel of its pending event.
class SearchDragonGetGoldView final : public UI::BaseView {
    ZEL_COMPONENT(SearchDragonGetGoldView)

public:
    static constexpr const char* PrefabPath = "ui/search_dragon_get_gold/search_dragon_get_gold_view";
    static constexpr const char* DefaultIconName = "panjun_bg";
    enum class Panel { Main, Player, Gear, Boss, None };

    bool whenExitLoadHome = false;
    // Opens the boss notice of a full step; the world boss, a later feature, installs it.
    ZEL_HOOK static inline thread_local std::function<void(std::shared_ptr<const Model::XunLongData> step)>
        openBossNotice;

    void Init();
    void RefreshInfo();
    void RefreshInfo(uint32_t chapterId, uint32_t step);
    // The return button: the current chapter and step again.
    void ReturnHandler() { RefreshInfo(); }
    void OpenMain();
    void OpenPlayer();
    void OpenGear();
    void OpenBoss();
    void NextHandler();
    void ClickChapterHandler(uint32_t chapterId);
    void ClickBossHandler();
    void ClickRewardHandler();
    void ClickShop();
    void BossFinsh();
    void EventFinisHandler(SearchDragonPanel* panel);

    Panel ShownPanel() const { return m_panel; }
    bool BossLocked() const { return m_bossLocked; }
    float Progress() const { return m_progress; }
    bool Masked() const;
    static constexpr const char* PlayTriggerName = "playTrigger";
    int Triggers() const { return m_triggers; }
    std::string Text(const char* path) const;
    SearchDragonMainView* MainView() const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    void SetChapterProgress(uint32_t chapterId, uint32_t step);
    void ShowPanels(Panel panel);
    void RefreshPoint(Game::EBaseResType type);
    void GetReward();
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void GoInfoHandler(const std::vector<Game::GameResData>& rewards, bool passed);
    void DoEventCallBackHandler(const std::vector<Game::GameResData>& rewards,
                                Model::ESearchDragonEventType type, bool boss);
    void NewDayHandler() { RefreshInfo(); }
    void RefreshMaskHandler(bool show);
    Engine::Task RecoverCountdown();
    Engine::Task StepAnimation();
    // The background animator's step trigger.
    void PlayTrigger();
    void RefreshCountdowns();

    std::shared_ptr<const Model::XunLongData> xlData;
    std::shared_ptr<const Model::XunLongEventData> xled;
    Model::ESearchDragonEventType eventCurrType = Model::ESearchDragonEventType::Null;
    std::vector<Game::GameResData> resListDrop;
    bool isInit = false;
    bool _doneEventPlay = false;
    bool m_subscribed = false;
    bool m_bossLocked = true;
    float m_progress = 0;
    int m_triggers = 0;  // the background animator's "playTrigger" count
    Panel m_panel = Panel::None;
    // The step's own objects, shown with every panel but the chapter list; the boss button's label.
    Engine::Ref<Engine::SceneObject> nextBtnGo, topSliderBarGo, taskGo, bossGo;
    Engine::Ref<Engine::UILabel> bossLable;
    // The background picture's animator.
    Engine::Ref<Engine::Animator> ani;
    // The points with their recovery countdowns, the step's bar with its label and the chapter's name.
    Engine::Ref<Engine::UILabel> bravePoint, actionPoint, fightPoint, actionPointRecoverTime,
        fightPointRecoverTime;
    Engine::Ref<Engine::UIProgressBar> progressSlider;
    Engine::Ref<Engine::UILabel> progressValueTitile, nameAndLevle;
    Engine::Ref<Engine::UISprite> bossSprite;
    // The input mask while an event plays out.
    Engine::Ref<Engine::SceneObject> mask;
    // The chapter list and the three event panels.
    Engine::Ref<SearchDragonMainView> mainView;
    Engine::Ref<SearchDragonPlayerView> playerView;
    Engine::Ref<SearchDragonGearView> gearView;
    Engine::Ref<SearchGragonBossView> bossView;
};

}  // namespace Zel::SearchDragonGetGold::View
