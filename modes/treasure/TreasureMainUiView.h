/*
 * Declares the main screen of treasure robbing, which keeps one row component per treasure id next
 * to the scene handles of its labels, buttons and grid. The private handlers that take a Row have
 * the same argument as the add, update and remove events of TreasureProxy, so a change to those
 * events has to be matched here. The list of shown treasures itself stays with the proxy, and this
 * view holds just a pointer to it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Task.h"
#include "modes/treasure/TreasureProxy.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine
namespace Zel::Treasure::Model {
class TreasureData;
}

namespace Zel::Treasure::View {

// A forward declaration is enough because this header holds these types only through Ref and plain
// pointers. TreasureProxy.h has to be included in full, since its nested TreasureMap type cannot
// be declared ahead.
class TreasureDebrisView;
class TreasureTempletView;

// Treasure robbing's main screen ("ui/treasure/treasure_view"): the shown treasures, the fragment panel of
// the selected one, combining, one-key robbing, the protection items and its countdown, and the tasks.
class TreasureMainUiView final : public UI::BaseView {
    ZEL_COMPONENT(TreasureMainUiView)

public:
    static constexpr const char* PATH = "ui/treasure/treasure_view";
    void RealClose() override;
    static constexpr const char* BgTexture = "texture/duobao_bg";
    static constexpr const char* AlertViewPath = "ui/treasure/treasure_alert_view";
    static constexpr uint32_t WordTitle = 14600101, WordAvoidTitle = 14600102, WordCombine = 14600103,
                              WordEndProtection = 14600105, WordFree = 14600107, WordAutoTreasure = 14600110,
                              WordAutoConfirm = 14600111, WordReward = 14600113;

    using Row = std::shared_ptr<const Model::TreasureData>;

    void ClickTreasureBtnView(const Row& treasure);
    void ClickBackHandler();
    void ClickCombineHandler();
    void composeItem(uint32_t treasureId, uint32_t count);
    void ClickAutoTreasureBtn();
    void ShowConfirmView();
    void RefreshReminder();

    // The fragment panel; the function-open guide reads it.
    Engine::Ref<TreasureDebrisView> m_treasureDebris;

    // Both getters return a reference to the member, so the result follows later changes of the
    // selection. Copy the shared pointer to keep a particular row.
    const Row& SelectTreasureData() const { return _selectTreasureData; }
    const Row& DefaultTreasureData() const { return _defaultTreasureData; }
    TreasureTempletView* RowOf(uint32_t treasureId) const;
    size_t RowCount() const { return _treasureTempletDic.size(); }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void InitTreasureList();
    void RemoveTreasureFromList(const Row& treasure);
    void AddTreasureHandler(const Row& treasure);
    void UpdataDebrisNum(const Row& treasure);
    void StartAvoidTimeHandler();
    void EndAvoidTimeHandler();
    void ShowCombineEffctHandler();
    void HideCombineEffctHandler();
    Engine::Task StartAvoidTime();

    Engine::Ref<Engine::UIGrid> m_gridTreasure;
    Engine::Ref<Engine::UIScrollView> m_scrollTreasure;
    Engine::Ref<Engine::UITexture> m_textureBg;
    Engine::Ref<TreasureTempletView> m_tempTreasure;
    Engine::Ref<Engine::SceneObject> m_btnAvoid, m_btnAutoTreasure, m_btnReward, m_spriteReminder,
        transEffect;
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbCombine, m_lbFree, m_lbReward, m_lbAutoTreasure,
        m_lbFreeWarTimer;
    // Keyed by treasure id, so a treasure has at most one row here.
    std::map<uint32_t, Engine::Ref<TreasureTempletView>> _treasureTempletDic;
    // The proxy's shown treasures (its own map).
    const Model::TreasureProxy::TreasureMap* _treasureList = nullptr;
    // Shared ownership keeps these rows alive while TreasureProxy::GetAllTreasureDic clears and
    // refills the map behind _treasureList. Both are null until they are set.
    Row _selectTreasureData, _defaultTreasureData;
    std::string _avoidTimeTitleStr;
    bool m_hooked = false;
};

}  // namespace Zel::Treasure::View
