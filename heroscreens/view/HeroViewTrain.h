#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "framework/hub/RouteTable.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::Hero::View {

class HeroViewTrainItem;

// The train tab: one row per owned experience item. Pressing a row feeds one item, holding it keeps feeding
// faster; the level and experience are simulated while the finger is down and one request goes out when the
// hold ends. The automatic button sends the set of items that fills the level with the least overshoot.
class HeroViewTrain final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewTrain)

public:
    static constexpr uint32_t WordExpLabel = 10110003;
    static constexpr uint32_t WordLevel = 10100408;  // level, cap
    static constexpr uint32_t WordTitle = 10100552;
    static constexpr uint32_t WordNoItem = 10100423;
    static constexpr uint32_t WordAutoLevelUp = 10100710;
    static constexpr uint32_t WordLevelTip = 10310011;
    static constexpr uint32_t WordAttribute = 10100545;
    static constexpr uint32_t WordAtCap = 10100604;
    static constexpr uint32_t WordNoGold = 10100510;  // gold's name
    static constexpr uint32_t WordNoPlan = 100;
    // Two presses closer than this (in 100 ns ticks of server time) count as one.
    static constexpr int64_t PressGapTicks = 1500000;
    static constexpr uint32_t SourceItem = 2;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return m_heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void Reload() override;

    void ClickItem(HeroViewTrainItem* row);
    void Release();
    void ClickAddBtn(HeroViewTrainItem* row);
    void ClickAutoLevelUpBtn();

    // The automatic plan for `need` experience over the rows that still hold items: item id to count, in
    // the rows' order; empty when the owned items cannot fill it. Keyed by item, so two items giving the
    // same experience stay two entries.
    std::map<uint32_t, uint32_t> GetAutoLevelUpNum(uint32_t need);

    const std::vector<Engine::Ref<HeroViewTrainItem>>& HeroViewTrainItemList() const { return m_rows; }
    // What the tab shows: the level and experience (real, or simulated during a hold).
    uint32_t ShownLevel() const { return m_shownLevel; }
    uint32_t ShownExp() const { return m_shownExp; }
    bool Holding() const { return IsCoroutineRunning(HoldName); }

    uint32_t expMax = 0;
    uint32_t needExp = 0;
    uint32_t exp = 0;
    uint32_t tempLevel = 0, tempExp = 0;
    uint32_t tempGoldCount = 0;
    uint32_t newCount = 0, lastCount = 0;
    uint32_t trainItem = 0;  // the held item's id; 0 while nothing is held
    bool canLevelUp = false;
    int64_t tempServerTme = 0;
    std::vector<std::pair<float, float>> speeds;
    std::vector<float> keys;
    int index = 0;
    float levelUpSpeed = 0;
    uint32_t eatExp = 0;

    Engine::Ref<Engine::UILabel> expLabel, heroLevel, expContentLabel, title, noItemTip, lbAutoLevelUp,
        levelTip;
    Engine::Ref<Engine::UIProgressBar> expSlider;
    Engine::Ref<Engine::UILabel> currPhyAttack, currHp, currPhyDef, currMagicDef;
    Engine::Ref<Engine::SceneObject> heroViewTrainItemTemplate;
    Engine::Ref<Engine::UIGrid> heroViewTrainItemParent;
    Engine::Ref<Engine::UIScrollView> scrollView;

    bool LOBBY2CLIENT_USE_EXPITEM_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static constexpr const char* HoldName = "HeroViewTrain.Hold";
    void Bind();
    void FirstShow();
    void Refresh();
    void RebuildRows();
    void RebindRows();
    void UpdateExp(uint32_t level, uint32_t experience);
    void ShowAttributes();
    void SetMaxLevelUp(uint32_t gained);
    void ClearHold();
    uint32_t LevelCap() const;
    uint32_t ShownCap() const;
    Engine::Task Hold(Engine::Ref<HeroViewTrainItem> row);

    void SetExpHandler(uint64_t guid, uint32_t oldExp, uint32_t newExp);
    void SetHeroLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                             std::shared_ptr<const Model::HeroInfo> old);
    void AddItemHandler();
    void RemoveItem();
    // Both item events: the same check serves either.
    void ThingsApplied();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

    std::shared_ptr<Model::HeroInfo> m_heroInfo;
    std::vector<Engine::Ref<HeroViewTrainItem>> m_rows;
    uint32_t m_heldRowItem = 0;
    uint32_t m_shownLevel = 0, m_shownExp = 0;
    bool m_bound = false;
    bool m_firstShown = false;
    bool m_hooked = false;
    bool m_awaitingAnswer = false;
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Hero::View
