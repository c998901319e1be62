#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "framework/Hook.h"
#include "ui/EUILayer.h"

namespace Engine {
class UIAtlas;
class UICamera;
}  // namespace Engine

namespace Zel::UI {

// Opens and closes views by layout path, at most one per path. A view is built from the layout at its path,
// placed under the UI root, named after the path and sorted on its layer. Every open is published at the hub
// under the path (type "open", body the view's scene object) and then as "UIMGR_OPEN_CLOSE_ONE_VIEW" (body
// the path, type "open"); every close likewise with type "close".
class UIMgr final : public Engine::Component {
    ZEL_COMPONENT(UIMgr)

public:
    static constexpr const char* UIMGR_OPEN_CLOSE_ONE_VIEW = "UIMGR_OPEN_CLOSE_ONE_VIEW";
    static constexpr const char* EFFECT_FOLDER = "effuinew/";
    static constexpr const char* SERVER_WAR_VIEW = "ui/server_war/server_war_view";
    static constexpr const char* SELECT_BATTLE_TYPE_VIEW = "ui/map_new/select_battle_type_view";
    static constexpr const char* ATLAS_CONFIG_FOLDER = "uiatlas_can_config/";
    static constexpr const char* ATLAS_FOLDER = "uiatlas/";
    static constexpr int32_t LAYER_STEP = 20;
    static constexpr float LAYER_DEPTH_Z = -18.0f;

    using Builder = std::function<void(Engine::SceneObject*)>;

    static thread_local UIMgr* instance;
    static UIMgr* Instance() { return instance; }

    // The root of all views (the manager's own object unless set) and the camera that draws them (the first
    // camera under the root when the manager starts, unless set).
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::UICamera> uiCamera;
    Engine::SceneObject* Root() const;

    // Opens the view on the next panel layer, or on `layer`, and returns its scene object. A view already
    // open is brought back to the top of its layer and returned, with no notification. A path whose layout is
    // missing gets an empty view (logged), so that code-defined views and dialogs still work without content.
    Engine::SceneObject* Open(const std::string& path);
    Engine::SceneObject* Open(const std::string& path, EUILayer layer);
    // Typed forms: the view's component T, added to a newly built view that has none.
    template <class T>
    T* Open(const std::string& path) {
        return Typed<T>(OpenImpl(path, std::nullopt, AddIfMissing<T>));
    }
    template <class T>
    T* Open(const std::string& path, EUILayer layer) {
        return Typed<T>(OpenImpl(path, static_cast<int32_t>(layer), AddIfMissing<T>));
    }

    // Closes the view of the path: it leaves the open list at once, is destroyed at the end of the frame (at
    // once when `immediate`), unused resources are released (at most every 120 s) and the close is
    // published. Nothing when it is not open.
    void Close(const std::string& path, bool immediate = false);
    // Closes every view opened on exactly that layer (every panel view counts as PanelMin).
    void Close(EUILayer layer);
    // Closes every open view, publishing each close once.
    void CloseAll();
    // Closes every open view but `path`; each close is published twice (once by the close, once more here).
    void CloseAllExcept(const std::string& path);

    Engine::SceneObject* Get(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        Engine::SceneObject* view = Get(path);
        return view ? view->GetComponent<T>() : nullptr;
    }
    bool IsOpening(const std::string& path) const { return Get(path) != nullptr; }
    // The path of the view drawn on top (highest layer, latest opened among equals); empty when none.
    std::string GetTopUIPath() const;
    // The layer recorded when the view of this root object was opened; 0 when it is no open view.
    int32_t GetOriginalLayer(const Engine::SceneObject* viewRoot) const;
    // Shifts the panels under `target` by (new - old) in sorting order and depth, its renderers and
    // sorting-order keepers (RenderChanger) by (new - old + 1), and puts the target at (0, 0, new * -18).
    static void SetSortingOrder(Engine::SceneObject* target, int32_t newLayer, int32_t oldLayer);

    // A fresh toggle-group number on every read.
    int32_t ToggleGroupIndex() { return m_toggleGroupIndex++; }
    // The atlas from "uiatlas_can_config/" + name, else "uiatlas/" + name, else null.
    std::shared_ptr<const Engine::UIAtlas> GetAtlas(std::string_view name) const;
    // The child of `parent` named `effectName`, else a new copy of "effuinew/" + name under it, named so and
    // sorted to the owner view's layer when `viewRoot` is an open view. Shows a hidden parent first when
    // `showParent`. Null when the effect is missing.
    Engine::SceneObject* AddEffect(Engine::SceneObject* parent, const std::string& effectName,
                                   Engine::SceneObject* viewRoot, bool showParent);

    // The views that cover the whole screen: while one is open the home town and the main screen are hidden.
    // After every open and close (before "UIMGR_OPEN_CLOSE_ONE_VIEW" goes out) the manager hides or shows the
    // main screen and tells the home town through `homeVisibility` (hide all, hide decoration), which the
    // home installs; the flags are kept by the home also while no town exists.
    static const std::vector<std::string>& FullScreenViews();
    bool IsFullScreenViewOpen() const;
    static constexpr const char* MAIN_UI_VIEW = "ui/mainui/main_ui_view";
    using HomeVisibility = std::function<void(bool hideAll, bool hideDecoration)>;
    ZEL_HOOK static thread_local HomeVisibility homeVisibility;

    // The open views' paths, oldest first.
    std::vector<std::string> OpenViews() const;
    // The layer a view was opened on; MainUI when it is not open.
    EUILayer LayerOf(const std::string& path) const;
    // Some open view lies above the main-screen layer.
    bool HasChildUIDisplaying() const;

    // Older entry points kept for the framework and the game core.
    Engine::SceneObject* OpenView(const std::string& path, EUILayer layer, const Builder& build = {}) {
        return OpenImpl(path, static_cast<int32_t>(layer), build);
    }
    template <class T>
    T* OpenView(const std::string& path, EUILayer layer) {
        return Open<T>(path, layer);
    }
    void CloseView(const std::string& path) { Close(path); }
    Engine::SceneObject* GetView(const std::string& path) const { return Get(path); }
    bool IsOpen(const std::string& path) const { return IsOpening(path); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct OpenEntry {
        std::string path;
        int32_t layer = 0;
        uint64_t order = 0;  // raised on every open and bring-to-top
        Engine::Ref<Engine::SceneObject> view;
    };

    template <class T>
    static void AddIfMissing(Engine::SceneObject* view) {
        if (!view->GetComponent<T>())
            view->AddComponent<T>();
    }
    template <class T>
    static T* Typed(Engine::SceneObject* view) {
        return view ? view->GetComponent<T>() : nullptr;
    }

    Engine::SceneObject* OpenImpl(const std::string& path, std::optional<int32_t> layer,
                                  const Builder& build);
    Engine::SceneObject* Build(const std::string& path) const;
    int32_t NextPanelLayer(const Engine::SceneObject* except) const;
    void PlaceInDrawOrder();
    void ApplyFullScreen();
    void Prune();
    void Publish(const std::string& path, const char* type, Engine::SceneObject* view);
    // Removes the entry and destroys its view; returns false when the path is not open.
    bool Remove(const std::string& path, bool immediate);

    std::vector<OpenEntry> m_open;
    uint64_t m_order = 0;
    // 0 is "no group" for the toolkit, and layouts number their own groups low.
    int32_t m_toggleGroupIndex = 1000;
};

}  // namespace Zel::UI
