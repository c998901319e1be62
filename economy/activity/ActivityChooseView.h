#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ClientData.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Activity::View {

// A claim row of the choice list: the target, the rewards and the claim button (ClickButton), or the
// choose-one dialog for the kinds that let the player pick a reward.
class ActivityChooseItem final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityChooseItem)

public:
    Engine::Ref<Engine::UILabel> m_labelDiamond, m_labelTitle, m_labelBuyCount;
    Engine::Ref<Engine::UISprite> m_spriteDiamond;
    Engine::Ref<Engine::UIGrid> grid;

    void SetData(const Model::ClientData& row, uint32_t type, bool hasRecharged);
    bool CheckCondition() const;
    // The claim button by the row's kind and claimed state.
    void SetBaseLabelStat();
    void ClickButton();
    void SendAwardInfo(int32_t index, int32_t count);
    // Asks "Buy it?" (no title) before sending that choice.
    void ShowConfirmAlert(int32_t index, int32_t count);

    // The row's activity id and index, and every reward list it was filled with, in order.
    uint32_t m_id = 0, m_index = 0;
    std::vector<Protocol::ClientSource> m_listSources;
    // The activity's kind and whether its fund was bought.
    uint32_t type = 0;
    bool hasRecharged = false;

protected:
    void BindRow() override;

private:
    std::vector<Model::ClientData> m_clientData;  // one row
};

// The shared list page of the claim, sale, target and fund kinds: one row per step, the first open row
// scrolled into view, and for the fund kinds the buy button (ClickCharge) with its price. Parts
// "m_scrollView" with "m_grid" and the hidden templates "m_saleItem", "m_chooseItem", "m_targetItem";
// "btnGo" with "lbGoBtn", "costSprite", "costLabel" and the prices in dong "YNCostSprite", "YNCostLabel".
class ActivityChooseView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityChooseView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/activity_choose_view";
    static constexpr uint32_t WordResourceShort = 10110712;
    static constexpr uint32_t WordVipShort = 136000009;

    Engine::Ref<Engine::SceneObject> m_saleItem, m_chooseItem, m_targetItem, btnGo;
    Engine::Ref<Engine::UIGrid> m_grid;
    // The parent of the rows (the grid's object).
    Engine::Ref<Engine::SceneObject> m_transform;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UILabel> lbGoBtn, costLabel, YNCostLabel;
    Engine::Ref<Engine::UISprite> costSprite, YNCostSprite;
    // The price of a VIP fund not yet bought.
    std::optional<Game::GameResData> resData;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickCharge();
    // The first row not finished by the rule of its kind; -1 when all are.
    static int32_t FirstOpenRow(const Protocol::ClientActivity& data);
    // The rows shown, in order.
    std::vector<Engine::SceneObject*> Rows() const;

protected:
    void Awake() override;

private:
    void CloneItem(const Model::ClientData& row, uint32_t type, bool bought);

    PaymentGuard m_pay;
};

}  // namespace Zel::Activity::View
