#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/EUILayer.h"

namespace Zel::UI {

// Opens and closes views by layout path. A view is a scene object named after its path, under the manager's
// own object, and there is at most one per path. Every open and close is published at the hub under the path,
// with the type "open" or "close".
class UIMgr final : public Engine::Component {
    ZEL_COMPONENT(UIMgr)

public:
    static thread_local UIMgr* instance;
    static UIMgr* Instance() { return instance; }

    // Opens the view, or returns the one already open (its layer unchanged). `build` runs once on a newly
    // built view, before the "open" notification goes out.
    Engine::SceneObject* OpenView(const std::string& path, EUILayer layer,
                                  const std::function<void(Engine::SceneObject*)>& build = {});
    // Opens the view with a component T on it (added when the view is newly built).
    template <class T>
    T* OpenView(const std::string& path, EUILayer layer) {
        Engine::SceneObject* view =
            OpenView(path, layer, [](Engine::SceneObject* object) { object->AddComponent<T>(); });
        return view ? view->GetComponent<T>() : nullptr;
    }
    // Closes the view; nothing happens when it isn't open.
    void CloseView(const std::string& path);

    Engine::SceneObject* GetView(const std::string& path) const;
    bool IsOpen(const std::string& path) const { return GetView(path) != nullptr; }
    EUILayer LayerOf(const std::string& path) const;
    // Paths of the open views, oldest first.
    std::vector<std::string> OpenViews() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct OpenEntry {
        std::string path;
        EUILayer layer;
        Engine::Ref<Engine::SceneObject> view;
    };
    void Publish(const std::string& path, const char* type);
    void Prune();

    std::vector<OpenEntry> m_open;
};

}  // namespace Zel::UI
