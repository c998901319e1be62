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
    struct Slot {
        Model::ConstClientActivityPtr data;
        std::vector<Engine::Ref<Engine::SceneObject>> rows;
    };
    Slot& SlotOf(Kind kind) { return m_slots[static_cast<size_t>(kind) - 1]; }
    const Slot& SlotOf(Kind kind) const { return m_slots[static_cast<size_t>(kind) - 1]; }
    void SetSlot(Kind kind, Model::ConstClientActivityPtr data, uint32_t tabWord);
    void BuildRows(Kind kind);
    void ShowRowsOf(const Model::ConstClientActivityPtr& selected);

    Slot m_slots[3];
    std::vector<Model::ConstClientActivityPtr> m_listCA;
    std::vector<Engine::Ref<Engine::UIToggle>> m_toggleBtnList;
    int32_t m_index = 0;
};

}  // namespace Zel::Activity::View
