#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine
namespace Zel::UI {
class CommonCoinUI;
}

namespace Zel::Uncharted::View {

// A floor button of the main screen: the floor shown in its display slot, its enemy and its state (to fight,
// cleared or ahead).
class UnchartedStageTemplate final : public Engine::Component {
    ZEL_COMPONENT(UnchartedStageTemplate)

public:
    static constexpr const char* RefreshedNotification = "NEW_HAND_REFRESHED_UNCHARTED_STAGE_LIST";
    static constexpr uint32_t WordStageName = 15001201, WordClearMark = 15001108;

    void RefreshStageAt(int32_t slot);
    void Refresh();
    void CloneTutorialObject(const UnchartedStageTemplate& other) { m_stageIndex = other.m_stageIndex; }
    int32_t StageIndex() const { return m_stageIndex; }
    // The state drawn last: 0 to fight, 1 cleared, 2 ahead.
    int32_t DrawnState() const { return m_state; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { CancelInvoke(); }

private:
    void Bind();
    bool m_bound = false;
    int32_t m_stageIndex = 0;
    bool m_lastSlot = false;
    int32_t m_state = 2;
    Engine::Ref<Engine::UILabel> lbStageName, lbEnemyName, lbClearMark;
    Engine::Ref<Engine::UISprite> spEnemyHead, spBg1, spBg2;
    Engine::Ref<Engine::SceneObject> tsCurrentMark, goClearMark, resetEffect;
};

// A chapter row (name, stars, reward and level gate) of the screen family.
class UnchartedChapterTemplate final : public Engine::Component {
    ZEL_COMPONENT(UnchartedChapterTemplate)

public:
    void SetData(int32_t chapterId);
    void RefreshData();
    int32_t ChapterId() const { return m_chapterId; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    int32_t m_chapterId = 0;
    Engine::Ref<Engine::UILabel> lbName, lbStars, lbRewardWord, lbRewardName, lbRequireLevel;
    Engine::Ref<Engine::UITexture> texMain, texBg;
};

// The uncharted floors' lobby ("ui/uncharted/uncharted_main_view"): the run overview with the records and the
// start button, or the run with its three floors, stars and the chest, buff, sweep and buff-list buttons;
// around both the entries, the coins, the on-sale offer and the elite, ranking, shop and help buttons.
class UnchartedMainView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedMainView)

public:
    static constexpr const char* PrefabPath = "ui/uncharted/uncharted_main_view";
    void RealClose() override;
    static constexpr uint32_t WordTitle = 15000001, WordHelp = 900008003, WordHistory = 15001004,
                              WordTotalStars = 15001005, WordRemain = 15001008, WordEnterFree = 15001006,
                              WordEnterCost = 15001007, WordRunStars = 15001107, WordResetFree = 15001110,
                              WordResetCost = 15001111;

    // Set by the return from a battle: closing the screen then loads the home scene.
    bool whenExitLoadHome = false;

    void ClickReset();
    void ClickChapter(int32_t chapterId);
    void ClickStage(int32_t stageIndex);
    void ClickBox();
    void ClickBuyBuff();
    void ClickSweep();
    void ClickRanking();
    void ClickHelp();
    void ClickCurrentBuffs();
    void ClickShop();
    void ClickGoodsOnSale();
    void ClickElite();

    void InitChapters();
    void EnterChapter(int32_t chapterId);
    void LeaveChapter() { InitChapters(); }
    void RefreshStages();
    void RefreshChestStat();
    void RefreshEliteBtn();
    void RefreshCoin();
    void RefreshOnSaleGoods();
    void RefreshRemainTimes();
    void RefreshTotalStar();
    void RefreshHistoryRecord();
    void RefreshCurrentStarCount();
    void SetBuyTimeCountHandler(Game::ERefershType type, uint32_t value);
    Engine::SceneObject* GetNewestStage() const;
    const std::vector<Engine::Ref<UnchartedStageTemplate>>& Stages() const { return goStages; }
    Engine::SceneObject* TutorialShopBtn() const { return tutorialShopBtn.get(); }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnDestroy() override;

private:
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void OnEliteDelegate() {
        RefreshEliteBtn();
        RefreshCurrentStarCount();
    }
    void OnStagesDelegate() {
        RefreshStages();
        RefreshEliteBtn();
    }

    Engine::Ref<Engine::SceneObject> goMainNode, goChapterDetailNode, goResetBtn, goSweepBtn,
        goCurrentBuffBtn, goOnSaleGoods, goEliteBtn, eliteRedSprite, tutorialShopBtn;
    Engine::Ref<Engine::UILabel> lbResetCost, lbPrevRecord, lbHistoryRecord, lbTotalStarCount, lbRemainTimes,
        lbEnterCost, lbCurrentChapterName, lbCurrentStar, lbOriginPrice, lbOnSalePrice, lbEliteBtn;
    Engine::Ref<Engine::UISprite> sprRewardIcon, spOriginPriceUnit, spOnSalePriceUnit;
    Engine::Ref<Engine::SceneObject> sprGoodsIcon;
    Engine::Ref<Engine::UITexture> texAvatar, texBg1, texBg2;
    Engine::Ref<UI::CommonCoinUI> coinUI;
    std::vector<Engine::Ref<UnchartedStageTemplate>> goStages;
    bool m_joined = false;
};

}  // namespace Zel::Uncharted::View
