#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIBoxCollider;
class UILabel;
class UIToggle;
class SceneObject;
}  // namespace Engine

namespace Zel::Welfare::View {

class NewSignDayTemplate;
class NewSignRewardTabTemplate;

// The monthly sign-in tab: the month's calendar (sign today, make up a past day with make-up cards) and the
// cumulative rewards by signed days.
class NewSignView final : public UI::BaseView {
    ZEL_COMPONENT(NewSignView)

public:
    static constexpr const char* PrefabPath = "ui/new_activity/new_sign_activity_view";
    static constexpr size_t MAX_DAYS_GRID_COUNT = 38;
    static constexpr uint32_t MakeUpCard = 125021510;
    static constexpr uint32_t WordPrivilegeClosed = 139700214;
    static constexpr uint32_t WordSignDesc = 139700202;
    static constexpr uint32_t WordFirstWeekDay = 139400014;
    static constexpr uint32_t WordSign = 10200005;
    static constexpr uint32_t WordAlreadySigned = 139700201;
    static constexpr uint32_t WordGet = 139700068;
    static constexpr uint32_t WordGot = 139700072;
    static constexpr uint32_t WordTodaySigned = 139700211;
    static constexpr uint32_t WordMakeUpConfirm = 139700213;
    static constexpr uint32_t WordNotEnoughDays = 139700215;
    static constexpr uint32_t WordTooFewDays = 139700210;
    static constexpr uint32_t WordAlreadyGot = 137000028;

    // The month's cells: w blanks (w = weekday of the 1st, Sunday 0), the days, blanks up to 39 entries.
    static std::vector<uint32_t> GetDayIndexList(const std::tm& date);

    void ClickSign();
    void ClickDay(uint32_t dayIndex);
    void ClickTab(NewSignRewardTabTemplate* tab);
    void ClickGetReward();
    void ClickGotoBuyPrivileg() {}
    void UpdateSignView();
    void RefreshRewardSelect();
    uint32_t TabIndex() const { return m_tabIndex; }
    const std::vector<NewSignDayTemplate*>& DayCells() const { return gdDayList; }
    const std::vector<NewSignRewardTabTemplate*>& Tabs() const { return gdTabList; }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void InitView();
    void InitMonthSignView();
    void UpdateMonthSignView();
    void UpdateCurrentMonthTotalSignedCnt();
    void UpdateSignBtn();
    void OnTabToggle(Engine::UIToggle* toggle);

    std::vector<NewSignDayTemplate*> gdDayList;
    std::vector<NewSignRewardTabTemplate*> gdTabList;
    Engine::Ref<Engine::SceneObject> gdTabs, templateTabs, gdNormalRewards, goGet, goSign, spSignRedPt,
        gdDays, templateDays;
    Engine::Ref<Engine::UILabel> lbSignCount, lbGotRewardHint, lbAlreadySignHint, lbMonth, lbSign, lbGet,
        lbSignDesc;
    // The weekday headers, Sunday first.
    Engine::Ref<Engine::UILabel> lbWeekDay1, lbWeekDay2, lbWeekDay3, lbWeekDay4, lbWeekDay5, lbWeekDay6,
        lbWeekDay7;
    // The privilege nodes, the closed hint, the privileged mark and the button that leads to the privilege.
    Engine::Ref<Engine::SceneObject> goPrivilegeEnableNode, goPrivilegeDisableNode, spBtnGotoPrivilege;
    Engine::Ref<Engine::UILabel> lbPrivilegeClosedHint, lbPrivileged, lbBtnGotoPrivilege;
    // The privilege section: laid out, not filled.
    Engine::Ref<Engine::UILabel> lbTitlePrivilege, lbPrivilege1, lbPrivilege2_1, lbPrivilege2_2,
        lbPrivilege3_3;
    Engine::Ref<Engine::SceneObject> tabelLbPrivilege, gdPrivilegedRewards;
    uint32_t m_tabIndex = 0;
    bool m_hooked = false;
};

// One calendar cell: the day, and whether it is signed, today, or a past day to make up.
class NewSignDayTemplate final : public Engine::Component {
    ZEL_COMPONENT(NewSignDayTemplate)

public:
    static constexpr uint32_t WordToday = 139700203;
    static constexpr uint32_t WordMakeUp = 139700204;

    void SetData(uint32_t day, uint32_t today, bool isSigned);
    void UpdateData(uint32_t day, uint32_t today, bool isSigned);
    uint32_t DayIndex() const { return dayIndex; }
    bool Clickable() const;

    Engine::Ref<Engine::UILabel> lbDay, lbToday, lbPrivilege;
    Engine::Ref<Engine::SceneObject> goSigned, goSignBg;
    // The cell's click area, on only for a day to make up.
    Engine::Ref<Engine::UIBoxCollider> bx;
    uint32_t dayIndex = 0;

protected:
    void Awake() override;

private:
    // Bound on first use too: a clone is filled before it first wakes.
    void Bind();
    bool m_bound = false;
};

// One cumulative reward tab: the signed days it needs and its red dot.
class NewSignRewardTabTemplate final : public Engine::Component {
    ZEL_COMPONENT(NewSignRewardTabTemplate)

public:
    static constexpr uint32_t WordNeedDays = 139700205;

    void SetData(uint32_t id, uint32_t times, uint32_t selectedId);
    void Reminder(bool on);
    uint32_t TabIndex() const { return tabIndex; }
    uint32_t NeedSignCount() const { return needSignCount; }

    Engine::Ref<Engine::UILabel> lbName;
    Engine::Ref<Engine::SceneObject> goReminder;
    Engine::Ref<Engine::UIToggle> toggle;
    uint32_t needSignCount = 0;
    uint32_t tabIndex = 0;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::Welfare::View
