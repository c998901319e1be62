#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "modes/territory/TerritoryInfo.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Territory::View {

// Picks the hero who patrols ("ui/territory/choose_patrol_hero_view"): the owned heroes that are neither on
// another patrol nor a main hero, best first; confirming hands the pick to the manor's info view.
class ChoosePatrolHeroView final : public UI::BaseView {
    ZEL_COMPONENT(ChoosePatrolHeroView)

public:
    static constexpr const char* PrefabPath = "ui/territory/choose_patrol_hero_view";
    static constexpr uint32_t WordConfirm = 10010001, WordNoHero = 14420024;

    void LoadPatrolHeroes();
    void ClickHero(UI::GameResBigView* icon);
    void ClickConfirm();
    uint32_t ChosenHeroId() const { return _chosenHeroId; }
    // The offered heroes in their order.
    std::vector<uint32_t> OfferedHeroes() const;
    UI::GameResBigView* IconAt(size_t index) const;

protected:
    void InitFixedObjects() override;

private:
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    uint32_t _chosenHeroId = 0;
    Engine::Ref<UI::GameResBigView> tempView;
    Engine::Ref<Engine::UILabel> lbSendPatrolHeroBtn;
};

// Picks one of the patrol modes ("ui/territory/choose_patrol_mode_view"); closing reports the marked mode.
class ChoosePatrolModeView final : public UI::BaseView {
    ZEL_COMPONENT(ChoosePatrolModeView)

public:
    static constexpr const char* PrefabPath = "ui/territory/choose_patrol_mode_view";
    static constexpr uint32_t WordTitle = 139100047, WordClose = 139100018;

    void SetInfo(std::shared_ptr<Model::TerritoryInfo> info, int32_t defaultIndex);
    void MarkAtPos(int32_t index);
    // The layout's three mode buttons, in mode order.
    void ClickMode1() { MarkAtPos(0); }
    void ClickMode2() { MarkAtPos(1); }
    void ClickMode3() { MarkAtPos(2); }
    int32_t PatrolModeIndex() const { return mPatrolModeIndex; }
    void RealClose() override;

protected:
    void InitFixedObjects() override;

private:
    std::shared_ptr<Model::TerritoryInfo> mInfo;
    int32_t mPatrolModeIndex = 0;
    // One entry per patrol mode, in mode order: its texts and the anchor of the selection mark.
    std::vector<Engine::Ref<Engine::UILabel>> modeName, modeDesc, modeVipOpen;
    std::vector<Engine::Ref<Engine::SceneObject>> markParentPosition;
    Engine::Ref<Engine::SceneObject> transMark;
    Engine::Ref<Engine::UILabel> lbTitle, lbCloseBtn;
};

}  // namespace Zel::Territory::View
