#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivitySignTemplate.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

// The sign-in page: the normal, super and share sign-in activities under tabs of their own, one row a day
// (claimable days first, claimed days last). The rows of the tabs not selected come half a second later.
// Parts "m_tabBar" with the hidden "m_tabTemplate" (its third sprite the red dot), "m_scrollView" with
// "m_grid" and the hidden "m_template", the recharge button "btnCharge" with "btnCharge/label".
class ActivitySignView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivitySignView)

public:
    using Kind = ActivityShareTemplate::ActivityType;
    static constexpr float LaterRows = 0.5f;

    Engine::Ref<Engine::UIGrid> m_tabBar, m_grid;
    Engine::Ref<Engine::SceneObject> m_tabTemplate, m_template, btnCharge;
    Engine::Ref<Engine::UIScrollView> m_scrollView;

    void InitData();
    void SetNomalData(Model::ConstClientActivityPtr data);
    void SetSuperData(Model::ConstClientActivityPtr data);
    void SetShareData(Model::ConstClientActivityPtr data);
    void RefreshView(bool isResetPosition);
    void ClickToggle(Engine::UIToggle* toggle);
    void ShowSign(int32_t index);
    void ClickCharge();

    const std::vector<Model::ConstClientActivityPtr>& listCA() const { return m_listCA; }
    const std::vector<Engine::Ref<Engine::UIToggle>>& Toggles() const { return m_toggleBtnList; }
    // The rows of one kind, in their order.
    std::vector<ActivitySignTemplate*> RowsOf(Kind kind) const;
    int32_t index() const { return m_index; }

protected:
    void Awake() override;

private:
    using Rows = std::vector<Engine::Ref<Engine::SceneObject>>;
    // One activity of the page and the rows made for it.
    struct Slot {
        Model::ConstClientActivityPtr& data;
        Rows& rows;
    };
    static constexpr Kind Kinds[] = {Kind::ActivityNormal, Kind::ActivitySuper, Kind::ActivityShare};
    Slot SlotOf(Kind kind);
    const Rows& RowsObjectsOf(Kind kind) const;
    void SetSlot(Kind kind, Model::ConstClientActivityPtr data, uint32_t tabWord);
    void BuildRows(Kind kind);
    void ShowRowsOf(const Model::ConstClientActivityPtr& selected);
    static void DestroyRows(Rows& rows);

    // The normal, super and share activities, each possibly absent, and their rows.
    Model::ConstClientActivityPtr m_data1, m_data2, m_data3;
    Rows m_listNormal, m_listRich, m_listShare;
    std::vector<Model::ConstClientActivityPtr> m_listCA;
    std::vector<Engine::Ref<Engine::UIToggle>> m_toggleBtnList;
    int32_t m_index = 0;
};

}  // namespace Zel::Activity::View
