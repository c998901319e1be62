#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewGoalData.h"
#include "heroscreens/equipview/EEquipSoltType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIToggle;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::EquipNew::View {

class EquipNewSystemTemplate;

// The one-key set strengthening screen: one hero's master bonuses in six tabs (equipment and treasure
// strengthen, refine and quality). A tab shows the group's slots with each worn piece's progress, the current
// and next master rows, and for the strengthen and refine kinds the one-key block that raises every piece of
// the group by 1 or 5 steps in one request (the step count is kept on the device as "OneKeyTimes").
class EquipNewSystemStrengView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewSystemStrengView)

public:
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;
    using HeroPtr = std::shared_ptr<Hero::Model::HeroInfo>;
    using Goal = std::shared_ptr<const Hero::Model::EquipNewGoalData>;
    using Kind = Hero::Model::EEquipNewGoalType;

    static constexpr const char* PATH = "ui/equipnew/equip_new_streng_system_view";
    static constexpr const char* PREF_ONE_KEY_TIMES = "OneKeyTimes";
    static constexpr int32_t TabCount = 6;
    static constexpr uint32_t WordTopQuality = 137000309;
    static constexpr uint32_t WordAttribute = 10410035;
    static constexpr uint32_t WordStrengTimes = 10410112, WordStrengButton = 10410113;
    static constexpr uint32_t WordRefineTimes = 10410114, WordRefineButton = 10410115;
    static constexpr uint32_t WordTimes = 137000233;
    static constexpr float CostScale = 60;

    HeroPtr _hero;
    std::vector<Piece> equipList;
    Kind goalType = Kind::Null;
    bool isStreng = true;
    Goal currData, targetData;
    uint32_t OneKeyTimes = 1;
    std::vector<uint64_t> equipIDs;
    Engine::Ref<Engine::UIToggle> currToggle;
    int32_t _defaultIndex = 0;

    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    Engine::Ref<Engine::SceneObject> core, oneKeyStrengthObj, grid, openSprite;
    Engine::Ref<Engine::UILabel> tip, currLevel, curLevelTip, nextLevel, nextLevelTip, openLabel,
        btnStengthLable;
    std::vector<Engine::Ref<Engine::UILabel>> currPropertyList, nextPropertyList;
    std::vector<Engine::Ref<EquipNewSystemTemplate>> equipTemplateList;

    // Opens the screen through the view manager for the hero on the tab; null when it could not open.
    static EquipNewSystemStrengView* OpenFor(HeroPtr hero, int32_t index);

    void Open(HeroPtr hero, int32_t index);
    void Hero(HeroPtr hero);
    void DefaultIndex(int32_t index) { _defaultIndex = index; }
    void SelectTab(int32_t tab);
    void SetInfo(const std::vector<Piece>& pieces, const Goal& currGoal, const Goal& targetGoal, Kind type);
    void GetTargetNewGoalData(const Goal& current, Kind type);
    void ChangeOpenTimes();
    void SetOneKeyStrengthInfo(const Goal& nextGoal);
    void ClickOneKeyStrengthHandler();
    void ClickOpenTimes();
    void ClickEqiupHandler(uint32_t type, EEquipSoltType soltState, const Piece& equip);
    // Puts the chosen pieces on the hero of that guid (the first one already worn ends the selection).
    static void SelectEquip(uint64_t heroGuid, const std::vector<Game::RecycleResData>& entries);
    void UpdateEquipMaster();
    void CloseHandler();
    void RealClose();

    // The summed costs of the one-key block, in order of first appearance.
    const std::vector<Game::GameResData>& Costs() const { return m_costs; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void InitToggles();
    // One handler per tab, in the order of the tabs' goal kinds 1 to 6.
    void ClickToggleEquipStrengHandler(Engine::UIToggle* toggle);
    void ClickToggleEquipRefineHandler(Engine::UIToggle* toggle);
    void ClickToggleTreasureStrengHandler(Engine::UIToggle* toggle);
    void ClickToggleTreasureRefineHandler(Engine::UIToggle* toggle);
    void ClickToggleEquipQualityHandler(Engine::UIToggle* toggle);
    void ClickToggleTreasureQualityHandler(Engine::UIToggle* toggle);
    using TabHandler = void (EquipNewSystemStrengView::*)(Engine::UIToggle*);
    static TabHandler HandlerOf(Kind kind);
    void ClickToggle(Engine::UIToggle* toggle, Kind kind);
    void ReadPieces();
    void EquipStrengLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t count,
                                 uint32_t crits);
    void RefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t experience);
    void FitOutEquipHandler(uint64_t heroId, Piece piece);
    void UnEquipHandler(uint64_t heroId, Piece piece);
    std::vector<Game::GameResData> m_costs;
    bool m_subscribed = false, m_bound = false;
};

}  // namespace Zel::EquipNew::View
