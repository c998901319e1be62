#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "modes/treasure/TreasureRewardInfo.h"
#include "ui/BaseView.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
class UITable;
class UIScrollView;
}  // namespace Engine

namespace Zel::Treasure::View {

// The result of a five-fold or one-key rob ("ui/treasure/treasure_five_war_result_view"): one row per rob,
// ten at a time, with the energy items left; leaving a one-key rob's result tells the server how many rows
// were shown.
class TreasureFiveWarResultView final : public UI::BaseView {
    ZEL_COMPONENT(TreasureFiveWarResultView)

public:
    static constexpr const char* PrefabPath = "ui/treasure/treasure_five_war_result_view";
    static constexpr uint32_t showCount = 10;
    static constexpr double BatchSeconds = 0.6;
    static constexpr uint32_t WordTitle = 14600404, WordConfirm = 14700407, WordSurplus = 14700410;

    void SetConfirmEnable(bool set);
    void InitRewardList(std::vector<Model::TreasureRewardInfo> records, bool showComplete, std::string name);
    void ClickCloseHandler();
    // The end of the closing animation: closes the screen's layout path.
    void CloseViewHandler();
    void ChanggeEnergyNumHandler();

    // Rows shown so far (the closing row not counted).
    uint32_t ShownRows() const { return m_shown; }
    int32_t curIndex = 0;
    bool isAutoTreasure = false;
    bool mWaitForServerResponse = false;
    bool ConfirmEnabled() const;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    Engine::Task AddTempToList(uint32_t batch, uint32_t size);
    Engine::SceneObject* AddRow();
    void Unlock();

    Engine::Ref<Engine::UITable> m_gridReward;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::SceneObject> m_treasureFiveWarTempletView;
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbBtnComplete, labelSurplus, labelNum;
    Engine::Ref<Engine::UISprite> spriteEnergy;
    Engine::Ref<Engine::UIButton> m_btnComplete;
    std::vector<Model::TreasureRewardInfo> m_records;
    bool m_showComplete = false;
    std::string m_name;
    uint32_t m_shown = 0;
    bool m_hooked = false;
};

}  // namespace Zel::Treasure::View
