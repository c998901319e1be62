#pragma once

#include <cstdint>

#include "engine/Task.h"
#include "guide/tutorial/TWStep.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::NewHand::Controller {

// The first recruitment: home-town building 4, one draw, its reward and story; ends with the window's close.
class TW00400 final : public TWStep {
    ZEL_COMPONENT(TW00400)

public:
    static constexpr uint32_t HERO = 42;
    static constexpr uint32_t BUILDING = 4;
    static constexpr uint32_t STORY = 700000001;
    static constexpr uint32_t TALK = 900001304;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);
    bool OpenedLotteryView(Observers::INotification* note);
    bool OpenedLotteryChooseView(Observers::INotification* note);
    bool OpenedLotteryRewardView(Observers::INotification* note);
    bool LotteryRewardViewCloseModel(Observers::INotification* note);
    void PlayStory1Comp();

protected:
    void Start() override;

private:
    Engine::Task OpenedMainUIViewCoroutine();
    Engine::Task OpenedLotteryViewCoroutine();
    Engine::Task OpenedLotteryChooseViewCoroutine();
};

// A second hero into the formation, then home-town building 7, the hub, the chapter map and the first stage;
// ends when that battle is entered, without a report.
class TW00500 final : public TWStep {
    ZEL_COMPONENT(TW00500)

public:
    static constexpr uint32_t BUILDING = 7;
    static constexpr uint32_t SET_HEROES_TALK = 900001104;
    bool refreshed = false;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool OpenedHeroListView(Observers::INotification* note);
    bool RefreshedArrangeHeroList(Observers::INotification* note);
    bool OpenedChapterInfoDetailView(Observers::INotification* note);
    bool OnLoadedChapter(Observers::INotification* note);
    bool OpenViewStartMove(Observers::INotification* note);
    void EnterBattleHandler() override;
    void PlayStory2Comp();
    void ClosedHeroListView();

protected:
    void Start() override;

private:
    Engine::Task OpenedHeroArrangeViewCoroutine();
    Engine::Task OpenedHeroListViewCoroutine();
    Engine::Task ClosedHeroListViewCoroutine();
    Engine::Task ClosedHeroArrangeViewCoroutine();
    Engine::Task OpenedSelectChapterViewCoroutine();
    // This step's own detail prompt, in place of the route's.
    Engine::Task OpenedChapterInfoDetailViewCoroutine();
};

// The first stage's battle: its first two ultimates, the report at its end, the end at the result's close.
class TW00600 final : public TWStep {
    ZEL_COMPONENT(TW00600)

public:
    bool OpenedBattleView(Observers::INotification* note);
    bool OpenedBattleResultView(Observers::INotification* note);
    void PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) override;
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars) override;

protected:
    void Start() override;
};

// The task shortcut, the task view and the first task's reward.
class TW00700 final : public TWStep {
    ZEL_COMPONENT(TW00700)

public:
    static constexpr uint32_t TASK = 610100010;
    static constexpr uint32_t TALK = 900001107;
    static constexpr uint32_t ROW_TALK = 900001108;
    static constexpr const char* GET_AWARD_VIEW = "ui/get_award/get_award_view";

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedSubMenu(Observers::INotification* note);
    bool OpenedTaskView(Observers::INotification* note);
    bool OpenedGetAwardView(Observers::INotification* note);
    static void GetAwardViewAutoClose();

protected:
    void Start() override;

private:
    Engine::Task OpenedTaskViewCoroutine();
};

// Trains the main hero to level 5 in the hero screen.
class TW00800 final : public TWStep {
    ZEL_COMPONENT(TW00800)

public:
    static constexpr int32_t TARGET_LEVEL = 5;
    static constexpr uint32_t TALK = 900001308;
    static constexpr uint32_t ITEM_TALK = 900001110;
    uint64_t SPECIFIC_HERO_ID = 0;
    bool refreshed = false;

    bool OpenedMainUIView(Observers::INotification* note);
    bool OpenedHeroArrangeView(Observers::INotification* note);
    bool RefreshedArrangeHeroList(Observers::INotification* note);
    bool OpenedHeroDetailView(Observers::INotification* note);
    bool HeroArrangeViewChangeHero(Observers::INotification* note);
    void SetExpHandler(uint64_t guid, uint32_t oldExp, uint32_t newExp);
    void SetLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                         std::shared_ptr<const Hero::Model::HeroInfo> old);
    void HeroDetailViewChangeTagHandler();
    void PlayStory1Comp();
    void PlayStory2Comp();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Hero::Model::HeroInfo> MainHero() const;
    void PointAtFirstExpItem();
    Engine::Task OpenedHeroArrangeViewCoroutine();
    Engine::Task OpenedHeroDetailViewCoroutine();
    Engine::Task HeroDetailViewChangeTagCoroutine();
    Engine::Task SetExpHandlerCoroutine();
    bool m_heroHooked = false;
};

// The main hero as the global table names it for the player's gender: looked up by its config id.
std::shared_ptr<Hero::Model::HeroInfo> TutorialMainHero();

}  // namespace Zel::NewHand::Controller
