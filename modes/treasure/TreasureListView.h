#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "modes/treasure/TreasureProxy.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Treasure::View {

class TreasurePlayerTempletView;

// The rob targets of one missing fragment ("ui/treasure/treasure_list_view"), with the energy held and the
// cost of an attempt; a row robs once in a battle or, against a robot, five times at once.
class TreasureListView final : public UI::BaseView {
    ZEL_COMPONENT(TreasureListView)

public:
    static constexpr const char* PrefabPath = "ui/treasure/treasure_list_view";
    static constexpr uint32_t WordCurrEnergy = 14600203, WordConsumeEnergy = 14600204, WordRefresh = 14600205,
                              WordAvoidTitle = 14600202;

    uint32_t debrisId() const { return m_debrisId; }
    void debrisId(uint32_t id) { m_debrisId = id; }
    void SetNeedEnergy(uint32_t energy);
    void ClickRefreshHanlder();
    void ClickOneWarHandler(uint64_t charId);
    void ClickFiveWarHandler(uint64_t charId);
    void ClickCloseHandler();
    // Closes the layout path; the close animation ends in it.
    void CallClose();
    TreasurePlayerTempletView* TutorialFirstTarget() const;
    size_t RowCount() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void AddPlayerRobToList(const Model::TreasureProxy::PlayerMap& players);
    void StartAvoidTimeHandler();
    void EndAvoidTimeHandler();
    void UpdateEnergyHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void ShowEnergy();
    Engine::Task StartAvoidTime();

    uint32_t m_debrisId = 0;
    Engine::Ref<Engine::UILabel> m_lbDebrisName, m_lbCurrEnergy, m_lbConsumeEnergy, m_lbRefreshBtn,
        m_lbFreeWarTimes;
    Engine::Ref<Engine::UIGrid> m_playerGrid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<TreasurePlayerTempletView> m_playerTempletView;
    Engine::Ref<TreasurePlayerTempletView> _tutorialFirstTarget;
    std::string _avoidTimeTitleStr;
    bool m_hooked = false;
};

}  // namespace Zel::Treasure::View
