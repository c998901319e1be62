#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIScrollView;
}  // namespace Engine

namespace Zel::MapNew::View {

// The stage picker of one full-star chapter for the auto-sweep or the reset choice of the chapter
// achievement screen: one row per stage with a daily limit; every tick goes straight into the choice. On
// closing it tells the chapter's row whether a stage is still ticked.
class ChapterAchievableSelectView final : public Engine::Component {
    ZEL_COMPONENT(ChapterAchievableSelectView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/chapter_achievable_select_view";
    using CloseEventHandler = Engine::Event<ChapterAchievableSelectView*>;

    // Inputs set by the opener.
    static thread_local uint32_t nameUIWordsID;
    static thread_local uint32_t select_chapter_id;
    static thread_local bool is_select_all;

    void initGrid();
    void click_select_all();
    void SelectAll(bool flag);
    bool haveGou() const;
    // The chapter's stored stage ids, the store's own list: it follows every change. Asked of the store
    // each time, since the store's dictionary moves its lists when it grows.
    std::vector<uint32_t>& maps() const;
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core, templateObj, sp_select_all, sp_gou;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    CloseEventHandler closeEventHandler;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _setUp = false;
};

}  // namespace Zel::MapNew::View
