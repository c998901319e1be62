#pragma once

#include <optional>

#include "economy/activity/ClientData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// The dialog that picks how many exchanges of a row to make, between 1 and the exchanges left. Parts under
// "core": "gdRewards", "lbBtnConfim", "lbBtnCancel", "lbBtnAdd", "lbBtnReduce", "lbOneInfos", "lbOneName",
// "labelCount", "canExchangeCount"; buttons bind ClickAddtionHandler, ClickAddtionMultipeHandler,
// ClickMinusHandler, ClickMinusMultipeHandler, ClickConfimHandler, ClickCancelHandler.
class ActivityExchangeChooseNumView final : public Engine::Component {
    ZEL_COMPONENT(ActivityExchangeChooseNumView)

public:
    static constexpr const char* PrefabPath = "ui/activity/exchange_choose_num_view";
    static constexpr uint32_t EXCHAGE_ONE_COUNT = 1;
    static constexpr uint32_t EXCHAGE_TEN_COUNT = 10;
    static constexpr uint32_t WordCanExchange = 139400100;
    static constexpr uint32_t WordConfirm = 10610014;
    static constexpr uint32_t WordCancel = 10610015;

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UIGrid> gdRewards;
    Engine::Ref<Engine::UILabel> lbBtnConfim, lbBtnCancel, lbBtnAdd, lbBtnReduce, lbOneInfos, lbOneName,
        labelCount, canExchangeCount;

    void SetData(const Model::ClientData& row);
    void InitView();
    void UpdateExchangeCount();
    void ClickAddtionHandler();
    void ClickAddtionMultipeHandler();
    void ClickMinusHandler();
    void ClickMinusMultipeHandler();
    void ClickConfimHandler();
    void ClickCancelHandler();
    void CloseHandler();
    void RealClose();
    uint32_t Count() const { return m_curr_exchange_count; }

protected:
    void Awake() override;

private:
    uint32_t LeftCount() const;

    std::optional<Model::ClientData> m_client_activity_data;
    uint32_t m_curr_exchange_count = 1;
};

}  // namespace Zel::Activity::View
