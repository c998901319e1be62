#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::MapNew::View {

// Every epic boss the server announced, one entry each; an entry opens the boss's stage screen.
class EpicBossListView final : public UI::BaseView {
    ZEL_COMPONENT(EpicBossListView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/epic_boss_list_view";

    void RefreshList();
    void OnAnimated();
    void ClickClose() override;
    void ClickOpenStage(int32_t index);
    // The help dialog of the epic bosses.
    void ClickHelp();

    Engine::Ref<Engine::UILabel> lbTitle, lbHint;
    Engine::Ref<Engine::UIScrollView> sv;
    Engine::Ref<Engine::UIGrid> gd;
    Engine::Ref<Engine::SceneObject> templateObj;
    float animationSpeed = 0.5f;

protected:
    void Awake() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
};

}  // namespace Zel::MapNew::View
