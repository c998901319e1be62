#pragma once

#include <array>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Vector.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Activity::View {

class ActivityExchangeTemplate;

// The exchange page: one row per exchange of the activity (its costs, what it gives and the exchanges left)
// and the items the player holds of those the exchanges take. Parts "frame_tl", "frame_tr", "frame_bl",
// "frame_br", "frame_tc", "frame_tc2" (the frame skin), "lbName", "lbHave", "m_scrollView" with "m_grid"
// and the hidden row "m_template".
class ActivitySaleExchangeView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivitySaleExchangeView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/sale_exchange";
    static constexpr uint32_t DefaultSkin = 100000;
    static constexpr uint32_t WordHeld = 137001109;

    std::array<Engine::Ref<Engine::UISprite>, 6> frame;
    Engine::Ref<Engine::UILabel> lbName, lbHave;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::SceneObject> m_template;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    std::vector<ActivityExchangeTemplate*> Rows() const;
    // The held-items text for the item ids an exchange takes: the name and count of each that has an item
    // row.
    static std::string HeldText(const std::vector<uint32_t>& itemIds);

protected:
    void Awake() override;

private:
    Engine::Vector3 m_position;
    Engine::Vector2 m_offset;
};

// The single exchange: several inputs into one result, with the server-wide and the player's stock left.
// Parts "lbTitle", "lbDesc", "lbStock", "lbPlayer", "gridInputs" with the hidden input "m_inputTemplate"
// (its "iconRoot" and the sign label "lbSign"), "resultRoot", "btnExchange" (its "label"), which binds
// ClickExchange.
class ActivitySingleExchangeView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivitySingleExchangeView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/single_exchange_view";
    static constexpr uint32_t WordExchange = 137000104;
    static constexpr uint32_t WordStock = 137000105;
    static constexpr uint32_t WordPlayerStock = 137000106;

    Engine::Ref<Engine::UILabel> lbTitle, lbDesc, lbStock, lbPlayer, lbButton;
    Engine::Ref<Engine::UIGrid> gridInputs;
    Engine::Ref<Engine::SceneObject> m_inputTemplate, resultRoot;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickExchange();
    // The input rows built, in order.
    std::vector<Engine::SceneObject*> Inputs() const;

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
